#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// A pick that the other elements of its one-of-each group must not repeat.
class OneOfEachTracker : public Record {
public:
    int chunkOOE = 0;
    std::string sceneOOE;
    std::string ObjectName;
    int startingChunk = 0;
};

}  // namespace gorvanth
