#pragma once

#include "engine/engine.h"
#include "engine/paths/path_grid.h"

namespace gorvanth {

/// Where a person without any key or tool can walk from one spot of the floor: through doors, bushes (anyone can punch
/// a way through) and water (people swim), but around walls, furniture and pits. Used to check generated floors.
struct WalkableArea {
    Grid<char> bushes;   ///< the path nodes under bushes
    Grid<char> reached;  ///< the path nodes walked to

    /// Whether a person can get onto the node at all.
    bool standable(const PathGrid& grid, Vec2i node) const;
};

/// Floods the path grid from the spot in its four directions.
WalkableArea walkableFrom(const PathGrid& grid, Vec2 from);

}  // namespace gorvanth
