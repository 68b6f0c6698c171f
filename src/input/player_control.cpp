// Setting up the players' input: the arrays, the built-in schemes, the action names, the pad pictures and the locks.
#include "input/player_control.h"

#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/game_resources.h"
#include "core/session_data_big.h"
#include "engine/input/input_player.h"
#include "engine/render/sprite.h"
#include "engine/scene/frame.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widgets/button.h"
#include "hud/main_gui.h"
#include "input/controller_scheme.h"
#include "items/inv_database.h"

namespace gorvanth {
namespace {

// Must match both the length of each family's list and the list of targets in pickPadPrompts.
constexpr int kPadPromptCount = 13;

/// Positions in the pad picture list of the prompts, in the order A B X Y DPad AnalogL AnalogR Back Start LB RB LT RT.
struct PadPromptFamily {
    std::array<int, kPadPromptCount> positions;
};

// Each family names picture positions, not buttons. Position 5 is not used by any family, and the
// two analog sticks, 6 and 7, are the same in all four.
constexpr PadPromptFamily kDefaultPrompts{{0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13}};
// The directional pad's picture, 38, lies outside the run 14 to 23 that holds the rest of this
// family.
constexpr PadPromptFamily kSwitchPrompts{{14, 15, 16, 17, 38, 6, 7, 18, 19, 20, 21, 22, 23}};
constexpr PadPromptFamily kPlayStationPrompts{{24, 25, 26, 27, 41, 6, 7, 28, 29, 30, 31, 32, 33}};
// Only the letters and Back and Start have pictures of their own here; the directional pad,
// shoulders and triggers are those of the default family.
constexpr PadPromptFamily kXboxOnePrompts{{34, 35, 36, 37, 4, 6, 7, 39, 40, 10, 11, 12, 13}};

// The first match wins, and each test takes either the platform or the chosen picture set. A
// choice of "NintendoSwitch" is therefore honoured on the other platforms as well, because it is
// tested first. An unknown or empty choice gives the default family.
const PadPromptFamily& promptFamily() {
    const std::string& images = gc->sessionDataBig->buttonImagesG1;
    if (gc->switchVersion || images == "NintendoSwitch") {
        return kSwitchPrompts;
    }
    if (gc->ps4Version || images == "PlayStation") {
        return kPlayStationPrompts;
    }
    if (gc->xboxVersion || images == "XboxOne") {
        return kXboxOnePrompts;
    }
    return kDefaultPrompts;
}

// Fills the prompt sprites from the chosen family, then replaces them on the phone. The phone's
// sprites come from onCreate, so that must have run before this.
void pickPadPrompts(PlayerControl& control) {
    const PadPromptFamily& family = promptFamily();
    const IndexedSprites& list = gc->gameResources->gamepadButtons;
    // The order here must be that of PadPromptFamily, as the two lists are joined by index alone:
    // index 4 is buttonDPad, which takes position 4, 38 or 41 depending on the family. Swapping
    // two entries would show the wrong picture without any error.
    const std::array<const Sprite**, kPadPromptCount> prompts = {
        &control.buttonA,       &control.buttonB,       &control.buttonX,    &control.buttonY,     &control.buttonDPad,
        &control.buttonAnalogL, &control.buttonAnalogR, &control.buttonBack, &control.buttonStart, &control.buttonLB,
        &control.buttonRB,      &control.buttonLT,      &control.buttonRT};
    for (int index = 0; index < kPadPromptCount; ++index) {
        *prompts[index] = list[family.positions[index]];
    }
    // Both triggers share one picture on the phone, and controls without a touch counterpart get
    // the empty one, so no pad picture from the loop above is left.
    if (gc->phoneVersion) {
        control.buttonA = control.buttonMA;
        control.buttonB = control.buttonMB;
        control.buttonX = control.buttonMX;
        control.buttonY = control.buttonMY;
        control.buttonDPad = control.buttonMTouch;
        control.buttonLT = control.buttonMLT;
        control.buttonRT = control.buttonMLT;
        for (const Sprite** empty : {&control.buttonAnalogL, &control.buttonAnalogR, &control.buttonStart,
                                     &control.buttonBack, &control.buttonLB, &control.buttonRB}) {
            *empty = control.buttonMEmpty;
        }
    }
    control.buttonClear = gc->gameResources->gui[0];
}

// The default key names of the built-in schemes. A pad control is named as the pad's number followed by the
// control's name, "Joystick2 Right Trigger". An empty name gives no key; an absent field stays unset.
struct SchemeDefaults {
    // A pointer to a member lets one table fill any scheme: each row says which field it sets, and
    // the loops below need not know the fields by name.
    std::optional<std::string> ControllerScheme::* field;
    // Empty text and an absent value differ: "" is written to the field as a key name without a
    // key, while std::nullopt leaves the field untouched.
    std::optional<std::string_view> keyboard;
    std::optional<std::string_view> pad;
};

using S = ControllerScheme;
// clang-format off
const SchemeDefaults kSchemeDefaults[] = {
    {&S::leftKey, "A", "Left Stick Left"},           {&S::rightKey, "D", "Left Stick Right"},
    {&S::downKey, "S", "Left Stick Down"},           {&S::upKey, "W", "Left Stick Up"},
    {&S::aimLeftKey, "", "Right Stick Left"},        {&S::aimRightKey, "", "Right Stick Right"},
    {&S::aimDownKey, "", "Right Stick Down"},        {&S::aimUpKey, "", "Right Stick Up"},
    {&S::selectLeftKey, "", "D-Pad Left"},           {&S::selectRightKey, "", "D-Pad Right"},
    {&S::selectDownKey, "", "D-Pad Down"},           {&S::selectUpKey, "", "D-Pad Up"},
    {&S::selectNext, "Mouse Wheel Down", "Right Shoulder"}, {&S::selectPrev, "Mouse Wheel Up", "Left Shoulder"},
    {&S::attack, "Mouse0", "Right Trigger"},         {&S::cancel, "Mouse1", "B"},
    {&S::specialAbility, "Mouse1", "Left Trigger"},  {&S::interact, "E", "A"},
    {&S::inventory, "Q", "X"},                       {&S::quests, "Tab", "Y"},
    {&S::stats, "R", "Back"},                        {&S::useItem, "", ""},
    {&S::useHealth, "F", std::nullopt},              {&S::itemA, "", "A"},
    {&S::itemB, "", "B"},                            {&S::itemX, "", "X"},
    {&S::itemY, "", "Y"},                            {&S::item1, "Alpha1", ""},
    {&S::item2, "Alpha2", ""},                       {&S::item3, "Alpha3", ""},
    {&S::item4, "Alpha4", ""},                       {&S::item5, "Alpha5", ""},
    {&S::menu, std::nullopt, "Start"},               {&S::chat, std::nullopt, std::nullopt},
    {&S::chatA, std::nullopt, std::nullopt},
};
// clang-format on

Shared<ControllerScheme> keyboardScheme() {
    auto scheme = makeShared<ControllerScheme>();
    for (const SchemeDefaults& row : kSchemeDefaults) {
        if (row.keyboard) {
            (*scheme).*row.field = std::string(*row.keyboard);
        }
    }
    return scheme;
}

// padNumber counts from 1. For pad 2 the row of attack gives "Joystick2 Right Trigger", while the
// row of useItem stays "" without the prefix, so that it still reads as no key.
Shared<ControllerScheme> padScheme(int padNumber) {
    auto scheme = makeShared<ControllerScheme>();
    for (const SchemeDefaults& row : kSchemeDefaults) {
        if (row.pad) {
            (*scheme).*row.field = row.pad->empty() ? std::string() : fmt::format("Joystick{} {}", padNumber, *row.pad);
        }
    }
    return scheme;
}

/// Each logical control's name array and the base of its action's name. The select directions take no suffix.
struct ActionName {
    PlayerControl::PerPlayer<std::string> PlayerControl::* names;
    std::string_view base;
    // False for bases that already end in the pad's "J", which are the same for each player.
    // "MenuJ" is not one of them: it still takes a suffix and becomes "MenuJJ", the name used in
    // the pad's map.
    bool suffixed = true;
};

using P = PlayerControl;
// clang-format off
const ActionName kActionNames[] = {
    {&P::leftStr, "Left"}, {&P::rightStr, "Right"}, {&P::downStr, "Down"}, {&P::upStr, "Up"},
    {&P::aimLeftStr, "AimLeft"}, {&P::aimRightStr, "AimRight"}, {&P::aimDownStr, "AimDown"}, {&P::aimUpStr, "AimUp"},
    {&P::selectLeftStr, "SelectLeftJ", false}, {&P::selectRightStr, "SelectRightJ", false},
    {&P::selectDownStr, "SelectDownJ", false}, {&P::selectUpStr, "SelectUpJ", false},
    {&P::selectNextStr, "SelectNext"}, {&P::selectPrevStr, "SelectPrev"},
    {&P::attackStr, "Attack"}, {&P::cancelStr, "Cancel"}, {&P::specialAbilityStr, "SpecialAbility"},
    {&P::interactStr, "Interact"}, {&P::inventoryStr, "Inventory"}, {&P::questsStr, "Quests"}, {&P::statsStr, "Stats"},
    {&P::useItemStr, "UseItem"}, {&P::useHealthStr, "UseHealth"},
    {&P::itemAStr, "ItemA"}, {&P::itemBStr, "ItemB"}, {&P::itemXStr, "ItemX"}, {&P::itemYStr, "ItemY"},
    {&P::item1Str, "Item1"}, {&P::item2Str, "Item2"}, {&P::item3Str, "Item3"}, {&P::item4Str, "Item4"},
    {&P::item5Str, "Item5"}, {&P::menuJStr, "MenuJ"}, {&P::chatStr, "Chat"}, {&P::chatAStr, "ChatA"},
};
// clang-format on

void nameActions(PlayerControl& control) {
    // Only player 1 can have keyboard names, and only if the agent's specific controller type is
    // "Keyboard" at this moment. The names are not updated by a later change of that type; this
    // function has to run again.
    const bool keyboardFirst = gc->playerAgent && gc->playerAgent->controllerTypeSpecific == "Keyboard";
    for (const ActionName& row : kActionNames) {
        (control.*row.names) = {};
        // Counts on control.players having been set, since with zero players every name would stay
        // empty.
        for (int i = 0; i < control.players; ++i) {
            // With player 1 on the keyboard, attackStr becomes "AttackK" for index 0 and "AttackJ"
            // for the others, and selectUpStr is "SelectUpJ" for all.
            const std::string_view suffix = !row.suffixed ? "" : (i == 0 && keyboardFirst ? "K" : "J");
            (control.*row.names)[i] = std::string(row.base) + std::string(suffix);
        }
    }
}

using LockArray = PlayerControl::Locks PlayerControl::*;

// Ties the word that callers pass to SetCantPressGameplayButtons to the array that holds that
// reason's state. A new reason needs a row in the table below, or its word is ignored and its lock
// is neither counted nor cleared.
struct LockReason {
    std::string_view word;
    LockArray locks;
};

/// In the order in which the combined lock is recomputed.
constexpr LockReason kLockReasons[] = {
    {"Dead", &P::cantPressGameplayButtonsDead},
    {"Frozen", &P::cantPressGameplayButtonsFrozen},
    {"Enraged", &P::cantPressGameplayButtonsEnraged},
    {"Dizzy", &P::cantPressGameplayButtonsDizzy},
    {"DizzyB", &P::cantPressGameplayButtonsDizzyB},
    {"Electrocuted", &P::cantPressGameplayButtonsElectrocuted},
    {"Bite", &P::cantPressGameplayButtonsBite},
    {"Teleport", &P::cantPressGameplayButtonsTeleport},
    {"Trip", &P::cantPressGameplayButtonsTrip},
    {"Jump", &P::cantPressGameplayButtonsJump},
    {"FellInHole", &P::cantPressGameplayButtonsFellInHole},
    {"Charge", &P::cantPressGameplayButtonsCharge},
    {"Cinematics", &P::cantPressGameplayButtonsCinematics},
    {"Chatlog", &P::cantPressGameplayButtonsChatlog},
    {"Attract", &P::cantPressGameplayButtonsAttract},
};

/// The per-player flags and timers that a full set-up clears.
PlayerControl::PerPlayer<bool> PlayerControl::* const kFlagArrays[] = {
    &P::pressedAttack,
    &P::releasedAttack,
    &P::heldAttack,
    &P::pressedCancel,
    &P::releasedCancel,
    &P::heldCancel,
    &P::pressedSpecialAbility,
    &P::releasedSpecialAbility,
    &P::heldSpecialAbility,
    &P::pressedInteract,
    &P::releasedInteract,
    &P::heldInteract,
    &P::pressedInventory,
    &P::releasedInventory,
    &P::heldInventory,
    &P::pressedQuests,
    &P::releasedQuests,
    &P::heldQuests,
    &P::pressedStats,
    &P::releasedStats,
    &P::heldStats,
    &P::pressedUseItem,
    &P::releasedUseItem,
    &P::heldUseItem,
    &P::pressedUseHealth,
    &P::releasedUseHealth,
    &P::heldUseHealth,
    &P::pressedItemA,
    &P::releasedItemA,
    &P::heldItemA,
    &P::pressedItemB,
    &P::releasedItemB,
    &P::heldItemB,
    &P::pressedItemX,
    &P::releasedItemX,
    &P::heldItemX,
    &P::pressedItemY,
    &P::releasedItemY,
    &P::heldItemY,
    &P::pressedItem1,
    &P::releasedItem1,
    &P::heldItem1,
    &P::pressedItem2,
    &P::releasedItem2,
    &P::heldItem2,
    &P::pressedItem3,
    &P::releasedItem3,
    &P::heldItem3,
    &P::pressedItem4,
    &P::releasedItem4,
    &P::heldItem4,
    &P::pressedItem5,
    &P::releasedItem5,
    &P::heldItem5,
    &P::pressedMenu,
    &P::releasedMenu,
    &P::heldMenu,
    &P::pressedChat,
    &P::pressedChatA,
    &P::pressedSelectUp,
    &P::pressedSelectDown,
    &P::pressedSelectLeft,
    &P::pressedSelectRight,
    &P::pressedSelectNext,
    &P::pressedSelectPrev,
    &P::heldLeftK,
    &P::heldRightK,
    &P::heldUpK,
    &P::heldDownK,
    &P::justMovedToToolbar,
    &P::initialPressAttackTrigger,
    &P::initialPressSpecialAbilityTrigger,
};

// Held axes and last trigger values are cleared with the timers, as they too are floats kept per
// player.
PlayerControl::PerPlayer<float> PlayerControl::* const kTimerArrays[] = {
    &P::heldAxisX,           &P::heldAxisY,         &P::lastRightTriggerVal, &P::lastLeftTriggerVal,
    &P::pressedInteractTime, &P::pressedCancelTime, &P::pressedQuestsTime,   &P::pressedSpecialAbilityTime,
    &P::heldItemATime,       &P::heldItemBTime,     &P::heldItemXTime,       &P::heldItemYTime,
    &P::analogNEWSTime,
};

/// Clears every flag, timer and lock, as a full set-up does.
void clearState(PlayerControl& control) {
    for (const auto flags : kFlagArrays) {
        control.*flags = {};
    }
    for (const auto timers : kTimerArrays) {
        control.*timers = {};
    }
    control.analogNEWSDir = {};
    control.rightTriggerKey = {};
    control.leftTriggerKey = {};
    control.cantPressGameplayButtonsP = {};
    control.cantPressGameplayButtonsPB = {};
    // The single reasons are cleared along with the combined lock, because the combined one is
    // worked out from them at the next change.
    for (const LockReason& reason : kLockReasons) {
        control.*reason.locks = {};
    }
}

/// Waits until every player that the mode has has an agent.
Routine waitForPlayers() {
    co_await until([] { return bool(gc->playerAgent); });
    if (gc->coopMode || gc->fourPlayerMode) {
        co_await until([] { return bool(gc->playerAgent2); });
    }
    if (gc->fourPlayerMode) {
        co_await until([] { return bool(gc->playerAgent3); });
        co_await until([] { return bool(gc->playerAgent4); });
    }
}

}  // namespace

PlayerControl::PlayerControl() = default;

PlayerControl::~PlayerControl() = default;

void PlayerControl::onCreate() {
    // Registered with this object as the owner, since the handler holds a bare pointer to it.
    engine::Input::onFocusChange(this, [this](bool focused) { OnApplicationFocus(focused); });
    // The phone's prompts, which stand in for the pad's there: its round buttons, a tap, the held aim and nothing.
    for (const auto& [prompt, name] :
         {std::pair{&buttonMEmpty, "PromptMEmpty"}, std::pair{&buttonMA, "PromptMA"}, std::pair{&buttonMB, "PromptMB"},
          std::pair{&buttonMX, "PromptMX"}, std::pair{&buttonMY, "PromptMY"}, std::pair{&buttonMLT, "PromptMLT"},
          std::pair{&buttonMTouch, "PromptMTouch"}}) {
        *prompt = engine::Sprites::get("Touch", name);
    }
}

void PlayerControl::onDestroy() {
    // Destruction alone is not a quit: the quit handling runs only if the engine has been asked to
    // stop.
    if (engine::quitRequested()) {
        OnApplicationQuit();
    }
}

// Returns as soon as the routine is started. The set-up may still be waiting for the players'
// agents then, so callers cannot count on its results right away.
void PlayerControl::RealAwake() {
    start(RealAwake2(), "RealAwake2");
}

// The full set-up. Its order matters: agents first, then the maps and player count, then the
// clearing, then the schemes and defaults, and last the pictures and names that read what came
// before.
Routine PlayerControl::RealAwake2() {
    co_await waitForPlayers();
    // Comes before the mapped players are stored, so that they have their default maps and loaded
    // bindings from the start.
    InstallDefaultInputMaps();
    systemPlayer = &engine::InputMapper::systemPlayer();
    for (int k = 0; k < kPlayers; ++k) {
        // Plain addresses of the mapper's own players; nothing here owns or frees them.
        mappedPlayer[k] = &engine::InputMapper::player(k);
    }
    // Set to the full number whatever the mode, so names exist for all four. RealStart decides
    // which of them take part.
    players = kPlayers;
    playersWithClients = kPlayersWithClients;
    // Drops the references held from an earlier set-up. RealStart fills them again for the active
    // players.
    inventory = {};
    mainGUI = {};
    worldSpaceGUI = {};
    invInterface = {};
    player = {};
    clearState(*this);

    keyboard = keyboardScheme();
    // The pad numbers match the player numbers, so xbox2 names controls of "Joystick2".
    xbox1 = padScheme(1);
    xbox2 = padScheme(2);
    xbox3 = padScheme(3);
    xbox4 = padScheme(4);
    SetInGameControllers();

    SessionDataBig& big = *gc->sessionDataBig;
    // Only an empty choice gets a default, so a controller already chosen in the session survives
    // this set-up.
    if (big.player1Controller.empty()) {
        big.player1Controller = gc->consoleVersion ? "Gamepad" : "Keyboard";
    }
    if (big.player2Controller.empty()) {
        big.player2Controller = "Gamepad";
    }
    // The session gets a copy, not the built-in scheme itself, so a key changed in one does not
    // change the other. An existing scheme is kept.
    if (!big.player1Keyboard) {
        big.player1Keyboard = TransferToMyScheme(keyboard);
    }
    if (!big.player1Gamepad) {
        big.player1Gamepad = TransferToMyScheme(xbox1);
    }
    if (!big.player2Gamepad) {
        big.player2Gamepad = TransferToMyScheme(xbox2);
    }
    // Unlike those of players 1 and 2, these schemes are made afresh at each set-up in four-player
    // mode, replacing what was there.
    if (gc->fourPlayerMode) {
        big.player3Gamepad = TransferToMyScheme(xbox3);
        big.player4Gamepad = TransferToMyScheme(xbox4);
    }
    // Has to follow clearState, which empties both arrays. Every player starts with the pad's
    // action names.
    rightTriggerKey.fill("AttackJ");
    leftTriggerKey.fill("SpecialAbilityJ");
    // Slots of players that the mode does not have can be empty, so code that goes through this
    // array must test them or know the mode.
    player = {gc->playerAgent, gc->playerAgent2, gc->playerAgent3, gc->playerAgent4};
    pickPadPrompts(*this);
    // Reads the player count set above and player 1's controller type, which the wait at the start
    // has made available.
    nameActions(*this);
    doAnalogNewsChange = {};
    analogNewsUpdateHelperRunning = {};
    startedNewAnalogNEWS = {};
}

// The lighter counterpart of RealAwake: it only waits and takes up the new agents, leaving
// schemes, names, flags and locks as they are. It too returns before the work is done.
void PlayerControl::RealAwakeB() {
    start(RealAwakeB2(), "RealAwakeB2");
}

Routine PlayerControl::RealAwakeB2() {
    co_await waitForPlayers();
    player = {gc->playerAgent, gc->playerAgent2, gc->playerAgent3, gc->playerAgent4};
}

// Needs a finished set-up: `players` bounds the loop, and each active player's agent is used
// without a test. Links each active player to its inventory and interface.
void PlayerControl::RealStart() {
    realStarted = true;
    for (int i = 0; i < players; ++i) {
        // Player 1 is always active, player 2 in coop, and all four in four-player mode.
        const bool active = i == 0 || (i == 1 && gc->coopMode) || gc->fourPlayerMode;
        if (!active) {
            continue;
        }
        const Ref<Agent> agent = player[i];
        // Player numbers count from 1 here and array slots from 0. This call also settles
        // keyboardPlayer, which the code after the loop reads.
        ChangeKeys(i + 1, agent->controllerTypeSpecific, false);
        inventory[i] = agent->inventory->node();
        mainGUI[i] = agent->mainGUI;
        worldSpaceGUI[i] = agent->worldSpaceGUI;
        // An agent without an interface gets an empty reference here.
        invInterface[i] = mainGUI[i] ? mainGUI[i]->invInterface : Ref<InvInterface>();
    }
    myCamera = gc->cameraScript;
    // Makes the three screen buttons clickable for the player who has the keyboard and mouse. Only
    // direct children of the interface are searched, and by name, so moving or renaming a button
    // takes it out of this.
    if (keyboardPlayer && keyboardPlayer->mainGUI) {
        for (const Ref<Node> child : keyboardPlayer->mainGUI->node()->children()) {
            if (oneOf(child->name, {"InvButton", "QuestButton", "CharacterButton"})) {
                if (const Ref<Button> button = child->get<Button>()) {
                    button->interactable = true;
                }
            }
        }
    }
}

// Has two modes. With a stored keyboard scheme and no debug mode the session's choice decides and
// playerScheme is ignored; otherwise playerScheme decides. The last argument is not used.
void PlayerControl::ChangeKeys(int playerNum, std::string playerScheme, bool) {
    // Gives the label for player numbers 1 to 4 and null for any other, so the number must be
    // checked before the result is used.
    const auto label = [this](int number) -> std::string* {
        std::array<std::string*, kPlayers> labels = {&controller1, &controller2, &controller3, &controller4};
        return number >= 1 && number <= kPlayers ? labels[number - 1] : nullptr;
    };
    if (gc->sessionDataBig->player1Keyboard && !gc->debugMode) {
        if (playerNum == 1) {
            const std::string& kind = gc->sessionDataBig->player1Controller;
            // Level editing forces the keyboard on player 1 even if the session says "Gamepad".
            if (kind == "Keyboard" || gc->levelEditing || gc->wasLevelEditing) {
                player[0]->controllerType = "Keyboard";
                controller1 = "Keyboard";
                keyboardPlayer = player[0];
            } else if (kind == "Gamepad") {
                player[0]->controllerType = "Gamepad";
                // With player 1 on a pad, nobody holds the keyboard, and RealStart then skips the
                // screen buttons. The label is "Xbox" although the agent's type is "Gamepad"; the
                // two use different words for a pad.
                keyboardPlayer = {};
                controller1 = "Xbox";
            }
        } else if (playerNum >= 2 && playerNum <= kPlayers) {
            // The agent may be absent, but the label is set either way.
            if (player[playerNum - 1]) {
                player[playerNum - 1]->controllerType = "Gamepad";
            }
            *label(playerNum) = "Xbox";
        }
        return;
    }
    // Only players 1 and 2 can take the keyboard this way, and a pad is asked for with "Xbox". Any
    // other word, "Gamepad" among them, changes nothing.
    if (playerScheme == "Keyboard" && (playerNum == 1 || playerNum == 2)) {
        *label(playerNum) = "Keyboard";
        player[playerNum - 1]->controllerType = "Keyboard";
        keyboardPlayer = player[playerNum - 1];
    } else if (playerScheme == "Xbox" && label(playerNum)) {
        *label(playerNum) = "Xbox";
        player[playerNum - 1]->controllerType = "Gamepad";
    }
}

// Copies the fields into a new object, so the result shares no state with the scheme passed in,
// which must not be null.
Shared<ControllerScheme> PlayerControl::TransferToMyScheme(Shared<ControllerScheme> existingScheme) {
    auto copy = makeShared<ControllerScheme>();
    static_cast<ControllerScheme&>(*copy) = *existingScheme;
    return copy;
}

// Sets one lock for the player at playerIndex, counted from 0. "All", "Menu" and "Gameplay" write
// their own lock directly; any other word names a reason, and the combined gameplay lock is then
// worked out anew from all reasons.
void PlayerControl::SetCantPressGameplayButtons(std::string myType, int myStatus, int playerIndex) {
    if (myType == "All") {
        // One flag for everybody: playerIndex plays no part, and any status but 0 locks.
        cantPressButtons = myStatus != 0;
        return;
    }
    if (myType == "Menu") {
        cantPressGameplayButtonsPB[playerIndex] = myStatus;
        return;
    }
    if (myType == "Gameplay") {
        // Writes the combined lock without recording a reason, so the next change of any reason
        // replaces it. After "Gameplay" with 1, "Dizzy" with 0 brings it back to 0 if no reason is
        // set.
        cantPressGameplayButtonsP[playerIndex] = myStatus;
        return;
    }
    const auto reason = std::ranges::find(kLockReasons, myType, &LockReason::word);
    // An unknown word is ignored and leaves the locks as they were.
    if (reason == std::end(kLockReasons)) {
        return;
    }
    (this->*reason->locks)[playerIndex] = myStatus;
    // Starts from unlocked and looks at every reason, so that ending one does not free a player
    // held by another. With "Frozen" and "Dizzy" both at 1, setting "Dizzy" to 0 still leaves the
    // combined lock at 1.
    cantPressGameplayButtonsP[playerIndex] = 0;
    for (const LockReason& each : kLockReasons) {
        // Only a status of exactly 1 locks; another value, such as 2, is stored under its reason
        // but does not count.
        if ((this->*each.locks)[playerIndex] == 1) {
            cantPressGameplayButtonsP[playerIndex] = 1;
        }
    }
}

void PlayerControl::SetCanPressAllButtons() {
    // The list of agents can be longer than the lock arrays, so the smaller number bounds the
    // loop.
    const int count = std::min(gc->playerAgentList.size(), kPlayersWithClients);
    for (int i = 0; i < count; ++i) {
        cantPressGameplayButtonsP[i] = 0;
        cantPressGameplayButtonsPB[i] = 0;
        // The reasons must be cleared too. If one stayed at 1, the next call of
        // SetCantPressGameplayButtons for another reason would lock the player again.
        for (const LockReason& reason : kLockReasons) {
            (this->*reason.locks)[i] = 0;
        }
    }
}

}  // namespace gorvanth
