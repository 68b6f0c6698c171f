// A LAN run lost by the death of all, each game the scripted game in a process of its own: both press on from the
// death screen as players would, take their characters again, and the next run begins with both alive in it.
#include <chrono>

#include <gtest/gtest.h>

#include "engine/io/files.h"
#include "support/game_processes.h"

namespace gorvanth {
namespace {

using namespace std::chrono_literals;
using Json = nlohmann::json;

// The game string keys a process's folder, log and report, while the color finds the player in
// either game's report, so both must differ between entries.
struct Player {
    const char* game;
    const char* name;
    int color;
};

TEST(LostRunOnline, BothPlayersPressOnFromTheDeathScreenAndTheNextRunBegins) {
    GameProcesses games;
    // A cue is a file in the game's own folder. The path passed at launch and the one written
    // later must match, so both come from here.
    const auto cue = [&](const std::string& game, const std::string& what) { return games.folder(game) + "/" + what; };
    const Player players[] = {{"host", "Ann", 1}, {"bob", "Bob", 2}};
    const auto options = [&](const Player& player) {
        return List<std::string>{"--player-name", player.name,
                                 "--character",   "Hobo",
                                 "--die-when",    cue(player.game, "die"),
                                 "--report-when", cue(player.game, "report-now"),
                                 "--log-level",   "info"};
    };
    List<std::string> hosting{"--seed", "lostrun"};
    hosting.addAll(options(players[0]));
    // The host starts first because the guest needs its port to join.
    const int port = games.startGuestHost("host", hosting);
    ASSERT_GT(port, 0);
    List<std::string> joining{"--join-lan", "127.0.0.1:" + std::to_string(port)};
    joining.addAll(options(players[1]));
    games.startGuest("bob", joining);
    // Nobody may die before the guest is on the floor, or there would be no shared run to lose.
    ASSERT_TRUE(games.logShows("bob", "LoadLevel.Fade", 120s)) << games.log("bob");

    for (const Player& player : {players[1], players[0]}) {
        writeFile(cue(player.game, "die"), "die\n");
    }
    for (const Player& player : players) {
        // Each process counts its own player as player 1, so the same line is expected in both
        // logs.
        ASSERT_TRUE(games.logShows(player.game, "Player 1 presses on from the death screen", 60s))
            << games.log(player.game);
        // The first run's fade is already in the log, so only a second one proves a new run.
        EXPECT_TRUE(games.logShows(player.game, "LoadLevel.Fade", 60s, 2)) << player.name << "'s next run";
    }
    for (const Player& player : players) {
        // Both games are still running here, so each report can hold both players: two reports
        // with two colors give four bodies to check.
        const Json report = games.reportNow(player.game);
        ASSERT_FALSE(report.is_null()) << player.game;
        EXPECT_EQ(report["errors"], 0) << player.game;
        for (const Player& seen : players) {
            const Json body = guestReportPlayer(report, seen.color);
            ASSERT_FALSE(body.is_null()) << player.name << " sees " << seen.name;
            EXPECT_FALSE(body["dead"].get<bool>() || body["ghost"].get<bool>()) << player.name << " sees " << seen.name;
        }
    }
    // The guest stops before the host it is connected to.
    for (const Player& player : {players[1], players[0]}) {
        EXPECT_TRUE(games.stop(player.game, 30s)) << player.game;
    }
}

}  // namespace
}  // namespace gorvanth
