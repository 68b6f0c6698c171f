#include <array>
#include <climits>
#include <optional>

#include "core/game_controller.h"
#include "core/pools_scene.h"
#include "core/random_selection.h"
#include "engine/physics/physics.h"
#include "engine/tiles/tile_map.h"
#include "level/load_level.h"
#include "level/streaming/streaming_tile_array.h"
#include "level/streaming/streaming_tilemaps.h"
#include "level/streaming/streaming_world.h"
#include "world/objects/object_real.h"
#include "world/tiles/tile_info.h"
#include "world/tiles/tile_logic.h"
#include "world/tiles/tile_sites.h"

namespace gorvanth {

namespace {

// The level's outermost ring is never painted.
constexpr int kFirstPainted = 1;
constexpr int kLastPainted = 158;

/// Front tiles of the codes that show the wall from above, whatever its material.
constexpr int kFrontFromAboveFirst = 8;
constexpr int kFirstFromAboveCode = 4;
constexpr int kMiddleCode = 1;
constexpr int kDoorShadow = 26;

constexpr int kKeep = INT_MIN;
constexpr int kClear = -1;

constexpr const char* kBorderNames[] = {"None", "All", "M", "ME", "MW", "EW", "E", "W", "MS", "MN", "MAll", "S"};

/// One piece of a wall top: its layer on the wall-top map and the tile for each border type, in the order of
/// `borderType`, as an offset from the wall's top material.
struct PieceRow {
    const char* name;
    int layer;
    std::array<int, 12> offsets;
};

// clang-format off
//                                         None    All    M      ME     MW     EW     E      W      MS     MN     MAll   S
constexpr PieceRow kBorderN    {"setWallBorderN",     1, {kClear, 0,     1,     2,     3,     6,     4,     5,     kKeep, kKeep, kKeep, kKeep}};
constexpr PieceRow kBorderS    {"setWallBorderS",     2, {kClear, 7,     8,     9,     10,    13,    11,    12,    kKeep, kKeep, kKeep, kKeep}};
constexpr PieceRow kBorderE    {"setWallBorderE",     3, {kClear, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, 16,    15,    14,    kKeep}};
constexpr PieceRow kBorderW    {"setWallBorderW",     4, {kClear, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, 23,    22,    21,    kKeep}};
constexpr PieceRow kBorderSideE{"setWallBorderSideE", 5, {kClear, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, 29}};
constexpr PieceRow kBorderSideW{"setWallBorderSideW", 6, {kClear, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, 28}};
constexpr PieceRow kOverN      {"setWallOverN",       7, {kClear, 35,    36,    kKeep, kKeep, kKeep, 37,    38,    kKeep, kKeep, kKeep, kKeep}};
constexpr PieceRow kOverS      {"setWallOverS",       8, {kClear, 42,    43,    kKeep, kKeep, kKeep, 44,    45,    kKeep, kKeep, kKeep, kKeep}};
// clang-format on

const char* nameOf(borderType type) {
    return kBorderNames[static_cast<int>(type)];
}

bool isDoorOrWindow(wallMaterialType material) {
    return material == wallMaterialType::Door || material == wallMaterialType::Window;
}

/// The middle of a run varies its face, with one draw from the level's random lists.
int middleVariant() {
    if (gc->streamingWorld) {
        return gc->Choose(0, 3, 4, 5, 6);
    }
    return gc->rnd->RandomSelectNumber("WallTiles", "RandomFloorsWalls", 0);
}

int frontTile(int wallCode, int materialOffset) {
    if (wallCode >= kFirstFromAboveCode) {
        return kFrontFromAboveFirst + wallCode - kFirstFromAboveCode;
    }
    if (wallCode == kMiddleCode) {
        return materialOffset + kMiddleCode + middleVariant();
    }
    return materialOffset + wallCode;
}

/// A piece in the level grid, whose tile lies inside it and whose sites are its own tiles on its own maps: the same
/// steps as in a chunk of the streaming world without resolving the sites, since the painter writes pieces hundreds
/// of thousands of times a floor. `below` is the wall under the piece; null where that lies outside the grid.
void writeLevelPiece(TileMap& map, int layer, int offset, int x, int y, const TileData* below) {
    if (offset == kClear) {
        // Clearing a cell that is already clear leaves the map as it was, and marks no edit.
        map.clearTile(x, y, layer);
        return;
    }
    if (below != nullptr) {
        map.setTile(x, y, layer, below->wallMaterialOffsetTop + offset);
    }
}

/// Writes one piece of the top of the wall below (x, y).
void writePiece(TileInfo& tiles, const PieceRow& piece, int x, int y, borderType type) {
    if (!tiles.dynamicWallTops) {
        return;
    }
    const bool written = guarded("", [&] {
        const int offset = piece.offsets[static_cast<int>(type)];
        if (offset == kKeep) {
            return;
        }
        if (!paintingByChunk()) {
            const TileGrid& grid = *tiles.tileArray;
            if (!grid.contains(x, y)) {
                return;
            }
            TileMap& map = *tiles.tilemapWallTops;
            const TileData* below = offset != kClear && grid.contains(x, y - 1) ? &*grid(x, y - 1) : nullptr;
            writeLevelPiece(map, piece.layer, offset, x, y, below);
            return;
        }
        const TileSite site = siteOf(tiles, x, y, true);
        if (!site.found) {
            return;
        }
        const Ref<TileMap> map = wallTopsMap(tiles, site);
        if (offset == kClear) {
            if (map->tile(site.x, site.y, piece.layer) != kNoTile) {
                map->clearTile(site.x, site.y, piece.layer);
            }
            return;
        }
        const TileSite wall = siteOf(tiles, x, y - 1);
        if (wall.found) {
            map->setTile(site.x, site.y, piece.layer, wall.tile().wallMaterialOffsetTop + offset);
        }
    });
    if (!written) {
        logError("{} Fail {}, {} - {}", piece.name, x, y, nameOf(type));
    }
}

/// The one pass of PaintedWalls under way.
PaintedWalls* currentPass = nullptr;

/// The six pieces of a wall top that the pattern rule gives, in the order they are written.
struct PieceOfTop {
    const PieceRow& row;
    borderType TopPieces::* type;
};
constexpr PieceOfTop kTopInOrder[] = {
    {kBorderN, &TopPieces::n}, {kBorderS, &TopPieces::s},   {kBorderE, &TopPieces::e},
    {kBorderW, &TopPieces::w}, {kOverN, &TopPieces::overN}, {kOverS, &TopPieces::overS},
};

/// The six pieces written one after another, each finding the tile, the map and the wall below by itself.
void writePiecesOneByOne(TileInfo& tiles, const TopPieces& pieces, int x, int y) {
    for (const PieceOfTop& piece : kTopInOrder) {
        writePiece(tiles, piece.row, x, y, pieces.*piece.type);
    }
}

/// The six pieces on (x, y) of the level's wall-top map, whose tile lies inside it, over the wall `below`.
void writeLevelPieces(TileMap& map, const TopPieces& pieces, int x, int y, const TileData* below) {
    for (const PieceOfTop& piece : kTopInOrder) {
        const int offset = piece.row.offsets[static_cast<int>(pieces.*piece.type)];
        if (offset != kKeep) {
            writeLevelPiece(map, piece.row.layer, offset, x, y, below);
        }
    }
}

Vec2 chunkOrigin(const Shared<StreamingTileArray>& chunk) {
    return chunk ? chunk->pos * LoadLevel::chunkSize : Vec2();
}

/// `tile` is the record at (x, y) of the grid being painted: the level's, or a streamed chunk's.
void placeBarsObject(TileInfo& tiles, TileData& tile, int x, int y) {
    const bool bars = tile.wallMaterial == wallMaterialType::Bars;
    const std::string objectName = bars ? "Bars" : "BarbedWire";
    if (gc->streamingWorld && gc->streamingWorldController) {
        StreamingWorld& world = *gc->streamingWorldController;
        const Vec2 spot(static_cast<float>(x), static_cast<float>(y));
        (bars ? world.curBarsList : world.curBarbedWireList).add(spot);
        (bars ? world.barsList : world.barbedWireList).add(spot);
        return;
    }
    const std::string& templateName = bars ? tiles.loadLevel->barsPrefab : tiles.loadLevel->barbedWirePrefab;
    const Vec3 position = tiles.tilemapWalls->cellPosition(x, y) + Vec3(kHalfTileSize, kHalfTileSize, 0);
    Ref<Node> spawned;
    if (gc->objectPools) {
        spawned = gc->poolsScene->SpawnObjectReal(objectName, templateName, position);
        spawned->setParent(gc->wallsNest);
    } else {
        spawned = instantiate(templateName, {.position = position, .rotation = 0, .parent = gc->wallsNest});
    }
    spawned->name = fmt::format("({}.{}) {}", x, y, templateName);
    const Ref<ObjectReal> object = spawned->get<ObjectReal>();
    object->setObjectName(objectName);
    object->setOwner(tile.barsOwner);
    if (!gc->staticChunk.empty()) {
        tile.chunkID = 1;
    }
    object->setStartingChunk(tile.chunkID);
}

}  // namespace

void writeTopPieces(TileInfo& tiles, int x, int y, const TopPieces& pieces) {
    if (!tiles.dynamicWallTops) {
        return;
    }
    const TileGrid* grid = tiles.tileArray.get();
    TileMap* map = tiles.tilemapWallTops.get();
    // Where a piece alone would fail, or the streaming world's sites are needed, each is written and logged alone.
    const bool belowReadable = grid != nullptr && (!grid->contains(x, y - 1) || (*grid)(x, y - 1));
    if (paintingByChunk() || map == nullptr || !belowReadable) {
        writePiecesOneByOne(tiles, pieces, x, y);
        return;
    }
    if (!grid->contains(x, y)) {
        return;
    }
    const TileData* below = grid->contains(x, y - 1) ? (*grid)(x, y - 1).get() : nullptr;
    writeLevelPieces(*map, pieces, x, y, below);
}

namespace {

/// Whether a chunk of the streaming world holds this grid, which a wall set up in it would have to name.
bool heldByAChunk(const Shared<TileGrid>& grid) {
    return gc->streamingWorldController &&
           gc->streamingWorldController->tileArrays.any([&](const auto& chunk) { return chunk->tileArray == grid; });
}

/// Whether the pass over the level can paint every wall from its copy of the grid: every tile has a record, every
/// painted tile's neighbours lie in the grid, and the maps and the pattern rule are there. Otherwise each wall is set
/// up as one painted alone.
bool paintsInOnePass(const TileInfo& tiles, const PaintedWalls& pass) {
    return pass.readsEveryTile() && pass.contains(kFirstPainted - 1, kFirstPainted - 1) &&
           pass.contains(kLastPainted + 1, kLastPainted + 1) && tiles.tilemapWallTops && tiles.tilemapShadows &&
           tiles.tileLogic && !heldByAChunk(tiles.tileArray);
}

/// A door or window shades the wall west of it where an object on it faces east or west. One such object among the
/// colliders there is enough, so the search ends at the first. Only this floor's objects count: the floor before
/// leaves its own in the world until the end of the frame in which the next one paints its walls.
void shadeBesideSideDoors(TileInfo& tiles, int x, int y, Vec2 origin) {
    const Vec2 centre = Vec2(static_cast<float>(x), static_cast<float>(y)) * kTileSize + origin;
    const auto facesSideways = [](const Collider& hit) {
        if (hit.node()->tag != "ObjectReal") {
            return false;
        }
        const Ref<ObjectReal> object = hit.node()->get<ObjectReal>();
        return object && oneOf(object->direction(), {"W", "E"}) && object->standsOnThisFloor();
    };
    if (physics::firstOverlapCircle(centre, 0, LayerMask::all(), kHitsAlloc, facesSideways)) {
        tiles.setShadow(x, y, kDoorShadow);
    }
}

/// SetupWallTile(x, y, false) for a wall of the pass over the level grid, with the same steps in the same order.
void paintLevelWall(TileInfo& tiles, PaintedWalls& pass, int x, int y) {
    tiles.origX = x;
    tiles.origY = y;
    if (tiles.myTileArrayOrig != tiles.tileArray) {
        tiles.myTileArrayOrig = tiles.tileArray;
    }
    const Shared<TileGrid>& grid = tiles.tileArray;
    const TileData& record = *(*grid)(x, y);
    TileLogic& logic = *tiles.tileLogic;
    if (!isDoorOrWindow(record.wallMaterial)) {
        logic.SetupWallsInPass(pass, x, y);
    }
    if (record.isNearDoor >= 1) {
        logic.setupWallNearDoor(x, y, record.isNearDoor);
    }
    logic.SetupShadowsInPass(pass, x, y);
    if (isDoorOrWindow(record.wallMaterial)) {
        shadeBesideSideDoors(tiles, x, y, {});
    }
    if (tiles.justSettingUpWindow) {
        return;
    }
    wallColliderStep(tiles, x, y, grid);
    // Outside the streaming world it is hardly ever set, and a handle emptied again costs more than the test.
    if (tiles.lastStreamingTileArray2) {
        tiles.lastStreamingTileArray2 = nullptr;
    }
    tiles.justSetWallTop = false;
}

/// Every wall of the level grid, column by column as SetupWallTiles goes: the middles of runs draw their faces in this
/// order, and a wall's shadows fall on tiles that the walls after it paint again.
void paintLevelWalls(TileInfo& tiles, PaintedWalls& pass) {
    for (int x = kFirstPainted; x <= kLastPainted; x++) {
        for (int y = kFirstPainted; y <= kLastPainted; y++) {
            const WallCell& cell = pass.cell(x, y);
            if (cell.painted || cell.opening) {
                paintLevelWall(tiles, pass, x, y);
            } else if (cell.material == wallMaterialType::Bars || cell.material == wallMaterialType::BarbedWire) {
                // One object that cannot be made leaves the rest of the level's walls to be painted.
                guarded("Spawner error in SetupWallTiles: ", fmt::format("({}.{})", x, y),
                        [&] { placeBarsObject(tiles, *(*tiles.tileArray)(x, y), x, y); });
            }
        }
    }
}

}  // namespace

void writeWallInPass(TileInfo& tiles, PaintedWalls& pass, int x, int y, int wall, int top, const TopPieces& pieces) {
    TileGrid& grid = *tiles.tileArray;
    TileData& tile = *grid(x, y);
    tiles.tilemapWalls->setTile(x, y, 0, frontTile(wall, tile.wallMaterialOffset));
    pass.redrawn(x, y);
    tile.wallTileBeforeOffset = wall;

    tiles.justSetWallTop = true;
    TileMap& tops = *tiles.tilemapWallTops;
    if (!tiles.dynamicWallTops) {
        tops.setTile(x, y + 1, 0, tile.wallMaterialOffsetTop + top);
    }
    grid(x, y + 1)->wallTileBeforeOffsetTop = top;
    if (tiles.curTileArrayUnreachable.get() != tiles.tileArray.get()) {
        tiles.curTileArrayUnreachable = tiles.tileArray;
    }
    if (tiles.dynamicWallTops) {
        writeLevelPieces(tops, pieces, x, y + 1, &tile);
    }
}

void TileInfo::SetupWallTiles(bool singleChunk, Shared<StreamingTileArray> tempLastStreamingTileArray) {
    const int first = singleChunk ? 0 : kFirstPainted;
    const int last = singleChunk ? kTilesPerChunk - 1 : kLastPainted;
    TileGrid& grid = singleChunk && tempLastStreamingTileArray ? *tempLastStreamingTileArray->tileArray : *tileArray;
    // Row by row, as the tiles lie in memory.
    for (int y = first; y <= last; y++) {
        for (int x = first; x <= last; x++) {
            TileData& tile = *grid(x, y);
            tile.posX = x;
            tile.posY = y;
        }
    }
    std::optional<PaintedWalls> wholeLevel;
    if (!singleChunk && !gc->streamingWorld) {
        wholeLevel.emplace(*this);
    }
    const PaintedWalls* pass = wholeLevel ? PaintedWalls::over(tileArray.get(), tilemapWalls.get()) : nullptr;
    if (wholeLevel && pass == &*wholeLevel && paintsInOnePass(*this, *pass)) {
        paintLevelWalls(*this, *wholeLevel);
        return;
    }
    for (int x = first; x <= last; x++) {
        for (int y = first; y <= last; y++) {
            if (gc->streamingWorld) {
                lastStreamingTileArray = tempLastStreamingTileArray;
            }
            // The pass's copy answers without a visit to each record.
            const WallCell* cell = pass != nullptr && pass->cell(x, y).known ? &pass->cell(x, y) : nullptr;
            const wallMaterialType material = cell != nullptr ? cell->material : grid(x, y)->wallMaterial;
            const bool painted = pass != nullptr ? pass->cell(x, y).painted : WallExist(x, y, tileExistType::None);
            if (painted || isDoorOrWindow(material)) {
                SetupWallTile(x, y, false);
            } else if (material == wallMaterialType::Bars || material == wallMaterialType::BarbedWire) {
                // One object that cannot be made leaves the rest of the level's walls to be painted.
                guarded("Spawner error in SetupWallTiles: ", fmt::format("({}.{})", x, y),
                        [&] { placeBarsObject(*this, *grid(x, y), x, y); });
            }
        }
    }
}

void TileInfo::SetupWallTile(int x, int y, bool doChange) {
    origX = x;
    origY = y;
    // Handles are only reassigned when they change: the pass over the level sets up every wall in the same grid.
    if (myTileArrayOrig != tileArray) {
        myTileArrayOrig = tileArray;
    }
    Shared<TileGrid> grid = tileArray;
    if (gc->streamingWorld && lastStreamingTileArray) {
        curStreamingTileArray = lastStreamingTileArray;
        const TileSite site = siteOf(*this, x, y);
        curStreamingTileArray = nullptr;
        if (!site.found) {
            return;
        }
        x = origX = site.x;
        y = origY = site.y;
        grid = myTileArrayOrig = site.grid;
    }
    if (gc->streamingWorldController) {
        for (const Shared<StreamingTileArray>& chunk : gc->streamingWorldController->tileArrays) {
            if (chunk->tileArray == grid) {
                lastStreamingTileArray2 = chunk;
                break;
            }
        }
    }
    if (!grid->contains(x, y)) {
        return;
    }
    const Shared<TileData>& record = (*grid)(x, y);
    if (doChange && (endOfFrameBuild || buildNow)) {
        if (!endOfFrameSetupTiles.contains(record)) {
            endOfFrameSetupTiles.add(record);
        }
        if (gc->streamingWorld) {
            for (const Shared<StreamingTileArray>& chunk :
                 {lastStreamingTileArray, lastStreamingTileArray2, lastStreamingTileArray3}) {
                if (chunk && !endOfFrameSetupTileArrays.contains(chunk)) {
                    endOfFrameSetupTileArrays.add(chunk);
                }
            }
        }
    }
    if (!doChange || WallExist(x, y, tileExistType::Shadow)) {
        if (!isDoorOrWindow(record->wallMaterial)) {
            tileLogic->SetupWalls(x, y);
        }
        if (record->isNearDoor >= 1) {
            tileLogic->setupWallNearDoor(x, y, record->isNearDoor);
        }
        if (tileArray != grid) {
            tileArray = grid;
        }
        tileLogic->SetupShadows(x, y);
        if (isDoorOrWindow(record->wallMaterial)) {
            shadeBesideSideDoors(*this, x, y, chunkOrigin(gc->streamingWorld ? lastStreamingTileArray2 : nullptr));
        }
    }
    // A window being set up keeps the box that it gives itself, and the rest of the call is skipped.
    if (justSettingUpWindow) {
        return;
    }
    wallColliderStep(*this, x, y, grid);
    lastStreamingTileArray2 = nullptr;
    justSetWallTop = false;
}

PaintedWalls::PaintedWalls(const TileInfo& tiles) {
    if (currentPass != nullptr || !tiles.tileArray || !tiles.tilemapWalls) {
        return;
    }
    grid_ = tiles.tileArray.get();
    walls_ = tiles.tilemapWalls.get();
    width_ = grid_->width();
    height_ = grid_->height();
    cells_.resize(static_cast<std::size_t>(width_) * height_);
    // Every tile of the level, row by row as they lie in memory, straight from the grid and, where it matches the grid,
    // from the walls map's cells: `read` for each would look each one up through the checks again.
    const Shared<TileData>* const records = cells_.empty() ? nullptr : &*grid_->begin();
    const bool wallsMatch = walls_->width() == width_ && walls_->height() == height_;
    const std::span<const std::int32_t> walls = wallsMatch ? walls_->cells(0) : std::span<const std::int32_t>();
    std::size_t at = 0;
    for (int y = 0; y < height_; y++) {
        for (int x = 0; x < width_; x++, at++) {
            if (const TileData* record = records[at].get()) {
                cells_[at] = {.known = true,
                              .painted = walls.empty() ? walls_->tile(x, y) != kNoTile : walls[at] != kNoTile,
                              .opening = isDoorOrWindow(record->wallMaterial),
                              .material = record->wallMaterial};
            } else {
                ++unknownCells_;
            }
        }
    }
    currentPass = this;
}

PaintedWalls::~PaintedWalls() {
    if (currentPass == this) {
        currentPass = nullptr;
    }
}

const PaintedWalls* PaintedWalls::over(const TileGrid* grid, const TileMap* walls) {
    return currentPass != nullptr && currentPass->grid_ == grid && currentPass->walls_ == walls ? currentPass : nullptr;
}

bool PaintedWalls::underway() {
    return currentPass != nullptr;
}

void PaintedWalls::repainted(const TileGrid* grid, const TileMap* walls, int x, int y) {
    if (over(grid, walls) != nullptr && grid->contains(x, y)) {
        currentPass->read(x, y);
    }
}

void PaintedWalls::read(int x, int y) {
    const TileData* record = (*grid_)(x, y).get();
    WallCell& cell = cells_[static_cast<std::size_t>(y) * width_ + x];
    unknownCells_ += (cell.known ? 0 : -1) + (record == nullptr ? 1 : 0);
    cell = record == nullptr ? WallCell{}
                             : WallCell{.known = true,
                                        .painted = walls_->tile(x, y) != kNoTile,
                                        .opening = isDoorOrWindow(record->wallMaterial),
                                        .material = record->wallMaterial};
}

void PaintedWalls::redrawn(int x, int y) {
    cells_[static_cast<std::size_t>(y) * width_ + x].painted = walls_->tile(x, y) != kNoTile;
}

WallReader::WallReader(TileInfo& tiles) : tiles_(tiles) {
    if (paintingByChunk() || !tiles.tileArray) {
        return;
    }
    grid_ = tiles.tileArray.get();
    walls_ = tiles.tilemapWalls.get();
    painted_ = PaintedWalls::over(grid_, walls_);
    if (painted_ != nullptr && tiles.myTileArrayOrig.get() == grid_ && painted_->contains(tiles.origX, tiles.origY) &&
        painted_->cell(tiles.origX, tiles.origY).known) {
        passOriginal_ = painted_->cell(tiles.origX, tiles.origY).material;
    }
}

WallCell WallReader::cellAt(int x, int y) const {
    if (painted_ != nullptr) {
        return painted_->cell(x, y);
    }
    const TileData* record = (*grid_)(x, y).get();
    if (record == nullptr) {
        return {};
    }
    return {
        .known = true, .painted = walls_ != nullptr && walls_->tile(x, y) != kNoTile, .material = record->wallMaterial};
}

void WallReader::readOriginal() const {
    originalRead_ = true;
    if (const Shared<TileGrid>& original = tiles_.myTileArrayOrig) {
        if (!original->contains(tiles_.origX, tiles_.origY)) {
            originalKnown_ = true;
        } else if (const Shared<TileData>& record = (*original)(tiles_.origX, tiles_.origY)) {
            originalKnown_ = true;
            original_ = record.get();
        }
    }
}

// Every kind but All is answered here without the site and the guard: the painters ask them hundreds of thousands of
// times a floor.
std::optional<bool> WallReader::inLevelGrid(int x, int y, tileExistType type) const {
    if (grid_ == nullptr || type == tileExistType::All) {
        return std::nullopt;
    }
    if (!grid_->contains(x, y)) {
        return false;
    }
    const WallCell here = cellAt(x, y);
    if (!here.known) {
        return std::nullopt;
    }
    if (type == tileExistType::None) {
        return here.painted;
    }
    if (type == tileExistType::Shadow) {
        return here.painted || isDoorOrWindow(here.material);
    }
    if (type == tileExistType::ShadowOtherWall) {
        const bool westInside = grid_->contains(x - 1, y);
        const WallCell west = westInside ? cellAt(x - 1, y) : WallCell{};
        if (westInside && !west.known) {
            return std::nullopt;
        }
        if (isDoorOrWindow(here.material) || (west.known && isDoorOrWindow(west.material)) || !here.painted) {
            return false;
        }
    } else if (!here.painted) {
        return false;
    }
    // SameType, and a ShadowOtherWall that may still stand: both compare with the tile being set up.
    if (!originalRead_) {
        readOriginal();
    }
    if (!originalKnown_) {
        return std::nullopt;
    }
    if (original_ == nullptr) {
        return false;
    }
    return type == tileExistType::SameType ? here.material == original_->wallMaterial
                                           : here.material != original_->wallMaterial;
}

bool WallReader::existsOutsideThePass(int x, int y, tileExistType type) const {
    if (const std::optional<bool> plain = inLevelGrid(x, y, type)) {
        return *plain;
    }
    return tiles_.WallExist(x, y, type);
}

bool TileInfo::WallExist(int x, int y, tileExistType type) {
    if (const std::optional<bool> plain = WallReader(*this).inLevelGrid(x, y, type)) {
        return *plain;
    }
    bool exists = false;
    const char* failure =
        type == tileExistType::SameType ? "Streaming ERR WallExist 1: " : "Streaming ERR WallExist 2: ";
    const bool ok = guarded("", [&] {
        const TileSite site = paintingByChunk() && fewerWallExistStreamChecks
                                  ? TileSite{.found = tileArray->contains(x, y), .grid = tileArray, .x = x, .y = y}
                                  : siteOf(*this, x, y);
        if (!site.found) {
            return;
        }
        const Ref<TileMap> walls = wallsMap(*this, site);
        const bool painted = walls && walls->tile(site.x, site.y) != kNoTile;
        const TileData& tile = site.tile();
        switch (type) {
            case tileExistType::None:
                exists = painted;
                break;
            case tileExistType::SameType:
                exists = painted && myTileArrayOrig->contains(origX, origY) &&
                         tile.wallMaterial == (*myTileArrayOrig)(origX, origY)->wallMaterial;
                break;
            case tileExistType::Shadow:
                exists = painted || isDoorOrWindow(tile.wallMaterial);
                break;
            case tileExistType::ShadowOtherWall: {
                const TileSite west = siteOf(*this, x - 1, y);
                const bool westOpening = west.found && isDoorOrWindow(west.tile().wallMaterial);
                exists = !isDoorOrWindow(tile.wallMaterial) && !westOpening && painted &&
                         myTileArrayOrig->contains(origX, origY) &&
                         tile.wallMaterial != (*myTileArrayOrig)(origX, origY)->wallMaterial;
                break;
            }
            case tileExistType::All:
                break;
        }
    });
    if (!ok && paintingByChunk()) {
        // The same-kind test also names the chunk it was painting.
        const std::string chunk = type == tileExistType::SameType && lastStreamingTileArray2
                                      ? fmt::format(" - {}", lastStreamingTileArray2->chunkID)
                                      : std::string();
        logError("{}{}, {} - {}, {} - {}, {}{}", failure, x, y, CorrectTile(x), CorrectTile(y), origX, origY, chunk);
    }
    return ok && exists;
}

bool TileInfo::WallExist(Shared<TileData> myTileData) {
    return myTileData->wallMaterial != wallMaterialType::None;
}

void TileInfo::setWall(int x, int y, int tileNum) {
    if (!paintingByChunk()) {
        // The level grid's own tile on its own map, without resolving a site: every wall painted is set here.
        const TileGrid& grid = *tileArray;
        if (!grid.contains(x, y)) {
            return;
        }
        TileData& tile = *grid(x, y);
        tilemapWalls->setTile(x, y, 0, frontTile(tileNum, tile.wallMaterialOffset));
        PaintedWalls::repainted(&grid, tilemapWalls.get(), x, y);
        tile.wallTileBeforeOffset = tileNum;
        return;
    }
    const TileSite site = siteOf(*this, x, y, true);
    if (!site.found) {
        return;
    }
    TileData& tile = site.tile();
    const Ref<TileMap> walls = wallsMap(*this, site);
    walls->setTile(site.x, site.y, 0, frontTile(tileNum, tile.wallMaterialOffset));
    PaintedWalls::repainted(site.grid.get(), walls.get(), site.x, site.y);
    tile.wallTileBeforeOffset = tileNum;
}

void TileInfo::setWallTop(int x, int y, int tileNum) {
    justSetWallTop = true;
    // The level grid's own tile and maps, without resolving sites: every wall painted sets a top.
    const auto setInLevelGrid = [&] {
        const TileGrid& grid = *tileArray;
        if (!grid.contains(x, y)) {
            return;
        }
        if (!dynamicWallTops && grid.contains(x, y - 1)) {
            tilemapWallTops->setTile(x, y, 0, grid(x, y - 1)->wallMaterialOffsetTop + tileNum);
        }
        grid(x, y)->wallTileBeforeOffsetTop = tileNum;
        if (curTileArrayUnreachable.get() != tileArray.get()) {
            curTileArrayUnreachable = tileArray;
        }
    };
    const bool ok = !paintingByChunk() ? guarded("", setInLevelGrid) : guarded("", [&] {
        const TileSite site = paintingByChunk() && fewerWallTopStreamChecks
                                  ? TileSite{.found = tileArray->contains(CorrectTile(x), CorrectTile(y)),
                                             .grid = tileArray,
                                             .x = CorrectTile(x),
                                             .y = CorrectTile(y)}
                                  : siteOf(*this, x, y, true);
        if (!site.found) {
            return;
        }
        if (!dynamicWallTops) {
            const TileSite below = siteOf(*this, x, y - 1);
            if (below.found) {
                wallTopsMap(*this, site)->setTile(site.x, site.y, 0, below.tile().wallMaterialOffsetTop + tileNum);
            }
        }
        site.tile().wallTileBeforeOffsetTop = tileNum;
        curTileArrayUnreachable = site.grid;
    });
    if (!ok) {
        logError("Streaming ERR setWallTop: {}, {} - {}, {} - {}", x, y, CorrectTile(x), CorrectTile(y), tileNum);
    }
}

void TileInfo::setWallBorderN(int x, int y, borderType myType) {
    writePiece(*this, kBorderN, x, y, myType);
}

void TileInfo::setWallBorderS(int x, int y, borderType myType) {
    writePiece(*this, kBorderS, x, y, myType);
}

void TileInfo::setWallBorderE(int x, int y, borderType myType) {
    writePiece(*this, kBorderE, x, y, myType);
}

void TileInfo::setWallBorderW(int x, int y, borderType myType) {
    writePiece(*this, kBorderW, x, y, myType);
}

void TileInfo::setWallBorderSideE(int x, int y, borderType myType) {
    writePiece(*this, kBorderSideE, x, y, myType);
}

void TileInfo::setWallBorderSideW(int x, int y, borderType myType) {
    writePiece(*this, kBorderSideW, x, y, myType);
}

void TileInfo::setWallOverN(int x, int y, borderType myType) {
    writePiece(*this, kOverN, x, y, myType);
}

void TileInfo::setWallOverS(int x, int y, borderType myType) {
    writePiece(*this, kOverS, x, y, myType);
}

}  // namespace gorvanth
