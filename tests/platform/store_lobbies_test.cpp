// The desktop store's lobbies through the facade, over the stand-in store: its answers reach the controller and the
// network manager once the callbacks are registered, the region narrows the list, and the store times its hosts.
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/io/files.h"
#include "engine/net/transport.h"
#include "menus/menu_gui.h"
#include "net/network_manager_uwp.h"
#include "platform/steam_gog.h"
#include "platform/store_service.h"
#include "support/game_test.h"
#include "support/stand_in_store.h"

namespace gorvanth {
namespace {

class StoreLobbiesTest : public GameTest {
protected:
    StandInStore& useStore() {
        startOnTitle();
        StandInStore& store = installStandInStore(dataFolder() + "/Store");
        gc->usingOldMatchmaking = false;
        gc->steamGog->RegisterLobbyCallbacks();
        return store;
    }

    static List<std::uint64_t> listed() {
        List<std::uint64_t> lobbies;
        for (int index = 0; gc->steamGog->GetLobbyByIndex(index) != 0; ++index) {
            lobbies.add(gc->steamGog->GetLobbyByIndex(index));
        }
        return lobbies;
    }
};

TEST_F(StoreLobbiesTest, AnInvitationAcceptedInTheOverlayTakesTheGameBackToTheMenuForThatLobby) {
    StandInStore& store = useStore();
    store.setLobbyData(5, "version", gc->version);
    store.acceptInvitation(5, 9);
    EXPECT_EQ(gc->inviteLobby, 0U) << "the store answers when it is next asked for its news";
    EXPECT_TRUE(runUntil([] { return gc->menuGUI && gc->menuGUI->myCurrentMatchSteam == 5; }))
        << "back on the menu, the game joins the lobby it was invited to";
}

TEST_F(StoreLobbiesTest, TheRegionNarrowsTheNextListOnlyAndTheManagerHearsOfEachListedLobby) {
    StandInStore& store = useStore();
    using Distance = StoreService::LobbyDistance;
    for (const std::uint64_t lobby : {1, 2, 3}) {
        store.setLobbyData(lobby, "version", "8");
    }
    store.lobbyDistances.set(2, Distance::Far);
    store.lobbyDistances.set(3, Distance::Worldwide);
    const struct {
        const char* region;
        List<std::uint64_t> lobbies;
    } rows[] = {
        {"Far", {1, 2}}, {"Worldwide", {1, 2, 3}}, {"Close", {1}}, {"", {1}}, {"Nearby", {1}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.region);
        if (*row.region != '\0') {
            gc->steamGog->AddRequestLobbyListDistanceFilter(row.region);
        }
        gc->steamGog->RequestLobbyList();
        runFrames(3);
        EXPECT_EQ(listed(), row.lobbies);
        EXPECT_EQ(gc->networkManagerUWP->lobbyIDS, row.lobbies);
    }
    // Without the store in use, no filter reaches it.
    gc->sessionDataBig->usingSteam = false;
    gc->steamGog->AddRequestLobbyListDistanceFilter("Worldwide");
    gc->sessionDataBig->usingSteam = true;
    gc->steamGog->RequestLobbyList();
    runFrames(3);
    EXPECT_EQ(listed(), (List<std::uint64_t>{1}));
}

TEST_F(StoreLobbiesTest, TheStoreTimesTheHostOfAListedLobby) {
    StandInStore& store = useStore();
    const std::unique_ptr<engine::Transport> host = engine::listenUdp(0, 2);
    store.setLobbyData(1, "version", "8");
    store.setLobbyData(2, "version", "8");
    store.lobbyHosts.set(1, "127.0.0.1:" + std::to_string(host->port()));
    EXPECT_EQ(gc->steamGog->GetLobbyPing(1), -1) << "nothing is timed before the lobby is listed";
    gc->steamGog->RequestLobbyList();
    int ping = -1;
    for (int frame = 0; frame < 300 && ping < 0; ++frame) {
        host->poll();
        runFrames(1);
        ping = gc->steamGog->GetLobbyPing(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_GE(ping, 0);
    EXPECT_EQ(gc->steamGog->GetLobbyPing(2), -1) << "a lobby without a known host is not timed";
    gc->sessionDataBig->usingSteam = false;
    EXPECT_EQ(gc->steamGog->GetLobbyPing(1), 0) << "without a store, no lobby has a ping";
}

}  // namespace
}  // namespace gorvanth
