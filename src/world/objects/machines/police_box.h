#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// The booth through which enforcers teleport in.
class PoliceBox : public ObjectReal {
public:
    bool hackedParameters = false;  ///< enforcers die as they arrive
};

}  // namespace gorvanth
