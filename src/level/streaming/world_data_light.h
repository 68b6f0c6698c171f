#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The lights of one cell of the streaming world, as parallel lists.
class WorldDataLight : public Record {
public:
    List<int> xList;
    List<int> yList;
    List<bool> destroyedList;
};

}  // namespace gorvanth
