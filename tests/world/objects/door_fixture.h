// A fixture for the tests of doors and windows: each is set up as a chunk's placer sets it up, before its first
// frame, and a player can be given it within reach.
#pragma once

#include "agents/agent.h"
#include "agents/interactions/interaction_helper.h"
#include "core/game_controller.h"
#include "level/spawner_main.h"
#include "support/game_test.h"
#include "world/objects/furniture/door.h"
#include "world/objects/furniture/window.h"
#include "world/objects/object_sprite.h"

namespace gorvanth {

class DoorFixture : public GameTest {
protected:
    /// A door facing north; `spawnCode` is the chunk's code for its kind (9 automatic, 10 panic, ...).
    Ref<Door> spawnDoor(Vec2 position, int spawnCode = 0) {
        const Ref<Door> door = gc->spawnerMain->spawnObjectReal(position, {}, "Door", {.myDir = "N"}).as<Door>();
        door->extraVar = spawnCode;
        door->SpawnActions({}, {}, 0, door->startingChunk(), "N", spawnCode, {}, {});
        runFrames(3);
        return door;
    }

    /// A window with its helper on the south side.
    Ref<Window> spawnWindow(Vec2 position) {
        const Ref<Window> window =
            gc->spawnerMain->spawnObjectReal(position, {}, "Window", {.myDir = "S"}).as<Window>();
        window->SpawnActions({position - Vec2(0, kTileSize), 0}, {}, 0, window->startingChunk(), "S", 0, {}, {});
        runFrames(3);
        return window;
    }

    /// Bars and buttons go on only while the door is within the player's reach.
    static void reach(const Ref<Agent>& player, const Ref<Door>& door) {
        player->interactionHelper->TriggerList.addOnce(door->objectSprite->go);
    }
};

}  // namespace gorvanth
