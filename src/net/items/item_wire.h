// An item as it travels between peers: a fixed run of plain values taken from the sender's record. The receiver
// rebuilds a fresh record from the catalogue and lays these values over it (`ObjectMult::ReCreateItem`).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The item argument list of one item. Many items travel as parallel arrays of these values (`ItemWireBatch`).
struct ItemWire {
    static constexpr int kListEntries = 10;  ///< contents, chunks and sectors that one item carries at most
    static constexpr int kBatchItems = 25;   ///< items in one call of many
    static constexpr int kBatchContents = 3;

    int itemNetID = 0;
    std::string itemName;
    int itemCount = 0;
    List<std::optional<std::string>> contentsArray;  ///< always 10 entries, spare ones absent
    List<int> chunksArray;                           ///< always 10 entries, spare ones 0
    List<int> sectorsArray;                          ///< always 10 entries, spare ones 0
    int slotNumber = -1;
    bool notNew = true;
    bool puttingBack = false;
    std::string itemType;
    bool isWeapon = false;
    int tiedToItemCode = 0;
    bool identifiedContents = false;
    int specificChunk = 0;
    int specificSector = 0;
    bool canHaveExtraAmmo = false;

    /// The values of the record as it stands. A list longer than 10 is cut, and the cut is logged.
    static ItemWire of(const InvItem& item);
    /// Whether each of the three arrays holds exactly 10 entries, as every sender sends them.
    static bool wellFormed(const List<std::optional<std::string>>& contents, const List<int>& chunks,
                           const List<int>& sectors);
    /// Whether the name is that of an item of the catalogue.
    static bool isCatalogueItem(std::string_view itemName);
    /// Whether a client's command names an item of the catalogue; logs a refusal with the command's name.
    static bool knownItem(std::string_view itemName, std::string_view command);
    /// The first of the stacks that this copy held before a peer's list of names took their place that bears the
    /// item's name, taken out of `held`; empty when none does. Only names travel in such a list: the count that this
    /// copy knew, from its own records of the run, stands where the catalogue's starting count would.
    static Shared<InvItem> takeHeld(const InvItem& item, List<Shared<InvItem>>& held);
    /// The stacks that the inventory holds, in slot order.
    static List<Shared<InvItem>> heldStacks(const InvDatabase& inventory);
};

/// Up to 25 items in parallel arrays, in the order of the sender's list.
struct ItemWireBatch {
    List<int> itemNetID;
    List<std::string> itemName;
    List<int> itemCount;
    List<std::optional<std::string>> contentsArray;   ///< the first content of each item
    List<std::optional<std::string>> contentsArray2;  ///< the second
    List<std::optional<std::string>> contentsArray3;  ///< the third
    List<int> chunksArray;                            ///< 250: entries 10·i to 10·i+9 belong to item i
    List<int> sectorsArray;                           ///< 250, likewise
    List<int> slotNumber;
    bool notNew = true;
    bool puttingBack = false;
    List<std::string> itemType;
    List<bool> isWeapon;
    List<int> tiedToItemCode;
    List<bool> identifiedContents;
    List<int> specificChunk;
    List<int> specificSector;
    List<bool> canHaveExtraAmmo;

    /// Batches of at most 25 items each, so that none of a longer list is lost.
    static List<ItemWireBatch> of(const List<Shared<InvItem>>& items);
    /// The batch that a call of many items brought, from its arrays in the order they travel.
    static ItemWireBatch received(List<int> itemNetID, List<std::string> itemName, List<int> itemCount,
                                  List<std::optional<std::string>> contentsArray,
                                  List<std::optional<std::string>> contentsArray2,
                                  List<std::optional<std::string>> contentsArray3, List<int> chunksArray,
                                  List<int> sectorsArray, List<int> slotNumber, bool notNew, bool puttingBack,
                                  List<std::string> itemType, List<bool> isWeapon, List<int> tiedToItemCode,
                                  List<bool> identifiedContents, List<int> specificChunk, List<int> specificSector,
                                  List<bool> canHaveExtraAmmo);
    /// Whether every array has its full length (25, or 250 for chunks and sectors).
    bool wellFormed() const;
    /// Item k's own ten contents, rebuilt from the three content arrays.
    List<std::optional<std::string>> contentsOf(int k) const;
};

}  // namespace gorvanth
