/*
 * Plays the phone edition through posted finger events and checks how the on-screen sticks and
 * buttons, the missions sheet and the death controls answer. A typical test starts a game, finds a
 * control by its node name, posts the phases of a touch at that control's place on the screen,
 * lets the game run, and then reads game state, input axes, node visibility or stored preferences.
 * Posting and running are separate steps, so the frames or seconds run between a touch and a check
 * are part of what is tested. Some tests skip the finger and set a flag or call the manager
 * directly, to pin down one rule of showing and hiding.
 */
#include "input/touch/touch_controls.h"

#include <algorithm>
#include <functional>
#include <ranges>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "agents/agent.h"
#include "app/start.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/input/input_player.h"
#include "engine/io/preferences.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/ui_events.h"
#include "engine/window/screen.h"
#include "hud/inventory/inv_slot.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_marker_small.h"
#include "hud/quests/quest_notification.h"
#include "hud/quests/quest_sheet.h"
#include "hud/quests/quest_slot.h"
#include "hud/widgets/minimap.h"
#include "input/target.h"
#include "input/touch/mobile_controller_manager.h"
#include "input/touch/mobile_joystick_controller.h"
#include "input/touch/ui_handle.h"
#include "input/touch/ui_setting_panel_window.h"
#include "input/touch_layout/resize_config.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/exit_point.h"
#include "menus/menu_gui.h"
#include "menus/screens/stats_screen.h"
#include "menus/widgets/non_clickable_gui.h"
#include "menus/widgets/yes_no_popup_one_btn.h"
#include "net/network_checker.h"
#include "save/archives_manage.h"
#include "social/core_entry.h"
#include "social/ui_component.h"
#include "support/game_test.h"
#include "text/name_db.h"
#include "world/objects/furniture/curtains.h"
#include "world/objects/furniture/door.h"

namespace gorvanth {
namespace {

using engine::Input;
using engine::TouchEvent;
using engine::TouchPhase;

// Holds no state of its own: the helpers work on the running game and the current manager, so a
// test has to start a game before it uses them. The finger ids differ between helpers (1 for taps
// and walking, 7 for measuring the knob), and the tests use further ids for the aim and skill
// sticks.
class TouchControlsTest : public GameTest {
protected:
    /// The controls come out once the curtains over the floor have parted and the show's short wait is over.
    Ref<Agent> startOnPhone(std::string character = "Soldier") {
        // The edition is what brings the touch layer: the same start without it gives a game in
        // which touch() is empty.
        const Ref<Agent> player = startInArena(std::move(character), {.edition = Edition::Phone});
        runFor(0.2s);
        return player;
    }

    // Reads the instance afresh at each call, so a test that starts several games in a row gets
    // the manager of the current one. The result is empty in the desktop edition, and control()
    // uses it without a check.
    static Ref<MobileControllerManager> touch() { return MobileControllerManager::Instance(); }

    // Only posts the event; the caller runs frames afterwards for the game to act on it. One touch
    // keeps one id from Began through Moved to Ended, which is how two fingers can be told apart.
    static void finger(long long id, TouchPhase phase, Vec2 position) {
        Input::post(TouchEvent{.finger = id, .phase = phase, .position = position});
    }

    /// Puts a finger on the node, holds it there, and lifts it.
    void tap(Ref<Node> node, Duration hold = 0.1s) {
        finger(1, TouchPhase::Began, middleOf(node));
        runFor(hold);
        // The middle is worked out again for the lift, so if the press moved the node, the finger
        // comes up over its new place and not where it went down.
        finger(1, TouchPhase::Ended, middleOf(node));
        runFrames(3);
    }

    // Searches the whole depth of the manager's node, and also finds controls that are switched
    // off, which is what lets the tests check that one is hidden.
    Ref<Node> control(std::string_view name) { return touch()->node()->findDeep(name); }

    /// Pushes the left stick east, west, north and south in turn, and gives how far the player got from where he
    /// stood, at the furthest.
    float walkAboutWithTheLeftStick(const Ref<Agent>& player) {
        // Distances are measured from this one spot, as the crow flies. Opposite pushes undo each
        // other, so after 2 units east and 2 back west the last distance is near 0, while the
        // maximum still says 2. A wall on one or more sides does no harm as long as one direction
        // is free.
        const Vec2 start = player->tr->position().xy();
        float walked = 0;
        for (const Vec2 push : {Vec2(200, 0), Vec2(-200, 0), Vec2(0, 200), Vec2(0, -200)}) {
            // Found again for each push, because the draggable stick need not stand where it stood
            // at the last one.
            const Vec2 down = middleOf(control("StickLeftDraggable"));
            finger(1, TouchPhase::Began, down);
            runFrames(2);
            finger(1, TouchPhase::Moved, down + push);
            runFor(0.6s);
            finger(1, TouchPhase::Ended, down + push);
            runFrames(3);
            walked = std::max(walked, (player->tr->position().xy() - start).length());
        }
        return walked;
    }

    /// How far the stick's knob goes from the middle at a full push.
    float knobTravel(const Ref<Node>& stick) {
        // Measures the travel by playing it, so that the tests can place fingers as shares of it
        // whatever the stick's size and the screen's resolution. It is a real aim and a real lift:
        // with a gun in hand it costs a round, so a test that counts rounds has to take its first
        // count after this call.
        const Ref<RectNode> rect = stick->get<RectNode>();
        finger(7, TouchPhase::Began, middleOf(stick));
        runFrames(2);
        // A thousand local units east is meant to lie far beyond the rim, so the knob stands at
        // its limit. Going through localToScreen keeps the push the same in the stick's own units
        // at any screen scale.
        finger(7, TouchPhase::Moved, rect->localToScreen({1000, 0}));
        runFrames(2);
        // Read while the finger is still down, since the knob's place at full push is wanted and
        // not where it rests after the lift.
        const float travel = stick->find("Knob")->localPosition().x;
        finger(7, TouchPhase::Ended, rect->localToScreen({1000, 0}));
        runFor(0.6s);  // past the stick's short hold of the last aim, and the shot that the lift fires
        return travel;
    }

    /// Empties the player's bag and puts a gun with so many rounds in his hand.
    Shared<InvItem> holdOnly(Ref<Agent> player, std::string gunName, int rounds) {
        // Emptied first, so that no other gun is left for the player to hold or fall back on, and
        // the count read later belongs to this gun.
        player->inventory->DestroyAllItems();
        const Shared<InvItem> gun = give(player, std::move(gunName), rounds);
        // Sets the count outright, whatever giving the gun made of the number, because tests
        // compare against exact values such as 10 before a shot and 9 after it.
        gun->invItemCount = rounds;
        player->inventory->EquipWeapon(gun, false);
        runFrames(3);
        return gun;
    }
};

TEST_F(TouchControlsTest, ThePhoneLayerHasOneManagerWithItsSticksAndButtons) {
    startOnPhone();
    const Ref<MobileControllerManager> manager = touch();
    ASSERT_TRUE(manager);
    EXPECT_EQ(MobileControllerManager::Instance(), manager) << "a second read gives the same manager";
    // Switched-off nodes are included, so a second manager that was merely hidden would be counted
    // too and fail the test.
    EXPECT_EQ(findAllOfType<MobileControllerManager>(engine::Inactive::Include).size(), 1);
    for (const char* name : {"ButtonAttack", "ButtonInteract", "ButtonSkill", "ButtonInventory"}) {
        const Ref<Node> button = control(name);
        ASSERT_TRUE(button) << name;
        EXPECT_TRUE(button->activeInHierarchy()) << name;
    }
    EXPECT_TRUE(manager->_ui_stick_left_draggable->activeInHierarchy()) << "the left stick is draggable at first";
    EXPECT_FALSE(manager->_ui_stick_left_static->activeInHierarchy());
}

TEST_F(TouchControlsTest, TheDesktopEditionHasNoTouchLayer) {
    // Starts with the default options, which name no edition, and needs no touch for the check.
    startInArena();
    EXPECT_FALSE(MobileControllerManager::Instance());
}

TEST_F(TouchControlsTest, DraggingTheLeftStickWalksThePlayerAndLettingGoStopsHim) {
    const Ref<Agent> player = startOnPhone();
    waitForFadeIn();  // the opening's black lies over the controls until then
    place(player, at(0));
    const Ref<Node> stick = control("StickLeftDraggable");
    const Vec2 down = middleOf(stick);
    finger(1, TouchPhase::Began, down);
    runFrames(2);
    // The push is given in screen pixels from where the finger went down, and is long enough to
    // bring the axis to its full value of 1, as checked below.
    finger(1, TouchPhase::Moved, down + Vec2(200, 0));
    runFor(1s);
    EXPECT_GT(player->tr->position().x, at(0).x + 1.5F) << "the stick pushed east walks east";
    // The stick feeds an axis of the ordinary input mapper for player 0, so this shows that the
    // walk came through the same input path that other devices can use. It is read while the
    // finger is down, at full push.
    EXPECT_NEAR(engine::InputMapper::player(0).axis("MoveXJ"), 1, 0.01F);
    EXPECT_TRUE(touch()->IsDragLeft()) << "the cursor text is left alone while the finger walks";
    finger(1, TouchPhase::Ended, down + Vec2(200, 0));
    runFor(0.5s);
    EXPECT_FALSE(touch()->IsDragLeft());
    // Taken half a second after the lift, when any slowing down is over. From here the player may
    // drift by no more than 0.05 in the next half second.
    const float stopped = player->tr->position().x;
    runFor(0.5s);
    EXPECT_NEAR(player->tr->position().x, stopped, 0.05F) << "a lifted finger stops the walk";
    EXPECT_EQ(engine::InputMapper::player(0).axis("MoveXJ"), 0);
}

TEST_F(TouchControlsTest, TappingAttackFiresTheGun) {
    const Ref<Agent> player = startOnPhone("Soldier");
    waitForFadeIn();  // the opening's black lies over the controls until then
    const Shared<InvItem> gun = holdOnly(player, "Pistol", 10);
    const int ammo = gun->invItemCount;
    tap(control("ButtonAttack"));
    runFor(0.5s);
    // Asks only that some ammunition went, as the length of the press and the gun's rate could
    // allow more than one shot.
    EXPECT_LT(gun->invItemCount, ammo);
}

TEST_F(TouchControlsTest, TappingAToolbarSlotUsesWhatLiesInIt) {
    const Ref<Agent> player = startOnPhone("Soldier");
    waitForFadeIn();  // the opening's black lies over the controls until then
    player->inventory->DestroyAllItems();
    // This first gun goes into the player's hand, as the assertion further down confirms. That
    // leaves the second gun lying on the toolbar, where a tap has something to change.
    give(player, "Pistol", 10);
    const Shared<InvItem> gun = give(player, "MachineGun", 50);
    runFrames(3);
    const List<Shared<InvItem>>& held = player->inventory->InvItemList;
    // An item's index in the list is also its slot number. Numbers below playerInvSlots belong to
    // the bag proper and the toolbar comes after them, so with 10 bag slots, say, index 10 would
    // be the first one on the toolbar.
    const int number = held.indexOf(gun);
    ASSERT_GE(number, player->inventory->playerInvSlots) << "a new gun goes on the toolbar";
    ASSERT_NE(player->inventory->equippedWeapon, gun) << "the first gun is still in hand";
    Ref<Node> slot;
    for (const Ref<InvSlot> s : findAllOfType<InvSlot>()) {
        // Type and number together name the slot, and the test for being active drops copies that
        // are not on show, since a tap on a hidden one would hit nothing.
        if (s->slotType == "Toolbar" && s->slotNumber == number && s->node()->activeInHierarchy()) {
            slot = s->node();
        }
    }
    ASSERT_TRUE(slot);
    tap(slot);
    EXPECT_EQ(player->inventory->equippedWeapon, gun);
}

TEST_F(TouchControlsTest, TheAimStickFiresOnReleaseButNotFromItsCancelZone) {
    const Ref<Agent> player = startOnPhone("Soldier");
    waitForFadeIn();  // the opening's black lies over the controls until then
    const Shared<InvItem> gun = holdOnly(player, "Pistol", 10);
    const Ref<Node> stick = control("StickAim");
    const Vec2 middle = middleOf(stick);

    // Five pixels off the middle still lies in the cancel zone. Both answers hold at once here:
    // the stick is being pressed, and letting go now would cancel.
    finger(3, TouchPhase::Began, middle + Vec2(5, 0));
    runFrames(2);
    EXPECT_TRUE(touch()->PressingAiming());
    EXPECT_TRUE(touch()->_right_stick_controller->IsDied()) << "a finger on the middle is in the cancel zone";
    finger(3, TouchPhase::Ended, middle + Vec2(5, 0));
    runFor(0.5s);
    // The count must be exactly what it was, after enough time for a shot to have shown. This half
    // has to come first, because the second half expects 9 out of the same 10 rounds.
    EXPECT_EQ(gun->invItemCount, 10) << "let go in the cancel zone, nothing is fired";

    finger(3, TouchPhase::Began, middle);
    runFrames(2);
    // The finger lands in the middle, inside the zone, and then leaves it, so this also shows that
    // having started in the zone does not cancel the shot.
    finger(3, TouchPhase::Moved, middle + Vec2(150, 0));
    runFor(0.3s);
    EXPECT_GT(engine::InputMapper::player(0).axis("AimXJ"), 0.9F);
    finger(3, TouchPhase::Ended, middle + Vec2(150, 0));
    runFor(0.5s);
    EXPECT_EQ(gun->invItemCount, 9) << "let go outside it, one shot";
    EXPECT_FALSE(touch()->PressingAiming());
}

TEST_F(TouchControlsTest, AMachineGunFiresForAsLongAsTheAimStickIsHeldAndStopsWhenItIsLetGo) {
    const Ref<Agent> player = startOnPhone("Soldier");
    waitForLevelStartBanner();  // past the opening's black, and the banner that a touch would skip
    const Shared<InvItem> gun = holdOnly(player, "MachineGun", 100);
    const Vec2 middle = middleOf(control("StickAim"));
    finger(3, TouchPhase::Began, middle);
    runFrames(2);
    // Read before the finger has moved at all, while it is still in the middle of the stick, which
    // for a pistol would be the cancel zone.
    EXPECT_TRUE(touch()->AutoFire()) << "a rapid-fire gun fires from the moment the stick is touched";
    finger(3, TouchPhase::Moved, middle + Vec2(150, 0));
    runFor(1s);
    const int held = gun->invItemCount;
    // Starting from 100, a count under 95 means at least six rounds went in about a second, more
    // than a single shot on touch or on release could explain.
    EXPECT_LT(held, 95) << "still firing while held";
    finger(3, TouchPhase::Ended, middle + Vec2(150, 0));
    // Leaves time for the lift to be read and for a shot already under way to be counted, so that
    // the figure taken next is the final one. The full second after it would show a gun that kept
    // firing.
    runFor(0.3s);
    const int released = gun->invItemCount;
    runFor(1s);
    EXPECT_EQ(gun->invItemCount, released) << "letting go stops the fire";
    EXPECT_FALSE(engine::InputMapper::player(0).buttonHeld("AttackJ"));
}

TEST_F(TouchControlsTest, AnAimedAbilityIsUsedWhenTheSkillStickIsLetGoOutsideItsCancelZoneAndFarEnough) {
    const Ref<Agent> player = startOnPhone("Soldier");
    waitForFadeIn();  // the opening's black lies over the controls until then
    // Puts the fists in hand in place of the starting weapon, so that the special ability is what
    // there is to aim and use.
    player->inventory->EquipWeapon(player->inventory->fist, false);
    player->statusEffects->GiveSpecialAbility("LaserGun");
    runFrames(3);
    ASSERT_TRUE(control("StickSkill")->activeInHierarchy()) << "a laser is aimed with the skill stick";
    const Shared<InvItem> laser = player->inventory->equippedSpecialAbility;
    const Vec2 middle = middleOf(control("StickSkill"));
    // The width on the screen, in pixels, so that the pushes in the table keep their meaning when
    // the stick is drawn at another size.
    const float face = control("StickSkill")->get<RectNode>()->screenRect().width;
    struct Row {
        bool autoAim;
        float push;  ///< of the stick's width
        int shots;
    };
    // With nobody to aim at, auto-aim keeps the stick's own push, which must pass 0.8; the hand aim takes any push
    // out of the cancel zone, which a push to the rim of the small stick leaves.
    for (const Row row : {Row{true, 1.5F, 1}, Row{true, 0, 0}, Row{true, 0.3F, 0}, Row{false, 0.3F, 1},
                          Row{false, 0.45F, 1}, Row{false, 0.05F, 0}}) {
        SCOPED_TRACE(testing::Message() << row.autoAim << " " << row.push);
        touch()->setEnabledAutoAiming(row.autoAim);
        laser->invItemCount = 15;  // full, so that nothing refills in between
        const Vec2 at = middle + Vec2(face * row.push, 0);
        finger(4, TouchPhase::Began, middle);
        runFrames(2);
        finger(4, TouchPhase::Moved, at);
        runFor(0.3s);
        finger(4, TouchPhase::Ended, at);
        runFor(0.3s);
        // Shots are counted from the charge: 15 before and 14 after gives 1. The expected value is
        // exact, so a row also fails if one lift used the ability twice.
        EXPECT_EQ(15 - laser->invItemCount, row.shots);
    }
}

TEST_F(TouchControlsTest, TheSkillStickTakesTheSkillButtonsPlaceAndTheCancelButtonShowsWhenThereIsSomethingToCancel) {
    startOnPhone("Alien");  // whose mind control is aimed
    const Ref<UIHandle> handle = UIHandle::Instance;
    runFrames(3);
    ASSERT_TRUE(handle->TouchJoystickSkill->node()->activeInHierarchy());
    // The skill stick replaces the button on the same spot and at the same size, so a layout that
    // moves or resizes one has to carry the other along.
    EXPECT_EQ(handle->TouchJoystickSkill->anchoredPosition(), handle->BtnSkill->anchoredPosition());
    EXPECT_EQ(handle->TouchJoystickSkill->size(), handle->BtnSkill->size());
    EXPECT_TRUE(handle->backpackTouchBtn->interactable) << "the inventory button stays with the stick";
    EXPECT_TRUE(handle->backpackTouchBtn->node()->find("Text")->get<Label>()->enabled()) << "and keeps its name";

    const Ref<Node> cancel = control("ButtonCancel");
    struct Row {
        bool newMode;
        bool aiming;
        bool shown;
    };
    // In the new mode the cancel button follows aiming: hidden without it, shown with it. In the
    // old mode it is shown even though nobody is aiming.
    for (const Row row : {Row{true, false, false}, Row{true, true, true}, Row{false, false, true}}) {
        UISettingPanelWindow::ControlModeBool = row.newMode;
        // Aiming is set in two places, the stick's touch flag and the manager's own flag, and both
        // are kept in step so that the button sees one clear state.
        touch()->_right_stick_controller->setIsTouching(row.aiming);
        touch()->isAiming = row.aiming;
        runFrames(2);
        EXPECT_EQ(cancel->activeInHierarchy(), row.shown) << row.newMode << row.aiming;
    }
    // Both flags were set by hand with no finger behind them, so no lift would clear them.
    touch()->_right_stick_controller->setIsTouching(false);
    touch()->isAiming = false;
}

TEST_F(TouchControlsTest, TheCancelZoneIsEnteredInsideAFifthOfTheKnobsTravelAndLeftOnlyBeyondThreeTenths) {
    startOnPhone();
    waitForFadeIn();  // the opening's black lies over the controls until then
    const Ref<Node> stick = control("StickAim");
    const Ref<RectNode> rect = stick->get<RectNode>();
    const Ref<MobileJoystickController> aim = touch()->_right_stick_controller;
    const float travel = knobTravel(stick);
    // Places the finger east of the middle at a share of the knob's travel and lets two frames
    // pass, so that the zone is judged before the next step. With a travel of 50, a share of 0.25
    // puts the finger at 12.5 local units.
    const auto fingerAt = [&](TouchPhase phase, float share) {
        finger(5, phase, rect->localToScreen({share * travel, 0}));
        runFrames(2);
    };
    struct Step {
        float share;
        bool inZone;
    };
    // The touch starts well outside the zone. That matters for the first step, since 0.25 lies
    // between the two borders and its answer depends on where the finger came from.
    fingerAt(TouchPhase::Began, 0.5F);
    // The zone has an inner border for entering and an outer one for leaving. At 0.25 the finger
    // has not been inside yet and reads as out; 0.15 goes in; 0.25 and 0.28 then still read as in;
    // 0.35 passes the outer border and is out. Without the gap, a finger trembling on one border
    // would flip between aiming and cancelling.
    for (const Step step :
         {Step{0.25F, false}, Step{0.15F, true}, Step{0.25F, true}, Step{0.28F, true}, Step{0.35F, false}}) {
        fingerAt(TouchPhase::Moved, step.share);
        EXPECT_EQ(aim->IsDied(), step.inZone) << step.share;
    }
    fingerAt(TouchPhase::Moved, 0.1F);
    // The cancelled state outlives the lift by a frame at least and is gone a tenth of a second
    // later. Whatever acts on the release can therefore still see that it was cancelled, and the
    // next touch does not inherit it.
    finger(5, TouchPhase::Ended, rect->localToScreen({0.1F * travel, 0}));
    runFrames(1);
    EXPECT_TRUE(aim->IsDied()) << "a lift inside the zone still reads as cancelled for a moment";
    runFor(0.1s);
    EXPECT_FALSE(aim->IsDied());

    // The player may make the stick larger: the zone grows with it and keeps its share of the travel.
    auto larger = UISettingPanelWindow::defaultsOf(true);
    // Starts from the default layout and changes this one entry, whose size governs the aim stick,
    // as the wider travel measured below confirms.
    larger->buttonConfigNodes["1002"]->size = 200;
    // The layout is stored as JSON in the preferences, and the running layer takes it up within
    // two frames, without a restart.
    engine::prefs::setString(UISettingPanelWindow::NewSaveName, larger->toJson());
    runFrames(2);
    const float wider = knobTravel(stick);
    // Makes sure the second round tests something new. Suppose the old travel was 100, with the
    // zone entered inside 20. On a travel of 140 a share of 0.15 is 21, so a zone that had kept
    // its old size would not be entered there and the step would fail.
    ASSERT_GT(wider, travel * 1.4F);
    const auto widerAt = [&](TouchPhase phase, float share) {
        finger(5, phase, rect->localToScreen({share * wider, 0}));
        runFrames(2);
    };
    widerAt(TouchPhase::Began, 0.5F);
    // A shorter run of the same steps: not yet inside at 0.25, in at 0.15, out at 0.35.
    for (const Step step : {Step{0.25F, false}, Step{0.15F, true}, Step{0.35F, false}}) {
        widerAt(TouchPhase::Moved, step.share);
        EXPECT_EQ(aim->IsDied(), step.inZone) << "wider, " << step.share;
    }
    widerAt(TouchPhase::Ended, 0.35F);
}

TEST_F(TouchControlsTest, AShortPushOfTheAimStickAimsAndLettingGoFiresUnlessTheFingerCameBackToTheMiddle) {
    const Ref<Agent> player = startOnPhone("Soldier");
    waitForLevelStartBanner();  // past the opening's black, and the banner that a touch would skip
    const Shared<InvItem> gun = holdOnly(player, "Pistol", 50);
    const Ref<Node> stick = control("StickAim");
    const Ref<RectNode> rect = stick->get<RectNode>();
    // Measured after the gun is in hand, so the lift inside knobTravel may already have used a
    // round. The rows are not disturbed, because each takes its own count before it begins.
    const float travel = knobTravel(stick);
    struct Row {
        bool autoAim;
        float landsAt;  ///< shares of the knob's travel, east of the middle
        float liftsAt;
        bool aims;
        int shots;
    };
    // Nobody stands near, so auto-aim keeps the stick's own push.
    for (const Row row :
         {Row{false, 0, 0.35F, true, 1}, Row{false, 0.25F, 0.25F, true, 1}, Row{false, 0, 0.15F, false, 0},
          Row{true, 0, 0.4F, true, 1}, Row{true, 0.5F, 0.1F, false, 0}}) {
        SCOPED_TRACE(testing::Message() << row.autoAim << " " << row.landsAt << " " << row.liftsAt);
        touch()->setEnabledAutoAiming(row.autoAim);
        const int before = gun->invItemCount;
        finger(6, TouchPhase::Began, rect->localToScreen({row.landsAt * travel, 0}));
        runFrames(2);
        finger(6, TouchPhase::Moved, rect->localToScreen({row.liftsAt * travel, 0}));
        runFor(0.3s);
        // A magnitude above 0 is what counts as aiming here. It is read before the lift, while the
        // finger still holds its last place.
        EXPECT_EQ(player->target->magnitude > 0, row.aims);
        finger(6, TouchPhase::Ended, rect->localToScreen({row.liftsAt * travel, 0}));
        runFor(0.6s);
        EXPECT_EQ(before - gun->invItemCount, row.shots);
    }
}

TEST_F(TouchControlsTest, TheAimBorderDependsOnAutoAimAndTheSkillStick) {
    startOnPhone();
    const Ref<MobileControllerManager> manager = touch();
    struct Row {
        bool autoAim;
        bool skill;
        float deadLine;
    };
    // With auto-aim the border is high (0.8, or 0.96 while the skill stick is touched) and without
    // it low (0.2, or 0.01). The skill stick thus moves the border outwards in one mode and
    // inwards in the other, so the two settings cannot be judged apart.
    for (const Row row :
         {Row{true, true, 0.96F}, Row{true, false, 0.8F}, Row{false, true, 0.01F}, Row{false, false, 0.2F}}) {
        manager->setEnabledAutoAiming(row.autoAim);
        manager->_skill_stick->setIsTouching(row.skill);
        EXPECT_FLOAT_EQ(manager->AimingDeadLine(), row.deadLine) << row.autoAim << row.skill;
    }
    manager->_skill_stick->setIsTouching(false);
    // The last row turned auto-aim off, and the setter stored that. The fallback passed here is 1,
    // so a value that had not been written would read as 1 and fail.
    EXPECT_EQ(engine::prefs::getInt("EnabledAutoAiming", 1), 0);
}

TEST_F(TouchControlsTest, TheAimToggleReadsAutomaticOrManualAndATapSwitchesIt) {
    startOnPhone();
    waitForFadeIn();  // the opening's black lies over the controls until then
    const Ref<MobileControllerManager> manager = touch();
    const auto face = [](const Ref<Node>& button) { return button->findDeep("Text")->get<Label>()->text; };
    // Each tap lands on the button that is showing and leaves the other one up, reading what aiming is now.
    struct Row {
        bool autoAim;
        std::string reads;
    };
    // Automatic is the state at the start. The first tap leads to Manual and the second back
    // again, so the third row proves that the switch works in both directions and that both
    // buttons take a tap.
    for (const Row& row : {Row{true, "Automatic"}, Row{false, "Manual"}, Row{true, "Automatic"}}) {
        const Ref<Node> shown = row.autoAim ? manager->_ui_button_auto_aim : manager->_ui_button_hand_aim;
        const Ref<Node> hidden = row.autoAim ? manager->_ui_button_hand_aim : manager->_ui_button_auto_aim;
        EXPECT_EQ(manager->EnabledAutoAiming(), row.autoAim);
        EXPECT_TRUE(shown->activeInHierarchy()) << row.reads;
        EXPECT_FALSE(hidden->activeInHierarchy()) << row.reads;
        EXPECT_EQ(face(shown), row.reads);
        tap(shown);
    }
}

TEST_F(TouchControlsTest, AnInterfaceHidesTheLeftControlsAtOnceAndTheyComeBackAfterItCloses) {
    startOnPhone();
    const Ref<MobileControllerManager> manager = touch();
    runFrames(2);
    ASSERT_TRUE(manager->_ui_left_area->activeSelf());
    // Only the flag is set and no screen is opened, so it must be the flag itself that hides the
    // controls and nothing that the screen would do.
    gc->mainGUI->openedStatsScreen = true;
    runFrames(1);
    EXPECT_FALSE(manager->_ui_left_area->activeSelf());
    gc->mainGUI->openedStatsScreen = false;
    // Hiding takes effect within one frame, but showing is delayed, so a single frame after
    // closing is too early. The tenth of a second run next is twice the delay.
    runFrames(1);
    EXPECT_FALSE(manager->_ui_left_area->activeSelf()) << "the show waits a twentieth of a second";
    runFor(0.1s);
    EXPECT_TRUE(manager->_ui_left_area->activeSelf());
}

// The home base's elevator opens the character select at the tap on interact, in the middle of a frame: the move
// stick is gone from the first frame that shows the select, and comes back once it closes.
TEST_F(TouchControlsTest, TheMoveStickStandsInNoFrameOfTheCharacterSelectThatInteractOpens) {
    startGame({.floor = 0, .edition = Edition::Phone});
    runFor(1s);
    const Ref<MobileControllerManager> manager = touch();
    const Vec3 door = gc->exitPoint->node()->position();
    // Half a tile below the elevator, close enough for interact to reach it.
    place(gc->playerAgent, {door.x, door.y - kTileSize / 2});
    runFor(0.5s);
    ASSERT_TRUE(manager->_ui_left_area->activeInHierarchy());
    const Vec2 at = middleOf(control("ButtonInteract"));
    finger(1, TouchPhase::Began, at);
    int framesOpen = 0;
    // Steps a single frame at a time with the finger still down, so that the very first frame in
    // which the select is open is checked. Running all ten at once could miss a stick that stood
    // for one frame and then went.
    for (int frame = 0; frame < 10; ++frame) {
        runFrames(1);
        if (gc->mainGUI->openedCharacterSelect) {
            ++framesOpen;
            EXPECT_FALSE(manager->_ui_left_area->activeInHierarchy()) << "frame " << frame << " with the finger held";
        }
    }
    finger(1, TouchPhase::Ended, at);
    runFor(0.5s);
    // Without this the loop above could pass with nothing checked, if the select had not opened
    // while the finger was held.
    ASSERT_GT(framesOpen, 0) << "interact at the elevator opens the character select";
    EXPECT_FALSE(manager->_ui_left_area->activeInHierarchy());
    gc->mainGUI->HideCharacterSelect();
    // The open flag need not fall in the same frame as the call, so the test waits for it, for at
    // most five seconds, before it looks for the stick.
    ASSERT_TRUE(runUntil([] { return !gc->mainGUI->openedCharacterSelect; }, 5s));
    runFor(0.5s);
    EXPECT_TRUE(manager->_ui_left_area->activeInHierarchy());
}

TEST_F(TouchControlsTest, TheCurtainsCloseAndPartOnThePhoneAndTheControlsStepAsideOnlyWhileTheyAreShut) {
    startOnPhone();
    const Ref<MobileControllerManager> manager = touch();
    const Ref<Node> overlay = gc->mainGUI->curtains;
    const Ref<engine::Animator> animator = overlay->get<engine::Animator>();
    ASSERT_TRUE(animator);
    ASSERT_TRUE(overlay->get<Curtains>());
    const Ref<Node> attack = control("ButtonAttack");
    runFor(1s);
    EXPECT_FALSE(Curtains::CurtainsClosed) << "the floor came up behind parting curtains";
    EXPECT_FALSE(animator->enabled()) << "once parted, the overlay is put away";
    EXPECT_FALSE(overlay->get<engine::Canvas>()->enabled());
    EXPECT_TRUE(attack->activeInHierarchy());

    // Played as the fader plays them when a floor is left, without leaving it.
    animator->setEnabled(true);
    overlay->get<engine::Canvas>()->setEnabled(true);
    animator->play("CurtainsClose");
    // At 0.3 s the curtains are still moving and neither flag is set; at 0.7 s in all they are
    // shut and both are. The controls therefore stay up while the curtains are drawn and go when
    // they meet.
    runFor(0.3s);
    EXPECT_FALSE(Curtains::CurtainsClosed) << "half drawn is not shut";
    EXPECT_FALSE(manager->IsLoading());
    runFor(0.4s);
    EXPECT_TRUE(Curtains::CurtainsClosed);
    EXPECT_TRUE(manager->IsLoading());
    EXPECT_FALSE(attack->activeInHierarchy());

    animator->play("CurtainsOpen");
    runFrames(2);
    EXPECT_FALSE(manager->IsLoading()) << "the controls come back as the curtains start to part";
    runFor(1.1s);
    EXPECT_TRUE(attack->activeInHierarchy());
    EXPECT_FALSE(animator->enabled());
    EXPECT_FALSE(overlay->get<engine::Canvas>()->enabled());

    // Shows that the two answers are not the same thing. A switched-off overlay leaves
    // CurtainsClosed true, yet the manager does not count that as loading, or the controls would
    // stay hidden behind curtains nobody sees.
    overlay->setActive(false);
    EXPECT_TRUE(Curtains::CurtainsClosed) << "a switched-off overlay counts as closed";
    runFrames(1);
    EXPECT_FALSE(manager->IsLoading()) << "but curtains that are not there hide nothing";
    overlay->setActive(true);
}

TEST_F(TouchControlsTest, TheWholeLayerFadesOutBehindItsBlockerAndBack) {
    startOnPhone();
    const Ref<MobileControllerManager> manager = touch();
    // The blocker changes at once, in the same call, while the alpha moves over time. Touches can
    // thus be shut out before the layer has faded.
    manager->SetTotalDisplay(false);
    EXPECT_TRUE(manager->totalBlocker->activeSelf());
    // Lands in the middle of the fade, far enough from both ends that the reversal below has a
    // part-way value to start from.
    runFor(0.1s);
    const float halfWay = manager->totalAlpha;
    EXPECT_GT(halfWay, 0.1F);
    EXPECT_LT(halfWay, 0.9F);
    manager->SetTotalDisplay(true);
    EXPECT_FALSE(manager->totalBlocker->activeSelf());
    runFrames(1);
    // A fade that began again from 0 would show a value below the one noted after a single frame,
    // so this catches a jump at the reversal.
    EXPECT_GE(manager->totalAlpha, halfWay) << "the new fade starts from where the old one was";
    runFor(0.4s);
    EXPECT_FLOAT_EQ(manager->totalAlpha, 1);
    EXPECT_FLOAT_EQ(manager->totalFader->alpha, 1);
}

TEST_F(TouchControlsTest, TheDeathControlsAreLockedThenFadeIn) {
    startOnPhone();
    const Ref<MobileControllerManager> manager = touch();
    manager->ShowDied();
    // After 0.4 s the controls count as shown, but they are still at alpha 0 and locked. At 1.0 s
    // they are still locked, although 0.8 s have passed since the call, so the lock runs from the
    // moment they appear, some time after 0.2 s. At 1.7 s they are open and fully visible.
    runFor(0.4s);
    ASSERT_TRUE(manager->ShowingDied());
    const Ref<TouchButton> home = manager->_ui_died_area->find("Button Home")->get<TouchButton>();
    EXPECT_FALSE(home->interactable);
    EXPECT_EQ(manager->_ui_died_area->get<CanvasGroup>()->alpha, 0);
    runFor(0.6s);
    EXPECT_FALSE(home->interactable) << "locked for 0.8 s from when they show";
    runFor(0.7s);
    EXPECT_TRUE(home->interactable);
    EXPECT_FLOAT_EQ(manager->_ui_died_area->get<CanvasGroup>()->alpha, 1);
    manager->HideDied();
    runFrames(2);
    EXPECT_FALSE(manager->ShowingDied());

    // Set before the controls are shown again, as the choice of buttons has to be right when they
    // appear.
    gc->sessionDataBig->dailyRun = true;
    manager->ShowDied();
    runFor(0.4s);
    EXPECT_FALSE(manager->_ui_died_area->find("Button Role")->activeSelf()) << "a daily run has no new character";
    // With the other button gone, the home button moves to a place of its own at x 0.
    EXPECT_EQ(home->node()->get<RectNode>()->anchoredPosition(), Vec2(0, 45));
}

TEST_F(TouchControlsTest, TheDeathControlsLeaveForTheHomeBaseOrANewRunAndGoAwayWithTheFloor) {
    // A new run starts again on the floor that this one started on.
    struct Row {
        const char* button;
        int floor;
    };
    // The home button leads to floor 0 and the other one back to floor 2, where this run began. A
    // whole game is started for each row, since the tap ends the one it is made in.
    for (const Row row : {Row{"Button Home", 0}, Row{"Button Role", 2}}) {
        SCOPED_TRACE(row.button);
        const Ref<Agent> player = startGame({.character = "Soldier", .floor = 2, .edition = Edition::Phone});
        // Far more damage than the player has health, so he dies at once and by the game's own
        // path, unlike the tests that call ShowDied directly.
        player->statusEffects->ChangeHealth(-1000);
        ASSERT_TRUE(runUntil([] { return gc->questNotification->deathAnimationComplete; }, 20s));
        runFor(1.6s);  // shown, then unlocked and faded in
        ASSERT_TRUE(touch()->ShowingDied());
        tap(touch()->_ui_died_area->find(row.button));
        if (row.floor != 0) {
            acceptCharacterSelect();  // a new run starts once a character is chosen for it
        }
        // Waits first for the old floor to stop being playable and then for the new one to start.
        // With the second wait alone, the floor being left could satisfy it straight away, and the
        // checks would read the old level.
        ASSERT_TRUE(runUntil([] { return !levelIsPlayable(); }, 10s));
        ASSERT_TRUE(runUntil(levelIsPlayable, 30s));
        EXPECT_EQ(gc->sessionDataBig->curLevel, row.floor);
        EXPECT_FALSE(touch()->ShowingDied()) << "the death controls would stand over the new floor's";
    }
}

TEST_F(TouchControlsTest, TheDeathControlsStepAsideForTheCharacterSelectAndComeBackOnlyIfItWasOpen) {
    startOnPhone();
    const Ref<MobileControllerManager> manager = touch();
    MainGUI& gui = *gc->mainGUI;
    // What the screen's opening and closing tell the rest of the interface.
    const auto open = [&gui] {
        gui.openedCharacterSelect = true;
        gui.onShowCharacterSelect();
    };
    const auto close = [&gui] {
        gui.openedCharacterSelect = false;
        gui.onHideCharacterSelect();
    };
    // Puts the death controls up without a death, as only their part in the opening and closing is
    // tested here.
    manager->setShowingDied(true);
    open();
    runFrames(3);
    EXPECT_FALSE(manager->ShowingDied()) << "the death controls would stand over the character select";
    close();
    runFrames(2);
    EXPECT_TRUE(manager->ShowingDied()) << "closed without a new run, the choice of what to do next comes back";

    manager->HideForChar();
    runFrames(3);
    EXPECT_FALSE(manager->ShowingDied()) << "with no character select open they stay away";

    // The controls were already away when the select opened, so closing it must not bring them up.
    // What counts is whether they stood there at the opening, not merely that a select was closed.
    open();
    runFrames(2);
    EXPECT_FALSE(manager->ShowingDied()) << "opening the select while they are away brings nothing";
    close();
    runFrames(2);
    EXPECT_FALSE(manager->ShowingDied());

    manager->setShowingDied(true);
    open();
    runFrames(2);
    // The tip has to be on when the select closes, and it goes off directly after that, before
    // another frame runs. The controls were up at the opening, so without the tip this would be
    // the first case again and they would return.
    manager->setProTipOn(true);  // a floor starts loading behind the select
    runFrames(2);
    close();
    manager->setProTipOn(false);
    runFrames(2);
    EXPECT_FALSE(manager->ShowingDied()) << "a new floor is on its way";
}

TEST_F(TouchControlsTest, EveryRoundButtonsTextStaysInsideItsRing) {
    startOnPhone();
    // Brings up the death controls as well, so that their buttons are among the labels measured.
    // One of the two names looked for at the end depends on it.
    touch()->setShowingDied(true);
    runFrames(2);
    List<std::string> checked;
    for (const Ref<Label> label : touch()->node()->getAllInChildren<Label>()) {
        const Vec2 face = label->node()->parent()->get<RectNode>()->size();
        // A round button is recognised by its shape: a label called Text, with something in it,
        // whose parent is as wide as it is high. Labels on oblong buttons and empty ones are left
        // out.
        if (label->node()->name != "Text" || label->text.empty() || face.x != face.y) {
            continue;
        }
        SCOPED_TRACE(label->text);
        // A word is never broken, so the widest word at the size shown is the narrowest the text can be laid.
        const std::string whole = label->text;
        // The preferred width is measured at the label's full font size, while the text may be
        // drawn smaller to fit. This ratio converts one to the other: a size of 40 drawn at 20
        // gives 0.5, so a word measured at 120 takes up 60.
        const float shown = label->shownFontSize() / label->fontSize;
        float widest = 0;
        // Splits the copy and not the label's own text, because that text is overwritten with one
        // word after another in order to measure them. The whole text is put back afterwards.
        for (const auto word : std::views::split(whole, ' ')) {
            label->text = std::string(word.begin(), word.end());
            widest = std::max(widest, label->preferredWidth() * shown);
        }
        label->text = whole;
        // The text sits inside a ring and not a square, so it may not use the full width. On a
        // face of 100 the widest word may take 85.
        EXPECT_LE(widest, 0.85F * face.x);
        checked.add(whole);
    }
    // Two names that are known to stand on round buttons, to prove that the filter above picked
    // out real ones and did not leave the loop with nothing to measure.
    EXPECT_TRUE(checked.contains(gc->nameDB->GetName("Character", "Interface")));
    EXPECT_TRUE(checked.contains(gc->nameDB->GetName("UseHealth", "Interface"))) << checked.size();
}

TEST_F(TouchControlsTest, TappingInteractOpensTheDoorInReach) {
    const Ref<Agent> player = startOnPhone("Hobo");
    waitForFadeIn();  // the opening's black lies over the controls until then
    place(player, at(0, -3));
    const Ref<Door> door = spawnObject("Door", at(0, 0)).as<Door>();
    ASSERT_TRUE(door);
    const Ref<Node> stick = control("StickLeftDraggable");
    const Vec2 down = middleOf(stick);
    finger(2, TouchPhase::Began, down);
    runFrames(2);
    // Pushes north, from three units below the door straight towards it. Walking up to it, even
    // against it, must leave it closed, or the tap on interact would have nothing to prove.
    finger(2, TouchPhase::Moved, down + Vec2(0, 200));
    runFor(1.5s);
    finger(2, TouchPhase::Ended, down + Vec2(0, 200));
    runFrames(3);
    ASSERT_FALSE(door->open());
    const Ref<UIHandle> handle = UIHandle::Instance;
    // Of the two pictures, index 1 is the lit one and index 0 the dim one.
    EXPECT_EQ(control("ButtonInteract")->get<Image>()->sprite, handle->BtnAImage[1])
        << "the button is lit while the door is in reach";
    tap(control("ButtonInteract"));
    EXPECT_TRUE(door->open());
    place(player, at(0, -8));
    runFrames(5);
    EXPECT_EQ(control("ButtonInteract")->get<Image>()->sprite, handle->BtnAImage[0]) << "and dims away from it";
}

TEST_F(TouchControlsTest, APadPlayersReachLeavesTheTouchPlayersInteractButtonDim) {
    const Ref<Agent> player = startInArena("Hobo", {.players = 2, .edition = Edition::Phone});
    runFor(0.2s);
    // Does not rely on the order of the list: the second player is whichever of the two is not the
    // touch player.
    const Ref<Agent> second = gc->playerAgentList[0] == player ? gc->playerAgentList[1] : gc->playerAgentList[0];
    place(player, at(-6));
    // The pad player stands 0.8 below the door, in reach of it, while the touch player is six
    // units away. The button must answer to the touch player alone.
    place(second, at(0, -0.8F));
    spawnObject("Door", at(0, 0));
    runFrames(5);
    EXPECT_EQ(control("ButtonInteract")->get<Image>()->sprite, UIHandle::Instance->BtnAImage[0]);
    // The counterpart to the check above: the touch player at the same distance does light the
    // button, so it was dim for want of reach and not because the door could not be used.
    place(player, at(0, 0.8F));
    runFrames(5);
    EXPECT_EQ(control("ButtonInteract")->get<Image>()->sprite, UIHandle::Instance->BtnAImage[1]);
}

TEST_F(TouchControlsTest, TappingTheMissionLinesOpensAndClosesTheMissionsSheet) {
    // The seed and floor are fixed so that the same missions are listed at each run. Without any
    // lines there would be nothing to tap.
    startGame({.seed = "5", .floor = 7, .edition = Edition::Phone});
    runFor(1s);
    const Ref<Node> missions = gc->nonClickableGUI->node()->findDeep("QuestText");
    ASSERT_TRUE(missions);
    Ref<Node> line;
    for (const Ref<Label> label : missions->getAllInChildren<Label>()) {
        // Takes the first line that has text and is on show, and keeps it, as the rows that are
        // not in use may be empty or switched off.
        if (!line && !label->text.empty() && label->node()->activeInHierarchy()) {
            line = label->node();
        }
    }
    ASSERT_TRUE(line) << "the floor's missions are listed";
    const Rect lineRect = line->get<RectNode>()->screenRect();
    EXPECT_LE(lineRect.x + lineRect.width, gc->minimap->node()->get<RectNode>()->screenRect().x)
        << "the lines end where the small map begins";
    EXPECT_GE(line->get<Label>()->fontSize, 20) << "the lines are readable";
    // Three taps on the same line open, close and open again. The last one leaves the sheet open
    // on purpose, as the overlap checks below need it on the screen.
    for (const bool opened : {true, false, true}) {
        tap(line);
        runFor(0.5s);
        EXPECT_EQ(gc->mainGUI->openedQuestSheet, opened);
    }
    // A line that the open sheet's frame stands over gives way to it, where its lower half peeked out from under.
    const Rect sheet = gc->mainGUI->questSheet->get<RectNode>()->screenRect();
    for (const Ref<Label> label : missions->getAllInChildren<Label>()) {
        const Rect box = label->node()->get<RectNode>()->screenRect();
        // Narrows the label's box to the words themselves, which end at its right edge. Dividing
        // the screen width by the local width gives the scale: a box 200 wide shown over 300
        // pixels has 1.5, so words of width 100 cover the last 150 pixels. The whole box would
        // report overlaps with empty space.
        const Rect words{box.max().x - label->preferredWidth() * box.width / label->node()->get<RectNode>()->width(),
                         box.y, label->preferredWidth() * box.width / label->node()->get<RectNode>()->width(),
                         box.height};
        // Lines that gave way to the sheet are no longer seen and are passed over. Those still
        // seen have to stand clear of it.
        if (!label->text.empty() && Canvas::seenOnScreen(label->node())) {
            EXPECT_FALSE(words.overlaps(sheet)) << label->text << " under the missions sheet";
        }
    }
    touch()->SimulateToTapButton("BtnCancel");
    runFor(0.5s);
    EXPECT_FALSE(gc->mainGUI->openedQuestSheet) << "the cancel action closes it too";
}

/// The mission lines' touch areas meet, alone and with players sharing the view: a finger on the few pixels between
/// two lines opens the missions sheet as one on a line does, where it aimed.
TEST_F(TouchControlsTest, AFingerBetweenTwoMissionLinesOpensTheMissionsSheet) {
    // Each pass starts a new game, so the second one also begins with the sheet closed.
    for (const int players : {1, 2}) {
        SCOPED_TRACE(players);
        startGame({.seed = "5", .floor = 7, .players = players, .edition = Edition::Phone});
        runFor(1s);
        const Ref<Node> missions = gc->nonClickableGUI->node()->findDeep("QuestText");
        ASSERT_TRUE(missions);
        List<Rect> lines;
        for (const Ref<Label> label : missions->getAllInChildren<Label>()) {
            if (!label->text.empty() && label->node()->activeInHierarchy()) {
                lines.add(label->node()->get<RectNode>()->screenRect());
            }
        }
        ASSERT_GE(lines.size(), 2) << "the floor's missions are listed";
        for (int i = 0; i + 1 < lines.size(); ++i) {
            // The y axis runs upwards, so a line's y is its lower edge and max().y the upper edge
            // of the one below. They may differ by half a pixel at most, which leaves no strip
            // between them that would let a finger through.
            EXPECT_NEAR(lines[i].y, lines[i + 1].max().y, 0.5F) << "a gap under line " << i + 1;
        }
        // Halfway between the middles of the first two lines' facing edges, at the words' end.
        const Vec2 between{lines[0].max().x - 20, (lines[0].y + lines[1].max().y) / 2};
        finger(1, TouchPhase::Began, between);
        runFrames(3);
        finger(1, TouchPhase::Ended, between);
        runFor(0.5s);
        EXPECT_TRUE(gc->mainGUI->openedQuestSheet) << "the finger between the lines aimed";
    }
}

TEST_F(TouchControlsTest, TheMissionsSheetOpenedByTouchShowsThePicturesOfItsItems) {
    startGame({.seed = "readme", .edition = Edition::Phone});
    runFor(1s);
    const Ref<Node> missions = gc->nonClickableGUI->node()->findDeep("QuestText");
    Ref<Node> line;
    for (const Ref<Label> label : missions->getAllInChildren<Label>()) {
        if (!line && !label->text.empty() && label->node()->activeInHierarchy()) {
            line = label->node();
        }
    }
    ASSERT_TRUE(line);
    tap(line);
    runFor(0.5s);
    ASSERT_TRUE(gc->mainGUI->openedQuestSheet);
    int pictures = 0;
    for (const Ref<QuestSlot> slot : gc->mainGUI->questSheetScript->questSlot) {
        for (const Ref<InvSlot> box : slot->invSlots) {
            // The tests go from the outside in: the box is on show, then it holds an item, then
            // that item has an icon. Boxes that fail one of them have no picture to compare.
            if (box->node()->activeInHierarchy() && box->item && box->item->itemIcon) {
                ++pictures;
                EXPECT_EQ(box->itemImage->sprite, box->item->itemIcon) << box->item->invItemName;
            }
        }
    }
    // Without a count, a sheet with no items in it would pass, as the comparison above would not
    // have run.
    EXPECT_GT(pictures, 0) << "the floor's missions have items to show";
}

/// The small map opens the missions sheet at a touch, also where one of its markers stands under the finger.
TEST_F(TouchControlsTest, ATouchOnTheSmallMapOpensTheMissionsSheetAlsoOnAMarker) {
    startGame({.character = "Soldier", .seed = "p28c", .floor = 1, .edition = Edition::Phone});
    runFor(1s);
    ASSERT_TRUE(gc->minimap && gc->minimap->node()->activeInHierarchy());
    const Rect map = gc->minimap->node()->get<RectNode>()->screenRect();
    Ref<Node> marker;
    for (const Ref<QuestMarkerSmall> each : gc->minimap->node()->getAllInChildren<QuestMarkerSmall>()) {
        const Vec2 middle = middleOf(each->node());
        const List<engine::UiHit> hits = engine::UiEvents::raycast(middle);
        // The marker's middle has to lie on the map, and the marker has to be the front hit there,
        // because a tap goes to whatever is in front. The list is checked for being empty before
        // its first entry is read.
        if (!marker && map.contains(middle) && !hits.empty() && hits[0].node == each->node()) {
            marker = each->node();
        }
    }
    ASSERT_TRUE(marker) << "a marker on the small map is the first thing under a finger";
    for (const Ref<Node> touched : {gc->minimap->node(), marker}) {
        tap(touched);
        runFor(0.5s);
        EXPECT_TRUE(gc->mainGUI->openedQuestSheet) << touched->name;
        // Closes the sheet directly and not by a second touch, so that the marker's turn also
        // starts from a closed sheet and its tap has to open it.
        gc->mainGUI->HideQuestSheet();
        runFor(0.5s);
    }
}

TEST_F(TouchControlsTest, ATapIsHeldThroughItsFrameAndTheNextAndTheSwitchedStickIsStored) {
    startOnPhone();
    const Ref<MobileControllerManager> manager = touch();
    // A simulated tap has no finger to hold it down, so its length is counted in frames: still
    // held after the first and second, let go by the fourth. Code that polls the button once a
    // frame thus gets more than one chance to see it.
    manager->SimulateToTapButton("BtnInventory");
    runFrames(1);
    EXPECT_TRUE(engine::InputMapper::player(0).buttonHeld("InventoryJ"));
    runFrames(1);
    EXPECT_TRUE(engine::InputMapper::player(0).buttonHeld("InventoryJ"));
    runFrames(2);
    EXPECT_FALSE(engine::InputMapper::player(0).buttonHeld("InventoryJ"));

    // Despite how it reads, the call changes the setting and returns the new state. The stick is
    // draggable at first, so the first call gives false and shows the static stick, and the second
    // gives true again.
    EXPECT_FALSE(manager->SwitchedDraggableLeftStick());
    // The fallback is the opposite of the expected value, here and after the second switch, so a
    // setting that was not stored would fail and not pass by chance.
    EXPECT_EQ(engine::prefs::getInt("DraggableLeftStick", 1), 0);
    EXPECT_TRUE(manager->_ui_stick_left_static->activeSelf());
    EXPECT_FALSE(manager->_ui_stick_left_region->activeSelf());
    EXPECT_TRUE(manager->SwitchedDraggableLeftStick());
    EXPECT_EQ(engine::prefs::getInt("DraggableLeftStick", 0), 1);
}

/// One hand on each side of the screen, on a generated floor: walk, shoot on letting go, pick up, eat.
TEST_F(TouchControlsTest, TheFirstFloorIsPlayedByTouchAlone) {
    const Ref<Agent> player =
        startGame({.character = "Soldier", .seed = "touch", .floor = 1, .edition = Edition::Phone});
    runFor(1s);
    // On a generated floor the surroundings are not known beforehand, hence the helper that tries
    // four directions and takes the furthest.
    EXPECT_GT(walkAboutWithTheLeftStick(player), 1.0F) << "the left stick walks the player";

    const Shared<InvItem> gun = give(player, "Pistol", 10);
    gun->invItemCount = 10;
    player->inventory->EquipWeapon(gun, false);
    runFrames(3);
    const int rounds = gun->invItemCount;
    const Vec2 aim = middleOf(control("StickAim"));
    finger(3, TouchPhase::Began, aim);
    runFrames(2);
    finger(3, TouchPhase::Moved, aim + Vec2(150, 0));
    runFor(0.3s);
    finger(3, TouchPhase::Ended, aim + Vec2(150, 0));
    runFor(0.5s);
    EXPECT_LT(gun->invItemCount, rounds) << "letting go of the aim stick fires";

    // Dropped 0.3 above the player's feet, so that it is in reach without another walk.
    const Ref<Item> banana = spawnItem("Banana", player->tr->position().xy() + Vec2(0, 0.3F));
    ASSERT_TRUE(banana);
    runFrames(3);
    tap(control("ButtonInteract"));
    EXPECT_TRUE(player->inventory->HasItem("Banana")) << "interact picks up what lies in reach";
    // Lowers the health so that eating has something to restore and the rise can be seen. The last
    // check asks only for more than this, whatever the food is worth.
    player->health = player->healthMax - 15;
    tap(control("ButtonHealthItem"));
    runFor(0.5s);
    EXPECT_FALSE(player->inventory->HasItem("Banana")) << "the health button eats it";
    EXPECT_GT(player->health, player->healthMax - 15);
}

TEST_F(TouchControlsTest, TheHomeBaseKeepsTheStickAndInteractButNotTheFightingControls) {
    const Ref<Agent> player = startGame({.character = "Soldier", .floor = 0, .edition = Edition::Phone});
    ASSERT_EQ(gc->levelType, "HomeBase");
    runFor(1s);
    for (const char* name : {"StickLeftDraggable", "ButtonInteract", "ButtonHallMenu"}) {
        EXPECT_TRUE(control(name)->activeInHierarchy()) << name;
        // Being active is not enough, as a control could be switched on yet stand outside the
        // screen. Its middle must lie within it.
        EXPECT_TRUE(Rect::between({}, Screen::size()).contains(middleOf(control(name)))) << name << " is on screen";
    }
    for (const char* name : {"ButtonAttack", "StickAim", "ButtonSkill", "ButtonCycleWeapon"}) {
        EXPECT_FALSE(control(name)->activeInHierarchy()) << name;
    }
    EXPECT_FALSE(gc->menuGUI->onMenuReal);
    tap(control("ButtonHallMenu"));
    EXPECT_TRUE(gc->menuGUI->onMenuReal) << "the home base's menu button opens the menu";
    runFrames(2);
    EXPECT_FALSE(control("ButtonHallMenu")->activeInHierarchy()) << "it steps aside for the menu it opened";
    // Closed by a direct call, because the button that opened the menu is hidden while the menu is
    // up.
    gc->menuGUI->CloseMainMenu();
    runFor(0.2s);
    EXPECT_TRUE(control("ButtonHallMenu")->activeInHierarchy()) << "and comes back when the menu closes";
    EXPECT_GT(walkAboutWithTheLeftStick(player), 1.0F) << "the stick walks the player about the home base";
}

TEST_F(TouchControlsTest, ATapOnTheSheetsCloseButtonPutsTheMissionsAndMapAway) {
    startOnPhone();
    MainGUI& gui = *gc->mainGUI;
    gui.ToggleFromButton("QuestSheet");
    runFor(1s);
    ASSERT_TRUE(gui.openedQuestSheet);
    const Ref<Node> close = gui.bigMapCloseButton;
    ASSERT_TRUE(close);
    // Asks whether the button can really be seen, which is more than its node being there. The
    // desktop test uses the same question to show that it is not.
    ASSERT_TRUE(Canvas::shows(close)) << "with the controls hidden, the sheet's own button is the only way out";
    EXPECT_EQ(close->find("Text")->get<Label>()->text, "Close");
    const Rect button = close->get<RectNode>()->screenRect();
    const Rect sheet = gui.questSheet->get<RectNode>()->screenRect();
    // With both opposite corners inside the sheet, the whole upright rectangle is inside too.
    EXPECT_TRUE(sheet.contains(button.min()) && sheet.contains(button.max()));
    EXPECT_GE(button.height, 44.0F) << "large enough for a finger";
    tap(close);
    runFor(1s);
    EXPECT_FALSE(gui.openedQuestSheet);
}

// The missions sheet is one for every player and stops the game; opened by a pad player beside the touch player, it
// puts the touch controls away as it does for the touch player, rather than lying under the sticks and buttons.
TEST_F(TouchControlsTest, ThePadPlayersMissionsSheetPutsTheTouchControlsAwayTooAndTheyComeBack) {
    constexpr int kFirstPad = 6;
    // The pads are announced before the game starts: three of them, which together with the touch
    // player make up the four players asked for below.
    for (int pad = kFirstPad; pad < kFirstPad + 3; ++pad) {
        engine::Input::post(engine::PadConnectedEvent{.padId = pad});
    }
    startInArena("Soldier", {.players = 4, .edition = Edition::Phone});
    runFor(0.5s);
    const Ref<MobileControllerManager> manager = touch();
    // Posts the button as a full press and release, value 1 and then 0, with three frames after
    // each so that both are seen. Without the release, the second press, which closes the sheet,
    // would not be a new one.
    const auto pressY = [this](int pad) {
        for (const float value : {1.0F, 0.0F}) {
            engine::Input::post(
                engine::PadControlEvent{.padId = pad, .control = engine::PadControl::Y, .value = value});
            runFrames(3);
        }
    };
    ASSERT_TRUE(manager->_ui_left_area->activeSelf());
    ASSERT_TRUE(manager->_ui_right_area->activeSelf());
    pressY(kFirstPad + 1);
    runFor(0.5s);
    // The second pad belongs to the third player, as the touch player comes first. His own
    // interface has the sheet open while the touch player's flag stays false, so the controls
    // cannot be hiding because of that flag alone.
    ASSERT_TRUE(gc->mainGUIOf(3)->openedQuestSheet);
    EXPECT_FALSE(gc->mainGUI->openedQuestSheet);
    EXPECT_FALSE(manager->_ui_left_area->activeSelf()) << "the move stick lay over the sheet's map";
    EXPECT_FALSE(manager->_ui_right_area->activeSelf()) << "the aim stick lay over the sheet's close button";
    pressY(kFirstPad + 1);
    runFor(0.5s);
    ASSERT_FALSE(gc->mainGUIOf(3)->openedQuestSheet);
    EXPECT_TRUE(manager->_ui_left_area->activeSelf());
    EXPECT_TRUE(manager->_ui_right_area->activeSelf());
}

TEST_F(TouchControlsTest, TheDesktopSheetHasNoCloseButton) {
    startInArena("Soldier");
    gc->mainGUI->ToggleFromButton("QuestSheet");
    runFor(1s);
    ASSERT_TRUE(gc->mainGUI->openedQuestSheet);
    EXPECT_FALSE(Canvas::shows(gc->mainGUI->bigMapCloseButton));
}

// At the home base the interact button stays up while the statistics panel is open, so it must stand clear of
// the panel's rows rather than over them.
TEST_F(TouchControlsTest, TheHomeBasesInteractButtonStandsClearOfTheStatsScreensRows) {
    startGame({.character = "Soldier", .floor = 0, .edition = Edition::Phone});
    ASSERT_EQ(gc->levelType, "HomeBase");
    runFor(1s);
    // A phone player who is done with a floor gets the panel at once, as the floor's end gives it.
    gc->mainGUI->HideScrollingMenu();
    gc->mainGUI->ShowStatsScreen();
    runFor(2s);
    const Ref<Node> interact = control("ButtonInteract");
    ASSERT_TRUE(interact->activeInHierarchy()) << "the button stays up over the panel";
    const Rect button = interact->get<RectNode>()->screenRect();
    const Rect screenArea = Rect::between({}, Screen::size());
    // One pixel is taken off the far corner, so that a button lying flush with the screen's right
    // or upper edge still counts as being on it.
    EXPECT_TRUE(screenArea.contains(button.min()) && screenArea.contains(button.max() - Vec2(1, 1)));
    const StatsScreen& screen = *gc->mainGUI->statsScreenScript;
    int rows = 0;
    for (const Ref<Label> label : screen.node()->getAllInChildren<Label>()) {
        // Labels that cannot be seen or have no text cover nothing, so they are not counted as
        // rows.
        if (!Canvas::shows(label->node()) || label->text.empty()) {
            continue;
        }
        const Rect row = label->node()->get<RectNode>()->screenRect();
        EXPECT_FALSE(row.overlaps(button)) << label->node()->name << " \"" << label->text << "\" lies under the button";
        ++rows;
    }
    EXPECT_GT(rows, 0);
}

// On a floor the interact button stays up over the big panels, which it closes or goes on from; it stands beside
// them, not over their frames, and goes back to its own place when they close. A player who put it at the right edge
// keeps it on the screen.
TEST_F(TouchControlsTest, TheInteractButtonStandsBesideTheBigPanelsOfAFloor) {
    // Pairs a panel's name, used in failure messages, with one function that opens it on true and
    // closes it on false.
    struct BigPanel {
        const char* name;
        std::function<void(bool)> open;
    };
    // On screens of 19.5:9 and 4:3 as well as 16:9.
    for (const engine::Resolution size :
         {engine::Resolution{1560, 720}, engine::Resolution{1024, 768}, engine::Resolution{1280, 720}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.width, size.height));
        // Set before the game is started, so that the interface is laid out for this size from the
        // beginning. The 16:9 size comes last, and the case of the button at the edge is tried on
        // that one.
        Screen::setResolution(size.width, size.height, false);
        startOnPhone();
        const Ref<MainGUI> gui = gc->mainGUI;
        const Ref<Node> interact = control("ButtonInteract");
        const Rect screenArea = Rect::between({}, Screen::size());
        auto onScreen = [&](const Rect& button) {
            return screenArea.contains(button.min()) && screenArea.contains(button.max() - Vec2(1, 1));
        };
        const BigPanel panels[] = {
            {"a sign", [gui](bool on) { on ? gui->ShowBigImage("Welcome", "", "", {}) : gui->HideBigImage(); }},
            {"the character sheet", [gui](bool on) { on ? gui->ShowCharacterSheet() : gui->HideCharacterSheet(); }},
            {"the floor's statistics", [gui](bool on) { on ? gui->ShowStatsScreen() : gui->HideStatsScreen(); }},
        };
        runFor(1s);
        // Noted before a panel has been opened. After each closing the button must be back on
        // exactly this rectangle, so a small shift left behind by one panel would show up.
        const Rect atItsPlace = interact->get<RectNode>()->screenRect();
        for (const BigPanel& panel : panels) {
            SCOPED_TRACE(panel.name);
            panel.open(true);
            runFor(2s);
            ASSERT_TRUE(interact->activeInHierarchy()) << "the button stays up over the panel";
            const Rect button = interact->get<RectNode>()->screenRect();
            EXPECT_TRUE(onScreen(button));
            int frames = 0;
            // All three frames are looked at whichever panel was opened, because one panel can
            // bring another with it, as the character sheet does with its statistics.
            for (const Ref<Node> frame : {gui->bigImage, gui->characterSheet, gui->statsScreen}) {
                if (!Canvas::shows(frame)) {
                    continue;
                }
                // The sheet's own copy of the statistics stands beside it.
                for (const Ref<RectNode> part : frame->getAllInChildren<RectNode>()) {
                    // Only the frame itself and a part that carries the statistics are compared.
                    // The many smaller parts inside them would add nothing but noise to the count.
                    if (part->node() == frame || part->node()->get<StatsScreen>()) {
                        EXPECT_FALSE(part->screenRect().overlaps(button))
                            << part->node()->name << " lies under the button";
                        ++frames;
                    }
                }
            }
            EXPECT_GT(frames, 0);
            panel.open(false);
            runFor(2s);
            EXPECT_EQ(interact->get<RectNode>()->screenRect(), atItsPlace);
        }
        // A player who put the button at the right edge.
        if (size.width != 1280) {
            continue;
        }
        auto atTheEdge = UISettingPanelWindow::defaultsOf(true);
        // This entry's x position governs the interact button, and a small negative value puts it
        // close to the right edge, still fully on the screen as asserted below.
        atTheEdge->buttonConfigNodes["1003"]->xpos = -30;
        prefs::setString(UISettingPanelWindow::NewSaveName, atTheEdge->toJson());
        runFrames(2);
        const Rect nearTheEdge = interact->get<RectNode>()->screenRect();
        ASSERT_TRUE(onScreen(nearTheEdge));
        gui->ShowBigImage("Welcome", "", "", {});
        runFor(2s);
        const Rect beside = interact->get<RectNode>()->screenRect();
        EXPECT_TRUE(onScreen(beside));
        // The button may move further right or stay, but not jump back to the left, where the
        // panel is.
        EXPECT_GE(beside.x, nearTheEdge.x) << "it steps only as far as the screen allows";
    }
}

// A finger held still on the move stick as a window opens over the floor walks the player no further: the stick
// steps aside under the window, and when the window has gone the finger still held there walks nobody until it is
// lifted and put down again, for the game's own panels as for a window of friends and chat, a notice and the cloud
// archives.
TEST_F(TouchControlsTest, AFingerHeldStillOnTheMoveStickWalksNoFurtherOnceAWindowOpens) {
    const Ref<Agent> player = startOnPhone();
    waitForFadeIn();
    // The friends list is opened and closed through CoreEntry::UI, so its root has to exist before
    // the table's functions run.
    CoreEntry::ensureRoot();
    const Vec2 down = middleOf(control("StickLeftDraggable"));
    const Vec2 pushed = down + Vec2(200, 0);
    // Gives the distance east over the time, with its sign, and runs the game itself. A value near
    // 0 means that he stood still, and the push is to the east, so being carried on by the stick
    // would show as a positive number.
    const auto walked = [&](Duration time) {
        const float from = player->tr->position().x;
        runFor(time);
        return player->tr->position().x - from;
    };
    const auto moveAxis = [] { return engine::InputMapper::player(0).axis("MoveXJ"); };
    struct Window {
        const char* name;
        std::function<void()> open;
        std::function<void()> close;
    };
    const Window windows[] = {
        {.name = "the bag",
         .open = [] { gc->mainGUI->ShowInventory({}); },
         .close = [] { gc->mainGUI->HideInventory(); }},
        {.name = "the friends list",
         .open = [] { CoreEntry::UI->OpenWindow(UIWindowId::UIFriendListWindow, {}); },
         .close = [] { CoreEntry::UI->CloseWindow(UIWindowId::UIFriendListWindow); }},
        {.name = "a network fault's notice",
         .open =
             [] {
                 // The flag is up just for the one call that checks the network, which is what
                 // raises the notice. It is taken down at once so that the fault does not outlast
                 // it and raise another.
                 NetworkChecker::IsWeakNetwork = true;
                 NetworkChecker::CanContinue(true);
                 NetworkChecker::IsWeakNetwork = false;
             },
         .close = [] { YesNoPopupOneBtn::Instance->OnYesClicked(); }},
        {.name = "the cloud archives",
         .open = [] { ArchivesManage::Instance()->ShowUp(); },
         .close = [] { ArchivesManage::Instance()->CloseMe(); }},
    };
    for (const Window& window : windows) {
        SCOPED_TRACE(window.name);
        // Each round walks him east twice, so he is put back to give every window the same free
        // ground.
        place(player, at(0));
        runFor(0.3s);
        finger(1, TouchPhase::Began, down);
        runFrames(2);
        finger(1, TouchPhase::Moved, pushed);
        // Proves that the finger was really walking him before the window came. Otherwise standing
        // still afterwards would say nothing.
        ASSERT_GT(walked(0.5s), 1) << "the stick walks";
        window.open();
        // Leaves time for the window to come up and for the walk to run out, so that the second
        // measured next holds only what happens under the open window.
        runFor(0.3s);
        EXPECT_LT(walked(1s), 0.1F) << "the player walked on under the window";
        EXPECT_EQ(moveAxis(), 0);
        window.close();
        runFor(0.5s);
        EXPECT_LT(walked(1s), 0.1F) << "the finger held still walked the player on once the window had gone";
        EXPECT_EQ(moveAxis(), 0);
        // The first finger is lifted only now, after the window has been closed for a while. Until
        // then it was held on the same spot without a new event, which is the case under test.
        finger(1, TouchPhase::Ended, pushed);
        runFor(0.3s);
        // A new finger makes the same push from the same place. That he walks again shows that the
        // stick had dropped the old touch and was not left disabled.
        finger(2, TouchPhase::Began, down);
        runFrames(2);
        finger(2, TouchPhase::Moved, pushed);
        EXPECT_GT(walked(0.5s), 1) << "the stick walks again for the next finger";
        finger(2, TouchPhase::Ended, pushed);
        runFor(0.3s);
    }
}

}  // namespace
}  // namespace gorvanth
