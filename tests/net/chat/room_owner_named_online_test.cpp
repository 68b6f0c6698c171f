// A server that knows its room's owner, as a room server does, names the owner to each guest that comes in, so that
// the guest's list of the room marks the owner's row as the host's.
#include <gtest/gtest.h>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "net/multi_play_manager.h"
#include "net/network_session.h"
#include "support/game_processes.h"
#include "support/game_test.h"
#include "support/services_process.h"

namespace gorvanth {
namespace {

using namespace std::chrono_literals;

class RoomOwnerNamedOnline : public GameTest {};

TEST_F(RoomOwnerNamedOnline, EachGuestThatComesInLearnsWhoOwnsTheRoom) {
    startGame({.character = "Soldier", .seed = "owner", .hostLan = 0, .playerName = "Server"});
    constexpr std::uint64_t kOwner = 777000111;
    MultiPlayManager::Instance()->HostUserID = kOwner;
    GameProcesses games;
    const List<std::string> guest = {"--join-lan",  "127.0.0.1:" + std::to_string(netSession::serverPort()),
                                     "--character", "Soldier",
                                     "--log-level", "info"};
    const std::string named = "新房主 ID : " + std::to_string(kOwner);
    for (const char* name : {"Ana", "Bo"}) {
        List<std::string> options = guest;
        options.add("--player-name");
        options.add(name);
        games.start(name, options);
    }
    for (const char* name : {"Ana", "Bo"}) {
        EXPECT_TRUE(runFramesUntil([&] { return contains(games.log(name), named); }, 90s)) << name;
    }
    // Without an owner, as on a LAN, nobody is named. The host hears its own naming through its local connection a
    // frame or two after its guests may have logged it: let that arrive first, or it names the owner again.
    runFrames(10);
    MultiPlayManager::Instance()->HostUserID = 0;
    games.start("Cy", {"--join-lan", "127.0.0.1:" + std::to_string(netSession::serverPort()), "--character", "Soldier",
                       "--log-level", "info", "--player-name", "Cy"});
    // Its floor comes once it is let in, after the owner would have been named.
    ASSERT_TRUE(runFramesUntil([&] { return contains(games.log("Cy"), "TargetPlayerReady"); }, 90s));
    EXPECT_FALSE(contains(games.log("Cy"), "新房主 ID"));
    EXPECT_EQ(MultiPlayManager::Instance()->HostUserID, 0U);
    for (const char* name : {"Ana", "Bo", "Cy"}) {
        games.killNow(name);
    }
}

}  // namespace
}  // namespace gorvanth
