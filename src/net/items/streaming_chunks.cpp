// What a server of the open world hands its clients: the records of what changed in each chunk, which chunks are in
// play, one flag of a streamed object, and the run's syringe colours on request.
#include "core/game_controller.h"
#include "items/syringe_reference.h"
#include "level/streaming/save_load_streaming.h"
#include "level/streaming/streaming_world.h"
#include "level/streaming/world_data_agent.h"
#include "level/streaming/world_data_floor.h"
#include "level/streaming/world_data_item.h"
#include "level/streaming/world_data_light.h"
#include "level/streaming/world_data_object.h"
#include "level/streaming/world_data_unmodified.h"
#include "level/streaming/world_data_wall.h"
#include "net/object_mult.h"
#include "net/remote_call.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

// Looks up the record of a key and creates it on first use, so callers never get null. A later
// call for the same key gets the same record back, which is why the loaders below replace its
// lists instead of adding to them.
template <class Record>
Shared<Record> recordUnder(Map<std::string, Shared<Record>>& store, const std::string& key) {
    // This has to be a reference into the map: the new record assigned below must land in the
    // store, not in a local copy that is lost on return.
    Shared<Record>& record = store.getOrAdd(key);
    if (!record) {
        record = makeShared<Record>();
    }
    return record;
}

/// The chunk's record of its id, which every kind of record brings up to date.
void noteChunk(const std::string& key, int chunkID) {
    // Writes the id whether or not the record existed, so the latest call's chunkID stands. The id
    // goes into the unmodified store even when the call itself carries walls, floors or other
    // changes.
    recordUnder(gc->saveLoadStreaming->allWorldDataUnmodified, key)->chunkID = chunkID;
}

/// A call's first array tells how many entries it holds: the arrays beside it give that many, and what they hold
/// beyond is not read. A call with an array shorter than its first is dropped, as some of its entries would be
/// missing a part.
template <class... Lists>
bool entriesOfFirst(std::string_view call, int length, Lists&... lists) {
    // Every length is checked before any list is cut, and one short list fails the whole call.
    // With a first array of 3, lists of 3, 5 and 3 pass and the 5 is trimmed to 3, while lists of
    // 3, 2 and 3 are refused. A length of 0 passes and empties the others.
    if (!((lists.size() >= length) && ...)) {
        logWarning("{} is dropped: an array holds fewer entries than its first.", call);
        return false;
    }
    (lists.resize(length), ...);
    // From here on the lists run in parallel: index i means the same entry in each of them.
    return true;
}

/// The host's own client side keeps nothing, and a peer without the open world's stores has nowhere to keep it.
bool keepsChunks() {
    // The handlers of chunk records ask this before anything else, because the loaders reach the
    // stores through saveLoadStreaming without testing it again.
    return !gc->serverPlayer && gc->saveLoadStreaming;
}

}  // namespace

// Replaces the wall record of one cell. The caller must already have checked keepsChunks() and
// made the four arrays equally long, since neither is tested here.
void ObjectMult::LoadChunkWorldDataWall(int chunkPosX, int chunkPosY, int chunkID, const List<int>& xArray,
                                        const List<int>& yArray, const List<bool>& destroyedArray,
                                        const List<wallMaterialType>& wallTypeArray) {
    const std::string key = SaveLoadStreaming::cellKey(chunkPosX, chunkPosY);
    const Shared<WorldDataWall> record = recordUnder(gc->saveLoadStreaming->allWorldDataWall, key);
    noteChunk(key, chunkID);
    // The lists are overwritten whole: a call with 2 walls after one with 5 leaves 2 entries. All
    // four must be set together, or index i would mix entries of two calls.
    record->xList = xArray;
    record->yList = yArray;
    record->destroyedList = destroyedArray;
    record->wallTypeList = wallTypeArray;
}

// Same contract as the wall loader, but with a store of its own, so a cell's floor and wall
// records share a key without overwriting each other.
void ObjectMult::LoadChunkWorldDataFloor(int chunkPosX, int chunkPosY, int chunkID, const List<int>& xArray,
                                         const List<int>& yArray, const List<bool>& destroyedArray,
                                         const List<floorMaterialType>& floorTypeArray) {
    const std::string key = SaveLoadStreaming::cellKey(chunkPosX, chunkPosY);
    const Shared<WorldDataFloor> record = recordUnder(gc->saveLoadStreaming->allWorldDataFloor, key);
    noteChunk(key, chunkID);
    record->xList = xArray;
    record->yList = yArray;
    record->destroyedList = destroyedArray;
    record->floorTypeList = floorTypeArray;
}

// Objects are recorded by float coordinates, unlike walls and floors, and carry their damage total
// beside the destroyed flag. The caller's checks are the same as for walls.
void ObjectMult::LoadChunkWorldDataObject(int chunkPosX, int chunkPosY, int chunkID, const List<float>& xArray,
                                          const List<float>& yArray, const List<bool>& destroyedArray,
                                          const List<int>& damageTotalArray) {
    const std::string key = SaveLoadStreaming::cellKey(chunkPosX, chunkPosY);
    const Shared<WorldDataObject> record = recordUnder(gc->saveLoadStreaming->allWorldDataObject, key);
    noteChunk(key, chunkID);
    record->xList = xArray;
    record->yList = yArray;
    record->destroyedList = destroyedArray;
    record->damageTotalList = damageTotalArray;
}

// Agent positions arrive as whole numbers while the record keeps floats, so they are converted one
// by one instead of assigned as a list. The loop counts by xArray and reads yArray at the same
// index, so yArray must be at least as long.
void ObjectMult::LoadChunkWorldDataAgent(int chunkPosX, int chunkPosY, int chunkID, const List<int>& xArray,
                                         const List<int>& yArray, const List<bool>& deadArray) {
    const std::string key = SaveLoadStreaming::cellKey(chunkPosX, chunkPosY);
    const Shared<WorldDataAgent> record = recordUnder(gc->saveLoadStreaming->allWorldDataAgent, key);
    noteChunk(key, chunkID);
    // The record may be left from an earlier call and the loop only appends, so without clearing,
    // 3 old agents and 2 new ones would make 5 positions against 2 dead flags.
    record->xList.clear();
    record->yList.clear();
    for (int i = 0; i < xArray.size(); ++i) {
        record->xList.add(static_cast<float>(xArray[i]));
        record->yList.add(static_cast<float>(yArray[i]));
    }
    record->deadList = deadArray;
}

// The arrays are taken by value because entriesOfFirst trims them in place before they are stored.
// As keepsChunks() is tested first, the host neither trims nor logs anything.
void ObjectMult::OnRpcStreamingLoadChunkWorldDataWall(int chunkPosX, int chunkPosY, int chunkID, List<int> xArray,
                                                      List<int> yArray, List<bool> destroyedArray,
                                                      List<wallMaterialType> wallTypeArray) {
    if (keepsChunks() &&
        entriesOfFirst("RpcStreamingLoadChunkWorldDataWall", xArray.size(), yArray, destroyedArray, wallTypeArray)) {
        LoadChunkWorldDataWall(chunkPosX, chunkPosY, chunkID, xArray, yArray, destroyedArray, wallTypeArray);
    }
}

void ObjectMult::OnRpcStreamingLoadChunkWorldDataFloor(int chunkPosX, int chunkPosY, int chunkID, List<int> xArray,
                                                       List<int> yArray, List<bool> destroyedArray,
                                                       List<floorMaterialType> floorTypeArray) {
    if (keepsChunks() &&
        entriesOfFirst("RpcStreamingLoadChunkWorldDataFloor", xArray.size(), yArray, destroyedArray, floorTypeArray)) {
        LoadChunkWorldDataFloor(chunkPosX, chunkPosY, chunkID, xArray, yArray, destroyedArray, floorTypeArray);
    }
}

void ObjectMult::OnRpcStreamingLoadChunkWorldDataObject(int chunkPosX, int chunkPosY, int chunkID, List<float> xArray,
                                                        List<float> yArray, List<bool> destroyedArray,
                                                        List<int> damageTotalArray) {
    if (keepsChunks() && entriesOfFirst("RpcStreamingLoadChunkWorldDataObject", xArray.size(), yArray, destroyedArray,
                                        damageTotalArray)) {
        LoadChunkWorldDataObject(chunkPosX, chunkPosY, chunkID, xArray, yArray, destroyedArray, damageTotalArray);
    }
}

void ObjectMult::OnRpcStreamingLoadChunkWorldDataWallObject(int chunkPosX, int chunkPosY, int chunkID, List<int> xArray,
                                                            List<int> yArray, List<bool> destroyedArray,
                                                            List<wallMaterialType> wallTypeArray, List<float> xArray2,
                                                            List<float> yArray2, List<bool> destroyedArray2,
                                                            List<int> damageTotalArray2) {
    constexpr std::string_view kCall = "RpcStreamingLoadChunkWorldDataWallObject";
    // Walls and objects are two separate groups, each measured against its own x array, so 4 walls
    // with 2 objects is a valid call. Both groups are checked before either is stored: a short
    // array in one drops the other too, and no half of a call is kept.
    if (!keepsChunks() || !entriesOfFirst(kCall, xArray.size(), yArray, destroyedArray, wallTypeArray) ||
        !entriesOfFirst(kCall, xArray2.size(), yArray2, destroyedArray2, damageTotalArray2)) {
        return;
    }
    LoadChunkWorldDataWall(chunkPosX, chunkPosY, chunkID, xArray, yArray, destroyedArray, wallTypeArray);
    LoadChunkWorldDataObject(chunkPosX, chunkPosY, chunkID, xArray2, yArray2, destroyedArray2, damageTotalArray2);
}

void ObjectMult::OnRpcStreamingLoadChunkWorldDataAgent(int chunkPosX, int chunkPosY, int chunkID, List<int> xArray,
                                                       List<int> yArray, List<bool> deadArray) {
    if (keepsChunks() && entriesOfFirst("RpcStreamingLoadChunkWorldDataAgent", xArray.size(), yArray, deadArray)) {
        LoadChunkWorldDataAgent(chunkPosX, chunkPosY, chunkID, xArray, yArray, deadArray);
    }
}

// Stores the items directly, with no loader in between, so the checked arrays can be moved into
// the record instead of copied.
void ObjectMult::OnRpcStreamingLoadChunkWorldDataItem(int chunkPosX, int chunkPosY, int chunkID, List<float> xArray,
                                                      List<float> yArray, List<std::string> itemNameArray) {
    if (!keepsChunks() || !entriesOfFirst("RpcStreamingLoadChunkWorldDataItem", xArray.size(), yArray, itemNameArray)) {
        return;
    }
    const std::string key = SaveLoadStreaming::cellKey(chunkPosX, chunkPosY);
    const Shared<WorldDataItem> record = recordUnder(gc->saveLoadStreaming->allWorldDataItem, key);
    noteChunk(key, chunkID);
    record->xList = std::move(xArray);
    record->yList = std::move(yArray);
    record->itemNameList = std::move(itemNameArray);
}

// Follows the item handler: check, find the record, note the chunk id, then move the three lists
// in as a full replacement.
void ObjectMult::OnRpcStreamingLoadChunkWorldDataLight(int chunkPosX, int chunkPosY, int chunkID, List<int> xArray,
                                                       List<int> yArray, List<bool> destroyedArray) {
    if (!keepsChunks() ||
        !entriesOfFirst("RpcStreamingLoadChunkWorldDataLight", xArray.size(), yArray, destroyedArray)) {
        return;
    }
    const std::string key = SaveLoadStreaming::cellKey(chunkPosX, chunkPosY);
    const Shared<WorldDataLight> record = recordUnder(gc->saveLoadStreaming->allWorldDataLight, key);
    noteChunk(key, chunkID);
    record->xList = std::move(xArray);
    record->yList = std::move(yArray);
    record->destroyedList = std::move(destroyedArray);
}

// Carries no changes, only the chunk's id, and adds it just where the cell has no entry yet.
void ObjectMult::OnRpcStreamingLoadChunkWorldDataUnmodified(int chunkPosX, int chunkPosY, int chunkID) {
    if (!keepsChunks()) {
        return;
    }
    Map<std::string, Shared<WorldDataUnmodified>>& store = gc->saveLoadStreaming->allWorldDataUnmodified;
    const std::string key = SaveLoadStreaming::cellKey(chunkPosX, chunkPosY);
    // An entry may already be there through noteChunk, and it keeps its id. This differs from
    // noteChunk, which overwrites it.
    if (!store.contains(key)) {
        recordUnder(store, key)->chunkID = chunkID;
    }
}

// Records a chunk as in play in two lists, one of ids and one of world positions. Each is tested
// for duplicates by itself, so a repeated call changes nothing.
void ObjectMult::OnRpcStreamingLoadedChunk(int chunkID, Vec2 chunkWorldPos) {
    if (gc->serverPlayer || !gc->streamingWorldController) {
        return;
    }
    StreamingWorld& world = *gc->streamingWorldController;
    if (!world.clientLoadedChunkIDs.contains(chunkID)) {
        world.clientLoadedChunkIDs.add(chunkID);
    }
    if (!world.clientLoadedChunkPositions.contains(chunkWorldPos)) {
        world.clientLoadedChunkPositions.add(chunkWorldPos);
    }
}

// Undoes the handler above. Nothing here derives the position from the id, so the call must name
// the same pair that was added, or one list keeps its entry.
void ObjectMult::OnRpcStreamingDestroyedChunk(int chunkID, Vec2 chunkWorldPos) {
    if (gc->serverPlayer || !gc->streamingWorldController) {
        return;
    }
    StreamingWorld& world = *gc->streamingWorldController;
    world.clientLoadedChunkIDs.remove(chunkID);
    world.clientLoadedChunkPositions.remove(chunkWorldPos);
}

// Sends one flag of a streamed object from the server; on a client it does nothing. The object
// must not be null, and it is named by its streamingChunkObjectID, by which the clients look it
// up.
void ObjectMult::ModifyStreamingObjectRealBool(Ref<ObjectReal> myObject, int valueCode) {
    if (!gc->serverPlayer) {
        return;
    }
    // The value is read from the object now, so a caller must change the object before calling.
    // Code 0 sends functional(); any other code sends false.
    const bool newVal = valueCode == 0 ? myObject->functional() : false;
    RpcModifyStreamingObjectRealBool(myObject->streamingChunkObjectID, valueCode, newVal);
}

// Searches the client's own objects for the id and sets the flag through the object's setter. An
// id that matches no object changes nothing.
void ObjectMult::OnRpcModifyStreamingObjectRealBool(int streamingChunkObjectID, int valueCode, bool newVal) {
    if (gc->serverPlayer) {
        return;
    }
    for (const Ref<ObjectReal>& object : gc->objectRealList) {
        if (object && object->streamingChunkObjectID == streamingChunkObjectID) {
            if (valueCode == 0) {
                object->setFunctional(newVal);
            }
            // Stands outside the test of valueCode, so the first match ends the search even when
            // the code is not 0 and nothing was set.
            return;
        }
    }
}

// Flattens the references into two parallel lists, filled in the same pass so that colour i
// belongs to effect i, and answers only the connection that asked.
void ObjectMult::OnCmdRetrieveSyringes() {
    List<std::string> colors;
    List<std::string> effects;
    for (const Shared<SyringeReference>& reference : gc->syringeReferences) {
        colors.add(reference->myColor);
        effects.add(reference->myEffect);
    }
    TargetRetrieveSyringes(currentSender(), colors, effects);
}

void ObjectMult::OnTargetRetrieveSyringes(Shared<NetworkConnection> connection, List<std::string> colorArray,
                                          List<std::string> effectArray) {
    (void)connection;
    // The server's list is the source of the answer, so adding the pairs there would repeat
    // entries it already holds.
    if (gc->serverPlayer) {
        return;
    }
    // Stops at the shorter list, so 3 colours with 2 effects give 2 references. Unlike the chunk
    // calls, an uneven answer is not dropped.
    for (int i = 0; i < colorArray.size() && i < effectArray.size(); ++i) {
        const Shared<SyringeReference> reference = makeShared<SyringeReference>();
        reference->myColor = colorArray[i];
        reference->myEffect = effectArray[i];
        gc->syringeReferences.add(reference);
    }
}

}  // namespace gorvanth
