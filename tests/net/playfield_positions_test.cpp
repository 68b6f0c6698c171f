#include <gtest/gtest.h>

#include "agents/movement.h"
#include "engine/math/random.h"
#include "engine/physics/rigid_body.h"
#include "net/network_transform.h"
#include "net/object_mult_agent.h"
#include "net/object_mult_playfield.h"
#include "net/object_mult_unreliable.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

/// An NPC of the arena, as a client or the server of an online game sees it.
class PlayfieldPositionsTest : public GameTest {
protected:
    void SetUp() override {
        startInArena();
        cop = spawnAgent("Cop", at(0));
        base = cop->objectMultPlayfield;
        origin = at(0);
        place(cop, origin);
    }
    void TearDown() override { gc->multiplayerMode = false; }

    void online(bool server) {
        gc->multiplayerMode = true;
        gc->serverPlayer = server;
    }

    /// Where the cop stands, from the middle of the arena.
    Vec2 position() const { return cop->node()->position().xy() - origin; }
    Vec2 from(float east) const { return origin + Vec2(east, 0); }
    bool transformOn() const { return cop->node()->get<NetworkTransform>()->enabled(); }

    Ref<Agent> cop;
    Ref<ObjectMultPlayfield> base;
    Vec2 origin;
};

TEST_F(PlayfieldPositionsTest, AnAgentsOwnPositionStreamStaysOutOfTheFramesYetTakesItsCommand) {
    online(true);
    runFrames(2);
    for (const Ref<Agent> agent : {cop, gc->playerAgent}) {
        SCOPED_TRACE(agent->node()->name);
        ASSERT_TRUE(agent->objectMultPlayfield->usingNetworkTransform);
        const Ref<ObjectMultUnreliable> stream = agent->objectMultUnreliable;
        EXPECT_FALSE(stream->enabled());
        stream->OnCmdSendPosition({1.5F, 2.5F, 0});
        EXPECT_EQ(stream->_lastPosition(), Vec2(1.5F, 2.5F));
    }
}

TEST_F(PlayfieldPositionsTest, AClientEasesTowardThePublishedPositionAndGivesUpFarFromIt) {
    online(false);
    base->lerpingPosition = true;
    base->lerpingA = 9;
    base->lerpingB = 1;
    cop->oma->NetworkmultPos(from(1));
    base->UpdateObjectMultPlayfield();
    EXPECT_NEAR(position().x, 0.03f, 1e-5f);

    cop->node()->get<NetworkTransform>()->setEnabled(false);
    cop->oma->NetworkmultPos(from(20));
    base->UpdateObjectMultPlayfield();
    EXPECT_FALSE(base->lerpingPosition);
    EXPECT_TRUE(transformOn());
    EXPECT_NEAR(position().x, 0.03f, 1e-5f);
}

TEST_F(PlayfieldPositionsTest, AHitSwitchesTheTransformOffUntilTenStepsHaveEasedItBack) {
    online(false);
    gc->playerAgent->clientPing = 100;
    gc->playerAgent->objectMultPlayfield->TempDisableNetworkTransform(cop);
    EXPECT_FLOAT_EQ(base->justGotKnockedBackTimer, 0.425f);
    EXPECT_FALSE(transformOn());

    cop->oma->NetworkmultPos(cop->node()->position().xy());
    runFor(0.5s);
    EXPECT_TRUE(base->lerpingPosition) << "the timer ran out and the easing began";
    runFor(1s);
    EXPECT_FALSE(base->lerpingPosition);
    EXPECT_EQ(base->lerpingA, 0);
    EXPECT_EQ(base->lerpingB, 10);
    EXPECT_TRUE(transformOn());
}

TEST_F(PlayfieldPositionsTest, AStopRequestEndsOnlyTheRunItNames) {
    online(false);
    cop->oma->NetworkmultPos(origin);
    base->start(base->StartLerpingPosition(false), "StartLerpingPosition");
    EXPECT_EQ(base->lerpingA, 9) << "the first step comes at once";
    base->StopLerpingPosition();
    runFor(0.2s);
    EXPECT_TRUE(base->stoppingLerp.empty());
    EXPECT_GT(base->lerpingA, 0) << "the run stopped early";
    EXPECT_TRUE(base->lerpingPosition) << "an early stop leaves the flag to whoever stopped it";
}

TEST_F(PlayfieldPositionsTest, TheServerFollowsTheClientThatDrivesAnNPC) {
    online(true);
    cop->oma->NetworkmultPos(from(20));
    base->start(base->GiveClientControl(gc->playerAgent), "GiveClientControl");
    runFrames(2);
    EXPECT_FALSE(base->clientHasControl) << "the client's position is too far away to take over";
    cop->oma->NetworkmultPos(from(2));
    runFor(1.2s);
    EXPECT_TRUE(base->clientHasControl);
    EXPECT_EQ(base->lerpingB, 10);
    place(cop, origin);
    base->UpdateObjectMultPlayfield();
    EXPECT_NEAR(position().x, 0.2f, 1e-5f) << "a tenth of the way each frame";

    base->StopGiveClientControl(false);
    EXPECT_FALSE(base->clientHasControl);
}

// A client that drives an NPC reports where its copy stood a round trip ago. A blow that the server carries out with
// the client's numbers takes the NPC as far as it takes one that nobody drives; then the server follows the client.
TEST_F(PlayfieldPositionsTest, AKnockOfAnNPCThatAClientDrivesGoesItsWholeWayOnTheServer) {
    online(true);
    const auto knockedFor = [&](bool driven) {
        place(cop, origin);
        cop->rb->setVelocity({0, 0});
        runFor(0.6s);
        if (driven) {
            cop->oma->NetworkmultPos(origin);
            base->start(base->GiveClientControl(gc->playerAgent), "GiveClientControl");
            runFor(1.2s);
            EXPECT_TRUE(base->clientHasControl);
        }
        cop->movement->KnockbackSpecificVelocity({10, 0}, 160, gc->playerAgent);
        EXPECT_TRUE(cop->bouncy);
        const float start = position().x;
        EXPECT_TRUE(runUntil([&] { return !cop->bouncy; }, 2s));
        return position().x - start;
    };
    const float free = knockedFor(false);
    ASSERT_GT(free, 1) << "the blow carries the cop off";
    const float driven = knockedFor(true);
    EXPECT_NEAR(driven, free, 0.1F * free);
    runFor(1s);
    EXPECT_LT(position().x, 0.5F) << "the client's place is followed again once the knock is over";
    base->StopGiveClientControl(false);
}

// The server hands an NPC to a client whenever that client's report comes in, and a client eases a thing back
// whenever a hit lands: neither may take numbers from the game's own sequence, or the rules of every later frame
// would follow the network's timing.
TEST_F(PlayfieldPositionsTest, SmoothingAndControlRunsDrawNoNumberOfTheGamesOwn) {
    ASSERT_TRUE(gc->loadComplete) << "ids are drawn only once the level has loaded";
    for (const bool server : {false, true}) {
        SCOPED_TRACE(server ? "server" : "client");
        online(server);
        cop->oma->NetworkmultPos(from(1));
        Random expected = rng::shared();
        base->start(base->StartLerpingPosition(false), "StartLerpingPosition");
        base->start(base->GiveClientControl(gc->playerAgent), "GiveClientControl");
        ASSERT_TRUE(base->clientHasControl) << "the report is close enough to take over at once";
        EXPECT_EQ(rng::shared().next(), expected.next());
        EXPECT_GE(base->currentLerp, 0);
        EXPECT_LT(base->currentLerp, 10000);
        base->RevertAllVars();
    }
}

}  // namespace
}  // namespace gorvanth
