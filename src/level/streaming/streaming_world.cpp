/*
 * Resets the open world's state, builds its grid of cells and answers small queries about it.
 * onCreate fetches the resources and hands over to RevertAllVars, which takes the chunks out of
 * play, empties the queues, lists and pools, and lays out the cells last, if the streaming mode is
 * on. On a client, StreamingLoaded reads lists that this reset empties, so no chunk counts as
 * loaded there until they are filled again.
 */
#include "level/streaming/streaming_world.h"

#include "core/game_controller.h"
#include "level/chunk.h"
#include "level/streaming/streaming_tile_array.h"
#include "level/streaming/streaming_tilemaps.h"
#include "level/streaming/world_chunk.h"

namespace gorvanth {
namespace {

constexpr float kDepthPerUnit = 100;
constexpr float kDepthScale = 100000;
constexpr float kDepthBase = 2;

// Resets the three parts of a pool together: an iterator left above zero would index past the end
// of the emptied list.
template <class T>
void emptyPool(List<T>& list, int& count, int& iterator) {
    list = {};
    count = 0;
    iterator = 0;
}

}  // namespace

StreamingWorld::StreamingWorld() = default;

StreamingWorld::~StreamingWorld() = default;

void StreamingWorld::onCreate() {
    gr = gc ? gc->gameResources : Ref<GameResources>();
    useWorldGen = true;
    expandChunkArea = false;
    RevertAllVars();
}

void StreamingWorld::RevertAllVars() {
    // Runs before chunksLoaded and tilemaps are emptied below, since those lists name what is in
    // play.
    removeChunksInPlay();
    didSpawn = false;
    spawningStreamingObjectReal = false;
    chunkIDTotal = kFirstChunkID;
    curLoadingChunkID = kNoChunkID;
    loadChunkQueue = {};
    loadChunksAroundPositionQueue = {};
    destroyChunkQueue = {};
    destroyChunkQueueTempPos = {};
    loadingChunk = {kNowhere, kNowhere};
    destroyingChunk = {kNowhere, kNowhere};
    removeAfterLoad = {kNowhere, kNowhere};
    destroyingChunkReal = {};
    // These four lists have one entry for each of the kPlayerSlots players, so changing that
    // constant means changing them too.
    playerPrevPosX = {kPrevPosStart, kPrevPosStart, kPrevPosStart, kPrevPosStart};
    playerPrevPosY = {kPrevPosStart, kPrevPosStart, kPrevPosStart, kPrevPosStart};
    // kNoCell is -99999, far outside the grid's 0 to 159, so it cannot match a real cell.
    playerMostRecentChunkX = {kNoCell, kNoCell, kNoCell, kNoCell};
    playerMostRecentChunkY = {kNoCell, kNoCell, kNoCell, kNoCell};
    chunksLoaded = {};
    tilemaps = {};
    tilemapsLarge = {};
    tilemapsLong0 = {};
    tilemapsLong1 = {};
    removedTilemaps = {};
    tileArrays = {};
    worldChunkPositions = {};
    curWorldChunk = {};
    chunkSizeXextended = 0;
    chunkSizeYextended = 0;
    chunkSizeX = 0;
    chunkSizeY = 0;
    // Cleared together, because an id and its position are paired by index alone.
    clientLoadedChunkIDs = {};
    clientLoadedChunkPositions = {};

    emptyPool(tileArrayPool, streamingTileArrayPoolCount, streamingTileArrayPoolIterator);
    emptyPool(tilemapNormalList, tilemapNormalCount, tilemapNormalIterator);
    emptyPool(tilemapLong0List, tilemapLong0Count, tilemapLong0Iterator);
    emptyPool(tilemapLong1List, tilemapLong1Count, tilemapLong1Iterator);
    emptyPool(tilemapLargeList, tilemapLargeCount, tilemapLargeIterator);
    emptyPool(leashList, leashCount, leashIterator);
    emptyPool(chunkObjectList, chunkObjectCount, chunkObjectIterator);
    emptyPool(ownerPropertyList, ownerPropertyCount, ownerPropertyIterator);
    emptyPool(questMarkerList, questMarkerCount, questMarkerIterator);
    emptyPool(questMarkerSmallList, questMarkerSmallCount, questMarkerSmallIterator);
    emptyPool(questMarkerTextList, questMarkerTextCount, questMarkerTextIterator);
    emptyPool(lightRealList, lightRealCount, lightRealIterator);
    emptyPool(lightReal2List, lightReal2Count, lightReal2Iterator);
    emptyPool(shadowList, shadowCount, shadowIterator);
    emptyPool(shadowMaterialList, shadowMaterialCount, shadowMaterialIterator);

    spawnerListWalls = {};
    spawnerListFloors = {};
    spawnerListLights = {};
    spawnerListOther = {};
    spawnerListOtherPositions = {};
    barsList = {};
    barbedWireList = {};
    curBarsList = {};
    curBarbedWireList = {};
    specificBarsList = {};
    specificBarbedWireList = {};
    playerCurWorldPos = {};
    completedFirstChunkChanges = false;
    settingUpPools = false;
    spawningScatteredObjects = false;
    settingUpChunksAroundPosition = false;
    streamingNoChunkObjectID = kNoChunkObjectIDBase;

    // Bounded floors never look at the world's cells, which would hold 25,600 records for nothing; the open world's
    // set-up lays them out should the mode come on later.
    if (gc && gc->streamingWorld) {
        makeWorldChunks();
    } else {
        worldChunks = {};
    }
}

void StreamingWorld::makeWorldChunks() {
    // Every cell is a record of its own, so that changing one leaves the others alone.
    worldChunks = Grid<Shared<WorldChunk>>(kWorldSide, kWorldSide);
    for (Shared<WorldChunk>& cell : worldChunks) {
        cell = makeShared<WorldChunk>();
        cell->chunkName = "BorderWall";
    }
}

// Shifts a chunk-map coordinate by kCellOffset, so 0 becomes 4 and 3 becomes 7. It works on one
// axis at a time and does no range check.
int StreamingWorld::GetWorldChunkPos(int myPos) const {
    return myPos + kCellOffset;
}

int StreamingWorld::GetStreamingChunkObjectIDScattered() {
    // Decrements before returning, so a counter at 0 yields -1, then -2. RevertAllVars leaves the
    // counter alone, so ids are not reused after a reset.
    return --streamingChunkObjectIDScattered;
}

// The server asks the chunk itself and ignores the id; a client ignores chunkReal and goes from id
// to position to loaded chunk. Needs gc to be set.
bool StreamingWorld::StreamingLoaded(int chunkID, Ref<Chunk> chunkReal) const {
    if (!gc->loadCompleteReally) {
        return false;
    }
    if (gc->serverPlayer) {
        return chunkReal && chunkReal->streamingLoaded;
    }
    // The server's loaded and destroyed calls keep the two lists each by its own test, so an id may have no position
    // beside it; such a chunk is not known to have loaded.
    const int found = clientLoadedChunkIDs.indexOf(chunkID);
    // With ids {7, 9} and a single position, id 9 is found at index 1, which is past the end of
    // the positions, so the answer is false.
    if (found < 0 || found >= clientLoadedChunkPositions.size()) {
        return false;
    }
    const Vec2 position = clientLoadedChunkPositions[found];
    // The chunk must be in chunksLoaded at that position and have finished streaming; a null entry
    // is skipped.
    return chunksLoaded.any(
        [&](Ref<Chunk> chunk) { return chunk && chunk->worldChunkPos == position && chunk->streamingLoaded; });
}

// Turns height into depth: one unit of y adds 0.001 to z, so y = 50 gives 0.05 - 2 = -1.95.
float StreamingWorld::AdjustZ(Vec2 myPos) const {
    return myPos.y * kDepthPerUnit / kDepthScale - kDepthBase;
}

}  // namespace gorvanth
