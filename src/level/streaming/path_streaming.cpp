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
    for (const Ref<Agent> agent : gc->agentList) {
        if (agent && agent->brain && agent->brain->active && agent->pathing == 1 && agent->pathfindingAI) {
            agent->pathfindingAI->rePath = true;
            agent->pathfindingAI->UpdateTargetPosition();
        }
    }
}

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
    enum class Stage { Move, Repath };
    Stage stage = Stage::Move;
    finder->addWorkItem([self, finder, graphNum, newPos, stage]() mutable {
        bool done = true;
        if (self && finder && finder->grid(graphNum)) {
            guarded("Error in PathStreaming: ", self->node(), [&] {
                if (stage == Stage::Repath) {
                    repathAgents();
                    return;
                }
                done = !self->moveGrid(*finder->grid(graphNum), graphNum, newPos);
                stage = Stage::Repath;
            });
        }
        if (done && self && graphNum < self->updatingGraph.size()) {
            self->updatingGraph[graphNum] = false;
        }
        return done;
    });
}

bool PathStreaming::moveGrid(PathGrid& grid, int graphNum, Vec3 newPos) const {
    const Vec2 centre = grid.center();
    const Vec3 d = PointToGraphSpace(newPos, graphNum) - PointToGraphSpace({centre.x, centre.y, 0}, graphNum);
    const Vec2i shift{wholeNodes(d.x), wholeNodes(d.z)};
    if (shift.x == 0 && shift.y == 0) {
        return false;
    }
    // A jump beyond the grid's own size leaves nothing worth keeping: all is read anew, tags and penalties too.
    if (std::abs(shift.x) > grid.width() || std::abs(shift.y) > grid.height()) {
        grid.clear();
    }
    grid.shift(shift);
    return true;
}

}  // namespace gorvanth
