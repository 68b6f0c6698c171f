// A bouncer keeps the door of his venue, but a player who walks up to that closed door and presses interact must get
// the door, not him: a player opens doors only by hand, so a bouncer who stands nearer than his door, or in the way to
// it, shuts out even those who have paid him. Every chunk of the library that posts a bouncer is played, turned and
// mirrored each of the eight ways.
#include "agents/interactions/interaction_helper.h"
#include "agents/interactions/interaction_targets.h"
#include "core/consts.h"
#include "core/game_controller.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "level/chunks/chunk_library.h"
#include "level/content/chunk_data.h"
#include "level/content/level_data.h"
#include "level/content/level_editor_tile_chunk.h"
#include "level/content/spawner_basic.h"
#include "level/layout/cells.h"
#include "support/game_test.h"
#include "world/objects/furniture/door.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

/// The chunks of the library that post a bouncer, with the start and the exit that every level needs.
Shared<LevelData> bouncerLevel(int rotation, bool reverseX, bool reverseY) {
    List<std::string> names = {"Start", "Exit"};
    for (const Shared<ChunkData>& chunk : builtInChunks()) {
        const bool posts = chunk->spawnerList.any([](const Shared<SpawnerBasic>& element) {
            return element->spawnerType == "Agent" && element->spawnerName == "Bouncer";
        });
        if (posts && chunk->functionType.empty()) {
            names.add(chunk->chunkName);
        }
    }
    const Shared<LevelData> level = makeShared<LevelData>();
    level->levelName = fmt::format("BouncerPosts{}{}{}", rotation, reverseX, reverseY);
    // Two cells apart, so that a chunk of two by two cells fits beside the next one.
    for (int i = 0; i < names.size(); ++i) {
        const Shared<ChunkData> chunk =
            builtInChunks().find([&](const Shared<ChunkData>& each) { return each->chunkName == names[i]; });
        const bool huge = chunk->shape == ChunkShape::Huge;
        const bool isLong = chunk->shape == ChunkShape::Long;
        List<Vec2i> cells = {{0, 0}};
        if (huge) {
            cells = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
        } else if (isLong) {
            cells = {{0, 0}, rotation == 1 ? Vec2i{1, 0} : Vec2i{0, 1}};
        }
        for (const Vec2i step : cells) {
            const auto tile = makeShared<LevelEditorTileChunk>();
            tile->tileFilled = true;
            tile->chunkMainTile = step == Vec2i{0, 0};
            tile->posX = static_cast<float>(2 * (i % 5) + step.x);
            tile->posY = static_cast<float>(2 * (i / 5) + step.y);
            tile->tileName = chunk->chunkName;
            tile->chunkShape = chunk->shape;
            tile->description = chunk->description;
            tile->rotation = rotation;
            tile->directionX = reverseX ? 1 : 0;
            tile->directionY = reverseY ? 1 : 0;
            level->chunkTiles.add(tile);
        }
    }
    return level;
}

Ref<Door> doorKeptBy(const Ref<Agent>& bouncer) {
    Ref<Door> nearest;
    for (const Ref<ObjectReal>& object : gc->objectRealList) {
        const Ref<Door> door = object.as<Door>();
        if (door && (!nearest || distance(door->tr->position().xy(), bouncer->tr->position().xy()) <
                                     distance(nearest->tr->position().xy(), bouncer->tr->position().xy()))) {
            nearest = door;
        }
    }
    return nearest;
}

class BouncerPostsTest : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(BouncerPostsTest, APlayerAtTheBouncersClosedDoorGetsTheDoorAndNotHim) {
    const int turn = GetParam();
    const Ref<Agent> player = startOnLevel(bouncerLevel(turn & 1, (turn & 2) != 0, (turn & 4) != 0),
                                           {.character = "Soldier", .seed = "BouncerPosts"});
    // The bouncers alone, so that nobody else walks into the way or picks a fight meanwhile.
    List<Ref<Agent>> bouncers;
    for (const Ref<Agent>& agent : gc->agentList) {
        if (agent->agentName() == "Bouncer" && agent->isPlayer == 0) {
            bouncers.add(agent);
        } else if (agent->isPlayer == 0) {
            agent->DestroyMe(true);
        }
    }
    runFor(0.5s);
    int keepers = 0;
    for (const Ref<Agent>& bouncer : bouncers) {
        const Ref<Door> door = doorKeptBy(bouncer);
        // Only a bouncer in the street keeps a door; one inside, such as the one who keeps the ring of a fighting pit,
        // or one who lives in the back room of a bar, keeps none.
        if (!door || gc->tileInfo->IsIndoors(bouncer->tr->position().xy())) {
            continue;
        }
        ++keepers;
        const std::string where = bouncer->startingChunkRealDescription();
        const Vec2 doorAt = door->tr->position().xy();
        const bool sideways = oneOf(door->direction(), {"E", "W"});
        const Vec2 across = sideways ? Vec2(1, 0) : Vec2(0, 1);
        const Vec2 side = sideways ? Vec2(0, 1) : Vec2(1, 0);
        // Along the door toward the bouncer's side of it.
        const Vec2 along = dot(bouncer->tr->position().xy() - doorAt, side) < 0 ? -side : side;
        // The bouncer stands on the street side of his door, and the player comes from there.
        const float outside = dot(bouncer->tr->position().xy() - doorAt, across) > 0 ? 1.0F : -1.0F;
        const engine::Key towards = sideways ? (outside > 0 ? engine::Key::A : engine::Key::D)
                                             : (outside > 0 ? engine::Key::S : engine::Key::W);

        // Walking straight up to the closed door, through its middle or off it on either side, most of all on his.
        for (const float off : {-0.15F, 0.0F, 0.15F, 0.3F}) {
            place(player, doorAt + across * (outside * 2.5F * kTileSize) + along * off);
            player->rigidBody2D->setVelocity({});
            runFrames(3);
            engine::Input::post(engine::KeyEvent{.key = towards, .down = true});
            runFor(1.2s);
            engine::Input::post(engine::KeyEvent{.key = towards, .down = false});
            runFrames(10);
            tapKey(engine::Key::E);
            // A door that opens at once, or one that shows its buttons to a player from the street.
            EXPECT_TRUE(
                runUntil([&] { return door->open() || player->interactionHelper->interactionObjectReal == door; }, 1s))
                << "the door of the " << where << ", turn " << turn << ", " << off << " along it; the player at "
                << dot(player->tr->position().xy() - doorAt, along) << " along it, the bouncer at "
                << dot(bouncer->tr->position().xy() - doorAt, along) << ", chose "
                << (player->interactionHelper->closestObject
                        ? describe(reach::thingOf(player->interactionHelper->closestObject))
                        : std::string("nothing"));
            player->interactionHelper->ExitRangeStopInteract();
            runFor(0.5s);
            door->CloseDoor({});
            runFor(0.5s);
        }
    }
    EXPECT_GE(keepers, 8) << "the library's venues and gates";
}

INSTANTIATE_TEST_SUITE_P(Turns, BouncerPostsTest, testing::Range(0, 8));

}  // namespace
}  // namespace gorvanth
