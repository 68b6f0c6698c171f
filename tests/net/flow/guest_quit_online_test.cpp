// A guest that quits to the main menu, on a host in this process with guests in processes of their own: the host
// drops that guest's player and nobody else's, also once someone has left and a newcomer has taken their colour. A
// host that quits or closes tells its guests that it went, and not that they did.
#include <gtest/gtest.h>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "engine/scene/frame.h"
#include "level/load_level.h"
#include "net/network_manager_b.h"
#include "net/object_mult.h"
#include "net/remote_call.h"
#include "support/game_processes.h"
#include "support/lan_host_test.h"
#include "support/menu_test.h"
#include "support/services_process.h"
#include "support/wall_clock.h"

namespace gorvanth {
namespace {

using namespace std::chrono_literals;

class GuestQuitOnline : public LanHostTest {
protected:
    GuestQuitOnline() {
        arrivalLimit = wallClockLimit(90s);
        leavingLimit = wallClockLimit(30s);
    }

    void join(const std::string& player) { games.start(player, joiningHere(player, "9000")); }
};

TEST_F(GuestQuitOnline, AQuittingGuestTakesOnlyItsOwnPlayerAlongAfterANewcomerTookALostPlayersColour) {
    ASSERT_TRUE(startGame({.character = "Hobo", .seed = "quits", .hostLan = 0, .playerName = "Hostess"}));
    join("Ana");
    ASSERT_TRUE(arrives(2));
    join("Bo");
    ASSERT_TRUE(arrives(3));
    // Ana's game dies; Cy comes in after the wait for her return and takes her colour, so that the level's list of
    // admitted players (host, Bo, Cy) no longer runs in the order of the slots (host, Cy, Bo).
    games.killNow("Ana");
    ASSERT_TRUE(leaves(2));
    join("Cy");
    ASSERT_TRUE(arrives(2));
    const Ref<Agent> cy = playerOfColour(2);
    const Ref<Agent> bo = playerOfColour(3);
    ASSERT_NE(gc->networkManagerB->agentList.indexOf(bo), gc->networkManagerB->agentListSolid.indexOf(bo));

    // Bo quits to the main menu: the host runs his call as it comes.
    bo->objectMult->OnCmdQuitToMainMenu();
    EXPECT_TRUE(leaves(3));
    runFor(2s);
    EXPECT_TRUE(cy) << "the newcomer plays on";
    EXPECT_EQ(playerOfColour(2), cy);
    EXPECT_EQ(gc->networkManagerB->agentListSolid[1], cy);
    games.killNow("Bo");
    games.killNow("Cy");
}

// The host that leaves for the main menu tells its guests so as it goes: each goes back to its own menus with the
// reason that the host quit, at once, rather than after a long wait for a host that has gone.
TEST_F(GuestQuitOnline, AHostThatQuitsSendsItsGuestsBackWithTheReasonThatTheHostQuit) {
    ASSERT_TRUE(startGame({.character = "Hobo", .seed = "hostquits", .hostLan = 0, .playerName = "Hostess"}));
    join("Ana");
    ASSERT_TRUE(arrives(2));
    gc->loadLevel->QuitToMainMenu("");
    const auto quitAt = std::chrono::steady_clock::now();
    ASSERT_TRUE(runFramesUntil([&] { return !games.report("Ana").is_null(); }, wallClockLimit(60s)));
    EXPECT_EQ(games.report("Ana")["quitReason"], "ServerQuit");
    EXPECT_LT(std::chrono::steady_clock::now() - quitAt, 8s) << "the guest heard it, and did not wait the host out";
}

// A host whose game closes outright, as its window does, takes every player's agent down with it. None of its guests
// left, so it tells none of them so, nor has any of them clear a player's data: a guest that heard it would leave
// for its menus saying that it had been disconnected, instead of that its host had gone.
TEST_F(GuestQuitOnline, AHostWhoseGameClosesTellsNoGuestThatTheGuestLeft) {
    ASSERT_TRUE(startGame({.character = "Hobo", .seed = "hostcloses", .hostLan = 0, .playerName = "Hostess"}));
    join("Ana");
    ASSERT_TRUE(arrives(2));
    SentCalls& calls = sentCalls();
    calls = {.keep = true};
    resetEngine();
    const List<std::string> sent = calls.names;
    calls = {};
    EXPECT_FALSE(sent.contains("RpcSendChatAnnouncement")) << "the guests would read that Ana left the game";
    EXPECT_FALSE(sent.contains("RpcClearPlayerData"));
}

// A guest that quits the game from its menu says that it leaves, as its closed window does, so that the host lets
// its seat go at once and nobody waits for a player who is not coming back.
class GuestQuitFromTheMenu : public MenuTest {};

TEST_F(GuestQuitFromTheMenu, AGuestThatQuitsTheGameFromItsMenuTellsTheHostThatItLeaves) {
    GameProcesses games;
    const int port = games.startHost("host", {"--seed", "menuquit", "--character", "Hobo", "--log-level", "info"});
    ASSERT_GT(port, 0);
    ASSERT_TRUE(
        startOnline({.character = "Soldier", .joinLan = "127.0.0.1:" + std::to_string(port), .playerName = "Bob"}));
    menu().OpenMainMenu();
    press("Quit");
    EXPECT_EQ(menu().yesNoType, "QuitGameClient");
    press("YesButton");
    runFrames(3);
    EXPECT_TRUE(quitRequested());
    EXPECT_TRUE(games.logShows("host", "CmdQuitToMainMenu", 30s)) << "the host heard that Bob left";
    games.killNow("host");
}

}  // namespace
}  // namespace gorvanth
