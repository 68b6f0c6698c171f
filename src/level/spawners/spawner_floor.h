#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"
#include "level/spawners/spawner.h"
#include "world/tiles/tile_enums.h"

namespace gorvanth {

/// A rectangle of floor in a chunk template.
class SpawnerFloor : public Spawner {
public:
    void onCreate() override;
    void spawn(std::string floorName) override;
    void SetExtraFloorParams(int xPosition, int yPosition, floorMaterialType floorType);

    int prison = 0;
    int floorLayer = 0;
    std::string direction;
};

}  // namespace gorvanth
