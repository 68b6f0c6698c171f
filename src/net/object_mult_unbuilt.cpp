#include "net/call_records.h"
#include "net/network_connection.h"
#include "net/object_mult.h"
#include "engine/engine.h"

namespace gorvanth {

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

void ObjectMult::SpecialAbility(std::string myAction, Ref<PlayfieldObject> affectedObject,
    std::string extraString) NOT_BUILT()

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

void ObjectMult::OwnCheck(Ref<Node> affectedObject, std::string ownCheckType, int strikes, Ref<Fire> fire) NOT_BUILT()

void ObjectMult::OwnCheckPosition(Vec2 myPosition, int strikes) NOT_BUILT()

void ObjectMult::ChangeSlaveOwners(Ref<Agent> myAgent) NOT_BUILT()

void ObjectMult::SetGangMugging() NOT_BUILT()

void ObjectMult::SetGangMuggingOff() NOT_BUILT()

void ObjectMult::SetCopBotAccosting() NOT_BUILT()

void ObjectMult::SetCopBotAccostingOff() NOT_BUILT()

void ObjectMult::PlayObjectAnim(Ref<ObjectReal> myObject, std::string animType) NOT_BUILT()

void ObjectMult::ModifyStreamingObjectRealBool(Ref<ObjectReal> myObject, int valueCode) NOT_BUILT()

void ObjectMult::AddItem(Shared<InvItem> invItem, int fromClientOrServer) NOT_BUILT()

void ObjectMult::GiveItem(Shared<InvItem> invItem, Ref<Agent> otherAgent) NOT_BUILT()

void ObjectMult::TakeItemFromPlayer(Shared<InvItem> invItem, int stoleItemCount, Ref<Agent> otherAgent) NOT_BUILT()

void ObjectMult::DropItem(Shared<InvItem> invItem, int amountToDrop, bool actionsAfterDrop,
    Vec2 teleportingItemLocation) NOT_BUILT()

void ObjectMult::SpillMultipleItems(List<Shared<InvItem>> items) NOT_BUILT()

void ObjectMult::DestroyInvItem(Shared<InvItem> myItem) NOT_BUILT()

void ObjectMult::DestroyInvItemByName(Shared<InvItem> myItem) NOT_BUILT()

void ObjectMult::AddItemsPlayerStart() NOT_BUILT()

void ObjectMult::EquipItem(Shared<InvItem> invItem, bool sfx) NOT_BUILT()

void ObjectMult::UnequipItem(Shared<InvItem> invItem) NOT_BUILT()

void ObjectMult::HideGun() NOT_BUILT()

void ObjectMult::TakeItemFromChest(Ref<ObjectReal> myChest, std::string itemName) NOT_BUILT()

void ObjectMult::TakeItemFromShop(Ref<Agent> myAgent, std::string itemName, bool specialDatabase) NOT_BUILT()

void ObjectMult::TakeItemFromAgent(Ref<Agent> myAgent, std::string itemName) NOT_BUILT()

void ObjectMult::DestroyWall(Vec2 wallPos, Vec3 objectPos, bool burntDown, bool makeNoise,
    Ref<Agent> agentBody) NOT_BUILT()

void ObjectMult::ChangeLakeColor(Ref<Water> myLake, std::string lakeColor) NOT_BUILT()

void ObjectMult::ChangeLakeColor2() NOT_BUILT()

Routine ObjectMult::ChangeLakeColorClientWait2(List<Vec2> changedLakeColorArray, ByteArray changedLakeColorByteArray, bool setAtStart) NOT_BUILT({})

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

void ObjectMult::OnCmdEnslaveAnnoy(std::uint32_t agentNetID, bool legallyEnslaving) NOT_BUILT()

void ObjectMult::OnCmdGiveFollowersHealth(int healthNum) NOT_BUILT()

void ObjectMult::OnCmdAgentGoHere(std::uint32_t agentID, Vec2 goPos, std::string jobType) NOT_BUILT()

void ObjectMult::OnCmdAgentAttack(std::uint32_t agentID, std::uint32_t enemyID) NOT_BUILT()

void ObjectMult::OnCmdOwnCheckPosition(Vec2 myPosition, int strikes) NOT_BUILT()

void ObjectMult::OnCmdOwnCheck(std::uint32_t affectedObjectID, int ownCheckNum, int strikes, int fireID) NOT_BUILT()

void ObjectMult::OnCmdOwnCheckWall(Vec2 wallPos, int ownCheckNum, int strikes, int fireID) NOT_BUILT()

void ObjectMult::OnCmdOwnCheckSlaveOwners(std::uint32_t slaveID) NOT_BUILT()

void ObjectMult::OnCmdFollowerAlert(std::uint32_t otherAgentID) NOT_BUILT()

void ObjectMult::OnCmdMindControl(std::uint32_t otherAgentID) NOT_BUILT()

void ObjectMult::OnCmdStopMindControl(std::uint32_t otherAgentID) NOT_BUILT()

void ObjectMult::OnCmdStopAgentsUnderMindControl() NOT_BUILT()

void ObjectMult::OnCmdBodyguardedDialogue() NOT_BUILT()

void ObjectMult::OnRpcChangeSlaveOwners(std::uint32_t myAgentID, List<std::uint32_t> slaveOwnerArray) NOT_BUILT()

void ObjectMult::OnRpcSetRel(std::uint32_t otherAgentID, int relType, bool justHitByAgent3) NOT_BUILT()

void ObjectMult::OnRpcStopMindControl(std::uint32_t otherAgentID) NOT_BUILT()

void ObjectMult::OnRpcSetGangMugging(int myGang) NOT_BUILT()

void ObjectMult::OnRpcSetGangMuggingOff() NOT_BUILT()

void ObjectMult::OnRpcSetCopBotAccosting() NOT_BUILT()

void ObjectMult::OnRpcSetCopBotAccostingOff() NOT_BUILT()

void ObjectMult::OnRpcBodyguardedDialogue(std::string bodyguardedNeed) NOT_BUILT()

void ObjectMult::OnRpcSetMindControlOpponent(std::uint32_t agentID) NOT_BUILT()

void ObjectMult::OnRpcSetMindControlOpponentNull() NOT_BUILT()

void ObjectMult::OnTargetRetrieveAllSlaveOwners(Shared<NetworkConnection> connection, std::uint32_t myAgentID, List<std::uint32_t> slaveOwnerArray) NOT_BUILT()

void ObjectMult::OnCmdSpecialAbility(std::string myAction, std::uint32_t affectedObjectID) NOT_BUILT()

void ObjectMult::OnRpcSpecialAbility(std::string myAction, std::uint32_t affectedObjectID, std::string extraString) NOT_BUILT()

void ObjectMult::OnRpcStopSpecialAbility(std::string myAction) NOT_BUILT()

void ObjectMult::OnCmdClientUseItem(int itemNetID, std::string itemName) NOT_BUILT()

void ObjectMult::OnCmdForceSyncBoolsPack() NOT_BUILT()

void ObjectMult::OnCmdTakeItemFromChest(std::uint32_t chestID, std::string itemName) NOT_BUILT()

void ObjectMult::OnCmdTakeItemFromShop(std::uint32_t agentID, std::string itemName, bool specialDatabase) NOT_BUILT()

void ObjectMult::OnCmdTakeItemFromAgent(std::uint32_t agentID, std::string itemName) NOT_BUILT()

void ObjectMult::OnCmdDestroyItemFromClient(std::uint32_t itemID) NOT_BUILT()

void ObjectMult::OnCmdAddItemsPlayerStart(List<std::string> itemArray, List<int> itemNetIDArray) NOT_BUILT()

void ObjectMult::OnCmdAddItem(int itemNetID, std::string itemName, int itemCount, List<std::optional<std::string>> contentsArray, List<int> chunksArray, List<int> sectorsArray, int slotNumber, bool notNew, bool puttingBack, std::string itemType, bool isWeapon, int tiedToItemCode, bool identifiedContents, int specificChunk, int specificSector, bool canHaveExtraAmmo) NOT_BUILT()

void ObjectMult::OnCmdGiveItem(int amountAfterDrop, int itemNetID, std::string itemName, int itemCount, List<std::optional<std::string>> contentsArray, List<int> chunksArray, List<int> sectorsArray, int slotNumber, bool notNew, bool puttingBack, std::string itemType, bool isWeapon, int tiedToItemCode, bool identifiedContents, int specificChunk, int specificSector, std::uint32_t otherAgentID, bool canHaveExtraAmmo) NOT_BUILT()

void ObjectMult::OnCmdTakeItemFromPlayer(int amountAfterDrop, int itemNetID, std::string itemName, int itemCount, List<std::optional<std::string>> contentsArray, List<int> chunksArray, List<int> sectorsArray, int slotNumber, bool notNew, bool puttingBack, std::string itemType, bool isWeapon, int tiedToItemCode, bool identifiedContents, int specificChunk, int specificSector, std::uint32_t otherAgentID, int stoleItemCount, bool canHaveExtraAmmo) NOT_BUILT()

void ObjectMult::OnCmdTakeItemFromPlayerFail(std::uint32_t otherAgentID) NOT_BUILT()

void ObjectMult::OnCmdDropItem(int amountToDrop, int amountAfterDrop, bool actionsAfterDrop, int itemNetID, std::string itemName, int itemCount, List<std::optional<std::string>> contentsArray, List<int> chunksArray, List<int> sectorsArray, int slotNumber, bool notNew, bool puttingBack, std::string itemType, bool isWeapon, int tiedToItemCode, bool identifiedContents, int specificChunk, int specificSector, Vec2 teleportingItemLocation, bool canHaveExtraAmmo) NOT_BUILT()

void ObjectMult::OnCmdSpillItem(int itemNetID, std::string itemName, int itemCount, List<std::optional<std::string>> contentsArray, List<int> chunksArray, List<int> sectorsArray, int slotNumber, bool notNew, bool puttingBack, std::string itemType, bool isWeapon, int tiedToItemCode, bool identifiedContents, int specificChunk, int specificSector, bool canHaveExtraAmmo) NOT_BUILT()

void ObjectMult::OnCmdSpillMultipleItems(List<int> itemNetID, List<std::string> itemName, List<int> itemCount, List<std::optional<std::string>> contentsArray, List<std::optional<std::string>> contentsArray2, List<std::optional<std::string>> contentsArray3, List<int> chunksArray, List<int> sectorsArray, List<int> slotNumber, bool notNew, bool puttingBack, List<std::string> itemType, List<bool> isWeapon, List<int> tiedToItemCode, List<bool> identifiedContents, List<int> specificChunk, List<int> specificSector, List<bool> canHaveExtraAmmo) NOT_BUILT()

void ObjectMult::OnCmdDestroyInvItem(int itemNetID) NOT_BUILT()

void ObjectMult::OnCmdDestroyInvItemByName(std::string invItemName) NOT_BUILT()

void ObjectMult::OnCmdDepleteMelee(std::uint32_t agentID, int amount) NOT_BUILT()

void ObjectMult::OnCmdEquipItem(std::string itemName, bool sfx) NOT_BUILT()

void ObjectMult::OnCmdEquipItemWithContent(std::string itemName, List<std::optional<std::string>> itemContent, bool sfx) NOT_BUILT()

void ObjectMult::OnCmdEquipTossItem(std::string itemName, std::string spriteName, std::uint32_t hoistingObjectID) NOT_BUILT()

void ObjectMult::OnCmdUnequipArmor() NOT_BUILT()

void ObjectMult::OnCmdUnequipArmorHead() NOT_BUILT()

void ObjectMult::OnCmdHideGun() NOT_BUILT()

void ObjectMult::OnCmdDestroyWall(List<Vec2> wallPos, List<Vec2> objectPos, bool burntDown, bool makeNoise, std::uint32_t myAgentID) NOT_BUILT()

void ObjectMult::OnCmdBuildWall(Vec2 pos) NOT_BUILT()

void ObjectMult::OnCmdRemoveWall(Vec2 pos) NOT_BUILT()

void ObjectMult::OnCmdBuildFloor(Vec2 pos) NOT_BUILT()

void ObjectMult::OnCmdRemoveFloor(Vec2 pos) NOT_BUILT()

void ObjectMult::OnCmdBuildObject(Vec2 pos, std::string objectName) NOT_BUILT()

void ObjectMult::OnCmdRemoveObject(std::uint32_t objectNetID) NOT_BUILT()

void ObjectMult::OnCmdPlayObjectAnim(std::uint32_t objectID, int animNum) NOT_BUILT()

void ObjectMult::OnCmdRetrieveSyringes() NOT_BUILT()

void ObjectMult::OnRpcItemFunction(std::string myItemName) NOT_BUILT()

void ObjectMult::OnRpcTakeItemFromChest(std::uint32_t chestID, std::string itemName) NOT_BUILT()

void ObjectMult::OnRpcMakeChestNonInteractable(std::uint32_t chestID) NOT_BUILT()

void ObjectMult::OnRpcTakeItemFromShop(std::uint32_t agentID, std::string itemName, bool specialDatabase) NOT_BUILT()

void ObjectMult::OnRpcTakeItemFromAgent(std::uint32_t agentID, std::string itemName) NOT_BUILT()

void ObjectMult::OnRpcSubtractFromItemCount(std::string itemName, int amount) NOT_BUILT()

void ObjectMult::OnRpcAddItem(int itemNetID, std::string itemName, int itemCount, List<std::optional<std::string>> contentsArray, List<int> chunksArray, List<int> sectorsArray, int slotNumber, bool notNew, bool puttingBack, std::string itemType, bool isWeapon, int tiedToItemCode, bool identifiedContents, int specificChunk, int specificSector, bool fromClient, bool canHaveExtraAmmo) NOT_BUILT()

void ObjectMult::OnRpcTakeItemFromPlayer(int amountAfterDrop, int itemNetID, std::string itemName, int itemCount, List<std::optional<std::string>> contentsArray, List<int> chunksArray, List<int> sectorsArray, int slotNumber, bool notNew, bool puttingBack, std::string itemType, bool isWeapon, int tiedToItemCode, bool identifiedContents, int specificChunk, int specificSector, std::uint32_t otherAgentID, int stoleItemCount, bool canHaveExtraAmmo) NOT_BUILT()

void ObjectMult::OnRpcDestroyInvItem(int itemNetID) NOT_BUILT()

void ObjectMult::OnRpcDestroyInvItemByName(std::string invItemName) NOT_BUILT()

void ObjectMult::OnRpcEquipItem(std::string itemName, bool sfx) NOT_BUILT()

void ObjectMult::OnRpcEquipItemWithContent(std::string itemName, List<std::optional<std::string>> itemContent, bool sfx) NOT_BUILT()

void ObjectMult::OnRpcEquipTossItem(std::string itemName, std::string spriteName, std::uint32_t hoistingObjectID) NOT_BUILT()

void ObjectMult::OnRpcUnequipArmor() NOT_BUILT()

void ObjectMult::OnRpcUnequipArmorHead() NOT_BUILT()

void ObjectMult::OnRpcIdentifySyringe(std::string myEffect) NOT_BUILT()

void ObjectMult::OnRpcHideGun() NOT_BUILT()

void ObjectMult::OnRpcFillWaterPistol(std::string myStatusEffect) NOT_BUILT()

void ObjectMult::OnRpcDestroyExtraLight() NOT_BUILT()

void ObjectMult::OnRpcDestroyWall(List<Vec2> wallPos, List<Vec2> objectPos, bool burntDown, bool makeNoise, std::uint32_t myAgentID) NOT_BUILT()

void ObjectMult::OnRpcBuildWall(Vec2 pos) NOT_BUILT()

void ObjectMult::OnRpcRemoveWall(Vec2 pos) NOT_BUILT()

void ObjectMult::OnRpcBuildFloor(Vec2 pos) NOT_BUILT()

void ObjectMult::OnRpcRemoveFloor(Vec2 pos) NOT_BUILT()

void ObjectMult::OnRpcBuildObject(Vec2 pos, std::string objectName) NOT_BUILT()

void ObjectMult::OnRpcRemoveObject(std::uint32_t objectNetID) NOT_BUILT()

void ObjectMult::OnRpcSpillLiquid(Vec2 pos, std::string liquidType) NOT_BUILT()

void ObjectMult::OnRpcSpillOoze(Vec2 pos) NOT_BUILT()

void ObjectMult::OnRpcAgentSpillOil(Vec2 pos) NOT_BUILT()

void ObjectMult::OnRpcDestroyWindow(int posX, int posY) NOT_BUILT()

void ObjectMult::OnRpcPlayObjectAnim(std::uint32_t objectID, int animNum) NOT_BUILT()

void ObjectMult::OnRpcChangeLakeColor(List<Vec2> lakeArray, std::string lakeColor) NOT_BUILT()

void ObjectMult::OnRpcChangeLakeColor2(List<Vec2> lakeArray, ByteArray lakeArrayByte) NOT_BUILT()

void ObjectMult::OnRpcStreamingLoadChunkWorldDataWallObject(int chunkPosX, int chunkPosY, int chunkID, List<int> xArray, List<int> yArray, List<bool> destroyedArray, List<wallMaterialType> wallTypeArray, List<float> xArray2, List<float> yArray2, List<bool> destroyedArray2, List<int> damageTotalArray2) NOT_BUILT()

void ObjectMult::OnRpcStreamingLoadChunkWorldDataWall(int chunkPosX, int chunkPosY, int chunkID, List<int> xArray, List<int> yArray, List<bool> destroyedArray, List<wallMaterialType> wallTypeArray) NOT_BUILT()

void ObjectMult::OnRpcStreamingLoadChunkWorldDataFloor(int chunkPosX, int chunkPosY, int chunkID, List<int> xArray, List<int> yArray, List<bool> destroyedArray, List<floorMaterialType> floorTypeArray) NOT_BUILT()

void ObjectMult::OnRpcStreamingLoadChunkWorldDataObject(int chunkPosX, int chunkPosY, int chunkID, List<float> xArray, List<float> yArray, List<bool> destroyedArray, List<int> damageTotalArray) NOT_BUILT()

void ObjectMult::OnRpcStreamingLoadChunkWorldDataAgent(int chunkPosX, int chunkPosY, int chunkID, List<int> xArray, List<int> yArray, List<bool> deadArray) NOT_BUILT()

void ObjectMult::OnRpcStreamingLoadChunkWorldDataItem(int chunkPosX, int chunkPosY, int chunkID, List<float> xArray, List<float> yArray, List<std::string> itemNameArray) NOT_BUILT()

void ObjectMult::OnRpcStreamingLoadChunkWorldDataLight(int chunkPosX, int chunkPosY, int chunkID, List<int> xArray, List<int> yArray, List<bool> destroyedArray) NOT_BUILT()

void ObjectMult::OnRpcStreamingLoadChunkWorldDataUnmodified(int chunkPosX, int chunkPosY, int chunkID) NOT_BUILT()

void ObjectMult::OnRpcStreamingLoadedChunk(int chunkID, Vec2 chunkWorldPos) NOT_BUILT()

void ObjectMult::OnRpcStreamingDestroyedChunk(int chunkID, Vec2 chunkWorldPos) NOT_BUILT()

void ObjectMult::OnRpcModifyStreamingObjectRealBool(int streamingChunkObjectID, int valueCode, bool newVal) NOT_BUILT()

void ObjectMult::OnTargetRetrieveSyringes(Shared<NetworkConnection> connection, List<std::string> colorArray, List<std::string> effectArray) NOT_BUILT()

void ObjectMult::OnCmdRunOver() NOT_BUILT()

void ObjectMult::EquipItem2(std::string itemName, List<std::string> itemContent, std::string spriteName, std::uint32_t hoistingObjectID, bool sfx) NOT_BUILT()

}  // namespace gorvanth
