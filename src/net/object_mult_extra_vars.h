#pragma once

#include "net/object_mult_extra.h"

namespace gorvanth {

/// A side component of an agent that resets its looks and quest values.
class ObjectMultExtraVars : public ObjectMultExtra {
public:
    void RevertAllVars();
};

}  // namespace gorvanth
