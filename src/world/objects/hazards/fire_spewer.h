#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A wall-mounted flamethrower.
class FireSpewer : public ObjectReal {
public:
    void StartSetupDanger();
    void ToggleFunctional();

    Vec3 particleStoppingPointFireSpewer() const;  ///< zero until found
    void setParticleStoppingPointFireSpewer(Vec3 value);
};

}  // namespace gorvanth
