#include "menus/screens/fader.h"

#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "level/load_level.h"
#include "menus/menu_gui.h"

namespace gorvanth {

namespace {

constexpr float kCurtainSpeed = 2.5f;
/// So fast that the clip is done almost at once.
constexpr float kCutSpeed = 100;
/// A second end of a fade within this many seconds is the same fade.
constexpr float kRepeatWindow = 2.0f;

/// Enables the animator and the canvas of an overlay or of the curtains, if it has them.
Ref<Animator> switchOn(Ref<Node> node) {
    if (!node) {
        return {};
    }
    if (const Ref<Canvas> canvas = node->get<Canvas>()) {
        canvas->setEnabled(true);
    }
    const Ref<Animator> animator = node->get<Animator>();
    if (animator) {
        animator->setEnabled(true);
    }
    return animator;
}

Ref<Fader> mainFader() {
    return gc->mainGUI->faderReal;
}

}  // namespace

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

void Fader::onAnimationEvent(std::string_view event) {
    if (event == "FadedOut") {
        FadedOut();
    }
}

}  // namespace gorvanth
