// Health over a floor change, each game a process of its own on 127.0.0.1: every peer's copy of a player has that
// player's own health on the next floor, whether the peer went up with the others or joined there.
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "engine/io/files.h"
#include "support/game_processes.h"

namespace gorvanth {
namespace {

using namespace std::chrono_literals;
using Json = nlohmann::json;

List<std::string> sortedNames(const Json& names) {
    List<std::string> sorted;
    for (const Json& name : names) {
        sorted.add(name.get<std::string>());
    }
    sorted.sort();
    return sorted;
}

struct Player {
    const char* game;
    const char* name;
    const char* character;
    int color;
};

/// Ann hosts and Bob joins on the first floor; both go up to the second, with the full health of 100 that an agent
/// also has while it is made ready for a floor. Carl joins once the second floor is up, as a Wrestler, whose maximum is
/// 140. On the second floor each game reports every player it knows, and each copy must have the health, maximum,
/// weapon in hand, status effects and traits that the player's own game gives it.
TEST(FloorChangeHealthProcesses, EveryPeerSeesEachPlayersOwnHealthOnTheNextFloor) {
    GameProcesses games;
    const auto cue = [&](const std::string& game, const std::string& what) { return games.folder(game) + "/" + what; };
    const Array<Player, 3> players{
        {{"host", "Ann", "Soldier", 1}, {"bob", "Bob", "Hobo", 2}, {"carl", "Carl", "Wrestler", 3}}};
    const auto options = [&](const Player& player) {
        return List<std::string>{"--player-name", player.name,
                                 "--character",   player.character,
                                 "--frames",      "72000",
                                 "--exit-when",   cue(player.game, "exit"),
                                 "--report-when", cue(player.game, "report-now"),
                                 "--quit-when",   cue(player.game, "done"),
                                 "--log-level",   "info"};
    };
    List<std::string> hosting{"--seed", "health", "--mutator", "Sandbox"};
    hosting.addAll(options(players[0]));
    const int port = games.startGuestHost("host", hosting);
    ASSERT_GT(port, 0);
    const std::string address = "127.0.0.1:" + std::to_string(port);
    const auto join = [&](const Player& player) {
        List<std::string> joining{"--join-lan", address};
        joining.addAll(options(player));
        games.startGuest(player.game, joining);
    };

    join(players[1]);
    ASSERT_TRUE(games.logShows("bob", "LoadLevel.Fade", 120s)) << games.log("bob");
    for (const char* game : {"host", "bob"}) {
        writeFile(cue(game, "exit"), "exit\n");
    }
    ASSERT_TRUE(games.logShows("host", "LoadLevel.Fade", 180s, 2)) << games.log("host");
    ASSERT_TRUE(games.logShows("bob", "LoadLevel.Fade", 120s, 2)) << games.log("bob");
    join(players[2]);
    ASSERT_TRUE(games.logShows("carl", "LoadLevel.Fade", 120s)) << games.log("carl");
    // The join's time: a full state reaches a guest on this machine within 2 s.
    std::this_thread::sleep_for(2s);

    Map<std::string, Json> reports;
    for (const Player& player : players) {
        writeFile(cue(player.game, "report-now"), "now\n");
    }
    for (const Player& player : players) {
        const auto until = std::chrono::steady_clock::now() + 60s;
        while (std::chrono::steady_clock::now() < until && games.report(player.game).is_null()) {
            std::this_thread::sleep_for(100ms);
        }
        reports.set(player.game, games.report(player.game));
        ASSERT_FALSE(reports[player.game].is_null()) << player.game;
        ASSERT_EQ(reports[player.game]["guest"]["floor"], 2) << player.game;
        EXPECT_EQ(reports[player.game]["errors"], 0) << player.game;
    }

    for (const Player& player : players) {
        const Json own = guestReportPlayer(reports[player.game], player.color);
        ASSERT_FALSE(own.is_null()) << player.name << " on " << player.game;
        EXPECT_GT(own["health"].get<float>(), 0) << player.name << " is alive on the new floor";
        for (const Player& viewer : players) {
            if (viewer.color == player.color) {
                continue;
            }
            const Json copy = guestReportPlayer(reports[viewer.game], player.color);
            ASSERT_FALSE(copy.is_null()) << player.name << " on " << viewer.game;
            EXPECT_EQ(copy["health"], own["health"]) << viewer.name << "'s copy of " << player.name;
            EXPECT_EQ(copy["healthMax"], own["healthMax"]) << viewer.name << "'s copy of " << player.name;
            // What else a player carries over to the floor travels beside its health.
            for (const char* carried : {"weapon", "effects"}) {
                EXPECT_EQ(copy[carried], own[carried])
                    << viewer.name << "'s copy of " << player.name << ": " << carried;
            }
            // The same traits, in whichever order each peer heard of them: the Wrestler's starting armour gives him
            // one, which the others hear of before they hear that he chose to be a Wrestler.
            EXPECT_EQ(sortedNames(copy["traits"]), sortedNames(own["traits"]))
                << viewer.name << "'s copy of " << player.name << ": traits";
        }
    }
    EXPECT_EQ(guestReportPlayer(reports["carl"], 3)["healthMax"], 140) << "a Wrestler's own maximum";

    for (const Player& player : players) {
        writeFile(cue(player.game, "done"), "done\n");
        EXPECT_TRUE(games.wait(player.game, 60s)) << player.game;
    }
}

}  // namespace
}  // namespace gorvanth
