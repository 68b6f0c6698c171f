// How a game without a window keeps real time when its machine falls behind.
#include <chrono>
#include <regex>
#include <string_view>
#include <thread>

#include <gtest/gtest.h>

#include "support/game_processes.h"

namespace gorvanth {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// The frames that the game said it played as it ended, or -1.
int framesPlayed(const std::string& log) {
    std::smatch found;
    return std::regex_search(log, found, std::regex(R"(frames=(\d+) errors=)")) ? std::stoi(found[1]) : -1;
}

TEST(RealTimePace, AGameHeldStillGoesOnAtItsPaceInsteadOfRacingThroughTheFramesItMissed) {
    constexpr auto kHeld = 3s;
    // The game, as a host runs it, and the scripted guest that the tests of online play start beside it. Without a
    // frame count each plays in real time, sixty frames a second.
    const struct {
        const char* program;
        void (GameProcesses::*start)(const std::string&, const List<std::string>&);
        std::string_view fadedIn;
    } rows[] = {
        {"gorvanth", &GameProcesses::start, "player 1 starts at"},
        {"gorvanth-guest", &GameProcesses::startGuest, "The floor faded in"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.program);
        GameProcesses games;
        (games.*row.start)("game", {"--log-level", "info"});
        ASSERT_TRUE(games.logShows("game", row.fadedIn, 60s)) << games.log("game");
        const Clock::time_point playing = Clock::now();
        std::this_thread::sleep_for(1s);
        games.holdStill("game", kHeld);
        std::this_thread::sleep_for(1s);
        ASSERT_TRUE(games.stop("game", 30s));
        const std::chrono::duration<float> ran = Clock::now() - playing - kHeld;

        // It counts from its fade-in, a moment before this test saw it, and may make up a tenth of a second of the
        // stall. A game that made up the whole stall would have played another 180 frames.
        const int frames = framesPlayed(games.log("game"));
        ASSERT_GT(frames, 0) << games.log("game");
        EXPECT_LE(frames, static_cast<int>(ran.count() * 60) + 30) << "in " << ran.count() << " s of play";
    }
}

}  // namespace
}  // namespace gorvanth
