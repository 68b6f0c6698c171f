#include "menus/widgets/menu_scrolling_helper.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/math/scalar.h"
#include "engine/scene/frame.h"
#include "engine/scene/time.h"
#include "engine/ui/widgets/selectable.h"
#include "engine/ui/widgets/slider.h"
#include "menus/menu_gui.h"
#include "menus/widgets/ui_smooth_mover.h"

namespace gorvanth {
namespace {

/// Seconds after a pad move during which the column follows the selection.
constexpr float kRollingTime = 0.67f;

/// The engine's clocks start again from nought when it is reset, so a time kept from before would lie far ahead.
const PhaseHook kForget(Phase::Reset, [] { MenuScrollingHelper::_auto_rolling_able_time = 0.0f; });

}  // namespace

void MenuScrollingHelper::RefreashRollingAbleTime() {
    _auto_rolling_able_time = Time::realTime() + kRollingTime;
}

void MenuScrollingHelper::onUpdate() {
    if (Time::realTime() > _auto_rolling_able_time || Input::mouseHeld(0)) {
        smoothVelocity = 0;
        return;
    }
    if (!mainMenu || !mainMenu->curSelected || !scrollbar || !centerTR || !contentTR) {
        return;
    }
    const Ref<Node> selected = mainMenu->curSelected->node();
    if (selected->parent() != contentTR) {
        return;
    }
    const Vec3 offset = selected->position() - centerTR->position();
    selectionPosition = {offset.x, offset.y};
    float target = scrollbar->value();
    if (std::abs(selectionPosition.y) > smoothLimit) {
        target = std::clamp(scrollbar->value() + selectionPosition.y * smoothScale, 0.0F, 1.0F);
    }
    scrollbar->setValue(
        UISmoothMover::SpringStep(scrollbar->value(), target, smoothVelocity, smoothTime, Time::unscaledDeltaTime()));
}

}  // namespace gorvanth
