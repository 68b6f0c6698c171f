#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"
#include "level/spawners/spawner.h"

namespace gorvanth {

/// A rectangle of wall in a chunk template, or the pit that stands for a border wall.
class SpawnerWall : public Spawner {
public:
    void onCreate() override;
    void spawn(std::string wallName) override;
    Ref<Hole> CreateHole();

    // The sides on which a real chunk lies next to this pit
    bool chunkN = false;
    bool chunkS = false;
    bool chunkE = false;
    bool chunkW = false;
    bool chunkNE = false;
    bool chunkNW = false;
    bool chunkSE = false;
    bool chunkSW = false;
};

}  // namespace gorvanth
