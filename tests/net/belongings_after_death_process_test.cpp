// Deaths in a LAN game of two scripted games, each a process of its own on 127.0.0.1. What a player carries after it
// dies: its things fall to the floor, and every peer's copy of the player has empty bags, as the player's own game has.
// A run lost by the death of both: each presses on from the death screen, and the next run begins.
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

/// Ann hosts and Bob joins, both as Hobos, who start with a Whiskey.
const Array<Player, 2> kPlayers{{{"host", "Ann", 1}, {"bob", "Bob", 2}}};

/// The file in the player's folder whose coming tells its game to do that.
std::string cue(const GameProcesses& games, const Player& player, const std::string& what) {
    return games.folder(player.game) + "/" + what;
}

/// Each dies at its cue "die", writes its report at "report-now" and ends at "done".
int startAnnAndBob(GameProcesses& games, const std::string& seed) {
    const auto options = [&](const Player& player) {
        return List<std::string>{"--player-name", player.name,
                                 "--character",   "Hobo",
                                 "--frames",      "72000",
                                 "--die-when",    cue(games, player, "die"),
                                 "--report-when", cue(games, player, "report-now"),
                                 "--quit-when",   cue(games, player, "done"),
                                 "--log-level",   "info"};
    };
    List<std::string> hosting{"--seed", seed};
    hosting.addAll(options(kPlayers[0]));
    return games.startScriptedLan(kPlayers[0].game, hosting, kPlayers[1].game, options(kPlayers[1]));
}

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
    const Array<Player, 2>& players = kPlayers;
    ASSERT_GT(startAnnAndBob(games, "belongings"), 0);
    ASSERT_TRUE(games.logShows("bob", "LoadLevel.Fade", 120s)) << games.log("bob");
    std::this_thread::sleep_for(2s);

    const auto reportsNow = [&] {
        Map<std::string, Json> reports;
        for (const Player& player : players) {
            removeFile(games.folder(player.game) + "/report.json");
            writeFile(cue(games, player, "report-now"), "now\n");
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
        writeFile(cue(games, dying, "die"), "die\n");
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
        writeFile(cue(games, player, "done"), "done\n");
        EXPECT_TRUE(games.wait(player.game, 60s)) << player.game;
    }
}

/// Bob dies, then Ann: the run is lost. Both press on from the death screen as players would, take their characters
/// again, and the next run begins with both alive in it on both games.
TEST(BelongingsAfterDeathProcesses, AfterALostRunBothPressOnFromTheDeathScreenAndTheNextRunBegins) {
    GameProcesses games;
    const Array<Player, 2>& players = kPlayers;
    ASSERT_GT(startAnnAndBob(games, "lostrun"), 0);
    ASSERT_TRUE(games.logShows("bob", "LoadLevel.Fade", 120s)) << games.log("bob");

    for (const Player& player : {players[1], players[0]}) {
        writeFile(cue(games, player, "die"), "die\n");
    }
    for (const Player& player : players) {
        ASSERT_TRUE(games.logShows(player.game, "Player 1 presses on from the death screen", 60s))
            << games.log(player.game);
        EXPECT_TRUE(games.logShows(player.game, "LoadLevel.Fade", 60s, 2)) << player.name << "'s next run";
    }
    for (const Player& player : players) {
        const Json report = games.reportNow(player.game);
        ASSERT_FALSE(report.is_null()) << player.game;
        EXPECT_EQ(report["errors"], 0) << player.game;
        for (const Player& seen : players) {
            const Json body = guestReportPlayer(report, seen.color);
            ASSERT_FALSE(body.is_null()) << player.name << " sees " << seen.name;
            EXPECT_FALSE(body["dead"].get<bool>() || body["ghost"].get<bool>()) << player.name << " sees " << seen.name;
        }
    }
    for (const Player& player : players) {
        writeFile(cue(games, player, "done"), "done\n");
        EXPECT_TRUE(games.wait(player.game, 60s)) << player.game;
    }
}

}  // namespace
}  // namespace gorvanth
