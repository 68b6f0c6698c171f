/*
 * Defines the part of ObjectMult that deals with movement, attacks, hits, stats and spawned
 * effects, with the NOT_BUILT macro in place of each body. The members fall into three layers:
 * plain methods called by the game, OnCmd handlers for calls that a client makes to the server,
 * and OnRpc handlers for calls that the server makes to clients. The plain methods mostly take
 * live references, while the handlers take network ids, positions and plain values, since a
 * reference means nothing on another machine.
 */
#include "net/call_records.h"
#include "net/network_connection.h"
#include "net/object_mult.h"
#include "engine/engine.h"

namespace gorvanth {







// The macro supplies the whole body, so no braces or semicolon follow it, and a replacement has to
// keep the signature declared in the class. Where a handler has a variant with NPC in its name,
// the variant takes the acting agent's id as an extra first argument: OnCmdMeleeHitWall gets only
// the wall position, OnCmdMeleeHitWallNPC the agent's id and then the position. Sender and handler
// must agree on the order and types of the arguments, so a change to one of these lists has to be
// made on both sides of the call.
void ObjectMult::ProvideWalkingToServer() NOT_BUILT()

void ObjectMult::ProvideRotationToServer() NOT_BUILT()

void ObjectMult::Jump(bool stomping) NOT_BUILT()

void ObjectMult::MultAttackProjectile(Ref<PlayfieldObject> aimObject, Ref<Bullet> bullet, bool specialAbility,
    bool silenced, bool rubber, int NPCAngle) NOT_BUILT()

void ObjectMult::MultAttackProjectileMore(Ref<PlayfieldObject> aimObject, List<Ref<Bullet>> bulletList,
    bool specialAbility, bool silenced, bool rubber) NOT_BUILT()

void ObjectMult::StopHoldAttack() NOT_BUILT()

void ObjectMult::SendHoldAttackAimPoint(Vec2 myAimPoint) NOT_BUILT()

void ObjectMult::ThrowItem(Ref<PlayfieldObject> aimObject, bool noMoreLeft, Shared<InvItem> myItem) NOT_BUILT()


void ObjectMult::SetStrength(int strengthNum) NOT_BUILT()

void ObjectMult::SetAccuracy(int accuracyNum) NOT_BUILT()

void ObjectMult::SetEndurance(int enduranceNum) NOT_BUILT()

void ObjectMult::SetSpeed(int speedNum) NOT_BUILT()

void ObjectMult::AgentFlash() NOT_BUILT()

void ObjectMult::SpawnExplosion(Ref<Explosion> myExplosion) NOT_BUILT()

void ObjectMult::SpawnFire(Ref<Fire> myFire, Ref<Agent> fireAgent, Vec2 firePos, Ref<Node> burningObject, bool noObject,
    bool oilFire, bool neverGoOut) NOT_BUILT()

void ObjectMult::SpawnGas(Ref<Gas> myGas, Ref<PlayfieldObject> gasObject, Vec2 gasPos, List<std::string> gasContents,
    Ref<Agent> gasAgent) NOT_BUILT()

void ObjectMult::SpawnNoise(Vec3 noisePos, float noiseVolume, std::uint32_t sourceObjectID, std::string noiseType,
    std::uint32_t searchAgentSourceID, bool dontAttract, std::uint32_t targetAgentID) NOT_BUILT()

void ObjectMult::SpawnScreenEffect(std::string effectName) NOT_BUILT()























































void ObjectMult::OnCmdProvideWalkingToServer(bool isWalking) NOT_BUILT()

void ObjectMult::OnCmdProvideRotationToServer(int myRotation) NOT_BUILT()

void ObjectMult::OnCmdProvideInfluenceAngleToServer(int myInfluence) NOT_BUILT()

void ObjectMult::OnCmdAttackMeleeObject(std::uint32_t attackObjectID, bool specialAbility, bool specialLunge) NOT_BUILT()

void ObjectMult::OnCmdNPCAttackMeleeObject(std::uint32_t myAgentID, std::uint32_t attackObjectID, bool specialLunge) NOT_BUILT()

void ObjectMult::OnCmdAttackMeleePos(Vec2 aimPosition, bool specialAbility, bool specialLunge) NOT_BUILT()

void ObjectMult::OnCmdNPCAttackMeleePos(std::uint32_t myAgentID, Vec2 aimPosition, bool specialLunge) NOT_BUILT()

void ObjectMult::OnCmdAttackProjectileObject(std::uint32_t attackObjectID, bool specialAbility, bool silenced, bool rubber, int bulletNetID, std::string bulletStatusEffect) NOT_BUILT()

void ObjectMult::OnCmdAttackProjectileObjectNPC(std::uint32_t myAgentID, std::uint32_t attackObjectID, bool specialAbility, bool silenced, bool rubber, int bulletNetID, std::string bulletStatusEffect) NOT_BUILT()

void ObjectMult::OnCmdAttackProjectilePos(Vec2 aimPosition, bool specialAbility, bool silenced, bool rubber, int bulletNetID, std::string bulletStatusEffect) NOT_BUILT()

void ObjectMult::OnCmdNPCAttackProjectilePos(std::uint32_t myAgentID, Vec2 aimPosition, bool specialAbility, bool silenced, bool rubber, int bulletNetID, std::string bulletStatusEffect) NOT_BUILT()

void ObjectMult::OnCmdNPCAttackProjectilePosMore(std::uint32_t myAgentID, List<Vec2> aimPosition, bool specialAbility, bool silenced, bool rubber, List<int> bulletNetID) NOT_BUILT()

void ObjectMult::OnCmdAttackProjectilePosMore(List<Vec2> aimPosition, bool specialAbility, bool silenced, bool rubber, List<int> bulletNetID) NOT_BUILT()

void ObjectMult::OnCmdStopHoldAttack() NOT_BUILT()

void ObjectMult::OnCmdSendHoldAttackAimPoint(Vec2 myAimPoint) NOT_BUILT()

void ObjectMult::OnCmdThrowItem(std::string itemName, Vec2 aimPosition, int itemNetID, bool noMoreLeft, float throwDist) NOT_BUILT()

void ObjectMult::OnCmdNPCThrowItem(std::uint32_t myAgentID, std::string itemName, Vec2 aimPosition, int itemNetID, bool noMoreLeft, float throwDist) NOT_BUILT()

void ObjectMult::OnRpcAttackMeleeObject(std::uint32_t attackObjectID, bool specialAbility, bool specialLunge) NOT_BUILT()

void ObjectMult::OnRpcAttackMeleePos(Vec2 aimPosition, bool specialAbility, bool specialLunge) NOT_BUILT()

void ObjectMult::OnRpcAttackProjectileObject(std::uint32_t attackObjectID, bool specialAbility, bool silenced, bool rubber, int bulletNetID, std::string bulletStatusEffect, int NPCAngle) NOT_BUILT()

void ObjectMult::OnRpcAttackProjectilePos(Vec2 aimPosition, bool specialAbility, bool silenced, bool rubber, int bulletNetID, std::string bulletStatusEffect) NOT_BUILT()

void ObjectMult::OnRpcStartedFireGhostBlaster() NOT_BUILT()

void ObjectMult::OnRpcAttackProjectilePosMore(List<Vec2> aimPosition, bool specialAbility, bool silenced, bool rubber, List<int> bulletNetID) NOT_BUILT()

void ObjectMult::OnRpcStopHoldAttack() NOT_BUILT()

void ObjectMult::OnRpcSendHoldAttackAimPoint(Vec2 myAimPoint) NOT_BUILT()

void ObjectMult::OnRpcThrowItemAtObject(std::uint32_t attackObjectID) NOT_BUILT()

void ObjectMult::OnRpcThrowItemAtPos(Vec2 aimPosition) NOT_BUILT()

void ObjectMult::OnCmdMeleeHitAgent(std::uint32_t otherAgentNetID, Vec2 knockToPosition, int knockBackStrength, Vec2 otherAgentPos, Vec2 myVelocity) NOT_BUILT()

void ObjectMult::OnCmdMeleeHitAgentNPC(std::uint32_t myAgentNetID, std::uint32_t otherAgentNetID, Vec2 knockToPosition, int knockBackStrength, Vec2 otherAgentPos, Vec2 myVelocity) NOT_BUILT()

void ObjectMult::OnCmdMeleeHitMelee(std::uint32_t otherAgentNetID, Vec2 knockToPosition, int knockBackStrength, Vec2 otherAgentPos, Vec2 myVelocity) NOT_BUILT()

void ObjectMult::OnCmdMeleeHitMeleeNPC(std::uint32_t myAgentNetID, std::uint32_t otherAgentNetID, Vec2 knockToPosition, int knockBackStrength, Vec2 otherAgentPos, Vec2 myVelocity) NOT_BUILT()

void ObjectMult::OnCmdMeleeHitObjectReal(std::uint32_t otherObjectNetID) NOT_BUILT()

void ObjectMult::OnCmdMeleeHitObjectRealNPC(std::uint32_t myAgentNetID, std::uint32_t otherObjectNetID) NOT_BUILT()

void ObjectMult::OnCmdMeleeHitItem(std::uint32_t itemNetID, Vec2 knockToPosition, int knockBackStrength, Vec2 itemPos, Vec2 myVelocity) NOT_BUILT()

void ObjectMult::OnCmdMeleeHitItemNPC(std::uint32_t myAgentNetID, std::uint32_t itemNetID, Vec2 knockToPosition, int knockBackStrength, Vec2 itemPos, Vec2 myVelocity) NOT_BUILT()

void ObjectMult::OnCmdMeleeHitWall(Vec2 wallPos) NOT_BUILT()

void ObjectMult::OnCmdMeleeHitWallNPC(std::uint32_t myAgentNetID, Vec2 wallPos) NOT_BUILT()

void ObjectMult::OnCmdMeleeHitAftermath(std::uint32_t otherAgentNetID, std::string meleeType) NOT_BUILT()

void ObjectMult::OnCmdBulletHitAgent(std::uint32_t otherAgentNetID, int bulletNetID, Vec2 knockToPosition, int knockBackStrength, Vec2 otherAgentPos, Vec2 myVelocity) NOT_BUILT()

void ObjectMult::OnCmdBulletHitAgentNPC(std::uint32_t myAgentID, std::uint32_t otherAgentNetID, int bulletNetID, Vec2 knockToPosition, int knockBackStrength, Vec2 otherAgentPos, Vec2 myVelocity) NOT_BUILT()

void ObjectMult::OnCmdBulletHitAgentTickEnd(std::uint32_t otherAgentNetID, int bulletNetID, int tickEndDamage, Vec2 knockToPosition, int knockBackStrength, Vec2 otherAgentPos) NOT_BUILT()

void ObjectMult::OnCmdBulletHitAgentTickEndNPC(std::uint32_t myAgentID, std::uint32_t otherAgentNetID, int bulletNetID, int tickEndDamage, Vec2 knockToPosition, int knockBackStrength, Vec2 otherAgentPos) NOT_BUILT()

void ObjectMult::OnCmdBulletHitObjectReal(std::uint32_t otherObjectNetID, int bulletNetID) NOT_BUILT()

void ObjectMult::OnCmdBulletHitObjectRealNPC(std::uint32_t myAgentID, std::uint32_t otherObjectNetID, int bulletNetID) NOT_BUILT()

void ObjectMult::OnCmdBulletHitItem(std::uint32_t itemNetID, int bulletNetID) NOT_BUILT()

void ObjectMult::OnCmdBulletHitItemNPC(std::uint32_t myAgentID, std::uint32_t itemNetID, int bulletNetID) NOT_BUILT()

void ObjectMult::OnCmdBulletHitFire(std::uint32_t fireNetID, int bulletNetID) NOT_BUILT()

void ObjectMult::OnCmdBulletHitFireNPC(std::uint32_t myAgentID, std::uint32_t fireNetID, int bulletNetID) NOT_BUILT()

void ObjectMult::OnCmdBulletHitWall(std::uint32_t wallNetID, int bulletNetID) NOT_BUILT()

void ObjectMult::OnCmdAgentTouchAgent(std::uint32_t otherAgentID) NOT_BUILT()

void ObjectMult::OnCmdAgentTouchAgent2(std::uint32_t otherAgentID, Vec2 knockToPosition, int knockBackStrength, Vec2 otherAgentPos, Vec2 myVelocity) NOT_BUILT()

void ObjectMult::OnCmdAgentTouchAgent3(std::uint32_t otherAgentID, Vec2 knockToPosition, int knockBackStrength, Vec2 otherAgentPos, float specificAngle, Vec2 myVelocity) NOT_BUILT()

void ObjectMult::OnRpcMeleeHitObjectFake(std::uint32_t objectID) NOT_BUILT()

void ObjectMult::OnRpcMeleeHitAftermath(std::uint32_t otherAgentNetID, std::string meleeType) NOT_BUILT()

void ObjectMult::OnCmdAgentJump(bool stomping) NOT_BUILT()

void ObjectMult::OnCmdAgentJumpBattle(std::uint32_t myAgentID) NOT_BUILT()

void ObjectMult::OnCmdGoUnderwater() NOT_BUILT()

void ObjectMult::OnCmdLandOnLand() NOT_BUILT()

void ObjectMult::OnCmdKnockBack(std::uint32_t otherAgentNetID, Quaternion myAngle, int damageAmount, Vec2 myVelocity) NOT_BUILT()

void ObjectMult::OnRpcAgentJump(bool stomping) NOT_BUILT()

void ObjectMult::OnRpcKnockBack(Quaternion myAngle, float strength, bool offset, std::uint32_t otherAgentNetID, Vec2 myVelocity) NOT_BUILT()

void ObjectMult::OnCmdSetStrength(int strengthNum) NOT_BUILT()

void ObjectMult::OnCmdSetStrengthBackup(int strengthNum) NOT_BUILT()

void ObjectMult::OnCmdSetAccuracy(int accuracyNum) NOT_BUILT()

void ObjectMult::OnCmdSetAccuracyBackup(int accuracyNum, int enduranceNum, int speedNum) NOT_BUILT()

void ObjectMult::OnCmdSetEndurance(int enduranceNum) NOT_BUILT()

void ObjectMult::OnCmdSetEnduranceBackup(int accuracyNum, int enduranceNum, int speedNum) NOT_BUILT()

void ObjectMult::OnCmdSetSpeed(int speedNum) NOT_BUILT()

void ObjectMult::OnCmdSetSpeedBackup(int accuracyNum, int enduranceNum, int speedNum) NOT_BUILT()

void ObjectMult::OnCmdDamageObject(std::uint32_t objectID, int damageVal) NOT_BUILT()

void ObjectMult::OnCmdDamageObjectNPC(std::uint32_t agentID, std::uint32_t objectID, int damageVal) NOT_BUILT()

void ObjectMult::OnCmdDamageSimpleObject(Vec2 objectPos, int damageVal) NOT_BUILT()

void ObjectMult::OnRpcSetStrength(int strengthNum) NOT_BUILT()

void ObjectMult::OnRpcSetStrengthBackup(int strengthNum) NOT_BUILT()

void ObjectMult::OnRpcSetAccuracy(int accuracyNum) NOT_BUILT()

void ObjectMult::OnRpcSetAccuracyBackup(int accuracyNum, int enduranceNum, int speedNum) NOT_BUILT()

void ObjectMult::OnRpcSetEndurance(int enduranceNum) NOT_BUILT()

void ObjectMult::OnRpcSetEnduranceBackup(int accuracyNum, int enduranceNum, int speedNum) NOT_BUILT()

void ObjectMult::OnRpcSetSpeed(int speedNum) NOT_BUILT()

void ObjectMult::OnRpcSetSpeedBackup(int accuracyNum, int enduranceNum, int speedNum) NOT_BUILT()

void ObjectMult::OnRpcDamageSimpleObject(Vec2 objectPos, int damageVal) NOT_BUILT()

void ObjectMult::OnCmdSpawnExplosion(std::uint32_t agentID, Vec2 explosionPos, std::uint8_t explosionTypeByte, bool immediateHit, int explosionNetID, bool mustHitOnServer) NOT_BUILT()

void ObjectMult::OnCmdExplosionHitObject(std::uint32_t objectID, int explosionNetID) NOT_BUILT()

void ObjectMult::OnCmdExplosionHitObject2(std::uint32_t objectID, int explosionNetID, Vec3 knockToPosition, int knockBackStrength, Vec3 otherObjectPos, Vec2 myVelocity) NOT_BUILT()

void ObjectMult::OnCmdFireAddTimesDamaged(std::uint32_t fireID, int myTimes) NOT_BUILT()

void ObjectMult::OnCmdDestroyFire(std::uint32_t fireID, bool puttingOut) NOT_BUILT()

void ObjectMult::OnCmdSpawnFire(Vec2 firePos, std::uint32_t burningObjectID, bool noObject, int fireNetID, bool oilFire, bool neverGoOut) NOT_BUILT()

void ObjectMult::OnCmdSpawnFireSimple(Vec2 firePos, int fireNetID) NOT_BUILT()

void ObjectMult::OnCmdSpawnGas(std::uint32_t gasObjectID, Vec2 gasPos, List<std::string> gasContentsArray) NOT_BUILT()

void ObjectMult::OnCmdSpawnNoise(Vec2 noisePos, float noiseVolume, std::uint32_t sourceObjectID, std::string noiseType, std::uint32_t searchAgentSourceID, bool dontAttract, std::uint32_t targetAgentID) NOT_BUILT()

void ObjectMult::OnCmdSpawnAgent(Vec2 spawnLocation, std::uint32_t cameFromAgentID, std::string agentType, std::string spawnType) NOT_BUILT()

void ObjectMult::OnCmdSpawnAssassins(int myDebt) NOT_BUILT()

void ObjectMult::OnCmdAgentFlash() NOT_BUILT()

void ObjectMult::OnCmdScreenEffect(std::uint8_t effectNameByte) NOT_BUILT()

void ObjectMult::OnRpcSpawnExplosion(std::uint32_t agentID, Vec2 explosionPos, std::uint8_t explosionTypeByte, bool immediateHit, int explosionNetID, bool mustHitOnServer, bool mustSpawnOnClients) NOT_BUILT()

void ObjectMult::OnRpcSpawnParticleEffect(std::string effectName, Vec2 effectPos) NOT_BUILT()

void ObjectMult::OnRpcAgentFlash() NOT_BUILT()

void ObjectMult::OnRpcScreenEffect(std::uint8_t effectNameByte) NOT_BUILT()









































































































void ObjectMult::OnCmdRunOver() NOT_BUILT()


}  // namespace gorvanth
