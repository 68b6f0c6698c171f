// What the rest of the game asks about a player's input, and the routines that turn a held stick into menu steps.
#include "agents/agent.h"
#include "agents/interactions/interaction_helper.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/input/input_player.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_events.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "hud/world_space_gui.h"
#include "input/player_control.h"
#include "items/inv_database.h"
#include "items/weapon_select_image.h"
#include "menus/menu_gui.h"

namespace gorvanth {
namespace {

// Decides whether a player's button counts as pressed or held, and turns a held stick into single
// menu steps. keyCheck and keyCheckHeld both go through ask, which yields the slot, the action
// name and, in the alternative trigger mode, a raw trigger reading. keyCheck then compares that
// reading with the value stored by an earlier call, so asking changes the state that the next
// answer rests on. For the stick, analogNEWSUpdate samples GetAnalogNEWS at the end of each frame
// while a helper routine asks for repeats on a timer. The two routines communicate through arrays
// indexed by slot, which is the player number minus 1.
constexpr float kTriggerPressed = 0.3f;
// Sits just above kTriggerPressed because a new press needs a stored value of 0.3 or less. With
// 0.31 stored, a reading of 0.9 is not a crossing; a reading of 0.3 or below has to be stored
// first.
constexpr float kTriggerArmed = 0.31f;  ///< keeps a trigger that is already pulled from counting as a new press
// Much weaker than kTriggerPressed: in the alternative mode the slightest pull of the right
// trigger already reaches the weapon strip, the throw or the target, while a plain attack needs a
// reading below -0.3.
constexpr float kRawTriggerPressed = -0.01f;
// Compared with one axis at a time, not with the length of the stick's vector.
constexpr float kStickDeadZone = 0.35f;
constexpr float kStepRepeat = 0.17f;  ///< real seconds between two steps of a held stick
// Added once per frame whatever the frame took, so analogNEWSTime is a marker and not a clock: 0
// means the stick is idle, and any other value means a push is in progress.
constexpr float kStepTick = 0.02f;

using engine::Input;

/// The action of a button type, in the keyboard and in the pad family. Inventory, Stats and Quests have none.
std::string_view actionOf(buttonType button, bool keyboard) {
    switch (button) {
        case buttonType::Attack:
            return keyboard ? "AttackK" : "AttackJ";
        case buttonType::Interact:
            return keyboard ? "InteractK" : "InteractJ";
        case buttonType::UseHealth:
            return keyboard ? "UseHealthK" : "UseHealthJ";
        case buttonType::Cancel:
            return keyboard ? "CancelK" : "CancelJ";
        case buttonType::SpecialAbility:
            return keyboard ? "SpecialAbilityK" : "SpecialAbilityJ";
        default:
            // The empty name makes the callers skip the button query altogether.
            return "";
    }
}

/// The combined trigger axis of pad n, counted from 1: the right trigger pulls it below 0, the left above.
float rawTriggerAxis(int n) {
    constexpr std::string_view kAxes[] = {"Joy1 Axis 3", "Joy2 Axis 3", "Joy3 Axis 3", "Joy4 Axis 3"};
    // Pad 1 reads the first name. A number outside 1 to 4 gives 0, which the callers take for
    // triggers at rest.
    return n >= 1 && n <= std::ssize(kAxes) ? Input::axis(kAxes[n - 1]) : 0;
}

/// What the head of keyCheck and keyCheckHeld works out.
struct Asked {
    int slot = 0;
    std::string_view action;
    float rawTrigger = 0;
    bool pad = false;
};

// Expects a player number of 1 or more, since the slot is that number minus 1 and 0 would give -1.
// The keyboard names go to player 1 alone; the others get the pad names whatever they hold.
Asked ask(buttonType button, const Agent& agent) {
    const bool keyboardFirst = gc->playerAgent->controllerType == "Keyboard";
    const bool keyboardNames = agent.isPlayer == 1 && gc->playerAgent->controllerTypeSpecific == "Keyboard";
    Asked asked{.slot = agent.isPlayer - 1, .action = actionOf(button, keyboardNames)};
    // This depends on player 1's controller and not on the asking agent's. While player 1 is on
    // the keyboard, rawTrigger stays 0 for every player, so no raw trigger test can succeed.
    if (!keyboardFirst && gc->playerControl->alternativeTriggerMode) {
        asked.rawTrigger = rawTriggerAxis(agent.isPlayer);
    }
    asked.pad = agent.controllerType != "Keyboard";
    return asked;
}

// The flag stays up until onFixedUpdate sees attack or special ability released, so a press that
// began on the interface is swallowed for as long as it lasts.
bool pressedOnInterface(const PlayerControl& control, int slot) {
    const Ref<MainGUI> gui = control.mainGUI[slot];
    return gui && gui->invInterface && gui->invInterface->justPressedAttackOnInterface;
}

// Closed alone is enough to claim a press. Untold and Hidden part ways only in the usual trigger
// mode, where aimedPress gives up on Untold before it looks at a thrown item or a target.
enum class Strip { Untold, Hidden, Closed };

/// Closes the weapon strip when it shows. Untold when its first image has no group whose alpha could say; an agent
/// without a strip has none to show.
Strip closeWeaponStrip(const Agent& agent) {
    const List<Ref<WeaponSelectImage>>& images = agent.inventory->weaponSelectImageList;
    if (images.empty()) {
        return Strip::Hidden;
    }
    // The group of the first image speaks for the whole strip.
    const Ref<CanvasGroup> group = images[0]->parentCanvasGroup;
    if (!group) {
        return Strip::Untold;
    }
    const Ref<Node> itemButtons = agent.mainGUI->invInterface->itemButtons;
    // Open item buttons count as a hidden strip, so a press made while they show does not cut the
    // images' time short.
    if (group->alpha == 0 || (itemButtons && itemButtons->activeInHierarchy())) {
        return Strip::Hidden;
    }
    for (int index = 0; index < images.size(); ++index) {
        // The images are not hidden here, they are only left with next to no time. The group's
        // alpha is not touched by this function.
        images[index]->timeLeft = 0.01f;
        if (gc->mainGUI->CanSpeedUp()) {
            gc->mainTimeScale = gc->selectedTimeScale;
            gc->SetTimeScale();
        }
    }
    return Strip::Closed;
}

/// The cases in which an Attack press goes to the weapon strip, an aimed throw or a target. In the usual trigger mode
/// a strip that cannot tell whether it shows leaves the press to the weapon at once.
bool aimedPress(PlayerControl& control, buttonType button, const Agent& agent, int slot) {
    const bool attack = button == buttonType::Attack;
    // This runs before the button is looked at, so in the usual trigger mode a press of another
    // button closes the strip too. The button only decides whether the attack latch is set.
    const Strip strip = closeWeaponStrip(agent);
    if (strip == Strip::Untold && !control.alternativeTriggerMode) {
        return false;
    }
    if (strip == Strip::Closed || agent.mainGUI->invInterface->thrownItem) {
        // The or keeps a latch that is already set; a press of another button must not release it.
        // The latch stops the same pull from being counted again when the axis passes the
        // threshold.
        control.initialPressAttackTrigger[slot] = control.initialPressAttackTrigger[slot] || attack;
        return true;
    }
    if (agent.mainGUI->showingTarget) {
        control.initialPressAttackTrigger[slot] = control.initialPressAttackTrigger[slot] || attack;
        // Both triggers are marked as already pulled, so the press that went to the target does
        // not also fire as a crossing on a later call. In the alternative mode the right trigger
        // reads below 0, where this value blocks nothing and the latch does the work.
        control.lastRightTriggerVal[slot] = kTriggerArmed;
        control.lastLeftTriggerVal[slot] = kTriggerArmed;
        return true;
    }
    return false;
}

// Requires the agent's mainGUI and worldSpaceGUI to be set; GetAnalogNEWS tests both before
// calling. Menus of the shared GUI count for each player, beside the agent's own.
bool anyMenuOpen(const PlayerControl& control, const Agent& agent) {
    return (gc->menuGUI && gc->menuGUI->onMenu) || gc->mainGUI->openedCharacterSelect ||
           gc->mainGUI->openedScrollingMenu || agent.mainGUI->openedScrollingMenuPersonal ||
           agent.worldSpaceGUI->openedObjectButtons || control.SomeoneOpenedQuestSheet() ||
           agent.mainGUI->openedCharacterSheet;
}

// Splits the circle into four quarters of 90 degrees and asks in addition that the quarter's own
// axis is past the dead zone. With h 0.8 and v 0.2 the angle is about 14 degrees and the answer is
// E; with h 0.3 and v 0.2 the angle is still in that quarter, but 0.3 is inside the dead zone and
// the answer is None.
std::string stickDirection(const engine::InputPlayer& input) {
    const float h = input.axis("UIHorizontal2");
    const float v = input.axis("UIVertical2");
    // A stick at rest has no direction, so it must be sorted out before the vector is normalised.
    if (h == 0 && v == 0) {
        return "None";
    }
    const Vec2 unit = Vec2(h, v).normalized();
    const float angle = std::atan2(unit.y, unit.x) * 180 / std::numbers::pi_v<float>;
    // Each quarter leaves out one of its bounds and includes the other, so an angle on a border
    // belongs to exactly one direction: -135 is W and -45 is S.
    if (v < -kStickDeadZone && angle > -135 && angle <= -45) {
        return "S";
    }
    // This quarter lies across the place where atan2 jumps from 180 to -180, hence the or. With h
    // -0.9 and v -0.1 the angle is about -174 and the second half matches.
    if (h < -kStickDeadZone && (angle > 135 || angle <= -135)) {
        return "W";
    }
    if (v > kStickDeadZone && angle > 45 && angle <= 135) {
        return "N";
    }
    if (h > kStickDeadZone && angle > -45 && angle <= 45) {
        return "E";
    }
    return "None";
}

}  // namespace

// Reports a new press, either from the mapped button or from a trigger passing its threshold. The
// crossing is stored as it is reported, so a second call during the same pull answers false; let
// one caller ask and share the answer.
bool PlayerControl::keyCheck(buttonType button, Ref<Agent> myAgent) {
    const Agent& agent = *myAgent;
    // The test for 0 and below has to come before the slot is used as an index.
    if (agent.isPlayer <= 0 || !agent.localPlayer || players == 0) {
        return false;
    }
    const int slot = agent.isPlayer - 1;
    // These blocks return before any latch or trigger value is touched. The stored value therefore
    // stays as it was before the block, and a trigger pulled meanwhile can still count as new when
    // the block ends.
    if (agent.mainGUI->noInterfaceControl || agent.mainGUI->noGameplayControl || cantPressButtons ||
        cantPressGameplayButtonsP[slot] != 0 || cantPressGameplayButtonsPB[slot] != 0 || agent.FellInHole()) {
        return false;
    }
    const Asked asked = ask(button, agent);
    if (pressedOnInterface(*this, slot)) {
        return false;
    }
    engine::InputPlayer& input = *mappedPlayer[slot];
    const bool down = !asked.action.empty() && input.buttonDown(asked.action);
    const bool attack = button == buttonType::Attack;
    if (!alternativeTriggerMode) {
        if (down) {
            // The latch is set even when the press goes to the weapon, because a pad's trigger may
            // show up first as a button and then as an axis reading above 0.3. Without it one pull
            // would be two attacks.
            if (!aimedPress(*this, button, agent, slot) && attack && asked.pad) {
                initialPressAttackTrigger[slot] = true;
            }
            return true;
        }
        const float v = input.axis("AttackTriggerJ");
        // Any easing off releases the latch, not just a full release: a stored 0.8 and a reading
        // of 0.6 are enough. It is done before the action is compared, so a query for another
        // button can release it as well.
        if (v < lastRightTriggerVal[slot]) {
            initialPressAttackTrigger[slot] = false;
        }
        // Returning here leaves the stored value alone. If queries for other buttons updated it,
        // they would use up the crossing before the trigger's own action was asked about.
        if (asked.action != rightTriggerKey[slot] || !asked.pad) {
            return false;
        }
        // With 0.1 stored and a reading of 0.6 this is true once; 0.6 is then stored, and the next
        // call finds no crossing.
        const bool crossed =
            v > kTriggerPressed && lastRightTriggerVal[slot] <= kTriggerPressed && !initialPressAttackTrigger[slot];
        lastRightTriggerVal[slot] = v;
        return crossed;
    }
    const float a = asked.rawTrigger;
    if (attack && (down || a < kRawTriggerPressed) && aimedPress(*this, button, agent, slot)) {
        return true;
    }
    // On a pad both the attack and the heal button go on to the triggers. The left trigger reports only as the
    // special ability: an early press of its own would share that crossing's latch, which nothing lets go of while
    // the ability is not asked about. The heal button still heals through the dispatch, which reads it directly.
    if (down && !(asked.pad && (attack || button == buttonType::UseHealth))) {
        return true;
    }
    // Takes an attack at a pull deeper than -0.3 that is not easing off. From a stored -0.1, a
    // reading of -0.5 attacks and sets the latch, and the held trigger then stays quiet until it
    // eases.
    if (attack && a < -kTriggerPressed && !initialPressAttackTrigger[slot] && a <= lastRightTriggerVal[slot]) {
        initialPressAttackTrigger[slot] = true;
        return true;
    }
    // The right trigger pulls the axis down, so easing off shows as a rise, for instance from -0.8
    // to -0.5. The left trigger pulls it up, and for it a fall means easing off.
    if (a > lastRightTriggerVal[slot]) {
        initialPressAttackTrigger[slot] = false;
    } else if (a < lastLeftTriggerVal[slot]) {
        initialPressSpecialAbilityTrigger[slot] = false;
    }
    // For an attack the crossing has already been answered above, so here the branch mainly keeps
    // the stored value current. The crossing matters when the right trigger stands for another
    // action.
    if (asked.action == rightTriggerKey[slot] && asked.pad) {
        const bool crossed =
            a < -kTriggerPressed && lastRightTriggerVal[slot] >= -kTriggerPressed && !initialPressAttackTrigger[slot];
        lastRightTriggerVal[slot] = a;
        return crossed;
    }
    // The left trigger's own pair of stored value and latch. From a stored 0.1, a reading of 0.5
    // counts once.
    if (asked.action == leftTriggerKey[slot] && asked.pad) {
        const bool crossed = a > kTriggerPressed && lastLeftTriggerVal[slot] <= kTriggerPressed &&
                             !initialPressSpecialAbilityTrigger[slot];
        lastLeftTriggerVal[slot] = a;
        return crossed;
    }
    return false;
}

// Unlike keyCheck it writes no state and does not look at the interface and gameplay blocks. A
// pulled trigger answers on its own, while a held button also needs one of the slot's held flags.
bool PlayerControl::keyCheckHeld(buttonType button, Ref<Agent> myAgent) {
    const Agent& agent = *myAgent;
    if (agent.isPlayer == 0 || !agent.localPlayer || players == 0) {
        return false;
    }
    const int slot = agent.isPlayer - 1;
    const Asked asked = ask(button, agent);
    if (pressedOnInterface(*this, slot)) {
        return false;
    }
    engine::InputPlayer& input = *mappedPlayer[slot];
    // Player 1's controller decides this for whichever player is asked about.
    const bool padFirst = gc->playerAgent->controllerType != "Keyboard";
    const bool rightTrigger = padFirst && asked.action == rightTriggerKey[slot];
    const bool leftTrigger = padFirst && asked.action == leftTriggerKey[slot];
    if (alternativeTriggerMode) {
        if (rightTrigger && asked.rawTrigger < -kTriggerPressed) {
            return true;
        }
    } else if ((rightTrigger && input.axis("AttackTriggerJ") > kTriggerPressed) ||
               (leftTrigger && input.axis("LeftTrigger") > kTriggerPressed)) {
        return true;
    }
    // The right trigger stands for its action, which a pad's map binds only through the trigger's own axis. Beside
    // a keyboard player 1 the axis test above is not made, so the pull counts here as the action's button.
    const bool triggerHeld = asked.action == rightTriggerKey[slot] && input.buttonHeld("AttackTriggerJ");
    const bool isDown = !asked.action.empty() && (input.buttonHeld(asked.action) || triggerHeld);
    // onFixedUpdate clears both flags, so they have to be set anew after each fixed step for a
    // held button to go on counting.
    return isDown && (heldAttack[slot] || heldSpecialAbility[slot]);
}

// Asks for an action by its name, without any trigger handling. An open scrolling menu lifts the
// cantPressButtons block, so the list can still be worked while other input is shut off.
bool PlayerControl::pressButtonDown(std::string_view buttonName, Ref<Agent> myAgent) {
    const Agent& agent = *myAgent;
    const bool listOpen =
        gc->mainGUI->openedScrollingMenu || (agent.mainGUI && agent.mainGUI->openedScrollingMenuPersonal);
    if ((cantPressButtons && !listOpen) || agent.isPlayer == 0 || players == 0) {
        return false;
    }
    return mappedPlayer[agent.isPlayer - 1]->buttonDown(buttonName);
}

bool PlayerControl::anyPlayerPressed(std::initializer_list<std::string_view> actions) const {
    for (const engine::InputPlayer* input : mappedPlayer) {
        for (const std::string_view action : actions) {
            // Slots without an input player are passed over. One action from one player is enough,
            // and an empty list gives false.
            if (input && input->buttonDown(action)) {
                return true;
            }
        }
    }
    return false;
}

bool PlayerControl::mouseButtonDown(int buttonNum) {
    // cantRightClick stops button 1 alone, and only its press: mouseButtonUp still reports the
    // release.
    if (cantPressButtons || (buttonNum == 1 && cantRightClick)) {
        return false;
    }
    return Input::mouseDown(buttonNum);
}

bool PlayerControl::mouseButtonUp(int buttonNum) {
    return !cantPressButtons && Input::mouseUp(buttonNum);
}

// Accepts every button and every number; the parameters have no names because nothing reads them.
bool PlayerControl::useItemCheck(buttonType, int) const {
    return true;
}

// Looks only at the GUIs that the mode uses: the first in each mode, the second in both shared
// modes, the third and fourth with four players. A missing GUI counts as closed.
bool PlayerControl::SomeoneOpenedQuestSheet() const {
    const auto opened = [](const Ref<MainGUI>& gui) { return gui && gui->openedQuestSheet; };
    if (opened(gc->mainGUI)) {
        return true;
    }
    if ((gc->coopMode || gc->fourPlayerMode) && opened(gc->mainGUI2)) {
        return true;
    }
    return gc->fourPlayerMode && (opened(gc->mainGUI3) || opened(gc->mainGUI4));
}

// Undoes one layer per press at first: item buttons, then a dragged item, then a target, each
// ending the call. Past those, one press closes all the open screens below and ends the
// interaction. The order decides what a player loses first.
void PlayerControl::CancelThings(int i) {
    MainGUI& gui = *mainGUI[i];
    InvInterface& inv = *gui.invInterface;
    const Ref<Agent> agent = player[i];
    if (gui.openedItemButtons) {
        gc->audioHandler->Play(agent, "HideInterface");
        inv.HideItemButtons();
        return;
    }
    if (inv.draggedInvItem) {
        gc->audioHandler->Play(agent, "BeginCombine");
        inv.PutDraggedItemBack();
        return;
    }
    if (gui.showingTarget) {
        inv.HideTarget();
        return;
    }
    // The character selection is left open, and nothing below it is closed either.
    if (gui.openedCharacterSelect) {
        return;
    }
    // The box is left only when no interface shows, so a press that closes a screen does not also
    // give the agent away.
    if (!gui.showingInterface && agent->underBox) {
        agent->statusEffects->ExitBox(false);
        agent->statusEffects->RemoveInvisibleLimited();
    }
    if (gui.openedInventory) {
        gui.HideInventory();
    }
    if (gui.openedQuestSheet) {
        gui.HideQuestSheet();
    }
    if (gui.openedBigImage) {
        gui.HideBigImage();
    }
    if (gui.openedSetSeed) {
        gui.HideSetSeed(true);
    }
    if (gui.openedCharacterSheet) {
        gui.HideCharacterSheet();
    }
    const Ref<Node> object = agent->interactionHelper ? agent->interactionHelper->interactionObject : Ref<Node>();
    if (!object) {
        return;
    }
    const Ref<Node> parent = object->parent();
    const Ref<Node> grandparent = parent ? parent->parent() : Ref<Node>();
    // The PlayfieldObject may sit one or two levels above the interaction object, and the nearer
    // one wins. The agent ends the interaction itself only when neither level has one.
    for (const Ref<Node> place : {parent, grandparent}) {
        if (const Ref<PlayfieldObject> owner = place ? place->get<PlayfieldObject>() : Ref<PlayfieldObject>()) {
            owner->StopInteraction();
            return;
        }
    }
    agent->StopInteraction();
}

std::string PlayerControl::GetAnalogNEWS(int playerNum) {
    // On the title screen players 2 to 4 are read from the stick alone, without needing an agent.
    if (playerNum > 1 && playerNum <= kPlayers && gc->menuGUI && gc->menuGUI->titleScreen) {
        return mappedPlayer[playerNum - 1] ? stickDirection(*mappedPlayer[playerNum - 1]) : "None";
    }
    // The range tests stand first so that the lookups after them stay inside the arrays.
    if (playerNum < 1 || playerNum > kPlayers || !player[playerNum - 1] || !mappedPlayer[playerNum - 1]) {
        return "None";
    }
    const Agent& agent = *player[playerNum - 1];
    const engine::InputPlayer& input = *mappedPlayer[playerNum - 1];
    if (agent.controllerType != "Keyboard") {
        if (std::string direction = stickDirection(input); direction != "None") {
            return direction;
        }
        // The stick counts everywhere, the direction buttons only while a menu is open. Both GUIs
        // are tested here because anyMenuOpen uses them unchecked.
        if (!agent.mainGUI || !agent.worldSpaceGUI || !anyMenuOpen(*this, agent)) {
            return "None";
        }
        const std::pair<std::string_view, std::string_view> buttons[] = {
            {"MenuUpJ", "N"}, {"MenuDownJ", "S"}, {"MenuLeftJ", "W"}, {"MenuRightJ", "E"}};
        // The first held button wins, so up and right together give N.
        for (const auto& [action, direction] : buttons) {
            if (input.buttonHeld(action)) {
                return std::string(direction);
            }
        }
        return "None";
    }
    // On the keyboard this reports up and down, and for player 1 alone.
    if (agent.isPlayer == 1) {
        if (mappedPlayer[0]->buttonHeld("MoveUpK")) {
            return "N";
        }
        if (mappedPlayer[0]->buttonHeld("MoveDownK")) {
            return "S";
        }
    }
    return "None";
}

// Publishes a direction for one frame per step. With the stick pushed to N, the first pass sets
// the time to 0.02 and starts the helper, the second publishes N, and later passes publish None
// until the helper asks for a repeat.
Routine PlayerControl::analogNEWSUpdate(int playerIndex) {
    const int i = playerIndex;
    // The loop below has no exit and the flag is not taken back here, so a second start for the
    // same slot ends at once instead of stepping twice.
    if (i < 0 || i >= kPlayers || analogNewsUpdating(i)) {
        co_return;
    }
    analogNewsUpdating(i) = true;
    const std::array<Routine (PlayerControl::*)(), kPlayers> helpers = {
        &PlayerControl::analogNEWSUpdateHelper, &PlayerControl::analogNEWSUpdateHelper2,
        &PlayerControl::analogNEWSUpdateHelper3, &PlayerControl::analogNEWSUpdateHelper4};
    const std::array<RoutineName, kPlayers> names = {"analogNEWSUpdateHelper", "analogNEWSUpdateHelper2",
                                                     "analogNEWSUpdateHelper3", "analogNEWSUpdateHelper4"};
    while (true) {
        co_await endOfFrame();
        // Must be read before the next line clears it, since the first step is given only when the
        // last pass published None.
        const std::string previous = analogNEWSDir[i];
        analogNEWSDir[i] = "None";
        const std::string dir = GetAnalogNEWS(i + 1);
        // While a first step is pending a released stick does not reset the time yet; the last
        // branch clears the pending mark, and the pass after that resets it.
        if (dir == "None" && !startedNewAnalogNEWS[i]) {
            analogNEWSTime[i] = 0;
        } else if (analogNEWSTime[i] == 0) {
            analogNEWSTime[i] = kStepTick;
            analogNewsUpdateHelperRunning[i] = false;
            // A helper left from the previous push may still be waiting. If it woke during the new
            // push, it would ask for a repeat too early.
            if (analogNewsUpdateHelperCoroutine[i]) {
                analogNewsUpdateHelperCoroutine[i].stop();
            }
            analogNewsUpdateHelperCoroutine[i] = start((this->*helpers[i])(), names[i]);
            startedNewAnalogNEWS[i] = true;
        } else {
            if (previous == "None" && startedNewAnalogNEWS[i]) {
                analogNEWSDir[i] = dir;
                startedNewAnalogNEWS[i] = false;
            }
            analogNEWSTime[i] += kStepTick;
            if (doAnalogNewsChange[i]) {
                analogNEWSDir[i] = dir;
                // Not 0, because 0 means idle: the helper would end its loop and the next pass
                // would treat the held stick as a new push.
                analogNEWSTime[i] = 0.0001f;
                doAnalogNewsChange[i] = false;
            }
        }
    }
}

// Gives the four separate members one index and returns a reference so that the caller can set
// them. A slot outside 0 to 3 throws from at.
bool& PlayerControl::analogNewsUpdating(int slot) {
    const std::array<bool*, kPlayers> flags = {&analogNewsUpdating1, &analogNewsUpdating2, &analogNewsUpdating3,
                                               &analogNewsUpdating4};
    return *flags.at(slot);
}

Routine PlayerControl::analogNEWSRepeat(int i) {
    analogNewsUpdateHelperRunning[i] = true;
    while (analogNEWSTime[i] != 0) {
        // The time is tested again only after the wait, so a helper may raise one more request
        // after the stick is let go. It stays set until the next push, where it falls together
        // with the first step.
        co_await realSeconds(kStepRepeat);
        if (analogNewsUpdateHelperRunning[i]) {
            doAnalogNewsChange[i] = true;
        }
    }
    analogNewsUpdateHelperRunning[i] = false;
}

// The four helpers differ only in the slot they pass on; analogNEWSUpdate picks one by index and
// starts it under the name at the same place.
Routine PlayerControl::analogNEWSUpdateHelper() {
    return analogNEWSRepeat(0);
}

Routine PlayerControl::analogNEWSUpdateHelper2() {
    return analogNEWSRepeat(1);
}

Routine PlayerControl::analogNEWSUpdateHelper3() {
    return analogNEWSRepeat(2);
}

Routine PlayerControl::analogNEWSUpdateHelper4() {
    return analogNEWSRepeat(3);
}

}  // namespace gorvanth
