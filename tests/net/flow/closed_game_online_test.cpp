// Games ended from outside, as a signal or the window's close button ends them, each in a process of its own: they
// leave the way the menu's quit does, and the others hear of it at once, not when the wait for a vanished game ends.
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/base/strings.h"
#include "support/game_processes.h"

namespace gorvanth {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// A close, its last frame and a busy machine's delay fit in this; the wait for a game that vanished is 10 s at least.
constexpr auto kAtOnce = 8s;
/// What a game logs as its floor fades in; a guest's floor comes from the host.
constexpr std::string_view kFadedIn = "player 1 starts at";

List<std::string> joining(int port, const std::string& name) {
    return {"--join-lan",    "127.0.0.1:" + std::to_string(port),
            "--character",   "Soldier",
            "--player-name", name,
            "--log-level",   "info"};
}

/// When the guest's saved run in that game's folder was last written.
std::filesystem::file_time_type savedRunWritten(const std::string& folder) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().filename() == "SavedGameClient.dat" && entry.path().parent_path().filename() == "CloudData") {
            return entry.last_write_time();
        }
    }
    return std::filesystem::file_time_type::min();
}

bool holdsPlayer(const nlohmann::json& report, const std::string& name) {
    for (const auto& player : report["playerAgents"]) {
        if (player["playerUniqueID"] == name) {
            return true;
        }
    }
    return false;
}

TEST(ClosedGameOnline, AHostEndedFromOutsideSendsItsGuestBackWithTheReasonThatTheHostQuit) {
    GameProcesses games;
    const int port = games.startHost("host", {"--seed", "hostends", "--character", "Hobo", "--log-level", "info"});
    ASSERT_GT(port, 0);
    games.start("guest", joining(port, "Ana"));
    ASSERT_TRUE(games.logShows("guest", kFadedIn, 120s)) << games.log("guest");

    const auto endedAt = Clock::now();
    ASSERT_TRUE(games.stop("host", 30s));
    ASSERT_TRUE(games.logShows("guest", "[info] QuitToMainMenu", 30s));
    EXPECT_LT(Clock::now() - endedAt, kAtOnce) << "the guest heard that its host quit, and did not wait it out";
    ASSERT_TRUE(games.stop("guest", 30s));
    EXPECT_EQ(games.report("guest")["quitReason"], "ServerQuit");
    EXPECT_EQ(games.report("guest")["errors"], 0);
    EXPECT_EQ(games.report("host")["errors"], 0);
}

// The scripted game takes its leave as the game does: its guest, the scripted game too, is told that the host closed
// the game, not that it stopped responding.
TEST(ClosedGameOnline, AScriptedHostEndedFromOutsideSendsItsGuestBackWithTheReasonThatTheHostQuit) {
    GameProcesses games;
    const int port = games.startGuestHost("host", {"--seed", "hostends", "--character", "Hobo", "--log-level", "info"});
    ASSERT_GT(port, 0);
    games.startGuest("guest", joining(port, "Ana"));
    ASSERT_TRUE(games.logShows("guest", "LoadLevel.Fade", 120s)) << games.log("guest");

    const auto endedAt = Clock::now();
    ASSERT_TRUE(games.stop("host", 30s));
    ASSERT_TRUE(games.logShows("guest", "[info] QuitToMainMenu", 30s));
    EXPECT_LT(Clock::now() - endedAt, kAtOnce) << "the guest heard that its host quit, and did not wait it out";
    EXPECT_FALSE(contains(games.log("guest"), "DISCONNECTED FROM SERVER")) << "told that the host stopped responding";
    ASSERT_TRUE(games.stop("guest", 30s));
    EXPECT_EQ(games.report("guest")["quitReason"], "ServerQuit");
    EXPECT_EQ(games.report("guest")["errors"], 0);
    EXPECT_EQ(games.report("host")["errors"], 0);
}

TEST(ClosedGameOnline, AGuestEndedFromOutsideLeavesTheHostAndTheOtherGuestAtOnce) {
    GameProcesses games;
    const int port = games.startHost("host", {"--seed", "guestends", "--character", "Hobo", "--log-level", "info"});
    ASSERT_GT(port, 0);
    games.start("Ana", joining(port, "Ana"));
    ASSERT_TRUE(games.logShows("Ana", kFadedIn, 120s)) << games.log("Ana");
    games.start("Bo", joining(port, "Bo"));
    ASSERT_TRUE(games.logShows("Bo", kFadedIn, 120s)) << games.log("Bo");

    const auto endedAt = Clock::now();
    const auto savedBefore = savedRunWritten(games.folder("Ana"));
    ASSERT_TRUE(games.stop("Ana", 30s));
    EXPECT_GT(savedRunWritten(games.folder("Ana")), savedBefore) << "she saved her run as the menu's quit does";
    ASSERT_TRUE(games.logShows("host", "CmdQuitToMainMenu", 30s)) << "Ana said that she left";
    ASSERT_TRUE(games.logShows("Bo", "Ana </color><color=yellow>left the game", 30s));
    EXPECT_LT(Clock::now() - endedAt, kAtOnce) << "Bo saw her leave, and not after the wait for a vanished guest";
    EXPECT_TRUE(holdsPlayer(games.report("Ana"), "Ana")) << "she reported as a player still in the game";

    ASSERT_TRUE(games.stop("Bo", 30s));
    ASSERT_TRUE(games.stop("host", 30s));
    EXPECT_FALSE(holdsPlayer(games.report("host"), "Ana"));
    EXPECT_FALSE(holdsPlayer(games.report("Bo"), "Ana"));
    EXPECT_TRUE(holdsPlayer(games.report("Bo"), "Bo"));
    for (const std::string game : {"host", "Ana", "Bo"}) {
        EXPECT_EQ(games.report(game)["errors"], 0) << game;
    }
}

}  // namespace
}  // namespace gorvanth
