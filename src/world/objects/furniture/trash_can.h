#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A trash can in the street, searched by hand.
class TrashCan : public ObjectReal {};

}  // namespace gorvanth
