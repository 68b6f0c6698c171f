// Moving the selection through the inventory, the chest view, the button bubble and the character grid.
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/selectable.h"
#include "hud/inventory/inv_interface.h"
#include "hud/inventory/inv_slot.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_notification.h"
#include "hud/world_space_gui.h"
#include "input/player_control.h"
#include "level/spawner_main.h"
#include "menus/lists/button_helper.h"
#include "support/game_test.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

// Each test gets one Soldier in the arena. Most of them place the selection by hand and ask where
// a single step leads, which keeps a failure tied to one slot and one direction.
class NavigationTest : public GameTest {
protected:
    Ref<Agent> player;
    // Borrowed from the player's own reference and null until SetUp has run.
    MainGUI* gui = nullptr;

    void SetUp() override {
        GameTest::SetUp();
        player = startInArena("Soldier");
        gui = &*player->mainGUI;
        // The floor's banner holds the keys of the panels while it is up.
        ASSERT_TRUE(runUntil([] { return gc->questNotification->showedLevelStart; }, 6s));
    }

    Ref<Selectable> slot(int index) const { return gui->invInterface->Slots[index]->get<Selectable>(); }
    // Gives -1 both for no selectable and for one that carries no InvSlot, such as a button, so a
    // step that leads nowhere fails as a plain number mismatch and not as a null access.
    int indexOf(const Ref<Selectable>& selectable) const {
        const Ref<InvSlot> found = selectable ? selectable->get<InvSlot>() : Ref<InvSlot>();
        return found ? gui->invInterface->Slots.indexOf(found) : -1;
    }
    /// Where one step leads from a slot.
    int from(int index, std::string dir) {
        // Overwrites the selection on every call and reads the answer from the return value, so
        // the rows of a table do not depend on each other's order.
        gui->curSelected = slot(index);
        return indexOf(gui->findSelectable(std::move(dir)));
    }
};

// One expected step. The numbers are indices into Slots, except in the character grid's test,
// where they count from the grid's first cell.
struct Row {
    int from;
    const char* dir;
    int to;
};

TEST_F(NavigationTest, TheInventoryGridWrapsToTheToolbarRowAndStopsAtItsEdges) {
    // The bag is five wide, so 7 goes north to 2 and south to 12. Slots 20 to 24 are the toolbar
    // row and lie north of the top row: 2 leads up to 22 and 22 back down to 2. The outer edges
    // return the slot itself, as 4 does going east.
    const Row rows[] = {
        {2, "N", 22}, {22, "S", 2}, {17, "S", 17}, {22, "N", 22}, {7, "N", 2},   {7, "S", 12},
        {4, "E", 4},  {3, "E", 4},  {5, "W", 5},   {6, "W", 5},   {20, "W", 20}, {21, "W", 20},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(from(row.from, row.dir), row.to) << row.from << " " << row.dir;
    }
    // A real slot is selected first, so the empty result comes from the word and not from a
    // missing selection.
    gui->curSelected = slot(3);
    EXPECT_FALSE(gui->findSelectable("Up")) << "a word that is no direction leads nowhere";
}

TEST_F(NavigationTest, WithAChestOpenTheRightEdgeLeadsIntoTheChestAndBack) {
    WorldSpaceGUI& world = *player->worldSpaceGUI;
    InvInterface& screen = *gui->invInterface;
    world.openedChest = true;
    const int first = screen.firstChestSlot;
    EXPECT_EQ(from(4, "E"), first);
    // Must be checked before a player slot is recorded below, since the recorded slot then takes
    // the place of 24.
    EXPECT_EQ(from(first, "W"), 24) << "with no player slot recorded the way back is slot 24";
    gui->lastSelectedPlayerSlotChest = slot(9);
    EXPECT_EQ(from(first, "W"), 9);
    EXPECT_EQ(from(first, "E"), first + 1);
    EXPECT_EQ(from(first + 2, "E"), first + 2) << "player 1 stays at the chest's right end";
    gui->curSelected = slot(first);
    EXPECT_EQ(gui->findSelectable("S"), world.takeAllButton->get<Selectable>());
    world.openedChest = false;
}

// With four players the take-all button sits between each player's grid and the chest: below the chest for the top
// seats, whose grids stand above it, and above it for the bottom seats.
TEST_F(GameTest, WithFourPlayersEveryPadReachesTheChestsTakeAllButton) {
    startInArena("Soldier", {.players = 4});
    for (int seat = 1; seat <= 4; ++seat) {
        SCOPED_TRACE(seat);
        MainGUI& gui = *gc->mainGUIOf(seat);
        WorldSpaceGUI& world = *gui.agent->worldSpaceGUI;
        const List<Ref<InvSlot>>& slots = gui.invInterface->Slots;
        const Ref<Selectable> takeAll = world.takeAllButton->get<Selectable>();
        // The middle one of the chest's three columns.
        const Ref<Selectable> chestSlot = slots[gui.invInterface->firstChestSlot + 1]->get<Selectable>();
        world.openedChest = true;
        gui.curSelected = chestSlot;
        EXPECT_EQ(gui.findSelectable("S"), takeAll);
        gui.curSelected = takeAll;
        // The way back from the button goes by this record, which is set by hand because the
        // selection was too. South and north are expected alike for every seat, wherever its
        // button is drawn.
        gui.lastSelectedChestSlot = chestSlot;
        EXPECT_EQ(gui.findSelectable("N"), chestSlot);
        world.openedChest = false;
    }
}

TEST_F(NavigationTest, ThePeoplesChestRowIsFiveWideAndLeadsBackWestToThePlayersGrid) {
    WorldSpaceGUI& world = *player->worldSpaceGUI;
    world.openedNPCChest = true;
    const int first = gui->invInterface->firstNPCChestSlot;
    // Unlike the chest with the take-all button, this row has nothing above or below it, so north
    // and south stay on the same slot.
    const Row rows[] = {
        {first, "W", 24},
        {first + 1, "E", first + 2},
        {first + 3, "W", first + 2},
        {first + 4, "E", first + 4},
        {first + 2, "N", first + 2},
        {first + 2, "S", first + 2},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(from(row.from, row.dir), row.to) << row.from << " " << row.dir;
    }
    gui->lastSelectedPlayerSlotChest = slot(9);
    EXPECT_EQ(from(first, "W"), 9);
    world.openedNPCChest = false;
}

TEST_F(NavigationTest, TheMovementKeysWalkTheButtonBubbleAroundItsEnds) {
    WorldSpaceGUI& world = *player->worldSpaceGUI;
    const Ref<ObjectReal> crate = gc->spawnerMain->spawnObjectReal(at(0, 2), {}, "Crate", {});
    // Three keys make four buttons: indices 0 to 2 for these and index 3 for Done.
    List<std::string> keys{"A", "B", "C"};
    world.ShowObjectButtons(crate->go, keys, {}, {});
    ASSERT_TRUE(world.openedObjectButtons);
    const auto button = [&world](int index) { return world.ObjectButtonRealList[index]->selectable; };
    ASSERT_EQ(gui->curSelected, button(0));
    // Both flags are cleared before each step, so that the direction counts as a new press and not
    // as one still held.
    gui->alreadyPressing = false;
    gui->alreadyPressing2 = false;
    gc->playerControl->analogNEWSDir[0] = "N";
    gui->KeyboardNav();
    EXPECT_EQ(gui->curSelected, button(3)) << "up from the top button is the last one, Done";
    gc->playerControl->analogNEWSDir[0] = "S";
    gui->alreadyPressing = false;
    gui->alreadyPressing2 = false;
    gui->KeyboardNav();
    EXPECT_EQ(gui->curSelected, button(0)) << "down from the last is the first again";
    gc->playerControl->analogNEWSDir[0] = "None";
    world.HideObjectButtons();
}

TEST_F(NavigationTest, APadMovesTheSelectionOnceForEachStepOfItsDirection) {
    player->controllerType = "Gamepad";
    gui->ShowInventory({});
    runFor(0.3s);
    // Selected only after the inventory has had time to open, so the step starts from 7 whatever
    // opening it selected.
    gui->curSelected = slot(7);
    gc->playerControl->analogNEWSDir[0] = "S";
    gui->GamepadNav();
    EXPECT_EQ(indexOf(gui->curSelected), 12);
    EXPECT_EQ(gui->lastSelectedSlot, slot(12));
    EXPECT_EQ(gui->lastSelectedPlayerSlot, slot(12));

    // The direction is still south from the step above, so an opaque inventory would move on from
    // 12 to 17.
    gui->invInterface->transparentInventory = true;
    gui->alreadyPressing = false;
    gui->alreadyPressing2 = false;
    gui->GamepadNav();
    EXPECT_EQ(indexOf(gui->curSelected), 12) << "the first press only makes the inventory opaque";
    EXPECT_FALSE(gui->invInterface->transparentInventory);
    gc->playerControl->analogNEWSDir[0] = "None";
    player->controllerType = "Keyboard";
}

// The grid's map goes by the cells' numbers, eight to a row, wherever the grid stands in the player's list of slots,
// which is further up for a player whose bag is the keyboard's than for one on a pad.
TEST_F(NavigationTest, TheCharacterGridKeepsToItsRowsAndColumns) {
    const List<Ref<InvSlot>>& slots = gui->invInterface->Slots;
    const int first = slots.findIndex([](const Ref<InvSlot>& cell) { return cell->slotType == "CharacterSelect"; });
    ASSERT_GE(first, 0);
    // Shows that the 48 cells, six rows of eight, lie in one unbroken run, which adding an offset
    // to the first index relies on.
    ASSERT_EQ(slots[first + 47]->slotNumber, 47);
    // North and south move by eight: 24 to 16, 37 to 45. From 42 that would be 50, past the last
    // cell 47, so it stays. The left edge differs by row: 0 and 16 stay, while 24 steps back to
    // 23, the end of the row above.
    const Row rows[] = {
        {24, "W", 23}, {16, "W", 16}, {0, "W", 0},   {24, "N", 16}, {7, "E", 7},
        {6, "E", 7},   {1, "N", 1},   {42, "S", 42}, {37, "S", 45},
    };
    for (const Row& row : rows) {
        // As the first index is at least 0, a step that leads nowhere, reported as -1, can never
        // match an expected cell.
        EXPECT_EQ(from(first + row.from, row.dir), first + row.to) << row.from << " " << row.dir;
    }
}

}  // namespace
}  // namespace gorvanth
