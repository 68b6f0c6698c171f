#include <algorithm>
#include <array>
#include <climits>

#include "core/game_controller.h"
#include "core/random_selection.h"
#include "engine/tiles/tile_map.h"
#include "level/streaming/streaming_tile_array.h"
#include "level/streaming/streaming_tilemaps.h"
#include "level/streaming/streaming_world.h"
#include "world/tiles/tile_info.h"
#include "world/tiles/tile_sites.h"

namespace gorvanth {

namespace {

constexpr int kFirstPainted = 1;
constexpr int kLastPainted = 158;
constexpr int kOrganicLayer = 4;
constexpr int kFloorLayers[] = {0, 3, 4};
constexpr int kErosionPasses = 5;

// Bits of the organic mask.
constexpr int kMaskN = 1;
constexpr int kMaskW = 2;
constexpr int kMaskS = 4;
constexpr int kMaskE = 8;
constexpr int kFullMiddle = 15;
constexpr int kLastFullMiddle = 19;

/// How a floor code becomes a tile: which code draws a random variant, from which list.
struct FloorStyle {
    int drawingCode;
    const char* list;
    std::array<int, 5> values;  // the list's values, for the streaming world's uniform choice
};

constexpr FloorStyle kPlainStyle{-1, "", {}};
constexpr FloorStyle kFloorStyle{1, "FloorTiles", {0, 15, 16, 17, 18}};
constexpr FloorStyle kHoleStyle{2, "HoleTiles", {0, 14, 15, 16, 17}};
constexpr FloorStyle kWaterStyle{15, "WaterTiles", {0, 1, 2, 3, 4}};
constexpr FloorStyle kIceStyle{15, "IceTiles", {0, 1, 2, 3, 4}};

const FloorStyle& styleOf(const TileData& tile, int layerNum) {
    switch (layerNum) {
        case 0:
            if (tile.hole) {
                return kHoleStyle;
            }
            if (tile.water) {
                return kFloorStyle;
            }
            if (tile.ice && tile.floorMaterial != floorMaterialType::IceRink) {
                return kPlainStyle;
            }
            return tile.conveyorBelt ? kHoleStyle : kFloorStyle;
        case 3:
            if (tile.hole) {
                return kHoleStyle;
            }
            if (tile.water) {
                return kPlainStyle;
            }
            if ((tile.ice && tile.floorMaterial3 != floorMaterialType::IceRink) || !tile.conveyorBelt) {
                return kFloorStyle;
            }
            return kHoleStyle;
        default:
            if (tile.hole) {
                return kHoleStyle;
            }
            if (tile.water) {
                return tile.floorMaterial4 == floorMaterialType::Pool ? kFloorStyle : kWaterStyle;
            }
            if (tile.ice && tile.floorMaterial4 != floorMaterialType::IceRink) {
                return kIceStyle;
            }
            return tile.conveyorBelt ? kHoleStyle : kFloorStyle;
    }
}

int variantOf(const FloorStyle& style) {
    if (gc->streamingWorld) {
        const auto& v = style.values;
        return gc->Choose(v[0], v[1], v[2], v[3], v[4]);
    }
    return gc->rnd->RandomSelectNumber(style.list, "RandomFloorsWalls", 0);
}

floorMaterialType materialOf(const TileData& tile, int layerNum) {
    switch (layerNum) {
        case 0:
            return tile.floorMaterial;
        case 3:
            return tile.floorMaterial3;
        default:
            return tile.floorMaterial4;
    }
}

int offsetOf(const TileData& tile, int layerNum) {
    switch (layerNum) {
        case 0:
            return tile.floorMaterialOffset;
        case 3:
            return tile.floorMaterialOffset3;
        default:
            return tile.floorMaterialOffset4;
    }
}

int& codeOf(TileData& tile, int layerNum) {
    switch (layerNum) {
        case 0:
            return tile.floorTileBeforeOffset;
        case 3:
            return tile.floorTileBeforeOffset3;
        default:
            return tile.floorTileBeforeOffset4;
    }
}

/// The floor code of a tile from which of its eight neighbours are of its kind.
int floorCode(bool n, bool ne, bool e, bool se, bool s, bool sw, bool w, bool nw) {
    const bool sides = n && e && s && w;
    if (sides && ne && nw && se && sw) {
        return 1;
    }
    if (!ne && !e && !n) {
        return 10;
    }
    if (!w && !nw && !n) {
        return 11;
    }
    if (!e && !se && !s) {
        return 12;
    }
    if (!s && !sw && !w) {
        return 13;
    }
    if (sides) {
        if (!ne) {
            return 6;
        }
        if (!nw) {
            return 7;
        }
        if (!se) {
            return 8;
        }
        return 9;
    }
    if (!n) {
        return 2;
    }
    if (s && e && !w) {
        return 5;
    }
    return s && !e ? 4 : 3;
}

/// A tile of the organic layer, as the smoothing passes see it.
struct OrganicTile {
    TileInfo& tiles;
    int x;
    int y;

    TileData& record() const { return *(*tiles.tileArray)(x, y); }
    int tile() const { return tiles.tilemapFloors4->tile(x, y); }
    bool organic() const { return tiles.tileArray->contains(x, y) && record().organic; }
    int offset() const { return record().floorMaterialOffset4; }
    bool fullMiddle() const {
        return organic() && tile() >= offset() + kFullMiddle && tile() <= offset() + kLastFullMiddle;
    }
    void write(int tileNum) const { tiles.tilemapFloors4->setTile(x, y, 0, tileNum); }

    void dry() const {
        TileData& tile = record();
        tile.lake = tile.water = tile.ice = tile.organic = false;
        tiles.tilemapFloors4->clearTile(x, y);
    }
};

/// A corner piece of the smoothing pass: which neighbours must be organic, and how the two beside it are mended.
struct CornerRow {
    Vec2i first;   // the organic neighbour whose offset counts
    Vec2i second;  // the other organic side
    Vec2i diagonal;
    Vec2i notA;
    Vec2i notB;
    int piece;
    std::array<int, 4> firstRepair;   // from, to, from, to
    std::array<int, 4> secondRepair;  // the same for the second side
};

constexpr CornerRow kCorners[] = {
    {{1, 0}, {0, -1}, {1, -1}, {-1, 0}, {0, 1}, 20, {13, 15, 12, 14}, {14, 15, 12, 13}},
    {{-1, 0}, {0, -1}, {-1, -1}, {1, 0}, {0, 1}, 21, {7, 15, 6, 14}, {14, 15, 6, 7}},
    {{1, 0}, {0, 1}, {1, 1}, {-1, 0}, {0, -1}, 23, {13, 15, 9, 11}, {11, 15, 9, 13}},
    {{-1, 0}, {0, 1}, {-1, 1}, {1, 0}, {0, -1}, 22, {7, 15, 3, 11}, {11, 15, 3, 7}},
};

void repair(const OrganicTile& neighbour, int offset, const std::array<int, 4>& steps) {
    const int tile = neighbour.tile();
    if (tile == offset + steps[0]) {
        neighbour.write(offset + steps[1]);
    } else if (tile == offset + steps[2]) {
        neighbour.write(offset + steps[3]);
    }
}

void placeCorner(TileInfo& tiles, int x, int y) {
    const auto at = [&](Vec2i step) { return OrganicTile{tiles, x + step.x, y + step.y}; };
    // Corner pieces change tiles only, never which ground is organic.
    if (at({0, 0}).organic()) {
        return;
    }
    for (const CornerRow& corner : kCorners) {
        const bool fits = at(corner.first).organic() && at(corner.second).organic() && at(corner.diagonal).organic() &&
                          !at(corner.notA).organic() && !at(corner.notB).organic();
        if (!fits) {
            continue;
        }
        const int offset = at(corner.first).offset();
        at({0, 0}).write(offset + corner.piece);
        repair(at(corner.first), offset, corner.firstRepair);
        repair(at(corner.second), offset, corner.secondRepair);
    }
}

void erode(TileInfo& tiles, int x, int y) {
    const OrganicTile here{tiles, x, y};
    if (!here.organic()) {
        return;
    }
    const int tile = here.tile();
    const int offset = here.offset();
    if (tile == offset) {
        here.dry();
        return;
    }
    if (tile != offset + kMaskN && tile != offset + kMaskW && tile != offset + kMaskS && tile != offset + kMaskE) {
        return;
    }
    here.dry();
    constexpr Vec2i kAround[] = {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};
    for (const Vec2i step : kAround) {
        if (OrganicTile{tiles, x + step.x, y + step.y}.organic()) {
            tiles.SetupFloorTile(x + step.x, y + step.y, kOrganicLayer);
        }
    }
}

/// The mask of the sides that hold any tile of the organic layer.
int tiledSides(const TileInfo& tiles, int x, int y) {
    const auto tiled = [&](int i, int j) { return tiles.tilemapFloors4->tile(i, j) != kNoTile; };
    return (tiled(x, y + 1) ? kMaskN : 0) | (tiled(x - 1, y) ? kMaskW : 0) | (tiled(x, y - 1) ? kMaskS : 0) |
           (tiled(x + 1, y) ? kMaskE : 0);
}

void repairMask(TileInfo& tiles, int x, int y) {
    const OrganicTile here{tiles, x, y};
    if (!here.organic() || here.tile() == kNoTile) {
        return;
    }
    const int offset = here.offset();
    const int code = here.tile() - offset;
    if (code != 10 && code != 8 && code != 5 && code != 4 && code != 1 && code != 2) {
        return;
    }
    constexpr int kRepairable[] = {9, 3, 12, 6, 13, 7, 11, 14};
    const int sides = tiledSides(tiles, x, y);
    if (std::ranges::find(kRepairable, sides) != std::end(kRepairable)) {
        here.write(offset + sides);
    }
}

void fillMiddle(TileInfo& tiles, int x, int y) {
    const OrganicTile here{tiles, x, y};
    if (!here.organic()) {
        return;
    }
    const auto full = [&](int dx, int dy) { return OrganicTile{tiles, x + dx, y + dy}.fullMiddle(); };
    const int offset = here.offset();
    const int tile = here.tile();
    if (tile == offset + 5) {
        if (full(1, -1) || full(-1, -1)) {
            here.write(offset + kFullMiddle);
        }
        if (full(1, 1) || full(-1, 1)) {
            here.write(offset + kFullMiddle);
        }
    } else if (tile == offset + 10) {
        if (full(1, 1) && full(1, -1)) {
            here.write(offset + kFullMiddle);
        }
        if (full(-1, 1) && full(-1, -1)) {
            here.write(offset + kFullMiddle);
        }
    }
}

int lastOf(bool singleChunk) {
    return singleChunk ? kTilesPerChunk - 1 : kLastPainted;
}

int firstOf(bool singleChunk) {
    return singleChunk ? 0 : kFirstPainted;
}

/// Tiles from (lowX, lowY) to (highX, highY), both corners included; empty when a low side passes its high one.
struct TileBox {
    int lowX = 0;
    int lowY = 0;
    int highX = -1;
    int highY = -1;

    TileBox grown(int by) const { return {lowX - by, lowY - by, highX + by, highY + by}; }
    TileBox within(int first, int last) const {
        return {std::max(lowX, first), std::max(lowY, first), std::min(highX, last), std::min(highY, last)};
    }
};

/// The smallest box that holds every organic tile of the range and of the ring just around it. The smoothing passes
/// change organic tiles and the tiles beside them only, and leave every other tile as it is, so they walk this box
/// instead of the whole level: most floors hold a lake or two, or none.
TileBox organicBox(TileInfo& tiles, int first, int last) {
    // Every tile of the level is asked, so the grid is walked row by row as its records lie in memory: the box is the
    // same in any order.
    const TileGrid& grid = *tiles.tileArray;
    const int lowX = std::max(first - 1, 0);
    const int highX = std::min(last + 1, grid.width() - 1);
    const int lowY = std::max(first - 1, 0);
    const int highY = std::min(last + 1, grid.height() - 1);
    TileBox box{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (int y = lowY; y <= highY && lowX <= highX; y++) {
        const Shared<TileData>* const row = &grid(lowX, y);
        for (int x = lowX; x <= highX; x++) {
            if (row[x - lowX]->organic) {
                box = {std::min(box.lowX, x), std::min(box.lowY, y), std::max(box.highX, x), std::max(box.highY, y)};
            }
        }
    }
    return box;
}

/// Answers `TileInfo::FloorExist` on one layer for tile after tile while nothing is painted in between, as the floor
/// painter asks of every tile and the floor pattern of the eight around one: in the level grid, what every answer needs
/// is read once. Whatever the level grid cannot tell by itself, the streaming world's chunks among it, goes to
/// FloorExist.
class FloorReader {
public:
    FloorReader(TileInfo& tiles, int layerNum) : tiles_(tiles), layer_(layerNum) {
        if (paintingByChunk() || !tiles.tileArray || (layerNum != 0 && layerNum != 3 && layerNum != kOrganicLayer)) {
            return;
        }
        grid_ = tiles.tileArray.get();
        if (const TileMap* map = floorMap(tiles, TileSite{}, layerNum).get()) {
            // The reader's own layer is written only where it is painted already, so its cells stay where they are.
            cells_ = map->cells(0);
            mapWidth_ = map->width();
            mapHeight_ = map->height();
        }
        const Shared<TileGrid>& original = tiles.myTileArrayOrig;
        originalOutside_ = !original || !original->contains(tiles.origX, tiles.origY);
        original_ = originalOutside_ ? nullptr : (*original)(tiles.origX, tiles.origY).get();
    }

    bool exists(int x, int y, tileExistType type = tileExistType::None) const {
        if (grid_ == nullptr) {
            return tiles_.FloorExist(x, y, type, layer_);
        }
        if (type != tileExistType::SameType) {
            return paintedInGrid(x, y);
        }
        return paintedInGrid(x, y) && sameKind(x, y);
    }

    /// `exists(x, y)` where the level grid answers by itself: small, since the painter asks it of every tile.
    bool painted(int x, int y) const {
        return grid_ != nullptr ? paintedInGrid(x, y) : tiles_.FloorExist(x, y, tileExistType::None, layer_);
    }

private:
    bool paintedInGrid(int x, int y) const {
        return grid_->contains(x, y) && x < mapWidth_ && y < mapHeight_ && !cells_.empty() &&
               cells_[static_cast<std::size_t>(y) * mapWidth_ + x] != kNoTile;
    }

    /// Whether the painted tile (x, y) of the grid is of the kind of the tile being set up.
    bool sameKind(int x, int y) const {
        if (originalOutside_) {
            return false;
        }
        const TileData* tile = (*grid_)(x, y).get();
        if (tile == nullptr || original_ == nullptr) {
            return tiles_.FloorExist(x, y, tileExistType::SameType, layer_);
        }
        const bool sameMaterial = tile->*material_ == original_->*material_;
        return sameMaterial && (layer_ != kOrganicLayer || tile->direction == original_->direction);
    }

    static floorMaterialType TileData::* materialOn(int layerNum) {
        switch (layerNum) {
            case 0:
                return &TileData::floorMaterial;
            case 3:
                return &TileData::floorMaterial3;
            default:
                return &TileData::floorMaterial4;
        }
    }

    TileInfo& tiles_;
    int layer_;
    /// The layer's material, as materialOf reads it, found once rather than for each of the eight neighbours.
    floorMaterialType TileData::* material_ = materialOn(layer_);
    /// Null where FloorExist answers.
    const TileGrid* grid_ = nullptr;
    // The layer's tiles on its map; none without the map.
    std::span<const std::int32_t> cells_;
    int mapWidth_ = 0;
    int mapHeight_ = 0;
    // The tile being set up, which SameType compares with.
    bool originalOutside_ = false;
    const TileData* original_ = nullptr;
};

}  // namespace

bool TileInfo::FloorExist(int x, int y, tileExistType type, int layerNum) {
    if (layerNum != 0 && layerNum != 3 && layerNum != kOrganicLayer) {
        return false;
    }
    TileSite site{.found = tileArray->contains(x, y), .grid = tileArray, .x = x, .y = y};
    if (paintingByChunk()) {
        const bool resolved = guarded("", [&] { site = siteOf(*this, x, y); });
        if (!resolved) {
            site = {.found = tileArray->contains(CorrectTile(x), CorrectTile(y)),
                    .grid = tileArray,
                    .x = CorrectTile(x),
                    .y = CorrectTile(y)};
        }
    }
    if (!site.found) {
        return false;
    }
    const Ref<TileMap> map = floorMap(*this, site, layerNum);
    const bool painted = map && map->tile(site.x, site.y) != kNoTile;
    if (type != tileExistType::SameType) {
        return painted;
    }
    if (!painted || !myTileArrayOrig || !myTileArrayOrig->contains(origX, origY)) {
        return false;
    }
    const TileData& tile = site.tile();
    const TileData& origin = *(*myTileArrayOrig)(origX, origY);
    const bool sameMaterial = materialOf(tile, layerNum) == materialOf(origin, layerNum);
    return sameMaterial && (layerNum != kOrganicLayer || tile.direction == origin.direction);
}

bool TileInfo::FloorExist(int x, int y, int layerNum) {
    return FloorExist(x, y, tileExistType::None, layerNum);
}

void TileInfo::SetupFloorTiles(bool singleChunk, Shared<StreamingTileArray> tempLastStreamingTileArray) {
    const int first = firstOf(singleChunk);
    const int last = lastOf(singleChunk);
    // The readers see each tile as painted so far; what they keep, the grid and its maps, stays throughout.
    const std::array<FloorReader, 3> floors{FloorReader(*this, kFloorLayers[0]), FloorReader(*this, kFloorLayers[1]),
                                            FloorReader(*this, kFloorLayers[2])};
    const bool streamingWorld = gc->streamingWorld;
    for (int x = first; x <= last; x++) {
        for (int y = first; y <= last; y++) {
            if (streamingWorld) {
                lastStreamingTileArray = tempLastStreamingTileArray;
            }
            for (int index = 0; index < std::ssize(kFloorLayers); index++) {
                if (floors[index].painted(x, y)) {
                    SetupFloorTile(x, y, kFloorLayers[index]);
                }
            }
        }
    }
    if (!gc->streamingWorld) {
        SetupOrganicTiles(singleChunk);
    }
}

void TileInfo::SetupFloorTile(int x, int y, int layerNum) {
    // The level's grid is read through its own handle, which nothing here changes: the painter sets up thousands of
    // tiles a floor, and a copy of the handle for each costs more than reading the tile.
    Shared<TileGrid> chunkGrid;
    const Shared<TileGrid>* levelOrChunk = &tileArray;
    if (gc->streamingWorld && lastStreamingTileArray) {
        curStreamingTileArray = lastStreamingTileArray;
        const TileSite site = siteOf(*this, x, y);
        curStreamingTileArray = nullptr;
        if (!site.found) {
            return;
        }
        chunkGrid = myTileArrayOrig = site.grid;
        levelOrChunk = &chunkGrid;
        lastStreamingTileArray2 = curMyStreamingTileArray;
        x = site.x;
        y = site.y;
    }
    const Shared<TileGrid>& grid = *levelOrChunk;
    if (!grid->contains(x, y)) {
        return;
    }
    const TileData& tile = *(*grid)(x, y);
    int code = 0;
    if (layerNum == kOrganicLayer && tile.organic) {
        const auto organic = [&](int i, int j) { return grid->contains(i, j) && (*grid)(i, j)->organic; };
        code = (organic(x, y + 1) ? kMaskN : 0) | (organic(x - 1, y) ? kMaskW : 0) | (organic(x, y - 1) ? kMaskS : 0) |
               (organic(x + 1, y) ? kMaskE : 0);
    } else {
        origX = x;
        origY = y;
        // Reassigned only when it changes: the painter sets up every floor tile of the level in the same grid.
        if (myTileArrayOrig != grid) {
            myTileArrayOrig = grid;
        }
        const FloorReader floors(*this, layerNum);
        const auto same = [&](int dx, int dy) { return floors.exists(x + dx, y + dy, tileExistType::SameType); };
        const bool n = same(0, 1);
        const bool ne = same(1, 1);
        const bool e = same(1, 0);
        const bool se = same(1, -1);
        const bool s = same(0, -1);
        const bool sw = same(-1, -1);
        const bool w = same(-1, 0);
        const bool nw = same(-1, 1);
        code = floorCode(n, ne, e, se, s, sw, w, nw);
    }
    setFloor(x, y, code, layerNum);
    lastStreamingTileArray2 = nullptr;
}

void TileInfo::setFloor(int x, int y, int tileNum, int layerNum) {
    if (layerNum != 0 && layerNum != 3 && layerNum != kOrganicLayer) {
        return;
    }
    const auto drawnTile = [&](const TileData& tile) {
        const FloorStyle& style = styleOf(tile, layerNum);
        const int offset = offsetOf(tile, layerNum);
        return tileNum == style.drawingCode ? offset + tileNum + variantOf(style) : offset + tileNum;
    };
    if (!paintingByChunk()) {
        // The level grid's own tile on its own map, without a site made for it: every floor tile painted is set here.
        const TileGrid& grid = *tileArray;
        if (!grid.contains(x, y)) {
            return;
        }
        TileData& tile = *grid(x, y);
        const int drawn = drawnTile(tile);
        floorMap(*this, TileSite{}, layerNum)->setTile(x, y, 0, drawn);
        codeOf(tile, layerNum) = tileNum;
        return;
    }
    const TileSite site = siteOf(*this, x, y, true);
    if (!site.found) {
        return;
    }
    TileData& tile = site.tile();
    const int drawn = drawnTile(tile);
    floorMap(*this, site, layerNum)->setTile(site.x, site.y, 0, drawn);
    codeOf(tile, layerNum) = tileNum;
    if (site.maps && playerBuildingFloor && !endOfFrameSetupFloorTilemaps.contains(site.maps)) {
        endOfFrameSetupFloorTilemaps.add(site.maps);
    }
}

void TileInfo::SetupOrganicTiles(bool singleChunk) {
    const int first = firstOf(singleChunk);
    const int last = lastOf(singleChunk);
    // Erosion only ever dries tiles, so the box taken before it holds all that the corners look at, too.
    const TileBox organic = organicBox(*this, first, last);
    const TileBox eroded = organic.within(first, last);
    for (int pass = 0; pass < kErosionPasses; pass++) {
        for (int x = eroded.lowX; x <= eroded.highX; x++) {
            for (int y = eroded.lowY; y <= eroded.highY; y++) {
                erode(*this, x, y);
            }
        }
    }
    const TileBox cornered = organic.grown(1).within(1, last);
    for (int x = cornered.lowX; x <= cornered.highX; x++) {
        for (int y = cornered.lowY; y <= cornered.highY; y++) {
            placeCorner(*this, x, y);
        }
    }
}

void TileInfo::SetupOrganicTiles2(bool singleChunk) {
    const int first = firstOf(singleChunk);
    const int last = lastOf(singleChunk);
    // Both passes change organic tiles only.
    const TileBox organic = organicBox(*this, first, last);
    const TileBox repaired = organic.within(first, last);
    for (int x = repaired.lowX; x <= repaired.highX; x++) {
        for (int y = repaired.lowY; y <= repaired.highY; y++) {
            repairMask(*this, x, y);
        }
    }
    const TileBox filled = organic.within(1, last);
    for (int x = filled.lowX; x <= filled.highX; x++) {
        for (int y = filled.lowY; y <= filled.highY; y++) {
            fillMiddle(*this, x, y);
        }
    }
}

void TileInfo::setShadow(int x, int y, int tileNum) {
    if (!paintingByChunk()) {
        tilemapShadows->setTile(x, y, 0, tileNum);
        return;
    }
    // A chunk's shadow map is one cell larger on each side: local tile l lies on cell l + 1, and the cell past the
    // east or north edge belongs to the neighbour's first cell.
    const TileSite own = siteOf(*this, 0, 0);
    if (!own.found || !own.maps) {
        return;
    }
    constexpr int kPastEdge = kTilesPerChunk + 1;
    const int cellX = (x < 0 ? CorrectTile(x) : x) + 1;
    const int cellY = (y < 0 ? CorrectTile(y) : y) + 1;
    if (cellX < kPastEdge && cellY < kPastEdge) {
        own.maps->tilemapShadows->setTile(cellX, cellY, 0, tileNum);
        return;
    }
    const ChunkEdge edge = cellX >= kPastEdge && cellY >= kPastEdge ? ChunkEdge::NE
                           : cellX >= kPastEdge                     ? ChunkEdge::E
                                                                    : ChunkEdge::N;
    if (const Shared<StreamingTilemaps> neighbour = neighbourMaps(*own.maps, edge)) {
        neighbour->tilemapShadows->setTile(cellX >= kPastEdge ? 1 : cellX, cellY >= kPastEdge ? 1 : cellY, 0, tileNum);
    } else {
        own.maps->tilemapShadows->clearTile(cellX, cellY);
    }
}

Routine TileInfo::StartConveyorBelts() {
    while (!gc->loadComplete) {
        co_await nextFrame();
    }
    const TileGrid& grid = *tileArray;
    for (int x = 0; x < grid.width() - 1; x++) {
        for (int y = 0; y < grid.height() - 1; y++) {
            const Shared<TileData>& tile = grid(x, y);
            if (tile->conveyorBelt) {
                tile->posX = x;
                tile->posY = y;
                conveyorBeltList.add(tile);
            }
        }
    }
}

void TileInfo::SetConveyorBelt() {
    constexpr int kFrames = 8;
    const int f = conveyorBeltPosition;
    for (const Shared<TileData>& belt : conveyorBeltList) {
        int tile = kNoTile;
        if (belt->direction == "N") {
            tile = 608 + f;
        } else if (belt->direction == "S") {
            tile = 615 - f;
        } else if (belt->direction == "E") {
            tile = 623 - f;
        } else if (belt->direction == "W") {
            tile = 616 + f;
        } else {
            continue;
        }
        tilemapFloors3->setTile(belt->posX, belt->posY, 0, tile);
    }
    tilemapFloors3->build();
    conveyorBeltPosition = (conveyorBeltPosition + 1) % kFrames;
}

}  // namespace gorvanth
