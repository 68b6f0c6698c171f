// The hand-driven test walker: it walks its body along a path to the point it is given, takes a new point from the
// first mouse button and stops at the second.
#include "agents/ai/test_walker.h"

#include "engine/paths/seeker.h"
#include "engine/physics/rigid_body.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

class TestWalkerTest : public GameTest {
protected:
    Ref<TestAI> walkerAt(Vec2 start, Vec2 target) {
        startInArena();
        const Ref<Agent> body = spawnAgent("Worker", start);
        // Held as the frozen are, its own brain never wakes to walk it elsewhere: the walker alone moves it.
        body->frozen = true;
        body->SetBrainActive(false);
        const Ref<TestAI> walker = body->node()->add<TestAI>();
        walker->targetPosition = Vec3(target);
        return walker;
    }

    static Vec2 where(const Ref<TestAI>& walker) { return walker->node()->position().xy(); }
};

TEST_F(TestWalkerTest, WalksItsBodyAlongThePathToTheTarget) {
    const Vec2 target = at(8, 0);
    const Ref<TestAI> walker = walkerAt(at(-8, 0), target);
    ASSERT_TRUE(runUntil([&] { return walker->path && walker->path->waypoints.size() > 1; }, 1s));
    const float before = distance(where(walker), target);
    ASSERT_TRUE(runUntil([&] { return walker->currentWaypoint >= walker->path->waypoints.size(); }, 20s));
    EXPECT_LT(distance(where(walker), target), walker->nextWaypointDistance + 0.5F);
    EXPECT_LT(distance(where(walker), target), before - 5);
}

TEST_F(TestWalkerTest, TheFirstButtonSetsANewTargetAndTheSecondDropsThePath) {
    const Ref<TestAI> walker = walkerAt(at(-4, 0), at(-4, 0));
    runFor(2s);  // for the camera to settle
    const Vec2 pointed = at(6, 4);
    pointAt(pointed);
    mouseButton(0, true);
    runFrames(1);
    mouseButton(0, false);
    // The view leans a little toward the pointer as the player aims, so the point is read within a unit.
    EXPECT_LT(distance(walker->targetPosition.xy(), pointed), 1.0F);
    ASSERT_TRUE(runUntil([&] { return walker->path && walker->path->waypoints.size() > 1; }, 1s));

    mouseButton(1, true);
    runFrames(1);
    mouseButton(1, false);
    EXPECT_FALSE(walker->path);
    // Once what it had gathered is taken from it, nothing pushes it on: it stands where it was stopped.
    walker->rb->setVelocity({});
    const Vec2 stopped = where(walker);
    runFor(1s);
    EXPECT_LT(distance(where(walker), stopped), 0.2F);
}

}  // namespace
}  // namespace gorvanth
