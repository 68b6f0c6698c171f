// What containers hold once a floor is populated: one to three things or a little money, marked with their owner,
// and the preset contents that a chunk gives a chest.
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "net/object_mult_object.h"
#include "support/game_test.h"
#include "world/objects/furniture/crate.h"
#include "world/objects/machines/loadout_machine.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

// Adds nothing to GameTest and serves to group these tests. They fill containers either by
// starting a floor or by clearing a spawned object and calling FillChest, then sort the result
// with contentsOf.
class ChestFillingTest : public GameTest {};

struct Contents {
    List<Shared<InvItem>> things;  // neither money nor a mission's item
    // Null when the container holds no money. Should there be several stacks, the last one met is
    // kept.
    Shared<InvItem> money;
};

// Splits an inventory into money and other things, keeping slot order, which the preset test
// relies on when it compares lists of names.
Contents contentsOf(const Ref<InvDatabase>& inventory) {
    Contents contents;
    for (const Shared<InvItem>& item : inventory->InvItemList) {
        // A free slot can be a null entry or a record without a name, and both are skipped along
        // with quest items.
        if (!item || item->invItemName.empty() || item->questItem) {
            continue;
        }
        if (item->invItemName == "Money") {
            contents.money = item;
        } else {
            contents.things.add(item);
        }
    }
    return contents;
}

// Picks the objects whose contents the floor test can predict. Objects without an inventory or
// with a special one, crates with a supply kind set and objects in a MayorOffice chunk are left
// out.
bool fillsByTheUsualRule(const Ref<ObjectReal>& object) {
    if (!object->objectInvDatabase || object->hasSpecialInvDatabase) {
        return false;
    }
    // The cast yields null for anything but a crate, so the supply condition cannot exclude other
    // objects.
    const Ref<Crate> crate = object.as<Crate>();
    return !(crate && !crate->supplyCrate().empty()) && object->startingChunkRealDescription() != "MayorOffice";
}

TEST_F(ChestFillingTest, ContainersOnRealFloorsHoldUpToThreeThingsOrMoneyMarkedWithTheirOwner) {
    int withThings = 0;
    int withMoney = 0;
    for (const int floor : {1, 4, 7}) {
        // The seed is built from the floor number, for example "chests4" for floor 4, so the three
        // floors are drawn from different seeds.
        startGame({.seed = fmt::format("chests{}", floor), .floor = floor});
        for (const Ref<ObjectReal>& object : gc->objectRealList) {
            if (!fillsByTheUsualRule(object)) {
                continue;
            }
            const std::string where =
                fmt::format("{} {} on floor {}", object->objectName(), object->objectRealID, floor);
            const Contents contents = contentsOf(object->objectInvDatabase);
            EXPECT_LE(contents.things.size(), 3) << where;
            // Money and things exclude each other: a container with a money stack must have no
            // other item, and the stack must not be empty.
            if (contents.money) {
                EXPECT_TRUE(contents.things.empty()) << where;
                EXPECT_GT(contents.money->invItemCount, 0) << where;
            }
            // Money joins the things here because the owner, chunk and treasure rules apply to
            // both alike.
            List<Shared<InvItem>> held = contents.things;
            if (contents.money) {
                held.add(contents.money);
            }
            for (const Shared<InvItem>& item : held) {
                EXPECT_EQ(item->ownerID, object->owner()) << where << ": " << item->invItemName;
                EXPECT_EQ(item->startingChunk, object->startingChunk()) << where << ": " << item->invItemName;
                // Owner numbers from 1 up make the contents stealable. Nothing is checked here for
                // lower numbers.
                if (object->owner() >= 1) {
                    EXPECT_TRUE(item->stealable) << where << ": " << item->invItemName;
                }
                if (object->chestType == "Treasure") {
                    EXPECT_GE(item->treasureVal, 2) << where;
                    // All items of one treasure chest share a single value of at least 2, so each
                    // is compared with the first. Inside this loop held has at least one entry.
                    EXPECT_EQ(item->treasureVal, held[0]->treasureVal) << where;
                }
            }
            withThings += contents.things.empty() ? 0 : 1;
            withMoney += contents.money ? 1 : 0;
        }
    }
    // The checks above would pass on floors full of empty containers, so these totals make sure
    // that enough of them really held something.
    EXPECT_GT(withThings, 10);
    EXPECT_GT(withMoney, 0);
}

// The three extra strings name the contents. Empty ones are passed over wherever they stand, so a
// lone second string still gives one item, and no money is added beside them.
TEST_F(ChestFillingTest, PresetContentsReplaceTheDrawAndLeaveNoMoney) {
    startInArena();
    const struct {
        std::string first;
        std::string second;
        std::string third;
        int owner;
        List<std::string> expected;
    } cases[] = {
        {"", "Knife", "", 0, {"Knife"}},
        {"Banana", "", "", 2, {"Banana"}},
        {"Knife", "Banana", "Lockpick", 0, {"Knife", "Banana", "Lockpick"}},
    };
    int column = 0;
    for (const auto& [first, second, third, owner, expected] : cases) {
        // The column grows by 2 before use, which puts the chests at 2, 4 and 6, apart from each
        // other.
        const Ref<ObjectReal> chest = spawnObject("ChestBasic", at(static_cast<float>(column += 2), 2));
        // Spawning may already have put something in, so the chest is cleared before the strings
        // are set and the fill is run by hand.
        chest->objectInvDatabase->ClearInventory(true);
        chest->extraVarString = first;
        chest->extraVarString2 = second;
        chest->extraVarString3 = third;
        chest->setOwner(owner);
        chest->objectInvDatabase->FillChest();

        const Contents contents = contentsOf(chest->objectInvDatabase);
        List<std::string> names;
        for (const Shared<InvItem>& item : contents.things) {
            names.add(item->invItemName);
            // Owner 2 makes the banana stealable, while the chests of owner 0 hold items that are
            // free to take.
            EXPECT_EQ(item->stealable, owner >= 1) << item->invItemName;
            EXPECT_EQ(item->ownerID, owner) << item->invItemName;
        }
        EXPECT_EQ(names, expected) << first << "/" << second << "/" << third;
        EXPECT_FALSE(contents.money) << first << "/" << second << "/" << third;
    }
}

TEST_F(ChestFillingTest, AMissionsChestDrawsNothingAndTheTutorialsHoldsALockpick) {
    startInArena();
    const Ref<ObjectReal> chest = spawnObject("ChestBasic", at(2, 2));
    chest->objectInvDatabase->ClearInventory(true);
    // The argument marks the fill as one for a mission's chest, which must stay without ordinary
    // things.
    chest->objectInvDatabase->FillChest(true);
    EXPECT_TRUE(contentsOf(chest->objectInvDatabase).things.empty());

    // The level type is shared game state, so it is kept here and put back after the loop.
    const std::string levelType = gc->levelType;
    gc->levelType = "Tutorial";
    for (const std::string kind : {"ChestBasic", "Gravestone"}) {
        const Ref<ObjectReal> object = spawnObject(kind, at(-2, 2));
        object->objectInvDatabase->ClearInventory(true);
        object->objectInvDatabase->FillChest();
        const Contents contents = contentsOf(object->objectInvDatabase);
        // In the tutorial the chest holds one thing and the gravestone none, though both go
        // through the same call.
        EXPECT_EQ(contents.things.size(), kind == "ChestBasic" ? 1 : 0) << kind;
        if (kind == "ChestBasic" && !contents.things.empty()) {
            EXPECT_EQ(contents.things[0]->invItemName, "Lockpick");
        }
        EXPECT_FALSE(contents.money) << kind;
        // Both kinds are spawned at the same spot, so the first has to go before the second
        // arrives.
        object->DestroyMe(false);
    }
    gc->levelType = levelType;
}

TEST_F(ChestFillingTest, AClientMirrorsTheNamesTheServerPublishedAndAnEmptyChestGoesDark) {
    startInArena();
    const Ref<ObjectReal> full = spawnObject("ChestBasic", at(2, 2));
    const Ref<ObjectReal> bare = spawnObject("ChestBasic", at(-2, 2));
    ASSERT_TRUE(full->ora);
    // The names are published while this game is still the server. The blank between the two names
    // shows that a gap adds no item on the client's side.
    full->ora->NetworkchestItem1("Banana");
    full->ora->NetworkchestItem2("");
    full->ora->NetworkchestItem3("Knife");
    bare->ora->NetworkchestItem1("");
    bare->ora->NetworkchestItem2("");
    bare->ora->NetworkchestItem3("");
    // Both chests are emptied so that whatever is found later can come only from the published
    // names.
    for (const Ref<ObjectReal> chest : {full, bare}) {
        chest->objectInvDatabase->ClearInventory(true);
    }
    // The game plays the client just for the two fills and becomes the server again before
    // anything is checked.
    gc->serverPlayer = false;
    full->objectInvDatabase->FillChest();
    bare->objectInvDatabase->FillChest();
    gc->serverPlayer = true;

    List<std::string> names;
    for (const Shared<InvItem>& item : contentsOf(full->objectInvDatabase).things) {
        names.add(item->invItemName);
    }
    EXPECT_EQ(names, (List<std::string>{"Banana", "Knife"}));
    EXPECT_FALSE(full->noHighlighting());
    EXPECT_TRUE(contentsOf(bare->objectInvDatabase).things.empty());
    // With three blank names the client finds nothing to create and turns highlighting off, while
    // the full chest keeps it.
    EXPECT_TRUE(bare->noHighlighting());
}

// One in four of 40 graves would be 10 with money. The limits accept 1 to 19, wide enough for
// chance but too narrow for money in none or in half of them.
TEST_F(ChestFillingTest, AGravestoneHoldsNoItemsAndMoneyOnlyOneTimeInFour) {
    startInArena();
    constexpr int kGraves = 40;
    int withMoney = 0;
    for (int grave = 0; grave < kGraves; ++grave) {
        // Ten graves go in a row, two apart: grave 0 stands at -9, 2 and grave 39 at 9, 8.
        const Ref<ObjectReal> stone = spawnObject(
            "Gravestone", at(static_cast<float>(grave % 10 * 2 - 9), static_cast<float>(grave / 10 * 2 + 2)));
        ASSERT_TRUE(stone->objectInvDatabase);
        stone->objectInvDatabase->ClearInventory(true);
        stone->objectInvDatabase->FillChest();
        const Contents contents = contentsOf(stone->objectInvDatabase);
        EXPECT_TRUE(contents.things.empty());
        withMoney += contents.money ? 1 : 0;
    }
    EXPECT_GT(withMoney, 0);
    EXPECT_LT(withMoney, kGraves / 2);
}

// Money is dropped from the loadout, leaving three items in their order. The starting items then
// lose Money and the Knife already in stock, so two different ones of the remaining four fill up
// to five.
TEST_F(ChestFillingTest, ALoadoutMachineOffersThePlayersLoadoutAndFillsFiveWithOtherStartingItems) {
    startInArena();
    gc->sessionDataBig->loadoutsForMachine1 = {"Pistol", "Money", "Knife", "Banana"};
    gc->sessionDataBig->characterStartingItems1 = {"Money", "Knife", "Lockpick", "Beer", "Cigarettes", "HamSandwich"};
    const Ref<LoadoutMachine> machine = spawnObject("LoadoutMachine", at(2, 2)).as<LoadoutMachine>();
    ASSERT_TRUE(machine);
    // The machine's stock is not ready right after spawning, so the test waits up to two seconds
    // for the flag before reading it.
    ASSERT_TRUE(runUntil([&] { return machine->inventory1->filledSpecialInv; }, 2s));

    List<std::string> names;
    for (const Shared<InvItem>& item : machine->inventory1->InvItemList) {
        if (!item->invItemName.empty()) {
            names.add(item->invItemName);
        }
    }
    ASSERT_EQ(names.size(), 5) << "the loadout's three, then starting items up to five";
    EXPECT_EQ(names[0], "Pistol");
    EXPECT_EQ(names[1], "Knife");
    EXPECT_EQ(names[2], "Banana");
    for (int index = 3; index < 5; ++index) {
        EXPECT_TRUE(oneOf(names[index], {"Lockpick", "Beer", "Cigarettes", "HamSandwich"})) << names[index];
    }
    EXPECT_NE(names[3], names[4]);
    const Shared<InvItem> knife = machine->inventory1->FindItem("Knife");
    const Shared<InvItem> pistol = machine->inventory1->FindItem("Pistol");
    EXPECT_EQ(knife->invItemCount, 200) << "a blade is stocked at full durability";
    // The gun is stocked at its own initial count, unlike the blade with its fixed 200.
    EXPECT_EQ(pistol->invItemCount, pistol->initCount);
    EXPECT_EQ(machine->inventory1->FindItem("Banana")->invItemCount, 1);
}

TEST_F(ChestFillingTest, EachPlayersStockOfALoadoutMachineComesFromThatPlayersOwnLists) {
    startInArena("Soldier", {.players = 2});
    gc->sessionDataBig->loadoutsForMachine1 = {"Pistol"};
    // With no starting items to draw from, the first player's stock stays at the one pistol and is
    // not filled up to five.
    gc->sessionDataBig->characterStartingItems1 = {};
    gc->sessionDataBig->loadoutsForMachine2 = {"Knife", "Banana", "Beer"};
    // None of these is in the second loadout, so all five are candidates for the two places left
    // after its three items.
    gc->sessionDataBig->characterStartingItems2 = {"Lockpick", "Cigarettes", "HamSandwich", "Fud", "Wrench"};
    const Ref<LoadoutMachine> machine = spawnObject("LoadoutMachine", at(2, 2)).as<LoadoutMachine>();
    ASSERT_TRUE(machine);
    ASSERT_TRUE(runUntil([&] { return machine->inventory2->filledSpecialInv; }, 2s));

    // Lists the names in slot order and skips the records of free slots, which have an empty name.
    const auto namesIn = [](Ref<InvDatabase> stock) {
        List<std::string> names;
        for (const Shared<InvItem>& item : stock->InvItemList) {
            if (!item->invItemName.empty()) {
                names.add(item->invItemName);
            }
        }
        return names;
    };
    EXPECT_EQ(namesIn(machine->inventory1), List<std::string>{"Pistol"});
    const List<std::string> second = namesIn(machine->inventory2);
    ASSERT_EQ(second.size(), 5);
    EXPECT_EQ(second[0], "Knife");
    EXPECT_EQ(second[1], "Banana");
    EXPECT_EQ(second[2], "Beer");
    for (int index = 3; index < 5; ++index) {
        EXPECT_TRUE(oneOf(second[index], {"Lockpick", "Cigarettes", "HamSandwich", "Fud", "Wrench"})) << second[index];
    }
}

}  // namespace
}  // namespace gorvanth
