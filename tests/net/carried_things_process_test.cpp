// What every player carries, each game a process of its own on 127.0.0.1: every peer's copy of a player holds what
// that player's own game says it holds, slot for slot and with the same ids, through drops, a guest who is killed and
// another who joins in its place, and the next floor.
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
    std::string game;
    const char* name;
    const char* character;
};

/// What a report lists for the player of that colour, slot by slot: name, count and id; "(none)" for no such player.
std::string carried(const Json& report, int color) {
    const Json player = guestReportPlayer(report, color);
    if (player.is_null()) {
        return "(none)";
    }
    std::string text;
    for (const Json& item : player["inventory"]) {
        text += fmt::format("{} {} #{}; ", item["name"].get<std::string>(), item["count"].get<int>(),
                            item["id"].get<int>());
    }
    return text.empty() ? "nothing" : text;
}

/// The colour of the player that the report's own game plays; 0 for none.
int ownColor(const Json& report) {
    for (const Json& agent : report["guest"]["agents"]) {
        if (agent["isPlayer"] != 0 && agent["localPlayer"].get<bool>()) {
            return agent["color"];
        }
    }
    return 0;
}

class CarriedThingsProcesses : public testing::Test {
protected:
    std::string cue(const std::string& game, const std::string& what) const { return games.folder(game) + "/" + what; }

    List<std::string> options(const Player& player) const {
        return {"--player-name", player.name,
                "--character",   player.character,
                "--frames",      "72000",
                "--drop-when",   cue(player.game, "drop"),
                "--die-when",    cue(player.game, "die"),
                "--shoot-when",  cue(player.game, "shoot"),
                "--exit-when",   cue(player.game, "exit"),
                "--report-when", cue(player.game, "report-now"),
                "--quit-when",   cue(player.game, "done"),
                "--log-level",   "info"};
    }

    /// The player hosts, on a LAN game of this seed for three, with these options besides.
    void host(const Player& player, const std::string& seed, const List<std::string>& more = {}) {
        List<std::string> hosting{"--seed", seed, "--max-players", "3"};
        hosting.addAll(more);
        hosting.addAll(options(player));
        port = games.startGuestHost(player.game, hosting);
        ASSERT_GT(port, 0);
        playing.add(player);
    }

    /// Every game in play leaves, and ends by itself.
    void finish() {
        for (const Player& player : playing) {
            writeFile(cue(player.game, "done"), "done\n");
            EXPECT_TRUE(games.wait(player.game, 60s)) << player.game;
        }
    }

    void join(const Player& player) {
        List<std::string> joining{"--join-lan", "127.0.0.1:" + std::to_string(port)};
        joining.addAll(options(player));
        games.startGuest(player.game, joining);
        ASSERT_TRUE(games.logShows(player.game, "LoadLevel.Fade", 120s)) << games.log(player.game);
        // A newcomer's player reaches the others within a second or two of its fade-in on this machine.
        std::this_thread::sleep_for(4s);
    }

    /// A report from each game in play, written within a few frames of each other.
    Map<std::string, Json> reportsNow() {
        Map<std::string, Json> reports;
        for (const Player& player : playing) {
            games.askForReport(player.game);
        }
        for (const Player& player : playing) {
            const auto until = std::chrono::steady_clock::now() + 60s;
            while (std::chrono::steady_clock::now() < until && games.report(player.game).is_null()) {
                std::this_thread::sleep_for(100ms);
            }
            reports.set(player.game, games.report(player.game));
        }
        return reports;
    }

    /// Every game's copy of every player holds what that player's own game holds.
    void expectTheSameEverywhere(const std::string& when, int floor) {
        Map<std::string, Json> reports = reportsNow();
        for (const Player& owner : playing) {
            const Json& own = reports[owner.game];
            ASSERT_FALSE(own.is_null()) << owner.game << " " << when;
            ASSERT_EQ(own["guest"]["floor"], floor) << owner.game << " " << when;
            EXPECT_EQ(own["errors"], 0) << owner.game << " " << when;
            const int color = ownColor(own);
            ASSERT_NE(color, 0) << owner.game << " plays no player " << when;
            for (const Player& viewer : playing) {
                EXPECT_EQ(carried(reports[viewer.game], color), carried(own, color))
                    << viewer.game << "'s copy of " << owner.name << " " << when;
            }
        }
    }

    GameProcesses games;
    int port = 0;
    List<Player> playing;
};

/// Ann hosts, Bob and Cid join, all three Hobos, who start with a Whiskey. Ann drops a thing, then Bob; Cid's game is
/// killed and Dan joins in Cid's place in the middle of the floor; then everyone goes up to the next floor.
TEST_F(CarriedThingsProcesses, EveryCopyOfAPlayerHoldsWhatThatPlayersOwnGameHolds) {
    // The sandbox lets the players leave by the exit without their missions done.
    ASSERT_NO_FATAL_FAILURE(host({"host", "Ann", "Hobo"}, "carried", {"--mutator", "Sandbox"}));
    for (const Player& guest : {Player{"bob", "Bob", "Hobo"}, Player{"cid", "Cid", "Hobo"}}) {
        ASSERT_NO_FATAL_FAILURE(join(guest));
        playing.add(guest);
    }
    ASSERT_NO_FATAL_FAILURE(expectTheSameEverywhere("as all three are in", 1));

    for (const std::string game : {"host", "bob"}) {
        writeFile(cue(game, "drop"), "drop\n");
        ASSERT_TRUE(games.logShows(game, "Player 1 drops ", 30s)) << games.log(game);
        std::this_thread::sleep_for(2s);
        ASSERT_NO_FATAL_FAILURE(expectTheSameEverywhere("after " + game + " dropped a thing", 1));
    }

    games.killNow("cid");
    playing.removeAt(2);
    // The host keeps a lost guest's seat for a while in case it comes back; the room holds three.
    ASSERT_TRUE(games.logShows("host", "Cid </color><color=yellow>left the game.", 60s)) << games.log("host");
    ASSERT_NO_FATAL_FAILURE(join(Player{"dan", "Dan", "Hobo"}));
    playing.add(Player{"dan", "Dan", "Hobo"});
    ASSERT_NO_FATAL_FAILURE(expectTheSameEverywhere("once Dan has joined in Cid's place", 1));

    for (const Player& player : playing) {
        writeFile(cue(player.game, "exit"), "exit\n");
    }
    for (const Player& player : playing) {
        ASSERT_TRUE(games.logShows(player.game, "LoadLevel.Fade", 180s, 2)) << games.log(player.game);
    }
    std::this_thread::sleep_for(4s);
    ASSERT_NO_FATAL_FAILURE(expectTheSameEverywhere("on the next floor", 2));

    finish();
}

/// Ann hosts and Bob joins, both gang members with a pistol, and Cid joins as a Hobo; nobody wears armour. Ann fires at
/// one of the others until a bullet has hurt them, then Bob does: every copy of each shooter has as many rounds left as
/// the shooter's own game, where each game's copies of the others kept the rounds they came with.
TEST_F(CarriedThingsProcesses, EveryCopyOfAPlayerWhoFiresHasTheRoundsLeftThatThePlayerHas) {
    ASSERT_NO_FATAL_FAILURE(host({"host", "Ann", "Gangbanger"}, "rounds"));
    for (const Player& guest : {Player{"bob", "Bob", "Gangbanger"}, Player{"cid", "Cid", "Hobo"}}) {
        ASSERT_NO_FATAL_FAILURE(join(guest));
        playing.add(guest);
    }
    for (const std::string game : {"host", "bob"}) {
        writeFile(cue(game, "shoot"), "shoot\n");
        ASSERT_TRUE(games.logShows(game, "Hit player ", 60s)) << games.log(game);
        std::this_thread::sleep_for(2s);
        ASSERT_NO_FATAL_FAILURE(expectTheSameEverywhere("after " + game + " fired", 1));
    }

    finish();
}

/// Ann hosts and Bob joins; both die, and the floor is lost. Cid then joins it, and his game kills him as he arrives,
/// as a floor where everyone is down has it: his own game and every copy of him carry the same, and what each holds of
/// Ann and Bob is what their own games hold.
TEST_F(CarriedThingsProcesses, APlayerWhoJoinsAFloorWhereEveryoneIsDownCarriesTheSameEverywhere) {
    ASSERT_NO_FATAL_FAILURE(host({"host", "Ann", "Hobo"}, "down"));
    ASSERT_NO_FATAL_FAILURE(join(Player{"bob", "Bob", "Hobo"}));
    playing.add(Player{"bob", "Bob", "Hobo"});
    for (const std::string game : {"host", "bob"}) {
        writeFile(cue(game, "die"), "die\n");
    }
    for (const std::string game : {"host", "bob"}) {
        ASSERT_TRUE(games.logShows(game, "deathMethod", 60s)) << games.log(game);
    }
    // The host counts everyone down after a second of it.
    std::this_thread::sleep_for(3s);
    ASSERT_NO_FATAL_FAILURE(join(Player{"cid", "Cid", "Hobo"}));
    playing.add(Player{"cid", "Cid", "Hobo"});
    ASSERT_TRUE(games.logShows("cid", "deathMethod: Suicide", 60s)) << games.log("cid");
    std::this_thread::sleep_for(3s);
    ASSERT_NO_FATAL_FAILURE(expectTheSameEverywhere("once Cid has died as he came in", 1));

    finish();
}

}  // namespace
}  // namespace gorvanth
