// Walls, windows and build-mode edits online: broken walls travel in one call a frame, and each peer breaks them once.
#include <iostream>

#include "audio/audio_handler.h"
#include "effects/status_effects.h"
#include "engine/net/wire.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/streaming/streaming_world.h"
#include "level/streaming/world_chunk.h"
#include "net/items/items_online_fixture.h"
#include "net/network_connection.h"
#include "net/network_server.h"
#include "net/network_session.h"
#include "support/game_processes.h"
#include "support/services_process.h"
#include "support/wall_clock.h"
#include "world/objects/furniture/build_mode.h"
#include "world/objects/furniture/window.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

// Breaks and builds walls through the game's own calls, then checks both the tiles and the
// recorded network calls.
class WorldEditsOnlineTest : public ItemsOnlineTest {
protected:
    static bool wallAt(Vec2 pos) { return static_cast<bool>(gc->tileInfo->IsOverlapping(pos, "Wall")); }

    /// The walls and the make-noise flag of each wall call sent.
    struct Batch {
        int walls = 0;
        bool makeNoise = false;
    };
    // Decodes the recorded arguments in the order they were written: a counted list of wall
    // positions, a counted list of object positions, then two booleans. The reader only moves
    // forward, so every field before makeNoise must be read even where its value is dropped. A
    // count that cannot be read is taken as 0.
    static List<Batch> wallCalls() {
        List<Batch> out;
        for (int i = 0; i < sentCalls().names.size(); ++i) {
            // Both directions count, the server's call to its clients and a client's call to the
            // server, so a test also notices a wall call sent the wrong way.
            if (sentCalls().names[i] == "RpcDestroyWall" || sentCalls().names[i] == "CmdDestroyWall") {
                WireReader reader(sentCalls().arguments[i]);
                // The 8 is the size of one entry in bytes, two 32-bit floats for x and y.
                const int walls = reader.count(8).value_or(0);
                for (int w = 0; w < walls; ++w) {
                    reader.f32();
                    reader.f32();
                }
                const int objects = reader.count(8).value_or(0);
                for (int o = 0; o < objects; ++o) {
                    reader.f32();
                    reader.f32();
                }
                // The first boolean is skipped; the second one is the make-noise flag.
                reader.boolean();
                out.add({.walls = walls, .makeNoise = reader.boolean()});
            }
        }
        return out;
    }
};

TEST_F(WorldEditsOnlineTest, WallsQueuedTogetherTravelInOneCallAtTheNextFramesEndWithTheLastWallsFlags) {
    ObjectMult& hub = *player->objectMult;
    hub.DestroyWall(at(1, 5), {}, false, true, {});
    // The two walls differ only in the make-noise flag, true and then false. One call can carry
    // only one flag, and the later wall's false is what travels.
    hub.DestroyWall(at(2, 5), {}, false, false, {});
    EXPECT_TRUE(hub.destroyingWallsEndOfFrame);
    EXPECT_TRUE(wallCalls().empty());
    runFrames(1);
    ASSERT_EQ(wallCalls().size(), 1) << join(sent(), ",");
    EXPECT_EQ(wallCalls()[0].walls, 2);
    EXPECT_FALSE(wallCalls()[0].makeNoise);
    // The queue and its flag must both be reset after sending, or the next wall would join a batch
    // that has already gone.
    EXPECT_TRUE(hub.destroyingWallsPos.empty());
    EXPECT_FALSE(hub.destroyingWallsEndOfFrame);
}

TEST_F(WorldEditsOnlineTest, ARocketsThirtyWallsBreakOnTheServerAndOnAClientAndTravelOnce) {
    List<Vec2> walls;
    for (int i = 0; i < 30; ++i) {
        // Two rows of fifteen: i = 0 gives (-7, 6), i = 14 gives (7, 6) and i = 15 starts the
        // second row at (-7, 7).
        walls.add(at(-7.0f + static_cast<float>(i % 15), i < 15 ? 6.0f : 7.0f));
        gc->buildMode->BuildWall(walls.last(), player);
    }
    runFrames(3);
    ASSERT_TRUE(wallAt(walls[0]));
    // Drops what the building sent, so that the count below covers the breaking alone.
    forgetSent();
    player->objectMult->OnCmdDestroyWall(walls, List<Vec2>::filled(30, Vec2()), false, true, 0);
    runFrames(3);
    for (const Vec2 wall : walls) {
        EXPECT_FALSE(wallAt(wall));
    }
    ASSERT_EQ(wallCalls().size(), 1) << join(sent(), ",");
    EXPECT_EQ(wallCalls()[0].walls, 30) << "the server's own breaking tells every client in one call";

    // The same walls are built again, because the first half of the test broke them and the
    // client's half needs walls to break.
    for (const Vec2 wall : walls) {
        gc->buildMode->BuildWall(wall, player);
    }
    runFrames(3);
    forgetSent();
    asClient([&] {
        // Thirty walls come with an empty list of object positions. The handler must not index
        // that list by wall, and breaks every wall without an object position.
        player->objectMult->OnRpcDestroyWall(walls, {}, false, true, 0);
        EXPECT_TRUE(player->objectMult->destroyingWallsPos.empty()) << "a client sends back nothing it was told";
    });
    runFrames(3);
    for (const Vec2 wall : walls) {
        EXPECT_FALSE(wallAt(wall)) << "arrays of different lengths break every wall with no object position";
    }
    // The mark must be down again once the received call has been worked through.
    EXPECT_FALSE(gc->tileInfo->destroyingWallRpc);
}

TEST_F(WorldEditsOnlineTest, AStalledServerBatchIsReplacedOnlyPastThreeUpdates) {
    ObjectMult& hub = *player->objectMult;
    // The state is set by hand: a batch is marked as waiting although no routine runs to send it.
    // The counter alone then decides whether DestroyWall starts a new routine.
    hub.destroyingWallsEndOfFrame = true;
    hub.timeDestroyingWallsEndOfFrame = 3;
    hub.DestroyWall(at(1, 5), {}, false, false, {});
    runFrames(3);
    EXPECT_TRUE(wallCalls().empty()) << "a counter of exactly 3 waits for the routine it has";
    // At 4 the counter is past the limit, so this DestroyWall starts a fresh routine. The wall
    // queued at 3 was kept and not lost, so the one call carries both.
    hub.timeDestroyingWallsEndOfFrame = 4;
    hub.DestroyWall(at(2, 5), {}, false, false, {});
    runFrames(3);
    ASSERT_EQ(wallCalls().size(), 1);
    EXPECT_EQ(wallCalls()[0].walls, 2);
}

TEST_F(WorldEditsOnlineTest, TheWallCallOfTwoHundredWallsIsMeasured) {
    List<Vec2> walls;
    for (int i = 0; i < 200; ++i) {
        // Twenty columns by ten rows, so no position repeats: i = 45 gives (5, 2).
        walls.add(at(static_cast<float>(i % 20), static_cast<float>(i / 20)));
    }
    // Sends directly, past the end-of-frame queue, so the call is recorded at once and no frame
    // has to run.
    player->objectMult->RpcDestroyWall(walls, walls, false, true, player->objectNetID);
    ASSERT_EQ(sentCalls().arguments.size(), 1);
    const int bytes = static_cast<int>(sentCalls().arguments[0].size());
    std::cout << "RpcDestroyWall with 200 walls: " << bytes << " bytes of arguments\n";
    // Each list takes a 4-byte count and 200 entries of 8 bytes, 1604 bytes. Two lists make 3208,
    // and two one-byte booleans and a 4-byte object id bring it to 3214. A change to the call's
    // layout fails here.
    EXPECT_EQ(bytes, 2 * (4 + 200 * 8) + 1 + 1 + 4);
}

TEST_F(WorldEditsOnlineTest, ABrokenWindowMarksItsTileAndTheTwoBesideItThatLieOnTheGrid) {
    TileGrid& grid = *gc->tileInfo->tileArray;
    // The neighbours lie along the second index: 9, 10 and 11 are marked, and 12 stays as it was.
    player->objectMult->OnRpcDestroyWindow(10, 10);
    EXPECT_TRUE(grid(10, 9)->destroyedWindow);
    EXPECT_TRUE(grid(10, 10)->destroyedWindow);
    EXPECT_TRUE(grid(10, 11)->destroyedWindow);
    EXPECT_FALSE(grid(10, 12)->destroyedWindow);
    // At y = 0 the lower neighbour would be -1, off the grid, and must be passed over while the
    // tile itself is still marked. The call after it lies off the grid on both axes.
    player->objectMult->OnRpcDestroyWindow(3, 0);
    EXPECT_TRUE(grid(3, 0)->destroyedWindow);
    player->objectMult->OnRpcDestroyWindow(-5, grid.height() + 3);
    expectGuards(0);
}

// Oil that the host pours lands on every client; the pourer's can gives up a unit there, with its sound, only where it
// holds one and the rules spend it, and the local player who pours its last takes up its fist.
TEST_F(WorldEditsOnlineTest, PouredOilLandsOnEveryClientAndTheCanGivesAUnitOnlyWhereOneIsSpent) {
    struct Row {
        int units;  ///< 0: no can
        bool endless;
        int left;
        bool heard;
    };
    // In order: no can, so no sound; five units under endless ammo stay five in silence; five
    // become four with the sound; one becomes none with the sound, and the fist is taken up.
    const Row rows[] = {{0, false, 0, false}, {5, true, 5, false}, {5, false, 4, true}, {1, false, 0, true}};
    float east = 3;
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.units << " units, endless " << row.endless);
        Shared<InvItem> can;
        if (row.units > 0) {
            can = give(player, "OilContainer", row.units);
            can->invItemCount = row.units;
            player->inventory->EquipWeapon(can, false);
        }
        if (row.endless) {
            gc->challenges->add("InfiniteAmmo");
        }
        runFrames(1);
        // Cleared for each row, or a "PourOil" from an earlier row would still be found.
        gc->audioHandler->soundsPlayingRecently.clear();
        const Vec2 spot = at(east, 3);
        // Every row pours two tiles further east, so oil left by an earlier row cannot pass for
        // this one's.
        east += 2;
        asClient([&] { player->objectMult->OnRpcAgentSpillOil(spot); });
        EXPECT_TRUE(gc->tileInfo->GetTileData(spot)->spillOil);
        EXPECT_EQ(gc->audioHandler->soundsPlayingRecently.contains("PourOil"), row.heard);
        if (can) {
            EXPECT_EQ(can->invItemCount, row.left);
            EXPECT_EQ(player->inventory->equippedWeapon == player->inventory->fist, row.left == 0);
            // The can and the challenge are both removed at the end of a row, so the next one
            // starts without a can and with units being spent again.
            player->inventory->DestroyItem(can);
        }
        gc->challenges->remove("InfiniteAmmo");
    }
    const Vec2 hostsOwn = at(east, 3);
    // Outside asClient these run in the host's role, where both calls must leave the tile dry.
    player->objectMult->OnRpcSpillLiquid(hostsOwn, "Water");
    player->objectMult->OnRpcAgentSpillOil(hostsOwn);
    EXPECT_FALSE(gc->tileInfo->GetTileData(hostsOwn)->spillWater || gc->tileInfo->GetTileData(hostsOwn)->spillOil)
        << "the host poured it already";
}

TEST_F(WorldEditsOnlineTest, AClientsBuildEditRunsOnTheServerAndAnotherPlayersOnTheClient) {
    const Vec2 spot = at(5, -5);
    player->objectMult->OnCmdBuildWall(spot);
    runFrames(2);
    EXPECT_TRUE(wallAt(spot));

    const Vec2 other = at(6, -5);
    // The call comes through the local player's own object, so the client takes it for the echo of
    // its own edit and builds nothing.
    asClient([&] { player->objectMult->OnRpcBuildWall(other); });
    runFrames(2);
    EXPECT_FALSE(wallAt(other)) << "the client that built it has it already";
    const Ref<Agent> cop = spawnAgent("Cop", at(-4));
    runFrames(2);
    // The same spot and the same call, but through the cop's object. The spot was still empty, so
    // the wall found below can only come from this call.
    asClient([&] { cop->objectMult->OnRpcBuildWall(other); });
    runFrames(2);
    EXPECT_TRUE(wallAt(other));
}

}  // namespace
}  // namespace gorvanth

namespace gorvanth {
namespace {

class WindowOnFloorOnlineTest : public GameTest {
protected:
    /// Breaks the window as the host's tiles do, and counts its wall among the walls that the host sends its peers in
    /// the frames after.
    int wallsSentForBreaking(Ref<Window> window) {
        // The position is read before the break, because the window may not be usable after it.
        const Vec2 spot = window->node()->position().xy();
        // Starts a fresh record for this break, and the matching reset below ends it, so earlier
        // calls are not counted.
        sentCalls() = {.keep = true};
        window->SpecialWindowDestroy({});
        runFrames(3);
        int walls = 0;
        for (int i = 0; i < sentCalls().names.size(); ++i) {
            if (sentCalls().names[i] == "RpcDestroyWall") {
                WireReader reader(sentCalls().arguments[i]);
                const int count = reader.count(8).value_or(0);
                for (int w = 0; w < count; ++w) {
                    // x is read in a statement of its own, because C++ does not fix the order in
                    // which function arguments are evaluated. Two reads inside one constructor
                    // call could swap x and y.
                    const float x = reader.f32();
                    const Vec2 wall(x, reader.f32());
                    walls += wall == spot ? 1 : 0;
                }
            }
        }
        sentCalls() = {};
        return walls;
    }

    // Returns the first window that is active and not yet broken, or an empty reference when there
    // is none, which callers must test.
    static Ref<Window> standingWindow() {
        for (const Ref<Window>& window : gc->windowList) {
            if (window && window->node()->activeInHierarchy() && !window->destroyed()) {
                return window;
            }
        }
        return {};
    }
};

TEST_F(WindowOnFloorOnlineTest, AWindowThatBreaksOnTheHostSendsItsWallOnce) {
    startGame({.character = "Soldier", .seed = "abc", .hostLan = 0});
    runFrames(2);
    const Ref<Window> window = standingWindow();
    ASSERT_TRUE(window) << "the floor has a standing window";
    EXPECT_EQ(wallsSentForBreaking(window), 1) << "the window's wall travels to the peers once";
}

// The open world's host keeps the wall tile under a window until the window breaks, where a bounded floor clears it
// as the window is placed; the break of that tile reports the wall beside the window's own report of it.
TEST_F(WindowOnFloorOnlineTest, AWindowThatBreaksOnAnOpenWorldHostSendsItsWallOnceToItsGuest) {
    const Ref<Agent> host = startGame({.character = "Soldier", .seed = "abc", .streamingWorld = true, .hostLan = 0});
    host->statusEffects->AddStatusEffect("Invincible");
    GameProcesses games;
    // The guest is a separate process. Its port is asked from the running session instead of being
    // fixed in the test.
    games.start("guest", {"--join-lan", "127.0.0.1:" + std::to_string(netSession::serverPort()), "--frames", "72000"});
    const auto guestPlays = [] {
        for (const Shared<NetworkConnection> connection : NetworkServer::connections) {
            // A guest counts as playing only when its connection is remote, ready and has an
            // identity; a connection alone is not enough.
            if (connection && !connection->isLocal() && connection->isReady && connection->identity) {
                return true;
            }
        }
        return false;
    };
    // The wait is bounded by wall-clock time, because the guest's process runs at its own pace and
    // a number of host frames says little about it.
    ASSERT_TRUE(runFramesUntil(guestPlays, wallClockLimit(60s)));
    // The host walks the world's cells until a chunk with a standing window has come into play around it. The start
    // and the exit, whose elevators would end the floor, are passed by.
    StreamingWorld& world = *gc->streamingWorldController;
    Ref<Window> window;
    for (int y = 0; y < StreamingWorld::kWorldSide && !window; y++) {
        for (int x = 0; x < StreamingWorld::kWorldSide && !window; x++) {
            const WorldChunk& cell = *world.worldChunks(x, y);
            if (cell.chunkName == "BorderWall" || oneOf(cell.chunkShape, {10, 11, 21})) {
                continue;
            }
            world.LoadWorldChunk({x, y});
            // The chunk is loaded first and the host placed in its centre after that, so the host
            // arrives on a floor that exists. The frames that follow give the chunk time to come
            // into play before its windows are looked for.
            place(host, StreamingWorld::WorldCellCentre({x, y}));
            runFrames(30);
            window = standingWindow();
        }
    }
    ASSERT_TRUE(window) << "the world has a window";
    // Checked again because the walk may have taken many frames. Without a guest the count below
    // would not show what a guest is sent.
    ASSERT_TRUE(guestPlays());
    EXPECT_EQ(wallsSentForBreaking(window), 1) << "the window's wall travels to the guest once";
    ASSERT_TRUE(games.stop("guest", 60s));
    EXPECT_EQ(games.report("guest")["errors"], 0);
}

}  // namespace
}  // namespace gorvanth
