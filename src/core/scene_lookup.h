// Finding the fixed objects of the scene by name. Unlike findNode, these also find what is switched off.
#pragma once

#include <string_view>

#include "engine/engine.h"

namespace gorvanth {

/// The root with that name, or else the first descendant of a root.
Ref<Node> findInScene(std::string_view name);

/// The child with that name, or else the first descendant. Empty when there is none, or no parent.
Ref<Node> findBelow(Ref<Node> parent, std::string_view name);

/// Empty when there is no node.
template <class T>
Ref<T> componentOf(Ref<Node> node) {
    return node ? node->get<T>() : Ref<T>();
}

/// Empty when there is no component.
template <class T>
Ref<Node> nodeOf(Ref<T> component) {
    return component ? component->node() : Ref<Node>();
}

inline void setActiveIfPresent(Ref<Node> node, bool active) {
    if (node) {
        node->setActive(active);
    }
}

/// The component of the root with that name. A missing root is made, from the template of that name if there is one.
template <class T>
Ref<T> findOrMake(const std::string& name, Ref<Node> parent = {}) {
    Ref<Node> node = parent ? parent->find(name) : rootNodes().find([&](Ref<Node> root) { return root->name == name; });
    if (!node) {
        const auto build = [&](Ref<Node> root) {
            if (const Template* source = Template::find(name)) {
                source->buildInto(root);
            }
            root->getOrAdd<T>();
        };
        node = buildNode(name, build, {.parent = parent});
    }
    return node->get<T>();
}

}  // namespace gorvanth
