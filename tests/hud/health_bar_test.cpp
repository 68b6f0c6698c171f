// The health bar of a player on a floor that plays.
#include "hud/widgets/health_bar.h"

#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "menus/widgets/non_clickable_gui.h"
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

// The next floor wakes the bars while the interface is still hidden, as after a network game's home base: the
// portrait is built once the bar shows again, where it stayed a blank white square.
TEST_F(GameTest, APortraitAskedForWhileTheInterfaceIsHiddenIsBuiltWhenItShows) {
    const Ref<Agent> player = startInArena("Soldier");
    runFor(1s);
    const Ref<HealthBar> bar = player->healthBar;
    const Ref<Image> head = bar->face->find("Head")->get<Image>();
    const Ref<Image> hair = bar->face->find("Hair")->get<Image>();
    ASSERT_TRUE(head->sprite);
    head->sprite = nullptr;
    hair->sprite = nullptr;
    const Ref<Node> hud = gc->nonClickableGUI->node();
    hud->setActive(false);
    bar->RealStartB();
    runFrames(2);
    EXPECT_FALSE(head->sprite) << "nothing is built while it is hidden";
    hud->setActive(true);
    runFrames(2);
    EXPECT_TRUE(head->sprite);
    EXPECT_TRUE(hair->sprite);
}

/// The portrait's parts show the art's pixels at one size, so that a soldier's helmet covers his head as it does on the
/// floor, where it stood narrower than the head beneath it.
TEST_F(GameTest, ThePortraitsHeadAndWhatItWearsShowTheArtsPixelsAtOneSize) {
    for (const char* character : {"Soldier", "Cop"}) {
        SCOPED_TRACE(character);
        const Ref<Agent> player = startInArena(character);
        runFor(1s);
        const Ref<Node> face = player->healthBar->face;
        ASSERT_TRUE(face);
        const auto unitsPerPixel = [&](std::string_view part) {
            const Ref<Node> node = face->find(part);
            const Sprite* sprite = node->get<Image>()->sprite;
            EXPECT_TRUE(node->activeSelf() && sprite && !sprite->empty()) << part;
            return sprite ? node->get<RectNode>()->size().y / sprite->pixelSize().y : 0;
        };
        const float head = unitsPerPixel("Head");
        EXPECT_GT(head, 0);
        for (const std::string_view part : {"Eyes", "HeadPiece"}) {
            EXPECT_FLOAT_EQ(unitsPerPixel(part), head) << part;
        }
    }
}

}  // namespace
}  // namespace gorvanth
