// The things and patrol points that a person may take an interest in, set up once it stands on its floor.
#include "agents/agent.h"
#include "agents/ai/interest.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "support/game_test.h"
#include "world/objects/object_real.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

/// A curious person and a chest of the same chunk on the arena's bare floor, with the owners of the two tiles they
/// stand on.
class InterestsTest : public GameTest {
protected:
    // The base set-up has to run first, since the arena and the spawns depend on it. The brain is
    // switched off so that the person stays on its tile, whose owner the tests set by position.
    void SetUp() override {
        GameTest::SetUp();
        startInArena("Soldier");
        person = spawnAgent("Slum", at(3));
        person->SetBrainActive(false);
        thing = spawnObject("ChestBasic", at(-3));
        person->setStartingChunk(thing->startingChunk());  // only things of its own chunk interest a person
    }

    // Writes straight to the tile, so the owner stays there until a test sets another one; 0
    // stands for public ground.
    static void ownTile(Vec2 place, int owner) { gc->tileInfo->GetTileData(place)->owner = owner; }

    /// The person's interest in the chest after a fresh set-up, or none.
    Shared<Interest> interestInThing() {
        // The list is emptied first, or an interest found by an earlier set-up would be taken for
        // a new one.
        person->interests.clear();
        person->relationships->SetupInterests();
        return person->interests.find(
            [&](const Shared<Interest>& interest) { return interest->playfieldObject == Ref<PlayfieldObject>(thing); });
    }

    Ref<Agent> person;
    Ref<ObjectReal> thing;
};

// The rows come down to three ways of being interested: the thing is the person's own; it is
// unowned and the person neither owns a place nor stands on owned ground; or it is another's and
// both of them are on that owner's ground.
TEST_F(InterestsTest, OwnersOfThingsAndGroundDecideWhatIsOfInterest) {
    struct Row {
        const char* what;
        int thingOwner;
        int personOwner;
        int groundOfPerson;
        int groundOfThing;
        bool interested;
    };
    const Row rows[] = {
        {"an unowned thing on public ground", 0, 0, 0, 0, true},
        {"its own thing", 2, 2, 0, 0, true},
        {"an unowned thing, for one who owns a place", 0, 2, 0, 0, false},
        {"an unowned thing, for one standing on owned ground", 0, 0, 2, 0, false},
        {"an unowned thing on owned ground, for one on public ground", 0, 0, 0, 2, true},
        {"another's thing, seen from public ground", 3, 0, 0, 3, false},
        {"another's thing on its owner's ground, seen from there", 3, 0, 3, 3, true},
        {"another's thing on public ground, seen from its owner's ground", 3, 0, 3, 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Each row sets the four owners anew, so nothing carries over from the row before.
        thing->setOwner(row.thingOwner);
        person->ownerID = row.personOwner;
        ownTile(person->tr->position().xy(), row.groundOfPerson);
        ownTile(thing->tr->position().xy(), row.groundOfThing);
        const Shared<Interest> interest = interestInThing();
        ASSERT_EQ(static_cast<bool>(interest), row.interested);
        if (interest) {
            EXPECT_EQ(interest->playfieldObjectID, thing->objectRealID);
            EXPECT_FLOAT_EQ(interest->interestValue, 50);
            EXPECT_FLOAT_EQ(interest->interestValueMax, 50);
        }
    }
    // The last row leaves owner 3 on the thing and under the person. Going back to the plain case,
    // and asserting that it gives an interest, makes the chunk the sole reason for the refusal
    // that follows.
    thing->setOwner(0);
    person->ownerID = 0;
    ownTile(person->tr->position().xy(), 0);
    ownTile(thing->tr->position().xy(), 0);
    ASSERT_TRUE(interestInThing());
    person->setStartingChunk(thing->startingChunk() + 1);
    EXPECT_FALSE(interestInThing()) << "a thing of another chunk, whoever owns it and the ground";
    // The chunk is put right again so that the next refusal can come from the thing's own mark
    // alone.
    person->setStartingChunk(thing->startingChunk());
    thing->noInterest = true;
    EXPECT_FALSE(interestInThing());
}

// The change of goal needs two things at once: the person owns something, and the set-up found
// nothing of interest. The chest of owner 0 is no interest to owner 4, so that row ends in
// wandering.
TEST_F(InterestsTest, AnOwnerWithNothingToBeCuriousAboutWandersInstead) {
    // Which kind of wandering is expected depends on whether the starting place is indoors, so it
    // is asked from the map and not assumed.
    const std::string wandering =
        gc->tileInfo->IsIndoors(person->startingPosition()) ? "WanderInOwnedProperty" : "Wander";
    struct Row {
        const char* what;
        int personOwner;
        int thingOwner;
        std::string goal;
    };
    for (const Row& row : {Row{"an owner of nothing stays curious", 0, 4, "CuriousObject"},
                           Row{"an owner with its own thing stays curious", 4, 4, "CuriousObject"},
                           Row{"an owner with nothing of its own wanders", 4, 0, wandering}}) {
        SCOPED_TRACE(row.what);
        // Set again in each row, because the set-up may have replaced the goal in the row before.
        person->SetDefaultGoal("CuriousObject");
        person->ownerID = row.personOwner;
        thing->setOwner(row.thingOwner);
        person->interests.clear();
        person->relationships->SetupInterests();
        EXPECT_EQ(person->defaultGoal, row.goal);
    }
}

}  // namespace
}  // namespace gorvanth
