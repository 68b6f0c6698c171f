#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Decides which clients are shown a world object or an item.
class NetworkVisibility : public Component {};

}  // namespace gorvanth
