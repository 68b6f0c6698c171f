// Agents as they start on a floor.
#include "agents/agent.h"
#include "agents/ai/brain.h"
#include "core/game_controller.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "support/game_test.h"
#include "world/objects/operating_bar.h"

namespace gorvanth {
namespace {

TEST_F(GameTest, ASoldierStartsFloorOneArmedAndAwake) {
    const Ref<Agent> player = startInArena("Soldier");
    EXPECT_FLOAT_EQ(player->health, 100);
    EXPECT_FLOAT_EQ(player->healthMax, 100);
    const Shared<InvItem> grenades = player->inventory->FindItem("Grenade");
    ASSERT_TRUE(grenades);
    EXPECT_EQ(grenades->invItemCount, 5);
    EXPECT_TRUE(player->inventory->FindItem("MachineGun"));
    EXPECT_TRUE(player->brain->active);
    EXPECT_TRUE(gc->agentFixedUpdateList.contains(player));
    EXPECT_TRUE(player->didStartReal);
    EXPECT_TRUE(player->operatingBar);
    EXPECT_EQ(player->justHitByAgent, gc->dummyAgent);
    EXPECT_FALSE(player->hasJustHitByAgent);
}

TEST_F(GameTest, APersonStartsWithAHealthBarAndThinks) {
    startInArena("Soldier");
    const Ref<Agent> npc = spawnAgent("Slum", at(3));
    EXPECT_TRUE(npc->didStartReal);
    EXPECT_TRUE(npc->agentHealthBar);
    EXPECT_TRUE(npc->brain->active);
    EXPECT_TRUE(gc->activeBrainAgentList.contains(npc));
    EXPECT_FALSE(npc->description.empty());
    npc->SetBrainActive(false);
    EXPECT_FALSE(gc->activeBrainAgentList.contains(npc));
    EXPECT_FALSE(gc->agentFixedUpdateList.contains(npc));
}

}  // namespace
}  // namespace gorvanth
