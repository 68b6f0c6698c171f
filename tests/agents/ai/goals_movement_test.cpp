// The walking, wandering, patrolling, guarding and turning goals on agents of a running floor.
#include "agents/ai/goals/path_goals.h"
#include "agents/ai/goals/wander_goals.h"
#include "agents/ai/pathfinding_ai.h"
#include "agents/ai/patrol_point.h"
#include "agents/movement.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "goals_fixture.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/exit_point.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

using MovementGoalsTest = GoalsTest;

TEST_F(MovementGoalsTest, AWalkCompletesWithinReachAndFailsOnlyWhileAwayFromAFailedPath) {
    startInArena();
    const Ref<Agent> walker = spawnAgent("Worker", at(-4, 0));
    const Vec2 spot = walker->curPosition + Vec2{3, 0};
    struct Case {
        float left;
        bool pathFailed;
        goalStatus expected;
    };
    // The reach ends between 0.72 and 0.73 units. Within it the walk completes even when the path
    // has failed, so arrival takes precedence over failure; just outside it the same failure ends
    // the walk as Failed.
    const Case cases[] = {
        {0.72F, false, goalStatus::Completed},
        {0.73F, false, goalStatus::Active},
        {0.72F, true, goalStatus::Completed},
        {0.73F, true, goalStatus::Failed},
    };
    for (const Case& row : cases) {
        auto walk = makeShared<GoalPathTo>();
        walk->pathToPosition = Vec3(spot);
        assign(walker, walk);
        place(walker, spot - Vec2{row.left, 0});
        walk->Process();
        EXPECT_EQ(walker->finalDestPosition.xy(), spot);
        // The failure is set after the first Process, which has set up the walk and its
        // destination, so that the second Process is the one to judge it.
        walker->pathing = row.pathFailed ? 2 : walker->pathing;
        walk->Process();
        EXPECT_EQ(walk->goalStateCode, row.expected) << row.left << (row.pathFailed ? " after a failed path" : "");
        // Terminate resets the path state and the destination. The walker is reused for the next
        // row, where a leftover 2 would look like a new failure.
        walk->Terminate();
        EXPECT_EQ(walker->pathing, 0);
        EXPECT_EQ(walker->finalDestPosition, Vec3{});
    }
}

TEST_F(MovementGoalsTest, AWalkThatKnockedAtALockedDoorGoesOnOnceTheDoorOpens) {
    startInArena();
    const Ref<Agent> walker = spawnAgent("Worker", at(-4, 0));
    const Vec2 spot = walker->curPosition + Vec2{4, 0};
    auto walk = makeShared<GoalPathTo>();
    walk->pathToPosition = Vec3(spot);
    assign(walker, walk);
    walk->Process();
    // What a knock does to the walker.
    walker->pathing = 0;
    // With pathing at 0 and the path stopped, the walk has to set its destination anew to go on;
    // it does so from its own pathToPosition.
    walker->movement->PathStop();
    walker->isBlockedByDoor = true;
    // While the door blocks the walker, processing must not hand out a destination. Once the flag
    // is cleared, the next pass sets the same spot again and pathing returns to 1.
    walk->Process();
    EXPECT_FALSE(walker->hasFinalDestPosition) << "it waits at the door";
    walker->isBlockedByDoor = false;
    walk->Process();
    EXPECT_TRUE(walker->hasFinalDestPosition);
    EXPECT_EQ(walker->finalDestPosition.xy(), spot);
    EXPECT_EQ(walker->pathing, 1);
}

TEST_F(MovementGoalsTest, AWalkToAnAgentFollowsItAndEndsWithinOneUnit) {
    const Ref<Agent> player = startInArena();
    const Ref<Agent> walker = spawnAgent("Worker", at(-6, 0));
    auto walk = assign(walker, makeShared<GoalPathToAgent>());
    walk->pathToAgent = player;
    think(walk);
    // The player moves two units after the walk has begun, so a destination taken once at the
    // start would now be wrong.
    place(player, player->curPosition + Vec2{0, 2});
    think(walk);
    EXPECT_EQ(walker->finalDestPosition.xy(), player->tr->position().xy()) << "the destination moves with the agent";
    EXPECT_FALSE(done(walk));
    // 0.95 units is just inside the distance of one at which this walk ends.
    place(walker, player->curPosition - Vec2{0.95F, 0});
    think(walk);
    EXPECT_TRUE(done(walk));
}

TEST_F(MovementGoalsTest, AWandererPicksASpotWalksThereAndPausesBeforeItIsDone) {
    startInArena();
    const Ref<Agent> wanderer = spawnAgent("Worker", at(-3, 0));
    auto wander = assign(wanderer, makeShared<GoalWander>());
    think(wander);
    EXPECT_EQ(firstStep(wander), "PathTo");
    EXPECT_EQ(wanderer->finalDestPosition.xy(), wander->myPos.xy());
    // The walk itself is skipped: the wanderer is put on the spot that the goal chose in its first
    // tick.
    place(wanderer, wander->myPos.xy());
    // Two ticks, since a step that completes during one pass is dropped on the next, and only then
    // does the pause come first.
    think(wander, 2);
    EXPECT_EQ(firstStep(wander), "Pause");
    // A tick is six frames and ten ticks make a second, so seven ticks are 0.7 s. Together with
    // the nine below that is 1.6 s, past the longest pause.
    think(wander, 7);
    EXPECT_FALSE(done(wander)) << "still pausing after about 0.8 s";
    think(wander, 9);
    EXPECT_TRUE(done(wander)) << "the pause is over within 1.5 s";
}

TEST_F(MovementGoalsTest, WanderersDropTheirWalkWhenTheyMustChooseAgain) {
    startInArena();
    const Ref<Agent> wanderer = spawnAgent("Worker", at(-3, 0));
    auto wander = assign(wanderer, makeShared<GoalWander>());
    think(wander);
    ASSERT_EQ(firstStep(wander), "PathTo");
    // The flag belongs to the game, not to the goal, so it is lowered after one tick. That tick
    // empties the plan, and the next one finds no steps and completes the wander.
    gc->wanderersNeedRepath = true;
    think(wander);
    gc->wanderersNeedRepath = false;
    EXPECT_EQ(wander->SubGoals.size(), 0);
    think(wander);
    EXPECT_TRUE(done(wander));
}

TEST_F(MovementGoalsTest, AnExitingPersonLeavesKeysAndMissionItemsAndTakesNoFollowers) {
    startGame();
    ASSERT_TRUE(gc->exitPoint);
    const Vec2 exit = gc->exitPoint->tr->position().xy();
    // At 1.28 to 1.92 units from the exit the leaver starts near but out of reach, so the first
    // tick may not finish the walk.
    const Vec2 near = gc->tileInfo->FindLocationNearLocation(exit, {}, 1.28F, 1.92F, {.accountForObstacles = true});
    const Ref<Agent> leaver = spawnAgent("Worker", near);
    const Ref<Agent> hired = spawnAgent("Worker", near);
    hired->SetEmployer(leaver);
    leaver->inventory->AddItem("Key", 1);
    leaver->inventory->AddItem("Banana", 1);
    // Being marked as a quest item, not being money, is what makes this stack stay behind.
    leaver->inventory->AddItem("Money", 20)->questItem = true;
    // Counted after the inventory is filled. The leaver then drops the Key and the Money, which
    // makes two more items on the floor, and keeps the Banana.
    const int itemsBefore = gc->itemList.size();

    auto walk = makeShared<GoalWalkToExit>();
    walk->myObject = gc->exitPoint;
    assign(leaver, walk);
    think(walk);
    EXPECT_FALSE(done(walk)) << "nearly two units short";
    // Measured from the walk's own destination, which need not be the exit's position. Half a unit
    // away counts as arrived.
    place(leaver, walk->myFinalDestPosition.xy() + Vec2{0.5F, 0});
    think(walk);

    ASSERT_TRUE(done(walk));
    EXPECT_TRUE(leaver->reachedExit);
    EXPECT_TRUE(leaver->fakeDead);
    EXPECT_FALSE(leaver->agentCollider->enabled());
    EXPECT_TRUE(leaver->inventory->HasItem("Banana"));
    EXPECT_FALSE(leaver->inventory->HasItem("Key"));
    EXPECT_FALSE(leaver->inventory->HasItem("Money"));
    EXPECT_EQ(gc->itemList.size(), itemsBefore + 2);
    EXPECT_FALSE(hired->employer) << "a person's own followers are let go, not taken along";
}

TEST_F(MovementGoalsTest, APatrollerPausesHalfASecondAtItsPointAndMovesOnWrappingAround) {
    startInArena();
    const Ref<Agent> guard = spawnAgent("Worker", at(-3, 0));
    const Ref<PatrolPoint> point = instantiate("PatrolPoint")->get<PatrolPoint>();
    point->node()->setPositionXY(at(2, 2));
    runFrames(2);
    struct Case {
        int current;
        bool reverse;
        bool atPoint;
        int next;
    };
    // With three points numbered from 1, going forward from 3 wraps to 1, and going back from 1
    // wraps to 3. The last row never reaches its point, so the number stays 2.
    const Case cases[] = {{3, false, true, 1}, {2, false, true, 3}, {1, true, true, 3}, {2, false, false, 2}};
    for (const Case& row : cases) {
        guard->totalPatrolPoints = 3;
        guard->curPatrolPoint = row.current;
        guard->reversePatrol = row.reverse;
        place(guard, at(-3, 0));
        auto patrol = assign(guard, makeShared<GoalPatrol>());
        patrol->patrolPoint = point;
        think(patrol);
        EXPECT_EQ(guard->finalDestPosition.xy(), at(2, 2));
        if (row.atPoint) {
            place(guard, at(2, 2));
            // One tick to arrive and one to drop the finished walk. Two more ticks are 0.2 s of
            // the pause; the four after that bring it to 0.6 s, past the half second.
            think(patrol, 2);
            EXPECT_EQ(firstStep(patrol), "Pause");
            think(patrol, 2);
            EXPECT_FALSE(done(patrol)) << "pausing";
            think(patrol, 4);
            EXPECT_TRUE(done(patrol)) << "0.5 s at the point";
        }
        // The number of the next point is read after Terminate, so it covers a patrol that was
        // broken off on the way as well as one that was completed.
        patrol->Terminate();
        EXPECT_EQ(guard->curPatrolPoint, row.next) << row.current << (row.reverse ? " reversed" : "");
    }
}

TEST_F(MovementGoalsTest, APatrollerStrollsAtHalfSpeedAndRunsBackAtFullSpeed) {
    startInArena();
    const Ref<Agent> guard = spawnAgent("Worker", at(-12, 0));
    const Ref<PatrolPoint> point = instantiate("PatrolPoint")->get<PatrolPoint>();
    // The points lie 24 units apart, so that the guard is still walking while both speeds are
    // measured.
    point->node()->setPositionXY(at(12, 0));
    runFrames(2);
    auto patrol = assign(guard, makeShared<GoalPatrol>());
    patrol->patrolPoint = point;
    // As the arbitration leaves it when it switches to the patrol.
    guard->mostRecentGoalCode = goalType::Patrol;
    // What the AI tick does beside the goal: the path toward the destination.
    const auto tick = [&](int ticks) {
        for (int i = 0; i < ticks; ++i) {
            think(patrol);
            guard->SetBrainActive(true);
            guard->pathfindingAI->UpdateTargetPosition();
        }
    };
    // Gets the guard moving before the first measurement, so the start of the walk does not lower
    // its speed.
    tick(3);
    const auto walkedInASecond = [&] {
        const Vec2 from = guard->tr->position().xy();
        // Ten ticks of six frames are the second in the name.
        tick(10);
        return distance(from, guard->tr->position().xy());
    };
    const float strolling = walkedInASecond();
    guard->SetRunBackToPosition(true);
    // One tick lets the new speed take hold, so that the second measurement does not include
    // strolling.
    tick(1);
    const float running = walkedInASecond();
    EXPECT_GT(strolling, 0.5F) << "it walks its round";
    // Comparing the two distances keeps the test independent of the agent's own speed; anything
    // from 0.42 to 0.58 passes. The check before it makes sure the guard was moving at all.
    EXPECT_NEAR(strolling / running, 0.5F, 0.08F) << strolling << " against " << running;
}

TEST_F(MovementGoalsTest, AGuardWalksBackOnlyWhenMoreThanAFifthFromItsPost) {
    startInArena();
    const Ref<Agent> guard = spawnAgent("Worker", at(-3, 0));
    // One distance on each side of the limit of 0.2: at 0.19 no walk is planned, at 0.21 the guard
    // goes back. It is not done in either case.
    for (const float away : {0.19F, 0.21F}) {
        place(guard, guard->startingPosition() + Vec2{away, 0});
        auto post = assign(guard, makeShared<GoalGuard>());
        think(post);
        EXPECT_EQ(firstStep(post), away > 0.2F ? "PathTo" : "") << away;
        EXPECT_FALSE(done(post)) << "a guard stays on";
        post->Terminate();
    }
}

TEST_F(MovementGoalsTest, ATurnAboutFacesAwayFromWhereItFacedAtTheStart) {
    startInArena();
    const Ref<Agent> turner = spawnAgent("Worker", at(-3, 0));
    turner->movement->RotateToAngleTransform(90);
    auto turn = assign(turner, makeShared<GoalRotate180>());
    turn->Process();
    // The agent is turned after the goal's first pass. The goal must keep the 90 degrees from its
    // start and end at -90; using the present angle would give -180.
    turner->movement->RotateToAngleTransform(0);
    turn->Process();
    EXPECT_TRUE(done(turn));
    // The remainder brings the difference into the range from -180 to 180, so 270 and -90 count as
    // the same direction.
    EXPECT_NEAR(std::remainder(turner->tr->rotation() - (90 - 180), 360.0F), 0, 0.01F);
    turn->Terminate();
    EXPECT_FALSE(turner->needsCurAngle);
}

}  // namespace
}  // namespace gorvanth
