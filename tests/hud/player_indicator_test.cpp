// The label over a player.
#include "hud/widgets/player_indicator.h"

#include "support/game_test.h"

namespace gorvanth {
namespace {

// Moves a player, lets 0.1 seconds of the game run and expects the indicator linked from that
// player at the same x and 0.64 above its y, each within 0.01.
TEST_F(GameTest, ThePlayerIndicatorStaysOverItsPlayer) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<PlayerIndicator> indicator = player->playerIndicator;
    ASSERT_TRUE(indicator);
    EXPECT_EQ(indicator->agent, player);
    place(player, at(3, -2));
    runFor(0.1s);
    const Vec3 feet = player->tr->position();
    EXPECT_NEAR(indicator->tr->position().x, feet.x, 0.01F);
    EXPECT_NEAR(indicator->tr->position().y, feet.y + 0.64F, 0.01F);
}

}  // namespace
}  // namespace gorvanth
