#pragma once

#include <cstdint>

#include "net/object_mult_playfield.h"

namespace gorvanth {

enum class jobType;

constexpr float kNoExtraFloat = -999.0f;

/// What may travel with an object action.
struct ObjectActionExtras {
    std::string extraString;
    float extraFloat = kNoExtraFloat;
    std::uint32_t extraObjectID = 0;
};

/// The network hub of an agent: its replicated fields and every remote call made in its name.
/// `Cmd...` goes from a client to the server and `Rpc...` from the server to all clients. The wrappers without a prefix
/// choose between the two, and do nothing offline unless their comment says so.
class ObjectMult : public ObjectMultPlayfield {
public:
    ObjectMult();
    ~ObjectMult() override;

    // Replicated state. The flags and numbers inside the words are named by ObjectMultAgent.
    SYNCED_WORD(6, NumberWord, intsPack2)
    SYNCED_WORD(7, NumberWord, intsPack3)
    SYNCED_WORD(8, NumberWord, intsPack4)
    SYNCED_WORD(9, NumberWord, intsPack6)
    SYNCED_WORD(10, FlagWord, boolsPack)
    SYNCED_FIELD(11, std::string, equippedWeapon, setEquippedWeapon)
    SYNCED_FIELD(12, std::uint32_t, employerID, setEmployerID)
    SYNCED_FIELD(13, std::uint32_t, followingID, setFollowingID)
    SYNCED_FIELD(14, std::uint32_t, opponentID, setOpponentID)
    SYNCED_FIELD(15, std::string, randomSeedLetter, setRandomSeedLetter)
    SYNCED_FIELD(16, int, randomSeedNum, setRandomSeedNum)
    SYNCED_FIELD(17, std::string, serverVersion, setServerVersion)
    SYNCED_FIELD(18, Vec2, multPos, setMultPos)
    SYNCED_FIELD(19, std::string, gameCode, setGameCode)
    SYNCED_FIELD(20, std::string, bigQuestTarget1, setBigQuestTarget1)
    SYNCED_FIELD(21, std::string, bigQuestTarget2, setBigQuestTarget2)
    SYNCED_FIELD(22, std::string, originalName, setOriginalName)
    SYNCED_FIELD(23, std::string, playerUniqueID, setPlayerUniqueID)
    SYNCED_FIELD(24, std::string, agentName, setAgentName)
    SYNCED_FIELD(25, std::string, agentSkinName, setAgentSkinName)
    SYNCED_FIELD(26, std::string, agentDivceID, setAgentDivceID)
    SYNCED_FIELD(27, std::uint32_t, assignedObjectRealID, setAssignedObjectRealID)
    SYNCED_FIELD(28, int, currentHealth, setCurrentHealth)
    SYNCED_FIELD(29, std::string, bodyType, setBodyType)
    SYNCED_FIELD(30, std::string, realName, setRealName)
    SYNCED_FIELD(31, int, playerUniqueNum, setPlayerUniqueNum)
    SYNCED_FIELD(32, int, bigQuestObjectCount, setBigQuestObjectCount)

    // What this peer last sent or applied
    std::uint32_t previousEmployerID = 0;
    std::uint32_t previousFollowingID = 0;
    std::uint32_t previousOpponentID = 0;
    int previousOwnerID = 0;
    int previousPrisoner = 0;
    jobType previousJob = {};
    bool previousGhost = false;
    bool previousFrozen = false;
    bool previousBurnt = false;
    bool previousShrunk = false;
    bool previousDiminutive = false;
    bool previousShirtless = false;
    bool previousPantsless = false;
    bool previousKnockedOut = false;
    bool previousArrested = false;
    bool previousTripped = false;
    bool previousJumped = false;
    bool previousFellInHole = false;
    bool previousHidden = false;
    bool previousNetworkTransformOff = false;
    bool previousChargingSpecialLunge = false;
    bool previousChargingSpecialCharge = false;
    float previousHealth = 0.0f;
    float previousHealthMax = 0.0f;
    Array<std::string, 4> previousQuestStatus;

    // Abilities and combat
    bool chargingSpecialLunge = false;
    bool chargingSpecialCharge = false;
    Ref<Agent> mindControlOpponent;
    Ref<Agent> gettingBitByAgent;
    Vec3 tempTeleportOldPos;
    int provideRotationCount = 0;
    bool didSetRelPlayer2 = false;
    bool didSetRelPlayer3 = false;
    bool didSetRelPlayer4 = false;

    // Level-load handshake
    bool retrievedLoadLevelStuff = false;
    bool gotLoadLevelStuff3 = false;
    bool gotLoadLevelStuff4 = false;
    bool gotLoadLevelStuff5 = false;
    bool gotReadyForObjects = false;
    bool gotPlayerReady = false;
    bool gotGameState = false;
    bool setupRetrieveLoadLevelStuff3 = false;
    bool setupRetrieveLoadLevelStuff4 = false;
    bool completedRebuildChangedObjectsOverTime = false;
    static constexpr int kPingTimeLimit = 30;  ///< seconds
    int timeLimitForPing = kPingTimeLimit;

    // Missions received on joining, by mission slot
    int totalQuests = 0;
    int questsRetrieved = 0;
    int questsRetrievedStarting = 0;
    bool gotAllQuests = false;
    Array<bool, 4> retrievedQuestGiver = {};
    Array<bool, 4> retrievedQuestEnder = {};
    Array<bool, 4> retrievedQuestTarget1 = {};
    Array<bool, 4> retrievedQuestTarget2 = {};
    Array<bool, 4> retrievedQuestTarget3 = {};

    // Level end, deaths and character changes
    bool startedWaitForEveryoneToFinishLevelTimeout = false;
    bool finishedLevelAll = false;
    bool doingFinalCheckBeforeSceneChange = false;
    bool waitingForEveryoneToDie = false;
    bool allDead = false;
    bool waitingForClientCharacterSelection = false;
    List<Ref<Agent>> pauseEndLevelCountdowns;
    std::string firstCharacter;
    std::string setNewChar1;
    std::string setNewChar2;
    std::string setNewChar3;
    std::string setNewChar4;

    // Batched until the end of the frame
    Shared<InvItem> endOfFrameWeapon;
    Shared<InvItem> endOfFrameArmor;
    Shared<InvItem> endOfFrameArmorHead;
    bool equipSfx = false;
    bool destroyingWallsEndOfFrame = false;
    bool destroyingWallsBurntDown = false;
    bool destroyingWallsMakeNoise = false;
    float timeDestroyingWallsEndOfFrame = 0.0f;
    Ref<Agent> destroyingWallsAgentBody;
    List<Vec2> destroyingWallsPos;
    List<Vec2> destroyingWallsObjectPos;

    RoutineHandle operatingFailSafe;
    List<std::uint64_t> steamFriendList;

    /// Resets the hub of a pooled agent. `ObjectMultPlayfield::RevertAllVars` is a separate step.
    void RevertAllVars();
    void UpdateObjectMult();
    /// The agent's network id when it is this client's own player; 0 on the server and offline.
    std::uint32_t IsFromClient() const;

    // Rules that also run offline
    int FindShakedownAmount(int shookDownNum) const;
    void AddShakedownPerson(Ref<Agent> shookDownAgent, int shakedownAmount, bool playSound);
    Routine AddShakedownPerson2();
    void RemoveShakedownPerson(Ref<Agent> shookDownAgent, int shakedownAmount);
    void BodyguardedDialogue(Ref<Agent> bodyguardedAgent);
    void MechDisappear();
    void SkinChange();
    void SetRelPlayer(int myPlayerNum, int myRel);
    static std::string GetRelFromInt(int relType);

    // Connection, skins and administration
    void PingServerRegularly();
    void CheckTimeSinceLastPing();
    void DeviceIDChange();
    void CmdDeviceID(std::string id);
    void SetCustomAgentData(Ref<Agent> otherAgent);
    void KickPlayer(std::string myMessage, bool isBanned);
    void KickPlayerNum(int myNum, bool isBanned);
    void KickPlayerUID(std::uint64_t userId, bool isBanned);
    void UnbanPlayerUID(std::uint64_t userId);
    void TellEveryoneHostID(std::uint64_t hostId);
    void HostDoSuicide();
    void CmdSkin(std::string name, std::string uniqueId);
    void CmdNeedSkin();
    void CmdHandleAddQuest(std::string questAgentName, int questPoint, std::string questDescription, int extraParam);
    void CmdHandleAddQuest(std::string questType, int level, int points, std::string description);
    void RpcServerQuit();
    void RpcClearPlayerData(int playerColor);
    void RpcCantPressGameplayButtons(bool cantPress, std::string myType);

    // Chat and speech
    void SendChatAnnouncement(std::string myMessage, std::string myMessage2, std::string myMessage3,
                              int myMessage4 = 0);
    void SendChatMessage(std::string myMessage);
    void SendChatMessageEmote(std::string myMessage);
    void JustSendMessage(std::string myMessage);
    void ShowChatMessagePersonal(std::string myMessage);
    void ShowChatCommand(std::string myMessage);
    static std::string GetChatPlayerColor(int myPlayerColor);
    void CmdSendChatAnnouncement(std::string myMessage, std::string myMessage2, std::string myMessage3, int myMessage4);
    void RpcSendChatAnnouncement(std::string myMessage, std::string myMessage2, std::string myMessage3, int myMessage4);
    void CmdSayDialogue(std::string type, bool importantText, std::uint32_t agentNetID);
    void RpcSayDialogue(std::string type, bool importantText, std::uint32_t myNetID);
    void RpcSay(std::string myDialogue, bool importantText);

    // Entering and leaving levels
    void CmdRetrieveUsedChunks();
    void CmdRetrieveLoadLevelStuff();
    void CmdReadyForObjects();
    void CmdPlayerReady(float myHealth, bool myGhost);
    void RpcLevelTransition();
    void SwitchCameraAtExit();
    void CmdSwitchCameraForNetworkVisibility(int myPlayerColor);
    void FinishLevel();
    /// A client at the arcade mode's last exit asks the server to end the run.
    void CmdRunOver();
    Routine WaitForEveryoneToFinishLevel();
    void ResetLevelStatsRealMult(std::string floorName);
    void CmdFinishLevelRealMult();
    void CmdTellServerEndLevelTimer(bool isOn);
    void CmdExitLevel();
    void RpcFinishLevelAll();
    void RpcFloorComplete();
    void NextLevel();
    void ContinueGame();
    void RestartGame(int myLevel);
    void HostDoRestartGame(int levelCode);
    void QuitToMainMenu();
    void WaitForEveryoneToDie();
    void AllDead(bool suicided);
    void RpcSuicide(bool demoOver);
    void CmdGetContinues();

    // Level events and endings
    void LevelFeelingEvent(int eventNum);
    void StopClock();
    void RpcEndLevelFeeling();
    void RpcSpawnBombFalling(Vec3 bombPos);
    void RpcStartEndingCinematic();
    void RpcStartEndingCinematic2();
    void CmdSetMayorTurnover(std::string myTurnover);

    // Missions
    void AcceptQuest();
    void CompleteQuest();
    void CheckForQuestMarkerTransition(Shared<Quest> quest);
    void PlayQuestNotification(std::string notificationType, Shared<Quest> myQuest, Ref<Agent> myPlayer,
                               std::string extraString);
    void CmdOpenQuestSheet();
    void CmdAddBigQuestPoints(std::string pointsType);
    void RpcUpdateQuest(std::string newState);
    void RpcCreateBigQuestMarker(std::uint32_t myPlayerID, std::string questMarkerType, bool extraVar);
    void RpcRecreateQuestMarker(std::uint32_t objectID);
    void RpcDestroyQuestMarker(std::uint32_t questMarkerObjectID);

    // Characters and starting followers
    void CharacterSelected(std::string characterName);
    void LoadSavedClient();
    void LoadedMutators();
    void SetNewCharacterEveryLevel();
    void StartWithFollowers();
    void StartWithFollowers2();
    void StartWithFollowersBodyguard();
    void StartWithFollowersMech();
    void CmdForceShowCharacterSelect(std::string floorName);
    void RpcForceShowCharacterSelect();
    void CmdForceHideCharacterSelect();
    void RpcForceHideCharacterSelect();
    void CmdCheckIfOnHomeBaseCharacterSelect();
    void RpcFinalCheckBeforSceneChange();
    void RpcCancelFinalCheckBeforeSceneChange();

    // Unlocks, points and statistics
    void RpcUnlock(std::string unlockName, std::string unlockType);
    void RpcUnlockEarly(std::string unlockName, std::string unlockType);
    void RpcUnlockAll(std::string unlockName, std::string unlockType);
    void RpcUnlockAllEarly(std::string unlockName, std::string unlockType);
    void RpcUnlockProgressAll(std::string unlockName, std::string unlockType);
    void RpcAddNuggets(int nuggetNum);
    void RpcAddSkillPoints(std::string pointsType, int extraNum);
    void RpcAddToStatInt(std::string statName, int numPoints);
    void RpcAddToStatBool(std::string statName, bool trueFalse);
    void RpcChangeElectionPoints(std::uint32_t myAgentID);
    void RpcChangeMainElectionScore(int numPoints);
    void RpcGiveMissionElectionBonus();

    // Movement and attacks
    void ProvideWalkingToServer();
    void ProvideRotationToServer();
    void Jump(bool stomping);
    void MultAttackMelee(Ref<PlayfieldObject> aimObject, bool specialAbility, bool specialLunge = false);
    void MultAttackProjectile(Ref<PlayfieldObject> aimObject, Ref<Bullet> bullet, bool specialAbility, bool silenced,
                              bool rubber, int NPCAngle);
    void MultAttackProjectileMore(Ref<PlayfieldObject> aimObject, List<Ref<Bullet>> bulletList, bool specialAbility,
                                  bool silenced, bool rubber);
    void StopHoldAttack();
    void SendHoldAttackAimPoint(Vec2 myAimPoint);
    void ThrowItem(Ref<PlayfieldObject> aimObject, bool noMoreLeft, Shared<InvItem> myItem);
    void SpecialAbility(std::string myAction, Ref<PlayfieldObject> affectedObject, std::string extraString = "");
    void RpcStopSpecialAbility(std::string myAction);
    void CmdGoUnderwater();
    void CmdLandOnLand();
    void RpcStartedFireGhostBlaster();
    void RpcKnockBack(float myAngle, float strength, bool offset, std::uint32_t otherAgentNetID, Vec2 myVelocity);

    // Hits that a client reports. The NPC forms are for an NPC that it drives.
    void CmdMeleeHitAgent(std::uint32_t otherAgentNetID, Vec2 knockToPosition, int knockBackStrength,
                          Vec2 otherAgentPos, Vec2 myVelocity);
    void CmdMeleeHitAgentNPC(std::uint32_t myAgentNetID, std::uint32_t otherAgentNetID, Vec2 knockToPosition,
                             int knockBackStrength, Vec2 otherAgentPos, Vec2 myVelocity);
    void CmdMeleeHitMelee(std::uint32_t otherAgentNetID, Vec2 knockToPosition, int knockBackStrength,
                          Vec2 otherAgentPos, Vec2 myVelocity);
    void CmdMeleeHitMeleeNPC(std::uint32_t myAgentNetID, std::uint32_t otherAgentNetID, Vec2 knockToPosition,
                             int knockBackStrength, Vec2 otherAgentPos, Vec2 myVelocity);
    void CmdMeleeHitObjectReal(std::uint32_t otherObjectNetID);
    void CmdMeleeHitObjectRealNPC(std::uint32_t myAgentNetID, std::uint32_t otherObjectNetID);
    void CmdMeleeHitItem(std::uint32_t itemNetID, Vec2 knockToPosition, int knockBackStrength, Vec2 itemPos,
                         Vec2 myVelocity);
    void CmdMeleeHitItemNPC(std::uint32_t myAgentNetID, std::uint32_t itemNetID, Vec2 knockToPosition,
                            int knockBackStrength, Vec2 itemPos, Vec2 myVelocity);
    void CmdMeleeHitWall(Vec2 wallPos);
    void CmdMeleeHitWallNPC(std::uint32_t myAgentNetID, Vec2 wallPos);
    void CmdMeleeHitAftermath(std::uint32_t otherAgentNetID, std::string meleeType);
    void RpcMeleeHitAftermath(std::uint32_t otherAgentNetID, std::string meleeType);
    void RpcMeleeHitObjectFake(std::uint32_t objectID);
    void CmdBulletHitAgent(std::uint32_t otherAgentNetID, int bulletNetID, Vec2 knockToPosition, int knockBackStrength,
                           Vec2 otherAgentPos, Vec2 myVelocity);
    void CmdBulletHitAgentNPC(std::uint32_t myAgentID, std::uint32_t otherAgentNetID, int bulletNetID,
                              Vec2 knockToPosition, int knockBackStrength, Vec2 otherAgentPos, Vec2 myVelocity);
    void CmdBulletHitAgentTickEnd(std::uint32_t otherAgentNetID, int bulletNetID, int tickEndDamage,
                                  Vec2 knockToPosition, int knockBackStrength, Vec2 otherAgentPos);
    void CmdBulletHitAgentTickEndNPC(std::uint32_t myAgentID, std::uint32_t otherAgentNetID, int bulletNetID,
                                     int tickEndDamage, Vec2 knockToPosition, int knockBackStrength,
                                     Vec2 otherAgentPos);
    void CmdBulletHitObjectReal(std::uint32_t otherObjectNetID, int bulletNetID);
    void CmdBulletHitObjectRealNPC(std::uint32_t myAgentID, std::uint32_t otherObjectNetID, int bulletNetID);
    void CmdBulletHitItem(std::uint32_t itemNetID, int bulletNetID);
    void CmdBulletHitItemNPC(std::uint32_t myAgentID, std::uint32_t itemNetID, int bulletNetID);
    void CmdBulletHitFire(std::uint32_t fireNetID, int bulletNetID);
    void CmdBulletHitFireNPC(std::uint32_t myAgentID, std::uint32_t fireNetID, int bulletNetID);
    void CmdAgentTouchAgent(std::uint32_t otherAgentID);
    void CmdAgentTouchAgent2(std::uint32_t otherAgentID, Vec2 knockToPosition, int knockBackStrength,
                             Vec2 otherAgentPos, Vec2 myVelocity);
    void CmdAgentTouchAgent3(std::uint32_t otherAgentID, Vec2 knockToPosition, int knockBackStrength,
                             Vec2 otherAgentPos, float specificAngle, Vec2 myVelocity);
    void CmdExplosionHitObject(std::uint32_t objectID, int explosionNetID);
    void CmdExplosionHitObject2(std::uint32_t objectID, int explosionNetID, Vec3 knockToPosition, int knockBackStrength,
                                Vec3 otherObjectPos, Vec2 myVelocity);
    void CmdDamageObject(std::uint32_t objectID, int damageVal);
    void CmdDamageObjectNPC(std::uint32_t agentID, std::uint32_t objectID, int damageVal);
    void CmdDamageSimpleObject(Vec2 objectPos, int damageVal);
    void RpcDamageSimpleObject(Vec2 objectPos, int damageVal);

    // Stats, health, traits and status effects
    void SetStrength(int strengthNum);
    void SetAccuracy(int accuracyNum);
    void SetEndurance(int enduranceNum);
    void SetSpeed(int speedNum);
    void ChangeHealth(float healthNum, Ref<PlayfieldObject> damagerObject, std::uint32_t cameFromClient,
                      float finalHealthNum);
    void ChangeHealthMax();
    void ChangePlayerHealthBar();
    void AgentFlash();
    void AddTrait(std::string traitName);
    void RemoveTrait(std::string traitName);
    void AddTraitsPlayerStart();
    void AddStatusEffect(std::string statusEffectName, bool showText, Ref<Agent> causingAgent,
                         std::uint32_t cameFromClient, bool dontPrevent, int specificTime);
    void RemoveStatusEffect(std::string statusEffectName, bool showText, std::uint32_t cameFromClient);
    void BecomeHidden();
    void BecomeNotHidden();
    void EnterBox();
    void ExitBox();
    void CmdAddSpecialAbility(std::string abilityName);
    void CmdRetrieveTraits(std::uint32_t myAgentID);
    void CmdAddStatusEffectNPC(std::uint32_t agentID, std::string statusEffectName, std::uint32_t causingAgentID,
                               bool showText, bool dontPrevent, int specificTime);
    void CmdBecomeSuperSpecial();
    void CmdSetSuperSpecial(bool isSuperSpecial);
    void CmdGiveFollowersHealth(int healthNum);
    void RpcChangeHealthFromServer(int healthNum);
    void RpcAddStatusEffectSpecial(std::string statusEffectName, std::uint32_t causingAgentID, bool showText,
                                   std::uint32_t cameFromClient, bool dontPrevent);
    void RpcAddShakedownPerson(std::uint32_t shookDownAgentID, int shakedownAmount, bool playSound);
    void RpcRemoveShakedownPerson(std::uint32_t shookDownAgentID, int shakedownAmount);

    // Teleporting, dying and coming back
    void Teleport(Vec3 pos, Vec3 oldPos, bool bringOthers, bool enteringBuilding);
    void TeleportEffects(Vec3 pos);
    void TeleportReturnEffects(Vec3 pos);
    void Gib(int gibType);
    void Disappear();
    void DisappearEndOfLevel();
    void SetupDeath(bool knockedOut, bool arrested, bool resurrect, bool noSFX = false);
    void RespawnAsGhost();
    void ReturnFromGhost(int myHealth);
    void Resurrect();
    void FellInHole();
    void CmdDieAfterKnockout();
    void CmdMechDisappear();
    void RpcTeleportToLocation(Vec3 pos);
    void RpcFellInHoleReturnNPC();
    void RpcDisappearNoDead();
    void RpcDestroyExtraLight();

    // Spawning
    void SpawnExplosion(Ref<Explosion> myExplosion);
    void SpawnFire(Ref<Fire> myFire, Ref<Agent> fireAgent, Vec2 firePos, Ref<Node> burningObject, bool noObject,
                   bool oilFire, bool neverGoOut);
    void SpawnGas(Ref<Gas> myGas, Ref<PlayfieldObject> gasObject, Vec2 gasPos, List<std::string> gasContents,
                  Ref<Agent> gasAgent);
    void SpawnNoise(Vec3 noisePos, float noiseVolume, std::uint32_t sourceObjectID, std::string noiseType,
                    std::uint32_t searchAgentSourceID, bool dontAttract, std::uint32_t targetAgentID);
    void SpawnScreenEffect(std::string effectName);
    void CmdSpawnAgent(Vec2 spawnLocation, std::uint32_t cameFromAgentID, std::string agentType, std::string spawnType);
    void CmdSpawnAssassins(int myDebt);
    void CmdFireAddTimesDamaged(std::uint32_t fireID, int myTimes);
    void CmdDestroyFire(std::uint32_t fireID, bool puttingOut);
    void RpcSpawnParticleEffect(std::string effectName, Vec2 effectPos);

    // Relationships, ownership and followers
    void SetRel(Ref<Agent> otherAgent, std::string newRel, bool mustSendToClient = false);
    void RpcSetRel(std::uint32_t otherAgentID, int relType, bool justHitByAgent3);
    void OwnCheck(Ref<Node> affectedObject, std::string ownCheckType, int strikes, Ref<Fire> fire);
    void OwnCheckPosition(Vec2 myPosition, int strikes);
    void ChangeSlaveOwners(Ref<Agent> myAgent);
    void SetGangMugging();
    void SetGangMuggingOff();
    void SetCopBotAccosting();
    void SetCopBotAccostingOff();
    void CmdOwnCheckSlaveOwners(std::uint32_t slaveID);
    void CmdFreeSlave(std::uint32_t myAgentID);
    void CmdEnslaveAnnoy(std::uint32_t agentNetID, bool legallyEnslaving);
    void CmdFollowerAlert(std::uint32_t otherAgentID);
    void CmdAgentGoHere(std::uint32_t agentID, Vec2 goPos, std::string jobType);
    void CmdAgentAttack(std::uint32_t agentID, std::uint32_t enemyID);
    void CmdMindControl(std::uint32_t otherAgentID);
    void CmdStopMindControl(std::uint32_t otherAgentID);
    void CmdStopAgentsUnderMindControl();
    void CmdBodyguardedDialogue();
    void RpcStopMindControl(std::uint32_t otherAgentID);
    void RpcBodyguardedDialogue(std::string bodyguardedNeed);

    // Objects and interactions
    void ObjectAction(std::uint32_t objectID, std::string myAction, ObjectActionExtras extras = {});
    void InteractSuccess(Ref<PlayfieldObject> myObject);
    void InteractFail(Ref<PlayfieldObject> myObject);
    void DestroyObjectSimple(Ref<ObjectReal> myObjectReal);
    void PlayObjectAnim(Ref<ObjectReal> myObject, std::string animType);
    void ModifyStreamingObjectRealBool(Ref<ObjectReal> myObject, int valueCode);
    void CmdObjectActionExtraObjectID(std::uint32_t objectID, std::string myAction, std::uint32_t extraObjectID);
    void CmdInteract(std::uint32_t myNetID);
    void CmdInteractSimpleObject(Vec2 objectPos);
    void CmdInteractFar(std::uint32_t myNetID);
    void CmdStopInteract(std::uint32_t myNetID);
    void CmdStopInteractSimpleObject(Vec2 objectPos);
    void CmdStartOperating();
    void CmdStopOperating();
    void CmdDestroyObjectSimple(Vec2 objectPos, bool destroyingDisappear);
    void CmdDestroyHoistingObject(std::uint32_t myObjectID, bool doDisappear);
    void CmdMakeNonFunctional(std::uint32_t objectID);
    void RpcInteractFar(std::uint32_t myNetID, bool tempNoOperating);
    void RpcStopInteract();
    void RpcStopBushShaking(Vec2 objectPos);
    void RpcMakeChestNonInteractable(std::uint32_t chestID);

    // Items and equipment
    void AddItem(Shared<InvItem> invItem, int fromClientOrServer);
    void GiveItem(Shared<InvItem> invItem, Ref<Agent> otherAgent);
    void TakeItemFromPlayer(Shared<InvItem> invItem, int stoleItemCount, Ref<Agent> otherAgent);
    void DropItem(Shared<InvItem> invItem, int amountToDrop, bool actionsAfterDrop, Vec2 teleportingItemLocation);
    void SpillMultipleItems(List<Shared<InvItem>> items);
    void DestroyInvItem(Shared<InvItem> myItem);
    void DestroyInvItemByName(Shared<InvItem> myItem);
    void AddItemsPlayerStart();
    void EquipItem(Shared<InvItem> invItem, bool sfx);
    void UnequipItem(Shared<InvItem> invItem);
    void HideGun();
    void TakeItemFromChest(Ref<ObjectReal> myChest, std::string itemName);
    void TakeItemFromShop(Ref<Agent> myAgent, std::string itemName, bool specialDatabase);
    void TakeItemFromAgent(Ref<Agent> myAgent, std::string itemName);
    void CmdTakeItemFromPlayerFail(std::uint32_t otherAgentID);
    void CmdDestroyItemFromClient(std::uint32_t itemID);
    void CmdNPCPickUp(std::uint32_t agentID, std::uint32_t itemID);
    void CmdDepleteMelee(std::uint32_t agentID, int amount);
    void CmdClientUseItem(int itemNetID, std::string itemName);
    void RpcSubtractFromItemCount(std::string itemName, int amount);
    void RpcItemFunction(std::string myItemName);
    void RpcIdentifySyringe(std::string myEffect);
    void RpcFillWaterPistol(std::string myStatusEffect);

    // Edits of the world
    void DestroyWall(Vec2 wallPos, Vec3 objectPos, bool burntDown, bool makeNoise, Ref<Agent> agentBody);
    void BuildWall(Vec2 pos);
    void RemoveWall(Vec2 pos);
    void BuildFloor(Vec2 pos);
    void RemoveFloor(Vec2 pos);
    void BuildObject(Vec2 pos, std::string myObjectName);
    void RemoveObject(Ref<ObjectReal> myObject);
    void ChangeLakeColor(Ref<Water> myLake, std::string lakeColor);
    void ChangeLakeColor2();
    void RpcSpillLiquid(Vec2 pos, std::string liquidType);
    void RpcSpillOoze(Vec2 pos);
    void RpcAgentSpillOil(Vec2 pos);
    void RpcDestroyWindow(int posX, int posY);
    void RpcTurnOffLights(int chunkID, bool onlyIndoors);
    void RpcStreamingLoadedChunk(int chunkID, Vec2 chunkWorldPos);
    void RpcStreamingDestroyedChunk(int chunkID, Vec2 chunkWorldPos);

    // Build-mode edits: a client asks the host, and the host tells every client
    void CmdBuildWall(Vec2 pos);
    void RpcBuildWall(Vec2 pos);
    void CmdRemoveWall(Vec2 pos);
    void RpcRemoveWall(Vec2 pos);
    void CmdBuildFloor(Vec2 pos);
    void RpcBuildFloor(Vec2 pos);
    void CmdRemoveFloor(Vec2 pos);
    void RpcRemoveFloor(Vec2 pos);
    void CmdBuildObject(Vec2 pos, std::string objectName);
    void RpcBuildObject(Vec2 pos, std::string objectName);
    void CmdRemoveObject(std::uint32_t objectNetID);
    void RpcRemoveObject(std::uint32_t objectNetID);

private:
    void resetReplicatedFields();
    void resetChangeDetectors();
    void resetSessionProgress();
    void resetBatches();
};

}  // namespace gorvanth
