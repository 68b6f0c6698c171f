#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A booth that gives a paying customer a new trait.
class AugmentationBooth : public ObjectReal {};

}  // namespace gorvanth
