// The server's wait for a guest whose connection dropped, and what a floor's start does to it: a guest whose quit was
// announced goes at once, the host's own slot is never released, a dropped connection that no slot holds any more
// frees the slot left without one, and a floor's start stops the waits but keeps the slots.
#include <gtest/gtest.h>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "level/spawner_main.h"
#include "net/network_connection.h"
#include "net/network_manager_b.h"
#include "net/network_manager_uwp.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

using namespace std::chrono_literals;

class DisconnectWaitTest : public GameTest {
protected:
    static NetworkManagerB& slots() { return *gc->networkManagerB; }
    static NetworkManagerUWP& manager() { return *gc->networkManagerUWP; }

    static Shared<NetworkConnection> link(int id) {
        auto made = makeShared<NetworkConnection>();
        made->connectionId = id;
        return made;
    }

    /// A guest of colour 2 in slot 1, as its admission leaves it.
    static Ref<Agent> admitGuest(const Shared<NetworkConnection>& connection) {
        const Vec3 beside = gc->playerAgent->node()->position() + Vec3(1, 0, 0);
        const Ref<Agent> guest = gc->spawnerMain->SpawnAgent(beside, "Hobo", 2);
        gc->AddMultPlayerDetails(guest->node(), guest->playerColor() + 1);
        guest->setPlayerUniqueID("Ana");
        slots().networkConnectionList[1] = connection;
        slots().colorsAvailable[1] = false;
        slots().agentListSolid[1] = guest;
        slots().verifiedList[1] = true;
        slots().agentList.add(guest);
        return guest;
    }

    static bool slotFree(int slot) {
        return slots().colorsAvailable[slot] && !slots().networkConnectionList[slot] && !slots().agentListSolid[slot];
    }
};

TEST_F(DisconnectWaitTest, AGuestWhoseQuitWasAnnouncedIsReleasedAtOnceAndAnotherAfterTenSeconds) {
    startGame({.hostLan = 0});
    const Shared<NetworkConnection> dropped = link(5);
    const Ref<Agent> guest = admitGuest(dropped);
    guest->clientQuitting = true;
    manager().OnServerDisconnect(dropped);
    EXPECT_TRUE(slots().disconnectingIDs.contains("Ana"));
    runFrames(5);
    EXPECT_TRUE(slotFree(1)) << "the guest said it was leaving";
    EXPECT_FALSE(slots().disconnectingIDs.contains("Ana"));
    EXPECT_FALSE(guest);

    const Ref<Agent> next = admitGuest(dropped);
    manager().OnServerDisconnect(dropped);
    runFor(9s);
    EXPECT_FALSE(slotFree(1)) << "a dropped guest has ten seconds to come back";
    runFor(2s);
    EXPECT_TRUE(slotFree(1));
    EXPECT_FALSE(next);
}

TEST_F(DisconnectWaitTest, TheHostsSlotIsNeverReleasedOnlyGuestColoursThatNoPlayerHas) {
    startGame({.hostLan = 0});
    const Ref<Agent> guest = admitGuest(link(5));
    // Colour 3 is held by nobody: its guest is gone, its slot left half released.
    slots().colorsAvailable[2] = false;
    const Shared<NetworkConnection> host = slots().networkConnectionList[0];
    manager().DisconnectReal(0);
    EXPECT_EQ(slots().networkConnectionList[0], host);
    EXPECT_EQ(slots().agentListSolid[0], gc->playerAgent);
    EXPECT_FALSE(slots().colorsAvailable[0]);
    EXPECT_EQ(slots().agentListSolid[1], guest) << "colour 2 has its player";
    EXPECT_FALSE(slots().colorsAvailable[1]);
    EXPECT_TRUE(slots().colorsAvailable[2]);
    EXPECT_EQ(slots().timeSinceLastPing[2], -1);
}

TEST_F(DisconnectWaitTest, ADroppedConnectionThatNoSlotHoldsFreesTheSlotLeftWithoutOne) {
    startGame({.hostLan = 0});
    const Ref<Agent> guest = admitGuest(link(5));
    slots().colorsAvailable[2] = false;
    slots().verifiedList[2] = true;
    manager().OnServerDisconnect(link(6));
    runFor(11s);
    EXPECT_TRUE(slotFree(2));
    EXPECT_FALSE(slots().verifiedList[2]);
    EXPECT_EQ(slots().agentListSolid[1], guest) << "a slot with a connection of its own stays";
    EXPECT_FALSE(slots().colorsAvailable[1]);
}

TEST_F(DisconnectWaitTest, AFloorsStartStopsTheWaitsAndForgetsTheFloorsPlayersButKeepsTheSlots) {
    startGame({.hostLan = 0});
    const Shared<NetworkConnection> dropped = link(5);
    const Ref<Agent> guest = admitGuest(dropped);
    manager().OnServerDisconnect(dropped);
    slots().dontDisconnectIDs.add("Bo");
    ASSERT_TRUE(manager().myCoroutineNames.contains("DisconnectWait"));
    manager().StartNewLevel();
    EXPECT_TRUE(manager().myCoroutineList.empty());
    EXPECT_TRUE(manager().myCoroutineNames.empty());
    EXPECT_TRUE(slots().agentList.empty());
    EXPECT_TRUE(slots().disconnectingIDs.empty());
    EXPECT_TRUE(slots().dontDisconnectIDs.empty());
    EXPECT_EQ(slots().timeSinceLastPing[1], 0);
    runFor(11s);
    EXPECT_EQ(slots().networkConnectionList[1], dropped) << "the stopped wait released nothing";
    EXPECT_EQ(slots().agentListSolid[1], guest);
    EXPECT_FALSE(slots().colorsAvailable[1]);
}

// The wait's clock runs once for each player agent a frame, so the more players there are, the sooner it gives up on
// those who have not left the floor.
TEST_F(DisconnectWaitTest, TheWaitForPlayersToLeaveTheFloorGivesUpAfterTenSecondsAloneAndTwoAndAHalfWithFour) {
    for (const int guests : {0, 3}) {
        SCOPED_TRACE(guests);
        startGame({.hostLan = 0});
        for (int color = 2; color < 2 + guests; ++color) {
            const Ref<Agent> guest = gc->spawnerMain->SpawnAgent(gc->playerAgent->node()->position(), "Hobo", color);
            gc->AddMultPlayerDetails(guest->node(), color + 1);
        }
        ASSERT_EQ(gc->playerAgentList.size(), 1 + guests);
        const float limit = guests == 0 ? 10 : 2.5F;
        manager().WaitForClientsToExitLevel();
        runFor(std::chrono::duration<float>(limit - 0.3F));
        EXPECT_TRUE(slots().waitingForClientsToExitLevel);
        runFor(0.5s);
        EXPECT_FALSE(slots().waitingForClientsToExitLevel);
    }
}

}  // namespace
}  // namespace gorvanth
