// Send stubs of the calls that carry a session: channels, connection notices, skins, chat, host rights, joining,
// level flow, characters and progress.
#include "net/call_records.h"
#include "net/network_connection.h"
#include "net/object_mult.h"
#include "net/remote_call.h"

namespace gorvanth {

namespace {

using Self = ObjectMult;

}  // namespace

// Hands a remote call to sendCall instead of doing the work itself, in the shape shared by the
// stubs below: the template argument picks the OnCmd, OnRpc or OnTarget handler at compile time,
// `this` goes first, and the values follow in the order of the stub's parameters. Targeted calls
// put the connection right after `this`. The stubs keep no state and set no order between calls,
// and since they return void the caller gets no result from them. A parameter added, removed or
// moved in a handler has to be changed in its stub too.
void ObjectMult::CmdSetBool(std::uint8_t boolType, bool setting) {
    sendCall<&Self::OnCmdSetBool>(this, boolType, setting);
}

// The selector is one byte wide, so a wider integer passed here is reduced modulo 256 before
// sendCall sees it: 300 becomes 44. Keep selector values within 0 to 255. The setting is taken by
// value, so a later change to the caller's string does not alter the one used here.
void ObjectMult::CmdSetString(std::uint8_t stringType, std::string setting) {
    sendCall<&Self::OnCmdSetString>(this, stringType, setting);
}

// Takes the same selector and flag as CmdSetBool, yet the handler is a different one. Both
// parameters convert silently from other integer types, so exchanged arguments still compile:
// selector 5 with true, written the wrong way round, turns into selector 1 with true.
void ObjectMult::RpcSetBool(std::uint8_t boolType, bool setting) {
    sendCall<&Self::OnRpcSetBool>(this, boolType, setting);
}

void ObjectMult::RpcSetString(std::uint8_t stringType, std::string setting) {
    sendCall<&Self::OnRpcSetString>(this, stringType, setting);
}

// The player is named by text here, while the kick and unban calls further down take a 64-bit
// number. Neither form converts to the other implicitly, so a caller needs the right kind of id
// for each group.
void ObjectMult::CmdDontDisconnectMe(std::string playerUniqueID) {
    sendCall<&Self::OnCmdDontDisconnectMe>(this, playerUniqueID);
}

void ObjectMult::CmdPingServer() {
    sendCall<&Self::OnCmdPingServer>(this);
}

// The flag is passed on without being inverted, so callers have to keep the negative sense of its
// name: true goes with "cannot press".
void ObjectMult::RpcCantPressGameplayButtons(bool cantPress, std::string myType) {
    sendCall<&Self::OnRpcCantPressGameplayButtons>(this, cantPress, myType);
}

void ObjectMult::RpcClearPlayerData(int playerColor) {
    sendCall<&Self::OnRpcClearPlayerData>(this, playerColor);
}

void ObjectMult::RpcDisconnectNotify(std::string playerUniqueID) {
    sendCall<&Self::OnRpcDisconnectNotify>(this, playerUniqueID);
}

// Has the argument list of RpcDisconnectNotify and differs by handler alone. Nothing in the
// arguments marks which of the two notices was sent, so choosing the stub is what makes the
// difference.
void ObjectMult::RpcDisconnectNotify2(std::string playerUniqueID) {
    sendCall<&Self::OnRpcDisconnectNotify2>(this, playerUniqueID);
}

// The method code is a plain int with no range check here. Its values are an agreement between the
// callers and OnRpcSuccessfulReconnect, so a new value has to be known on both sides.
void ObjectMult::RpcSuccessfulReconnect(std::string playerUniqueID, int methodUsed) {
    sendCall<&Self::OnRpcSuccessfulReconnect>(this, playerUniqueID, methodUsed);
}

void ObjectMult::RpcServerQuit() {
    sendCall<&Self::OnRpcServerQuit>(this);
}

void ObjectMult::RpcDoOnStartHost() {
    sendCall<&Self::OnRpcDoOnStartHost>(this);
}

// A start position travels with this call but not with RpcDoOnStartHost, whose handler gets no
// position from its arguments. It is a Vec3, unlike the Vec2 positions in the level data further
// down.
void ObjectMult::RpcDoOnStartClient(Vec3 spawnPosition) {
    sendCall<&Self::OnRpcDoOnStartClient>(this, spawnPosition);
}

void ObjectMult::CmdDeviceID(std::string ID) {
    sendCall<&Self::OnCmdDeviceID>(this, ID);
}

// Both values are strings, so the compiler cannot notice when they are exchanged. The name comes
// first and the id second.
void ObjectMult::CmdSkin(std::string name, std::string UniqueId) {
    sendCall<&Self::OnCmdSkin>(this, name, UniqueId);
}

void ObjectMult::CmdNeedSkin() {
    sendCall<&Self::OnCmdNeedSkin>(this);
}

// One of two overloads, told apart by their last two parameters: here the description is third and
// an int is last. The handler name is overloaded in the same way, which is why both bodies need a
// cast.
void ObjectMult::CmdHandleAddQuest(std::string questAgentName, int questPoint, std::string questDescription,
                                   int extraParam) {
    // The cast picks one handler overload by its full signature. Without it the address of an
    // overloaded member function is ambiguous as a template argument and the line does not
    // compile. The types in the cast have to follow the handler: if a parameter type changes
    // there, it has to change here as well.
    sendCall<static_cast<void (Self::*)(std::string, int, std::string, int)>(&Self::OnCmdHandleAddQuest)>(
        this, questAgentName, questPoint, questDescription, extraParam);
}

// Chosen when the third argument is a number and the fourth is text. A call with ("A", 2, 50,
// "text") lands here with level 2 and points 50, since 50 cannot become a std::string and "text"
// cannot become an int, which rules out the other overload.
void ObjectMult::CmdHandleAddQuest(std::string questType, int level, int points, std::string description) {
    // This cast differs from the one above in its last two types, int then std::string. Copying
    // the other cast here would name the wrong handler for these arguments.
    sendCall<static_cast<void (Self::*)(std::string, int, int, std::string)>(&Self::OnCmdHandleAddQuest)>(
        this, questType, level, points, description);
}

// The spelling differs from CmdDeviceID, and the handler name shares it. A text search for the
// ending of the Cmd stub does not find this one, so search for both when changing either.
void ObjectMult::RpcDevicelD(std::string ID) {
    sendCall<&Self::OnRpcDevicelD>(this, ID);
}

// Keys and values travel as two separate lists of the same type. The stub does not compare their
// lengths, and exchanging them would still compile, so the caller has to keep both the order and
// the pairing right.
void ObjectMult::RpcNeedSkin(List<std::string> keys, List<std::string> values) {
    sendCall<&Self::OnRpcNeedSkin>(this, keys, values);
}

// Carries the same four types as the first CmdHandleAddQuest overload. No cast is needed because
// this handler's name is not overloaded, and adding an overload of it would make this line
// ambiguous.
void ObjectMult::RpcBroadcastAddQuest(std::string agentName, int questPoint, std::string questDescription,
                                      int extraParam) {
    sendCall<&Self::OnRpcBroadcastAddQuest>(this, agentName, questPoint, questDescription, extraParam);
}

// Matches the second CmdHandleAddQuest overload in types and order. Level and points are
// neighbouring ints, so level 2 with points 50 would compile just as well as level 50 with points
// 2.
void ObjectMult::RpcAddSkinQuestPoint(std::string questType, int level, int points, std::string description) {
    sendCall<&Self::OnRpcAddSkinQuestPoint>(this, questType, level, points, description);
}

// Despite the numbered names, the fourth value is an int and not a fourth piece of text.
void ObjectMult::CmdSendChatAnnouncement(std::string myMessage, std::string myMessage2, std::string myMessage3,
                                         int myMessage4) {
    sendCall<&Self::OnCmdSendChatAnnouncement>(this, myMessage, myMessage2, myMessage3, myMessage4);
}

void ObjectMult::RpcSendChatAnnouncement(std::string myMessage, std::string myMessage2, std::string myMessage3,
                                         int myMessage4) {
    sendCall<&Self::OnRpcSendChatAnnouncement>(this, myMessage, myMessage2, myMessage3, myMessage4);
}

void ObjectMult::CmdSayDialogue(std::string type, bool importantText, std::uint32_t agentNetID) {
    sendCall<&Self::OnCmdSayDialogue>(this, type, importantText, agentNetID);
}

void ObjectMult::CmdSendChatMessage(std::string myMessage) {
    sendCall<&Self::OnCmdSendChatMessage>(this, myMessage);
}

void ObjectMult::CmdSendChatMessageEmote(std::string myMessage) {
    sendCall<&Self::OnCmdSendChatMessageEmote>(this, myMessage);
}

// Takes the line to say and no net id, so the `this` given to sendCall is what ties the words to
// an object. RpcSayDialogue differs in both respects: it takes a type and also an explicit net id.
void ObjectMult::RpcSay(std::string myDialogue, bool importantText) {
    sendCall<&Self::OnRpcSay>(this, myDialogue, importantText);
}

void ObjectMult::RpcSayDialogue(std::string type, bool importantText, std::uint32_t myNetID) {
    sendCall<&Self::OnRpcSayDialogue>(this, type, importantText, myNetID);
}

void ObjectMult::RpcSendChatMessage(std::string myMessage) {
    sendCall<&Self::OnRpcSendChatMessage>(this, myMessage);
}

void ObjectMult::RpcSendChatMessageEmote(std::string myMessage) {
    sendCall<&Self::OnRpcSendChatMessageEmote>(this, myMessage);
}

// The id needs its full 64 bits. A caller that keeps it in a 32-bit variable first loses the upper
// half: 4294967297, which is 2^32 + 1, would arrive as 1.
void ObjectMult::CmdTellEveryoneHostID(std::uint64_t hostId) {
    sendCall<&Self::OnCmdTellEveryoneHostID>(this, hostId);
}

void ObjectMult::CmdTellEveryonePVPMode(bool pvpOn) {
    sendCall<&Self::OnCmdTellEveryonePVPMode>(this, pvpOn);
}

// One call covers both the plain kick and the ban, with the flag telling them apart. The reverse,
// CmdUnbanPlayerUID, takes just the id.
void ObjectMult::CmdKickPlayerUID(std::uint64_t userId, bool isBanned) {
    sendCall<&Self::OnCmdKickPlayerUID>(this, userId, isBanned);
}

void ObjectMult::CmdUnbanPlayerUID(std::uint64_t userId) {
    sendCall<&Self::OnCmdUnbanPlayerUID>(this, userId);
}

// The list is the sole argument, with no marker for an added or removed entry. A caller therefore
// passes the list it wants known, not a single change to it.
void ObjectMult::CmdTellEveryoneBanList(List<BannedPlayerInfo> banList) {
    sendCall<&Self::OnCmdTellEveryoneBanList>(this, banList);
}

void ObjectMult::CmdHostDoSuicide() {
    sendCall<&Self::OnCmdHostDoSuicide>(this);
}

void ObjectMult::RpcTellEveryoneHostID(std::uint64_t hostId) {
    sendCall<&Self::OnRpcTellEveryoneHostID>(this, hostId);
}

void ObjectMult::RpcTellEveryonePVPMode(bool pvpOn) {
    sendCall<&Self::OnRpcTellEveryonePVPMode>(this, pvpOn);
}

void ObjectMult::RpcKickPlayerUID(std::uint64_t userId, bool isBanned) {
    sendCall<&Self::OnRpcKickPlayerUID>(this, userId, isBanned);
}

void ObjectMult::RpcUnbanPlayerUID(std::uint64_t userId) {
    sendCall<&Self::OnRpcUnbanPlayerUID>(this, userId);
}

void ObjectMult::RpcTellEveryoneBanList(List<BannedPlayerInfo> banList) {
    sendCall<&Self::OnRpcTellEveryoneBanList>(this, banList);
}

void ObjectMult::RpcHostDoSuicide() {
    sendCall<&Self::OnRpcHostDoSuicide>(this);
}

void ObjectMult::CmdRetrieveUsedChunks() {
    sendCall<&Self::OnCmdRetrieveUsedChunks>(this);
}

// One of four argument-free variants, with the suffixes 3, 4 and 5 on the others. Each has a
// Target call of the same name below, and those differ in the data they carry, so the suffix
// decides which part of the level data is meant.
void ObjectMult::CmdRetrieveLoadLevelStuff() {
    sendCall<&Self::OnCmdRetrieveLoadLevelStuff>(this);
}

void ObjectMult::CmdRetrieveLoadLevelStuff3() {
    sendCall<&Self::OnCmdRetrieveLoadLevelStuff3>(this);
}

void ObjectMult::CmdRetrieveLoadLevelStuff4() {
    sendCall<&Self::OnCmdRetrieveLoadLevelStuff4>(this);
}

void ObjectMult::CmdRetrieveLoadLevelStuff5() {
    sendCall<&Self::OnCmdRetrieveLoadLevelStuff5>(this);
}

// Chunk numbers are 16-bit here, so they have to fit within -32768 to 32767. The streaming call
// further down uses a list of int for its chunk ids, and the two list types are not the same.
void ObjectMult::TargetRetrieveUsedChunks(Shared<NetworkConnection> connection, List<std::int16_t> usedChunksArray) {
    sendCall<&Self::OnTargetRetrieveUsedChunks>(this, connection, usedChunksArray);
}

// Carries the level data in one call: 21 values after the connection. The variants 3, 4 and 5
// carry the same values in the same order as three parts of 6, 6 and 9, which add up to the same
// 21. A value added here belongs in one of those parts too, or the two ways of sending drift
// apart.
void ObjectMult::TargetRetrieveLoadLevelStuff(Shared<NetworkConnection> connection, int gameState,
                                              List<Vec2> destroyedWallArray, List<Vec2> lakeArray,
                                              List<Vec2> lakeLightArray, List<Vec2> changedLakeColorArray,
                                              ByteArray changedLakeColorByteArray, List<Vec2> waterArray,
                                              List<Vec2> oilArray, List<Vec2> oozeArray, List<Vec2> doorPositionsArray,
                                              List<Vec2> windowPositionsNSArray, List<Vec2> windowPositionsEWArray,
                                              List<std::string> simpleObjectArray, List<Vec2> simpleObjectPositionArray,
                                              List<Vec2> bushShakingArray, List<int> lightsOffArray,
                                              List<std::string> challengesArray, std::string userSetSeed,
                                              bool charactersExceed, float stockPrice, bool hasLakes) {
    // Long runs of these arguments share the type List<Vec2>: four before the byte array and six
    // after it. Exchanging two within a run compiles without a warning, so compare the order with
    // the parameter list after an edit.
    sendCall<&Self::OnTargetRetrieveLoadLevelStuff>(
        this, connection, gameState, destroyedWallArray, lakeArray, lakeLightArray, changedLakeColorArray,
        changedLakeColorByteArray, waterArray, oilArray, oozeArray, doorPositionsArray, windowPositionsNSArray,
        windowPositionsEWArray, simpleObjectArray, simpleObjectPositionArray, bushShakingArray, lightsOffArray,
        challengesArray, userSetSeed, charactersExceed, stockPrice, hasLakes);
}

// The first part of the split level data, and the one that holds the game state. It ends with the
// byte array, directly before the water list that opens part 4.
void ObjectMult::TargetRetrieveLoadLevelStuff3(Shared<NetworkConnection> connection, int gameState,
                                               List<Vec2> destroyedWallArray, List<Vec2> lakeArray,
                                               List<Vec2> lakeLightArray, List<Vec2> changedLakeColorArray,
                                               ByteArray changedLakeColorByteArray) {
    sendCall<&Self::OnTargetRetrieveLoadLevelStuff3>(this, connection, gameState, destroyedWallArray, lakeArray,
                                                     lakeLightArray, changedLakeColorArray, changedLakeColorByteArray);
}

void ObjectMult::TargetRetrieveLoadLevelStuff4(Shared<NetworkConnection> connection, List<Vec2> waterArray,
                                               List<Vec2> oilArray, List<Vec2> oozeArray, List<Vec2> doorPositionsArray,
                                               List<Vec2> windowPositionsNSArray, List<Vec2> windowPositionsEWArray) {
    sendCall<&Self::OnTargetRetrieveLoadLevelStuff4>(this, connection, waterArray, oilArray, oozeArray,
                                                     doorPositionsArray, windowPositionsNSArray,
                                                     windowPositionsEWArray);
}

// The last part of the split level data, from the simple objects to the lake flag.
// TargetRetrieveLoadLevelStuff5Streaming repeats these nine values, so an edit here normally
// concerns that call as well.
void ObjectMult::TargetRetrieveLoadLevelStuff5(Shared<NetworkConnection> connection,
                                               List<std::string> simpleObjectArray,
                                               List<Vec2> simpleObjectPositionArray, List<Vec2> bushShakingArray,
                                               List<int> lightsOffArray, List<std::string> challengesArray,
                                               std::string userSetSeed, bool charactersExceed, float stockPrice,
                                               bool hasLakes) {
    sendCall<&Self::OnTargetRetrieveLoadLevelStuff5>(this, connection, simpleObjectArray, simpleObjectPositionArray,
                                                     bushShakingArray, lightsOffArray, challengesArray, userSetSeed,
                                                     charactersExceed, stockPrice, hasLakes);
}

// Part 5 with two lists added at the end, chunk ids and chunk positions, making 11 values after
// the connection instead of 9. It has its own handler, so a receiver does not have to guess from
// the arguments whether the chunk lists are present.
void ObjectMult::TargetRetrieveLoadLevelStuff5Streaming(
    Shared<NetworkConnection> connection, List<std::string> simpleObjectArray, List<Vec2> simpleObjectPositionArray,
    List<Vec2> bushShakingArray, List<int> lightsOffArray, List<std::string> challengesArray, std::string userSetSeed,
    bool charactersExceed, float stockPrice, bool hasLakes, List<int> chunkIDArray, List<Vec2> worldChunkPosArray) {
    sendCall<&Self::OnTargetRetrieveLoadLevelStuff5Streaming>(
        this, connection, simpleObjectArray, simpleObjectPositionArray, bushShakingArray, lightsOffArray,
        challengesArray, userSetSeed, charactersExceed, stockPrice, hasLakes, chunkIDArray, worldChunkPosArray);
}

void ObjectMult::TargetRunClock(Shared<NetworkConnection> connection, float runTimeBefore, float floorTime) {
    sendCall<&Self::OnTargetRunClock>(this, connection, runTimeBefore, floorTime);
}

// The effects are spread over three lists: name, time and causing agent. Their lengths are not
// compared here. The agent the call concerns is passed separately as myAgentID, ahead of the
// lists.
void ObjectMult::TargetRetrieveStatusEffects(Shared<NetworkConnection> connection, std::uint32_t myAgentID,
                                             List<std::string> statusEffectArray, List<int> timeArray,
                                             List<std::uint32_t> causingAgentArray) {
    sendCall<&Self::OnTargetRetrieveStatusEffects>(this, connection, myAgentID, statusEffectArray, timeArray,
                                                   causingAgentArray);
}

void ObjectMult::TargetGotAllQuests(Shared<NetworkConnection> connection) {
    sendCall<&Self::OnTargetGotAllQuests>(this, connection);
}

// Describes a single quest per call, with room for exactly three target ids and three target
// names. The total number of quests goes along with it, so several quests take several calls.
// TargetGotAllQuests is a separate call with no data besides the connection.
void ObjectMult::TargetRetrieveQuests(Shared<NetworkConnection> connection, int totalNumQuests, std::string questType,
                                      std::uint32_t questGiverID, std::uint32_t questEnderID,
                                      std::uint32_t questTarget1ID, std::uint32_t questTarget2ID,
                                      std::uint32_t questTarget3ID, std::string questTargetName1,
                                      std::string questTargetName2, std::string questTargetName3,
                                      std::string startingItemName, std::string rewardItemName,
                                      std::string targetItemName, int questSlotNum, int startingItemCount,
                                      int rewardItemCount, int chunkTarget, int chosenChunkID, int triggerPoint,
                                      int extraVar) {
    // The compiler gives little help with this order: five ids in a row are uint32, then six
    // strings follow one another, and the last seven values are ints. Moving one value within its
    // run changes the meaning without an error.
    sendCall<&Self::OnTargetRetrieveQuests>(this, connection, totalNumQuests, questType, questGiverID, questEnderID,
                                            questTarget1ID, questTarget2ID, questTarget3ID, questTargetName1,
                                            questTargetName2, questTargetName3, startingItemName, rewardItemName,
                                            targetItemName, questSlotNum, startingItemCount, rewardItemCount,
                                            chunkTarget, chosenChunkID, triggerPoint, extraVar);
}

void ObjectMult::CmdPlayerReady(float myHealth, bool myGhost) {
    sendCall<&Self::OnCmdPlayerReady>(this, myHealth, myGhost);
}

void ObjectMult::CmdReadyForObjects() {
    sendCall<&Self::OnCmdReadyForObjects>(this);
}

void ObjectMult::CmdSwitchCameraAtExit() {
    sendCall<&Self::OnCmdSwitchCameraAtExit>(this);
}

void ObjectMult::CmdSwitchCameraForNetworkVisibility(int myPlayerColor) {
    sendCall<&Self::OnCmdSwitchCameraForNetworkVisibility>(this, myPlayerColor);
}

void ObjectMult::RpcLevelTransition() {
    sendCall<&Self::OnRpcLevelTransition>(this);
}

void ObjectMult::RpcPlayerReady() {
    sendCall<&Self::OnRpcPlayerReady>(this);
}

void ObjectMult::RpcRealAwake() {
    sendCall<&Self::OnRpcRealAwake>(this);
}

void ObjectMult::RpcSwitchCameraAtExit() {
    sendCall<&Self::OnRpcSwitchCameraAtExit>(this);
}

// Addresses one connection, while RpcPlayerReady has no connection parameter. Neither repeats the
// health and ghost values that CmdPlayerReady takes.
void ObjectMult::TargetPlayerReady(Shared<NetworkConnection> connection) {
    sendCall<&Self::OnTargetPlayerReady>(this, connection);
}

void ObjectMult::TargetReadyForObjects(Shared<NetworkConnection> connection) {
    sendCall<&Self::OnTargetReadyForObjects>(this, connection);
}

void ObjectMult::CmdTellServerEndLevelTimer(bool isOn) {
    sendCall<&Self::OnCmdTellServerEndLevelTimer>(this, isOn);
}

void ObjectMult::CmdFinishLevel() {
    sendCall<&Self::OnCmdFinishLevel>(this);
}

void ObjectMult::CmdFinishLevelRealMult() {
    sendCall<&Self::OnCmdFinishLevelRealMult>(this);
}

void ObjectMult::CmdResetLevelStatsRealMult(std::string floorName, bool finishedLevel, bool finishedLevelImmediate) {
    sendCall<&Self::OnCmdResetLevelStatsRealMult>(this, floorName, finishedLevel, finishedLevelImmediate);
}

void ObjectMult::RpcTellServerEndLevelTimer(bool isOn) {
    sendCall<&Self::OnRpcTellServerEndLevelTimer>(this, isOn);
}

void ObjectMult::RpcWaitForEveryoneToFinishLevelTimeout() {
    sendCall<&Self::OnRpcWaitForEveryoneToFinishLevelTimeout>(this);
}

void ObjectMult::RpcFinishLevel() {
    sendCall<&Self::OnRpcFinishLevel>(this);
}

void ObjectMult::RpcFinishLevelAll() {
    sendCall<&Self::OnRpcFinishLevelAll>(this);
}

void ObjectMult::RpcResetLevelStatsRealMult(std::string floorName, bool finishedLevel, bool finishedLevelImmediate) {
    sendCall<&Self::OnRpcResetLevelStatsRealMult>(this, floorName, finishedLevel, finishedLevelImmediate);
}

// Extends RpcResetLevelStatsRealMult by an agent id at the end. The two flags before it are
// neighbouring bools in both calls, so their order has to be watched.
void ObjectMult::RpcResetLevelStatsRealMult2(std::string floorName, bool finishedLevel, bool finishedLevelImmediate,
                                             std::uint32_t myAgentID) {
    sendCall<&Self::OnRpcResetLevelStatsRealMult2>(this, floorName, finishedLevel, finishedLevelImmediate, myAgentID);
}

void ObjectMult::CmdDoRestartGame(int levelCode) {
    sendCall<&Self::OnCmdDoRestartGame>(this, levelCode);
}

void ObjectMult::CmdGetContinues() {
    sendCall<&Self::OnCmdGetContinues>(this);
}

void ObjectMult::CmdQuitToMainMenu() {
    sendCall<&Self::OnCmdQuitToMainMenu>(this);
}

void ObjectMult::CmdExitLevel() {
    sendCall<&Self::OnCmdExitLevel>(this);
}

void ObjectMult::RpcAllDead(bool suicided) {
    sendCall<&Self::OnRpcAllDead>(this, suicided);
}

void ObjectMult::RpcDoRestartGame(int levelCode) {
    sendCall<&Self::OnRpcDoRestartGame>(this, levelCode);
}

void ObjectMult::RpcSuicide(bool demoOver) {
    sendCall<&Self::OnRpcSuicide>(this, demoOver);
}

// CmdGetContinues takes no arguments; the number travels in this call. It is a signed int passed
// on as given, with no lower limit applied here.
void ObjectMult::RpcGiveContinues(int setContinues) {
    sendCall<&Self::OnRpcGiveContinues>(this, setContinues);
}

void ObjectMult::RpcFadeOut() {
    sendCall<&Self::OnRpcFadeOut>(this);
}

void ObjectMult::RpcNextLevel() {
    sendCall<&Self::OnRpcNextLevel>(this);
}

void ObjectMult::RpcContinueGame() {
    sendCall<&Self::OnRpcContinueGame>(this);
}

void ObjectMult::RpcFloorComplete() {
    sendCall<&Self::OnRpcFloorComplete>(this);
}

void ObjectMult::RpcRestartGame(int myLevel) {
    sendCall<&Self::OnRpcRestartGame>(this, myLevel);
}

void ObjectMult::RpcQuitToMainMenu() {
    sendCall<&Self::OnRpcQuitToMainMenu>(this);
}

// Has no parameter for an agent, whatever the name suggests. What separates it from
// RpcQuitToMainMenu is the handler, and the object is given by `this`.
void ObjectMult::RpcQuitToMainMenuThisAgent() {
    sendCall<&Self::OnRpcQuitToMainMenuThisAgent>(this);
}

// The seed is text, as is userSetSeed in the level data, so a numeric seed has to be turned into a
// string by the caller.
void ObjectMult::CmdTellEveryoneNewSeed(std::string seed) {
    sendCall<&Self::OnCmdTellEveryoneNewSeed>(this, seed);
}

void ObjectMult::CmdSetMayorTurnover(std::string myTurnover) {
    sendCall<&Self::OnCmdSetMayorTurnover>(this, myTurnover);
}

void ObjectMult::RpcTellEveryoneNewSeed(std::string seed) {
    sendCall<&Self::OnRpcTellEveryoneNewSeed>(this, seed);
}

void ObjectMult::RpcLevelFeelingEvent(int eventNum) {
    sendCall<&Self::OnRpcLevelFeelingEvent>(this, eventNum);
}

void ObjectMult::RpcSpawnBombFalling(Vec3 bombPos) {
    sendCall<&Self::OnRpcSpawnBombFalling>(this, bombPos);
}

void ObjectMult::RpcEndLevelFeeling() {
    sendCall<&Self::OnRpcEndLevelFeeling>(this);
}

void ObjectMult::RpcStopClock() {
    sendCall<&Self::OnRpcStopClock>(this);
}

void ObjectMult::RpcStartEndingCinematic() {
    sendCall<&Self::OnRpcStartEndingCinematic>(this);
}

void ObjectMult::RpcStartEndingCinematic2() {
    sendCall<&Self::OnRpcStartEndingCinematic2>(this);
}

void ObjectMult::CmdAcceptQuest() {
    sendCall<&Self::OnCmdAcceptQuest>(this);
}

void ObjectMult::CmdCompleteQuest() {
    sendCall<&Self::OnCmdCompleteQuest>(this);
}

void ObjectMult::CmdOpenQuestSheet() {
    sendCall<&Self::OnCmdOpenQuestSheet>(this);
}

void ObjectMult::CmdCloseQuestSheet() {
    sendCall<&Self::OnCmdCloseQuestSheet>(this);
}

void ObjectMult::RpcDestroyQuestMarker(std::uint32_t questMarkerObjectID) {
    sendCall<&Self::OnRpcDestroyQuestMarker>(this, questMarkerObjectID);
}

void ObjectMult::RpcAcceptQuest() {
    sendCall<&Self::OnRpcAcceptQuest>(this);
}

void ObjectMult::RpcPlayQuestNotification(std::string notificationType, int myQuestNum, std::uint32_t myPlayerID,
                                          std::string extraString) {
    sendCall<&Self::OnRpcPlayQuestNotification>(this, notificationType, myQuestNum, myPlayerID, extraString);
}

// Carries the new state but no quest id. The `this` passed to sendCall is the sole hint to which
// object is meant, so call it on the right one.
void ObjectMult::RpcUpdateQuest(std::string newState) {
    sendCall<&Self::OnRpcUpdateQuest>(this, newState);
}

void ObjectMult::RpcCreateBigQuestMarker(std::uint32_t myPlayerID, std::string questMarkerType, bool extraVar) {
    sendCall<&Self::OnRpcCreateBigQuestMarker>(this, myPlayerID, questMarkerType, extraVar);
}

void ObjectMult::RpcRecreateQuestMarker(std::uint32_t objectID) {
    sendCall<&Self::OnRpcRecreateQuestMarker>(this, objectID);
}

void ObjectMult::CmdLoadedMutators(List<std::string> challengesArray) {
    sendCall<&Self::OnCmdLoadedMutators>(this, challengesArray);
}

// The superSpecial flag exists in this direction alone. RpcLoadSavedClient takes the four values
// before it and has no place for the flag.
void ObjectMult::CmdLoadSavedClient(std::string characterName, List<std::string> traitArray,
                                    List<std::string> statusEffectArray, List<std::string> invItemArray,
                                    bool superSpecial) {
    sendCall<&Self::OnCmdLoadSavedClient>(this, characterName, traitArray, statusEffectArray, invItemArray,
                                          superSpecial);
}

void ObjectMult::CmdCharacterSelected(std::string characterName, bool finishedBigQuest) {
    sendCall<&Self::OnCmdCharacterSelected>(this, characterName, finishedBigQuest);
}

// Describes a custom character in 20 values, beginning with 12 strings in a row. The status effect
// list is optional, which keeps "no list given" distinct from an empty list; a caller should not
// replace one with the other.
void ObjectMult::CmdCharacterSelectedCustom(std::string characterName, std::string realName, std::string bodyType,
                                            std::string bodyColorName, std::string myHairType,
                                            std::string hairColorName, std::string facialHair,
                                            std::string skinColorName, std::string legsColorName, std::string eyesType,
                                            std::string eyesColorName, std::string startingHeadPiece,
                                            bool exceededPoints, List<std::string> traitArray,
                                            std::optional<List<std::string>> statusEffectArray, int strength,
                                            int endurance, int accuracy, int speed, std::string bigQuest) {
    // The optional is handed on as it is, without a test or a default, so an absent list stays
    // absent up to sendCall. RpcCharacterSelectedCustom uses the same 20 values in the same order.
    sendCall<&Self::OnCmdCharacterSelectedCustom>(this, characterName, realName, bodyType, bodyColorName, myHairType,
                                                  hairColorName, facialHair, skinColorName, legsColorName, eyesType,
                                                  eyesColorName, startingHeadPiece, exceededPoints, traitArray,
                                                  statusEffectArray, strength, endurance, accuracy, speed, bigQuest);
}

void ObjectMult::CmdCharacterSelectedInitial(std::string characterName, bool finishedBigQuest) {
    sendCall<&Self::OnCmdCharacterSelectedInitial>(this, characterName, finishedBigQuest);
}

// Has 19 values, one fewer than CmdCharacterSelectedCustom, because there is no status effect list
// between the traits and the strength. Copying an argument list from one call to the other
// therefore fails until that entry is added or removed.
void ObjectMult::CmdCharacterSelectedInitialCustom(std::string characterName, std::string realName,
                                                   std::string bodyType, std::string bodyColorName,
                                                   std::string myHairType, std::string hairColorName,
                                                   std::string facialHair, std::string skinColorName,
                                                   std::string legsColorName, std::string eyesType,
                                                   std::string eyesColorName, std::string startingHeadPiece,
                                                   bool exceededPoints, List<std::string> traitArray, int strength,
                                                   int endurance, int accuracy, int speed, std::string bigQuest) {
    sendCall<&Self::OnCmdCharacterSelectedInitialCustom>(
        this, characterName, realName, bodyType, bodyColorName, myHairType, hairColorName, facialHair, skinColorName,
        legsColorName, eyesType, eyesColorName, startingHeadPiece, exceededPoints, traitArray, strength, endurance,
        accuracy, speed, bigQuest);
}

// Takes a floor name, which RpcForceShowCharacterSelect does not pass on.
void ObjectMult::CmdForceShowCharacterSelect(std::string floorName) {
    sendCall<&Self::OnCmdForceShowCharacterSelect>(this, floorName);
}

void ObjectMult::CmdForceHideCharacterSelect() {
    sendCall<&Self::OnCmdForceHideCharacterSelect>(this);
}

void ObjectMult::CmdCheckIfOnHomeBaseCharacterSelect() {
    sendCall<&Self::OnCmdCheckIfOnHomeBaseCharacterSelect>(this);
}

void ObjectMult::CmdFinalCheckBeforSceneChange() {
    sendCall<&Self::OnCmdFinalCheckBeforSceneChange>(this);
}

void ObjectMult::RpcLoadedMutators(List<std::string> challengesArray) {
    sendCall<&Self::OnRpcLoadedMutators>(this, challengesArray);
}

void ObjectMult::RpcLoadSavedClient(std::string characterName, List<std::string> traitArray,
                                    List<std::string> statusEffectArray, List<std::string> invItemArray) {
    sendCall<&Self::OnRpcLoadSavedClient>(this, characterName, traitArray, statusEffectArray, invItemArray);
}

// Adds a skin name to the two values of CmdCharacterSelected, so whoever makes this call has to
// supply it from elsewhere.
void ObjectMult::RpcCharacterSelected(std::string characterName, bool finishedBigQuest, std::string skinName) {
    sendCall<&Self::OnRpcCharacterSelected>(this, characterName, finishedBigQuest, skinName);
}

void ObjectMult::RpcCharacterSelectedCustom(std::string characterName, std::string realName, std::string bodyType,
                                            std::string bodyColorName, std::string myHairType,
                                            std::string hairColorName, std::string facialHair,
                                            std::string skinColorName, std::string legsColorName, std::string eyesType,
                                            std::string eyesColorName, std::string startingHeadPiece,
                                            bool exceededPoints, List<std::string> traitArray,
                                            std::optional<List<std::string>> statusEffectArray, int strength,
                                            int endurance, int accuracy, int speed, std::string bigQuest) {
    sendCall<&Self::OnRpcCharacterSelectedCustom>(this, characterName, realName, bodyType, bodyColorName, myHairType,
                                                  hairColorName, facialHair, skinColorName, legsColorName, eyesType,
                                                  eyesColorName, startingHeadPiece, exceededPoints, traitArray,
                                                  statusEffectArray, strength, endurance, accuracy, speed, bigQuest);
}

void ObjectMult::RpcCharactersExceed(bool exceeds) {
    sendCall<&Self::OnRpcCharactersExceed>(this, exceeds);
}

void ObjectMult::RpcForceShowCharacterSelect() {
    sendCall<&Self::OnRpcForceShowCharacterSelect>(this);
}

void ObjectMult::RpcForceHideCharacterSelect() {
    sendCall<&Self::OnRpcForceHideCharacterSelect>(this);
}

void ObjectMult::RpcFinalCheckBeforSceneChange() {
    sendCall<&Self::OnRpcFinalCheckBeforSceneChange>(this);
}

// Spelled "Before", while the two calls it belongs with by name are spelled "Befor". Search for
// both spellings when changing this group.
void ObjectMult::RpcCancelFinalCheckBeforeSceneChange() {
    sendCall<&Self::OnRpcCancelFinalCheckBeforeSceneChange>(this);
}

void ObjectMult::TargetCheckIfOnHomeBaseCharacterSelect(Shared<NetworkConnection> connection) {
    sendCall<&Self::OnTargetCheckIfOnHomeBaseCharacterSelect>(this, connection);
}

void ObjectMult::CmdStartWithFollowers() {
    sendCall<&Self::OnCmdStartWithFollowers>(this);
}

void ObjectMult::CmdStartWithFollowers2() {
    sendCall<&Self::OnCmdStartWithFollowers2>(this);
}

// The follower variants take no arguments, so the kind of follower is expressed by the choice of
// handler and not by a parameter. A further kind would need its own stub and handler.
void ObjectMult::CmdStartWithFollowersBodyguard() {
    sendCall<&Self::OnCmdStartWithFollowersBodyguard>(this);
}

void ObjectMult::CmdStartWithFollowersMech() {
    sendCall<&Self::OnCmdStartWithFollowersMech>(this);
}

// Four strings of one type in player order. The call has no count, so there is always a value for
// each of the four places, even if a caller has fewer characters to name.
void ObjectMult::TargetSetNewCharacterEveryLevel(Shared<NetworkConnection> connection, std::string player1Char,
                                                 std::string player2Char, std::string player3Char,
                                                 std::string player4Char) {
    sendCall<&Self::OnTargetSetNewCharacterEveryLevel>(this, connection, player1Char, player2Char, player3Char,
                                                       player4Char);
}

void ObjectMult::CmdAddBigQuestPoints(std::string pointsType) {
    sendCall<&Self::OnCmdAddBigQuestPoints>(this, pointsType);
}

// The first of five unlock calls with the same two strings, name then type. Which of them is meant
// shows in the handler alone, so the wrong stub compiles and sends perfectly valid arguments.
void ObjectMult::RpcUnlock(std::string unlockName, std::string unlockType) {
    sendCall<&Self::OnRpcUnlock>(this, unlockName, unlockType);
}

void ObjectMult::RpcUnlockEarly(std::string unlockName, std::string unlockType) {
    sendCall<&Self::OnRpcUnlockEarly>(this, unlockName, unlockType);
}

void ObjectMult::RpcUnlockAll(std::string unlockName, std::string unlockType) {
    sendCall<&Self::OnRpcUnlockAll>(this, unlockName, unlockType);
}

void ObjectMult::RpcUnlockAllEarly(std::string unlockName, std::string unlockType) {
    sendCall<&Self::OnRpcUnlockAllEarly>(this, unlockName, unlockType);
}

void ObjectMult::RpcUnlockProgressAll(std::string unlockName, std::string unlockType) {
    sendCall<&Self::OnRpcUnlockProgressAll>(this, unlockName, unlockType);
}

void ObjectMult::RpcAddNuggets(int nuggetNum) {
    sendCall<&Self::OnRpcAddNuggets>(this, nuggetNum);
}

void ObjectMult::RpcAddSkillPoints(std::string pointsType, int extraNum) {
    sendCall<&Self::OnRpcAddSkillPoints>(this, pointsType, extraNum);
}

// Kept apart by name from RpcAddToStatBool. As overloads, the two would compete for arguments that
// convert between int and bool, and each handler reference would need a cast.
void ObjectMult::RpcAddToStatInt(std::string statName, int numPoints) {
    sendCall<&Self::OnRpcAddToStatInt>(this, statName, numPoints);
}

void ObjectMult::RpcAddToStatBool(std::string statName, bool trueFalse) {
    sendCall<&Self::OnRpcAddToStatBool>(this, statName, trueFalse);
}

// Passes an agent id and no amount, while RpcChangeMainElectionScore passes an amount and no
// agent. Both accept a plain number, so a mix-up of the two would compile.
void ObjectMult::RpcChangeElectionPoints(std::uint32_t myAgentID) {
    sendCall<&Self::OnRpcChangeElectionPoints>(this, myAgentID);
}

void ObjectMult::RpcChangeMainElectionScore(int numPoints) {
    sendCall<&Self::OnRpcChangeMainElectionScore>(this, numPoints);
}

void ObjectMult::RpcGiveMissionElectionBonus() {
    sendCall<&Self::OnRpcGiveMissionElectionBonus>(this);
}

void ObjectMult::CmdRunOver() {
    // Names the class directly where the other stubs use the alias. Self is ObjectMult, so the
    // template argument is formed in the same way.
    sendCall<&ObjectMult::OnCmdRunOver>(this);
}

}  // namespace gorvanth
