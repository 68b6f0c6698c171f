#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A bed, which an agent may sleep in.
class Bed : public ObjectReal {
public:
    void SetSleeperAgent(Ref<Agent> myAgent);
};

}  // namespace gorvanth
