// A guest whom the host sends away, played by a host in a process of its own and a guest in this one. The host takes
// the guest's player away before it says why, and the two may come a frame apart; the guest leaves all the same.
#include <gtest/gtest.h>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/scene/scene.h"
#include "net/object_mult.h"
#include "support/game_processes.h"
#include "support/game_test.h"
#include "support/services_process.h"

namespace gorvanth {
namespace {

using namespace std::chrono_literals;

struct Departure {
    const char* key;
    const char* reason;
};

class KickedGuestOnline : public GameTest, public ::testing::WithParamInterface<Departure> {};

TEST_P(KickedGuestOnline, AGuestWhosePlayerWasTakenAwayFirstStillLeavesWithTheHostsReason) {
    GameProcesses games;
    const int port = games.startHost("host", {"--seed", "kick", "--character", "Soldier", "--player-name", "Ann"});
    ASSERT_GT(port, 0);
    const Ref<Agent> me =
        startOnline({.character = "Soldier", .joinLan = "127.0.0.1:" + std::to_string(port), .playerName = "Bob"});
    ASSERT_TRUE(me);
    ASSERT_TRUE(runFramesUntil([] { return gc->playerAgentList.size() == 2; }, 30s));
    const Ref<Agent> host = gc->playerAgentList[0] == me ? gc->playerAgentList[1] : gc->playerAgentList[0];
    const int colour = me->playerColor();
    ASSERT_GE(colour, 2);
    // Another player's departure leaves this one in the game.
    host->objectMult->OnRpcSendChatAnnouncement(GetParam().key, "Cy", std::to_string(colour + 1), 0);
    EXPECT_EQ(gc->sessionDataBig->quitToMainMenuReason, "");
    // As the host's removal of this guest's player does, a frame before the host's word of it.
    destroy(me->node());
    runFrames(1);
    ASSERT_FALSE(gc->playerAgent);
    host->objectMult->OnRpcSendChatAnnouncement(GetParam().key, "Bob", std::to_string(colour), 0);
    EXPECT_EQ(gc->sessionDataBig->quitToMainMenuReason, GetParam().reason);
    games.killNow("host");
}

INSTANTIATE_TEST_SUITE_P(Departures, KickedGuestOnline,
                         ::testing::Values(Departure{"KickedPlayer2", "Kicked"}, Departure{"BannedPlayer2", "Banned"},
                                           Departure{"LeftGame", "Disconnected"}));

}  // namespace
}  // namespace gorvanth
