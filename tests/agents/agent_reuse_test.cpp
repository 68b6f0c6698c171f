// The reset that the pool gives an agent before it hands it out again.
#include "agents/agent.h"
#include "agents/movement.h"
#include "core/game_controller.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

TEST_F(GameTest, AResetAgentKeepsNothingOfItsLifeButItsIdAndTheListsThatOutliveIt) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> agent = spawnAgent("Slum", at(3));
    const int id = agent->agentID;
    agent->copBotAccosting = 7;
    agent->health = 3;
    agent->SetOpponent(player);
    agent->categories.add("Melee");
    agent->agentCategories.add("Kept");
    agent->RevertAllVars();

    EXPECT_EQ(agent->agentID, id);
    EXPECT_EQ(agent->copBotAccosting, -1);
    EXPECT_FLOAT_EQ(agent->health, 100);
    EXPECT_FALSE(agent->hasOpponent);
    EXPECT_EQ(agent->opponentID, -1);
    EXPECT_TRUE(agent->categories.empty());
    EXPECT_TRUE(agent->agentCategories.contains("Kept"));
    EXPECT_EQ(agent->justHitByAgent, gc->dummyAgent);
    EXPECT_EQ(agent->agentName(), "");
    EXPECT_EQ(agent->movement->curPhysicsType, "ReallyNormal");
}

}  // namespace
}  // namespace gorvanth
