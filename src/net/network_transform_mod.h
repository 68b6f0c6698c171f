#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// An alternative to `NetworkTransform` that no template uses.
class NetworkTransformMod : public Component {};

}  // namespace gorvanth
