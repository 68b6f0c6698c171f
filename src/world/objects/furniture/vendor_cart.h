#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A street vendor's cart.
class VendorCart : public ObjectReal {};

}  // namespace gorvanth
