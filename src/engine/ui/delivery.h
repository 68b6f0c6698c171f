// Finding and calling the handlers of pointer.h, for the interface and for the world alike.
#pragma once

#include "engine/render/camera.h"

namespace gorvanth::engine::delivery {

template <class Handler>
Handler* asHandler(Component* component) {
    return component && component->isActiveAndEnabled() ? dynamic_cast<Handler*>(component) : nullptr;
}

template <class Handler>
Handler* handlerOn(Ref<Node> node) {
    if (node) {
        for (Component* component : node->rawComponents()) {
            if (Handler* handler = asHandler<Handler>(component)) {
                return handler;
            }
        }
    }
    return nullptr;
}

/// The node, or its nearest ancestor, that has such a handler.
template <class Handler>
Ref<Node> nearestWith(Ref<Node> node) {
    while (node && !handlerOn<Handler>(node)) {
        node = node->parent();
    }
    return node;
}

template <class Handler, class... Event>
void send(Ref<Node> node, void (Handler::*hook)(const Event&...), const Event&... event) {
    if (!node) {
        return;
    }
    for (const Ref<Component> component : node->getAll<Component>()) {
        if (Handler* handler = asHandler<Handler>(component.get())) {
            guarded("Error in interface event: ", component, [&] { (handler->*hook)(event...); });
        }
    }
}

/// The cameras whose pictures show at a screen point, topmost first.
inline std::vector<Ref<Camera>> camerasAt(Vec2 point) {
    std::vector<Ref<Camera>> cameras;
    for (const Ref<Camera> camera : Camera::all()) {
        if (camera->pixelRect().contains(point)) {
            if (camera->clears) {
                cameras.clear();
            }
            cameras.insert(cameras.begin(), camera);
        }
    }
    return cameras;
}

}  // namespace gorvanth::engine::delivery
