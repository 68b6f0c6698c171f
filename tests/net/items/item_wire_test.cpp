// An item as it travels: the sender's values in fixed arrays, and the record that the receiver rebuilds from them.
#include "net/items/item_wire.h"

#include "items/inv_item.h"
#include "net/items/items_online_fixture.h"

namespace gorvanth {
namespace {

using ItemWireTest = ItemsOnlineTest;

// Items are packed into ItemWire or ItemWireBatch, changed on the way where a test needs it, and
// rebuilt with ReCreateItem on the player's hub. The arrays have a fixed length, so unused places
// carry fillers that the rebuilding has to leave out. Most items start from the helper here, which
// gives them the known id 4242 so that the rebuilt record can be recognised.
Shared<InvItem> sample(std::string name) {
    const Shared<InvItem> item = InvItem::Create(std::move(name), 1);
    item->itemNetID = 4242;
    return item;
}

TEST_F(ItemWireTest, FillersNeverSurviveTheTripAndTheTravellingValuesWinOverTheCatalogues) {
    const Shared<InvItem> item = sample("Banana");
    item->contents.clear();
    ItemWire wire = ItemWire::of(*item);
    EXPECT_EQ(wire.contentsArray, (List<std::optional<std::string>>::filled(10, std::nullopt)));
    EXPECT_EQ(wire.chunksArray, List<int>::filled(10, 0));
    EXPECT_TRUE(wire.notNew);
    EXPECT_FALSE(wire.puttingBack);

    // An empty string is a filler just like a missing value, so only Poisoned survives. Zeros are
    // dropped in the same way and the order is kept: 0, 7, 0, 9 becomes 7, 9.
    wire.contentsArray[0] = "";
    wire.contentsArray[1] = "Poisoned";
    wire.chunksArray = {0, 7, 0, 9, 0, 0, 0, 0, 0, 0};
    wire.sectorsArray[2] = 3;
    wire.itemCount = 17;
    wire.slotNumber = 4;
    wire.itemType = "Odd";
    wire.tiedToItemCode = 55;
    const Shared<InvItem> rebuilt = player->objectMult->ReCreateItem(wire);
    EXPECT_EQ(rebuilt->contents, List<std::string>{"Poisoned"});
    EXPECT_EQ(rebuilt->chunks, (List<int>{7, 9}));
    EXPECT_EQ(rebuilt->sectors, List<int>{3});
    EXPECT_EQ(rebuilt->invItemCount, 17);
    EXPECT_EQ(rebuilt->slotNum, 4);
    EXPECT_EQ(rebuilt->itemType, "Odd");
    EXPECT_EQ(rebuilt->tiedToItemCode, 55);
    EXPECT_EQ(rebuilt->itemNetID, 4242);
    EXPECT_FALSE(rebuilt->database) << "it belongs to no inventory yet";

    wire.itemNetID = 0;
    // Read before the rebuilding, because handing out an id moves the counter on.
    const int next = InvItem::totalInvItems;
    EXPECT_EQ(player->objectMult->ReCreateItem(wire)->itemNetID, next) << "an id of 0 gets a fresh one";
}

TEST_F(ItemWireTest, AGunWithTheCapacityModHoldsFortyPercentMoreAndIsWorthAsMuchMore) {
    const Shared<InvItem> gun = sample("Pistol");
    // The capacity is worked out from initCount. This check makes sure that it equals maxAmmo, so
    // the comparison at the end is a fair one.
    ASSERT_EQ(gun->initCount, gun->maxAmmo);
    ItemWire wire = ItemWire::of(*gun);
    const Shared<InvItem> plain = player->objectMult->ReCreateItem(wire);
    EXPECT_EQ(plain->maxAmmo, gun->maxAmmo);
    wire.contentsArray[0] = "AmmoCapacityMod";
    const Shared<InvItem> modded = player->objectMult->ReCreateItem(wire);
    // The cast cuts the fraction off: a count of 8 would become 11, not 11.2.
    EXPECT_EQ(modded->maxAmmo, static_cast<int>(static_cast<float>(gun->initCount) * 1.4f));
    EXPECT_EQ(modded->itemValue, static_cast<int>(static_cast<float>(plain->itemValue) * 1.4f));
    EXPECT_GT(modded->maxAmmo, gun->maxAmmo);
}

TEST_F(ItemWireTest, ASyringeKeepsTheEffectThatTravelledAndDrawsNoOther) {
    const Shared<InvItem> syringe = sample("Syringe");
    syringe->contents = {"Cyanide"};
    // Repeated ten times, since an effect drawn at random could match Cyanide once by luck.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(player->objectMult->ReCreateItem(ItemWire::of(*syringe))->contents, List<std::string>{"Cyanide"});
    }
}

TEST_F(ItemWireTest, ManyItemsTravelInBatchesOfTwentyFiveWithTheirChunksInBlocksOfTen) {
    List<Shared<InvItem>> items;
    for (int i = 0; i < 27; ++i) {
        const Shared<InvItem> item = sample("Banana");
        // The ids run from 100 to 126. With 25 to a batch, the second holds the last two, so its
        // index 1 is 126 and its index 2 is already filler.
        item->itemNetID = 100 + i;
        item->chunks = {i + 1, i + 2};
        items.add(item);
    }
    items[3]->contents = {"A", "B", "C", "D"};
    const List<ItemWireBatch> batches = ItemWireBatch::of(items);
    ASSERT_EQ(batches.size(), 2) << "no item of a long list is lost";
    EXPECT_TRUE(batches[0].wellFormed());
    EXPECT_TRUE(batches[1].wellFormed());
    EXPECT_EQ(batches[1].itemNetID[1], 126);
    EXPECT_EQ(batches[1].itemName[2], "");
    const ItemWireBatch& first = batches[0];
    // Each item has a block of ten in the shared array, so item 3 starts at 30. Its chunks are 4
    // and 5, and the place after them is filler.
    EXPECT_EQ(first.chunksArray[30], 4);
    EXPECT_EQ(first.chunksArray[31], 5);
    EXPECT_EQ(first.chunksArray[32], 0);
    EXPECT_EQ(first.contentsOf(3)[2], "C");
    EXPECT_FALSE(first.contentsOf(3)[3]) << "only three contents of an item travel in a batch";

    // The leading 3 picks the item's block from the chunks and sectors, which are passed whole;
    // the other values are picked by the caller.
    const Shared<InvItem> third = player->objectMult->ReCreateItem(
        3, first.itemNetID[3], first.itemName[3], first.itemCount[3], first.contentsOf(3), first.chunksArray,
        first.sectorsArray, first.slotNumber[3], true, false, first.itemType[3], first.isWeapon[3],
        first.tiedToItemCode[3], first.identifiedContents[3], first.specificChunk[3], first.specificSector[3],
        first.canHaveExtraAmmo[3]);
    EXPECT_EQ(third->chunks, (List<int>{4, 5}));
    EXPECT_EQ(third->contents, (List<std::string>{"A", "B", "C"}));
}

TEST_F(ItemWireTest, ASenderCutsListsLongerThanTenAndSaysSo) {
    const Shared<InvItem> item = sample("Banana");
    // Chunks 1 to 12 are added and the first ten travel, so the last place holds 10. The cut is
    // logged, not silent.
    for (int i = 0; i < 12; ++i) {
        item->chunks.add(i + 1);
    }
    const ItemWire wire = ItemWire::of(*item);
    EXPECT_EQ(wire.chunksArray.size(), 10);
    EXPECT_EQ(wire.chunksArray[9], 10);
    EXPECT_TRUE(logged("The item Banana"));
    // A receiver checks the lengths: a chunk list of two is refused even though the other two
    // lists are right.
    EXPECT_FALSE(ItemWire::wellFormed(wire.contentsArray, {1, 2}, wire.sectorsArray));
}

}  // namespace
}  // namespace gorvanth
