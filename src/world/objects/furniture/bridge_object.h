#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A bridge over water or a hole, on which agents walk.
class BridgeObject : public ObjectReal {};

}  // namespace gorvanth
