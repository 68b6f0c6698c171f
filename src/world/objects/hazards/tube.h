#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A chute that spits out items, or swallows what a belt brings it.
class Tube : public ObjectReal {};

}  // namespace gorvanth
