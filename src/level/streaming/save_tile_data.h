#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The streaming world as a saved run keeps it. The names and the order of the fields are file format.
class SaveTileData : public Record {
public:
    Map<std::string, Shared<WorldDataWall>> saveWorldDataWall;
    Map<std::string, Shared<WorldDataFloor>> saveWorldDataFloor;
    Map<std::string, Shared<WorldDataObject>> saveWorldDataObject;
    Map<std::string, Shared<WorldDataAgent>> saveWorldDataAgent;
    Map<std::string, Shared<WorldDataItem>> saveWorldDataItem;
    Map<std::string, Shared<WorldDataLight>> saveWorldDataLight;
    int streamingChunkObjectIDScattered = 0;
    List<Shared<QuestLight>> questLights;
};

}  // namespace gorvanth
