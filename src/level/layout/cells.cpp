/*
 * Turns cell coordinates into sides, tiles and world positions, and edits the grid that the layout
 * code works on. CellGrid holds a reference, so its changes, including a reset, reach the owner's
 * grid even though the methods are const. Cell rows count southward while tiles and world
 * positions count northward, so both conversions flip y.
 */
#include "level/layout/cells.h"

#include "core/consts.h"
#include "level/load_level.h"

namespace gorvanth {
namespace {

constexpr int kSouthmostRow = 9;
constexpr float kLevelHeight = 102.4f;

}  // namespace

const CellSide& CellSide::opposite() const {
    if (northOrSouth()) {
        return *this == kNorthSide ? kSouthSide : kNorthSide;
    }
    return *this == kEastSide ? kWestSide : kEastSide;
}

std::optional<CellSide> cellSideNamed(std::string_view letter) {
    for (const CellSide& side : kCellSides) {
        if (side.letter == letter) {
            return side;
        }
    }
    return std::nullopt;
}

List<Vec2i> CellGrid::places() const {
    List<Vec2i> all;
    for (int x = 0; x < cells_.width(); x++) {
        for (int y = 0; y < cells_.height(); y++) {
            all.add({x, y});
        }
    }
    return all;
}

// Filters the full list, so the column-by-column order of places() is kept.
List<Vec2i> CellGrid::placesNumbered(int chunkID) const {
    List<Vec2i> numbered = places();
    numbered.removeIf([&](Vec2i at) { return (*this)[at].chunkID != chunkID; });
    return numbered;
}

void CellGrid::connect(Vec2i at, const CellSide& side) const {
    (*this)[at].*side.exit = true;
    (*this)[at + side.step].*side.opposite().exit = true;
}

void CellGrid::reset(int side) const {
    // The old cells are dropped here, so references to them taken earlier must not be used
    // afterwards.
    cells_ = Grid<Shared<MapChunk>>(side, side);
    for (Shared<MapChunk>& cell : cells_) {
        cell = makeShared<MapChunk>();
    }
}

void openAllSides(MapChunk& cell) {
    for (const CellSide& side : kCellSides) {
        cell.*side.exit = true;
    }
}

Vec2i firstTileOf(Vec2i cell) {
    // Row 9 starts at tile 0. Cell (2, 3) starts at 2 chunks east and 6 chunks north, counted in
    // tiles.
    return {kTilesPerChunk * cell.x, kTilesPerChunk * (kSouthmostRow - cell.y)};
}

Vec2 cellCentre(Vec2i cell) {
    return {LoadLevel::chunkSize * cell.x - kHalfTileSize + LoadLevel::halfChunkSize,
            kHalfTileSize + kLevelHeight - LoadLevel::chunkSize * cell.y - LoadLevel::halfChunkSize - kTileSize};
}

}  // namespace gorvanth
