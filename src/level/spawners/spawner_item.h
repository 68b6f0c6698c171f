#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"
#include "level/spawners/spawner.h"

namespace gorvanth {

/// An item lying in a chunk template.
class SpawnerItem : public Spawner {
public:
    void onStart() override;
    void spawn(std::string itemName) override;

    int itemCount = 1;
};

}  // namespace gorvanth
