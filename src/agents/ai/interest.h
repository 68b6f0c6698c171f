#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// An object that an agent may go and look at, and how curious it is about it.
struct Interest : public Record {
    Ref<PlayfieldObject> playfieldObject;
    int playfieldObjectID = 0;
    float interestValue = 0;
    float interestValueMax = 0;
};

}  // namespace gorvanth
