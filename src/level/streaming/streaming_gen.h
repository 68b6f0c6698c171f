/*
 * Holds the working state for laying out a region: two grids of shared chunk records, the level's
 * extents in cells, and the lists of chunks to draw from and already used. The methods share these
 * fields instead of passing them along, so a change to one field reaches the others. Chunks appear
 * in two forms, as scene nodes and as ChunkData records, and CanUseChunk takes one of each.
 */
#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Lays out one region of the streaming world and chooses its chunks.
class StreamingGen : public Component {
public:
    void onCreate() override;
    /// Does nothing: a region has no tiles to relabel.
    void SetMultiChunkID(int chunkIDOld, int chunkIDNew);
    void CreateTestTeleportMap();
    void CreateRegion();
    void CreateInitialMap(std::string mapType);
    bool PlaceChunk(std::string chunkExit, int chunkX, int chunkY);
    void FillMapChunks(std::string fillType);
    Routine FillMapChunks2(std::string fillType);
    bool CanUseChunk(Ref<Node> myChunkGo, Shared<ChunkData> myChunkBasic, bool checkSessionData, int randChunkNum,
                     int chunkShape, Vec3 myNewPos);

    Ref<GameResources> gr;
    // The four sizes start at zero and need real values before any position is worked out from
    // them.
    float tileSize = 0;
    float halfTileSize = 0;
    float chunkSize = 0;
    float halfChunkSize = 0;

    // The layout, in cells
    Grid<Shared<WorldChunk>> worldChunks;
    // Cells are shared handles, so copying a cell gives a second handle to the same record, not a
    // second record.
    Grid<Shared<MapChunk>> mapChunkArray;
    int levelSizeMax = 0;
    int levelSizeAxis = 0;
    int levelSize = 0;
    int levelNorth = 0;
    int levelSouth = 0;
    int levelEast = 0;
    int levelWest = 0;
    bool squareMap = false;

    // Chunks
    List<Ref<Chunk>> levelChunks;
    List<Ref<Node>> chunkList;
    List<Ref<Node>> usedChunksThisLevel;
    int clientDifficulty = 0;
    List<Shared<ChunkData>> chunkListBasic;
    List<Shared<ChunkData>> chunkListBasicBackup;
    List<Shared<ChunkData>> usedChunksThisLevelBasic;
    bool placedDeportationCenter = false;
    bool placedConfiscationCenter = false;
    bool fillingMapChunks = false;
    bool allChunksFilled = false;
    bool filledMapChunksTest = false;
};

}  // namespace gorvanth
