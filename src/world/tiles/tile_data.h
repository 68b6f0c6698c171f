#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/tiles/tile_enums.h"

namespace gorvanth {

/// Everything the game knows about one tile of the level. Tile (i, j) has its centre at (i, j) * kTileSize.
struct TileData : Record {
    // Where it is and whose it is; 0 is none
    int posX = 0;
    int posY = 0;
    /// Beside the position: the searches for random spots write the position of every tile they draw and refuse most
    /// of them by their wall, so the two are best read from one line of memory. Kept when the wall is destroyed.
    wallMaterialType wallMaterial = wallMaterialType::None;
    int chunkID = 0;
    int owner = 0;
    int barsOwner = 0;
    int privateProperty = 0;
    int privateProperty2 = 0;
    int prison = 0;
    int lockdownZone = 0;
    bool prisonOpened = false;
    bool panicRoom = false;

    // What stands or lies on it
    bool hole = false;
    bool futureHole = false;
    bool solidObject = false;
    bool notRealObject = false;
    bool conveyorBelt = false;
    bool tracks = false;
    bool bush = false;
    bool bridge = false;
    bool arenaFloor = false;
    bool incinerator = false;
    bool lockdownWall = false;
    bool lockdownWallJustWentUp = false;
    bool dangerousToWalk = false;
    std::string direction;

    // Liquids
    bool water = false;
    bool waterEdge = false;
    bool ice = false;
    bool organic = false;
    bool lake = false;
    bool poisonWaterFake = false;
    List<std::string> poisonWaterType;
    Ref<Water> waterReal;
    int waterRealID = 0;
    bool spillWater = false;
    bool spillOil = false;
    bool spillOoze = false;
    bool groundFire = false;

    // Wall
    wallMaterialType wallMaterialOriginal = wallMaterialType::None;
    wallSideType wallSide = wallSideType::None;
    int wallTileBeforeOffset = 0;
    int wallTileBeforeOffsetTop = -1;  // top code of the wall to the south
    int wallMaterialOffset = 0;
    int wallMaterialOffsetTop = 0;
    bool wallFrontVariation = false;
    bool destroyedWall = false;
    bool destroyedWindow = false;
    bool wallJustDestroyed = false;
    Vec2 wallSize;
    Vec2 wallOffset;
    Ref<BoxCollider> wallCollider;
    Ref<BoxCollider> wallColliderUnreachable;

    // Neighbours of the wall
    int isNearDoor = 0;  // 1 a door to the east, 2 to the west, 3 both
    int isNearWindowS = 0;
    bool isNearDoorGeneral = false;
    bool isNearAttachedObject = false;

    // Floor layers one, three and four
    floorMaterialType floorMaterial = floorMaterialType::None;
    floorMaterialType floorMaterial3 = floorMaterialType::None;
    floorMaterialType floorMaterial4 = floorMaterialType::None;
    int floorTileBeforeOffset = 0;
    int floorTileBeforeOffset3 = 0;
    int floorTileBeforeOffset4 = 0;
    int floorMaterialOffset = 0;
    int floorMaterialOffset3 = 0;
    int floorMaterialOffset4 = 0;
};

/// The tiles of the level or of one streamed chunk, by x and y.
using TileGrid = Grid<Shared<TileData>>;

/// One wall collider that has been built.
struct ColliderInfo : Record {
    Ref<Node> go;
    Vec2 pos;
    Ref<BoxCollider> collider;
};

}  // namespace gorvanth
