#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A pipe in a wall that releases gas or fire when it is broken.
class Pipe : public ObjectReal {};

}  // namespace gorvanth
