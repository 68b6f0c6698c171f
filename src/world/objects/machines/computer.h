#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A computer whose menu works the other machines of its room: doors, security, safes, gas vents, trap doors,
/// crushers and the satellite dish; it can also poison the floor's water, install malware, rig the election and read
/// e-mail. The menu stays open after each command. Breaking it shuts its room's security down and sounds the alarm.
class Computer : public ObjectReal {
public:
    void onCreate() override;
    void RecycleAwake() override;
    void RevertAllVars() override;
    void onStart() override;
    void ObjectUpdate() override;

    // Use
    void Interact(Ref<Agent> agent) override;
    void InteractFar(Ref<Agent> agent) override;
    void DetermineButtons() override;
    using ObjectReal::PressedButton;
    void PressedButton(std::string buttonText, int buttonPrice) override;
    void FinishedOperating() override;
    void ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                      Ref<PlayfieldObject> extraObject) override;
    bool UseItemOnObject(Shared<InvItem> item, int slotNum, std::string combineType, std::string useOnType) override;
    bool playerHasUsableItem(const Shared<InvItem>& myItem) override;
    /// Has the trait for it, or a hired hacker works the computer for its employer.
    bool QualifiedHacker(Ref<Agent> agent) const;

    // Commands; each one runs on the host, and a client sends its key there
    /// Runs the command of that key; false for a key that is none.
    bool RunCommand(std::string_view key, Ref<Agent> causerAgent);
    void OpenDoors(Ref<Agent> causerAgent);
    void CloseDoors(Ref<Agent> causerAgent);
    void TurnOffSecuritySystem(Ref<Agent> causerAgent);
    void TurnOnSecuritySystem(Ref<Agent> causerAgent);
    void UnlockSafe(Ref<Agent> causerAgent);
    void ReleaseGas(Ref<Agent> causerAgent);
    void TurnOffGas(Ref<Agent> causerAgent);
    void OpenTrapDoors(Ref<Agent> causerAgent);
    void OperateCrushers(Ref<Agent> causerAgent);
    void SatelliteBroadcast(Ref<Agent> causerAgent);
    void SatelliteBroadcastHappy(Ref<Agent> causerAgent);
    void PoisonWater(Ref<Agent> causerAgent);
    void InstallMalware(Ref<Agent> causerAgent);
    void HackElection(Ref<Agent> causerAgent);
    Routine JustDidAction();

    // Breaking
    void MakeNonFunctional(Ref<PlayfieldObject> damagerObject) override;
    void DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) override;
    using ObjectReal::DestroyMe;
    void DestroyMe(Ref<PlayfieldObject> damagerObject) override;

    // Set-up and screen
    Routine StartLate();
    Routine DetermineIfCanPoison();
    Routine SetAnimationFrames();

    // Replicated
    bool canPoison() const;  ///< the floor's water can be poisoned from here
    void setCanPoison(bool value);
    bool electionHacked() const;
    void setElectionHacked(bool value);

    // A client's pending commands, until the host's state arrives
    bool justOpenedDoors = false;
    bool justUnlockedSafe = false;
    bool justTurnedOffSecuritySystem = false;
    bool justTurnedOnSecuritySystem = false;
    bool justInstalledMalware = false;

    bool installedMalware = false;  ///< the big quest's malware runs on this computer
    bool openedTutorialDoor = false;
    int animateSpriteID = 0;
    int animateSpriteID2 = 0;
    float animationCountdown = 0;  ///< seconds
    int animationFrame = 0;
};

}  // namespace gorvanth
