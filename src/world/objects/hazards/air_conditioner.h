#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// The intake that feeds a building's gas vents.
class AirConditioner : public ObjectReal {
public:
    void CreateGas(Shared<InvItem> item);
};

}  // namespace gorvanth
