// Dragging items about the backpack with a finger on the phone, and with a pad through the selection.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/window/screen.h"
#include "hud/inventory/inv_interface.h"
#include "hud/inventory/inv_slot.h"
#include "hud/inventory/slot_drag_joy.h"
#include "hud/inventory/slot_drag_layer.h"
#include "hud/main_gui.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "support/game_test.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

using engine::Input;
using engine::TouchEvent;
using engine::TouchPhase;

// The tests start with the phone's backpack open, auto-sorting off and two items in it: 2 bananas
// and a pistol. They drive the drag layer through its own handlers for pressing, entering, leaving
// and releasing a slot; just the test of a finger over the tooltip posts touch events.
class SlotDragTest : public GameTest {
protected:
    Ref<Agent> player;
    Shared<InvItem> banana;
    Shared<InvItem> pistol;

    void SetUp() override {
        GameTest::SetUp();
        player = startInArena("Soldier", {.edition = Edition::Phone});
        // With sorting off, an item's place in InvItemList is also the number of the slot that
        // shows it. slot(indexOf(item)) relies on that in the tests below.
        gc->autoSortInventory = false;
        player->inventory->ClearInventory(true);
        banana = give(player, "Banana", 2);
        pistol = give(player, "Pistol");
        player->mainGUI->SetInterfaceActive("Inventory", true);
        player->mainGUI->openedInventory = true;
        runFrames(2);
    }

    SlotDragLayer& layer() const { return *SlotDragLayer::Instance; }
    Ref<InvSlot> slot(int number) const { return player->mainGUI->invInterface->Slots[number]; }
    int indexOf(const Shared<InvItem>& item) const { return player->inventory->InvItemList.indexOf(item); }

    void press(int number) { layer().PressedSlot(slot(number), {100, 100}); }
};

TEST_F(SlotDragTest, HoldingInPlaceStartsTheDragAndMovingOntoAnotherSlotStartsItAtOnce) {
    ASSERT_TRUE(SlotDragLayer::Instance);
    const int from = indexOf(banana);
    press(from);
    // A press shows the layer at once, but the drag waits: it is still off after 0.3 s and on
    // after 0.7 s in all, so the hold time lies between the two.
    EXPECT_TRUE(layer().node()->activeSelf());
    EXPECT_FALSE(layer().dragging);
    EXPECT_EQ(layer().textActionType->text, "");
    runFor(0.3s);
    EXPECT_FALSE(layer().dragging);
    runFor(0.4s);
    EXPECT_TRUE(layer().dragging);
    EXPECT_TRUE(layer().icon->enabled());

    press(from);
    // The action text follows what lies under the finger: an occupied slot offers an exchange, the
    // empty slot 10 a move, no slot a drop, and the tooltip a sort. The handlers set it at once,
    // with no frame run in between.
    layer().EnterSlot(slot(indexOf(pistol)));
    EXPECT_EQ(layer().textActionType->text, gc->nameDB->GetName("DragToExchange", "Interface"));
    runFrames(1);
    EXPECT_TRUE(layer().dragging);
    layer().EnterSlot(slot(10));
    EXPECT_EQ(layer().textActionType->text, gc->nameDB->GetName("DragToMove", "Interface"));
    layer().ExitSlot(slot(10));
    EXPECT_EQ(layer().textActionType->text, gc->nameDB->GetName("DragToDrop", "Interface"));
    layer().SetOnTooltip(true);
    EXPECT_EQ(layer().textActionType->text, gc->nameDB->GetName("DragToSort", "Interface"));
}

TEST_F(SlotDragTest, LettingGoExchangesMovesOrLeavesTheBackpackAsItWas) {
    const int bananaAt = indexOf(banana);
    const int pistolAt = indexOf(pistol);
    press(bananaAt);
    layer().EnterSlot(slot(bananaAt));
    layer().ReleaseSlot(slot(bananaAt));
    EXPECT_EQ(indexOf(banana), bananaAt);
    EXPECT_FALSE(layer().node()->activeSelf());

    press(bananaAt);
    layer().EnterSlot(slot(pistolAt));
    // The slot entered last is the destination, but the release must come from the slot that was
    // pressed. Releasing the pistol's slot leaves both items in place and the drag alive, so the
    // next release can still make the exchange.
    layer().ReleaseSlot(slot(pistolAt));
    EXPECT_EQ(indexOf(banana), bananaAt) << "only the origin slot's release counts";
    layer().ReleaseSlot(slot(bananaAt));
    EXPECT_EQ(indexOf(banana), pistolAt);
    EXPECT_EQ(indexOf(pistol), bananaAt);

    // The exchange has put the banana at pistolAt, so its place is looked up afresh; bananaAt now
    // holds the pistol.
    press(indexOf(banana));
    layer().EnterSlot(slot(12));
    layer().ReleaseSlot(slot(indexOf(banana)));
    EXPECT_EQ(indexOf(banana), 12);
}

TEST_F(SlotDragTest, LettingGoAwayFromTheSlotsDropsTheItemAndOverTheTooltipSorts) {
    press(indexOf(pistol));
    layer().ExitSlot(slot(indexOf(pistol)));
    // An empty reference stands for a finger over no slot at all, and the release that follows
    // drops the pistol.
    layer().EnterSlot({});
    layer().ReleaseSlot(slot(indexOf(pistol)));
    EXPECT_FALSE(player->inventory->HasItem("Pistol"));

    // A place far from the front makes the sort visible. The banana is dragged to 15, and sorting
    // brings it back to 0 because it is the one item left once the pistol has been dropped.
    const int far = 15;
    press(indexOf(banana));
    layer().EnterSlot(slot(far));
    layer().ReleaseSlot(slot(indexOf(banana)));
    ASSERT_EQ(indexOf(banana), far);
    runFrames(1);
    press(far);
    layer().SetOnTooltip(true);
    layer().ReleaseSlot(slot(far));
    EXPECT_EQ(indexOf(banana), 0);
    EXPECT_TRUE(player->inventory->HasItem("Banana"));
}

TEST_F(SlotDragTest, TheTooltipOfADroppedItemGoesWithIt) {
    InvInterface& screen = *player->mainGUI->invInterface;
    const int from = indexOf(pistol);
    player->mainGUI->FakeSelectNewSelection(slot(from)->mySelectable);
    const std::string name = gc->nameDB->GetName("Pistol", "Item");
    // Without this check the last expectation could pass on a tooltip that had never been filled.
    ASSERT_EQ(screen.tooltipText0[0]->text, name);
    press(from);
    layer().ExitSlot(slot(from));
    layer().ReleaseSlot(slot(from));
    ASSERT_FALSE(player->inventory->HasItem("Pistol"));
    runFrames(2);
    EXPECT_EQ(screen.tooltipText0[0]->text, "") << "the tooltip no longer tells of the dropped item";
}

TEST_F(SlotDragTest, AFingerThatDragsAnItemOverThePhonesTooltipSortsWhereItLetsGo) {
    // Opened as the bag's button opens it, so that the tooltip slides in above the grid.
    player->mainGUI->openedInventory = false;
    player->mainGUI->ShowInventory({});
    // The tooltip must have finished sliding before its middle is measured, or the touch posted
    // there later would miss it.
    runFor(1s);
    const int from = indexOf(banana);
    player->mainGUI->FakeSelectNewSelection(slot(from)->mySelectable);
    runFrames(2);
    const Ref<Node> tooltip = player->mainGUI->invInterface->tooltip;
    ASSERT_TRUE(tooltip && tooltip->activeInHierarchy()) << "the phone's tooltip tells of the selected banana";
    const Vec2 over = middleOf(tooltip);
    ASSERT_TRUE((Rect{0, 0, engine::Screen::size().x, engine::Screen::size().y}.contains(over)));
    press(from);
    // Slot 10 becomes the target first, so the empty targetSlot checked below shows that the
    // tooltip took the target away.
    layer().EnterSlot(slot(10));
    // A second finger stands for the dragging one: what counts is where it is, over the tooltip and off it.
    Input::post(TouchEvent{.finger = 2, .phase = TouchPhase::Began, .position = over});
    runFrames(1);
    EXPECT_TRUE(layer().onTooltip);
    EXPECT_FALSE(layer().targetSlot) << "over the tooltip no slot is the target";
    EXPECT_EQ(layer().textActionType->text, gc->nameDB->GetName("DragToSort", "Interface"));
    // The finger lifts at the same point, so it is the end of the touch, not a move, that clears
    // onTooltip.
    Input::post(TouchEvent{.finger = 2, .phase = TouchPhase::Ended, .position = over});
    runFrames(1);
    EXPECT_FALSE(layer().onTooltip) << "the finger left the tooltip";
}

TEST_F(SlotDragTest, ThePadControlPicksUpAtOnceAndFollowsTheSelection) {
    ASSERT_TRUE(SlotDragJoy::Instance);
    SlotDragJoy& joy = *SlotDragJoy::Instance;
    joy.node()->setActive(true);
    EXPECT_EQ(joy.mainGUI, gc->mainGUI);
    layer().PressedSlot(slot(indexOf(banana)), {0, 0});
    // Turning the drag on directly skips the hold that a finger needs.
    layer().SetDragging(true);
    EXPECT_TRUE(layer().dragging);
    layer().UpdateDragSlot(slot(7));
    EXPECT_EQ(layer().targetSlot, slot(7));
    // Clearing the flag is enough: within a frame the pad control switches its own node off.
    player->mainGUI->openedInventory = false;
    runFrames(1);
    EXPECT_FALSE(joy.node()->activeSelf());
}

}  // namespace
}  // namespace gorvanth
