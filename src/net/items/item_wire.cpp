/*
 * Converts inventory items to and from the flat values that network calls carry. Going out,
 * ItemWire::of pads or cuts an item's lists to a fixed length, and ItemWireBatch::of spreads many
 * such records over parallel arrays, one index per item. Coming in, the wellFormed checks
 * establish the lengths that later indexing relies on, and the ReCreateItem overloads all end in
 * one that strips the padding and builds a new item. The held-stack helpers pair items with stacks
 * of an inventory by name.
 */
#include "net/items/item_wire.h"

#include <algorithm>

#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/inv_item_catalogue.h"
#include "net/object_mult.h"

namespace gorvanth {
namespace {

// Scales both the ammo capacity and the value of an item in ReCreateItem; the results are cut to
// whole numbers, not rounded.
constexpr float kExtraAmmoFactor = 1.4f;
/// How much of a refused name goes into the log.
constexpr std::size_t kLongestLoggedName = 64;

/// Copies a list into a fixed number of entries, logging what has no room.
template <class T, class Filler>
List<Filler> fixed(const List<T>& source, int entries, Filler spare, std::string_view what, const InvItem& item) {
    // Every place starts as the spare value, so a short source leaves padding at the end. With
    // room for 4, a source of 2 gives two values and two spares, and a source of 6 gives its first
    // four and a warning.
    List<Filler> out = List<Filler>::filled(entries, spare);
    const int kept = std::min(source.size(), entries);
    for (int i = 0; i < kept; ++i) {
        out[i] = Filler(source[i]);
    }
    if (source.size() > entries) {
        logWarning("The item {} ({}) has {} {}; only {} travel.", item.invItemName, item.itemNetID, source.size(), what,
                   entries);
    }
    return out;
}

// Undoes the padding of fixed: places without a value, and those holding an empty string, are
// dropped while the rest keep their order. The result can therefore be shorter than the list that
// arrived, down to empty.
List<std::string> presentContents(const List<std::optional<std::string>>& contentsArray) {
    List<std::string> contents;
    for (const std::optional<std::string>& entry : contentsArray) {
        if (entry && !entry->empty()) {
            contents.add(*entry);
        }
    }
    return contents;
}

// Zero is the padding value for chunks and sectors, so it cannot travel as an entry of its own: 7,
// 0, 9, 0 comes back as 7, 9.
List<int> nonZero(const List<int>& entries) {
    List<int> kept;
    for (const int entry : entries) {
        if (entry != 0) {
            kept.add(entry);
        }
    }
    return kept;
}

}  // namespace

// The three lists come out with exactly kListEntries places whatever the item holds, which is what
// wellFormed asks for and what ItemWireBatch::of needs to index them without a check. The item
// itself is left unchanged. Since notNew is set here, an item rebuilt from this record hands true
// to SetupDetails.
ItemWire ItemWire::of(const InvItem& item) {
    return {
        .itemNetID = item.itemNetID,
        .itemName = item.invItemName,
        .itemCount = item.invItemCount,
        .contentsArray = fixed(item.contents, kListEntries, std::optional<std::string>(), "contents", item),
        .chunksArray = fixed(item.chunks, kListEntries, 0, "chunks", item),
        .sectorsArray = fixed(item.sectors, kListEntries, 0, "sectors", item),
        .slotNumber = item.slotNum,
        .notNew = true,
        .puttingBack = false,
        .itemType = item.itemType,
        .isWeapon = item.isWeapon,
        .tiedToItemCode = item.tiedToItemCode,
        .identifiedContents = item.identifiedContents,
        .specificChunk = item.specificChunk,
        .specificSector = item.specificSector,
        .canHaveExtraAmmo = item.canHaveExtraAmmo,
    };
}

// Demands the exact length, so a list that is too short or too long is refused alike. Only lengths
// are judged; the name has its own check in knownItem.
bool ItemWire::wellFormed(const List<std::optional<std::string>>& contents, const List<int>& chunks,
                          const List<int>& sectors) {
    return contents.size() == kListEntries && chunks.size() == kListEntries && sectors.size() == kListEntries;
}

bool ItemWire::isCatalogueItem(std::string_view itemName) {
    return findCatalogueRow(itemName).entry != nullptr;
}

bool ItemWire::knownItem(std::string_view itemName, std::string_view command) {
    if (isCatalogueItem(itemName)) {
        return true;
    }
    // The refused name is cut before logging so that a very long one cannot flood the log; substr
    // from position 0 also accepts names shorter than the limit.
    logWarning("{} names the item \"{}\", which is none of the catalogue's, and is dropped.", command,
               itemName.substr(0, kLongestLoggedName));
    return false;
}

List<ItemWireBatch> ItemWireBatch::of(const List<Shared<InvItem>>& items) {
    List<ItemWireBatch> batches;
    // The test on batches.empty() makes the loop run once for an empty list, so callers get at
    // least one batch, then made up of spare values alone. Otherwise the count is rounded up: were
    // kBatchItems 10, 21 items would give three batches, the last with a single item in it.
    for (int first = 0; first < items.size() || batches.empty(); first += ItemWire::kBatchItems) {
        ItemWireBatch batch;
        const int n = ItemWire::kBatchItems;
        // Each column is filled to its full length before any item is written, so a partly used
        // batch still passes wellFormed. Rows past the last item keep a net id of 0 and an empty
        // name.
        batch.itemNetID = decltype(batch.itemNetID)::filled(n, 0);
        batch.itemName = decltype(batch.itemName)::filled(n, "");
        batch.itemCount = decltype(batch.itemCount)::filled(n, 0);
        batch.contentsArray = decltype(batch.contentsArray)::filled(n, std::nullopt);
        batch.contentsArray2 = decltype(batch.contentsArray2)::filled(n, std::nullopt);
        batch.contentsArray3 = decltype(batch.contentsArray3)::filled(n, std::nullopt);
        batch.chunksArray = decltype(batch.chunksArray)::filled(n * ItemWire::kListEntries, 0);
        batch.sectorsArray = decltype(batch.sectorsArray)::filled(n * ItemWire::kListEntries, 0);
        batch.slotNumber = decltype(batch.slotNumber)::filled(n, 0);
        batch.itemType = decltype(batch.itemType)::filled(n, "");
        batch.isWeapon = decltype(batch.isWeapon)::filled(n, false);
        batch.tiedToItemCode = decltype(batch.tiedToItemCode)::filled(n, 0);
        batch.identifiedContents = decltype(batch.identifiedContents)::filled(n, false);
        batch.specificChunk = decltype(batch.specificChunk)::filled(n, 0);
        batch.specificSector = decltype(batch.specificSector)::filled(n, 0);
        batch.canHaveExtraAmmo = decltype(batch.canHaveExtraAmmo)::filled(n, false);
        for (int i = 0; i < n && first + i < items.size(); ++i) {
            // Entries of the list must not be null, since each is dereferenced here.
            const InvItem& item = *items[first + i];
            const ItemWire one = ItemWire::of(item);
            batch.itemNetID[i] = one.itemNetID;
            batch.itemName[i] = one.itemName;
            batch.itemCount[i] = one.itemCount;
            // A batch has one column per contents place, three in all, where a single record has a
            // list. The padding done by ItemWire::of makes these indexes valid even for an item
            // without contents.
            batch.contentsArray[i] = one.contentsArray[0];
            batch.contentsArray2[i] = one.contentsArray[1];
            batch.contentsArray3[i] = one.contentsArray[2];
            // ItemWire::of warns only when contents exceed kListEntries; this check applies the
            // batch's own limit to the item's full list.
            if (item.contents.size() > ItemWire::kBatchContents) {
                logWarning("The item {} ({}) has {} contents; the first {} travel.", item.invItemName, item.itemNetID,
                           item.contents.size(), ItemWire::kBatchContents);
            }
            for (int e = 0; e < ItemWire::kListEntries; ++e) {
                // Chunks and sectors of all items share one array each, in blocks of kListEntries.
                // Were that 4, entry 1 of item 2 would sit at 2 * 4 + 1 = 9. The ReCreateItem
                // overload that takes k reads with the same formula, so the two must change
                // together.
                batch.chunksArray[i * ItemWire::kListEntries + e] = one.chunksArray[e];
                batch.sectorsArray[i * ItemWire::kListEntries + e] = one.sectorsArray[e];
            }
            batch.slotNumber[i] = one.slotNumber;
            batch.itemType[i] = one.itemType;
            batch.isWeapon[i] = one.isWeapon;
            batch.tiedToItemCode[i] = one.tiedToItemCode;
            batch.identifiedContents[i] = one.identifiedContents;
            batch.specificChunk[i] = one.specificChunk;
            batch.specificSector[i] = one.specificSector;
            batch.canHaveExtraAmmo[i] = one.canHaveExtraAmmo;
        }
        batches.add(std::move(batch));
    }
    return batches;
}

// Gathers the arrays of a call into one batch by moving them, without looking at their lengths.
// Call wellFormed on the result before contentsOf or any other access by index.
ItemWireBatch ItemWireBatch::received(List<int> itemNetID, List<std::string> itemName, List<int> itemCount,
                                      List<std::optional<std::string>> contentsArray,
                                      List<std::optional<std::string>> contentsArray2,
                                      List<std::optional<std::string>> contentsArray3, List<int> chunksArray,
                                      List<int> sectorsArray, List<int> slotNumber, bool notNew, bool puttingBack,
                                      List<std::string> itemType, List<bool> isWeapon, List<int> tiedToItemCode,
                                      List<bool> identifiedContents, List<int> specificChunk, List<int> specificSector,
                                      List<bool> canHaveExtraAmmo) {
    return {
        .itemNetID = std::move(itemNetID),
        .itemName = std::move(itemName),
        .itemCount = std::move(itemCount),
        .contentsArray = std::move(contentsArray),
        .contentsArray2 = std::move(contentsArray2),
        .contentsArray3 = std::move(contentsArray3),
        .chunksArray = std::move(chunksArray),
        .sectorsArray = std::move(sectorsArray),
        .slotNumber = std::move(slotNumber),
        .notNew = notNew,
        .puttingBack = puttingBack,
        .itemType = std::move(itemType),
        .isWeapon = std::move(isWeapon),
        .tiedToItemCode = std::move(tiedToItemCode),
        .identifiedContents = std::move(identifiedContents),
        .specificChunk = std::move(specificChunk),
        .specificSector = std::move(specificSector),
        .canHaveExtraAmmo = std::move(canHaveExtraAmmo),
    };
}

// Once this holds, any k from 0 up to but not including kBatchItems is a valid index in every
// per-item column, and its whole block lies inside the chunk and sector arrays. A new column needs
// its own test here and its own fill in ItemWireBatch::of.
bool ItemWireBatch::wellFormed() const {
    const int n = ItemWire::kBatchItems;
    const int blocks = n * ItemWire::kListEntries;
    return itemNetID.size() == n && itemName.size() == n && itemCount.size() == n && contentsArray.size() == n &&
           contentsArray2.size() == n && contentsArray3.size() == n && chunksArray.size() == blocks &&
           sectorsArray.size() == blocks && slotNumber.size() == n && itemType.size() == n && isWeapon.size() == n &&
           tiedToItemCode.size() == n && identifiedContents.size() == n && specificChunk.size() == n &&
           specificSector.size() == n && canHaveExtraAmmo.size() == n;
}

// Rebuilds the list form for item k from the three columns and leaves further places without a
// value, so the result has the length ItemWire::wellFormed expects. The index is not checked here.
List<std::optional<std::string>> ItemWireBatch::contentsOf(int k) const {
    auto contents = List<std::optional<std::string>>::filled(ItemWire::kListEntries, std::nullopt);
    contents[0] = contentsArray[k];
    contents[1] = contentsArray2[k];
    contents[2] = contentsArray3[k];
    return contents;
}

// The other two overloads end here. Name, count and contents are set before SetupDetails runs; the
// remaining wire values are written after it, so they stand over anything it put in those fields.
Shared<InvItem> ObjectMult::ReCreateItem(int itemNetID, std::string itemName, int itemCount,
                                         List<std::optional<std::string>> contentsArray, List<int> chunksArray,
                                         List<int> sectorsArray, int slotNumber, bool notNew, bool puttingBack,
                                         std::string itemType, bool isWeapon, int tiedToItemCode,
                                         bool identifiedContents, int specificChunk, int specificSector,
                                         bool canHaveExtraAmmo) {
    (void)puttingBack;
    const Shared<InvItem> item = makeShared<InvItem>();
    item->itemNetID = itemNetID;
    item->invItemName = std::move(itemName);
    item->invItemCount = itemCount;
    item->contents = presentContents(contentsArray);
    item->SetupDetails(notNew);
    // Set a second time so that the count from the wire holds whatever SetupDetails did to it.
    item->invItemCount = itemCount;
    item->chunks = nonZero(chunksArray);
    item->sectors = nonZero(sectorsArray);
    item->canHaveExtraAmmo = canHaveExtraAmmo;
    item->identifiedContents = identifiedContents;
    item->slotNum = slotNumber;
    item->itemType = std::move(itemType);
    item->tiedToItemCode = tiedToItemCode;
    item->isWeapon = isWeapon;
    item->specificChunk = specificChunk;
    item->specificSector = specificSector;
    // The scaling applies only while the capacity still equals initCount; if SetupDetails left the
    // two different, capacity and value both stay as they are. With an initCount of 12, maxAmmo
    // becomes 16 (16.8 cut), and an itemValue of 99 becomes 138.
    if (item->contents.contains("AmmoCapacityMod") && item->initCount == item->maxAmmo) {
        item->maxAmmo = static_cast<int>(static_cast<float>(item->initCount) * kExtraAmmoFactor);
        item->itemValue = static_cast<int>(static_cast<float>(item->itemValue) * kExtraAmmoFactor);
    }
    return item;
}

// Cuts item k's block out of the shared chunk and sector arrays, with k counted from 0. The other
// arguments, the contents among them, must already be those of the single item.
Shared<InvItem> ObjectMult::ReCreateItem(int k, int itemNetID, std::string itemName, int itemCount,
                                         List<std::optional<std::string>> contentsArray, List<int> chunksArray,
                                         List<int> sectorsArray, int slotNumber, bool notNew, bool puttingBack,
                                         std::string itemType, bool isWeapon, int tiedToItemCode,
                                         bool identifiedContents, int specificChunk, int specificSector,
                                         bool canHaveExtraAmmo) {
    (void)puttingBack;
    List<int> chunks = List<int>::filled(ItemWire::kListEntries, 0);
    List<int> sectors = List<int>::filled(ItemWire::kListEntries, 0);
    for (int e = 0; e < ItemWire::kListEntries; ++e) {
        const int at = k * ItemWire::kListEntries + e;
        // A place past the end of the array reads as 0, which nonZero later drops, so a short
        // array yields fewer chunks rather than a read out of bounds.
        chunks[e] = at < chunksArray.size() ? chunksArray[at] : 0;
        sectors[e] = at < sectorsArray.size() ? sectorsArray[at] : 0;
    }
    return ReCreateItem(itemNetID, std::move(itemName), itemCount, std::move(contentsArray), std::move(chunks),
                        std::move(sectors), slotNumber, notNew, false, std::move(itemType), isWeapon, tiedToItemCode,
                        identifiedContents, specificChunk, specificSector, canHaveExtraAmmo);
}

Shared<InvItem> ObjectMult::ReCreateItem(const ItemWire& wire) {
    return ReCreateItem(wire.itemNetID, wire.itemName, wire.itemCount, wire.contentsArray, wire.chunksArray,
                        wire.sectorsArray, wire.slotNumber, wire.notNew, wire.puttingBack, wire.itemType, wire.isWeapon,
                        wire.tiedToItemCode, wire.identifiedContents, wire.specificChunk, wire.specificSector,
                        wire.canHaveExtraAmmo);
}

// Matches by name alone and takes the first such stack out of the list, so a second call with the
// same name gets the next stack, or an empty result when none is left. The list must hold no null
// entries, as the search dereferences each one it visits; heldStacks builds such a list.
Shared<InvItem> ItemWire::takeHeld(const InvItem& item, List<Shared<InvItem>>& held) {
    const int index =
        held.findIndex([&](const Shared<InvItem>& stack) { return stack->invItemName == item.invItemName; });
    if (index < 0) {
        return {};
    }
    // The pointer is copied before the removal, which keeps the stack alive once its place in the
    // list is gone.
    Shared<InvItem> stack = held[index];
    held.removeAt(index);
    return stack;
}

// Builds a separate list in inventory order, skipping null and empty slots. Removing entries from
// it, as takeHeld does, leaves InvItemList as it was, but the stacks are shared, so a change to
// one shows in the inventory too.
List<Shared<InvItem>> ItemWire::heldStacks(const InvDatabase& inventory) {
    List<Shared<InvItem>> held;
    for (const Shared<InvItem>& stack : inventory.InvItemList) {
        if (stack && !stack->IsEmpty()) {
            held.add(stack);
        }
    }
    return held;
}

}  // namespace gorvanth
