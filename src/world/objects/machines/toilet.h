#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A toilet, into which items are flushed and through which small agents travel.
class Toilet : public ObjectReal {};

}  // namespace gorvanth
