#include "menus/characters/panel_text_scroll.h"

#include <algorithm>

#include "engine/scene/time.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"

namespace gorvanth {

namespace {

/// A text stands this long at its top and at its end before it moves on by itself (seconds of real time).
constexpr float kRestAtEnds = 3;
/// After the player has scrolled, the text stays where it was put for this long.
constexpr float kRestAfterPlayer = 8;
/// Running on by itself, in the text's own units a second: about a line of the stats.
constexpr float kRunSpeed = 60;
/// A notch of the wheel, in the text's own units: some three lines.
constexpr float kWheelStep = 130;

}  // namespace

float PanelTextScroll::overflow() const {
    if (!text) {
        return 0;
    }
    const Ref<RectNode> rect = text->node()->get<RectNode>();
    // Blank lines that end the text are nothing to scroll to: a text ends with them when the last of its counters
    // are empty.
    return std::max(0.0F, text->inkedHeight() - rect->size().y);
}

void PanelTextScroll::scrollToEnd() {
    scrollBy(overflow());
}

void PanelTextScroll::scrollBy(float units) {
    if (!text) {
        return;
    }
    text->scroll.y = std::clamp(text->scroll.y + units, 0.0F, overflow());
    waiting_ = kRestAfterPlayer;
}

void PanelTextScroll::onLateUpdate() {
    if (!text) {
        return;
    }
    if (text->text != shownText_) {
        shownText_ = text->text;
        text->scroll.y = 0;
        waiting_ = kRestAtEnds;
    }
    const float end = overflow();
    if (end <= 0) {
        text->scroll.y = 0;
        return;
    }
    if (waiting_ > 0) {
        waiting_ -= Time::unscaledDeltaTime();
        return;
    }
    if (text->scroll.y >= end) {
        text->scroll.y = 0;
    } else {
        text->scroll.y = std::min(end, text->scroll.y + kRunSpeed * Time::unscaledDeltaTime());
    }
    if (text->scroll.y <= 0 || text->scroll.y >= end) {
        waiting_ = kRestAtEnds;
    }
}

void PanelTextScroll::onWheel(const PointerEvent& event) {
    scrollBy(-event.wheel * kWheelStep);
}

void PanelTextScroll::onDrag(const PointerEvent& event) {
    if (!text) {
        return;
    }
    // The text follows the finger: pulled up, it shows what lies further down.
    const Ref<RectNode> rect = text->node()->get<RectNode>();
    const Vec2 moved = rect->screenToLocal(event.position, event.camera) -
                       rect->screenToLocal(event.position - event.delta, event.camera);
    scrollBy(moved.y);
}

}  // namespace gorvanth
