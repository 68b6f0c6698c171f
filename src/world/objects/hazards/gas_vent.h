#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A vent that releases whatever the air system is fed.
class GasVent : public ObjectReal {
public:
    void Operate(Ref<Agent> myAgent);
    void TurnOffGas();

    bool releasedGas() const;
    void setReleasedGas(bool value);
    bool stoppedGas() const;
    void setStoppedGas(bool value);
    bool constantSpew() const;
    void setConstantSpew(bool value);

    List<std::string> contents;
    Shared<InvItem> syringe;
};

}  // namespace gorvanth
