#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Creates, lists and joins the rooms of the relay service for the network manager beside it.
class NetworkMatch : public Component {};

}  // namespace gorvanth
