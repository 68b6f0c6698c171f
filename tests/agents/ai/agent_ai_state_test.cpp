// An agent's AI state: goal and job names, path destinations and the ground its paths may cross.
#include "engine/paths/seeker.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

// Lookups by name are case-sensitive, and a goal name that matches nothing gives None.
TEST(AgentAIStateTest, GoalAndJobNamesMatchExactly) {
    EXPECT_EQ(Agent::GetGoalCode("NoiseReact"), goalType::NoiseReact);
    EXPECT_EQ(Agent::GetGoalCode("noisereact"), goalType::None);
    EXPECT_EQ(Agent::GetGoalCode("CommitArson"), goalType::CommitArson);
    EXPECT_EQ(Agent::GetJobCode("UseATM"), jobType::UseATM);
    EXPECT_EQ(Agent::GetCodeFromJob(0), "None");
    EXPECT_EQ(Agent::GetCodeFromJob(11), "UseATM");
    // 12 and -1 have no job name and give an empty string, which is not the same as the "None" of
    // code 0.
    EXPECT_EQ(Agent::GetCodeFromJob(12), "");
    EXPECT_EQ(Agent::GetCodeFromJob(-1), "");
}

using AgentAIStateGameTest = GameTest;

TEST_F(AgentAIStateGameTest, ADestinationObjectMustMoveOnBothAxesToAskForANewPath) {
    startInArena();
    const Ref<Agent> walker = spawnAgent("Worker", at(2));
    const Ref<Agent> target = spawnAgent("Worker", at(5));
    walker->SetFinalDestObject(target);
    EXPECT_TRUE(walker->newTargetPosition);
    walker->newTargetPosition = false;
    // Only x changes here, so the flag that was cleared by hand must stay false.
    target->node()->setPositionXY(target->node()->position().xy() + Vec2{1, 0});
    walker->SetFinalDestObject(target);
    EXPECT_FALSE(walker->newTargetPosition);
    // Now x and y both differ from the earlier destination, whichever of the two calls it is
    // measured from.
    target->node()->setPositionXY(target->node()->position().xy() + Vec2{1, 1});
    walker->SetFinalDestObject(target);
    EXPECT_TRUE(walker->newTargetPosition);

    walker->newTargetPosition = false;
    // A shift of a millionth of a unit counts as the same place.
    walker->SetFinalDestPosition(walker->previousFinalDestPosition + Vec3{0.000001F, 0, 0});
    EXPECT_FALSE(walker->newTargetPosition);
}

TEST_F(AgentAIStateGameTest, AnOpponentMarksBothSidesAsInCombatForSixSeconds) {
    startInArena();
    const Ref<Agent> fighter = spawnAgent("Worker", at(2));
    const Ref<Agent> other = spawnAgent("Worker", at(5));
    fighter->SetOpponent(other);
    EXPECT_EQ(fighter->opponentID, other->agentID);
    // No frame has run since the call, so the full six seconds are still on the clock for both
    // sides.
    for (const Ref<Agent>& side : {fighter, other}) {
        EXPECT_TRUE(side->inCombatRecently);
        EXPECT_FLOAT_EQ(side->inCombatRecentlyTime, 6);
    }
    fighter->SetOpponent({});
    EXPECT_FALSE(fighter->hasOpponent);
    EXPECT_EQ(fighter->opponentID, -1);
    EXPECT_TRUE(fighter->inCombatRecently) << "clearing the opponent leaves the mark to run out";
    EXPECT_TRUE(other->inCombatRecently);
}

TEST_F(AgentAIStateGameTest, TraversalTypesGiveTheirMasks) {
    startInArena();
    const Ref<Agent> agent = spawnAgent("Worker", at(2));
    // A fixed owner and no employer keep the rows comparable, since the cases at the end show that
    // an agent's state changes the mask too.
    agent->ownerID = 0;
    agent->hasEmployer = false;
    struct Row {
        std::string type;
        int mask;
    };
    // 4095 has the twelve lowest bits set, and the other known types clear some of them: NoLasers
    // is 4095 - 48, so bits 16 and 32 are off. An unknown type gives 0.
    const Row rows[] = {{"TraverseAll", 4095}, {"AttackFlee", 2007}, {"IgnoreFireSpewer", 1927},
                        {"NoLasers", 4047},    {"Nonsense", 0},      {"AttackingDangerousObject", 4055}};
    for (const Row& row : rows) {
        agent->SetTraversable(row.type);
        EXPECT_EQ(agent->pathSeeker->traversableTags, row.mask) << row.type;
    }
    agent->SetTraversable("AttackFlee");
    // An empty type is ignored: both the name and the mask of the previous call stay.
    agent->SetTraversable("");
    EXPECT_EQ(agent->curTraversable, "AttackFlee");
    EXPECT_EQ(agent->pathSeeker->traversableTags, 2007);

    // The same type gives different masks by state: 3975 is 4095 - 120 for the zombified agent,
    // 1975 is 4095 - 2120 for the employed enforcer. The owner stays 3 in both.
    agent->zombified = true;
    agent->ownerID = 3;
    agent->SetTraversable("Normal");
    EXPECT_EQ(agent->pathSeeker->traversableTags, 3975);
    agent->zombified = false;
    agent->hasEmployer = true;
    agent->enforcer = true;
    agent->SetTraversable("Normal");
    EXPECT_EQ(agent->pathSeeker->traversableTags, 1975);
}

}  // namespace
}  // namespace gorvanth
