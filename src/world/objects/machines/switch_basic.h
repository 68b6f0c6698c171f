#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A switch that a mission asks to have flipped.
class SwitchBasic : public ObjectReal {
public:
    bool switchOn() const;
    void setSwitchOn(bool value);
    bool countdownSwitch() const;
    void setCountdownSwitch(bool value);
};

}  // namespace gorvanth
