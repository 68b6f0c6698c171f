// A knock on a locked door of a generated floor brings the nearest living owner inside to the door.
#include "agents/ai/brain.h"
#include "agents/ai/goal.h"
#include "agents/ai/noise.h"
#include "core/consts.h"
#include "effects/status_effects.h"
#include "support/game_test.h"
#include "world/objects/furniture/door.h"
#include "world/objects/furniture/door_helper.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

// Searches a generated floor for a suitable locked door, predicts which owner ought to answer,
// then knocks through the door's own menu and compares the prediction with the agent named in the
// resulting noise. The search reads the lists held by gc, so a floor must be running first, and
// its result belongs to that floor, which is why the test searches again after each move to the
// next one. Once the answerer is known, the test watches it walk to the door.
class DoorKnockFloorTest : public GameTest {
protected:
    struct LockedHouse {
        Ref<Door> door;
        Vec2 outside;
        List<Ref<Agent>> owners;
    };

    static Vec2 where(const Ref<PlayfieldObject>& thing) { return thing->node()->position().xy(); }

    /// The first locked door whose owners live behind it, and a free tile on its street side.
    static LockedHouse findLockedHouse() {
        for (const Ref<ObjectReal> object : gc->objectRealList) {
            const Ref<Door> door = object.as<Door>();
            // A door without a helper has to be dropped here, because the helper's position is
            // read just below.
            if (!door || door->owner() == 0 || !door->locked() || door->prisonObject() != 0 || !door->doorHelper ||
                door->placedDetonatorInitial() != 0) {
                continue;
            }
            LockedHouse house{.door = door};
            // The sensor stands one tile inside; the other side is the street or another owner's room.
            const Vec2 spot = 2 * where(door) - where(door->doorHelper);
            // The spot is the helper's position mirrored through the door: with the door at (10,
            // 5) and the helper at (11, 5) it is (9, 5).
            const Shared<TileData> tile = gc->tileInfo->GetTileData(spot);
            if (tile && tile->owner != door->owner() && tile->wallMaterial == wallMaterialType::None &&
                !tile->solidObject) {
                house.outside = spot;
            }
            for (const Ref<Agent> agent : gc->agentList) {
                // Owner number and starting chunk must both match, so an agent with the same
                // number in another chunk is not counted.
                if (agent->isPlayer == 0 && agent->ownerID == door->owner() &&
                    agent->startingChunk() == door->startingChunk() && agent->prisoner == 0 && !agent->dead()) {
                    house.owners.add(agent);
                }
            }
            // The zero vector means that no free outside tile was found. Two owners are the
            // minimum, since with one there would be no nearest to choose.
            if (house.outside != Vec2() && house.owners.size() >= 2) {
                return house;
            }
        }
        // The empty door in this result is what the caller tests for.
        return {};
    }
};

TEST_F(DoorKnockFloorTest, AKnockBringsTheNearestLivingOwnerToTheDoor) {
    Ref<Agent> player = startGame({.character = "Hobo", .seed = "test"});
    LockedHouse house = findLockedHouse();
    for (int floor = 2; !house.door && floor <= 4; ++floor) {
        player = goToNextFloor();
        house = findLockedHouse();
    }
    player->statusEffects->AddStatusEffect("Invincible");
    ASSERT_TRUE(house.door) << "the floor has a locked building with two owners or more";
    place(player, house.outside);
    // Time passes before the owners are compared, so their positions and brain->active are read as
    // they stand at the knock.
    runFor(1s);

    // The nearest of them answers, unless one of them gives a mission.
    Ref<Agent> nearest;
    // An owner with a quest wins at once, whatever its distance and even if its brain is inactive;
    // the others compete by distance.
    for (const Ref<Agent> owner : house.owners) {
        if (owner->questGiverQuest || owner->questEnderQuest) {
            nearest = owner;
            break;
        }
        if (owner->brain->active &&
            (!nearest || distance(where(owner), where(house.door)) < distance(where(nearest), where(house.door)))) {
            nearest = owner;
        }
    }
    house.door->Interact(player);
    ASSERT_TRUE(house.door->buttons.contains("Knock"));
    house.door->PressedButton("Knock");

    // If several such noises are listed, the last one is kept.
    Ref<Noise> knock;
    for (const Ref<Noise> noise : gc->noiseList) {
        if (noise->type == "DoorHelper") {
            knock = noise;
        }
    }
    ASSERT_TRUE(knock) << "the knock is heard";
    ASSERT_TRUE(knock->doorHelperAgent) << "somebody answers";
    EXPECT_EQ(knock->doorHelperAgent, nearest)
        << knock->doorHelperAgent->agentName() << " answers, not " << nearest->agentName();

    const Ref<Agent> answerer = knock->doorHelperAgent;
    const float before = distance(where(answerer), where(house.door));
    bool answering = false;
    // The flag is latched at each check, so it still counts if answeringDoor is false again when
    // the agent arrives.
    const bool came = runUntil(
        [&] {
            answering = answering || answerer->answeringDoor;
            return distance(where(answerer), where(house.door)) < 2 * kTileSize;
        },
        10s);
    EXPECT_TRUE(answering) << "the answerer sets out for the door";
    EXPECT_TRUE(came) << "from " << before << " it came to " << distance(where(answerer), where(house.door));
}

}  // namespace
}  // namespace gorvanth
