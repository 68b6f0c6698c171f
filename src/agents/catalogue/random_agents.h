#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The weighted lists from which agent types are drawn.
class RandomAgents {
public:
    void fillAgents();
};

}  // namespace gorvanth
