// Interactions online: a client asks the server for an object, the server marks it taken by that player and answers
// with what the client needs to show the object's buttons, or with a refusal. The client then runs the interaction.
#include "agents/agent.h"
#include "agents/interactions/interaction_helper.h"
#include "agents/interactions/interaction_targets.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "net/items/item_calls.h"
#include "net/object_mult.h"
#include "net/remote_call.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

/// The slots of one inventory as they travel: one entry per slot, blank for an empty one.
struct SlotArrays {
    List<std::string> names;
    List<bool> stealable;
    List<bool> questItem;
    List<int> counts;
    List<std::string> contents;

    // Returns five lists of exactly `slots` entries, where index i means the same slot in each.
    // LoadItems relies on that, as it puts entry i back into slot i.
    static SlotArrays of(const InvDatabase& inventory, int slots) {
        SlotArrays arrays;
        for (int i = 0; i < slots; ++i) {
            // The slot count comes from the caller and may exceed the list's length; slots past
            // the end travel as blanks. With 3 records and 5 slots, entries 3 and 4 are blank.
            const Shared<InvItem> item =
                i < inventory.InvItemList.size() ? inventory.InvItemList[i] : Shared<InvItem>();
            // A record without a name counts as an empty slot, since LoadItems fills empty slots
            // with such records and not with null.
            const bool present = item && !item->invItemName.empty();
            arrays.names.add(present ? item->invItemName : "");
            arrays.stealable.add(present && item->stealable);
            arrays.questItem.add(present && item->questItem);
            arrays.counts.add(present ? item->invItemCount : 0);
            // Only the first entry of an item's contents travels; the receiver rebuilds a contents
            // list of at most one entry.
            arrays.contents.add(present && !item->contents.empty() ? item->contents[0] : "");
        }
        return arrays;
    }
};

// Any one of the three traits is enough. InteractSuccess asks this of the interacting player, to
// decide whether the other agent's own inventory goes along with the answer.
bool robs(const Agent& agent) {
    const StatusEffects& effects = *agent.statusEffects;
    return effects.hasTrait("ArtOfTheDeal") || effects.hasTrait("Mugger") || effects.hasTrait("Mugger2");
}

/// Whether the player's reach still holds the object.
bool inReach(const InteractionHelper& helper, const Ref<PlayfieldObject>& object) {
    for (const Ref<Node>& entry : helper.TriggerList) {
        // The list may hold references that are empty by now, so each is tested before it is
        // resolved to its object.
        if (entry && reach::thingOf(entry) == object) {
            return true;
        }
    }
    return false;
}

// An empty result means that this hub's agent is missing or is not this peer's own player, and the
// callers then ignore the answer.
Ref<Agent> localPlayerOf(const ObjectMult& hub) {
    return hub.agent && hub.agent->localPlayer ? hub.agent : Ref<Agent>();
}

/// Steps 4 to 6 of a success: the client interacts.
void interactNow(const Ref<Agent>& player, const Ref<PlayfieldObject>& object, int teamSize, int otherTeamSize,
                 const std::string& talkString) {
    InteractionHelper& helper = *player->interactionHelper;
    helper.clientInteracting = true;
    // The team sizes and the talk string belong to an agent: the object itself if it is one, else
    // the agent at its counter. With neither, the three values are dropped.
    Ref<Agent> told = object.as<Agent>();
    if (!told && object->counterAgent) {
        told = object->counterAgent;
    }
    // These are stored before Interact runs, so that whatever it reads from the agent is from this
    // answer and not from an earlier one.
    if (told) {
        told->clientTeamSize = teamSize;
        told->clientOtherTeamSize = otherTeamSize;
        told->extraVarString4 = talkString;
    }
    object->Interact(player);
    helper.AfterInteract(object->node());
}

}  // namespace

// Gathers what the client lacks, then picks one of five calls: by position for a simple object,
// else by network id with chest and inventory, chest alone, inventory alone or neither. The object
// must not be null here, whereas InteractFail accepts null.
void ObjectMult::InteractSuccess(Ref<PlayfieldObject> myObject) {
    if (!gc->multiplayerMode) {
        return;
    }
    logInfo("InteractSuccess {}", item_calls::describe(myObject));
    std::optional<SlotArrays> chest;
    std::optional<SlotArrays> inventory;
    // Both sizes stay 1 for an object without a counter agent.
    int teamSize = 1;
    int otherTeamSize = 1;
    std::string talkString;
    if (myObject->playfieldObjectType == "ObjectReal") {
        if (myObject->chestReal && myObject->objectInvDatabase) {
            chest = SlotArrays::of(*myObject->objectInvDatabase, myObject->objectInvDatabase->chestInvSlots);
        }
        if (const Ref<Agent> counter = myObject->counterAgent) {
            if (robs(*agent) && counter->agentInvDatabase) {
                inventory = SlotArrays::of(*counter->agentInvDatabase, counter->agentInvDatabase->npcInvSlots);
            }
            // The counter agent's special inventory replaces the object's own chest lists if both
            // exist, because one answer has room for one chest.
            if (counter->specialInvDatabase && counter->hasSpecialInvDatabase) {
                chest = SlotArrays::of(*counter->specialInvDatabase, counter->specialInvDatabase->npcInvSlots);
            }
            // teamSize is that of the agent being addressed and otherTeamSize that of the asking
            // player; the Agent branch below keeps the same order.
            teamSize = counter->relationships->GetTeamSize(false);
            otherTeamSize = agent->relationships->GetTeamSize(false);
        }
        // A simple object is named by its position, which the client resolves with simpleObjectAt.
        // That call carries no slots, sizes or text, so anything gathered above is left out.
        if (myObject->simpleObject) {
            RpcInteractSuccessSimpleObject(myObject->tr->position().xy());
            return;
        }
    } else if (myObject->playfieldObjectType == "Agent") {
        const Ref<Agent> target = myObject.as<Agent>();
        // Only an agent that is not a player has its inventory sent for robbing.
        if (robs(*agent) && target->isPlayer == 0 && target->agentInvDatabase) {
            inventory = SlotArrays::of(*target->agentInvDatabase, target->agentInvDatabase->npcInvSlots);
        }
        if (target->specialInvDatabase && target->hasSpecialInvDatabase) {
            chest = SlotArrays::of(*target->specialInvDatabase, target->specialInvDatabase->npcInvSlots);
        }
        teamSize = target->relationships->GetTeamSize(false);
        otherTeamSize = agent->relationships->GetTeamSize(false);
        talkString = target->extraVarString4;
    }
    const std::uint32_t id = myObject->objectNetID;
    // This call has a single count list, and it is the inventory's. The chest's counts do not
    // travel, so the client gives chest items their initCount.
    if (chest && inventory) {
        RpcInteractSuccessLoadItemsFromChestAndInventory(id, teamSize, otherTeamSize, chest->names, chest->stealable,
                                                         chest->questItem, inventory->names, inventory->stealable,
                                                         inventory->questItem, inventory->counts, chest->contents,
                                                         inventory->contents, talkString);
    } else if (chest) {
        // Here the count list holds the chest's counts, and the empty list stands where the
        // inventory's contents would go.
        RpcInteractSuccessLoadItemsFromChest(id, teamSize, otherTeamSize, chest->names, chest->stealable,
                                             chest->questItem, chest->counts, chest->contents, {}, talkString);
    } else if (inventory) {
        // The empty list now takes the place of the chest's contents; loadContents reads the
        // inventory's contents from the later argument.
        RpcInteractSuccessLoadItemsFromInventory(id, teamSize, otherTeamSize, inventory->names, inventory->stealable,
                                                 inventory->questItem, inventory->counts, {}, inventory->contents,
                                                 talkString);
    } else {
        RpcInteractSuccess(id, teamSize, otherTeamSize, talkString);
    }
}

void ObjectMult::InteractFail(Ref<PlayfieldObject> myObject) {
    logInfo("InteractFAIL {}", item_calls::describe(myObject));
    if (gc->multiplayerMode) {
        // A null object is sent as id 0. The receiver uses the id only for its log line, so the
        // refusal works without one.
        RpcInteractFail(myObject ? myObject->objectNetID : 0);
    }
}

// Replaces the whole inventory in two passes: every slot is blanked, then each named entry is
// rebuilt at its own index. The name list leads; shorter flag or contents lists read as false or
// empty, and a missing count falls back to the item's initCount.
void ObjectMult::LoadItems(Ref<InvDatabase> myInvDatabase, const List<std::string>& itemArray,
                           const List<bool>& stealableArray, const List<bool>& questItemArray,
                           const std::optional<List<int>>& invItemCountArray, const List<std::string>& contentsArray) {
    List<Shared<InvItem>>& slots = myInvDatabase->InvItemList;
    // New records are put in, and the old ones are not edited, so other holders of an old record
    // see no change. Blanking first also clears slots that the arrays do not reach.
    for (int i = 0; i < slots.size(); ++i) {
        slots[i] = makeShared<InvItem>();
    }
    for (int i = 0; i < itemArray.size(); ++i) {
        // The slot keeps the blank record from the first pass, and a blank entry past the end does
        // not lengthen the list.
        if (itemArray[i].empty()) {
            continue;
        }
        const Shared<InvItem> item = makeShared<InvItem>();
        item->invItemName = itemArray[i];
        item->stealable = i < stealableArray.size() && stealableArray[i];
        item->questItem = i < questItemArray.size() && questItemArray[i];
        if (i < contentsArray.size() && !contentsArray[i].empty()) {
            item->contents.add(contentsArray[i]);
        }
        // The item takes its chunk and owner from the object that the inventory belongs to, or
        // else from its agent; with neither, both fields stay as they were made.
        if (const Ref<ObjectReal> owner = myInvDatabase->objectReal) {
            item->startingChunk = owner->startingChunk();
            item->ownerID = owner->owner();
        } else if (const Ref<Agent> owner = myInvDatabase->agent) {
            item->startingChunk = owner->startingChunk();
            item->ownerID = owner->ownerID;
        }
        // Needs the name set above. The count is assigned afterwards, so that the server's number
        // stands whatever the setup does, and so that initCount is read after the setup.
        item->SetupDetails(true);
        item->invItemCount =
            invItemCountArray && i < invItemCountArray->size() ? (*invItemCountArray)[i] : item->initCount;
        // Lengthens the list until index i exists. With 5 slots and an item at i = 7, blanks are
        // added at 5, 6 and 7, and the last is then replaced by the item.
        while (slots.size() <= i) {
            slots.add(makeShared<InvItem>());
        }
        slots[i] = item;
    }
}

void ObjectMult::OnCmdInteract(std::uint32_t myNetID) {
    const Ref<PlayfieldObject> object = item_calls::serverObject(*this, myNetID);
    logInfo("CmdInteract {} - {}", myNetID, item_calls::describe(object));
    // A client asks only for what is next to its player; the host's answer opens a chest or hands over an item.
    if (!object || !senderMayReach("CmdInteract", agent, object)) {
        // The refusal returns the id that was asked for, since there may be no object to take it
        // from.
        RpcInteractFail(myNetID);
        return;
    }
    agent->interactionHelper->ClientInteract(object);
}

// The counterpart of OnCmdInteract for objects that are named by position.
void ObjectMult::OnCmdInteractSimpleObject(Vec2 objectPos) {
    logInfo("CmdInteractSimpleObject");
    const Ref<ObjectReal> object = item_calls::simpleObjectAt(objectPos);
    if (!object || !senderMayReach("CmdInteractSimpleObject", agent, object)) {
        // The client sent no id, so 0 goes back; OnRpcInteractFail clears the player's interaction
        // object whatever the id.
        RpcInteractFail(0);
        return;
    }
    agent->interactionHelper->ClientInteract(object);
}

// Answers only when the object is not found. Otherwise it marks the object as in use and sends
// nothing itself.
void ObjectMult::OnCmdInteractFar(std::uint32_t myNetID) {
    const Ref<PlayfieldObject> object = item_calls::serverObject(*this, myNetID);
    if (!object) {
        RpcInteractFail(myNetID);
        return;
    }
    logInfo("CmdInteractFar - {}", item_calls::describe(object));
    object->setSomeoneInteracting(true);
}

void ObjectMult::OnRpcInteractSuccess(std::uint32_t myNetID, int teamSize, int otherTeamSize, std::string talkString) {
    const Ref<Agent> player = localPlayerOf(*this);
    if (!player) {
        return;
    }
    const Ref<PlayfieldObject> object = item_calls::clientObject(*this, myNetID);
    InteractionHelper& helper = *player->interactionHelper;
    // The server knows the object but this client does not, so the helper must not go on pointing
    // at an interaction that cannot start.
    if (!object) {
        helper.interactionObject = {};
        return;
    }
    // The player may have moved away between the request and this answer, so reach is tested again
    // here.
    if (!inReach(helper, object)) {
        // The server already counts the interaction as begun, so the client asks it to let go of
        // the object.
        if (object->immediateInteractions) {
            CmdStopInteract(myNetID);
        }
        return;
    }
    interactNow(player, object, teamSize, otherTeamSize, talkString);
}

namespace {

// Says which lists an answer carries, and so which databases loadContents fills.
enum class Contents { Chest, Inventory, Both };

// The shared body of the three item answers. itemArray and its two flag lists describe the chest
// for Chest and Both, but the inventory for Inventory. The three inv lists of names and flags are
// used only for Both. invItemCountArray counts the single list that was sent, or the inventory's
// for Both.
void loadContents(ObjectMult& hub, Contents kind, std::uint32_t myNetID, int teamSize, int otherTeamSize,
                  const List<std::string>& itemArray, const List<bool>& stealableArray,
                  const List<bool>& questItemArray, const List<std::string>& invItemArray,
                  const List<bool>& invStealableArray, const List<bool>& invQuestItemArray,
                  const List<int>& invItemCountArray, const List<std::string>& contentsArray,
                  const List<std::string>& invContentsArray, const std::string& talkString) {
    if (!hub.agent->localPlayer) {
        hub.agent->interactionHelper->interactionObject = {};
        return;
    }
    const Ref<PlayfieldObject> object = item_calls::clientObject(hub, myNetID);
    if (!object) {
        return;
    }
    Ref<InvDatabase> chest;
    Ref<InvDatabase> inventory;
    // The databases are looked up in the same places that InteractSuccess reads: the agent's own,
    // or those of the agent at the counter.
    if (object->playfieldObjectType == "Agent") {
        chest = object->specialInvDatabase;
        inventory = object->agentInvDatabase;
    } else if (const Ref<Agent> counter = object->counterAgent) {
        chest = counter->specialInvDatabase;
        inventory = counter->agentInvDatabase;
    } else {
        // Both names mean one database here. InteractSuccess fills its inventory lists only from
        // an agent or a counter agent, so an object with neither is answered with at most a chest.
        chest = object->objectInvDatabase;
        inventory = object->objectInvDatabase;
    }
    // For Both, the inventory is loaded before the reach test, so this copy is brought up to date
    // even if the player has walked off. The chest is loaded only within reach.
    if (kind == Contents::Both && inventory) {
        hub.LoadItems(inventory, invItemArray, invStealableArray, invQuestItemArray, invItemCountArray,
                      invContentsArray);
    }
    const Ref<Agent> player = hub.agent;
    if (!inReach(*player->interactionHelper, object)) {
        return;
    }
    if (kind == Contents::Chest && chest) {
        hub.LoadItems(chest, itemArray, stealableArray, questItemArray, invItemCountArray, contentsArray);
    } else if (kind == Contents::Inventory && inventory) {
        hub.LoadItems(inventory, itemArray, stealableArray, questItemArray, invItemCountArray, invContentsArray);
    } else if (kind == Contents::Both && chest) {
        // No counts came for the chest, and nullopt makes LoadItems use each item's initCount.
        hub.LoadItems(chest, itemArray, stealableArray, questItemArray, std::nullopt, contentsArray);
    }
    // Comes after the loading, so that Interact finds the slots already filled.
    interactNow(player, object, teamSize, otherTeamSize, talkString);
}

}  // namespace

void ObjectMult::OnRpcInteractSuccessLoadItemsFromChest(std::uint32_t myNetID, int teamSize, int otherTeamSize,
                                                        List<std::string> itemArray, List<bool> stealableArray,
                                                        List<bool> questItemArray, List<int> invItemCountArray,
                                                        List<std::string> contentsArray,
                                                        List<std::string> invContentsArray, std::string talkString) {
    // The three empty lists are the separate inventory names and flags, which only the combined
    // answer has.
    loadContents(*this, Contents::Chest, myNetID, teamSize, otherTeamSize, itemArray, stealableArray, questItemArray,
                 {}, {}, {}, invItemCountArray, contentsArray, invContentsArray, talkString);
}

void ObjectMult::OnRpcInteractSuccessLoadItemsFromInventory(std::uint32_t myNetID, int teamSize, int otherTeamSize,
                                                            List<std::string> itemArray, List<bool> stealableArray,
                                                            List<bool> questItemArray, List<int> invItemCountArray,
                                                            List<std::string> contentsArray,
                                                            List<std::string> invContentsArray,
                                                            std::string talkString) {
    loadContents(*this, Contents::Inventory, myNetID, teamSize, otherTeamSize, itemArray, stealableArray,
                 questItemArray, {}, {}, {}, invItemCountArray, contentsArray, invContentsArray, talkString);
}

void ObjectMult::OnRpcInteractSuccessLoadItemsFromChestAndInventory(
    std::uint32_t myNetID, int teamSize, int otherTeamSize, List<std::string> itemArray, List<bool> stealableArray,
    List<bool> questItemArray, List<std::string> invItemArray, List<bool> invStealableArray,
    List<bool> invQuestItemArray, List<int> invItemCountArray, List<std::string> contentsArray,
    List<std::string> invContentsArray, std::string talkString) {
    // The one answer in which both sets of names and flags are filled.
    loadContents(*this, Contents::Both, myNetID, teamSize, otherTeamSize, itemArray, stealableArray, questItemArray,
                 invItemArray, invStealableArray, invQuestItemArray, invItemCountArray, contentsArray, invContentsArray,
                 talkString);
}

void ObjectMult::OnRpcInteractSuccessSimpleObject(Vec2 objectPos) {
    const Ref<Agent> player = localPlayerOf(*this);
    if (!player) {
        return;
    }
    const Ref<ObjectReal> object = item_calls::simpleObjectAt(objectPos);
    InteractionHelper& helper = *player->interactionHelper;
    if (!object) {
        helper.interactionObject = {};
        return;
    }
    logInfo("RPCSUCCESS + {} - {}", item_calls::describe(object), item_calls::describe(player));
    // Does what interactNow does, without the sizes and the talk string, which the call for simple
    // objects does not carry.
    if (inReach(helper, object)) {
        helper.clientInteracting = true;
        object->Interact(player);
        helper.AfterInteract(object->node());
    }
}

void ObjectMult::OnRpcInteractFail(std::uint32_t myNetID) {
    const Ref<Agent> player = localPlayerOf(*this);
    if (!player) {
        return;
    }
    logInfo("RPCFAIL {} - {}", item_calls::describe(item_calls::clientObject(*this, myNetID)),
            item_calls::describe(player));
    player->interactionHelper->interactionObject = {};
}

namespace {

/// Nobody may let go of an object that another agent holds; one that nobody holds any more is let go of.
bool heldBy(const PlayfieldObject& object, const Ref<Agent>& player, std::string_view call) {
    // An object that nobody holds passes, so a late or repeated stop still reaches
    // StopInteraction. If A holds it and B asks, the result is false and a warning is logged.
    if (!object.interactingAgent || object.interactingAgent == player) {
        return true;
    }
    logWarning("{} refused: {} is held by {}, not by {}.", call, item_calls::describe(&object),
               item_calls::describe(object.interactingAgent), item_calls::describe(player));
    return false;
}

}  // namespace

// An unknown id or another agent's object leaves everything as it is, and no answer goes back to
// the client.
void ObjectMult::OnCmdStopInteract(std::uint32_t myNetID) {
    const Ref<PlayfieldObject> object = item_calls::serverObject(*this, myNetID);
    if (object && heldBy(*object, agent, "CmdStopInteract")) {
        object->StopInteraction();
    }
}

void ObjectMult::OnCmdStopInteractSimpleObject(Vec2 objectPos) {
    const Ref<ObjectReal> object = item_calls::simpleObjectAt(objectPos);
    if (!object) {
        return;
    }
    logInfo("CmdStopInteract {}", item_calls::describe(object));
    if (heldBy(*object, agent, "CmdStopInteractSimpleObject")) {
        object->StopInteraction();
    }
}

void ObjectMult::OnRpcStopInteract() {
    // The server's own player is left out, as is every copy of an agent that is not this peer's
    // player.
    if (gc->serverPlayer || !agent->localPlayer) {
        return;
    }
    InteractionHelper& helper = *agent->interactionHelper;
    // With no interaction object there is nothing to leave, so a stop that arrives then does
    // nothing.
    if (helper.interactionObject) {
        helper.ExitRangeStopInteract();
    }
}

void ObjectMult::OnRpcInteractFar(std::uint32_t myNetID, bool tempNoOperating) {
    if (gc->serverPlayer || !agent->localPlayer) {
        return;
    }
    const Ref<PlayfieldObject> object = item_calls::clientObject(*this, myNetID);
    if (!object) {
        return;
    }
    // Set before any of the calls below, so that they already see the object as being hacked by a
    // hireling.
    object->hiredHackerHacking = true;
    // The order differs by kind: an agent finishes operating before InteractFar and then has its
    // buttons worked out and shown, while any other object runs InteractFar first and finishes
    // afterwards. tempNoOperating matters only for the latter.
    if (object->playfieldObjectType == "Agent") {
        object->FinishedOperating();
        object->InteractFar(agent);
        object->DetermineButtons();
        object->ShowObjectButtons();
        return;
    }
    if (tempNoOperating) {
        object->TempNoOperating();
    }
    object->InteractFar(agent);
    object->FinishedOperating();
}

void ObjectMult::OnCmdNPCPickUp(std::uint32_t agentID, std::uint32_t itemID) {
    const Ref<Agent> picker = item_calls::serverAgent(*this, agentID);
    const Ref<PlayfieldObject> found = item_calls::serverObject(*this, itemID);
    // The id may belong to something that is not an item; the cast then gives an empty reference
    // and the call does nothing.
    const Ref<Item> item = found ? found.as<Item>() : Ref<Item>();
    if (picker && item) {
        item->Interact(picker);
    }
}

}  // namespace gorvanth
