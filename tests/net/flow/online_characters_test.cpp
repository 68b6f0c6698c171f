// Characters chosen online, played by a host and a guest in processes of their own.
#include <gtest/gtest.h>

#include "support/game_processes.h"

namespace gorvanth {
namespace {

using namespace std::chrono_literals;

nlohmann::json playerOfColor(const nlohmann::json& report, int color) {
    for (const auto& player : report["playerAgents"]) {
        if (player["color"] == color) {
            return player;
        }
    }
    return nullptr;
}

TEST(OnlineCharacters, AGuestsPickReachesTheHostAndTheGuestPlaysTheFloor) {
    GameProcesses games;
    const int port =
        games.startHost("host", {"--frames", "1500", "--seed", "picks", "--character", "Hobo", "--log-level", "info"});
    ASSERT_GT(port, 0);
    games.start("guest", {"--join-lan", "127.0.0.1:" + std::to_string(port), "--frames", "1200", "--character",
                          "Soldier", "--player-name", "Ana", "--log-level", "info"});
    // The host reports while the guest still plays.
    ASSERT_TRUE(games.wait("host", 120s));
    ASSERT_TRUE(games.wait("guest", 120s)) << "the guest's floor fades in and it plays its frames";

    const nlohmann::json host = games.report("host");
    const nlohmann::json guest = games.report("guest");
    EXPECT_EQ(host["errors"], 0);
    EXPECT_EQ(guest["errors"], 0);
    const nlohmann::json guestOnHost = playerOfColor(host, 2);
    ASSERT_FALSE(guestOnHost.is_null());
    EXPECT_EQ(guestOnHost["name"], "Soldier") << "the host rebuilt the guest as its choice";
    const nlohmann::json own = playerOfColor(guest, 2);
    ASSERT_FALSE(own.is_null());
    EXPECT_EQ(own["name"], "Soldier");
    EXPECT_EQ(own["object"], "Playerr");
    EXPECT_EQ(playerOfColor(guest, 1)["name"], "Hobo");
    EXPECT_TRUE(contains(games.log("guest"), "Player 1 Chose Character: Soldier"));
    EXPECT_TRUE(contains(games.log("guest"), "LoadLevel.Fade"));
}

}  // namespace
}  // namespace gorvanth
