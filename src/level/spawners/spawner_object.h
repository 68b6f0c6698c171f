#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"
#include "level/spawners/spawner.h"

namespace gorvanth {

/// A world object in a chunk template.
class SpawnerObject : public Spawner {
public:
    void onCreate() override;
    void spawn(std::string objectRealName) override;

    std::string direction;
};

}  // namespace gorvanth
