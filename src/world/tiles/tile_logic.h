#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

class PaintedWalls;

/// The pattern rules that shape a wall, its top and its shadow from its neighbours.
class TileLogic : public Component {
public:
    Ref<TileInfo> ti;

    void onCreate() override;
    void SetupWalls(int x, int y);
    void setupWallNearDoor(int x, int y, int nearDoor);
    void SetupShadows(int x, int y);

    /// SetupWalls and SetupShadows for a wall of the pass over the whole level grid: they read the neighbours from the
    /// pass's copy of the grid, with none of the questions that a wall painted alone must ask of each.
    void SetupWallsInPass(PaintedWalls& pass, int x, int y);
    void SetupShadowsInPass(const PaintedWalls& pass, int x, int y);
};

}  // namespace gorvanth
