#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A chair, which an agent may sit on.
class Chair : public ObjectReal {
public:
    void SetSitterAgent(Ref<Agent> myAgent);
};

}  // namespace gorvanth
