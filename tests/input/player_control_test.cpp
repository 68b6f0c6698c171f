// The players' input in the running game, fed through the devices as a window would feed it.
#include "input/player_control.h"

#include "agents/agent.h"
#include "camera/camera_script.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/input/input.h"
#include "engine/input/input_player.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "hud/world_space_gui.h"
#include "input/controller_scheme.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/load_level.h"
#include "quests/quest.h"
#include "quests/quests.h"
#include "support/game_test.h"
#include "weapons/gun.h"

namespace gorvanth {
namespace {

using engine::Input;
using engine::Key;
using engine::PadControl;

// The helpers only post device events; nothing in the game reacts until frames run. A key or stick
// keeps its last posted state, so a test has to release what it pressed before a later step relies
// on it being up.
class PlayerControlTest : public GameTest {
protected:
    static void key(Key which, bool down) { Input::post(engine::KeyEvent{.key = which, .down = down}); }

    // Holds the key for two frames and then leaves it up for two, so press and release are seen in
    // separate frames and a second tap of the same key counts as a new press.
    void tap(Key which) {
        key(which, true);
        runFrames(2);
        key(which, false);
        runFrames(2);
    }

    static void plugPad(int id) { Input::post(engine::PadConnectedEvent{.padId = id}); }

    // The value is the control's new level: 0 is released or centred, 1 is fully pressed, and
    // sticks also go down to -1.
    static void pad(int id, PadControl control, float value) {
        Input::post(engine::PadControlEvent{.padId = id, .control = control, .value = value});
    }

    // Looks the object up through the game controller on each call, so use it only once the game
    // has been started.
    static PlayerControl& control() { return *gc->playerControl; }
};

TEST_F(PlayerControlTest, PlayerOneOnTheKeyboardReadsTheKeyboardNamesAndTheOthersThePadNames) {
    startInArena();
    const PlayerControl& c = control();
    EXPECT_EQ(c.attackStr[0], "AttackK");
    EXPECT_EQ(c.leftStr[0], "LeftK");
    EXPECT_EQ(c.menuJStr[0], "MenuJK");
    // The selection names are the exception: even the keyboard player has the pad name here.
    EXPECT_EQ(c.selectLeftStr[0], "SelectLeftJ");
    for (int i = 1; i < PlayerControl::kPlayers; ++i) {
        EXPECT_EQ(c.attackStr[i], "AttackJ");
        EXPECT_EQ(c.menuJStr[i], "MenuJJ");
        EXPECT_EQ(c.selectLeftStr[i], "SelectLeftJ");
    }
    EXPECT_EQ(c.rightTriggerKey[2], "AttackJ");
    EXPECT_EQ(c.leftTriggerKey[3], "SpecialAbilityJ");
    EXPECT_EQ(c.keyboardPlayer, gc->playerAgent);
    EXPECT_EQ(c.controller1, "Keyboard");
    // The defaults go to the session once, as independent copies.
    ASSERT_TRUE(gc->sessionDataBig->player1Keyboard);
    EXPECT_EQ(gc->sessionDataBig->player1Keyboard->attack, "Mouse0");
    EXPECT_FALSE(gc->sessionDataBig->player1Keyboard->menu.has_value());
    EXPECT_EQ(gc->sessionDataBig->player1Keyboard->useItem, "");
    // Compares addresses, not contents. If both were one object, a change to the session's
    // bindings would change the live ones as well.
    EXPECT_NE(&*gc->sessionDataBig->player1Keyboard, &*c.keyboard);
}

TEST_F(PlayerControlTest, TheCombinedLockHoldsWhileAnyReasonIsExactlyOne) {
    startInArena();
    PlayerControl& c = control();
    struct Step {
        std::string reason;
        int status;
        int player;
        int combined;  // player's combined lock afterwards
    };
    // The rows run in order and build on each other. Trip and Charge are both set, so clearing
    // Trip leaves the lock at 1 and only clearing Charge brings it to 0. Frozen with status 2 does
    // not lock. Gameplay raises the combined lock, but the next call, Bite with 0, brings it back
    // to 0, so it does not last as a reason of its own. Unknown names change nothing, and case
    // matters: "dead" is one of them.
    const Step steps[] = {
        {"Trip", 1, 0, 1},     {"Charge", 1, 0, 1}, {"Trip", 0, 0, 1}, {"Charge", 0, 0, 0},     {"Frozen", 2, 0, 0},
        {"Gameplay", 1, 0, 1}, {"Bite", 0, 0, 0},   {"Menu", 1, 1, 0}, {"NotAReason", 1, 0, 0}, {"dead", 1, 0, 0},
    };
    for (const Step& step : steps) {
        c.SetCantPressGameplayButtons(step.reason, step.status, step.player);
        EXPECT_EQ(c.cantPressGameplayButtonsP[step.player], step.combined) << step.reason << " " << step.status;
    }
    // The Menu row for player 1 ended up in this separate array, which is why its combined lock
    // stayed 0 in the table.
    EXPECT_EQ(c.cantPressGameplayButtonsPB[1], 1);
    EXPECT_EQ(c.cantPressGameplayButtonsPB[0], 0);
    // "All" sets the single lock that is shared by the players. Status 2 counts as on here, unlike
    // for a reason such as Frozen.
    c.SetCantPressGameplayButtons("All", 2, 5);
    EXPECT_TRUE(c.cantPressButtons);
    c.SetCantPressGameplayButtons("Trip", 1, 0);
    // Clears the combined lock and the Trip reason of player 0, but leaves the shared lock on.
    // That one is lifted by "All" with status 0, as the last line does.
    c.SetCanPressAllButtons();
    EXPECT_EQ(c.cantPressGameplayButtonsP[0], 0);
    EXPECT_EQ(c.cantPressGameplayButtonsTrip[0], 0);
    EXPECT_EQ(c.cantPressGameplayButtonsPB[1], 1) << "only as many entries as there are agents in the list";
    EXPECT_TRUE(c.cantPressButtons);
    c.SetCantPressGameplayButtons("All", 0, 0);
}

TEST_F(PlayerControlTest, WasdWalksAndALockedPlayerStandsStill) {
    const Ref<Agent> player = startInArena();
    place(player, at(0));
    key(Key::D, true);
    runFor(1s);
    EXPECT_GT(player->tr->position().x, at(0).x + 1.5F);
    key(Key::D, false);
    key(Key::W, true);
    runFor(1s);
    EXPECT_GT(player->tr->position().y, at(0).y + 1.5F);
    key(Key::W, false);
    // Lets the player come to rest. Leftover movement would otherwise count against the 0.1 units
    // allowed under the lock.
    runFor(0.5s);

    const Vec2 before = player->tr->position().xy();
    control().SetCantPressGameplayButtons("Frozen", 1, 0);
    key(Key::A, true);
    runFor(1s);
    EXPECT_LT((player->tr->position().xy() - before).length(), 0.1F);
    // A is still down when the lock goes, so the player has to start walking from the held key
    // without a new press.
    control().SetCantPressGameplayButtons("Frozen", 0, 0);
    runFor(1s);
    EXPECT_LT(player->tr->position().x, before.x - 1.5F);
    key(Key::A, false);
}

TEST_F(PlayerControlTest, EscapeClosesTheOpenPanelAndEndsATalk) {
    const Ref<Agent> player = startInArena();
    tap(Key::Q);
    runFor(0.5s);
    ASSERT_TRUE(player->mainGUI->openedInventory);
    tap(Key::Escape);
    runFor(0.5s);
    EXPECT_FALSE(player->mainGUI->openedInventory);

    // At 0.8 units the shopkeeper is close enough for E to start the talk.
    const Ref<Agent> shopkeeper = spawnAgent("Shopkeeper", at(0.8F));
    runFor(0.3s);
    tap(Key::E);
    runFor(0.5s);
    ASSERT_TRUE(player->worldSpaceGUI->openedObjectButtons) << "the shopkeeper offers his buttons";
    tap(Key::Escape);
    runFor(0.5s);
    EXPECT_FALSE(player->worldSpaceGUI->openedObjectButtons);
    // The talk has to end on both sides: the player's buttons close, and the shopkeeper no longer
    // holds an agent he is dealing with.
    EXPECT_FALSE(shopkeeper->interactingAgent);
    // Walking afterwards shows that the talk left no movement lock behind.
    const Vec2 before = player->tr->position().xy();
    key(Key::A, true);
    runFor(0.5s);
    key(Key::A, false);
    EXPECT_LT(player->tr->position().x, before.x - 0.5F) << "the player walks on";
}

// Asked in the frame of a click, as the game's own code asks.
TEST_F(PlayerControlTest, APressCountsOnlyForAnUnlockedLocalPlayerWhileHoldingIgnoresTheLocks) {
    const Ref<Agent> player = startInArena();
    PlayerControl& c = control();
    // "set" turns the situation on or off, and "stillHeld" is what the held check must answer
    // while it is on.
    struct Row {
        std::string_view situation;
        std::function<void(bool)> set;
        bool stillHeld;
    };
    const Row rows[] = {
        {"a gameplay lock", [&](bool on) { c.SetCantPressGameplayButtons("Frozen", on ? 1 : 0, 0); }, true},
        {"the lock of all input", [&](bool on) { c.cantPressButtons = on; }, true},
        {"a remote agent", [&](bool on) { player->localPlayer = !on; }, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.situation);
        mouseButton(1, true);
        // Exactly one frame, so the checks below still run in the frame of the press. After a
        // second frame the button would be held but no longer newly pressed.
        runFrames(1);
        // The held state is set by hand. It must pass through both locks and fail only for the
        // agent that is not local.
        c.heldSpecialAbility[0] = true;
        row.set(true);
        EXPECT_FALSE(c.keyCheck(buttonType::SpecialAbility, player));
        EXPECT_EQ(c.keyCheckHeld(buttonType::SpecialAbility, player), row.stillHeld);
        // Asking again in the same frame, with the situation undone, proves that the situation
        // blocked the press and that the press had not simply gone stale.
        row.set(false);
        EXPECT_TRUE(c.keyCheck(buttonType::SpecialAbility, player));
        mouseButton(1, false);
        runFrames(2);
    }

    // This flag hides button 1 alone. Both buttons go down together, so button 0 serves as the
    // control, and lifting the flag shows the same press at once.
    c.cantRightClick = true;
    mouseButton(0, true);
    mouseButton(1, true);
    runFrames(1);
    EXPECT_TRUE(c.mouseButtonDown(0));
    EXPECT_FALSE(c.mouseButtonDown(1));
    c.cantRightClick = false;
    EXPECT_TRUE(c.mouseButtonDown(1));
    mouseButton(0, false);
    mouseButton(1, false);
    runFrames(2);

    // A list stays usable under the lock of all input.
    c.cantPressButtons = true;
    key(Key::Q, true);
    runFrames(1);
    EXPECT_FALSE(c.pressButtonDown("InventoryK", player));
    // The same press of Q, refused a moment ago, now counts because a scrolling menu is open. No
    // frame runs in between.
    player->mainGUI->openedScrollingMenuPersonal = true;
    EXPECT_TRUE(c.pressButtonDown("InventoryK", player));
    player->mainGUI->openedScrollingMenuPersonal = false;
    c.cantPressButtons = false;
    key(Key::Q, false);
    runFrames(2);
}

TEST_F(PlayerControlTest, CancelClosesTheItemButtonsBeforeTheInventoryUnderThem) {
    const Ref<Agent> player = startInArena();
    MainGUI& gui = *player->mainGUI;
    gui.ShowInventory({});
    runFor(0.3s);
    const Shared<InvItem> banana = give(player, "Banana");
    // The buttons are opened by the item's position in the inventory list, so the banana is looked
    // up first.
    gui.invInterface->ShowItemButtons(player->inventory->InvItemList.indexOf(banana));
    ASSERT_TRUE(gui.openedItemButtons);
    control().CancelThings(0);
    EXPECT_FALSE(gui.openedItemButtons);
    EXPECT_TRUE(gui.openedInventory) << "one cancel, one thing closed";
    control().CancelThings(0);
    EXPECT_FALSE(gui.openedInventory);
}

TEST_F(PlayerControlTest, TheWheelCyclesTheWeaponsAndFHeals) {
    const Ref<Agent> player = startInArena();
    const Ref<InvDatabase> inventory = player->inventory;
    give(player, "Pistol", 10);
    give(player, "Knife", 50);
    runFrames(2);
    const List<Shared<InvItem>>& weapons = inventory->weaponList;
    // Three weapons are needed to tell the directions apart: with two, one notch either way would
    // land on the same weapon.
    ASSERT_GE(weapons.size(), 3);
    const Shared<InvItem> first = inventory->equippedWeapon;
    Input::post(engine::MouseWheelEvent{.notches = -1});
    runFrames(2);
    // A notch of -1 moves forward in the list and wraps round: with three weapons, index 2 leads
    // to (2 + 1) % 3 = 0. The opposite notch has to undo it.
    EXPECT_EQ(inventory->equippedWeapon, weapons[(weapons.indexOf(first) + 1) % weapons.size()]);
    Input::post(engine::MouseWheelEvent{.notches = 1});
    runFrames(2);
    EXPECT_EQ(inventory->equippedWeapon, first);
    runFor(2s);

    give(player, "Banana", 1);
    // 15 points are missing and the banana gives back 10, which leaves 5. Missing fewer than 10
    // would let the maximum hide how much it heals.
    player->health = player->healthMax - 15;
    tap(Key::F);
    EXPECT_FALSE(inventory->HasItem("Banana"));
    EXPECT_EQ(player->health, player->healthMax - 5);
}

TEST_F(PlayerControlTest, TheLeftButtonFiresTheGunInHand) {
    const Ref<Agent> player = startInArena();
    waitForFadeIn();  // the opening's black keeps the pointer off the floor until then
    give(player, "Pistol", 10);
    const Ref<InvDatabase> inventory = player->inventory;
    inventory->EquipWeapon(inventory->FindItem("Pistol"));
    runFrames(2);
    // Counted after equipping, so the difference is due to the click alone: three frames of
    // holding must cost exactly one round.
    const int before = inventory->FindItem("Pistol")->invItemCount;
    Input::post(engine::MouseButtonEvent{.button = 0, .down = true});
    runFrames(3);
    Input::post(engine::MouseButtonEvent{.button = 0, .down = false});
    runFrames(3);
    EXPECT_EQ(inventory->FindItem("Pistol")->invItemCount, before - 1);
}

TEST_F(PlayerControlTest, InCoopWithAKeyboardPlayerOneTheOnlyPadDrivesPlayerTwo) {
    // The pad is plugged in before the game starts, so it is already there when the players get
    // their devices.
    plugPad(7);
    startInArena("Soldier", {.players = 2});
    const Ref<Agent> second = gc->playerAgent2;
    ASSERT_TRUE(second);
    EXPECT_EQ(second->controllerType, "Gamepad");
    // Player 1's seat must stay without a pad. Otherwise the one stick could move both players,
    // which the check on his height would also catch.
    EXPECT_TRUE(engine::InputMapper::player(0).pads().empty());
    ASSERT_EQ(engine::InputMapper::player(1).pads().size(), 1U);
    place(gc->playerAgent, at(-4));
    place(second, at(4));
    pad(7, PadControl::LeftStickY, 1);
    runFor(1s);
    EXPECT_GT(second->tr->position().y, at(4).y + 1.5F);
    EXPECT_NEAR(gc->playerAgent->tr->position().y, at(-4).y, 0.1F);
    pad(7, PadControl::LeftStickY, 0);
}

// With player 1 on the keyboard, the pads plugged in go to players 2, 3 and 4 in order: each pad opens its own player's
// bag. One player opening his bag leaves the others' open bags and their choices in them alone.
TEST_F(PlayerControlTest, WithThreeOrFourPlayersEachPadDrivesItsOwnPlayerAndTheirBagsKeepTheirChoices) {
    for (const int players : {3, 4}) {
        SCOPED_TRACE(players);
        // Pad numbers follow the seats: seat 2 has pad 20, seat 3 has 21 and seat 4 has 22.
        constexpr int kFirstPad = 20;
        for (int seat = 2; seat <= players; ++seat) {
            plugPad(kFirstPad + seat - 2);
        }
        startInArena("Soldier", {.players = players});
        for (int seat = 2; seat <= players; ++seat) {
            EXPECT_EQ(engine::InputMapper::player(seat - 1).pads().size(), 1U) << "player " << seat << " has a pad";
        }
        for (int seat = 2; seat <= players; ++seat) {
            pad(kFirstPad + seat - 2, PadControl::X, 1);
            runFrames(3);
            pad(kFirstPad + seat - 2, PadControl::X, 0);
            runFor(0.5s);
            for (int other = 2; other <= players; ++other) {
                const MainGUI& gui = *gc->mainGUIOf(other);
                // The bags open one after another and stay open. After seat 3's press, players 2
                // and 3 have open bags while player 4's is still closed.
                EXPECT_EQ(gui.openedInventory, other <= seat) << "player " << seat << "'s pad, player " << other;
                if (other <= seat) {
                    EXPECT_TRUE(gui.curSelected) << "player " << other << " lost his choice when " << seat << " opened";
                }
            }
        }
        // A second press of the same button closes each bag, and the pads are then unplugged, so
        // the round with four players can plug in the same numbers again.
        for (int seat = 2; seat <= players; ++seat) {
            pad(kFirstPad + seat - 2, PadControl::X, 1);
            runFrames(3);
            pad(kFirstPad + seat - 2, PadControl::X, 0);
            runFor(0.5s);
            engine::Input::post(engine::PadDisconnectedEvent{.padId = kFirstPad + seat - 2});
        }
        runFrames(2);
    }
}

TEST_F(PlayerControlTest, AHeldStickStepsOnceThenRepeatsEverySeventeenHundredths) {
    plugPad(3);
    const Ref<Agent> player = startInArena();
    // Player 1 starts on the keyboard, so the pad has to be given to him by hand, both as his
    // controller type and in the input mapper.
    player->controllerType = "Gamepad";
    engine::InputMapper::player(0).assignPad(Input::pads().front());
    struct Row {
        Vec2 stick;
        std::string direction;
    };
    // The larger axis decides the direction: (0.5, 0.2) is east and (-0.2, -0.9) is south. A push
    // of 0.3 on both axes is too weak to count.
    for (const Row& row : {Row{{0.3F, 0.3F}, "None"}, Row{{0.5F, 0.2F}, "E"}, Row{{-0.2F, -0.9F}, "S"}}) {
        pad(3, PadControl::LeftStickX, row.stick.x);
        pad(3, PadControl::LeftStickY, row.stick.y);
        runFrames(2);
        // This call takes the player's number, counted from 1, while the update and the direction
        // array below take an index counted from 0.
        EXPECT_EQ(control().GetAnalogNEWS(1), row.direction) << row.stick.x << ", " << row.stick.y;
    }
    // Centres the stick, so the push below is a new one with its own first step.
    pad(3, PadControl::LeftStickX, 0);
    pad(3, PadControl::LeftStickY, 0);
    runFrames(3);

    // The repeating routine is started by hand for player index 0.
    control().start(control().analogNEWSUpdate(0));
    int steps = 0;
    pad(3, PadControl::LeftStickY, 1);
    for (int frame = 0; frame < 30; ++frame) {  // half a second
        runFrames(1);
        // The direction holds "N" only in the frame of a step, so counting those frames counts the
        // steps. The next repeat would come at 0.51 s, just after the half second ends.
        steps += control().analogNEWSDir[0] == "N" ? 1 : 0;
    }
    EXPECT_EQ(steps, 3) << "the first step, then repeats at 0.17 s and 0.34 s";
    pad(3, PadControl::LeftStickY, 0);
}

TEST_F(PlayerControlTest, AControlsResetReloadsTheDefaultsOnceAndKeepsLaterBindings) {
    startInArena();
    PlayerControl& c = control();
    engine::InputPlayer& first = engine::InputMapper::player(0);
    // Looks the map up on each call instead of keeping a reference, because a reset may put
    // another map in its place.
    const auto bindingOf = [&] { return first.map(engine::ControllerType::Keyboard, "Keyboard")->bindings.front(); };
    // Stands in for a key the player has bound himself. Only the first binding is changed and
    // checked.
    first.map(engine::ControllerType::Keyboard, "Keyboard")->bindings.front().element = "I";
    c.resetControls = true;
    c.SetInGameControllers();
    runFrames(2);
    EXPECT_EQ(bindingOf().element, "S") << "the default map's first binding is back";
    // The request is used up by the reload. If it stayed set, the second call below would wipe the
    // player's binding again.
    EXPECT_FALSE(c.resetControls);
    first.map(engine::ControllerType::Keyboard, "Keyboard")->bindings.front().element = "I";
    c.SetInGameControllers();
    runFrames(2);
    EXPECT_EQ(bindingOf().element, "I") << "a later floor keeps what the player bound";
}

// Read through the pad's trigger action or, in the alternative mode, through the raw axis that both triggers share.
TEST_F(PlayerControlTest, APadTriggerPulledSlowlyFiresOnceUntilItIsLetGo) {
    plugPad(4);
    const Ref<Agent> player = startInArena();
    player->controllerType = "Gamepad";
    player->controllerTypeSpecific = "Gamepad";
    engine::InputMapper::player(0).assignPad(Input::pads().front());
    give(player, "Pistol", 20);
    const Ref<InvDatabase> inventory = player->inventory;
    inventory->EquipWeapon(inventory->FindItem("Pistol"));
    runFrames(2);
    const auto ammo = [&] { return inventory->FindItem("Pistol")->invItemCount; };
    for (const bool alternative : {false, true}) {
        SCOPED_TRACE(alternative ? "raw axis" : "trigger action");
        control().alternativeTriggerMode = alternative;
        // Read afresh for each mode, because each one uses two rounds: the first goes from 20 to
        // 18, the second from 18 to 16.
        const int full = ammo();
        // Each level is held for 0.1 s. Whatever level counts as pulled, the climb passes it once,
        // so the further steps up must not fire again.
        for (const float pull : {0.1F, 0.2F, 0.35F, 0.5F, 0.7F, 0.7F}) {
            pad(4, PadControl::RightTrigger, pull);
            runFor(0.1s);
        }
        runFor(1s);
        EXPECT_EQ(ammo(), full - 1) << "held, the trigger fires no more";
        // Letting go makes the trigger ready again, so the next pull costs the second round.
        pad(4, PadControl::RightTrigger, 0);
        runFor(0.2s);
        pad(4, PadControl::RightTrigger, 0.6F);
        runFor(0.5s);
        EXPECT_EQ(ammo(), full - 2);
        pad(4, PadControl::RightTrigger, 0);
        runFor(0.5s);
    }
}

// A machine gun fires for as long as its trigger is held, whoever holds the pad: player 1 on a pad, or player 2 on a
// pad beside a keyboard player 1.
TEST_F(PlayerControlTest, AHeldPadTriggerKeepsAMachineGunFiringForEveryPadPlayer) {
    for (const bool padFirst : {true, false}) {
        SCOPED_TRACE(padFirst ? "player 1 on a pad" : "player 2 on a pad, player 1 on the keyboard");
        plugPad(5);
        startInArena("Soldier", {.players = padFirst ? 1 : 2});
        const Ref<Agent> shooter = padFirst ? gc->playerAgent : gc->playerAgent2;
        // Only player 1 needs this, as he starts on the keyboard. In the game for two, the pad
        // goes to player 2 by itself.
        if (padFirst) {
            shooter->controllerType = "Gamepad";
            shooter->controllerTypeSpecific = "Gamepad";
            engine::InputMapper::player(0).assignPad(Input::pads().front());
        }
        // An agent's player number counts from 1 and the mapper's seats from 0, hence the
        // subtraction. A seat without a pad would make the firing check below meaningless.
        ASSERT_EQ(engine::InputMapper::player(shooter->isPlayer - 1).pads().size(), 1U);
        give(shooter, "MachineGun", 50);
        const Ref<InvDatabase> inventory = shooter->inventory;
        inventory->EquipWeapon(inventory->FindItem("MachineGun"));
        runFrames(2);
        pad(5, PadControl::RightTrigger, 1);
        runFor(1s);
        pad(5, PadControl::RightTrigger, 0);
        runFor(0.3s);
        EXPECT_LT(inventory->FindItem("MachineGun")->invItemCount, 45) << "a second of fire is more than five rounds";
        // Unplugs the pad so that the next round can plug in the same number and deal it to the
        // other player.
        Input::post(engine::PadDisconnectedEvent{.padId = 5});
        runFrames(2);
    }
}

// A pull that went to a panel does not also fire the gun while it is held; once the trigger is let go, the next
// pull fires again.
TEST_F(PlayerControlTest, APadPullThatWentToAPanelFiresNothingUntilTheTriggerIsLetGo) {
    plugPad(6);
    startInArena("Soldier", {.players = 2});
    const Ref<Agent> shooter = gc->playerAgent2;
    give(shooter, "MachineGun", 50);
    const Ref<InvDatabase> inventory = shooter->inventory;
    inventory->EquipWeapon(inventory->FindItem("MachineGun"));
    runFrames(2);
    // Set by hand in place of a real press on a panel; it marks the coming pull as already used.
    shooter->mainGUI->invInterface->justPressedAttackOnInterface = true;
    pad(6, PadControl::RightTrigger, 1);
    runFor(0.5s);
    EXPECT_TRUE(shooter->mainGUI->invInterface->justPressedAttackOnInterface) << "the pull is still held";
    // Half a second of full trigger on a machine gun costs nothing while the mark is set.
    EXPECT_EQ(inventory->FindItem("MachineGun")->invItemCount, 50);
    pad(6, PadControl::RightTrigger, 0);
    runFor(0.2s);
    // Letting go of the trigger clears the mark without any further call. If it stayed, the gun
    // would remain silent for the next pull.
    EXPECT_FALSE(shooter->mainGUI->invInterface->justPressedAttackOnInterface);
    pad(6, PadControl::RightTrigger, 1);
    runFor(0.5s);
    pad(6, PadControl::RightTrigger, 0);
    runFor(0.2s);
    EXPECT_LT(inventory->FindItem("MachineGun")->invItemCount, 50) << "a fresh pull fires";
}

// A pad's quest button opens the missions when it is let go; held past 0.4 s it teleports its player to the mission
// instead, and its release opens nothing. Interact held past 0.25 s shows the extra information until it is let go;
// a short press shows none.
TEST_F(PlayerControlTest, APadsQuestAndInteractButtonsTellATapFromAHold) {
    plugPad(7);
    // A real floor is needed here because it brings missions of its own, and the fixed seed keeps
    // the floor the same on each run.
    startGame({.seed = "keys", .floor = 1, .players = 2});
    const Ref<Agent> second = gc->playerAgent2;
    const MainGUI& gui = *second->mainGUI;
    for (const Shared<Quest>& quest : gc->quests->mainQuestList) {
        // The missions are marked as found so that the held button has somewhere to take the
        // player.
        quest->discovered = true;
    }
    const Vec2 start = second->tr->position().xy();

    pad(7, PadControl::Y, 1);
    runFor(0.3s);
    EXPECT_LT(distance(second->tr->position().xy(), start), 0.1F) << "no teleport before 0.4 s";
    // With the 0.3 s before, the button has now been held for 0.5 s, which is past the limit of
    // 0.4 s.
    runFor(0.2s);
    pad(7, PadControl::Y, 0);
    runFor(1.5s);
    EXPECT_GT(distance(second->tr->position().xy(), start), 3) << "off to the mission";
    // The release after a long hold must not count as a tap as well. The wait before this gives a
    // wrongly opened sheet time to show.
    EXPECT_FALSE(gui.openedQuestSheet);

    pad(7, PadControl::A, 1);
    // 0.15 s stays under the 0.25 s limit, and the second press of 0.4 s goes over it.
    runFor(0.15s);
    EXPECT_FALSE(gui.openedExtraInfo);
    pad(7, PadControl::A, 0);
    runFor(0.2s);
    EXPECT_FALSE(gui.openedExtraInfo);
    pad(7, PadControl::A, 1);
    runFor(0.4s);
    EXPECT_TRUE(gui.openedExtraInfo);
    pad(7, PadControl::A, 0);
    runFor(0.2s);
    EXPECT_FALSE(gui.openedExtraInfo);

    pad(7, PadControl::Y, 1);
    // Three frames are about 0.05 s, well under the limit, so this release counts as a tap and
    // opens the missions.
    runFrames(3);
    pad(7, PadControl::Y, 0);
    runFor(0.5s);
    EXPECT_TRUE(gui.openedQuestSheet);
}
// A right click beside the panels closes the inventory; another within a tenth of a second is ignored, and one after
// it closes again. The same click ends a talk.
TEST_F(PlayerControlTest, ARightClickBesideThePanelsClosesThemAndASecondWithinATenthDoesNothing) {
    const Ref<Agent> player = startInArena();
    const MainGUI& gui = *player->mainGUI;
    // One frame down and one up keep a click short enough to fit two of them into a tenth of a
    // second.
    const auto rightClick = [this] {
        mouseButton(1, true);
        runFrames(1);
        mouseButton(1, false);
        runFrames(1);
    };
    // The pointer rests on the floor, clear of the panels, because the click has to land beside
    // them. The check that it is not over the interface confirms this.
    pointAt(at(0, -3));
    tap(Key::Q);
    runFor(0.5s);
    ASSERT_TRUE(gui.openedInventory);
    ASSERT_FALSE(gui.overInterface);
    rightClick();
    EXPECT_FALSE(gui.openedInventory);

    // Reopens the bag with a single frame instead of a tap. The second click then comes three
    // frames after the first, about 0.05 s; a tap's four frames would bring it to about 0.1 s and
    // spoil the check.
    key(Key::Q, true);
    runFrames(1);
    key(Key::Q, false);
    ASSERT_TRUE(gui.openedInventory);
    rightClick();
    EXPECT_TRUE(gui.openedInventory) << "within 0.1 s of the first click";
    // Long enough for the guard to run out, so the same click closes the bag again.
    runFor(0.3s);
    rightClick();
    EXPECT_FALSE(gui.openedInventory);

    const Ref<Agent> shopkeeper = spawnAgent("Shopkeeper", at(0.8F));
    runFor(0.3s);
    tap(Key::E);
    runFor(0.5s);
    ASSERT_TRUE(player->worldSpaceGUI->openedObjectButtons);
    pointAt(at(0, -3));
    runFrames(2);
    rightClick();
    runFor(0.3s);
    EXPECT_FALSE(player->worldSpaceGUI->openedObjectButtons);
    EXPECT_FALSE(shopkeeper->interactingAgent);
}
// With the developer controls on, a function key jumps to the floor after its own (the first one down wins), while the
// developer's own keys pause and slow the game without leaving the floor.
TEST_F(PlayerControlTest, DeveloperKeysPauseAndSlowTheGameAndTheFunctionKeysJumpToAFloor) {
    startInArena();
    gc->debugControls = true;
    struct Row {
        Key key;
        float scale;
    };
    // Each key appears twice because it is a switch: the first tap sets its scale and the second
    // returns it to 1. The second P also shows that the keys are still read while the game stands
    // still.
    for (const Row& row : {Row{Key::P, 0}, Row{Key::P, 1}, Row{Key::Keypad1, 0.2F}, Row{Key::Keypad1, 1},
                           Row{Key::Keypad2, 0.4F}, Row{Key::Keypad2, 1}}) {
        tap(row.key);
        EXPECT_FLOAT_EQ(Time::timeScale(), row.scale) << engine::nameOf(row.key);
        EXPECT_FALSE(gc->loadLevel->switchingLevel) << engine::nameOf(row.key);
    }
    // Both keys go down before a single frame runs, so one frame has to choose between them. F3
    // wins, and its value goes into both level counters.
    key(Key::F3, true);
    key(Key::F5, true);
    runFrames(1);
    EXPECT_EQ(gc->sessionDataBig->curLevel, 2);
    EXPECT_EQ(gc->sessionDataBig->curLevelEndless, 2);
    key(Key::F3, false);
    key(Key::F5, false);
    EXPECT_TRUE(gc->loadLevel->switchingLevel);
}

// With player 1 on the keyboard, player 2's pad rumbles by the first pad's setting: half at 50, full at any other
// value but 0, and it stops when its time is up. Player 1 and non-players never rumble.
TEST_F(PlayerControlTest, APadRumblesByItsOwnSettingAndStopsWhenItsTimeIsUp) {
    // The value -1 means that the motor was not called at all, which differs from 0, the call that
    // stops it.
    float motor = -1;
    Input::post(engine::PadConnectedEvent{.padId = 7, .setMotors = [&](float left, float) { motor = left; }});
    startInArena("Soldier", {.players = 2});
    SessionDataBig& settings = *gc->sessionDataBig;
    // Player 2's pad is the first pad, so its strength comes from the first setting. With the
    // second at 0, reading the wrong one would leave the motor silent.
    settings.vibrationG2 = 0;
    struct Row {
        int setting;
        float level;  // -1 for none
    };
    // The request is 0.6: a setting of 50 halves it to 0.3, while 100 and 7 both pass it on in
    // full. At 0 the motor is left alone.
    for (const Row& row : {Row{50, 0.3F}, Row{100, 0.6F}, Row{7, 0.6F}, Row{0, -1}}) {
        settings.vibrationG1 = row.setting;
        motor = -1;
        control().Vibrate(2, 0.6F, 0.2F);
        EXPECT_FLOAT_EQ(motor, row.level) << row.setting;
        runFor(0.3s);
        // 0.3 s is past the 0.2 s asked for, so the motor must have been set to 0. Where it was
        // not started, no stop is sent either and -1 remains.
        EXPECT_FLOAT_EQ(motor, row.level < 0 ? -1 : 0) << row.setting;
    }
    settings.vibrationG1 = 100;
    motor = -1;
    // Player 1 is on the keyboard and 0 is no player. The setting is at full here, so it cannot be
    // the reason for the silence.
    control().Vibrate(1, 0.6F, 0.2F);
    control().Vibrate(0, 0.6F, 0.2F);
    runFor(0.3s);
    EXPECT_FLOAT_EQ(motor, -1);
}

// Losing focus mutes the sound effects until it comes back, unless sound is wanted unfocused; the click that brings
// the focus back does not close the open inventory, as a later click beside it does.
TEST_F(PlayerControlTest, LosingFocusMutesTheEffectsAndTheClickThatReturnsItClosesNothing) {
    const Ref<Agent> player = startInArena();
    gc->didSetSoundEffectVol = true;
    gc->SFXVolume = 60;
    const auto focus = [this](bool on) {
        Input::post(engine::FocusEvent{on});
        runFrames(2);
    };
    focus(false);
    EXPECT_TRUE(gc->outOfFocus);
    EXPECT_EQ(gc->SFXVolume, 0);
    focus(true);
    EXPECT_FALSE(gc->outOfFocus);
    EXPECT_EQ(gc->SFXVolume, 60);
    // With this on, the volume must stay at 60 even while the window is out of focus.
    gc->soundWhenUnfocused = true;
    focus(false);
    EXPECT_EQ(gc->SFXVolume, 60);
    focus(true);
    gc->soundWhenUnfocused = false;

    pointAt(at(0, -3));
    tap(Key::Q);
    runFor(0.5s);
    ASSERT_TRUE(player->mainGUI->openedInventory);
    focus(false);
    // Posted directly and not through the helper, whose two frames would separate the focus from
    // the click. Here both arrive before the same frame, as when a click wakes the window.
    Input::post(engine::FocusEvent{true});
    mouseButton(0, true);
    runFrames(2);
    mouseButton(0, false);
    runFor(0.3s);
    EXPECT_TRUE(player->mainGUI->openedInventory) << "the click that brought the focus back";
    runFor(1s);  // the guard counts 0.1 s of game time, slowed while the inventory is open
    mouseButton(0, true);
    runFrames(2);
    mouseButton(0, false);
    runFor(0.3s);
    EXPECT_FALSE(player->mainGUI->openedInventory);
}

// The developer's two teleports put player 1 or player 2 under the mouse and bring the view back to its zoom.
TEST_F(PlayerControlTest, TheDeveloperTeleportsPutAPlayerUnderTheMouseAndZoomTheViewBack) {
    startInArena("Soldier", {.players = 2});
    gc->debugControls = true;
    place(gc->playerAgent, at(-2));
    place(gc->playerAgent2, at(2));
    struct Row {
        Key key;
        Ref<Agent> jumper;
        Vec2 target;
    };
    for (const Row& row :
         {Row{Key::Insert, gc->playerAgent, at(0, 4)}, Row{Key::Keypad0, gc->playerAgent2, at(0, -4)}}) {
        // Starts away from 0.9, so reaching it shows that the teleport changed the zoom.
        gc->cameraScript->zoomLevel = 0.5F;
        pointAt(row.target);
        runFrames(2);
        tap(row.key);
        // The two targets lie 8 units apart, so a landing within 0.7 units cannot be mistaken for
        // the other one.
        EXPECT_LT(distance(row.jumper->tr->position().xy(), row.target), 0.7F) << engine::nameOf(row.key);
        EXPECT_FLOAT_EQ(gc->cameraScript->zoomLevel, 0.9F) << engine::nameOf(row.key);
    }
}

// Under a gameplay lock the character sheet still opens but the quick heal does not; the menu lock stops the sheet
// too, and the short lock of a paused panel stops both.
TEST_F(PlayerControlTest, AGameplayLockLeavesTheSheetsWhileTheMenuLockStopsThemToo) {
    const Ref<Agent> player = startInArena();
    give(player, "Banana");
    // The player has to be hurt. At full health an uneaten banana would not show that the lock
    // stopped the heal.
    player->health = player->healthMax - 20;
    struct Row {
        std::string reason;
        bool sheetOpens;
    };
    for (const Row& row : {Row{"Frozen", true}, Row{"Menu", false}}) {
        control().SetCantPressGameplayButtons(row.reason, 1, 0);
        tap(Key::F);
        EXPECT_TRUE(player->inventory->HasItem("Banana")) << row.reason;
        tap(Key::R);
        runFor(0.3s);
        EXPECT_EQ(player->mainGUI->openedCharacterSheet, row.sheetOpens) << row.reason;
        // A second tap closes the sheet again, so the next row starts with it closed and its check
        // is not met by an old state.
        if (row.sheetOpens) {
            tap(Key::R);
            runFor(0.3s);
        }
        control().SetCantPressGameplayButtons(row.reason, 0, 0);
    }
    // The short lock of a paused panel lifts only after two fixed steps, which a stopped game does not take.
    gc->SetTimeScaleZero();
    // The stop takes hold a frame late, so the short lock is set only once time really stands
    // still.
    runFrames(2);
    control().cantPressGameplayButtons = 1;
    tap(Key::F);
    EXPECT_TRUE(player->inventory->HasItem("Banana"));
    gc->mainTimeScale = gc->selectedTimeScale;
    // Four frames at normal speed are enough for the fixed steps that lift the lock.
    runFrames(4);
    EXPECT_EQ(control().cantPressGameplayButtons, 0);
    // The same key now eats the banana, which shows that the lock and nothing else had held it
    // back.
    tap(Key::F);
    EXPECT_FALSE(player->inventory->HasItem("Banana"));
}

// The arcade demo starts over after 90 s without input; a key resets the count, and it stands while the game is paused.
TEST_F(PlayerControlTest, TheArcadeDemoStartsOverAfterNinetySecondsWithoutInputButNotWhilePaused) {
    startInArena();
    gc->demoMode = true;
    // Sets the count just short of the limit instead of waiting. Without the pause, the second
    // that follows would take it to 90.5 and start the demo over.
    control().timeUntilTimeout = 89.5F;
    gc->SetTimeScaleZero();
    runFor(1s);
    EXPECT_NEAR(control().timeUntilTimeout, 89.5F, 0.02F) << "the pause takes hold in the frame after";
    gc->mainTimeScale = gc->selectedTimeScale;
    runFrames(2);
    tap(Key::W);
    // The tap takes four frames, about 0.07 s, so a count that was reset by the key is still below
    // 0.2.
    EXPECT_LT(control().timeUntilTimeout, 0.2F);
    EXPECT_FALSE(gc->loadLevel->restartingGame);
    const std::string levelType = gc->levelType;
    gc->levelType = "Attract";
    // Already past 90, so only the floor's type can be what holds the restart back.
    control().timeUntilTimeout = 95;
    runFrames(2);
    EXPECT_FALSE(gc->loadLevel->restartingGame) << "the demo's own floor waits for a player";
    gc->levelType = levelType;
    // One frame adds about 0.017 s: 89.99 becomes roughly 90.007 and crosses the limit in the
    // single frame that runs.
    control().timeUntilTimeout = 89.99F;
    runFrames(1);
    EXPECT_TRUE(gc->loadLevel->restartingGame);
    EXPECT_EQ(gc->sessionDataBig->curLevel, 201);
    // Waits until the restart has finished and the demo's floor can be played, so the test does
    // not end in the middle of loading.
    ASSERT_TRUE(runUntil([] { return gc->levelType == "Attract" && levelIsPlayable(); }, 30s));
}

}  // namespace
}  // namespace gorvanth
