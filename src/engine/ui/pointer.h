// How a component hears of the mouse and of fingers: it derives from some of these handlers besides Component.
//     class InvSlot : public Component, public HoverHandler, public PressHandler
// A press, a drag or the wheel goes to the nearest node, from the one hit upward, with an enabled handler of that kind.
#pragma once

#include "engine/engine.h"

namespace gorvanth::engine {

/// Fingers have the ids from 0 up.
inline constexpr int kMousePointer = -1;

enum class PointerButton { Left, Right, Middle };

/// Positions are screen pixels from the bottom left corner.
struct PointerEvent {
    int pointerId = kMousePointer;
    /// A finger is the left button.
    PointerButton button = PointerButton::Left;
    Vec2 position;
    /// How far it moved in this frame.
    Vec2 delta;
    Vec2 pressPosition;
    /// Notches, positive away from the player.
    float wheel = 0;
    bool dragging = false;
    /// The topmost node under the pointer.
    Ref<Node> hit;
    /// The camera through which a world canvas was pressed.
    Ref<Camera> camera;
};

/// Reaches the node under the pointer and all its ancestors.
class HoverHandler {
public:
    virtual void onPointerEnter(const PointerEvent& /*event*/) {}
    virtual void onPointerExit(const PointerEvent& /*event*/) {}

protected:
    ~HoverHandler() = default;
};

class PressHandler {
public:
    virtual void onPointerDown(const PointerEvent& /*event*/) {}
    /// Wherever the pointer is by then; also when another node starts to be dragged by it.
    virtual void onPointerUp(const PointerEvent& /*event*/) {}
    /// After the release, if that was over the pressed node.
    virtual void onPointerClick(const PointerEvent& /*event*/) {}

protected:
    ~PressHandler() = default;
};

class DragHandler {
public:
    /// Whether a drag starts with the first pixel, instead of after a few.
    virtual bool dragsAtOnce() const { return false; }
    /// The pointer went down, and a drag may follow.
    virtual void onDragPossible(const PointerEvent& /*event*/) {}
    virtual void onBeginDrag(const PointerEvent& /*event*/) {}
    /// In each frame in which the pointer moved.
    virtual void onDrag(const PointerEvent& /*event*/) {}
    virtual void onEndDrag(const PointerEvent& /*event*/) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    virtual void onWheel(const PointerEvent& event) = 0;

protected:
    ~WheelHandler() = default;
};

/// Its node became, or stopped being, the current selection.
class SelectHandler {
public:
    virtual void onSelect() {}
    virtual void onDeselect() {}
    /// A confirming key or pad button, passed on by `UiEvents::submit`.
    virtual void onSubmit() {}

protected:
    ~SelectHandler() = default;
};

/// For a component beside a collider in the level. The mouse, or the first finger, reaches the frontmost such collider
/// under it, whether or not the interface lies between.
class WorldPointerHandler {
public:
    virtual void onMouseEnter() {}
    /// In every frame.
    virtual void onMouseOver() {}
    virtual void onMouseExit() {}
    /// The left button.
    virtual void onMouseDown() {}

protected:
    ~WorldPointerHandler() = default;
};

}  // namespace gorvanth::engine
