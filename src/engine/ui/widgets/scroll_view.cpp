/*
 * Scrolls by moving the content's anchored position inside the viewport. The offset is not stored
 * but worked out from the two rectangles, and drags, wheel, bars and coasting all change it
 * through moveTo, which refreshes the bars and then announces the move. During a drag onLateUpdate
 * measures the velocity; afterwards coast uses it up or springs the content back.
 */
#include "engine/ui/widgets/scroll_view.h"

#include "engine/ui/rect_node.h"
#include "engine/ui/widgets/slider.h"

namespace gorvanth::engine {
namespace {

constexpr float kRestingSpeed = 4;
constexpr float kSmallestMove = 0.01F;
/// How quickly, per second, the velocity follows a drag.
constexpr float kDragFollow = 14;
constexpr float kSpringTime = 0.08F;
constexpr float kSpringRest = 0.5F;
/// The share of a drag past the end that moves elastic content.
constexpr float kGive = 0.35F;

/// Between a movement of the content and the change of the offset, either way.
Vec2 flipped(Vec2 vector) {
    // Content that moves left raises the horizontal offset, while content that moves up raises the
    // vertical one, so only x changes sign.
    return {-vector.x, vector.y};
}

Rect boundsInParent(Ref<RectNode> rect) {
    return Affine::ofNode(*rect->node()).boundsOf(rect->rect());
}

}  // namespace

void ScrollView::attach(Ref<ScrollBar> bar) {
    (bar->axis == Axis::Vertical ? verticalBar_ : horizontalBar_) = bar;
    bar->onValueChanged.add([view = Ref<ScrollView>(this), axis = bar->axis](float value) {
        // Without this flag, a value set by updateBars would come back through setPosition, which
        // stops the movement and so would end coasting.
        if (view && !view->updatingBars_) {
            view->setPosition(axis, value);
        }
    });
}

Vec2 ScrollView::offset() const {
    const Rect view = viewport->rect();
    const Rect bounds = boundsInParent(content);
    // Zero when the top left corners meet; it grows as the content goes left and up.
    return {view.x - bounds.x, bounds.max().y - view.max().y};
}

Vec2 ScrollView::range() const {
    const Vec2 excess = boundsInParent(content).size() - viewport->size();
    return {std::max(excess.x, 0.0F), std::max(excess.y, 0.0F)};
}

float ScrollView::position(Axis axis) const {
    const float share = inverseLerp(0, along(range(), axis), along(offset(), axis));
    return axis == Axis::Vertical ? 1 - share : share;
}

void ScrollView::setPosition(Axis axis, float position) {
    // The range depends on the content's size, so pending layout is done first.
    layOut(content->node());
    Vec2 target = offset();
    along(target, axis) = along(range(), axis) * (axis == Axis::Vertical ? 1 - position : position);
    setOffset(target);
}

void ScrollView::setOffset(Vec2 offset) {
    stopMovement();
    moveTo(clamped(offset));
}

void ScrollView::reveal(Ref<RectNode> target) {
    layOut(content->node());
    const Rect view = viewport->rect();
    const Rect pixels = target->screenRect();
    const Vec2 min = viewport->screenToLocal(pixels.min());
    const Vec2 max = viewport->screenToLocal(pixels.max());
    // Shifts by the smallest amount that brings the target into view, and by 0 if it is there
    // already. A target larger than the view is aligned by its left and top edges.
    const Vec2 shift{std::min(min.x - view.x, std::max(max.x - view.max().x, 0.0F)),
                     std::min(view.max().y - max.y, std::max(view.y - min.y, 0.0F))};
    setOffset(offset() + shift);
}

void ScrollView::onDragPossible(const PointerEvent& /*event*/) {
    stopMovement();
}

void ScrollView::onBeginDrag(const PointerEvent& event) {
    if (event.button != PointerButton::Left || isDragging()) {
        return;
    }
    dragPointer_ = event.pointerId;
    // Goes back to where the pointer was before this event, so the movement that started the drag
    // counts too.
    dragStart_ = viewport->screenToLocal(event.position - event.delta, event.camera);
    offsetAtDragStart_ = lastOffset_ = offset();
    onDragging(true);
}

void ScrollView::onDrag(const PointerEvent& event) {
    if (event.button != PointerButton::Left || dragPointer_ != event.pointerId) {
        return;
    }
    // Measured from the start of the drag, not from the last event, so the content meets the
    // pointer again when it returns from past an end.
    const Vec2 wanted =
        offsetAtDragStart_ + flipped(viewport->screenToLocal(event.position, event.camera) - dragStart_);
    const Vec2 inside = clamped(wanted);
    // With a limit of 400, a wanted offset of 500 gives 435 if elastic and 400 if not.
    moveTo(elastic ? inside + (wanted - inside) * kGive : inside);
}

void ScrollView::onEndDrag(const PointerEvent& event) {
    if (event.button == PointerButton::Left && dragPointer_ == event.pointerId) {
        dragPointer_.reset();
        onDragging(false);
    }
}

void ScrollView::onWheel(const PointerEvent& event) {
    const float step = -event.wheel * wheelStep;
    setOffset(offset() + (vertical ? Vec2(0, step) : Vec2(step, 0)));
}

void ScrollView::onLateUpdate() {
    const float seconds = Time::unscaledDeltaTime();
    // A frame without time would divide by zero below.
    if (seconds <= 0 || !content) {
        return;
    }
    if (isDragging()) {
        const Vec2 moved = flipped(offset() - std::exchange(lastOffset_, offset()));
        // Follows the drag gradually: at 60 frames a second it closes about 23% of the gap each
        // frame. Holding still before letting go therefore lets the speed fade.
        velocity = inertia ? lerp(velocity, moved / seconds, seconds * kDragFollow) : Vec2();
    } else if (velocity != Vec2() || elastic) {
        coast(seconds);
    }
}

void ScrollView::onDisable() {
    LayoutPart::onDisable();
    stopMovement();
    // A drag cut short still announces its end, and only if there was one.
    if (std::exchange(dragPointer_, std::nullopt)) {
        onDragging(false);
    }
}

void ScrollView::finishLayout() {
    if (content) {
        // Sizes may have changed. Inelastic content is pulled within its range at once, while
        // elastic content is left for coast to bring back; either way moveTo refreshes the bars.
        moveTo(elastic || isDragging() ? offset() : clamped(offset()));
    }
}

Vec2 ScrollView::clamped(Vec2 offset) const {
    const Vec2 limit = range();
    return {clamp(offset.x, 0, limit.x), clamp(offset.y, 0, limit.y)};
}

void ScrollView::moveTo(Vec2 target) {
    // The two flags act as 0 or 1, so a direction that is switched off never moves.
    const Vec2 change = (target - offset()) * Vec2(horizontal, vertical);
    const bool moves = change.length() > kSmallestMove;
    if (moves) {
        content->setAnchoredPosition(content->anchoredPosition() + flipped(change));
    }
    updateBars();
    if (moves) {
        onScrolled();
    }
}

void ScrollView::coast(float seconds) {
    Vec2 target = elastic ? offset() : clamped(offset());
    const Vec2 inside = clamped(target);
    Vec2 speeds = flipped(velocity) * Vec2(horizontal, vertical);
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        float& place = along(target, axis);
        float& speed = along(speeds, axis);
        const float overshoot = std::abs(place - along(inside, axis));
        // Further than 0.5 past an end, the spring takes over. Nearer than that, the content snaps
        // to the end, and it keeps its speed only if it is practically inside.
        if (overshoot > kSpringRest) {
            place = smoothDamp(place, along(inside, axis), speed, kSpringTime, seconds);
            continue;
        }
        const bool coasts = inertia && overshoot < kSmallestMove && std::abs(speed) > kRestingSpeed;
        // Raising the rate to the elapsed time makes the slowing independent of the frame rate: at
        // a rate of 0.1, a speed of 1000 is 100 after one second.
        speed = coasts ? speed * std::pow(decelerationRate, seconds) : 0;
        place = along(inside, axis) + speed * seconds;
        // Inelastic content stops dead at the end. Elastic content may run past it, and the spring
        // catches it in a later frame.
        if (!elastic && place != along(clamped(target), axis)) {
            place = along(clamped(target), axis);
            speed = 0;
        }
    }
    velocity = flipped(speeds);
    moveTo(target);
}

void ScrollView::updateBars() {
    updatingBars_ = true;
    for (const Ref<ScrollBar> bar : {verticalBar_, horizontalBar_}) {
        if (bar) {
            const float shown = along(viewport->size(), bar->axis);
            // A view of 200 with 600 left to scroll gives a bar of 0.25. A view without size gets
            // a full bar rather than a division by zero.
            bar->setSize(shown > 0 ? shown / (shown + along(range(), bar->axis)) : 1);
            // An exception that got past here would leave updatingBars_ set, and the bars would no
            // longer scroll the view.
            guarded("Error in scroll bar: ", bar, [&] { bar->setValue(position(bar->axis)); });
        }
    }
    updatingBars_ = false;
}

}  // namespace gorvanth::engine
