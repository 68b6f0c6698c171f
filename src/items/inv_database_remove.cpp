// How items go: destroying a record, counting a stack down, swapping a combined record in, and wiping everything.
// A destroyed slot always gets a new blank record, so slot numbers stay put.
#include "agents/relationships/relationships.h"
#include "hud/inventory/inv_slot.h"
#include "items/inv_database.h"
#include "items/inv_database_support.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "net/object_mult_object.h"
#include "world/objects/object_real.h"

namespace gorvanth {

using namespace inventory;

// Removal by slot or by record runs in a fixed order: take the record off, reset the last weapon,
// leave the box, clear held flags, blank the slot, then update the weapon list, chest fields,
// toolbar and money. The count methods feed into the two DestroyItem overloads once a stack falls
// below one. The slot overload shares destroySlot with vacateSlot, while the record overload has
// its own sequence, since it must also find the record, consider tempSlot and inform objectMult.
// ReplaceItem and DestroyAllItems write slots directly, without unequipping or clearing flags.
void InvDatabase::takeOffEverywhere(const Shared<InvItem>& record) {
    if (record->equipped && record->isWeapon) {
        UnequipWeapon(true, false);
    }
    if (record->equipped && record->isArmor) {
        UnequipArmor(true, false);
    }
    if (record->equipped && record->isArmorHead) {
        UnequipArmorHead(true, false);
    }
}

void InvDatabase::leaveBoxFor(const Shared<InvItem>& record) {
    if (agent && agent->underBox && record->invItemName == "CardboardBox") {
        agent->statusEffects->ExitBox(false);
    }
}

// questToo is true only from the DestroyItem overload that takes a record; removal by slot number
// leaves the quest flag as it was. The deed flag belongs to the database, so it is cleared even
// when there is no agent.
void InvDatabase::clearHeldFlags(const Shared<InvItem>& record, bool questToo) {
    if (agent && agent->oma) {
        const std::string& name = record->invItemName;
        if (name == "Key") {
            agent->oma->setHasKey(false);
        } else if (name == "SafeCombination") {
            agent->oma->setHasSafeCombination(false);
        } else if (name == "MayorBadge") {
            agent->oma->setHasMayorBadge(false);
        }
        if (questToo && record->questItem) {
            agent->oma->setHasQuestItem(false);
        }
    }
    if (record->invItemName == "PropertyDeed") {
        hasPropertyDeed = false;
    }
}

void InvDatabase::refillToolbar(int blankedSlot, const List<Shared<InvItem>>& lookIn) {
    // Only a blanked toolbar slot is refilled. With 30 main slots and 5 toolbar slots, 30 to 34
    // pass, while 29 and 35 return here.
    if (playerInvSlots <= 0 || blankedSlot < playerInvSlots || blankedSlot >= playerInvSlots + toolbarSlots) {
        return;
    }
    for (int slot = 0; slot < playerInvSlots && slot < lookIn.size(); ++slot) {
        if (named(lookIn[slot]) && lookIn[slot]->goesInToolbar) {
            MoveItemToToolbar(slot);
            return;
        }
    }
}

void InvDatabase::markModifiedForStreaming() {
    if (!gc->streamingWorld) {
        return;
    }
    // An object's inventory marks the object; the agent is marked only when there is no
    // objectReal.
    if (objectReal) {
        objectReal->modifiedChestStreaming = true;
    } else if (agent) {
        agent->modifiedChestStreaming = true;
    }
}

// Falling back to the fist keeps lastEquippedWeapon from holding on to a record that has been
// destroyed. The fist must exist by then, because its itemType is read.
void InvDatabase::forgetLastWeapon(const Shared<InvItem>& record) {
    if (record == lastEquippedWeapon) {
        lastEquippedWeapon = fist;
        lastEquippedWeaponType = fist->itemType;
    }
}

void InvDatabase::DestroyItem(int slotNum, bool toolbarMove) {
    destroySlot(slotNum, toolbarMove, false);
}

/// Moving a record to another slot empties its old one, but the owner still holds its key or badge.
void InvDatabase::vacateSlot(int slotNum) {
    destroySlot(slotNum, false, true);
}

void InvDatabase::destroySlot(int slotNum, bool toolbarMove, bool keepHeldFlags) {
    dirtyMainSlots();
    // Held by value, so the steps below keep working on the same record even if one of them
    // changes the slot.
    const Shared<InvItem> record = InvItemList[slotNum];
    // An unequipped record skips the guarded call and counts as taken off. If guarded returns
    // false, lastEquippedWeapon is left alone, but the slot is still blanked.
    const bool tookOff =
        !record->equipped || guarded("Error in DestroyItem 1", record->invItemName, [&] { takeOffEverywhere(record); });
    if (tookOff) {
        forgetLastWeapon(record);
    }
    leaveBoxFor(record);
    if (!keepHeldFlags) {
        clearHeldFlags(record, false);
    }
    InvItemList[slotNum] = makeShared<InvItem>();
    UpdateWeaponList();
    // Only slots 0 to 2 of an object are published, and only by the server; the empty name marks
    // the slot as emptied.
    if (gc->multiplayerMode && gc->serverPlayer && objectReal && slotNum < 3) {
        publishChestSlot(slotNum, "");
    }
    if (toolbarMove) {
        refillToolbar(slotNum, InvItemList);
    }
    MoneyCheck();
    markModifiedForStreaming();
}

// The record comes in by value, which keeps it alive after its slot is blanked; objectMult and the
// failsafe list still need it at the end.
void InvDatabase::DestroyItem(Shared<InvItem> item, bool toolbarMove, bool droppingItem) {
    dirtyMainSlots();
    if (!item) {
        return;
    }
    const bool tookOff =
        !item->equipped || guarded("Error in DestroyItem 2", item->invItemName, [&] { takeOffEverywhere(item); });
    if (tookOff) {
        forgetLastWeapon(item);
    }
    leaveBoxFor(item);
    clearHeldFlags(item, true);

    const int slot = InvItemList.indexOf(item);
    // Must be read before tempSlot is replaced below, since the toolbar test further down still
    // relies on the answer.
    const bool overflow = item == tempSlot;
    if (slot >= 0) {
        InvItemList[slot] = makeShared<InvItem>();
        UpdateWeaponList();
    } else if (overflow) {
        tempSlot = makeShared<InvItem>();
    }
    // A record that was in no slot leaves the chest fields alone.
    if (gc->multiplayerMode && gc->serverPlayer && objectReal && slot >= 0 && slot < 3) {
        publishChestSlot(slot, "");
    }
    if (toolbarMove && !overflow && slot >= 0) {
        // With autoSort on, a player's refill searches the sorted list, so the first toolbar item
        // in that order is the one moved.
        const bool sorted = agent && agent->isPlayer != 0 && InvSlot::autoSort;
        refillToolbar(slot, sorted ? sortedItemList : InvItemList);
    }
    MoneyCheck();
    if (gc->multiplayerMode && !droppingItem && node()->tag == "Agent" && agent->objectMult) {
        agent->objectMult->DestroyInvItem(item);
    }
    failsafeItemList.remove(item);
    markModifiedForStreaming();
}

void InvDatabase::SubtractFromItemCount(Shared<InvItem> invItem, int amount, bool toolbarMove) {
    if (!invItem || invItem == fist) {
        return;
    }
    dirtyMainSlots();
    invItem->invItemCount -= amount;
    // Any subtraction from an equipped WaterPistol takes it off and turns it into a Combine item,
    // even if some count remains. Unequipping comes first because SpecificWeaponsOut clears
    // isWeapon, which takeOffEverywhere needs to recognise a weapon.
    if (invItem->equipped && invItem->invItemName == "WaterPistol") {
        UnequipWeapon(true, false);
        SpecificWeaponsOut(invItem);
    }
    // A stack of 5 less 3 keeps 2 and stops here; 5 less 5 or 5 less 7 goes on to be destroyed.
    if (invItem->invItemCount >= 1) {
        return;
    }
    guarded("Error in SubtractFromItemCount 2: ", invItem->invItemName, [&] {
        takeOffEverywhere(invItem);
        leaveBoxFor(invItem);
    });
    DestroyItem(invItem, toolbarMove, false);
    MoneyCheck();
}

void InvDatabase::SubtractFromItemCount(int slotNum, int amount, bool toolbarMove) {
    dirtyMainSlots();
    const Shared<InvItem> record = InvItemList[slotNum];
    record->invItemCount -= amount;
    if (record->invItemCount >= 1) {
        return;
    }
    guarded("Error in SubtractFromItemCount 1: ", record->invItemName, [&] {
        // Unlike the overload that takes a record, this one calls SpecificWeaponsOut only once the
        // stack has run out, and for whichever weapon is equipped.
        if (record->equipped && record->isWeapon) {
            UnequipWeapon(true, false);
            SpecificWeaponsOut(record);
        }
        takeOffEverywhere(record);
        leaveBoxFor(record);
    });
    DestroyItem(slotNum, toolbarMove);
    MoneyCheck();
}

// countChange may be negative: 3 with a change of -3 gives 0, so the record is destroyed and its
// toolbar slot refilled.
void InvDatabase::ChangeItemCount(Shared<InvItem> item, int countChange) {
    item->invItemCount += countChange;
    if (item->invItemCount < 1) {
        DestroyItem(item, true, false);
    }
}

void InvDatabase::SpecificWeaponsOut(Shared<InvItem> myItem) {
    const std::string& name = myItem->invItemName;
    if (name == "WaterPistol") {
        myItem->contents.clear();
        myItem->isWeapon = false;
        myItem->itemType = "Combine";
        return;
    }
    if ((name != "FireExtinguisher" && name != "WaterCannon") || !agent) {
        return;
    }
    for (const Ref<Agent>& other : gc->agentList) {
        if (!other->objectAgent) {
            continue;
        }
        const Ref<ObjectReal> assigned = other->assignedObjectReal;
        // An object agent counts as burning through its own fire flag or through the object
        // assigned to it. Those not burning keep their relationship unchanged.
        const bool burning = other->hasObjectAgentFire || (assigned && assigned->ora && assigned->ora->onFire());
        if (burning) {
            agent->relationships->SetRel(other, "Neutral");
            agent->relationships->SetRelHate(other, 0);
        }
    }
}

// Whatever the slot held is simply overwritten, so the caller must already have dealt with its
// equipment and flags. The new record is tied to this agent and database.
void InvDatabase::ReplaceItem(Shared<InvItem> item, int slotNum) {
    dirtyMainSlots();
    InvItemList[slotNum] = item;
    item->agent = agent;
    item->database = this;
}

void InvDatabase::DestroyAllItems() {
    for (int slot = 0; slot < InvItemList.size(); ++slot) {
        InvItemList[slot] = makeShared<InvItem>();
        UpdateWeaponList();
        // What a wrecked container spilled lies on the floor now; the clients' copies let go of it too.
        if (gc->multiplayerMode && gc->serverPlayer && objectReal && !isSpecialInventory &&
            node()->tag == "ObjectReal" && slot < 3) {
            publishChestSlot(slot, "");
        }
    }
    failsafeItemList.clear();
    markModifiedForStreaming();
}

}  // namespace gorvanth
