// Agent state online, played by a host and a guest in processes of their own.
#include <gtest/gtest.h>

#include "support/game_processes.h"

namespace gorvanth {
namespace {

using namespace std::chrono_literals;

// Starts a host and a guest as two game processes on this machine, waits for both, then holds the
// report and the log of each to the same expectations. The host has to be started first, because
// the guest joins on the port that startHost returns.
TEST(AgentCallsOnline, AGuestPlaysAFloorWithoutARefusedOrDroppedCall) {
    GameProcesses games;
    const int port = games.startHost(
        "host", {"--frames", "1500", "--seed", "agents", "--character", "Vampire", "--log-level", "info"});
    ASSERT_GT(port, 0);
    // The guest asks for 1200 frames and the host for 1500, so the host's run is the longer one by
    // 300.
    games.start("guest", {"--join-lan", "127.0.0.1:" + std::to_string(port), "--frames", "1200", "--character",
                          "Werewolf", "--player-name", "Ana", "--log-level", "info"});
    ASSERT_TRUE(games.wait("host", 120s));
    ASSERT_TRUE(games.wait("guest", 120s));

    for (const char* name : {"host", "guest"}) {
        SCOPED_TRACE(name);
        const nlohmann::json report = games.report(name);
        EXPECT_EQ(report["errors"], 0);
        // Without at least one received call, the zero drops expected next would also hold for a
        // session in which nothing was exchanged.
        EXPECT_GT(report["calls"]["received"].get<int>(), 0);
        EXPECT_EQ(report["calls"]["dropped"], 0) << "every call of the floor reached a receiver that took it";
        const std::string log = games.log(name);
        EXPECT_FALSE(contains(log, "is dropped")) << "no command of the guest was refused";
        EXPECT_FALSE(contains(log, "names no trait")) << "every trait and effect that travelled is known";
    }
    EXPECT_TRUE(contains(games.log("guest"), "LoadLevel.Fade"));
}

}  // namespace
}  // namespace gorvanth
