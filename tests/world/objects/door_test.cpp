#include "world/objects/furniture/door.h"

#include "agents/agent.h"
#include "agents/interactions/interaction_helper.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/spawner_main.h"
#include "support/game_test.h"
#include "world/objects/furniture/door_helper.h"
#include "world/objects/object_sprite.h"

namespace gorvanth {
namespace {

class DoorTest : public GameTest {
protected:
    /// Set up as a chunk's placer sets a door up, before its first frame.
    Ref<Door> spawnDoor(Vec2 position, int spawnCode = 0) {
        const Ref<Door> door = gc->spawnerMain->spawnObjectReal(position, {}, "Door", {.myDir = "N"}).as<Door>();
        door->SpawnActions({}, {}, 0, door->startingChunk(), "N", spawnCode, {}, {});
        runFrames(3);
        return door;
    }

    /// A door facing north, two tiles north of the middle of the arena, with the player just south of it.
    Ref<Door> doorBeforePlayer(Ref<Agent> player, int spawnCode = 0) {
        const Ref<Door> door = spawnDoor(at(0, 2), spawnCode);
        place(player, at(0, 1.3f));
        runFrames(2);
        // The bar goes on only while the door is within the player's reach.
        player->interactionHelper->TriggerList.addOnce(door->objectSprite->go);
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
    EXPECT_FALSE(door->open());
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

    const Ref<Door> hard = spawnDoor(at(4, 2));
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
