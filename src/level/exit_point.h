#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// The way out of a level, through which players and their followers finish it.
class ExitPoint : public ObjectReal {
public:
    void onCreate() override;
    void RecycleAwake() override;
    void RevertAllVars() override;
    void SetVars();
    void ObjectCollide(Ref<PlayfieldObject> collidingObject, bool isTrigger) override;

    // Leaving
    void TryToExit(Ref<Agent> myAgent);
    bool DetermineIfCanExit();
    bool DetermineIfCanBodyguardExit(Ref<Agent> myAgent);
    void EmployeesExit(Ref<Agent> myAgent);
    void FinishLevel(Ref<Agent> myAgent);
    void DoExitUnlocks();
    Routine ExitTutorialDelayed();

    // Waiting for the others
    bool checkAllAgentsHaveLeft(Ref<Agent> myAgent);
    void SwitchCameraMult(Ref<Agent> myAgent);
    Routine SwitchCamera(Ref<Agent> myAgent);
    Routine SwitchCameraFourPlayer(Ref<Agent> myAgent);
    Routine FourPlayerWaitForEveryoneToFinishLevel();

    bool waitingForEveryoneFourPlayer = false;

    /// The arcade mode's run ends at this floor's exit.
    static constexpr int kArcadeLastFloor = 15;
};

}  // namespace gorvanth
