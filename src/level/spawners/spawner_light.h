/*
 * Extends Spawner with three integer sizes and two flags, all zero or false until set, and
 * overrides its creation and spawn steps.
 */
#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"
#include "level/spawners/spawner.h"

namespace gorvanth {

/// A light in a chunk template.
class SpawnerLight : public Spawner {
public:
    void onCreate() override;
    void spawn(std::string lightRealName) override;

    int lightSize = 0;
    int lightSizeMedX = 0;
    int lightSizeMedY = 0;
    bool onlyFull = false;
    bool onlyMed = false;
};

}  // namespace gorvanth
