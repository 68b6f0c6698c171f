// Path following in a running floor: an agent sent somewhere walks there and stops.
#include "agents/ai/pathfinding_ai.h"
#include "support/game_test.h"
#include "world/objects/furniture/door.h"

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

TEST_F(PathFollowingTest, AWalkerThatSlidOffTheEndOfItsPathIsGivenANewOne) {
    startInArena();
    const Ref<Agent> walker = spawnAgent("Worker", at(-6, 4));
    walker->SetDefaultGoal("DoNothing");
    const Vec2 spot = at(2, 4);
    walker->SetFinalDestPosition({spot, 0});
    walker->pathing = 1;
    ASSERT_TRUE(runUntil([&] { return !walker->pathfindingAI->pathNull; }, 1s));
    ASSERT_TRUE(runUntil([&] { return walker->pathfindingAI->pathNull; }, 10s));
    ASSERT_LT(distance(walker->tr->position().xy(), spot), 0.32F);
    // It comes to rest well past the end, as a skater on ice does, with its walk still open.
    place(walker, at(6, 4));
    ASSERT_TRUE(runUntil([&] { return !walker->pathfindingAI->pathNull; }, 1s)) << "a new path is asked for";
    EXPECT_TRUE(runUntil([&] { return distance(walker->tr->position().xy(), spot) < 0.32F; }, 10s));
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

TEST_F(PathFollowingTest, AnAgentKeptAtALockedDoorForMoreThanTenSecondsHeadsSomewhereElse) {
    startInArena();
    const Ref<Door> door = spawnObject("Door", at(2, 0)).as<Door>();
    ASSERT_TRUE(door);
    door->setLocked(true);
    const Ref<Agent> walker = spawnAgent("Worker", at(1, 0));
    walker->SetDefaultGoal("DoNothing");
    runFor(300ms);
    walker->wanderFarDest = {};
    walker->pathing = 0;
    walker->blockedByDoor = door;
    walker->isBlockedByDoor = true;
    walker->blockedByDoorTime = 0.01F;  // as the door starts it
    // 599 frames take the time to 9.993 s, the 600th past 10 s.
    runFrames(599);
    EXPECT_TRUE(walker->isBlockedByDoor) << "patient for ten seconds";
    EXPECT_EQ(walker->wanderFarDest, Vec3{});
    runFrames(1);
    EXPECT_FALSE(walker->isBlockedByDoor);
    EXPECT_FALSE(walker->blockedByDoor);
    EXPECT_NE(walker->wanderFarDest, Vec3{});
}

}  // namespace
}  // namespace gorvanth
