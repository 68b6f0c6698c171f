/*
 * Declares the hub through which an agent's state and actions cross the network, with two small
 * records that it uses. State travels in synced words and fields, and the `previous...` members
 * remember what was last sent or applied. Actions travel as remote calls: a wrapper takes live
 * objects, a `Cmd`, `Rpc` or `Target` sender carries ids, names and plain values in their place,
 * and the `On...` method of the same name acts on arrival. Work that must wait for a spawn, a
 * level load or the end of a frame runs in methods that return `Routine`. `RevertAllVars` returns
 * the hub to its resting state for reuse.
 */
#pragma once

#include <cstdint>

#include "net/object_mult_playfield.h"

namespace gorvanth {

// A scoped enum declared without a base has `int` beneath it and is complete at once. That is why
// `previousJob` can be a member held by value without the enumerators being known here. The full
// definitions must keep `int` as the underlying type, or they would clash with these lines.
enum class jobType;
enum class wallMaterialType;
enum class floorMaterialType;
// Declared only, which is enough for parameter types and references. A source file that defines or
// calls a method taking one of these by value needs the full definition first.
struct BannedPlayerInfo;
struct ByteArray;
struct Quaternion;
struct ItemWire;

// Stands for "no number sent" in an object action. It is a whole number that a float holds
// exactly, so a plain comparison finds it. An action cannot use -999 as a real value, because the
// two would look the same.
constexpr float kNoExtraFloat = -999.0f;

/// What may travel with an object action.
struct ObjectActionExtras {
    // The defaults are the resting values: an empty text, `kNoExtraFloat` and object id 0.
    // `ObjectAction` takes a default-made record when its caller has nothing to add. The remote
    // calls exist in several forms, with none, one or two of these values, so the common action
    // without extras stays short.
    std::string extraString;
    float extraFloat = kNoExtraFloat;
    std::uint32_t extraObjectID = 0;
};

/// An equip as a client's command names it, held by the server until it can be judged.
struct HeldEquip {
    // Owns copies of its texts, so the record stays valid after the command that brought it has
    // returned. The contents are plain strings here, while the command with contents carries
    // optional ones, so an absent entry has no form of its own in this record.
    std::string command;
    std::string itemName;
    List<std::string> contents;
    bool sfx = false;
};

/// The network hub of an agent: its replicated fields and every remote call made in its name.
/// `Cmd...` goes from a client to the server and `Rpc...` from the server to all clients. The wrappers without a prefix
/// choose between the two, and do nothing offline unless their comment says so.
class ObjectMult : public ObjectMultPlayfield {
public:
    // Takes nothing, so the agent has to be linked afterwards. `IsFromClient` on a client,
    // `RevertAllVars` and the other methods that go through `agent` depend on that link.
    ObjectMult();
    ~ObjectMult() override;

    // Replicated state. The flags and numbers inside the words are named by ObjectMultAgent.
    SYNCED_WORD(6, NumberWord, intsPack2)
    SYNCED_WORD(7, NumberWord, intsPack3)
    SYNCED_WORD(8, NumberWord, intsPack4)
    SYNCED_WORD(9, NumberWord, intsPack6)
    SYNCED_WORD(10, FlagWord, boolsPack)
    SYNCED_FIELD(11, std::string, equippedWeapon)
    SYNCED_FIELD(12, std::uint32_t, employerID)
    SYNCED_FIELD(13, std::uint32_t, followingID)
    SYNCED_FIELD(14, std::uint32_t, opponentID)
    SYNCED_FIELD(15, std::string, randomSeedLetter)
    SYNCED_FIELD(16, int, randomSeedNum)
    SYNCED_FIELD(17, std::string, serverVersion)
    SYNCED_FIELD(18, Vec2, multPos)
    SYNCED_FIELD(19, std::string, gameCode)
    SYNCED_FIELD(20, std::string, bigQuestTarget1)
    SYNCED_FIELD(21, std::string, bigQuestTarget2)
    SYNCED_FIELD(22, std::string, originalName)
    SYNCED_FIELD(23, std::string, playerUniqueID)
    SYNCED_FIELD(24, std::string, agentName)
    SYNCED_FIELD(25, std::string, agentSkinName)
    SYNCED_FIELD(26, std::string, agentDivceID)
    SYNCED_FIELD(27, std::uint32_t, assignedObjectRealID)
    SYNCED_FIELD(28, int, currentHealth)
    SYNCED_FIELD(29, std::string, bodyType)
    SYNCED_FIELD(30, std::string, realName)
    SYNCED_FIELD(31, int, playerUniqueNum)
    SYNCED_FIELD(32, int, bigQuestObjectCount)

    // What this peer last sent or applied
    std::uint32_t previousEmployerID = 0;
    // These ids start at 0, the value that a reset writes into the synced fields of the same
    // names. A fresh or reset hub therefore shows no difference to act on until a real id arrives.
    std::uint32_t previousFollowingID = 0;
    std::uint32_t previousOpponentID = 0;
    // Signed, unlike the network ids above, because owner and prisoner are kept as plain numbers
    // in the packed words and are set there through functions taking `int`.
    int previousOwnerID = 0;
    int previousPrisoner = 0;
    // Starts as the enumerator of value 0. The packed words hold the job as an `int`, so comparing
    // the two needs a conversion.
    jobType previousJob = {};
    // From here to the two charging flags, each member remembers one yes-or-no state so that a
    // change can be told from a repeat. `resetChangeDetectors` lists these members one by one, so
    // a flag added here must be added there too.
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
    // These two mirror `chargingSpecialLunge` and `chargingSpecialCharge` below. `RevertAllVars`
    // clears the live pair and the remembered pair in the same call, so that they agree
    // afterwards.
    bool previousChargingSpecialLunge = false;
    bool previousChargingSpecialCharge = false;
    // Health is remembered as a float, while the synced `currentHealth` is an `int`. Comparing the
    // two directly would report a change for any fraction, as with 52.5 against 52.
    float previousHealth = 0.0f;
    float previousHealthMax = 0.0f;
    // One text for each of four missions. The packed words hold the same four states as numbers,
    // set through `setQuestStatus1` to `setQuestStatus4`, so the two sides have to be translated
    // before they can be compared. The index runs from 0 to 3 while the setters count from 1.
    Array<std::string, 4> previousQuestStatus;

    // Abilities and combat
    bool chargingSpecialLunge = false;
    bool chargingSpecialCharge = false;
    // Set on the peers through two separate calls, one that carries an agent's id and one that
    // clears the reference. It can be empty, and `RevertAllVars` empties it.
    Ref<Agent> mindControlOpponent;
    Ref<Agent> gettingBitByAgent;
    Vec3 tempTeleportOldPos;
    // Counts within one life of the hub only, as `RevertAllVars` sets it back to 0.
    int provideRotationCount = 0;
    int assassinsSentOnFloor = -1;  ///< the floor on which the server last sent this player's assassins
    /// Spawned by the server at this client's asking to follow its player, and not yet in its following.
    List<Ref<Agent>> followersOnTheirWay;
    // One flag for each of the relation numbers that the packed words hold for players 2, 3 and 4.
    // The numbers go back to 0 in `resetPackedState` and the flags in `RevertAllVars`, so a
    // relation of 0 together with a false flag means that nothing was set yet.
    bool didSetRelPlayer2 = false;
    bool didSetRelPlayer3 = false;
    bool didSetRelPlayer4 = false;

    // Level-load handshake
    bool retrievedLoadLevelStuff = false;
    // The numbers match those of the request and answer calls further down, such as
    // `CmdRetrieveLoadLevelStuff3` and its `Target` answer. The first step has no number, and no
    // step is called 2, so the order is: unnumbered, 3, 4, 5.
    bool gotLoadLevelStuff3 = false;
    bool gotLoadLevelStuff4 = false;
    bool gotLoadLevelStuff5 = false;
    // Readiness is kept in separate flags because the answers come as separate calls,
    // `TargetReadyForObjects` and `TargetPlayerReady`, and one may be in while the other is still
    // awaited.
    bool gotReadyForObjects = false;
    bool gotPlayerReady = false;
    bool gotGameState = false;
    // Kept apart from the `got...` flags of steps 3 and 4: two flags exist for each of these
    // steps, so one of them alone does not describe the step. Both kinds are cleared by
    // `resetSessionProgress`.
    bool setupRetrieveLoadLevelStuff3 = false;
    bool setupRetrieveLoadLevelStuff4 = false;
    bool completedRebuildChangedObjectsOverTime = false;
    static constexpr int kPingTimeLimit = 30;  ///< seconds
    // Held in a member and not read from the constant directly, so that a hub can be given another
    // limit for a while. `resetSessionProgress` brings it back to 30.
    int timeLimitForPing = kPingTimeLimit;

    // Missions received on joining, by mission slot
    int totalQuests = 0;
    // Missions arrive one for each call, and each call repeats the total number. The count of
    // those received can so be held against `totalQuests` at any point, whichever mission came
    // last.
    int questsRetrieved = 0;
    int questsRetrievedStarting = 0;
    // Set apart from the counters because the end of the series has its own call,
    // `TargetGotAllQuests`. A floor without missions can then be finished as well, where the
    // counters would stay at 0.
    bool gotAllQuests = false;
    // These five arrays are indexed by the same mission slot, from 0 to 3. A mission names up to
    // five network objects, its giver, its ender and three targets, and each may appear on the
    // client at its own time, so each has its own flag. The empty braces start all four entries at
    // false.
    Array<bool, 4> retrievedQuestGiver = {};
    Array<bool, 4> retrievedQuestEnder = {};
    Array<bool, 4> retrievedQuestTarget1 = {};
    Array<bool, 4> retrievedQuestTarget2 = {};
    Array<bool, 4> retrievedQuestTarget3 = {};

    // Level end, deaths and character changes
    bool startedWaitForEveryoneToFinishLevelTimeout = false;
    /// A client's own player, taken up from its saved run, whose character and items the server has not been told
    /// of yet: its equips wait, since the server's copy holds none of what they name.
    bool restoredKitUntold = false;
    // The flags down to `waitingForClientCharacterSelection` belong to one ending. They are reset
    // as a group by `resetSessionProgress`; one left true would carry the end of the last floor
    // into the next session.
    bool finishedLevelAll = false;
    bool doingFinalCheckBeforeSceneChange = false;
    bool waitingForEveryoneToDie = false;
    bool allDead = false;
    bool waitingForClientCharacterSelection = false;
    // A list and not a counter, so an agent that is waited for can be taken out by itself when its
    // five seconds are over. The end-of-level countdown has somebody to wait for while the list is
    // not empty.
    List<Ref<Agent>> pauseEndLevelCountdowns;
    std::string firstCharacter;
    // The characters of the four players for the next floor, in player order. They arrive together
    // in `TargetSetNewCharacterEveryLevel`, as four texts in the same order. Empty means that none
    // was set, which is also what a reset leaves.
    std::string setNewChar1;
    std::string setNewChar2;
    std::string setNewChar3;
    std::string setNewChar4;

    // Batched until the end of the frame
    Shared<InvItem> endOfFrameWeapon;
    // There is one place each for weapon, armour and headpiece. A second item of the same kind in
    // the same frame replaces the first, so the frame's end sees just the last one.
    Shared<InvItem> endOfFrameArmor;
    Shared<InvItem> endOfFrameArmorHead;
    // One flag for the three items above, so a sound asked for with one of them cannot be told
    // from a sound asked for with another.
    bool equipSfx = false;
    /// A client's equips that the server holds, in the order they came, while its copy of that client's player has
    /// still to get back what it carried from the floor before: judged sooner, they would name nothing it holds.
    List<HeldEquip> equipsAwaitingKit;
    // Keeps hold of the wait for the kit, next to the queue that the wait serves. `resetBatches`
    // empties the queue, and `RevertAllVars` stops the routines afterwards.
    RoutineHandle equipsAwaitingKitRoutine;
    // Walls broken in one frame are gathered and then go out in a single call, since
    // `CmdDestroyWall` and `RpcDestroyWall` take lists of positions. Burnt, noisy and the agent's
    // body travel once for each call, so the whole batch shares them.
    bool destroyingWallsEndOfFrame = false;
    bool destroyingWallsBurntDown = false;
    bool destroyingWallsMakeNoise = false;
    float timeDestroyingWallsEndOfFrame = 0.0f;
    Ref<Agent> destroyingWallsAgentBody;
    // Entry `i` here and entry `i` of `destroyingWallsObjectPos` belong to the same wall, so both
    // lists must grow together. `DestroyWall` takes the object position as a `Vec3`, and only two
    // of its coordinates are kept for the batch.
    List<Vec2> destroyingWallsPos;
    List<Vec2> destroyingWallsObjectPos;

    // Refers to a running `OperatingFailSafe`, and is empty when none is on its way. A stop that
    // does arrive makes that routine needless, and the handle is what lets it be ended.
    RoutineHandle operatingFailSafe;
    // User ids are 64 bits wide, as in the calls that kick and unban by id. Network ids of objects
    // have 32 bits, so the two kinds must not share a variable.
    List<std::uint64_t> steamFriendList;

    /// Resets the hub of a pooled agent. `ObjectMultPlayfield::RevertAllVars` is a separate step.
    void RevertAllVars();
    void UpdateObjectMult();
    /// The agent's network id when it is this client's own player; 0 on the server and offline.
    std::uint32_t IsFromClient() const;

    // Rules that also run offline
    int FindShakedownAmount(int shookDownNum) const;
    // Takes the agent itself, while the call to the clients carries its network id. An agent
    // without an id that the other peers know cannot be found again on their side.
    void AddShakedownPerson(Ref<Agent> shookDownAgent, int shakedownAmount, bool playSound);
    // Has no parameters, so what it works on must already be in the hub's or the agent's state
    // when it starts, and may have changed by the time it continues after a wait.
    Routine AddShakedownPerson2();
    void RemoveShakedownPerson(Ref<Agent> shookDownAgent, int shakedownAmount);
    void BodyguardedDialogue(Ref<Agent> bodyguardedAgent);
    void MechDisappear();
    void SkinChange();
    // Takes the relation as a number, the form that the packed words hold for players 2, 3 and 4.
    // `GetRelFromInt` turns such a number into the text that `SetRel` works with.
    void SetRelPlayer(int myPlayerNum, int myRel);
    // Static, since the translation depends on the number alone and on no hub. Sender and receiver
    // must share one table, or a relation would change its meaning on the way.
    static std::string GetRelFromInt(int relType);

    // Flag and text channels: a byte index with a flag or a text, applied on this peer
    void SetBool(std::uint8_t boolType, bool setting);
    // The index is one byte, which leaves room for 256 texts, numbered 0 to 255. The number is all
    // that tells the other peer which text is meant, so an index in use has to keep its meaning on
    // both sides.
    void SetString(std::uint8_t stringType, std::string setting);
    /// The character name of the text channel, and what a custom record takes with it.
    void applyCharacterName(std::string name);

    // Connection, skins and administration
    void PingServerRegularly();
    // This and the other methods of the class that return `Routine` run on over several frames.
    // They take their arguments by value, because a reference could point at something that is
    // gone after the first wait. Agents and objects may also have disappeared in the meantime, so
    // they need a fresh look after each wait.
    Routine PingServerRegularly2();
    void CheckTimeSinceLastPing();
    /// Counts a client's silence up to `timeLimitForPing` and drops it then. Nothing starts it: the transport's own
    /// time-out finds a dropped link.
    Routine CheckTimeSinceLastPing2();
    // The host's start takes no position while the client's takes one, in these routines as in
    // `RpcDoOnStartHost` and `RpcDoOnStartClient`. The arguments of call and routine are alike, so
    // the receiver can hand them straight on.
    Routine DoOnStartHost2();
    Routine DoOnStartClient2(Vec3 spawnPosition);
    void DeviceIDChange();
    void CmdDeviceID(std::string id);
    void SetCustomAgentData(Ref<Agent> otherAgent);
    // The message goes with the removal, and the flag decides between a kick and a ban. The forms
    // by player number and by user id take no message.
    void KickPlayer(std::string myMessage, bool isBanned);
    void KickPlayerNum(int myNum, bool isBanned);
    /// On the server: the player's user id goes on the ban list under its name, with its proven login, and every peer
    /// is sent the list.
    void putOnBanList(Agent& banned);
    // Names the player by the 64-bit id of its account and not by a hub or player number. The id
    // stays the same when the player leaves and comes back, which a ban has to rely on.
    void KickPlayerUID(std::uint64_t userId, bool isBanned);
    // Goes by user id because a banned player is not in the game and has no agent or player number
    // to be named by.
    void UnbanPlayerUID(std::uint64_t userId);
    void TellEveryoneHostID(std::uint64_t hostId);
    void HostDoSuicide();
    // The unique id goes along because a name alone does not single out a player: two players may
    // go by the same name.
    void CmdSkin(std::string name, std::string uniqueId);
    void CmdNeedSkin();
    // Two overloads share this name and differ in the order of numbers and texts: text, number,
    // text, number here, and text, number, number, text below. The parameters of
    // `RpcBroadcastAddQuest` have the same shape as the first and those of `RpcAddSkinQuestPoint`
    // the same as the second. Changing one type can make a call pick the other overload.
    void CmdHandleAddQuest(std::string questAgentName, int questPoint, std::string questDescription, int extraParam);
    void CmdHandleAddQuest(std::string questType, int level, int points, std::string description);
    void RpcServerQuit();
    void RpcClearPlayerData(int playerColor);
    // Locks and unlocks through the same call, depending on `cantPress`. Whoever sends true has to
    // see that a false follows, or the buttons stay locked.
    void RpcCantPressGameplayButtons(bool cantPress, std::string myType);

    // Chat and speech
    void SendChatAnnouncement(std::string myMessage, std::string myMessage2, std::string myMessage3,
                              int myMessage4 = 0);
    // Plain messages and emotes have their own pairs of remote calls, so the kind of a message is
    // known from the call that brings it and no flag travels along.
    void SendChatMessage(std::string myMessage);
    void SendChatMessageEmote(std::string myMessage);
    void JustSendMessage(std::string myMessage);
    void ShowChatMessagePersonal(std::string myMessage);
    void ShowChatCommand(std::string myMessage);
    // Takes the colour as a number; the overload further down takes a player's name. The type of
    // the argument alone chooses between them, so a number held as text would be looked up as a
    // name.
    static std::string GetChatPlayerColor(int myPlayerColor);
    /// A player's name as the lists and the chat show it, its markup shown as text: the name it goes by, or, before
    /// that has come (a guest whose identity is still on its way), the game's word for a join in progress.
    static std::string ListedName(const Agent& player);
    // The fourth value has no default here, unlike in `SendChatAnnouncement`, so direct callers of
    // the remote forms must pass all four.
    void CmdSendChatAnnouncement(std::string myMessage, std::string myMessage2, std::string myMessage3, int myMessage4);
    void RpcSendChatAnnouncement(std::string myMessage, std::string myMessage2, std::string myMessage3, int myMessage4);
    // Carries the kind of the dialogue and the id of the agent that speaks, so a client can make
    // an agent other than this hub's own one speak. `RpcSay` below carries the finished words
    // instead and no speaker's id.
    void CmdSayDialogue(std::string type, bool importantText, std::uint32_t agentNetID);
    void RpcSayDialogue(std::string type, bool importantText, std::uint32_t myNetID);
    void RpcSay(std::string myDialogue, bool importantText);
    static std::string GetChatPlayerColor(const std::string& playerName);
    void ShowChatMessage_MulCheck(std::string myMessage);
    void AfterShowChatMessageCheck(std::string myMessage);
    // Serves both kinds of message, told apart by `emote`. The text is held by value because the
    // routine may still need it frames later, when the caller's string is gone.
    Routine GdkShowChatMessage(std::string myMessage, bool emote);
    /// Re-seeds from the clock and draws a new seed number on the server. Nothing calls it.
    void TellEveryoneNewSeed();

    // Entering and leaving levels
    void CmdRetrieveUsedChunks();
    // The server's answer does not come back as a result, since remote calls return nothing. It
    // arrives later in `OnTargetRetrieveLoadLevelStuff`, so the caller must be able to go on
    // without it.
    void CmdRetrieveLoadLevelStuff();
    void CmdReadyForObjects();
    // Health and ghost state come along, so the server learns them from the client in the same
    // message that declares the player ready, with no gap between the two.
    void CmdPlayerReady(float myHealth, bool myGhost);
    void RpcLevelTransition();
    void SwitchCameraAtExit();
    void CmdSwitchCameraForNetworkVisibility(int myPlayerColor);
    void FinishLevel();
    /// A client at the arcade mode's last exit asks the server to end the run.
    void CmdRunOver();
    // A routine, since it has to look again over many frames until the last player is through.
    // Players may leave or die in the meantime, so the set it waits for is not fixed at the start.
    Routine WaitForEveryoneToFinishLevel();
    // Asks for the floor's name alone. The command and the call to the clients also carry whether
    // the level was finished and whether at once, which a caller of this form does not supply.
    void ResetLevelStatsRealMult(std::string floorName);
    void CmdFinishLevelRealMult();
    // The same call starts and stops the timer, depending on `isOn`. The server's word to the
    // clients has the same name behind another prefix, so the prefix has to be read to know the
    // direction.
    void CmdTellServerEndLevelTimer(bool isOn);
    void CmdExitLevel();
    void RpcFinishLevelAll();
    void RpcFloorComplete();
    void NextLevel();
    void ContinueGame();
    // Starts from a level number, while the host's form below takes a `levelCode`. Both are plain
    // integers, so the compiler does not notice when one is passed for the other.
    void RestartGame(int myLevel);
    void HostDoRestartGame(int levelCode);
    void QuitToMainMenu();
    void WaitForEveryoneToDie();
    // The flag tells a run given up from one in which the players died. It is passed on through
    // `RpcAllDead` and to the routine `AllDead2`, which take the same single value.
    void AllDead(bool suicided);
    void RpcSuicide(bool demoOver);
    // The number comes back through `RpcGiveContinues`, and not necessarily at once:
    // `GiveContinuesWhenKnown` holds the answer until the server knows it.
    void CmdGetContinues();
    /// The server's answer to a client's first request for the floor's state: step 3, slave owners, missions.
    void RetrieveLoadLevelStuff(Shared<NetworkConnection> connection);
    /// A client hands the floor back to its loader once the state is known and its build waits.
    Routine WaitToSetupMore2();
    /// A client replays whether the floor was lost, finished, completed or is ending, once it has loaded.
    Routine RetrieveGameState2(int gameState);
    // The end of a floor for all players
    void WaitForEveryoneToFinishLevelTimeout(bool fullTime);
    // Gets `fullTime` from the plain method of the same name. Such pairs split the work into a
    // part that runs at once and a routine ending in 2 that may wait.
    Routine WaitForEveryoneToFinishLevelTimeout2(bool fullTime);
    Routine FinishLevelAll2();
    void LevelEndTimeout(bool fullTime);
    Routine LevelEndTimeout2(bool fullTime);
    /// Five seconds after a player announced its choice, the countdown no longer waits for it.
    Routine DoPauseLevelEndCountdowns();
    // The form with all three values, in the order in which the remote calls carry them. The two
    // flags stand side by side and have the same type, so swapping them would compile.
    void DoResetLevelStatsRealMult(std::string floorName, bool finishedLevel, bool finishedLevelImmediate);

    // Missions while the floor is played
    /// Marks a guard target on this client in the first frame in which it exists here.
    Routine RpcCreateBigQuestMarker2(std::uint32_t myPlayerID, std::string questMarkerType, bool extraVar);
    /// Moves the mission's target marker onto the first item of the floor that is the mission's target.
    Routine CheckForQuestMarkerTransition2(Shared<Quest> quest);

    // Deaths of all players, give-ups and continues
    Routine WaitForEveryoneToDie2();
    // Waits are allowed here, so `AllDead` itself can return at once to the remote call that
    // brought the news. The flag is copied into the routine and does not change while it runs.
    Routine AllDead2(bool suicided);
    /// Whether a player gave up; the server then ends the run for everyone.
    bool CheckIfSuicided();
    // Gives up in numbered steps: this one may wait across frames, while `ClientSuicide3` is an
    // ordinary method that runs to its end in one go.
    Routine ClientSuicide2();
    void ClientSuicide3();
    /// The server's answer to a client's question for its continues, once the server's own number is known.
    Routine GiveContinuesWhenKnown();
    /// After 10 s a player counts as ready for the world's objects. Nothing starts it.
    Routine ReadyForObjects2();
    /// Makes a remote player appear on this peer once this peer's own floor has loaded far enough.
    Routine PlayerReadyWait();
    /// The host sends the agent's equipped weapon again with what is loaded into it.
    void LoadEquippedWeaponContent();
    /// Recolours the listed lake tiles with their colour bytes once the floor has loaded.
    Routine ChangeLakeColorClientWait2(List<Vec2> changedLakeColorArray, ByteArray changedLakeColorByteArray,
                                       bool setAtStart);

    // Level events and endings
    void LevelFeelingEvent(int eventNum);
    // Has a call to the clients of its own, `RpcStopClock`, and no command. The direction is from
    // the server outwards only.
    void StopClock();
    void RpcEndLevelFeeling();
    // The place of the bomb is sent and not worked out by each client, so the peers show it in the
    // same spot.
    void RpcSpawnBombFalling(Vec3 bombPos);
    void RpcStartEndingCinematic();
    void RpcStartEndingCinematic2();
    // The value travels as text, while the packed words hold the mayor's turnover as a number that
    // rests at 0. The receiving side has to turn the one into the other.
    void CmdSetMayorTurnover(std::string myTurnover);

    // Missions
    void AcceptQuest();
    void CompleteQuest();
    void CheckForQuestMarkerTransition(Shared<Quest> quest);
    // Takes the mission and the player as live objects. The call to the clients has a mission
    // number and an agent id in their places, because a reference means nothing on another peer.
    // The mission must therefore be in the same slot on both sides.
    void PlayQuestNotification(std::string notificationType, Shared<Quest> myQuest, Ref<Agent> myPlayer,
                               std::string extraString);
    // The matching `CmdCloseQuestSheet` stands in the call table with the other mission calls. The
    // server learns of both ends, opening and closing, as two separate messages.
    void CmdOpenQuestSheet();
    void CmdAddBigQuestPoints(std::string pointsType);
    void RpcUpdateQuest(std::string newState);
    // The agent may not exist on a client yet when this arrives. That is why the routine with the
    // same parameters and a 2 at its end looks frame by frame before it places the marker.
    void RpcCreateBigQuestMarker(std::uint32_t myPlayerID, std::string questMarkerType, bool extraVar);
    void RpcRecreateQuestMarker(std::uint32_t objectID);
    // Takes the id of the marker's object. `RpcRecreateQuestMarker` takes an object's id as well,
    // so both calls need that object to be known by the same id on the clients.
    void RpcDestroyQuestMarker(std::uint32_t questMarkerObjectID);

    // Characters and starting followers
    void CharacterSelected(std::string characterName);
    // The saved character goes to the server as its name with lists of traits, status effects and
    // items, and one flag more, as `CmdLoadSavedClient` shows. Lists of texts can be rebuilt on
    // the other side without sharing any object.
    void LoadSavedClient();
    /// A client that took its player up from its saved run tells the server again of the weapon it holds and the
    /// armour it wears, which the server's copy holds only once the server has rebuilt it as its character with its
    /// items.
    void tellServerOfRestoredEquipment();
    /// Lets the equips of a restored player go, should the server's answer to its saved run never come.
    Routine StopHoldingRestoredEquipment();
    // The chosen challenges go out as one list of names, so the receiver gets the complete choice
    // at once and does not have to merge single changes.
    void LoadedMutators();
    void SetNewCharacterEveryLevel();
    // Four kinds of companions follow here: followers, a second group, bodyguards and a mech. Each
    // kind has this wrapper, a command to the server and a routine ending in A, and
    // `companionsStarted` has one flag for each of the four.
    void StartWithFollowers();
    void StartWithFollowers2();
    void StartWithFollowersBodyguard();
    void StartWithFollowersMech();
    // The floor's name is sent to the server, but the call that goes on to the clients carries
    // nothing.
    void CmdForceShowCharacterSelect(std::string floorName);
    void RpcForceShowCharacterSelect();
    void CmdForceHideCharacterSelect();
    void RpcForceHideCharacterSelect();
    // The answer goes to the asking client alone, as a `Target` call. Other clients are not
    // disturbed by the question.
    void CmdCheckIfOnHomeBaseCharacterSelect();
    // The command, the call to the clients and their receivers share this spelling, while the
    // cancelling call is written with `Before`. A search by name has to allow for both.
    void RpcFinalCheckBeforSceneChange();
    void RpcCancelFinalCheckBeforeSceneChange();
    /// One frame after a character arrived: what it brought that the agent lacks.
    Routine AddTraitsLate(List<std::string> traitArray);
    // Runs a frame late like the traits above and the items below. The three are separate
    // routines, so none of them can count on another having finished in that frame.
    Routine AddStatusEffectsLate(List<std::string> statusEffectArray);
    Routine AddItemsLate(List<std::string> invItemArray);
    /// The server tells every peer when a custom character over the point limit starts or stops playing.
    Routine ExceedCheckLate();
    /// A client takes the server's four characters for the next floor once its own floor has loaded.
    Routine WaitToSetNewCharacter(std::string player1Char, std::string player2Char, std::string player3Char,
                                  std::string player4Char);
    // The four routines ending in A stand behind the four wrappers above. Being routines, they may
    // wait for the player or the level, and the record below keeps a second start on the same
    // floor from adding the companions twice.
    Routine StartWithFollowersA();
    Routine StartWithFollowers2A();
    Routine StartWithFollowersBodyguardA();
    Routine StartWithFollowersMechA();
    /// Which companion routines ran on this server for this player on this floor, so that each runs once.
    int companionsStartedLevel = -1;
    // Valid only for the floor in `companionsStartedLevel`; when that number differs from the
    // present floor, the flags are out of date. Without the number, a flag set on one floor would
    // keep the companions away on the next.
    Array<bool, 4> companionsStarted = {};

    // Unlocks, points and statistics
    void RpcUnlock(std::string unlockName, std::string unlockType);
    // Name and type travel as texts in all five unlock calls. An `Rpc` goes to all clients in any
    // case, so `All` in some of the names cannot be about who receives the call, only about what
    // the receivers do with it.
    void RpcUnlockEarly(std::string unlockName, std::string unlockType);
    void RpcUnlockAll(std::string unlockName, std::string unlockType);
    void RpcUnlockAllEarly(std::string unlockName, std::string unlockType);
    void RpcUnlockProgressAll(std::string unlockName, std::string unlockType);
    void RpcAddNuggets(int nuggetNum);
    void RpcAddSkillPoints(std::string pointsType, int extraNum);
    // Statistics are named by text, with one call for numbers and one for yes-or-no values. The
    // number is an amount to add and not the new total, so a call handled twice would count twice.
    void RpcAddToStatInt(std::string statName, int numPoints);
    void RpcAddToStatBool(std::string statName, bool trueFalse);
    // Carries only whose points change and no amount, unlike the score call below, so the amount
    // has to be known on the receiving side.
    void RpcChangeElectionPoints(std::uint32_t myAgentID);
    void RpcChangeMainElectionScore(int numPoints);
    void RpcGiveMissionElectionBonus();

    // Movement and attacks
    void ProvideWalkingToServer();
    // The angle goes out as a whole number through `CmdProvideRotationToServer`, so fractions of
    // it do not survive the trip. A second command, for the influence angle, takes an `int` as
    // well.
    void ProvideRotationToServer();
    // One flag covers both kinds of jump. The command and the call to the clients each pass it on,
    // so a stomp stays a stomp on all peers.
    void Jump(bool stomping);
    // The remote calls behind a melee attack come in two forms: one names the target by id, the
    // other gives the point that was aimed at. A target without an id that the peers share can
    // only go by the point. The commands have a further variant of each for an NPC that the client
    // drives.
    void MultAttackMelee(Ref<PlayfieldObject> aimObject, bool specialAbility, bool specialLunge = false);
    // The bullet itself cannot travel, so its number and its status effect are sent in its place.
    // The number lets a later hit report name the same bullet. `NPCAngle` appears only in the call
    // to the clients that aims at an object.
    void MultAttackProjectile(Ref<PlayfieldObject> aimObject, Ref<Bullet> bullet, bool specialAbility, bool silenced,
                              bool rubber, int NPCAngle);
    // For several bullets from one attack. The remote forms carry a list of aim points and a list
    // of bullet numbers, where entry `i` of both describes one bullet, so the lists must be
    // equally long. They have no place for a status effect.
    void MultAttackProjectileMore(Ref<PlayfieldObject> aimObject, List<Ref<Bullet>> bulletList, bool specialAbility,
                                  bool silenced, bool rubber);
    void StopHoldAttack();
    // An attack that is held goes on after the call that began it, so the aim is sent anew as it
    // moves. `StopHoldAttack` ends the series; without it the other peers would not learn that the
    // button was let go.
    void SendHoldAttackAimPoint(Vec2 myAimPoint);
    // The command carries the item, the aim point and the distance of the throw. The calls to the
    // clients carry just the target, as an object's id in one form and a point in the other.
    void ThrowItem(Ref<PlayfieldObject> aimObject, bool noMoreLeft, Shared<InvItem> myItem);
    // The extra text has a place in `RpcSpecialAbility` only. `CmdSpecialAbility` takes the action
    // and the object, so a text given on a client does not travel with that command.
    void SpecialAbility(std::string myAction, Ref<PlayfieldObject> affectedObject, std::string extraString = "");
    void RpcStopSpecialAbility(std::string myAction);
    void CmdGoUnderwater();
    void CmdLandOnLand();
    void RpcStartedFireGhostBlaster();
    // Strength is a float here and comes with `offset`, while the command of the same name reports
    // a damage amount as an integer. The two are not interchangeable, so the server has to derive
    // the one from the other.
    void RpcKnockBack(Quaternion myAngle, float strength, bool offset, std::uint32_t otherAgentNetID, Vec2 myVelocity);

    // Hits that a client reports. The NPC forms are for an NPC that it drives.
    void CmdMeleeHitAgent(std::uint32_t otherAgentNetID, Vec2 knockToPosition, int knockBackStrength,
                          Vec2 otherAgentPos, Vec2 myVelocity);
    // The first id names the NPC that strikes. In the plain form above, the striker is this hub's
    // own agent and is not sent. The remaining parameters are the same in both forms.
    void CmdMeleeHitAgentNPC(std::uint32_t myAgentNetID, std::uint32_t otherAgentNetID, Vec2 knockToPosition,
                             int knockBackStrength, Vec2 otherAgentPos, Vec2 myVelocity);
    // For two melee attacks that meet. The values match those of a hit on an agent exactly, so
    // only the name of the call tells the server which of the two happened.
    void CmdMeleeHitMelee(std::uint32_t otherAgentNetID, Vec2 knockToPosition, int knockBackStrength,
                          Vec2 otherAgentPos, Vec2 myVelocity);
    void CmdMeleeHitMeleeNPC(std::uint32_t myAgentNetID, std::uint32_t otherAgentNetID, Vec2 knockToPosition,
                             int knockBackStrength, Vec2 otherAgentPos, Vec2 myVelocity);
    // Reports which object was hit and nothing about damage or force, so those are left for the
    // server to find.
    void CmdMeleeHitObjectReal(std::uint32_t otherObjectNetID);
    void CmdMeleeHitObjectRealNPC(std::uint32_t myAgentNetID, std::uint32_t otherObjectNetID);
    // An item can be pushed away like an agent, so the hit carries the point, the strength, the
    // item's position and the striker's velocity. A hit on a fixed object, above, needs none of
    // these.
    void CmdMeleeHitItem(std::uint32_t itemNetID, Vec2 knockToPosition, int knockBackStrength, Vec2 itemPos,
                         Vec2 myVelocity);
    void CmdMeleeHitItemNPC(std::uint32_t myAgentNetID, std::uint32_t itemNetID, Vec2 knockToPosition,
                            int knockBackStrength, Vec2 itemPos, Vec2 myVelocity);
    // Walls are named by their position in a melee hit. `CmdBulletHitWall` names them by an id
    // instead, so the two reports are resolved in different ways.
    void CmdMeleeHitWall(Vec2 wallPos);
    void CmdMeleeHitWallNPC(std::uint32_t myAgentNetID, Vec2 wallPos);
    // Goes in both directions: a client reports the aftermath to the server, and the `Rpc` of the
    // same name brings it to the clients. The kind of blow travels as text in both.
    void CmdMeleeHitAftermath(std::uint32_t otherAgentNetID, std::string meleeType);
    void RpcMeleeHitAftermath(std::uint32_t otherAgentNetID, std::string meleeType);
    void RpcMeleeHitObjectFake(std::uint32_t objectID);
    // The bullet's number is an `int` of its own series and not one of the 32-bit object ids
    // beside it. The positions and the velocity are those that the client saw when it judged the
    // hit, since the server's copies may have moved since.
    void CmdBulletHitAgent(std::uint32_t otherAgentNetID, int bulletNetID, Vec2 knockToPosition, int knockBackStrength,
                           Vec2 otherAgentPos, Vec2 myVelocity);
    void CmdBulletHitAgentNPC(std::uint32_t myAgentID, std::uint32_t otherAgentNetID, int bulletNetID,
                              Vec2 knockToPosition, int knockBackStrength, Vec2 otherAgentPos, Vec2 myVelocity);
    // For the damage that a bullet adds up and settles at the end. The amount has to be sent,
    // unlike in the report of a single hit, and there is no velocity in this form.
    void CmdBulletHitAgentTickEnd(std::uint32_t otherAgentNetID, int bulletNetID, int tickEndDamage,
                                  Vec2 knockToPosition, int knockBackStrength, Vec2 otherAgentPos);
    void CmdBulletHitAgentTickEndNPC(std::uint32_t myAgentID, std::uint32_t otherAgentNetID, int bulletNetID,
                                     int tickEndDamage, Vec2 knockToPosition, int knockBackStrength,
                                     Vec2 otherAgentPos);
    void CmdBulletHitObjectReal(std::uint32_t otherObjectNetID, int bulletNetID);
    void CmdBulletHitObjectRealNPC(std::uint32_t myAgentID, std::uint32_t otherObjectNetID, int bulletNetID);
    void CmdBulletHitItem(std::uint32_t itemNetID, int bulletNetID);
    void CmdBulletHitItemNPC(std::uint32_t myAgentID, std::uint32_t itemNetID, int bulletNetID);
    // Both numbers are needed: the first finds the fire, the second the bullet that reached it.
    // The NPC form puts the shooter's id in front, as in the other bullet reports.
    void CmdBulletHitFire(std::uint32_t fireNetID, int bulletNetID);
    void CmdBulletHitFireNPC(std::uint32_t myAgentID, std::uint32_t fireNetID, int bulletNetID);
    // The three touch reports grow by what happened: this one names the other agent, the second
    // adds the knock-back, and the third an angle as well.
    void CmdAgentTouchAgent(std::uint32_t otherAgentID);
    void CmdAgentTouchAgent2(std::uint32_t otherAgentID, Vec2 knockToPosition, int knockBackStrength,
                             Vec2 otherAgentPos, Vec2 myVelocity);
    // The angle stands between the other agent's position and the velocity and not at the end, so
    // the argument list is not simply that of the second form with one value more.
    void CmdAgentTouchAgent3(std::uint32_t otherAgentID, Vec2 knockToPosition, int knockBackStrength,
                             Vec2 otherAgentPos, float specificAngle, Vec2 myVelocity);
    // The plain form tells that an explosion reached an object. The second form adds where and how
    // hard the object is thrown, with positions in three coordinates, where the melee and bullet
    // reports use two.
    void CmdExplosionHitObject(std::uint32_t objectID, int explosionNetID);
    void CmdExplosionHitObject2(std::uint32_t objectID, int explosionNetID, Vec3 knockToPosition, int knockBackStrength,
                                Vec3 otherObjectPos, Vec2 myVelocity);
    // Damage travels as a whole number. The NPC form names the agent that did it in front of the
    // object, and without that id the damage counts for this hub's agent.
    void CmdDamageObject(std::uint32_t objectID, int damageVal);
    void CmdDamageObjectNPC(std::uint32_t agentID, std::uint32_t objectID, int damageVal);
    // Simple objects have no network id in these calls and are named by their position, here as in
    // the interaction and destruction calls. The peers must therefore agree on where such an
    // object stands.
    void CmdDamageSimpleObject(Vec2 objectPos, int damageVal);
    void RpcDamageSimpleObject(Vec2 objectPos, int damageVal);

    // Stats, health, traits and status effects
    void SetStrength(int strengthNum);
    // Each of the four stats has its own command and its own call to the clients, and a second
    // pair for the backup agents. The value is the new stat and not a difference, so a repeated
    // call does no harm.
    void SetAccuracy(int accuracyNum);
    void SetEndurance(int enduranceNum);
    void SetSpeed(int speedNum);
    // Change and final health are both given, as floats, while the commands carry them as
    // integers, so fractions are not kept on the way. `cameFromClient` has the form that
    // `IsFromClient` returns: the id of the client's own player, or 0 for a change that began on
    // the server or offline.
    void ChangeHealth(float healthNum, Ref<PlayfieldObject> damagerObject, std::uint32_t cameFromClient,
                      float finalHealthNum);
    // Takes no value: the command and the call to the clients carry the new maximum, so it has to
    // be read from the agent when this is called. Change the agent first and call this afterwards.
    void ChangeHealthMax();
    void ChangePlayerHealthBar();
    void AgentFlash();
    // Traits go one at a time here. At a player's start they go together in one list with the four
    // stats, through `AddTraitsPlayerStart`.
    void AddTrait(std::string traitName);
    void RemoveTrait(std::string traitName);
    void AddTraitsPlayerStart();
    // The causing agent is given as a reference and sent as an id. `cameFromClient` is absent from
    // the command and present in the call to the clients, so the server fills it in, and the
    // client that began it can recognise its own effect when it comes back.
    void AddStatusEffect(std::string statusEffectName, bool showText, Ref<Agent> causingAgent,
                         std::uint32_t cameFromClient, bool dontPrevent, int specificTime);
    void RemoveStatusEffect(std::string statusEffectName, bool showText, std::uint32_t cameFromClient);
    void BecomeHidden();
    void BecomeNotHidden();
    void EnterBox();
    void ExitBox();
    void CmdAddSpecialAbility(std::string abilityName);
    // Answered by `TargetRetrieveTraits`, which carries the same agent id. The id is needed in the
    // answer because several such questions may be open at once.
    void CmdRetrieveTraits(std::uint32_t myAgentID);
    // For an agent other than this hub's own: the first id says who gets the effect and the second
    // who caused it. Both have the same type, so mixing them up would compile.
    void CmdAddStatusEffectNPC(std::uint32_t agentID, std::string statusEffectName, std::uint32_t causingAgentID,
                               bool showText, bool dontPrevent, int specificTime);
    void CmdBecomeSuperSpecial();
    void CmdSetSuperSpecial(bool isSuperSpecial);
    void CmdGiveFollowersHealth(int healthNum);
    void RpcChangeHealthFromServer(int healthNum);
    // Has no time, unlike `RpcAddStatusEffect`, whose last value is the effect's time. Use the
    // other call when the length matters.
    void RpcAddStatusEffectSpecial(std::string statusEffectName, std::uint32_t causingAgentID, bool showText,
                                   std::uint32_t cameFromClient, bool dontPrevent);
    // The amount is sent and not worked out again by each client, so that the list of people and
    // the sums stay the same on all peers.
    void RpcAddShakedownPerson(std::uint32_t shookDownAgentID, int shakedownAmount, bool playSound);
    void RpcRemoveShakedownPerson(std::uint32_t shookDownAgentID, int shakedownAmount);

    // Teleporting, dying and coming back
    void Teleport(Vec3 pos, Vec3 oldPos, bool bringOthers, bool enteringBuilding);
    // Shows the effects alone and has its own command and call, apart from `Teleport`, which moves
    // the agent. The two can so be used separately, for instance when the move is already known.
    void TeleportEffects(Vec3 pos);
    void TeleportReturnEffects(Vec3 pos);
    void Gib(int gibType);
    void Disappear();
    void DisappearEndOfLevel();
    // `noSFX` reaches the clients through `RpcSetupDeath`, but neither command has a place for it.
    // A client that reports a death therefore cannot ask the server for a silent one. The other
    // three flags travel in both directions.
    void SetupDeath(bool knockedOut, bool arrested, bool resurrect, bool noSFX = false);
    void RespawnAsGhost();
    // The health to come back with is given by the caller and sent along. The second command of
    // this name has an agent's id in front, for an agent that is not this hub's own.
    void ReturnFromGhost(int myHealth);
    // Takes nothing, while its remote forms carry whether the agent was knocked out, its health
    // and whether it is a zombie. These have to be taken from the agent before anything about it
    // is changed by the return to life.
    void Resurrect();
    /// Wakes an agent from its knock-out on every peer; nothing in the game calls it yet.
    void ResurrectFromKnockout(Ref<Agent> myAgent);
    void FellInHole();
    void CmdDieAfterKnockout();
    void CmdMechDisappear();
    void RpcTeleportToLocation(Vec3 pos);
    void RpcFellInHoleReturnNPC();
    void RpcDisappearNoDead();
    void RpcDestroyExtraLight();

    // Spawning
    void SpawnExplosion(Ref<Explosion> myExplosion);
    // The command has a full form with the burning object and the flags, and a short one with just
    // the position and the fire's number, for fires that need nothing else. `noObject` says
    // outright that no object burns, which keeps that case apart from an id that cannot be found.
    void SpawnFire(Ref<Fire> myFire, Ref<Agent> fireAgent, Vec2 firePos, Ref<Node> burningObject, bool noObject,
                   bool oilFire, bool neverGoOut);
    // The contents travel as a list of names, and the place as two coordinates. The causing agent
    // has no place in `CmdSpawnGas`, which goes through the object's id.
    void SpawnGas(Ref<Gas> myGas, Ref<PlayfieldObject> gasObject, Vec2 gasPos, List<std::string> gasContents,
                  Ref<Agent> gasAgent);
    // Takes the place with three coordinates and sends two. Three ids go along for different
    // parts: the source of the noise, an agent searched for, and an agent it is aimed at. They
    // share one type and are told apart by order alone.
    void SpawnNoise(Vec3 noisePos, float noiseVolume, std::uint32_t sourceObjectID, std::string noiseType,
                    std::uint32_t searchAgentSourceID, bool dontAttract, std::uint32_t targetAgentID);
    // The effect's name is turned into one byte for the wire and back again on arrival, so a new
    // effect needs an entry on both sides of that translation.
    void SpawnScreenEffect(std::string effectName);
    void CmdSpawnAgent(Vec2 spawnLocation, std::uint32_t cameFromAgentID, std::string agentType, std::string spawnType);
    // Meets `assassinsSentOnFloor`, which records the floor of the last sending so that a repeated
    // request on the same floor can be recognised.
    void CmdSpawnAssassins(int myDebt);
    // The count of hits is added to the fire with the given number. The report is needed since a
    // client's blows at a fire are not seen by the server.
    void CmdFireAddTimesDamaged(std::uint32_t fireID, int myTimes);
    void CmdDestroyFire(std::uint32_t fireID, bool puttingOut);
    void RpcSpawnParticleEffect(std::string effectName, Vec2 effectPos);

    // Relationships, ownership and followers
    void SetRel(Ref<Agent> otherAgent, std::string newRel, bool mustSendToClient = false);
    // The relation arrives as a number and has to become text before `SetRelWhenAgentSpawned` can
    // use it, which `GetRelFromInt` does. The agent may still be missing on the client at that
    // moment, which is why the routine waits for it.
    void RpcSetRel(std::uint32_t otherAgentID, int relType, bool justHitByAgent3);
    // The kind of the act is a text here and a number in the commands, and the fire goes as its
    // number. Walls have a command of their own that names them by position, because the ordinary
    // one needs an object's id.
    void OwnCheck(Ref<Node> affectedObject, std::string ownCheckType, int strikes, Ref<Fire> fire);
    void OwnCheckPosition(Vec2 myPosition, int strikes);
    // Sends the complete list of owners with the slave's id, not what changed in it. A client can
    // so replace what it knew and is right again even if it missed an earlier change.
    void ChangeSlaveOwners(Ref<Agent> myAgent);
    // Beginning and end are separate calls for muggings and for accosting robots. The call that
    // begins a mugging carries the gang's number; the ones that end something carry nothing.
    void SetGangMugging();
    void SetGangMuggingOff();
    void SetCopBotAccosting();
    void SetCopBotAccostingOff();
    void CmdOwnCheckSlaveOwners(std::uint32_t slaveID);
    void CmdFreeSlave(std::uint32_t myAgentID);
    void CmdEnslaveAnnoy(std::uint32_t agentNetID, bool legallyEnslaving);
    void CmdFollowerAlert(std::uint32_t otherAgentID);
    // The last parameter has the same name as the enum `jobType` and hides it inside the function,
    // so the definition has to write `gorvanth::jobType` to mean the type. The job arrives as
    // text.
    void CmdAgentGoHere(std::uint32_t agentID, Vec2 goPos, std::string jobType);
    void CmdAgentAttack(std::uint32_t agentID, std::uint32_t enemyID);
    // Start and stop each name the controlled agent by id. `CmdStopAgentsUnderMindControl` names
    // nobody and so covers whoever this agent still controls, for the times when no single id will
    // do.
    void CmdMindControl(std::uint32_t otherAgentID);
    void CmdStopMindControl(std::uint32_t otherAgentID);
    void CmdStopAgentsUnderMindControl();
    void CmdBodyguardedDialogue();
    void RpcStopMindControl(std::uint32_t otherAgentID);
    void RpcBodyguardedDialogue(std::string bodyguardedNeed);
    /// On a client: applies a relation from the server once the other agent exists, waiting at most 5 s of game time.
    Routine SetRelWhenAgentSpawned(std::uint32_t otherAgentID, std::string newRel, bool justHitByAgent3);
    /// On the server: judges an act that a client reported, as if it had happened here.
    void CmdOwnCheck2(Ref<Node> affectedObject, int ownCheckNum, int strikes, int fireID);
    /// On a joining client: link slaves and owners once both have arrived, looking every 0.1 s.
    Routine WaitForSlaveToSpawn(std::uint32_t myAgentID, List<std::uint32_t> slaveOwnerArray);
    // The reverse of the wait above: here the slave is already present, and one owner is looked
    // for by its id. Which of the two arrives first on a client is not fixed, so both directions
    // are needed.
    Routine WaitForSlaveOwnerToSpawn(Ref<Agent> myAgent, std::uint32_t mySlaveOwnerID);

    // Objects and interactions
    void ObjectAction(std::uint32_t objectID, std::string myAction, ObjectActionExtras extras = {});
    // The calls to the clients come in several forms, from the bare success to one that brings the
    // contents of a chest, of an inventory or of both. The contents have to come with it, since
    // the interface that opens shows them straight away.
    void InteractSuccess(Ref<PlayfieldObject> myObject);
    void InteractFail(Ref<PlayfieldObject> myObject);
    // Finds the object by position on the other peers, since `CmdDestroyObjectSimple` takes a
    // point and a flag in place of an id.
    void DestroyObjectSimple(Ref<ObjectReal> myObjectReal);
    // The animation is named by text here and by a number on the wire. `GetAnimType` leads from
    // the number back to the text, so both tables must list the same animations.
    void PlayObjectAnim(Ref<ObjectReal> myObject, std::string animType);
    // The new value is not a parameter here, but the call to the clients has one, so it is read
    // from the object. The object must already hold the new value when this is called.
    void ModifyStreamingObjectRealBool(Ref<ObjectReal> myObject, int valueCode);
    void CmdObjectActionExtraObjectID(std::uint32_t objectID, std::string myAction, std::uint32_t extraObjectID);
    void CmdInteract(std::uint32_t myNetID);
    void CmdInteractSimpleObject(Vec2 objectPos);
    void CmdInteractFar(std::uint32_t myNetID);
    void CmdStopInteract(std::uint32_t myNetID);
    void CmdStopInteractSimpleObject(Vec2 objectPos);
    // Start and stop are two messages, and the stop can fail to come when a client drops out in
    // between. `OperatingFailSafe` clears the flag in that case.
    void CmdStartOperating();
    void CmdStopOperating();
    void CmdDestroyObjectSimple(Vec2 objectPos, bool destroyingDisappear);
    void CmdDestroyHoistingObject(std::uint32_t myObjectID, bool doDisappear);
    void CmdMakeNonFunctional(std::uint32_t objectID);
    // The extra flag goes with the answer only; the client's question, `CmdInteractFar`, holds the
    // object's id alone.
    void RpcInteractFar(std::uint32_t myNetID, bool tempNoOperating);
    void RpcStopInteract();
    void RpcStopBushShaking(Vec2 objectPos);
    void RpcMakeChestNonInteractable(std::uint32_t chestID);

    // Items and equipment
    /// Equips a fresh record of that name, as the peer that equipped it says.
    void EquipItem2(std::string itemName, List<std::string> itemContent, std::string spriteName,
                    std::uint32_t hoistingObjectID, bool sfx);
    // The origin is an `int` here, while `RpcAddItem` has a plain yes-or-no `fromClient`, so
    // values beyond two have to be settled before the call goes out. The item is taken apart into
    // single values for the wire and put together again by `ReCreateItem`.
    void AddItem(Shared<InvItem> invItem, int fromClientOrServer);
    // What remains with the giver is sent together with the item, so the server can set the
    // giver's stack directly and does not have to work out the difference from a count that may be
    // out of date.
    void GiveItem(Shared<InvItem> invItem, Ref<Agent> otherAgent);
    // The stolen count goes beside the item's own count, since only part of a stack may be taken.
    // If the other agent has nothing to give, `CmdTakeItemFromPlayerFail` reports that separately.
    void TakeItemFromPlayer(Shared<InvItem> invItem, int stoleItemCount, Ref<Agent> otherAgent);
    void DropItem(Shared<InvItem> invItem, int amountToDrop, bool actionsAfterDrop, Vec2 teleportingItemLocation);
    void SpillMultipleItems(List<Shared<InvItem>> items);
    // Names the item by its id. The form below goes by its name, which finds an item even when the
    // ids of the two copies differ, but cannot tell two items of the same name apart.
    void DestroyInvItem(Shared<InvItem> myItem);
    void DestroyInvItemByName(Shared<InvItem> myItem);
    // Sends the names and the ids of the starting items as two lists in the same order. The ids
    // must go along, or later calls that name an item by its id would miss it on the server.
    void AddItemsPlayerStart();
    /// On the server: tells every client all that its copy of this player holds, record for record with each one's
    /// id, as a player comes into a floor. A copy set up on its own peer holds its character's kit and ids of its
    /// own, which the calls that later name an item by its id would miss.
    void SendPlayerInventory();
    // The item's name goes out and not its id; a second command adds the contents. Items hoisted
    // to be tossed have a third command, which also needs a sprite and the hoisted object's id.
    void EquipItem(Shared<InvItem> invItem, bool sfx);
    // There are remote calls for taking off armour and headpiece, and none for a weapon, which has
    // `HideGun` beside it.
    void UnequipItem(Shared<InvItem> invItem);
    void HideGun();
    // Chests, shops and agents each have their own call, and in all three the item is named by
    // text. The shop's call has a flag more, which chooses the special database.
    void TakeItemFromChest(Ref<ObjectReal> myChest, std::string itemName);
    void TakeItemFromShop(Ref<Agent> myAgent, std::string itemName, bool specialDatabase);
    void TakeItemFromAgent(Ref<Agent> myAgent, std::string itemName);
    void CmdTakeItemFromPlayerFail(std::uint32_t otherAgentID);
    void CmdDestroyItemFromClient(std::uint32_t itemID);
    void CmdNPCPickUp(std::uint32_t agentID, std::uint32_t itemID);
    void CmdDepleteMelee(std::uint32_t agentID, int amount);
    // Both id and name are sent, so the receiver can check that the item it finds under the id is
    // the one that was meant.
    void CmdClientUseItem(int itemNetID, std::string itemName);
    void RpcSubtractFromItemCount(std::string itemName, int amount);
    void RpcItemFunction(std::string myItemName);
    void RpcIdentifySyringe(std::string myEffect);
    void RpcFillWaterPistol(std::string myStatusEffect);

    // Edits of the world
    void DestroyWall(Vec2 wallPos, Vec3 objectPos, bool burntDown, bool makeNoise, Ref<Agent> agentBody);
    // The position names the wall. Building and removing are separate calls in both directions,
    // and neither waits for the other, so the order in which they arrive decides what stands in
    // the end.
    void BuildWall(Vec2 pos);
    void RemoveWall(Vec2 pos);
    void BuildFloor(Vec2 pos);
    void RemoveFloor(Vec2 pos);
    void BuildObject(Vec2 pos, std::string myObjectName);
    void RemoveObject(Ref<ObjectReal> myObject);
    // Can lead to two kinds of calls: one gives a list of tiles a single colour by name, the other
    // gives each tile a colour byte of its own.
    void ChangeLakeColor(Ref<Water> myLake, std::string lakeColor);
    void ChangeLakeColor2();
    void RpcSpillLiquid(Vec2 pos, std::string liquidType);
    void RpcSpillOoze(Vec2 pos);
    void RpcAgentSpillOil(Vec2 pos);
    // Windows are found by whole-number grid coordinates, so there is no rounding to disagree
    // about between the peers, unlike with positions held as floats.
    void RpcDestroyWindow(int posX, int posY);
    void RpcTurnOffLights(int chunkID, bool onlyIndoors);
    // Number and world position go together, since a streamed chunk is known by both. The
    // destroying call takes the same pair, so the two can be matched on a client.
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

    // The call table. Each sender is one line through the template; the receiver of `X` is `OnX`.
    // Flag and text channels
    void CmdSetBool(std::uint8_t boolType, bool setting);
    // Flags and texts share the one-byte index but are numbered separately: flag 3 and text 3 have
    // nothing to do with each other, as each channel has its own calls.
    void CmdSetString(std::uint8_t stringType, std::string setting);
    void RpcSetBool(std::uint8_t boolType, bool setting);
    void RpcSetString(std::uint8_t stringType, std::string setting);
    // The receivers repeat the parameters of their senders in the same order and with the same
    // types. When a parameter is added to a sender, its `On...` method has to change with it.
    void OnCmdSetBool(std::uint8_t boolType, bool setting);
    void OnCmdSetString(std::uint8_t stringType, std::string setting);
    void OnRpcSetBool(std::uint8_t boolType, bool setting);
    void OnRpcSetString(std::uint8_t stringType, std::string setting);
    // Connection start, keep-alive and disconnect notices
    void CmdDontDisconnectMe(std::string playerUniqueID);
    void CmdPingServer();
    // Reaches all clients, so the unique id is what tells a client whether the notice is about
    // itself. The client concerned answers through `answerDisconnectNotice`, and the number in the
    // second call's name tells it which notice this is.
    void RpcDisconnectNotify(std::string playerUniqueID);
    void RpcDisconnectNotify2(std::string playerUniqueID);
    void RpcSuccessfulReconnect(std::string playerUniqueID, int methodUsed);
    void RpcDoOnStartHost();
    void RpcDoOnStartClient(Vec3 spawnPosition);
    void OnCmdDontDisconnectMe(std::string playerUniqueID);
    void OnCmdPingServer();
    void OnRpcCantPressGameplayButtons(bool cantPress, std::string myType);
    void OnRpcClearPlayerData(int playerColor);
    void OnRpcDisconnectNotify(std::string playerUniqueID);
    void OnRpcDisconnectNotify2(std::string playerUniqueID);
    void OnRpcSuccessfulReconnect(std::string playerUniqueID, int methodUsed);
    void OnRpcServerQuit();
    void OnRpcDoOnStartHost();
    void OnRpcDoOnStartClient(Vec3 spawnPosition);
    // Skins, device ids and skin quests
    void RpcDevicelD(std::string ID);
    // Keys and values are two lists because a map has no form of its own on the wire. Entry `i` of
    // one belongs to entry `i` of the other, so they must be equally long.
    void RpcNeedSkin(List<std::string> keys, List<std::string> values);
    void RpcBroadcastAddQuest(std::string agentName, int questPoint, std::string questDescription, int extraParam);
    void RpcAddSkinQuestPoint(std::string questType, int level, int points, std::string description);
    void OnCmdDeviceID(std::string ID);
    void OnCmdSkin(std::string name, std::string UniqueId);
    void OnCmdNeedSkin();
    void OnCmdHandleAddQuest(std::string questAgentName, int questPoint, std::string questDescription, int extraParam);
    void OnCmdHandleAddQuest(std::string questType, int level, int points, std::string description);
    // The name is spelled the same in sender and receiver, and differently from the command
    // `CmdDeviceID`, so a search for one does not find the other.
    void OnRpcDevicelD(std::string ID);
    void OnRpcNeedSkin(List<std::string> keys, List<std::string> values);
    void OnRpcBroadcastAddQuest(std::string agentName, int questPoint, std::string questDescription, int extraParam);
    void OnRpcAddSkinQuestPoint(std::string questType, int level, int points, std::string description);
    // Chat announcements
    void OnCmdSendChatAnnouncement(std::string myMessage, std::string myMessage2, std::string myMessage3,
                                   int myMessage4);
    void OnRpcSendChatAnnouncement(std::string myMessage, std::string myMessage2, std::string myMessage3,
                                   int myMessage4);
    // Chat messages
    void CmdSendChatMessage(std::string myMessage);
    void CmdSendChatMessageEmote(std::string myMessage);
    void RpcSendChatMessage(std::string myMessage);
    void RpcSendChatMessageEmote(std::string myMessage);
    void OnCmdSayDialogue(std::string type, bool importantText, std::uint32_t agentNetID);
    void OnCmdSendChatMessage(std::string myMessage);
    void OnCmdSendChatMessageEmote(std::string myMessage);
    void OnRpcSay(std::string myDialogue, bool importantText);
    void OnRpcSayDialogue(std::string type, bool importantText, std::uint32_t myNetID);
    void OnRpcSendChatMessage(std::string myMessage);
    void OnRpcSendChatMessageEmote(std::string myMessage);
    // Host administration
    void CmdTellEveryoneHostID(std::uint64_t hostId);
    void CmdTellEveryonePVPMode(bool pvpOn);
    void CmdKickPlayerUID(std::uint64_t userId, bool isBanned);
    void CmdUnbanPlayerUID(std::uint64_t userId);
    // Sends the ban list as a whole and not the entry that changed, so a peer that has just
    // joined, or missed a change, holds the right list after one call.
    void CmdTellEveryoneBanList(List<BannedPlayerInfo> banList);
    void CmdHostDoSuicide();
    void RpcTellEveryoneHostID(std::uint64_t hostId);
    void RpcTellEveryonePVPMode(bool pvpOn);
    void RpcKickPlayerUID(std::uint64_t userId, bool isBanned);
    void RpcUnbanPlayerUID(std::uint64_t userId);
    void RpcTellEveryoneBanList(List<BannedPlayerInfo> banList);
    void RpcHostDoSuicide();
    void OnCmdTellEveryoneHostID(std::uint64_t hostId);
    void OnCmdTellEveryonePVPMode(bool pvpOn);
    void OnCmdKickPlayerUID(std::uint64_t userId, bool isBanned);
    void OnCmdUnbanPlayerUID(std::uint64_t userId);
    void OnCmdTellEveryoneBanList(List<BannedPlayerInfo> banList);
    void OnCmdHostDoSuicide();
    void OnRpcTellEveryoneHostID(std::uint64_t hostId);
    void OnRpcTellEveryonePVPMode(bool pvpOn);
    void OnRpcKickPlayerUID(std::uint64_t userId, bool isBanned);
    void OnRpcUnbanPlayerUID(std::uint64_t userId);
    void OnRpcTellEveryoneBanList(List<BannedPlayerInfo> banList);
    void OnRpcHostDoSuicide();
    // Bringing a joining level up to date
    void CmdRetrieveLoadLevelStuff3();
    void CmdRetrieveLoadLevelStuff4();
    void CmdRetrieveLoadLevelStuff5();
    // The chunk numbers are 16-bit signed integers, which keeps the list short on the wire and
    // limits them to 32767.
    void TargetRetrieveUsedChunks(Shared<NetworkConnection> connection, List<std::int16_t> usedChunksArray);
    // The whole state of a floor in one call. Its parameters are those of steps 3, 4 and 5 below,
    // one after the other: walls and lakes, then liquids with doors and windows, then simple
    // objects and settings. The steps allow the same state to travel in three smaller messages.
    void TargetRetrieveLoadLevelStuff(Shared<NetworkConnection> connection, int gameState,
                                      List<Vec2> destroyedWallArray, List<Vec2> lakeArray, List<Vec2> lakeLightArray,
                                      List<Vec2> changedLakeColorArray, ByteArray changedLakeColorByteArray,
                                      List<Vec2> waterArray, List<Vec2> oilArray, List<Vec2> oozeArray,
                                      List<Vec2> doorPositionsArray, List<Vec2> windowPositionsNSArray,
                                      List<Vec2> windowPositionsEWArray, List<std::string> simpleObjectArray,
                                      List<Vec2> simpleObjectPositionArray, List<Vec2> bushShakingArray,
                                      List<int> lightsOffArray, List<std::string> challengesArray,
                                      std::string userSetSeed, bool charactersExceed, float stockPrice, bool hasLakes);
    // `changedLakeColorByteArray` holds one byte for each position in `changedLakeColorArray`, in
    // the same order. The two are useless apart, which is why they travel in the same step.
    void TargetRetrieveLoadLevelStuff3(Shared<NetworkConnection> connection, int gameState,
                                       List<Vec2> destroyedWallArray, List<Vec2> lakeArray, List<Vec2> lakeLightArray,
                                       List<Vec2> changedLakeColorArray, ByteArray changedLakeColorByteArray);
    // Windows come in two lists by direction, so the direction need not be sent with each
    // position.
    void TargetRetrieveLoadLevelStuff4(Shared<NetworkConnection> connection, List<Vec2> waterArray, List<Vec2> oilArray,
                                       List<Vec2> oozeArray, List<Vec2> doorPositionsArray,
                                       List<Vec2> windowPositionsNSArray, List<Vec2> windowPositionsEWArray);
    void TargetRetrieveLoadLevelStuff5(Shared<NetworkConnection> connection, List<std::string> simpleObjectArray,
                                       List<Vec2> simpleObjectPositionArray, List<Vec2> bushShakingArray,
                                       List<int> lightsOffArray, List<std::string> challengesArray,
                                       std::string userSetSeed, bool charactersExceed, float stockPrice, bool hasLakes);
    // Step 5 with two more lists at the end, the ids of chunks and their world positions, which
    // belong together entry by entry. It is a separate call, so floors without streaming do not
    // carry them.
    void TargetRetrieveLoadLevelStuff5Streaming(Shared<NetworkConnection> connection,
                                                List<std::string> simpleObjectArray,
                                                List<Vec2> simpleObjectPositionArray, List<Vec2> bushShakingArray,
                                                List<int> lightsOffArray, List<std::string> challengesArray,
                                                std::string userSetSeed, bool charactersExceed, float stockPrice,
                                                bool hasLakes, List<int> chunkIDArray, List<Vec2> worldChunkPosArray);
    void OnCmdRetrieveUsedChunks();
    void OnCmdRetrieveLoadLevelStuff();
    void OnCmdRetrieveLoadLevelStuff3();
    void OnCmdRetrieveLoadLevelStuff4();
    void OnCmdRetrieveLoadLevelStuff5();
    void OnTargetRetrieveUsedChunks(Shared<NetworkConnection> connection, List<std::int16_t> usedChunksArray);
    void OnTargetRetrieveLoadLevelStuff(Shared<NetworkConnection> connection, int gameState,
                                        List<Vec2> destroyedWallArray, List<Vec2> lakeArray, List<Vec2> lakeLightArray,
                                        List<Vec2> changedLakeColorArray, ByteArray changedLakeColorByteArray,
                                        List<Vec2> waterArray, List<Vec2> oilArray, List<Vec2> oozeArray,
                                        List<Vec2> doorPositionsArray, List<Vec2> windowPositionsNSArray,
                                        List<Vec2> windowPositionsEWArray, List<std::string> simpleObjectArray,
                                        List<Vec2> simpleObjectPositionArray, List<Vec2> bushShakingArray,
                                        List<int> lightsOffArray, List<std::string> challengesArray,
                                        std::string userSetSeed, bool charactersExceed, float stockPrice,
                                        bool hasLakes);
    // The step has its own receiver, so the client knows which part has come and can ask for the
    // next one. `gameState` arrives here and not in steps 4 and 5.
    void OnTargetRetrieveLoadLevelStuff3(Shared<NetworkConnection> connection, int gameState,
                                         List<Vec2> destroyedWallArray, List<Vec2> lakeArray, List<Vec2> lakeLightArray,
                                         List<Vec2> changedLakeColorArray, ByteArray changedLakeColorByteArray);
    void OnTargetRetrieveLoadLevelStuff4(Shared<NetworkConnection> connection, List<Vec2> waterArray,
                                         List<Vec2> oilArray, List<Vec2> oozeArray, List<Vec2> doorPositionsArray,
                                         List<Vec2> windowPositionsNSArray, List<Vec2> windowPositionsEWArray);
    void OnTargetRetrieveLoadLevelStuff5(Shared<NetworkConnection> connection, List<std::string> simpleObjectArray,
                                         List<Vec2> simpleObjectPositionArray, List<Vec2> bushShakingArray,
                                         List<int> lightsOffArray, List<std::string> challengesArray,
                                         std::string userSetSeed, bool charactersExceed, float stockPrice,
                                         bool hasLakes);
    void OnTargetRetrieveLoadLevelStuff5Streaming(Shared<NetworkConnection> connection,
                                                  List<std::string> simpleObjectArray,
                                                  List<Vec2> simpleObjectPositionArray, List<Vec2> bushShakingArray,
                                                  List<int> lightsOffArray, List<std::string> challengesArray,
                                                  std::string userSetSeed, bool charactersExceed, float stockPrice,
                                                  bool hasLakes, List<int> chunkIDArray, List<Vec2> worldChunkPosArray);
    // The run's clocks on joining a floor
    void TargetRunClock(Shared<NetworkConnection> connection, float runTimeBefore, float floorTime);
    // Two times arrive separately: what the run had before this floor, and what the floor itself
    // has had. The connection comes first, as in the other `Target` calls.
    void OnTargetRunClock(Shared<NetworkConnection> connection, float runTimeBefore, float floorTime);
    // The effects that the floor's people have when a client joins it: one call for each person who has any, with the
    // seconds left of each effect (9999 without limit) and the id of the agent that caused it (0 for none)
    void SendStatusEffectsOnJoin(Shared<NetworkConnection> connection);
    // Effect, time and causing agent of one entry stand at the same index in the three lists. The
    // arrays have to be equally long; an effect that nobody caused still needs its 0, or the later
    // entries would shift.
    void TargetRetrieveStatusEffects(Shared<NetworkConnection> connection, std::uint32_t myAgentID,
                                     List<std::string> statusEffectArray, List<int> timeArray,
                                     List<std::uint32_t> causingAgentArray);
    void OnTargetRetrieveStatusEffects(Shared<NetworkConnection> connection, std::uint32_t myAgentID,
                                       List<std::string> statusEffectArray, List<int> timeArray,
                                       List<std::uint32_t> causingAgentArray);
    // Missions on joining
    void TargetGotAllQuests(Shared<NetworkConnection> connection);
    // One mission for each call. Giver, ender and targets go as ids, since they are network
    // objects that may not have appeared yet, and the target names go beside them as texts.
    // `questSlotNum` picks the entry in the four-place arrays of the hub, so it has to stay within
    // their range.
    void TargetRetrieveQuests(Shared<NetworkConnection> connection, int totalNumQuests, std::string questType,
                              std::uint32_t questGiverID, std::uint32_t questEnderID, std::uint32_t questTarget1ID,
                              std::uint32_t questTarget2ID, std::uint32_t questTarget3ID, std::string questTargetName1,
                              std::string questTargetName2, std::string questTargetName3, std::string startingItemName,
                              std::string rewardItemName, std::string targetItemName, int questSlotNum,
                              int startingItemCount, int rewardItemCount, int chunkTarget, int chosenChunkID,
                              int triggerPoint, int extraVar);
    void OnTargetGotAllQuests(Shared<NetworkConnection> connection);
    void OnTargetRetrieveQuests(Shared<NetworkConnection> connection, int totalNumQuests, std::string questType,
                                std::uint32_t questGiverID, std::uint32_t questEnderID, std::uint32_t questTarget1ID,
                                std::uint32_t questTarget2ID, std::uint32_t questTarget3ID,
                                std::string questTargetName1, std::string questTargetName2,
                                std::string questTargetName3, std::string startingItemName, std::string rewardItemName,
                                std::string targetItemName, int questSlotNum, int startingItemCount,
                                int rewardItemCount, int chunkTarget, int chosenChunkID, int triggerPoint,
                                int extraVar);
    // Ready and level transition
    void CmdSwitchCameraAtExit();
    void RpcPlayerReady();
    void RpcRealAwake();
    void RpcSwitchCameraAtExit();
    // Goes to a single client, while `RpcPlayerReady` tells all of them. One is the answer to the
    // player that reported itself ready, the other the news for the rest, so both are needed.
    void TargetPlayerReady(Shared<NetworkConnection> connection);
    void TargetReadyForObjects(Shared<NetworkConnection> connection);
    void OnCmdPlayerReady(float myHealth, bool myGhost);
    void OnCmdReadyForObjects();
    void OnCmdSwitchCameraAtExit();
    void OnCmdSwitchCameraForNetworkVisibility(int myPlayerColor);
    void OnRpcLevelTransition();
    void OnRpcPlayerReady();
    void OnRpcRealAwake();
    void OnRpcSwitchCameraAtExit();
    void OnTargetPlayerReady(Shared<NetworkConnection> connection);
    void OnTargetReadyForObjects(Shared<NetworkConnection> connection);
    // Level end
    void CmdFinishLevel();
    void CmdResetLevelStatsRealMult(std::string floorName, bool finishedLevel, bool finishedLevelImmediate);
    // Runs from the server to the clients, as the prefix says, although the rest of the name reads
    // otherwise. It shares that rest with the command that it passes on.
    void RpcTellServerEndLevelTimer(bool isOn);
    void RpcWaitForEveryoneToFinishLevelTimeout();
    void RpcFinishLevel();
    void RpcResetLevelStatsRealMult(std::string floorName, bool finishedLevel, bool finishedLevelImmediate);
    // Adds an agent's id to the values of the call above. An `Rpc` reaches all clients, and the id
    // lets them see whose statistics are meant.
    void RpcResetLevelStatsRealMult2(std::string floorName, bool finishedLevel, bool finishedLevelImmediate,
                                     std::uint32_t myAgentID);
    void OnCmdTellServerEndLevelTimer(bool isOn);
    void OnCmdFinishLevel();
    void OnCmdFinishLevelRealMult();
    void OnCmdResetLevelStatsRealMult(std::string floorName, bool finishedLevel, bool finishedLevelImmediate);
    void OnRpcTellServerEndLevelTimer(bool isOn);
    void OnRpcWaitForEveryoneToFinishLevelTimeout();
    void OnRpcFinishLevel();
    void OnRpcFinishLevelAll();
    void OnRpcResetLevelStatsRealMult(std::string floorName, bool finishedLevel, bool finishedLevelImmediate);
    void OnRpcResetLevelStatsRealMult2(std::string floorName, bool finishedLevel, bool finishedLevelImmediate,
                                       std::uint32_t myAgentID);
    // Deaths, continues, restart and quit
    void CmdDoRestartGame(int levelCode);
    void CmdQuitToMainMenu();
    void RpcAllDead(bool suicided);
    void RpcDoRestartGame(int levelCode);
    void RpcGiveContinues(int setContinues);
    void RpcFadeOut();
    void RpcNextLevel();
    void RpcContinueGame();
    void RpcRestartGame(int myLevel);
    void RpcQuitToMainMenu();
    // Goes out to all clients like any `Rpc`. The choice of a single player can therefore not lie
    // in the sending and has to be made by the receiver, from the hub on which the call arrives.
    void RpcQuitToMainMenuThisAgent();
    void OnCmdDoRestartGame(int levelCode);
    void OnCmdGetContinues();
    void OnCmdQuitToMainMenu();
    void OnCmdExitLevel();
    void OnRpcAllDead(bool suicided);
    void OnRpcDoRestartGame(int levelCode);
    void OnRpcSuicide(bool demoOver);
    void OnRpcGiveContinues(int setContinues);
    void OnRpcFadeOut();
    void OnRpcNextLevel();
    void OnRpcContinueGame();
    void OnRpcFloorComplete();
    void OnRpcRestartGame(int myLevel);
    void OnRpcQuitToMainMenu();
    void OnRpcQuitToMainMenuThisAgent();
    // Level events, seeds and endings
    void CmdTellEveryoneNewSeed(std::string seed);
    // The seed travels as text, matching `randomSeedLetter`, while the drawn number has a synced
    // field of its own, `randomSeedNum`.
    void RpcTellEveryoneNewSeed(std::string seed);
    void RpcLevelFeelingEvent(int eventNum);
    void RpcStopClock();
    void OnCmdTellEveryoneNewSeed(std::string seed);
    void OnCmdSetMayorTurnover(std::string myTurnover);
    void OnRpcTellEveryoneNewSeed(std::string seed);
    void OnRpcLevelFeelingEvent(int eventNum);
    void OnRpcSpawnBombFalling(Vec3 bombPos);
    void OnRpcEndLevelFeeling();
    void OnRpcStopClock();
    void OnRpcStartEndingCinematic();
    void OnRpcStartEndingCinematic2();
    // Mission progress
    void CmdAcceptQuest();
    void CmdCompleteQuest();
    void CmdCloseQuestSheet();
    void RpcAcceptQuest();
    void RpcPlayQuestNotification(std::string notificationType, int myQuestNum, std::uint32_t myPlayerID,
                                  std::string extraString);
    void OnCmdAcceptQuest();
    void OnCmdCompleteQuest();
    void OnCmdOpenQuestSheet();
    void OnCmdCloseQuestSheet();
    void OnRpcDestroyQuestMarker(std::uint32_t questMarkerObjectID);
    void OnRpcAcceptQuest();
    void OnRpcPlayQuestNotification(std::string notificationType, int myQuestNum, std::uint32_t myPlayerID,
                                    std::string extraString);
    void OnRpcUpdateQuest(std::string newState);
    void OnRpcCreateBigQuestMarker(std::uint32_t myPlayerID, std::string questMarkerType, bool extraVar);
    void OnRpcRecreateQuestMarker(std::uint32_t objectID);
    // Character selection
    void CmdLoadedMutators(List<std::string> challengesArray);
    // Carries the saved state as lists of names. `superSpecial` is in the command only; the call
    // to the clients below has the first four values and no flag, so that state has to reach them
    // in another way.
    void CmdLoadSavedClient(std::string characterName, List<std::string> traitArray,
                            List<std::string> statusEffectArray, List<std::string> invItemArray, bool superSpecial);
    void CmdCharacterSelected(std::string characterName, bool finishedBigQuest);
    // A custom character is in no catalogue that the server could look up, so its looks, traits
    // and stats are all sent. The twelve texts in a row are told apart only by order. The stats
    // come as strength, endurance, accuracy, speed. The status effects are optional, so a missing
    // list differs from an empty one.
    void CmdCharacterSelectedCustom(std::string characterName, std::string realName, std::string bodyType,
                                    std::string bodyColorName, std::string myHairType, std::string hairColorName,
                                    std::string facialHair, std::string skinColorName, std::string legsColorName,
                                    std::string eyesType, std::string eyesColorName, std::string startingHeadPiece,
                                    bool exceededPoints, List<std::string> traitArray,
                                    std::optional<List<std::string>> statusEffectArray, int strength, int endurance,
                                    int accuracy, int speed, std::string bigQuest);
    void CmdCharacterSelectedInitial(std::string characterName, bool finishedBigQuest);
    // The choice at the start of a game. It has the values of the later choice except the status
    // effects, so 19 parameters against 20, and the stats follow directly after the traits.
    void CmdCharacterSelectedInitialCustom(std::string characterName, std::string realName, std::string bodyType,
                                           std::string bodyColorName, std::string myHairType, std::string hairColorName,
                                           std::string facialHair, std::string skinColorName, std::string legsColorName,
                                           std::string eyesType, std::string eyesColorName,
                                           std::string startingHeadPiece, bool exceededPoints,
                                           List<std::string> traitArray, int strength, int endurance, int accuracy,
                                           int speed, std::string bigQuest);
    void CmdFinalCheckBeforSceneChange();
    void RpcLoadedMutators(List<std::string> challengesArray);
    void RpcLoadSavedClient(std::string characterName, List<std::string> traitArray,
                            List<std::string> statusEffectArray, List<std::string> invItemArray);
    // The skin's name is added by the server; the command from the client has only the character
    // and the finished big quest.
    void RpcCharacterSelected(std::string characterName, bool finishedBigQuest, std::string skinName);
    void RpcCharacterSelectedCustom(std::string characterName, std::string realName, std::string bodyType,
                                    std::string bodyColorName, std::string myHairType, std::string hairColorName,
                                    std::string facialHair, std::string skinColorName, std::string legsColorName,
                                    std::string eyesType, std::string eyesColorName, std::string startingHeadPiece,
                                    bool exceededPoints, List<std::string> traitArray,
                                    std::optional<List<std::string>> statusEffectArray, int strength, int endurance,
                                    int accuracy, int speed, std::string bigQuest);
    void RpcCharactersExceed(bool exceeds);
    // Has the connection as its only parameter, so the call itself is the whole message and its
    // arrival is what counts.
    void TargetCheckIfOnHomeBaseCharacterSelect(Shared<NetworkConnection> connection);
    void OnCmdLoadedMutators(List<std::string> challengesArray);
    void OnCmdLoadSavedClient(std::string characterName, List<std::string> traitArray,
                              List<std::string> statusEffectArray, List<std::string> invItemArray, bool superSpecial);
    void OnCmdCharacterSelected(std::string characterName, bool finishedBigQuest);
    void OnCmdCharacterSelectedCustom(std::string characterName, std::string realName, std::string bodyType,
                                      std::string bodyColorName, std::string myHairType, std::string hairColorName,
                                      std::string facialHair, std::string skinColorName, std::string legsColorName,
                                      std::string eyesType, std::string eyesColorName, std::string startingHeadPiece,
                                      bool exceededPoints, List<std::string> traitArray,
                                      std::optional<List<std::string>> statusEffectArray, int strength, int endurance,
                                      int accuracy, int speed, std::string bigQuest);
    void OnCmdCharacterSelectedInitial(std::string characterName, bool finishedBigQuest);
    void OnCmdCharacterSelectedInitialCustom(std::string characterName, std::string realName, std::string bodyType,
                                             std::string bodyColorName, std::string myHairType,
                                             std::string hairColorName, std::string facialHair,
                                             std::string skinColorName, std::string legsColorName, std::string eyesType,
                                             std::string eyesColorName, std::string startingHeadPiece,
                                             bool exceededPoints, List<std::string> traitArray, int strength,
                                             int endurance, int accuracy, int speed, std::string bigQuest);
    void OnCmdForceShowCharacterSelect(std::string floorName);
    void OnCmdForceHideCharacterSelect();
    void OnCmdCheckIfOnHomeBaseCharacterSelect();
    void OnCmdFinalCheckBeforSceneChange();
    void OnRpcLoadedMutators(List<std::string> challengesArray);
    void OnRpcLoadSavedClient(std::string characterName, List<std::string> traitArray,
                              List<std::string> statusEffectArray, List<std::string> invItemArray);
    void OnRpcCharacterSelected(std::string characterName, bool finishedBigQuest, std::string skinName);
    void OnRpcCharacterSelectedCustom(std::string characterName, std::string realName, std::string bodyType,
                                      std::string bodyColorName, std::string myHairType, std::string hairColorName,
                                      std::string facialHair, std::string skinColorName, std::string legsColorName,
                                      std::string eyesType, std::string eyesColorName, std::string startingHeadPiece,
                                      bool exceededPoints, List<std::string> traitArray,
                                      std::optional<List<std::string>> statusEffectArray, int strength, int endurance,
                                      int accuracy, int speed, std::string bigQuest);
    void OnRpcCharactersExceed(bool exceeds);
    void OnRpcForceShowCharacterSelect();
    void OnRpcForceHideCharacterSelect();
    void OnRpcFinalCheckBeforSceneChange();
    void OnRpcCancelFinalCheckBeforeSceneChange();
    void OnTargetCheckIfOnHomeBaseCharacterSelect(Shared<NetworkConnection> connection);
    // Starting followers
    void CmdStartWithFollowers();
    void CmdStartWithFollowers2();
    void CmdStartWithFollowersBodyguard();
    void CmdStartWithFollowersMech();
    // The four characters go to one client at a time. They have to wait there until its floor has
    // loaded, which `WaitToSetNewCharacter` takes care of with the same four texts.
    void TargetSetNewCharacterEveryLevel(Shared<NetworkConnection> connection, std::string player1Char,
                                         std::string player2Char, std::string player3Char, std::string player4Char);
    void OnCmdStartWithFollowers();
    void OnCmdStartWithFollowers2();
    void OnCmdStartWithFollowersBodyguard();
    void OnCmdStartWithFollowersMech();
    void OnTargetSetNewCharacterEveryLevel(Shared<NetworkConnection> connection, std::string player1Char,
                                           std::string player2Char, std::string player3Char, std::string player4Char);
    // Unlocks, points and statistics
    void OnCmdAddBigQuestPoints(std::string pointsType);
    void OnRpcUnlock(std::string unlockName, std::string unlockType);
    void OnRpcUnlockEarly(std::string unlockName, std::string unlockType);
    void OnRpcUnlockAll(std::string unlockName, std::string unlockType);
    void OnRpcUnlockAllEarly(std::string unlockName, std::string unlockType);
    void OnRpcUnlockProgressAll(std::string unlockName, std::string unlockType);
    void OnRpcAddNuggets(int nuggetNum);
    void OnRpcAddSkillPoints(std::string pointsType, int extraNum);
    void OnRpcAddToStatInt(std::string statName, int numPoints);
    void OnRpcAddToStatBool(std::string statName, bool trueFalse);
    void OnRpcChangeElectionPoints(std::uint32_t myAgentID);
    void OnRpcChangeMainElectionScore(int numPoints);
    void OnRpcGiveMissionElectionBonus();
    // Movement hints and attacks
    void CmdProvideWalkingToServer(bool isWalking);
    void CmdProvideRotationToServer(int myRotation);
    void CmdProvideInfluenceAngleToServer(int myInfluence);
    void CmdAttackMeleeObject(std::uint32_t attackObjectID, bool specialAbility, bool specialLunge);
    // The NPC forms put the attacker's id first and leave out `specialAbility`, which the player's
    // melee forms carry.
    void CmdNPCAttackMeleeObject(std::uint32_t myAgentID, std::uint32_t attackObjectID, bool specialLunge);
    void CmdAttackMeleePos(Vec2 aimPosition, bool specialAbility, bool specialLunge);
    void CmdNPCAttackMeleePos(std::uint32_t myAgentID, Vec2 aimPosition, bool specialLunge);
    void CmdAttackProjectileObject(std::uint32_t attackObjectID, bool specialAbility, bool silenced, bool rubber,
                                   int bulletNetID, std::string bulletStatusEffect);
    void CmdAttackProjectileObjectNPC(std::uint32_t myAgentID, std::uint32_t attackObjectID, bool specialAbility,
                                      bool silenced, bool rubber, int bulletNetID, std::string bulletStatusEffect);
    // In this form the aim is a point, for a shot at nothing that has an id. The bullet's number
    // and status effect are sent just as in the form with an object.
    void CmdAttackProjectilePos(Vec2 aimPosition, bool specialAbility, bool silenced, bool rubber, int bulletNetID,
                                std::string bulletStatusEffect);
    void CmdNPCAttackProjectilePos(std::uint32_t myAgentID, Vec2 aimPosition, bool specialAbility, bool silenced,
                                   bool rubber, int bulletNetID, std::string bulletStatusEffect);
    // The two lists belong together entry by entry: the first bullet number goes with the first
    // aim point. A shorter list on one side would leave bullets without an aim.
    void CmdNPCAttackProjectilePosMore(std::uint32_t myAgentID, List<Vec2> aimPosition, bool specialAbility,
                                       bool silenced, bool rubber, List<int> bulletNetID);
    void CmdAttackProjectilePosMore(List<Vec2> aimPosition, bool specialAbility, bool silenced, bool rubber,
                                    List<int> bulletNetID);
    void CmdStopHoldAttack();
    void CmdSendHoldAttackAimPoint(Vec2 myAimPoint);
    void CmdThrowItem(std::string itemName, Vec2 aimPosition, int itemNetID, bool noMoreLeft, float throwDist);
    void CmdNPCThrowItem(std::uint32_t myAgentID, std::string itemName, Vec2 aimPosition, int itemNetID,
                         bool noMoreLeft, float throwDist);
    void RpcAttackMeleeObject(std::uint32_t attackObjectID, bool specialAbility, bool specialLunge);
    void RpcAttackMeleePos(Vec2 aimPosition, bool specialAbility, bool specialLunge);
    // The angle at the end is missing from the commands, so it is the server's to supply. The two
    // `Pos` calls to the clients do not have it either.
    void RpcAttackProjectileObject(std::uint32_t attackObjectID, bool specialAbility, bool silenced, bool rubber,
                                   int bulletNetID, std::string bulletStatusEffect, int NPCAngle);
    void RpcAttackProjectilePos(Vec2 aimPosition, bool specialAbility, bool silenced, bool rubber, int bulletNetID,
                                std::string bulletStatusEffect);
    void RpcAttackProjectilePosMore(List<Vec2> aimPosition, bool specialAbility, bool silenced, bool rubber,
                                    List<int> bulletNetID);
    void RpcStopHoldAttack();
    void RpcSendHoldAttackAimPoint(Vec2 myAimPoint);
    void RpcThrowItemAtObject(std::uint32_t attackObjectID);
    void RpcThrowItemAtPos(Vec2 aimPosition);
    void OnCmdProvideWalkingToServer(bool isWalking);
    void OnCmdProvideRotationToServer(int myRotation);
    void OnCmdProvideInfluenceAngleToServer(int myInfluence);
    void OnCmdAttackMeleeObject(std::uint32_t attackObjectID, bool specialAbility, bool specialLunge);
    void OnCmdNPCAttackMeleeObject(std::uint32_t myAgentID, std::uint32_t attackObjectID, bool specialLunge);
    void OnCmdAttackMeleePos(Vec2 aimPosition, bool specialAbility, bool specialLunge);
    void OnCmdNPCAttackMeleePos(std::uint32_t myAgentID, Vec2 aimPosition, bool specialLunge);
    void OnCmdAttackProjectileObject(std::uint32_t attackObjectID, bool specialAbility, bool silenced, bool rubber,
                                     int bulletNetID, std::string bulletStatusEffect);
    void OnCmdAttackProjectileObjectNPC(std::uint32_t myAgentID, std::uint32_t attackObjectID, bool specialAbility,
                                        bool silenced, bool rubber, int bulletNetID, std::string bulletStatusEffect);
    void OnCmdAttackProjectilePos(Vec2 aimPosition, bool specialAbility, bool silenced, bool rubber, int bulletNetID,
                                  std::string bulletStatusEffect);
    void OnCmdNPCAttackProjectilePos(std::uint32_t myAgentID, Vec2 aimPosition, bool specialAbility, bool silenced,
                                     bool rubber, int bulletNetID, std::string bulletStatusEffect);
    void OnCmdNPCAttackProjectilePosMore(std::uint32_t myAgentID, List<Vec2> aimPosition, bool specialAbility,
                                         bool silenced, bool rubber, List<int> bulletNetID);
    void OnCmdAttackProjectilePosMore(List<Vec2> aimPosition, bool specialAbility, bool silenced, bool rubber,
                                      List<int> bulletNetID);
    void OnCmdStopHoldAttack();
    void OnCmdSendHoldAttackAimPoint(Vec2 myAimPoint);
    void OnCmdThrowItem(std::string itemName, Vec2 aimPosition, int itemNetID, bool noMoreLeft, float throwDist);
    void OnCmdNPCThrowItem(std::uint32_t myAgentID, std::string itemName, Vec2 aimPosition, int itemNetID,
                           bool noMoreLeft, float throwDist);
    void OnRpcAttackMeleeObject(std::uint32_t attackObjectID, bool specialAbility, bool specialLunge);
    void OnRpcAttackMeleePos(Vec2 aimPosition, bool specialAbility, bool specialLunge);
    void OnRpcAttackProjectileObject(std::uint32_t attackObjectID, bool specialAbility, bool silenced, bool rubber,
                                     int bulletNetID, std::string bulletStatusEffect, int NPCAngle);
    void OnRpcAttackProjectilePos(Vec2 aimPosition, bool specialAbility, bool silenced, bool rubber, int bulletNetID,
                                  std::string bulletStatusEffect);
    void OnRpcStartedFireGhostBlaster();
    void OnRpcAttackProjectilePosMore(List<Vec2> aimPosition, bool specialAbility, bool silenced, bool rubber,
                                      List<int> bulletNetID);
    void OnRpcStopHoldAttack();
    void OnRpcSendHoldAttackAimPoint(Vec2 myAimPoint);
    void OnRpcThrowItemAtObject(std::uint32_t attackObjectID);
    void OnRpcThrowItemAtPos(Vec2 aimPosition);
    // Replays of an attack that another peer made, run on the attacker's hub with this peer's own weapon code
    void AttackMeleeObject(std::uint32_t attackObjectID, bool specialAbility, bool specialLunge);
    void AttackMeleePos(Vec2 aimPosition, bool specialAbility, bool specialLunge);
    // Takes exactly the values of `RpcAttackProjectileObject`, so the client's receiver can pass
    // them on unchanged. The server's receivers get no `NPCAngle` from their commands and have to
    // choose one.
    void AttackProjectileObject(std::uint32_t attackObjectID, bool specialAbility, bool silenced, bool rubber,
                                int bulletNetID, std::string bulletStatusEffect, int NPCAngle);
    void AttackProjectilePos(Vec2 aimPosition, bool specialAbility, bool silenced, bool rubber, int bulletNetID,
                             std::string bulletStatusEffect);
    void AttackProjectilePosMore(List<Vec2> aimPosition, bool specialAbility, bool silenced, bool rubber,
                                 List<int> bulletNetID);
    /// Destroys the first item of this agent's inventory with that id; nothing when none has it.
    void DestroyItem(int itemNetID);
    // The server's side of a hit that a client reports
    void MeleeHitAgent(Ref<Agent> myAgent, Ref<Agent> otherAgent, Vec2 knockToPosition, int knockBackStrength,
                       Vec2 otherAgentPos, Vec2 myVelocity);
    // The attacker is a parameter, so one method can serve both the plain command and the NPC
    // form: the first passes this hub's agent, the second the agent found by the id that was sent.
    // The same holds for the other methods in this group.
    void MeleeHitMelee(Ref<Agent> myAgent, Ref<Agent> otherAgent, Vec2 knockToPosition, int knockBackStrength,
                       Vec2 otherAgentPos, Vec2 myVelocity);
    void MeleeHitItem(Ref<Agent> myAgent, Ref<Item> item, Vec2 knockToPosition, int knockBackStrength, Vec2 itemPos,
                      Vec2 myVelocity);
    void BulletHitAgent(Ref<Agent> myAgent, Ref<Agent> otherAgent, int bulletNetID, Vec2 knockToPosition,
                        int knockBackStrength, Vec2 otherAgentPos, Vec2 myVelocity);
    // Takes the damage as a value, since the sum that a bullet reached is known only to the client
    // that counted it.
    void BulletHitAgentTickEnd(Ref<Agent> myAgent, Ref<Agent> otherAgent, int bulletNetID, int tickEndDamage,
                               Vec2 knockToPosition, int knockBackStrength, Vec2 otherAgentPos);
    void BulletHitObjectReal(Ref<Agent> myAgent, Ref<ObjectReal> otherObject, int bulletNetID);
    void BulletHitItemNPC(Ref<Agent> myAgent, Ref<Item> item, int bulletNetID);
    void BulletHitFire(Ref<Agent> myAgent, Ref<Fire> fire, int bulletNetID);
    // Stats of the off-map backup agents, which travel on the hub of the player of the same number
    Ref<Agent> GetFromBackupAgent();
    Ref<Agent> GetBackupAgent();
    /// The explosion type that a byte of the wire stands for; "" for none.
    static std::string GetExplosionType(std::uint8_t explosionTypeByte);
    // Hits
    void CmdBulletHitWall(std::uint32_t wallNetID, int bulletNetID);
    void OnCmdMeleeHitAgent(std::uint32_t otherAgentNetID, Vec2 knockToPosition, int knockBackStrength,
                            Vec2 otherAgentPos, Vec2 myVelocity);
    // Two ids have to be resolved here, the NPC's and the victim's. Either agent may have vanished
    // on the server while the report was under way, so both need a check before use.
    void OnCmdMeleeHitAgentNPC(std::uint32_t myAgentNetID, std::uint32_t otherAgentNetID, Vec2 knockToPosition,
                               int knockBackStrength, Vec2 otherAgentPos, Vec2 myVelocity);
    void OnCmdMeleeHitMelee(std::uint32_t otherAgentNetID, Vec2 knockToPosition, int knockBackStrength,
                            Vec2 otherAgentPos, Vec2 myVelocity);
    void OnCmdMeleeHitMeleeNPC(std::uint32_t myAgentNetID, std::uint32_t otherAgentNetID, Vec2 knockToPosition,
                               int knockBackStrength, Vec2 otherAgentPos, Vec2 myVelocity);
    void OnCmdMeleeHitObjectReal(std::uint32_t otherObjectNetID);
    void OnCmdMeleeHitObjectRealNPC(std::uint32_t myAgentNetID, std::uint32_t otherObjectNetID);
    void OnCmdMeleeHitItem(std::uint32_t itemNetID, Vec2 knockToPosition, int knockBackStrength, Vec2 itemPos,
                           Vec2 myVelocity);
    void OnCmdMeleeHitItemNPC(std::uint32_t myAgentNetID, std::uint32_t itemNetID, Vec2 knockToPosition,
                              int knockBackStrength, Vec2 itemPos, Vec2 myVelocity);
    void OnCmdMeleeHitWall(Vec2 wallPos);
    void OnCmdMeleeHitWallNPC(std::uint32_t myAgentNetID, Vec2 wallPos);
    void OnCmdMeleeHitAftermath(std::uint32_t otherAgentNetID, std::string meleeType);
    void OnCmdBulletHitAgent(std::uint32_t otherAgentNetID, int bulletNetID, Vec2 knockToPosition,
                             int knockBackStrength, Vec2 otherAgentPos, Vec2 myVelocity);
    void OnCmdBulletHitAgentNPC(std::uint32_t myAgentID, std::uint32_t otherAgentNetID, int bulletNetID,
                                Vec2 knockToPosition, int knockBackStrength, Vec2 otherAgentPos, Vec2 myVelocity);
    void OnCmdBulletHitAgentTickEnd(std::uint32_t otherAgentNetID, int bulletNetID, int tickEndDamage,
                                    Vec2 knockToPosition, int knockBackStrength, Vec2 otherAgentPos);
    void OnCmdBulletHitAgentTickEndNPC(std::uint32_t myAgentID, std::uint32_t otherAgentNetID, int bulletNetID,
                                       int tickEndDamage, Vec2 knockToPosition, int knockBackStrength,
                                       Vec2 otherAgentPos);
    void OnCmdBulletHitObjectReal(std::uint32_t otherObjectNetID, int bulletNetID);
    void OnCmdBulletHitObjectRealNPC(std::uint32_t myAgentID, std::uint32_t otherObjectNetID, int bulletNetID);
    void OnCmdBulletHitItem(std::uint32_t itemNetID, int bulletNetID);
    void OnCmdBulletHitItemNPC(std::uint32_t myAgentID, std::uint32_t itemNetID, int bulletNetID);
    void OnCmdBulletHitFire(std::uint32_t fireNetID, int bulletNetID);
    void OnCmdBulletHitFireNPC(std::uint32_t myAgentID, std::uint32_t fireNetID, int bulletNetID);
    void OnCmdBulletHitWall(std::uint32_t wallNetID, int bulletNetID);
    void OnCmdAgentTouchAgent(std::uint32_t otherAgentID);
    void OnCmdAgentTouchAgent2(std::uint32_t otherAgentID, Vec2 knockToPosition, int knockBackStrength,
                               Vec2 otherAgentPos, Vec2 myVelocity);
    void OnCmdAgentTouchAgent3(std::uint32_t otherAgentID, Vec2 knockToPosition, int knockBackStrength,
                               Vec2 otherAgentPos, float specificAngle, Vec2 myVelocity);
    // Has no damage to apply, only the object's id: the server has already judged the real hit,
    // and the clients are left with what is to be seen of it.
    void OnRpcMeleeHitObjectFake(std::uint32_t objectID);
    void OnRpcMeleeHitAftermath(std::uint32_t otherAgentNetID, std::string meleeType);
    // Knock-backs, jumps and water
    void CmdAgentJump(bool stomping);
    // Carries the id of the agent that jumps, because it may be one other than this hub's own, for
    // which `CmdAgentJump` stands.
    void CmdAgentJumpBattle(std::uint32_t myAgentID);
    void CmdKnockBack(std::uint32_t otherAgentNetID, Quaternion myAngle, int damageAmount, Vec2 myVelocity);
    void RpcAgentJump(bool stomping);
    void OnCmdAgentJump(bool stomping);
    void OnCmdAgentJumpBattle(std::uint32_t myAgentID);
    void OnCmdGoUnderwater();
    void OnCmdLandOnLand();
    void OnCmdKnockBack(std::uint32_t otherAgentNetID, Quaternion myAngle, int damageAmount, Vec2 myVelocity);
    void OnRpcAgentJump(bool stomping);
    void OnRpcKnockBack(Quaternion myAngle, float strength, bool offset, std::uint32_t otherAgentNetID,
                        Vec2 myVelocity);
    // Stats, health and damage
    void CmdSetStrength(int strengthNum);
    // Looks just like the command above it, so a mix-up would compile. The plain form is for this
    // hub's agent, the `Backup` form for the backup agent that travels on the hub.
    void CmdSetStrengthBackup(int strengthNum);
    void CmdSetAccuracy(int accuracyNum);
    void CmdSetAccuracyBackup(int accuracyNum);
    void CmdSetEndurance(int enduranceNum);
    void CmdSetEnduranceBackup(int enduranceNum);
    void CmdSetSpeed(int speedNum);
    void CmdSetSpeedBackup(int speedNum);
    // Sends both the change and the health that resulted. The server can apply the change and
    // still bring its copy into line with the client's result. What did the damage goes as a name,
    // because it may have no network id.
    void CmdChangeHealth(int healthNum, std::string damagerObjectName, int finalHealthNum, std::uint8_t extraVar);
    // Adds who struck last and the manner of death to the player's form. For an NPC the server
    // cannot take these from the hub's own agent.
    void CmdChangeHealthNPC(std::uint32_t agentID, int healthNum, std::string damagerObjectName, int finalHealthNum,
                            std::uint8_t extraVar, std::uint32_t justHitByID, std::string deathMethod);
    void CmdChangePlayerHealthBar(float myHealth);
    void CmdChangeHealthMax(int healthMax);
    void RpcSetStrength(int strengthNum);
    void RpcSetStrengthBackup(int strengthNum);
    void RpcSetAccuracy(int accuracyNum);
    void RpcSetAccuracyBackup(int accuracyNum);
    void RpcSetEndurance(int enduranceNum);
    void RpcSetEnduranceBackup(int enduranceNum);
    void RpcSetSpeed(int speedNum);
    void RpcSetSpeedBackup(int speedNum);
    void RpcChangePlayerHealthBar(float myHealth);
    void RpcChangeHealth(float healthMax);
    void RpcChangeHealthMax(int healthMax);
    void OnCmdSetStrength(int strengthNum);
    void OnCmdSetStrengthBackup(int strengthNum);
    void OnCmdSetAccuracy(int accuracyNum);
    void OnCmdSetAccuracyBackup(int accuracyNum);
    void OnCmdSetEndurance(int enduranceNum);
    void OnCmdSetEnduranceBackup(int enduranceNum);
    void OnCmdSetSpeed(int speedNum);
    void OnCmdSetSpeedBackup(int speedNum);
    void OnCmdChangeHealth(int healthNum, std::string damagerObjectName, int finalHealthNum, std::uint8_t extraVar);
    void OnCmdChangeHealthNPC(std::uint32_t agentID, int healthNum, std::string damagerObjectName, int finalHealthNum,
                              std::uint8_t extraVar, std::uint32_t justHitByID, std::string deathMethod);
    void OnCmdChangePlayerHealthBar(float myHealth);
    void OnCmdChangeHealthMax(int healthMax);
    void OnCmdDamageObject(std::uint32_t objectID, int damageVal);
    void OnCmdDamageObjectNPC(std::uint32_t agentID, std::uint32_t objectID, int damageVal);
    void OnCmdDamageSimpleObject(Vec2 objectPos, int damageVal);
    void OnRpcSetStrength(int strengthNum);
    void OnRpcSetStrengthBackup(int strengthNum);
    void OnRpcSetAccuracy(int accuracyNum);
    void OnRpcSetAccuracyBackup(int accuracyNum);
    void OnRpcSetEndurance(int enduranceNum);
    void OnRpcSetEnduranceBackup(int enduranceNum);
    void OnRpcSetSpeed(int speedNum);
    void OnRpcSetSpeedBackup(int speedNum);
    void OnRpcChangePlayerHealthBar(float myHealth);
    void OnRpcChangeHealth(float healthMax);
    void OnRpcChangeHealthFromServer(int healthNum);
    void OnRpcChangeHealthMax(int healthMax);
    void OnRpcDamageSimpleObject(Vec2 objectPos, int damageVal);
    // Traits, status effects, hiding and shakedowns
    void CmdBecomeHidden();
    // Coming out of hiding has a command but no `Rpc` of its own. Hidden is also one of the packed
    // flags, for which `previousHidden` keeps the last value.
    void CmdBecomeNotHidden();
    // The stats are ordered strength, endurance, accuracy, speed, unlike the order in which the
    // single setters are declared, where accuracy comes before endurance. All four are integers,
    // so a wrong order would go unnoticed.
    void CmdAddTraitsPlayerStart(List<std::string> traitArray, int strength, int endurance, int accuracy, int speed);
    void CmdAddTrait(std::string traitName);
    void CmdRemoveTrait(std::string traitName);
    void CmdAddStatusEffect(std::string statusEffectName, std::uint32_t causingAgentID, bool showText, bool dontPrevent,
                            int specificTime);
    void CmdRemoveStatusEffect(std::string statusEffectName, bool showText);
    void CmdEnterBox();
    void CmdExitBox();
    void RpcBecomeHidden();
    void RpcAddTrait(std::string traitName);
    void RpcRemoveTrait(std::string traitName);
    void RpcAddStatusEffect(std::string statusEffectName, std::uint32_t causingAgentID, bool showText,
                            std::uint32_t cameFromClient, bool dontPrevent, int specificTime);
    void RpcRemoveStatusEffect(std::string statusEffectName, bool showText, std::uint32_t cameFromClient);
    void RpcEnterBox();
    void RpcExitBox();
    void TargetRetrieveTraits(Shared<NetworkConnection> connection, std::uint32_t myAgentID,
                              List<std::string> traitArray);
    void OnCmdBecomeHidden();
    void OnCmdBecomeNotHidden();
    void OnCmdAddTraitsPlayerStart(List<std::string> traitArray, int strength, int endurance, int accuracy, int speed);
    void OnCmdAddSpecialAbility(std::string abilityName);
    void OnCmdAddTrait(std::string traitName);
    void OnCmdRemoveTrait(std::string traitName);
    void OnCmdRetrieveTraits(std::uint32_t myAgentID);
    void OnCmdAddStatusEffect(std::string statusEffectName, std::uint32_t causingAgentID, bool showText,
                              bool dontPrevent, int specificTime);
    void OnCmdAddStatusEffectNPC(std::uint32_t agentID, std::string statusEffectName, std::uint32_t causingAgentID,
                                 bool showText, bool dontPrevent, int specificTime);
    void OnCmdRemoveStatusEffect(std::string statusEffectName, bool showText);
    void OnCmdBecomeSuperSpecial();
    void OnCmdSetSuperSpecial(bool isSuperSpecial);
    void OnCmdEnterBox();
    void OnCmdExitBox();
    void OnRpcBecomeHidden();
    void OnRpcAddTrait(std::string traitName);
    void OnRpcRemoveTrait(std::string traitName);
    void OnRpcAddStatusEffect(std::string statusEffectName, std::uint32_t causingAgentID, bool showText,
                              std::uint32_t cameFromClient, bool dontPrevent, int specificTime);
    void OnRpcAddStatusEffectSpecial(std::string statusEffectName, std::uint32_t causingAgentID, bool showText,
                                     std::uint32_t cameFromClient, bool dontPrevent);
    void OnRpcRemoveStatusEffect(std::string statusEffectName, bool showText, std::uint32_t cameFromClient);
    // The parameter names differ from those of the sender, but places and types agree. The second
    // value is what the sender calls `shakedownAmount`.
    void OnRpcAddShakedownPerson(std::uint32_t myAgentID, int shookDownNum, bool playSound);
    void OnRpcRemoveShakedownPerson(std::uint32_t myAgentID, int shakedownAmount);
    void OnRpcEnterBox();
    void OnRpcExitBox();
    void OnTargetRetrieveTraits(Shared<NetworkConnection> connection, std::uint32_t myAgentID,
                                List<std::string> traitArray);
    // Teleports, deaths, ghosts and resurrection
    void CmdTeleport(Vec3 pos, Vec3 oldPos, bool bringOthers, bool enteringBuilding);
    void CmdTeleportEffects(Vec3 pos);
    void CmdTeleportReturnEffects(Vec3 pos);
    void CmdGib(int gibType);
    void CmdDisappearEndOfLevel();
    void CmdDisappear();
    void CmdDisappearNoDead();
    void CmdSetupDeath(bool knockedOut, bool arrested, bool resurrect);
    // The first id names the NPC that the client saw die. The three flags are those of the
    // player's form, and neither command carries `noSFX`.
    void CmdSetupDeathNPC(std::uint32_t myAgentID, bool knockedOut, bool arrested, bool resurrect);
    void CmdRespawnAsGhost();
    void CmdReturnFromGhost(int myHealth);
    void CmdReturnFromGhost2(std::uint32_t myAgentID, int myHealth);
    void CmdResurrectFromKnockout(std::uint32_t myAgentID);
    // The values describe the agent as it was on the sending peer, so the receiver need not trust
    // its own copy, which may already have been changed or be behind.
    void CmdResurrect(bool wasKnockedOut, int agentHealth, bool isZombie);
    void CmdFellInHole();
    void RpcTeleportEffects(Vec3 pos);
    void RpcTeleportReturnEffects(Vec3 pos);
    void RpcGib(int gibType);
    void RpcDisappear();
    void RpcDisappearWarZoneSpecial();
    void RpcSetupDeath(bool knockedOut, bool arrested, bool resurrect, bool noSFX);
    void RpcRespawnAsGhost();
    void RpcReturnFromGhost(int myHealth);
    void RpcResurrectFromKnockout(std::uint32_t myAgentID);
    void RpcResurrect(bool wasKnockedOut, int agentHealth, bool isZombie);
    void RpcFellInHole();
    void OnCmdTeleport(Vec3 pos, Vec3 oldPos, bool bringOthers, bool enteringBuilding);
    void OnCmdTeleportEffects(Vec3 pos);
    void OnCmdTeleportReturnEffects(Vec3 pos);
    void OnCmdGib(int gibType);
    void OnCmdDisappearEndOfLevel();
    void OnCmdDisappear();
    void OnCmdDisappearNoDead();
    void OnCmdMechDisappear();
    void OnCmdSetupDeath(bool knockedOut, bool arrested, bool resurrect);
    void OnCmdSetupDeathNPC(std::uint32_t myAgentID, bool knockedOut, bool arrested, bool resurrect);
    void OnCmdDieAfterKnockout();
    void OnCmdRespawnAsGhost();
    void OnCmdReturnFromGhost(int myHealth);
    void OnCmdReturnFromGhost2(std::uint32_t myAgentID, int myHealth);
    void OnCmdResurrectFromKnockout(std::uint32_t myAgentID);
    void OnCmdResurrect(bool wasKnockedOut, int agentHealth, bool isZombie);
    void OnCmdFellInHole();
    void OnCmdFreeSlave(std::uint32_t myAgentID);
    void OnRpcTeleportEffects(Vec3 pos);
    void OnRpcTeleportReturnEffects(Vec3 pos);
    void OnRpcTeleportToLocation(Vec3 pos);
    void OnRpcGib(int gibType);
    void OnRpcDisappear();
    void OnRpcDisappearNoDead();
    void OnRpcDisappearWarZoneSpecial();
    void OnRpcSetupDeath(bool knockedOut, bool arrested, bool resurrect, bool noSFX);
    void OnRpcRespawnAsGhost();
    void OnRpcReturnFromGhost(int myHealth);
    void OnRpcResurrectFromKnockout(std::uint32_t myAgentID);
    void OnRpcResurrect(bool wasKnockedOut, int agentHealth, bool isZombie);
    void OnRpcFellInHole();
    void OnRpcFellInHoleReturnNPC();
    // Explosions, fire, gas, noise and screen effects
    void CmdSpawnExplosion(std::uint32_t agentID, Vec2 explosionPos, std::uint8_t explosionTypeByte, bool immediateHit,
                           int explosionNetID, bool mustHitOnServer);
    // The fire gets its number from the peer that lit it, so later reports of hits or of its end
    // can name the same fire on the server.
    void CmdSpawnFire(Vec2 firePos, std::uint32_t burningObjectID, bool noObject, int fireNetID, bool oilFire,
                      bool neverGoOut);
    void CmdSpawnFireSimple(Vec2 firePos, int fireNetID);
    void CmdSpawnGas(std::uint32_t gasObjectID, Vec2 gasPos, List<std::string> gasContentsArray);
    void CmdSpawnNoise(Vec2 noisePos, float noiseVolume, std::uint32_t sourceObjectID, std::string noiseType,
                       std::uint32_t searchAgentSourceID, bool dontAttract, std::uint32_t targetAgentID);
    void CmdAgentFlash();
    void CmdScreenEffect(std::uint8_t effectNameByte);
    // Has one flag more than the command, `mustSpawnOnClients`, in the last place. The command
    // ends with `mustHitOnServer`, so the two lists agree up to there.
    void RpcSpawnExplosion(std::uint32_t agentID, Vec2 explosionPos, std::uint8_t explosionTypeByte, bool immediateHit,
                           int explosionNetID, bool mustHitOnServer, bool mustSpawnOnClients);
    void RpcAgentFlash();
    void RpcScreenEffect(std::uint8_t effectNameByte);
    void OnCmdSpawnExplosion(std::uint32_t agentID, Vec2 explosionPos, std::uint8_t explosionTypeByte,
                             bool immediateHit, int explosionNetID, bool mustHitOnServer);
    void OnCmdExplosionHitObject(std::uint32_t objectID, int explosionNetID);
    void OnCmdExplosionHitObject2(std::uint32_t objectID, int explosionNetID, Vec3 knockToPosition,
                                  int knockBackStrength, Vec3 otherObjectPos, Vec2 myVelocity);
    void OnCmdFireAddTimesDamaged(std::uint32_t fireID, int myTimes);
    void OnCmdDestroyFire(std::uint32_t fireID, bool puttingOut);
    void OnCmdSpawnFire(Vec2 firePos, std::uint32_t burningObjectID, bool noObject, int fireNetID, bool oilFire,
                        bool neverGoOut);
    void OnCmdSpawnFireSimple(Vec2 firePos, int fireNetID);
    void OnCmdSpawnGas(std::uint32_t gasObjectID, Vec2 gasPos, List<std::string> gasContentsArray);
    void OnCmdSpawnNoise(Vec2 noisePos, float noiseVolume, std::uint32_t sourceObjectID, std::string noiseType,
                         std::uint32_t searchAgentSourceID, bool dontAttract, std::uint32_t targetAgentID);
    void OnCmdSpawnAgent(Vec2 spawnLocation, std::uint32_t cameFromAgentID, std::string agentType,
                         std::string spawnType);
    void OnCmdSpawnAssassins(int myDebt);
    void OnCmdAgentFlash();
    void OnCmdScreenEffect(std::uint8_t effectNameByte);
    void OnRpcSpawnExplosion(std::uint32_t agentID, Vec2 explosionPos, std::uint8_t explosionTypeByte,
                             bool immediateHit, int explosionNetID, bool mustHitOnServer, bool mustSpawnOnClients);
    void OnRpcSpawnParticleEffect(std::string effectName, Vec2 effectPos);
    void OnRpcAgentFlash();
    void OnRpcScreenEffect(std::uint8_t effectNameByte);
    // Relationships, ownership, control and followers
    void CmdOwnCheckPosition(Vec2 myPosition, int strikes);
    void CmdOwnCheck(std::uint32_t affectedObjectID, int ownCheckNum, int strikes, int fireID);
    // A wall has no id to send, so its position stands in the first place. The other three values
    // are the same as in the ordinary check.
    void CmdOwnCheckWall(Vec2 wallPos, int ownCheckNum, int strikes, int fireID);
    void RpcChangeSlaveOwners(std::uint32_t myAgentID, List<std::uint32_t> slaveOwnerArray);
    void RpcSetGangMugging(int myGang);
    void RpcSetGangMuggingOff();
    void RpcSetCopBotAccosting();
    void RpcSetCopBotAccostingOff();
    // Setting and clearing are two calls, so no id has to stand for "nobody" and an agent that is
    // not found cannot be mistaken for the end of the control.
    void RpcSetMindControlOpponent(std::uint32_t agentID);
    void RpcSetMindControlOpponentNull();
    // One call for one slave, sent to the joining client only. The routines that wait for slaves
    // and owners are needed because this can arrive before the agents themselves.
    void TargetRetrieveAllSlaveOwners(Shared<NetworkConnection> connection, std::uint32_t myAgentID,
                                      List<std::uint32_t> slaveOwnerArray);
    void OnCmdEnslaveAnnoy(std::uint32_t agentNetID, bool legallyEnslaving);
    void OnCmdGiveFollowersHealth(int healthNum);
    void OnCmdAgentGoHere(std::uint32_t agentID, Vec2 goPos, std::string jobType);
    void OnCmdAgentAttack(std::uint32_t agentID, std::uint32_t enemyID);
    void OnCmdOwnCheckPosition(Vec2 myPosition, int strikes);
    void OnCmdOwnCheck(std::uint32_t affectedObjectID, int ownCheckNum, int strikes, int fireID);
    void OnCmdOwnCheckWall(Vec2 wallPos, int ownCheckNum, int strikes, int fireID);
    void OnCmdOwnCheckSlaveOwners(std::uint32_t slaveID);
    void OnCmdFollowerAlert(std::uint32_t otherAgentID);
    void OnCmdMindControl(std::uint32_t otherAgentID);
    void OnCmdStopMindControl(std::uint32_t otherAgentID);
    void OnCmdStopAgentsUnderMindControl();
    void OnCmdBodyguardedDialogue();
    void OnRpcChangeSlaveOwners(std::uint32_t myAgentID, List<std::uint32_t> slaveOwnerArray);
    void OnRpcSetRel(std::uint32_t otherAgentID, int relType, bool justHitByAgent3);
    void OnRpcStopMindControl(std::uint32_t otherAgentID);
    void OnRpcSetGangMugging(int myGang);
    void OnRpcSetGangMuggingOff();
    void OnRpcSetCopBotAccosting();
    void OnRpcSetCopBotAccostingOff();
    void OnRpcBodyguardedDialogue(std::string bodyguardedNeed);
    void OnRpcSetMindControlOpponent(std::uint32_t agentID);
    void OnRpcSetMindControlOpponentNull();
    void OnTargetRetrieveAllSlaveOwners(Shared<NetworkConnection> connection, std::uint32_t myAgentID,
                                        List<std::uint32_t> slaveOwnerArray);
    // Special abilities
    void CmdSpecialAbility(std::string myAction, std::uint32_t affectedObjectID);
    void RpcSpecialAbility(std::string myAction, std::uint32_t affectedObjectID, std::string extraString);
    void OnCmdSpecialAbility(std::string myAction, std::uint32_t affectedObjectID);
    void OnRpcSpecialAbility(std::string myAction, std::uint32_t affectedObjectID, std::string extraString);
    void OnRpcStopSpecialAbility(std::string myAction);
    // Items, interactions and world edits
    void CmdObjectAction(std::uint32_t objectID, std::string myAction);
    // Only one extra fits into each of the commands, so an action that needs two of them cannot go
    // from a client in a single call. Towards the clients there are two forms with a pair.
    void CmdObjectActionExtraString(std::uint32_t objectID, std::string myAction, std::string extraString);
    void CmdObjectActionExtraFloat(std::uint32_t objectID, std::string myAction, float extraFloat);
    void CmdForceSyncBoolsPack();
    void CmdTakeItemFromChest(std::uint32_t chestID, std::string itemName);
    void CmdTakeItemFromShop(std::uint32_t agentID, std::string itemName, bool specialDatabase);
    void CmdTakeItemFromAgent(std::uint32_t agentID, std::string itemName);
    void CmdAddItemsPlayerStart(List<std::string> itemArray, List<int> itemNetIDArray);
    // An item taken apart into its values, in the order in which `ReCreateItem` expects them. The
    // contents are optional texts, so an empty place among them stays different from an empty
    // text. Chunks and sectors are two lists that are read together.
    void CmdAddItem(int itemNetID, std::string itemName, int itemCount, List<std::optional<std::string>> contentsArray,
                    List<int> chunksArray, List<int> sectorsArray, int slotNumber, bool notNew, bool puttingBack,
                    std::string itemType, bool isWeapon, int tiedToItemCode, bool identifiedContents, int specificChunk,
                    int specificSector, bool canHaveExtraAmmo);
    void CmdGiveItem(int amountAfterDrop, int itemNetID, std::string itemName, int itemCount,
                     List<std::optional<std::string>> contentsArray, List<int> chunksArray, List<int> sectorsArray,
                     int slotNumber, bool notNew, bool puttingBack, std::string itemType, bool isWeapon,
                     int tiedToItemCode, bool identifiedContents, int specificChunk, int specificSector,
                     std::uint32_t otherAgentID, bool canHaveExtraAmmo);
    void CmdTakeItemFromPlayer(int amountAfterDrop, int itemNetID, std::string itemName, int itemCount,
                               List<std::optional<std::string>> contentsArray, List<int> chunksArray,
                               List<int> sectorsArray, int slotNumber, bool notNew, bool puttingBack,
                               std::string itemType, bool isWeapon, int tiedToItemCode, bool identifiedContents,
                               int specificChunk, int specificSector, std::uint32_t otherAgentID, int stoleItemCount,
                               bool canHaveExtraAmmo);
    void CmdDropItem(int amountToDrop, int amountAfterDrop, bool actionsAfterDrop, int itemNetID, std::string itemName,
                     int itemCount, List<std::optional<std::string>> contentsArray, List<int> chunksArray,
                     List<int> sectorsArray, int slotNumber, bool notNew, bool puttingBack, std::string itemType,
                     bool isWeapon, int tiedToItemCode, bool identifiedContents, int specificChunk, int specificSector,
                     Vec2 teleportingItemLocation, bool canHaveExtraAmmo);
    void CmdSpillItem(int itemNetID, std::string itemName, int itemCount,
                      List<std::optional<std::string>> contentsArray, List<int> chunksArray, List<int> sectorsArray,
                      int slotNumber, bool notNew, bool puttingBack, std::string itemType, bool isWeapon,
                      int tiedToItemCode, bool identifiedContents, int specificChunk, int specificSector,
                      bool canHaveExtraAmmo);
    // Each list has one entry for each item, and the contents are spread over three such lists.
    // `notNew` and `puttingBack` are single flags and hold for all the items of the call. Chunks
    // and sectors are whole arrays for the call, from which `ReCreateItem` picks the part of item
    // `k`.
    void CmdSpillMultipleItems(List<int> itemNetID, List<std::string> itemName, List<int> itemCount,
                               List<std::optional<std::string>> contentsArray,
                               List<std::optional<std::string>> contentsArray2,
                               List<std::optional<std::string>> contentsArray3, List<int> chunksArray,
                               List<int> sectorsArray, List<int> slotNumber, bool notNew, bool puttingBack,
                               List<std::string> itemType, List<bool> isWeapon, List<int> tiedToItemCode,
                               List<bool> identifiedContents, List<int> specificChunk, List<int> specificSector,
                               List<bool> canHaveExtraAmmo);
    void CmdDestroyInvItem(int itemNetID);
    void CmdDestroyInvItemByName(std::string invItemName);
    void CmdEquipItem(std::string itemName, bool sfx);
    void CmdEquipItemWithContent(std::string itemName, List<std::optional<std::string>> itemContent, bool sfx);
    // Takes a sprite and the hoisted object's id besides the name, since what is shown in the hand
    // is that object and cannot be told from the item's name alone.
    void CmdEquipTossItem(std::string itemName, std::string spriteName, std::uint32_t hoistingObjectID);
    void CmdUnequipArmor();
    void CmdUnequipArmorHead();
    void CmdHideGun();
    // One entry for each wall in both position lists, and a single set of flags for the batch. The
    // agent goes as an id, where the hub's own batch keeps a reference.
    void CmdDestroyWall(List<Vec2> wallPos, List<Vec2> objectPos, bool burntDown, bool makeNoise,
                        std::uint32_t myAgentID);
    void CmdPlayObjectAnim(std::uint32_t objectID, int animNum);
    // The answer comes as `TargetRetrieveSyringes`, with colours and effects in two lists of the
    // same order. A client needs both to know which colour has which effect.
    void CmdRetrieveSyringes();
    void RpcDestroyObjectSimple(Vec2 objectPos, bool destroyingDisappear);
    void RpcInteractSuccess(std::uint32_t myNetID, int teamSize, int otherTeamSize, std::string talkString);
    void RpcInteractSuccessSimpleObject(Vec2 objectPos);
    // The lists run side by side, with one entry for each slot of the chest, so `LoadItems` can
    // rebuild the slots in place. Whether something may be stolen or belongs to a mission is sent
    // too, as the client's own copy need not know it.
    void RpcInteractSuccessLoadItemsFromChest(std::uint32_t myNetID, int teamSize, int otherTeamSize,
                                              List<std::string> itemArray, List<bool> stealableArray,
                                              List<bool> questItemArray, List<int> invItemCountArray,
                                              List<std::string> contentsArray, List<std::string> invContentsArray,
                                              std::string talkString);
    void RpcInteractSuccessLoadItemsFromInventory(std::uint32_t myNetID, int teamSize, int otherTeamSize,
                                                  List<std::string> itemArray, List<bool> stealableArray,
                                                  List<bool> questItemArray, List<int> invItemCountArray,
                                                  List<std::string> contentsArray, List<std::string> invContentsArray,
                                                  std::string talkString);
    // Holds two sets of slots, the chest's and the inventory's, but only one list of counts, that
    // of the inventory. `LoadItems` takes its counts as an optional value, so a set without them
    // can be rebuilt by the same method.
    void RpcInteractSuccessLoadItemsFromChestAndInventory(std::uint32_t myNetID, int teamSize, int otherTeamSize,
                                                          List<std::string> itemArray, List<bool> stealableArray,
                                                          List<bool> questItemArray, List<std::string> invItemArray,
                                                          List<bool> invStealableArray, List<bool> invQuestItemArray,
                                                          List<int> invItemCountArray, List<std::string> contentsArray,
                                                          List<std::string> invContentsArray, std::string talkString);
    void RpcInteractFail(std::uint32_t myNetID);
    // Has room for all three extras, so it can carry any mixture; the shorter forms below exist
    // for actions that need fewer. Values that are not used are filled with the resting values of
    // `ObjectActionExtras`.
    void RpcObjectActionAll(std::uint32_t objectID, std::string myAction, std::string extraString, float extraFloat,
                            std::uint32_t extraObjectID);
    void RpcObjectAction(std::uint32_t objectID, std::string myAction);
    void RpcObjectActionExtraString(std::uint32_t objectID, std::string myAction, std::string extraString);
    void RpcObjectActionExtraFloat(std::uint32_t objectID, std::string myAction, float extraFloat);
    void RpcObjectActionExtraFloatAndString(std::uint32_t objectID, std::string myAction, float extraFloat,
                                            std::string extraString);
    void RpcObjectActionExtraObjectID(std::uint32_t objectID, std::string myAction, std::uint32_t extraObjectID);
    void RpcObjectActionExtraObjectIDAndFloat(std::uint32_t objectID, std::string myAction, std::uint32_t extraObjectID,
                                              float extraFloat);
    void RpcTakeItemFromChest(std::uint32_t chestID, std::string itemName);
    void RpcTakeItemFromShop(std::uint32_t agentID, std::string itemName, bool specialDatabase);
    void RpcTakeItemFromAgent(std::uint32_t agentID, std::string itemName);
    // The values of the command with `fromClient` inserted before the last one. Two flags now
    // stand side by side at the end, so an argument list copied from the command does not fit.
    void RpcAddItem(int itemNetID, std::string itemName, int itemCount, List<std::optional<std::string>> contentsArray,
                    List<int> chunksArray, List<int> sectorsArray, int slotNumber, bool notNew, bool puttingBack,
                    std::string itemType, bool isWeapon, int tiedToItemCode, bool identifiedContents, int specificChunk,
                    int specificSector, bool fromClient, bool canHaveExtraAmmo);
    void RpcTakeItemFromPlayer(int amountAfterDrop, int itemNetID, std::string itemName, int itemCount,
                               List<std::optional<std::string>> contentsArray, List<int> chunksArray,
                               List<int> sectorsArray, int slotNumber, bool notNew, bool puttingBack,
                               std::string itemType, bool isWeapon, int tiedToItemCode, bool identifiedContents,
                               int specificChunk, int specificSector, std::uint32_t otherAgentID, int stoleItemCount,
                               bool canHaveExtraAmmo);
    // Goes by the item's id, so it works only if both copies of the inventory gave the item the
    // same id. `SendPlayerInventory` brings the ids into line when a player comes into a floor.
    void RpcDestroyInvItem(int itemNetID);
    void RpcDestroyInvItemByName(std::string invItemName);
    /// A player's whole inventory in the shape of many items; `firstPart` starts it anew, and a longer one follows in
    /// further parts. A slot number counts a player's own 20 bag and 5 toolbar slots; -1 is any free bag slot.
    void RpcPlayerInventory(List<int> itemNetID, List<std::string> itemName, List<int> itemCount,
                            List<std::optional<std::string>> contentsArray,
                            List<std::optional<std::string>> contentsArray2,
                            List<std::optional<std::string>> contentsArray3, List<int> chunksArray,
                            List<int> sectorsArray, List<int> slotNumber, bool notNew, bool puttingBack,
                            List<std::string> itemType, List<bool> isWeapon, List<int> tiedToItemCode,
                            List<bool> identifiedContents, List<int> specificChunk, List<int> specificSector,
                            List<bool> canHaveExtraAmmo, bool firstPart);
    void RpcEquipItem(std::string itemName, bool sfx);
    void RpcEquipItemWithContent(std::string itemName, List<std::optional<std::string>> itemContent, bool sfx);
    void RpcEquipTossItem(std::string itemName, std::string spriteName, std::uint32_t hoistingObjectID);
    void RpcUnequipArmor();
    void RpcUnequipArmorHead();
    void RpcHideGun();
    void RpcDestroyWall(List<Vec2> wallPos, List<Vec2> objectPos, bool burntDown, bool makeNoise,
                        std::uint32_t myAgentID);
    void RpcPlayObjectAnim(std::uint32_t objectID, int animNum);
    void RpcChangeLakeColor(List<Vec2> lakeArray, std::string lakeColor);
    void RpcChangeLakeColor2(List<Vec2> lakeArray, ByteArray lakeArrayByte);
    // Carries two sets of lists for one chunk. The first, with whole-number coordinates, describes
    // walls; the second, ending in 2, describes objects at float positions with the damage they
    // have taken. Within a set, entry `i` of each list belongs to the same thing.
    void RpcStreamingLoadChunkWorldDataWallObject(int chunkPosX, int chunkPosY, int chunkID, List<int> xArray,
                                                  List<int> yArray, List<bool> destroyedArray,
                                                  List<wallMaterialType> wallTypeArray, List<float> xArray2,
                                                  List<float> yArray2, List<bool> destroyedArray2,
                                                  List<int> damageTotalArray2);
    // For a chunk whose walls changed and whose objects did not: it is the first half of the call
    // above, so nothing empty has to be sent for the rest.
    void RpcStreamingLoadChunkWorldDataWall(int chunkPosX, int chunkPosY, int chunkID, List<int> xArray,
                                            List<int> yArray, List<bool> destroyedArray,
                                            List<wallMaterialType> wallTypeArray);
    void RpcStreamingLoadChunkWorldDataFloor(int chunkPosX, int chunkPosY, int chunkID, List<int> xArray,
                                             List<int> yArray, List<bool> destroyedArray,
                                             List<floorMaterialType> floorTypeArray);
    void RpcStreamingLoadChunkWorldDataObject(int chunkPosX, int chunkPosY, int chunkID, List<float> xArray,
                                              List<float> yArray, List<bool> destroyedArray,
                                              List<int> damageTotalArray);
    void RpcStreamingLoadChunkWorldDataAgent(int chunkPosX, int chunkPosY, int chunkID, List<int> xArray,
                                             List<int> yArray, List<bool> deadArray);
    void RpcStreamingLoadChunkWorldDataItem(int chunkPosX, int chunkPosY, int chunkID, List<float> xArray,
                                            List<float> yArray, List<std::string> itemNameArray);
    void RpcStreamingLoadChunkWorldDataLight(int chunkPosX, int chunkPosY, int chunkID, List<int> xArray,
                                             List<int> yArray, List<bool> destroyedArray);
    // Has no lists at all. The client still has to be told, or it would go on waiting for the data
    // of a chunk in which nothing has changed.
    void RpcStreamingLoadChunkWorldDataUnmodified(int chunkPosX, int chunkPosY, int chunkID);
    // Here the object is named by its number within a streamed chunk and not by a network id, so
    // it can be addressed even when it is not loaded on the client.
    void RpcModifyStreamingObjectRealBool(int streamingChunkObjectID, int valueCode, bool newVal);
    void TargetRetrieveSyringes(Shared<NetworkConnection> connection, List<std::string> colorArray,
                                List<std::string> effectArray);
    void OnCmdDestroyObjectSimple(Vec2 objectPos, bool destroyingDisappear);
    void OnCmdDestroyHoistingObject(std::uint32_t myObjectID, bool doDisappear);
    void OnCmdInteract(std::uint32_t myNetID);
    void OnCmdInteractSimpleObject(Vec2 objectPos);
    void OnCmdInteractFar(std::uint32_t myNetID);
    void OnCmdStopInteract(std::uint32_t myNetID);
    void OnCmdStopInteractSimpleObject(Vec2 objectPos);
    void OnCmdNPCPickUp(std::uint32_t agentID, std::uint32_t itemID);
    void OnCmdStartOperating();
    void OnCmdStopOperating();
    void OnCmdObjectAction(std::uint32_t objectID, std::string myAction);
    void OnCmdObjectActionExtraString(std::uint32_t objectID, std::string myAction, std::string extraString);
    void OnCmdObjectActionExtraFloat(std::uint32_t objectID, std::string myAction, float extraFloat);
    void OnCmdObjectActionExtraObjectID(std::uint32_t objectID, std::string myAction, std::uint32_t extraObjectID);
    void OnCmdClientUseItem(int itemNetID, std::string itemName);
    void OnCmdForceSyncBoolsPack();
    void OnCmdTakeItemFromChest(std::uint32_t chestID, std::string itemName);
    void OnCmdTakeItemFromShop(std::uint32_t agentID, std::string itemName, bool specialDatabase);
    void OnCmdTakeItemFromAgent(std::uint32_t agentID, std::string itemName);
    void OnCmdMakeNonFunctional(std::uint32_t objectID);
    void OnCmdDestroyItemFromClient(std::uint32_t itemID);
    void OnCmdAddItemsPlayerStart(List<std::string> itemArray, List<int> itemNetIDArray);
    // The values go to `ReCreateItem` in the same order, which makes a new record from them. The
    // item of the sending peer and the one made here are different objects that share an id.
    void OnCmdAddItem(int itemNetID, std::string itemName, int itemCount,
                      List<std::optional<std::string>> contentsArray, List<int> chunksArray, List<int> sectorsArray,
                      int slotNumber, bool notNew, bool puttingBack, std::string itemType, bool isWeapon,
                      int tiedToItemCode, bool identifiedContents, int specificChunk, int specificSector,
                      bool canHaveExtraAmmo);
    void OnCmdGiveItem(int amountAfterDrop, int itemNetID, std::string itemName, int itemCount,
                       List<std::optional<std::string>> contentsArray, List<int> chunksArray, List<int> sectorsArray,
                       int slotNumber, bool notNew, bool puttingBack, std::string itemType, bool isWeapon,
                       int tiedToItemCode, bool identifiedContents, int specificChunk, int specificSector,
                       std::uint32_t otherAgentID, bool canHaveExtraAmmo);
    void OnCmdTakeItemFromPlayer(int amountAfterDrop, int itemNetID, std::string itemName, int itemCount,
                                 List<std::optional<std::string>> contentsArray, List<int> chunksArray,
                                 List<int> sectorsArray, int slotNumber, bool notNew, bool puttingBack,
                                 std::string itemType, bool isWeapon, int tiedToItemCode, bool identifiedContents,
                                 int specificChunk, int specificSector, std::uint32_t otherAgentID, int stoleItemCount,
                                 bool canHaveExtraAmmo);
    void OnCmdTakeItemFromPlayerFail(std::uint32_t otherAgentID);
    void OnCmdDropItem(int amountToDrop, int amountAfterDrop, bool actionsAfterDrop, int itemNetID,
                       std::string itemName, int itemCount, List<std::optional<std::string>> contentsArray,
                       List<int> chunksArray, List<int> sectorsArray, int slotNumber, bool notNew, bool puttingBack,
                       std::string itemType, bool isWeapon, int tiedToItemCode, bool identifiedContents,
                       int specificChunk, int specificSector, Vec2 teleportingItemLocation, bool canHaveExtraAmmo);
    void OnCmdSpillItem(int itemNetID, std::string itemName, int itemCount,
                        List<std::optional<std::string>> contentsArray, List<int> chunksArray, List<int> sectorsArray,
                        int slotNumber, bool notNew, bool puttingBack, std::string itemType, bool isWeapon,
                        int tiedToItemCode, bool identifiedContents, int specificChunk, int specificSector,
                        bool canHaveExtraAmmo);
    // Walks through the lists by index, so all lists with one entry for each item must have the
    // same length. Each item is made by the overload of `ReCreateItem` that takes the entry's
    // number first.
    void OnCmdSpillMultipleItems(List<int> itemNetID, List<std::string> itemName, List<int> itemCount,
                                 List<std::optional<std::string>> contentsArray,
                                 List<std::optional<std::string>> contentsArray2,
                                 List<std::optional<std::string>> contentsArray3, List<int> chunksArray,
                                 List<int> sectorsArray, List<int> slotNumber, bool notNew, bool puttingBack,
                                 List<std::string> itemType, List<bool> isWeapon, List<int> tiedToItemCode,
                                 List<bool> identifiedContents, List<int> specificChunk, List<int> specificSector,
                                 List<bool> canHaveExtraAmmo);
    void OnCmdDestroyInvItem(int itemNetID);
    void OnCmdDestroyInvItemByName(std::string invItemName);
    void OnCmdDepleteMelee(std::uint32_t agentID, int amount);
    void OnCmdEquipItem(std::string itemName, bool sfx);
    void OnCmdEquipItemWithContent(std::string itemName, List<std::optional<std::string>> itemContent, bool sfx);
    void OnCmdEquipTossItem(std::string itemName, std::string spriteName, std::uint32_t hoistingObjectID);
    void OnCmdUnequipArmor();
    void OnCmdUnequipArmorHead();
    void OnCmdHideGun();
    void OnCmdDestroyWall(List<Vec2> wallPos, List<Vec2> objectPos, bool burntDown, bool makeNoise,
                          std::uint32_t myAgentID);
    void OnCmdBuildWall(Vec2 pos);
    void OnCmdRemoveWall(Vec2 pos);
    void OnCmdBuildFloor(Vec2 pos);
    void OnCmdRemoveFloor(Vec2 pos);
    void OnCmdBuildObject(Vec2 pos, std::string objectName);
    void OnCmdRemoveObject(std::uint32_t objectNetID);
    void OnCmdPlayObjectAnim(std::uint32_t objectID, int animNum);
    void OnCmdRetrieveSyringes();
    void OnRpcDestroyObjectSimple(Vec2 objectPos, bool destroyingDisappear);
    void OnRpcStopBushShaking(Vec2 objectPos);
    void OnRpcTurnOffLights(int chunkID, bool onlyIndoors);
    void OnRpcInteractSuccess(std::uint32_t myNetID, int teamSize, int otherTeamSize, std::string talkString);
    void OnRpcStopInteract();
    void OnRpcInteractSuccessSimpleObject(Vec2 objectPos);
    void OnRpcInteractSuccessLoadItemsFromChest(std::uint32_t myNetID, int teamSize, int otherTeamSize,
                                                List<std::string> itemArray, List<bool> stealableArray,
                                                List<bool> questItemArray, List<int> invItemCountArray,
                                                List<std::string> contentsArray, List<std::string> invContentsArray,
                                                std::string talkString);
    void OnRpcInteractSuccessLoadItemsFromInventory(std::uint32_t myNetID, int teamSize, int otherTeamSize,
                                                    List<std::string> itemArray, List<bool> stealableArray,
                                                    List<bool> questItemArray, List<int> invItemCountArray,
                                                    List<std::string> contentsArray, List<std::string> invContentsArray,
                                                    std::string talkString);
    // Chest and inventory are filled separately from their own lists, so an error in the order of
    // the arguments would put the items of one into the other without a complaint from the
    // compiler.
    void OnRpcInteractSuccessLoadItemsFromChestAndInventory(std::uint32_t myNetID, int teamSize, int otherTeamSize,
                                                            List<std::string> itemArray, List<bool> stealableArray,
                                                            List<bool> questItemArray, List<std::string> invItemArray,
                                                            List<bool> invStealableArray, List<bool> invQuestItemArray,
                                                            List<int> invItemCountArray,
                                                            List<std::string> contentsArray,
                                                            List<std::string> invContentsArray, std::string talkString);
    void OnRpcInteractFail(std::uint32_t myNetID);
    void OnRpcInteractFar(std::uint32_t myNetID, bool tempNoOperating);
    void OnRpcObjectActionAll(std::uint32_t objectID, std::string myAction, std::string extraString, float extraFloat,
                              std::uint32_t extraObjectID);
    void OnRpcObjectAction(std::uint32_t objectID, std::string myAction);
    void OnRpcObjectActionExtraString(std::uint32_t objectID, std::string myAction, std::string extraString);
    void OnRpcObjectActionExtraFloat(std::uint32_t objectID, std::string myAction, float extraFloat);
    void OnRpcObjectActionExtraFloatAndString(std::uint32_t objectID, std::string myAction, float extraFloat,
                                              std::string extraString);
    void OnRpcObjectActionExtraObjectID(std::uint32_t objectID, std::string myAction, std::uint32_t extraObjectID);
    void OnRpcObjectActionExtraObjectIDAndFloat(std::uint32_t objectID, std::string myAction,
                                                std::uint32_t extraObjectID, float extraFloat);
    void OnRpcItemFunction(std::string myItemName);
    void OnRpcTakeItemFromChest(std::uint32_t chestID, std::string itemName);
    void OnRpcMakeChestNonInteractable(std::uint32_t chestID);
    void OnRpcTakeItemFromShop(std::uint32_t agentID, std::string itemName, bool specialDatabase);
    void OnRpcTakeItemFromAgent(std::uint32_t agentID, std::string itemName);
    void OnRpcSubtractFromItemCount(std::string itemName, int amount);
    // `fromClient` stands next to last, as in the sender. It is what lets the client that reported
    // the item tell its own news from an item that is new to it.
    void OnRpcAddItem(int itemNetID, std::string itemName, int itemCount,
                      List<std::optional<std::string>> contentsArray, List<int> chunksArray, List<int> sectorsArray,
                      int slotNumber, bool notNew, bool puttingBack, std::string itemType, bool isWeapon,
                      int tiedToItemCode, bool identifiedContents, int specificChunk, int specificSector,
                      bool fromClient, bool canHaveExtraAmmo);
    void OnRpcTakeItemFromPlayer(int amountAfterDrop, int itemNetID, std::string itemName, int itemCount,
                                 List<std::optional<std::string>> contentsArray, List<int> chunksArray,
                                 List<int> sectorsArray, int slotNumber, bool notNew, bool puttingBack,
                                 std::string itemType, bool isWeapon, int tiedToItemCode, bool identifiedContents,
                                 int specificChunk, int specificSector, std::uint32_t otherAgentID, int stoleItemCount,
                                 bool canHaveExtraAmmo);
    void OnRpcDestroyInvItem(int itemNetID);
    void OnRpcPlayerInventory(List<int> itemNetID, List<std::string> itemName, List<int> itemCount,
                              List<std::optional<std::string>> contentsArray,
                              List<std::optional<std::string>> contentsArray2,
                              List<std::optional<std::string>> contentsArray3, List<int> chunksArray,
                              List<int> sectorsArray, List<int> slotNumber, bool notNew, bool puttingBack,
                              List<std::string> itemType, List<bool> isWeapon, List<int> tiedToItemCode,
                              List<bool> identifiedContents, List<int> specificChunk, List<int> specificSector,
                              List<bool> canHaveExtraAmmo, bool firstPart);
    void OnRpcDestroyInvItemByName(std::string invItemName);
    void OnRpcEquipItem(std::string itemName, bool sfx);
    void OnRpcEquipItemWithContent(std::string itemName, List<std::optional<std::string>> itemContent, bool sfx);
    void OnRpcEquipTossItem(std::string itemName, std::string spriteName, std::uint32_t hoistingObjectID);
    void OnRpcUnequipArmor();
    void OnRpcUnequipArmorHead();
    void OnRpcIdentifySyringe(std::string myEffect);
    void OnRpcHideGun();
    void OnRpcFillWaterPistol(std::string myStatusEffect);
    void OnRpcDestroyExtraLight();
    void OnRpcDestroyWall(List<Vec2> wallPos, List<Vec2> objectPos, bool burntDown, bool makeNoise,
                          std::uint32_t myAgentID);
    void OnRpcBuildWall(Vec2 pos);
    void OnRpcRemoveWall(Vec2 pos);
    void OnRpcBuildFloor(Vec2 pos);
    void OnRpcRemoveFloor(Vec2 pos);
    void OnRpcBuildObject(Vec2 pos, std::string objectName);
    void OnRpcRemoveObject(std::uint32_t objectNetID);
    void OnRpcSpillLiquid(Vec2 pos, std::string liquidType);
    void OnRpcSpillOoze(Vec2 pos);
    void OnRpcAgentSpillOil(Vec2 pos);
    void OnRpcDestroyWindow(int posX, int posY);
    void OnRpcPlayObjectAnim(std::uint32_t objectID, int animNum);
    void OnRpcChangeLakeColor(List<Vec2> lakeArray, std::string lakeColor);
    void OnRpcChangeLakeColor2(List<Vec2> lakeArray, ByteArray lakeArrayByte);
    void OnRpcStreamingLoadChunkWorldDataWallObject(int chunkPosX, int chunkPosY, int chunkID, List<int> xArray,
                                                    List<int> yArray, List<bool> destroyedArray,
                                                    List<wallMaterialType> wallTypeArray, List<float> xArray2,
                                                    List<float> yArray2, List<bool> destroyedArray2,
                                                    List<int> damageTotalArray2);
    void OnRpcStreamingLoadChunkWorldDataWall(int chunkPosX, int chunkPosY, int chunkID, List<int> xArray,
                                              List<int> yArray, List<bool> destroyedArray,
                                              List<wallMaterialType> wallTypeArray);
    void OnRpcStreamingLoadChunkWorldDataFloor(int chunkPosX, int chunkPosY, int chunkID, List<int> xArray,
                                               List<int> yArray, List<bool> destroyedArray,
                                               List<floorMaterialType> floorTypeArray);
    void OnRpcStreamingLoadChunkWorldDataObject(int chunkPosX, int chunkPosY, int chunkID, List<float> xArray,
                                                List<float> yArray, List<bool> destroyedArray,
                                                List<int> damageTotalArray);
    void OnRpcStreamingLoadChunkWorldDataAgent(int chunkPosX, int chunkPosY, int chunkID, List<int> xArray,
                                               List<int> yArray, List<bool> deadArray);
    void OnRpcStreamingLoadChunkWorldDataItem(int chunkPosX, int chunkPosY, int chunkID, List<float> xArray,
                                              List<float> yArray, List<std::string> itemNameArray);
    void OnRpcStreamingLoadChunkWorldDataLight(int chunkPosX, int chunkPosY, int chunkID, List<int> xArray,
                                               List<int> yArray, List<bool> destroyedArray);
    void OnRpcStreamingLoadChunkWorldDataUnmodified(int chunkPosX, int chunkPosY, int chunkID);
    void OnRpcStreamingLoadedChunk(int chunkID, Vec2 chunkWorldPos);
    void OnRpcStreamingDestroyedChunk(int chunkID, Vec2 chunkWorldPos);
    void OnRpcModifyStreamingObjectRealBool(int streamingChunkObjectID, int valueCode, bool newVal);
    void OnTargetRetrieveSyringes(Shared<NetworkConnection> connection, List<std::string> colorArray,
                                  List<std::string> effectArray);
    void OnCmdRunOver();
    /// A guest's word that its player left by the exit, taken once the host has that player at the exit too: the
    /// player's last steps travel apart from the word, and may come a little after it. Gives up after a few seconds.
    Routine LeaveByExitOnceThere(bool runOver);
    /// Such a word is being held: another that comes meanwhile adds nothing.
    bool leaveByExitHeld = false;
    // A finished level and a finished run are two different ends of a guest's exit.
    // `LeaveByExitOnceThere` gets `runOver` to tell them apart, since it has to remember the
    // choice across its wait.
    void FinishLevelOfGuest();
    void EndRunOfGuest();

    // Items, interactions and world edits: the steps of the wrappers and receivers above
    /// A fresh record of the catalogue with the values that travelled laid over it; it belongs to no inventory yet.
    Shared<InvItem> ReCreateItem(int itemNetID, std::string itemName, int itemCount,
                                 List<std::optional<std::string>> contentsArray, List<int> chunksArray,
                                 List<int> sectorsArray, int slotNumber, bool notNew, bool puttingBack,
                                 std::string itemType, bool isWeapon, int tiedToItemCode, bool identifiedContents,
                                 int specificChunk, int specificSector, bool canHaveExtraAmmo);
    /// Entry `k` of a call of many items, whose chunks and sectors are the whole 250-entry arrays.
    Shared<InvItem> ReCreateItem(int k, int itemNetID, std::string itemName, int itemCount,
                                 List<std::optional<std::string>> contentsArray, List<int> chunksArray,
                                 List<int> sectorsArray, int slotNumber, bool notNew, bool puttingBack,
                                 std::string itemType, bool isWeapon, int tiedToItemCode, bool identifiedContents,
                                 int specificChunk, int specificSector, bool canHaveExtraAmmo);
    // Takes the values bundled in one record. The three overloads are told apart by their first
    // arguments: the record here, an id followed by a name in the first, and two numbers followed
    // by a name in the second.
    Shared<InvItem> ReCreateItem(const ItemWire& wire);
    /// On a client, its copy of another peer's player takes what the server said its own copy holds, once the copy
    /// has been given what this peer gives it of its own: its records of the run, and its character's kit.
    void TakeServersPlayerInventory();
    /// What the server last said its copy of this player holds, not yet taken by this client's copy.
    List<Shared<InvItem>> serversPlayerInventory;
    // Needed beside the list, because an empty list has two meanings: that nothing has come, or
    // that the server said the player holds nothing. In the second case the copy still has to be
    // emptied.
    bool serversPlayerInventoryWaits = false;
    /// The floor on which this client's copy last took the server's word of what the player holds; -1 for none.
    int serversPlayerInventoryFloor = -1;
    /// Rebuilds an inventory from the slot arrays of an interaction's success.
    void LoadItems(Ref<InvDatabase> myInvDatabase, const List<std::string>& itemArray, const List<bool>& stealableArray,
                   const List<bool>& questItemArray, const std::optional<List<int>>& invItemCountArray,
                   const List<std::string>& contentsArray);
    /// Clears the operating flag of a client's player whose stop never came.
    Routine OperatingFailSafe();
    void SpillItem(Shared<InvItem> invItem);
    // Finds the item by its id, while the call `RpcSubtractFromItemCount` names it by text, so the
    // two are not resolved in the same way.
    void SubtractFromItemCount(int itemNetID, int amount);
    // Runs as a routine so that it can wait for the end of the frame, where the weapon, armour and
    // headpiece set during the frame are dealt with together.
    Routine EquipItemB();
    /// Judges the held equips of a client's player once its kit is back, or after a while without it.
    Routine EquipOnceKitIsBack();
    // Handles one item and does not wait, so it can be used for each of the items that were held
    // back.
    void EquipItemC(Shared<InvItem> invItem);
    void SyncBools();
    // Sends what the frame gathered. The lists have to be emptied and the batch flag cleared
    // afterwards, or the same walls would go out again with the next batch.
    Routine DestroyWallsEndOfFrame();
    static std::string GetAnimType(int animNum);
    // Reads its arguments by reference, as it finishes before it returns. The form that waits for
    // the level, `ChangeLakeColorClientWait`, takes copies of the same values for the opposite
    // reason.
    void ChangeLakeColorClient(const List<Vec2>& lakeArray, const std::string& lakeColor);
    // Walks the tiles and the bytes together, so there has to be a byte for each tile.
    void ChangeLakeColorClient2(const List<Vec2>& lakeArray, const ByteArray& changedLakeColorByteArray);
    Routine ChangeLakeColorClientWait(List<Vec2> changedLakeColorArray, std::string lakeColor, bool setAtStart);
    // The lists describe one wall at each index, with its grid position, whether it is destroyed,
    // and its material. They are borrowed from the receiver of the call, so nothing of them may be
    // kept by reference after the return.
    void LoadChunkWorldDataWall(int chunkPosX, int chunkPosY, int chunkID, const List<int>& xArray,
                                const List<int>& yArray, const List<bool>& destroyedArray,
                                const List<wallMaterialType>& wallTypeArray);
    void LoadChunkWorldDataFloor(int chunkPosX, int chunkPosY, int chunkID, const List<int>& xArray,
                                 const List<int>& yArray, const List<bool>& destroyedArray,
                                 const List<floorMaterialType>& floorTypeArray);
    // Positions are floats here, since objects do not sit on the wall grid. The damage so far is
    // sent with each object, so one that was damaged but still stands does not look whole again.
    void LoadChunkWorldDataObject(int chunkPosX, int chunkPosY, int chunkID, const List<float>& xArray,
                                  const List<float>& yArray, const List<bool>& destroyedArray,
                                  const List<int>& damageTotalArray);
    void LoadChunkWorldDataAgent(int chunkPosX, int chunkPosY, int chunkID, const List<int>& xArray,
                                 const List<int>& yArray, const List<bool>& deadArray);

private:
    /// The client's answer to the server's first or second notice that its link dropped.
    void answerDisconnectNotice(std::string id, bool second);
    // These four steps are private because each leaves the hub half reset. `RevertAllVars` runs
    // them together, right after the packed words are reset, so that fields, remembered values and
    // batches agree again.
    void resetReplicatedFields();
    void resetChangeDetectors();
    void resetSessionProgress();
    void resetBatches();
};

}  // namespace gorvanth
