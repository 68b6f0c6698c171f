// What a client that joins a floor replays of the floor's state once its copy has loaded, how another player appears
// on a peer once it reports ready, and whose surroundings a watching client is sent. On a host in this process that
// stops counting as the server for a client's side.
#include <gtest/gtest.h>

#include "effects/status_effects.h"
#include "menus/screens/ending.h"
#include "net/flow/host_floor_fixture.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "quests/quests.h"
#include "support/logged_errors.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

using namespace std::chrono_literals;

// Starts the replay coroutine with a chosen state code, lets game time pass, and checks the flags
// it leaves on the players, the quests and the hub. Code 3 acts within a frame, while codes 1, 2
// and 4 are checked a little over a second later. The last two tests call the handlers for a ready
// player and for a switched camera directly, with a second player added by addGuest. Each test
// that adds one takes it out of gc->playerAgentList at its end.
class FloorStateReplayTest : public HostFloorTest {
protected:
    /// The replay of the floor's state as the server reported it, on this peer as a client.
    void replay(int gameState) {
        // Cleared before the coroutine starts, so that it runs as on a client from its first step.
        gc->serverPlayer = false;
        hub().start(hub().RetrieveGameState2(gameState), "RetrieveGameState2");
    }
};

TEST_F(FloorStateReplayTest, AFloorWhoseMissionsAreDoneIsCompleteAtOnceAndNothingElseIsReplayedForOtherCodes) {
    struct Row {
        int gameState;
        bool complete;
    };
    for (const Row row : {Row{0, false}, Row{7, false}, Row{-1, false}, Row{3, true}}) {
        SCOPED_TRACE(row.gameState);
        // The flag outlives a replay, so each row starts from false and a true can only come from
        // its own code.
        gc->quests->floorComplete = false;
        replay(row.gameState);
        runFrames(1);
        EXPECT_EQ(gc->quests->floorComplete, row.complete) << "without the second's wait of the other codes";
        // With the frame before it, this outlasts the one-second wait, so a late effect would show
        // here and no replay runs on into the next row.
        runFor(1.5s);
        EXPECT_EQ(gc->quests->floorComplete, row.complete);
        EXPECT_FALSE(hub().allDead);
        EXPECT_FALSE(hub().finishedLevelAll);
        EXPECT_FALSE(player->stopTime);
    }
}

TEST_F(FloorStateReplayTest, AFloorThatEveryoneLostKillsTheJoiningPlayerASecondAfterLoading) {
    replay(1);
    // The two waits bracket the second: alive at 0.8 s, dead by 1.2 s.
    runFor(0.8s);
    EXPECT_FALSE(player->dead());
    runFor(0.4s);
    EXPECT_TRUE(player->dead());
    EXPECT_TRUE(player->stopTime);
    // Tells a real death from the exit of a finished floor, which sets fakeDead.
    EXPECT_FALSE(player->fakeDead);
    EXPECT_TRUE(hub().allDead);
}

TEST_F(FloorStateReplayTest, AFloorFinishedByAllTakesTheJoiningPlayerOutAndMarksEveryPlayerFinished) {
    const Ref<Agent> guest = addGuest(at(-3));
    replay(2);
    runFor(1.2s);
    EXPECT_TRUE(gc->quests->floorComplete);
    for (const Ref<Agent>& each : {player, guest}) {
        EXPECT_TRUE(each->fakeDead);
        EXPECT_TRUE(each->finishedLevel);
        EXPECT_TRUE(each->finishedLevelImmediate);
    }
    EXPECT_TRUE(player->finishedLevelImmediateMult);
    EXPECT_TRUE(player->stopTime);
    EXPECT_TRUE(player->disappeared());
    EXPECT_TRUE(hub().finishedLevelAll);
    gc->playerAgentList.remove(guest);
}

TEST_F(FloorStateReplayTest, APlayerStillChoosingWhenTheFloorEndedReplaysItAsFinishedWhateverTheServerSays) {
    // This flag outweighs the code: the 0 passed below leaves a floor unfinished when nobody is
    // choosing.
    hub().waitingForClientCharacterSelection = true;
    replay(0);
    runFor(1.2s);
    EXPECT_TRUE(hub().finishedLevelAll);
    EXPECT_TRUE(player->finishedLevel);
    EXPECT_TRUE(player->fakeDead);
}

TEST_F(FloorStateReplayTest, AnEndingWithoutAPodiumIsOnlySwitchedOnAndStartsNoCutScene) {
    ASSERT_TRUE(gc->ending);
    // A precondition of the test: the floor must hold no Podium, or the check that no cut scene
    // starts would not cover this case.
    for (const Ref<ObjectReal> object : gc->objectRealList) {
        ASSERT_NE(object->objectName(), "Podium");
    }
    // Made before the replay, so that it is listening when the coroutine runs.
    LoggedLines log;
    replay(4);
    runFor(1.2s);
    EXPECT_TRUE(gc->ending->enabled());
    EXPECT_FALSE(log.has("StartCinematics"));
    EXPECT_TRUE(gc->quests->floorComplete);
    EXPECT_TRUE(hub().finishedLevelAll);
    EXPECT_TRUE(player->finishedLevel);
    EXPECT_TRUE(player->stopTime);
}

TEST_F(FloorStateReplayTest, AnotherPlayerAppearsOnlyOnceThisPeersFloorHasLoadedAndTheOwnPlayerNeverWaits) {
    const Ref<Agent> guest = addGuest(at(-3));
    guest->oma->setNotReadyToEnterLevel(true);
    guest->readyToEnterLevel = false;
    // Puts this peer back to a floor still loading; the ready call then has to wait, and goes on
    // once the flag is true again.
    gc->loadCompleteEarly = false;
    guest->objectMult->OnRpcPlayerReady();
    runFor(0.5s);
    EXPECT_FALSE(guest->readyToEnterLevel) << "this peer's own floor is still being built";
    EXPECT_TRUE(guest->oma->notReadyToEnterLevel());
    gc->loadCompleteEarly = true;
    runFrames(2);
    EXPECT_TRUE(guest->readyToEnterLevel);
    EXPECT_FALSE(guest->oma->notReadyToEnterLevel());
    EXPECT_TRUE(guest->justSpawnedMult);
    // The mark of a fresh arrival lasts past the two frames above and is gone about a second
    // later.
    runFor(1.1s);
    EXPECT_FALSE(guest->justSpawnedMult);

    // Set to false by hand, so that a call which did act on the own player would show as true.
    player->readyToEnterLevel = false;
    hub().OnRpcPlayerReady();
    runFrames(2);
    EXPECT_FALSE(player->readyToEnterLevel) << "the owner made its own player appear before it reported";
    gc->playerAgentList.remove(guest);
}

TEST_F(FloorStateReplayTest, AClientsViewGoesToThePlayerOfTheColourItNowWatchesAndAnUnknownColourChangesNothing) {
    const Ref<Agent> guest = addGuest(at(-3));
    guest->objectMult->OnCmdSwitchCameraForNetworkVisibility(1);
    EXPECT_EQ(guest->oma->netAgent, player);
    guest->objectMult->OnCmdSwitchCameraForNetworkVisibility(2);
    EXPECT_EQ(guest->oma->netAgent, guest);
    // Colour 4 belongs to neither player here, so netAgent keeps the guest set by the call before
    // and does not become null.
    guest->objectMult->OnCmdSwitchCameraForNetworkVisibility(4);
    EXPECT_EQ(guest->oma->netAgent, guest) << "no player has that colour";
    gc->playerAgentList.remove(guest);
}

}  // namespace
}  // namespace gorvanth
