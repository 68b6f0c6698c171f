#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Moves the path grids along with the players in the streaming world.
class PathStreaming : public Component {
public:
    void onStart() override;
    void SetAstarGraphs(bool isClient);
    void UpdateGraph(int graphNum, Vec3 newPos);

    List<bool> updatingGraph;
    List<int> gridGraphList;  ///< the numbers of the grids that follow players, by player slot
    List<int> graphMaskList;
};

}  // namespace gorvanth
