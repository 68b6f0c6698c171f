#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The pattern rules that shape a wall, its top and its shadow from its neighbours.
class TileLogic : public Component {
public:
    Ref<TileInfo> ti;

    void onCreate() override;
    void SetupWalls(int x, int y);
    void setupWallNearDoor(int x, int y, int nearDoor);
    void SetupShadows(int x, int y);
};

}  // namespace gorvanth
