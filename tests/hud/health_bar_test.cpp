// The health bar of a player on a floor that plays.
#include "hud/widgets/health_bar.h"

#include "effects/status_effects.h"
#include "engine/ui/label.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

float shown(Ref<Node> bar) {
    return bar->localScale().x;
}

TEST_F(GameTest, AHitShowsAtOnceAndTheSecondBarFollowsAfterAMoment) {
    const Ref<Agent> player = startInArena("Soldier");
    player->healthMax = 100;
    player->statusEffects->ChangeHealth(100 - player->health);
    runFor(3s);
    const Ref<HealthBar> bar = player->healthBar;
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->healthText->text, "Health: 100/100");

    player->statusEffects->ChangeHealth(-63);
    EXPECT_EQ(player->health, 37);
    EXPECT_EQ(bar->healthText->text, "Health: 37/100");
    runFor(0.5s);
    EXPECT_NEAR(shown(bar->dTr), 0.37F, 0.01F);
    EXPECT_FLOAT_EQ(shown(bar->dTr2), 1);
    runFor(2s);
    EXPECT_NEAR(shown(bar->dTr2), 0.37F, 0.01F);
}

TEST_F(GameTest, TheHealthTextStaysWithinZeroAndTheMaximum) {
    const Ref<Agent> player = startInArena("Soldier");
    runFor(1s);
    const Ref<HealthBar> bar = player->healthBar;
    const int most = toInt(player->healthMax);
    for (const auto& [health, text] : {std::pair{player->healthMax + 40, most}, {-12.0F, 0}, {55.7F, 55}}) {
        player->health = health;
        bar->UpdateHealthText();
        EXPECT_EQ(bar->healthText->text, fmt::format("Health: {}/{}", text, most));
    }
}

TEST_F(GameTest, SuperchargedHealthKeepsBothBarsFull) {
    const Ref<Agent> player = startInArena("Soldier");
    player->statusEffects->AddTrait("SuperchargeHealth");
    runFor(1s);
    player->statusEffects->ChangeHealth(-30);
    runFor(2s);
    EXPECT_FLOAT_EQ(shown(player->healthBar->dTr), 1);
    EXPECT_FLOAT_EQ(shown(player->healthBar->dTr2), 1);
}

}  // namespace
}  // namespace gorvanth
