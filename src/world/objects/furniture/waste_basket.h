#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A waste basket in which a mission's item can be planted.
class WasteBasket : public ObjectReal {};

}  // namespace gorvanth
