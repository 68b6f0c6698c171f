// A seat that a guest gives up, each game a process of its own on 127.0.0.1: a guest who leaves through the menus
// frees its seat at once, so that a full game takes the next one who knocks.
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "engine/io/files.h"
#include "support/game_processes.h"

namespace gorvanth {
namespace {

using namespace std::chrono_literals;

/// Ann hosts a game for two, Bob fills it and leaves for the title; Carl knocks 4 s after Bob's game has ended, well
/// inside the 10 s for which a dropped guest's seat is kept, and comes in.
TEST(SeatAfterLeavingProcesses, AGuestWhoLeavesThroughTheMenusFreesItsSeatAtOnce) {
    GameProcesses games;
    const auto cue = [&](const std::string& game, const std::string& what) { return games.folder(game) + "/" + what; };
    const int port = games.startGuestHost(
        "host", {"--seed", "seat", "--character", "Hobo", "--player-name", "Ann", "--max-players", "2", "--frames",
                 "72000", "--quit-when", cue("host", "done"), "--log-level", "info"});
    ASSERT_GT(port, 0);
    const std::string address = "127.0.0.1:" + std::to_string(port);
    games.startGuest("bob", {"--join-lan", address, "--player-name", "Bob", "--frames", "72000", "--leave-when",
                             cue("bob", "leave"), "--log-level", "info"});
    ASSERT_TRUE(games.logShows("bob", "LoadLevel.Fade", 120s)) << games.log("bob");
    writeFile(cue("bob", "leave"), "leave\n");
    ASSERT_TRUE(games.wait("bob", 60s)) << games.log("bob");
    std::this_thread::sleep_for(4s);

    games.startGuest("carl", {"--join-lan", address, "--player-name", "Carl", "--frames", "72000", "--quit-when",
                              cue("carl", "done"), "--log-level", "info"});
    EXPECT_TRUE(games.logShows("carl", "LoadLevel.Fade", 120s)) << games.log("carl");
    EXPECT_FALSE(games.logShows("carl", "That game is full.", 1s)) << games.log("carl");
    for (const char* game : {"carl", "host"}) {
        EXPECT_TRUE(games.quitOnCue(game)) << game;
    }
}

}  // namespace
}  // namespace gorvanth
