/*
 * Builds the drawn layers of the level from a table and sets up the grids and layer handles that
 * TileInfo works with. The TileMaps template makes one child node per table row, and
 * TileInfo::onCreate finds those nodes by name, so they must be in the scene by then. onCreate
 * also fills the tile grids and picks the TileLogic; onStart then sets the conveyor belts going.
 */
#include "world/tiles/tile_info.h"

#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "engine/render/sprite.h"
#include "engine/render/tile_map_renderer.h"
#include "engine/tiles/tile_map.h"
#include "level/load_level.h"
#include "world/tiles/tile_logic.h"

namespace gorvanth {

namespace {

/// One drawn layer of the level: the name of its object, the sheet it draws from and where it sorts.
struct LayerRow {
    // Must match the name that onCreate looks up, or that layer's handle stays empty.
    const char* name;
    const char* sheet;
    int layers;
    SortingLayer sorting;
    // Sorts within one sorting layer: TileMapFloors2 at 0 lies under TileMapFloors at 1, despite
    // the numbers in their names.
    int order;
};

// Floors lie under everything; wall faces and shadows under people; wall tops, which stand in front of whoever is
// behind the wall, over them.
constexpr LayerRow kLayers[] = {
    {"TileMapFloors2", "FloorTiles", 1, SortingLayer::Ground, 0},
    {"TileMapFloors", "FloorTiles", 1, SortingLayer::Ground, 1},
    {"TileMapFloors3", "FloorTiles", 1, SortingLayer::Ground, 2},
    {"TileMapFloors4", "FloorTiles", 1, SortingLayer::Ground, 3},
    {"TileMapLiquid", "FloorTiles", 1, SortingLayer::Ground, 4},
    {"TileMapOutsideW", "FloorTiles", 1, SortingLayer::Ground, 2},
    {"TileMapOutsideE", "FloorTiles", 1, SortingLayer::Ground, 2},
    {"TileMapOverlays", "OverlayTiles", 2, SortingLayer::Floors, 0},
    {"TileMapShadows", "ShadowTiles", 1, SortingLayer::Floors, 1},
    {"TileMapWalls", "WallTiles", 1, SortingLayer::Floors, 2},
    {"TileMapWallTops", "WallTopTiles", 9, SortingLayer::Default, 10},
};

void buildTileMaps(Ref<Node> root) {
    constexpr int kSide = 160;
    for (const LayerRow& row : kLayers) {
        const Ref<Node> layer = root->addChild(row.name);
        const Ref<TileMap> map = layer->add<TileMap>();
        map->sheet = Sprites::collection(row.sheet);
        map->resize(kSide, kSide, row.layers);
        const Ref<TileMapRenderer> renderer = layer->add<TileMapRenderer>();
        renderer->sortingLayer = row.sorting;
        renderer->sortingOrder = row.order;
    }
}

const Template kTileMapsTemplate("TileMaps", buildTileMaps);

Ref<TileMap> layerNamed(std::string_view name) {
    const Ref<Node> node = findInScene(name);
    return node ? node->get<TileMap>() : Ref<TileMap>();
}

}  // namespace

TileInfo::TileInfo() = default;

TileInfo::~TileInfo() = default;

void TileInfo::onCreate() {
    loadLevel = get<LoadLevel>();
    const int side = (loadLevel ? loadLevel->levelSizeAxis : kLevelSizeAxis) * kTilesPerChunk;
    tileArray = makeShared<TileGrid>(side, side);
    // Each cell needs a record of its own, since stampedInPlace dereferences the handle without a
    // check and writes the tile's position into it.
    for (Shared<TileData>& tile : *tileArray) {
        tile = makeShared<TileData>();
    }
    // Keeps hold of the level's grid while tileArray is pointed at a chunk's.
    tileArrayOriginal = tileArray;
    tempTileData = makeShared<TileGrid>(kScratchSide, kScratchSide);
    for (Shared<TileData>& tile : *tempTileData) {
        tile = makeShared<TileData>();
    }

    tilemapWalls = tilemapWallsOriginal = layerNamed("TileMapWalls");
    tilemapWallTops = layerNamed("TileMapWallTops");
    tilemapFloors = layerNamed("TileMapFloors");
    tilemapFloors2 = tilemapFloors2Original = layerNamed("TileMapFloors2");
    tilemapFloors3 = layerNamed("TileMapFloors3");
    tilemapFloors4 = layerNamed("TileMapFloors4");
    tilemapLiquid = layerNamed("TileMapLiquid");
    tilemapShadows = layerNamed("TileMapShadows");
    tilemapOutsideW = layerNamed("TileMapOutsideW");
    tilemapOutsideE = layerNamed("TileMapOutsideE");
    tilemapOverlays = layerNamed("TileMapOverlays");

    if (gc->scriptObject) {
        tileLogic = gc->scriptObject->get<TileLogic>();
    }
    // A TileLogic on the script object wins; the one on this node is used only when there is none.
    if (!tileLogic) {
        tileLogic = get<TileLogic>();
    }
    // True for every lighting type except Full.
    noLightColliders = gc->lightingType != "Full";
}

void TileInfo::onStart() {
    start(StartConveyorBelts(), "StartConveyorBelts");
}

}  // namespace gorvanth
