#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A plain chest, opened by hand.
class ChestBasic : public ObjectReal {};

}  // namespace gorvanth
