// Hands the mouse and the fingers to the interface at the start of each frame, and holds the current selection.
// Keys and pads are the game's to read: it moves the selection with `Selectable::neighbour` and confirms with `submit`.
#pragma once

#include "engine/ui/pointer.h"

namespace gorvanth::engine {

struct UiHit {
    Ref<Node> node;
    /// Set on a world canvas.
    Ref<Camera> camera;
};

class UiEvents {
public:
    /// Empty when there is none.
    static Ref<Node> selected();
    static void select(Ref<Node> node);

    /// Every graphic under a screen point that the pointer can hit, topmost first.
    static List<UiHit> raycast(Vec2 screenPoint);
    /// The mouse's answer also covers the first finger.
    static bool isPointerOverUi(int pointerId = kMousePointer);
    /// What the mouse is over stays as it is until the mouse is moved, turned or pressed again: the keyboard has
    /// taken the selection, and a row that scrolls under the resting pointer must not light up as if selected.
    static void setMouseAside();
    /// The mouse has been used and rests aside: what it is over is as it was before the keys took over, so a panel
    /// that has opened under it since is not among what it is over.
    static bool isMouseAside();

    // Made-up events, for the handlers of just this node.
    static void sendEnter(Ref<Node> node, const PointerEvent& event = {});
    static void sendExit(Ref<Node> node, const PointerEvent& event = {});
    static void sendDown(Ref<Node> node, const PointerEvent& event = {});
    static void sendUp(Ref<Node> node, const PointerEvent& event = {});
    static void sendClick(Ref<Node> node, const PointerEvent& event = {});
    static void sendSelect(Ref<Node> node);
    static void sendDeselect(Ref<Node> node);
    static void submit(Ref<Node> node);
};

}  // namespace gorvanth::engine
