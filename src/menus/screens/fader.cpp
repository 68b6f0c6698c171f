#include "menus/screens/fader.h"

#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "level/load_level.h"
#include "menus/menu_gui.h"
#include "tutorial/cinematics.h"

namespace gorvanth {

namespace {

constexpr float kCurtainSpeed = 2.5f;
/// So fast that the clip is done almost at once.
constexpr float kCutSpeed = 100;
/// A second end of a fade within this many seconds is the same fade.
constexpr float kRepeatWindow = 2.0f;

/// Enables or disables the animator and what draws an overlay or the curtains: a canvas, or an image of its own.
Ref<Animator> switchTo(Ref<Node> node, bool on) {
    if (!node) {
        return {};
    }
    if (const Ref<Canvas> canvas = node->get<Canvas>()) {
        canvas->setEnabled(on);
    }
    if (const Ref<Image> image = node->get<Image>()) {
        image->setEnabled(on);
    }
    const Ref<Animator> animator = node->get<Animator>();
    if (animator) {
        animator->setEnabled(on);
    }
    return animator;
}

Ref<Animator> switchOn(Ref<Node> node) {
    return switchTo(node, true);
}

Ref<Fader> mainFader() {
    return gc->mainGUI->faderReal;
}

}  // namespace

/// The second overlay stands still until the giant bomb's flash switches it on.
void Fader::onCreate() {
    myImage = get<Image>();
    if (node()->name == "Fader2") {
        if (const Ref<Animator> animator = get<Animator>()) {
            animator->setEnabled(false);
        }
    }
}

void Fader::FadeIn() {
    if (const Ref<Animator> animator = switchOn(node())) {
        animator->speed = kCutSpeed;
        animator->play("FadeIn");
    }
    if (const Ref<Animator> curtains = switchOn(gc->mainGUI->curtains)) {
        curtains->play("CurtainsOpened");
    }
}

void Fader::CurtainsOpen() {
    if (const Ref<Animator> animator = switchOn(node())) {
        animator->speed = kCurtainSpeed;
        animator->play("FadeInFake");
    }
    // Curtains part only where they were seen to close, over the end of a floor. A floor opened from the menus or the
    // command line comes out of the plain black of its loading screen, and red curtains thrown up in front of it only
    // to part at once would show for a frame or two as a broken picture; there the black clears alone.
    if (const Ref<Animator> curtains = switchOn(gc->mainGUI->curtains)) {
        curtains->play(std::exchange(curtainsDrawnIn, false) ? "CurtainsOpen" : "CurtainsOpened");
    }
}

/// The screen is clear again: the overlay goes out of the way, of the eye and of the pointer.
void Fader::FadedIn() {
    RemoveLetterboxSides();
    const Ref<Node> main = mainFader()->node();
    switchTo(main, false);
    if (const Ref<CanvasGroup> group = main->get<CanvasGroup>()) {
        group->blocksRaycasts = false;
    }
}

void Fader::FadeOut() {
    gc->mainGUI->invInterface->HideCursorText();
    AddLetterboxSides();
    gc->levelEnded = true;
    if (const Ref<Animator> animator = switchOn(node())) {
        animator->speed = kCutSpeed;
        animator->play("FadeOut");
    }
}

void Fader::CurtainsClose() {
    gc->mainGUI->invInterface->HideCursorText();
    AddLetterboxSides();
    gc->levelEnded = true;
    if (const Ref<Animator> animator = switchOn(node())) {
        animator->speed = kCurtainSpeed;
        animator->play("FadeOutFake");
    }
    if (const Ref<Animator> curtains = switchOn(gc->mainGUI->curtains)) {
        curtains->play("CurtainsClose");
        curtainsDrawnIn = true;
    }
}

/// The level flow goes on behind the black screen: a restart, a saved run taken up, or the next floor.
void Fader::FadedOut() {
    const Ref<LoadLevel> loader = gc->loadLevel;
    if (recentlyFadedOut && !loader->doReturnToLevelEditor) {
        return;
    }
    loader->doReturnToLevelEditor = false;
    start(RecentlyFadedOut(), "RecentlyFadedOut");
    AddLetterboxSides();
    gc->audioHandler->StopAllSounds();
    if (!gc->menuGUI->titleScreen) {
        switchOn(gc->mainGUI->curtains);
        if (const Ref<Animator> animator = switchOn(mainFader()->node())) {
            animator->play("FadedOut");
        }
        gc->mainTimeScale = 1;
    }
    if (loader->restartingGame) {
        loader->RestartGame2();
    } else if (loader->continueGame) {
        gc->start(loader->ContinueGame2(), "ContinueGame2");
    } else if (loader->switchingLevel) {
        loader->LoadLevel2();
    }
}

Routine Fader::RecentlyFadedOut() {
    recentlyFadedOut = true;
    co_await seconds(kRepeatWindow);
    recentlyFadedOut = false;
}

void Fader::SkipCinematic() {
    gc->cinematics->SkipCinematic();
}

void Fader::onAnimationEvent(std::string_view event) {
    if (event == "FadedOut") {
        FadedOut();
    } else if (event == "FadedIn") {
        FadedIn();
    } else if (event == "Exploded") {
        Exploded();
    } else if (event == "SkipCinematic") {
        SkipCinematic();
    } else if (event == "FadedInStreaming") {
        FadedInStreaming();
    } else if (event == "FadedOutStreaming") {
        FadedOutStreaming();
    } else if (event == "StopAnim") {
        StopAnim();
    } else if (event == "StopFaderAnimLate") {
        start(StopFaderAnimLate(), "StopFaderAnimLate");
    } else if (event == "StopCurtainsAnimLate") {
        start(StopCurtainsAnimLate(), "StopCurtainsAnimLate");
    }
}

}  // namespace gorvanth
