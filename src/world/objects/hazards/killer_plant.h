#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A plant that bites whoever comes near.
class KillerPlant : public ObjectReal {
public:
    void Bite();
    void StopSnap();
};

}  // namespace gorvanth
