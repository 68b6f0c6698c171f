#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A security robot that guards its chunk.
class SecurityBot : public ObjectReal {};

}  // namespace gorvanth
