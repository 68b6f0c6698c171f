// A player's inventory screen: its grids, the slots' drawing and the sorted view.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hud/inventory/inv_interface.h"
#include "hud/inventory/inv_slot.h"
#include "hud/main_gui.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

class InventoryScreenTest : public GameTest {
protected:
    Ref<Agent> player;

    void SetUp() override {
        GameTest::SetUp();
        player = startInArena("Soldier");
    }

    InvInterface& screen() const { return *player->mainGUI->invInterface; }

    Ref<InvSlot> slotNamed(std::string_view name) const {
        return screen().Slots.find([&](const Ref<InvSlot>& slot) { return slot->node()->name == name; });
    }

    /// Shows the panel the way opening the inventory does, and lets its slots redraw.
    void openInventory() {
        player->mainGUI->SetInterfaceActive("Inventory", true);
        player->mainGUI->openedInventory = true;
        runFrames(2);
    }
};

TEST_F(InventoryScreenTest, AKeyboardPlayerGetsTwentySlotsAndAToolbarOfFiveNumberedOneToFive) {
    ASSERT_EQ(player->controllerTypeSpecific, "Keyboard");
    const List<Ref<InvSlot>>& slots = screen().Slots;
    EXPECT_EQ(slots.count([](const Ref<InvSlot>& slot) { return slot->slotType == "Player"; }), 20);
    EXPECT_EQ(screen().numSlotCols, 4);
    for (int j = 0; j < 5; ++j) {
        const Ref<InvSlot> toolbar = slotNamed("ToolbarSlot (" + std::to_string(j) + ")");
        ASSERT_TRUE(toolbar);
        EXPECT_EQ(toolbar->slotType, "Toolbar");
        EXPECT_EQ(toolbar->slotNumber, 20 + j);
        EXPECT_EQ(toolbar->totalSlotNumber, 15 + j);
        EXPECT_EQ(toolbar->realTotalSlotNumber, 20 + j);
        EXPECT_EQ(toolbar->toolbarNumText->text, std::to_string(j + 1));
    }
    const Ref<InvSlot> corner = slotNamed("InvSlot (4.5)");
    ASSERT_TRUE(corner);
    EXPECT_EQ(corner->slotNumber, 19);
    EXPECT_EQ(corner->node()->localPosition(), Vec3(192, 110 - 3 * 80, 0));
    EXPECT_EQ(screen().firstNPCChestSlot, 25);
    EXPECT_EQ(screen().firstChestSlot, 25 + player->inventory->npcInvSlots);
    EXPECT_EQ(player->mainGUI->AllSlots.size() >= slots.size(), true);
    EXPECT_EQ(screen().ItemButtonList.size(), 4);
}

TEST_F(InventoryScreenTest, ASlotDrawsItsItemsIconAndCount) {
    gc->autoSortInventory = false;
    player->inventory->ClearInventory(true);
    const Shared<InvItem> bananas = give(player, "Banana", 3);
    openInventory();
    const int index = player->inventory->InvItemList.indexOf(bananas);
    ASSERT_GE(index, 0);
    const Ref<InvSlot> slot = screen().Slots[index];
    EXPECT_EQ(slot->item, bananas);
    EXPECT_TRUE(slot->itemImage->enabled());
    EXPECT_EQ(slot->itemImage->sprite, bananas->itemIcon);
    EXPECT_EQ(slot->itemText->text, "3");
    const Ref<InvSlot> empty = screen().Slots[index + 1];
    EXPECT_FALSE(empty->item);
    EXPECT_FALSE(empty->itemImage->enabled());
}

}  // namespace
}  // namespace gorvanth
