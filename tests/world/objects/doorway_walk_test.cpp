// A player who walks straight at an open doorway goes through it: the walls beside a door leave the door's tile
// free, and a player a little off the middle slides round the wall's corner rather than stopping on it.
#include "agents/agent.h"
#include "core/consts.h"
#include "core/game_controller.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "level/spawner_main.h"
#include "world/objects/door_fixture.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

using DoorwayWalkTest = DoorFixture;

TEST_F(DoorwayWalkTest, APlayerWalkingStraightAtAnOpenDoorwayGoesThroughIt) {
    const Ref<Agent> player = startInArena("Soldier");
    struct Doorway {
        std::string facing;
        Vec2 middle;
        Vec2 across;  // from one wall beside the door to the other
        engine::Key forward, back;
    };
    const Doorway doorways[] = {{"N", at(-5, 2), {kTileSize, 0}, engine::Key::W, engine::Key::S},
                                {"E", at(6, 0), {0, kTileSize}, engine::Key::D, engine::Key::A}};
    for (const Doorway& way : doorways) {
        for (int i = 1; i <= 4; ++i) {
            for (const float side : {-1.0F, 1.0F}) {
                const Vec2 wall = way.middle + way.across * (side * static_cast<float>(i));
                gc->tileInfo->BuildWallTileAtPosition(wall.x, wall.y, wallMaterialType::Normal);
            }
        }
        const Ref<Door> door =
            gc->spawnerMain->spawnObjectReal(way.middle, {}, "Door", {.myDir = way.facing}).as<Door>();
        door->SpawnActions({}, {}, 0, door->startingChunk(), way.facing, 0, {}, {});
        runFrames(3);
        door->OpenDoor(player);
        runFor(0.5s);
        ASSERT_TRUE(door->open()) << way.facing;
        const Vec2 doorAt = door->node()->position().xy();
        const Vec2 along = Vec2(way.across.y, way.across.x).normalized();
        // Off the middle by nothing, by a third of the gap that the player's body leaves, and by almost all of it.
        for (const float off : {0.0F, 0.05F, -0.05F, 0.2F, -0.2F}) {
            for (const float sense : {1.0F, -1.0F}) {
                const Vec2 start = doorAt - along * (sense * 1.5F * kTileSize) + way.across.normalized() * off;
                place(player, start);
                player->rigidBody2D->setVelocity({});
                runFrames(2);
                const engine::Key key = sense > 0 ? way.forward : way.back;
                engine::Input::post(engine::KeyEvent{.key = key, .down = true});
                runFor(0.8s);
                engine::Input::post(engine::KeyEvent{.key = key, .down = false});
                runFrames(2);
                const float beyond = dot(player->tr->position().xy() - doorAt, along) * sense;
                EXPECT_GT(beyond, kTileSize) << "door facing " << way.facing << ", " << off << " off the middle, "
                                             << (sense > 0 ? "forward" : "back");
            }
        }
    }
}

}  // namespace
}  // namespace gorvanth
