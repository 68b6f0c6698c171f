// A player's toolbar (the five slots after the ordinary twenty) and the rearranging of slots by dragging. These run
// on the peer that owns the player and change only its own copy of the inventory.
#include "core/consts.h"
#include "hud/inventory/inv_slot.h"
#include "items/inv_database.h"
#include "items/inv_database_support.h"

namespace gorvanth {

using namespace inventory;

namespace {

// The toolbar begins right after the ordinary slots, so one constant serves as both its first
// index and their count. Subtracting it turns a list index into a toolbar position: 22 becomes 2.
constexpr int kFirstToolbarSlot = Consts::playerInvSlots;
constexpr int kOrdinarySlots = Consts::playerInvSlots;

}  // namespace

// When true, the player sees sortedItemList instead of InvItemList, and the moves below must take
// care of that list.
bool InvDatabase::sortedView() const {
    return InvSlot::autoSort && invInterface;
}

// Searches from the first index up to but not including the second, and stops early at the end of
// a shorter list. A null record counts as blank just like a nameless one. Returns -1 when none is
// blank.
int InvDatabase::firstBlankIn(const List<Shared<InvItem>>& slots, int from, int to) const {
    for (int slot = from; slot < to && slot < slots.size(); ++slot) {
        if (!named(slots[slot])) {
            return slot;
        }
    }
    return -1;
}

// Points the record back at this inventory and its agent; the record must not be null.
void InvDatabase::belongHere(const Shared<InvItem>& record) {
    record->agent = agent;
    record->database = this;
}

// Puts the record into the first blank toolbar slot, or returns false and moves nothing if there
// is none. The two lists are searched separately, so the record may land at 21 in one and 23 in
// the other; autoSortToolbarSlot then holds 3, from the sorted list.
bool InvDatabase::MoveItemToToolbar(int slotNum) {
    dirtyMainSlots();
    const int firstToolbar = playerInvSlots;
    const int toolbarEnd = playerInvSlots + toolbarSlots;
    const int target = firstBlankIn(InvItemList, firstToolbar, toolbarEnd);
    if (target < 0) {
        return false;
    }
    const Shared<InvItem> record = InvItemList[slotNum];
    InvItemList[target] = record;
    belongHere(record);
    if (sortedView()) {
        const int sortedTarget = firstBlankIn(sortedItemList, firstToolbar, toolbarEnd);
        if (sortedTarget >= 0) {
            sortedItemList[sortedTarget] = record;
            record->autoSortToolbarSlot = sortedTarget - kFirstToolbarSlot;
        }
    }
    start(EquipItemAnim(record));
    // Comes after the record has been stored at its target, so the item is already in its new
    // place when the old slot is given up.
    vacateSlot(slotNum);
    MoneyCheck();
    return true;
}

// The record may be blank but not null, as its fields are read before the name is tested. Quest
// items are refused everywhere; combining and passive items are refused except in the phone
// version.
bool InvDatabase::mayGoOnToolbar(const Shared<InvItem>& record) const {
    if (record->questItem) {
        return false;
    }
    const bool passive =
        record->itemType == "Combine" || categoriesHold(record, "NonUsableTool") || categoriesHold(record, "Passive");
    if (!gc->phoneVersion && passive) {
        return false;
    }
    return named(record);
}

// Several moves in quick succession should not each make a sound, so the flag is tested first and
// the timer started after each sound played.
void InvDatabase::toolbarMoveSound(const Shared<InvItem>& record) {
    if (!justPlayedPickup && !dontPlayPickupSound && agent) {
        PlayPickupSound(agent, record);
        start(JustPlayedPickupTimer());
    }
}

// Both arguments are indexes into the whole list, not toolbar positions. In the sorted view only
// sortedItemList and the records' toolbar positions change, and InvItemList stays as it is.
// Otherwise the record really moves, and one it displaces is given another slot.
void InvDatabase::MoveItemToToolbarSlot(int slotNum, int toolbarSlotNum) {
    dirtyMainSlots();
    const bool sorted = sortedView();
    List<Shared<InvItem>>& slots = sorted ? sortedItemList : InvItemList;
    const Shared<InvItem> moved = slots[slotNum];
    if (!mayGoOnToolbar(moved)) {
        return;
    }
    toolbarMoveSound(moved);
    const Shared<InvItem> there = slots[toolbarSlotNum];
    const Shared<InvItem> displaced = named(there) && named(moved) ? there : nullptr;
    slots[toolbarSlotNum] = moved;
    if (sorted) {
        if (displaced) {
            // In the phone version a drag within the toolbar swaps the two: a record displaced by
            // a drag from 21 gets position 1. In the other cases it loses its toolbar position,
            // shown by -1.
            displaced->autoSortToolbarSlot =
                gc->phoneVersion && slotNum >= kFirstToolbarSlot ? slotNum - kFirstToolbarSlot : -1;
        }
        moved->autoSortToolbarSlot = toolbarSlotNum - kFirstToolbarSlot;
        return;
    }
    // Must come before the search for a new home, so that the slot just left can itself be found
    // as blank.
    vacateSlot(slotNum);
    if (!displaced) {
        return;
    }
    // A record displaced by a drag from slot 7 goes to the first blank ordinary slot, which may be
    // earlier than 7. After a drag within the toolbar it takes the source slot, giving a plain
    // swap.
    const int home = slotNum < playerInvSlots ? firstBlankIn(InvItemList, 0, playerInvSlots) : slotNum;
    if (home >= 0) {
        InvItemList[home] = displaced;
    }
    belongHere(displaced);
    MoneyCheck();
}

// The search covers the toolbar as well, so with all ordinary slots taken the record can land in
// another toolbar slot. In the sorted view autoSortToolbarSlot follows the target: 5 gives -1, 22
// gives 2. Returns false when nothing is blank.
bool InvDatabase::MoveItemFromToolbar(int slotNum) {
    dirtyMainSlots();
    const int end = playerInvSlots + toolbarSlots;
    if (sortedView()) {
        const int target = firstBlankIn(sortedItemList, 0, end);
        if (target < 0) {
            return false;
        }
        const Shared<InvItem> record = sortedItemList[slotNum];
        sortedItemList[target] = record;
        belongHere(record);
        record->autoSortToolbarSlot = target >= kFirstToolbarSlot ? target - kFirstToolbarSlot : -1;
        return true;
    }
    const int target = firstBlankIn(InvItemList, 0, end);
    if (target < 0) {
        return false;
    }
    const Shared<InvItem> record = InvItemList[slotNum];
    InvItemList[target] = record;
    belongHere(record);
    record->autoSortToolbarSlot = -1;
    vacateSlot(slotNum);
    MoneyCheck();
    return true;
}

// Swaps records in InvItemList only; autoSortToolbarSlot is left alone. Both indexes must be
// valid.
void InvDatabase::ExchangeItemSlot(int numA, int numB) {
    if (numA == numB) {
        return;
    }
    const Shared<InvItem> first = InvItemList[numA];
    InvItemList[numA] = InvItemList[numB];
    InvItemList[numB] = first;
    dirtyMainSlots();
    if (agent) {
        PlayPickupSound(agent, InvItemList[numA]);
    }
}

// Closes gaps among the ordinary slots by swapping later records into blank ones, which can change
// their order. Toolbar slots are not touched.
void InvDatabase::DragResortItemSlot() {
    // The loops index up to the last ordinary slot without further checks, so a shorter list must
    // be turned away here.
    if (InvItemList.size() < kOrdinarySlots) {
        return;
    }
    for (int slot = 0; slot < kOrdinarySlots - 1; ++slot) {
        if (named(InvItemList[slot])) {
            continue;
        }
        for (int later = slot + 1; later < kOrdinarySlots; ++later) {
            if (named(InvItemList[later])) {
                const Shared<InvItem> held = InvItemList[slot];
                InvItemList[slot] = InvItemList[later];
                InvItemList[later] = held;
            }
        }
    }
    dirtyMainSlots();
    if (agent) {
        PlayPickupSound(agent, InvItemList[0]);
    }
}

void InvDatabase::FakeCheckToolBar(std::string invItemName) {
    if (gc->phoneVersion) {
        start(FakeCheckToolBarCoroutine(std::move(invItemName)));
    }
}

// Takes the name by value because the routine goes on after its caller has returned. It waits a
// frame before looking, then handles one toolbar slot per frame, bringing a record of that name
// into a blank one.
Routine InvDatabase::FakeCheckToolBarCoroutine(std::string invItemName) {
    co_await nextFrame();
    constexpr int kFullPlayerSlots = Consts::playerInvSlotsTotal;
    if (InvItemList.size() < kFullPlayerSlots) {
        co_return;
    }
    for (int toolbarSlot = kFirstToolbarSlot; toolbarSlot < kFullPlayerSlots; ++toolbarSlot) {
        // The size is tested again because the list may have changed while the routine was waiting
        // between frames.
        if (toolbarSlot < InvItemList.size() && !named(InvItemList[toolbarSlot])) {
            for (int slot = 0; slot < kOrdinarySlots; ++slot) {
                if (isNamed(InvItemList[slot], invItemName)) {
                    ExchangeItemSlot(slot, toolbarSlot);
                }
            }
        }
        co_await nextFrame();
    }
}

}  // namespace gorvanth
