// The vocabulary of the level's grid of cells, in which x runs east and y runs south.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/fwd.h"
#include "engine/engine.h"
#include "level/map_chunk.h"

namespace gorvanth {

/// The controller's `levelShape`: open streets, or walled rooms in locked sectors.
inline constexpr int kOpenLayout = 0;
inline constexpr int kSectorLayout = 2;

/// The form that a cell asks of its chunk.
namespace ChunkShape {

inline constexpr int Open = 0;
inline constexpr int ThreeWay = 1;  ///< drawn closed to the north
inline constexpr int Straight = 2;  ///< drawn open to the north and south
inline constexpr int Corner = 3;    ///< drawn open to the south and east
inline constexpr int DeadEnd = 4;   ///< drawn open to the south
inline constexpr int Long = 5;      ///< drawn upright
inline constexpr int Huge = 6;
inline constexpr int Start = 10;
inline constexpr int Exit = 11;
inline constexpr int MayorStart = 21;

}  // namespace ChunkShape

/// One side of a cell, with the cell's flags for it.
struct CellSide {
    std::string_view letter;
    Vec2i step;
    bool MapChunk::* exit;
    bool MapChunk::* blocked;
    bool MapChunk::* door;

    const CellSide& opposite() const;
    bool northOrSouth() const { return step.x == 0; }
    /// The step as a direction in the world, where y runs north.
    Vec2 outward() const { return {step.x, -step.y}; }
    bool operator==(const CellSide& other) const { return step == other.step; }
};

inline constexpr CellSide kNorthSide{"N", {0, -1}, &MapChunk::exitN, &MapChunk::blockedN, &MapChunk::doorN};
inline constexpr CellSide kSouthSide{"S", {0, 1}, &MapChunk::exitS, &MapChunk::blockedS, &MapChunk::doorS};
inline constexpr CellSide kEastSide{"E", {1, 0}, &MapChunk::exitE, &MapChunk::blockedE, &MapChunk::doorE};
inline constexpr CellSide kWestSide{"W", {-1, 0}, &MapChunk::exitW, &MapChunk::blockedW, &MapChunk::doorW};
inline constexpr Array<CellSide, 4> kCellSides{kNorthSide, kSouthSide, kEastSide, kWestSide};

std::optional<CellSide> cellSideNamed(std::string_view letter);

/// A view of the loader's grid.
class CellGrid {
public:
    explicit CellGrid(Grid<Shared<MapChunk>>& cells) : cells_(cells) {}

    MapChunk& operator[](Vec2i at) const { return *cells_(at.x, at.y); }
    bool contains(Vec2i at) const { return cells_.contains(at.x, at.y); }
    /// Whether the cell belongs to the level; false outside the grid.
    bool used(Vec2i at) const { return contains(at) && (*this)[at].chunkID != 0; }
    /// Column by column, from the north-west corner.
    List<Vec2i> places() const;
    List<Vec2i> placesNumbered(int chunkID) const;

    /// Opens the side and the neighbour's facing one.
    void connect(Vec2i at, const CellSide& side) const;
    /// Replaces every cell by a fresh one.
    void reset(int side) const;

private:
    Grid<Shared<MapChunk>>& cells_;
};

void openAllSides(MapChunk& cell);

/// The rows and columns that a layout has reached so far.
struct LayoutBounds {
    int& north;
    int& south;
    int& east;
    int& west;
};
/// Adds a cell numbered `levelSize` + 1 beside a used one, off the outer ring, and widens the bounds toward it.
bool placeChunkBeside(Grid<Shared<MapChunk>>& cells, int levelSize, LayoutBounds bounds, std::string_view chunkExit,
                      int chunkX, int chunkY);
/// The south-west tile of a cell.
Vec2i firstTileOf(Vec2i cell);
Vec2 cellCentre(Vec2i cell);

}  // namespace gorvanth
