#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A land mine hidden in the floor.
class Mine : public ObjectReal {};

}  // namespace gorvanth
