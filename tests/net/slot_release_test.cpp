// The server's release of a player's slot: the step-by-step release of a slot that the tables do not hold, a dropped
// connection that the next floor still waits for, and the player count that the store's lobby is told once a dropped
// connection has been waited for.
#include <gtest/gtest.h>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "engine/base/log.h"
#include "engine/io/files.h"
#include "net/network_connection.h"
#include "net/network_manager_b.h"
#include "net/network_manager_uwp.h"
#include "net/object_mult.h"
#include "platform/steam_gog.h"
#include "platform/store_service.h"
#include "support/game_test.h"
#include "support/logged_errors.h"
#include "support/stand_in_store.h"

namespace gorvanth {
namespace {

using namespace std::chrono_literals;

// Checks what happens to a player's slot and to the store lobby's data when a connection ends, a
// floor changes or the host closes its game. Each test hosts a LAN game first, then edits the
// session's tables by hand, so no guest process is needed. One index names the same guest in the
// connection, colour and verified tables. The lobby helper writes through the running game's
// managers, so it is called after the game has started.
class SlotReleaseTest : public GameTest {
protected:
    /// The desktop store's lobby 12 stands for the room, its players' count stale.
    StandInStore& useStoreLobby() {
        StandInStore& store = installStandInStore(dataFolder() + "/Store");
        gc->usingOldMatchmaking = false;
        gc->networkManagerB->usingNATTraversal = false;
        gc->networkManagerB->myLobby = 12;
        // Any value that differs from the expected count will do here: a later "2" then proves
        // that the game wrote it.
        store.setLobbyData(12, "curPlayers", "4");
        return store;
    }
};

TEST_F(SlotReleaseTest, ASlotBeyondTheTablesLogsEveryStepThatCannotBeDoneAndEndsOnTheCatchLine) {
    startGame({.hostLan = 0});
    // Counted from the list's own size, so the index stays out of range if the table grows.
    const int beyond = gc->networkManagerB->networkConnectionList.size() + 5;
    const LoggedLines logged;
    gc->networkManagerUWP->DisconnectReal(beyond);
    const std::string slot = std::to_string(beyond);
    for (const char* table : {"networkConnectionList", "agentListSolid", "verifiedList", "timeSinceLastPing",
                              "colorsAvailable", "agentList"}) {
        EXPECT_TRUE(logged.lines.contains(std::string(table) + " error: " + slot)) << table;
    }
    // The closing line counts slots from one: with a list of 4, the slot is 9 and the line starts
    // with 10.
    EXPECT_EQ(logged.lines.last(), std::to_string(beyond + 1) + " - Disconnected on Catch");
}

TEST_F(SlotReleaseTest, TheStoreLobbyHearsHowManyPlayersAreLeftOnceADroppedConnectionHasBeenWaitedFor) {
    startGame({.hostLan = 0});
    StandInStore& store = useStoreLobby();
    NetworkManagerB& session = *gc->networkManagerB;
    auto guest = makeShared<NetworkConnection>();
    guest->connectionId = 3;
    session.networkConnectionList[1] = guest;
    auto gone = makeShared<NetworkConnection>();
    gone->connectionId = 4;
    // The gone connection was never put in the list, so only the host and connection 3 remain to
    // be counted.
    gc->networkManagerUWP->start(gc->networkManagerUWP->DisconnectWait(gone));
    // Runs past the 10 s for which a dropped guest's seat is kept.
    runFor(11s);
    EXPECT_EQ(store.lobbyData(12, "curPlayers"), "2") << "the host and the guest whose connection stayed";
}

TEST_F(SlotReleaseTest, AGuestWhoDropsJustBeforeTheNextFloorHasItsSlotReleasedOnThatFloor) {
    startGame({.hostLan = 0});
    NetworkManagerB& session = *gc->networkManagerB;
    auto gone = makeShared<NetworkConnection>();
    gone->connectionId = 4;
    session.networkConnectionList[1] = gone;
    session.colorsAvailable[1] = false;
    session.verifiedList[1] = true;
    gc->networkManagerUWP->OnServerDisconnect(gone);
    runFor(3s);
    // The floor changes 3 s into the wait, so the release has to survive the change; the 11 s that
    // follow outlast what is left of it.
    goToNextFloor();
    runFor(11s);
    EXPECT_FALSE(session.networkConnectionList[1]) << "a connection that is gone holds no slot";
    EXPECT_TRUE(session.colorsAvailable[1]);
    EXPECT_FALSE(session.verifiedList[1]);
    EXPECT_EQ(session.FindNumPlayers(), 1);
    gc->playerAgent->statusEffects->ChangeHealth(-500);
    runFor(5s);
    EXPECT_TRUE(gc->playerAgent->objectMult->allDead) << "the death of the only player left ends the run";
}

TEST_F(SlotReleaseTest, TheStoreLobbyShowsEachNewFloorOnceTheHostsPlayerIsMadeForIt) {
    startGame({.hostLan = 0});
    StandInStore& store = useStoreLobby();
    gc->challenges->add("QuickGame");
    goToNextFloor();
    EXPECT_EQ(store.lobbyData(12, "levelName"), gc->floorNameNum);
    // Without this, the check above would also pass if both names were empty.
    EXPECT_NE(gc->floorNameNum, "");
    EXPECT_EQ(store.lobbyData(12, "mutator1"), "QuickGame");
    EXPECT_EQ(store.lobbyData(12, "mutator2"), "");
}

TEST_F(SlotReleaseTest, AHostThatEndsItsGameLeavesTheStoreLobby) {
    startGame({.hostLan = 0});
    useStoreLobby();
    gc->steamGog->RequestLobbyList();
    runFrames(3);
    // The lobby must be listed first, or the 0 expected after the shutdown would prove nothing.
    ASSERT_EQ(gc->steamGog->GetLobbyByIndex(0), 12U);
    gc->networkManagerUWP->DestroyNetworkManager(true);
    EXPECT_EQ(gc->steamGog->GetLobbyByIndex(0), 0U) << "the lobby was left";
    EXPECT_EQ(gc->networkManagerB->myLobby, 0U);
}

}  // namespace
}  // namespace gorvanth
