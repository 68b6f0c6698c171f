#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A bush to hide in, which shakes while someone lurks there.
class Bush : public ObjectReal {
public:
    void TurnOnShake();
    void TurnOffShake();
};

}  // namespace gorvanth
