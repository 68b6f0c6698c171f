#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A gun turret that fires at what its cameras see.
class Turret : public ObjectReal {
public:
    void ToggleFunctional();

    List<Ref<Agent>> agentsInView;
    List<int> camerasViewing;  ///< their UIDs
    List<Ref<SecurityCam>> camerasViewingReal;
    Ref<Agent> opponent;
    bool superTurret = false;
};

}  // namespace gorvanth
