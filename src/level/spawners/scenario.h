#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Marks a group of alternative elements in a chunk template. The node's name is the scenario's.
class Scenario : public Component {
public:
    std::string scenarioChunk;  ///< the scenario list that the group belongs to
};

}  // namespace gorvanth
