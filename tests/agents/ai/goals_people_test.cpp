// The goals of everyday people in a running floor: following a leader, a hired agent's jobs and tasks, and the posts
// where people sit and sleep.
#include <cmath>

#include "agents/ai/goal_details.h"
#include "agents/ai/goals/follow_goals.h"
#include "agents/ai/goals/job_goals.h"
#include "agents/ai/goals/task_goals.h"
#include "agents/ai/goals/wander_goals.h"
#include "agents/ai/noise.h"
#include "agents/body/agent_hitbox.h"
#include "agents/interactions/interaction_helper.h"
#include "agents/movement.h"
#include "agents/relationships/relationships.h"
#include "goals_fixture.h"
#include "net/object_mult_agent.h"
#include "world/objects/furniture/door.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

using PeopleGoalsTest = GoalsTest;

TEST_F(PeopleGoalsTest, AFollowerStopsWithinItsRelationsDistanceWhenItSeesItsLeader) {
    const Ref<Agent> player = startInArena();
    const Ref<Agent> follower = spawnAgent("Worker", at(-4, 0));
    struct Case {
        std::string rel;
        float gap;
        bool stops;
    };
    // The pairs enclose each limit: between 2.1 and 2.3 units for Loyal, between 1.5 and 1.7 for
    // Annoyed. A Hateful follower does not stop even at 0.5.
    const Case cases[] = {
        {"Loyal", 2.1F, true},    {"Loyal", 2.3F, false},   {"Annoyed", 1.5F, true},
        {"Annoyed", 1.7F, false}, {"Hateful", 0.5F, false},
    };
    for (const Case& row : cases) {
        follower->relationships->SetRel(player, row.rel);
        place(follower, player->curPosition - Vec2{row.gap, 0});
        // The follower has to see its leader to stop, so it is turned toward the player and given
        // a frame in its new place.
        follower->movement->RotateToAgent(player);
        runFrames(1);
        auto follow = assign(follower, makeShared<GoalFollow>());
        follow->followingAgent = player;
        think(follow);
        // Stopping means an empty plan and a completed goal; otherwise the walk to the leader
        // comes first and the goal goes on.
        EXPECT_EQ(firstStep(follow), row.stops ? "" : "PathToObject") << row.rel << " at " << row.gap;
        EXPECT_EQ(done(follow), row.stops);
        follow->Terminate();
    }
}

TEST_F(PeopleGoalsTest, AHiredAgentSentSomewhereWaitsThereAndGivesUpWhenItsPathFails) {
    const Ref<Agent> player = startInArena();
    const Ref<Agent> hired = spawnAgent("Worker", at(-4, 0));
    auto job = assign(hired, makeShared<GoalDoJob>());
    job->workingForAgent = player;
    job->curJob = "GoHere";
    // The job is held as a name and as a code, and both are set together here. The end of the test
    // checks that both are cleared.
    job->curJobCode = jobType::GoHere;
    job->assignedPos = Vec3(at(4, 4));
    think(job);
    EXPECT_EQ(hired->job, "GoHere");
    ASSERT_EQ(job->SubGoals.size(), 2);
    EXPECT_EQ(job->SubGoals[0]->goalName, "PathTo");
    // The wait is so long that it does not run out in practice; the job ends in some other way,
    // such as the failed path below.
    EXPECT_GT(job->SubGoals[1].as<GoalPause>()->pauseTime, 1000000) << "it waits there";
    EXPECT_EQ(hired->finalDestPosition.xy(), at(4, 4));
    hired->pathing = 2;  // the path follower's verdict on a place it cannot reach
    // Called without a frame in between, so the path follower cannot replace the failure first.
    // The job drops the walk together with the wait behind it.
    job->Process();
    EXPECT_EQ(job->SubGoals.size(), 0);
    EXPECT_EQ(hired->job, "");
    EXPECT_EQ(hired->jobCode, jobType::None);
}

TEST_F(PeopleGoalsTest, AJobToFollowFollowsTheEmployerRatherThanTheCurrentLeader) {
    const Ref<Agent> player = startInArena();
    const Ref<Agent> hired = spawnAgent("Worker", at(-4, 0));
    const Ref<Agent> other = spawnAgent("Worker", at(4, 0));
    // The hired agent already follows someone else, so a job that read this field instead of
    // workingForAgent would pick the wrong leader.
    hired->following = other;
    auto job = assign(hired, makeShared<GoalDoJob>());
    job->workingForAgent = player;
    job->curJob = "Follow";
    job->curJobCode = jobType::Follow;
    think(job);
    ASSERT_EQ(firstStep(job), "Follow");
    EXPECT_EQ(job->SubGoals[0].as<GoalFollow>()->followingAgent, player);
}

TEST_F(PeopleGoalsTest, ASleeperSeesNothingUntilItsSleepEnds) {
    startInArena();
    const Ref<Agent> sleeper = spawnAgent("Worker", at(-4, 0));
    auto sleep = assign(sleeper, makeShared<GoalSleep>());
    think(sleep, 2);
    EXPECT_EQ(firstStep(sleep), "SleepReal");
    // Both the range and the cone of sight go to 0 during sleep. Terminate has to put them back,
    // or the agent would stay blind after waking.
    EXPECT_EQ(sleeper->LOSRange, 0);
    EXPECT_EQ(sleeper->LOSCone, 0);
    EXPECT_TRUE(sleeper->sleeping());
    sleep->Terminate();
    EXPECT_FLOAT_EQ(sleeper->LOSRange, 13.44F);
    EXPECT_FLOAT_EQ(sleeper->LOSCone, 96);
    EXPECT_FALSE(sleeper->sleeping());
}

TEST_F(PeopleGoalsTest, ASleeperInABedLiesAlongItWithTheHeadTowardThePillow) {
    startInArena();
    const Ref<ObjectReal> bed = spawnObject("Bed", at(2, 0));
    const Ref<Agent> sleeper = spawnAgent("Worker", at(2, 0));
    sleeper->MoveOnto(bed);
    // No goal is assigned here: the agent stays in the AI tick and reaches its sleep through its
    // default goal, which is why the test waits for it.
    sleeper->SetDefaultGoal("Sleep");
    ASSERT_TRUE(runUntil([&] { return sleeper->sleeping(); }, 3s));
    // Leaves time for the lying pose to settle before the figure is measured.
    runFor(0.5s);
    const AgentHitbox& body = *sleeper->agentHitboxScript;
    EXPECT_EQ(body.wholeBodyAnimType, "Sleep");
    // A bed is long from north to south: lying across it would leave the sleeper sticking out at both sides.
    const Ref<Node> figure = body.wholeBodyGo->find("WholeBodyContainer");
    ASSERT_TRUE(figure);
    // Taken modulo 180, so a figure turned by 0 or by 180 degrees lies along the bed and passes,
    // while one at 90 lies across it and fails.
    EXPECT_NEAR(std::remainder(figure->localRotation(), 180.0F), 0, 0.5F);
    EXPECT_LT(figure->localPosition().y, 0) << "the head is drawn down onto the pillow";
    EXPECT_NEAR(figure->position().x, bed->node()->position().x, 0.01F);
}

TEST_F(PeopleGoalsTest, ASitterSitsOnItsPostFacingItsStartingDirection) {
    startInArena();
    const Ref<Agent> sitter = spawnAgent("Worker", at(-4, 0));
    // The X row depends on the one before it: Terminate has put the direction back to 0, and an
    // unknown letter leaves it there.
    const std::pair<std::string, int> cases[] = {{"N", 1}, {"S", 2}, {"E", 3}, {"W", 4}, {"X", 0}};
    for (const auto& [dir, sittingDir] : cases) {
        sitter->startingDir = dir;
        auto sit = assign(sitter, makeShared<GoalSit>());
        think(sit, 2);
        EXPECT_EQ(firstStep(sit), "SitReal");
        EXPECT_EQ(sitter->oma->sittingDir(), sittingDir) << dir << " (any other leaves it as it was)";
        // Compared exactly, so the sitter must be put on its post and not merely come near it.
        EXPECT_EQ(sitter->tr->position().xy(), sitter->startingPosition());
        sit->Terminate();
        EXPECT_EQ(sitter->oma->sittingDir(), 0);
    }
}

TEST_F(PeopleGoalsTest, ARuckusMakesADistractingNoiseEverySecondForTenSecondsThenTheHireEnds) {
    const Ref<Agent> player = startInArena();
    const Ref<Agent> loud = spawnAgent("Worker", at(-4, 0));
    loud->SetEmployer(player);
    // The place for the ruckus is where the agent already stands, so the noise can start without a
    // walk.
    loud->assignedPos = Vec3(loud->curPosition);
    auto ruckus = assign(loud, makeShared<GoalRuckus>());
    int noises = 0;
    int seen = gc->noiseCount;
    const auto countNoises = [&] {
        for (const auto& [id, noise] : gc->noiseDic) {
            // Ids at or above the count seen last time belong to new noises, so each is counted
            // once even if it lasts several ticks. Noises from others, or without the distraction
            // flag, are left out.
            if (id >= seen && noise && noise->searchAgentSource == loud && noise->distraction) {
                ++noises;
                EXPECT_FLOAT_EQ(noise->volume, 3);
            }
        }
        seen = gc->noiseCount;
    };
    // 120 ticks are 12 seconds, a margin over the ten the ruckus lasts. A ruckus that does not end
    // leaves the loop and fails the check for done.
    for (int tick = 0; tick < 120 && !done(ruckus); ++tick) {
        think(ruckus);
        countNoises();
    }
    EXPECT_TRUE(done(ruckus));
    // One noise a second for ten seconds gives 10, or 11 when both the first and the last moment
    // have one.
    EXPECT_GE(noises, 10);
    EXPECT_LE(noises, 11);
    EXPECT_FALSE(loud->employer) << "a worker is neither aligned with nor submissive to its employer";
}

TEST_F(PeopleGoalsTest, ALockpickOpensOnlyALockedDoorAndEndsTheHireEitherWay) {
    const Ref<Agent> player = startInArena();
    const Ref<Agent> picker = spawnAgent("Thief", at(-4, 0));
    for (const bool locked : {false, true}) {
        // The doors stand three units to either side of the thief, so the second pass does not
        // meet the first pass's door.
        const Ref<Door> door = spawnObject("Door", at(-4, locked ? 3 : -3)).as<Door>();
        ASSERT_TRUE(door);
        door->setLocked(locked);
        // Set again in each pass, because the hire ends with each lock, picked or not.
        picker->SetEmployer(player);
        picker->assignedObject = door;
        picker->assignedPos = Vec3(picker->curPosition);
        auto pick = assign(picker, makeShared<GoalLockpickDoorReal>());
        pick->Process();
        EXPECT_TRUE(picker->oma->isOperating());
        // The first Process starts the work, and the second has to come after it is over to see
        // the result.
        runFor(2100ms);
        pick->Process();
        // The locked door ends up open and unlocked; the one that was not locked stays shut, so
        // the work does not simply open whatever it is pointed at.
        EXPECT_EQ(door->open(), locked) << (locked ? "locked" : "unlocked");
        EXPECT_FALSE(door->locked());
        EXPECT_FALSE(picker->oma->isOperating());
        EXPECT_FALSE(picker->employer) << "a thief is neither aligned with nor submissive to its employer";
        EXPECT_FLOAT_EQ(picker->goalDetails->goalTimer, 9999);
        pick->Terminate();
    }
}

TEST_F(PeopleGoalsTest, AHackerWaitsWhileItsEmployerUsesTheHackedMachineAndThenLeaves) {
    const Ref<Agent> player = startInArena();
    const Ref<ObjectReal> computer = spawnObject("Computer", at(6, 6));
    ASSERT_TRUE(computer);
    const Ref<Agent> hacker = spawnAgent("Hacker", at(-4, 0));
    hacker->SetEmployer(player);
    hacker->assignedObject = computer;
    auto hack = assign(hacker, makeShared<GoalHackSomethingReal>());
    hack->Process();
    EXPECT_TRUE(hacker->oma->isOperating());
    runFor(2100ms);
    // The second Process, after the work is over, gives the player the computer's menu. The hacker
    // is no longer operating, but its goal stays unfinished as long as the menu is open.
    hack->Process();
    EXPECT_TRUE(player->interactionHelper->interactionObject) << "the employer has the machine's menu from afar";
    EXPECT_FALSE(hacker->oma->isOperating());
    EXPECT_FALSE(done(hack)) << "it waits while the menu is open";
    // The hire is only marked to end here; the employer is checked to be gone after Terminate.
    EXPECT_TRUE(hack->leaveEmployer);
    computer->StopInteraction();
    // One frame passes between closing the menu and the next Process, which then finds it closed
    // and completes.
    runFrames(1);
    hack->Process();
    EXPECT_TRUE(done(hack));
    hack->Terminate();
    EXPECT_FALSE(hacker->employer) << "the hire ends with the task";
}

}  // namespace
}  // namespace gorvanth
