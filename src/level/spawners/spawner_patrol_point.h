#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"
#include "level/spawners/spawner.h"

namespace gorvanth {

/// One stop of a patrol route in a chunk template.
class SpawnerPatrolPoint : public Spawner {
public:
    void onCreate() override;
    void spawn(std::string spawnName) override;

    int patrolNum = 0;
    int pointNum = 0;
};

}  // namespace gorvanth
