#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A table, which bullets pass over.
class Table : public ObjectReal {};

}  // namespace gorvanth
