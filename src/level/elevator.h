#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// The elevator that the players arrive in, or the one they leave by.
class Elevator : public ObjectReal {
public:
    // Life cycle
    void onCreate() override;
    void onStart() override;
    void RecycleAwake() override;
    void RevertAllVars() override;
    void SetVars();
    void CreateStartingPoint();
    void CreateExitPoint();
    Routine CreateExitPointAtStart();
    Routine DelayActive();

    // Use
    void Interact(Ref<Agent> agent) override;
    void DetermineButtons() override;
    using ObjectReal::PressedButton;
    void PressedButton(std::string buttonText) override;
    void DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) override;
    void SetObjectNameDisplay(Ref<Agent> agent) override;
    bool BigQuestRunning(Ref<Agent> agent);
    void TakeToCharacterSelect(Ref<Agent> agent);

    // State
    int elevatorLocation() const;  ///< 0 at the start, 1 at the exit
    void setElevatorLocation(int value);
    bool showingSecondButtonSet = false;  ///< the big quest warning has been shown
    Ref<StartingPoint> myStartingPoint;
    Ref<ExitPoint> myExitPoint;
};

}  // namespace gorvanth
