#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Remembers what has changed in each cell of the streaming world, under keys such as "12,7".
class SaveLoadStreaming : public Component {
public:
    static constexpr int kNoElement = -99;

    /// The key of a cell in every dictionary: x, a comma and y, such as "-3,12".
    static std::string cellKey(int chunkPosX, int chunkPosY);

    Shared<WorldDataObject> GetChunkWorldDataObject(int chunkPosX, int chunkPosY) const;
    int GetObjectElementInWorldDataWall(Shared<WorldDataWall> worldData, int wallPosX, int wallPosY) const;
    int GetObjectElementInWorldDataObject(Shared<WorldDataObject> worldData, float objectPosX, float objectPosY) const;
    void UpdateTileObject(Ref<ObjectReal> myObject);
    /// Forgets every cell, when the world they belong to is dropped: the next world's cells have the same keys.
    void clear();

    Map<std::string, Shared<WorldDataWall>> allWorldDataWall;
    Map<std::string, Shared<WorldDataFloor>> allWorldDataFloor;
    Map<std::string, Shared<WorldDataObject>> allWorldDataObject;
    Map<std::string, Shared<WorldDataAgent>> allWorldDataAgent;
    Map<std::string, Shared<WorldDataAgent>> allWorldDataAgentSave;
    Map<std::string, Shared<WorldDataItem>> allWorldDataItem;
    Map<std::string, Shared<WorldDataLight>> allWorldDataLight;
    Map<std::string, Shared<WorldDataUnmodified>> allWorldDataUnmodified;
};

}  // namespace gorvanth
