#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A button that calls the enforcers from the nearest police box. In the cities of theme 4, or on floors with lockdown
/// walls, a press against a player criminal also locks the district down for a while. The lockdown's timers belong to
/// the class, since one lockdown covers the whole floor.
class AlarmButton : public ObjectReal {
public:
    static constexpr float kLockdownExtension = 7.5f;  ///< seconds after the last trigger
    static constexpr float kLockdownLimit = 40;        ///< seconds from the start, at most
    static constexpr float kLockdownCooldown = 5;      ///< seconds after the end in which none may start

    void onCreate() override;
    void RecycleAwake() override;
    void RevertAllVars() override;

    // Use
    void Interact(Ref<Agent> agent) override;
    void InteractFar(Ref<Agent> agent) override;
    void DetermineButtons() override;
    using ObjectReal::PressedButton;
    void PressedButton(std::string buttonText, int buttonPrice) override;
    void FinishedOperating() override;
    void ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                      Ref<PlayfieldObject> extraObject) override;
    void NPCUseObject(Ref<Agent> interactingNPC, Ref<PlayfieldObject> extraObject) override;
    bool playerHasUsableItem(const Shared<InvItem>& myItem) override;
    void AllAccess(Ref<Agent> causerAgent);

    // Calling the police
    void ToggleSwitch(Ref<Agent> causerAgent, Ref<Agent> criminal);
    Routine PressSwitch();
    void SpawnEnforcer(Ref<Agent> causerAgent, Ref<Agent> criminal);
    Routine RemoveIfNoPoliceBox();

    // Lockdown
    void DoLockdown(bool closePanicRoomDoors);
    Routine EndLockdownPoll();
    /// One poll; false once the lockdown has ended.
    bool EndLockdownTick();
    void EndLockdown();
    Routine LockdownCooldown();
    Routine JustEndedLockdown();

    // Breaking
    void MakeNonFunctional(Ref<PlayfieldObject> damagerObject) override;
    void DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) override;
    using ObjectReal::DestroyMe;
    void DestroyMe(Ref<PlayfieldObject> damagerObject) override;

    void SaveWorldData(Shared<WorldDataObject> worldData, int elementPosition) override;
    void LoadWorldData(Shared<WorldDataObject> worldData, int elementPosition) override;

    // Replicated
    bool switchOn() const;  ///< pressed, for half a second after a non-player's press
    void setSwitchOn(bool value);
    int numSpawns() const;  ///< players' summons; above 7 the button gives out
    void setNumSpawns(int value);
    bool hacked() const;  ///< any player may press it
    void setHacked(bool value);

    bool noLockdown = false;  ///< no police box shares its lockdown zone
    bool endLockDownGoing = false;
    bool keepGoing = false;
    bool firstTick = false;
    bool mustKeepGoing = false;

    static inline float lockdownTimer = kLockdownExtension;
    static inline float lockdownTimerBig = kLockdownLimit;
    static inline float lockdownTimerCooldown = 0;
};

}  // namespace gorvanth
