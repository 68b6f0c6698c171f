#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/tiles/tile_enums.h"

namespace gorvanth {

/// The changed walls of one cell of the streaming world, as parallel lists.
class WorldDataWall : public Record {
public:
    List<int> xList;
    List<int> yList;
    List<bool> destroyedList;
    List<wallMaterialType> wallTypeList;
};

}  // namespace gorvanth
