#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A large boulder that blocks the way until it is broken.
class Boulder : public ObjectReal {};

}  // namespace gorvanth
