// The limited-sight challenge on a generated floor: what player 1 cannot see is hidden, what it sees is shown, and
// what it once saw of the floor's furniture and fallen people stays shown.
#include "agents/ai/brain.h"
#include "agents/ai/brain_update.h"
#include "agents/movement.h"
#include "effects/status_effects.h"
#include "items/item.h"
#include "support/game_test.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

// How near others must be to count as company when the player's place is chosen.
constexpr float kCrowd = 5;

class VeskVisionTest : public GameTest {
protected:
    // Puts the player where the most people are close together, because the tests need some people
    // in sight and others hidden on camera. The fixed seed asks for the same floor each time, and
    // Invincible keeps the player from being killed among them.
    Ref<Agent> startOnFloor() {
        const Ref<Agent> player = startGame({.character = "Soldier", .seed = "test", .mutators = {"VeskVision"}});
        player->statusEffects->AddStatusEffect("Invincible");
        // Among the people, where some stand in sight and others behind walls.
        Ref<Agent> crowd;
        int most = -1;
        for (const Ref<Agent> agent : gc->agentList) {
            if (agent->isPlayer != 0 || agent->dead()) {
                continue;
            }
            int near = 0;
            for (const Ref<Agent> other : gc->agentList) {
                // A candidate also counts itself, at distance 0, so near is at least 1 and the
                // first living person found always replaces the -1. Only a larger count replaces
                // it later, so the first of equals stays.
                near += other->isPlayer == 0 && distance(other->curPosition, agent->curPosition) < kCrowd ? 1 : 0;
            }
            if (near > most) {
                most = near;
                crowd = agent;
            }
        }
        place(player, crowd->node()->position().xy());
        runFor(1s);
        return player;
    }

    // Asks for the line of sight directly, so the tests can compare the hidden and seen flags with
    // an answer that is not read from those flags.
    static bool sees(Ref<Agent> player, Ref<PlayfieldObject> thing) { return player->movement->HasLOSObject360(thing); }

    /// The people on camera who think, split by whether player 1 sees them now.
    static void people(Ref<Agent> player, List<Ref<Agent>>& seen, List<Ref<Agent>>& unseen) {
        for (const Ref<Agent> agent : gc->agentList) {
            if (agent->isPlayer == 0 && agent->onCamera && !agent->dead() && agent->brain->active &&
                !agent->objectAgent) {
                (sees(player, agent) ? seen : unseen).add(agent);
            }
        }
    }
};

TEST_F(VeskVisionTest, PlayerOneSeesOnlyThePeopleAndItemsInItsSight) {
    const Ref<Agent> player = startOnFloor();
    ASSERT_TRUE(player->hasVeskVision);
    // Called directly, with no frame run afterwards, so that the flags and the sight tests below
    // describe the same moment.
    player->brainUpdate->VeskVisionChecks();

    List<Ref<Agent>> seen;
    List<Ref<Agent>> unseen;
    people(player, seen, unseen);
    // Both lists must hold someone, or the loops below would pass without checking anything.
    ASSERT_GT(seen.size(), 0);
    ASSERT_GT(unseen.size(), 0);
    for (const Ref<Agent> agent : seen) {
        EXPECT_FALSE(agent->veskVisionInvisible) << agent->agentName() << " in sight";
        EXPECT_TRUE(agent->veskVisionSeen);
    }
    for (const Ref<Agent> agent : unseen) {
        EXPECT_TRUE(agent->veskVisionInvisible) << agent->agentName() << " out of sight";
    }
    for (const Ref<Item> item : gc->itemList) {
        if (item->onCamera) {
            EXPECT_EQ(item->veskVisionInvisible, !sees(player, item)) << item->itemName();
        }
    }
    int hiddenObjects = 0;
    for (const Ref<ObjectReal> object : gc->objectRealList) {
        if (!object->onCamera || object->notRealObject) {
            continue;
        }
        // Three cases: an object in sight or always visible must be marked as seen; one out of
        // sight but seen earlier is left unjudged, as it may stay shown; one never seen is counted
        // if it is hidden.
        if (sees(player, object) || object->alwaysVisibleVeskVision) {
            EXPECT_TRUE(object->veskVisionSeen) << object->objectName();
        } else if (!object->veskVisionSeen) {
            hiddenObjects += object->veskVisionInvisible ? 1 : 0;
        }
    }
    // The count only has to be above zero, so a single unseen object that stays shown does not
    // fail the test.
    EXPECT_GT(hiddenObjects, 0) << "the furniture out of sight is hidden";
    EXPECT_EQ(guardsTripped(), 0);
}

// Notes which furniture is shown from the first place, moves the player onto a hidden person and
// runs the checks again. The person must reappear, and the furniture must not vanish.
TEST_F(VeskVisionTest, WhatWasSeenOfTheFloorStaysShownWhileAHiddenPersonComesBackIntoView) {
    const Ref<Agent> player = startOnFloor();
    player->brainUpdate->VeskVisionChecks();
    List<Ref<Agent>> seen;
    List<Ref<Agent>> unseen;
    people(player, seen, unseen);
    ASSERT_GT(unseen.size(), 0);
    const Ref<Agent> hidden = unseen[0];
    // Makes sure the person really starts out hidden, so that being visible later is a change and
    // not the state it had all along.
    ASSERT_TRUE(hidden->veskVisionInvisible);
    List<Ref<ObjectReal>> seenObjects;
    for (const Ref<ObjectReal> object : gc->objectRealList) {
        // Keeps only objects that are both marked as seen and shown now, which are the ones the
        // second check could wrongly hide.
        if (object->onCamera && !object->notRealObject && object->veskVisionSeen && !object->veskVisionInvisible) {
            seenObjects.add(object);
        }
    }
    ASSERT_GT(seenObjects.size(), 0);

    place(player, hidden->node()->position().xy());
    runFrames(2);
    // Sight is confirmed before the checks run, so a failure after this points to the flags and
    // not to a bad place for the player.
    ASSERT_TRUE(sees(player, hidden));
    player->brainUpdate->VeskVisionChecks();
    EXPECT_FALSE(hidden->veskVisionInvisible) << "back in view";
    for (const Ref<ObjectReal> object : seenObjects) {
        // No sight test is made here on purpose: the object has to stay shown whether or not the
        // new place has a view of it.
        EXPECT_FALSE(object->veskVisionInvisible) << object->objectName() << " was seen once";
    }
}

}  // namespace
}  // namespace gorvanth
