// Path following in a running floor: an agent sent somewhere walks there and stops.
#include "agents/ai/pathfinding_ai.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

using PathFollowingTest = GameTest;

TEST_F(PathFollowingTest, AnAgentSentToASpotWalksThereAndStops) {
    startInArena();
    const Ref<Agent> walker = spawnAgent("Worker", at(-6, 4));
    walker->SetDefaultGoal("DoNothing");  // an idle agent stays where it is sent
    const Vec2 spot = at(6, -4);
    walker->SetFinalDestPosition({spot, 0});
    walker->pathing = 1;
    ASSERT_TRUE(runUntil([&] { return distance(walker->tr->position().xy(), spot) < 0.32F; }, 10s));
    runFor(500ms);
    EXPECT_LT(distance(walker->tr->position().xy(), spot), 0.6F);
    EXPECT_FALSE(walker->walking);
    EXPECT_TRUE(walker->pathfindingAI->pathNull);
}

TEST_F(PathFollowingTest, WithoutADestinationThePathIsDropped) {
    startInArena();
    const Ref<Agent> walker = spawnAgent("Worker", at(-6));
    walker->SetDefaultGoal("DoNothing");
    walker->SetFinalDestPosition({at(6), 0});
    walker->pathing = 1;
    runFor(300ms);
    EXPECT_FALSE(walker->pathfindingAI->pathNull);
    walker->hasFinalDestPosition = false;
    walker->hasFinalDestObject = false;
    runFor(200ms);
    EXPECT_TRUE(walker->pathfindingAI->pathNull);
    EXPECT_EQ(walker->pathfindingAI->targetPosition, Vec3{});
}

}  // namespace
}  // namespace gorvanth
