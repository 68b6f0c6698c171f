// The reset that the pool gives an agent before it hands it out again.
#include "agents/agent.h"
#include "agents/body/agent_hitbox.h"
#include "agents/movement.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/physics/physics.h"
#include "items/inv_item.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

// Dirties a spawned agent, calls RevertAllVars on it and checks what falls back to a starting
// value and what survives. The id, agentCategories and prevItemList outlive the reset, while
// fights, the name, body changes and senses do not. For a player the outcome also depends on demo
// mode, in which its status effects stay although its movement is reset.
TEST_F(GameTest, AResetAgentKeepsNothingOfItsLifeButItsIdAndTheListsThatOutliveIt) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> agent = spawnAgent("Slum", at(3));
    const int id = agent->agentID;
    // Each field gets a value unlike its starting one, here 7 against -1, so that one the reset
    // overlooks shows up.
    agent->copBotAccosting = 7;
    agent->health = 3;
    agent->SetOpponent(player);
    agent->categories.add("Melee");
    // The two category lists part ways: categories is emptied, agentCategories is kept.
    agent->agentCategories.add("Kept");
    agent->RevertAllVars();

    EXPECT_EQ(agent->agentID, id);
    EXPECT_EQ(agent->copBotAccosting, -1);
    EXPECT_FLOAT_EQ(agent->health, 100);
    EXPECT_FALSE(agent->hasOpponent);
    EXPECT_EQ(agent->opponentID, -1);
    EXPECT_TRUE(agent->categories.empty());
    EXPECT_TRUE(agent->agentCategories.contains("Kept"));
    // The dummy agent is the resting value here, not an empty reference.
    EXPECT_EQ(agent->justHitByAgent, gc->dummyAgent);
    EXPECT_EQ(agent->agentName(), "");
    EXPECT_EQ(agent->movement->curPhysicsType, "ReallyNormal");
}

TEST_F(GameTest, AResetMakesTheBodyWholeAndTangibleAndKeepsTheListsOfTheRun) {
    startInArena("Soldier");
    const Ref<Agent> agent = spawnAgent("Slum", at(3));
    agent->agentSpriteTransform->setLocalScale({2, 2, 2});
    agent->node()->setLayer(5);
    agent->EnableHitboxes(false);
    agent->rigidBody2D->setKinematic(true);
    agent->extraLight = agent->node()->addChild("ExtraLight");
    const Ref<Node> lamp = agent->agentHitboxScript->heldItem2TR->find("LampLight");
    ASSERT_TRUE(lamp);
    lamp->setActive(true);
    // The size of 1 expected below relies on this list being empty when the agent spawned.
    agent->prevItemList.add(makeShared<InvItem>());
    agent->LOSRange = 5;
    agent->hearingRange = 3;
    // The agent serves as its own biter, as only the flag is looked at afterwards.
    agent->SetGettingBitByAgent(agent);
    agent->RevertAllVars();

    EXPECT_EQ(agent->agentSpriteTransform->localScale(), Vec3(1, 1, 1));
    EXPECT_EQ(agent->node()->layer(), 20);
    // Both colliders must be enabled after the reset, the one for the dead body as well as the
    // normal one.
    EXPECT_TRUE(agent->agentColliderNormal->enabled());
    EXPECT_TRUE(agent->agentColliderDead->enabled());
    EXPECT_FALSE(agent->rigidBody2D->isKinematic());
    // What is checked is that the agent lets go of its reference to the light.
    EXPECT_FALSE(agent->extraLight);
    EXPECT_FALSE(lamp->activeSelf());
    EXPECT_EQ(agent->prevItemList.size(), 1);
    EXPECT_FLOAT_EQ(agent->LOSRange, 13.44F);
    EXPECT_FLOAT_EQ(agent->hearingRange, 100);
    EXPECT_FALSE(agent->hasGettingBitByAgent);
}

TEST_F(GameTest, InDemoModeAPlayersResetLeavesItsComponentsAlone) {
    const Ref<Agent> player = startInArena("Soldier");
    player->statusEffects->AddStatusEffect("Fast");
    // Makes sure the effect took hold, so that finding it after the first reset means it was kept.
    ASSERT_TRUE(player->statusEffects->hasStatusEffect("Fast"));
    player->movement->curPhysicsType = "Ice";
    gc->demoMode = true;
    player->RevertAllVars();
    EXPECT_TRUE(player->statusEffects->hasStatusEffect("Fast"));
    EXPECT_EQ(player->movement->curPhysicsType, "ReallyNormal") << "movement is reset all the same";

    // The same player with the same effect is reset once more, so the mode is the only thing that
    // can explain the different outcome.
    gc->demoMode = false;
    player->RevertAllVars();
    EXPECT_FALSE(player->statusEffects->hasStatusEffect("Fast"));
}

}  // namespace
}  // namespace gorvanth
