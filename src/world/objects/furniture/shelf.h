#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A shop shelf, from which a clerk sells.
class Shelf : public ObjectReal {};

}  // namespace gorvanth
