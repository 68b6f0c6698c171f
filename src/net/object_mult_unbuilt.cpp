#include "net/object_mult.h"
#include "engine/engine.h"

namespace gorvanth {

void ObjectMult::UpdateObjectMult() NOT_BUILT()

void ObjectMult::PingServerRegularly() NOT_BUILT()

void ObjectMult::CheckTimeSinceLastPing() NOT_BUILT()

void ObjectMult::CmdDeviceID(std::string id) NOT_BUILT()

void ObjectMult::SetCustomAgentData(Ref<Agent> otherAgent) NOT_BUILT()

void ObjectMult::KickPlayer(std::string myMessage, bool isBanned) NOT_BUILT()

void ObjectMult::KickPlayerNum(int myNum, bool isBanned) NOT_BUILT()

void ObjectMult::KickPlayerUID(std::uint64_t userId, bool isBanned) NOT_BUILT()

void ObjectMult::UnbanPlayerUID(std::uint64_t userId) NOT_BUILT()

void ObjectMult::TellEveryoneHostID(std::uint64_t hostId) NOT_BUILT()

void ObjectMult::HostDoSuicide() NOT_BUILT()

void ObjectMult::CmdSkin(std::string name, std::string uniqueId) NOT_BUILT()

void ObjectMult::CmdNeedSkin() NOT_BUILT()

void ObjectMult::CmdHandleAddQuest(std::string questAgentName, int questPoint, std::string questDescription,
    int extraParam) NOT_BUILT()

void ObjectMult::CmdHandleAddQuest(std::string questType, int level, int points, std::string description) NOT_BUILT()

void ObjectMult::RpcServerQuit() NOT_BUILT()

void ObjectMult::RpcClearPlayerData(int playerColor) NOT_BUILT()

void ObjectMult::RpcCantPressGameplayButtons(bool cantPress, std::string myType) NOT_BUILT()

void ObjectMult::SendChatAnnouncement(std::string myMessage, std::string myMessage2, std::string myMessage3,
    int myMessage4) NOT_BUILT()

void ObjectMult::SendChatMessage(std::string myMessage) NOT_BUILT()

void ObjectMult::SendChatMessageEmote(std::string myMessage) NOT_BUILT()

void ObjectMult::JustSendMessage(std::string myMessage) NOT_BUILT()

void ObjectMult::ShowChatMessagePersonal(std::string myMessage) NOT_BUILT()

void ObjectMult::ShowChatCommand(std::string myMessage) NOT_BUILT()

std::string ObjectMult::GetChatPlayerColor(int myPlayerColor) NOT_BUILT({})

void ObjectMult::CmdSendChatAnnouncement(std::string myMessage, std::string myMessage2, std::string myMessage3,
    int myMessage4) NOT_BUILT()

void ObjectMult::RpcSendChatAnnouncement(std::string myMessage, std::string myMessage2, std::string myMessage3,
    int myMessage4) NOT_BUILT()

void ObjectMult::CmdSayDialogue(std::string type, bool importantText, std::uint32_t agentNetID) NOT_BUILT()

void ObjectMult::RpcSayDialogue(std::string type, bool importantText, std::uint32_t myNetID) NOT_BUILT()

void ObjectMult::RpcSay(std::string myDialogue, bool importantText) NOT_BUILT()

void ObjectMult::CmdRetrieveUsedChunks() NOT_BUILT()

void ObjectMult::CmdRetrieveLoadLevelStuff() NOT_BUILT()

void ObjectMult::CmdReadyForObjects() NOT_BUILT()

void ObjectMult::CmdPlayerReady(float myHealth, bool myGhost) NOT_BUILT()

void ObjectMult::RpcLevelTransition() NOT_BUILT()

void ObjectMult::SwitchCameraAtExit() NOT_BUILT()

void ObjectMult::CmdSwitchCameraForNetworkVisibility(int myPlayerColor) NOT_BUILT()

void ObjectMult::FinishLevel() NOT_BUILT()

void ObjectMult::CmdRunOver() NOT_BUILT()

Routine ObjectMult::WaitForEveryoneToFinishLevel() NOT_BUILT({})

void ObjectMult::ResetLevelStatsRealMult(std::string floorName) NOT_BUILT()

void ObjectMult::CmdFinishLevelRealMult() NOT_BUILT()

void ObjectMult::CmdTellServerEndLevelTimer(bool isOn) NOT_BUILT()

void ObjectMult::CmdExitLevel() NOT_BUILT()

void ObjectMult::RpcFinishLevelAll() NOT_BUILT()

void ObjectMult::RpcFloorComplete() NOT_BUILT()

void ObjectMult::NextLevel() NOT_BUILT()

void ObjectMult::ContinueGame() NOT_BUILT()

void ObjectMult::RestartGame(int myLevel) NOT_BUILT()

void ObjectMult::HostDoRestartGame(int levelCode) NOT_BUILT()

void ObjectMult::QuitToMainMenu() NOT_BUILT()

void ObjectMult::WaitForEveryoneToDie() NOT_BUILT()

void ObjectMult::AllDead(bool suicided) NOT_BUILT()

void ObjectMult::RpcSuicide(bool demoOver) NOT_BUILT()

void ObjectMult::CmdGetContinues() NOT_BUILT()

void ObjectMult::LevelFeelingEvent(int eventNum) NOT_BUILT()

void ObjectMult::StopClock() NOT_BUILT()

void ObjectMult::RpcEndLevelFeeling() NOT_BUILT()

void ObjectMult::RpcSpawnBombFalling(Vec3 bombPos) NOT_BUILT()

void ObjectMult::RpcStartEndingCinematic() NOT_BUILT()

void ObjectMult::RpcStartEndingCinematic2() NOT_BUILT()

void ObjectMult::CmdSetMayorTurnover(std::string myTurnover) NOT_BUILT()

void ObjectMult::AcceptQuest() NOT_BUILT()

void ObjectMult::CompleteQuest() NOT_BUILT()

void ObjectMult::CheckForQuestMarkerTransition(Shared<Quest> quest) NOT_BUILT()

void ObjectMult::PlayQuestNotification(std::string notificationType, Shared<Quest> myQuest, Ref<Agent> myPlayer,
    std::string extraString) NOT_BUILT()

void ObjectMult::CmdOpenQuestSheet() NOT_BUILT()

void ObjectMult::CmdAddBigQuestPoints(std::string pointsType) NOT_BUILT()

void ObjectMult::RpcUpdateQuest(std::string newState) NOT_BUILT()

void ObjectMult::RpcCreateBigQuestMarker(std::uint32_t myPlayerID, std::string questMarkerType,
    bool extraVar) NOT_BUILT()

void ObjectMult::RpcRecreateQuestMarker(std::uint32_t objectID) NOT_BUILT()

void ObjectMult::RpcDestroyQuestMarker(std::uint32_t questMarkerObjectID) NOT_BUILT()

void ObjectMult::CharacterSelected(std::string characterName) NOT_BUILT()

void ObjectMult::LoadSavedClient() NOT_BUILT()

void ObjectMult::LoadedMutators() NOT_BUILT()

void ObjectMult::SetNewCharacterEveryLevel() NOT_BUILT()

void ObjectMult::StartWithFollowers() NOT_BUILT()

void ObjectMult::StartWithFollowers2() NOT_BUILT()

void ObjectMult::StartWithFollowersBodyguard() NOT_BUILT()

void ObjectMult::StartWithFollowersMech() NOT_BUILT()

void ObjectMult::CmdForceShowCharacterSelect(std::string floorName) NOT_BUILT()

void ObjectMult::RpcForceShowCharacterSelect() NOT_BUILT()

void ObjectMult::CmdForceHideCharacterSelect() NOT_BUILT()

void ObjectMult::RpcForceHideCharacterSelect() NOT_BUILT()

void ObjectMult::CmdCheckIfOnHomeBaseCharacterSelect() NOT_BUILT()

void ObjectMult::RpcFinalCheckBeforSceneChange() NOT_BUILT()

void ObjectMult::RpcCancelFinalCheckBeforeSceneChange() NOT_BUILT()

void ObjectMult::RpcUnlock(std::string unlockName, std::string unlockType) NOT_BUILT()

void ObjectMult::RpcUnlockEarly(std::string unlockName, std::string unlockType) NOT_BUILT()

void ObjectMult::RpcUnlockAll(std::string unlockName, std::string unlockType) NOT_BUILT()

void ObjectMult::RpcUnlockAllEarly(std::string unlockName, std::string unlockType) NOT_BUILT()

void ObjectMult::RpcUnlockProgressAll(std::string unlockName, std::string unlockType) NOT_BUILT()

void ObjectMult::RpcAddNuggets(int nuggetNum) NOT_BUILT()

void ObjectMult::RpcAddSkillPoints(std::string pointsType, int extraNum) NOT_BUILT()

void ObjectMult::RpcAddToStatInt(std::string statName, int numPoints) NOT_BUILT()

void ObjectMult::RpcAddToStatBool(std::string statName, bool trueFalse) NOT_BUILT()

void ObjectMult::RpcChangeElectionPoints(std::uint32_t myAgentID) NOT_BUILT()

void ObjectMult::RpcChangeMainElectionScore(int numPoints) NOT_BUILT()

void ObjectMult::RpcGiveMissionElectionBonus() NOT_BUILT()

void ObjectMult::ProvideWalkingToServer() NOT_BUILT()

void ObjectMult::ProvideRotationToServer() NOT_BUILT()

void ObjectMult::Jump(bool stomping) NOT_BUILT()

void ObjectMult::MultAttackMelee(Ref<PlayfieldObject> aimObject, bool specialAbility, bool specialLunge) NOT_BUILT()

void ObjectMult::MultAttackProjectile(Ref<PlayfieldObject> aimObject, Ref<Bullet> bullet, bool specialAbility,
    bool silenced, bool rubber, int NPCAngle) NOT_BUILT()

void ObjectMult::MultAttackProjectileMore(Ref<PlayfieldObject> aimObject, List<Ref<Bullet>> bulletList,
    bool specialAbility, bool silenced, bool rubber) NOT_BUILT()

void ObjectMult::StopHoldAttack() NOT_BUILT()

void ObjectMult::SendHoldAttackAimPoint(Vec2 myAimPoint) NOT_BUILT()

void ObjectMult::ThrowItem(Ref<PlayfieldObject> aimObject, bool noMoreLeft, Shared<InvItem> myItem) NOT_BUILT()

void ObjectMult::SpecialAbility(std::string myAction, Ref<PlayfieldObject> affectedObject,
    std::string extraString) NOT_BUILT()

void ObjectMult::RpcStopSpecialAbility(std::string myAction) NOT_BUILT()

void ObjectMult::CmdGoUnderwater() NOT_BUILT()

void ObjectMult::CmdLandOnLand() NOT_BUILT()

void ObjectMult::RpcStartedFireGhostBlaster() NOT_BUILT()

void ObjectMult::RpcKnockBack(float myAngle, float strength, bool offset, std::uint32_t otherAgentNetID,
    Vec2 myVelocity) NOT_BUILT()

void ObjectMult::CmdMeleeHitAgent(std::uint32_t otherAgentNetID, Vec2 knockToPosition, int knockBackStrength,
    Vec2 otherAgentPos, Vec2 myVelocity) NOT_BUILT()

void ObjectMult::CmdMeleeHitAgentNPC(std::uint32_t myAgentNetID, std::uint32_t otherAgentNetID, Vec2 knockToPosition,
    int knockBackStrength, Vec2 otherAgentPos, Vec2 myVelocity) NOT_BUILT()

void ObjectMult::CmdMeleeHitMelee(std::uint32_t otherAgentNetID, Vec2 knockToPosition, int knockBackStrength,
    Vec2 otherAgentPos, Vec2 myVelocity) NOT_BUILT()

void ObjectMult::CmdMeleeHitMeleeNPC(std::uint32_t myAgentNetID, std::uint32_t otherAgentNetID, Vec2 knockToPosition,
    int knockBackStrength, Vec2 otherAgentPos, Vec2 myVelocity) NOT_BUILT()

void ObjectMult::CmdMeleeHitObjectReal(std::uint32_t otherObjectNetID) NOT_BUILT()

void ObjectMult::CmdMeleeHitObjectRealNPC(std::uint32_t myAgentNetID, std::uint32_t otherObjectNetID) NOT_BUILT()

void ObjectMult::CmdMeleeHitItem(std::uint32_t itemNetID, Vec2 knockToPosition, int knockBackStrength, Vec2 itemPos,
    Vec2 myVelocity) NOT_BUILT()

void ObjectMult::CmdMeleeHitItemNPC(std::uint32_t myAgentNetID, std::uint32_t itemNetID, Vec2 knockToPosition,
    int knockBackStrength, Vec2 itemPos, Vec2 myVelocity) NOT_BUILT()

void ObjectMult::CmdMeleeHitWall(Vec2 wallPos) NOT_BUILT()

void ObjectMult::CmdMeleeHitWallNPC(std::uint32_t myAgentNetID, Vec2 wallPos) NOT_BUILT()

void ObjectMult::CmdMeleeHitAftermath(std::uint32_t otherAgentNetID, std::string meleeType) NOT_BUILT()

void ObjectMult::RpcMeleeHitAftermath(std::uint32_t otherAgentNetID, std::string meleeType) NOT_BUILT()

void ObjectMult::RpcMeleeHitObjectFake(std::uint32_t objectID) NOT_BUILT()

void ObjectMult::CmdBulletHitAgent(std::uint32_t otherAgentNetID, int bulletNetID, Vec2 knockToPosition,
    int knockBackStrength, Vec2 otherAgentPos, Vec2 myVelocity) NOT_BUILT()

void ObjectMult::CmdBulletHitAgentNPC(std::uint32_t myAgentID, std::uint32_t otherAgentNetID, int bulletNetID,
    Vec2 knockToPosition, int knockBackStrength, Vec2 otherAgentPos, Vec2 myVelocity) NOT_BUILT()

void ObjectMult::CmdBulletHitAgentTickEnd(std::uint32_t otherAgentNetID, int bulletNetID, int tickEndDamage,
    Vec2 knockToPosition, int knockBackStrength, Vec2 otherAgentPos) NOT_BUILT()

void ObjectMult::CmdBulletHitAgentTickEndNPC(std::uint32_t myAgentID, std::uint32_t otherAgentNetID, int bulletNetID,
    int tickEndDamage, Vec2 knockToPosition, int knockBackStrength, Vec2 otherAgentPos) NOT_BUILT()

void ObjectMult::CmdBulletHitObjectReal(std::uint32_t otherObjectNetID, int bulletNetID) NOT_BUILT()

void ObjectMult::CmdBulletHitObjectRealNPC(std::uint32_t myAgentID, std::uint32_t otherObjectNetID,
    int bulletNetID) NOT_BUILT()

void ObjectMult::CmdBulletHitItem(std::uint32_t itemNetID, int bulletNetID) NOT_BUILT()

void ObjectMult::CmdBulletHitItemNPC(std::uint32_t myAgentID, std::uint32_t itemNetID, int bulletNetID) NOT_BUILT()

void ObjectMult::CmdBulletHitFire(std::uint32_t fireNetID, int bulletNetID) NOT_BUILT()

void ObjectMult::CmdBulletHitFireNPC(std::uint32_t myAgentID, std::uint32_t fireNetID, int bulletNetID) NOT_BUILT()

void ObjectMult::CmdAgentTouchAgent(std::uint32_t otherAgentID) NOT_BUILT()

void ObjectMult::CmdAgentTouchAgent2(std::uint32_t otherAgentID, Vec2 knockToPosition, int knockBackStrength,
    Vec2 otherAgentPos, Vec2 myVelocity) NOT_BUILT()

void ObjectMult::CmdAgentTouchAgent3(std::uint32_t otherAgentID, Vec2 knockToPosition, int knockBackStrength,
    Vec2 otherAgentPos, float specificAngle, Vec2 myVelocity) NOT_BUILT()

void ObjectMult::CmdExplosionHitObject(std::uint32_t objectID, int explosionNetID) NOT_BUILT()

void ObjectMult::CmdExplosionHitObject2(std::uint32_t objectID, int explosionNetID, Vec3 knockToPosition,
    int knockBackStrength, Vec3 otherObjectPos, Vec2 myVelocity) NOT_BUILT()

void ObjectMult::CmdDamageObject(std::uint32_t objectID, int damageVal) NOT_BUILT()

void ObjectMult::CmdDamageObjectNPC(std::uint32_t agentID, std::uint32_t objectID, int damageVal) NOT_BUILT()

void ObjectMult::CmdDamageSimpleObject(Vec2 objectPos, int damageVal) NOT_BUILT()

void ObjectMult::RpcDamageSimpleObject(Vec2 objectPos, int damageVal) NOT_BUILT()

void ObjectMult::SetStrength(int strengthNum) NOT_BUILT()

void ObjectMult::SetAccuracy(int accuracyNum) NOT_BUILT()

void ObjectMult::SetEndurance(int enduranceNum) NOT_BUILT()

void ObjectMult::SetSpeed(int speedNum) NOT_BUILT()

void ObjectMult::ChangeHealth(float healthNum, Ref<PlayfieldObject> damagerObject, std::uint32_t cameFromClient,
    float finalHealthNum) NOT_BUILT()

void ObjectMult::ChangeHealthMax() NOT_BUILT()

void ObjectMult::ChangePlayerHealthBar() NOT_BUILT()

void ObjectMult::AgentFlash() NOT_BUILT()

void ObjectMult::AddTrait(std::string traitName) NOT_BUILT()

void ObjectMult::RemoveTrait(std::string traitName) NOT_BUILT()

void ObjectMult::AddTraitsPlayerStart() NOT_BUILT()

void ObjectMult::AddStatusEffect(std::string statusEffectName, bool showText, Ref<Agent> causingAgent,
    std::uint32_t cameFromClient, bool dontPrevent, int specificTime) NOT_BUILT()

void ObjectMult::RemoveStatusEffect(std::string statusEffectName, bool showText,
    std::uint32_t cameFromClient) NOT_BUILT()

void ObjectMult::BecomeHidden() NOT_BUILT()

void ObjectMult::BecomeNotHidden() NOT_BUILT()

void ObjectMult::EnterBox() NOT_BUILT()

void ObjectMult::ExitBox() NOT_BUILT()

void ObjectMult::CmdAddSpecialAbility(std::string abilityName) NOT_BUILT()

void ObjectMult::CmdRetrieveTraits(std::uint32_t myAgentID) NOT_BUILT()

void ObjectMult::CmdAddStatusEffectNPC(std::uint32_t agentID, std::string statusEffectName,
    std::uint32_t causingAgentID, bool showText, bool dontPrevent, int specificTime) NOT_BUILT()

void ObjectMult::CmdBecomeSuperSpecial() NOT_BUILT()

void ObjectMult::CmdSetSuperSpecial(bool isSuperSpecial) NOT_BUILT()

void ObjectMult::CmdGiveFollowersHealth(int healthNum) NOT_BUILT()

void ObjectMult::RpcChangeHealthFromServer(int healthNum) NOT_BUILT()

void ObjectMult::RpcAddStatusEffectSpecial(std::string statusEffectName, std::uint32_t causingAgentID, bool showText,
    std::uint32_t cameFromClient, bool dontPrevent) NOT_BUILT()

void ObjectMult::RpcAddShakedownPerson(std::uint32_t shookDownAgentID, int shakedownAmount, bool playSound) NOT_BUILT()

void ObjectMult::RpcRemoveShakedownPerson(std::uint32_t shookDownAgentID, int shakedownAmount) NOT_BUILT()

void ObjectMult::Teleport(Vec3 pos, Vec3 oldPos, bool bringOthers, bool enteringBuilding) NOT_BUILT()

void ObjectMult::TeleportEffects(Vec3 pos) NOT_BUILT()

void ObjectMult::TeleportReturnEffects(Vec3 pos) NOT_BUILT()

void ObjectMult::Gib(int gibType) NOT_BUILT()

void ObjectMult::Disappear() NOT_BUILT()

void ObjectMult::DisappearEndOfLevel() NOT_BUILT()

void ObjectMult::SetupDeath(bool knockedOut, bool arrested, bool resurrect, bool noSFX) NOT_BUILT()

void ObjectMult::RespawnAsGhost() NOT_BUILT()

void ObjectMult::ReturnFromGhost(int myHealth) NOT_BUILT()

void ObjectMult::Resurrect() NOT_BUILT()

void ObjectMult::FellInHole() NOT_BUILT()

void ObjectMult::CmdDieAfterKnockout() NOT_BUILT()

void ObjectMult::CmdMechDisappear() NOT_BUILT()

void ObjectMult::RpcTeleportToLocation(Vec3 pos) NOT_BUILT()

void ObjectMult::RpcFellInHoleReturnNPC() NOT_BUILT()

void ObjectMult::RpcDisappearNoDead() NOT_BUILT()

void ObjectMult::RpcDestroyExtraLight() NOT_BUILT()

void ObjectMult::SpawnExplosion(Ref<Explosion> myExplosion) NOT_BUILT()

void ObjectMult::SpawnFire(Ref<Fire> myFire, Ref<Agent> fireAgent, Vec2 firePos, Ref<Node> burningObject, bool noObject,
    bool oilFire, bool neverGoOut) NOT_BUILT()

void ObjectMult::SpawnGas(Ref<Gas> myGas, Ref<PlayfieldObject> gasObject, Vec2 gasPos, List<std::string> gasContents,
    Ref<Agent> gasAgent) NOT_BUILT()

void ObjectMult::SpawnNoise(Vec3 noisePos, float noiseVolume, std::uint32_t sourceObjectID, std::string noiseType,
    std::uint32_t searchAgentSourceID, bool dontAttract, std::uint32_t targetAgentID) NOT_BUILT()

void ObjectMult::SpawnScreenEffect(std::string effectName) NOT_BUILT()

void ObjectMult::CmdSpawnAgent(Vec2 spawnLocation, std::uint32_t cameFromAgentID, std::string agentType,
    std::string spawnType) NOT_BUILT()

void ObjectMult::CmdSpawnAssassins(int myDebt) NOT_BUILT()

void ObjectMult::CmdFireAddTimesDamaged(std::uint32_t fireID, int myTimes) NOT_BUILT()

void ObjectMult::CmdDestroyFire(std::uint32_t fireID, bool puttingOut) NOT_BUILT()

void ObjectMult::RpcSpawnParticleEffect(std::string effectName, Vec2 effectPos) NOT_BUILT()

void ObjectMult::RpcSetRel(std::uint32_t otherAgentID, int relType, bool justHitByAgent3) NOT_BUILT()

void ObjectMult::OwnCheck(Ref<Node> affectedObject, std::string ownCheckType, int strikes, Ref<Fire> fire) NOT_BUILT()

void ObjectMult::OwnCheckPosition(Vec2 myPosition, int strikes) NOT_BUILT()

void ObjectMult::ChangeSlaveOwners(Ref<Agent> myAgent) NOT_BUILT()

void ObjectMult::SetGangMugging() NOT_BUILT()

void ObjectMult::SetGangMuggingOff() NOT_BUILT()

void ObjectMult::SetCopBotAccosting() NOT_BUILT()

void ObjectMult::SetCopBotAccostingOff() NOT_BUILT()

void ObjectMult::CmdOwnCheckSlaveOwners(std::uint32_t slaveID) NOT_BUILT()

void ObjectMult::CmdFreeSlave(std::uint32_t myAgentID) NOT_BUILT()

void ObjectMult::CmdEnslaveAnnoy(std::uint32_t agentNetID, bool legallyEnslaving) NOT_BUILT()

void ObjectMult::CmdFollowerAlert(std::uint32_t otherAgentID) NOT_BUILT()

void ObjectMult::CmdAgentGoHere(std::uint32_t agentID, Vec2 goPos, std::string jobType) NOT_BUILT()

void ObjectMult::CmdAgentAttack(std::uint32_t agentID, std::uint32_t enemyID) NOT_BUILT()

void ObjectMult::CmdMindControl(std::uint32_t otherAgentID) NOT_BUILT()

void ObjectMult::CmdStopMindControl(std::uint32_t otherAgentID) NOT_BUILT()

void ObjectMult::CmdStopAgentsUnderMindControl() NOT_BUILT()

void ObjectMult::CmdBodyguardedDialogue() NOT_BUILT()

void ObjectMult::RpcStopMindControl(std::uint32_t otherAgentID) NOT_BUILT()

void ObjectMult::RpcBodyguardedDialogue(std::string bodyguardedNeed) NOT_BUILT()

void ObjectMult::ObjectAction(std::uint32_t objectID, std::string myAction, ObjectActionExtras extras) NOT_BUILT()

void ObjectMult::InteractSuccess(Ref<PlayfieldObject> myObject) NOT_BUILT()

void ObjectMult::InteractFail(Ref<PlayfieldObject> myObject) NOT_BUILT()

void ObjectMult::DestroyObjectSimple(Ref<ObjectReal> myObjectReal) NOT_BUILT()

void ObjectMult::PlayObjectAnim(Ref<ObjectReal> myObject, std::string animType) NOT_BUILT()

void ObjectMult::ModifyStreamingObjectRealBool(Ref<ObjectReal> myObject, int valueCode) NOT_BUILT()

void ObjectMult::CmdObjectActionExtraObjectID(std::uint32_t objectID, std::string myAction,
    std::uint32_t extraObjectID) NOT_BUILT()

void ObjectMult::CmdInteract(std::uint32_t myNetID) NOT_BUILT()

void ObjectMult::CmdInteractSimpleObject(Vec2 objectPos) NOT_BUILT()

void ObjectMult::CmdInteractFar(std::uint32_t myNetID) NOT_BUILT()

void ObjectMult::CmdStopInteract(std::uint32_t myNetID) NOT_BUILT()

void ObjectMult::CmdStopInteractSimpleObject(Vec2 objectPos) NOT_BUILT()

void ObjectMult::CmdStartOperating() NOT_BUILT()

void ObjectMult::CmdStopOperating() NOT_BUILT()

void ObjectMult::CmdDestroyObjectSimple(Vec2 objectPos, bool destroyingDisappear) NOT_BUILT()

void ObjectMult::CmdDestroyHoistingObject(std::uint32_t myObjectID, bool doDisappear) NOT_BUILT()

void ObjectMult::CmdMakeNonFunctional(std::uint32_t objectID) NOT_BUILT()

void ObjectMult::RpcInteractFar(std::uint32_t myNetID, bool tempNoOperating) NOT_BUILT()

void ObjectMult::RpcStopInteract() NOT_BUILT()

void ObjectMult::RpcStopBushShaking(Vec2 objectPos) NOT_BUILT()

void ObjectMult::RpcMakeChestNonInteractable(std::uint32_t chestID) NOT_BUILT()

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

void ObjectMult::CmdTakeItemFromPlayerFail(std::uint32_t otherAgentID) NOT_BUILT()

void ObjectMult::CmdDestroyItemFromClient(std::uint32_t itemID) NOT_BUILT()

void ObjectMult::CmdNPCPickUp(std::uint32_t agentID, std::uint32_t itemID) NOT_BUILT()

void ObjectMult::CmdDepleteMelee(std::uint32_t agentID, int amount) NOT_BUILT()

void ObjectMult::CmdClientUseItem(int itemNetID, std::string itemName) NOT_BUILT()

void ObjectMult::RpcSubtractFromItemCount(std::string itemName, int amount) NOT_BUILT()

void ObjectMult::RpcItemFunction(std::string myItemName) NOT_BUILT()

void ObjectMult::RpcIdentifySyringe(std::string myEffect) NOT_BUILT()

void ObjectMult::RpcFillWaterPistol(std::string myStatusEffect) NOT_BUILT()

void ObjectMult::DestroyWall(Vec2 wallPos, Vec3 objectPos, bool burntDown, bool makeNoise,
    Ref<Agent> agentBody) NOT_BUILT()

void ObjectMult::ChangeLakeColor(Ref<Water> myLake, std::string lakeColor) NOT_BUILT()

void ObjectMult::ChangeLakeColor2() NOT_BUILT()

void ObjectMult::RpcSpillLiquid(Vec2 pos, std::string liquidType) NOT_BUILT()

void ObjectMult::RpcSpillOoze(Vec2 pos) NOT_BUILT()

void ObjectMult::RpcAgentSpillOil(Vec2 pos) NOT_BUILT()

void ObjectMult::RpcDestroyWindow(int posX, int posY) NOT_BUILT()

void ObjectMult::RpcTurnOffLights(int chunkID, bool onlyIndoors) NOT_BUILT()

void ObjectMult::RpcStreamingLoadedChunk(int chunkID, Vec2 chunkWorldPos) NOT_BUILT()

void ObjectMult::RpcStreamingDestroyedChunk(int chunkID, Vec2 chunkWorldPos) NOT_BUILT()

void ObjectMult::CmdBuildWall(Vec2 pos) NOT_BUILT()

void ObjectMult::RpcBuildWall(Vec2 pos) NOT_BUILT()

void ObjectMult::CmdRemoveWall(Vec2 pos) NOT_BUILT()

void ObjectMult::RpcRemoveWall(Vec2 pos) NOT_BUILT()

void ObjectMult::CmdBuildFloor(Vec2 pos) NOT_BUILT()

void ObjectMult::RpcBuildFloor(Vec2 pos) NOT_BUILT()

void ObjectMult::CmdRemoveFloor(Vec2 pos) NOT_BUILT()

void ObjectMult::RpcRemoveFloor(Vec2 pos) NOT_BUILT()

void ObjectMult::CmdBuildObject(Vec2 pos, std::string objectName) NOT_BUILT()

void ObjectMult::RpcBuildObject(Vec2 pos, std::string objectName) NOT_BUILT()

void ObjectMult::CmdRemoveObject(std::uint32_t objectNetID) NOT_BUILT()

void ObjectMult::RpcRemoveObject(std::uint32_t objectNetID) NOT_BUILT()

}  // namespace gorvanth
