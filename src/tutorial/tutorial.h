#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Leads the player through the tutorial level. The game reports what happens, and the current step decides what
/// counts.
class Tutorial : public Component {
public:
    std::string tutorialPart = "Move";
    Ref<Agent> agent;
    Ref<Node> ControlPanel;
    int tutorialPeopleKilled = 0;
    bool noTeleport = false;

    void StartCinematics();

    // Events
    void InteractedDoor();
    void OpenedDoor();
    void DestroyedDoor();
    void UseKeyOnDoor();
    void TargetSomething();
    void BlewUpTV();
    void OpenedInterface(std::string interfaceType);
    void KillAgent(Ref<Agent> myAgent);
    void LoseHealth();
    void ThrowItemAtTarget();
    void UsedSpecialAbility();
    void CompleteMission();
    void ShootTarget(Ref<Agent> myAgent);
    void MeleeTarget(Ref<Agent> myAgent);
    void CycleWeapon();
    void QuickHealth();
    void OutOfMelee();
    void OutOfWallBypassers();
    void OutOfBullets();
    void CombineItems();
    void BreakOwned();
    void TranquilizedResistanceLeader(Ref<Agent> myAgent);
    void RockedResistanceLeader(Ref<Agent> myAgent);
    void BananaPeeledResistanceLeader(Ref<Agent> myAgent);
};

}  // namespace gorvanth
