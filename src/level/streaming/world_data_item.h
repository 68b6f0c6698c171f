#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The items lying in one cell of the streaming world, as parallel lists.
class WorldDataItem : public Record {
public:
    List<float> xList;
    List<float> yList;
    List<std::string> itemNameList;
    List<int> itemCountList;
    List<int> streamingChunkObjectIDList;
};

}  // namespace gorvanth
