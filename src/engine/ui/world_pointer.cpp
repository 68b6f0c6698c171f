// Tells the WorldPointerHandler under the mouse of it, in every frame.
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/scene/frame.h"
#include "engine/ui/delivery.h"
#include "engine/ui/pointer.h"

namespace gorvanth::engine {
namespace {

using namespace delivery;

/// Until the mouse is first used, its position means nothing.
bool everPointed = false;
Ref<Node> hovered;

Ref<Node> worldNodeAt(Vec2 screenPoint) {
    Ref<Node> front;
    for (const Ref<Camera> camera : camerasAt(screenPoint)) {
        for (const Ref<Collider> collider : physics::overlapPoint(camera->screenToWorld(screenPoint))) {
            const Ref<Node> node = collider->node();
            if (handlerOn<WorldPointerHandler>(node) && (!front || node->position().z < front->position().z)) {
                front = node;
            }
        }
        if (front) {
            break;
        }
    }
    return front;
}

/// Where the mouse stands for a finger, only a finger on the screen points: between touches nothing is under it.
bool pointing() {
    everPointed = everPointed || Input::mouseDelta() != Vec2() || Input::mouseDown(0);
    return Input::mouseActsAsFinger() ? !Input::touches().empty() : everPointed;
}

void updateWorldPointer() {
    const Ref<Node> node = pointing() ? worldNodeAt(Input::mousePosition()) : Ref<Node>();
    if (node != hovered) {
        send(std::exchange(hovered, node), &WorldPointerHandler::onMouseExit);
        send(node, &WorldPointerHandler::onMouseEnter);
    }
    send(node, &WorldPointerHandler::onMouseOver);
    if (Input::mouseDown(0)) {
        send(node, &WorldPointerHandler::onMouseDown);
    }
}

const PhaseHook kUpdate(Phase::UiEvents, updateWorldPointer);
const PhaseHook kReset(Phase::Reset, [] { everPointed = false; });

}  // namespace
}  // namespace gorvanth::engine
