// Containers and item effects online: an item taken from a chest, a shop's stock or a robbed agent leaves the
// container on every peer, an emptied chest shows as emptied everywhere, and the server works out the effects of
// the items whose outcome it decides.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/item_functions.h"
#include "net/items/item_calls.h"
#include "net/object_mult.h"
#include "net/remote_call.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

/// The items whose use a client leaves to the server.
constexpr std::string_view kServerUsedItems[] = {
    "Blindenizer",  "ExplosiveStimulator", "BombTrigger", "HearingBlocker",    "OilContainer", "BooUrn",
    "BodyVanisher", "CigaretteLighter",    "RemoteBomb",  "SlaveHelmetRemote", "MemoryEraser",
};

// Compares the whole name, case included, with the eleven entries above. One match is enough, and
// a name that is not listed gives false, which makes OnCmdClientUseItem refuse the use.
bool serverUses(std::string_view itemName) {
    for (const std::string_view name : kServerUsedItems) {
        if (name == itemName) {
            return true;
        }
    }
    return false;
}

/// Takes the first item of that name out of the inventory; nothing when it has none.
void takeOut(const Ref<InvDatabase>& inventory, std::string_view itemName) {
    // Callers hand over whichever inventory the object has without testing it first, so an absent
    // one has to end here quietly.
    if (!inventory) {
        return;
    }
    for (const Shared<InvItem>& item : inventory->InvItemList) {
        // Null entries and emptied ones are passed over before the name is compared. With the same
        // name in two slots, only the earlier one is taken out.
        if (item && !item->IsEmpty() && item->invItemName == itemName) {
            inventory->DestroyItem(item);
            // Leaves at once: the loop stands on a list that DestroyItem may change, and one call
            // stands for one item taken.
            return;
        }
    }
}

// Narrows a looked-up object to a world object. An empty reference stays empty, so callers test
// the result once, for both an unknown ID and an object of another kind.
Ref<ObjectReal> objectIn(const Ref<PlayfieldObject>& found) {
    return found ? found.as<ObjectReal>() : Ref<ObjectReal>();
}

}  // namespace

// A client reports each item it takes, but the server sends word only once the chest is empty. On
// the server the item must therefore be out of the chest before this call: with the last item
// still inside, isEmpty() is false and nothing is sent.
void ObjectMult::TakeItemFromChest(Ref<ObjectReal> myChest, std::string itemName) {
    if (!gc->multiplayerMode) {
        return;
    }
    if (!gc->serverPlayer) {
        CmdTakeItemFromChest(myChest->objectNetID, itemName);
    } else if (myChest->objectInvDatabase && myChest->objectInvDatabase->isEmpty()) {
        RpcTakeItemFromChest(myChest->objectNetID, itemName);
    }
}

// Unlike a chest, a shop is announced item by item, whether or not any stock remains. The flag
// travels along so that the receiver picks the same one of the keeper's two inventories.
void ObjectMult::TakeItemFromShop(Ref<Agent> myAgent, std::string itemName, bool specialDatabase) {
    if (!gc->multiplayerMode) {
        return;
    }
    if (gc->serverPlayer) {
        RpcTakeItemFromShop(myAgent->objectNetID, itemName, specialDatabase);
    } else {
        CmdTakeItemFromShop(myAgent->objectNetID, itemName, specialDatabase);
    }
}

// Follows the shop's two paths, but has no flag to send: the handlers take from the agent's
// ordinary inventory.
void ObjectMult::TakeItemFromAgent(Ref<Agent> myAgent, std::string itemName) {
    if (!gc->multiplayerMode) {
        return;
    }
    if (gc->serverPlayer) {
        RpcTakeItemFromAgent(myAgent->objectNetID, itemName);
    } else {
        CmdTakeItemFromAgent(myAgent->objectNetID, itemName);
    }
}

void ObjectMult::SyncBools() {
    CmdForceSyncBoolsPack();
}

void ObjectMult::OnCmdClientUseItem(int itemNetID, std::string itemName) {
    if (!serverUses(itemName)) {
        logWarning("CmdClientUseItem refused: the server does not use {} for a client.", itemName);
        return;
    }
    if (agent->inventory) {
        for (const Shared<InvItem>& item : agent->inventory->InvItemList) {
            if (item && item->itemNetID == itemNetID) {
                // An ID match alone does not settle it; the name must agree too. If item 7 here
                // has another name than the one sent, the search ends and the copy built below is
                // used instead.
                if (item->invItemName == itemName) {
                    ItemFunctions::UseItem(item, agent);
                    return;
                }
                break;
            }
        }
    }
    const Shared<InvItem> fresh = makeShared<InvItem>();
    // The name goes in before SetupDetails, because on a new item it is the only thing set that
    // tells which item this is.
    fresh->invItemName = itemName;
    fresh->SetupDetails(false);
    ItemFunctions::UseItem(fresh, agent);
}

void ObjectMult::OnRpcItemFunction(std::string myItemName) {
    // Status effects are activated on clients only; a name other than the two below does nothing.
    if (gc->serverPlayer) {
        return;
    }
    if (myItemName == "KillProfiterAmmo") {
        agent->statusEffects->ActivateKillProfiterAmmo();
    } else if (myItemName == "KillProfiterHealth") {
        agent->statusEffects->ActivateKillProfiterHealth();
    }
}

void ObjectMult::OnCmdTakeItemFromChest(std::uint32_t chestID, std::string itemName) {
    const Ref<ObjectReal> chest = objectIn(item_calls::serverObject(*this, chestID));
    // The taker stands at the chest, the seller or the one it robs, as the host sees it give or take a little lag.
    if (!chest || !senderMayReach("CmdTakeItemFromChest", agent, chest)) {
        return;
    }
    // The item goes first, since the emptiness test must see the chest without it. From a chest of
    // two, the first request leaves one item and sends nothing; the second empties it, closes it
    // here and tells the clients, naming the second item.
    takeOut(chest->objectInvDatabase, itemName);
    if (chest->objectInvDatabase && chest->objectInvDatabase->isEmpty()) {
        chest->MakeChestNonInteractable();
        RpcTakeItemFromChest(chestID, itemName);
    }
}

void ObjectMult::OnRpcTakeItemFromChest(std::uint32_t chestID, std::string itemName) {
    // Two peers are turned away: the server, whose own copy is already up to date, and the client
    // whose player did the taking. Taking out again there could remove a second item of the same
    // name.
    if (gc->serverPlayer || agent->localPlayer) {
        return;
    }
    const Ref<ObjectReal> chest = objectIn(item_calls::clientObject(*this, chestID));
    if (!chest) {
        return;
    }
    takeOut(chest->objectInvDatabase, itemName);
    if (chest->objectInvDatabase && chest->objectInvDatabase->isEmpty()) {
        chest->MakeChestNonInteractable();
    }
}

void ObjectMult::OnRpcMakeChestNonInteractable(std::uint32_t chestID) {
    // Only the server is turned away here; the acting player's own client closes its chest as
    // well.
    if (gc->serverPlayer) {
        return;
    }
    if (const Ref<ObjectReal> chest = objectIn(item_calls::clientObject(*this, chestID))) {
        chest->MakeChestNonInteractable();
    }
}

void ObjectMult::OnCmdTakeItemFromShop(std::uint32_t agentID, std::string itemName, bool specialDatabase) {
    const Ref<Agent> keeper = item_calls::serverAgent(*this, agentID);
    // The empty test must come first, as both checks after it work on the keeper. The order also
    // means that reach is looked at only for a keeper the sender may act on.
    if (!keeper || !senderMayActOn("CmdTakeItemFromShop", keeper) ||
        !senderMayReach("CmdTakeItemFromShop", agent, keeper)) {
        return;
    }
    // The keeper may have no special inventory; takeOut then does nothing, and the clients are
    // told all the same.
    takeOut(specialDatabase ? keeper->specialInvDatabase : keeper->inventory, itemName);
    RpcTakeItemFromShop(agentID, itemName, specialDatabase);
}

void ObjectMult::OnRpcTakeItemFromShop(std::uint32_t agentID, std::string itemName, bool specialDatabase) {
    if (gc->serverPlayer || agent->localPlayer) {
        return;
    }
    // Looked up as a plain object first, to tell two cases apart: an ID unknown here is passed
    // over without a word, while an object that is no agent is logged.
    const Ref<PlayfieldObject> found = item_calls::clientObject(*this, agentID);
    if (!found) {
        return;
    }
    const Ref<Agent> keeper = found.as<Agent>();
    if (!keeper) {
        logError("RpcTakeItemFromShop: Couldn't find Agent");
        return;
    }
    if (specialDatabase && !keeper->specialInvDatabase) {
        logError("RpcTakeItemFromShop: Couldn't find SpecialInvDatabase");
        return;
    }
    takeOut(specialDatabase ? keeper->specialInvDatabase : keeper->inventory, itemName);
}

void ObjectMult::OnCmdTakeItemFromAgent(std::uint32_t agentID, std::string itemName) {
    const Ref<Agent> robbed = item_calls::serverAgent(*this, agentID);
    // Same order as for a shop: the agent must exist before the two checks can use it, and nothing
    // is removed or announced unless both pass.
    if (!robbed || !senderMayActOn("CmdTakeItemFromAgent", robbed) ||
        !senderMayReach("CmdTakeItemFromAgent", agent, robbed)) {
        return;
    }
    takeOut(robbed->inventory, itemName);
    RpcTakeItemFromAgent(agentID, itemName);
}

void ObjectMult::OnRpcTakeItemFromAgent(std::uint32_t agentID, std::string itemName) {
    if (gc->serverPlayer || agent->localPlayer) {
        return;
    }
    if (const Ref<Agent> robbed = item_calls::clientAgent(*this, agentID)) {
        takeOut(robbed->inventory, itemName);
    }
}

void ObjectMult::OnRpcIdentifySyringe(std::string myEffect) {
    // The call arrives on other peers' copies of this agent too; only the one that its own player
    // controls learns the syringe's effect.
    if (agent->localPlayer) {
        agent->statusEffects->IdentifySyringe(myEffect);
    }
}

void ObjectMult::OnRpcFillWaterPistol(std::string myStatusEffect) {
    if (!agent->localPlayer || !agent->inventory) {
        return;
    }
    for (const Shared<InvItem>& item : agent->inventory->InvItemList) {
        if (item && item->invItemName == "WaterPistol") {
            // The first water pistol found decides: if it is already a weapon nothing is added,
            // and later ones are not looked at either way.
            if (!item->isWeapon) {
                ItemFunctions::AddToWaterPistol(item, agent, myStatusEffect, true, true);
            }
            return;
        }
    }
}

void ObjectMult::OnRpcDestroyExtraLight() {
    // The server keeps its light; a client's agent without one needs nothing done.
    if (!gc->serverPlayer && agent->extraLight) {
        destroy(agent->extraLight);
    }
}

void ObjectMult::OnCmdForceSyncBoolsPack() {
    // Each word is written back as it stands; a word is marked for sending only when it changes, so this sends
    // nothing new by itself.
    NetworkboolsPack(boolsPack.value);
    NetworkboolsPack2(boolsPack2.value);
    NetworkintsPack4(intsPack4.value);
    NetworkintsPack6(intsPack6.value);
}

}  // namespace gorvanth
