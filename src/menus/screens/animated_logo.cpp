/*
 * Builds the title label under a transparent, inactive group, and puts on that one node both the
 * component and the animator holding its clip. The clip names an event for its end;
 * onAnimationEvent matches that name and tells the tutorial through the game controller.
 */
#include "menus/screens/animated_logo.h"

#include "core/game_controller.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/ui/widget.h"
#include "hud/maingui/hud_layout.h"
#include "tutorial/tutorial.h"

namespace gorvanth {

namespace {

using engine::Align;
using engine::Widget;

constexpr float kTitleSize = 140;

/// Grows from far away into place, holds, and fades out; the tutorial goes on at its end.
const engine::ClipSet kLogoClips{
    engine::Clip("AnimatedLogo", 3).smooth().scale({3, 1, 1, 1}).alpha({0, 1, 1, 0}).eventAtEnd("FinishedAnimating"),
};

}  // namespace

void AnimatedLogo::FinishedAnimating() {
    gc->tutorial->LogoFinished();
}

void AnimatedLogo::onAnimationEvent(std::string_view event) {
    // Must match the name given to the clip's eventAtEnd, or the tutorial is not told that the
    // logo has finished.
    if (event == "FinishedAnimating") {
        FinishedAnimating();
    }
}

void buildAnimatedLogo(Ref<Node> mainGUIRoot) {
    // Alpha 0 is also the clip's first key, so the fade-in starts without a jump.
    const Widget logo = Widget(mainGUIRoot).group("AnimatedLogo").alpha(0);
    logo.canvas(hud_order::kFader + 1);
    logo.label("LogoText", "GORVANTH")
        .size({1400, 220})
        .at(Align::Center)
        .fontSize(kTitleSize)
        .bold()
        .noWrap()
        .align(Align::Center)
        .outlined();
    logo.node()->add<AnimatedLogo>();
    const Ref<engine::Animator> clips = logo.node()->add<engine::Animator>();
    clips->setClips(kLogoClips);
    logo.node()->setActive(false);
}

}  // namespace gorvanth
