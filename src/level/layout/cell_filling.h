// The visits of the cell filling: a random cell, whether it joins its neighbours into a large chunk, and the shape
// and orientation that it asks of its chunk. The bounded level and the streaming world's regions share them, so that
// both make the same draws in the same order.
#pragma once

#include <optional>

#include "core/fwd.h"
#include "engine/engine.h"
#include "level/layout/cell_plan.h"

namespace gorvanth {

/// What differs between the grids that are filled.
struct CellFillingGrid {
    Grid<Shared<MapChunk>>& cells;
    int side = 10;
    bool squareMap = false;
    /// The bounded level relabels the tiles of joined cells; a region of the streaming world has none yet.
    LoadLevel* relabelsTiles = nullptr;
};

/// The large chunks that a level has made and tried for so far. The level's theme says how many it is due.
struct LargeChunkCounts {
    int longChunks = 0;
    int hugeChunks = 0;
    int longTries = 0;
    int hugeTries = 0;
};

class CellFilling {
public:
    explicit CellFilling(CellFillingGrid grid);

    bool anyCellOpen() const;
    /// Two draws for the cell, then its joins and shape. A plan for a cell that wants a chunk, if that cell was open.
    std::optional<CellPlan> visitRandomCell();
    const LargeChunkCounts& counts() const { return counts_; }

private:
    std::optional<CellPlan> fill(Vec2i at);
    List<Vec2i> drawJoin(const MapChunk& cell);
    std::optional<int> drawJoinKind();
    bool tryJoin(CellPlan& plan, const List<Vec2i>& steps);
    bool onOuterRing(Vec2i at) const;
    bool canJoin(Vec2i at, const List<Vec2i>& steps) const;
    void join(CellPlan& plan, const List<Vec2i>& steps);
    void markInnerSides(const CellPlan& plan, bool openThem);
    void applySpecial(MapChunk& cell, CellPlan& plan) const;
    void adjustToTheme(CellPlan& plan) const;
    bool isOnCanalBank(Vec2i at) const;

    CellFillingGrid setting_;
    CellGrid grid_;
    LargeChunkCounts counts_;
};

}  // namespace gorvanth
