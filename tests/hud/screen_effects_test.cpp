// The fader's flashes, the giant bomb's end and the side bars of wide screens, and the small helpers of the screen.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_events.h"
#include "engine/window/screen.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "hud/widgets/screen_helpers.h"
#include "level/load_level.h"
#include "menus/menu_gui.h"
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

// The end of a closing fade carries the level flow on once: a second end within two seconds is the same fade, unless
// the editor is to be returned to. On the title the black stays as it is and the game's time is left alone.
TEST_F(GameTest, AClosingFadeEndsOnceInTwoSecondsAndOnTheTitleLeavesTheBlackAndTheTimeAlone) {
    startInArena("Soldier");
    Fader& fader = *gc->mainGUI->faderReal;
    const Ref<Animator> animator = fader.node()->get<Animator>();
    gc->menuGUI->titleScreen = true;
    gc->mainTimeScale = 0;
    fader.FadedOut();
    EXPECT_TRUE(fader.recentlyFadedOut);
    EXPECT_FALSE(animator->isInState("FadedOut"));
    EXPECT_EQ(gc->mainTimeScale, 0);

    gc->menuGUI->titleScreen = false;
    fader.FadedOut();
    EXPECT_EQ(gc->mainTimeScale, 0) << "a repeat does nothing";
    gc->loadLevel->doReturnToLevelEditor = true;
    fader.FadedOut();
    EXPECT_FALSE(gc->loadLevel->doReturnToLevelEditor);
    EXPECT_TRUE(animator->isInState("FadedOut"));
    EXPECT_EQ(gc->mainTimeScale, 1);

    gc->mainTimeScale = 0;
    runFor(2.5s);
    EXPECT_TRUE(fader.recentlyFadedOut) << "the window counts game time, which stands still";
    gc->mainTimeScale = 1;
    runFor(2.5s);
    EXPECT_FALSE(fader.recentlyFadedOut);
    gc->mainTimeScale = 0;
    fader.FadedOut();
    EXPECT_EQ(gc->mainTimeScale, 1) << "after two seconds it acts again";
}

// Only a screen wider than 1.8 : 1 gets the side bars while it is black; the phone hides them altogether, and the
// character select keeps them when the fade would take them away.
TEST_F(GameTest, OnlyAScreenWiderThanItsLimitGetsSideBarsAndThePhoneNone) {
    const struct {
        Edition edition;
        int width;
        int height;
        bool bars;
    } rows[] = {
        {Edition::Desktop, 1800, 1000, false},
        {Edition::Desktop, 1280, 720, false},
        {Edition::Desktop, 2000, 1000, true},
        {Edition::Phone, 2000, 1000, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.width) + "x" + std::to_string(row.height) +
                     (row.edition == Edition::Phone ? " phone" : " desktop"));
        startInArena("Soldier", {.edition = row.edition});
        engine::Screen::setResolution(row.width, row.height, false);
        runFrames(2);
        Fader& fader = *gc->mainGUI->faderReal;
        const Ref<Node> letterbox = gc->mainGUI->node()->find("Letterbox");
        const auto barsShown = [&] {
            return letterbox->activeSelf() && letterbox->find("LetterboxLeft")->activeSelf() &&
                   letterbox->find("LetterboxRight")->activeSelf();
        };
        fader.AddLetterboxSides();
        EXPECT_EQ(barsShown(), row.bars);
        if (row.edition == Edition::Phone) {
            EXPECT_FALSE(letterbox->activeSelf());
        }
        gc->mainGUI->openedCharacterSelect = true;
        fader.RemoveLetterboxSides();
        EXPECT_EQ(barsShown(), row.bars) << "the character select keeps them";
        gc->mainGUI->openedCharacterSelect = false;
        fader.RemoveLetterboxSides();
        EXPECT_FALSE(barsShown());
    }
    engine::Screen::setResolution(1280, 720, false);
}

// A split flash in the frame of a floor's opening, such as a guest's blinding gadget sends, takes the place of the
// opening's fade-in on the same overlay; the screen still ends clear, without the side bars of a fade.
TEST_F(GameTest, ASplitFlashThatCutsTheOpeningShortStillTakesTheSideBarsAndTheOverlayAway) {
    startGame({.floor = 1});
    engine::Screen::setResolution(2000, 1000, false);
    runFrames(2);
    gc->loadLevel->NextLevel();
    ASSERT_TRUE(runUntil([] { return !levelIsPlayable(); }, 60s));
    Fader& fader = *gc->mainGUI->faderReal;
    const Ref<Animator> animator = fader.node()->get<Animator>();
    ASSERT_TRUE(runUntil([&] { return animator->isInState("FadeInFake") || animator->isInState("FadeIn"); }, 60s));
    fader.FadeSplit();
    ASSERT_TRUE(runUntil([] { return levelIsPlayable(); }, 60s));
    runFor(2s);
    const Ref<Node> letterbox = gc->mainGUI->node()->find("Letterbox");
    EXPECT_FALSE(letterbox->find("LetterboxLeft")->activeSelf());
    EXPECT_FALSE(letterbox->find("LetterboxRight")->activeSelf());
    EXPECT_FALSE(fader.node()->get<Canvas>()->enabled());
    EXPECT_FALSE(animator->enabled());
    engine::Screen::setResolution(1280, 720, false);
}

// A split flash that comes while a floor's closing fade-out runs, such as a guest's blinding gadget sends at any
// moment, must not swallow the change of floor that the end of the fade-out carries on: the next floor opens, its
// opening fade ends and the pointer is free again.
TEST_F(GameTest, ASplitFlashDuringAFloorsClosingFadeStillLeadsToTheNextFloorAndFreesThePointer) {
    startGame({.floor = 1});
    engine::Screen::setResolution(2000, 1000, false);
    runFrames(2);
    const int floor = gc->sessionDataBig->curLevel;
    Fader& fader = *gc->mainGUI->faderReal;
    const Ref<Animator> animator = fader.node()->get<Animator>();
    gc->loadLevel->NextLevel();
    ASSERT_TRUE(runUntil([&] { return animator->isInState("FadeOutFake"); }, 10s));
    runFrames(3);
    fader.FadeSplit();
    ASSERT_TRUE(runUntil([&] { return gc->sessionDataBig->curLevel == floor + 1 && levelIsPlayable(); }, 60s))
        << "the floor stays " << gc->sessionDataBig->curLevel;
    ASSERT_TRUE(runUntil([&] { return !animator->enabled(); }, 10s)) << "the opening fade ends";
    const Ref<Node> letterbox = gc->mainGUI->node()->find("Letterbox");
    EXPECT_FALSE(letterbox->find("LetterboxLeft")->activeSelf());
    EXPECT_FALSE(fader.node()->get<Canvas>()->enabled());
    for (const engine::UiHit& hit : engine::UiEvents::raycast(engine::Screen::size() / 2.0F)) {
        EXPECT_FALSE(hit.node->isChildOf(fader.node())) << "the pointer is caught by " << hit.node->name;
    }
    EXPECT_EQ(gc->mainTimeScale, 1);
    engine::Screen::setResolution(1280, 720, false);
}

/// What the pointer meets first at a point of the screen.
Ref<Node> topHit(Vec2 at) {
    const List<engine::UiHit> hits = engine::UiEvents::raycast(at);
    return hits.empty() ? Ref<Node>() : hits.first().node;
}

// From the start until the first floor has faded in, the black of the opening lies over the floor, the panels and the
// touch controls for the pointer too; the fade-ins of later floors hold nothing.
TEST_F(GameTest, TheOpeningsBlackHoldsThePointerUntilTheFirstFloorHasFadedInAndNeverAgain) {
    for (const Edition edition : {Edition::Desktop, Edition::Phone}) {
        SCOPED_TRACE(edition == Edition::Phone ? "phone" : "desktop");
        launch({.floor = 1, .edition = edition});
        ASSERT_TRUE(runUntil(levelIsPlayable, 60s));
        const Ref<Node> fader = gc->mainGUI->fader;
        const Vec2 middle = engine::Screen::size() / 2.0F;
        const Ref<Node> toolbarSlot = gc->mainGUI->toolbar->find("ToolbarSlot (0)");
        EXPECT_EQ(topHit(middle), fader);
        EXPECT_EQ(topHit(middleOf(toolbarSlot)), fader);
        waitForFadeIn();
        EXPECT_NE(topHit(middle), fader);
        const Ref<Node> reached = topHit(middleOf(toolbarSlot));
        EXPECT_TRUE(reached == toolbarSlot || reached->isChildOf(toolbarSlot)) << reached->name;

        gc->loadLevel->NextLevel();
        ASSERT_TRUE(runUntil([] { return !levelIsPlayable(); }, 10s));
        ASSERT_TRUE(runUntil(levelIsPlayable, 60s));
        EXPECT_TRUE(fader->get<Canvas>()->enabled()) << "the next floor fades in";
        EXPECT_NE(topHit(middle), fader);
    }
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
