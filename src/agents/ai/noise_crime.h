#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// A crime that a noise gives away to its victim.
struct NoiseCrime : public Record {
    Ref<Agent> criminal;
    Ref<Agent> criminal2;
    Ref<Agent> victim;
    Ref<PlayfieldObject> playfieldObject;
    int strikes = 0;  ///< 0 makes the victim hateful, below 0 does nothing
    bool hasCriminal = false;
    bool hasCriminal2 = false;
};

}  // namespace gorvanth
