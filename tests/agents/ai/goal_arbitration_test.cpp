// Goal arbitration in a running floor: what an agent chooses with nothing to do, with a default goal, and when it
// hears something.
#include "agents/ai/brain.h"
#include "agents/ai/brain_update.h"
#include "agents/ai/goal.h"
#include "agents/ai/goals/battle_goals.h"
#include "agents/ai/goals/job_goals.h"
#include "agents/ai/goals/noise_react_goal.h"
#include "agents/ai/goals/wander_goals.h"
#include "agents/ai/noise.h"
#include "agents/relationships/relationships.h"
#include "level/spawner_main.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

using GoalArbitrationTest = GameTest;

// One agent is spawned for each default goal and all of them run together. An empty default goal
// must lead to Idle, and the others to the goal type of the same name.
TEST_F(GoalArbitrationTest, DefaultGoalsAreChosenAndNothingToDoMeansIdle) {
    startInArena();
    struct Row {
        std::string defaultGoal;
        goalType chosen;
    };
    const Row rows[] = {{"", goalType::Idle},
                        {"Guard", goalType::Guard},
                        {"Wander", goalType::Wander},
                        {"Sit", goalType::Sit},
                        {"WanderInOwnedProperty", goalType::WanderInOwnedProperty}};
    List<Ref<Agent>> agents;
    for (int index = 0; index < static_cast<int>(std::size(rows)); ++index) {
        // Indexes 0 to 4 give x from -4 to 4, two tiles apart, so the agents do not start on top
        // of each other.
        const Ref<Agent> agent = spawnAgent("Worker", at(static_cast<float>(index * 2 - 4), 4));
        agent->SetDefaultGoal(rows[index].defaultGoal);
        // Interests are emptied as well, so that they play no part in the choice.
        agent->interests = {};
        agents.add(agent);
    }
    runFor(500ms);
    for (int index = 0; index < agents.size(); ++index) {
        const Ref<Agent> agent = agents[index];
        EXPECT_EQ(agent->mostRecentGoalCode, rows[index].chosen) << "default goal " << rows[index].defaultGoal;
        // This has to hold before the first goal is read, and it also shows that a single goal is
        // on top of the brain.
        ASSERT_EQ(agent->brain->Goals.size(), 1);
        EXPECT_EQ(agent->brain->Goals[0]->goalCode, rows[index].chosen);
    }
}

// The agent has the "Guard" default, which the test above shows being chosen by an agent that can
// act, so DoNothing here comes from the dizziness. It stays active all the same.
TEST_F(GoalArbitrationTest, AnAgentThatCannotActDoesNothing) {
    startInArena();
    const Ref<Agent> agent = spawnAgent("Worker", at(3));
    agent->SetDefaultGoal("Guard");
    agent->dizzy = true;
    runFor(400ms);
    EXPECT_EQ(agent->mostRecentGoalCode, goalType::DoNothing);
    EXPECT_TRUE(agent->agentActive);
}

// The noise is made at x = 8, six tiles from the listener and twenty from the deaf one, with both
// on the same row. Only the nearer one may react, and it must remember this very noise.
TEST_F(GoalArbitrationTest, AListenerReactsToTheNoiseItHears) {
    startInArena();
    const Ref<Agent> listener = spawnAgent("Worker", at(2));
    const Ref<Agent> deaf = spawnAgent("Worker", at(-12));
    runFor(300ms);
    const Ref<Noise> noise = gc->spawnerMain->SpawnNoise({at(8), 0}, 1, {}, "");
    ASSERT_TRUE(noise);
    runFor(200ms);
    EXPECT_EQ(listener->mostRecentGoalCode, goalType::NoiseReact);
    EXPECT_EQ(listener->mostRecentNoise, noise);
    EXPECT_NE(deaf->mostRecentGoalCode, goalType::NoiseReact) << "7.4 reaches no farther";
}

}  // namespace
}  // namespace gorvanth

namespace gorvanth {
namespace {

// Looks inside the reaction and not only at its type: the plan must open with a turn towards the
// noise, followed by a pause, and the listener must be marked to go back to its position.
TEST_F(GoalArbitrationTest, AListenerThatSeesWhereANoiseCameFromTurnsToItAndPauses) {
    startInArena();
    const Ref<Agent> listener = spawnAgent("Worker", at(2));
    runFor(300ms);
    const Vec2 where = at(8);
    ASSERT_TRUE(gc->spawnerMain->SpawnNoise({where, 0}, 1, {}, ""));
    // The turn ends in the tick that first runs it, and leaves the plan on the next one: look at the first tick.
    ASSERT_TRUE(runUntil([&] { return bool(listener->brain->Goals[0].as<GoalNoiseReact>()); }, 1s));
    const Shared<GoalNoiseReact> reaction = listener->brain->Goals[0].as<GoalNoiseReact>();
    ASSERT_TRUE(reaction);
    EXPECT_EQ(reaction->goalState, "Active");
    EXPECT_EQ(listener->curTraversable, "IgnoreFireSpewer");
    EXPECT_TRUE(listener->goBackToPosition);
    // Two entries are needed before the plan is indexed below; further steps after them are
    // allowed.
    ASSERT_GE(reaction->SubGoals.size(), 2);
    EXPECT_EQ(reaction->SubGoals[0]->goalName, "RotateToPosition");
    EXPECT_EQ(reaction->SubGoals[1]->goalName, "Pause");
    EXPECT_EQ(reaction->SubGoals[0].as<GoalRotateToPosition>()->pos.xy(), where);
}

}  // namespace
}  // namespace gorvanth

namespace gorvanth {
namespace {

// Checks the target as well as the goal type, since a Battle code alone would not show whom the
// enemy is fighting.
TEST_F(GoalArbitrationTest, AnAgentThatHatesANearbyPlayerFightsIt) {
    const Ref<Agent> player = startInArena();
    const Ref<Agent> enemy = spawnAgent("Worker", at(3));
    runFor(300ms);
    enemy->node()->setRotation(180);  // facing the player, to the west
    // The hatred comes after the turn, so the enemy already faces the player when it first has a
    // reason to fight.
    enemy->relationships->SetRelHate(player, 10);
    ASSERT_TRUE(runUntil([&] { return enemy->mostRecentGoalCode == goalType::Battle; }, 2s));
    // The cast gives an empty reference if the first goal is of another type, hence the check
    // before battlingAgent is read.
    const Shared<GoalBattle> battle = enemy->brain->Goals[0].as<GoalBattle>();
    ASSERT_TRUE(battle);
    EXPECT_EQ(battle->battlingAgent, player);
    EXPECT_TRUE(enemy->agentActive);
}

}  // namespace
}  // namespace gorvanth

namespace gorvanth {
namespace {

// Both agents also have a default goal, "Wander" for the follower and "Guard" for the worker.
// Neither may be chosen: following a leader beats the first and a job beats the second.
TEST_F(GoalArbitrationTest, AFollowerFollowsAndAJobOutranksAPlainDefault) {
    const Ref<Agent> player = startInArena();
    const Ref<Agent> follower = spawnAgent("Worker", at(3));
    const Ref<Agent> worker = spawnAgent("Worker", at(-3));
    follower->SetDefaultGoal("Wander");
    follower->SetFollowing(player);
    worker->SetDefaultGoal("Guard");
    // The job's name and its code are separate fields, so both are set, and to the same job.
    worker->job = "GoHere";
    worker->jobCode = jobType::GoHere;
    runFor(400ms);
    EXPECT_EQ(follower->mostRecentGoalCode, goalType::Follow);
    EXPECT_EQ(worker->mostRecentGoalCode, goalType::DoJob);
    const Shared<GoalDoJob> job = worker->brain->Goals[0].as<GoalDoJob>();
    ASSERT_TRUE(job);
    EXPECT_EQ(job->curJobCode, jobType::GoHere);
}

}  // namespace
}  // namespace gorvanth

namespace gorvanth {
namespace {

// The agent gets the two things that could hold it back, the indoor retreat and a plain "Wander"
// default, before the haunting is spawned on it. It must flee nevertheless.
TEST_F(GoalArbitrationTest, AHauntingDrivesAwayEvenOneWhoRetreatedIndoorsAndLeavesItWanderingFar) {
    const Ref<Agent> player = startGame();  // flight from dangers is for ordinary floors
    const Ref<Agent> haunted = spawnAgent("Worker", player->curPosition + Vec2{1.5F, 0});
    runFor(300ms);
    haunted->retreatedIndoors = true;
    haunted->SetDefaultGoal("Wander");
    ASSERT_TRUE(gc->spawnerMain->SpawnDanger(haunted, "Haunting", "Huge"));
    ASSERT_TRUE(runUntil([&] { return haunted->mostRecentGoalCode == goalType::FleeDanger; }, 1s));
    EXPECT_TRUE(haunted->haunted);
    EXPECT_EQ(haunted->defaultGoal, "WanderFar");
    // The previous default goal is replaced too, so going back to it would not restore "Wander".
    EXPECT_EQ(haunted->previousDefaultGoal, "WanderFar");
}

}  // namespace
}  // namespace gorvanth

namespace gorvanth {
namespace {

// Shows both sides of one rule with a single haunting. While the follower has its Follow goal it
// ignores the danger, and once its goals are gone it must choose afresh and flee.
TEST_F(GoalArbitrationTest, AFollowerWhoseGoalsWereSweptAwayRunsFromAHaunting) {
    const Ref<Agent> player = startGame();
    const Ref<Agent> follower = spawnAgent("Worker", player->curPosition + Vec2{1.5F, 0});
    follower->SetFollowing(player);
    // The danger may only appear once Follow has been chosen; otherwise the follower might flee at
    // its first choice.
    ASSERT_TRUE(runUntil([&] { return follower->mostRecentGoalCode == goalType::Follow; }, 1s));
    ASSERT_TRUE(gc->spawnerMain->SpawnDanger(follower, "Haunting", "Huge"));
    runFor(500ms);
    ASSERT_EQ(follower->mostRecentGoalCode, goalType::Follow) << "one who follows stays with its leader";
    // What a teleport or a fall does to the goals, leaving the last goal's name as it was.
    follower->brain->Goals.clear();
    // The last goal code still says Follow at this point, so the wait can end only through a new
    // choice. No second danger is spawned: the first one must still be in effect.
    EXPECT_TRUE(runUntil([&] { return follower->mostRecentGoalCode == goalType::FleeDanger; }, 1s));
}

}  // namespace
}  // namespace gorvanth
