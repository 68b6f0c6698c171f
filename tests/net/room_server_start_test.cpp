// A room server whose game cannot listen for the room's players.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "app/start.h"
#include "core/game_controller.h"
#include "engine/scene/frame.h"
#include "net/network_manager_uwp.h"
#include "net/network_match.h"
#include "net/network_server.h"
#include "net/room_server.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

TEST_F(GameTest, ARoomServerWhoseGameCannotListenEndsFailingInsteadOfKeepingItsRoom) {
    startOnTitle();
    // Another program holds the port that the server is to listen on.
    const int held = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {.s_addr = htonl(INADDR_ANY)}};
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(held, reinterpret_cast<sockaddr*>(&address), size), 0);
    ASSERT_EQ(getsockname(held, reinterpret_cast<sockaddr*>(&address), &size), 0);
    RoomServer::request = RoomServerRequest{.roomName = "Den", .playerCount = 2};
    NetworkManagerUWP& network = *gc->networkManagerUWP;
    network.networkPort = ntohs(address.sin_port);
    network.OnMatchCreate(true, "", MatchInfo{});
    EXPECT_FALSE(NetworkServer::active);
    EXPECT_TRUE(startGivenUp()) << "the server says why it ends";
    EXPECT_TRUE(engine::quitRequested());
    RoomServer::request.reset();
    close(held);
}

}  // namespace
}  // namespace gorvanth
