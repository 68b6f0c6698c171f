#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A grate in the floor of the industrial districts. Placed with extra value 0 it bursts into fire for 3 s and goes
/// out for 3 s while it works and a player is near; with any other value it is a pit whose fire never goes out, and
/// with 1 its tile also burns what is dropped on it.
class FlameGrate : public ObjectReal {
public:
    static constexpr float kBurnSeconds = 3;

    void onCreate() override;
    void RecycleAwake() override;
    void RevertAllVars() override;
    void onStart() override;
    void SetVars();
    Routine StartLate();
    Routine WaitForLoadCompleteEarly();

    void TurnOn();
    void TurnOff();
    void Operate(Ref<Agent> myAgent);
    void StopFire();
    Routine FireCycle();

    void Trap(Ref<Agent> myAgent) override;
    void ToggleFunctional();
    void MakeFunctional() override;
    void MakeNonFunctional(Ref<PlayfieldObject> damagerObject) override;

    // Replicated
    int state() const;  ///< 1 while a cycling grate burns
    void setState(int value);

    Ref<Fire> myFire;
    RoutineHandle fireCycleCoroutine;
    bool startedFlamePitSound = false;  ///< the pits of this chunk have their one fire sound
};

}  // namespace gorvanth
