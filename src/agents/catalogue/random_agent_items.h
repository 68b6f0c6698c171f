#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The weighted lists of what each type of agent carries.
class RandomAgentItems {
public:
    void fillAgentItems();
};

}  // namespace gorvanth
