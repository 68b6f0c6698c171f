/*
 * Gives Door's methods placeholder bodies through the NOT_BUILT macro, whose argument names the
 * fallback. Methods that extend a base class hand over the matching ObjectReal or PlayfieldObject
 * call with their own arguments, so the base behaviour stays reachable. The rest hand over a
 * neutral result such as false, 0 or an empty vector, or nothing when they return void.
 * Door_prison.cpp and door_use.cpp define many of the same methods, so linking them together with
 * these bodies would break the one-definition rule. Signatures here must follow the class
 * declaration whenever it changes.
 */
#include "world/objects/furniture/door.h"
#include "progression/unlock.h"
#include "world/objects/object_real.h"
#include "world/objects/playfield_object.h"

namespace gorvanth {

// The argument is the base call to fall back on, and it must name the class that really implements
// the method: most overrides here use ObjectReal, but InteractImmediate, playerHasUsableItem and
// countdownReachedZero go to PlayfieldObject. A method with a result needs an argument of a
// fitting type, as locked() has false and placedDetonatorInitial() has 0. The doorType() getter
// returns a reference, so it takes unbuiltValue<std::string>() instead of a plain literal, which
// would leave the reference bound to a temporary. When a real definition is linked in, its entry
// here has to go.
void Door::onCreate() NOT_BUILT(ObjectReal::onCreate())

void Door::onStart() NOT_BUILT(ObjectReal::onStart())

void Door::RecycleAwake() NOT_BUILT(ObjectReal::RecycleAwake())

void Door::RevertAllVars() NOT_BUILT(ObjectReal::RevertAllVars())

void Door::SetVars() NOT_BUILT()

void Door::SpawnActions(Vec3 spawnPosition2, Vec3 spawnPosition3, int ownedByID, int myStartingChunk,
    std::string tempDir, int myExtraVar, Ref<BoxCollider> boxCollider, Ref<TileMap> tilemapWalls) NOT_BUILT()

void Door::DetermineIfOutsideDoor() NOT_BUILT()

void Door::AllowImmediateInteractions() NOT_BUILT()

void Door::ObjectUpdate() NOT_BUILT(ObjectReal::ObjectUpdate())

void Door::ObjectLateUpdate() NOT_BUILT(ObjectReal::ObjectLateUpdate())

void Door::SaveWorldData(Shared<WorldDataObject> worldData, int elementPosition)
    NOT_BUILT(ObjectReal::SaveWorldData(worldData, elementPosition))

void Door::LoadWorldData(Shared<WorldDataObject> worldData, int elementPosition)
    NOT_BUILT(ObjectReal::LoadWorldData(worldData, elementPosition))

bool Door::locked() const NOT_BUILT(false)

void Door::setLocked(bool value) NOT_BUILT()

bool Door::wasLocked() const NOT_BUILT(false)

void Door::setWasLocked(bool value) NOT_BUILT()

bool Door::open() const NOT_BUILT(false)

void Door::setOpen(bool value) NOT_BUILT()

bool Door::doMakeHard() const NOT_BUILT(false)

void Door::setDoMakeHard(bool value) NOT_BUILT()

bool Door::hasDetonator() const NOT_BUILT(false)

void Door::setHasDetonator(bool value) NOT_BUILT()

int Door::placedDetonatorInitial() const NOT_BUILT(0)

void Door::setPlacedDetonatorInitial(int value) NOT_BUILT()

const std::string & Door::doorType() const NOT_BUILT(unbuiltValue<std::string>())

void Door::setDoorType(std::string value) NOT_BUILT()

Vec3 Door::doorHelperPosition() const NOT_BUILT({})

void Door::setDoorHelperPosition(Vec3 value) NOT_BUILT()

Vec3 Door::doorHelper2Position() const NOT_BUILT({})

void Door::setDoorHelper2Position(Vec3 value) NOT_BUILT()

Vec3 Door::doorHelperScale() const NOT_BUILT({})

void Door::setDoorHelperScale(Vec3 value) NOT_BUILT()

Vec3 Door::doorHelper2Scale() const NOT_BUILT({})

void Door::setDoorHelper2Scale(Vec3 value) NOT_BUILT()

void Door::Interact(Ref<Agent> agent) NOT_BUILT(ObjectReal::Interact(agent))

void Door::InteractFar(Ref<Agent> agent) NOT_BUILT(ObjectReal::InteractFar(agent))

void Door::InteractImmediate(Ref<Agent> agent) NOT_BUILT(PlayfieldObject::InteractImmediate(agent))

void Door::DetermineButtons() NOT_BUILT(ObjectReal::DetermineButtons())

void Door::PressedButton(std::string buttonText) NOT_BUILT(ObjectReal::PressedButton(buttonText))

bool Door::UseItemOnObject(Shared<InvItem> item, int slotNum, std::string combineType, std::string useOnType)
    NOT_BUILT(ObjectReal::UseItemOnObject(item, slotNum, combineType, useOnType))

bool Door::playerHasUsableItem(Shared<InvItem> myItem) NOT_BUILT(PlayfieldObject::playerHasUsableItem(myItem))

void Door::FinishedOperating() NOT_BUILT(ObjectReal::FinishedOperating())

void Door::ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
    Ref<PlayfieldObject> extraObject) NOT_BUILT(ObjectReal::ObjectAction(myAction, extraString, extraFloat, causerAgent,
    extraObject))

void Door::KnockOnDoor(Ref<Agent> myAgent) NOT_BUILT()

bool Door::MindControlInteract(Ref<Agent> controller, Ref<Agent> controlledAgent) NOT_BUILT(false)

void Door::OpenDoor(Ref<Agent> myAgent, bool remote) NOT_BUILT()

void Door::CloseDoor(Ref<Agent> myAgent, bool remote) NOT_BUILT()

void Door::OpenDoorClient(Ref<Agent> myAgent) NOT_BUILT()

void Door::CloseDoorClient(Ref<Agent> myAgent) NOT_BUILT()

bool Door::DoorBlocked(bool npcClosing) NOT_BUILT(false)

bool Door::DoorIsInFrontOfAgent(Ref<Agent> myAgent) NOT_BUILT(false)

void Door::ObjectCollide(Ref<PlayfieldObject> collidingObject, bool isTrigger)
    NOT_BUILT(ObjectReal::ObjectCollide(collidingObject, isTrigger))

void Door::ObjectCollideStay(Ref<PlayfieldObject> collidingObject, bool isTrigger)
    NOT_BUILT(ObjectReal::ObjectCollideStay(collidingObject, isTrigger))

void Door::Lock() NOT_BUILT()

void Door::Unlock() NOT_BUILT()

void Door::ToggleLock() NOT_BUILT()

void Door::MakeDoorHard() NOT_BUILT()

void Door::LockOrDetonatorOrNo() NOT_BUILT()

void Door::DetonatorOrNo() NOT_BUILT()

void Door::LockOrDetonator() NOT_BUILT()

void Door::PlaceDetonator() NOT_BUILT()

void Door::PlaceDetonatorInitial() NOT_BUILT()

void Door::PlaceDetonatorCountdown(Ref<Agent> myAgent) NOT_BUILT()

void Door::AddDetonatorAttachmentImage() NOT_BUILT()

void Door::Disarm() NOT_BUILT()

void Door::AttemptDisarm() NOT_BUILT()

int Door::FindDisarmPercentage(bool doingCalculation) NOT_BUILT(0)

void Door::countdownReachedZero() NOT_BUILT(PlayfieldObject::countdownReachedZero())

void Door::DoorDetonatorExplode() NOT_BUILT()

void Door::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount)
    NOT_BUILT(ObjectReal::DamagedObject(damagerObject, damageAmount))

void Door::DestroyMe(Ref<PlayfieldObject> damagerObject) NOT_BUILT(ObjectReal::DestroyMe(damagerObject))

void Door::PlaceInPrison() NOT_BUILT()

void Door::FreeFromPrison(std::string openedType) NOT_BUILT()

void Door::FreeAgent(Ref<Agent> myAgent, bool teleporting) NOT_BUILT()

void Door::FreeAgentNoOpen(Ref<Agent> myAgent, Ref<Agent> rescuer) NOT_BUILT()

void Door::FreeAgentSpecialCases(Ref<Agent> myAgent, bool teleporting) NOT_BUILT()

}  // namespace gorvanth
