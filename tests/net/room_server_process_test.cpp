// A room server that the stand-in services start, the real game in a process of its own, with a player in this
// process who ordered the room and joined it.
#include <csignal>

#include <gtest/gtest.h>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "engine/io/files.h"
#include "hud/main_gui.h"
#include "net/multi_play_manager.h"
#include "net/network_manager_b.h"
#include "net/room_server.h"
#include "platform/deployment_settings.h"
#include "platform/services_link.h"
#include "support/game_test.h"
#include "support/services_process.h"
#include "support/wall_clock.h"

namespace gorvanth {
namespace {

using namespace std::chrono_literals;

class RoomServerProcess : public GameTest {
protected:
    void TearDown() override {
        for (const int pid : roomServers()) {
            ::kill(pid, SIGKILL);
        }
        ServicesLink::useAddress("");
        DeploymentSettings::useFile("");
        GameTest::TearDown();
    }

    List<int> roomServers() const {
        List<int> pids;
        const std::string rooms = services ? services->folder() + "/rooms" : "";
        for (const std::string& room :
             rooms.empty() || !folderExists(rooms) ? List<std::string>() : listFolders(rooms)) {
            if (const std::optional<int> pid = parseInt(readFile(rooms + "/" + room + "/pid"))) {
                pids.add(*pid);
            }
        }
        return pids;
    }

    std::string serverLog() const {
        const std::string rooms = services->folder() + "/rooms";
        return readFile(rooms + "/" + listFolders(rooms).first() + "/gorvanth.log");
    }

    std::optional<ServicesProcess> services;
};

TEST_F(RoomServerProcess, TheServersOwnPlayerIsNeitherSeenNorInPlayOnTheFloorOfItsGuest) {
    services.emplace(dataFolder() + "/services");
    ServicesLink::useAddress(services->address());
    startOnTitle({.edition = Edition::Phone});
    logInToPlatform();
    MultiPlayManager::Instance()->OnCreateServer("Den", "Ann", "NewGame", "", 4, false);
    ASSERT_TRUE(runFramesUntil([] { return gc->networkManagerB->clientVerified; }, wallClockLimit(45s)));
    // Nobody sits at the server's player, yet its floor does not wait for that player's choice of character.
    ASSERT_TRUE(runFramesUntil([] { return gc->mainGUI->openedCharacterSelect; }, wallClockLimit(40s)));
    acceptCharacterSelect();
    ASSERT_TRUE(runFramesUntil(levelIsPlayable, wallClockLimit(40s))) << serverLog();
    runFor(3s);

    Ref<Agent> server;
    for (const Ref<Agent> player : gc->playerAgentList) {
        if (player && player->steamID == RoomServer::kServerUserId) {
            server = player;
        }
    }
    ASSERT_TRUE(server) << "the server's player is known by its user id";
    EXPECT_EQ(server->playerColor(), 1);
    EXPECT_TRUE(RoomServer::IsServerPlayer(*server));
    EXPECT_TRUE(server->disappeared());
    EXPECT_TRUE(server->invisible);
    EXPECT_FALSE(server->agentSpriteContainer->activeSelf()) << "its body is not drawn";
    EXPECT_FALSE(server->dead());
    EXPECT_FALSE(gc->playerAgent->disappeared()) << "the guest itself plays";
    EXPECT_TRUE(gc->playerAgent->agentSpriteContainer->activeSelf());
}

}  // namespace
}  // namespace gorvanth
