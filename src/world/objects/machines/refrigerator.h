#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A refrigerator, which holds food and can be made to run away.
class Refrigerator : public ObjectReal {};

}  // namespace gorvanth
