#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// An invisible world object that only carries a light.
class LightObject : public ObjectReal {
public:
    Ref<Node> astar;
    std::string lightColor;
    int lightSize = 0;
    int lightSizeMedX = 0;
    int lightSizeMedY = 0;

    void onCreate() override;
    void RecycleAwake() override;
    void SetVars();
};

}  // namespace gorvanth
