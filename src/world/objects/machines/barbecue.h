#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A barbecue grill, on which food can be cooked.
class Barbecue : public ObjectReal {};

}  // namespace gorvanth
