// A player's inventory screen: its grids, the slots' drawing and the sorted view.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/sprites/sprite_sources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/theme.h"
#include "engine/ui/widgets/button.h"
#include "engine/window/screen.h"
#include "hud/inventory/inv_interface.h"
#include "hud/inventory/inv_slot.h"
#include "hud/main_gui.h"
#include "input/touch/mobile_controller_manager.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "menus/characters/character_select.h"
#include "menus/characters/save_character_data.h"
#include "save/settings_save_data.h"
#include "support/game_test.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

// Plays a running game to check what a player's bag shows and what clicks, key presses, touches
// and item buttons do to it. The keyboard cases share this fixture, which starts a Soldier with
// sorting and automatic equipping off; the phone, pad and sorted-bag cases start games of their
// own. A typical case empties the bag, gives it a few items, opens the panel and runs frames so
// that the slots redraw. It then goes from an item's index in InvItemList to its slot, acts on
// that slot, and compares the bag, the cursor's carried item and the floor.
class InventoryScreenTest : public GameTest {
protected:
    Ref<Agent> player;

    void SetUp() override {
        GameTest::SetUp();
        // The slots show the bag in its own order, and a new weapon stays in it until it is chosen.
        startSettings = [](SettingsSaveData& settings) {
            settings.autoSortInventory = false;
            settings.autoEquipWeapons = false;
        };
        // The settings hook has to be stored before this call, because the game started here is
        // the one that it is meant to set up. Stored later, it would leave this game's bag with
        // whatever sorting and equipping it started with.
        player = startInArena("Soldier");
    }

    InvInterface& screen() const { return *player->mainGUI->invInterface; }

    // The match is on the node's exact name, and the first slot that bears it is returned. Callers
    // assert the result before reading it, since a name that no slot bears gives an empty
    // reference.
    Ref<InvSlot> slotNamed(std::string_view name) const {
        return screen().Slots.find([&](const Ref<InvSlot>& slot) { return slot->node()->name == name; });
    }

    /// Shows the panel the way opening the inventory does, and lets its slots redraw.
    void openInventory() {
        // The panel is made active and the flag is set by hand, since no key press or
        // ToggleInventory runs here to do both. The two frames after them matter as well: colours,
        // sprites and texts read straight after this helper are those of the redrawn slots.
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
    // The three numbers of a toolbar slot are not interchangeable. For j = 2, the slot labelled 3,
    // slotNumber is 22 and realTotalSlotNumber is 22, but totalSlotNumber is 17. Code that indexes
    // by one of them must not be handed another.
    for (int j = 0; j < 5; ++j) {
        const Ref<InvSlot> toolbar = slotNamed("ToolbarSlot (" + std::to_string(j) + ")");
        ASSERT_TRUE(toolbar);
        EXPECT_EQ(toolbar->slotType, "Toolbar");
        EXPECT_EQ(toolbar->slotNumber, 20 + j);
        EXPECT_EQ(toolbar->totalSlotNumber, 15 + j);
        EXPECT_EQ(toolbar->realTotalSlotNumber, 20 + j);
        EXPECT_EQ(toolbar->toolbarNumText->text, std::to_string(j + 1));
    }
    // The last of the twenty bag slots, numbered 0 to 19. It is the fifth in the fourth line, so
    // its number is 3 * 5 + 4 = 19, and it hangs three steps of 80 below the first line, at y =
    // 110 - 240 = -130.
    const Ref<InvSlot> corner = slotNamed("InvSlot (4.5)");
    ASSERT_TRUE(corner);
    EXPECT_EQ(corner->slotNumber, 19);
    EXPECT_EQ(corner->node()->localPosition(), Vec3(192, 110 - 3 * 80, 0));
    // The ranges follow one another: 0 to 19 is the bag, 20 to 24 the toolbar, and the NPC chest
    // starts at 25. The other chest starts after the NPC's npcInvSlots places, so a change to the
    // size of one range moves those behind it.
    EXPECT_EQ(screen().firstNPCChestSlot, 25);
    EXPECT_EQ(screen().firstChestSlot, 25 + player->inventory->npcInvSlots);
    EXPECT_EQ(player->mainGUI->AllSlots.size() >= slots.size(), true);
    EXPECT_EQ(screen().ItemButtonList.size(), 4);
}

TEST_F(GameTest, ThePadsSelectionBoxFramesTheBagSlotItStandsOn) {
    // The phone's touch acts as a pad for player 1; on the desktop player 2 plays with a pad, and with four players
    // the bag is drawn smaller.
    for (const auto& [options, seat] :
         {std::pair{StartOptions{.edition = Edition::Phone}, 1}, std::pair{StartOptions{.players = 2}, 2},
          std::pair{StartOptions{.players = 4}, 2}}) {
        // Each round starts its own game, and the seat picks whose screen is looked at: player 1
        // on the phone, player 2 in the two desktop games.
        startGame(options);
        MainGUI& gui = *gc->mainGUIOf(seat);
        gui.ShowInventory({});
        runFor(1s);
        InvInterface& screen = *gui.invInterface;
        ASSERT_TRUE(screen.selectionBoxMain && screen.selectionBoxMain->activeInHierarchy()) << seat;
        Ref<InvSlot> framed;
        for (const Ref<InvSlot> slot : screen.Slots) {
            // The framed slot is found by where the box stands, not by asking the screen which
            // slot it holds selected, so a box left behind by the selection is noticed. Slots that
            // are not active are passed over, as they could share a position without being seen.
            if (slot->slotType == "Player" && slot->node()->activeInHierarchy() &&
                distance(slot->node()->position().xy(), screen.selectionBoxMainTr->position().xy()) < 0.01F) {
                framed = slot;
            }
        }
        ASSERT_TRUE(framed) << "the box stands on a slot of the bag";
        const Rect box = screen.selectionBoxMain->get<RectNode>()->screenRect();
        const Rect slot = framed->node()->get<RectNode>()->screenRect();
        // The box may be as wide as the slot and up to three tenths wider: for a slot 60 pixels
        // wide, anything from 60 to 78 passes. With the centres below held to within one pixel,
        // the box cannot hug one side and stand off the other.
        EXPECT_GE(box.width, slot.width) << seat;
        EXPECT_LE(box.width, slot.width * 1.3F) << "the box hugs the slot rather than standing off it";
        EXPECT_NEAR(box.x + box.width / 2, slot.x + slot.width / 2, 1);
        EXPECT_NEAR(box.y + box.height / 2, slot.y + slot.height / 2, 1);
    }
}

// On the phone each hint of the bag stands beside the touch control that does it, drawn as that control, small and
// in its colour: Interact uses, Cancel closes and Attack, which drops the chosen item there, drops.
TEST_F(GameTest, ThePhonesBagHintsShowTheTouchControlsThatDoThem) {
    const Ref<Agent> player = startGame({.floor = 1, .edition = Edition::Phone});
    player->mainGUI->ShowInventory({});
    runFor(1s);
    const InvInterface& screen = *player->mainGUI->invInterface;
    // The third instruction image is left out, as none of the three controls named here belongs to
    // it. The colours are compared exactly, alpha included, so a change to a touch control's
    // colour has to be made here too.
    const std::tuple<const char*, Ref<Image>, Rgba> rows[] = {
        {"Interact uses", screen.instructionTextImage1, {60, 150, 90, 255}},
        {"Cancel closes", screen.instructionTextImage2, {120, 70, 70, 255}},
        {"Attack drops", screen.instructionTextImage4, {200, 60, 50, 255}},
    };
    for (const auto& [row, icon, colour] : rows) {
        ASSERT_TRUE(icon && icon->sprite && icon->enabled()) << row;
        const engine::SpriteImage& picture = icon->sprite->image();
        // The pixels lie row after row, so the middle one is at half the height times the width
        // plus half the width. In a picture of 64 by 64 that is 32 * 64 + 32 = 2080. The control's
        // picture must therefore show its plain colour at that very pixel, with no glyph drawn
        // over it.
        EXPECT_EQ(picture.pixels[(picture.height / 2) * picture.width + picture.width / 2], colour) << row;
    }
}

TEST_F(InventoryScreenTest, ASlotDrawsItsItemsIconAndCount) {
    // Slots[i] shows InvItemList[i] only while the bag keeps its own order. The cases that step
    // from an item's index to a slot rest on this; in a sorted bag the same index could lead to a
    // different item, which is why the sorted cases look a slot up by its item's name.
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
    // The bananas are the only stack in the emptied bag, so the place after theirs is free. It
    // shows that a slot without an item switches its picture off and does not keep a blank one.
    const Ref<InvSlot> empty = screen().Slots[index + 1];
    EXPECT_FALSE(empty->item);
    EXPECT_FALSE(empty->itemImage->enabled());
}

// The box of a slot says what its entry is to the player: equipped red, blocked purple while the player is out of
// control, and, while a pad player carries an item, cyan with the can-use box where the two combine.
TEST_F(InventoryScreenTest, ASlotsColoursTellEquippedBlockedAndCombinable) {
    gc->autoSortInventory = false;
    player->inventory->ClearInventory(true);
    const Shared<InvItem> pistol = give(player, "Pistol");
    const Shared<InvItem> wrench = give(player, "Wrench");
    const Shared<InvItem> silencer = give(player, "Silencer");
    // Equipped before the panel opens, so that the first redraw already has the red mark to draw.
    // The equipped mark takes precedence over the other colours, which is what the checks on the
    // pistol's slot below rely on.
    player->inventory->EquipWeapon(pistol);
    openInventory();
    const List<Shared<InvItem>>& held = player->inventory->InvItemList;
    const Ref<InvSlot> pistolSlot = screen().Slots[held.indexOf(pistol)];
    const Ref<InvSlot> wrenchSlot = screen().Slots[held.indexOf(wrench)];
    const Color red = Color::bytes(255, 0, 0, 255);
    const Color grey = Color::bytes(160, 160, 160, 192);
    const Color cyan = Color::bytes(0, 160, 160, 192);
    const Color purple = Color::bytes(160, 0, 160, 192);
    const Color faded = Color::bytes(255, 255, 255, 40);
    EXPECT_EQ(pistolSlot->myImage->color, red);
    EXPECT_EQ(pistolSlot->myImage->sprite, pistolSlot->invBoxEquipped);
    EXPECT_EQ(wrenchSlot->myImage->color, grey);
    EXPECT_EQ(wrenchSlot->myImage->sprite, wrenchSlot->invBoxNormal);

    // The flag is set on the agent directly, and the slots take it up when they redraw, hence the
    // frames before the colours are read. Only the wrench changes: its box turns purple and its
    // picture fades to an alpha of 40 out of 255.
    player->outOfControl = true;
    runFrames(2);
    EXPECT_EQ(wrenchSlot->myImage->color, purple);
    EXPECT_EQ(wrenchSlot->itemImage->color, faded);
    EXPECT_EQ(pistolSlot->myImage->color, red) << "the equipped mark outlasts the loss of control";
    // No frame is run here; the first two frames in the loop below pick the change up. The purple
    // that the wrench shows there thus comes from the carried silencer and no longer from the loss
    // of control.
    player->outOfControl = false;

    // Carried by a pad player, the silencer fits the pistol and not the wrench; a keyboard player's carried item
    // colours no slot as a fit.
    for (const char* controller : {"Gamepad", "Keyboard"}) {
        player->controllerType = controller;
        screen().ShowDraggedItem(silencer);
        ASSERT_TRUE(screen().draggedInvItem) << controller;
        runFrames(2);
        const bool pad = std::string_view(controller) != "Keyboard";
        EXPECT_EQ(wrenchSlot->myImage->color, purple) << controller;
        EXPECT_EQ(pistolSlot->myImage->color, red) << controller << ": equipped, whatever it fits";
        // The sprite and the colour are chosen separately. While the silencer is carried the
        // pistol's box stays red, yet its sprite is the can-use box for a pad and the normal box
        // for a keyboard, not the equipped one it has at rest.
        EXPECT_EQ(pistolSlot->myImage->sprite, pad ? pistolSlot->invBoxCanUse : pistolSlot->invBoxNormal)
            << controller << ": no equipped box while an item is carried";
        screen().HideDraggedItem();
    }
    // As long as the pistol is equipped, red hides the cyan of a fit. Only with it put away does
    // the slot show the colour for an item that the carried one combines with.
    player->inventory->UnequipWeapon();
    player->controllerType = "Gamepad";
    screen().ShowDraggedItem(silencer);
    runFrames(2);
    EXPECT_EQ(pistolSlot->myImage->color, cyan);
    EXPECT_EQ(pistolSlot->itemImage->color, Color::bytes(255, 255, 255, 255));
    screen().HideDraggedItem();
    player->controllerType = "Keyboard";
}

TEST_F(InventoryScreenTest, UsingASlotEquipsAWeaponAndEatsFood) {
    gc->autoSortInventory = false;
    player->inventory->ClearInventory(true);
    const Shared<InvItem> pistol = give(player, "Pistol");
    const Shared<InvItem> bananas = give(player, "Banana", 2);
    // The loss of health makes room for the food to heal. At full health the bananas could not
    // raise it, and the last check would fail for a reason that has nothing to do with the slot.
    player->statusEffects->ChangeHealth(-30);
    openInventory();
    // A reference to the bag's own list and not a copy, so each indexOf below gives the item's
    // place at the moment of the click, even if an earlier use has moved things.
    const List<Shared<InvItem>>& held = player->inventory->InvItemList;
    screen().Slots[held.indexOf(pistol)]->UseSlot();
    EXPECT_EQ(player->inventory->equippedWeapon, pistol);
    const float before = player->health;
    screen().Slots[held.indexOf(bananas)]->UseSlot();
    EXPECT_EQ(bananas->invItemCount, 1);
    EXPECT_GT(player->health, before);
}

TEST_F(InventoryScreenTest, ACarriedItemThrownOutsideTheSlotsLandsOnTheFloor) {
    gc->autoSortInventory = false;
    player->inventory->ClearInventory(true);
    give(player, "Wrench");
    openInventory();
    const Ref<InvSlot> slot =
        screen().Slots[player->inventory->InvItemList.indexOf(player->inventory->FindItem("Wrench"))];
    // Stands in for the pointer hovering over the slot, which this test does not move there.
    // ExitSlot below ends the hover, so that the following mouse press counts as one outside the
    // slots and throws the item instead of laying it down.
    slot->overSlot = true;
    slot->ClickInvBox(nullptr, true);
    ASSERT_TRUE(screen().draggedInvItem);
    // A single item leaves the bag as soon as it is lifted, not when it lands. Between the two it
    // exists only on the cursor, so code that clears the cursor has to put the item somewhere
    // first.
    EXPECT_FALSE(player->inventory->HasItem("Wrench"));
    slot->ExitSlot();
    const int itemsBefore = gc->itemList.size();
    // The press and the release each get frames of their own. Posted within one frame they could
    // cancel out before the screen has looked at the button.
    mouseButton(0, true);
    runFrames(2);
    mouseButton(0, false);
    runFrames(2);
    EXPECT_FALSE(screen().draggedInvItem);
    EXPECT_FALSE(player->inventory->HasItem("Wrench"));
    EXPECT_EQ(gc->itemList.size(), itemsBefore + 1);
}

// One unit lifted off a stack and thrown lands alone on the floor; the rest of the stack stays in the bag.
TEST_F(InventoryScreenTest, AUnitLiftedOffAStackAndThrownLeavesTheRestInTheBag) {
    gc->autoSortInventory = false;
    player->inventory->ClearInventory(true);
    const Shared<InvItem> bananas = give(player, "Banana", 3);
    openInventory();
    const Ref<InvSlot> slot = screen().Slots[player->inventory->InvItemList.indexOf(bananas)];
    slot->overSlot = true;
    // Without a modifier key a click takes one unit: of three bananas, one goes to the cursor and
    // two stay in the bag.
    slot->ClickInvBox(nullptr, true);
    ASSERT_TRUE(screen().draggedInvItem);
    slot->ExitSlot();
    mouseButton(0, true);
    runFrames(2);
    mouseButton(0, false);
    runFrames(2);
    EXPECT_FALSE(screen().draggedInvItem);
    const Shared<InvItem> kept = player->inventory->FindItem("Banana");
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->invItemCount, 2);
    // Units are added up, not floor items, so the result tells one banana from a whole stack
    // thrown as one item. Entries of the list may be empty or carry no inventory item, and both
    // are tested before the name is read.
    int onTheFloor = 0;
    for (const Ref<Item> item : gc->itemList) {
        if (item && item->invItem && item->invItem->invItemName == "Banana") {
            onTheFloor += item->invItem->invItemCount;
        }
    }
    EXPECT_EQ(onTheFloor, 1);
}

// In a sorted bag a keyboard player's carried item cannot be laid on a taken place: it stays on the cursor, and goes
// into the first free place of the bag wherever it is laid down.
TEST_F(GameTest, InASortedBagACarriedItemStaysOnTheCursorOverATakenPlace) {
    // This case does not use the fixture above, so it stores its own hook, again before the game
    // starts. The check of InvSlot::autoSort further down makes sure that the setting has reached
    // the slots; without sorting, a click on a taken place would be a different case.
    startSettings = [](SettingsSaveData& settings) { settings.autoSortInventory = true; };
    const Ref<Agent> player = startInArena("Soldier");
    player->inventory->ClearInventory(true);
    give(player, "Wrench");
    give(player, "Banana", 2);
    player->mainGUI->SetInterfaceActive("Inventory", true);
    player->mainGUI->openedInventory = true;
    runFrames(2);
    ASSERT_TRUE(InvSlot::autoSort);
    const InvInterface& screen = *player->mainGUI->invInterface;
    // A slot is sought by the name of what it shows, since places in a sorted bag do not follow
    // the order of InvItemList. The type is part of the test so that a toolbar slot showing the
    // same item is not taken for the bag's.
    const auto slotOf = [&](std::string_view name) {
        return screen.Slots.find([&](const Ref<InvSlot>& slot) {
            return slot->slotType == "Player" && slot->item && slot->item->invItemName == name;
        });
    };
    const Ref<InvSlot> wrench = slotOf("Wrench");
    ASSERT_TRUE(wrench);
    wrench->ClickInvBox(nullptr, true);
    ASSERT_TRUE(screen.draggedInvItem);
    runFrames(2);
    // Looked up only after the wrench has been lifted and the slots redrawn, as the sorted view
    // may have closed the gap and moved the bananas to another place.
    const Ref<InvSlot> banana = slotOf("Banana");
    ASSERT_TRUE(banana);
    banana->ClickInvBox(nullptr, true);
    // The refused click must change nothing: the wrench is still carried and not in the bag, and
    // the bananas are still two. A swap, a merge or a drop would each break one of these three
    // checks.
    EXPECT_TRUE(screen.draggedInvItem);
    EXPECT_FALSE(player->inventory->HasItem("Wrench"));
    EXPECT_EQ(player->inventory->FindItem("Banana")->invItemCount, 2);
    const Ref<InvSlot> free = screen.Slots.find(
        [](const Ref<InvSlot>& slot) { return slot->slotType == "Player" && slot->slotNumber < 20 && !slot->item; });
    ASSERT_TRUE(free);
    free->ClickInvBox(nullptr, true);
    EXPECT_FALSE(screen.draggedInvItem);
    EXPECT_TRUE(player->inventory->HasItem("Wrench"));
}

TEST_F(InventoryScreenTest, ClickingAStackLiftsOneUnitAndPuttingItBackRestoresTheCount) {
    gc->autoSortInventory = false;
    player->inventory->ClearInventory(true);
    const Shared<InvItem> bananas = give(player, "Banana", 3);
    openInventory();
    const Ref<InvSlot> slot = screen().Slots[player->inventory->InvItemList.indexOf(bananas)];
    // The stack of three splits at once into one on the cursor and two in the bag, with no frame
    // in between. Putting the unit back merges it into the stack again, 1 + 2 = 3, and does not
    // open a second stack.
    slot->ClickInvBox(nullptr, true);
    ASSERT_TRUE(screen().draggedInvItem);
    EXPECT_EQ(screen().draggedInvItem->invItemCount, 1);
    EXPECT_EQ(bananas->invItemCount, 2);
    screen().PutDraggedItemBack();
    EXPECT_FALSE(screen().draggedInvItem);
    EXPECT_EQ(player->inventory->FindItem("Banana")->invItemCount, 3);
}

TEST_F(InventoryScreenTest, ATooltipGivesTheItemsNameDescriptionAndStats) {
    gc->autoSortInventory = false;
    player->inventory->ClearInventory(true);
    const Shared<InvItem> pistol = give(player, "Pistol");
    openInventory();
    const Ref<InvSlot> slot = screen().Slots[player->inventory->InvItemList.indexOf(pistol)];
    screen().ShowTooltip({}, slot);
    EXPECT_TRUE(screen().tooltipCanvas->enabled());
    EXPECT_EQ(screen().tooltipText0[0]->text, pistol->invItemRealName);
    const std::string& description = screen().tooltipText1[0]->text;
    // Searching backwards from position 0 can only match at the very start, so this asks whether
    // the text begins with the item's description. The figures are appended after it, and their
    // order is not fixed by this check.
    EXPECT_EQ(description.rfind(pistol->invItemDescription, 0), 0u);
    // For a gun invItemCount is the number of rounds left, not the number of guns. With 12 rounds
    // left of at most 30, the line would end in 12/30.
    EXPECT_NE(description.find(screen().ammoName + screen().colonColor + std::to_string(pistol->invItemCount) + "/" +
                               std::to_string(pistol->maxAmmo)),
              std::string::npos);
    EXPECT_EQ(screen().tooltipText2[0]->text, gc->nameDB->GetName("TooltipEquipKey", "Interface"));
    screen().HideTooltip();
    EXPECT_FALSE(screen().tooltipCanvas->enabled());
}

// The figures of a tooltip, by what the item is: a melee weapon's wear and damage, a thrown weapon's count, a syringe
// that says what is in it only once that is known, and a key that names its door only when it is a single key.
TEST_F(InventoryScreenTest, ATooltipsTitleAndFiguresSuitTheItem) {
    gc->autoSortInventory = false;
    openInventory();
    const InvInterface& tip = screen();
    // Builds a figure line just as the tooltip writes it: on a new line, with the label and the
    // colon in cyan and the value after them. The colour tag is part of the text compared, so a
    // change of colour in the tooltip has to be repeated here.
    const auto line = [&](std::string_view label, const std::string& value) {
        return "\n<color=#00ffff>" + std::string(label) + tip.colonColor + value;
    };
    struct Row {
        const char* item;
        int count;
        List<std::string> contents;
        std::string titleEnd;
        std::string inDescription;
    };
    player->inventory->ClearInventory(true);
    // The probes are there to be read: the expected wear and damage come from real items, so a
    // change to their figures in the item database does not break the test. They are cleared from
    // the bag before the first row, but the shared handles keep them readable.
    const Shared<InvItem> knifeProbe = give(player, "Knife");
    const Shared<InvItem> shurikenProbe = give(player, "Shuriken", 4);
    // Wear and damage are joined into one string, so the tooltip must write them directly after
    // one another and in this order.
    const std::string knifeLines = line(tip.durabilityName, std::to_string(knifeProbe->invItemCount) + "%") +
                                   line(tip.baseDamageName, std::to_string(knifeProbe->meleeDamage));
    // The first of the three damages that is not zero is the one shown: thrown first, then
    // touching, then other. With 0, 15 and 30 the tooltip gives 15. If all three are zero, no
    // damage line is expected at all, only the count.
    const int thrown = shurikenProbe->throwDamage != 0   ? shurikenProbe->throwDamage
                       : shurikenProbe->touchDamage != 0 ? shurikenProbe->touchDamage
                                                         : shurikenProbe->otherDamage;
    const std::string shurikenLines =
        line(tip.countName, "4") + (thrown != 0 ? line(tip.baseDamageName, std::to_string(thrown)) : "");
    // The marks are produced by count because two question marks followed by a closing parenthesis
    // form a trigraph in older C++, which would turn them into a different character inside a
    // literal.
    const std::string unknown = "(" + std::string(4, '?') + ")";
    const Row rows[] = {
        {"Knife", 1, {}, "", knifeLines},
        {"Shuriken", 4, {}, "", shurikenLines},
        {"Syringe", 1, {}, " (Empty)", ""},
        {"Syringe", 1, {"Poisoned"}, " " + unknown, line(tip.bonusesName, std::string(4, '?'))},
        {"Key", 2, {"Door"}, "", ""},
        {"Key", 1, {"Door"}, " (" + gc->nameDB->GetName("Door", "Object") + ")", ""},
    };
    for (const Row& row : rows) {
        player->inventory->ClearInventory(true);
        const Shared<InvItem> item = give(player, row.item, row.count);
        // The contents are set after the item is in the bag and before the tooltip is asked for,
        // since the title depends on them. A syringe that holds something not yet identified shows
        // question marks in place of its name, both in the title and in the bonus line.
        item->contents = row.contents;
        runFrames(2);
        screen().ShowTooltip({}, screen().Slots[player->inventory->InvItemList.indexOf(item)]);
        const std::string& title = tip.tooltipText0[0]->text;
        EXPECT_EQ(title, item->invItemRealName + row.titleEnd) << row.item;
        const std::string& description = tip.tooltipText1[0]->text;
        EXPECT_NE(description.find(row.inDescription), std::string::npos) << row.item << ": " << description;
    }
}

// A weapon's description and its ammunition line stand between the title and the hints at the size of the hints.
TEST_F(InventoryScreenTest, ATooltipsDescriptionIsReadableAndClearOfTheTitleAndTheHints) {
    gc->autoSortInventory = false;
    player->inventory->ClearInventory(true);
    const Shared<InvItem> gun = give(player, "MachineGun");
    openInventory();
    screen().ShowTooltip({}, screen().Slots[player->inventory->InvItemList.indexOf(gun)]);
    runFrames(2);
    const Label& description = *screen().tooltipText1[0];
    const Rect title = screen().tooltipText0[0]->node()->get<RectNode>()->screenRect();
    const Rect text = description.node()->get<RectNode>()->screenRect();
    const Rect hint = screen().tooltipText2[0]->node()->get<RectNode>()->screenRect();
    // Compares the size at which the description is actually shown with the size set for the
    // hints. A long text that is shrunk to fit its box fails here even though it no longer runs
    // over anything.
    EXPECT_GE(description.shownFontSize(), screen().tooltipText2[0]->fontSize) << description.text;
    EXPECT_FALSE(text.overlaps(title)) << "below the title";
    EXPECT_FALSE(text.overlaps(hint)) << "above the first hint";
}

TEST_F(InventoryScreenTest, ThePointerOnAnItemShowsItsTooltipBesideThePointerOnTheScreen) {
    gc->autoSortInventory = false;
    player->inventory->ClearInventory(true);
    const Shared<InvItem> banana = give(player, "Banana");
    // Goes the way a player does, with a real key press and a real pointer, unlike the cases that
    // set the panel's flag by hand. The key is held for two frames before it is let go, and the
    // panel then gets 0.6 seconds to open before a slot is measured.
    engine::Input::post(engine::KeyEvent{.key = engine::Key::Q, .down = true});
    runFrames(2);
    engine::Input::post(engine::KeyEvent{.key = engine::Key::Q, .down = false});
    runFor(0.6s);
    ASSERT_TRUE(player->mainGUI->openedInventory);
    const Ref<InvSlot> slot = screen().Slots[player->inventory->InvItemList.indexOf(banana)];
    const Vec2 pointer = slot->node()->get<RectNode>()->screenRect().center();
    engine::Input::post(engine::MouseMoveEvent{.position = pointer});
    runFor(0.5s);
    EXPECT_TRUE(Canvas::shows(screen().tooltip)) << "the tooltip is drawn";
    EXPECT_EQ(screen().tooltipText0[0]->text, banana->invItemRealName);
    // The first child of the tooltip is its frame, and several cases here measure it by that
    // position. A node put in front of it would make them measure the wrong thing.
    const Rect frame = screen().tooltip->childAt(0)->get<RectNode>()->screenRect();
    // The frame's left edge is 15 pixels right of the pointer and its lower edge at the pointer's
    // height, with y counting upwards. A pointer at (400, 200) puts the frame's corner at (415,
    // 200). The height of 720 below is the window height that the test counts on.
    EXPECT_NEAR(frame.x, pointer.x + 15, 1) << "it stands right of the pointer";
    EXPECT_NEAR(frame.y, pointer.y, 1) << "and rises from it in the screen's lower half";
    EXPECT_LT(frame.y + frame.height, 720) << "it fits on the screen";
}

TEST_F(InventoryScreenTest, TheTooltipsHintRowsStandInsideItsFrame) {
    gc->autoSortInventory = false;
    player->inventory->ClearInventory(true);
    const Shared<InvItem> pistol = give(player, "Pistol");
    openInventory();
    screen().ShowTooltip({}, screen().Slots[player->inventory->InvItemList.indexOf(pistol)]);
    runFrames(2);
    EXPECT_EQ(screen().tooltip->getOrAdd<CanvasGroup>()->alpha, 1) << "a tooltip with an item is drawn";
    const Rect frame = screen().tooltip->childAt(0)->get<RectNode>()->screenRect();
    for (const Ref<Label> hint :
         {screen().tooltipText2[0], screen().tooltipText3[0], screen().tooltipText4[0], screen().tooltipText5[0]}) {
        const Rect row = hint->rectNode()->screenRect();
        // Vertically it is enough that the middle of a row lies within the frame, while
        // horizontally both edges of the row have to. A row may therefore stand out a little at
        // the top or the bottom, but not at the sides.
        EXPECT_TRUE(frame.contains(row.center())) << hint->node()->name;
        EXPECT_GE(row.x, frame.x) << hint->node()->name;
        EXPECT_LE(row.x + row.width, frame.x + frame.width) << hint->node()->name;
    }
}

TEST_F(InventoryScreenTest, ATooltipHidesWhatLiesBehindIt) {
    gc->autoSortInventory = false;
    player->inventory->ClearInventory(true);
    const Shared<InvItem> pistol = give(player, "Pistol");
    runFor(2s);
    openInventory();
    screen().ShowTooltip({}, screen().Slots[player->inventory->InvItemList.indexOf(pistol)]);
    runFrames(2);
    // Inside the frame's padding, where no text is written: the panel's own colour, whatever the floor behind it.
    const Rect frame = screen().tooltip->childAt(0)->get<RectNode>()->screenRect();
    const engine::Texture picture = engine::Renderer::capture();
    // Three samples up the right side, 9 pixels in from the edge, at 60, 75 and 90 percent of the
    // frame's height. The picture counts its rows from the top and the screen from the bottom,
    // hence the flip: on a screen 720 high, y = 100 is row 619. An exact match with the panel's
    // colour means that nothing behind shows through.
    for (const float up : {0.6F, 0.75F, 0.9F}) {
        const Vec2 at{frame.x + frame.width - 9, frame.y + frame.height * up};
        EXPECT_EQ(picture.pixel(toInt(at.x), engine::Screen::height() - 1 - toInt(at.y)), toRgba(theme::kPanel)) << up;
    }
}

TEST_F(InventoryScreenTest, APadPlayerCombinesTheCarriedItemWithAnotherSlot) {
    gc->autoSortInventory = false;
    player->inventory->ClearInventory(true);
    player->controllerType = "Gamepad";
    const Shared<InvItem> silencer = give(player, "Silencer");
    const Shared<InvItem> pistol = give(player, "Pistol");
    openInventory();
    // Puts the silencer on the cursor as the pad's combine action does. The click on the pistol's
    // slot then joins the two: the silencer is listed in the pistol's contents, is gone from the
    // bag and is no longer carried.
    screen().CombineItem(silencer, 0);
    ASSERT_TRUE(screen().draggedInvItem);
    const Ref<InvSlot> target = screen().Slots[player->inventory->InvItemList.indexOf(pistol)];
    target->ClickInvBox(nullptr, true);
    EXPECT_TRUE(pistol->contents.contains("Silencer"));
    EXPECT_FALSE(player->inventory->HasItem("Silencer"));
    EXPECT_FALSE(screen().draggedInvItem);
}

TEST_F(InventoryScreenTest, TheItemButtonsOfferWhatSuitsTheItemAndRunTheChosenOne) {
    player->inventory->ClearInventory(true);
    InvInterface& inv = screen();
    MainGUI& gui = *player->mainGUI;
    // The buttons are opened by the item's index in InvItemList. The index is worked out at each
    // call, as the bag grows from row to row and later steps use items that earlier rows have put
    // there.
    const auto open = [&](const Shared<InvItem>& item) {
        inv.ShowItemButtons(player->inventory->InvItemList.indexOf(item));
        EXPECT_TRUE(gui.openedItemButtons);
    };
    // Child 1 of the button panel is the first button, so labels count from 1 while ItemButtonList
    // counts from 0. The first button is label(1) and ItemButtonList[0], and PressedItemButton(1)
    // presses it. Labels of inactive buttons are read as well.
    const auto label = [&](int button) {
        return inv.itemButtons->childAt(button)->getInChildren<Label>(engine::Inactive::Include)->text;
    };
    struct Row {
        std::string item;
        std::string label;
        std::string action;
    };
    // A vest is worn as soon as it is picked up.
    for (const Row& row : {Row{"Pistol", "Equip", "EquipWeapon"}, Row{"BulletproofVest", "Unequip", "UnequipArmor"},
                           Row{"SoldierHelmet", "Equip", "EquipArmorHead"}, Row{"Banana", "Use", "Use"},
                           Row{"Silencer", "NoUse", "NoUse"}}) {
        SCOPED_TRACE(row.item);
        open(give(player, row.item));
        EXPECT_EQ(inv.ItemButtonList[0].buttonName, row.action);
        EXPECT_EQ(label(1), gc->nameDB->GetName(row.label, "Interface"));
        const std::string rest[] = {"Drop", "Throw", "Combine"};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(inv.ItemButtonList[i + 1].buttonName, rest[i]);
            EXPECT_EQ(label(i + 2), gc->nameDB->GetName(rest[i], "Interface"));
        }
        inv.HideItemButtons();
        EXPECT_FALSE(gui.openedItemButtons);
        // Closing does not reset the whole list, so a name found in ItemButtonList does not mean
        // that the buttons are open. Whether they are is told by openedItemButtons.
        EXPECT_EQ(inv.ItemButtonList[0].buttonName, "") << "the first three are blanked";
        EXPECT_EQ(inv.ItemButtonList[3].buttonName, "Combine") << "the last keeps what it had";
    }

    const Shared<InvItem> pistol = player->inventory->FindItem("Pistol");
    open(pistol);
    inv.PressedItemButton(1);
    EXPECT_EQ(player->inventory->equippedWeapon, pistol);
    EXPECT_FALSE(gui.openedItemButtons);
    open(pistol);
    EXPECT_EQ(inv.ItemButtonList[0].buttonName, "UnequipWeapon");
    EXPECT_EQ(label(1), gc->nameDB->GetName("Unequip", "Interface"));
    inv.HideItemButtons();

    const Shared<InvItem> silencer = player->inventory->FindItem("Silencer");
    open(silencer);
    inv.PressedItemButton(1);
    EXPECT_FALSE(gui.openedItemButtons);
    EXPECT_TRUE(player->inventory->HasItem("Silencer")) << "no use only closes the buttons";

    // Combining a stack carries one of it; the stack keeps its count until a combination takes it.
    const Shared<InvItem> bananas = player->inventory->FindItem("Banana");
    bananas->invItemCount = 5;
    open(bananas);
    inv.PressedItemButton(4);
    ASSERT_TRUE(inv.draggedInvItem);
    // Combining carries a separate item with a count of one and leaves the stack at 5. A click
    // that lifts a unit behaves differently and takes it off the stack right away, so the two ways
    // onto the cursor must not be mixed up when the count is changed.
    EXPECT_NE(inv.draggedInvItem, bananas);
    EXPECT_EQ(inv.draggedInvItem->invItemName, "Banana");
    EXPECT_EQ(inv.draggedInvItem->invItemCount, 1);
    EXPECT_EQ(bananas->invItemCount, 5);
    inv.PutDraggedItemBack();

    // A throw arms what the selected slot shows, which need not be the item the buttons were opened for.
    openInventory();
    const Ref<InvSlot> helmetSlot =
        inv.Slots[player->inventory->InvItemList.indexOf(player->inventory->FindItem("SoldierHelmet"))];
    // The selection is moved to the helmet while the buttons are opened for the pistol, so the two
    // disagree when button 3, the throw, is pressed. The helmet ends up as the thrown item, and
    // the inventory closes so that the player can aim.
    gui.lastSelectedSlot = helmetSlot->mySelectable;
    open(pistol);
    inv.PressedItemButton(3);
    EXPECT_EQ(inv.thrownItem, helmetSlot->item);
    EXPECT_EQ(inv.thrownItem->invItemName, "SoldierHelmet");
    EXPECT_FALSE(gui.openedInventory);
    inv.HideThrownItem();
}

TEST_F(InventoryScreenTest, APressOnAnItemButtonRunsItsAction) {
    player->inventory->ClearInventory(true);
    InvInterface& inv = screen();
    const Shared<InvItem> pistol = give(player, "Pistol");
    const Shared<InvItem> bananas = give(player, "Banana", 3);
    const auto press = [&](int number) {
        // The press goes through the button's own submit handler, which checks the wiring between
        // button and action that a direct call of PressedItemButton would pass by. An assertion
        // that fails in this lambda returns from the lambda alone, so the test carries on after
        // it.
        const Ref<Node> button = inv.itemButtons->find("ItemButton" + std::to_string(number));
        ASSERT_TRUE(button);
        button->get<Button>()->onSubmit();
    };
    inv.ShowItemButtons(player->inventory->InvItemList.indexOf(pistol));
    press(1);
    EXPECT_EQ(player->inventory->equippedWeapon, pistol);
    EXPECT_FALSE(player->mainGUI->openedItemButtons);
    inv.ShowItemButtons(player->inventory->InvItemList.indexOf(bananas));
    press(4);
    ASSERT_TRUE(inv.draggedInvItem);
    EXPECT_EQ(inv.draggedInvItem->invItemName, "Banana");
    inv.PutDraggedItemBack();
}

// The button glyphs beside the inventory's instruction lines show a pad's buttons, and nothing where there are none:
// an image without a picture would be a blank square.
TEST_F(GameTest, TheInventorysInstructionIconsShowAPadsButtonsAndNoBlankSquareOnThePhone) {
    for (const Edition edition : {Edition::Desktop, Edition::Phone}) {
        // The desktop round needs two players, because it is the second who plays with a pad
        // there. On the phone a single player is enough, as touch counts as a pad.
        startInArena("Soldier", {.players = edition == Edition::Phone ? 1 : 2, .edition = edition});
        const Ref<Agent> player = edition == Edition::Phone ? gc->playerAgent : gc->player(2);
        player->mainGUI->ToggleInventory();
        runFor(1s);
        const InvInterface& screen = *player->mainGUI->invInterface;
        int shown = 0;
        for (const Ref<Image>& icon : {screen.instructionTextImage1, screen.instructionTextImage2,
                                       screen.instructionTextImage3, screen.instructionTextImage4}) {
            ASSERT_TRUE(icon);
            // An icon may be switched off or have a picture, but not be switched on without one.
            // The count of four is demanded only on the desktop; on the phone a line may go
            // without its icon.
            EXPECT_TRUE(!icon->enabled() || icon->sprite)
                << "an icon without a picture is drawn, edition " << static_cast<int>(edition);
            shown += icon->enabled() ? 1 : 0;
        }
        if (edition == Edition::Desktop) {
            EXPECT_EQ(shown, 4) << "a pad player sees a glyph beside every line";
        }
        // The fixture is taken down and set up again by hand so that the next edition starts from
        // a fresh state. This also happens after the last round, which leaves the test framework a
        // set-up fixture to take down at the end.
        TearDown();
        SetUp();
    }
}

// A custom character's box in character select names it, except in an open online game for one that went over the
// creation points, which may not be taken there.
TEST_F(GameTest, ACustomCharacterOverThePointsIsNotOfferedInAnOpenOnlineGame) {
    const Ref<Agent> player = startInArena("Soldier");
    InvInterface& screen = *player->mainGUI->invInterface;
    SessionDataBig& options = *gc->sessionDataBig;
    options.customCharacterSlots = {"Maxi"};
    const Shared<SaveCharacterData> details = makeShared<SaveCharacterData>();
    details->exceededPoints = true;
    // The names and the details are lists of equal length matched by index, so the one custom
    // character at index 0 needs its details at index 0 too.
    options.customCharacterSlotsDetails = {details};
    const Ref<InvSlot> box = Node::create("CharacterBox")->add<InvSlot>();
    box->slotType = "CharacterSelect";
    // The custom characters follow the built-in ones, so a box numbered agentCount stands for the
    // first of them, agentCount + 1 for the second. The box is made by hand, outside a screen, and
    // gets its agent and its two interfaces below before EnteredSlot is called on it.
    box->slotNumber = CharacterSelect::agentCount;
    box->agent = player;
    box->mainGUI = player->mainGUI;
    box->invInterface = player->mainGUI->invInterface;
    gc->SetCursorVisible(true);
    struct Case {
        bool online;
        bool passwordProtection;
        bool named;
    };
    // Going over the points matters only in a game that is online and has no password. Offline the
    // character is named, online without a password it is not, and online with a password it is
    // named again.
    for (const Case& row : {Case{false, false, true}, Case{true, false, false}, Case{true, true, true}}) {
        gc->multiplayerMode = row.online;
        options.passwordProtection = row.passwordProtection;
        // Cleared before each case, since a name left over from the one before would pass for a
        // name written now.
        screen.cursorTextString->text.clear();
        box->EnteredSlot();
        EXPECT_EQ(screen.cursorTextString->text == "Maxi", row.named) << row.online << " " << row.passwordProtection;
    }
    gc->multiplayerMode = false;
    options.passwordProtection = false;
}

// The phone's tooltip is a box of the open panel: it stands on the screen beside the grid and covers none of its
// slots.
TEST_F(GameTest, ThePhonesTooltipStandsBesideTheGridAndCoversNoSlot) {
    const Ref<Agent> player = startInArena("Soldier", {.edition = Edition::Phone});
    player->mainGUI->ToggleInventory();
    runFor(1s);
    const InvInterface& screen = *player->mainGUI->invInterface;
    // No item is chosen here, and yet the tooltip has to be active: on the phone it is there as
    // soon as the panel is open.
    ASSERT_TRUE(screen.tooltip && screen.tooltip->activeInHierarchy());
    const Rect tip = screen.tooltip->get<RectNode>()->screenRect();
    const Vec2 size = engine::Screen::size();
    EXPECT_GE(tip.x, 0);
    EXPECT_GE(tip.y, 0);
    EXPECT_LE(tip.x + tip.width, size.x);
    EXPECT_LE(tip.y + tip.height, size.y);
    for (int index = 0; index < 20; ++index) {
        const Rect slot = screen.Slots[index]->node()->get<RectNode>()->screenRect();
        // The comparisons are strict, so boxes that merely touch do not overlap: a tooltip that
        // ends at x = 300 passes beside a slot that begins there. Only the first twenty slots,
        // those of the bag, are compared.
        const bool overlaps = tip.x < slot.x + slot.width && slot.x < tip.x + tip.width &&
                              tip.y < slot.y + slot.height && slot.y < tip.y + tip.height;
        EXPECT_FALSE(overlaps) << "slot " << index;
    }
}

/// On the phone the bag's tooltip box forgets a thing that the attack button dropped or the interact button used up,
/// instead of going on naming it over its emptied slot.
TEST_F(GameTest, OnThePhoneTheBagsTooltipForgetsAThingDroppedOrUsedUp) {
    for (const auto& [itemName, button] : {std::pair{"Grenade", "ButtonAttack"}, std::pair{"Fud", "ButtonInteract"}}) {
        SCOPED_TRACE(itemName);
        const Ref<Agent> player = startInArena("Soldier", {.edition = Edition::Phone});
        // Only the food is added. The grenade of the other round comes with the Soldier's starting
        // things, which is why the bag is not emptied in this case.
        player->inventory->AddItem("Fud", 1);
        // Leaves the player hurt, so that the food has something to heal when the interact button
        // uses it.
        player->health = 50;
        runFor(0.5s);
        tap(touchControl("ButtonInventory"));
        ASSERT_TRUE(player->mainGUI->openedInventory);
        const InvInterface& screen = *player->mainGUI->invInterface;
        const Ref<InvSlot> slot = screen.Slots.find([&](const Ref<InvSlot>& each) {
            return each->slotType == "Player" && each->item && each->item->invItemName == itemName;
        });
        ASSERT_TRUE(slot);
        tap(middleOf(slot->node()));
        // Makes sure that the box did name the item before the button is tapped. Without this, a
        // tooltip that had shown nothing from the start would pass the checks that it has
        // forgotten the item.
        ASSERT_EQ(screen.tooltipText0[0]->text, gc->nameDB->GetName(itemName, "Item"));
        tap(touchControl(button));
        EXPECT_FALSE(player->inventory->HasItem(itemName));
        EXPECT_EQ(screen.tooltipText0[0]->text, "");
        EXPECT_EQ(screen.tooltip->getOrAdd<CanvasGroup>()->alpha, 0) << "an empty frame is left over the bag";
    }
}

// The phone has no pad glyphs for the tooltip's hint rows: only the item's own picture shows there, and no blank
// square where a glyph would be.
TEST_F(GameTest, ThePhonesTooltipKeepsItsTextsInsideItsNarrowerFrame) {
    const Ref<Agent> player = startInArena("Soldier", {.edition = Edition::Phone});
    player->mainGUI->ToggleInventory();
    runFor(1s);
    const InvInterface& screen = *player->mainGUI->invInterface;
    const Rect frame = screen.tooltip->childAt(0)->get<RectNode>()->screenRect();
    for (const Ref<Label> row : {screen.tooltipText0[0], screen.tooltipText1[0], screen.tooltipText2[0],
                                 screen.tooltipText3[0], screen.tooltipText4[0], screen.tooltipText5[0]}) {
        const Rect text = row->rectNode()->screenRect();
        // The texts have to stay strictly inside the frame on the left and the right. Nothing is
        // asked about their height, so a text that runs out at the bottom is not noticed here.
        EXPECT_GT(text.x, frame.x) << row->node()->name;
        EXPECT_LT(text.x + text.width, frame.x + frame.width) << row->node()->name;
    }
}

/// For the tooltip's icons: an item's tooltip, shown on an inventory opened as the player opens it.
class TooltipIconTest : public GameTest {
protected:
    InvInterface& showTooltip(const Ref<Agent>& player, const std::string& itemName) {
        const Shared<InvItem> item = give(player, itemName);
        player->mainGUI->ToggleInventory();
        // The panel gets a second to open before the tooltip is put on the item's slot, and two
        // more frames pass so that the icons and rows are laid out when the caller measures them.
        runFor(1s);
        InvInterface& screen = *player->mainGUI->invInterface;
        screen.ShowTooltip({}, screen.Slots[player->inventory->InvItemList.indexOf(item)]);
        runFrames(2);
        return screen;
    }

    /// The four icons, one a hint row, top to bottom.
    static std::array<Ref<Image>, 4> tooltipIcons(const InvInterface& screen) {
        return {screen.tooltipButtonImage[0], screen.tooltipButtonImage2[0], screen.tooltipButtonImage3[0],
                screen.tooltipButtonImage4[0]};
    }

    /// The hint rows that the icons stand beside, in the same order.
    static std::array<Ref<Label>, 4> hintRows(const InvInterface& screen) {
        // The numbers in the names are one apart or more: the first image goes with tooltipText2,
        // tooltipButtonImage2 with tooltipText3, and so on. The texts 0 and 1 are the title and
        // the description, which have no icon. Both arrays must keep this order, as the tests pair
        // them by index.
        return {screen.tooltipText2[0], screen.tooltipText3[0], screen.tooltipText4[0], screen.tooltipText5[0]};
    }
};

TEST_F(TooltipIconTest, ThePhonesTooltipShowsTheItemsPictureAndNoBlankIcon) {
    const Ref<Agent> player = startInArena("Soldier", {.edition = Edition::Phone});
    const InvInterface& screen = showTooltip(player, "Pistol");
    ASSERT_TRUE(screen.tooltip && screen.tooltip->activeInHierarchy());
    int shown = 0;
    const std::array icons = tooltipIcons(screen);
    for (int index = 0; index < 4; ++index) {
        const Ref<Image> icon = icons[index];
        ASSERT_TRUE(icon);
        if (!Canvas::shows(icon->node())) {
            continue;
        }
        ++shown;
        EXPECT_TRUE(icon->sprite) << "icon " << index + 1 << " is drawn without a picture";
    }
    // Hidden icons are skipped in the loop, so without this count a tooltip that shows no icon at
    // all would pass.
    EXPECT_GE(shown, 1) << "the item's picture stands beside its last row";
}

// On the phone every hint of a backpack item's tooltip has its picture beside it: "Put on toolbar" among them, whose
// icon the pad's glyphs leave to the phone's own.
TEST_F(TooltipIconTest, OnThePhoneEachHintOfALockpickStandsBesideAPicture) {
    const Ref<Agent> player = startInArena("Soldier", {.edition = Edition::Phone});
    const InvInterface& screen = showTooltip(player, "Lockpick");
    // Fixes that the second hint row is the one for the toolbar. The loop passes over rows without
    // text, so if this row were missing the loop alone would not notice.
    EXPECT_EQ(screen.tooltipText3[0]->text, gc->nameDB->GetName("InvInstr5", "Interface"));
    const std::array icons = tooltipIcons(screen);
    const std::array rows = hintRows(screen);
    for (int index = 0; index < 4; ++index) {
        if (rows[index]->text.empty()) {
            continue;
        }
        EXPECT_TRUE(Canvas::shows(icons[index]->node()) && icons[index]->sprite)
            << "\"" << rows[index]->text << "\" stands without a picture";
    }
}

// A pad player's button icons and the phone's item picture stand at the left end of the hint row each belongs to, the
// first icon beside the second row, and none covers its row's text.
TEST_F(TooltipIconTest, EachTooltipIconStandsBesideItsOwnHintRow) {
    for (const Edition edition : {Edition::Desktop, Edition::Phone}) {
        startInArena("Soldier", {.players = edition == Edition::Phone ? 1 : 2, .edition = edition});
        const Ref<Agent> player = edition == Edition::Phone ? gc->playerAgent : gc->player(2);
        // A keyboard player has no button icons to measure, so the test first makes sure that both
        // editions gave it a player who is not on the keyboard.
        ASSERT_NE(player->controllerType, "Keyboard");
        const InvInterface& screen = showTooltip(player, "Pistol");
        const std::array icons = tooltipIcons(screen);
        const std::array rows = hintRows(screen);
        // The middle of a row's first line on the screen: a row hangs its text from its top or centres it.
        const auto lineMiddle = [&](int row) {
            const Ref<Label> label = rows[row];
            const Rect box = label->rectNode()->screenRect();
            // The font size times the line height is in the label's own units; box.height divided
            // by the label's height turns it into screen pixels. With a font of 20, a line height
            // of 1.2 and a label 40 units high shown 60 pixels high, a line is 20 * 1.2 * 60 / 40
            // = 36 pixels, and its middle lies 18 below the top of the box.
            const float line = label->fontSize * engine::Font::kLineHeight * box.height / label->rectNode()->size().y;
            return label->align == engine::Align::TopLeft ? box.y + box.height - line / 2 : box.y + box.height / 2;
        };
        const float pitch = std::abs(lineMiddle(0) - lineMiddle(1));
        for (int index = 0; index < 4; ++index) {
            const Rect icon = icons[index]->node()->get<RectNode>()->screenRect();
            // Less than half the distance between two rows means that an icon is nearer to its own
            // row than to the next. With rows 40 pixels apart it may be off by just under 20; an
            // icon that has slipped by one row is off by about 40.
            EXPECT_LT(std::abs(icon.y + icon.height / 2 - lineMiddle(index)), pitch / 2)
                << "icon " << index + 1 << (gc->phoneVersion ? " on the phone" : "");
            EXPECT_LE(icon.x + icon.width, rows[index]->rectNode()->screenRect().x + 1) << "icon " << index + 1;
        }
    }
}

}  // namespace
}  // namespace gorvanth

namespace gorvanth {
namespace {

/// What lies on the floor of that name, counted in units.
int unitsOnTheFloor(std::string_view name) {
    int units = 0;
    for (const Ref<Item> item : gc->itemList) {
        if (item && item->invItem && item->invItem->invItemName == name) {
            units += item->invItem->invItemCount;
        }
    }
    return units;
}

}  // namespace

// In a game of two, where stacks may be split, a shift-click drops the whole stack and an alt-click half of it.
TEST_F(GameTest, AShiftClickDropsTheWholeStackAndAnAltClickHalfOfIt) {
    struct Row {
        engine::Key key;
        int left;
    };
    // Of seven bananas the alt-click drops three and keeps four, so the odd one stays in the bag.
    // Each round starts its own game, and the floor's count is expected to hold that round's
    // bananas alone.
    for (const Row& row : {Row{engine::Key::LeftShift, 0}, Row{engine::Key::LeftAlt, 4}}) {
        SCOPED_TRACE(row.left);
        const Ref<Agent> player = startInArena("Soldier", {.players = 2});
        gc->autoSortInventory = false;
        player->inventory->ClearInventory(true);
        const Shared<InvItem> bananas = give(player, "Banana", 7);
        player->mainGUI->SetInterfaceActive("Inventory", true);
        player->mainGUI->openedInventory = true;
        runFrames(2);
        InvInterface& screen = *player->mainGUI->invInterface;
        const Ref<InvSlot> slot = screen.Slots[player->inventory->InvItemList.indexOf(bananas)];
        // The modifier goes down one frame before the click and comes up after it, so that it
        // reads as held when ClickInvBox decides how much to drop.
        engine::Input::post(engine::KeyEvent{.key = row.key, .down = true});
        runFrames(1);
        slot->ClickInvBox(nullptr, true);
        engine::Input::post(engine::KeyEvent{.key = row.key, .down = false});
        runFrames(2);
        const Shared<InvItem> kept = player->inventory->FindItem("Banana");
        // FindItem gives nothing once the whole stack is gone, and this counts as 0. Together with
        // the next check it shows that no unit is lost or doubled: 4 kept and 3 on the floor, or 0
        // and 7.
        EXPECT_EQ(kept ? kept->invItemCount : 0, row.left);
        EXPECT_EQ(unitsOnTheFloor("Banana"), 7 - row.left);
        EXPECT_FALSE(screen.draggedInvItem) << "a drop lifts nothing onto the cursor";
    }
}

}  // namespace gorvanth

namespace gorvanth {

// With the backpack sorted, a carried item cannot be put onto another item's place; a right click puts it back in a
// free place and forgets its toolbar place, and with no free place left it falls to the floor.
TEST_F(GameTest, ACarriedItemPutBackByARightClickFindsAFreePlaceOrTheFloor) {
    for (const bool full : {false, true}) {
        SCOPED_TRACE(full);
        const Ref<Agent> player = startInArena("Soldier");
        gc->autoSortInventory = true;
        player->inventory->ClearInventory(true);
        const Shared<InvItem> duster = give(player, "Duster");
        give(player, "Banana", 2);
        player->mainGUI->SetInterfaceActive("Inventory", true);
        player->mainGUI->openedInventory = true;
        runFrames(2);
        InvInterface& screen = *player->mainGUI->invInterface;
        const auto slotOf = [&](std::string_view name) {
            return screen.Slots.find([&](const Ref<InvSlot>& slot) {
                return slot->slotType == "Player" && slot->item && slot->item->invItemName == name;
            });
        };
        const Ref<InvSlot> from = slotOf("Duster");
        ASSERT_TRUE(from);
        from->ClickInvBox(nullptr, true);
        ASSERT_EQ(screen.draggedInvItem, duster);
        slotOf("Banana")->ClickInvBox(nullptr, true);
        EXPECT_EQ(screen.draggedInvItem, duster) << "an occupied place keeps it on the cursor";
        // Set while the duster is on the cursor, so that the -1 expected at the end, which stands
        // for no toolbar place, can only come from putting it back.
        duster->autoSortToolbarSlot = 2;
        if (full) {
            // The bag is filled only after the duster has been lifted, since lifting it has freed
            // its place. Filled earlier, the bag would still have that place for it to return to,
            // and it would not fall.
            fillInventory(player);
            for (const char* extra :
                 {"BFG", "FreezeRay", "LaserGun", "ShrinkRay", "SniperRifle", "Chainsaw", "Blowtorch"}) {
                // Asked again before each item, so that giving stops at the last free place. An
                // item too many would have nowhere to go in the bag.
                if (player->inventory->hasEmptySlot()) {
                    give(player, extra);
                }
            }
            ASSERT_FALSE(player->inventory->hasEmptySlot());
        }
        // Counted just before the right click, so that the check at the end measures what this
        // click alone has put on the floor: nothing if a place was free, one duster if none was.
        const int onFloor = unitsOnTheFloor("Duster");
        mouseButton(1, true);
        runFrames(1);
        mouseButton(1, false);
        runFrames(2);
        EXPECT_FALSE(screen.draggedInvItem);
        EXPECT_EQ(duster->autoSortToolbarSlot, -1);
        EXPECT_EQ(player->inventory->HasItem("Duster"), !full);
        EXPECT_EQ(unitsOnTheFloor("Duster"), onFloor + (full ? 1 : 0));
    }
}

}  // namespace gorvanth
