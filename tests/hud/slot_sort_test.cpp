// The sorted view of a backpack: toolbar items keep or take their toolbar places, everything else groups by kind.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "hud/inventory/inv_interface.h"
#include "hud/inventory/inv_slot.h"
#include "hud/main_gui.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

constexpr int kToolbar = 20;

class SlotSortTest : public GameTest {
protected:
    Ref<Agent> player;
    InvDatabase* bag = nullptr;

    void SetUp() override {
        GameTest::SetUp();
        player = startInArena("Soldier");
        bag = &*player->inventory;
        bag->ClearInventory(true);
    }

    /// An item record of that kind, put straight into the bag's list at `place`.
    Shared<InvItem> put(int place, std::string name, std::string itemType, bool toolbar, int pin = -1) {
        const Shared<InvItem> item = makeShared<InvItem>();
        item->invItemName = std::move(name);
        item->itemType = std::move(itemType);
        item->goesInToolbar = toolbar;
        item->autoSortToolbarSlot = pin;
        bag->InvItemList[place] = item;
        return item;
    }

    /// The names in the sorted view, a blank place as "".
    List<std::string> sorted() {
        player->mainGUI->invInterface->Slots[0]->SortItems();
        List<std::string> names;
        for (const Shared<InvItem>& item : bag->sortedItemList) {
            names.add(item ? item->invItemName : "");
        }
        return names;
    }
};

TEST_F(SlotSortTest, PinnedToolbarItemsKeepTheirPlacesAndTheOthersFillTheGapsInBagOrder) {
    put(0, "Food1", "Food", false);
    put(1, "Tool1", "Tool", true);
    put(2, "Pin4", "Tool", true, 4);
    put(3, "Tool2", "Tool", true);
    put(4, "Pin0", "Tool", true, 0);
    put(5, "Pin2", "Tool", true, 2);
    put(6, "Gun1", "WeaponProjectile", false);
    const List<std::string> names = sorted();
    EXPECT_EQ(names[kToolbar + 0], "Pin0");
    EXPECT_EQ(names[kToolbar + 1], "Tool1");
    EXPECT_EQ(names[kToolbar + 2], "Pin2");
    EXPECT_EQ(names[kToolbar + 3], "Tool2");
    EXPECT_EQ(names[kToolbar + 4], "Pin4");
    EXPECT_EQ(bag->InvItemList[1]->autoSortToolbarSlot, 1) << "pinned where it was put";
    EXPECT_EQ(bag->InvItemList[3]->autoSortToolbarSlot, 3);
    // Food sorts ahead of guns, whatever the bag's order.
    EXPECT_EQ(names[0], "Food1");
    EXPECT_EQ(names[1], "Gun1");
    EXPECT_EQ(names[2], "");
}

TEST_F(SlotSortTest, ToolbarItemsBeyondFiveLeadTheGridAndTwoPinsToOnePlaceShowOnlyTheFirst) {
    for (int i = 0; i < 7; ++i) {
        put(i, "Tool" + std::to_string(i), "Tool", true);
    }
    put(7, "Melee", "WeaponMelee", false);
    put(8, "Loaded", "Tool", false)->weaponToBeLoaded = true;
    put(9, "Gun", "WeaponProjectile", false);
    List<std::string> names = sorted();
    for (int j = 0; j < 5; ++j) {
        EXPECT_EQ(names[kToolbar + j], "Tool" + std::to_string(j));
    }
    EXPECT_EQ(names[0], "Tool5");
    EXPECT_EQ(names[1], "Tool6");
    // A loaded weapon of another type goes with the guns, and guns before melee weapons.
    EXPECT_EQ(names[2], "Loaded");
    EXPECT_EQ(names[3], "Gun");
    EXPECT_EQ(names[4], "Melee");

    bag->ClearInventory(true);
    put(0, "First", "Tool", true, 1);
    put(1, "Second", "Tool", true, 1);
    put(2, "TooFar", "Tool", true, 7);
    put(3, "Nothing", "Tool", false);
    names = sorted();
    EXPECT_EQ(names[kToolbar + 1], "First");
    for (const char* hidden : {"Second", "TooFar", "Nothing"}) {
        EXPECT_FALSE(names.contains(hidden)) << hidden;
    }
}

TEST_F(SlotSortTest, AFullGridSpillsIntoTheToolbarPlacesLeftBlank) {
    for (int i = 0; i < 22; ++i) {
        put(i, "Food" + std::to_string(i), "Food", false);
    }
    for (int j = 0; j < 3; ++j) {
        put(22 + j, "Pin" + std::to_string(j), "Tool", true, j);
    }
    const List<std::string> names = sorted();
    EXPECT_EQ(names[19], "Food19");
    EXPECT_EQ(names[kToolbar + 2], "Pin2");
    EXPECT_EQ(names[23], "Food20");
    EXPECT_EQ(names[24], "Food21");
}

// Until the screen first sorts it, a view is the gaps that the inventory was built with: each item put there takes a
// gap of its own, and the gaps left stay nameless and unplaced, on a player's view as on anyone's.
TEST_F(SlotSortTest, TheViewsStartAsGapsAndWhatIsPutInOneLeavesTheOthersBlank) {
    const Ref<Agent> thief = spawnAgent("Thief", at(4));
    bag->sortedItemList.clear();
    bag->sortedUseItemList.clear();
    bag->createdInventory = false;
    bag->CreateInventory();
    const int total = bag->playerInvSlots + bag->toolbarSlots;
    for (InvDatabase* inventory : {bag, &*thief->inventory}) {
        for (const List<Shared<InvItem>>* view : {&inventory->sortedItemList, &inventory->sortedUseItemList}) {
            ASSERT_EQ(view->size(), total);
            EXPECT_EQ(view->count([](const Shared<InvItem>& item) { return !item->IsEmpty(); }), 0);
        }
    }

    ASSERT_TRUE(InvSlot::autoSort && bag->invInterface) << "the bag is shown sorted";
    const Shared<InvItem> wrench = bag->AddItem("Wrench", 1);
    const Shared<InvItem> crowbar = bag->AddItem("Crowbar", 1);
    const List<Shared<InvItem>>& view = bag->sortedItemList;
    ASSERT_EQ(view[0], wrench);
    ASSERT_EQ(view[1], crowbar);
    bag->MoveItemToToolbarSlot(1, kToolbar + 2);
    EXPECT_EQ(view[kToolbar + 2], crowbar);
    EXPECT_EQ(crowbar->autoSortToolbarSlot, 2);
    for (int place = 2; place < total; ++place) {
        if (place != kToolbar + 2) {
            EXPECT_TRUE(view[place]->IsEmpty()) << place;
            EXPECT_EQ(view[place]->autoSortToolbarSlot, -1) << place;
            EXPECT_FALSE(view[place]->agent) << place;
        }
    }
}

}  // namespace
}  // namespace gorvanth
