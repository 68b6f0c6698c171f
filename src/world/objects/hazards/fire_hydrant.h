#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A hydrant, which sprays a jet of water once it is broken.
class FireHydrant : public ObjectReal {
public:
    void StartSetupDanger();

    Vec3 particleStoppingPointFireHydrant() const;  ///< zero until found
    void setParticleStoppingPointFireHydrant(Vec3 value);
};

}  // namespace gorvanth
