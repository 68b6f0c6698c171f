// A hostile agent keeps after the player it hates when the player slips behind a wall: it goes round the wall's end.
#include "agents/agent.h"
#include "agents/ai/brain.h"
#include "agents/relationships/relationships.h"
#include "core/consts.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/input/input.h"
#include "support/game_test.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

using ChaseAroundCornerTest = GameTest;

TEST_F(ChaseAroundCornerTest, AHostileAgentFollowsThePlayerRoundTheEndOfAWall) {
    const Ref<Agent> player = startInArena("Soldier");
    player->statusEffects->AddStatusEffect("Invincible");
    // A wall north and south, four tiles east of the middle, open only at its south end.
    constexpr int kWallX = 4;
    for (int y = -1; y <= 10; ++y) {
        const Vec2 wall = at(kWallX, static_cast<float>(y));
        gc->tileInfo->BuildWallTileAtPosition(wall.x, wall.y, wallMaterialType::Normal);
    }
    place(player, at(1, -3));
    const Ref<Agent> enemy = spawnAgent("Worker", at(8, -3));
    runFor(300ms);
    enemy->node()->setRotation(180);
    enemy->relationships->SetRelHate(player, 10);
    runFor(1s);
    ASSERT_EQ(enemy->mostRecentGoalCode, goalType::Battle);

    // The player runs north along the wall's west side, out of the enemy's sight behind it.
    engine::Input::post(engine::KeyEvent{.key = engine::Key::W, .down = true});
    const bool hidden = runUntil([&] { return player->tr->position().y >= at(0, 6).y; }, 4s);
    engine::Input::post(engine::KeyEvent{.key = engine::Key::W, .down = false});
    ASSERT_TRUE(hidden);
    ASSERT_LT(player->tr->position().x, at(kWallX).x);

    const bool caught = runUntil(
        [&] { return distance(enemy->tr->position().xy(), player->tr->position().xy()) < 1.5F * kTileSize; }, 15s);
    EXPECT_TRUE(caught) << "enemy at " << enemy->tr->position().x << "," << enemy->tr->position().y << ", player at "
                        << player->tr->position().x << "," << player->tr->position().y;
    EXPECT_LT(enemy->tr->position().x, at(kWallX).x) << "on the player's side of the wall";
    EXPECT_EQ(enemy->mostRecentGoalCode, goalType::Battle);
}

}  // namespace
}  // namespace gorvanth
