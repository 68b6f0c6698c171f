// The inventory screen played through the devices alone: keys and the mouse, a pad, and a finger on the phone.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "engine/input/input.h"
#include "engine/input/input_player.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widgets/selectable.h"
#include "engine/window/screen.h"
#include "hud/inventory/inv_interface.h"
#include "hud/inventory/inv_slot.h"
#include "hud/main_gui.h"
#include "input/touch/mobile_controller_manager.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "save/settings_save_data.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

using engine::Input;
using engine::Key;

class InventoryInputTest : public GameTest {
protected:
    Ref<Agent> player;

    /// The player of that seat, with an empty bag.
    void start(Edition edition = Edition::Desktop, int players = 1, int seat = 1) {
        // The slots show the bag in its own order, and a new weapon stays in it until it is chosen.
        startSettings = [](SettingsSaveData& settings) {
            settings.autoSortInventory = false;
            settings.autoEquipWeapons = false;
        };
        startInArena("Soldier", {.players = players, .edition = edition});
        player = gc->player(seat);
        player->inventory->ClearInventory(true);
        runFrames(2);
    }

    InvInterface& screen() const { return *player->mainGUI->invInterface; }
    int indexOf(std::string_view item) const {
        return player->inventory->InvItemList.indexOf(player->inventory->FindItem(item));
    }
    Vec2 slotAt(int index) const {
        return screen().Slots[index]->node()->get<engine::RectNode>()->screenRect().center();
    }

    void tapKey(Key which) {
        Input::post(engine::KeyEvent{.key = which, .down = true});
        runFrames(3);
        Input::post(engine::KeyEvent{.key = which, .down = false});
        runFor(0.5s);
    }
    void moveMouse(Vec2 to) {
        Input::post(engine::MouseMoveEvent{.position = to});
        runFrames(3);
    }
    void click(Vec2 where, int button = 0) {
        moveMouse(where);
        mouseButton(button, true);
        runFrames(2);
        mouseButton(button, false);
        runFrames(3);
    }

    // A pad, plugged in before the start so that it goes to player two.
    static constexpr int kPad = 5;
    void press(engine::PadControl control) {
        Input::post(engine::PadControlEvent{.padId = kPad, .control = control, .value = 1});
        runFrames(3);
        Input::post(engine::PadControlEvent{.padId = kPad, .control = control, .value = 0});
        runFor(0.3s);
    }
    int selected() const {
        return screen().Slots.indexOf(screen().Slots.find(
            [&](const Ref<InvSlot>& slot) { return slot->mySelectable == player->mainGUI->curSelected; }));
    }
    // The stick steps the selection over the grid, five slots wide; south of the toolbar's row lies the first row.
    void nudge(engine::PadControl axis, float value) {
        Input::post(engine::PadControlEvent{.padId = kPad, .control = axis, .value = value});
        runFrames(3);
        Input::post(engine::PadControlEvent{.padId = kPad, .control = axis, .value = 0});
        runFrames(3);
    }
    bool walkTo(int index) {
        for (int step = 0; step < 10 && selected() != index; ++step) {
            const int at = selected();
            if (at / 5 != index / 5) {
                nudge(engine::PadControl::LeftStickY, at < 20 && at / 5 > index / 5 ? 1 : -1);
            } else {
                nudge(engine::PadControl::LeftStickX, at % 5 > index % 5 ? -1 : 1);
            }
        }
        return selected() == index;
    }

    // Fingers on the phone, each touch with a finger of its own.
    long long finger = 0;
    void touch(List<Vec2> path) {
        ++finger;
        Input::post(engine::TouchEvent{.finger = finger, .phase = engine::TouchPhase::Began, .position = path[0]});
        runFor(0.1s);
        for (int step = 1; step < path.size(); ++step) {
            Input::post(
                engine::TouchEvent{.finger = finger, .phase = engine::TouchPhase::Moved, .position = path[step]});
            runFor(0.1s);
        }
        Input::post(engine::TouchEvent{
            .finger = finger, .phase = engine::TouchPhase::Ended, .position = path[path.size() - 1]});
        runFor(0.3s);
    }
    void tap(Vec2 at) {
        ++finger;
        Input::post(engine::TouchEvent{.finger = finger, .phase = engine::TouchPhase::Began, .position = at});
        runFrames(3);
        Input::post(engine::TouchEvent{.finger = finger, .phase = engine::TouchPhase::Ended, .position = at});
        runFor(0.3s);
    }
    static Vec2 buttonAt(std::string_view name) {
        const Ref<Node> button = MobileControllerManager::Instance()->node()->findDeep(name);
        return button ? button->get<engine::RectNode>()->screenRect().center() : Vec2{-1, -1};
    }

    /// The grenade in flight, if one is.
    static Ref<Item> flyingGrenade() {
        return gc->itemList.find(
            [](const Ref<Item>& item) { return item && item->invItem && item->invItem->invItemName == "Grenade"; });
    }
};

// The right button uses an item; the left one picks it up and puts it down in another slot, or on the floor away
// from the slots.
TEST_F(InventoryInputTest, WithKeysAndTheMouseItemsAreUsedEquippedMovedAndDroppedWithTooltips) {
    start();
    give(player, "Banana", 2);
    give(player, "Pistol");
    give(player, "Wrench");
    player->health = player->healthMax - 20;
    tapKey(Key::Q);
    ASSERT_TRUE(player->mainGUI->openedInventory);

    moveMouse(slotAt(indexOf("Banana")));
    EXPECT_TRUE(screen().tooltipCanvas->enabled()) << "pointing at a slot shows its tooltip";
    EXPECT_EQ(screen().tooltipText0[0]->text, player->inventory->FindItem("Banana")->invItemRealName);

    const float hurt = player->health;
    click(slotAt(indexOf("Banana")), 1);
    EXPECT_GT(player->health, hurt) << "a right click eats the banana";
    EXPECT_EQ(player->inventory->FindItem("Banana")->invItemCount, 1);

    click(slotAt(indexOf("Pistol")), 1);
    EXPECT_EQ(player->inventory->equippedWeapon->invItemName, "Pistol") << "a right click takes the gun in hand";

    click(slotAt(indexOf("Banana")));
    ASSERT_TRUE(screen().draggedInvItem) << "a left click picks the banana up";
    click(slotAt(12));
    EXPECT_FALSE(screen().draggedInvItem);
    EXPECT_EQ(indexOf("Banana"), 12) << "and the next puts it down in the empty slot";

    tapKey(Key::Q);
    EXPECT_FALSE(player->mainGUI->openedInventory);
    tapKey(Key::Q);
    ASSERT_TRUE(player->mainGUI->openedInventory);

    const int lying = gc->itemList.size();
    click(slotAt(indexOf("Wrench")));
    click(engine::Screen::size() * 0.75F);
    EXPECT_FALSE(player->inventory->HasItem("Wrench")) << "put down away from the slots, it leaves the bag";
    EXPECT_EQ(gc->itemList.size(), lying + 1) << "and lands on the floor";
    EXPECT_FALSE(player->mainGUI->openedInventory) << "a click outside the screen also closes it";
}

// A pad, here player two's, moves the selection over the slots: A uses the selected item or, for a part, takes it to
// fit onto the next slot chosen; the trigger drops it.
TEST_F(InventoryInputTest, WithAPadItemsAreUsedCombinedAndDroppedFromTheSelectedSlot) {
    Input::post(engine::PadConnectedEvent{.padId = kPad});
    start(Edition::Desktop, 2, 2);
    ASSERT_EQ(player->controllerType, "Gamepad");
    give(player, "Banana", 2);
    give(player, "Silencer");
    give(player, "Pistol");
    give(player, "Wrench");
    player->health = player->healthMax - 20;
    press(engine::PadControl::X);
    ASSERT_TRUE(player->mainGUI->openedInventory);
    EXPECT_EQ(selected(), 20) << "the selection starts on the row of the toolbar";
    ASSERT_TRUE(walkTo(indexOf("Banana")));
    EXPECT_TRUE(screen().tooltipCanvas->enabled()) << "the selected slot shows its tooltip";
    EXPECT_EQ(screen().tooltipText0[0]->text, player->inventory->FindItem("Banana")->invItemRealName);

    const float hurt = player->health;
    press(engine::PadControl::A);
    EXPECT_GT(player->health, hurt) << "A eats the banana";

    ASSERT_TRUE(walkTo(indexOf("Silencer")));
    press(engine::PadControl::A);
    ASSERT_TRUE(screen().draggedInvItem) << "A takes the silencer up";
    ASSERT_TRUE(walkTo(indexOf("Pistol")));
    press(engine::PadControl::A);
    EXPECT_FALSE(player->inventory->HasItem("Silencer"));
    EXPECT_TRUE(player->inventory->FindItem("Pistol")->contents.contains("Silencer")) << "and fits it onto the gun";
    press(engine::PadControl::A);
    ASSERT_TRUE(player->inventory->equippedWeapon);
    EXPECT_EQ(player->inventory->equippedWeapon->invItemName, "Pistol") << "A on the gun takes it in hand";

    ASSERT_TRUE(walkTo(indexOf("Wrench")));
    const int lying = gc->itemList.size();
    press(engine::PadControl::RightTrigger);
    EXPECT_FALSE(player->inventory->HasItem("Wrench")) << "the trigger drops the selected item";
    EXPECT_EQ(gc->itemList.size(), lying + 1);

    press(engine::PadControl::X);
    EXPECT_FALSE(player->mainGUI->openedInventory);
}

// On the phone a finger opens the backpack from its button, drags an item onto another slot and drags one away from
// the slots to drop it.
TEST_F(InventoryInputTest, OnThePhoneAFingerOpensTheBackpackMovesAnItemAndDropsAnother) {
    start(Edition::Phone);
    waitForFadeIn();  // the opening's black lies over the controls until then
    give(player, "Banana", 2);
    give(player, "Wrench");
    const engine::Rect screenRect{0, 0, engine::Screen::size().x, engine::Screen::size().y};
    const Ref<Node> button = MobileControllerManager::Instance()->node()->findDeep("ButtonInventory");
    ASSERT_TRUE(button);
    touch({button->get<engine::RectNode>()->screenRect().center()});
    ASSERT_TRUE(player->mainGUI->openedInventory) << "the backpack button opens the inventory";
    runFor(0.5s);
    for (int index = 0; index < 25; ++index) {
        EXPECT_TRUE(screenRect.contains(slotAt(index))) << "slot " << index << " stands on the screen";
    }

    const Vec2 from = slotAt(indexOf("Banana"));
    touch({from, (from + slotAt(7)) / 2, slotAt(7)});
    EXPECT_EQ(indexOf("Banana"), 7) << "a drag onto another slot moves the item there";

    const int lying = gc->itemList.size();
    const Vec2 wrench = slotAt(indexOf("Wrench"));
    touch({wrench, (wrench + engine::Screen::size() / 2) / 2, engine::Screen::size() / 2});
    EXPECT_FALSE(player->inventory->HasItem("Wrench")) << "a drag away from the slots drops the item";
    EXPECT_EQ(gc->itemList.size(), lying + 1);
}

// A part is fitted with keys and the mouse through the target mode: its right click takes it up as the target, and a
// left click on the gun fits it. A grenade taken in hand from the bag is thrown by the next click in the world.
TEST_F(InventoryInputTest, WithKeysAndTheMouseAPartIsFittedToAGunAndAGrenadeIsThrownFromTheBag) {
    start();
    give(player, "Silencer");
    give(player, "Pistol");
    give(player, "Grenade", 2);
    tapKey(Key::Q);
    ASSERT_TRUE(player->mainGUI->openedInventory);

    click(slotAt(indexOf("Silencer")), 1);
    ASSERT_TRUE(player->mainGUI->targetItem) << "a right click on a part starts aiming it";
    EXPECT_EQ(player->mainGUI->targetItem->invItemName, "Silencer");
    moveMouse(slotAt(indexOf("Pistol")));
    EXPECT_TRUE(screen().cursorHighlight) << "the gun lights up as a fit";
    click(slotAt(indexOf("Pistol")));
    EXPECT_FALSE(player->inventory->HasItem("Silencer"));
    EXPECT_TRUE(player->inventory->FindItem("Pistol")->contents.contains("Silencer")) << "and the click fits it";
    EXPECT_FALSE(player->mainGUI->targetItem);

    click(slotAt(indexOf("Grenade")), 1);
    ASSERT_EQ(player->inventory->equippedWeapon->invItemName, "Grenade") << "a right click takes the grenade in hand";
    tapKey(Key::Q);
    ASSERT_FALSE(player->mainGUI->openedInventory);
    const Vec2 away = player->node()->position().xy() + Vec2(3, 0);
    pointAt(away);
    runFrames(3);
    mouseButton(0, true);
    runFrames(2);
    mouseButton(0, false);
    runFor(0.3s);
    EXPECT_EQ(player->inventory->FindItem("Grenade")->invItemCount, 1) << "a click in the world throws one";
    EXPECT_TRUE(flyingGrenade()) << "and it flies";
}

// On the phone a tap chooses a slot and the interact button uses what it holds: it takes a part up, fits it onto the
// gun chosen next, and takes the gun in hand.
TEST_F(InventoryInputTest, OnThePhoneATapChoosesASlotAndTheInteractButtonFitsAPartAndTakesTheGunInHand) {
    start(Edition::Phone);
    waitForFadeIn();  // the opening's black lies over the controls until then
    give(player, "Pistol");
    give(player, "Silencer");
    tap(buttonAt("ButtonInventory"));
    ASSERT_TRUE(player->mainGUI->openedInventory);
    runFor(0.5s);
    tap(slotAt(indexOf("Silencer")));
    tap(buttonAt("ButtonInteract"));
    ASSERT_TRUE(screen().draggedInvItem) << "the interact button takes the part up";
    tap(slotAt(indexOf("Pistol")));
    tap(buttonAt("ButtonInteract"));
    EXPECT_FALSE(player->inventory->HasItem("Silencer"));
    EXPECT_TRUE(player->inventory->FindItem("Pistol")->contents.contains("Silencer")) << "and fits it onto the gun";
    tap(slotAt(indexOf("Pistol")));
    ASSERT_TRUE(player->mainGUI->curSelected);
    EXPECT_EQ(player->mainGUI->curSelected, screen().Slots[indexOf("Pistol")]->mySelectable)
        << "the tap chooses the slot";
    EXPECT_TRUE(player->inventory->HasItem("Pistol")) << "and leaves the gun in the bag";
    tap(buttonAt("ButtonInteract"));
    ASSERT_TRUE(player->inventory->equippedWeapon);
    EXPECT_EQ(player->inventory->equippedWeapon->invItemName, "Pistol");
}

// A pad player takes the grenade in hand from the bag with A, shuts the bag, aims with the right stick and throws with
// the trigger: one leaves the stack and flies the way the stick points.
TEST_F(InventoryInputTest, WithAPadAGrenadeTakenFromTheBagIsThrownWhereTheRightStickAims) {
    Input::post(engine::PadConnectedEvent{.padId = kPad});
    start(Edition::Desktop, 2, 2);
    give(player, "Grenade", 2);
    press(engine::PadControl::X);
    ASSERT_TRUE(player->mainGUI->openedInventory);
    ASSERT_TRUE(walkTo(indexOf("Grenade")));
    press(engine::PadControl::A);
    ASSERT_TRUE(player->inventory->equippedWeapon);
    ASSERT_EQ(player->inventory->equippedWeapon->invItemName, "Grenade") << "A takes the grenade in hand";
    press(engine::PadControl::X);
    ASSERT_FALSE(player->mainGUI->openedInventory);

    const Vec2 from = player->node()->position().xy();
    Input::post(engine::PadControlEvent{.padId = kPad, .control = engine::PadControl::RightStickX, .value = 1});
    runFor(0.3s);
    press(engine::PadControl::RightTrigger);
    Input::post(engine::PadControlEvent{.padId = kPad, .control = engine::PadControl::RightStickX, .value = 0});
    EXPECT_EQ(player->inventory->FindItem("Grenade")->invItemCount, 1) << "the trigger throws one";
    const Ref<Item> grenade = flyingGrenade();
    ASSERT_TRUE(grenade) << "and it flies";
    EXPECT_GT(grenade->node()->position().x, from.x + 0.5F) << "east, where the stick points";
}

// On the phone the grenade is taken in hand from the bag by a tap on its slot and the interact button; once the bag
// is shut, the aim stick pulled east and let go throws one that way, and the attack button throws the next.
TEST_F(InventoryInputTest, OnThePhoneAGrenadeTakenFromTheBagIsThrownByTheAimStickAndTheAttackButton) {
    start(Edition::Phone);
    waitForFadeIn();  // the opening's black lies over the controls until then
    give(player, "Grenade", 3);
    tap(buttonAt("ButtonInventory"));
    ASSERT_TRUE(player->mainGUI->openedInventory);
    runFor(0.5s);
    tap(slotAt(indexOf("Grenade")));
    tap(buttonAt("ButtonInteract"));
    ASSERT_TRUE(player->inventory->equippedWeapon);
    ASSERT_EQ(player->inventory->equippedWeapon->invItemName, "Grenade") << "the interact button takes it in hand";
    tap(buttonAt("ButtonInventory"));
    ASSERT_FALSE(player->mainGUI->openedInventory);
    runFor(0.5s);

    const Vec2 from = player->node()->position().xy();
    const Vec2 stick = buttonAt("StickAim");
    touch({stick, stick + Vec2(75, 0), stick + Vec2(150, 0)});
    EXPECT_EQ(player->inventory->FindItem("Grenade")->invItemCount, 2) << "letting go of the aim stick throws one";
    const Ref<Item> grenade = flyingGrenade();
    ASSERT_TRUE(grenade) << "and it flies";
    EXPECT_GT(grenade->node()->position().x, from.x + 0.5F) << "east, where the stick pointed";

    runFor(1s);
    tap(buttonAt("ButtonAttack"));
    runFor(0.3s);
    EXPECT_EQ(player->inventory->FindItem("Grenade")->invItemCount, 1) << "the attack button throws the next";
}

// With the bag sorting itself, as it does by default, the slots show the sorted list: an item picked up and put down
// on a toolbar slot stands there, and that slot's number key uses it.
TEST_F(InventoryInputTest, WithTheBagSortedAnItemPutOnTheToolbarShowsThereAndItsKeyUsesIt) {
    startInArena("Soldier");
    player = gc->player(1);
    ASSERT_TRUE(gc->autoSortInventory);
    player->inventory->ClearInventory(true);
    give(player, "Wrench");
    give(player, "Banana", 2);
    player->health = player->healthMax - 20;
    tapKey(Key::Q);
    ASSERT_TRUE(player->mainGUI->openedInventory);
    const List<Shared<InvItem>>& sorted = player->inventory->sortedItemList;
    const auto nameOf = [](const Shared<InvItem>& item) { return item ? item->invItemName : std::string(); };
    for (int index = 0; index < player->inventory->playerInvSlots; ++index) {
        EXPECT_EQ(nameOf(screen().Slots[index]->item), nameOf(sorted[index]))
            << "bag slot " << index << " shows the sorted list";
    }
    const int banana = sorted.indexOf(player->inventory->FindItem("Banana"));
    ASSERT_GE(banana, 0);
    click(slotAt(banana));
    ASSERT_TRUE(screen().draggedInvItem) << "a left click picks a banana up";
    const int firstToolbarSlot = player->inventory->playerInvSlots;
    click(slotAt(firstToolbarSlot));
    EXPECT_FALSE(screen().draggedInvItem);
    const Ref<InvSlot> toolbar = screen().Slots[firstToolbarSlot];
    ASSERT_TRUE(toolbar->item) << "the toolbar slot shows what was put on it";
    EXPECT_EQ(toolbar->item->invItemName, "Banana");
    EXPECT_EQ(toolbar->item->invItemCount, 2);
    tapKey(Key::Q);
    const float hurt = player->health;
    tapKey(Key::Alpha1);
    EXPECT_GT(player->health, hurt) << "its number key eats a banana";
    EXPECT_EQ(player->inventory->FindItem("Banana")->invItemCount, 1);
}

// Held down, the left button drags an item: let go over a toolbar slot it lands there, let go away from the slots it
// falls at the player's feet; a click in place still lifts it for a second click.
TEST_F(InventoryInputTest, WithTheMouseAnItemDraggedOntoTheToolbarLandsThereAndOneDraggedOutIsDropped) {
    start();
    give(player, "Whiskey");
    give(player, "Wrench");
    tapKey(Key::Q);
    ASSERT_TRUE(player->mainGUI->openedInventory);
    const auto drag = [&](Vec2 from, Vec2 to) {
        moveMouse(from);
        mouseButton(0, true);
        runFrames(2);
        for (int step = 1; step <= 4; ++step) {
            moveMouse(from + (to - from) * (static_cast<float>(step) / 4));
            EXPECT_GT(screen().draggedItemCanvas->sortingOrder,
                      player->mainGUI->node()->get<engine::Canvas>()->sortingOrder)
                << "the carried item is seen over the bag and the toolbar";
        }
        mouseButton(0, false);
        runFrames(3);
    };
    const int toolbar = player->inventory->playerInvSlots;
    drag(slotAt(indexOf("Whiskey")), slotAt(toolbar));
    EXPECT_FALSE(screen().draggedInvItem) << "nothing stays on the pointer";
    EXPECT_EQ(indexOf("Whiskey"), toolbar) << "the whiskey lies on toolbar slot 1";
    ASSERT_TRUE(screen().Slots[toolbar]->item);
    EXPECT_EQ(screen().Slots[toolbar]->item->invItemName, "Whiskey");

    const int lying = gc->itemList.size();
    drag(slotAt(indexOf("Wrench")), engine::Screen::size() * Vec2(0.6F, 0.5F));
    EXPECT_FALSE(screen().draggedInvItem);
    EXPECT_FALSE(player->inventory->HasItem("Wrench")) << "dragged out of the bag, it leaves it";
    ASSERT_EQ(gc->itemList.size(), lying + 1);
    const Vec3 feet = player->node()->position();
    const Vec3 wrench = gc->itemList.last()->node()->position();
    EXPECT_LT(distance(Vec2(feet.x, feet.y), Vec2(wrench.x, wrench.y)), 1.0F) << "and falls at the player's feet";
    EXPECT_TRUE(player->mainGUI->openedInventory) << "a drag is no click outside the bag";

    click(slotAt(indexOf("Whiskey")));
    EXPECT_TRUE(screen().draggedInvItem) << "a click in place keeps the item on the pointer for the next click";
}

// Shift with a number key over a bag slot puts its item on that toolbar slot, and the same key does not also use what
// now lies there; with two number keys the higher one decides.
TEST_F(InventoryInputTest, ShiftWithANumberKeyPutsTheItemUnderThePointerOnThatToolbarSlot) {
    start();
    give(player, "Banana");
    give(player, "Cigarettes");
    player->health = player->healthMax - 20;
    const int toolbar = player->inventory->playerInvSlots;
    const auto onToolbar = [&](int k) { return player->inventory->InvItemList[toolbar + k]->invItemName; };
    tapKey(Key::Q);
    ASSERT_TRUE(player->mainGUI->openedInventory);
    const auto shiftWith = [&](std::initializer_list<Key> numbers) {
        Input::post(engine::KeyEvent{.key = Key::LeftShift, .down = true});
        runFrames(1);
        for (const Key number : numbers) {
            Input::post(engine::KeyEvent{.key = number, .down = true});
        }
        runFrames(2);
        for (const Key number : numbers) {
            Input::post(engine::KeyEvent{.key = number, .down = false});
        }
        Input::post(engine::KeyEvent{.key = Key::LeftShift, .down = false});
        runFor(0.3s);
    };
    const float hurt = player->health;
    moveMouse(slotAt(indexOf("Banana")));
    shiftWith({Key::Alpha2});
    EXPECT_EQ(onToolbar(1), "Banana");
    EXPECT_EQ(player->health, hurt) << "the banana is not eaten by the same key";
    moveMouse(slotAt(indexOf("Cigarettes")));
    shiftWith({Key::Alpha2, Key::Alpha4});
    EXPECT_EQ(onToolbar(3), "Cigarettes");
    EXPECT_EQ(onToolbar(1), "Banana");
}

}  // namespace
}  // namespace gorvanth

namespace gorvanth {
namespace {

// In a game of four the backpacks are drawn smaller; a pad still eats and drops from the selected slot.
TEST_F(InventoryInputTest, InAGameOfFourAPadUsesAndDropsFromItsSmallerBackpack) {
    Input::post(engine::PadConnectedEvent{.padId = kPad});
    start(Edition::Desktop, 4, 2);
    ASSERT_EQ(player->controllerType, "Gamepad");
    give(player, "Banana", 2);
    give(player, "Wrench");
    player->health = player->healthMax - 20;
    press(engine::PadControl::X);
    ASSERT_TRUE(player->mainGUI->openedInventory);
    ASSERT_TRUE(walkTo(indexOf("Banana")));
    const float hurt = player->health;
    press(engine::PadControl::A);
    EXPECT_GT(player->health, hurt) << "A eats the banana";
    ASSERT_TRUE(walkTo(indexOf("Wrench")));
    press(engine::PadControl::RightTrigger);
    EXPECT_FALSE(player->inventory->HasItem("Wrench")) << "the trigger drops the selected item";
}

}  // namespace
}  // namespace gorvanth
