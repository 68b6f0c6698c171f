#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A machine that makes a copy of its customer.
class CloneMachine : public ObjectReal {};

}  // namespace gorvanth
