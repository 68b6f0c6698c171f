#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A machine that sells a random item.
class CapsuleMachine : public ObjectReal {
public:
    bool hacked() const;
    void setHacked(bool value);
};

}  // namespace gorvanth
