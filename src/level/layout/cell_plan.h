// The steps from a cell of the layout to a chunk in the level: its shape, the choice of a design, and placing it.
// Every peer makes the same random draws in them, so their number and order must not change.
#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "level/layout/cells.h"

namespace gorvanth {

/// How a chunk lies: mirrored in its own frame first, then given a quarter turn to the left.
struct ChunkOrientation {
    bool reverseX = false;
    bool reverseY = false;
    int rotate = 0;

    /// As a hand-made level has it.
    static ChunkOrientation designedFor(const MapChunk& cell);
    /// Two draws.
    static ChunkOrientation anyMirror(int rotate);
    /// Three draws.
    static ChunkOrientation any();
};

/// What one cell, with the neighbours that it has joined, needs.
struct CellPlan {
    Vec2i at;
    List<Vec2i> joined;
    int shape = ChunkShape::Open;
    ChunkOrientation orientation;

    /// The main cell first.
    List<Vec2i> cells() const;
    /// The middle of all its cells, in the world.
    Vec2 centre() const;
};

/// A record or a template; neither when there is nothing to place.
struct ChunkDesign {
    Shared<ChunkData> record;
    Ref<Node> object;
};

/// Whether a hand-made level names a chunk for the cell, or asks for a random one.
inline bool isDesignedCell(const MapChunk& cell) {
    return cell.customLevelChunk || cell.randomTile;
}
/// The steps to the other cells of the large chunk that a hand-made level puts on this one.
List<Vec2i> joinedByDesign(const MapChunk& cell);

/// Works out the shape and orientation of a chunk of one cell from the cell's exits, and may open more of them.
void chooseSingleShape(bool squareMap, MapChunk& cell, CellPlan& plan);
/// A building that has to face one way overrides the plan's orientation.
ChunkDesign chooseChunk(LoadLevel& loader, CellPlan& plan);
Ref<Chunk> placeChunk(LoadLevel& loader, const CellPlan& plan, const ChunkDesign& design);
/// Makes rooms of the chunk's cells.
void buildCellWalls(LoadLevel& loader, const CellPlan& plan, Ref<Chunk> chunk);
/// Fills the empty cells of a level that floats over a pit.
void placeHoleChunks(LoadLevel& loader);

}  // namespace gorvanth
