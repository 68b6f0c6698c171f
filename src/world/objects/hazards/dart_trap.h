#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A trap in a wall that shoots darts at whoever passes.
class DartTrap : public ObjectReal {};

}  // namespace gorvanth
