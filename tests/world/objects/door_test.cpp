#include "world/objects/furniture/door.h"

#include "agents/agent.h"
#include "agents/interactions/interaction_helper.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "support/game_test.h"
#include "world/objects/furniture/door_helper.h"

namespace gorvanth {
namespace {

class DoorTest : public GameTest {
protected:
    /// A door facing north, two tiles north of the middle of the arena, with the player a tile south of it.
    Ref<Door> doorBeforePlayer(Ref<Agent> player) {
        const Ref<Door> door = spawnObject("Door", at(0, 2), "N").as<Door>();
        place(player, at(0, 1));
        runFrames(2);
        return door;
    }
};

TEST_F(DoorTest, ALockpickOpensALockedDoorAfterATwoSecondBar) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Door> door = doorBeforePlayer(player);
    ASSERT_TRUE(door);
    door->Lock();
    const Shared<InvItem> pick = give(player, "Lockpick", 3);
    door->Interact(player);
    ASSERT_TRUE(door->buttons.contains("UseLockpick")) << join(door->buttons, ",");
    door->PressedButton("UseLockpick");
    runFor(1.8s);
    EXPECT_TRUE(door->locked());
    EXPECT_FALSE(door->open());
    runFor(0.4s);
    EXPECT_FALSE(door->locked());
    EXPECT_TRUE(door->open());
    EXPECT_EQ(pick->invItemCount, 2);
}

TEST_F(DoorTest, ANormalDoorBreaksWhenItsHitsAddUpToThirtyAndAHardOneOnlyToFifty) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Door> door = doorBeforePlayer(player);
    EXPECT_EQ(door->doorType(), "Normal");
    EXPECT_EQ(door->damageThreshold(), 30);
    door->DamagedObject(player, 29);
    EXPECT_FALSE(door->destroying);
    door->DamagedObject(player, 30);
    EXPECT_TRUE(door->destroying);

    const Ref<Door> hard = spawnObject("Door", at(4, 2), "N").as<Door>();
    runFrames(2);
    hard->doorMustBeHard = true;
    hard->MakeDoorHard();
    EXPECT_EQ(hard->doorType(), "Hard");
    EXPECT_FALSE(hard->damageAccumulates());
    hard->DamagedObject(player, 49);
    EXPECT_FALSE(hard->destroying);
    hard->DamagedObject(player, 50);
    EXPECT_TRUE(hard->destroying);
}

}  // namespace
}  // namespace gorvanth
