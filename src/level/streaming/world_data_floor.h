#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/tiles/tile_enums.h"

namespace gorvanth {

/// The changed floors of one cell of the streaming world, as parallel lists.
class WorldDataFloor : public Record {
public:
    List<int> xList;
    List<int> yList;
    List<bool> destroyedList;
    List<floorMaterialType> floorTypeList;
};

}  // namespace gorvanth
