// The sorted view of an inventory: up to five toolbar items keep their places 20 to 24, and everything else is grouped
// by kind from place 0. The inventory's own list is never reordered.
#include "core/consts.h"
#include "hud/inventory/inv_interface.h"
#include "hud/inventory/inv_slot.h"
#include "items/inv_database.h"
#include "items/inv_item.h"

namespace gorvanth {
namespace {

// Builds two flat lists for display, each from blanks that are then written over. SortItems gives
// toolbar items their places first and groups the rest, while SortUseItems groups by kind alone.
// Both deal the named items out to lists that belong to the slot, so those lists must be emptied
// before each sort or old items would be placed again. An item's autoSortToolbarSlot carries its
// toolbar place from one SortItems to the next.
constexpr int kToolbarPlaces = Consts::toolbarSlots;
constexpr int kFirstToolbarPlace = Consts::playerInvSlots;

bool hasName(const Shared<InvItem>& item) {
    return item && !item->invItemName.empty();
}

}  // namespace

void InvSlot::ResetSortedItems() {
    if (database) {
        database->invItemListCreated = false;
        database->usableItemListCreated = false;
    }
}

// With every mark back at -1, the next SortItems finds no kept toolbar items and deals the places
// out again in inventory order.
void InvSlot::beforeSortItemsFirst() {
    for (const Shared<InvItem> held : database->InvItemList) {
        if (held) {
            held->autoSortToolbarSlot = -1;
        }
    }
}

// The shorter of the two lists ends the loop, so slots beyond the last held item keep the item
// they had.
void InvSlot::unSortItems() {
    for (int i = 0; i < database->InvItemList.size() && i < invInterface->Slots.size(); ++i) {
        invInterface->Slots[i]->item = database->InvItemList[i];
    }
}

void InvSlot::clearSortLists() {
    for (List<Shared<InvItem>>* list :
         {&toolbarItems, &useItems, &nonUseItems, &combineableItems, &nonUseTools, &passiveItems, &consumables,
          &firstAidItems, &foodItems, &projectileWeapons, &meleeWeapons, &thrownWeapons, &armorItems, &armorHeadItems,
          &questItems, &junkItems}) {
        list->clear();
    }
}

namespace {

/// The kind list of an item, by the first test that holds; none for an item of no kind.
List<Shared<InvItem>>* kindListOf(InvSlot& slot, const InvItem& item) {
    // The order of the rows decides for an item that passes several tests: one that is both of
    // type Food and in the Health category lands in firstAidItems, because Health is tested first.
    const struct {
        bool holds;
        List<Shared<InvItem>>* list;
    } kinds[] = {
        {item.itemType == "WeaponProjectile" || item.weaponToBeLoaded, &slot.projectileWeapons},
        {item.itemType == "Combine", &slot.combineableItems},
        {item.Categories.contains("NonUsableTool"), &slot.nonUseTools},
        {item.Categories.contains("Passive"), &slot.passiveItems},
        {item.itemType == "Consumable", &slot.consumables},
        {item.Categories.contains("Health"), &slot.firstAidItems},
        {item.itemType == "Food", &slot.foodItems},
        {item.itemType == "WeaponMelee", &slot.meleeWeapons},
        {item.itemType == "WeaponThrown", &slot.thrownWeapons},
        {item.isArmor, &slot.armorItems},
        {item.isArmorHead, &slot.armorHeadItems},
        {item.questItem, &slot.questItems},
        {item.Categories.contains("Junk"), &slot.junkItems},
    };
    for (const auto& kind : kinds) {
        if (kind.holds) {
            return kind.list;
        }
    }
    return nullptr;
}

/// Writes the items at the cursor, skipping places already taken; past the last place it starts again at 0.
void place(List<Shared<InvItem>>& into, const List<Shared<InvItem>>& items, int& cursor) {
    for (const Shared<InvItem> item : items) {
        into[cursor] = item;
        ++cursor;
        // Looks ahead for the next item, which may come from the next list. A toolbar place that
        // holds a named item is passed over, but one still blank is used.
        while (cursor < into.size() && hasName(into[cursor])) {
            ++cursor;
        }
        if (cursor >= into.size()) {
            cursor = 0;
        }
    }
}

}  // namespace

// One cursor runs through all the lists, so each kind starts where the last one ended: three use
// items and two to combine take places 0 to 2 and 3 to 4. nonUseItems is left out because its
// items are also in their kind lists.
void InvSlot::placeSort(List<Shared<InvItem>>& into) {
    int cursor = 0;
    for (const List<Shared<InvItem>>* list :
         {&useItems, &combineableItems, &nonUseTools, &passiveItems, &consumables, &firstAidItems, &foodItems,
          &projectileWeapons, &meleeWeapons, &thrownWeapons, &armorItems, &armorHeadItems, &questItems, &junkItems}) {
        place(into, *list, cursor);
    }
}

void InvSlot::sortInto(const Shared<InvItem>& item) {
    if (List<Shared<InvItem>>* kind = kindListOf(*this, *item)) {
        nonUseItems.add(item);
        kind->add(item);
    }
}

void InvSlot::SortItems() {
    List<Shared<InvItem>>& sorted = database->sortedItemList;
    sorted.clear();
    clearSortLists();
    const List<Shared<InvItem>>& held = database->InvItemList;
    for (const Shared<InvItem> item : held) {
        if (hasName(item) && item->autoSortToolbarSlot != -1) {
            toolbarItems.add(item);
        }
    }
    for (const Shared<InvItem> item : held) {
        if (!hasName(item) || toolbarItems.contains(item)) {
            continue;
        }
        // With three items already kept, two newcomers still fit in the toolbar and a third goes
        // to useItems, which placeSort writes first.
        if (item->goesInToolbar) {
            (toolbarItems.size() < kToolbarPlaces ? toolbarItems : useItems).add(item);
        } else {
            sortInto(item);
        }
    }
    const int total = database->playerInvSlots + database->toolbarSlots;
    for (int i = 0; i < total; ++i) {
        sorted.add(blankItem);
    }
    for (int j = 0; j < kToolbarPlaces && kFirstToolbarPlace + j < total; ++j) {
        Shared<InvItem> chosen;
        // An item marked j gets its place back; failing that, the first unmarked one takes j and
        // keeps the mark for later sorts. With A marked 2 and B unmarked, B gets place 20 and A
        // stays at 22.
        for (const Shared<InvItem> candidate : toolbarItems) {
            if (candidate->autoSortToolbarSlot == j) {
                chosen = candidate;
                break;
            }
        }
        if (!chosen) {
            for (const Shared<InvItem> candidate : toolbarItems) {
                if (candidate->autoSortToolbarSlot == -1) {
                    candidate->autoSortToolbarSlot = j;
                    chosen = candidate;
                    break;
                }
            }
        }
        if (chosen) {
            sorted[kFirstToolbarPlace + j] = chosen;
        }
    }
    // Has to come after the toolbar places are written, since place can only avoid items that are
    // already there.
    placeSort(sorted);
    database->invItemListCreated = true;
}

void InvSlot::SortUseItems() {
    List<Shared<InvItem>>& sorted = database->sortedUseItemList;
    sorted.clear();
    clearSortLists();
    for (const Shared<InvItem> item : database->InvItemList) {
        if (!hasName(item)) {
            continue;
        }
        // The kind is asked before the toolbar here, the reverse of SortItems, so useItems
        // receives only toolbar items that have no kind.
        if (kindListOf(*this, *item)) {
            sortInto(item);
        } else if (item->goesInToolbar) {
            useItems.add(item);
        }
    }
    const int total = database->playerInvSlots + database->toolbarSlots;
    for (int i = 0; i < total; ++i) {
        sorted.add(blankItem);
    }
    placeSort(sorted);
}

}  // namespace gorvanth
