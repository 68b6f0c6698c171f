/*
 * Gives the store's lookups and its tile update their bodies through the NOT_BUILT macro, which
 * takes {} or 0 where the method returns a value.
 */
#include "level/streaming/save_load_streaming.h"

namespace gorvanth {

Shared<WorldDataObject> SaveLoadStreaming::GetChunkWorldDataObject(int chunkPosX, int chunkPosY) const NOT_BUILT({})

int SaveLoadStreaming::GetObjectElementInWorldDataWall(Shared<WorldDataWall> worldData, int wallPosX,
    int wallPosY) const NOT_BUILT(0)

int SaveLoadStreaming::GetObjectElementInWorldDataObject(Shared<WorldDataObject> worldData, float objectPosX,
    float objectPosY) const NOT_BUILT(0)

void SaveLoadStreaming::UpdateTileObject(Ref<ObjectReal> myObject) NOT_BUILT()

}  // namespace gorvanth
