#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// The beam between two laser emitters.
class Laser : public ObjectReal {
public:
    Ref<LaserEmitter> laserEmitter;  ///< the active end
    Ref<LaserEmitter> laserEmitter2;
};

}  // namespace gorvanth
