// A hosted run that its host takes up again from its save, each game a process of its own on 127.0.0.1: the host
// ends mid-run, starts again with `--continue`, and the guest that comes back finds the floor and everyone's things as
// they were saved.
#include <algorithm>
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "engine/io/files.h"
#include "support/game_processes.h"

namespace gorvanth {
namespace {

using namespace std::chrono_literals;
using Json = nlohmann::json;

/// What a player is and carries, without the network ids that each start of a game gives anew.
Json belongings(const Json& player) {
    Json things = Json::array();
    for (const Json& item : player["inventory"]) {
        things.push_back({item["name"], item["count"]});
    }
    Json traits = player["traits"];
    std::sort(traits.begin(), traits.end());
    return {{"name", player["name"]},     {"health", player["health"]}, {"healthMax", player["healthMax"]},
            {"weapon", player["weapon"]}, {"traits", traits},           {"things", things}};
}

/// Ann hosts and Bob joins; Ann takes the first floor's elevator and both come to the second, which each saves as it
/// begins. Both games end. Ann starts her game again with `--continue`, as the LAN panel's resume does, and Bob joins
/// her again with the data he left: they are on the second floor with its missions, and each player is, holds and has
/// learnt what the saves hold.
TEST(ResumedRunProcesses, AHostThatTakesUpItsSavedRunAgainHasItsGuestBackOnTheSavedFloorWithEverythingAsSaved) {
    GameProcesses games;
    const auto cue = [&](const std::string& game, const std::string& what) { return games.folder(game) + "/" + what; };
    const int port = games.startGuestHost(
        "host", {"--seed", "resume", "--mutator", "Sandbox", "--character", "Soldier", "--player-name", "Ann",
                 "--end-level-timer", "--frames", "72000", "--exit-when", cue("host", "exit"), "--report-when",
                 cue("host", "report-now"), "--quit-when", cue("host", "done"), "--log-level", "info"});
    ASSERT_GT(port, 0);
    games.startGuest("bob", {"--join-lan", "127.0.0.1:" + std::to_string(port), "--player-name", "Bob", "--character",
                             "Soldier", "--frames", "72000", "--report-when", cue("bob", "report-now"), "--quit-when",
                             cue("bob", "done"), "--log-level", "info"});
    ASSERT_TRUE(games.logShows("bob", "LoadLevel.Fade", 120s)) << games.log("bob");
    writeFile(cue("host", "exit"), "exit\n");
    ASSERT_TRUE(games.logShows("host", "LoadLevel.Fade", 180s, 2)) << games.log("host");
    ASSERT_TRUE(games.logShows("bob", "LoadLevel.Fade", 120s, 2)) << games.log("bob");
    std::this_thread::sleep_for(3s);
    const Json hostBefore = games.reportNow("host");
    const Json bobBefore = games.reportNow("bob");
    ASSERT_EQ(hostBefore["guest"]["floor"], 2);
    ASSERT_EQ(bobBefore["guest"]["floor"], 2);
    for (const char* game : {"bob", "host"}) {
        writeFile(cue(game, "done"), "done\n");
        ASSERT_TRUE(games.wait(game, 60s)) << game;
    }

    const int portAgain = games.startGuestHost(
        "host-again", {"--data-dir", games.folder("host") + "/data", "--continue", "--player-name", "Ann", "--frames",
                       "72000", "--report-when", cue("host-again", "report-now"), "--quit-when",
                       cue("host-again", "done"), "--log-level", "info"});
    ASSERT_GT(portAgain, 0) << games.log("host-again");
    games.startGuest("bob-again", {"--data-dir", games.folder("bob") + "/data", "--join-lan",
                                   "127.0.0.1:" + std::to_string(portAgain), "--player-name", "Bob", "--frames",
                                   "72000", "--report-when", cue("bob-again", "report-now"), "--quit-when",
                                   cue("bob-again", "done"), "--log-level", "info"});
    ASSERT_TRUE(games.logShows("bob-again", "LoadLevel.Fade", 120s)) << games.log("bob-again");
    std::this_thread::sleep_for(3s);
    const Json hostAfter = games.reportNow("host-again");
    const Json bobAfter = games.reportNow("bob-again");
    ASSERT_EQ(hostAfter["guest"]["floor"], 2);
    ASSERT_EQ(bobAfter["guest"]["floor"], 2);
    EXPECT_EQ(hostAfter["guest"]["missions"], hostBefore["guest"]["missions"]);
    EXPECT_EQ(bobAfter["guest"]["missions"], hostBefore["guest"]["missions"]);
    // Each peer sees both players as it saw them before, Bob with the level that he gained on the first floor, its
    // health and the trait he took with it, and the host's copy of him with his things.
    for (const auto& [before, after] : {std::pair{&hostBefore, &hostAfter}, std::pair{&bobBefore, &bobAfter}}) {
        SCOPED_TRACE(before == &hostBefore ? "on the host" : "on the guest");
        for (const int color : {1, 2}) {
            SCOPED_TRACE(color == 1 ? "Ann" : "Bob");
            const Json saved = guestReportPlayer(*before, color);
            const Json now = guestReportPlayer(*after, color);
            ASSERT_FALSE(saved.is_null()) << (*before)["guest"]["agents"];
            ASSERT_FALSE(now.is_null()) << (*after)["guest"]["agents"];
            EXPECT_EQ(belongings(now), belongings(saved));
        }
    }

    // The guest's copy of the host's player carries what the host's own does, the challenge's teleporter too, and the
    // host's copy of the guest's what the guest's own does, a soldier's five grenades as five.
    EXPECT_EQ(belongings(guestReportPlayer(bobAfter, 1))["things"],
              belongings(guestReportPlayer(hostAfter, 1))["things"]);
    EXPECT_EQ(belongings(guestReportPlayer(hostAfter, 2))["things"],
              belongings(guestReportPlayer(bobAfter, 2))["things"]);

    EXPECT_EQ(hostAfter["errors"], 0);
    EXPECT_EQ(bobAfter["errors"], 0);
    for (const char* game : {"bob-again", "host-again"}) {
        EXPECT_TRUE(games.quitOnCue(game)) << game;
    }
}

}  // namespace
}  // namespace gorvanth
