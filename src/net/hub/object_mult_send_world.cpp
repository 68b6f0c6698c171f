// Send stubs of the calls that carry items, interactions and edits of the world.
#include "net/call_records.h"
#include "net/network_connection.h"
#include "net/object_mult.h"
#include "net/remote_call.h"

namespace gorvanth {

namespace {

using Self = ObjectMult;

}  // namespace

// Hands the call to sendCall with the handler as template argument, as the rest of this group
// does. Targets are addressed in two ways: by a net id, or, as here, by a Vec2 position. The
// caller has to know which kind of target it holds before choosing a stub, because this one offers
// no parameter for an id. Positions and ids go out as given; whether the target still exists is
// not looked up here.
void ObjectMult::CmdDestroyObjectSimple(Vec2 objectPos, bool destroyingDisappear) {
    sendCall<&Self::OnCmdDestroyObjectSimple>(this, objectPos, destroyingDisappear);
}

void ObjectMult::CmdDestroyHoistingObject(std::uint32_t myObjectID, bool doDisappear) {
    sendCall<&Self::OnCmdDestroyHoistingObject>(this, myObjectID, doDisappear);
}

void ObjectMult::CmdInteract(std::uint32_t myNetID) {
    sendCall<&Self::OnCmdInteract>(this, myNetID);
}

// The counterpart of CmdInteract for targets known by position. The separate name keeps the
// handler reference unambiguous, so no cast is needed.
void ObjectMult::CmdInteractSimpleObject(Vec2 objectPos) {
    sendCall<&Self::OnCmdInteractSimpleObject>(this, objectPos);
}

void ObjectMult::CmdInteractFar(std::uint32_t myNetID) {
    sendCall<&Self::OnCmdInteractFar>(this, myNetID);
}

// Takes the id of the target, while RpcStopInteract takes nothing. The two ends of stopping an
// interaction are therefore not mirror images, and the Rpc handler gets no target from its
// arguments.
void ObjectMult::CmdStopInteract(std::uint32_t myNetID) {
    sendCall<&Self::OnCmdStopInteract>(this, myNetID);
}

void ObjectMult::CmdStopInteractSimpleObject(Vec2 objectPos) {
    sendCall<&Self::OnCmdStopInteractSimpleObject>(this, objectPos);
}

// Agent first, item second. Both are uint32 ids, so exchanging them compiles.
void ObjectMult::CmdNPCPickUp(std::uint32_t agentID, std::uint32_t itemID) {
    sendCall<&Self::OnCmdNPCPickUp>(this, agentID, itemID);
}

void ObjectMult::CmdStartOperating() {
    sendCall<&Self::OnCmdStartOperating>(this);
}

void ObjectMult::CmdStopOperating() {
    sendCall<&Self::OnCmdStopOperating>(this);
}

// The base of a family in which an action name travels with an object id. Variants for an extra
// string, float or object id have their own names, so a handler receives just the extra it is
// meant to use. The action is free text with no check here, so its spelling has to agree with the
// handler.
void ObjectMult::CmdObjectAction(std::uint32_t objectID, std::string myAction) {
    sendCall<&Self::OnCmdObjectAction>(this, objectID, myAction);
}

void ObjectMult::CmdObjectActionExtraString(std::uint32_t objectID, std::string myAction, std::string extraString) {
    sendCall<&Self::OnCmdObjectActionExtraString>(this, objectID, myAction, extraString);
}

// The extra value is a float, which holds whole numbers exactly only up to 16777216. An id does
// not belong here: 16777217 would be rounded to 16777216. CmdObjectActionExtraObjectID exists for
// ids.
void ObjectMult::CmdObjectActionExtraFloat(std::uint32_t objectID, std::string myAction, float extraFloat) {
    sendCall<&Self::OnCmdObjectActionExtraFloat>(this, objectID, myAction, extraFloat);
}

void ObjectMult::CmdObjectActionExtraObjectID(std::uint32_t objectID, std::string myAction,
                                              std::uint32_t extraObjectID) {
    sendCall<&Self::OnCmdObjectActionExtraObjectID>(this, objectID, myAction, extraObjectID);
}

// The item id is a signed int, as in the inventory calls below, while agents, chests and world
// objects use uint32. The compiler converts between the two silently, so the type does not protect
// against passing the wrong kind of id.
void ObjectMult::CmdClientUseItem(int itemNetID, std::string itemName) {
    sendCall<&Self::OnCmdClientUseItem>(this, itemNetID, itemName);
}

void ObjectMult::CmdForceSyncBoolsPack() {
    sendCall<&Self::OnCmdForceSyncBoolsPack>(this);
}

void ObjectMult::CmdTakeItemFromChest(std::uint32_t chestID, std::string itemName) {
    sendCall<&Self::OnCmdTakeItemFromChest>(this, chestID, itemName);
}

// Has a flag that CmdTakeItemFromAgent lacks, although both start with an agent id and an item
// name. The choice between the two stubs is made by the caller.
void ObjectMult::CmdTakeItemFromShop(std::uint32_t agentID, std::string itemName, bool specialDatabase) {
    sendCall<&Self::OnCmdTakeItemFromShop>(this, agentID, itemName, specialDatabase);
}

void ObjectMult::CmdTakeItemFromAgent(std::uint32_t agentID, std::string itemName) {
    sendCall<&Self::OnCmdTakeItemFromAgent>(this, agentID, itemName);
}

void ObjectMult::CmdMakeNonFunctional(std::uint32_t objectID) {
    sendCall<&Self::OnCmdMakeNonFunctional>(this, objectID);
}

void ObjectMult::CmdDestroyItemFromClient(std::uint32_t itemID) {
    sendCall<&Self::OnCmdDestroyItemFromClient>(this, itemID);
}

// Names come first and ids second, the reverse of CmdAddItem, where the id leads. The lists have
// different element types, so an exchange is caught by the compiler, but a difference in length is
// not caught here.
void ObjectMult::CmdAddItemsPlayerStart(List<std::string> itemArray, List<int> itemNetIDArray) {
    sendCall<&Self::OnCmdAddItemsPlayerStart>(this, itemArray, itemNetIDArray);
}

// Describes one item in 16 values, and the give, take, drop and spill calls are built around the
// same description. A field added to an item therefore touches a whole group of stubs. The
// contents are optional strings, which keeps an absent entry distinct from an empty text.
void ObjectMult::CmdAddItem(int itemNetID, std::string itemName, int itemCount,
                            List<std::optional<std::string>> contentsArray, List<int> chunksArray,
                            List<int> sectorsArray, int slotNumber, bool notNew, bool puttingBack, std::string itemType,
                            bool isWeapon, int tiedToItemCode, bool identifiedContents, int specificChunk,
                            int specificSector, bool canHaveExtraAmmo) {
    sendCall<&Self::OnCmdAddItem>(this, itemNetID, itemName, itemCount, contentsArray, chunksArray, sectorsArray,
                                  slotNumber, notNew, puttingBack, itemType, isWeapon, tiedToItemCode,
                                  identifiedContents, specificChunk, specificSector, canHaveExtraAmmo);
}

// Wraps the item description of CmdAddItem: amountAfterDrop is put in front and otherAgentID is
// inserted just before the last flag, which makes 18 values. The ammo flag stays last, so new
// values are not simply appended.
void ObjectMult::CmdGiveItem(int amountAfterDrop, int itemNetID, std::string itemName, int itemCount,
                             List<std::optional<std::string>> contentsArray, List<int> chunksArray,
                             List<int> sectorsArray, int slotNumber, bool notNew, bool puttingBack,
                             std::string itemType, bool isWeapon, int tiedToItemCode, bool identifiedContents,
                             int specificChunk, int specificSector, std::uint32_t otherAgentID, bool canHaveExtraAmmo) {
    sendCall<&Self::OnCmdGiveItem>(this, amountAfterDrop, itemNetID, itemName, itemCount, contentsArray, chunksArray,
                                   sectorsArray, slotNumber, notNew, puttingBack, itemType, isWeapon, tiedToItemCode,
                                   identifiedContents, specificChunk, specificSector, otherAgentID, canHaveExtraAmmo);
}

// Like CmdGiveItem with stoleItemCount added after the other agent's id, 19 values in total. The
// id is uint32 and the count is int, so exchanging these two neighbours would convert silently.
void ObjectMult::CmdTakeItemFromPlayer(int amountAfterDrop, int itemNetID, std::string itemName, int itemCount,
                                       List<std::optional<std::string>> contentsArray, List<int> chunksArray,
                                       List<int> sectorsArray, int slotNumber, bool notNew, bool puttingBack,
                                       std::string itemType, bool isWeapon, int tiedToItemCode, bool identifiedContents,
                                       int specificChunk, int specificSector, std::uint32_t otherAgentID,
                                       int stoleItemCount, bool canHaveExtraAmmo) {
    // Watch the start of the list: amountAfterDrop and itemNetID are both ints, so leaving the
    // order unchecked could turn an amount into an id.
    sendCall<&Self::OnCmdTakeItemFromPlayer>(this, amountAfterDrop, itemNetID, itemName, itemCount, contentsArray,
                                             chunksArray, sectorsArray, slotNumber, notNew, puttingBack, itemType,
                                             isWeapon, tiedToItemCode, identifiedContents, specificChunk,
                                             specificSector, otherAgentID, stoleItemCount, canHaveExtraAmmo);
}

// Reports with the other agent's id alone. The item is not named, so the handler cannot tell from
// the arguments which item the failed attempt concerned.
void ObjectMult::CmdTakeItemFromPlayerFail(std::uint32_t otherAgentID) {
    sendCall<&Self::OnCmdTakeItemFromPlayerFail>(this, otherAgentID);
}

// Puts two amounts and a flag before the item description and a location before the last flag, 20
// values in total. The flag stands between ints and converts silently: writing item id 42 in its
// place gives true, and the flag in the id's place gives 1 or 0.
void ObjectMult::CmdDropItem(int amountToDrop, int amountAfterDrop, bool actionsAfterDrop, int itemNetID,
                             std::string itemName, int itemCount, List<std::optional<std::string>> contentsArray,
                             List<int> chunksArray, List<int> sectorsArray, int slotNumber, bool notNew,
                             bool puttingBack, std::string itemType, bool isWeapon, int tiedToItemCode,
                             bool identifiedContents, int specificChunk, int specificSector,
                             Vec2 teleportingItemLocation, bool canHaveExtraAmmo) {
    sendCall<&Self::OnCmdDropItem>(this, amountToDrop, amountAfterDrop, actionsAfterDrop, itemNetID, itemName,
                                   itemCount, contentsArray, chunksArray, sectorsArray, slotNumber, notNew, puttingBack,
                                   itemType, isWeapon, tiedToItemCode, identifiedContents, specificChunk,
                                   specificSector, teleportingItemLocation, canHaveExtraAmmo);
}

// Takes exactly the 16 values of CmdAddItem in the same order, so the handler is the one
// difference between adding and spilling an item.
void ObjectMult::CmdSpillItem(int itemNetID, std::string itemName, int itemCount,
                              List<std::optional<std::string>> contentsArray, List<int> chunksArray,
                              List<int> sectorsArray, int slotNumber, bool notNew, bool puttingBack,
                              std::string itemType, bool isWeapon, int tiedToItemCode, bool identifiedContents,
                              int specificChunk, int specificSector, bool canHaveExtraAmmo) {
    sendCall<&Self::OnCmdSpillItem>(this, itemNetID, itemName, itemCount, contentsArray, chunksArray, sectorsArray,
                                    slotNumber, notNew, puttingBack, itemType, isWeapon, tiedToItemCode,
                                    identifiedContents, specificChunk, specificSector, canHaveExtraAmmo);
}

// Sends several items in one call by turning most fields of the item description into lists. The
// exceptions are notNew and puttingBack, which stay single flags and so apply to the whole call.
// Items that differ in either flag need separate calls.
void ObjectMult::CmdSpillMultipleItems(List<int> itemNetID, List<std::string> itemName, List<int> itemCount,
                                       List<std::optional<std::string>> contentsArray,
                                       List<std::optional<std::string>> contentsArray2,
                                       List<std::optional<std::string>> contentsArray3, List<int> chunksArray,
                                       List<int> sectorsArray, List<int> slotNumber, bool notNew, bool puttingBack,
                                       List<std::string> itemType, List<bool> isWeapon, List<int> tiedToItemCode,
                                       List<bool> identifiedContents, List<int> specificChunk, List<int> specificSector,
                                       List<bool> canHaveExtraAmmo) {
    // Three contents lists take the place of the single one in CmdSpillItem, and they share a
    // type, so their order matters. List lengths are not compared here; the caller has to fill the
    // lists so that the same position means the same item.
    sendCall<&Self::OnCmdSpillMultipleItems>(this, itemNetID, itemName, itemCount, contentsArray, contentsArray2,
                                             contentsArray3, chunksArray, sectorsArray, slotNumber, notNew, puttingBack,
                                             itemType, isWeapon, tiedToItemCode, identifiedContents, specificChunk,
                                             specificSector, canHaveExtraAmmo);
}

// Picks the item by its int id, while CmdDestroyInvItemByName uses the name. With two items of the
// same name, the id is the more exact choice.
void ObjectMult::CmdDestroyInvItem(int itemNetID) {
    sendCall<&Self::OnCmdDestroyInvItem>(this, itemNetID);
}

void ObjectMult::CmdDestroyInvItemByName(std::string invItemName) {
    sendCall<&Self::OnCmdDestroyInvItemByName>(this, invItemName);
}

// The agent id is unsigned and the amount is signed. Exchanged arguments would compile, and an
// amount of -1 would then be read as agent 4294967295.
void ObjectMult::CmdDepleteMelee(std::uint32_t agentID, int amount) {
    sendCall<&Self::OnCmdDepleteMelee>(this, agentID, amount);
}

void ObjectMult::CmdEquipItem(std::string itemName, bool sfx) {
    sendCall<&Self::OnCmdEquipItem>(this, itemName, sfx);
}

// Places the contents between the name and the sound flag, so this is not CmdEquipItem with a
// value appended. The entries are optional, as in the item description of CmdAddItem.
void ObjectMult::CmdEquipItemWithContent(std::string itemName, List<std::optional<std::string>> itemContent, bool sfx) {
    sendCall<&Self::OnCmdEquipItemWithContent>(this, itemName, itemContent, sfx);
}

void ObjectMult::CmdEquipTossItem(std::string itemName, std::string spriteName, std::uint32_t hoistingObjectID) {
    sendCall<&Self::OnCmdEquipTossItem>(this, itemName, spriteName, hoistingObjectID);
}

void ObjectMult::CmdUnequipArmor() {
    sendCall<&Self::OnCmdUnequipArmor>(this);
}

void ObjectMult::CmdUnequipArmorHead() {
    sendCall<&Self::OnCmdUnequipArmorHead>(this);
}

void ObjectMult::CmdHideGun() {
    sendCall<&Self::OnCmdHideGun>(this);
}

// Walls and objects are given as two lists of positions with the same type, so one call can cover
// several places. CmdRemoveWall takes a single position and none of the burn, noise or agent
// details.
void ObjectMult::CmdDestroyWall(List<Vec2> wallPos, List<Vec2> objectPos, bool burntDown, bool makeNoise,
                                std::uint32_t myAgentID) {
    sendCall<&Self::OnCmdDestroyWall>(this, wallPos, objectPos, burntDown, makeNoise, myAgentID);
}

void ObjectMult::CmdBuildWall(Vec2 pos) {
    sendCall<&Self::OnCmdBuildWall>(this, pos);
}

void ObjectMult::CmdRemoveWall(Vec2 pos) {
    sendCall<&Self::OnCmdRemoveWall>(this, pos);
}

void ObjectMult::CmdBuildFloor(Vec2 pos) {
    sendCall<&Self::OnCmdBuildFloor>(this, pos);
}

void ObjectMult::CmdRemoveFloor(Vec2 pos) {
    sendCall<&Self::OnCmdRemoveFloor>(this, pos);
}

void ObjectMult::CmdBuildObject(Vec2 pos, std::string objectName) {
    sendCall<&Self::OnCmdBuildObject>(this, pos, objectName);
}

// Removes by net id, although CmdBuildObject places an object by position and name. The build call
// returns nothing, so a caller cannot get the id for a later removal from it.
void ObjectMult::CmdRemoveObject(std::uint32_t objectNetID) {
    sendCall<&Self::OnCmdRemoveObject>(this, objectNetID);
}

void ObjectMult::CmdPlayObjectAnim(std::uint32_t objectID, int animNum) {
    sendCall<&Self::OnCmdPlayObjectAnim>(this, objectID, animNum);
}

// Takes no arguments. TargetRetrieveSyringes, at the end of this group, is the call of the same
// name that carries the two lists to one connection.
void ObjectMult::CmdRetrieveSyringes() {
    sendCall<&Self::OnCmdRetrieveSyringes>(this);
}

void ObjectMult::RpcDestroyObjectSimple(Vec2 objectPos, bool destroyingDisappear) {
    sendCall<&Self::OnRpcDestroyObjectSimple>(this, objectPos, destroyingDisappear);
}

void ObjectMult::RpcStopBushShaking(Vec2 objectPos) {
    sendCall<&Self::OnRpcStopBushShaking>(this, objectPos);
}

void ObjectMult::RpcTurnOffLights(int chunkID, bool onlyIndoors) {
    sendCall<&Self::OnRpcTurnOffLights>(this, chunkID, onlyIndoors);
}

// The two team sizes are neighbouring ints, own team first. The calls that also load items start
// with the same three values and end with the same talk string.
void ObjectMult::RpcInteractSuccess(std::uint32_t myNetID, int teamSize, int otherTeamSize, std::string talkString) {
    sendCall<&Self::OnRpcInteractSuccess>(this, myNetID, teamSize, otherTeamSize, talkString);
}

void ObjectMult::RpcStopInteract() {
    sendCall<&Self::OnRpcStopInteract>(this);
}

void ObjectMult::RpcInteractSuccessSimpleObject(Vec2 objectPos) {
    sendCall<&Self::OnRpcInteractSuccessSimpleObject>(this, objectPos);
}

// Item data is split into lists, and the contents are plain strings here, not the optional strings
// used in CmdAddItem. An absent entry cannot be expressed in this call, so the caller has to
// settle on a text for it beforehand.
void ObjectMult::RpcInteractSuccessLoadItemsFromChest(std::uint32_t myNetID, int teamSize, int otherTeamSize,
                                                      List<std::string> itemArray, List<bool> stealableArray,
                                                      List<bool> questItemArray, List<int> invItemCountArray,
                                                      List<std::string> contentsArray,
                                                      List<std::string> invContentsArray, std::string talkString) {
    sendCall<&Self::OnRpcInteractSuccessLoadItemsFromChest>(this, myNetID, teamSize, otherTeamSize, itemArray,
                                                            stealableArray, questItemArray, invItemCountArray,
                                                            contentsArray, invContentsArray, talkString);
}

// Has the same ten parameters as the chest variant, down to their names. The handler alone says
// whether the list comes from a chest or an inventory.
void ObjectMult::RpcInteractSuccessLoadItemsFromInventory(std::uint32_t myNetID, int teamSize, int otherTeamSize,
                                                          List<std::string> itemArray, List<bool> stealableArray,
                                                          List<bool> questItemArray, List<int> invItemCountArray,
                                                          List<std::string> contentsArray,
                                                          List<std::string> invContentsArray, std::string talkString) {
    sendCall<&Self::OnRpcInteractSuccessLoadItemsFromInventory>(this, myNetID, teamSize, otherTeamSize, itemArray,
                                                                stealableArray, questItemArray, invItemCountArray,
                                                                contentsArray, invContentsArray, talkString);
}

// Covers chest and inventory together in 13 values: the ten of the single variants plus an
// inventory list each for items, stealable flags and quest flags. The three are inserted after the
// chest's quest flags, not at the end.
void ObjectMult::RpcInteractSuccessLoadItemsFromChestAndInventory(
    std::uint32_t myNetID, int teamSize, int otherTeamSize, List<std::string> itemArray, List<bool> stealableArray,
    List<bool> questItemArray, List<std::string> invItemArray, List<bool> invStealableArray,
    List<bool> invQuestItemArray, List<int> invItemCountArray, List<std::string> contentsArray,
    List<std::string> invContentsArray, std::string talkString) {
    sendCall<&Self::OnRpcInteractSuccessLoadItemsFromChestAndInventory>(
        this, myNetID, teamSize, otherTeamSize, itemArray, stealableArray, questItemArray, invItemArray,
        invStealableArray, invQuestItemArray, invItemCountArray, contentsArray, invContentsArray, talkString);
}

void ObjectMult::RpcInteractFail(std::uint32_t myNetID) {
    sendCall<&Self::OnRpcInteractFail>(this, myNetID);
}

void ObjectMult::RpcInteractFar(std::uint32_t myNetID, bool tempNoOperating) {
    sendCall<&Self::OnRpcInteractFar>(this, myNetID, tempNoOperating);
}

// Carries all three kinds of extra at once in the order string, float, object id. The narrower
// variants below use other orders, so argument lists cannot be copied between them without
// checking.
void ObjectMult::RpcObjectActionAll(std::uint32_t objectID, std::string myAction, std::string extraString,
                                    float extraFloat, std::uint32_t extraObjectID) {
    sendCall<&Self::OnRpcObjectActionAll>(this, objectID, myAction, extraString, extraFloat, extraObjectID);
}

void ObjectMult::RpcObjectAction(std::uint32_t objectID, std::string myAction) {
    sendCall<&Self::OnRpcObjectAction>(this, objectID, myAction);
}

void ObjectMult::RpcObjectActionExtraString(std::uint32_t objectID, std::string myAction, std::string extraString) {
    sendCall<&Self::OnRpcObjectActionExtraString>(this, objectID, myAction, extraString);
}

void ObjectMult::RpcObjectActionExtraFloat(std::uint32_t objectID, std::string myAction, float extraFloat) {
    sendCall<&Self::OnRpcObjectActionExtraFloat>(this, objectID, myAction, extraFloat);
}

// The float comes before the string here, the reverse of RpcObjectActionAll. A mix-up is caught by
// the compiler, since neither type converts to the other.
void ObjectMult::RpcObjectActionExtraFloatAndString(std::uint32_t objectID, std::string myAction, float extraFloat,
                                                    std::string extraString) {
    sendCall<&Self::OnRpcObjectActionExtraFloatAndString>(this, objectID, myAction, extraFloat, extraString);
}

void ObjectMult::RpcObjectActionExtraObjectID(std::uint32_t objectID, std::string myAction,
                                              std::uint32_t extraObjectID) {
    sendCall<&Self::OnRpcObjectActionExtraObjectID>(this, objectID, myAction, extraObjectID);
}

// The id comes before the float, and here a mix-up is not caught. Id 7 with value 2.5, written the
// wrong way round, becomes id 2 with value 7, because the fraction is cut off in the conversion to
// an integer.
void ObjectMult::RpcObjectActionExtraObjectIDAndFloat(std::uint32_t objectID, std::string myAction,
                                                      std::uint32_t extraObjectID, float extraFloat) {
    sendCall<&Self::OnRpcObjectActionExtraObjectIDAndFloat>(this, objectID, myAction, extraObjectID, extraFloat);
}

void ObjectMult::RpcItemFunction(std::string myItemName) {
    sendCall<&Self::OnRpcItemFunction>(this, myItemName);
}

void ObjectMult::RpcTakeItemFromChest(std::uint32_t chestID, std::string itemName) {
    sendCall<&Self::OnRpcTakeItemFromChest>(this, chestID, itemName);
}

void ObjectMult::RpcMakeChestNonInteractable(std::uint32_t chestID) {
    sendCall<&Self::OnRpcMakeChestNonInteractable>(this, chestID);
}

void ObjectMult::RpcTakeItemFromShop(std::uint32_t agentID, std::string itemName, bool specialDatabase) {
    sendCall<&Self::OnRpcTakeItemFromShop>(this, agentID, itemName, specialDatabase);
}

void ObjectMult::RpcTakeItemFromAgent(std::uint32_t agentID, std::string itemName) {
    sendCall<&Self::OnRpcTakeItemFromAgent>(this, agentID, itemName);
}

// Finds the item by name and sends the amount to take off, not the count that remains. Sending the
// same call twice therefore asks for the amount twice.
void ObjectMult::RpcSubtractFromItemCount(std::string itemName, int amount) {
    sendCall<&Self::OnRpcSubtractFromItemCount>(this, itemName, amount);
}

// Has 17 values, one more than CmdAddItem. The additional fromClient flag sits before the ammo
// flag, and as both are bools, swapping them would go unnoticed by the compiler.
void ObjectMult::RpcAddItem(int itemNetID, std::string itemName, int itemCount,
                            List<std::optional<std::string>> contentsArray, List<int> chunksArray,
                            List<int> sectorsArray, int slotNumber, bool notNew, bool puttingBack, std::string itemType,
                            bool isWeapon, int tiedToItemCode, bool identifiedContents, int specificChunk,
                            int specificSector, bool fromClient, bool canHaveExtraAmmo) {
    sendCall<&Self::OnRpcAddItem>(this, itemNetID, itemName, itemCount, contentsArray, chunksArray, sectorsArray,
                                  slotNumber, notNew, puttingBack, itemType, isWeapon, tiedToItemCode,
                                  identifiedContents, specificChunk, specificSector, fromClient, canHaveExtraAmmo);
}

// Repeats the 19 values of CmdTakeItemFromPlayer in the same order, so a change to one parameter
// list calls for the same change in the other.
void ObjectMult::RpcTakeItemFromPlayer(int amountAfterDrop, int itemNetID, std::string itemName, int itemCount,
                                       List<std::optional<std::string>> contentsArray, List<int> chunksArray,
                                       List<int> sectorsArray, int slotNumber, bool notNew, bool puttingBack,
                                       std::string itemType, bool isWeapon, int tiedToItemCode, bool identifiedContents,
                                       int specificChunk, int specificSector, std::uint32_t otherAgentID,
                                       int stoleItemCount, bool canHaveExtraAmmo) {
    sendCall<&Self::OnRpcTakeItemFromPlayer>(this, amountAfterDrop, itemNetID, itemName, itemCount, contentsArray,
                                             chunksArray, sectorsArray, slotNumber, notNew, puttingBack, itemType,
                                             isWeapon, tiedToItemCode, identifiedContents, specificChunk,
                                             specificSector, otherAgentID, stoleItemCount, canHaveExtraAmmo);
}

void ObjectMult::RpcDestroyInvItem(int itemNetID) {
    sendCall<&Self::OnRpcDestroyInvItem>(this, itemNetID);
}

void ObjectMult::RpcDestroyInvItemByName(std::string invItemName) {
    sendCall<&Self::OnRpcDestroyInvItemByName>(this, invItemName);
}

void ObjectMult::RpcEquipItem(std::string itemName, bool sfx) {
    sendCall<&Self::OnRpcEquipItem>(this, itemName, sfx);
}

void ObjectMult::RpcEquipItemWithContent(std::string itemName, List<std::optional<std::string>> itemContent, bool sfx) {
    sendCall<&Self::OnRpcEquipItemWithContent>(this, itemName, itemContent, sfx);
}

void ObjectMult::RpcEquipTossItem(std::string itemName, std::string spriteName, std::uint32_t hoistingObjectID) {
    sendCall<&Self::OnRpcEquipTossItem>(this, itemName, spriteName, hoistingObjectID);
}

void ObjectMult::RpcUnequipArmor() {
    sendCall<&Self::OnRpcUnequipArmor>(this);
}

void ObjectMult::RpcUnequipArmorHead() {
    sendCall<&Self::OnRpcUnequipArmorHead>(this);
}

void ObjectMult::RpcIdentifySyringe(std::string myEffect) {
    sendCall<&Self::OnRpcIdentifySyringe>(this, myEffect);
}

void ObjectMult::RpcHideGun() {
    sendCall<&Self::OnRpcHideGun>(this);
}

void ObjectMult::RpcFillWaterPistol(std::string myStatusEffect) {
    sendCall<&Self::OnRpcFillWaterPistol>(this, myStatusEffect);
}

void ObjectMult::RpcDestroyExtraLight() {
    sendCall<&Self::OnRpcDestroyExtraLight>(this);
}

void ObjectMult::RpcDestroyWall(List<Vec2> wallPos, List<Vec2> objectPos, bool burntDown, bool makeNoise,
                                std::uint32_t myAgentID) {
    sendCall<&Self::OnRpcDestroyWall>(this, wallPos, objectPos, burntDown, makeNoise, myAgentID);
}

void ObjectMult::RpcBuildWall(Vec2 pos) {
    sendCall<&Self::OnRpcBuildWall>(this, pos);
}

void ObjectMult::RpcRemoveWall(Vec2 pos) {
    sendCall<&Self::OnRpcRemoveWall>(this, pos);
}

void ObjectMult::RpcBuildFloor(Vec2 pos) {
    sendCall<&Self::OnRpcBuildFloor>(this, pos);
}

void ObjectMult::RpcRemoveFloor(Vec2 pos) {
    sendCall<&Self::OnRpcRemoveFloor>(this, pos);
}

void ObjectMult::RpcBuildObject(Vec2 pos, std::string objectName) {
    sendCall<&Self::OnRpcBuildObject>(this, pos, objectName);
}

void ObjectMult::RpcRemoveObject(std::uint32_t objectNetID) {
    sendCall<&Self::OnRpcRemoveObject>(this, objectNetID);
}

// The kind of liquid is given as text. Ooze and oil have calls of their own that take just a
// position, so their kind lies in the handler.
void ObjectMult::RpcSpillLiquid(Vec2 pos, std::string liquidType) {
    sendCall<&Self::OnRpcSpillLiquid>(this, pos, liquidType);
}

void ObjectMult::RpcSpillOoze(Vec2 pos) {
    sendCall<&Self::OnRpcSpillOoze>(this, pos);
}

void ObjectMult::RpcAgentSpillOil(Vec2 pos) {
    sendCall<&Self::OnRpcAgentSpillOil>(this, pos);
}

// Uses two ints for the position where the neighbouring calls take a Vec2. A caller holding
// fractional coordinates has to decide how to round them, since an implicit conversion simply cuts
// off the fraction.
void ObjectMult::RpcDestroyWindow(int posX, int posY) {
    sendCall<&Self::OnRpcDestroyWindow>(this, posX, posY);
}

void ObjectMult::RpcPlayObjectAnim(std::uint32_t objectID, int animNum) {
    sendCall<&Self::OnRpcPlayObjectAnim>(this, objectID, animNum);
}

// Sends one colour name for the whole list of positions.
void ObjectMult::RpcChangeLakeColor(List<Vec2> lakeArray, std::string lakeColor) {
    sendCall<&Self::OnRpcChangeLakeColor>(this, lakeArray, lakeColor);
}

// Sends a byte array next to the positions instead of a single name, the same pairing of types
// that the level data uses for changed lakes. Whether the two lengths agree is not checked here.
void ObjectMult::RpcChangeLakeColor2(List<Vec2> lakeArray, ByteArray lakeArrayByte) {
    sendCall<&Self::OnRpcChangeLakeColor2>(this, lakeArray, lakeArrayByte);
}

// Joins the wall data and the object data of a chunk in one call. After the three values that
// identify the chunk come four wall lists and four object lists marked with a 2, 11 values in
// total. Separate calls for walls and objects take 7 each and repeat the three chunk values.
void ObjectMult::RpcStreamingLoadChunkWorldDataWallObject(int chunkPosX, int chunkPosY, int chunkID, List<int> xArray,
                                                          List<int> yArray, List<bool> destroyedArray,
                                                          List<wallMaterialType> wallTypeArray, List<float> xArray2,
                                                          List<float> yArray2, List<bool> destroyedArray2,
                                                          List<int> damageTotalArray2) {
    sendCall<&Self::OnRpcStreamingLoadChunkWorldDataWallObject>(this, chunkPosX, chunkPosY, chunkID, xArray, yArray,
                                                                destroyedArray, wallTypeArray, xArray2, yArray2,
                                                                destroyedArray2, damageTotalArray2);
}

// Wall positions are lists of int, while object and item positions are lists of float. The floor
// call has the same layout but its own material type, which keeps wall and floor lists from being
// exchanged.
void ObjectMult::RpcStreamingLoadChunkWorldDataWall(int chunkPosX, int chunkPosY, int chunkID, List<int> xArray,
                                                    List<int> yArray, List<bool> destroyedArray,
                                                    List<wallMaterialType> wallTypeArray) {
    sendCall<&Self::OnRpcStreamingLoadChunkWorldDataWall>(this, chunkPosX, chunkPosY, chunkID, xArray, yArray,
                                                          destroyedArray, wallTypeArray);
}

void ObjectMult::RpcStreamingLoadChunkWorldDataFloor(int chunkPosX, int chunkPosY, int chunkID, List<int> xArray,
                                                     List<int> yArray, List<bool> destroyedArray,
                                                     List<floorMaterialType> floorTypeArray) {
    sendCall<&Self::OnRpcStreamingLoadChunkWorldDataFloor>(this, chunkPosX, chunkPosY, chunkID, xArray, yArray,
                                                           destroyedArray, floorTypeArray);
}

void ObjectMult::RpcStreamingLoadChunkWorldDataObject(int chunkPosX, int chunkPosY, int chunkID, List<float> xArray,
                                                      List<float> yArray, List<bool> destroyedArray,
                                                      List<int> damageTotalArray) {
    sendCall<&Self::OnRpcStreamingLoadChunkWorldDataObject>(this, chunkPosX, chunkPosY, chunkID, xArray, yArray,
                                                            destroyedArray, damageTotalArray);
}

// Marks entries as dead rather than destroyed, and has no fourth list for a type or a damage
// total.
void ObjectMult::RpcStreamingLoadChunkWorldDataAgent(int chunkPosX, int chunkPosY, int chunkID, List<int> xArray,
                                                     List<int> yArray, List<bool> deadArray) {
    sendCall<&Self::OnRpcStreamingLoadChunkWorldDataAgent>(this, chunkPosX, chunkPosY, chunkID, xArray, yArray,
                                                           deadArray);
}

void ObjectMult::RpcStreamingLoadChunkWorldDataItem(int chunkPosX, int chunkPosY, int chunkID, List<float> xArray,
                                                    List<float> yArray, List<std::string> itemNameArray) {
    sendCall<&Self::OnRpcStreamingLoadChunkWorldDataItem>(this, chunkPosX, chunkPosY, chunkID, xArray, yArray,
                                                          itemNameArray);
}

void ObjectMult::RpcStreamingLoadChunkWorldDataLight(int chunkPosX, int chunkPosY, int chunkID, List<int> xArray,
                                                     List<int> yArray, List<bool> destroyedArray) {
    sendCall<&Self::OnRpcStreamingLoadChunkWorldDataLight>(this, chunkPosX, chunkPosY, chunkID, xArray, yArray,
                                                           destroyedArray);
}

// Carries just the chunk's position and id. It gives the receiver a message for a chunk without
// changes, so that case does not have to be expressed by a set of empty lists.
void ObjectMult::RpcStreamingLoadChunkWorldDataUnmodified(int chunkPosX, int chunkPosY, int chunkID) {
    sendCall<&Self::OnRpcStreamingLoadChunkWorldDataUnmodified>(this, chunkPosX, chunkPosY, chunkID);
}

// The chunk id comes first here and the position follows as a Vec2. The load calls above use two
// ints for the position and put the id third.
void ObjectMult::RpcStreamingLoadedChunk(int chunkID, Vec2 chunkWorldPos) {
    sendCall<&Self::OnRpcStreamingLoadedChunk>(this, chunkID, chunkWorldPos);
}

void ObjectMult::RpcStreamingDestroyedChunk(int chunkID, Vec2 chunkWorldPos) {
    sendCall<&Self::OnRpcStreamingDestroyedChunk>(this, chunkID, chunkWorldPos);
}

// Object id and value code are neighbouring ints, so their order is not checked by the compiler.
// The code says which value to change, and its meaning has to be agreed between caller and
// handler.
void ObjectMult::RpcModifyStreamingObjectRealBool(int streamingChunkObjectID, int valueCode, bool newVal) {
    sendCall<&Self::OnRpcModifyStreamingObjectRealBool>(this, streamingChunkObjectID, valueCode, newVal);
}

// Goes to one connection and carries colours and effects as two string lists. They have the same
// type, so exchanging them compiles, and their lengths are not compared. RpcIdentifySyringe, by
// contrast, sends a single effect without a colour.
void ObjectMult::TargetRetrieveSyringes(Shared<NetworkConnection> connection, List<std::string> colorArray,
                                        List<std::string> effectArray) {
    sendCall<&Self::OnTargetRetrieveSyringes>(this, connection, colorArray, effectArray);
}

}  // namespace gorvanth
