// A guest in this process and its host in a process of its own, on an open world: the guest plays in its host's world
// whatever it was started with, and as it walks, the chunks that come in bring their people and doors to it whole.
#include <chrono>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "core/game_controller.h"
#include "engine/io/files.h"
#include "engine/net/wire.h"
#include "engine/render/sprite_renderer.h"
#include "hud/main_gui.h"
#include "level/streaming/streaming_world.h"
#include "level/streaming/world_chunk.h"
#include "menus/menu_gui.h"
#include "net/network_session.h"
#include "support/game_processes.h"
#include "support/game_test.h"
#include "support/logged_errors.h"
#include "support/services_process.h"
#include "support/wall_clock.h"
#include "world/objects/furniture/door.h"

namespace gorvanth {
namespace {

using namespace std::chrono_literals;

class StreamingGuestProcessTest : public GameTest {
protected:
    /// Hosts on port 0, on the open world or on a bounded floor, and joins from here, started with or without it.
    Ref<Agent> join(bool hostStreaming, bool guestStreaming) {
        List<std::string> hosting{"--seed",      "abc",   "--character", "Soldier",
                                  "--frames",    "72000", "--quit-when", games.folder("host") + "/done",
                                  "--log-level", "info"};
        if (hostStreaming) {
            hosting.add("--streaming-world");
        }
        const int port = games.startGuestHost("host", hosting);
        EXPECT_GT(port, 0);
        return startOnline({.character = "Soldier",
                            .streamingWorld = guestStreaming,
                            .joinLan = "127.0.0.1:" + std::to_string(port),
                            .playerName = "Ana"});
    }

    /// The player walks the world's cells ring by ring around the start, a second and a half of real time in each
    /// while the host brings in the chunks around it; the start and the exit, whose elevators end the floor, are
    /// passed by. Returns how many cells it stood in.
    static int walkAround(const Ref<Agent>& player, int cells) {
        const StreamingWorld& world = *gc->streamingWorldController;
        const Vec2i start = world.startCell;
        int walked = 0;
        for (int ring = 1; ring <= 4 && walked < cells; ring++) {
            for (int dx = -ring; dx <= ring && walked < cells; dx++) {
                for (int dy = -ring; dy <= ring && walked < cells; dy++) {
                    const Vec2i cell{start.x + dx, start.y + dy};
                    const WorldChunk& chunk = *world.worldChunks(cell.x, cell.y);
                    if (std::max(std::abs(dx), std::abs(dy)) != ring || chunk.chunkName == "BorderWall" ||
                        oneOf(chunk.chunkShape, {10, 11, 21})) {
                        continue;
                    }
                    place(player, StreamingWorld::WorldCellCentre(cell));
                    (void)runFramesUntil([] { return false; }, wallClockLimit(1500ms));
                    walked++;
                }
            }
        }
        return walked;
    }

    static Ref<Door> doorOf(std::uint32_t netId) {
        for (const Ref<ObjectReal> object : gc->objectRealList) {
            if (object && netId != 0 && object->objectNetID == netId) {
                return object.as<Door>();
            }
        }
        return {};
    }

    /// What the host saw, as it leaves.
    nlohmann::json hostReport() {
        writeFile(games.folder("host") + "/done", "done\n");
        EXPECT_TRUE(runFramesUntil([&] { return !games.report("host").is_null(); }, wallClockLimit(30s)));
        return games.report("host");
    }

    GameProcesses games;
};

TEST_F(StreamingGuestProcessTest, AGuestStartedOnBoundedFloorsPlaysInItsHostsOpenWorld) {
    const Ref<Agent> me = join(true, false);
    ASSERT_TRUE(me);
    EXPECT_TRUE(gc->streamingWorld);
    EXPECT_EQ(gc->staticChunk, "Streaming");
    const StreamingWorld& world = *gc->streamingWorldController;
    EXPECT_EQ(world.worldChunks(world.startCell.x, world.startCell.y)->chunkName, "Start") << "the world was laid out";

    // A world that comes once the floor stands leaves it as it is.
    LoggedLines lines;
    WireWriter bounded;
    bounded.u8(0);
    WireReader late(bounded.bytes());
    netSession::clientReceive(MessageKind::World, late);
    EXPECT_TRUE(gc->streamingWorld);
    EXPECT_TRUE(lines.has("The host's world came after this client's floor was built"));
    EXPECT_EQ(hostReport()["errors"], 0);
}

TEST_F(StreamingGuestProcessTest, AGuestStartedOnTheOpenWorldPlaysOnItsHostsBoundedFloor) {
    const Ref<Agent> me = join(false, true);
    ASSERT_TRUE(me);
    EXPECT_FALSE(gc->streamingWorld);
    EXPECT_NE(gc->staticChunk, "Streaming");
    EXPECT_TRUE(gc->streamingWorldController->chunksLoaded.empty());
    EXPECT_EQ(hostReport()["errors"], 0);
}

// The LAN panel joins from the title, whose stand-in player the menus hold while no floor is built: that is no
// floor's player, and the host's world is taken.
TEST_F(StreamingGuestProcessTest, AGuestJoiningFromTheLanPanelPlaysInItsHostsOpenWorld) {
    const int port = games.startGuestHost("host", {"--seed", "abc", "--character", "Soldier", "--frames", "72000",
                                                   "--quit-when", games.folder("host") + "/done", "--streaming-world"});
    ASSERT_GT(port, 0);
    startOnTitle();
    LoggedLines lines;
    gc->menuGUI->StartLANClient("Ana", std::to_string(port), "127.0.0.1");
    ASSERT_TRUE(runFramesUntil([] { return gc->mainGUI->openedCharacterSelect; }, wallClockLimit(40s)));
    ASSERT_NO_FATAL_FAILURE(acceptCharacterSelect());
    ASSERT_TRUE(runFramesUntil(levelIsPlayable, wallClockLimit(60s)));
    EXPECT_TRUE(gc->streamingWorld);
    EXPECT_EQ(gc->staticChunk, "Streaming");
    EXPECT_FALSE(lines.anyHolds("The host's world came after"));
    EXPECT_EQ(hostReport()["errors"], 0);
}

// A seller's stock is its own: the host fills it as the seller comes into play and tells no peer, since every peer
// fills its copy's stock itself. A door of a chunk that comes into play is locked or hardened before the network
// spawns it, and its spawn carries what it shows, so no sprite call goes out for it; nor for a door or window of a
// chunk gone by, which the host's pool hands out for one that comes. A counter or shelf that the host spawned before it
// chose its piece keeps the piece that the guest chose meanwhile: the guest asks for no sprite of no name.
TEST_F(StreamingGuestProcessTest, WalkingTheOpenWorldBringsInSellersAndDoorsWithoutErrors) {
    LoggedErrors logged;
    LoggedLines warned(LogLevel::Warning);
    const Ref<Agent> me = join(true, true);
    ASSERT_TRUE(me);
    ASSERT_TRUE(gc->streamingWorld);
    EXPECT_EQ(walkAround(me, 12), 12);
    EXPECT_EQ(warned.countHolding("which is not here, is dropped"), 0);
    EXPECT_EQ(warned.countHolding("There is no sprite"), 0);

    List<std::string> failsafe;
    for (const std::string& line : logged.errors) {
        if (line.starts_with("Added item to failsafe list")) {
            failsafe.add(line);
        }
    }
    EXPECT_TRUE(failsafe.empty()) << failsafe.size() << " such as " << (failsafe.empty() ? "" : failsafe[0]);
    const nlohmann::json host = hostReport();
    EXPECT_EQ(host["errors"], 0);
    EXPECT_EQ(timesIn(games.log("host"), "was not sent"), 0);

    // The guest's doors finish their start as the host's chunks come into play, and each is drawn as the host's is: a
    // door that the guest's pool hands out again kept the lock it was last drawn with when its new door had none.
    int doors = 0;
    std::string differ;
    for (const nlohmann::json& door : host["guest"]["objects"]) {
        const Ref<Door> copy = door.contains("sprite") ? doorOf(door["netId"]) : Ref<Door>();
        if (!copy) {
            continue;
        }
        ++doors;
        const std::string drawn = copy->spr->spriteName();
        if (drawn != door["sprite"].get<std::string>() || copy->locked() != door["locked"].get<bool>()) {
            differ += fmt::format(" #{} (host {}{}, guest {}{})", copy->objectNetID, door["sprite"].get<std::string>(),
                                  door["locked"].get<bool>() ? " locked" : "", drawn, copy->locked() ? " locked" : "");
        }
    }
    EXPECT_GT(doors, 5);
    EXPECT_EQ(differ, "");
}

}  // namespace
}  // namespace gorvanth
