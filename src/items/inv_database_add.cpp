// How items come in: joining a stack or taking the first blank slot, the overflow slot for mission items, network
// ids, the pick-up sound, the choice of what to hold right after, and the bookkeeping of money.
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "hud/inventory/inv_slot.h"
#include "hud/world_space_gui.h"
#include "items/inv_database.h"
#include "items/inv_database_support.h"
#include "level/streaming/streaming_world.h"
#include "menus/screens/end_stats.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "net/object_mult_object.h"
#include "progression/unlocks.h"
#include "world/objects/object_real.h"

namespace gorvanth {

using namespace inventory;

namespace {

// Seconds that justPlayedPickup stays set; while it is, further pick-ups make no sound.
constexpr float kPickupSoundHold = 0.05f;
// Compared with a strict greater-than, so 499 does not unlock anything and 500 does.
constexpr int kBusinessmanMoney = 499;
// Slots 0 to 2 have a published field each, matching the three branches of publishChestSlot.
constexpr int kChestFieldSlots = 3;

/// What a record that already exists brings with it when it is added again.
AddItemOptions existingItemOptions(const InvItem& item) {
    // The count and name are not part of the options, so both callers pass them beside this. They
    // also fill in the origin or the slot afterwards, which differ between the two.
    return {.contents = item.contents,
            .chunks = item.chunks,
            .sectors = item.sectors,
            .notNew = true,
            .itemNetID = item.itemNetID,
            .equipped = item.equipped,
            .itemType = item.itemType,
            .isWeapon = item.isWeapon,
            .tiedToItemCode = item.tiedToItemCode,
            .identifiedContents = item.identifiedContents,
            .specificChunk = item.specificChunk,
            .specificSector = item.specificSector,
            .maxAmmo = item.maxAmmo,
            .itemValue = item.itemValue,
            .itemAlreadyExists = true};
}

/// The id that a record made on this peer gets: the server counts, a client draws.
int freshNetID() {
    if (gc->serverPlayer) {
        return InvItem::totalInvItems++;
    }
    return rng::range(10000, 100000);
}

// Looks at the first entry alone; later entries play no part. An empty list reads as an empty
// string, so two records without contents match, while one without contents does not match one
// that holds a named entry.
bool sameFirstContents(const Shared<InvItem>& a, const Shared<InvItem>& b) {
    const std::string first = a->contents.empty() ? std::string() : a->contents.first();
    const std::string other = b->contents.empty() ? std::string() : b->contents.first();
    return first == other;
}

// Each entry is tested against the list as it grows, so a name that occurs twice in the source is
// still added once, and entries already there keep their order.
void appendMissing(List<std::string>& into, const List<std::string>& from) {
    for (const std::string& entry : from) {
        if (!into.contains(entry)) {
            into.add(entry);
        }
    }
}

// Gives the full count of an overfilled record, not the excess: with maxAmmo 10, a count of 12
// yields 12 and a count of 10 yields 0. Zero therefore means "within capacity".
int overCount(const Shared<InvItem>& item) {
    return item->invItemCount > item->maxAmmo ? item->invItemCount : 0;
}

}  // namespace

// Gate in front of mergeIntoStack. Either stacking flag is enough, but a special inventory keeps
// records marked nonStackableInShop in slots of their own.
bool InvDatabase::mayMerge(const Shared<InvItem>& record) const {
    if (!record->stackable && !record->stackableContents) {
        return false;
    }
    return !(isSpecialInventory && record->nonStackableInShop);
}

/// The stack merge of both adds. `placing` is the placement of a record itself, whose merge also takes the record's
/// capacity, value, lists and preferred toolbar place onto the stack. Returns the stack it joined, or nothing.
Shared<InvItem> InvDatabase::mergeIntoStack(const Shared<InvItem>& record, const List<int>& chunks,
                                            const List<int>& sectors, bool placing) {
    for (int slot = 0; slot < InvItemList.size(); ++slot) {
        const Shared<InvItem> stack = InvItemList[slot];
        if (!named(stack) || stack->invItemName != record->invItemName) {
            continue;
        }
        // Both readings are taken before the counts are summed below. The weapon branch needs the
        // old values to tell a stack that was already overfilled from one that only overflowed
        // through this merge.
        const int existingOver = overCount(stack);
        const int newOver = overCount(record);
        const bool merges = record->stackable || (record->stackableContents && sameFirstContents(record, stack));
        if (merges) {
            // Capacity only grows, and it grows before the weapon branch caps the sum against it,
            // so a larger record's limit already applies to this merge.
            if (placing && stack->maxAmmo < record->maxAmmo) {
                stack->maxAmmo = record->maxAmmo;
            }
            if (placing) {
                stack->itemValue = record->itemValue;
            }
            stack->invItemCount += record->invItemCount;
            stack->chunks.addAll(chunks);
            stack->sectors.addAll(sectors);
            // Key-like items share one stack, so the contents of the new record are joined in, or
            // what it stood for would be lost with the record.
            if (isKeyLike(stack->invItemName)) {
                appendMissing(stack->contents, record->contents);
            }
            // Only 0 to 4 count as a preferred toolbar place; with another value the stack keeps
            // the preference it had.
            if (placing && record->autoSortToolbarSlot >= 0 && record->autoSortToolbarSlot <= 4) {
                stack->autoSortToolbarSlot = record->autoSortToolbarSlot;
            }
            if (placing && agent) {
                stack->invInterface = screenOf(agent);
            }
        }
        // Ammo does not simply add up. With maxAmmo 10, a stack of 6 and a record of 7 sum to 13
        // and are cut to 10. A stack of 12 joined by 5 goes back to 12, because existingOver wins.
        // A stack of 6 joined by 15 becomes 15. So an overfilled weapon keeps its surplus, but two
        // loads never build a new one.
        if (isWeaponType(stack->itemType)) {
            const bool takesContents = stack->invItemName != "WaterPistol";
            if (existingOver > 0 && newOver < existingOver) {
                stack->invItemCount = existingOver;
                if (placing && takesContents) {
                    appendMissing(stack->contents, record->contents);
                }
            } else if (newOver < 1) {
                if (stack->invItemCount > stack->maxAmmo) {
                    stack->invItemCount = stack->maxAmmo;
                }
                if (takesContents) {
                    appendMissing(stack->contents, record->contents);
                }
            } else {
                stack->invItemCount = newOver;
                if (placing && takesContents) {
                    appendMissing(stack->contents, record->contents);
                }
            }
        }
        if (merges) {
            // Side result for afterMainMerge, which needs to know where the stack sits when the
            // caller asked for a particular slot.
            mergedSlot = slot;
            return stack;
        }
    }
    return {};
}

/// A mission item that finds no blank slot waits in the overflow slot. When that is taken too, it goes to the floor
/// at the owner's feet rather than pushing the first one out.
void InvDatabase::putInOverflow(const Shared<InvItem>& record, int fromClientOrServer, int itemNetID) {
    if (named(tempSlot)) {
        DropNewItem(record);
        return;
    }
    // Without an agent the record just stays here: the sound and the message to peers below both
    // need one.
    tempSlot = record;
    if (!agent) {
        return;
    }
    if (gc->loadComplete && !justPlayedPickup && !agent->isDummy && !dontPlayPickupSound) {
        PlayPickupSound(agent, record);
        start(JustPlayedPickupTimer());
    }
    if (gc->multiplayerMode) {
        // The id must be on the record before it is told to the peers, since this path returns
        // from the add before the usual assignment is reached.
        record->itemNetID = itemNetID;
        tellPeersOfAdd(record, fromClientOrServer);
    }
}

/// Only the inventory that an agent carries is told to the peers. A special inventory knows its agent too, but the call
/// that tells an add lands in the agent's own inventory on every peer, so a shop's stock, filled as a pooled seller
/// comes into an open world's chunk, would turn up there as the seller's belongings.
void InvDatabase::tellPeersOfAdd(const Shared<InvItem>& record, int fromClientOrServer) {
    if (!agent || node()->tag != "Agent" || !gc->multiplayerMode || !gc->loadComplete || !agent->objectMult ||
        fromClientOrServer == kAddMadeOnEveryPeer || hostsPlayerStarting()) {
        return;
    }
    // The server passes the origin on with the record. A client reports only for its own local
    // player, and only when the origin is 0, so an add that arrived with another origin is not
    // sent out again.
    if (gc->serverPlayer) {
        agent->objectMult->AddItem(record, fromClientOrServer);
    } else if (agent->localPlayer && fromClientOrServer == 0) {
        agent->objectMult->AddItem(record, 0);
    }
}

void InvDatabase::startRecharging(const Shared<InvItem>& record) {
    // Two independent timers: the first starts only with more than one unit, the second only while
    // the count is below its target. With rechargeAmountInverse 10, a count of 7 starts it and a
    // count of 10 does not.
    if (record->rechargeAmount > 0 && record->invItemCount > 1) {
        RechargeItem(record, false);
    }
    if (record->rechargeAmountInverse > 0 && record->invItemCount < record->rechargeAmountInverse) {
        RechargeItemInverse(record, false);
    }
}

bool InvDatabase::ownerChunkLoaded() const {
    // Outside a streaming world, or with no owner to locate, the answer is yes, so callers can use
    // this as a plain condition for the sound. An agent takes precedence over an object as the
    // owner.
    if (!gc->streamingWorld || !gc->streamingWorldController) {
        return true;
    }
    const Ref<PlayfieldObject> owner = agent ? Ref<PlayfieldObject>(agent) : Ref<PlayfieldObject>(objectReal);
    if (!owner) {
        return true;
    }
    return gc->streamingWorldController->StreamingLoaded(owner->startingChunk(), owner->startingChunkReal);
}

Shared<InvItem> InvDatabase::AddItem(std::string itemName, int itemCount) {
    return AddItem(std::move(itemName), itemCount, AddItemOptions{.itemNetID = freshNetID()});
}

Shared<InvItem> InvDatabase::AddItem(Shared<InvItem> item, int fromClientOrServer) {
    // The item serves as a template: the add below builds a new record from its values, so the
    // pointer passed in is not the one that ends up in a slot.
    AddItemOptions options = existingItemOptions(*item);
    options.fromClientOrServer = fromClientOrServer;
    return AddItem(item->invItemName, item->invItemCount, std::move(options));
}

Shared<InvItem> InvDatabase::AddItem(Shared<InvItem> item, int slotNum, bool puttingBack) {
    AddItemOptions options = existingItemOptions(*item);
    // A slot of -1 means "find a place"; other values name the exact slot to fill.
    options.slotNumber = slotNum;
    options.puttingBack = puttingBack;
    return AddItem(item->invItemName, item->invItemCount, std::move(options));
}

// The main add behind the other overloads. It builds a record, tries to join a stack, otherwise
// places it, and then runs the follow-ups for money, sound, holding, recharging and peers.
Shared<InvItem> InvDatabase::AddItem(std::string itemName, int itemCount, AddItemOptions options) {
    dirtyMainSlots();
    // Nuggets are a counter in the unlocks and take up no slot. The add returns an empty pointer
    // for them, so a caller must test the result before using it.
    if (itemName == "Nugget") {
        gc->unlocks->AddNuggets(itemCount);
        if (gc->multiplayerMode && gc->serverPlayer && gc->playerAgent && gc->playerAgent->objectMult) {
            gc->playerAgent->objectMult->RpcAddNuggets(itemCount);
        }
        return {};
    }

    const Shared<InvItem> record = makeShared<InvItem>();
    record->invItemCount = itemCount;
    record->invItemName = itemName;
    if (!options.contents.empty()) {
        record->contents = options.contents;
    }
    if (node()->tag == "Agent") {
        record->agent = agent;
    } else if (node()->tag == "ObjectReal") {
        record->objectReal = objectReal;
    }
    record->invInterface = agent ? screenOf(agent) : (objectReal ? screenOfObject() : nullptr);
    // Setup runs once name, contents and owner are in place, and before the capacity and merge
    // tests below, because those read stacking flags and maxAmmo that nothing else here has filled
    // in yet.
    record->ItemSetup(options.notNew);

    // Tested ahead of the merge, so with no blank slot a mission item goes to the overflow slot or
    // the floor without looking for a stack to join.
    if (QuestItemCheck(itemName) && !hasEmptySlot()) {
        putInOverflow(record, options.fromClientOrServer, options.itemNetID);
        return record;
    }
    // The carried capacity can raise the one from setup but not lower it: setup 10 with carried 20
    // gives 20, with carried 6 it stays 10.
    if (record->maxAmmo < options.maxAmmo) {
        record->maxAmmo = options.maxAmmo;
    }
    // Zero stands for "not given" and leaves the value from setup.
    if (options.itemValue != 0) {
        record->itemValue = options.itemValue;
    }
    Shared<InvItem> stack;
    if (mayMerge(record)) {
        // The lists come from the options because the record's own chunks and sectors are filled
        // only further down. Here placing is false, so the stack keeps its capacity, value and
        // toolbar preference.
        stack = mergeIntoStack(record, options.chunks, options.sectors, false);
        if (stack) {
            afterMainMerge(stack, options.slotNumber);
        }
    }
    record->itemNetID = options.itemNetID;
    // State carried by an earlier record overrides what setup has just put in. This must stay
    // before the placement below, which reads fields such as chunks and sectors if it merges.
    if (options.itemAlreadyExists) {
        record->itemType = options.itemType;
        record->tiedToItemCode = options.tiedToItemCode;
        record->equipped = options.equipped;
        record->isWeapon = options.isWeapon;
        record->identifiedContents = options.identifiedContents;
        record->specificChunk = options.specificChunk;
        record->specificSector = options.specificSector;
        record->chunks.addAll(options.chunks);
        record->sectors.addAll(options.sectors);
    }
    bool placedItself = false;
    if (!stack) {
        // AddItemAtEmptySlot tells the peers itself, and placedItself records that, so the add is
        // not told a second time near the end.
        if (options.slotNumber == -1) {
            AddItemAtEmptySlot(record, true, options.puttingBack, options.fromClientOrServer, options.itemNetID);
            placedItself = true;
        } else {
            // Overwrites the slot whatever it held and does not check the index, so the caller
            // must name a valid slot whose content may be replaced.
            InvItemList[options.slotNumber] = record;
            record->database = this;
        }
    }
    UpdateWeaponList();
    MoneyCheck();
    // AddToMoneyCount ignores money whose record already belongs to a player, and this record was
    // given its agent above. Clearing the agent for the call lets the amount count as found; it is
    // put back straight after. MoneyCheck has to come first, as the unlock test reads the money it
    // finds.
    if (itemName == "Money" && agent) {
        const Ref<Agent> holder = record->agent;
        record->agent = {};
        AddToMoneyCount(record);
        record->agent = holder;
    }
    if (itemName == "PropertyDeed") {
        hasPropertyDeed = true;
    } else if (itemName == "OilContainer") {
        SwitchOilContainer();
    }
    // A merged item brings nothing new to hold, and one being put back was not just picked up, so
    // neither leads to a new choice. The loading phase and special inventories are left out too.
    if (gc->loadComplete && !options.puttingBack && !stack && node()->tag != "SpecialInvDatabase") {
        start(ChooseAfterPickup(record));
    }
    if (agent && ownerChunkLoaded() && gc->loadComplete && !justPlayedPickup && !agent->isDummy &&
        !dontPlayPickupSound) {
        PlayPickupSound(agent, record);
        start(JustPlayedPickupTimer());
    }
    // The mute lasts for one add only and is cleared whether or not a sound was due.
    dontPlayPickupSound = false;
    startRecharging(record);
    if (agent && !placedItself) {
        tellPeersOfAdd(record, options.fromClientOrServer);
    }
    if (record->ShouldAutoToolBar()) {
        FakeCheckToolBar(itemName);
    }
    // After a merge this is still the freshly built record, which sits in no slot. A caller that
    // wants the live stack has to look it up in the list.
    return record;
}

void InvDatabase::afterMainMerge(const Shared<InvItem>& stack, int slotNumber) {
    // The animation is for a player with auto-sort on, and not while the world-space screen is
    // open for using one item on another.
    if (agent && agent->isPlayer != 0 && InvSlot::autoSort &&
        !(agent->worldSpaceGUI && agent->worldSpaceGUI->openedUseOn)) {
        start(EquipItemAnim(stack));
    }
    // The stack moves to the slot that was asked for. If slot 2 was requested and the merge
    // happened in slot 7, the stack is written to 2 and 7 is vacated; if both are the same slot,
    // vacating it would lose the stack, hence the second test.
    if (slotNumber != -1 && slotNumber != mergedSlot) {
        InvItemList[slotNumber] = stack;
        vacateSlot(mergedSlot);
    }
}

Ref<InvInterface> InvDatabase::screenOfObject() const {
    return objectReal && objectReal->mainGUI ? objectReal->mainGUI->invInterface : nullptr;
}

bool InvDatabase::AddItemAtEmptySlot(Shared<InvItem> item, bool showAnim, bool puttingBack) {
    return AddItemAtEmptySlot(item, showAnim, puttingBack, 0, item->itemNetID);
}

bool InvDatabase::AddItemAtEmptySlot(Shared<InvItem> item, bool showAnim, bool puttingBack, int fromClientOrServer,
                                     int itemNetID) {
    // True here means the item was dealt with, be it in the overflow slot or on the floor, not
    // that it holds a slot.
    if (QuestItemCheck(item->invItemName) && !hasEmptySlot()) {
        putInOverflow(item, fromClientOrServer, itemNetID);
        return true;
    }
    dirtyMainSlots();
    // The bonus has to come before the merge so that it is part of the count added to the stack.
    giveExtraAmmo(item);

    bool placed = false;
    const bool merges = mayMerge(item);
    // The record's own lists are used here, and placing is true, so the stack also takes over its
    // capacity, value and toolbar preference.
    if (const Shared<InvItem> stack = merges ? mergeIntoStack(item, item->chunks, item->sectors, true) : nullptr) {
        placed = true;
        // After a merge only a non-player agent chooses again, and it is offered the stack,
        // because the merged record itself is in no slot.
        if (agent && agent->isPlayer == 0 && gc->loadComplete && !puttingBack && node()->tag != "SpecialInvDatabase") {
            start(ChooseAfterPickup(stack));
        }
        if (showAnim) {
            start(EquipItemAnim(stack));
        }
        if (item->invItemName == "Money") {
            AddToMoneyCount(item);
        }
    } else {
        placed = placeInBlankSlot(item, puttingBack);
    }

    if (item->invItemName == "PropertyDeed") {
        hasPropertyDeed = true;
    } else if (item->invItemName == "OilContainer") {
        SwitchOilContainer();
    }
    // A player's own pick-up is heard without asking the streaming controller; other owners must
    // be in a loaded chunk.
    const bool chunkLoaded = (agent && agent->isPlayer != 0) || ownerChunkLoaded();
    if (placed && gc->loadComplete && !justPlayedPickup && !(agent && agent->isDummy) && !dontPlayPickupSound2 &&
        chunkLoaded) {
        PlayPickupSound(agent ? Ref<PlayfieldObject>(agent) : Ref<PlayfieldObject>(objectReal), item);
        start(JustPlayedPickupTimer());
    }
    dontPlayPickupSound2 = false;
    startRecharging(item);
    // Set before tellPeersOfAdd so that the record it hands over carries the id.
    item->itemNetID = itemNetID;
    // Reached when there was neither a stack to join nor a blank slot. The peers are not told, and
    // the item stays with the caller.
    if (!placed) {
        return false;
    }
    tellPeersOfAdd(item, fromClientOrServer);
    return true;
}

void InvDatabase::giveExtraAmmo(const Shared<InvItem>& item) {
    if (!item->canHaveExtraAmmo || !agent) {
        return;
    }
    // The stronger trait wins when both are present. With maxAmmo 30 and 5 rounds, it adds 20 for
    // a total of 25, while the weaker adds 10 for 15. The clamp keeps 15 plus 20 at 30.
    if (hasTrait(agent, "MoreAmmoInDroppedWeapons2")) {
        const int extra = toInt(static_cast<float>(item->maxAmmo) / 1.5f);
        item->invItemCount = clamp(item->invItemCount + extra, 0, item->maxAmmo);
    } else if (hasTrait(agent, "MoreAmmoInDroppedWeapons")) {
        item->invItemCount = clamp(item->invItemCount + item->maxAmmo / 3, 0, item->maxAmmo);
    }
    // Cleared even when no trait applied, so the first agent to take the weapon settles the bonus.
    // Without an agent the early return leaves it open.
    item->canHaveExtraAmmo = false;
}

bool InvDatabase::placeInBlankSlot(const Shared<InvItem>& item, bool puttingBack) {
    const int slot = InvItemList.findIndex([](const Shared<InvItem>& record) { return !named(record); });
    if (slot < 0) {
        return false;
    }
    InvItemList[slot] = item;
    // Written even when there is no agent, so an item moved into an object loses its former
    // holder.
    item->agent = agent;
    if (agent) {
        item->invInterface = screenOf(agent);
    }
    item->database = this;
    if (InvSlot::autoSort && invInterface) {
        // The two lists may differ in length; the shorter one bounds the search. If no blank entry
        // turns up, the sorted view stays as it was.
        const int count = std::min(InvItemList.size(), sortedItemList.size());
        for (int index = 0; index < count; ++index) {
            if (!named(sortedItemList[index])) {
                sortedItemList[index] = item;
                break;
            }
        }
    }
    start(EquipItemAnim(item));
    // Only the server publishes, and only for an ordinary object's first three slots.
    if (gc->multiplayerMode && gc->serverPlayer && objectReal && !isSpecialInventory && slot < kChestFieldSlots) {
        publishChestSlot(slot, item->invItemName);
    }
    UpdateWeaponList();
    if (gc->loadComplete && !puttingBack && node()->tag != "SpecialInvDatabase") {
        start(ChooseAfterPickup(InvItemList[slot]));
    }
    // Refreshes the money record before AddToMoneyCount compares it with the unlock threshold.
    MoneyCheck();
    if (item->invItemName == "Money") {
        AddToMoneyCount(item);
    }
    return true;
}

void InvDatabase::publishChestSlot(int slot, std::string name) {
    const Ref<ObjectMultObject> fields = objectReal ? objectReal->ora : nullptr;
    if (!fields) {
        return;
    }
    if (slot == 0) {
        fields->NetworkchestItem1(std::move(name));
    } else if (slot == 1) {
        fields->NetworkchestItem2(std::move(name));
    } else if (slot == 2) {
        fields->NetworkchestItem3(std::move(name));
    }
}

void InvDatabase::AddItemOrDrop(std::string itemName, int itemCount) {
    const Shared<InvItem> record = makeShared<InvItem>();
    record->invItemName = std::move(itemName);
    record->invItemCount = itemCount;
    // The room check reads the stacking flags, so this throwaway record needs its details first.
    // AddItem then builds its own record from it.
    record->SetupDetails(false);
    if (hasEmptySlotForItem(record)) {
        AddItem(record, 0);
    } else {
        DropNewItem(record);
    }
}

void InvDatabase::AddItemOrDrop(Shared<InvItem> item, int fromClientOrServer) {
    if (hasEmptySlotForItem(item)) {
        AddItem(item, fromClientOrServer);
    } else {
        DropNewItem(item);
    }
}

// Room

bool InvDatabase::hasEmptySlot() const {
    return InvItemList.any([](const Shared<InvItem>& record) { return !named(record); });
}

bool InvDatabase::hasEmptySlots(int numSlots) const {
    return InvItemList.count([](const Shared<InvItem>& record) { return !named(record); }) >= numSlots;
}

bool InvDatabase::isEmpty() const {
    return !InvItemList.any([](const Shared<InvItem>& record) { return named(record); });
}

// Mirrors the matching rules of mergeIntoStack: by name for stackable items, by name and first
// contents for the others, else a blank slot. For money, a yes also passes through
// AddToMoneyCount, so the call can change the session totals.
bool InvDatabase::hasEmptySlotForItem(Shared<InvItem> item, Shared<InvItem> replacingItem) {
    if (!item) {
        return false;
    }
    const auto sameName = [&](const Shared<InvItem>& slot) { return isNamed(slot, item->invItemName); };
    bool room = false;
    if (item->stackable && InvItemList.any(sameName)) {
        room = true;
    } else if (item->stackableContents && InvItemList.any([&](const Shared<InvItem>& slot) {
                   return sameName(slot) && sameFirstContents(slot, item);
               })) {
        room = true;
    } else {
        room = hasEmptySlot();
    }
    if (room) {
        if (item->invItemName == "Money") {
            AddToMoneyCount(item);
        }
        return true;
    }
    // Mission items are never refused: with no blank slot, the overflow slot or the floor takes
    // them.
    if (QuestItemCheck(item->invItemName)) {
        return true;
    }
    if (!replacingItem) {
        return false;
    }
    // Tells whether giving up the replaced item frees its slot. A single unit, a weapon, armor or
    // a charged item counts as leaving whole; a plain stack of 5 does not.
    return replacingItem->invItemCount == 1 || replacingItem->hasCharges || isWeaponType(replacingItem->itemType) ||
           replacingItem->isArmor || replacingItem->isArmorHead;
}

// What to hold after a pick-up

Routine InvDatabase::ChooseAfterPickup(Shared<InvItem> newItem) {
    chooseAfterPickupNow(newItem);
    co_await nextFrame();
}

void InvDatabase::chooseAfterPickupNow(const Shared<InvItem>& newItem) {
    if (!agent || leavesHoldToOwner) {
        return;
    }
    const bool player = agent->isPlayer != 0;
    const bool armor = newItem->isArmor || newItem->isArmorHead;
    // With automatic equipping switched off, a player's pick-up is ignored here unless it is armor
    // or a head piece.
    if (player && !gc->sessionDataBig->autoEquipWeapons && !armor) {
        return;
    }
    if (newItem->goesInToolbar && (isLocalPlayer(agent) || isDummyAgent(agent))) {
        // Searches by pointer, not name, so the very record just added is moved even if another
        // slot has the same name. Only the player's slots are considered.
        for (int slot = 0; slot < playerInvSlots && slot < InvItemList.size(); ++slot) {
            if (InvItemList[slot] == newItem) {
                MoveItemToToolbar(slot);
                break;
            }
        }
    }
    // Only bare fists give way to a new weapon; a weapon already in hand stays.
    if (newItem->isWeapon && equippedWeapon && equippedWeapon->invItemName == "Fist" &&
        !(player && newItem->dontAutomaticallySelect) && gc->loadComplete && mayPickUpToHold(newItem)) {
        EquipWeapon(newItem);
        return;
    }
    const bool forbidden = player ? newItem->dontAutomaticallySelect : newItem->dontSelectNPC;
    if (forbidden || !gc->loadComplete) {
        return;
    }
    // Fills an empty armor or head place but does not compare with a piece already worn; that
    // ranking belongs to bestArmor.
    if (newItem->isArmor && !equippedArmor) {
        EquipArmor(newItem);
    } else if (newItem->isArmorHead && !equippedArmorHead) {
        EquipArmorHead(newItem);
    }
}

bool InvDatabase::mayPickUpToHold(const Shared<InvItem>& item) const {
    // The traits narrow in steps: one bars guns except NotRealWeapons, the next bars anything not
    // NonViolent, and the three after that bar weapons outright. A record with no units left also
    // fails.
    if (item->itemType == "WeaponProjectile" && hasTrait(agent, "CantUseGuns") &&
        !categoriesHold(item, "NotRealWeapons")) {
        return false;
    }
    if (hasTrait(agent, "CantUseWeapons") && !categoriesHold(item, "NonViolent")) {
        return false;
    }
    if (hasTrait(agent, "CantUseWeapons2") || hasTrait(agent, "CantAttack") || hasTrait(agent, "AttacksOneDamage")) {
        return false;
    }
    if (item->dontSelectNPC && agent->isPlayer == 0) {
        return false;
    }
    return item->invItemCount >= 1;
}

// Sound

void InvDatabase::PlayPickupSound(Ref<PlayfieldObject> myObject, Shared<InvItem> myItem) {
    play(myObject, myItem->invItemName == "Money" ? "BuyItem" : "SelectItem");
}

Routine InvDatabase::JustPlayedPickupTimer() {
    justPlayedPickup = true;
    co_await seconds(kPickupSoundHold);
    justPlayedPickup = false;
}

void InvDatabase::DontPlayPickupSounds(bool yesNo) {
    // Two flags because the two adds mute separately: AddItem and the overflow path read the
    // first, AddItemAtEmptySlot the second, and each add clears its own.
    dontPlayPickupSound = yesNo;
    dontPlayPickupSound2 = yesNo;
}

// Money

void InvDatabase::MoneyCheck() {
    money = moneyEmpty;
    for (const Shared<InvItem>& record : InvItemList) {
        if (isNamed(record, "Money")) {
            money = record;
        }
    }
    // The pickpocket flag is written by the server alone, as the opposite of what StealItem finds.
    if (agent && gc->serverPlayer && agent->oma) {
        agent->oma->setEmptyInventoryPickpocket(!StealItem(true, true));
    }
}

void InvDatabase::AddToMoneyCount(Shared<InvItem> item) {
    if (!agent || !gc->loadComplete || item->addedToMoneyCount) {
        return;
    }
    if (isLocalPlayer(agent)) {
        // Money whose record already has a player as its agent is not counted as found. The
        // addedToMoneyCount flag, tested on entry, keeps one record from being counted twice.
        const bool fromPlayer = item->agent && item->agent->isPlayer != 0;
        if (!fromPlayer) {
            if (const Shared<EndStats> stats = gc->sessionData->endStats[agent->isPlayer]) {
                stats->moneyFound += item->invItemCount;
            }
            item->addedToMoneyCount = true;
        }
    }
    // Tests the whole held amount, not the one just added, and so depends on MoneyCheck having
    // run.
    if (isLocalPlayer(agent) && money && money->invItemCount > kBusinessmanMoney) {
        gc->unlocks->DoUnlock("Businessman", "Agent");
    }
}

void InvDatabase::SwitchOilContainer() {
    if (!agent) {
        return;
    }
    // One trait turns the container from a weapon into a usable item and back. The loop sets both
    // states in full and addOnce avoids a double entry, so repeated calls give the same result.
    const bool restores = hasTrait(agent, "OilRestoresHealth");
    for (const Shared<InvItem>& record : InvItemList) {
        if (!isNamed(record, "OilContainer")) {
            continue;
        }
        record->isWeapon = !restores;
        if (restores) {
            record->Categories.addOnce("Usable");
        } else {
            record->Categories.remove(std::string("Usable"));
        }
        record->cantDropSpecificCharacter = restores ? "MechFilled" : "";
        record->characterExclusiveSpecificCharacter = restores ? "MechFilled" : "";
    }
}

}  // namespace gorvanth
