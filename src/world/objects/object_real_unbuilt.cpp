/*
 * Gives the ObjectReal methods defined here their bodies through one macro, NOT_BUILT, so that
 * what sets one apart from another is its signature and the macro's argument. Where
 * PlayfieldObject has a method to fall back on, the argument is a call to it that passes the
 * method's own parameters along. Other methods with a result name a neutral one: false, 0 or empty
 * braces. The remaining void methods pass nothing. No definition written here touches a field of
 * the object directly, so the order in which they stand has no meaning.
 */
#include "world/objects/object_real.h"
#include "world/objects/playfield_object.h"

namespace gorvanth {

// Defaulted here and not inside the class, which makes it a user-provided constructor in the terms
// of the language. Value-initialising an ObjectReal therefore does not zero its memory first: a
// bool, number or raw pointer starts with a known value only if the class gives it an initialiser.
// Keep that in mind when adding a field, because the clearing done by RevertAllVars happens on a
// reset and not on construction. The members' own constructors run in the order in which the class
// declares them.
ObjectReal::ObjectReal() = default;

// Defining the destructor out of line means that the code which destroys the members is generated
// in this file alone. The types held by those members must therefore be complete here, while a
// file that merely deletes or holds an ObjectReal does not need them for that purpose. Members are
// destroyed in the reverse of their declaration order, and the PlayfieldObject part goes last. A
// member that needs more than its own destructor to let go of something would need a written body
// in place of the default.
ObjectReal::~ObjectReal() = default;

// No braces or semicolon follow, so the macro has to supply the whole function body. The argument
// names the base class explicitly, which makes it a direct call: a plain onCreate() would go to
// this override again and never end. Commas inside a call's parentheses do not split a macro
// argument, so PressedButton can pass buttonText and buttonPrice as one. Commas inside braces do
// split it, which matters if a result such as {1, 2} is ever wanted. Changing a parameter's name
// means changing it in the argument too.
void ObjectReal::onCreate() NOT_BUILT(PlayfieldObject::onCreate())

void ObjectReal::onStart() NOT_BUILT()

void ObjectReal::RevertAllVars() NOT_BUILT(PlayfieldObject::RevertAllVars())

void ObjectReal::RecycleAwake() NOT_BUILT(PlayfieldObject::RecycleAwake())

void ObjectReal::RecycleStart() NOT_BUILT()

void ObjectReal::DoStart() NOT_BUILT()

void ObjectReal::ObjectUpdate() NOT_BUILT()

void ObjectReal::ObjectLateUpdate() NOT_BUILT()

bool ObjectReal::ObjectRealOnCamera() NOT_BUILT(false)

void ObjectReal::SimulateRb(bool isSimulated, bool changeStatus) NOT_BUILT()

void ObjectReal::Interact(Ref<Agent> agent) NOT_BUILT(PlayfieldObject::Interact(agent))

void ObjectReal::InteractFar(Ref<Agent> agent) NOT_BUILT(PlayfieldObject::InteractFar(agent))

void ObjectReal::DetermineButtons() NOT_BUILT(PlayfieldObject::DetermineButtons())

void ObjectReal::PressedButton(std::string buttonText) NOT_BUILT(PlayfieldObject::PressedButton(buttonText))

void ObjectReal::PressedButton(std::string buttonText, int buttonPrice)
    NOT_BUILT(PlayfieldObject::PressedButton(buttonText, buttonPrice))

bool ObjectReal::UseItemOnObject(Shared<InvItem> item, int slotNum, std::string combineType, std::string useOnType)
    NOT_BUILT(PlayfieldObject::UseItemOnObject(item, slotNum, combineType, useOnType))

void ObjectReal::ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
    Ref<PlayfieldObject> extraObject) NOT_BUILT(PlayfieldObject::ObjectAction(myAction, extraString, extraFloat,
    causerAgent, extraObject))

void ObjectReal::FinishedOperating() NOT_BUILT(PlayfieldObject::FinishedOperating())

void ObjectReal::NPCUseObject(Ref<Agent> interactingNPC, Ref<PlayfieldObject> extraObject) NOT_BUILT()

void ObjectReal::TossObjectPickUp() NOT_BUILT()

void ObjectReal::TreasureBonus(Ref<Agent> myAgent) NOT_BUILT()

void ObjectReal::Say(std::string myMessage) NOT_BUILT()

void ObjectReal::MakeNonFunctional(Ref<PlayfieldObject> damagerObject) NOT_BUILT()

void ObjectReal::MakeFunctional() NOT_BUILT()

bool ObjectReal::isBroken() NOT_BUILT(false)

bool ObjectReal::isBrokenShowButtons() NOT_BUILT(false)

void ObjectReal::HackObject(Ref<Agent> agent) NOT_BUILT()

void ObjectReal::LaptopHack(Ref<Agent> agent) NOT_BUILT()

void ObjectReal::HackingToolHack(Ref<Agent> agent) NOT_BUILT()

void ObjectReal::HackExplode(Ref<Agent> causerAgent) NOT_BUILT()

Routine ObjectReal::HackOwnCheck() NOT_BUILT({})

void ObjectReal::Damage(Ref<PlayfieldObject> damagerObject) NOT_BUILT(PlayfieldObject::Damage(damagerObject))

void ObjectReal::Damage(Ref<PlayfieldObject> damagerObject, bool fromClient)
    NOT_BUILT(PlayfieldObject::Damage(damagerObject, fromClient))

void ObjectReal::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) NOT_BUILT()

Routine ObjectReal::JustDamaged() NOT_BUILT({})

void ObjectReal::DestroyMe(Ref<PlayfieldObject> damagerObject) NOT_BUILT(PlayfieldObject::DestroyMe(damagerObject))

void ObjectReal::DestroyMe(bool reset) NOT_BUILT(PlayfieldObject::DestroyMe(reset))

Routine ObjectReal::DestroyMe2(Ref<PlayfieldObject> damagerObject) NOT_BUILT({})

void ObjectReal::DestroyMe3() NOT_BUILT()

void ObjectReal::DestroyMeGeneric(Ref<PlayfieldObject> damagerObject, Ref<Agent> causerAgent) NOT_BUILT()

Routine ObjectReal::DestroyObjectExtrasLate() NOT_BUILT({})

bool ObjectReal::FindMustSpawnExplosionOnClients(Ref<PlayfieldObject> damagerObject) NOT_BUILT(false)

void ObjectReal::RemoveMe() NOT_BUILT()

void ObjectReal::RemoveMeLight() NOT_BUILT()

void ObjectReal::StartFireInObject() NOT_BUILT()

void ObjectReal::StopFireInObject(Ref<Agent> myAgent) NOT_BUILT()

void ObjectReal::CollisionEnter(Ref<Collider> other, bool isTrigger) NOT_BUILT()

void ObjectReal::CollisionStay(Ref<Collider> other, bool isTrigger) NOT_BUILT()

void ObjectReal::CollisionExit(Ref<Collider> other, bool isTrigger) NOT_BUILT()

Routine ObjectReal::AgentCollisionTimer(Ref<Agent> myAgent) NOT_BUILT({})

void ObjectReal::ObjectCollide(Ref<PlayfieldObject> collidingObject, bool isTrigger) NOT_BUILT()

void ObjectReal::ObjectCollideStay(Ref<PlayfieldObject> collidingObject, bool isTrigger) NOT_BUILT()

void ObjectReal::ObjectExit(Ref<PlayfieldObject> collidingObject, bool isTrigger) NOT_BUILT()

void ObjectReal::ObjectCollideWall(Ref<Node> collidingObject, bool isTrigger) NOT_BUILT()

void ObjectReal::Trap(Ref<Agent> myAgent) NOT_BUILT()

Routine ObjectReal::FindTraps() NOT_BUILT({})

void ObjectReal::TrapOperate(Ref<Agent> myAgent) NOT_BUILT()

void ObjectReal::SwitchLinkOperate(std::string type, std::string state, Ref<Agent> myAgent) NOT_BUILT()

Routine ObjectReal::SwitchLinkOperate2(std::string type, std::string state, Ref<Agent> myAgent,
    Ref<ObjectReal> otherObject) NOT_BUILT({})

void ObjectReal::ShiftTowardWalls(std::string myDir) NOT_BUILT()

void ObjectReal::ShiftTowardWallsExclusive(std::string tempDir) NOT_BUILT()

void ObjectReal::AdjustZ() NOT_BUILT()

void ObjectReal::AdjustZLight() NOT_BUILT()

void ObjectReal::AddExtraColliderWallS() NOT_BUILT()

void ObjectReal::SetTileOwner() NOT_BUILT()

Routine ObjectReal::SetTileOwner2() NOT_BUILT({})

void ObjectReal::SetSDangerousToWalk(bool surrounding) NOT_BUILT()

Routine ObjectReal::RemoveAtStartOfLevel() NOT_BUILT({})

Routine ObjectReal::RemoveIfChunkHasQuest() NOT_BUILT({})

Routine ObjectReal::RemoveUseObjectIfNoQuest() NOT_BUILT({})

Routine ObjectReal::RemoveDestroyObjectIfNoQuest() NOT_BUILT({})

Routine ObjectReal::RemoveIfNextToObject() NOT_BUILT({})

Routine ObjectReal::SpawnShadow() NOT_BUILT({})

Ref<SpriteRenderer> ObjectReal::SpawnOrActivateShadow(Ref<SpriteRenderer> shadow, Vec3 localPosition,
    bool isStreamingWorld) NOT_BUILT({})

int ObjectReal::DetermineCustomShadowSprite() NOT_BUILT(0)

void ObjectReal::SetObjectSprite(std::string newSprite) NOT_BUILT()

void ObjectReal::ChangeSprite(std::string newSprite) NOT_BUILT()

void ObjectReal::ChangeSpriteByID(int newSpriteID) NOT_BUILT()

void ObjectReal::RefreshShader() NOT_BUILT()

Routine ObjectReal::RefreshShaderAtStart() NOT_BUILT({})

void ObjectReal::PlayAnim(std::string animType, Ref<Agent> causerAgent) NOT_BUILT()

void ObjectReal::StopAnim() NOT_BUILT()

void ObjectReal::PlayObjectSpriteEffect(std::string effectType) NOT_BUILT()

void ObjectReal::AddAttachmentImage(std::string spriteName, Vec3 pos) NOT_BUILT()

void ObjectReal::RemoveAttachmentImage() NOT_BUILT()

void ObjectReal::SpawnParticleEffect(std::string effectType, Vec3 particlePosition) NOT_BUILT()

void ObjectReal::StopFireParticles() NOT_BUILT()

void ObjectReal::SetLightBrightness() NOT_BUILT()

Routine ObjectReal::TurnOffLightReal() NOT_BUILT({})

Routine ObjectReal::TurnOffLightTemp() NOT_BUILT({})

void ObjectReal::ChangeObjectRealName(std::string realName1) NOT_BUILT()

void ObjectReal::ChangeObjectRealName(std::string realName1, std::string realName2) NOT_BUILT()

void ObjectReal::SetObjectNameDisplay(Ref<Agent> myAgent) NOT_BUILT()

Routine ObjectReal::SpawnObjectAgentAtStart() NOT_BUILT({})

Ref<Agent> ObjectReal::SpawnObjectAgent() NOT_BUILT({})

Routine ObjectReal::SpawnObjectAgent2(Ref<Agent> myObjectAgent) NOT_BUILT({})

Vec2 ObjectReal::FindDoorObjectAgentPos() NOT_BUILT({})

void ObjectReal::RemoveObjectAgent() NOT_BUILT()

void ObjectReal::SetMustStopAgentHelperPos(Ref<Agent> myAgent, std::string myDir) NOT_BUILT()

void ObjectReal::ChangePathing() NOT_BUILT()

void ObjectReal::RemoveAgentInterests() NOT_BUILT()

void ObjectReal::UseObjectForQuest(Ref<Agent> myAgent) NOT_BUILT()

bool ObjectReal::QuestInvolvementFull() NOT_BUILT(false)

void ObjectReal::FillChestAfterQuestAssigned() NOT_BUILT()

void ObjectReal::CollectPart() NOT_BUILT()

bool ObjectReal::CollectedPart() NOT_BUILT(false)

bool ObjectReal::CanCollectAlienPart() NOT_BUILT(false)

void ObjectReal::ShowCollectAlienPartButton() NOT_BUILT()

bool ObjectReal::StreamingDontDisappear(bool secondPass) NOT_BUILT(PlayfieldObject::StreamingDontDisappear(secondPass))

void ObjectReal::SaveWorldData(Shared<WorldDataObject> worldData, int elementPosition) NOT_BUILT()

void ObjectReal::LoadWorldData(Shared<WorldDataObject> worldData, int elementPosition) NOT_BUILT()

Routine ObjectReal::LoadWorldData2(List<std::string> itemNameList, List<int> itemCountList) NOT_BUILT({})

}  // namespace gorvanth
