// A copy of another peer's player as the server's copy has it: the server tells each client what that player holds as
// the player comes into a floor, and the client's copy takes it whole.
#include "agents/agent.h"
#include "core/consts.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "net/object_mult.h"

namespace gorvanth {

int InvDatabase::PlayersOwnSlot(int slot) const {
    if (slot < 0 || slot >= playerInvSlots + toolbarSlots) {
        return -1;
    }
    if (slot >= playerInvSlots) {
        return Consts::playerInvSlots + slot - playerInvSlots;
    }
    return slot < Consts::playerInvSlots ? slot : -1;
}

bool InvDatabase::HoldsWhatTheServerSaid() const {
    return agent && !gc->serverPlayer && !agent->localPlayer && agent->objectMult && gc->sessionDataBig &&
           agent->objectMult->serversPlayerInventoryFloor == gc->sessionDataBig->curLevel;
}

void InvDatabase::TakeServersRecords(const List<Shared<InvItem>>& items) {
    if (!createdInventory) {
        CreateInventory();
    }
    // A copy that was made as one of the floor's people has a person's few slots.
    TakeAPlayersSlots();
    for (int slot = 0; slot < InvItemList.size(); ++slot) {
        InvItemList[slot] = makeShared<InvItem>();
    }
    failsafeItemList.clear();
    const auto ownSlot = [&](int slot) {
        if (slot >= Consts::playerInvSlots && slot < Consts::playerInvSlots + toolbarSlots) {
            return playerInvSlots + slot - Consts::playerInvSlots;
        }
        return slot >= 0 && slot < Consts::playerInvSlots && slot < playerInvSlots ? slot : -1;
    };
    List<Shared<InvItem>> homeless;
    for (const Shared<InvItem>& item : items) {
        if (item->IsEmpty()) {
            continue;
        }
        const int slot = ownSlot(item->slotNum);
        if (slot >= 0 && slot < InvItemList.size() && InvItemList[slot]->IsEmpty()) {
            InvItemList[slot] = item;
        } else {
            homeless.add(item);
        }
    }
    for (const Shared<InvItem>& item : homeless) {
        int free = -1;
        for (int slot = 0; slot < playerInvSlots && slot < InvItemList.size() && free < 0; ++slot) {
            free = InvItemList[slot]->IsEmpty() ? slot : -1;
        }
        if (free >= 0) {
            InvItemList[free] = item;
        } else {
            failsafeItemList.add(item);
        }
    }
    for (int slot = 0; slot < InvItemList.size(); ++slot) {
        const Shared<InvItem>& item = InvItemList[slot];
        if (!item->IsEmpty()) {
            item->slotNum = slot;
        }
    }
    for (const Shared<InvItem>& item : items) {
        item->agent = agent;
        item->database = Ref<InvDatabase>(this);
    }
    MoneyCheck();
    UpdateWeaponList();
}

}  // namespace gorvanth
