#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A slot machine, which pays out by chance.
class SlotMachine : public ObjectReal {};

}  // namespace gorvanth
