// What a player carries after it dies, each game a process of its own on 127.0.0.1: its things fall to the floor, and
// every peer's copy of the player has empty bags, as the player's own game has.
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "engine/io/files.h"
#include "support/game_processes.h"

namespace gorvanth {
namespace {

using namespace std::chrono_literals;
using Json = nlohmann::json;

struct Player {
    const char* game;
    const char* name;
    int color;
};

/// The names that a report lists for the player of that colour, in slot order, one after another.
std::string carriedNames(const Json& report, int color) {
    std::string names;
    const Json player = guestReportPlayer(report, color);
    for (const Json& item : player["inventory"]) {
        names += item["name"].get<std::string>() + " ";
    }
    return names;
}

/// Ann hosts and Bob joins, both as Hobos, who start with a Whiskey. Ann dies, then Bob: after each death every
/// game's copy of the dead player carries what that player's own game says it carries, the Whiskey no longer among it.
TEST(BelongingsAfterDeathProcesses, EveryPeerEmptiesTheBagsOfAPlayerWhoDied) {
    GameProcesses games;
    const auto cue = [&](const std::string& game, const std::string& what) { return games.folder(game) + "/" + what; };
    const Array<Player, 2> players{{{"host", "Ann", 1}, {"bob", "Bob", 2}}};
    const auto options = [&](const Player& player) {
        return List<std::string>{"--player-name", player.name,
                                 "--character",   "Hobo",
                                 "--frames",      "72000",
                                 "--die-when",    cue(player.game, "die"),
                                 "--report-when", cue(player.game, "report-now"),
                                 "--quit-when",   cue(player.game, "done"),
                                 "--log-level",   "info"};
    };
    List<std::string> hosting{"--seed", "belongings"};
    hosting.addAll(options(players[0]));
    const int port = games.startGuestHost("host", hosting);
    ASSERT_GT(port, 0);
    List<std::string> joining{"--join-lan", "127.0.0.1:" + std::to_string(port)};
    joining.addAll(options(players[1]));
    games.startGuest("bob", joining);
    ASSERT_TRUE(games.logShows("bob", "LoadLevel.Fade", 120s)) << games.log("bob");
    std::this_thread::sleep_for(2s);

    const auto reportsNow = [&] {
        Map<std::string, Json> reports;
        for (const Player& player : players) {
            removeFile(games.folder(player.game) + "/report.json");
            writeFile(cue(player.game, "report-now"), "now\n");
        }
        for (const Player& player : players) {
            const auto until = std::chrono::steady_clock::now() + 60s;
            while (std::chrono::steady_clock::now() < until && games.report(player.game).is_null()) {
                std::this_thread::sleep_for(100ms);
            }
            reports.set(player.game, games.report(player.game));
        }
        return reports;
    };
    {
        Map<std::string, Json> reports = reportsNow();
        for (const Player& player : players) {
            ASSERT_FALSE(reports[player.game].is_null()) << player.game;
            EXPECT_TRUE(carriedNames(reports[player.game], player.color).find("Whiskey ") != std::string::npos)
                << player.name;
        }
    }

    for (const Player& dying : players) {
        writeFile(cue(dying.game, "die"), "die\n");
        // A dead player rises as a ghost 2 s after its death; that and the spill reach the other game within a
        // second on this machine.
        std::this_thread::sleep_for(4s);
        Map<std::string, Json> reports = reportsNow();
        for (const Player& player : players) {
            ASSERT_FALSE(reports[player.game].is_null()) << player.game;
            EXPECT_EQ(reports[player.game]["errors"], 0) << player.game;
        }
        const std::string own = carriedNames(reports[dying.game], dying.color);
        const Json body = guestReportPlayer(reports[dying.game], dying.color);
        EXPECT_TRUE(body["dead"].get<bool>() || body["ghost"].get<bool>()) << dying.name;
        EXPECT_EQ(own.find("Whiskey "), std::string::npos) << dying.name << "'s own game";
        for (const Player& viewer : players) {
            EXPECT_EQ(carriedNames(reports[viewer.game], dying.color), own)
                << viewer.name << "'s copy of " << dying.name << " after the death";
        }
    }

    for (const Player& player : players) {
        writeFile(cue(player.game, "done"), "done\n");
        EXPECT_TRUE(games.wait(player.game, 60s)) << player.game;
    }
}

}  // namespace
}  // namespace gorvanth
