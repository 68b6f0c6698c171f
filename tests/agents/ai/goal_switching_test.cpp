// Switching an agent's top goal, and the one byte that names that goal to the clients.
#include "agents/ai/brain_update.h"
#include "agents/relationships/relationships.h"
#include "goals_fixture.h"

namespace gorvanth {
namespace {

using GoalSwitchTest = GoalsTest;

TEST_F(GoalSwitchTest, TheNewGoalReplacesTheOldAndItsByteNamesItAgainOnAClient) {
    startInArena();
    const Ref<Agent> agent = spawnAgent("Worker", at(3));
    // The goal itself plays no further part; the call takes the agent out of the AI tick, so the
    // switches below are the test's own.
    assign(agent, makeShared<Goal>());
    struct Row {
        std::string name;
        goalType code;
        int goalByte;
        bool special;  ///< a goal that others take note of when they see the agent
    };
    // Names without a code of their own, such as Hide, share byte 0. The byte cannot bring them
    // back, so they return as an empty name with code None.
    const Row rows[] = {
        {"Battle", goalType::Battle, 1, true},
        {"Flee", goalType::Flee, 2, true},
        {"Follow", goalType::Follow, 4, false},
        {"DoJob", goalType::DoJob, 7, true},
        {"Guard", goalType::Guard, 10, false},
        {"RobotFollow", goalType::RobotFollow, 18, true},
        {"Tattle", goalType::Tattle, 22, false},
        {"Joke", goalType::Joke, 24, false},
        {"ListenToJokeNPC", goalType::ListenToJokeNPC, 25, false},
        {"CommitArson", goalType::CommitArson, 36, false},
        {"Hide", goalType::None, 0, false},
        {"InitialGoal", goalType::None, 0, false},
    };
    for (const Row& row : rows) {
        // Taken before the switch, because the new goal replaces the entry at index 0 and the old
        // one must be gone from the list.
        const Shared<Goal> previous = agent->brain->Goals[0];
        const Shared<Goal> goal = makeShared<Goal>(row.name, Agent::GetGoalCode(row.name));
        agent->brainUpdate->SwitchGoal(goal);
        ASSERT_EQ(agent->brain->Goals.size(), 1) << row.name;
        EXPECT_EQ(agent->brain->Goals[0], goal);
        EXPECT_FALSE(agent->brain->Goals.contains(previous));
        EXPECT_EQ(goal->agent, agent);
        EXPECT_EQ(goal->goalStateCode, goalStatus::Inactive) << "the next processing activates it";
        EXPECT_EQ(agent->mostRecentGoal, row.name);
        EXPECT_EQ(agent->mostRecentGoalCode, row.code) << row.name;
        EXPECT_EQ(agent->relationships->lastSawGoalSpecial, row.special) << row.name;

        agent->brainUpdate->SendMostRecentGoalByte();
        EXPECT_EQ(agent->mostRecentGoalByte(), row.goalByte) << row.name;
        // Both fields are overwritten first, so the values read back must come from the byte. For
        // Battle, byte 1 has to turn Sit into Battle again; without this step the sender's own
        // values would satisfy the checks.
        agent->mostRecentGoal = "Sit";
        agent->mostRecentGoalCode = goalType::Sit;
        agent->brainUpdate->RetrieveMostRecentGoalByte();
        EXPECT_EQ(agent->mostRecentGoal, row.goalByte == 0 ? std::string() : row.name);
        EXPECT_EQ(agent->mostRecentGoalCode, row.code);
    }
    // The table's highest byte is 36. The next one up names no goal and reads back like 0, as an
    // empty name and None.
    agent->setMostRecentGoalByte(37);
    agent->brainUpdate->RetrieveMostRecentGoalByte();
    EXPECT_EQ(agent->mostRecentGoal, "");
    EXPECT_EQ(agent->mostRecentGoalCode, goalType::None);
}

}  // namespace
}  // namespace gorvanth
