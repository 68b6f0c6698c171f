/*
 * Finds which path nodes can be reached on foot from a position. walkableFrom marks the nodes
 * around bushes, then spreads outwards from the start through nodes that standable accepts.
 */
#include "level/walkable_area.h"

#include "core/game_controller.h"
#include "world/objects/object_real.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

Grid<char> bushNodes(const PathGrid& grid) {
    Grid<char> bushes(grid.width(), grid.height(), 0);
    for (const Ref<ObjectReal> object : gc->objectRealList) {
        if (object->objectName() == "Bush") {
            // Marks a block of three by three nodes: a bush at node (5, 5) covers 4 to 6 on both
            // axes, less whatever falls off the grid.
            const Vec2i middle = grid.nodeAt(object->tr->position().xy());
            for (int x = middle.x - 1; x <= middle.x + 1; x++) {
                for (int y = middle.y - 1; y <= middle.y + 1; y++) {
                    if (grid.contains({x, y})) {
                        bushes(x, y) = 1;
                    }
                }
            }
        }
    }
    return bushes;
}

}  // namespace

// A bush node passes even where the path grid blocks it, but a hole or a position without a tile
// still fails.
bool WalkableArea::standable(const PathGrid& grid, Vec2i node) const {
    if (!grid.walkable(node) && bushes(node.x, node.y) == 0) {
        return false;
    }
    const Shared<TileData> tile = gc->tileInfo->GetTileData(grid.positionOf(node));
    return tile && !tile->hole;
}

WalkableArea walkableFrom(const PathGrid& grid, Vec2 from) {
    WalkableArea area{bushNodes(grid), Grid<char>(grid.width(), grid.height(), 0)};
    List<Vec2i> frontier{grid.nodeAt(from)};
    // The start counts as reached without being tested by standable.
    area.reached(frontier.first().x, frontier.first().y) = 1;
    // The list grows during the loop, so it is walked by index and its size is read again on each
    // pass.
    for (int i = 0; i < frontier.size(); i++) {
        for (const Vec2i step : {Vec2i{1, 0}, Vec2i{-1, 0}, Vec2i{0, 1}, Vec2i{0, -1}}) {
            const Vec2i next = frontier[i] + step;
            if (grid.contains(next) && area.reached(next.x, next.y) == 0 && area.standable(grid, next)) {
                // Marked when queued, not when visited, so a node enters the list once and the
                // search ends.
                area.reached(next.x, next.y) = 1;
                frontier.add(next);
            }
        }
    }
    return area;
}

}  // namespace gorvanth
