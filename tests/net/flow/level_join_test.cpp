// Joining a floor, played by a host in this process: its own player asks, its server answers through the loopback,
// and for the client's side the host stops counting as the server before the answer arrives.
#include <cmath>

#include <gtest/gtest.h>

#include "core/session_data.h"
#include "core/session_data_big.h"
#include "engine/net/wire.h"
#include "level/load_level.h"
#include "menus/screens/ending.h"
#include "net/call_records.h"
#include "net/flow/host_floor_fixture.h"
#include "net/mult_fail_safes.h"
#include "net/network_manager_b.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "net/remote_call.h"
#include "quests/quest.h"
#include "quests/quests.h"
#include "support/logged_errors.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

using namespace std::chrono_literals;

class LevelJoinTest : public HostFloorTest {
protected:
    void SetUp() override {
        HostFloorTest::SetUp();
        player->verifiedAgent = true;
    }

    /// The next answer reaches this process as a client's would.
    void answerAsClient() {
        runFrames(1);
        gc->serverPlayer = false;
        runFrames(1);
    }

    int loggedWith(std::string_view part) const { return logged.countHolding(part); }

    static bool wallAt(Vec2 tile) {
        return !(*gc->tileInfo->tileArray)(static_cast<int>(tile.x), static_cast<int>(tile.y))->destroyedWall;
    }

    /// A wall tile of the arena's edge, in tile coordinates and as the world position of its centre.
    struct WallSpot {
        Vec2 tile;
        Vec2 world;
    };

    /// The first wall east of the arena's middle.
    static WallSpot arenaWall() {
        const TileGrid& grid = *gc->tileInfo->tileArray;
        const Vec2 middle = at(0) / 0.64f;
        const int y = static_cast<int>(std::round(middle.y));
        for (int x = static_cast<int>(std::round(middle.x)); x < grid.width(); ++x) {
            if (grid(x, y) && grid(x, y)->wallMaterial != wallMaterialType::None) {
                return {{static_cast<float>(x), static_cast<float>(y)}, {x * 0.64f, y * 0.64f}};
            }
        }
        throw std::runtime_error("no wall");
    }

    LoggedLines logged;
};

TEST_F(LevelJoinTest, TheThreeStepsBringTheFloorsChangesAndHandTheFloorBackToTheLoader) {
    const WallSpot wall = arenaWall();
    TileInfo& tiles = *gc->tileInfo;
    tiles.destroyedWalls = {wall.world};
    const Vec2 wet = (at(2) / 0.64f);
    tiles.waterTiles = {Vec2(std::floor(wet.x), std::floor(wet.y))};
    gc->challenges->clear();
    *gc->challenges = {"NoGuns", "NoGuns", "FullHealth"};
    gc->loadLevel->readyForSetupMore2 = false;
    const int setupMore2 = loggedWith("62% - SETUPMORE2");

    hub().CmdRetrieveLoadLevelStuff();
    answerAsClient();
    ASSERT_TRUE(hub().gotLoadLevelStuff3);
    EXPECT_TRUE(wallAt(wall.tile)) << "nothing is applied before the build waits for it";
    const int sent = callCounts().sent;
    hub().OnTargetRetrieveLoadLevelStuff3({}, 0, {}, {}, {}, {}, {});
    EXPECT_EQ(callCounts().sent, sent) << "a second answer asks for nothing more";

    gc->loadLevel->readyForSetupMore2 = true;
    runFrames(1);
    ASSERT_TRUE(hub().gotGameState);
    // This floor is the host's own: it must not go back to its loader, so the state counts as unknown again.
    hub().gotGameState = false;
    runFrames(8);
    EXPECT_FALSE(wallAt(wall.tile));
    EXPECT_TRUE(hub().gotLoadLevelStuff4);
    EXPECT_TRUE(hub().gotLoadLevelStuff5);
    EXPECT_FALSE(hub().setupRetrieveLoadLevelStuff3) << "cleared once steps 3 and 4 are both in";
    EXPECT_EQ(*gc->challenges, (List<std::string>{"NoGuns", "FullHealth"}));
    EXPECT_EQ(*gc->originalChallenges, (List<std::string>{"NoGuns", "FullHealth"}));
    EXPECT_EQ(&*gc->sessionDataBig->challenges, &*gc->challenges);
    EXPECT_EQ(loggedWith("Ready to WaitToSetupMore2"), 1);
    EXPECT_EQ(loggedWith("62% - SETUPMORE2"), setupMore2) << "not before the floor's state is known";
    EXPECT_EQ(loggedWith("GameState: 0"), 1);
}

TEST_F(LevelJoinTest, TheFloorsStateIsTheFirstOfItsRulesThatHolds) {
    gc->loadLevel->readyForSetupMore2 = false;
    NetworkManagerB& manager = *gc->networkManagerB;
    ObjectMult& server = hub();
    manager.waitingForClientsToExitLevel = true;
    gc->ending->endingState = 1;
    server.allDead = true;
    server.finishedLevelAll = true;
    gc->quests->floorComplete = true;
    struct Row {
        std::function<void()> clearBefore;
        int code;
    };
    const Row rows[] = {
        {[] {}, 0},
        {[&] { manager.waitingForClientsToExitLevel = false; }, 4},
        {[] { gc->ending->endingState = 0; }, 1},
        {[&] { server.allDead = false; }, 2},
        {[&] { server.finishedLevelAll = false; }, 3},
        {[] { gc->quests->floorComplete = false; }, 0},
    };
    int row = 0;
    for (const Row& each : rows) {
        SCOPED_TRACE(row++);
        each.clearBefore();
        gc->serverPlayer = true;
        hub().gotLoadLevelStuff3 = false;
        logged.lines.clear();
        hub().CmdRetrieveLoadLevelStuff3();
        answerAsClient();
        EXPECT_EQ(loggedWith(fmt::format("RetrieveLoadLevelStuff3 - {} - False", each.code)), 1);
    }
    EXPECT_TRUE(player->multExitedLevel) << "a floor that is being left tells the joiner it has left";
}

TEST_F(LevelJoinTest, AnUnverifiedPlayerGetsNoAnswerToAnyStep) {
    player->verifiedAgent = false;
    for (const auto ask : {&ObjectMult::CmdRetrieveLoadLevelStuff, &ObjectMult::CmdRetrieveLoadLevelStuff3,
                           &ObjectMult::CmdRetrieveLoadLevelStuff4, &ObjectMult::CmdRetrieveLoadLevelStuff5}) {
        (hub().*ask)();
    }
    answerAsClient();
    EXPECT_EQ(loggedWith("Agent Unverified: "), 4);
    EXPECT_EQ(loggedWith("TARGETRETRIEVELOADLEVELSTUFF"), 0);
}

TEST_F(LevelJoinTest, AUsedChunksAnswerAfterTheBuildHasStartedChangesNothing) {
    gc->loadLevel->usedChunksBeforeLevelLoad = {5, -3};
    gc->sessionData->usedChunks = {99};
    hub().CmdRetrieveUsedChunks();
    answerAsClient();
    EXPECT_EQ(loggedWith("CmdRetrieveUsedChunks: "), 1);
    EXPECT_EQ(loggedWith("TargetRetrieveUsedChunks - "), 0);
    EXPECT_EQ(gc->sessionData->usedChunks, (List<int>{99}));
}

// A late answer to the identity and the answer to its re-send both ask for the floor; its missions come twice, and
// the second copy of each is not a mission of its own.
TEST_F(LevelJoinTest, MissionsThatComeAgainWithASecondAcceptanceAreNotAddedTwice) {
    List<Shared<Quest>>& missions = gc->quests->unchangingQuestList;
    const Shared<Quest> mission = makeShared<Quest>();
    mission->questType = "Rescue";
    missions = {mission};
    player->oma->OnTargetVerify({});
    player->oma->OnTargetVerify({});
    answerAsClient();
    runFrames(2);
    EXPECT_EQ(missions.size(), 2) << "the host's own mission and the one copy this peer made of it";
    EXPECT_EQ(hub().questsRetrievedStarting, 1);
    EXPECT_TRUE(hub().gotAllQuests);
}

// The identity sent again when its answer is late is answered too: the second acceptance on a floor asks for nothing,
// so the slave owners, which are kept in a list that takes each record as it comes, are not linked twice.
TEST_F(LevelJoinTest, ASecondAcceptanceOnOneFloorIsIgnored) {
    const Ref<Agent> slave = spawnAgent("Slave", at(1));
    slave->slaveOwners = {player};
    player->slavesOwned = {slave};
    player->oma->OnTargetVerify({});
    const int sent = callCounts().sent;
    player->oma->OnTargetVerify({});
    EXPECT_EQ(callCounts().sent, sent) << "the floor is asked for once";
    answerAsClient();
    runFrames(30);
    EXPECT_EQ(slave->slaveOwners.size(), 2) << "the host's own link and the one copy this peer made of it";
    EXPECT_EQ(loggedWith("A second acceptance of"), 1);

    // The player starts again on the next floor, and is accepted there afresh.
    gc->serverPlayer = true;
    player->startedLocalPlayer = false;
    player->oma->OnStartLocalPlayer2();
    const int nextFloor = callCounts().sent;
    player->oma->OnTargetVerify({});
    EXPECT_GT(callCounts().sent, nextFloor) << "the next floor is asked for";
}

// The guards wait in real time, which a headless frame loop advances by the frames' lengths.
class FailSafeTest : public LevelJoinTest {
protected:
    void SetUp() override {
        LevelJoinTest::SetUp();
        gc->networkManagerB->clientVerified = true;
    }
    void guard(Ref<Agent> watched) {
        gc->multFailSafes->start(gc->multFailSafes->RetryLoadLevelStuff4(watched), "RetryLoadLevelStuff4");
    }
    bool quitting() const { return logged.lines.contains("QuitToMainMenu"); }
};

TEST_F(FailSafeTest, AMissingAnswerIsAskedForOnceAndThenTheClientLeaves) {
    guard(player);
    runFor(4.9s);
    EXPECT_EQ(loggedWith("Doing Client RetryLoadLevelStuff4 Again: 2"), 0);
    runFor(0.2s);
    EXPECT_EQ(loggedWith("Doing Client RetryLoadLevelStuff4 Again: 2"), 2) << "once as an error, once as info";
    EXPECT_FALSE(quitting());
    runFor(5s);
    EXPECT_EQ(loggedWith("Disconnected during RetryLoadLevelStuff4 Check"), 2);
    EXPECT_TRUE(quitting());
}

TEST_F(FailSafeTest, AnAnswerAfterTheResendEndsTheGuard) {
    guard(player);
    runFor(7s);
    hub().gotLoadLevelStuff4 = true;
    runFor(6s);
    EXPECT_EQ(loggedWith("Doing Client RetryLoadLevelStuff4 Again: 2"), 2);
    EXPECT_EQ(loggedWith("Disconnected during"), 0);
    EXPECT_FALSE(quitting());
}

TEST_F(FailSafeTest, AWatchedPlayerThatVanishesLeavesAtTheFirstCheckWithoutAResend) {
    const Ref<Agent> cop = spawnAgent("Cop", at(3));
    guard(cop);
    destroy(cop->node());
    runFor(5.2s);
    EXPECT_EQ(loggedWith("Disconnected during RetryLoadLevelStuff4 Check A"), 2);
    EXPECT_EQ(loggedWith("Again"), 0);
    EXPECT_TRUE(quitting());
}

TEST_F(FailSafeTest, TheReadyPlayerIsSentAgainWithTheHealthAndGhostItHasAtTheResend) {
    hub().gotPlayerReady = false;
    gc->multFailSafes->start(gc->multFailSafes->RetryPlayerReady(player), "RetryPlayerReady");
    player->health = 37;
    player->ghost = true;
    SentCalls& calls = sentCalls();
    calls = {.keep = true};
    runFor(5.1s);
    const int index = calls.names.indexOf("CmdPlayerReady");
    ASSERT_GE(index, 0) << "the ready player is sent again";
    WireReader sent(calls.arguments[index]);
    calls = {};
    EXPECT_FLOAT_EQ(sent.f32(), 37);
    EXPECT_TRUE(sent.boolean());
    EXPECT_EQ(loggedWith("Doing Client RetryPlayerReady Again: 2"), 2);
    player->ghost = false;
    hub().gotPlayerReady = true;
    runFor(6s);
    EXPECT_FALSE(quitting());
}

TEST_F(FailSafeTest, TheIdentityIsSentAgainUntilTheServerAcceptsIt) {
    gc->networkManagerB->clientVerified = false;
    gc->multFailSafes->start(gc->multFailSafes->RetryVerifyCheck(player), "RetryVerifyCheck");
    EXPECT_EQ(player->objectMult->agentDivceID().size(), 32U) << "the device's id goes with the identity";
    const int sent = callCounts().sent;
    runFor(5.1s);
    EXPECT_EQ(loggedWith("Doing Client RetryVerifyCheck Again: 2"), 2);
    EXPECT_GE(callCounts().sent - sent, 2) << "the identity and the messaging id";
    gc->networkManagerB->clientVerified = true;
    runFor(6s);
    EXPECT_FALSE(quitting());
}

}  // namespace
}  // namespace gorvanth
