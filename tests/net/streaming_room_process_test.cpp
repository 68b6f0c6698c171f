// A guest in this process joins an online room from the title, as the browser's join does: the room's server is a
// headless game in a process of its own, started on the open world or on bounded floors, listed by the stand-in
// lobby. The guest plays in its room's world whatever it was started with.
#include <charconv>
#include <chrono>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/command_line.h"
#include "app/start.h"
#include "core/game_controller.h"
#include "engine/web/http.h"
#include "hud/main_gui.h"
#include "level/streaming/streaming_world.h"
#include "level/streaming/world_chunk.h"
#include "menus/menu_gui.h"
#include "net/lobby_client.h"
#include "net/network_manager_b.h"
#include "support/game_processes.h"
#include "support/logged_errors.h"
#include "support/services_process.h"
#include "support/services_test.h"
#include "support/wall_clock.h"

namespace gorvanth {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view kLateWorld = "The host's world came after this client's floor was built";

struct WorldCase {
    const char* name;
    bool serverStreaming;
    bool guestStreaming;
};

class StreamingRoomProcess : public ServicesTest, public ::testing::WithParamInterface<WorldCase> {
protected:
    /// The room "Den" served by a game started as the services start one, here with or without the open world.
    void serveTheRoom(bool streaming) {
        List<std::string> options = {
            "--room-server", "--services", services->address(), "--settings", services->settingsFile(),
            "--log-level",   "info"};
        options.addAll(roomServerOptions({.roomName = "Den",
                                          .hostPlayer = "Ann",
                                          .mapName = "NewGame",
                                          .playerCount = 4,
                                          .lobbyCode = 4242,
                                          .ownerId = 5}));
        if (streaming) {
            options.add("--streaming-world");
        }
        games.start("room", options);
    }

    /// Finds the room in the lobby's list once its server has it listed with its own player in it, and joins it as
    /// the browser's row does; false when it was not listed in time.
    bool joinTheRoom() {
        const auto until = std::chrono::steady_clock::now() + wallClockLimit(60s);
        while (std::chrono::steady_clock::now() < until) {
            const Shared<HttpExchange> listing =
                Http::send(lobby::request("GET", "/lobby/api/rooms?" + lobby::listQuery(0, 50, "", "Den")));
            if (!runFramesUntil([&] { return listing->finished(); }, wallClockLimit(10s))) {
                continue;
            }
            const std::optional<lobby::RoomPage> page = lobby::readRooms(listing->response.body);
            for (const RelayRoom& room : page ? page->rooms : List<RelayRoom>()) {
                const List<std::string> fields = split(room.name, '^');
                std::uint64_t host = 0;
                if (fields.size() <= 5 || fields.first() != "Den" || room.playerCount == 0 ||
                    std::from_chars(fields[5].data(), fields[5].data() + fields[5].size(), host).ec != std::errc()) {
                    continue;
                }
                MenuGUI& menu = *gc->menuGUI;
                menu.SetClientPlayerName("Bo");
                menu.PressedJoinMatchUnet(room, "", fields[3], "", fields[2], host, false);
                return true;
            }
            runFor(0.5s);
        }
        return false;
    }

    GameProcesses games;
};

TEST_P(StreamingRoomProcess, AGuestJoiningFromTheTitlePlaysInItsRoomsWorld) {
    const WorldCase row = GetParam();
    useServices();
    serveTheRoom(row.serverStreaming);
    startOnTitle({.streamingWorld = row.guestStreaming});
    LoggedLines lines;
    ASSERT_TRUE(joinTheRoom()) << games.log("room");
    ASSERT_TRUE(runFramesUntil([] { return gc->networkManagerB->clientVerified; }, wallClockLimit(45s)))
        << games.log("room");
    ASSERT_TRUE(runFramesUntil([] { return gc->mainGUI->openedCharacterSelect; }, wallClockLimit(40s)));
    ASSERT_NO_FATAL_FAILURE(acceptCharacterSelect());
    ASSERT_TRUE(runFramesUntil(levelIsPlayable, wallClockLimit(60s))) << games.log("room");

    EXPECT_EQ(gc->streamingWorld, row.serverStreaming);
    if (row.serverStreaming) {
        EXPECT_EQ(gc->staticChunk, "Streaming");
        const StreamingWorld& world = *gc->streamingWorldController;
        EXPECT_EQ(world.worldChunks(world.startCell.x, world.startCell.y)->chunkName, "Start")
            << "the world was laid out";
    } else {
        EXPECT_NE(gc->staticChunk, "Streaming");
        EXPECT_TRUE(gc->streamingWorldController->chunksLoaded.empty());
    }
    EXPECT_EQ(lines.has("This game plays "), row.serverStreaming != row.guestStreaming);
    EXPECT_FALSE(lines.anyHolds(kLateWorld));

    ASSERT_TRUE(games.stop("room", 30s));
    EXPECT_EQ(timesIn(games.log("room"), kLateWorld), 0);
    EXPECT_EQ(games.report("room")["errors"], 0) << games.log("room");
}

INSTANTIATE_TEST_SUITE_P(Rooms, StreamingRoomProcess,
                         ::testing::Values(WorldCase{"OpenWorldRoomGuestWithoutTheFlag", true, false},
                                           WorldCase{"BoundedRoomGuestWithoutTheFlag", false, false},
                                           WorldCase{"BoundedRoomGuestOnTheOpenWorld", false, true}),
                         [](const ::testing::TestParamInfo<WorldCase>& info) { return info.param.name; });

}  // namespace
}  // namespace gorvanth
