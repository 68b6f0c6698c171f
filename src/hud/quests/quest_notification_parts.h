// What the banner's sources share: the elements are shown and hidden by their nodes, and may be missing.
#pragma once

#include "engine/engine.h"

namespace gorvanth {

template <class T>
void setShown(const Ref<T>& part, bool shown) {
    if (part) {
        part->node()->setActive(shown);
    }
}

inline void setShown(const Ref<Node>& part, bool shown) {
    if (part) {
        part->setActive(shown);
    }
}

}  // namespace gorvanth
