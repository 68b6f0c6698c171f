#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Decides which clients are shown an agent.
class NetworkVisibility2 : public Component {};

}  // namespace gorvanth
