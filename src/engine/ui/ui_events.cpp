/*
 * Turns the state of mouse and fingers in each frame into events for the nodes under them, and
 * keeps the one selected node. `deliverEvents` handles the fingers first, since the mouse counts
 * as unused while any finger is known. A `Pointer` is moved before it hovers, presses or drags,
 * because the raycast in `moveTo` sets the event from which those take their target. Handlers run
 * in the middle of all this and may change the selection, so the state is updated before they are
 * called.
 */
#include "engine/ui/ui_events.h"

#include <map>
#include <ranges>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/frame.h"
#include "engine/ui/canvas_contents.h"
#include "engine/ui/delivery.h"

namespace gorvanth::engine {
namespace {

using namespace delivery;

/// Screen pixels that a pointer travels before its press becomes a drag.
constexpr float kDragThreshold = 10;
// Also the length of `presses_`. The buttons that stir the mouse are listed one by one in
// `updateMouse` and have to keep step with this.
constexpr int kPressingButtons = 3;

void addHits(List<UiHit>& hits, const Canvas& canvas, Ref<Camera> viewer, Vec2 point) {
    if (!canvas.raycasts) {
        return;
    }
    const std::vector<ShownGraphic> shown = shownGraphics(canvas, viewer.get());
    // Walked from last to first, so that the topmost hit comes first, which `moveTo` relies on.
    // The clip is tested in screen space, the area in the graphic's own space.
    for (const auto& [graphic, area, around] : shown | std::views::reverse) {
        if (graphic->raycastTarget && around.raycasts && around.clip.contains(point) &&
            area.contains(around.toScreen.inverse(point))) {
            hits.add({graphic->node(), viewer});
        }
    }
}

/// A button of the mouse, or a finger, from going down to coming up.
struct Press {
    Vec2 position;
    Ref<Camera> camera;
    Ref<Node> pressed;
    Ref<Node> draggable;
    bool dragging = false;
};

/// The mouse or one finger.
class Pointer {
public:
    /// Takes the pointer to where it is in this frame.
    void moveTo(int id, Vec2 position, Vec2 delta) {
        const List<UiHit> hits = UiEvents::raycast(position);
        const UiHit top = hits.empty() ? UiHit{} : hits.first();
        event_ = {.pointerId = id, .position = position, .delta = delta, .hit = top.node, .camera = top.camera};
    }

    bool isOverUi() const { return static_cast<bool>(event_.hit); }

    void updateHover() { hover(event_.hit); }
    void hoverNothing() { hover({}); }

    void hover(Ref<Node> top) {
        List<Ref<Node>> under;
        for (Ref<Node> node = top; node; node = node->parent()) {
            under.add(node);
        }
        // Nodes common to both chains hear nothing: on the way from one button to its neighbour in
        // the same panel, the first gets the exit, the second the enter and the panel neither. All
        // exits go out before the first enter.
        const List<Ref<Node>> before = std::exchange(hovered_, under);
        for (const Ref<Node> node : before) {
            if (!under.contains(node)) {
                UiEvents::sendExit(node, event_);
            }
        }
        for (const Ref<Node> node : under) {
            if (!before.contains(node)) {
                UiEvents::sendEnter(node, event_);
            }
        }
    }

    /// Cancels its presses and takes it off whatever it was over.
    void leave() {
        // Cleared before the releases: with nothing under the pointer, a pressed node gets its up
        // event but no click.
        event_.hit = {};
        for (int button = 0; button < kPressingButtons; ++button) {
            release(button);
        }
        updateHover();
    }

    void press(int button) {
        release(button);
        // Only button 0 touches the selection, and only to clear it; a press on the selected node
        // itself leaves it alone.
        if (button == 0 && nearestWith<SelectHandler>(event_.hit) != UiEvents::selected()) {
            UiEvents::select({});
        }
        const Press press{.position = event_.position,
                          .camera = event_.camera,
                          .pressed = nearestWith<PressHandler>(event_.hit),
                          .draggable = nearestWith<DragHandler>(event_.hit)};
        presses_[button] = press;
        UiEvents::sendDown(press.pressed, eventOf(button, press));
        send(press.draggable, &DragHandler::onDragPossible, eventOf(button, press));
    }

    void drag(int button) {
        Press* press = presses_[button] ? &*presses_[button] : nullptr;
        const DragHandler* handler = press ? handlerOn<DragHandler>(press->draggable) : nullptr;
        if (!handler || event_.delta == Vec2()) {
            return;
        }
        if (!press->dragging) {
            // The distance is taken from where the press began, not from the last frame, so slow
            // movement adds up: 6 across and 8 down make 10 and start the drag.
            if (!handler->dragsAtOnce() && distance(event_.position, press->position) < kDragThreshold) {
                return;
            }
            press->dragging = true;
            send(press->draggable, &DragHandler::onBeginDrag, eventOf(button, *press));
            // A drag that belongs to another node, such as a list around a button, takes the press
            // away from the button: it gets its up event now and is forgotten, so that `release`
            // sends it no click.
            if (press->pressed != press->draggable) {
                UiEvents::sendUp(std::exchange(press->pressed, {}), eventOf(button, *press));
            }
        }
        send(press->draggable, &DragHandler::onDrag, eventOf(button, *press));
    }

    void release(int button) {
        const std::optional<Press> press = std::exchange(presses_[button], std::nullopt);
        if (!press) {
            return;
        }
        const PointerEvent event = eventOf(button, *press);
        // Settled before the up event is sent, whose handler may move or remove nodes.
        const bool clicked = nearestWith<PressHandler>(event.hit) == press->pressed;
        UiEvents::sendUp(press->pressed, event);
        if (clicked) {
            UiEvents::sendClick(press->pressed, event);
        }
        if (press->dragging) {
            send(press->draggable, &DragHandler::onEndDrag, event);
        }
    }

    void turnWheel(float notches) const {
        PointerEvent event = event_;
        event.wheel = notches;
        send(nearestWith<WheelHandler>(event.hit), &WheelHandler::onWheel, event);
    }

private:
    PointerEvent eventOf(int button, const Press& press) const {
        PointerEvent event = event_;
        event.button = static_cast<PointerButton>(button);
        event.pressPosition = press.position;
        // The camera of the press stays for the whole press, even where the pointer has moved on
        // to something seen by another one.
        event.camera = press.camera;
        event.dragging = press.dragging;
        return event;
    }

    PointerEvent event_;
    /// The node under it and all its ancestors.
    List<Ref<Node>> hovered_;
    std::optional<Press> presses_[kPressingButtons];
};

struct EventState {
    Ref<Node> selected;
    Pointer mouse;
    /// A finger that lifted stays until the next frame.
    std::map<int, Pointer> fingers;
    /// Until the mouse is used, and again after a touch, its position means nothing.
    bool mouseInUse = false;
    /// What the resting mouse is over stays as it was, whatever moves under it, until the mouse is stirred.
    bool mouseAside = false;
};

EventState state;

void updateFingers() {
    const std::vector<Touch> touches = Input::touches();
    for (auto finger = state.fingers.begin(); finger != state.fingers.end();) {
        if (std::ranges::count(touches, finger->first, &Touch::fingerId) == 0) {
            finger->second.leave();
            finger = state.fingers.erase(finger);
        } else {
            ++finger;
        }
    }
    for (const Touch& touch : touches) {
        Pointer& finger = state.fingers[touch.fingerId];
        finger.moveTo(touch.fingerId, touch.position, touch.delta);
        if (touch.phase == TouchPhase::Canceled) {
            finger.leave();
            continue;
        }
        finger.updateHover();
        if (touch.phase == TouchPhase::Began) {
            finger.press(0);
            continue;
        }
        finger.drag(0);
        if (touch.phase == TouchPhase::Ended) {
            finger.release(0);
            // Hovering stops at once, but the hit is kept, so `isPointerOverUi` still answers for
            // this finger until the next frame.
            finger.hoverNothing();
        }
    }
}

void updateMouse() {
    Pointer& mouse = state.mouse;
    const bool stirred = Input::mouseDelta() != Vec2() || Input::mouseWheel() != 0 || Input::mouseDown(0) ||
                         Input::mouseDown(1) || Input::mouseDown(2);
    // Any known finger, even one just lifted, puts the mouse out of use, and it takes a new stir
    // to bring it back.
    state.mouseInUse = state.fingers.empty() && (state.mouseInUse || stirred);
    // Escape and Return open and close panels under a resting mouse, whose row then is not the selected one.
    const bool menuKey = Input::keyDown(Key::Escape) || Input::buttonDown("Submit");
    state.mouseAside = (state.mouseAside || menuKey) && !stirred;
    if (!state.mouseInUse) {
        mouse.leave();
        return;
    }
    mouse.moveTo(kMousePointer, Input::mousePosition(), Input::mouseDelta());
    if (Input::mouseWheel() != 0) {
        mouse.turnWheel(Input::mouseWheel());
    }
    if (Input::mouseActsAsFinger()) {
        // In this mode the mouse itself delivers only the wheel, sent above; its hovering and
        // presses end here.
        mouse.leave();
        return;
    }
    if (!state.mouseAside) {
        mouse.updateHover();
    }
    for (int button = 0; button < kPressingButtons; ++button) {
        if (Input::mouseDown(button)) {
            mouse.press(button);
        } else {
            mouse.drag(button);
        }
        // A button that goes down and up within one frame gets its press above and its release
        // here, so the click is not lost.
        if (!Input::mouseHeld(button)) {
            mouse.release(button);
        }
    }
}

void deliverEvents() {
    updateFingers();
    updateMouse();
}

const PhaseHook kDeliver(Phase::UiEvents, deliverEvents);
// Drops hover, presses and selection without sending any events.
const PhaseHook kReset(Phase::Reset, [] { state = {}; });

}  // namespace

Ref<Node> UiEvents::selected() {
    return state.selected ? state.selected : Ref<Node>();
}

void UiEvents::select(Ref<Node> node) {
    if (node == state.selected) {
        return;
    }
    // The new selection is in place before the old node hears of it, so `selected` already gives
    // the new one inside that handler.
    sendDeselect(std::exchange(state.selected, node));
    // The one that lost the selection may have passed it on elsewhere.
    if (state.selected == node) {
        sendSelect(node);
    }
}

List<UiHit> UiEvents::raycast(Vec2 screenPoint) {
    List<UiHit> hits;
    const std::vector<const Canvas*> onScreen = sortedCanvases(false);
    for (const Canvas* canvas : onScreen | std::views::reverse) {
        addHits(hits, *canvas, {}, screenPoint);
    }
    const std::vector<const Canvas*> inWorld = sortedCanvases(true);
    // Canvases on the screen come before all those in the world. A world canvas tied to a camera
    // is tried for that camera only; one without is tried for each camera at the point and can be
    // hit several times.
    for (const Ref<Camera> camera : camerasAt(screenPoint)) {
        for (const Canvas* canvas : inWorld | std::views::reverse) {
            const Ref<Camera> only = Canvas::rootOf(canvas->node())->camera;
            if (!only || only == camera) {
                addHits(hits, *canvas, camera, screenPoint);
            }
        }
    }
    return hits;
}

void UiEvents::setMouseAside() {
    state.mouseAside = true;
}

bool UiEvents::isMouseAside() {
    return state.mouseAside && state.mouseInUse;
}

bool UiEvents::isPointerOverUi(int pointerId) {
    // The mouse's id also stands for touch: while fingers are known it asks the one with the
    // lowest id, which comes first in the map, and the mouse itself only when there are none.
    const auto finger = pointerId == kMousePointer ? state.fingers.begin() : state.fingers.find(pointerId);
    return finger != state.fingers.end() ? finger->second.isOverUi()
                                         : pointerId == kMousePointer && state.mouse.isOverUi();
}

void UiEvents::sendEnter(Ref<Node> node, const PointerEvent& event) {
    send(node, &HoverHandler::onPointerEnter, event);
}

void UiEvents::sendExit(Ref<Node> node, const PointerEvent& event) {
    send(node, &HoverHandler::onPointerExit, event);
}

void UiEvents::sendDown(Ref<Node> node, const PointerEvent& event) {
    send(node, &PressHandler::onPointerDown, event);
}

void UiEvents::sendUp(Ref<Node> node, const PointerEvent& event) {
    send(node, &PressHandler::onPointerUp, event);
}

void UiEvents::sendClick(Ref<Node> node, const PointerEvent& event) {
    send(node, &PressHandler::onPointerClick, event);
}

void UiEvents::sendSelect(Ref<Node> node) {
    send(node, &SelectHandler::onSelect);
}

void UiEvents::sendDeselect(Ref<Node> node) {
    send(node, &SelectHandler::onDeselect);
}

void UiEvents::submit(Ref<Node> node) {
    send(node, &SelectHandler::onSubmit);
}

}  // namespace gorvanth::engine
