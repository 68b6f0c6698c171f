/*
 * Builds the text key of a world cell and finds what is stored for it: a chunk's object record by
 * key, then one element inside a record by position. Records keep their coordinates in parallel
 * lists, which firstAt scans for both element lookups. Clearing empties the eight maps together.
 */
#include "level/streaming/save_load_streaming.h"

#include "level/streaming/world_data_object.h"
#include "level/streaming/world_data_wall.h"

namespace gorvanth {
namespace {

template <class T>
int firstAt(const List<T>& xs, const List<T>& ys, T x, T y) {
    // Stops at the end of the shorter list, and the first match wins when two entries share a
    // position. Floats are compared exactly, so a caller must pass the very position that was
    // stored.
    for (int i = 0; i < xs.size() && i < ys.size(); i++) {
        if (xs[i] == x && ys[i] == y) {
            return i;
        }
    }
    return SaveLoadStreaming::kNoElement;
}

}  // namespace

std::string SaveLoadStreaming::cellKey(int chunkPosX, int chunkPosY) {
    return std::to_string(chunkPosX) + "," + std::to_string(chunkPosY);
}

// A cell with no record gives an empty pointer, which the element lookups accept and answer with
// kNoElement.
Shared<WorldDataObject> SaveLoadStreaming::GetChunkWorldDataObject(int chunkPosX, int chunkPosY) const {
    const Shared<WorldDataObject>* found = allWorldDataObject.find(cellKey(chunkPosX, chunkPosY));
    return found != nullptr ? *found : Shared<WorldDataObject>();
}

int SaveLoadStreaming::GetObjectElementInWorldDataWall(Shared<WorldDataWall> worldData, int wallPosX,
                                                       int wallPosY) const {
    return worldData ? firstAt(worldData->xList, worldData->yList, wallPosX, wallPosY) : kNoElement;
}

int SaveLoadStreaming::GetObjectElementInWorldDataObject(Shared<WorldDataObject> worldData, float objectPosX,
                                                         float objectPosY) const {
    return worldData ? firstAt(worldData->xList, worldData->yList, objectPosX, objectPosY) : kNoElement;
}

void SaveLoadStreaming::clear() {
    allWorldDataWall = {};
    allWorldDataFloor = {};
    allWorldDataObject = {};
    allWorldDataAgent = {};
    allWorldDataAgentSave = {};
    allWorldDataItem = {};
    allWorldDataLight = {};
    allWorldDataUnmodified = {};
}

void SaveLoadStreaming::UpdateTileObject(Ref<ObjectReal> /*myObject*/) {
    // A single built or removed object changes nothing in the store.
}

}  // namespace gorvanth
