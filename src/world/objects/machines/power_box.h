#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// Powers the machines of its chunk and the eight around it.
class PowerBox : public ObjectReal {
public:
    void ShutDown();
};

}  // namespace gorvanth
