#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The weighted lists of the weapons and armour of each type of agent.
class RandomAgentWeapons {
public:
    void fillAgentWeapons();
};

}  // namespace gorvanth
