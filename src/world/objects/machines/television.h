#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A television, which can be made to explode.
class Television : public ObjectReal {};

}  // namespace gorvanth
