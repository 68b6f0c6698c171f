#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A fireplace, which may be lit.
class Fireplace : public ObjectReal {};

}  // namespace gorvanth
