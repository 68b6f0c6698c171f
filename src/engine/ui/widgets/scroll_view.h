// Moves a large content node, a child of the viewport, by wheel, drag and scroll bars. Disabled, it stands still.
#pragma once

#include "engine/ui/layout.h"
#include "engine/ui/pointer.h"
#include "engine/ui/signal.h"

namespace gorvanth::engine {

class ScrollView : public LayoutPart, public DragHandler, public WheelHandler {
public:
    Ref<RectNode> viewport;
    Ref<RectNode> content;
    bool vertical = true;
    bool horizontal = false;

    /// It can be dragged past its ends, and springs back.
    bool elastic = false;
    /// It coasts on after a drag.
    bool inertia = true;
    /// The share of its speed that coasting content keeps after a second.
    float decelerationRate = 0.1F;
    /// Of the content, in units a second of real time.
    Vec2 velocity;
    /// Units to a notch of the wheel.
    float wheelStep = 90;

    Signal<> onScrolled;
    /// A drag began (true) or ended (false).
    Signal<bool> onDragging;

    /// Ties a bar to the view, along the bar's axis.
    void attach(Ref<ScrollBar> bar);
    Ref<ScrollBar> verticalBar() const { return verticalBar_; }
    Ref<ScrollBar> horizontalBar() const { return horizontalBar_; }

    /// From 0 to 1, which is the top or the right, as on the bars. Content that fits is at the top left.
    float position(Axis axis) const;
    void setPosition(Axis axis, float position);
    float verticalPosition() const { return position(Axis::Vertical); }
    void setVerticalPosition(float position) { setPosition(Axis::Vertical, position); }
    /// How far it has been scrolled from the left and from the top, and how far it can be, in units.
    Vec2 offset() const;
    Vec2 range() const;
    void setOffset(Vec2 offset);
    /// Scrolls as little as shows a node of the content.
    void reveal(Ref<RectNode> target);

    bool isDragging() const { return dragPointer_.has_value(); }
    void stopMovement() { velocity = {}; }

    void onDragPossible(const PointerEvent& event) override;
    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override;
    void onWheel(const PointerEvent& event) override;
    void onLateUpdate() override;
    void onDisable() override;
    void finishLayout() override;

private:
    Vec2 clamped(Vec2 offset) const;
    void moveTo(Vec2 offset);
    void coast(float seconds);
    void updateBars();

    Ref<ScrollBar> verticalBar_;
    Ref<ScrollBar> horizontalBar_;
    std::optional<int> dragPointer_;
    Vec2 dragStart_;
    Vec2 offsetAtDragStart_;
    Vec2 lastOffset_;
    /// The bars are following the view, and must not move it in turn.
    bool updatingBars_ = false;
};

}  // namespace gorvanth::engine
