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
    /// The fewest nodes read before a pause.
    static constexpr int kLeastPerPause = 1000;
    /// A rebuild of the whole grid is spread over this many pauses at most.
    static constexpr int kRebuildPauses = 20;
    /// A shift reads this share of its strip between pauses.
    static constexpr int kShiftShare = 10;

    /// The first and last index of the strip that a shift by `by` brings into a side of `size` nodes; empty when none.
    static std::pair<int, int> strip(int by, int size) {
        if (by > 0) {
            return {size - std::min(by, size), size - 1};
        }
        return {0, std::min(-by, size) - 1};
    }

    bool start(const PathStreaming& paths, PathGrid& grid) {
        const Vec2 centre = grid.center();
        const Vec3 d =
            paths.PointToGraphSpace(newPos_, graphNum_) - paths.PointToGraphSpace({centre.x, centre.y, 0}, graphNum_);
        const Vec2i shift{wholeNodes(d.x), wholeNodes(d.z)};
        if (shift.x == 0 && shift.y == 0) {
            return true;
        }
        const int width = grid.width();
        const int depth = grid.height();
        whole_ = std::abs(shift.x) > width || std::abs(shift.y) > depth;
        stage_ = Stage::Rows;
        if (whole_) {
            // A jump beyond the grid's own size leaves nothing worth keeping: all is read anew, tags and penalties too.
            grid.clear();
            grid.shiftUnread(shift);
            perPause_ = std::max(width * depth / kRebuildPauses, kLeastPerPause);
            return readRows(grid);
        }
        grid.shiftUnread(shift);
        columns_ = strip(shift.x, width);
        rows_ = strip(shift.y, depth);
        perPause_ = std::max(kLeastPerPause,
                             std::max(std::abs(shift.x), std::abs(shift.y)) * std::max(width, depth) / kShiftShare);
        return false;
    }

    /// Reads row after row until the pause is due; then the agents on their way look again, a frame later.
    bool readRows(PathGrid& grid) {
        const int width = grid.width();
        int read = 0;
        for (; row_ < grid.height(); ++row_) {
            const bool wholeRow = whole_ || (row_ >= rows_.first && row_ <= rows_.second);
            const std::pair<int, int> span = wholeRow ? std::pair{0, width - 1} : columns_;
            if (span.second >= span.first) {
                grid.readNodes({span.first, row_}, {span.second, row_});
                read += span.second - span.first + 1;
            }
            if (read > perPause_) {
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
    std::pair<int, int> columns_{0, -1};
    std::pair<int, int> rows_{0, -1};
    int perPause_ = kLeastPerPause;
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
