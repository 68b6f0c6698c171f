#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Moves the path grids along with the players in the streaming world: grid i follows player slot i, keeping the
/// nodes it knows and reading only the ground that comes into view.
class PathStreaming : public Component {
public:
    void onStart() override;
    void SetAstarGraphs(bool isClient);
    /// The point in the grid's own space, counted in nodes from its first node.
    Vec3 PointToGraphSpace(Vec3 p, int myGraph) const;
    /// Asks for the grid to be moved so that it centres on the point. A request for a grid that is moving is dropped.
    void UpdateGraph(int graphNum, Vec3 newPos);

    List<bool> updatingGraph;
    List<int> gridGraphList;  ///< the numbers of the grids that follow players, by player slot
    List<int> graphMaskList;
};

}  // namespace gorvanth
