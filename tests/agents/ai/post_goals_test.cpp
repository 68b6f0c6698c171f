// The goals that hold people at their posts on a running floor, and what a hired agent's job leaves behind when it
// ends.
#include "agents/ai/goals/job_goals.h"
#include "goals_fixture.h"

namespace gorvanth {
namespace {

using PostGoalsTest = GoalsTest;

// The gaps of 0.19 and 0.21 lie on either side of the limit of 0.2. Each goal is made afresh for
// each gap and terminated before the next, so no steps are carried over from one case to another.
TEST_F(PostGoalsTest, AnIdlerOrDancerWalksBackOnlyWhenMoreThanAFifthFromItsPost) {
    startInArena();
    const Ref<Agent> idler = spawnAgent("Worker", at(-4, 0));
    const Vec2 post = idler->startingPosition();
    for (const float gap : {0.19F, 0.21F}) {
        place(idler, post + Vec2{gap, 0});
        auto idle = assign(idler, makeShared<GoalIdle>());
        idle->Process();
        // At 0.19 the plan stays empty and the expected name is empty too; at 0.21 the walk back
        // comes first.
        EXPECT_EQ(firstStep(idle), gap > 0.2F ? "PathTo" : "") << gap;
        idle->Terminate();
        auto dance = assign(idler, makeShared<GoalDance>());
        dance->Process();
        EXPECT_EQ(dance->SubGoals.size(), gap > 0.2F ? 2 : 0) << "a walk back and a pause there, at " << gap;
        dance->Terminate();
    }
}

// Whether to dance is decided again at each Process from the dancer's pathing, which the test
// switches by hand. The dance has to resume once pathing is back at 0, and Terminate has to stop
// it even in the middle of dancing.
TEST_F(PostGoalsTest, ADancerDancesFacingDownOnlyWhileItIsNotWalking) {
    startInArena();
    const Ref<Agent> dancer = spawnAgent("Worker", at(-4, 0));
    place(dancer, dancer->startingPosition());
    auto dance = assign(dancer, makeShared<GoalDance>());
    dance->Process();
    EXPECT_TRUE(dancer->dancing());
    think(dance, 5);
    // The remainder brings the difference into -180 to 180, so that equal directions match however
    // they are stored: -90 - 270 = -360, which becomes 0.
    EXPECT_NEAR(std::remainder(dancer->tr->rotation() - 270.0F, 360.0F), 0, 1);
    dancer->pathing = 1;
    dance->Process();
    EXPECT_FALSE(dancer->dancing()) << "walking stops the dance";
    dancer->pathing = 0;
    dance->Process();
    EXPECT_TRUE(dancer->dancing());
    dance->Terminate();
    EXPECT_FALSE(dancer->dancing());
}

// Both goals read justEndedLockdown inside Process. The first round, with the flag off, shows that
// they stay open by themselves, so the second round can only end them because of the flag.
TEST_F(PostGoalsTest, TheEndOfALockdownEndsIdlingAndSitting) {
    startInArena();
    const Ref<Agent> idler = spawnAgent("Worker", at(-4, 0));
    const Ref<Agent> sitter = spawnAgent("Worker", at(4, 0));
    place(idler, idler->startingPosition());
    place(sitter, sitter->startingPosition());
    auto idle = assign(idler, makeShared<GoalIdle>());
    auto sit = assign(sitter, makeShared<GoalSitReal>());
    idle->Process();
    sit->Process();
    EXPECT_FALSE(done(idle));
    EXPECT_FALSE(done(sit));
    gc->justEndedLockdown = true;
    idle->Process();
    sit->Process();
    // The flag is up for just these two calls, so nothing that runs later finds a lockdown that
    // has just ended.
    gc->justEndedLockdown = false;
    EXPECT_TRUE(done(idle));
    EXPECT_TRUE(done(sit));
}

// Terminate looks at the job name the agent holds at that moment. An empty name turns into Follow,
// while any other job, here Ruckus, is cleared to an empty name and the code None.
TEST_F(PostGoalsTest, AnEndedJobLeavesAFollowerFollowingOnlyWhenItHadNoOtherJob) {
    const Ref<Agent> player = startInArena();
    const Ref<Agent> hired = spawnAgent("Worker", at(-4, 0));
    hired->SetFollowing(player);
    struct Case {
        const char* jobLeft;
        const char* after;
    };
    for (const Case& row : {Case{"", "Follow"}, Case{"Ruckus", ""}}) {
        auto job = assign(hired, makeShared<GoalDoJob>());
        job->workingForAgent = player;
        job->curJob = "GoHere";
        job->curJobCode = jobType::GoHere;
        job->assignedPos = Vec3(at(4, 4));
        job->Process();
        // Set after Process and before Terminate, since Process may change the job and it is the
        // value at the end that counts.
        hired->job = row.jobLeft;
        job->Terminate();
        EXPECT_EQ(hired->job, row.after) << "with the job '" << row.jobLeft << "' at the end";
        EXPECT_EQ(hired->jobCode, std::string(row.after).empty() ? jobType::None : jobType::Follow);
    }
}

}  // namespace
}  // namespace gorvanth
