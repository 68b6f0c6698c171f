#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// The computer that controls a building's doors, security and vents.
class Computer : public ObjectReal {
public:
    void TurnOffSecuritySystem(Ref<Agent> causerAgent);
    void TurnOnSecuritySystem(Ref<Agent> causerAgent);
    void OperateCrushers(Ref<Agent> causerAgent);
    void PoisonWater(Ref<Agent> causerAgent);
    void ReleaseGas(Ref<Agent> causerAgent);
    void TurnOffGas(Ref<Agent> causerAgent);

    bool installedMalware = false;
};

}  // namespace gorvanth
