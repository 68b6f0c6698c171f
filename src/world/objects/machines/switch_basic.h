#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A one-shot wall switch that a mission asks to have flipped. The switches of a chunk may be timed as a group: the
/// first flip gives the others twenty seconds before they lock.
class SwitchBasic : public ObjectReal {
public:
    static constexpr int kCountdownSeconds = 20;

    void onCreate() override;
    void RecycleAwake() override;
    void RevertAllVars() override;
    void onStart() override;

    void Interact(Ref<Agent> agent) override;
    void ObjectCollide(Ref<PlayfieldObject> collidingObject, bool isTrigger) override;
    void DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) override;
    void ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                      Ref<PlayfieldObject> extraObject) override;

    void ToggleSwitch();
    Routine DecideCountdown();
    Routine WaitForQuest();
    void StartCountdown();
    Routine Countdown();
    /// One step of the countdown; false once it stops repeating.
    bool CountdownStep();
    void FailCountdown();

    void SaveWorldData(Shared<WorldDataObject> worldData, int elementPosition) override;
    void LoadWorldData(Shared<WorldDataObject> worldData, int elementPosition) override;

    // Replicated
    bool switchOn() const;  ///< flipped, or locked after a missed countdown
    void setSwitchOn(bool value);
    bool countdownSwitch() const;  ///< one of a timed group
    void setCountdownSwitch(bool value);

    bool countdownSwitchToggled = false;  ///< its own countdown has started
    bool setCountdown = false;            ///< the group has been decided for it
};

}  // namespace gorvanth
