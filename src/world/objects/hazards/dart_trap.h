#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A dart shooter in a wall. Each trigger of its pressure plate or switch fires one tranquilliser dart the way it
/// faces.
class DartTrap : public ObjectReal {
public:
    void onCreate() override;
    void RecycleAwake() override;
    void RevertAllVars() override;
    void ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                      Ref<PlayfieldObject> extraObject) override;

    void Trap(Ref<Agent> myAgent) override;
    void Operate(Ref<Agent> myAgent);
    /// `bulletNetID` -1 lets the sender draw one. `canSendCmd` is off for a dart that another peer fired first.
    void FireDart(int bulletNetID, Ref<Agent> agent, bool canSendCmd);
    Routine FireAtIntervals();
};

}  // namespace gorvanth
