// The fader's flashes and the giant bomb's end, and the small helpers of the screen.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/window/screen.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "hud/widgets/screen_helpers.h"
#include "menus/screens/fader.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

TEST_F(GameTest, TheGiantBombsFlashEndsWithThePlayerDeadByTheBomb) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Node> overlay = gc->mainGUI->node()->find("Fader2");
    ASSERT_TRUE(overlay);
    Fader& fader = *overlay->get<Fader>();
    EXPECT_EQ(fader.myImage, overlay->get<Image>());
    EXPECT_FALSE(overlay->get<Animator>()->enabled());
    fader.GiantExplosionFade();
    EXPECT_TRUE(overlay->get<Animator>()->enabled());
    EXPECT_TRUE(overlay->get<Canvas>()->enabled());
    EXPECT_TRUE(overlay->get<Animator>()->isInState("GiantExplosionFade"));
    runFor(3s);
    EXPECT_TRUE(player->dead());
    EXPECT_EQ(player->deathMethod, "GiantBomb");
    EXPECT_EQ(player->deathKiller, "Self");
}

TEST_F(GameTest, AStreamingOverlayGoesBlackAndClearAgain) {
    startInArena("Soldier");
    Fader& fader = *gc->mainGUI->faderReal;
    fader.fadingOutStreaming = true;
    fader.FadedOutStreaming();
    EXPECT_FALSE(fader.fadingOutStreaming);
    EXPECT_TRUE(fader.fadedOutStreaming);
    EXPECT_TRUE(gc->mainGUI->invInterface->noCursorText);
    fader.node()->get<Animator>()->setEnabled(false);
    runFrames(2);
    EXPECT_TRUE(fader.node()->get<Animator>()->enabled());
    fader.fadingInStreaming = true;
    fader.FadedInStreaming();
    EXPECT_FALSE(fader.fadingInStreaming);
    EXPECT_FALSE(gc->mainGUI->invInterface->noCursorText);
}

TEST_F(GameTest, ABackgroundKeepsItsScaleOnTheScreenItWasMadeFor) {
    startInArena("Soldier");
    const Ref<Node> node = Node::create("Background");
    BackgroundSizeKeeper& keeper = *node->add<BackgroundSizeKeeper>();
    keeper._target_xy = static_cast<float>(Screen::height()) / static_cast<float>(Screen::width());
    runFrames(1);
    EXPECT_NEAR(node->localScale().x, 1, 1e-5);
    EXPECT_NEAR(node->localScale().y, 1, 1e-5);
    keeper._target_xy = 0.5f * static_cast<float>(Screen::height()) / static_cast<float>(Screen::width());
    runFrames(1);
    EXPECT_NEAR(node->localScale().x, 2, 1e-4);
    EXPECT_NEAR(node->localScale().y, 1, 1e-4);
}

TEST(NotificationTest, ItFiresAtTheTimeOfDaySoManyDaysOn) {
    const NotificationInfo today{.hour = 9, .minute = 30, .second = 0};
    NotificationInfo later = today;
    later.day = 2;
    const std::int64_t now = 1'700'000'000;
    EXPECT_EQ(notificationTime(later, now) - notificationTime(today, now), 2 * 24 * 60 * 60);
}

}  // namespace
}  // namespace gorvanth
