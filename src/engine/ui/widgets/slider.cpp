/*
 * Turns a pointer position into a value along a track, and a value into the anchors of a handle. A
 * press goes through the same onDrag as a later movement, and onDrag ends in setValue, which
 * clamps, moves the parts and signals a change. The bar also keeps a grip, so that a handle caught
 * off its middle does not jump.
 */
#include "engine/ui/widgets/slider.h"

#include "engine/ui/rect_node.h"

namespace gorvanth::engine {
namespace {

/// Keeps the handle of a very long list large enough to hold.
constexpr float kSmallestHandle = 0.12F;

/// Where the pointer is along the parent of a handle, with 0 and 1 at its ends.
float shareOfTrack(Ref<RectNode> handle, Axis axis, const PointerEvent& event) {
    const Ref<RectNode> track = handle->node()->parent()->get<RectNode>();
    const Rect area = track->rect();
    const float length = along(area.size(), axis);
    // The share is not clamped here: a pointer beyond the track gives less than 0 or more than 1,
    // and setValue limits it. A track without length gives 0.
    return length > 0 ? along(track->screenToLocal(event.position, event.camera) - area.min(), axis) / length : 0;
}

void anchorBetween(Ref<RectNode> part, Axis axis, float from, float to) {
    if (part) {
        Vec2 min{0, 0};
        Vec2 max{1, 1};
        along(min, axis) = from;
        along(max, axis) = to;
        part->setAnchors(min, max);
    }
}

}  // namespace

void Slider::setValue(float value, Notify notify) {
    value = clamp(std::isnan(value) ? minValue : value, minValue, maxValue);
    const float before = std::exchange(value_, wholeNumbers ? std::round(value) : value);
    // The parts are placed even when the value stays the same, so that setting it again after a
    // change of the limits moves them.
    anchorBetween(fill, axis, 0, normalizedValue());
    anchorBetween(handle, axis, normalizedValue(), normalizedValue());
    if (value_ != before && notify == Notify::Yes) {
        onValueChanged(value_);
    }
}

void Slider::onPointerDown(const PointerEvent& event) {
    Selectable::onPointerDown(event);
    onDrag(event);
}

void Slider::onDrag(const PointerEvent& event) {
    if (accepts(event) && (handle || fill)) {
        setValue(lerp(minValue, maxValue, shareOfTrack(handle ? handle : fill, axis, event)));
    }
}

void ScrollBar::setValue(float value, Notify notify) {
    if (std::isnan(value) || clamp01(value) == value_) {
        return;
    }
    value_ = clamp01(value);
    placeHandle();
    if (notify == Notify::Yes) {
        onValueChanged(value_);
    }
}

void ScrollBar::setSize(float size) {
    size_ = clamp01(size);
    placeHandle();
}

void ScrollBar::onPointerDown(const PointerEvent& event) {
    Selectable::onPointerDown(event);
    if (!accepts(event) || !handle) {
        return;
    }
    // The handle travels over what it leaves free of the track. With value 1 and size 0.2 its
    // middle is at 0.8 + 0.1 = 0.9.
    const float middle = value_ * (1 - shownSize()) + shownSize() / 2;
    grip_ = shareOfTrack(handle, axis, event) - middle;
    // The press missed the handle, so its middle is brought under the pointer.
    if (std::abs(grip_) > shownSize() / 2) {
        grip_ = 0;
        onDrag(event);
    }
}

void ScrollBar::onDrag(const PointerEvent& event) {
    // A handle that fills the track has nowhere to go, and the division below would be by zero.
    if (accepts(event) && handle && shownSize() < 1) {
        setValue((shareOfTrack(handle, axis, event) - grip_ - shownSize() / 2) / (1 - shownSize()));
    }
}

void ScrollBar::placeHandle() {
    const float start = value_ * (1 - shownSize());
    anchorBetween(handle, axis, start, start + shownSize());
}

float ScrollBar::shownSize() const {
    // size() still returns the true share: 0.05 is drawn as 0.12.
    return std::max(size_, kSmallestHandle);
}

}  // namespace gorvanth::engine
