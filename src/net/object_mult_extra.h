#pragma once

#include "net/object_mult.h"

namespace gorvanth {

/// A side component of an agent that resets its run values.
class ObjectMultExtra : public ObjectMult {
public:
    void RevertAllVars();
};

}  // namespace gorvanth
