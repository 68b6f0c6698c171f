#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A machine that sells ammunition.
class AmmoDispenser : public ObjectReal {
public:
    int hacked() const;  ///< 1 once the prices are lowered
    void setHacked(int value);
};

}  // namespace gorvanth
