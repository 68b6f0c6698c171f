// The brain in a running floor: a hostile agent closes in on the player it hates.
#include "agents/relationships/relationships.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

using AIInGameTest = GameTest;

TEST_F(AIInGameTest, AHostileAgentClosesInOnThePlayer) {
    const Ref<Agent> player = startInArena();
    const Ref<Agent> enemy = spawnAgent("Worker", at(8));
    runFor(300ms);
    enemy->node()->setRotation(180);
    enemy->relationships->SetRelHate(player, 10);
    const float before = distance(enemy->tr->position().xy(), player->tr->position().xy());
    runFor(3s);
    EXPECT_EQ(enemy->mostRecentGoalCode, goalType::Battle);
    EXPECT_LT(distance(enemy->tr->position().xy(), player->tr->position().xy()), before - 1);
}

}  // namespace
}  // namespace gorvanth
