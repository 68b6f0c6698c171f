#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Names the chunk that stands in a cell of the streaming world, changed or not.
class WorldDataUnmodified : public Record {
public:
    int chunkID = 0;
};

}  // namespace gorvanth
