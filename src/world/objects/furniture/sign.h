#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A sign that tells whoever reads it something about the place.
class Sign : public ObjectReal {};

}  // namespace gorvanth
