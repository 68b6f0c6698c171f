// Inventories online: every peer holds a copy of every agent's inventory, and these calls keep the copies in step as
// items are added, given, stolen, dropped, spilled at a death, destroyed or used up.
#include "agents/agent.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "level/spawner_main.h"
#include "net/dropped_entries.h"
#include "net/items/item_calls.h"
#include "net/items/item_wire.h"
#include "net/object_mult.h"
#include "net/remote_call.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

constexpr int kPlayerStartIdEnd = 10000;  // a player's starting items take ids 0 to 9999 on a client
constexpr int kHateOnTheft = 5;
constexpr float kSpillNear = 0.96f;
constexpr float kSpillFar = 1.6f;

/// The agent's first held record that the test accepts, looked for where the inventory itself looks for what it
/// holds: its slots, then the mission item that found no room, then what a remote player holds beyond the slots.
/// Nothing when none does or it has no inventory.
template <typename Test>
Shared<InvItem> firstWhere(const Agent& agent, Test test) {
    if (!agent.inventory) {
        return {};
    }
    const InvDatabase& inventory = *agent.inventory;
    const auto accepted = [&](const Shared<InvItem>& item) { return item && !item->IsEmpty() && test(*item); };
    if (Shared<InvItem> held = inventory.InvItemList.find(accepted)) {
        return held;
    }
    if (accepted(inventory.tempSlot)) {
        return inventory.tempSlot;
    }
    return inventory.failsafeItemList.find(accepted);
}

Shared<InvItem> firstNamed(const Agent& agent, std::string_view name) {
    return firstWhere(agent, [name](const InvItem& item) { return item.invItemName == name; });
}

Shared<InvItem> firstWithId(const Agent& agent, int itemNetID) {
    return firstWhere(agent, [itemNetID](const InvItem& item) { return item.itemNetID == itemNetID; });
}

/// The agent's record of an item that a client names by id and name: the one of that id, else the first of that name.
Shared<InvItem> heldRecord(const Agent& agent, int itemNetID, std::string_view name) {
    const Shared<InvItem> exact =
        firstWhere(agent, [&](const InvItem& item) { return item.itemNetID == itemNetID && item.invItemName == name; });
    return exact ? exact : firstNamed(agent, name);
}

/// The first item of the agent with that network id goes; nothing when none has it.
void destroyWithId(const Ref<Agent>& agent, int itemNetID) {
    if (const Shared<InvItem> item = firstWithId(*agent, itemNetID)) {
        agent->inventory->DestroyItem(item);
    }
}

/// The first item of the agent by that name goes; nothing when none has it.
void destroyNamed(const Ref<Agent>& agent, std::string_view name) {
    if (const Shared<InvItem> item = firstNamed(*agent, name)) {
        agent->inventory->DestroyItem(item);
    }
}

/// Takes the amount off the item's count; an item with charges that is down to its last one is emptied instead.
void subtractFrom(const Ref<Agent>& agent, const Shared<InvItem>& item, int amount) {
    if (!item) {
        return;
    }
    if (item->hasCharges && item->invItemCount == 1) {
        item->invItemCount = 0;
    } else {
        agent->inventory->SubtractFromItemCount(item, amount);
    }
}

/// No item of the game holds less than nothing: a stack below zero that a client lets fall would take from whoever
/// picks it up.
bool countHolds(const ObjectMult& hub, std::string_view command, int count) {
    if (count >= 0) {
        return true;
    }
    logWarning("{} from {} is dropped: the count {} is below zero.", command, hub.agent->debugName(), count);
    return false;
}

/// The sender's own record of an item that it lets fall, by its id and name; none when it holds none such.
Shared<InvItem> ownRecord(const Agent& agent, int itemNetID, std::string_view name) {
    return firstWhere(agent,
                      [&](const InvItem& item) { return item.itemNetID == itemNetID && item.invItemName == name; });
}

/// No more of an item falls than the sender's record of it holds; a larger count is cut to that, with a line, or
/// counted among what a call of many items has refused. A starting stack whose count the sender's kit left open takes
/// the sender's count first, within what the kit allows.
int atMostHeld(const ObjectMult& hub, std::string_view command, InvItem& held, int count,
               DroppedEntries* refused = nullptr) {
    if (const int open = std::exchange(held.startingCountLeeway, 0); open > 0 && count > held.invItemCount) {
        const int settled = std::min(count, held.invItemCount + open);
        logInfo("{} from {} holds {} {} of its starting things, where its kit's names told {}.", command,
                hub.agent->debugName(), settled, held.invItemName, held.invItemCount);
        held.invItemCount = settled;
    }
    if (count <= held.invItemCount) {
        return count;
    }
    if (refused != nullptr) {
        refused->add("let fall more than the sender holds, and were cut to what it holds",
                     fmt::format("{} of {} {}, of which it holds {}", count, held.invItemName, held.itemNetID,
                                 held.invItemCount));
        return held.invItemCount;
    }
    logWarning("{} from {} lets fall {} of {} {}, of which it holds {}; no more than that falls.", command,
               hub.agent->debugName(), count, held.invItemName, held.itemNetID, held.invItemCount);
    return held.invItemCount;
}

/// An item that the sender lets fall at its death must be one that it holds; one that it does not hold is refused with
/// a line, or counted among what a call of many items has refused.
Shared<InvItem> spilledRecord(const ObjectMult& hub, std::string_view command, int itemNetID, std::string_view name,
                              DroppedEntries* refused = nullptr) {
    Shared<InvItem> held = ownRecord(*hub.agent, itemNetID, name);
    if (!held && refused != nullptr) {
        refused->add("named an item that the sender does not hold", fmt::format("{} {}", name, itemNetID));
    } else if (!held) {
        logWarning("{} from {} lets fall {} {}, which it does not hold, and is dropped.", command,
                   hub.agent->debugName(), name, itemNetID);
    }
    return held;
}

/// A player robs another only where players may fight each other; elsewhere a victim cannot name one as its thief.
bool mayRobFrom(const Ref<Agent>& thief, std::string_view command) {
    if (thief->isPlayer == 0 || gc->pvp) {
        return true;
    }
    return senderMayActOn(command, thief);
}

void turnOnVictim(const Ref<Agent>& thief, const Ref<Agent>& victim) {
    thief->SetStealingFromAgent(victim);
    if (thief->relationships->GetRel(victim) != "Hateful") {
        thief->relationships->SetRel(victim, "Hateful");
        thief->relationships->AddRelHate(victim, kHateOnTheft);
    }
}

/// Where a dying agent's things land: where it stands, or beside its last footing when it fell into a hole.
Vec3 spillPoint(const Agent& agent) {
    if (agent.FellInHole()) {
        const Vec2 near =
            gc->tileInfo->FindLocationNearLocation(agent.mostRecentLandPos2.xy(), {}, kSpillNear, kSpillFar, {});
        return Vec3(near.x, near.y, 0);
    }
    return agent.tr->position();
}

void spill(const Ref<Agent>& agent, const Shared<InvItem>& item, bool dontStealFromGround) {
    if (item->invItemName.empty() || item->CantDrop(agent)) {
        return;
    }
    if (const Ref<Item> spilled = gc->spawnerMain->SpillItem(spillPoint(*agent), item)) {
        spilled->SetCantPickUp(false);
        spilled->source = agent;
        if (dontStealFromGround) {
            spilled->dontStealFromGround = true;
        }
    }
}

}  // namespace

// Wrappers

void ObjectMult::AddItem(Shared<InvItem> invItem, int fromClientOrServer) {
    if (!gc->multiplayerMode || agent->isDummy) {
        return;
    }
    const ItemWire w = ItemWire::of(*invItem);
    if (gc->serverPlayer) {
        RpcAddItem(w.itemNetID, w.itemName, w.itemCount, w.contentsArray, w.chunksArray, w.sectorsArray, w.slotNumber,
                   w.notNew, w.puttingBack, w.itemType, w.isWeapon, w.tiedToItemCode, w.identifiedContents,
                   w.specificChunk, w.specificSector, fromClientOrServer == 1, w.canHaveExtraAmmo);
    } else {
        CmdAddItem(w.itemNetID, w.itemName, w.itemCount, w.contentsArray, w.chunksArray, w.sectorsArray, w.slotNumber,
                   w.notNew, w.puttingBack, w.itemType, w.isWeapon, w.tiedToItemCode, w.identifiedContents,
                   w.specificChunk, w.specificSector, w.canHaveExtraAmmo);
    }
}

void ObjectMult::GiveItem(Shared<InvItem> invItem, Ref<Agent> otherAgent) {
    logInfo("CmdGiveItem (Client): {} - {} - {}", invItem->itemNetID, invItem->invItemName, invItem->invItemCount);
    const ItemWire w = ItemWire::of(*invItem);
    CmdGiveItem(w.itemCount, w.itemNetID, w.itemName, w.itemCount, w.contentsArray, w.chunksArray, w.sectorsArray,
                w.slotNumber, w.notNew, w.puttingBack, w.itemType, w.isWeapon, w.tiedToItemCode, w.identifiedContents,
                w.specificChunk, w.specificSector, otherAgent ? otherAgent->objectNetID : 0, w.canHaveExtraAmmo);
}

void ObjectMult::TakeItemFromPlayer(Shared<InvItem> invItem, int stoleItemCount, Ref<Agent> otherAgent) {
    const ItemWire w = ItemWire::of(*invItem);
    const std::uint32_t thief = otherAgent ? otherAgent->objectNetID : 0;
    if (gc->serverPlayer) {
        RpcTakeItemFromPlayer(w.itemCount, w.itemNetID, w.itemName, w.itemCount, w.contentsArray, w.chunksArray,
                              w.sectorsArray, w.slotNumber, w.notNew, w.puttingBack, w.itemType, w.isWeapon,
                              w.tiedToItemCode, w.identifiedContents, w.specificChunk, w.specificSector, thief,
                              stoleItemCount, w.canHaveExtraAmmo);
        return;
    }
    logInfo("CmdTakeItemFromPlayer: {} - {} - {}", invItem->itemNetID, invItem->invItemName, invItem->invItemCount);
    CmdTakeItemFromPlayer(w.itemCount, w.itemNetID, w.itemName, w.itemCount, w.contentsArray, w.chunksArray,
                          w.sectorsArray, w.slotNumber, w.notNew, w.puttingBack, w.itemType, w.isWeapon,
                          w.tiedToItemCode, w.identifiedContents, w.specificChunk, w.specificSector, thief,
                          stoleItemCount, w.canHaveExtraAmmo);
}

void ObjectMult::DropItem(Shared<InvItem> invItem, int amountToDrop, bool actionsAfterDrop,
                          Vec2 teleportingItemLocation) {
    const ItemWire w = ItemWire::of(*invItem);
    CmdDropItem(amountToDrop, w.itemCount - amountToDrop, actionsAfterDrop, w.itemNetID, w.itemName, w.itemCount,
                w.contentsArray, w.chunksArray, w.sectorsArray, w.slotNumber, w.notNew, w.puttingBack, w.itemType,
                w.isWeapon, w.tiedToItemCode, w.identifiedContents, w.specificChunk, w.specificSector,
                teleportingItemLocation, w.canHaveExtraAmmo);
}

void ObjectMult::SpillItem(Shared<InvItem> invItem) {
    const ItemWire w = ItemWire::of(*invItem);
    CmdSpillItem(w.itemNetID, w.itemName, w.itemCount, w.contentsArray, w.chunksArray, w.sectorsArray, w.slotNumber,
                 w.notNew, w.puttingBack, w.itemType, w.isWeapon, w.tiedToItemCode, w.identifiedContents,
                 w.specificChunk, w.specificSector, w.canHaveExtraAmmo);
}

void ObjectMult::SpillMultipleItems(List<Shared<InvItem>> items) {
    for (const ItemWireBatch& b : ItemWireBatch::of(items)) {
        CmdSpillMultipleItems(b.itemNetID, b.itemName, b.itemCount, b.contentsArray, b.contentsArray2, b.contentsArray3,
                              b.chunksArray, b.sectorsArray, b.slotNumber, b.notNew, b.puttingBack, b.itemType,
                              b.isWeapon, b.tiedToItemCode, b.identifiedContents, b.specificChunk, b.specificSector,
                              b.canHaveExtraAmmo);
    }
}

void ObjectMult::DestroyInvItem(Shared<InvItem> myItem) {
    if (!gc->multiplayerMode) {
        return;
    }
    if (gc->serverPlayer) {
        RpcDestroyInvItem(myItem->itemNetID);
    } else if (agent->localPlayer) {
        CmdDestroyInvItem(myItem->itemNetID);
    }
}

void ObjectMult::DestroyInvItemByName(Shared<InvItem> myItem) {
    if (!gc->multiplayerMode) {
        return;
    }
    if (gc->serverPlayer) {
        RpcDestroyInvItemByName(myItem->invItemName);
    } else if (agent->localPlayer) {
        CmdDestroyInvItemByName(myItem->invItemName);
    }
}

void ObjectMult::AddItemsPlayerStart() {
    if (!gc->multiplayerMode || agent->isDummy || gc->serverPlayer || !agent->inventory) {
        return;
    }
    auto names = List<std::string>::filled(ItemWire::kBatchItems, "");
    auto ids = List<int>::filled(ItemWire::kBatchItems, 0);
    const List<Shared<InvItem>>& slots = agent->inventory->InvItemList;
    for (int i = 0; i < slots.size() && i < ItemWire::kBatchItems; ++i) {
        names[i] = slots[i]->invItemName;
        slots[i]->itemNetID = rng::range(0, kPlayerStartIdEnd);
        ids[i] = slots[i]->itemNetID;
    }
    if (agent->localPlayer) {
        CmdAddItemsPlayerStart(names, ids);
    }
}

void ObjectMult::SubtractFromItemCount(int itemNetID, int amount) {
    subtractFrom(agent, firstWithId(*agent, itemNetID), amount);
}

// Receivers

void ObjectMult::OnCmdAddItem(int itemNetID, std::string itemName, int itemCount,
                              List<std::optional<std::string>> contentsArray, List<int> chunksArray,
                              List<int> sectorsArray, int slotNumber, bool notNew, bool puttingBack,
                              std::string itemType, bool isWeapon, int tiedToItemCode, bool identifiedContents,
                              int specificChunk, int specificSector, bool canHaveExtraAmmo) {
    if (!ItemWire::wellFormed(contentsArray, chunksArray, sectorsArray) || !agent->inventory || itemName.empty() ||
        !ItemWire::knownItem(itemName, "CmdAddItem") || !countHolds(*this, "CmdAddItem", itemCount)) {
        return;
    }
    const Shared<InvItem> item =
        ReCreateItem(itemNetID, std::move(itemName), itemCount, std::move(contentsArray), std::move(chunksArray),
                     std::move(sectorsArray), slotNumber, notNew, puttingBack, std::move(itemType), isWeapon,
                     tiedToItemCode, identifiedContents, specificChunk, specificSector, canHaveExtraAmmo);
    agent->inventory->AddItem(item, 1);
    item->agent = agent;
    item->database = agent->inventory;
}

void ObjectMult::OnRpcAddItem(int itemNetID, std::string itemName, int itemCount,
                              List<std::optional<std::string>> contentsArray, List<int> chunksArray,
                              List<int> sectorsArray, int slotNumber, bool notNew, bool puttingBack,
                              std::string itemType, bool isWeapon, int tiedToItemCode, bool identifiedContents,
                              int specificChunk, int specificSector, bool fromClient, bool canHaveExtraAmmo) {
    if (gc->serverPlayer || (fromClient && agent->localPlayer) || !agent->inventory || itemName.empty() ||
        !ItemWire::wellFormed(contentsArray, chunksArray, sectorsArray)) {
        return;
    }
    const Shared<InvItem> item =
        ReCreateItem(itemNetID, std::move(itemName), itemCount, std::move(contentsArray), std::move(chunksArray),
                     std::move(sectorsArray), slotNumber, notNew, puttingBack, std::move(itemType), isWeapon,
                     tiedToItemCode, identifiedContents, specificChunk, specificSector, canHaveExtraAmmo);
    // This peer's copy of someone else's agent may have run out of room where the server's has not. The server has
    // already placed the item, and a client may not drop things for an agent it does not own, so the copy holds it
    // beyond its slots as a picked-up item that did not fit would be.
    InvDatabase& inventory = *agent->inventory;
    if (agent->localPlayer) {
        inventory.AddItemOrDrop(item, 2);
    } else if (inventory.hasEmptySlotForItem(item)) {
        inventory.AddItem(item, 2);
    } else {
        logError("Added item to failsafe list: {}", item->invItemName);
        inventory.failsafeItemList.add(item);
    }
    item->agent = agent;
    item->database = agent->inventory;
}

void ObjectMult::OnCmdGiveItem(int amountAfterDrop, int itemNetID, std::string itemName, int itemCount,
                               List<std::optional<std::string>> contentsArray, List<int> chunksArray,
                               List<int> sectorsArray, int slotNumber, bool notNew, bool puttingBack,
                               std::string itemType, bool isWeapon, int tiedToItemCode, bool identifiedContents,
                               int specificChunk, int specificSector, std::uint32_t otherAgentID,
                               bool canHaveExtraAmmo) {
    (void)amountAfterDrop;
    const Ref<Agent> receiver = item_calls::serverAgent(*this, otherAgentID);
    if (!receiver || !agent->inventory || itemName.empty() ||
        !ItemWire::wellFormed(contentsArray, chunksArray, sectorsArray) ||
        !countHolds(*this, "CmdGiveItem", itemCount) || !senderMayGiveTo("CmdGiveItem", agent, receiver)) {
        return;
    }
    // A gift comes out of what the giver holds, and is no more than it holds. The give runs on the server's own record
    // of the giver's item: it finds its slots by the record itself, so a record rebuilt from the call would leave the
    // server's copy of the giver holding what every other peer sees given away.
    const Shared<InvItem> held =
        ItemWire::knownItem(itemName, "CmdGiveItem") ? heldRecord(*agent, itemNetID, itemName) : nullptr;
    if (!held) {
        logWarning("CmdGiveItem from {} gives {}, which it does not hold, and is dropped.", agent->debugName(),
                   itemName);
        return;
    }
    held->invItemCount = std::min(itemCount, held->invItemCount);
    logInfo("CmdGiveItem {}", held->invItemName);
    agent->inventory->GiveItem(held, receiver);
}

void ObjectMult::OnCmdTakeItemFromPlayer(int amountAfterDrop, int itemNetID, std::string itemName, int itemCount,
                                         List<std::optional<std::string>> contentsArray, List<int> chunksArray,
                                         List<int> sectorsArray, int slotNumber, bool notNew, bool puttingBack,
                                         std::string itemType, bool isWeapon, int tiedToItemCode,
                                         bool identifiedContents, int specificChunk, int specificSector,
                                         std::uint32_t otherAgentID, int stoleItemCount, bool canHaveExtraAmmo) {
    (void)amountAfterDrop;
    const Ref<Agent> thief = item_calls::serverAgent(*this, otherAgentID);
    if (!thief || !thief->inventory || !agent->inventory || itemName.empty() ||
        !ItemWire::wellFormed(contentsArray, chunksArray, sectorsArray) ||
        !mayRobFrom(thief, "CmdTakeItemFromPlayer")) {
        return;
    }
    // What a thief takes is what the victim holds, and no more of it: the stack of that id, else the first of that
    // name. A theft of the whole stack comes after the victim's own destroy of it, as its client empties the stack
    // before it reports the theft; the record that destroy has just taken from this copy stands for it, once.
    const bool known = ItemWire::knownItem(itemName, "CmdTakeItemFromPlayer");
    Shared<InvItem> held = known ? ownRecord(*agent, itemNetID, itemName) : nullptr;
    Shared<InvItem>& spent = agent->inventory->lastDestroyedItem;
    const bool takenAlready =
        known && !held && spent && spent->itemNetID == itemNetID && spent->invItemName == itemName;
    if (takenAlready) {
        held = spent;
        spent = {};
    } else if (known && !held) {
        held = firstNamed(*agent, itemName);
    }
    if (!held) {
        logWarning("CmdTakeItemFromPlayer from {} loses {}, which it does not hold, and is dropped.",
                   agent->debugName(), itemName);
        return;
    }
    stoleItemCount = std::clamp(stoleItemCount, 1, std::max(held->invItemCount, 1));
    const Shared<InvItem> item =
        ReCreateItem(itemNetID, itemName, itemCount, std::move(contentsArray), std::move(chunksArray),
                     std::move(sectorsArray), slotNumber, notNew, puttingBack, std::move(itemType), isWeapon,
                     tiedToItemCode, identifiedContents, specificChunk, specificSector, canHaveExtraAmmo);
    item->invItemCount = stoleItemCount;
    item->ShowPickingUpText(thief);
    thief->inventory->AddItem(item);
    if (!takenAlready) {
        // The victim's copy loses what was stolen; an emptied stack goes.
        if (held->invItemCount - stoleItemCount < 1) {
            agent->inventory->DestroyItem(held);
        } else {
            agent->inventory->SubtractFromItemCount(held, stoleItemCount);
        }
    }
    if (thief->isPlayer == 0) {
        turnOnVictim(thief, agent);
    }
}

void ObjectMult::OnRpcTakeItemFromPlayer(int amountAfterDrop, int itemNetID, std::string itemName, int itemCount,
                                         List<std::optional<std::string>> contentsArray, List<int> chunksArray,
                                         List<int> sectorsArray, int slotNumber, bool notNew, bool puttingBack,
                                         std::string itemType, bool isWeapon, int tiedToItemCode,
                                         bool identifiedContents, int specificChunk, int specificSector,
                                         std::uint32_t otherAgentID, int stoleItemCount, bool canHaveExtraAmmo) {
    (void)amountAfterDrop;
    if (!gc->serverPlayer || !ItemWire::wellFormed(contentsArray, chunksArray, sectorsArray)) {
        return;
    }
    const Ref<Agent> thief = item_calls::serverAgent(*this, otherAgentID);
    if (!thief) {
        return;
    }
    const Shared<InvItem> item =
        ReCreateItem(itemNetID, std::move(itemName), itemCount, std::move(contentsArray), std::move(chunksArray),
                     std::move(sectorsArray), slotNumber, notNew, puttingBack, std::move(itemType), isWeapon,
                     tiedToItemCode, identifiedContents, specificChunk, specificSector, canHaveExtraAmmo);
    item->invItemCount = stoleItemCount;
    item->ShowPickingUpText(thief);
}

void ObjectMult::OnCmdTakeItemFromPlayerFail(std::uint32_t otherAgentID) {
    const Ref<Agent> thief = item_calls::serverAgent(*this, otherAgentID);
    if (thief && mayRobFrom(thief, "CmdTakeItemFromPlayerFail")) {
        turnOnVictim(thief, agent);
    }
}

void ObjectMult::OnCmdDropItem(int amountToDrop, int amountAfterDrop, bool actionsAfterDrop, int itemNetID,
                               std::string itemName, int itemCount, List<std::optional<std::string>> contentsArray,
                               List<int> chunksArray, List<int> sectorsArray, int slotNumber, bool notNew,
                               bool puttingBack, std::string itemType, bool isWeapon, int tiedToItemCode,
                               bool identifiedContents, int specificChunk, int specificSector,
                               Vec2 teleportingItemLocation, bool canHaveExtraAmmo) {
    if (!agent->inventory || itemName.empty() || !ItemWire::wellFormed(contentsArray, chunksArray, sectorsArray) ||
        !ItemWire::knownItem(itemName, "CmdDropItem") || !countHolds(*this, "CmdDropItem", itemCount) ||
        !countHolds(*this, "CmdDropItem", amountToDrop)) {
        return;
    }
    // What falls is what the server's copy of the dropper holds, and no more of it. The one drop of what it does not
    // hold is that of a new item that found no room with the client, which the server learns of only as it falls, as
    // it learns of every other new one through its add: whole, beside the dropper, with nothing done after.
    const Shared<InvItem> held = ownRecord(*agent, itemNetID, itemName);
    const bool newItem = amountToDrop == 0 && !actionsAfterDrop && teleportingItemLocation == Vec2{};
    if (!held && !newItem) {
        logWarning("CmdDropItem from {} lets fall {} {}, which it does not hold, and is dropped.", agent->debugName(),
                   itemName, itemNetID);
        return;
    }
    if (held) {
        itemCount = atMostHeld(*this, "CmdDropItem", *held, itemCount);
        amountToDrop = atMostHeld(*this, "CmdDropItem", *held, amountToDrop);
    }
    const Shared<InvItem> item =
        ReCreateItem(itemNetID, std::move(itemName), itemCount, std::move(contentsArray), std::move(chunksArray),
                     std::move(sectorsArray), slotNumber, notNew, puttingBack, std::move(itemType), isWeapon,
                     tiedToItemCode, identifiedContents, specificChunk, specificSector, canHaveExtraAmmo);
    logInfo("CmdDropItem");
    const DropOptions options{.actionsAfterDrop = actionsAfterDrop,
                              .teleportingItemLocation = teleportingItemLocation,
                              .specialCaseDrop = true};
    if (amountToDrop != 0) {
        // The partial drop counts down the record that it is given, which is the rebuilt one; the server's own stack
        // keeps what the guest kept, and never more than it had less what fell.
        const int kept = std::min(amountAfterDrop, held->invItemCount - amountToDrop);
        if (kept < 1) {
            agent->inventory->DestroyItem(held);
        } else {
            held->invItemCount = kept;
        }
        const Ref<Item> dropped = agent->inventory->DropItemAmount(item, amountToDrop, options);
        logInfo("Item: {} - {} - {}", itemNetID, dropped ? dropped->node()->name : std::string(), amountToDrop);
        return;
    }
    if (held) {
        agent->inventory->DestroyItem(held);
    }
    const Ref<Item> dropped = agent->inventory->DropItem(item, options);
    logInfo("Item: {} - {}", itemNetID, dropped ? dropped->node()->name : std::string());
}

void ObjectMult::OnCmdSpillItem(int itemNetID, std::string itemName, int itemCount,
                                List<std::optional<std::string>> contentsArray, List<int> chunksArray,
                                List<int> sectorsArray, int slotNumber, bool notNew, bool puttingBack,
                                std::string itemType, bool isWeapon, int tiedToItemCode, bool identifiedContents,
                                int specificChunk, int specificSector, bool canHaveExtraAmmo) {
    if (!ItemWire::wellFormed(contentsArray, chunksArray, sectorsArray) ||
        !ItemWire::knownItem(itemName, "CmdSpillItem") || !countHolds(*this, "CmdSpillItem", itemCount)) {
        return;
    }
    const Shared<InvItem> held = spilledRecord(*this, "CmdSpillItem", itemNetID, itemName);
    if (!held) {
        return;
    }
    itemCount = atMostHeld(*this, "CmdSpillItem", *held, itemCount);
    const Shared<InvItem> item =
        ReCreateItem(itemNetID, std::move(itemName), itemCount, std::move(contentsArray), std::move(chunksArray),
                     std::move(sectorsArray), slotNumber, notNew, puttingBack, std::move(itemType), isWeapon,
                     tiedToItemCode, identifiedContents, specificChunk, specificSector, canHaveExtraAmmo);
    logInfo("CmdSpillItem {}", item->invItemName);
    agent->inventory->DestroyItem(held);
    spill(agent, item, false);
}

void ObjectMult::OnCmdSpillMultipleItems(List<int> itemNetID, List<std::string> itemName, List<int> itemCount,
                                         List<std::optional<std::string>> contentsArray,
                                         List<std::optional<std::string>> contentsArray2,
                                         List<std::optional<std::string>> contentsArray3, List<int> chunksArray,
                                         List<int> sectorsArray, List<int> slotNumber, bool notNew, bool puttingBack,
                                         List<std::string> itemType, List<bool> isWeapon, List<int> tiedToItemCode,
                                         List<bool> identifiedContents, List<int> specificChunk,
                                         List<int> specificSector, List<bool> canHaveExtraAmmo) {
    const ItemWireBatch batch = ItemWireBatch::received(
        std::move(itemNetID), std::move(itemName), std::move(itemCount), std::move(contentsArray),
        std::move(contentsArray2), std::move(contentsArray3), std::move(chunksArray), std::move(sectorsArray),
        std::move(slotNumber), notNew, puttingBack, std::move(itemType), std::move(isWeapon), std::move(tiedToItemCode),
        std::move(identifiedContents), std::move(specificChunk), std::move(specificSector),
        std::move(canHaveExtraAmmo));
    if (!batch.wellFormed()) {
        logWarning("CmdSpillMultipleItems is dropped: its arrays are not of 25 and 250 entries.");
        return;
    }
    DroppedEntries refused("CmdSpillMultipleItems from " + agent->debugName());
    for (int k = 0; k < batch.itemNetID.size(); ++k) {
        // An entry without a name spills nothing, whatever its count: it only takes the item of that id from the
        // sender's own player, as every spare entry does with id 0.
        if (batch.itemName[k].empty()) {
            destroyWithId(agent, batch.itemNetID[k]);
            continue;
        }
        if (!ItemWire::isCatalogueItem(batch.itemName[k])) {
            refused.add("named no item of the catalogue", batch.itemName[k]);
            continue;
        }
        if (batch.itemCount[k] < 0) {
            refused.add("had a count below zero", fmt::format("{} {}", batch.itemCount[k], batch.itemName[k]));
            continue;
        }
        const Shared<InvItem> held =
            spilledRecord(*this, "CmdSpillMultipleItems", batch.itemNetID[k], batch.itemName[k], &refused);
        if (!held) {
            continue;
        }
        const Shared<InvItem> item =
            ReCreateItem(k, batch.itemNetID[k], batch.itemName[k], batch.itemCount[k], batch.contentsOf(k),
                         batch.chunksArray, batch.sectorsArray, batch.slotNumber[k], batch.notNew, batch.puttingBack,
                         batch.itemType[k], batch.isWeapon[k], batch.tiedToItemCode[k], batch.identifiedContents[k],
                         batch.specificChunk[k], batch.specificSector[k], batch.canHaveExtraAmmo[k]);
        item->invItemCount = atMostHeld(*this, "CmdSpillMultipleItems", *held, item->invItemCount, &refused);
        agent->inventory->DestroyItem(held);
        spill(agent, item, true);
    }
}

void ObjectMult::OnCmdDestroyInvItem(int itemNetID) {
    if (const Shared<InvItem> item = firstWithId(*agent, itemNetID)) {
        agent->inventory->DestroyItem(item);
        agent->inventory->lastDestroyedItem = item;
    }
}

void ObjectMult::OnRpcDestroyInvItem(int itemNetID) {
    if (!gc->serverPlayer && !agent->localPlayer) {
        destroyWithId(agent, itemNetID);
    }
}

void ObjectMult::OnCmdDestroyInvItemByName(std::string invItemName) {
    destroyNamed(agent, invItemName);
}

void ObjectMult::OnRpcDestroyInvItemByName(std::string invItemName) {
    if (gc->serverPlayer) {
        return;
    }
    destroyNamed(agent, invItemName);
}

void ObjectMult::OnRpcSubtractFromItemCount(std::string itemName, int amount) {
    if (gc->serverPlayer) {
        return;
    }
    subtractFrom(agent, firstNamed(*agent, itemName), amount);
}

void ObjectMult::OnCmdAddItemsPlayerStart(List<std::string> itemArray, List<int> itemNetIDArray) {
    if (itemArray.size() != ItemWire::kBatchItems || itemNetIDArray.size() != ItemWire::kBatchItems) {
        logWarning("CmdAddItemsPlayerStart is dropped: it needs two arrays of 25 entries.");
        return;
    }
    InvDatabase& inventory = *agent->inventory;
    if (!inventory.createdInventory) {
        inventory.CreateInventory();
    }
    List<Shared<InvItem>> announced;
    List<Shared<InvItem>> held = ItemWire::heldStacks(inventory);
    DroppedEntries refused("CmdAddItemsPlayerStart from " + agent->debugName());
    for (int i = 0; i < itemArray.size(); ++i) {
        if (itemArray[i].empty() || i >= inventory.InvItemList.size()) {
            continue;
        }
        if (!ItemWire::isCatalogueItem(itemArray[i])) {
            refused.add("named no item of the catalogue", itemArray[i]);
            continue;
        }
        const Shared<InvItem> item = makeShared<InvItem>();
        item->invItemName = itemArray[i];
        item->SetupDetails(false);
        const Shared<InvItem> known = ItemWire::takeHeld(*item, held);
        item->invItemCount = known ? known->invItemCount : item->initCount;
        item->startingItem = true;
        item->itemNetID = itemNetIDArray[i];
        inventory.InvItemList[i] = item;
        announced.add(item);
    }
    // Only the names travel: the counts are those that the player's kit gave, as this server ran it too, or, for a
    // player who takes up its saved run, those that this server's own records of the run gave its copy.
    inventory.TakeStartingCounts(std::move(announced));
    // The other clients' copies take the kit as this copy now holds it, ids and counts.
    SendPlayerInventory();
}

void ObjectMult::OnCmdDestroyItemFromClient(std::uint32_t itemID) {
    const Ref<PlayfieldObject> found = item_calls::serverObject(*this, itemID);
    if (const Ref<Item> item = found ? found.as<Item>() : Ref<Item>()) {
        item->DestroyMe(true);
    }
}

}  // namespace gorvanth
