#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A door: its lock, its detonator, the prison it may close, and the agents that walk through it.
class Door : public ObjectReal {
public:
    // Life cycle
    void onCreate() override;
    void onStart() override;
    void RecycleAwake() override;
    void RevertAllVars() override;
    void SetVars();
    void SpawnActions(Vec3 spawnPosition2, Vec3 spawnPosition3, int ownedByID, int myStartingChunk, std::string tempDir,
                      int myExtraVar, Ref<BoxCollider> boxCollider, Ref<TileMap> tilemapWalls);
    void DetermineIfOutsideDoor();
    void AllowImmediateInteractions();
    /// Facing east or west, which shows the door's side.
    bool sideways() const;
    void ObjectUpdate() override;
    void ObjectLateUpdate() override;
    void SaveWorldData(Shared<WorldDataObject> worldData, int elementPosition) override;
    void LoadWorldData(Shared<WorldDataObject> worldData, int elementPosition) override;

    // Replicated state
    bool locked() const;
    void setLocked(bool value);
    bool wasLocked() const;
    void setWasLocked(bool value);
    bool open() const;
    void setOpen(bool value);
    bool doMakeHard() const;
    void setDoMakeHard(bool value);
    bool hasDetonator() const;
    void setHasDetonator(bool value);
    int placedDetonatorInitial() const;  ///< 1 while the trap that the level placed is armed
    void setPlacedDetonatorInitial(int value);
    const std::string& doorType() const;  ///< "Normal", "Hard", "DoorNoEntry", "DoorAutomatic" or "DoorPanicRoom"
    void setDoorType(std::string value);
    Vec3 doorHelperPosition() const;
    void setDoorHelperPosition(Vec3 value);
    Vec3 doorHelper2Position() const;
    void setDoorHelper2Position(Vec3 value);
    Vec3 doorHelperScale() const;
    void setDoorHelperScale(Vec3 value);
    Vec3 doorHelper2Scale() const;
    void setDoorHelper2Scale(Vec3 value);

    // Use
    void Interact(Ref<Agent> agent) override;
    void InteractFar(Ref<Agent> agent) override;
    void InteractImmediate(Ref<Agent> agent) override;
    void DetermineButtons() override;
    using ObjectReal::PressedButton;
    void PressedButton(std::string buttonText) override;
    bool UseItemOnObject(Shared<InvItem> item, int slotNum, std::string combineType, std::string useOnType) override;
    bool playerHasUsableItem(const Shared<InvItem>& myItem) override;
    void FinishedOperating() override;
    void ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                      Ref<PlayfieldObject> extraObject) override;
    void KnockOnDoor(Ref<Agent> myAgent);
    bool MindControlInteract(Ref<Agent> controller, Ref<Agent> controlledAgent);

    // Opening and closing. A remote opening raises no ownership check.
    void OpenDoor(Ref<Agent> myAgent, bool remote = false);
    void CloseDoor(Ref<Agent> myAgent, bool remote = false);
    void OpenDoorClient(Ref<Agent> myAgent);
    void CloseDoorClient(Ref<Agent> myAgent);
    bool DoorBlocked(bool npcClosing);
    bool DoorIsInFrontOfAgent(Ref<Agent> myAgent);
    void ObjectCollide(Ref<PlayfieldObject> collidingObject, bool isTrigger) override;
    void ObjectCollideStay(Ref<PlayfieldObject> collidingObject, bool isTrigger) override;

    // Locks
    void Lock();
    void Unlock();
    void ToggleLock();
    void MakeDoorHard();
    void LockOrDetonatorOrNo();
    void DetonatorOrNo();
    void LockOrDetonator();

    // Detonators and damage
    void PlaceDetonator();
    void PlaceDetonatorInitial();
    void PlaceDetonatorCountdown(Ref<Agent> myAgent);
    void AddDetonatorAttachmentImage();
    void Disarm();
    void AttemptDisarm();
    int FindDisarmPercentage(bool doingCalculation);
    void countdownReachedZero() override;
    void DoorDetonatorExplode();
    void DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) override;
    using ObjectReal::DestroyMe;
    void DestroyMe(Ref<PlayfieldObject> damagerObject) override;

    // Prisons
    void PlaceInPrison();
    void FreeFromPrison(std::string openedType);
    void FreeAgent(Ref<Agent> myAgent, bool teleporting);
    void FreeAgentNoOpen(Ref<Agent> myAgent, Ref<Agent> rescuer);
    void FreeAgentSpecialCases(Ref<Agent> myAgent, bool teleporting);

    // Parts
    Ref<DoorHelper> doorHelper;
    Ref<DoorHelper2> doorHelper2;
    Ref<CornerCombatHelper> cornerCombatHelper;
    Ref<Node> lightObstacle;
    Vec3 lightObstacleOriginalPosition;
    bool hasLightObstacle = false;

    // Passage
    float doorCooldown = -1;  ///< seconds until it can be used again
    bool outsideDoor = false;
    bool noEntryCleared = false;
    bool openAfterLoad = false;
    bool openingOwnCheck = false;
    bool interactingImmediate = false;
    bool canComeIn = false;  ///< a bribe lets the player through

    // Lock and detonator
    Ref<Agent> distributedKey;  ///< who was given its key
    Ref<Agent> doorDetonatorAgent;
    bool boughtKeyInChunk = false;
    bool doorMustBeHard = false;
    bool usedTutorialKey = false;
    bool destroyingDoor = false;

    // Its prison
    int prisonDoor = 0;  ///< the prison's number; 0 for none
    bool prisonWallDown = false;

    // The freeing of prisoners that is under way, at whichever door
    static inline Ref<Agent> freerAgent;
    static inline bool playerFreed = false;
    static inline int freedPrisoners = 0;
};

}  // namespace gorvanth
