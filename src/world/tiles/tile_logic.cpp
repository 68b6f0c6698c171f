#include "world/tiles/tile_logic.h"

#include <array>
#include <cstdint>
#include <optional>

#include "core/game_controller.h"
#include "engine/tiles/tile_map.h"
#include "world/tiles/tile_info.h"
#include "world/tiles/tile_sites.h"

namespace gorvanth {

namespace {

using enum borderType;

// Same-kind walls on the four sides, and on the diagonals.
constexpr int kE = 1;
constexpr int kW = 2;
constexpr int kN = 4;
constexpr int kS = 8;
constexpr int kNE = 1;
constexpr int kNW = 2;
constexpr int kSE = 4;
constexpr int kSW = 8;

/// A finished wall: its code, the top code recorded north of it, and the six pieces of the top that the pattern rule
/// writes.
struct WallShape {
    int wall;
    int top;
    borderType n, s, e, w, overN, overS;
};

/// One row of the pattern rule. `when` tests the diagonals; rows of the same sides are tried in order.
struct ShapeRow {
    int sides;
    bool (*when)(int diagonals);
    WallShape shape;
};

constexpr bool has(int diagonals, int which) {
    return (diagonals & which) == which;
}

constexpr bool lacks(int diagonals, int which) {
    return (diagonals & which) == 0;
}

constexpr auto kAny = [](int) { return true; };

template <int kExactly>
constexpr bool exactly(int diagonals) {
    return diagonals == kExactly;
}

// clang-format off
constexpr ShapeRow kShapes[] = {
    {0,                 kAny, {0, 0,  M,    M,    MS,   MS,   None, M}},
    {kE,                kAny, {2, 2,  ME,   ME,   None, MS,   None, E}},
    {kW,                kAny, {3, 3,  MW,   MW,   MS,   None, None, W}},
    {kE | kW,           kAny, {1, 1,  All,  All,  None, None, None, All}},
    {kN,                kAny, {0, 8,  None, M,    MAll, MAll, M,    M}},
    {kE | kN, [](int d) { return has(d, kNE) || has(d, kNW | kSW); },
                              {2, 10, None, ME,   None, MAll, E,    E}},
    {kE | kN,           kAny, {2, 14, E,    ME,   MN,   MAll, M,    E}},
    {kW | kN, [](int d) { return has(d, kNW) || has(d, kNE | kSE); },
                              {3, 11, None, MW,   MAll, None, W,    W}},
    {kW | kN,           kAny, {3, 15, W,    MW,   MAll, MN,   M,    W}},
    {kE | kW | kN, [](int d) { return lacks(d, kNE | kNW); },
                              {1, 13, EW,   All,  MN,   MN,   M,    All}},
    {kE | kW | kN, [](int d) { return has(d, kNW) && lacks(d, kNE); },
                              {1, 18, E,    All,  MN,   None, W,    All}},
    {kE | kW | kN, [](int d) { return has(d, kNE) && lacks(d, kNW); },
                              {1, 19, W,    All,  None, MN,   E,    All}},
    {kE | kW | kN,      kAny, {1, 9,  None, All,  None, None, All,  All}},
    {kS,                kAny, {4, 20, M,    None, MS,   MS,   None, M}},
    {kE | kS, [](int d) { return lacks(d, kSE); },
                              {2, 42, ME,   E,    None, MS,   None, E}},
    {kE | kS, [](int d) { return has(d, kNW | kSE) && lacks(d, kNE | kSW); },
                              {5, 39, W,    None, None, MN,   E,    All}},
    {kE | kS,           kAny, {6, 22, ME,   None, None, MS,   None, E}},
    {kW | kS, [](int d) { return lacks(d, kSW); },
                              {3, 43, MW,   W,    MS,   None, None, W}},
    {kW | kS, [](int d) { return has(d, kNE | kSW) && lacks(d, kNW | kSE); },
                              {5, 38, E,    None, MN,   None, W,    All}},
    {kW | kS,           kAny, {7, 23, MW,   None, MS,   None, None, W}},
    {kE | kW | kS, [](int d) { return lacks(d, kSE | kSW); },
                              {1, 41, All,  EW,   None, None, None, All}},
    {kE | kW | kS, [](int d) { return has(d, kSW) && lacks(d, kSE); },
                              {2, 56, All,  E,    None, None, None, All}},
    {kE | kW | kS, [](int d) { return has(d, kSE) && lacks(d, kSW); },
                              {3, 57, All,  W,    None, None, None, All}},
    {kE | kW | kS,      kAny, {5, 21, All,  None, None, None, None, All}},
    {kN | kS,           kAny, {4, 28, None, None, MAll, MAll, M,    M}},
    {kE | kN | kS, [](int d) { return lacks(d, kNE | kNW | kSE); },
                              {2, 50, E,    E,    MN,   MAll, M,    E}},
    {kE | kN | kS, [](int d) { return (has(d, kNE) && lacks(d, kSE)) || (has(d, kNW) && lacks(d, kSE | kSW)); },
                              {2, 46, None, E,    None, MAll, E,    E}},
    {kE | kN | kS, [](int d) { return has(d, kNE | kSE) || has(d, kNW | kSE | kSW); },
                              {6, 30, None, None, None, MAll, E,    E}},
    {kE | kN | kS,      kAny, {6, 34, E,    None, MN,   MAll, M,    E}},
    {kW | kN | kS, [](int d) { return lacks(d, kNE | kNW | kSW); },
                              {3, 51, W,    W,    MAll, MN,   M,    W}},
    {kW | kN | kS, [](int d) { return (has(d, kNW) && lacks(d, kSW)) || (has(d, kNE) && lacks(d, kSE | kSW)); },
                              {3, 47, None, W,    MAll, None, W,    W}},
    {kW | kN | kS, [](int d) { return has(d, kNW | kSW) || has(d, kNE | kSE | kSW); },
                              {7, 31, None, None, MAll, None, W,    W}},
    {kW | kN | kS,      kAny, {7, 35, W,    None, MAll, MN,   M,    W}},
    {15, exactly<0>,                      {1, 49, EW,   EW,   MN,   MN,   M,    All}},
    {15, exactly<kSW>,                    {2, 52, EW,   E,    MN,   MN,   M,    All}},
    {15, exactly<kSE>,                    {3, 53, EW,   W,    MN,   MN,   M,    All}},
    {15, exactly<kSE | kSW>,              {5, 33, EW,   None, MN,   MN,   M,    All}},
    {15, exactly<kNW>,                    {1, 54, E,    E,    MN,   None, W,    All}},
    {15, exactly<kNW | kSW>,              {2, 54, E,    E,    MN,   None, W,    All}},
    {15, exactly<kNW | kSE>,              {3, 36, E,    W,    MN,   None, W,    All}},
    {15, exactly<kNW | kSE | kSW>,        {5, 38, E,    None, MN,   None, W,    All}},
    {15, exactly<kNE>,                    {1, 55, W,    W,    None, MN,   E,    All}},
    {15, exactly<kNE | kSW>,              {2, 37, W,    E,    None, MN,   E,    All}},
    {15, exactly<kNE | kSE>,              {3, 55, W,    W,    None, MN,   E,    All}},
    {15, exactly<kNE | kSE | kSW>,        {5, 39, W,    None, None, MN,   E,    All}},
    {15, exactly<kNE | kNW>,              {1, 45, None, EW,   None, None, All,  All}},
    {15, exactly<kNE | kNW | kSW>,        {2, 58, None, E,    None, None, All,  All}},
    {15, exactly<kNE | kNW | kSE>,        {3, 59, None, W,    None, None, All,  All}},
    {15, exactly<kNE | kNW | kSE | kSW>,  {5, 29, None, None, None, None, All,  All}},
};
// clang-format on

/// How the door rule reshapes a wall end. Empty pieces stay as the pattern rule left them.
struct DoorShape {
    int topBefore;  // the top code above the wall; -1 for any
    int nearDoor;   // 1 or 2; 0 for either of them; 3 for doors on both sides
    int wall;
    int top;
    std::optional<borderType> n, s, e, w, overN, overS, sideE, sideW;
};

constexpr int kEither = 0;
constexpr int kBothSides = 3;

// clang-format off
constexpr DoorShape kDoorShapes[] = {
    {0,  1,       2, 40, ME,  ME,  None, MS,   None, E,   S,  {}},
    {0,  2,       3, 48, MW,  MW,  MS,   None, None, W,   {}, S},
    {2,  kEither, 1, 6,  All, All, None, None, None, All, {}, S},
    {3,  kEither, 1, 7,  All, All, None, None, None, All, S,  {}},
    {8,  1,       2, 4,  E,   ME,  MN,   {},   {},   E,   S,  {}},
    {8,  2,       3, 12, W,   MW,  {},   MN,   {},   W,   {}, S},
    {14, kEither, 1, 17, EW,  {},  {},   MN,   {},   All, {}, S},
    {15, kEither, 1, 16, EW,  {},  MN,   {},   {},   All, S,  {}},
    {20, 1,       2, 40, ME,  E,   None, MS,   None, E,   S,  {}},
    {20, 2,       3, 48, MW,  W,   MS,   None, None, W,   {}, S},
    {22, kEither, 1, 26, ME,  None, None, MS,  None, E,   S,  {}},
    {23, kEither, 1, 27, MW,  None, MS,  None, None, W,   {}, S},
    {28, 1,       2, 24, E,   {},  MN,   {},   {},   E,   S,  {}},
    {28, 2,       3, 32, W,   {},  {},   MN,   {},   W,   {}, S},
    {34, kEither, 1, 62, EW,  {},  {},   MN,   {},   All, {}, S},
    {35, kEither, 1, 63, EW,  {},  MN,   {},   {},   All, S,  {}},
    {50, kEither, 1, 61, EW,  EW,  {},   MN,   {},   All, {}, S},
    {51, kEither, 1, 60, EW,  EW,  MN,   {},   {},   All, S,  {}},
};
constexpr DoorShape kDoorsOnBothSides =
    {-1, kBothSides, 1, 40, All, All, None, None, None, All, S, S};
// clang-format on

constexpr int kNeighbourhoods = 16;

/// The first row that fits, or the first row when none does.
constexpr int rowFor(int sides, int diagonals) {
    for (int row = 0; row < std::ssize(kShapes); row++) {
        if (kShapes[row].sides == sides && kShapes[row].when(diagonals)) {
            return row;
        }
    }
    return 0;
}

/// The rule's row for each of the 16 x 16 neighbourhoods, by sides and then diagonals: found once when the program
/// is compiled instead of by a walk over the rows for every wall painted.
constexpr auto kRowOf = [] {
    std::array<std::uint8_t, kNeighbourhoods * kNeighbourhoods> rows{};
    for (int sides = 0; sides < kNeighbourhoods; sides++) {
        for (int diagonals = 0; diagonals < kNeighbourhoods; diagonals++) {
            rows[sides * kNeighbourhoods + diagonals] = static_cast<std::uint8_t>(rowFor(sides, diagonals));
        }
    }
    return rows;
}();

const WallShape& shapeFor(int sides, int diagonals) {
    return kShapes[kRowOf[sides * kNeighbourhoods + diagonals]].shape;
}

const DoorShape* doorShapeFor(int topBefore, int nearDoor) {
    if (nearDoor == kBothSides) {
        return &kDoorsOnBothSides;
    }
    for (const DoorShape& row : kDoorShapes) {
        if (row.topBefore == topBefore && (row.nearDoor == nearDoor || row.nearDoor == kEither)) {
            return &row;
        }
    }
    return nullptr;
}

constexpr int kMiddleCode = 1;

bool isDoorOrWindow(wallMaterialType material) {
    return material == wallMaterialType::Door || material == wallMaterialType::Window;
}

/// The 3 x 3 tiles around a wall of the level grid, read once for its pattern, as the pass over the whole level keeps
/// them for every tile: the edits of the build set up walls alone a few thousand times a floor, and each pattern asks
/// about the same eight neighbours. Nothing is painted on the walls map while one lives.
class WallsAround {
public:
    /// None where the painters work by chunk, where a tile of the square lies outside the grid or has no record, or
    /// where the tile being set up, which SameType compares with, is not a record of its grid: WallReader answers
    /// there.
    static std::optional<WallsAround> read(const TileInfo& tiles, int x, int y) {
        if (paintingByChunk() || !tiles.tileArray || !tiles.tilemapWalls) {
            return std::nullopt;
        }
        const TileGrid& grid = *tiles.tileArray;
        const Shared<TileGrid>& originalGrid = tiles.myTileArrayOrig;
        if (!grid.contains(x - 1, y - 1) || !grid.contains(x + 1, y + 1) || !originalGrid ||
            !originalGrid->contains(tiles.origX, tiles.origY)) {
            return std::nullopt;
        }
        const TileData* original = (*originalGrid)(tiles.origX, tiles.origY).get();
        if (original == nullptr) {
            return std::nullopt;
        }
        const TileMap& walls = *tiles.tilemapWalls;
        // The walls map's cells are read straight where the square lies on it.
        const bool onWalls = walls.contains(x - 1, y - 1) && walls.contains(x + 1, y + 1);
        const std::span<const std::int32_t> wallCells = onWalls ? walls.cells(0) : std::span<const std::int32_t>();
        const auto painted = [&](int i, int j) {
            return wallCells.empty() ? walls.tile(i, j) != kNoTile
                                     : wallCells[static_cast<std::size_t>(j) * walls.width() + i] != kNoTile;
        };
        WallsAround around;
        around.original_ = original->wallMaterial;
        for (int dy = -1; dy <= 1; dy++) {
            for (int dx = -1; dx <= 1; dx++) {
                const TileData* record = grid(x + dx, y + dy).get();
                if (record == nullptr) {
                    return std::nullopt;
                }
                around.cells_.at(indexOf(dx, dy)) = {.known = true,
                                                     .painted = painted(x + dx, y + dy),
                                                     .opening = isDoorOrWindow(record->wallMaterial),
                                                     .material = record->wallMaterial};
            }
        }
        return around;
    }

    /// WallExist's answer for the tile (dx, dy) from the middle; ShadowOtherWall also reads the tile west of it, which
    /// must lie in the square too.
    bool exists(int dx, int dy, tileExistType type) const {
        const WallCell& here = cells_.at(indexOf(dx, dy));
        switch (type) {
            case tileExistType::Shadow:
                return here.painted || here.opening;
            case tileExistType::SameType:
                return here.painted && here.material == original_;
            case tileExistType::ShadowOtherWall:
                return !here.opening && !cells_.at(indexOf(dx - 1, dy)).opening && here.painted &&
                       here.material != original_;
            default:
                return here.painted;
        }
    }

private:
    WallsAround() = default;
    static std::size_t indexOf(int dx, int dy) { return static_cast<std::size_t>((dy + 1) * 3 + dx + 1); }

    std::array<WallCell, 9> cells_{};  // row by row from the south-west corner
    wallMaterialType original_ = wallMaterialType::None;
};

/// The wall code of (x, y); none where no tile is found. In the level grid the record is read without a site.
std::optional<int> ownCode(TileInfo& tiles, int x, int y) {
    if (!paintingByChunk()) {
        const TileGrid& grid = *tiles.tileArray;
        return grid.contains(x, y) ? std::optional(grid(x, y)->wallTileBeforeOffset) : std::nullopt;
    }
    const TileSite own = siteOf(tiles, x, y);
    return own.found ? std::optional(own.tile().wallTileBeforeOffset) : std::nullopt;
}

void writeIfGiven(TileInfo& tiles, void (TileInfo::*writer)(int, int, borderType), int x, int y,
                  std::optional<borderType> piece) {
    if (piece) {
        (tiles.*writer)(x, y, *piece);
    }
}

/// The pattern rule's row for the walls of the same kind around (x, y), as `same(dx, dy)` tells them.
template <class Same>
const WallShape& shapeAmong(Same same) {
    const bool east = same(1, 0);
    const bool west = same(-1, 0);
    const bool north = same(0, 1);
    const bool south = same(0, -1);
    const bool southWest = same(-1, -1);
    const bool southEast = same(1, -1);
    const bool northWest = same(-1, 1);
    const bool northEast = same(1, 1);
    const int sides = (east ? kE : 0) | (west ? kW : 0) | (north ? kN : 0) | (south ? kS : 0);
    const int diagonals = (northEast ? kNE : 0) | (northWest ? kNW : 0) | (southEast ? kSE : 0) | (southWest ? kSW : 0);
    return shapeFor(sides, diagonals);
}

/// The pattern rule's row for the wall at (x, y), among the walls of the kind of the tile being set up.
const WallShape& shapeOfWallAt(TileInfo& tiles, int x, int y) {
    if (const std::optional<WallsAround> around = WallsAround::read(tiles, x, y)) {
        return shapeAmong([&](int dx, int dy) { return around->exists(dx, dy, tileExistType::SameType); });
    }
    const WallReader walls(tiles);
    return shapeAmong([&](int dx, int dy) { return walls.exists(x + dx, y + dy, tileExistType::SameType); });
}

TopPieces piecesOf(const WallShape& shape) {
    return {shape.n, shape.s, shape.e, shape.w, shape.overN, shape.overS};
}

/// Casts the shadows of the wall at (x, y) north, north-east and east of it, from what `exists(dx, dy, type)` tells of
/// the tiles around it, asked in this order.
template <class Exists>
void shadeAround(TileInfo& tiles, int x, int y, bool middle, Exists exists) {
    const auto wall = [&](int dx, int dy) { return exists(dx, dy, tileExistType::Shadow); };

    constexpr int kKeep = -1;
    int north = 11;
    if (wall(0, 1)) {
        north = kKeep;
    } else if (wall(-1, 1)) {
        north = 12;
    } else if (wall(-1, 0)) {
        north = 5;
    }

    int northEast = kKeep;
    if (wall(1, 0)) {
        northEast = wall(1, 1) && !wall(0, 1) ? 30 : kKeep;
    } else if (wall(1, 1)) {
        northEast = 10;
    } else if (!wall(0, 1)) {
        northEast = middle ? 29 : 10;
    }

    int east = kKeep;
    if (exists(1, 0, tileExistType::ShadowOtherWall)) {
        if (exists(0, -1, tileExistType::SameType)) {
            east = exists(1, -1, tileExistType::ShadowOtherWall) ? 33 : 32;
        } else {
            east = 34;
        }
    } else if (!wall(1, 0)) {
        if (wall(1, -1)) {
            east = 12;
        } else if (wall(0, -1)) {
            east = 7;
        } else {
            east = middle ? 28 : 9;
        }
    }

    for (const auto& [dx, dy, tile] : {std::tuple{0, 1, north}, std::tuple{1, 1, northEast}, std::tuple{1, 0, east}}) {
        if (tile != kKeep) {
            tiles.setShadow(x + dx, y + dy, tile);
        }
    }
}

}  // namespace

void TileLogic::onCreate() {
    if (gc->scriptObject) {
        ti = gc->scriptObject->get<TileInfo>();
    }
    if (!ti) {
        ti = get<TileInfo>();
    }
}

void TileLogic::SetupWalls(int x, int y) {
    TileInfo& tiles = *ti;
    const WallShape& shape = shapeOfWallAt(tiles, x, y);
    tiles.setWall(x, y, shape.wall);
    tiles.setWallTop(x, y + 1, shape.top);
    writeTopPieces(tiles, x, y + 1, piecesOf(shape));
}

void TileLogic::SetupWallsInPass(PaintedWalls& pass, int x, int y) {
    const wallMaterialType own = pass.cell(x, y).material;
    const WallShape& shape = shapeAmong([&](int dx, int dy) {
        const WallCell& next = pass.cell(x + dx, y + dy);
        return next.painted && next.material == own;
    });
    writeWallInPass(*ti, pass, x, y, shape.wall, shape.top, piecesOf(shape));
}

void TileLogic::setupWallNearDoor(int x, int y, int nearDoor) {
    TileInfo& tiles = *ti;
    if (!tiles.WallExist(x, y)) {
        return;
    }
    const TileSite above = siteOf(tiles, x, y + 1);
    const int topBefore = above.found ? above.tile().wallTileBeforeOffsetTop : -1;
    const DoorShape* shape = doorShapeFor(topBefore, nearDoor);
    if (shape == nullptr) {
        return;
    }
    tiles.setWall(x, y, shape->wall);
    tiles.setWallTop(x, y + 1, shape->top);
    writeIfGiven(tiles, &TileInfo::setWallBorderN, x, y + 1, shape->n);
    writeIfGiven(tiles, &TileInfo::setWallBorderS, x, y + 1, shape->s);
    writeIfGiven(tiles, &TileInfo::setWallBorderE, x, y + 1, shape->e);
    writeIfGiven(tiles, &TileInfo::setWallBorderW, x, y + 1, shape->w);
    writeIfGiven(tiles, &TileInfo::setWallOverN, x, y + 1, shape->overN);
    writeIfGiven(tiles, &TileInfo::setWallOverS, x, y + 1, shape->overS);
    writeIfGiven(tiles, &TileInfo::setWallBorderSideE, x, y + 1, shape->sideE);
    writeIfGiven(tiles, &TileInfo::setWallBorderSideW, x, y + 1, shape->sideW);
}

void TileLogic::SetupShadows(int x, int y) {
    TileInfo& tiles = *ti;
    const bool middle = ownCode(tiles, x, y) == kMiddleCode;
    if (const std::optional<WallsAround> around = WallsAround::read(tiles, x, y)) {
        shadeAround(tiles, x, y, middle,
                    [&](int dx, int dy, tileExistType type) { return around->exists(dx, dy, type); });
        return;
    }
    const WallReader walls(tiles);
    shadeAround(tiles, x, y, middle,
                [&](int dx, int dy, tileExistType type) { return walls.exists(x + dx, y + dy, type); });
}

void TileLogic::SetupShadowsInPass(const PaintedWalls& pass, int x, int y) {
    const wallMaterialType own = pass.cell(x, y).material;
    // PaintedWalls::exists for a tile whose neighbours all lie inside the grid, each with a record.
    const auto exists = [&](int dx, int dy, tileExistType type) {
        const WallCell& here = pass.cell(x + dx, y + dy);
        switch (type) {
            case tileExistType::Shadow:
                return here.painted || here.opening;
            case tileExistType::SameType:
                return here.painted && here.material == own;
            case tileExistType::ShadowOtherWall:
                return !here.opening && !pass.cell(x + dx - 1, y + dy).opening && here.painted && here.material != own;
            default:
                return here.painted;
        }
    };
    shadeAround(*ti, x, y, (*ti->tileArray)(x, y)->wallTileBeforeOffset == kMiddleCode, exists);
}

}  // namespace gorvanth
