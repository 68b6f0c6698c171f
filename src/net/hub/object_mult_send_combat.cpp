// Send stubs of the calls that carry fights and agent state.
#include "net/call_records.h"
#include "net/network_connection.h"
#include "net/object_mult.h"
#include "net/remote_call.h"

namespace gorvanth {

namespace {

using Self = ObjectMult;

}  // namespace

// Each stub from here down passes this component and its own arguments, in their declared order,
// to sendCall, with the handler of the same name behind On as the template argument. The pairing
// is therefore fixed at compile time: renaming a handler stops the build instead of losing calls
// at run time. The stub itself changes no field and returns nothing, so a caller has no result to
// wait for. A new parameter has to be added to the stub, to its sendCall line and to the handler
// together.
void ObjectMult::CmdProvideWalkingToServer(bool isWalking) {
    sendCall<&Self::OnCmdProvideWalkingToServer>(this, isWalking);
}

// The rotation travels as an int, so a float handed in by a caller loses its fraction before
// anything is sent: 45.9 goes out as 45.
void ObjectMult::CmdProvideRotationToServer(int myRotation) {
    sendCall<&Self::OnCmdProvideRotationToServer>(this, myRotation);
}

void ObjectMult::CmdProvideInfluenceAngleToServer(int myInfluence) {
    sendCall<&Self::OnCmdProvideInfluenceAngleToServer>(this, myInfluence);
}

// Two bools stand side by side, and swapping them still compiles. The order is specialAbility,
// then specialLunge, here and in RpcAttackMeleeObject, so a handler can pass the three values on
// as they came.
void ObjectMult::CmdAttackMeleeObject(std::uint32_t attackObjectID, bool specialAbility, bool specialLunge) {
    sendCall<&Self::OnCmdAttackMeleeObject>(this, attackObjectID, specialAbility, specialLunge);
}

// The NPC form puts myAgentID in front and has no specialAbility flag. Both ids are std::uint32_t,
// so the compiler can't notice when myAgentID and attackObjectID change places.
void ObjectMult::CmdNPCAttackMeleeObject(std::uint32_t myAgentID, std::uint32_t attackObjectID, bool specialLunge) {
    sendCall<&Self::OnCmdNPCAttackMeleeObject>(this, myAgentID, attackObjectID, specialLunge);
}

// Differs from CmdAttackMeleeObject in its first argument, a point instead of an object id. The
// two have separate handlers, so a change to the shared flags has to be made on both paths.
void ObjectMult::CmdAttackMeleePos(Vec2 aimPosition, bool specialAbility, bool specialLunge) {
    sendCall<&Self::OnCmdAttackMeleePos>(this, aimPosition, specialAbility, specialLunge);
}

void ObjectMult::CmdNPCAttackMeleePos(std::uint32_t myAgentID, Vec2 aimPosition, bool specialLunge) {
    sendCall<&Self::OnCmdNPCAttackMeleePos>(this, myAgentID, aimPosition, specialLunge);
}

// bulletNetID is a signed int, while attackObjectID is unsigned. An int given where an id is
// expected converts without an error, and -1 would become 4294967295, so the position of each
// number matters.
void ObjectMult::CmdAttackProjectileObject(std::uint32_t attackObjectID, bool specialAbility, bool silenced,
                                           bool rubber, int bulletNetID, std::string bulletStatusEffect) {
    sendCall<&Self::OnCmdAttackProjectileObject>(this, attackObjectID, specialAbility, silenced, rubber, bulletNetID,
                                                 bulletStatusEffect);
}

// The same values as CmdAttackProjectileObject, in the same order, behind myAgentID. Keeping the
// shared tail alike lets the two be compared at a glance when a field is added.
void ObjectMult::CmdAttackProjectileObjectNPC(std::uint32_t myAgentID, std::uint32_t attackObjectID,
                                              bool specialAbility, bool silenced, bool rubber, int bulletNetID,
                                              std::string bulletStatusEffect) {
    sendCall<&Self::OnCmdAttackProjectileObjectNPC>(this, myAgentID, attackObjectID, specialAbility, silenced, rubber,
                                                    bulletNetID, bulletStatusEffect);
}

// bulletStatusEffect is taken by value and handed on as a named variable, so the stub holds its
// own string and the caller's stays as it was.
void ObjectMult::CmdAttackProjectilePos(Vec2 aimPosition, bool specialAbility, bool silenced, bool rubber,
                                        int bulletNetID, std::string bulletStatusEffect) {
    sendCall<&Self::OnCmdAttackProjectilePos>(this, aimPosition, specialAbility, silenced, rubber, bulletNetID,
                                              bulletStatusEffect);
}

void ObjectMult::CmdNPCAttackProjectilePos(std::uint32_t myAgentID, Vec2 aimPosition, bool specialAbility,
                                           bool silenced, bool rubber, int bulletNetID,
                                           std::string bulletStatusEffect) {
    sendCall<&Self::OnCmdNPCAttackProjectilePos>(this, myAgentID, aimPosition, specialAbility, silenced, rubber,
                                                 bulletNetID, bulletStatusEffect);
}

// Sends a list of points and a list of bullet ids in one call. It has no place for
// bulletStatusEffect, which the form for a single point does carry, so
// OnCmdNPCAttackProjectilePosMore can't learn an effect name from this message. The lists go out
// as two separate arguments, and their lengths are the caller's to keep in step.
void ObjectMult::CmdNPCAttackProjectilePosMore(std::uint32_t myAgentID, List<Vec2> aimPosition, bool specialAbility,
                                               bool silenced, bool rubber, List<int> bulletNetID) {
    sendCall<&Self::OnCmdNPCAttackProjectilePosMore>(this, myAgentID, aimPosition, specialAbility, silenced, rubber,
                                                     bulletNetID);
}

// Its five arguments have the same types and order as those of RpcAttackProjectilePosMore, so they
// can be relayed without rearranging.
void ObjectMult::CmdAttackProjectilePosMore(List<Vec2> aimPosition, bool specialAbility, bool silenced, bool rubber,
                                            List<int> bulletNetID) {
    sendCall<&Self::OnCmdAttackProjectilePosMore>(this, aimPosition, specialAbility, silenced, rubber, bulletNetID);
}

// There is no argument besides the component, so the object it is called on is all that tells the
// handler whose attack is meant.
void ObjectMult::CmdStopHoldAttack() {
    sendCall<&Self::OnCmdStopHoldAttack>(this);
}

void ObjectMult::CmdSendHoldAttackAimPoint(Vec2 myAimPoint) {
    sendCall<&Self::OnCmdSendHoldAttackAimPoint>(this, myAimPoint);
}

// The numeric types convert into one another silently, so a value in the wrong place can still
// compile: a distance of 2.5 given for noMoreLeft becomes true, and one given for itemNetID
// becomes 2.
void ObjectMult::CmdThrowItem(std::string itemName, Vec2 aimPosition, int itemNetID, bool noMoreLeft, float throwDist) {
    sendCall<&Self::OnCmdThrowItem>(this, itemName, aimPosition, itemNetID, noMoreLeft, throwDist);
}

void ObjectMult::CmdNPCThrowItem(std::uint32_t myAgentID, std::string itemName, Vec2 aimPosition, int itemNetID,
                                 bool noMoreLeft, float throwDist) {
    sendCall<&Self::OnCmdNPCThrowItem>(this, myAgentID, itemName, aimPosition, itemNetID, noMoreLeft, throwDist);
}

void ObjectMult::RpcAttackMeleeObject(std::uint32_t attackObjectID, bool specialAbility, bool specialLunge) {
    sendCall<&Self::OnRpcAttackMeleeObject>(this, attackObjectID, specialAbility, specialLunge);
}

void ObjectMult::RpcAttackMeleePos(Vec2 aimPosition, bool specialAbility, bool specialLunge) {
    sendCall<&Self::OnRpcAttackMeleePos>(this, aimPosition, specialAbility, specialLunge);
}

// NPCAngle follows the six values shared with CmdAttackProjectileObject. The Cmd message doesn't
// contain it, so whoever relays such an attack has to supply the angle from elsewhere.
void ObjectMult::RpcAttackProjectileObject(std::uint32_t attackObjectID, bool specialAbility, bool silenced,
                                           bool rubber, int bulletNetID, std::string bulletStatusEffect, int NPCAngle) {
    sendCall<&Self::OnRpcAttackProjectileObject>(this, attackObjectID, specialAbility, silenced, rubber, bulletNetID,
                                                 bulletStatusEffect, NPCAngle);
}

// Carries the same six values as CmdAttackProjectilePos and, unlike RpcAttackProjectileObject, no
// angle at the end.
void ObjectMult::RpcAttackProjectilePos(Vec2 aimPosition, bool specialAbility, bool silenced, bool rubber,
                                        int bulletNetID, std::string bulletStatusEffect) {
    sendCall<&Self::OnRpcAttackProjectilePos>(this, aimPosition, specialAbility, silenced, rubber, bulletNetID,
                                              bulletStatusEffect);
}

void ObjectMult::RpcStartedFireGhostBlaster() {
    sendCall<&Self::OnRpcStartedFireGhostBlaster>(this);
}

void ObjectMult::RpcAttackProjectilePosMore(List<Vec2> aimPosition, bool specialAbility, bool silenced, bool rubber,
                                            List<int> bulletNetID) {
    sendCall<&Self::OnRpcAttackProjectilePosMore>(this, aimPosition, specialAbility, silenced, rubber, bulletNetID);
}

void ObjectMult::RpcStopHoldAttack() {
    sendCall<&Self::OnRpcStopHoldAttack>(this);
}

void ObjectMult::RpcSendHoldAttackAimPoint(Vec2 myAimPoint) {
    sendCall<&Self::OnRpcSendHoldAttackAimPoint>(this, myAimPoint);
}

// Just the object's id goes out. The item name, the item's net id and the distance that
// CmdThrowItem carries are not part of this message, so its handler can't read them from it.
void ObjectMult::RpcThrowItemAtObject(std::uint32_t attackObjectID) {
    sendCall<&Self::OnRpcThrowItemAtObject>(this, attackObjectID);
}

void ObjectMult::RpcThrowItemAtPos(Vec2 aimPosition) {
    sendCall<&Self::OnRpcThrowItemAtPos>(this, aimPosition);
}

// Three of the five values are Vec2. otherAgentPos and myVelocity stand next to each other, so
// exchanging them builds without a complaint and sends a velocity as a position.
void ObjectMult::CmdMeleeHitAgent(std::uint32_t otherAgentNetID, Vec2 knockToPosition, int knockBackStrength,
                                  Vec2 otherAgentPos, Vec2 myVelocity) {
    sendCall<&Self::OnCmdMeleeHitAgent>(this, otherAgentNetID, knockToPosition, knockBackStrength, otherAgentPos,
                                        myVelocity);
}

// Two ids of one type lead the list, myAgentNetID before otherAgentNetID. Reversed, they would
// name the agents the wrong way round with no error from the compiler.
void ObjectMult::CmdMeleeHitAgentNPC(std::uint32_t myAgentNetID, std::uint32_t otherAgentNetID, Vec2 knockToPosition,
                                     int knockBackStrength, Vec2 otherAgentPos, Vec2 myVelocity) {
    sendCall<&Self::OnCmdMeleeHitAgentNPC>(this, myAgentNetID, otherAgentNetID, knockToPosition, knockBackStrength,
                                           otherAgentPos, myVelocity);
}

// Takes the same argument list as CmdMeleeHitAgent. The handler named in the template argument is
// what sets the two messages apart, so a caller that picks the wrong stub gets no type error.
void ObjectMult::CmdMeleeHitMelee(std::uint32_t otherAgentNetID, Vec2 knockToPosition, int knockBackStrength,
                                  Vec2 otherAgentPos, Vec2 myVelocity) {
    sendCall<&Self::OnCmdMeleeHitMelee>(this, otherAgentNetID, knockToPosition, knockBackStrength, otherAgentPos,
                                        myVelocity);
}

void ObjectMult::CmdMeleeHitMeleeNPC(std::uint32_t myAgentNetID, std::uint32_t otherAgentNetID, Vec2 knockToPosition,
                                     int knockBackStrength, Vec2 otherAgentPos, Vec2 myVelocity) {
    sendCall<&Self::OnCmdMeleeHitMeleeNPC>(this, myAgentNetID, otherAgentNetID, knockToPosition, knockBackStrength,
                                           otherAgentPos, myVelocity);
}

// An object hit sends the id alone: there is no knock-back position, strength or velocity here, as
// there is for agents and items.
void ObjectMult::CmdMeleeHitObjectReal(std::uint32_t otherObjectNetID) {
    sendCall<&Self::OnCmdMeleeHitObjectReal>(this, otherObjectNetID);
}

void ObjectMult::CmdMeleeHitObjectRealNPC(std::uint32_t myAgentNetID, std::uint32_t otherObjectNetID) {
    sendCall<&Self::OnCmdMeleeHitObjectRealNPC>(this, myAgentNetID, otherObjectNetID);
}

// The shape of CmdMeleeHitAgent again, with the item's id and position in the places of the other
// agent's.
void ObjectMult::CmdMeleeHitItem(std::uint32_t itemNetID, Vec2 knockToPosition, int knockBackStrength, Vec2 itemPos,
                                 Vec2 myVelocity) {
    sendCall<&Self::OnCmdMeleeHitItem>(this, itemNetID, knockToPosition, knockBackStrength, itemPos, myVelocity);
}

void ObjectMult::CmdMeleeHitItemNPC(std::uint32_t myAgentNetID, std::uint32_t itemNetID, Vec2 knockToPosition,
                                    int knockBackStrength, Vec2 itemPos, Vec2 myVelocity) {
    sendCall<&Self::OnCmdMeleeHitItemNPC>(this, myAgentNetID, itemNetID, knockToPosition, knockBackStrength, itemPos,
                                          myVelocity);
}

// A wall hit by a melee attack is told by its position, whereas CmdBulletHitWall sends a
// wallNetID. The two can't share a lookup in their handlers.
void ObjectMult::CmdMeleeHitWall(Vec2 wallPos) {
    sendCall<&Self::OnCmdMeleeHitWall>(this, wallPos);
}

void ObjectMult::CmdMeleeHitWallNPC(std::uint32_t myAgentNetID, Vec2 wallPos) {
    sendCall<&Self::OnCmdMeleeHitWallNPC>(this, myAgentNetID, wallPos);
}

void ObjectMult::CmdMeleeHitAftermath(std::uint32_t otherAgentNetID, std::string meleeType) {
    sendCall<&Self::OnCmdMeleeHitAftermath>(this, otherAgentNetID, meleeType);
}

// The bullet's id comes second, between the agent's id and the knock-back values. Compared with
// CmdMeleeHitAgent this shifts each later argument by one place.
void ObjectMult::CmdBulletHitAgent(std::uint32_t otherAgentNetID, int bulletNetID, Vec2 knockToPosition,
                                   int knockBackStrength, Vec2 otherAgentPos, Vec2 myVelocity) {
    sendCall<&Self::OnCmdBulletHitAgent>(this, otherAgentNetID, bulletNetID, knockToPosition, knockBackStrength,
                                         otherAgentPos, myVelocity);
}

void ObjectMult::CmdBulletHitAgentNPC(std::uint32_t myAgentID, std::uint32_t otherAgentNetID, int bulletNetID,
                                      Vec2 knockToPosition, int knockBackStrength, Vec2 otherAgentPos,
                                      Vec2 myVelocity) {
    sendCall<&Self::OnCmdBulletHitAgentNPC>(this, myAgentID, otherAgentNetID, bulletNetID, knockToPosition,
                                            knockBackStrength, otherAgentPos, myVelocity);
}

// tickEndDamage is inserted behind the bullet's id, and myVelocity is absent. Three of the values
// are ints: with a bullet 7, damage 12 and strength 200, exchanging the first two would send a
// damage of 7 for bullet 12.
void ObjectMult::CmdBulletHitAgentTickEnd(std::uint32_t otherAgentNetID, int bulletNetID, int tickEndDamage,
                                          Vec2 knockToPosition, int knockBackStrength, Vec2 otherAgentPos) {
    sendCall<&Self::OnCmdBulletHitAgentTickEnd>(this, otherAgentNetID, bulletNetID, tickEndDamage, knockToPosition,
                                                knockBackStrength, otherAgentPos);
}

void ObjectMult::CmdBulletHitAgentTickEndNPC(std::uint32_t myAgentID, std::uint32_t otherAgentNetID, int bulletNetID,
                                             int tickEndDamage, Vec2 knockToPosition, int knockBackStrength,
                                             Vec2 otherAgentPos) {
    sendCall<&Self::OnCmdBulletHitAgentTickEndNPC>(this, myAgentID, otherAgentNetID, bulletNetID, tickEndDamage,
                                                   knockToPosition, knockBackStrength, otherAgentPos);
}

void ObjectMult::CmdBulletHitObjectReal(std::uint32_t otherObjectNetID, int bulletNetID) {
    sendCall<&Self::OnCmdBulletHitObjectReal>(this, otherObjectNetID, bulletNetID);
}

// As in the other NPC forms of the bullet hits, myAgentID comes first and the remaining arguments
// keep the order of the form without it.
void ObjectMult::CmdBulletHitObjectRealNPC(std::uint32_t myAgentID, std::uint32_t otherObjectNetID, int bulletNetID) {
    sendCall<&Self::OnCmdBulletHitObjectRealNPC>(this, myAgentID, otherObjectNetID, bulletNetID);
}

void ObjectMult::CmdBulletHitItem(std::uint32_t itemNetID, int bulletNetID) {
    sendCall<&Self::OnCmdBulletHitItem>(this, itemNetID, bulletNetID);
}

void ObjectMult::CmdBulletHitItemNPC(std::uint32_t myAgentID, std::uint32_t itemNetID, int bulletNetID) {
    sendCall<&Self::OnCmdBulletHitItemNPC>(this, myAgentID, itemNetID, bulletNetID);
}

void ObjectMult::CmdBulletHitFire(std::uint32_t fireNetID, int bulletNetID) {
    sendCall<&Self::OnCmdBulletHitFire>(this, fireNetID, bulletNetID);
}

void ObjectMult::CmdBulletHitFireNPC(std::uint32_t myAgentID, std::uint32_t fireNetID, int bulletNetID) {
    sendCall<&Self::OnCmdBulletHitFireNPC>(this, myAgentID, fireNetID, bulletNetID);
}

// Both values are ids but of different signedness, wallNetID unsigned and bulletNetID signed. The
// bullet's id stays last, as in the calls for items and fires.
void ObjectMult::CmdBulletHitWall(std::uint32_t wallNetID, int bulletNetID) {
    sendCall<&Self::OnCmdBulletHitWall>(this, wallNetID, bulletNetID);
}

void ObjectMult::CmdAgentTouchAgent(std::uint32_t otherAgentID) {
    sendCall<&Self::OnCmdAgentTouchAgent>(this, otherAgentID);
}

void ObjectMult::CmdAgentTouchAgent2(std::uint32_t otherAgentID, Vec2 knockToPosition, int knockBackStrength,
                                     Vec2 otherAgentPos, Vec2 myVelocity) {
    sendCall<&Self::OnCmdAgentTouchAgent2>(this, otherAgentID, knockToPosition, knockBackStrength, otherAgentPos,
                                           myVelocity);
}

// The three touch calls carry growing amounts of data: the id alone, then the knock-back values,
// then also specificAngle. The angle sits before myVelocity and not at the end, so a
// CmdAgentTouchAgent2 call is not extended by appending a value.
void ObjectMult::CmdAgentTouchAgent3(std::uint32_t otherAgentID, Vec2 knockToPosition, int knockBackStrength,
                                     Vec2 otherAgentPos, float specificAngle, Vec2 myVelocity) {
    sendCall<&Self::OnCmdAgentTouchAgent3>(this, otherAgentID, knockToPosition, knockBackStrength, otherAgentPos,
                                           specificAngle, myVelocity);
}

void ObjectMult::RpcMeleeHitObjectFake(std::uint32_t objectID) {
    sendCall<&Self::OnRpcMeleeHitObjectFake>(this, objectID);
}

void ObjectMult::RpcMeleeHitAftermath(std::uint32_t otherAgentNetID, std::string meleeType) {
    sendCall<&Self::OnRpcMeleeHitAftermath>(this, otherAgentNetID, meleeType);
}

// Tells about a jump of the component's own agent, with the stomping flag. CmdAgentJumpBattle
// carries an agent id and no flag, so the two are not interchangeable.
void ObjectMult::CmdAgentJump(bool stomping) {
    sendCall<&Self::OnCmdAgentJump>(this, stomping);
}

void ObjectMult::CmdAgentJumpBattle(std::uint32_t myAgentID) {
    sendCall<&Self::OnCmdAgentJumpBattle>(this, myAgentID);
}

void ObjectMult::CmdGoUnderwater() {
    sendCall<&Self::OnCmdGoUnderwater>(this);
}

void ObjectMult::CmdLandOnLand() {
    sendCall<&Self::OnCmdLandOnLand>(this);
}

// Sends damageAmount as an int, while RpcKnockBack sends a float strength and an offset flag
// instead. Those two values are not in this message and have to be worked out before the Rpc is
// sent.
void ObjectMult::CmdKnockBack(std::uint32_t otherAgentNetID, Quaternion myAngle, int damageAmount, Vec2 myVelocity) {
    sendCall<&Self::OnCmdKnockBack>(this, otherAgentNetID, myAngle, damageAmount, myVelocity);
}

void ObjectMult::RpcAgentJump(bool stomping) {
    sendCall<&Self::OnRpcAgentJump>(this, stomping);
}

// The other agent's id is fourth here and first in CmdKnockBack, so the arguments can't be copied
// across in order. A Quaternion made by aroundZ for 90 degrees has z and w of about 0.707, and
// zDegrees gets the 90 back from it.
void ObjectMult::RpcKnockBack(Quaternion myAngle, float strength, bool offset, std::uint32_t otherAgentNetID,
                              Vec2 myVelocity) {
    sendCall<&Self::OnRpcKnockBack>(this, myAngle, strength, offset, otherAgentNetID, myVelocity);
}

// Strength, accuracy, endurance and speed each have a call of their own and a Backup twin, all
// with a single int. The types can't tell them apart, so the choice of stub alone decides which
// stat and which of the two handlers receives the number.
void ObjectMult::CmdSetStrength(int strengthNum) {
    sendCall<&Self::OnCmdSetStrength>(this, strengthNum);
}

void ObjectMult::CmdSetStrengthBackup(int strengthNum) {
    sendCall<&Self::OnCmdSetStrengthBackup>(this, strengthNum);
}

void ObjectMult::CmdSetAccuracy(int accuracyNum) {
    sendCall<&Self::OnCmdSetAccuracy>(this, accuracyNum);
}

void ObjectMult::CmdSetAccuracyBackup(int accuracyNum) {
    sendCall<&Self::OnCmdSetAccuracyBackup>(this, accuracyNum);
}

void ObjectMult::CmdSetEndurance(int enduranceNum) {
    sendCall<&Self::OnCmdSetEndurance>(this, enduranceNum);
}

void ObjectMult::CmdSetEnduranceBackup(int enduranceNum) {
    sendCall<&Self::OnCmdSetEnduranceBackup>(this, enduranceNum);
}

void ObjectMult::CmdSetSpeed(int speedNum) {
    sendCall<&Self::OnCmdSetSpeed>(this, speedNum);
}

void ObjectMult::CmdSetSpeedBackup(int speedNum) {
    sendCall<&Self::OnCmdSetSpeedBackup>(this, speedNum);
}

// healthNum and finalHealthNum are both ints, kept apart by the name between them. extraVar is one
// byte, and a larger value wraps when the stub is called: 300 would be sent as 44.
void ObjectMult::CmdChangeHealth(int healthNum, std::string damagerObjectName, int finalHealthNum,
                                 std::uint8_t extraVar) {
    sendCall<&Self::OnCmdChangeHealth>(this, healthNum, damagerObjectName, finalHealthNum, extraVar);
}

// Adds agentID in front, and justHitByID and deathMethod behind, to the values of CmdChangeHealth.
// extraVar stands right before justHitByID: an id given in the byte's place would lose its upper
// bits, 1000 becoming 232.
void ObjectMult::CmdChangeHealthNPC(std::uint32_t agentID, int healthNum, std::string damagerObjectName,
                                    int finalHealthNum, std::uint8_t extraVar, std::uint32_t justHitByID,
                                    std::string deathMethod) {
    sendCall<&Self::OnCmdChangeHealthNPC>(this, agentID, healthNum, damagerObjectName, finalHealthNum, extraVar,
                                          justHitByID, deathMethod);
}

// The health bar's value is a float, unlike the int amounts of the health calls around it, so a
// fraction is kept.
void ObjectMult::CmdChangePlayerHealthBar(float myHealth) {
    sendCall<&Self::OnCmdChangePlayerHealthBar>(this, myHealth);
}

void ObjectMult::CmdChangeHealthMax(int healthMax) {
    sendCall<&Self::OnCmdChangeHealthMax>(this, healthMax);
}

void ObjectMult::CmdDamageObject(std::uint32_t objectID, int damageVal) {
    sendCall<&Self::OnCmdDamageObject>(this, objectID, damageVal);
}

// agentID comes before objectID. In CmdDamageObject the object is first, so adding the agent at
// the end of such a call would put the damage in an id's place.
void ObjectMult::CmdDamageObjectNPC(std::uint32_t agentID, std::uint32_t objectID, int damageVal) {
    sendCall<&Self::OnCmdDamageObjectNPC>(this, agentID, objectID, damageVal);
}

// The object is named by its position and has no id in the message, so the handler depends on both
// sides agreeing on where it stands.
void ObjectMult::CmdDamageSimpleObject(Vec2 objectPos, int damageVal) {
    sendCall<&Self::OnCmdDamageSimpleObject>(this, objectPos, damageVal);
}

void ObjectMult::RpcSetStrength(int strengthNum) {
    sendCall<&Self::OnRpcSetStrength>(this, strengthNum);
}

// The Backup calls exist in the Rpc direction too, again with one int, and keep a handler separate
// from that of RpcSetStrength.
void ObjectMult::RpcSetStrengthBackup(int strengthNum) {
    sendCall<&Self::OnRpcSetStrengthBackup>(this, strengthNum);
}

void ObjectMult::RpcSetAccuracy(int accuracyNum) {
    sendCall<&Self::OnRpcSetAccuracy>(this, accuracyNum);
}

void ObjectMult::RpcSetAccuracyBackup(int accuracyNum) {
    sendCall<&Self::OnRpcSetAccuracyBackup>(this, accuracyNum);
}

void ObjectMult::RpcSetEndurance(int enduranceNum) {
    sendCall<&Self::OnRpcSetEndurance>(this, enduranceNum);
}

void ObjectMult::RpcSetEnduranceBackup(int enduranceNum) {
    sendCall<&Self::OnRpcSetEnduranceBackup>(this, enduranceNum);
}

void ObjectMult::RpcSetSpeed(int speedNum) {
    sendCall<&Self::OnRpcSetSpeed>(this, speedNum);
}

void ObjectMult::RpcSetSpeedBackup(int speedNum) {
    sendCall<&Self::OnRpcSetSpeedBackup>(this, speedNum);
}

void ObjectMult::RpcChangePlayerHealthBar(float myHealth) {
    sendCall<&Self::OnRpcChangePlayerHealthBar>(this, myHealth);
}

// The value is a float here, while RpcChangeHealthFromServer and RpcChangeHealthMax send ints.
// Whole numbers up to 16777216 pass through a float unchanged.
void ObjectMult::RpcChangeHealth(float healthMax) {
    sendCall<&Self::OnRpcChangeHealth>(this, healthMax);
}

void ObjectMult::RpcChangeHealthFromServer(int healthNum) {
    sendCall<&Self::OnRpcChangeHealthFromServer>(this, healthNum);
}

void ObjectMult::RpcChangeHealthMax(int healthMax) {
    sendCall<&Self::OnRpcChangeHealthMax>(this, healthMax);
}

void ObjectMult::RpcDamageSimpleObject(Vec2 objectPos, int damageVal) {
    sendCall<&Self::OnRpcDamageSimpleObject>(this, objectPos, damageVal);
}

void ObjectMult::CmdBecomeHidden() {
    sendCall<&Self::OnCmdBecomeHidden>(this);
}

void ObjectMult::CmdBecomeNotHidden() {
    sendCall<&Self::OnCmdBecomeNotHidden>(this);
}

// The four numbers go in the order strength, endurance, accuracy, speed, which is also the order
// in which SetCustomAgentData applies them. The single-stat stubs above list accuracy before
// endurance, so the order should not be taken from there. Any mix-up of the four ints compiles.
void ObjectMult::CmdAddTraitsPlayerStart(List<std::string> traitArray, int strength, int endurance, int accuracy,
                                         int speed) {
    sendCall<&Self::OnCmdAddTraitsPlayerStart>(this, traitArray, strength, endurance, accuracy, speed);
}

void ObjectMult::CmdAddSpecialAbility(std::string abilityName) {
    sendCall<&Self::OnCmdAddSpecialAbility>(this, abilityName);
}

void ObjectMult::CmdAddTrait(std::string traitName) {
    sendCall<&Self::OnCmdAddTrait>(this, traitName);
}

void ObjectMult::CmdRemoveTrait(std::string traitName) {
    sendCall<&Self::OnCmdRemoveTrait>(this, traitName);
}

// Asks about one agent by its id. The stub returns nothing, so the traits can't come back from
// this call itself; TargetRetrieveTraits is the message that carries such a list together with an
// agent id.
void ObjectMult::CmdRetrieveTraits(std::uint32_t myAgentID) {
    sendCall<&Self::OnCmdRetrieveTraits>(this, myAgentID);
}

// Two bools and then an int end the list: showText, dontPrevent, specificTime. A time written in
// the place of dontPrevent would turn into true for anything but 0.
void ObjectMult::CmdAddStatusEffect(std::string statusEffectName, std::uint32_t causingAgentID, bool showText,
                                    bool dontPrevent, int specificTime) {
    sendCall<&Self::OnCmdAddStatusEffect>(this, statusEffectName, causingAgentID, showText, dontPrevent, specificTime);
}

// agentID, the agent the effect is for, leads the list, and causingAgentID follows the effect's
// name. The string between the two ids keeps them from being exchanged unnoticed.
void ObjectMult::CmdAddStatusEffectNPC(std::uint32_t agentID, std::string statusEffectName,
                                       std::uint32_t causingAgentID, bool showText, bool dontPrevent,
                                       int specificTime) {
    sendCall<&Self::OnCmdAddStatusEffectNPC>(this, agentID, statusEffectName, causingAgentID, showText, dontPrevent,
                                             specificTime);
}

void ObjectMult::CmdRemoveStatusEffect(std::string statusEffectName, bool showText) {
    sendCall<&Self::OnCmdRemoveStatusEffect>(this, statusEffectName, showText);
}

void ObjectMult::CmdBecomeSuperSpecial() {
    sendCall<&Self::OnCmdBecomeSuperSpecial>(this);
}

// Carries the wanted state as a flag, so one call serves for both on and off.
// CmdBecomeSuperSpecial has no argument and can't express off.
void ObjectMult::CmdSetSuperSpecial(bool isSuperSpecial) {
    sendCall<&Self::OnCmdSetSuperSpecial>(this, isSuperSpecial);
}

void ObjectMult::CmdEnterBox() {
    sendCall<&Self::OnCmdEnterBox>(this);
}

void ObjectMult::CmdExitBox() {
    sendCall<&Self::OnCmdExitBox>(this);
}

void ObjectMult::RpcBecomeHidden() {
    sendCall<&Self::OnRpcBecomeHidden>(this);
}

void ObjectMult::RpcAddTrait(std::string traitName) {
    sendCall<&Self::OnRpcAddTrait>(this, traitName);
}

void ObjectMult::RpcRemoveTrait(std::string traitName) {
    sendCall<&Self::OnRpcRemoveTrait>(this, traitName);
}

// cameFromClient is inserted between showText and dontPrevent, so the values behind it sit one
// place later than in CmdAddStatusEffect. A relay has to add that id in the middle and not at the
// end.
void ObjectMult::RpcAddStatusEffect(std::string statusEffectName, std::uint32_t causingAgentID, bool showText,
                                    std::uint32_t cameFromClient, bool dontPrevent, int specificTime) {
    sendCall<&Self::OnRpcAddStatusEffect>(this, statusEffectName, causingAgentID, showText, cameFromClient, dontPrevent,
                                          specificTime);
}

// Has five arguments like CmdAddStatusEffect, but the last two mean something else. Passing the
// Cmd's values on in order, say true, false, 10 for the last three, would compile and send
// cameFromClient 0 and dontPrevent true.
void ObjectMult::RpcAddStatusEffectSpecial(std::string statusEffectName, std::uint32_t causingAgentID, bool showText,
                                           std::uint32_t cameFromClient, bool dontPrevent) {
    sendCall<&Self::OnRpcAddStatusEffectSpecial>(this, statusEffectName, causingAgentID, showText, cameFromClient,
                                                 dontPrevent);
}

// The id cameFromClient is added at the end here, behind the two values of CmdRemoveStatusEffect,
// and not in the middle as in the calls that add an effect.
void ObjectMult::RpcRemoveStatusEffect(std::string statusEffectName, bool showText, std::uint32_t cameFromClient) {
    sendCall<&Self::OnRpcRemoveStatusEffect>(this, statusEffectName, showText, cameFromClient);
}

void ObjectMult::RpcAddShakedownPerson(std::uint32_t myAgentID, int shookDownNum, bool playSound) {
    sendCall<&Self::OnRpcAddShakedownPerson>(this, myAgentID, shookDownNum, playSound);
}

// The int is shakedownAmount, where RpcAddShakedownPerson has shookDownNum in the same place.
// Matching types make it easy to pass one for the other.
void ObjectMult::RpcRemoveShakedownPerson(std::uint32_t myAgentID, int shakedownAmount) {
    sendCall<&Self::OnRpcRemoveShakedownPerson>(this, myAgentID, shakedownAmount);
}

void ObjectMult::RpcEnterBox() {
    sendCall<&Self::OnRpcEnterBox>(this);
}

void ObjectMult::RpcExitBox() {
    sendCall<&Self::OnRpcExitBox>(this);
}

// Takes a connection ahead of the data, which the Cmd and Rpc stubs don't. It is handed to
// sendCall in the first place after the component, so the handler's own parameters have to start
// with it as well.
void ObjectMult::TargetRetrieveTraits(Shared<NetworkConnection> connection, std::uint32_t myAgentID,
                                      List<std::string> traitArray) {
    sendCall<&Self::OnTargetRetrieveTraits>(this, connection, myAgentID, traitArray);
}

// The new position comes before the old one. Both are Vec3, so reversed arguments would build and
// describe the move backwards. bringOthers and enteringBuilding can be confused in the same way.
void ObjectMult::CmdTeleport(Vec3 pos, Vec3 oldPos, bool bringOthers, bool enteringBuilding) {
    sendCall<&Self::OnCmdTeleport>(this, pos, oldPos, bringOthers, enteringBuilding);
}

void ObjectMult::CmdTeleportEffects(Vec3 pos) {
    sendCall<&Self::OnCmdTeleportEffects>(this, pos);
}

void ObjectMult::CmdTeleportReturnEffects(Vec3 pos) {
    sendCall<&Self::OnCmdTeleportReturnEffects>(this, pos);
}

void ObjectMult::CmdGib(int gibType) {
    sendCall<&Self::OnCmdGib>(this, gibType);
}

// This call, CmdDisappear and CmdDisappearNoDead all send nothing but the component. The variant
// is told by the handler alone, so merging any two of them would need a flag in the message.
void ObjectMult::CmdDisappearEndOfLevel() {
    sendCall<&Self::OnCmdDisappearEndOfLevel>(this);
}

void ObjectMult::CmdDisappear() {
    sendCall<&Self::OnCmdDisappear>(this);
}

void ObjectMult::CmdDisappearNoDead() {
    sendCall<&Self::OnCmdDisappearNoDead>(this);
}

void ObjectMult::CmdMechDisappear() {
    sendCall<&Self::OnCmdMechDisappear>(this);
}

// Three bools in a row, knockedOut, arrested and resurrect, give the compiler nothing to check
// them by. RpcSetupDeath repeats them in this order and adds noSFX as a fourth.
void ObjectMult::CmdSetupDeath(bool knockedOut, bool arrested, bool resurrect) {
    sendCall<&Self::OnCmdSetupDeath>(this, knockedOut, arrested, resurrect);
}

void ObjectMult::CmdSetupDeathNPC(std::uint32_t myAgentID, bool knockedOut, bool arrested, bool resurrect) {
    sendCall<&Self::OnCmdSetupDeathNPC>(this, myAgentID, knockedOut, arrested, resurrect);
}

void ObjectMult::CmdDieAfterKnockout() {
    sendCall<&Self::OnCmdDieAfterKnockout>(this);
}

void ObjectMult::CmdRespawnAsGhost() {
    sendCall<&Self::OnCmdRespawnAsGhost>(this);
}

void ObjectMult::CmdReturnFromGhost(int myHealth) {
    sendCall<&Self::OnCmdReturnFromGhost>(this, myHealth);
}

// Names the agent by id, where CmdReturnFromGhost relies on the component it is called on. The
// health moves from the first to the second place.
void ObjectMult::CmdReturnFromGhost2(std::uint32_t myAgentID, int myHealth) {
    sendCall<&Self::OnCmdReturnFromGhost2>(this, myAgentID, myHealth);
}

void ObjectMult::CmdResurrectFromKnockout(std::uint32_t myAgentID) {
    sendCall<&Self::OnCmdResurrectFromKnockout>(this, myAgentID);
}

// The health stands between two bools, and mixed-up arguments convert silently: 80, true, false
// would send wasKnockedOut true and a health of 1.
void ObjectMult::CmdResurrect(bool wasKnockedOut, int agentHealth, bool isZombie) {
    sendCall<&Self::OnCmdResurrect>(this, wasKnockedOut, agentHealth, isZombie);
}

void ObjectMult::CmdFellInHole() {
    sendCall<&Self::OnCmdFellInHole>(this);
}

void ObjectMult::CmdFreeSlave(std::uint32_t myAgentID) {
    sendCall<&Self::OnCmdFreeSlave>(this, myAgentID);
}

void ObjectMult::RpcTeleportEffects(Vec3 pos) {
    sendCall<&Self::OnRpcTeleportEffects>(this, pos);
}

void ObjectMult::RpcTeleportReturnEffects(Vec3 pos) {
    sendCall<&Self::OnRpcTeleportReturnEffects>(this, pos);
}

// Takes the destination alone, without the old position or the two flags of CmdTeleport, so the
// handler can't get those from this message.
void ObjectMult::RpcTeleportToLocation(Vec3 pos) {
    sendCall<&Self::OnRpcTeleportToLocation>(this, pos);
}

void ObjectMult::RpcGib(int gibType) {
    sendCall<&Self::OnRpcGib>(this, gibType);
}

void ObjectMult::RpcDisappear() {
    sendCall<&Self::OnRpcDisappear>(this);
}

void ObjectMult::RpcDisappearNoDead() {
    sendCall<&Self::OnRpcDisappearNoDead>(this);
}

void ObjectMult::RpcDisappearWarZoneSpecial() {
    sendCall<&Self::OnRpcDisappearWarZoneSpecial>(this);
}

// noSFX has no counterpart in CmdSetupDeath, so a relay has to decide it for itself.
void ObjectMult::RpcSetupDeath(bool knockedOut, bool arrested, bool resurrect, bool noSFX) {
    sendCall<&Self::OnRpcSetupDeath>(this, knockedOut, arrested, resurrect, noSFX);
}

void ObjectMult::RpcRespawnAsGhost() {
    sendCall<&Self::OnRpcRespawnAsGhost>(this);
}

void ObjectMult::RpcReturnFromGhost(int myHealth) {
    sendCall<&Self::OnRpcReturnFromGhost>(this, myHealth);
}

void ObjectMult::RpcResurrectFromKnockout(std::uint32_t myAgentID) {
    sendCall<&Self::OnRpcResurrectFromKnockout>(this, myAgentID);
}

void ObjectMult::RpcResurrect(bool wasKnockedOut, int agentHealth, bool isZombie) {
    sendCall<&Self::OnRpcResurrect>(this, wasKnockedOut, agentHealth, isZombie);
}

void ObjectMult::RpcFellInHole() {
    sendCall<&Self::OnRpcFellInHole>(this);
}

void ObjectMult::RpcFellInHoleReturnNPC() {
    sendCall<&Self::OnRpcFellInHoleReturnNPC>(this);
}

// The explosion's type must fit one byte, 0 to 255. A larger number wraps as the stub is called,
// 256 to 0, and so names another type before sendCall sees it. immediateHit and mustHitOnServer
// are kept apart by the net id.
void ObjectMult::CmdSpawnExplosion(std::uint32_t agentID, Vec2 explosionPos, std::uint8_t explosionTypeByte,
                                   bool immediateHit, int explosionNetID, bool mustHitOnServer) {
    sendCall<&Self::OnCmdSpawnExplosion>(this, agentID, explosionPos, explosionTypeByte, immediateHit, explosionNetID,
                                         mustHitOnServer);
}

void ObjectMult::CmdExplosionHitObject(std::uint32_t objectID, int explosionNetID) {
    sendCall<&Self::OnCmdExplosionHitObject>(this, objectID, explosionNetID);
}

// The two positions are Vec3 here, while the melee and bullet hits use Vec2 for theirs. myVelocity
// remains a Vec2.
void ObjectMult::CmdExplosionHitObject2(std::uint32_t objectID, int explosionNetID, Vec3 knockToPosition,
                                        int knockBackStrength, Vec3 otherObjectPos, Vec2 myVelocity) {
    sendCall<&Self::OnCmdExplosionHitObject2>(this, objectID, explosionNetID, knockToPosition, knockBackStrength,
                                              otherObjectPos, myVelocity);
}

void ObjectMult::CmdFireAddTimesDamaged(std::uint32_t fireID, int myTimes) {
    sendCall<&Self::OnCmdFireAddTimesDamaged>(this, fireID, myTimes);
}

void ObjectMult::CmdDestroyFire(std::uint32_t fireID, bool puttingOut) {
    sendCall<&Self::OnCmdDestroyFire>(this, fireID, puttingOut);
}

// noObject is sent beside burningObjectID, so the message says that nothing burns without needing
// a special id for it. The stub passes both as given, and the caller has to keep them in
// agreement.
void ObjectMult::CmdSpawnFire(Vec2 firePos, std::uint32_t burningObjectID, bool noObject, int fireNetID, bool oilFire,
                              bool neverGoOut) {
    sendCall<&Self::OnCmdSpawnFire>(this, firePos, burningObjectID, noObject, fireNetID, oilFire, neverGoOut);
}

void ObjectMult::CmdSpawnFireSimple(Vec2 firePos, int fireNetID) {
    sendCall<&Self::OnCmdSpawnFireSimple>(this, firePos, fireNetID);
}

void ObjectMult::CmdSpawnGas(std::uint32_t gasObjectID, Vec2 gasPos, List<std::string> gasContentsArray) {
    sendCall<&Self::OnCmdSpawnGas>(this, gasObjectID, gasPos, gasContentsArray);
}

// Three ids of one type, sourceObjectID, searchAgentSourceID and targetAgentID, are spread over
// the list with a string and a bool between them. Check the places when editing a call, since a
// bool also converts to an id, true becoming 1.
void ObjectMult::CmdSpawnNoise(Vec2 noisePos, float noiseVolume, std::uint32_t sourceObjectID, std::string noiseType,
                               std::uint32_t searchAgentSourceID, bool dontAttract, std::uint32_t targetAgentID) {
    sendCall<&Self::OnCmdSpawnNoise>(this, noisePos, noiseVolume, sourceObjectID, noiseType, searchAgentSourceID,
                                     dontAttract, targetAgentID);
}

// agentType and spawnType are neighbouring strings, so exchanging them is not caught at compile
// time.
void ObjectMult::CmdSpawnAgent(Vec2 spawnLocation, std::uint32_t cameFromAgentID, std::string agentType,
                               std::string spawnType) {
    sendCall<&Self::OnCmdSpawnAgent>(this, spawnLocation, cameFromAgentID, agentType, spawnType);
}

void ObjectMult::CmdSpawnAssassins(int myDebt) {
    sendCall<&Self::OnCmdSpawnAssassins>(this, myDebt);
}

void ObjectMult::CmdAgentFlash() {
    sendCall<&Self::OnCmdAgentFlash>(this);
}

void ObjectMult::CmdScreenEffect(std::uint8_t effectNameByte) {
    sendCall<&Self::OnCmdScreenEffect>(this, effectNameByte);
}

// Extends the six values of CmdSpawnExplosion by mustSpawnOnClients at the end, so a relay can
// pass the first six on in order.
void ObjectMult::RpcSpawnExplosion(std::uint32_t agentID, Vec2 explosionPos, std::uint8_t explosionTypeByte,
                                   bool immediateHit, int explosionNetID, bool mustHitOnServer,
                                   bool mustSpawnOnClients) {
    sendCall<&Self::OnRpcSpawnExplosion>(this, agentID, explosionPos, explosionTypeByte, immediateHit, explosionNetID,
                                         mustHitOnServer, mustSpawnOnClients);
}

void ObjectMult::RpcSpawnParticleEffect(std::string effectName, Vec2 effectPos) {
    sendCall<&Self::OnRpcSpawnParticleEffect>(this, effectName, effectPos);
}

void ObjectMult::RpcAgentFlash() {
    sendCall<&Self::OnRpcAgentFlash>(this);
}

// The effect is told by a one-byte code, whereas RpcSpawnParticleEffect sends its effect by name.
// Sender and receiver therefore have to agree on the codes.
void ObjectMult::RpcScreenEffect(std::uint8_t effectNameByte) {
    sendCall<&Self::OnRpcScreenEffect>(this, effectNameByte);
}

void ObjectMult::CmdEnslaveAnnoy(std::uint32_t agentNetID, bool legallyEnslaving) {
    sendCall<&Self::OnCmdEnslaveAnnoy>(this, agentNetID, legallyEnslaving);
}

void ObjectMult::CmdGiveFollowersHealth(int healthNum) {
    sendCall<&Self::OnCmdGiveFollowersHealth>(this, healthNum);
}

void ObjectMult::CmdAgentGoHere(std::uint32_t agentID, Vec2 goPos, std::string jobType) {
    sendCall<&Self::OnCmdAgentGoHere>(this, agentID, goPos, jobType);
}

void ObjectMult::CmdAgentAttack(std::uint32_t agentID, std::uint32_t enemyID) {
    sendCall<&Self::OnCmdAgentAttack>(this, agentID, enemyID);
}

void ObjectMult::CmdOwnCheckPosition(Vec2 myPosition, int strikes) {
    sendCall<&Self::OnCmdOwnCheckPosition>(this, myPosition, strikes);
}

void ObjectMult::CmdOwnCheck(std::uint32_t affectedObjectID, int ownCheckNum, int strikes, int fireID) {
    sendCall<&Self::OnCmdOwnCheck>(this, affectedObjectID, ownCheckNum, strikes, fireID);
}

// In the second place stands ownCheckNum, where CmdOwnCheckPosition has strikes. Both are ints, so
// turning one call into the other means moving strikes to the third place.
void ObjectMult::CmdOwnCheckWall(Vec2 wallPos, int ownCheckNum, int strikes, int fireID) {
    sendCall<&Self::OnCmdOwnCheckWall>(this, wallPos, ownCheckNum, strikes, fireID);
}

void ObjectMult::CmdOwnCheckSlaveOwners(std::uint32_t slaveID) {
    sendCall<&Self::OnCmdOwnCheckSlaveOwners>(this, slaveID);
}

void ObjectMult::CmdFollowerAlert(std::uint32_t otherAgentID) {
    sendCall<&Self::OnCmdFollowerAlert>(this, otherAgentID);
}

void ObjectMult::CmdMindControl(std::uint32_t otherAgentID) {
    sendCall<&Self::OnCmdMindControl>(this, otherAgentID);
}

void ObjectMult::CmdStopMindControl(std::uint32_t otherAgentID) {
    sendCall<&Self::OnCmdStopMindControl>(this, otherAgentID);
}

void ObjectMult::CmdStopAgentsUnderMindControl() {
    sendCall<&Self::OnCmdStopAgentsUnderMindControl>(this);
}

void ObjectMult::CmdBodyguardedDialogue() {
    sendCall<&Self::OnCmdBodyguardedDialogue>(this);
}

// Sends a list of owner ids for one agent, the same data that TargetRetrieveAllSlaveOwners carries
// behind its connection. A change to how owners are sent concerns both.
void ObjectMult::RpcChangeSlaveOwners(std::uint32_t myAgentID, List<std::uint32_t> slaveOwnerArray) {
    sendCall<&Self::OnRpcChangeSlaveOwners>(this, myAgentID, slaveOwnerArray);
}

void ObjectMult::RpcSetRel(std::uint32_t otherAgentID, int relType, bool justHitByAgent3) {
    sendCall<&Self::OnRpcSetRel>(this, otherAgentID, relType, justHitByAgent3);
}

void ObjectMult::RpcStopMindControl(std::uint32_t otherAgentID) {
    sendCall<&Self::OnRpcStopMindControl>(this, otherAgentID);
}

void ObjectMult::RpcSetGangMugging(int myGang) {
    sendCall<&Self::OnRpcSetGangMugging>(this, myGang);
}

// Switching off is a call of its own without an argument, so RpcSetGangMugging needs no number
// reserved for it. The accosting pair below is also split into two calls.
void ObjectMult::RpcSetGangMuggingOff() {
    sendCall<&Self::OnRpcSetGangMuggingOff>(this);
}

void ObjectMult::RpcSetCopBotAccosting() {
    sendCall<&Self::OnRpcSetCopBotAccosting>(this);
}

void ObjectMult::RpcSetCopBotAccostingOff() {
    sendCall<&Self::OnRpcSetCopBotAccostingOff>(this);
}

void ObjectMult::RpcBodyguardedDialogue(std::string bodyguardedNeed) {
    sendCall<&Self::OnRpcBodyguardedDialogue>(this, bodyguardedNeed);
}

void ObjectMult::RpcSetMindControlOpponent(std::uint32_t agentID) {
    sendCall<&Self::OnRpcSetMindControlOpponent>(this, agentID);
}

// The cleared state has its own message, which leaves the id in RpcSetMindControlOpponent free of
// a value that means no agent.
void ObjectMult::RpcSetMindControlOpponentNull() {
    sendCall<&Self::OnRpcSetMindControlOpponentNull>(this);
}

void ObjectMult::TargetRetrieveAllSlaveOwners(Shared<NetworkConnection> connection, std::uint32_t myAgentID,
                                              List<std::uint32_t> slaveOwnerArray) {
    sendCall<&Self::OnTargetRetrieveAllSlaveOwners>(this, connection, myAgentID, slaveOwnerArray);
}

void ObjectMult::CmdSpecialAbility(std::string myAction, std::uint32_t affectedObjectID) {
    sendCall<&Self::OnCmdSpecialAbility>(this, myAction, affectedObjectID);
}

// extraString is added behind the two values of CmdSpecialAbility. The action is told by name
// throughout, so the text has to match letter for letter on both sides.
void ObjectMult::RpcSpecialAbility(std::string myAction, std::uint32_t affectedObjectID, std::string extraString) {
    sendCall<&Self::OnRpcSpecialAbility>(this, myAction, affectedObjectID, extraString);
}

void ObjectMult::RpcStopSpecialAbility(std::string myAction) {
    sendCall<&Self::OnRpcStopSpecialAbility>(this, myAction);
}

}  // namespace gorvanth
