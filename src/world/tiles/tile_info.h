#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/tiles/tile_data.h"

namespace gorvanth {

/// A prison that a broken wall has already opened.
struct PrisonBroken {
    int chunkID = 0;
    int prisonID = 0;
};

/// An ooze tile on the spreading front.
struct OozeEdge : Record {
    Vec2 oozeEdgePosition;
    int oozeEdgeTime = 0;
    int oozeEdgeTimeLimit = 0;  // both in expansion steps
};

struct DestroyWallOptions {
    Vec3 objectPos;
    bool checkPrisonWallDown = false;
    Ref<Agent> lastHitByAgent;
    bool burntDown = false;
    bool makeNoise = false;
    bool cameFromOtherPlayer = false;
    Ref<Agent> agentBody;
    bool buildMode = false;
};

struct NearLocationOptions {
    bool accountForObstacles = false;
    bool notInside = false;
    bool dontCareAboutDanger = false;
    bool teleporting = false;
    bool accountForWalls = false;
};

struct WanderOptions {
    bool mustStayIndoors = false;
    bool mustBeOutdoors = false;
    bool wanderInOwnedProperty = false;
    Vec2 customPosition;
};

/// While one lives, the tile grid's random-spot finders take whether the colliders leave a tile clear from what they
/// found the last time they tested it, as long as physics has changed nothing near it since; so a search that draws
/// thousands of spots tests each tile once. It relies on a collider's node keeping its tag and name, as nodes do.
class SpotMemo {
public:
    SpotMemo();
    ~SpotMemo();
    SpotMemo(const SpotMemo&) = delete;
    SpotMemo& operator=(const SpotMemo&) = delete;
};

/// The level's tile grid: it paints walls, floors and liquids, edits them during play, and answers every question
/// about a position. An int `x`, `y` is a tile index; a float or a vector is a world position.
class TileInfo : public Component {
public:
    /// Chunk cells along a side of the level, when no level loader says otherwise.
    static constexpr int kLevelSizeAxis = 10;
    /// Side of the half-tile scratch grid.
    static constexpr int kScratchSide = 32;

    TileInfo();
    ~TileInfo() override;

    // Grids
    Shared<TileGrid> tileArray;  // streaming code points it at a chunk's grid for the length of a call
    Shared<TileGrid> tileArrayOriginal;
    Shared<TileGrid> tempTileData;
    Ref<LoadLevel> loadLevel;
    Ref<TileLogic> tileLogic;

    // Layers
    Ref<TileMap> tilemapWalls;
    Ref<TileMap> tilemapWallsOriginal;
    Ref<TileMap> tilemapWallTops;
    Ref<TileMap> tilemapFloors;
    Ref<TileMap> tilemapFloors2;
    Ref<TileMap> tilemapFloors2Original;
    Ref<TileMap> tilemapFloors3;
    Ref<TileMap> tilemapFloors4;
    Ref<TileMap> tilemapLiquid;
    Ref<TileMap> tilemapShadows;
    Ref<TileMap> tilemapOutsideW;
    Ref<TileMap> tilemapOutsideE;
    Ref<TileMap> tilemapOverlays;

    // Walls
    bool dynamicWallTops = true;
    bool noLightColliders = false;
    bool wallsDirtied = false;  // walls changed lately, so remembered lines of sight are stale
    int numWallsDirtied = 0;
    List<PrisonBroken> prisonsBroken;
    List<std::string> doorLightObstacles;
    const Sprite* LightObstacleNormal = nullptr;
    const Sprite* LightObstacleNearDoor = nullptr;
    List<int> lockdownZones;
    List<int> lightsOffList;

    // What a joining client is told
    List<Vec2> destroyedWalls;
    List<Vec2> doorPositions;
    List<Vec2> windowPositionsNS;
    List<Vec2> windowPositionsEW;
    List<Vec2> simpleObjectPositions;
    List<std::string> simpleObjects;

    // Lakes, spills and bushes
    List<Vec2> lakeTiles;
    List<Vec2> lakeLightLocations;
    List<Vec2> changedLakeColorTiles;
    List<std::uint8_t> changedLakeColor;
    float lakeN = 0.0f;
    float lakeS = 0.0f;
    float lakeE = 0.0f;
    float lakeW = 0.0f;
    int lakeNTile = 0;
    int lakeSTile = 0;
    int lakeETile = 0;
    int lakeWTile = 0;
    List<Vec2> oilTiles;
    List<Vec2> waterTiles;
    List<Vec2> oozeTiles;
    List<Vec2> minimapOozeUpdates;  // these four hold tile indices
    List<Shared<OozeEdge>> oozeEdges;
    int oozeMinimapCount = 0;
    List<Vec2> bushShakingPositions;

    // Conveyor belts
    List<Shared<TileData>> conveyorBeltList;
    int conveyorBeltPosition = 0;  // animation frame

    // The tile being painted
    int origX = 0;
    int origY = 0;
    Shared<TileGrid> myTileArrayOrig;
    Shared<TileGrid> curTileArrayUnreachable;
    bool justSetWallTop = false;
    bool settingDoorFirstTime = false;
    bool justSettingUpWindow = false;

    // Edits during play
    bool playerBuildingFloor = false;
    bool destroyingWallRpc = false;
    bool clearingDoorWindowWalls = false;
    /// While set, the wall objects whose records DestroyWallTileAtPosition takes off gc->collidersList wait in
    /// `colliderRecordsToDrop`, and leave the list together at `dropWaitingColliderRecords`, in one walk of it: the
    /// build clears a wall for every door and window of the level, from a list that holds every wall.
    bool collectingColliderRecords = false;
    List<Ref<Node>> colliderRecordsToDrop;
    bool cantRegen = false;
    bool endOfFrameBuild = false;
    bool endOfFrameBuild2 = false;
    bool buildNow = false;
    bool buildNow2 = false;
    List<Shared<TileData>> endOfFrameSetupTiles;
    List<Shared<StreamingTileArray>> endOfFrameSetupTileArrays;
    List<Shared<StreamingTilemaps>> endOfFrameSetupFloorTilemaps;
    List<Vec2> minimapUpdates;

    // Streaming world: the chunks found by the last lookups
    Shared<StreamingTileArray> curStreamingTileArray;
    Shared<StreamingTileArray> lastStreamingTileArray;
    Shared<StreamingTileArray> lastStreamingTileArray2;
    Shared<StreamingTileArray> lastStreamingTileArray3;
    Shared<StreamingTileArray> curMyStreamingTileArray;
    Shared<TileGrid> curMyTileArray;
    Shared<TileGrid> curMyTileArrayShadowSpecial;
    Ref<TileMap> edgeMapsWallTops;
    Ref<TileMap> curMyTilemapWalls;
    bool curNoArray = false;
    bool fewerWallExistStreamChecks = false;
    bool fewerWallTopStreamChecks = false;

    void onCreate() override;
    void onStart() override;

    // Finding tiles
    Shared<TileData> GetTileData(Vec2 pos);
    Shared<TileData> GetTileDataInt(int xPosition, int yPosition);
    /// Hands `visit` what GetTileDataInt gives for every tile of the square of `side` tiles from (firstX, firstY), row
    /// by row, with the tile's place in the walk. `visit` must leave the grids alone.
    template <class Visit>
    void forTilesInSquare(int firstX, int firstY, int side, Visit&& visit);
    /// Whether the finders read the level's own grid in place; in the streaming world each tile is looked up.
    bool readsLevelGridInPlace() const;
    /// What GetTileDataInt gives for (x, y) in the level's own grid, without a copy of the handle.
    static const Shared<TileData>& stampedInPlace(const TileGrid& grid, int x, int y);
    Shared<TileData> GetTileDataAndNearWater(Ref<Agent> myAgent, Vec2 agentPos);
    Shared<TileData> GetTileData32(Vec2 pos);
    Shared<TileGrid> GetTileArray(int x, int y);
    Ref<TileMap> GetTilemap(int x, int y);
    int CorrectTile(int num) const;
    int CorrectTile2(int num) const;
    int CorrectTile32(int num) const;
    void GetEdgeMaps(int x, int y, Shared<StreamingTilemaps> myStreamingTilemaps,
                     Shared<StreamingTileArray> myStreamingTileArray, bool setEdgeMapsWallTops = false);
    void RevertTileData(Shared<TileData> myTileData);

    // Painting walls
    void SetupWallTiles(bool singleChunk, Shared<StreamingTileArray> tempLastStreamingTileArray);
    void SetupWallTile(int x, int y, bool doChange);
    bool WallExist(int x, int y, tileExistType type = tileExistType::None);
    bool WallExist(Shared<TileData> myTileData);
    void setWall(int x, int y, int tileNum);
    void setWallTop(int x, int y, int tileNum);
    void setWallBorderN(int x, int y, borderType myType);
    void setWallBorderS(int x, int y, borderType myType);
    void setWallBorderE(int x, int y, borderType myType);
    void setWallBorderW(int x, int y, borderType myType);
    void setWallBorderSideE(int x, int y, borderType myType);
    void setWallBorderSideW(int x, int y, borderType myType);
    void setWallOverN(int x, int y, borderType myType);
    void setWallOverS(int x, int y, borderType myType);
    void setShadow(int x, int y, int tileNum);

    // Wall colliders and light obstacles
    void SetWallNearFrontY(int x, int y);
    void SetWallNearFrontY2(int x, int y);
    void SetWallSizeX(int x, int y, const Shared<TileGrid>& myTileArray);
    void DetermineDoorLightObstacle(int x, int y, Shared<StreamingTileArray> myTileArray);
    void DetermineDoorLightObstacle(Ref<ObjectReal> myObjectReal);
    Ref<Node> BuildWallObject(Shared<TileData> myTileData, Shared<StreamingTileArray> myStreamingTileArray,
                              bool buildingStreamingChunk);

    // Painting floors; `layerNum` is 0, 3 or 4
    void SetupFloorTiles(bool singleChunk, Shared<StreamingTileArray> tempLastStreamingTileArray);
    void SetupFloorTile(int x, int y, int layerNum);
    void setFloor(int x, int y, int tileNum, int layerNum);
    bool FloorExist(int x, int y, tileExistType type, int layerNum);
    bool FloorExist(int x, int y, int layerNum = 0);
    void SetupOrganicTiles(bool singleChunk);
    void SetupOrganicTiles2(bool singleChunk);
    Routine StartConveyorBelts();
    void SetConveyorBelt();

    // Edits during play
    void DestroyWallTileAtPosition(float x, float y, DestroyWallOptions options = {});
    /// Takes off gc->collidersList, for each waiting wall object in turn, the first record of it that is left, as
    /// removing them one by one would; stops collecting.
    void dropWaitingColliderRecords();
    void DestroyWallTile(int x, int y, bool checkPrisonWallDown, Ref<TileMap> walls, Ref<TileMap> wallTops,
                         Ref<TileMap> shadows, Shared<TileGrid> myTileArray);
    void DestroyDoorsWindowsNearWalls(float x, float y, Ref<Agent> lastHitByAgent);
    void PrisonWallDownCheck(int x, int y);
    Routine WallWreckage(Vec3 otherPos, std::string wallType, bool burntDown);
    void BuildWallTileAtPosition(float x, float y, wallMaterialType wallMaterial);
    void BuildFloorTileAtPosition(float x, float y, floorMaterialType floorMaterial);
    void DestroyFloorTileAtPosition(float x, float y);
    Routine BuildAtEndOfFrame();
    Routine BuildAtEndOfFrame2();
    void ToggleDoorAtPosition(float x, float y, bool destroyed, bool open);
    void ToggleDoor(int x, int y, bool destroyed, bool open);
    void SetupWindowAtPosition(float x, float y, bool destroyed);
    void SetupWindow(int x, int y, bool destroyed);
    void DestroyDoorAloneShadows(int x, int y);
    void DirtyWalls(float timeLength = 0.1f);
    void Regen();

    // Questions about a position; the overlap tests return the first match
    wallMaterialType GetWallMaterial(float x, float y);
    bool IsIndoors(Vec2 pos, bool includeClearFloors = true);
    Ref<Node> IsOverlapping(Vec2 pos, std::string_view myTag, float circleRadius = 0.0f);
    Ref<Node> IsOverlappingObject(Vec2 pos, std::string_view myTag, std::string_view objectName);
    Ref<Node> IsOverlappingObjectSprite(Vec2 pos, std::string_view myTag, std::string_view objectName);
    Ref<Node> IsOverlappingObjectMouseBox(Vec2 pos);
    Ref<Node> IsOverlappingBlocker(Vec2 pos);
    bool IsOverlappingBattlingAgent(Vec2 pos);
    bool DifferentLockdownZones(Shared<TileData> tileData1, Shared<TileData> tileData2);
    bool SafeToWalk(Ref<Agent> myAgent, Vec2 myPos);
    bool PossibleToWalk(Ref<Agent> myAgent, Vec2 myPos);
    Vec2 StreamingBoundariesTest(float xSearchLeft, float xSearchRight, float xSearchDown, float xSearchUp);
    bool WaterNearby(Vec2 pos);
    bool WaterNearby2(Vec2 pos);
    bool IceNearby(Vec2 pos);
    bool BridgeNearby(Vec2 pos);

    /// True when an object that must not block a passage cannot stand here.
    bool DestroyIfBetweenWalls(Vec2 pos);

    // Zones; a `chunkID` of 0 is the whole level
    void DeterminePrivateProperty(int chunkID);
    void DeterminePrisons(int chunkID);
    void TurnOffLights(int chunkID, bool onlyIndoors);
    void RefreshPenalties(Vec2 nearPosition);

    // Finding places to go
    Vec2 GetFleeLocation(Ref<Agent> fleeingAgent, Vec2 dangerPosition, bool fleeAnywhere);
    Vec2 FindRandLocation(Ref<Agent> searcher, bool includeOwned = false, bool canDoDifferentLockdownZones = false);
    Vec2 FindRandLocationGeneral(float awayFromObjectsRadius = 0.0f);
    Vec2 FindRandLocationWithinChunk(Vec2 chunkPos, int chunkShape, int chunkRotate, float awayFromObjectsRadius);
    Vec2 FindRandLocationNearWall(float awayFromObjectsRadius);
    Vec2 FindRandLocationNearWallWithinChunk(Vec2 chunkPos, int chunkShape, int chunkRotate,
                                             float awayFromObjectsRadius);
    Vec2 FindLocationNearLocation(Vec2 pos, Ref<Agent> myAgent, float rangeNear, float rangeFar,
                                  NearLocationOptions options = {});
    /// Whether FindLocationNearLocation would take this spot.
    bool IsFreeNearSpot(Vec2 spot, Ref<Agent> myAgent, NearLocationOptions options);
    Vec2 FindCuriousObjectLocation(Ref<PlayfieldObject> myObject);
    Vec2 FindSearchLocation(Ref<Agent> searcher, Ref<Agent> fugitive);
    Vec2 FindWanderLocation(Ref<Agent> searcher, WanderOptions options = {});
    Vec2 FindWanderLocationCop(Ref<Agent> searcher, bool canBeInView);
    Vec2 FindFleeDangerLocation(Ref<Agent> searcher, Ref<Danger> dangerSource, bool runFar);
    Vec2 FindFleeAgentLocation(Ref<Agent> searcher, Ref<Agent> pursuer);
    Vec2 FindSafeIndoorChunk(Ref<Agent> searcher, int thisTry);

    // Lakes, bushes and spills
    void DetermineSwimInfo();
    void CreateLake(Vec2 pos, int expandLevel, int expandLimit, std::string lakeType);
    bool CreateLakeTile(Vec2 pos, std::string lakeType);
    void CreateBushCluster(Vec2 pos, int expandLevel);
    bool CreateBush(Vec2 pos);
    void ExpandLiquid(Vec2 pos, std::string liquidType, int expandLevel);
    void SpillLiquidLarge(Vec2 pos, std::string liquidType, bool sendToClients, int expandLevel, bool canSpillIndoors);
    bool SpillLiquid(Vec2 pos, std::string liquidType, bool sendToClients);
    void UpdateLiquid(Vec2 pos, std::string liquidType);
    void CleanUpLiquid(Vec2 pos, std::string liquidType);
    bool FireSpreadOil(Shared<TileData> myTileData, Ref<PlayfieldObject> source);
    void ExpandOoze();
    bool SpillOoze(Vec2 pos);

    // Tracks and lockdown walls
    void PlaceTracks();
    Routine SpawnMineCart(int verticalNum);
    Routine SetTracksLate(int verticalNum);
    void PlaceLockdownWalls();
    void DoWandererRepath();
    void DoWandererRepathSpecific(Ref<Agent> myAgent);
    Routine DoWandererRepathSpecific2(Ref<Agent> myAgent);
};

inline const Shared<TileData>& TileInfo::stampedInPlace(const TileGrid& grid, int x, int y) {
    const int column = clamp(x, 0, grid.width() - 1);
    const int row = clamp(y, 0, grid.height() - 1);
    const Shared<TileData>& tile = grid(column, row);
    TileData& record = *tile;
    record.posX = column;
    record.posY = row;
    return tile;
}

// A template, so that a walk over the whole level calls `visit` in line rather than through a function object a tile.
template <class Visit>
void TileInfo::forTilesInSquare(int firstX, int firstY, int side, Visit&& visit) {
    // The level's own grid is read in place: a walk over the whole level would otherwise copy a handle for every tile.
    const TileGrid* grid = readsLevelGridInPlace() ? tileArray.get() : nullptr;
    for (int y = firstY; y < firstY + side; ++y) {
        for (int x = firstX; x < firstX + side; ++x) {
            Shared<TileData> looked;  // in the streaming world
            visit(x, y, grid != nullptr ? stampedInPlace(*grid, x, y) : (looked = GetTileDataInt(x, y)));
        }
    }
}

}  // namespace gorvanth
