#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A grate in the floor that flares up at intervals.
class FlameGrate : public ObjectReal {
public:
    void Operate(Ref<Agent> myAgent);
    void StopFire();
    void ToggleFunctional();
};

}  // namespace gorvanth
