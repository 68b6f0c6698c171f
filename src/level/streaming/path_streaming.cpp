#include "level/streaming/path_streaming.h"

#include "agents/agent.h"
#include "agents/ai/brain.h"
#include "agents/ai/pathfinding_ai.h"
#include "core/game_controller.h"
#include "core/layers.h"
#include "core/session_data_big.h"
#include "engine/paths/path_finder.h"
#include "engine/paths/path_grid.h"

namespace gorvanth {
namespace {

constexpr int kFollowingGrids = 4;
/// Each grid covers three chunks on a side around its player, two nodes to a tile.
constexpr int kFollowingGridNodes = 97;

/// The path-finding object of the streaming world: one grid per player slot, each moved along with its player.
void buildStreamingPathFinder(Ref<Node> root) {
    const Ref<PathFinder> finder = root->add<PathFinder>();
    for (int grid = 0; grid < kFollowingGrids; grid++) {
        finder->addGrid(
            {.obstacles = Mask::PathObstacles, .width = kFollowingGridNodes, .height = kFollowingGridNodes});
    }
}

const Template kStreamingPathFinder("A*Streaming", buildStreamingPathFinder);

/// Half a node rounds to the even neighbour, as every peer must.
int wholeNodes(float nodes) {
    return roundToInt(nodes);
}

/// After a grid moved, every agent on its way asks for its path again over the new ground.
void repathAgents() {
    for (const Ref<Agent> agent : gc->activeBrainAgentList) {
        if (agent && agent->pathing == 1 && agent->pathfindingAI) {
            agent->pathfindingAI->rePath = true;
            agent->pathfindingAI->UpdateTargetPosition();
        }
    }
}

/// One move of a grid toward its player. The nodes it keeps are shifted at once; the ground that comes into view is
/// read a row at a time, a bounded number of nodes in each frame, so that no frame of play pays for a whole strip.
class GridMove {
public:
    GridMove(int graphNum, Vec3 newPos) : graphNum_(graphNum), newPos_(newPos) {}

    /// Does the next part of the move, and tells whether the move is over.
    bool step(const PathStreaming& paths, PathGrid& grid) {
        switch (stage_) {
            case Stage::Start:
                return start(paths, grid);
            case Stage::Rows:
                return readRows(grid);
            case Stage::Repath:
                repathAgents();
                return true;
        }
        return true;
    }

private:
    enum class Stage { Start, Rows, Repath };
    /// Nodes, the maxima excluded.
    struct NodeRect {
        int xmin = 0;
        int ymin = 0;
        int xmax = 0;
        int ymax = 0;
    };
    /// The fewest nodes read before a pause.
    static constexpr int kLeastPerPause = 1000;
    /// A rebuild of the whole grid is spread over this many pauses at most.
    static constexpr int kRebuildPauses = 20;
    /// A shift reads this share of its strip between pauses.
    static constexpr int kShiftShare = 10;

    /// The columns and rows that come into view when the nodes move by `offset`, the opposite of the grid's shift.
    static NodeRect strips(Vec2i offset, int width, int depth) {
        NodeRect rect{.xmax = offset.x, .ymax = offset.y};
        if (rect.xmax < rect.xmin) {
            rect = {.xmin = rect.xmax + width, .ymin = rect.ymin, .xmax = rect.xmin + width, .ymax = rect.ymax};
        }
        if (rect.ymax < rect.ymin) {
            rect = {.xmin = rect.xmin, .ymin = rect.ymax + depth, .xmax = rect.xmax, .ymax = rect.ymin + depth};
        }
        return rect;
    }

    bool start(const PathStreaming& paths, PathGrid& grid) {
        const Vec2 centre = grid.center();
        const Vec3 d =
            paths.PointToGraphSpace(newPos_, graphNum_) - paths.PointToGraphSpace({centre.x, centre.y, 0}, graphNum_);
        const Vec2i shift{wholeNodes(d.x), wholeNodes(d.z)};
        if (shift.x == 0 && shift.y == 0) {
            return true;
        }
        const Vec2i offset{-shift.x, -shift.y};
        const int width = grid.width();
        const int depth = grid.height();
        whole_ = std::abs(offset.x) > width || std::abs(offset.y) > depth;
        stage_ = Stage::Rows;
        if (whole_) {
            // A jump beyond the grid's own size leaves nothing worth keeping: all is read anew, tags and penalties too.
            grid.clear();
            grid.shiftUnread(shift);
            yieldEvery = std::max(width * depth / kRebuildPauses, kLeastPerPause);
            return readRows(grid);
        }
        grid.shiftUnread(shift);
        recalculateRect = strips(offset, width, depth);
        yieldEvery = std::max(kLeastPerPause,
                              std::max(std::abs(offset.x), std::abs(offset.y)) * std::max(width, depth) / kShiftShare);
        return false;
    }

    /// Reads row after row until the pause is due; then the agents on their way look again, a frame later. Reading a
    /// row reads the nodes just around it too, which settles how the new nodes join the ones the grid kept.
    bool readRows(PathGrid& grid) {
        const int width = grid.width();
        for (; row_ < grid.height(); ++row_) {
            const bool wholeRow = whole_ || (row_ >= recalculateRect.ymin && row_ < recalculateRect.ymax);
            const int first = wholeRow ? 0 : recalculateRect.xmin;
            const int last = wholeRow ? width : recalculateRect.xmax;
            if (last > first) {
                grid.readNodes({first, row_}, {last - 1, row_});
                counter += last - first;
            }
            if (counter > yieldEvery) {
                counter = 0;
                ++row_;
                return false;
            }
        }
        stage_ = Stage::Repath;
        return false;
    }

    int graphNum_;
    Vec3 newPos_;
    Stage stage_ = Stage::Start;
    bool whole_ = false;
    NodeRect recalculateRect;
    int yieldEvery = kLeastPerPause;
    int counter = 0;
    int row_ = 0;
};

}  // namespace

void PathStreaming::onStart() {
    if (gc->debugMode) {
        SetAstarGraphs(false);
    }
}

void PathStreaming::SetAstarGraphs(bool isClient) {
    if (!gc->streamingWorld) {
        return;
    }
    const Ref<PathFinder> finder = PathFinder::active();
    if (!finder || finder->gridCount() < 2) {
        updatingGraph = {false};
        return;
    }
    updatingGraph = {false, false, false, false};
    const SessionDataBig& session = *gc->sessionDataBig;
    const bool host = gc->multiplayerMode && !isClient;
    const bool wanted[kFollowingGrids] = {
        true,
        session.coopMode || session.fourPlayerMode || host,
        session.fourPlayerMode || host,
        (session.fourPlayerMode && !session.threePlayer) || host,
    };
    for (int grid = 0; grid < kFollowingGrids && grid < finder->gridCount(); grid++) {
        if (wanted[grid]) {
            gridGraphList.add(grid);
            graphMaskList.add(static_cast<int>(PathFinder::maskOf(grid)));
        } else {
            finder->removeGrid(grid);
        }
    }
}

Vec3 PathStreaming::PointToGraphSpace(Vec3 p, int myGraph) const {
    const Shared<PathGrid> grid = PathFinder::active()->grid(myGraph);
    const Vec2 first = grid->positionOf({0, 0});
    return {(p.x - first.x) / kPathNodeSize, 0, (p.y - first.y) / kPathNodeSize};
}

void PathStreaming::UpdateGraph(int graphNum, Vec3 newPos) {
    const Ref<PathFinder> finder = PathFinder::active();
    if (!finder || graphNum < 0 || graphNum >= updatingGraph.size() || updatingGraph[graphNum] ||
        !finder->grid(graphNum)) {
        return;
    }
    updatingGraph[graphNum] = true;
    const Ref<PathStreaming> self(this);
    GridMove move(graphNum, newPos);
    finder->addWorkItem([self, finder, graphNum, move]() mutable {
        bool done = true;
        if (self && finder && finder->grid(graphNum)) {
            guarded("Error in PathStreaming: ", self->node(),
                    [&] { done = move.step(*self, *finder->grid(graphNum)); });
        }
        if (done && self && graphNum < self->updatingGraph.size()) {
            self->updatingGraph[graphNum] = false;
        }
        return done;
    });
}

}  // namespace gorvanth
