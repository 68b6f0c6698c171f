// Inventories online: adds, drops, spills at a death, thefts and starting items, on the server and on a client.
#include "agents/relationships/relationships.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "net/items/item_wire.h"
#include "net/items/items_online_fixture.h"
#include "weapons/melee.h"
#include "weapons/melee_hitbox.h"
#include "world/objects/object_sprite.h"

namespace gorvanth {
namespace {

// The tests move items between inventories by running the server's commands and the clients'
// broadcasts directly, then count what each copy holds. A plain call runs as the server and one
// inside asClient as a client, on the same agents, so a copy stands for whichever side is being
// played. Items go through ItemWire or ItemWireBatch first, because the handlers take loose values
// and fixed-length arrays and not records. The recurring rule is that the side which made a change
// has it already and must not apply it twice when the news comes round. Drops and spills need a
// few frames before the floor is counted.
class InventoryOnlineTest : public ItemsOnlineTest {
protected:
    // Adds up the counts of all stacks of the name, not the number of slots, and skips empty
    // references. It walks InvItemList alone, so an item kept in tempSlot or failsafeItemList does
    // not show here.
    static int countOf(const Ref<Agent>& agent, std::string_view name) {
        int total = 0;
        for (const Shared<InvItem>& item : agent->inventory->InvItemList) {
            total += item && item->invItemName == name ? item->invItemCount : 0;
        }
        return total;
    }

    // Returns one entry for each item object lying on the floor, whatever its count: three of
    // Banana dropped together give a list of size 1. Objects that are switched off are left out.
    static List<Ref<Item>> itemsOnTheFloor(std::string_view name) {
        List<Ref<Item>> found;
        for (const Ref<Item>& item : gc->itemList) {
            if (item && item->node()->activeInHierarchy() && item->invItem && item->invItem->invItemName == name) {
                found.add(item);
            }
        }
        return found;
    }

    /// The theft that a client reports of its player's stack, sent as holding `count`, of which the thief took `taken`.
    void reportTheft(const InvItem& stack, int count, const Ref<Agent>& thief, int taken) {
        // The record supplies everything except the count. The caller's count is sent in both
        // count places, so a test can report a stack as larger or smaller than the record now
        // says.
        const ItemWire w = ItemWire::of(stack);
        player->objectMult->OnCmdTakeItemFromPlayer(
            count, w.itemNetID, w.itemName, count, w.contentsArray, w.chunksArray, w.sectorsArray, w.slotNumber, true,
            false, w.itemType, w.isWeapon, w.tiedToItemCode, w.identifiedContents, w.specificChunk, w.specificSector,
            thief->objectNetID, taken, w.canHaveExtraAmmo);
    }

    // Plays the server's news of an add on the receiving agent's hub. With fromClient set, the add
    // began at the owner, who must then ignore it. It has to be called inside asClient to act as a
    // client.
    void sendAdd(const Ref<Agent>& to, const Shared<InvItem>& item, bool fromClient) {
        const ItemWire w = ItemWire::of(*item);
        to->objectMult->OnRpcAddItem(w.itemNetID, w.itemName, w.itemCount, w.contentsArray, w.chunksArray,
                                     w.sectorsArray, w.slotNumber, w.notNew, w.puttingBack, w.itemType, w.isWeapon,
                                     w.tiedToItemCode, w.identifiedContents, w.specificChunk, w.specificSector,
                                     fromClient, w.canHaveExtraAmmo);
    }
};

TEST_F(InventoryOnlineTest, AClientsOwnAddReachesTheServerAndEveryoneButItself) {
    const Shared<InvItem> banana = InvItem::Create("Banana", 2);
    asClient([&] { player->objectMult->AddItem(banana, 0); });
    EXPECT_EQ(sent(), List<std::string>{"CmdAddItem"});

    forgetSent();
    const ItemWire w = ItemWire::of(*banana);
    // Taken after the client's own add, so the sums below do not depend on what that add did to
    // the shared copy.
    const int before = countOf(player, "Banana");
    player->objectMult->OnCmdAddItem(w.itemNetID, w.itemName, w.itemCount, w.contentsArray, w.chunksArray,
                                     w.sectorsArray, w.slotNumber, w.notNew, w.puttingBack, w.itemType, w.isWeapon,
                                     w.tiedToItemCode, w.identifiedContents, w.specificChunk, w.specificSector,
                                     w.canHaveExtraAmmo);
    EXPECT_EQ(countOf(player, "Banana"), before + 2);
    EXPECT_TRUE(sent().contains("RpcAddItem")) << "the server's add tells the other clients";

    // The same item is announced twice. Marked as the client's own it changes nothing; marked as
    // the server's it adds 2, so the total goes from before + 2 to before + 4.
    asClient([&] { sendAdd(player, banana, true); });
    EXPECT_EQ(countOf(player, "Banana"), before + 2) << "the client that added it has it already";
    asClient([&] { sendAdd(player, banana, false); });
    EXPECT_EQ(countOf(player, "Banana"), before + 4) << "an add that the server made reaches the owner too";

    // The three empty lists should each have ten entries. The whole call is dropped, not filled
    // up, so the count stays where it was.
    player->objectMult->OnCmdAddItem(1, "Banana", 1, {}, {}, {}, 0, true, false, "", false, 0, false, 0, 0, false);
    EXPECT_EQ(countOf(player, "Banana"), before + 4) << "arrays that are not of ten are dropped";
}

TEST_F(InventoryOnlineTest, AnItemForAnotherAgentWhoseCopyHereIsFullIsHeldBeyondItsSlotsAndNothingIsDropped) {
    const Ref<Agent> other = spawnAgent("Slum", at(3));
    List<Shared<InvItem>>& slots = other->inventory->InvItemList;
    // Every slot gets an item with a name of its own, Rock0, Rock1 and so on, which leaves no free
    // slot and no stack of Banana to join.
    for (int i = 0; i < slots.size(); ++i) {
        slots[i] = InvItem::Create("Rock", 1);
        slots[i]->invItemName = "Rock" + std::to_string(i);
    }
    // Without this check a copy with room left would pass the later checks for the wrong reason.
    ASSERT_FALSE(other->inventory->hasEmptySlotForItem(InvItem::Create("Banana", 1)));
    forgetSent();
    // This client does not own the agent, so it may not answer a lack of room by dropping the
    // item: the server has already given it. The copy keeps it in the failsafe list, where HasItem
    // still finds it.
    asClient([&] { sendAdd(other, InvItem::Create("Banana", 2), false); });
    runFrames(2);
    EXPECT_FALSE(sent().contains("CmdDropItem")) << join(sent(), ",");
    EXPECT_TRUE(itemsOnTheFloor("Banana").empty());
    EXPECT_TRUE(other->inventory->HasItem("Banana")) << "the copy holds what the server gave it";
    EXPECT_TRUE(logged("Added item to failsafe list: Banana"));
}

TEST_F(InventoryOnlineTest, APartOfAStackDropsLeavingTheServersCopyWhatTheClientKeptAndAllOfItAsAPartTakesTheCopy) {
    const Shared<InvItem> stack = give(player, "Banana", 5);
    // The values are taken once, while the stack holds 5, and both drops below send them.
    const ItemWire w = ItemWire::of(*stack);
    // The first number is what falls and the second what the client has left. The server's copy is
    // set by the second, so it follows the client even if the two counts had drifted apart.
    auto drop = [&](int amount, int after) {
        player->objectMult->OnCmdDropItem(amount, after, false, w.itemNetID, w.itemName, 5, w.contentsArray,
                                          w.chunksArray, w.sectorsArray, w.slotNumber, true, false, w.itemType,
                                          w.isWeapon, w.tiedToItemCode, w.identifiedContents, w.specificChunk,
                                          w.specificSector, {}, w.canHaveExtraAmmo);
        runFrames(2);
    };
    // Three of the five fall: one object with a count of 3 lies on the floor and the copy keeps 2.
    drop(3, 2);
    EXPECT_EQ(countOf(player, "Banana"), 2) << "the copy keeps what the client kept";
    ASSERT_EQ(itemsOnTheFloor("Banana").size(), 1);
    EXPECT_EQ(itemsOnTheFloor("Banana")[0]->invItem->invItemCount, 3);
    // The amount equals the whole count that is sent, and nothing is left. The copy, down to 2 by
    // now, must go entirely instead of staying behind as an empty stack.
    drop(5, 0);
    EXPECT_EQ(countOf(player, "Banana"), 0);

    const Shared<InvItem> other = give(player, "Banana", 5);
    forgetSent();
    asClient([&] { player->objectMult->DropItem(other, 3, false, {}); });
    ASSERT_EQ(sentCalls().arguments.size(), 1);
    // The reader moves on with each value, so these two checks must stay in the order of the
    // arguments. Dropping 3 of 5 sends 3 and then 2.
    WireReader reader(sentCalls().arguments[0]);
    EXPECT_EQ(reader.i32(), 3) << "the amount dropped";
    EXPECT_EQ(reader.i32(), 2) << "what is left";
}

TEST_F(InventoryOnlineTest, ADeadClientsThingsAreSpilledPickableAndMarkedAndNoneIsLostPastTwentyFive) {
    List<Shared<InvItem>> carried;
    // Six different names, so that each thing can be looked for on the floor by itself.
    for (const char* name : {"Banana", "Beer", "Whiskey", "Cigarettes", "Rock", "Syringe"}) {
        carried.add(give(player, name, 1));
    }
    // Six records fit into one batch, so this loop runs once. The server takes its copies away as
    // it spills them, which the count of 0 below confirms.
    for (const ItemWireBatch& b : ItemWireBatch::of(carried)) {
        player->objectMult->OnCmdSpillMultipleItems(
            b.itemNetID, b.itemName, b.itemCount, b.contentsArray, b.contentsArray2, b.contentsArray3, b.chunksArray,
            b.sectorsArray, b.slotNumber, true, false, b.itemType, b.isWeapon, b.tiedToItemCode, b.identifiedContents,
            b.specificChunk, b.specificSector, b.canHaveExtraAmmo);
    }
    runFrames(2);
    for (const Shared<InvItem>& record : carried) {
        const List<Ref<Item>> spilled = itemsOnTheFloor(record->invItemName);
        ASSERT_EQ(spilled.size(), 1) << record->invItemName;
        EXPECT_TRUE(spilled[0]->dontStealFromGround);
        EXPECT_EQ(spilled[0]->source, player);
        EXPECT_EQ(countOf(player, record->invItemName), 0) << "the server's copy no longer holds it";
    }

    // Each list should have its full fixed length. A call with lists of one is refused whole, and
    // the floor still has just the one Banana from the first spill.
    player->objectMult->OnCmdSpillMultipleItems({1}, {"Banana"}, {1}, {}, {}, {}, {}, {}, {}, true, false, {}, {}, {},
                                                {}, {}, {}, {});
    runFrames(2);
    EXPECT_EQ(itemsOnTheFloor("Banana").size(), 1) << "arrays that are not full length are dropped";

    // Together with the six from above this makes 30 records. A batch holds 25, so the client has
    // to send two calls, the second with the remaining 5.
    for (int i = 0; i < 24; ++i) {
        carried.add(InvItem::Create("Banana", 1));
    }
    forgetSent();
    asClient([&] { player->objectMult->SpillMultipleItems(carried); });
    EXPECT_EQ(sent(), (List<std::string>{"CmdSpillMultipleItems", "CmdSpillMultipleItems"}));
}

// What the server's copy holds beyond its slots (a mission item that found no room, a remote player's overflow) is
// the dead client's too, and falls with the rest.
TEST_F(InventoryOnlineTest, ADeadClientsThingsBeyondItsSlotsAreSpilledToo) {
    InvDatabase& inventory = *player->inventory;
    // Both records are put straight into the places outside the slots, since an ordinary add would
    // use a free slot. They carry different ids, which travel in the batch.
    inventory.tempSlot = InvItem::Create("Whiskey", 1);
    inventory.tempSlot->itemNetID = 7001;
    const Shared<InvItem> overflow = InvItem::Create("Beer", 1);
    overflow->itemNetID = 7002;
    inventory.failsafeItemList.add(overflow);
    // The spill is asked for exactly as for things in slots; nothing in the call says that these
    // two lie outside them.
    for (const ItemWireBatch& b : ItemWireBatch::of({inventory.tempSlot, overflow})) {
        player->objectMult->OnCmdSpillMultipleItems(
            b.itemNetID, b.itemName, b.itemCount, b.contentsArray, b.contentsArray2, b.contentsArray3, b.chunksArray,
            b.sectorsArray, b.slotNumber, true, false, b.itemType, b.isWeapon, b.tiedToItemCode, b.identifiedContents,
            b.specificChunk, b.specificSector, b.canHaveExtraAmmo);
    }
    runFrames(2);
    EXPECT_EQ(itemsOnTheFloor("Whiskey").size(), 1) << "the mission item that found no room";
    EXPECT_EQ(itemsOnTheFloor("Beer").size(), 1) << "the overflow beyond the slots";
}

TEST_F(InventoryOnlineTest, StartingItemsNeedTwoFullArraysAndLeaveABlankSlotAsItWas) {
    // The reference is kept so that the last check can tell whether slot 3 still has this very
    // record, and not just a similar one.
    const Shared<InvItem> kept = player->inventory->InvItemList[3];
    // The index in the list is the slot. Names stand at 0 and 4 and the other 23 entries are
    // blank, which means leave that slot alone and not empty it.
    auto names = List<std::string>::filled(25, "");
    auto ids = List<int>::filled(25, 0);
    names[0] = "Banana";
    ids[0] = 77;
    names[4] = "Wrench";
    ids[4] = 78;
    // Both lists are too short, so this call must do nothing: slot 0 must not get the id 77 until
    // the full lists arrive.
    player->objectMult->OnCmdAddItemsPlayerStart({"Banana"}, {77});
    EXPECT_NE(player->inventory->InvItemList[0]->itemNetID, 77);
    player->objectMult->OnCmdAddItemsPlayerStart(names, ids);
    EXPECT_EQ(player->inventory->InvItemList[0]->invItemName, "Banana");
    EXPECT_EQ(player->inventory->InvItemList[0]->itemNetID, 77);
    EXPECT_TRUE(player->inventory->InvItemList[0]->startingItem);
    EXPECT_EQ(player->inventory->InvItemList[4]->itemNetID, 78);
    EXPECT_EQ(player->inventory->InvItemList[3], kept);
}

TEST_F(InventoryOnlineTest, ATheftMovesTheStolenCountAndTurnsTheThiefAgainstItsVictim) {
    const Ref<Agent> thief = spawnAgent("Thief", at(3));
    runFrames(2);
    const Shared<InvItem> stack = give(player, "Banana", 5);
    // Two of a stack of five are taken, so the thief ends with 2 and the victim's copy with 3.
    // Both copies change in the one call.
    reportTheft(*stack, 5, thief, 2);
    EXPECT_EQ(countOf(thief, "Banana"), 2);
    EXPECT_EQ(countOf(player, "Banana"), 3);
    // The feeling checked is the thief's towards its victim, not the other way round.
    EXPECT_EQ(thief->relationships->GetRel(player), "Hateful");
}

// A thief that takes a client's whole stack: the client's copy loses the stack before it reports the theft, so its
// destroy reaches the server first, and the server's copy no longer holds what was stolen when the theft arrives.
TEST_F(InventoryOnlineTest, AThiefThatTakesAClientsWholeStackGetsItOnTheServerToo) {
    const Ref<Agent> thief = spawnAgent("Thief", at(3));
    runFrames(2);
    // Both inventories are emptied so that the one Banana given next is the whole stack, and the
    // thief can have no other that would blur the counts.
    thief->inventory->DestroyAllItems();
    player->inventory->DestroyAllItems();
    const Shared<InvItem> banana = give(player, "Banana", 1);
    // The id is kept apart because the stack is about to be destroyed, and the server's copy made
    // later must answer to the same id.
    const int bananaID = banana->itemNetID;
    // Set to a known value first, so that Hateful at the end can only come from the theft.
    thief->relationships->SetRel(player, "Neutral");
    forgetSent();
    asClient(
        [&] { thief->melee->meleeHitbox->HitAftermath(player->objectSprite->node(), false, player, "StealingGlove"); });
    // The order matters to the rest of the test: the destroy goes out before the report of the
    // theft, so the server hears of the theft when the stack is already gone.
    ASSERT_EQ(sent(), (List<std::string>{"CmdDestroyInvItem", "CmdTakeItemFromPlayer"})) << join(sent(), ",");
    // A copy of the record, taken before the steps below can send calls of their own.
    const SentCalls fromClient = sentCalls();

    // The server's copies as they stood before the client's calls.
    thief->inventory->DestroyAllItems();
    const Shared<InvItem> copy = give(player, "Banana", 1);
    // The client's calls name the stack by its id, so the new copy takes over the old one.
    // Otherwise the destroy would not find it.
    copy->itemNetID = bananaID;
    thief->relationships->SetRel(player, "Neutral");
    // Replays the client's calls in the order they were sent, through the call table and from
    // their bytes, as they would arrive. Swapping them would hide the case that is tested.
    for (int i = 0; i < fromClient.names.size(); ++i) {
        for (const CallRow& row : allCalls()) {
            if (row.signature.starts_with("ObjectMult.") && row.name == fromClient.names[i]) {
                WireReader reader(fromClient.arguments[i]);
                row.invoke(row, *player->objectMult, reader);
            }
        }
    }
    EXPECT_EQ(countOf(player, "Banana"), 0);
    // The destroy has emptied the victim's copy, yet the thief still gets its 1, from the record
    // that was just destroyed.
    EXPECT_EQ(countOf(thief, "Banana"), 1) << "the thief has what it took on the server too";
    EXPECT_EQ(thief->relationships->GetRel(player), "Hateful");

    // The record just destroyed stands for that one theft only.
    reportTheft(*copy, 0, thief, 1);
    // The second report names the same id and again asks for 1. The destroyed record is used up by
    // now, so the thief stays at 1 and the item is not doubled.
    EXPECT_EQ(countOf(thief, "Banana"), 1);
}

TEST_F(InventoryOnlineTest, AGiftLeavesTheServersCopyOfTheGiverAsItLeavesTheGiver) {
    const Ref<Agent> friendly = spawnAgent("Slum", at(3));
    runFrames(2);
    struct Row {
        const char* name;
        int count;
        int giverAfter;
        int receiverAfter;
    };
    // One item is given in each row. Three of Banana leave the giver 2; a single Wrench leaves
    // nothing, so there the whole record has to go.
    for (const Row& row : {Row{"Banana", 3, 2, 1}, Row{"Wrench", 1, 0, 1}}) {
        const Shared<InvItem> held = give(player, row.name, row.count);
        const ItemWire w = ItemWire::of(*held);
        // The receiver may already own some of the name, so the gain is measured and not the
        // total.
        const int before = countOf(friendly, row.name);
        player->objectMult->OnCmdGiveItem(w.itemCount, w.itemNetID, w.itemName, w.itemCount, w.contentsArray,
                                          w.chunksArray, w.sectorsArray, w.slotNumber, true, false, w.itemType,
                                          w.isWeapon, w.tiedToItemCode, w.identifiedContents, w.specificChunk,
                                          w.specificSector, friendly->objectNetID, w.canHaveExtraAmmo);
        runFrames(2);
        EXPECT_EQ(countOf(player, row.name), row.giverAfter) << row.name << ": the giver's copy has given it away";
        EXPECT_EQ(countOf(friendly, row.name) - before, row.receiverAfter) << row.name;
    }
}

// What the server takes out of an inventory goes on every client but the one that took it out itself; a removal by
// name reaches that one too, and takes one item of the name.
TEST_F(InventoryOnlineTest, ATakingOutReachesEveryClientButTheOneThatMadeItAndByNameTheOwnerToo) {
    const Ref<Agent> mayor = spawnAgent("Slum", at(3));
    const Ref<Agent> cop = spawnAgent("Cop", at(-3));
    runFrames(2);
    // Counts records, not pieces, unlike countOf: a stack of two counts as one here. The two hats
    // are separate records and count as two.
    const auto named = [](const Ref<Agent>& agent, std::string_view name) {
        return agent->inventory->InvItemList.count(
            [&](const Shared<InvItem>& item) { return item && item->invItemName == name; });
    };
    for (const Ref<Agent>& holder : {player, mayor}) {
        give(holder, "MayorHat");
        give(holder, "MayorHat");
        ASSERT_EQ(named(holder, "MayorHat"), 2);
    }
    // Run as the server, the news changes nothing, because the server removed the hat before it
    // told anyone.
    player->objectMult->OnRpcDestroyInvItemByName("MayorHat");
    EXPECT_EQ(named(player, "MayorHat"), 2) << "the host took it out already";
    asClient([&] {
        player->objectMult->OnRpcDestroyInvItemByName("MayorHat");
        // By name, one of the two hats goes from each holder, the local player included, so both
        // are left with one.
        mayor->objectMult->OnRpcDestroyInvItemByName("MayorHat");
    });
    EXPECT_EQ(named(player, "MayorHat"), 1) << "the owner's own copy too, one of the name";
    EXPECT_EQ(named(mayor, "MayorHat"), 1);

    const Shared<InvItem> mine = player->inventory->FindItem("MayorHat");
    const Shared<InvItem> his = mayor->inventory->FindItem("MayorHat");
    // By id, the owner is passed over, since it destroyed its own record before the news came. The
    // mayor belongs to someone else here and loses the last hat.
    asClient([&] {
        player->objectMult->OnRpcDestroyInvItem(mine->itemNetID);
        mayor->objectMult->OnRpcDestroyInvItem(his->itemNetID);
    });
    EXPECT_EQ(named(player, "MayorHat"), 1) << "the owner destroyed its own already";
    EXPECT_EQ(named(mayor, "MayorHat"), 0);

    give(mayor, "Banana", 2);
    asClient([&] {
        // The hub is the thief's and the id the victim's. The local player is the thief in this
        // call and has taken the Banana already, so the mayor's stack must stay.
        player->objectMult->OnRpcTakeItemFromAgent(mayor->objectNetID, "Banana");
        // The mayor has no hat left at this point, so this asks for something that is not there
        // and must pass without effect.
        cop->objectMult->OnRpcTakeItemFromAgent(mayor->objectNetID, "MayorHat");
    });
    EXPECT_EQ(named(mayor, "Banana"), 1) << "the thief's own game took it already";
    asClient([&] { cop->objectMult->OnRpcTakeItemFromAgent(mayor->objectNetID, "Banana"); });
    EXPECT_EQ(named(mayor, "Banana"), 0) << "another thief's theft goes on this client";
    expectGuards(0);
}

TEST_F(InventoryOnlineTest, ALastChargeStaysInItsSlotAtZero) {
    const Shared<InvItem> item = give(player, "Banana", 1);
    // The flag is set by hand to make an ordinary item count as one with charges.
    item->hasCharges = true;
    asClient([&] { player->objectMult->OnRpcSubtractFromItemCount("Banana", 1); });
    // Taking 1 from 1 leaves 0, and the record must stay in the list. An item with charges is not
    // removed when it runs out.
    EXPECT_EQ(item->invItemCount, 0);
    EXPECT_TRUE(player->inventory->InvItemList.contains(item));
}

}  // namespace
}  // namespace gorvanth
