// How a client replays what the server says happened to a thing: status texts, dead agents' positions, indicators
// and items that fall into holes.
#include <gtest/gtest.h>

#include "agents/body/state_indicator.h"
#include "items/item.h"
#include "net/combat/combat_online_fixture.h"
#include "net/network_server.h"
#include "net/object_mult_agent.h"
#include "net/object_mult_item.h"
#include "net/object_mult_playfield.h"
#include "world/objects/playfield_object.h"

namespace gorvanth {
namespace {

// Calls the handlers that server messages reach on a client directly, in one process, and checks
// what they leave on the fixture's agents and items. asClient puts this game in the client's role
// for the calls inside it, while the same handler called outside runs as the host. Some tests also
// change shared state, such as the load flag or the connection list, and put it back before they
// go on.
class PlayfieldCallsTest : public CombatOnlineTest {
protected:
    /// Whether the cop shows the text that the server sent, as this peer's client would.
    bool copShows(std::string textType, std::uint32_t cameFromClient) {
        runFrames(1);
        // Zeroed after the frame and right before the call, so a text left from an earlier row
        // cannot pass for one that this call made.
        cop->hasStatusText = 0;
        asClient([&] { cop->objectMultPlayfield->OnRpcSpawnStatusText(textType, "5", "", cameFromClient, "", ""); });
        return cop->hasStatusText > 0;
    }
};

TEST_F(PlayfieldCallsTest, AClientShowsNoTextThatItsOwnPlayerOrTheAgentItControlsCaused) {
    const Ref<Agent> controlled = spawnAgent("Hobo", at(-2));
    runFrames(1);
    // Ties this agent to the client's player, so a text it causes counts as the player's own in
    // the third row.
    controlled->mindControlAgent = player;
    struct Row {
        const char* what;
        std::string textType;
        Ref<Agent> origin;
        bool copControlled;
        bool shown;
    };
    // The last four rows have the cop under this client's control. Both health loss types from
    // another player are then hidden, but "Buff" from the same origin is shown, and so is a health
    // loss without an origin. Hiding thus takes both the type and a known origin.
    const Row rows[] = {
        {"no origin", "NPCHealthDown", {}, false, true},
        {"caused by this client's player", "NPCHealthDown", player, false, false},
        {"caused by an agent this client's player controls", "Buff", controlled, false, false},
        {"caused by another player", "NPCHealthDown", other, false, true},
        {"health lost by an agent this client controls", "NPCHealthDown", other, true, false},
        {"a critical loss of it", "NPCHealthDownCrit", other, true, false},
        {"another text of it", "Buff", other, true, true},
        {"health lost by it with no origin", "NPCHealthDown", {}, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Set in every row, also to empty, so that control from one row does not carry over to the
        // next.
        cop->mindControlAgent = row.copControlled ? player : Ref<Agent>();
        // An origin travels as its network id, with 0 for none.
        EXPECT_EQ(copShows(row.textType, row.origin ? row.origin->objectNetID : 0), row.shown);
    }
}

TEST_F(PlayfieldCallsTest, ADeadAgentsPositionIsReportedUntilItsEasingEndsAndAnotherPlayersIsRefused) {
    // Stays false across the runFor calls below, because the started runs go on over several
    // frames.
    gc->serverPlayer = false;
    cop->oma->setDead(true);
    cop->oma->NetworkmultPos(cop->node()->position().xy());
    const Ref<ObjectMultPlayfield> base = cop->objectMultPlayfield;
    base->start(base->StartLerpingPosition(false), "StartLerpingPosition");
    EXPECT_TRUE(base->deadSetPosOn);
    EXPECT_FALSE(base->lerpingPosition) << "a dead agent is not eased";
    runFor(1.2s);
    EXPECT_FALSE(base->deadSetPosOn) << "the reports end with the run";

    // Must exist before the second run starts, so that the error is caught. The flag alone would
    // also be false if the run had never begun; the logged line shows that it was refused.
    LoggedLines logged;
    other->oma->setDead(true);
    other->objectMultPlayfield->start(other->objectMultPlayfield->DeadSetPos(), "DeadSetPos");
    runFor(0.3s);
    gc->serverPlayer = true;
    EXPECT_FALSE(other->objectMultPlayfield->deadSetPosOn);
    EXPECT_TRUE(logged.anyHolds("DeadSetPos Error: "));
}

TEST_F(PlayfieldCallsTest, AClientShowsTheServersIndicatorsOnceTheFloorIsLoadedAndNeverOnItsOwnPlayer) {
    constexpr std::uint8_t kSleep = 9;
    // An agent without an indicator reads as "none", which spares the checks a null test.
    const auto indicatorOf = [](const Ref<Agent>& agent) {
        return agent->stateIndicator ? agent->stateIndicator->curAnim : std::string("none");
    };
    asClient([&] {
        player->objectMultPlayfield->OnRpcSpawnStateIndicator(kSleep);
        // Only the call for the other player falls within the unfinished load; the cop's comes
        // after the flag is back.
        gc->loadComplete = false;
        other->objectMultPlayfield->OnRpcSpawnStateIndicator(kSleep);
        gc->loadComplete = true;
        cop->objectMultPlayfield->OnRpcSpawnStateIndicator(kSleep);
    });
    EXPECT_NE(indicatorOf(player), "Sleep");
    EXPECT_NE(indicatorOf(other), "Sleep");
    EXPECT_EQ(indicatorOf(cop), "Sleep");
    asClient([&] { cop->objectMultPlayfield->OnRpcStateIndicatorOff(); });
    EXPECT_NE(indicatorOf(cop), "Sleep");
}

TEST_F(PlayfieldCallsTest, AnItemMadeOnTheServerIsSeenByEveryClientThenAndFallsOnAClientWithoutAHole) {
    // The connection list is static and shared, so it is copied here and put back once both items
    // exist.
    const List<Shared<NetworkConnection>> before = NetworkServer::connections;
    for (const int id : {5, 6}) {
        const Shared<NetworkConnection> client = makeShared<NetworkConnection>();
        client->connectionId = id;
        NetworkServer::connections.add(client);
    }
    NetworkServer::connections.add(Shared<NetworkConnection>());
    // Built from the whole list, not just the two new clients, since the list may already have
    // held others.
    List<Shared<NetworkConnection>> connected;
    for (const Shared<NetworkConnection> connection : NetworkServer::connections) {
        if (connection) {
            connected.add(connection);
        }
    }
    const Ref<Item> dropped = spawnItem("Banana", at(2));
    const Ref<Item> kept = spawnItem("Banana", at(-2));
    NetworkServer::connections = before;
    EXPECT_EQ(dropped->oia->playersObserving, connected) << "every client then connected, none for an empty entry";

    EXPECT_EQ(sent([&] { dropped->FallInHole({}); }), "RpcFallInHole");
    EXPECT_TRUE(dropped->fellInHole);
    // This item never fell by itself, so its flag shows what the handler alone does in each role.
    kept->oia->OnRpcFallInHole();
    EXPECT_FALSE(kept->fellInHole) << "the host has played the fall already";
    asClient([&] { kept->oia->OnRpcFallInHole(); });
    EXPECT_TRUE(kept->fellInHole);
}

}  // namespace
}  // namespace gorvanth
