#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The state of the open world, whose chunks come and go around the players.
class StreamingWorld : public Component {
public:
    StreamingWorld();
    ~StreamingWorld() override;
    void onCreate() override;
    void RevertAllVars();
    int GetWorldChunkPos(int myPos) const;
    /// The next identity, counting down from -1, for a thing that no chunk placed.
    int GetStreamingChunkObjectIDScattered();
    bool StreamingLoaded(int chunkID, Ref<Chunk> chunkReal) const;
    float AdjustZ(Vec2 myPos) const;

    // Streaming around the players
    static constexpr int kStreamRadius = 1;  ///< cells on each side of a player that are brought into play
    static constexpr int kKeepRadius = 2;    ///< cells on each side of a player that stay in play
    static constexpr int kPlayerSlots = 4;
    static constexpr int kStartShape = 10;
    static constexpr int kEndShape = 11;
    static constexpr float kHalfTile = 0.32F;
    static constexpr float kChunkCentreOffset = 4.8F;  ///< from a cell's first tile to its middle

    /// Lays out the world's main region and brings the cells around its start into play; then streams for the level.
    Routine SetUpStreamingWorld();
    /// Each frame: brings the cells around each player into play, lets go of those that no player is near, and moves
    /// each player's path grid along.
    Routine StreamChunks();
    void StreamAroundPlayers();
    /// Brings the chunk that covers the cell into play; none when it is there already or the cell holds no chunk.
    Ref<Chunk> LoadWorldChunk(Vec2i cell);
    /// Keeps the chunk's changed state in the world data store and takes it and everything it placed out of play.
    void DestroyWorldChunk(Ref<Chunk> chunk);
    Ref<Chunk> LoadedChunkAt(Vec2i cell) const;
    static Vec2i WorldCellAt(Vec2 position);
    static Vec2 WorldCellCentre(Vec2i cell);
    Vec2i startCell;
    /// The cell of the region's level end; (kNoCell, kNoCell) when the region has none.
    Vec2i endCell{kNoCell, kNoCell};

    static constexpr int kWorldSide = 160;  ///< chunk cells on each side of the world
    static constexpr int kFirstChunkID = 1;
    static constexpr int kNoChunkID = -999999;
    static constexpr float kNowhere = -99999;
    static constexpr int kNoCell = -99999;
    static constexpr int kPrevPosStart = 4;
    static constexpr int kNoChunkObjectIDBase = 100000000;
    static constexpr int kCellOffset = 4;  ///< from a chunk-map cell to its cell in the world

    Ref<GameResources> gr;

    // Settings
    const Template* tilemapsStreamingPrefab = nullptr;
    const Template* tilemapsStreamingPrefabLong0 = nullptr;
    const Template* tilemapsStreamingPrefabLong1 = nullptr;
    const Template* tilemapsStreamingPrefabLarge = nullptr;
    bool setupInitialChunks = false;
    bool quickLoadChunks = false;
    bool smallTest = false;
    bool usePools = false;
    bool useWorldGen = false;
    bool expandChunkArea = false;

    // Phases
    bool didSpawn = false;
    bool spawningStreamingObjectReal = false;
    bool settingUpTiles = false;
    bool settingUpPools = false;
    bool spawningScatteredObjects = false;
    bool settingUpChunksAroundPosition = false;
    bool completedFirstChunkChanges = false;

    // The world and the chunks in play
    Grid<Shared<WorldChunk>> worldChunks;
    Shared<WorldChunk> curWorldChunk;
    List<Ref<Chunk>> chunksLoaded;
    List<Vec2> worldChunkPositions;
    List<int> clientLoadedChunkIDs;
    List<Vec2> clientLoadedChunkPositions;  ///< parallel to `clientLoadedChunkIDs`
    int chunkIDTotal = 0;
    int curLoadingChunkID = 0;
    int chunkSizeX = 0;
    int chunkSizeY = 0;
    int chunkSizeXextended = 0;
    int chunkSizeYextended = 0;

    // Where the players are
    List<int> playerPrevPosX;
    List<int> playerPrevPosY;
    List<int> playerMostRecentChunkX;
    List<int> playerMostRecentChunkY;
    Vec2 playerCurWorldPos;
    int consecutiveNChanges = 0;
    int consecutiveSChanges = 0;
    int consecutiveEChanges = 0;
    int consecutiveWChanges = 0;

    // Loading and unloading
    List<Vec2> loadChunkQueue;
    List<Vec2> loadChunksAroundPositionQueue;
    List<Vec2> destroyChunkQueue;
    List<Vec2> destroyChunkQueueTempPos;
    Vec2 loadingChunk;
    Vec2 destroyingChunk;
    Vec2 removeAfterLoad;
    Ref<Chunk> destroyingChunkReal;
    int tempRemoveX = 0;
    int tempRemoveY = 0;

    // Tiles
    List<Shared<StreamingTilemaps>> tilemaps;
    List<Shared<StreamingTilemaps>> tilemapsLarge;
    List<Shared<StreamingTilemaps>> tilemapsLong0;
    List<Shared<StreamingTilemaps>> tilemapsLong1;
    List<Shared<StreamingTilemaps>> removedTilemaps;
    List<Shared<StreamingTilemaps>> buildList;
    Shared<StreamingTilemaps> curStreamingTilemaps;
    List<Shared<StreamingTileArray>> tileArrays;
    List<Vec2> barsList;
    List<Vec2> barbedWireList;
    List<Vec2> curBarsList;
    List<Vec2> curBarbedWireList;
    Array<List<Vec2>, 4> specificBarsList;
    Array<List<Vec2>, 4> specificBarbedWireList;
    int curWallType = 0;

    // Elements
    List<Shared<SpawnerBasic>> spawnersBasic;
    List<Shared<SpawnerBasic>> spawnerListWalls;
    List<Shared<SpawnerBasic>> spawnerListFloors;
    List<Shared<SpawnerBasic>> spawnerListLights;
    List<Shared<SpawnerBasic>> spawnerListOther;
    List<Vec2> spawnerListOtherPositions;
    List<Ref<Agent>> agentsInChunkList;
    List<Ref<ObjectReal>> objectsInChunkList;
    int streamingChunkObjectID = 0;
    int streamingChunkObjectIDScattered = 0;
    int streamingNoChunkObjectID = 0;

    // Pools. Each has a list, a count, and an iterator that is the index of the next to hand out.
    List<Shared<StreamingTileArray>> tileArrayPool;
    List<Ref<Node>> tilemapNormalList;
    List<Ref<Node>> tilemapLong0List;
    List<Ref<Node>> tilemapLong1List;
    List<Ref<Node>> tilemapLargeList;
    List<Ref<Node>> leashList;
    List<Ref<Node>> chunkObjectList;
    List<Ref<Node>> ownerPropertyList;
    List<Ref<Node>> questMarkerList;
    List<Ref<Node>> questMarkerSmallList;
    List<Ref<Node>> questMarkerTextList;
    List<Ref<Node>> lightRealList;
    List<Ref<Node>> lightReal2List;
    List<Ref<SpriteRenderer>> shadowList;
    List<Ref<Node>> shadowMaterialList;
    int streamingTileArrayPoolCount = 0;
    int streamingTileArrayPoolIterator = 0;
    int tilemapNormalCount = 0;
    int tilemapNormalIterator = 0;
    int tilemapLong0Count = 0;
    int tilemapLong0Iterator = 0;
    int tilemapLong1Count = 0;
    int tilemapLong1Iterator = 0;
    int tilemapLargeCount = 0;
    int tilemapLargeIterator = 0;
    int leashCount = 0;
    int leashIterator = 0;
    int chunkObjectCount = 0;
    int chunkObjectIterator = 0;
    int ownerPropertyCount = 0;
    int ownerPropertyIterator = 0;
    int questMarkerCount = 0;
    int questMarkerIterator = 0;
    int questMarkerSmallCount = 0;
    int questMarkerSmallIterator = 0;
    int questMarkerTextCount = 0;
    int questMarkerTextIterator = 0;
    int lightRealCount = 0;
    int lightRealIterator = 0;
    int lightReal2Count = 0;
    int lightReal2Iterator = 0;
    int shadowCount = 0;
    int shadowIterator = 0;
    int shadowMaterialCount = 0;
    int shadowMaterialIterator = 0;

private:
    /// A new grid of kWorldSide cells on each side, every one a "BorderWall" record of its own.
    void makeWorldChunks();
    Shared<ChunkData> RecordNamed(const std::string& chunkName) const;
    Vec2i findStartCell() const;
    Vec2i findCellOfShape(int shape) const;
    void queueAround(int slot, Vec2i cell);
    void queueFarChunks(const List<Vec2i>& playerCells);
    bool LoadedChunkNear(Ref<Chunk> chunk, Vec2i cell) const;
    /// Whether nothing is left to come into play under a player standing in the cell: its chunk is loaded, or it holds
    /// none.
    bool groundInPlay(Vec2i cell) const;
    Ref<Chunk> makeChunk(const ChunkData& record, const WorldChunk& placed, Vec2i first, Vec2i extent);
    void tellClientsOfChunk(Ref<Chunk> chunk, bool loaded) const;
    Shared<StreamingTilemaps> makeTilemaps(Ref<Chunk> chunk, Vec2i cell, Vec2i extent);
    Shared<StreamingTileArray> takeTileArray();
    Shared<Grid<Shared<TileData>>> makeTileArrays(Ref<Chunk> chunk, Vec2i first, Vec2i extent);
    void linkNeighbours(const Shared<StreamingTileArray>& tiles);
    void placeElements(Ref<Chunk> chunk, Shared<StreamingTilemaps> maps, Shared<Grid<Shared<TileData>>> scratch,
                       Vec2i first);
    static List<Ref<Agent>> agentsOf(Ref<Chunk> chunk);
    static List<Ref<ObjectReal>> objectsOf(Ref<Chunk> chunk);
    void restoreFromStore(Ref<Chunk> chunk, Vec2i first);
    void finishTiles(Ref<Chunk> chunk);
    void knockDownStoredWalls(Vec2i first);
    void rememberLaidFloors(Ref<Chunk> chunk);
    void relayStoredFloors(Vec2i first);
    static List<Ref<LightReal>> lightsOf(Ref<Chunk> chunk);
    static Vec2i tileOf(Vec2 position);
    void putOutStoredLights(Ref<Chunk> chunk, Vec2i first);
    void storeChunk(Ref<Chunk> chunk, Vec2i first);
    void releaseAgent(Ref<Agent> agent);
    void releaseObject(Ref<ObjectReal> object);
    void sweepArea(Ref<Chunk> chunk);
    static Bounds areaOf(Ref<Chunk> chunk);
    static List<Ref<Item>> itemsIn(Ref<Chunk> chunk);
    void releaseItem(Ref<Item> item);
    /// Takes the chunks in play and their drawn layers out of the scene, stops the streaming and empties the store of
    /// changed cells, when the floor ends.
    void removeChunksInPlay();
};

}  // namespace gorvanth
