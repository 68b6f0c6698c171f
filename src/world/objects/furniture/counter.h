#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A shop counter, whose pieces join into one bar and over which a clerk sells.
class Counter : public ObjectReal {};

}  // namespace gorvanth
