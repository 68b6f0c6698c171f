// A guest that leaves a run and comes back, each game a process of its own on 127.0.0.1: whatever the link lost
// while the guest was loading, it sees the others where they really stand once they stand still.
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "engine/io/files.h"
#include "support/game_processes.h"

namespace gorvanth {
namespace {

using namespace std::chrono_literals;
using Json = nlohmann::json;

/// The timer's floor and run times, and the player's on the statistics panel.
const List<std::string> kTimerClocks{"floor", "run"};
const List<std::string> kEveryClock{"floor", "run", "playerFloor", "playerRun"};

/// Those clocks of the guest are within a few seconds of the host's, however long the guest was away. The reports are
/// written within a few frames of each other.
void expectTheSameClocks(const Json& guest, const Json& host, const List<std::string>& clocks) {
    const Json& theirs = guest["guest"]["clocks"];
    const Json& ours = host["guest"]["clocks"];
    ASSERT_TRUE(theirs.is_object()) << guest["guest"];
    ASSERT_TRUE(ours.is_object()) << host["guest"];
    for (const std::string& clock : clocks) {
        EXPECT_NEAR(theirs[clock].get<float>(), ours[clock].get<float>(), 2.0F)
            << clock << ": the guest shows " << theirs << ", the host " << ours;
    }
}

/// Bob plays the first floor with Ann for a while, quits to the title and starts his game again, with the saves it
/// left, after a while more. His timer and his statistics panel go on with the run's time, as Ann's do.
TEST(RejoinProcesses, AGuestWhoQuitsAndStartsAgainGoesOnWithTheRunsTime) {
    GameProcesses games;
    const auto cue = [&](const std::string& game, const std::string& what) { return games.folder(game) + "/" + what; };
    const int port = games.startGuestHost(
        "host", {"--seed", "clock", "--mutator", "Sandbox", "--character", "Soldier", "--player-name", "Ann",
                 "--frames", "72000", "--report-when", cue("host", "report-now"), "--quit-when", cue("host", "done"),
                 "--log-level", "info"});
    ASSERT_GT(port, 0);
    const std::string address = "127.0.0.1:" + std::to_string(port);
    games.startGuest("bob", {"--join-lan", address, "--player-name", "Bob", "--frames", "72000", "--leave-when",
                             cue("bob", "leave"), "--log-level", "info"});
    ASSERT_TRUE(games.logShows("bob", "LoadLevel.Fade", 120s)) << games.log("bob");
    ASSERT_TRUE(games.logShows("bob", "Played 600 frames", 60s)) << games.log("bob");
    writeFile(cue("bob", "leave"), "leave\n");
    ASSERT_TRUE(games.wait("bob", 60s)) << games.log("bob");
    ASSERT_TRUE(games.logShows("host", "Bob </color><color=yellow>left the game.", 10s));
    std::this_thread::sleep_for(5s);

    games.startGuest("bob-back", {"--data-dir", games.folder("bob") + "/data", "--join-lan", address, "--player-name",
                                  "Bob", "--frames", "72000", "--report-when", cue("bob-back", "report-now"),
                                  "--quit-when", cue("bob-back", "done"), "--log-level", "info"});
    ASSERT_TRUE(games.logShows("bob-back", "LoadLevel.Fade", 120s)) << games.log("bob-back");
    std::this_thread::sleep_for(2s);
    writeFile(cue("host", "report-now"), "now\n");
    const Json back = games.reportNow("bob-back");
    const Json host = games.reportNow("host");
    ASSERT_FALSE(back.is_null());
    ASSERT_FALSE(host.is_null());
    ASSERT_EQ(back["guest"]["floor"], 1);
    EXPECT_GT(host["guest"]["clocks"]["run"].get<float>(), 15.0F) << "Ann has played all along";
    expectTheSameClocks(back, host, kEveryClock);

    EXPECT_EQ(back["errors"], 0);
    EXPECT_EQ(host["errors"], 0);
    for (const char* game : {"bob-back", "host"}) {
        EXPECT_TRUE(games.quitOnCue(game)) << game;
    }
}

/// The head piece that a player's character wears without a slot, as the player sees it and as the host's copy has it;
/// "" for none.
std::string headPiece(const Json& report, int color) {
    const Json player = reportedPlayer(report, color);
    return player.is_object() && player["armorHead"].is_string() ? player["armorHead"].get<std::string>() : "";
}

/// The weapon that a player holds, as the player sees it and as the host's copy has it; "" for none.
std::string weapon(const Json& report, int color) {
    const Json player = reportedPlayer(report, color);
    return player.is_object() && player["weapon"].is_string() ? player["weapon"].get<std::string>() : "";
}

/// Bob plays the first floor with Ann, quits to the title in the middle of it and comes back to the run. He wears
/// his character's head piece again, on his own game as on Ann's: a firefighter's helmet, which takes no slot, so that
/// the inventory he carried back does not hold it, and a soldier's, which does. He holds the weapon he held before,
/// on both games: a gang member's knife, which the host's copy must wield too, or his hits land as bare fists.
TEST(RejoinProcesses, AGuestWhoComesBackMidFloorWearsHisHeadPieceAndHoldsHisWeaponAgain) {
    struct Pick {
        const char* character;
        const char* headPiece;
        const char* weapon;
    };
    for (const Pick pick : {Pick{"Firefighter", "FireHelmet", nullptr}, Pick{"Soldier", "SoldierHelmet", nullptr},
                            Pick{"Gangbanger", "HatBlue", "Knife"}}) {
        SCOPED_TRACE(pick.character);
        GameProcesses games;
        const auto cue = [&](const std::string& game, const std::string& what) {
            return games.folder(game) + "/" + what;
        };
        const int port =
            games.startGuestHost("host", {"--seed", "helmet", "--character", "Hobo", "--player-name", "Ann", "--frames",
                                          "72000", "--report-when", cue("host", "report-now"), "--quit-when",
                                          cue("host", "done"), "--log-level", "info"});
        ASSERT_GT(port, 0);
        const std::string address = "127.0.0.1:" + std::to_string(port);
        games.startGuest("bob", {"--join-lan", address, "--character", pick.character, "--player-name", "Bob",
                                 "--frames", "72000", "--report-when", cue("bob", "report-now"), "--leave-when",
                                 cue("bob", "leave"), "--log-level", "info"});
        ASSERT_TRUE(games.logShows("bob", "Played 600 frames", 180s)) << games.log("bob");
        const Json before = games.reportNow("bob");
        ASSERT_EQ(headPiece(before, 2), pick.headPiece) << before["playerAgents"];
        const std::string held = weapon(before, 2);
        if (pick.weapon != nullptr) {
            ASSERT_EQ(held, pick.weapon) << before["playerAgents"];
        }
        writeFile(cue("bob", "leave"), "leave\n");
        ASSERT_TRUE(games.wait("bob", 60s)) << games.log("bob");
        ASSERT_TRUE(games.logShows("host", "Bob </color><color=yellow>left the game.", 10s));

        games.startGuest("bob-back",
                         {"--data-dir", games.folder("bob") + "/data", "--join-lan", address, "--player-name", "Bob",
                          "--frames", "72000", "--report-when", cue("bob-back", "report-now"), "--quit-when",
                          cue("bob-back", "done"), "--log-level", "info"});
        ASSERT_TRUE(games.logShows("bob-back", "Played 600 frames", 180s)) << games.log("bob-back");
        writeFile(cue("host", "report-now"), "now\n");
        const Json back = games.reportNow("bob-back");
        const Json host = games.reportNow("host");
        ASSERT_EQ(reportedPlayer(back, 2)["name"], pick.character) << back["playerAgents"];
        EXPECT_EQ(headPiece(back, 2), pick.headPiece) << "on his own game: " << back["playerAgents"];
        EXPECT_EQ(headPiece(host, 2), pick.headPiece) << "on Ann's: " << host["playerAgents"];
        EXPECT_EQ(weapon(back, 2), held) << "on his own game: " << back["playerAgents"];
        EXPECT_EQ(weapon(host, 2), held) << "on Ann's: " << host["playerAgents"];

        EXPECT_EQ(back["errors"], 0);
        EXPECT_EQ(host["errors"], 0);
        for (const char* game : {"bob-back", "host"}) {
            EXPECT_TRUE(games.quitOnCue(game)) << game;
        }
    }
}

/// Bob leaves for the title as soon as Ann has reached the first floor's exit, and starts the game again at once: he
/// comes back while her floor still ends, and goes up to the second floor with her. Ann stands still there from its
/// start. Her game loses every unreliable packet it sends, as a guest that is busy loading loses the positions sent
/// meanwhile: she moves twice as the floor begins, and not after that. Within the join's time, Bob's copy of Ann
/// stands where she stands, drawn, with her marker where her own map puts it.
TEST(RejoinProcesses, AGuestWhoComesBackAsTheFloorEndsSeesTheHostWhoStandsStillOnTheNextFloorWhereSheStands) {
    GameProcesses games;
    const auto cue = [&](const std::string& game, const std::string& what) { return games.folder(game) + "/" + what; };
    const int port = games.startGuestHost("host", {"--seed",
                                                   "rejoin",
                                                   "--mutator",
                                                   "Sandbox",
                                                   "--character",
                                                   "Soldier",
                                                   "--player-name",
                                                   "Ann",
                                                   "--unreliable-loss",
                                                   "1",
                                                   "--frames",
                                                   "72000",
                                                   "--exit-when",
                                                   cue("host", "exit"),
                                                   "--report-when",
                                                   cue("host", "report-now"),
                                                   "--quit-when",
                                                   cue("host", "done"),
                                                   "--log-level",
                                                   "info"});
    ASSERT_GT(port, 0);
    const std::string address = "127.0.0.1:" + std::to_string(port);
    games.startGuest("bob", {"--join-lan", address, "--player-name", "Bob", "--frames", "72000", "--leave-when",
                             cue("bob", "leave"), "--log-level", "info"});
    ASSERT_TRUE(games.logShows("bob", "LoadLevel.Fade", 120s)) << games.log("bob");

    writeFile(cue("host", "exit"), "exit\n");
    ASSERT_TRUE(games.logShows("host", "Ann </color><color=yellow>reached the elevator.", 60s)) << games.log("host");
    writeFile(cue("bob", "leave"), "leave\n");
    ASSERT_TRUE(games.wait("bob", 60s)) << games.log("bob");
    EXPECT_TRUE(games.logShows("host", "Bob </color><color=yellow>left the game.", 10s));

    games.startGuest("bob-back",
                     {"--join-lan", address, "--player-name", "Bob", "--frames", "72000", "--report-when",
                      cue("bob-back", "report-now"), "--quit-when", cue("bob-back", "done"), "--log-level", "info"});
    ASSERT_TRUE(games.logShows("host", "LoadLevel.Fade", 180s, 2)) << games.log("host");
    ASSERT_TRUE(games.logShows("bob-back", "LoadLevel.Fade", 120s, 2)) << games.log("bob-back");
    // The join's time: a full state reaches a guest on this machine within 2 s.
    std::this_thread::sleep_for(2s);

    const Json back = games.reportNow("bob-back");
    const Json host = games.reportNow("host");
    ASSERT_FALSE(back.is_null());
    ASSERT_FALSE(host.is_null());
    ASSERT_EQ(host["guest"]["floor"], 2);
    ASSERT_EQ(back["guest"]["floor"], 2);
    const Json ann = guestReportPlayer(host, 1);
    const Json annOnBob = guestReportPlayer(back, 1);
    ASSERT_FALSE(ann.is_null()) << host["guest"]["agents"];
    ASSERT_FALSE(annOnBob.is_null()) << back["guest"]["agents"];
    for (const int axis : {0, 1}) {
        EXPECT_NEAR(annOnBob["position"][axis].get<float>(), ann["position"][axis].get<float>(), 0.05F)
            << "Ann stands at " << ann["position"] << ", Bob sees her at " << annOnBob["position"];
    }
    EXPECT_TRUE(annOnBob["drawn"].get<bool>()) << annOnBob;
    ASSERT_TRUE(annOnBob["marker"].is_object()) << annOnBob;
    EXPECT_TRUE(annOnBob["marker"]["shown"].get<bool>());
    EXPECT_EQ(annOnBob["marker"]["at"], ann["marker"]["at"]) << "Bob's map and Ann's own put her in one place";
    // The first floor's time is in the run's, on his timer as on hers. Their own times differ: he played on while she
    // stood at the exit.
    expectTheSameClocks(back, host, kTimerClocks);

    EXPECT_EQ(back["errors"], 0);
    EXPECT_EQ(host["errors"], 0);
    for (const char* game : {"bob-back", "host"}) {
        EXPECT_TRUE(games.quitOnCue(game)) << game;
    }
}

}  // namespace
}  // namespace gorvanth
