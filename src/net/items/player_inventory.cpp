// What a player holds, as the server holds it, told to every client as the player comes into a floor. Each peer sets
// up its copies of the other players by itself, from its own records of the run or from their characters' kits, and
// gives their items ids of its own; the calls that later take an item away name it by its id. So the server, whose
// copies every later change reaches, says what each copy holds, ids and all, and the clients' copies take it whole.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "net/items/item_wire.h"
#include "net/object_mult.h"
#include "net/remote_call.h"

namespace gorvanth {

namespace {
using Self = ObjectMult;
}  // namespace

void ObjectMult::SendPlayerInventory() {
    if (!gc->multiplayerMode || !gc->serverPlayer || !agent || agent->isDummy || !agent->inventory) {
        return;
    }
    const InvDatabase& inventory = *agent->inventory;
    List<Shared<InvItem>> held;
    List<int> slots;
    for (int slot = 0; slot < inventory.InvItemList.size(); ++slot) {
        const Shared<InvItem>& item = inventory.InvItemList[slot];
        if (item && !item->IsEmpty()) {
            held.add(item);
            slots.add(inventory.PlayersOwnSlot(slot));
        }
    }
    for (const Shared<InvItem>& item : inventory.failsafeItemList) {
        if (item && !item->IsEmpty()) {
            held.add(item);
            slots.add(-1);
        }
    }
    const List<ItemWireBatch> batches = ItemWireBatch::of(held);
    for (int part = 0; part < batches.size(); ++part) {
        ItemWireBatch b = batches[part];
        for (int i = 0; i < ItemWire::kBatchItems; ++i) {
            const int index = part * ItemWire::kBatchItems + i;
            b.slotNumber[i] = index < slots.size() ? slots[index] : -1;
        }
        RpcPlayerInventory(b.itemNetID, b.itemName, b.itemCount, b.contentsArray, b.contentsArray2, b.contentsArray3,
                           b.chunksArray, b.sectorsArray, b.slotNumber, b.notNew, b.puttingBack, b.itemType, b.isWeapon,
                           b.tiedToItemCode, b.identifiedContents, b.specificChunk, b.specificSector,
                           b.canHaveExtraAmmo, part == 0);
    }
}

void ObjectMult::RpcPlayerInventory(List<int> itemNetID, List<std::string> itemName, List<int> itemCount,
                                    List<std::optional<std::string>> contentsArray,
                                    List<std::optional<std::string>> contentsArray2,
                                    List<std::optional<std::string>> contentsArray3, List<int> chunksArray,
                                    List<int> sectorsArray, List<int> slotNumber, bool notNew, bool puttingBack,
                                    List<std::string> itemType, List<bool> isWeapon, List<int> tiedToItemCode,
                                    List<bool> identifiedContents, List<int> specificChunk, List<int> specificSector,
                                    List<bool> canHaveExtraAmmo, bool firstPart) {
    sendCall<&Self::OnRpcPlayerInventory>(this, itemNetID, itemName, itemCount, contentsArray, contentsArray2,
                                          contentsArray3, chunksArray, sectorsArray, slotNumber, notNew, puttingBack,
                                          itemType, isWeapon, tiedToItemCode, identifiedContents, specificChunk,
                                          specificSector, canHaveExtraAmmo, firstPart);
}

void ObjectMult::OnRpcPlayerInventory(List<int> itemNetID, List<std::string> itemName, List<int> itemCount,
                                      List<std::optional<std::string>> contentsArray,
                                      List<std::optional<std::string>> contentsArray2,
                                      List<std::optional<std::string>> contentsArray3, List<int> chunksArray,
                                      List<int> sectorsArray, List<int> slotNumber, bool notNew, bool puttingBack,
                                      List<std::string> itemType, List<bool> isWeapon, List<int> tiedToItemCode,
                                      List<bool> identifiedContents, List<int> specificChunk, List<int> specificSector,
                                      List<bool> canHaveExtraAmmo, bool firstPart) {
    // This client's own player is its own to keep: the server's copy follows it, not the other way round.
    if (gc->serverPlayer || agent->localPlayer || !agent->inventory) {
        return;
    }
    const ItemWireBatch batch = ItemWireBatch::received(
        std::move(itemNetID), std::move(itemName), std::move(itemCount), std::move(contentsArray),
        std::move(contentsArray2), std::move(contentsArray3), std::move(chunksArray), std::move(sectorsArray),
        std::move(slotNumber), notNew, puttingBack, std::move(itemType), std::move(isWeapon), std::move(tiedToItemCode),
        std::move(identifiedContents), std::move(specificChunk), std::move(specificSector),
        std::move(canHaveExtraAmmo));
    if (!batch.wellFormed()) {
        logWarning("RpcPlayerInventory is dropped: its arrays are not of 25 and 250 entries.");
        return;
    }
    if (firstPart) {
        serversPlayerInventory.clear();
    }
    for (int k = 0; k < batch.itemNetID.size(); ++k) {
        if (batch.itemName[k].empty()) {
            continue;
        }
        if (!ItemWire::isCatalogueItem(batch.itemName[k])) {
            logWarning("RpcPlayerInventory for {} names {}, which is no item of the catalogue.", agent->debugName(),
                       batch.itemName[k]);
            continue;
        }
        serversPlayerInventory.add(
            ReCreateItem(k, batch.itemNetID[k], batch.itemName[k], batch.itemCount[k], batch.contentsOf(k),
                         batch.chunksArray, batch.sectorsArray, batch.slotNumber[k], batch.notNew, batch.puttingBack,
                         batch.itemType[k], batch.isWeapon[k], batch.tiedToItemCode[k], batch.identifiedContents[k],
                         batch.specificChunk[k], batch.specificSector[k], batch.canHaveExtraAmmo[k]));
    }
    serversPlayerInventoryWaits = true;
    logInfo("RpcPlayerInventory: {} - {} - {}", agent->debugName(), serversPlayerInventory.size(), firstPart);
    TakeServersPlayerInventory();
}

void ObjectMult::TakeServersPlayerInventory() {
    if (!serversPlayerInventoryWaits || !agent || !agent->inventory) {
        return;
    }
    // What this peer gives the copy by itself comes first, and would undo the server's word if it came after it.
    const int colour = agent->playerColor();
    const bool restoring = colour > 0 && colour < SessionData::kSlotCount && gc->sessionData->inventoryPending[colour];
    if (restoring || agent->inventory->OwesCopyKit()) {
        return;
    }
    serversPlayerInventoryWaits = false;
    serversPlayerInventoryFloor = gc->sessionDataBig->curLevel;
    logInfo("TakeServersPlayerInventory: {} - {}", agent->debugName(), serversPlayerInventory.size());
    agent->inventory->TakeServersRecords(serversPlayerInventory);
}

}  // namespace gorvanth
