#include <gtest/gtest.h>

#include "core/pools_scene.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "items/item.h"
#include "net/network_connection.h"
#include "net/network_identity.h"
#include "net/object_mult_agent.h"
#include "net/remote_call.h"
#include "support/game_test.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

/// A host in this process with a second player whose client is connection 7.
class InterestTest : public GameTest {
protected:
    void SetUp() override {
        startInArena("Soldier", {.hostLan = 0});
        runFrames(2);
        remote = spawnAgent("Hobo", at(0, 3));
        remote->setPlayerColor(2);
        gc->playerAgentList.add(remote);
        connection = makeShared<NetworkConnection>();
        connection->connectionId = 7;
        remote->objectMultPlayfield->networkIdentity->connectionToClient = connection;
        record = remote->oma;
    }

    /// Runs a pass now, whatever the time since the last.
    void pass() {
        record->visUpdateTime = -1.0e6f;
        record->UpdateNetworkVisibilityPlayer();
    }

    /// How many things count the remote player's connection among those that see them.
    int observations() const {
        int seen = 0;
        for (const Ref<ObjectReal> object : gc->objectRealListWithDestroyed) {
            seen += object && object->objectMultPlayfield->playersObserving.contains(connection) ? 1 : 0;
        }
        for (const Ref<Agent> agent : gc->agentList) {
            seen += agent->objectMultPlayfield->playersObserving.contains(connection) ? 1 : 0;
        }
        for (const Ref<Item> item : gc->itemList) {
            seen += item->objectMultPlayfield->playersObserving.contains(connection) ? 1 : 0;
        }
        return seen;
    }

    Ref<Agent> remote;
    Shared<NetworkConnection> connection;
    Ref<ObjectMultAgent> record;
};

TEST_F(InterestTest, AReadyPlayerCountsTheLevelOnceAndThenOnlyWhatIsNew) {
    pass();
    EXPECT_EQ(observations(), 0) << "not ready for objects yet";
    EXPECT_TRUE(record->doRefresh);

    remote->readyForObjects = true;
    pass();
    EXPECT_FALSE(record->doRefresh);
    const int counted = observations();
    EXPECT_GE(counted, 2) << "both players at least";
    EXPECT_EQ(counted, record->currentObjects.size() + record->currentAgents.size() + record->currentItems.size());

    const Ref<Item> item = spawnItem("Banana", at(2));
    EXPECT_TRUE(record->doRefresh) << "a spawn on the server asks every player to count again";
    pass();
    EXPECT_EQ(observations(), counted + 1);
    EXPECT_TRUE(item->objectMultPlayfield->playersObserving.contains(connection));
    EXPECT_TRUE(gc->playerAgent->oma->currentObjects.empty()) << "the host's own player follows itself";
}

// Why a join waits a second before its floor is counted: the new player's first look comes in its first frame, long
// before its client can have built the floor and said it is ready, and that look still starts the second to the next.
TEST_F(InterestTest, AClientReadyJustAfterTheFirstLookIsCountedAtTheLookASecondLater) {
    runFor(1s);                                    // past the host's first second, in which no look is due
    remote->updateNetworkVisibilityPlayer = true;  // as making it a player does
    runFrames(1);
    const float firstLook = record->visUpdateTime;
    EXPECT_GT(firstLook, (Time::time() - Time::deltaTime()) * 1000) << "the first look is in the player's first frame";
    EXPECT_TRUE(record->currentAgents.empty());
    EXPECT_TRUE(record->doRefresh);

    remote->readyForObjects = true;
    runFor(0.9s);
    EXPECT_EQ(record->visUpdateTime, firstLook) << "no look within the second";
    EXPECT_TRUE(record->currentAgents.empty());
    runFor(0.2s);
    EXPECT_GT(record->visUpdateTime - firstLook, 1000);
    EXPECT_FALSE(record->currentAgents.empty()) << "the next look counts the floor";
    EXPECT_FALSE(record->doRefresh);
}

TEST_F(InterestTest, AThingBackInItsPoolIsSeenByNoClient) {
    const Ref<Agent> slum = spawnAgent("Slum", at(-3));
    const Ref<ObjectReal> chest = spawnObject("ChestBasic", at(4));
    remote->readyForObjects = true;
    pass();
    ASSERT_TRUE(slum->objectMultPlayfield->playersObserving.contains(connection));
    ASSERT_TRUE(chest->objectMultPlayfield->playersObserving.contains(connection));

    gc->poolsScene->RemoveAgent(slum, true, false);
    gc->poolsScene->RemoveObjectReal(chest);
    EXPECT_TRUE(slum->objectMultPlayfield->playersObserving.empty());
    EXPECT_TRUE(chest->objectMultPlayfield->playersObserving.empty());
}

TEST_F(InterestTest, NewlySeenThingsAreWorkedOffInBatchesOfFiftyBeforeTheClientIsTold) {
    for (int index = 0; index < 120; ++index) {
        record->changedObjects.add(gc->playerAgent->objectMultPlayfield);
    }
    const int sent = callCounts().sent;
    record->start(record->RebuildChangedObjectsOverTime(), "RebuildChangedObjectsOverTime");
    EXPECT_EQ(record->changedObjects.size(), 70);
    runFor(0.12s);
    EXPECT_EQ(record->changedObjects.size(), 20);
    runFor(0.1s);
    EXPECT_TRUE(record->changedObjects.empty());
    EXPECT_EQ(callCounts().sent, sent) << "the last batch is followed by one more wait";
    runFor(0.1s);
    EXPECT_EQ(callCounts().sent, sent + 1);
}

// What the record does with agents that are no longer on the floor's list: a bystander stops being seen, a player
// keeps its client, one that is gone is only forgotten, and one that comes back is newly seen again.
TEST_F(InterestTest, AnAgentOffTheListIsSeenNoMoreUnlessItIsAPlayerAndIsSeenAfreshWhenItReturns) {
    const Ref<Agent> bystander = spawnAgent("Slum", at(-3));
    const Ref<Agent> player = spawnAgent("Hobo", at(-4));
    player->setPlayerColor(3);
    const Ref<Agent> gone = spawnAgent("Slum", at(-5));
    remote->readyForObjects = true;
    pass();
    for (const Ref<Agent> agent : {bystander, player, gone}) {
        ASSERT_TRUE(agent->objectMultPlayfield->playersObserving.contains(connection)) << describe(agent);
        gc->agentList.remove(agent);
    }
    const int counted = record->currentAgentIDs.size();
    destroyNow(gone->node());
    ASSERT_FALSE(gone);

    record->doRefresh = true;
    record->rebuild(connection);
    EXPECT_FALSE(bystander->objectMultPlayfield->playersObserving.contains(connection));
    EXPECT_TRUE(player->objectMultPlayfield->playersObserving.contains(connection));
    EXPECT_EQ(record->currentAgentIDs.size(), counted - 3);
    EXPECT_TRUE(record->changedObjects.empty()) << "nothing newly seen";

    gc->agentList.add(bystander);
    record->rebuild(connection);
    EXPECT_EQ(record->changedObjects.size(), 1);
    EXPECT_EQ(record->changedObjects[0], bystander->objectMultPlayfield);
    EXPECT_EQ(bystander->objectMultPlayfield->playersObserving.count(
                  [&](const Shared<NetworkConnection>& seen) { return seen == connection; }),
              1);
}

TEST_F(InterestTest, AnEmptyChangeListIsReportedAtOnceAndAConsoleWorksOffTenAtATime) {
    int sent = callCounts().sent;
    record->start(record->RebuildChangedObjectsOverTime(), "RebuildChangedObjectsOverTime");
    EXPECT_EQ(callCounts().sent, ++sent) << "no wait before telling the client";

    gc->consoleVersion = true;
    for (int index = 0; index < 25; ++index) {
        record->changedObjects.add(gc->playerAgent->objectMultPlayfield);
    }
    record->start(record->RebuildChangedObjectsOverTime(), "RebuildChangedObjectsOverTime");
    EXPECT_EQ(record->changedObjects.size(), 15);
    runFor(0.12s);
    EXPECT_EQ(record->changedObjects.size(), 5);
    runFor(0.1s);
    EXPECT_TRUE(record->changedObjects.empty());
    EXPECT_EQ(callCounts().sent, sent);
    runFor(0.1s);
    EXPECT_EQ(callCounts().sent, sent + 1);
    gc->consoleVersion = false;
}

}  // namespace
}  // namespace gorvanth
