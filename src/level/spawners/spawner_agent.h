#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"
#include "level/spawners/spawner.h"

namespace gorvanth {

/// An agent in a chunk template.
class SpawnerAgent : public Spawner {
public:
    void onCreate() override;
    void spawn(std::string agentName) override;

    std::string defaultGoal;
    std::string direction;
    int protectsProperty = 0;
    int patrolNum = 0;
};

}  // namespace gorvanth
