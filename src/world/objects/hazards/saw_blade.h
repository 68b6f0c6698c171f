#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A saw that runs back and forth on a rail.
class SawBlade : public ObjectReal {
public:
    void ToggleFunctional();
};

}  // namespace gorvanth
