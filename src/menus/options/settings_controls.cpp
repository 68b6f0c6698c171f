// The control setup panel: player 1's controller, the two key-binding windows, trackpad aiming, how fast the camera
// follows each controller, each pad's vibration and button pictures; and the list that hands the pads to the
// players. Its values live only in the session and reach the files when the panel closes.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data_big.h"
#include "engine/input/input.h"
#include "engine/input/input_player.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_events.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/selectable.h"
#include "hud/main_gui.h"
#include "input/controller_scheme.h"
#include "input/player_control.h"
#include "level/load_level.h"
#include "menus/menu_gui.h"
#include "menus/menu_steps.h"
#include "menus/menu_template.h"
#include "menus/options/control_mapper.h"
#include "menus/options/settings_panel.h"
#include "menus/screens/pro_tip.h"
#include "menus/widgets/menu_button_helper.h"
#include "save/save_load.h"

namespace gorvanth {
namespace {

/// Entries of the pad list: the four players and a spare that the shifts pass values through.
constexpr int kAssignmentEntries = 5;
/// The pad list's mark for a player without a pad.
constexpr int kNoPad = 5;
// The speeds are compared with == further down, which works because the rows and the reset store
// exactly these constants. A speed computed in some other way would match none of them.
constexpr float kCameraOff = 0;
constexpr float kCameraSlow = 0.025F;
constexpr float kCameraNormal = 0.1F;
constexpr float kCameraFast = 0.3F;
// Strengths move in steps of 50 from 0 to 100, so a row has three settings: 0, 50 and 100.
constexpr int kVibrationStep = 50;
constexpr int kVibrationFull = 100;

// Pairs a settings row with its own place, because the places have gaps and repeat, so a row's
// index in the table cannot stand for it.
struct ControlRow {
    options::SettingsRow row;
    /// Its place in the list before the edition's layout moves the rows.
    int place;
};

// The places leave the gaps that the desktop's and the consoles' layouts close in their own ways.
constexpr ControlRow kControlRows[] = {
    {{.name = "ControllerTypeButton", .press = &MenuGUI::PressedIncreaseControllerType}, 0},
    {{.name = "ControlSetup2Button", .press = &MenuGUI::PressedControlSetup2, .hasValue = false}, 1},
    {{.name = "ControlSetup3Button", .press = &MenuGUI::PressedControlSetup3, .hasValue = false}, 2},
    {{.name = "TrackpadModeButton", .press = &MenuGUI::PressedIncreaseTrackpadMode}, 3},
    {{.name = "CameraSpeedKeyboardButton", .press = &MenuGUI::PressedIncreaseCameraSpeedKeyboard}, 4},
    {{.name = "CameraSpeedG1Button", .press = &MenuGUI::PressedIncreaseCameraSpeedG1}, 5},
    {{.name = "VibrationG1Button", .press = &MenuGUI::PressedIncreaseVibrationG1}, 6},
    {{.name = "CameraSpeedG2Button", .press = &MenuGUI::PressedIncreaseCameraSpeedG2}, 8},
    {{.name = "VibrationG2Button", .press = &MenuGUI::PressedIncreaseVibrationG2}, 9},
    {{.name = "CameraSpeedG3Button", .press = &MenuGUI::PressedIncreaseCameraSpeedG3}, 11},
    {{.name = "VibrationG3Button", .press = &MenuGUI::PressedIncreaseVibrationG3}, 12},
    {{.name = "CameraSpeedG4Button", .press = &MenuGUI::PressedIncreaseCameraSpeedG4}, 14},
    {{.name = "VibrationG4Button", .press = &MenuGUI::PressedIncreaseVibrationG4}, 15},
    {{.name = "ResetDefaultsButtonControlSetup",
      .press = &MenuGUI::PressedResetDefaultsControlSetup,
      .hasValue = false},
     17},
    {{.name = "DoneButtonControlSetup", .press = &MenuGUI::PressedCloseControlSetup, .hasValue = false}, 18},
    {{.name = "ButtonImagesG1Button", .press = &MenuGUI::PressedIncreaseButtonImagesG1}, 11},
    {{.name = "ButtonImagesG2Button", .press = &MenuGUI::PressedIncreaseButtonImagesG2}, 12},
    {{.name = "ButtonImagesG3Button", .press = &MenuGUI::PressedIncreaseButtonImagesG3}, 13},
    {{.name = "ButtonImagesG4Button", .press = &MenuGUI::PressedIncreaseButtonImagesG4}, 14},
};

// Camera speeds, vibration and glyph sets: the cycles of the rows.

float cameraSpeedUp(float speed) {
    // The cycle runs 0, 0.025, 0.1, 0.3 and back to 0. A speed outside these four is returned
    // unchanged, so pressing the row cannot move it.
    if (speed == kCameraFast) {
        return kCameraOff;
    }
    if (speed == kCameraOff) {
        return kCameraSlow;
    }
    if (speed == kCameraSlow) {
        return kCameraNormal;
    }
    return speed == kCameraNormal ? kCameraFast : speed;
}

// Runs the cycle of cameraSpeedUp backwards: 0.3, 0.1, 0.025, 0 and then 0.3 again. A new speed
// has to be added to both functions and to cameraSpeedKey.
float cameraSpeedDown(float speed) {
    if (speed == kCameraFast) {
        return kCameraNormal;
    }
    if (speed == kCameraNormal) {
        return kCameraSlow;
    }
    if (speed == kCameraSlow) {
        return kCameraOff;
    }
    return speed == kCameraOff ? kCameraFast : speed;
}

// Gives the key of the interface text for a speed, or nothing for a speed outside the cycle, in
// which case writeKeyText leaves the row as it was.
std::optional<std::string_view> cameraSpeedKey(float speed) {
    if (speed == kCameraOff) {
        return "DontFollowTarget";
    }
    if (speed == kCameraSlow) {
        return "Slow";
    }
    if (speed == kCameraNormal) {
        return "Normal";
    }
    if (speed == kCameraFast) {
        return "Fast";
    }
    return std::nullopt;
}

// Goes 0, 50, 100 and then wraps to 0, since 100 is no longer below the full strength.
int vibrationUp(int strength) {
    return strength < kVibrationFull ? strength + kVibrationStep : 0;
}

// Goes 100, 50, 0 and then wraps to 100. The test for less than 1 catches 0 before a step could
// make it negative.
int vibrationDown(int strength) {
    return strength < 1 ? kVibrationFull : strength - kVibrationStep;
}

std::optional<std::string_view> vibrationKey(int strength) {
    if (strength == 0) {
        return "Off";
    }
    if (strength == kVibrationStep) {
        return "Low";
    }
    if (strength == kVibrationFull) {
        return "High";
    }
    return std::nullopt;
}

// The order is the order of the row's cycle, and each name is also the key of its interface text.
// "Recommended" has to stay first and "NintendoSwitch" last, because the two step functions name
// these ends directly.
constexpr std::string_view kGlyphSets[] = {"Recommended", "Xbox360", "XboxOne", "PlayStation", "NintendoSwitch"};

// The loop stops one short of the end so that index + 1 stays inside the array. The last set
// therefore falls through to "Recommended", which closes the cycle, and so does a name that is not
// in the array.
std::string glyphSetUp(const std::string& set) {
    for (std::size_t index = 0; index + 1 < std::size(kGlyphSets); ++index) {
        if (set == kGlyphSets[index]) {
            return std::string(kGlyphSets[index + 1]);
        }
    }
    return "Recommended";
}

std::string glyphSetDown(const std::string& set) {
    if (set == "Recommended") {
        return "NintendoSwitch";
    }
    // Starts at 2 because the set at 1, "Xbox360", steps down to "Recommended", which the last
    // return gives anyway. "PlayStation" at 3, for example, becomes "XboxOne" at 2.
    for (std::size_t index = 2; index < std::size(kGlyphSets); ++index) {
        if (set == kGlyphSets[index]) {
            return std::string(kGlyphSets[index - 1]);
        }
    }
    return "Recommended";
}

// "Xbox" counts as known although neither step function ever produces it: a session that holds it
// gets its text shown, and the first press in either direction moves it on to "Recommended".
bool knownGlyphSet(const std::string& set) {
    return set == "Xbox" || std::ranges::find(kGlyphSets, set) != std::end(kGlyphSets);
}

// The per-pad fields, 1 to 4

float& cameraSpeedOf(int pad) {
    // Pads count from 1 here, as in the row names, and 1 to 4 are the only valid numbers, since
    // nothing checks the index. The result is a reference into the session, so assigning to it
    // changes the setting itself.
    SessionDataBig& s = *gc->sessionDataBig;
    float* speeds[] = {&s.cameraSpeedG1, &s.cameraSpeedG2, &s.cameraSpeedG3, &s.cameraSpeedG4};
    return *speeds[pad - 1];
}

// Works like cameraSpeedOf: pad 1 to 4, and a write through the reference lands in the session.
int& vibrationOf(int pad) {
    SessionDataBig& s = *gc->sessionDataBig;
    int* strengths[] = {&s.vibrationG1, &s.vibrationG2, &s.vibrationG3, &s.vibrationG4};
    return *strengths[pad - 1];
}

std::string& glyphSetOf(int pad) {
    SessionDataBig& s = *gc->sessionDataBig;
    std::string* sets[] = {&s.buttonImagesG1, &s.buttonImagesG2, &s.buttonImagesG3, &s.buttonImagesG4};
    return *sets[pad - 1];
}

// The menu's own copy of a pad's glyph set, which writeGlyphSetText keeps equal to the session's
// value.
std::string& menuGlyphCopy(MenuGUI& menu, int pad) {
    std::string* copies[] = {&menu.buttonImagesG1Setting, &menu.buttonImagesG2Setting, &menu.buttonImagesG3Setting,
                             &menu.buttonImagesG4Setting};
    return *copies[pad - 1];
}

// The sets as they were when the panel opened. OpenControlSetup fills them, and CloseControlSetup
// compares them with the menu's copies to find out whether a picture setting changed.
std::string& startingGlyphCopy(MenuGUI& menu, int pad) {
    std::string* copies[] = {&menu.startingButtonImagesG1Setting, &menu.startingButtonImagesG2Setting,
                             &menu.startingButtonImagesG3Setting, &menu.startingButtonImagesG4Setting};
    return *copies[pad - 1];
}

// Without a key the row keeps the text it had, so an unusual stored value neither blanks the row
// nor looks up a wrong text.
void writeKeyText(MenuGUI& menu, const std::string& row, std::optional<std::string_view> key) {
    if (key) {
        options::setRowText(menu.controlSetupContent, row, options::interfaceText(*key));
    }
}

// Reads the speed back from the session, so the value has to be stored before this is called.
void writeCameraSpeedText(MenuGUI& menu, int pad) {
    writeKeyText(menu, fmt::format("CameraSpeedG{}Button", pad), cameraSpeedKey(cameraSpeedOf(pad)));
}

void writeVibrationText(MenuGUI& menu, int pad) {
    writeKeyText(menu, fmt::format("VibrationG{}Button", pad), vibrationKey(vibrationOf(pad)));
}

void writeGlyphSetText(MenuGUI& menu, int pad) {
    const std::string& set = glyphSetOf(pad);
    // The copy is taken before the name is checked, so it follows the session even when the name
    // is unknown and no text is written. CloseControlSetup relies on it, so a change of the set
    // has to be followed by a call of this function.
    menuGlyphCopy(menu, pad) = set;
    if (knownGlyphSet(set)) {
        options::setRowText(menu.controlSetupContent, fmt::format("ButtonImagesG{}Button", pad),
                            options::interfaceText(set));
    }
}

// Shared by the eight camera presses of the pads. The speed is a reference, so the assignment
// updates the session before writeCameraSpeedText reads it again.
void stepCameraSpeed(MenuGUI& menu, int pad, bool up) {
    options::playMenuSound("MenuMove");
    float& speed = cameraSpeedOf(pad);
    speed = up ? cameraSpeedUp(speed) : cameraSpeedDown(speed);
    writeCameraSpeedText(menu, pad);
}

void stepVibration(MenuGUI& menu, int pad, bool up) {
    options::playMenuSound("MenuMove");
    int& strength = vibrationOf(pad);
    strength = up ? vibrationUp(strength) : vibrationDown(strength);
    writeVibrationText(menu, pad);
}

void stepGlyphSet(MenuGUI& menu, int pad, bool up) {
    options::playMenuSound("MenuMove");
    // Held by reference: the new name replaces the session's own string, and writeGlyphSetText
    // then passes it on to the menu's copy.
    std::string& set = glyphSetOf(pad);
    set = up ? glyphSetUp(set) : glyphSetDown(set);
    writeGlyphSetText(menu, pad);
}

// Looks at the node's own active flag only, not at its parents; a null node counts as not shown.
bool shown(Ref<Node> node) {
    return node && node->activeSelf();
}

void refreshLoadingHint() {
    if (gc->mainGUI && gc->mainGUI->proTip) {
        gc->mainGUI->proTip->SetProTipEscText();
    }
}

// Fills a short list up to five entries with the mark for no pad, so that callers may index 0 to 4
// without checking. It returns the session's list itself, so every change made through it is a
// change of the session.
List<int>& padAssignments() {
    List<int>& entries = gc->sessionDataBig->joystickAssignments;
    while (entries.size() < kAssignmentEntries) {
        entries.add(kNoPad);
    }
    return entries;
}

/// Moves the pad list along as player 1 takes up or puts down a pad, so that the other players keep theirs.
void shiftPadAssignments(const MenuGUI& menu) {
    List<int>& entry = padAssignments();
    // Reads the menu's controller kind, which IncreaseControllerType must already have switched.
    // Taking up a pad turns {0, 0, 1, 2, 5} into {0, 1, 2, 5, 5}: player 2, who shared pad 0 with
    // player 1, moves on to pad 1, and the last entry keeps its value.
    if (menu.player1Controller != "Keyboard") {
        for (int slot = 0; slot < kAssignmentEntries - 1; ++slot) {
            entry[slot] = entry[slot + 1];
        }
    } else if (gc->sessionDataBig->finishedTutorial) {
        // Runs from the back, because from the front the first entry would be copied into all the
        // others. {0, 1, 2, 3, 5} becomes {0, 0, 1, 2, 3}, where the spare entry holds pad 3 until
        // player 1 takes up a pad again and the list shifts back.
        for (int slot = kAssignmentEntries - 1; slot > 0; --slot) {
            entry[slot] = entry[slot - 1];
        }
        // Player 1's entry goes back to pad 0, which player 2 may share while player 1 plays on
        // the keyboard.
        entry[0] = 0;
    }
}

Ref<ControlMapper> mapperOf(Ref<Node> window) {
    return componentOf<ControlMapper>(window);
}

/// Every text of the window whose name marks it as a label takes the interface text of what it reads.
void translateLabels(Ref<Node> window) {
    if (!window) {
        return;
    }
    // The labels are built holding their keys, and this replaces each key by its text. It must run
    // once per window, since a second run would look up the translated text as if it were a key;
    // the translatedControlMapper flags see to that. Inactive labels are included so that none
    // keeps its raw key.
    for (const Ref<Label> label : window->getAllInChildren<Label>(Inactive::Include)) {
        if (contains(label->node()->name, "InputGridLabel")) {
            label->text = options::interfaceText(label->text);
        }
    }
}

// Follows the node names that the binding window is built with, so renaming one there breaks this
// path. Once a step finds nothing the node stays null through the remaining steps, and the caller
// gets null.
Ref<Node> playerButtons(Ref<Node> window) {
    Ref<Node> node = window;
    for (const char* step :
         {"Canvas", "MainPageGroup", "MainContent", "MainContentInner", "PlayersGroup", "ButtonLayoutGroup"}) {
        node = node ? node->find(step) : Ref<Node>();
    }
    return node;
}

// The same walk as playerButtons, but to the pad buttons, which lie one group deeper.
Ref<Node> controllerButtons(Ref<Node> window) {
    Ref<Node> node = window;
    for (const char* step : {"Canvas", "MainPageGroup", "MainContent", "MainContentInner", "ControllerGroup",
                             "ControllerSettingsGroup", "ButtonLayoutGroup"}) {
        node = node ? node->find(step) : Ref<Node>();
    }
    return node;
}

// Runs the button's click handler as a press would. For a player button that ends in
// ControlMapper::selectPlayer, which changes the edited player, drops a waiting row and rewrites
// the bindings shown.
void pressButton(Ref<Node> button) {
    if (const Ref<Button> control = componentOf<Button>(button)) {
        control->onClick();
    }
}

/// Player 1 on the keyboard: the pads' window starts at player 2, and the other players' buttons move up a place.
void arrangePlayerList(const MenuGUI& menu) {
    const Ref<Node> group = playerButtons(menu.controlMapper2);
    if (!group) {
        return;
    }
    // Counts players from 0, as the button names do, so button(1) is player 2's.
    const auto button = [&](int player) { return group->find(fmt::format("Player{}Button", player)); };
    if (menu.player1Controller != "Keyboard") {
        pressButton(button(0));
        return;
    }
    // Comes before the early return below, because the window has to start at player 2 on every
    // opening, while the buttons move only once.
    pressButton(button(1));
    // The buttons move once: player 1's is hidden from then on, and each later opening finds the places taken.
    if (!button(0) || !button(0)->activeSelf()) {
        return;
    }
    setActiveIfPresent(button(0), false);
    // Goes from the last player down, so that each button takes a place whose owner has not moved
    // yet. With the buttons at -330, -110, 110 and 330, player 4 goes to 110, player 3 to -110 and
    // player 2 to -330. Counting upwards would pile all three on the first place.
    for (int player = 3; player >= 1; --player) {
        const Ref<Node> moving = button(player);
        const Ref<Node> place = button(player - 1);
        if (moving && place) {
            moving->setLocalPosition(place->localPosition());
        }
    }
}

}  // namespace

void options::buildControlRows(const Widget& menu, Ref<MenuGUI> gui) {
    const Widget content = menu["ControlSetup/ScrollView/Content"];
    for (const ControlRow& entry : kControlRows) {
        // Each row is passed as a span of one with its own place, since the table's places skip
        // numbers and use 11, 12 and 14 twice. The row's address stays valid because the table is
        // a constant that lives as long as the program.
        placeSettingsRows(content, gui, std::span(&entry.row, 1), entry.place);
    }
    addNoteText(content, "ControlSetup2Button");
}

// Opening and closing

void MenuGUI::PressedControlSetup() {
    // The Pressed methods add the sound and hand the work to a method of the same name without the
    // prefix, which other code can call without a sound.
    options::playMenuSound("OpenMenu");
    OpenControlSetup();
}

void MenuGUI::OpenControlSetup() {
    setActiveIfPresent(controlSetup, true);
    SetControllerTypeText();
    // One number serves as both the count of choices and the height of the list, so the two cannot
    // drift apart: 11 rows on a console, 16 elsewhere.
    const float rows = gc->consoleVersion ? 11 : 16;
    options::openSubPanel(*this, controlSetup, controlSetupContent,
                          {.firstRow = gc->consoleVersion ? "ControlSetup3Button" : "ControllerTypeButton",
                           .numChoices = rows,
                           .contentHeight = rows * options::kSettingsRowHeight});
    // This goes to the row's "Text3" instead of its usual value text, as the row was placed
    // without a value.
    options::setRowText(controlSetupContent, "ControlSetup2Button",
                        "(" + options::interfaceText("P2MustUseGamepad") + ")", "Text3");
    SetTrackpadModeText();
    SetCameraSpeedKeyboardText();
    for (int pad = 1; pad <= kMaxPlayers; ++pad) {
        writeCameraSpeedText(*this, pad);
    }
    for (int pad = 1; pad <= kMaxPlayers; ++pad) {
        writeVibrationText(*this, pad);
    }
    for (int pad = 1; pad <= kMaxPlayers; ++pad) {
        writeGlyphSetText(*this, pad);
    }
    // Has to follow the loop above: writeGlyphSetText first brings the menu's copies up to the
    // session's values, and only then are they worth keeping as the starting point for
    // CloseControlSetup.
    for (int pad = 1; pad <= kMaxPlayers; ++pad) {
        startingGlyphCopy(*this, pad) = menuGlyphCopy(*this, pad);
    }
}

void MenuGUI::PressedCloseControlSetup() {
    options::playMenuSound("OpenMenu");
    CloseControlSetup();
}

void MenuGUI::CloseControlSetup() {
    // Settles the pad list before the two saves, so that the session they work from already has
    // the current pads and no unwanted duplicates.
    SetJoystickAssignments();
    gc->saveLoad->SaveSettings();
    gc->saveLoad->SaveTechSettings();
    setActiveIfPresent(controlSetup, false);
    clearHoverMarksBelow(controlSetupContent);
    // Selection and instruction line go back to the settings page, to the row that leads into this
    // panel.
    setCurrentSelect(componentOf<Selectable>(findBelow(settingsContent, "ControlSetupButton")));
    instructionText = componentOf<Label>(findBelow(settings, "InstructionText"));
    refreshLoadingHint();

    // On the title screen, a visit to the pads' binding window is enough for the reload, whether
    // or not a picture set changed, so this test stands before the comparison.
    if (enteredGamepadBindingsScreen && titleScreen) {
        gc->loadLevel->QuitToMainMenu("ChangeButtonImages");
        return;
    }
    bool changed = false;
    for (int pad = 1; pad <= kMaxPlayers; ++pad) {
        // One pad that differs is enough, and a later pad that is unchanged does not clear the
        // result. Going from "XboxOne" to another set and back again before closing counts as no
        // change.
        changed = changed || menuGlyphCopy(*this, pad) != startingGlyphCopy(*this, pad);
    }
    if (!changed) {
        return;
    }
    // When all menus close together there is no reload. Only the menu's copies return to the
    // starting sets; the session keeps what the player chose.
    if (closingAllMenus) {
        for (int pad = 1; pad <= kMaxPlayers; ++pad) {
            menuGlyphCopy(*this, pad) = startingGlyphCopy(*this, pad);
        }
        return;
    }
    // Without a player agent this is false, so the title screen then reloads as it does for a pad
    // player. Away from the title screen nothing is reloaded.
    const bool keyboard = gc->playerAgent && gc->playerAgent->controllerType == "Keyboard";
    if (titleScreen && !keyboard) {
        gc->loadLevel->QuitToMainMenu("ChangeButtonImages");
    }
}

void MenuGUI::PressedResetDefaultsControlSetup() {
    options::playMenuSound("OpenMenu");
    ResetDefaultsControlSetup();
}

// Resets the values of the trackpad, camera, vibration and picture rows, each followed by its
// text. The controller kind, the bindings and the pad list stay as they are.
void MenuGUI::ResetDefaultsControlSetup() {
    SessionDataBig& session = *gc->sessionDataBig;
    session.trackpadMode = false;
    SetTrackpadModeText();
    session.cameraSpeedKeyboard = kCameraNormal;
    SetCameraSpeedKeyboardText();
    for (int pad = 1; pad <= kMaxPlayers; ++pad) {
        // The pads' default is the slow speed, 0.025, while the keyboard's above is the normal
        // one, 0.1.
        cameraSpeedOf(pad) = kCameraSlow;
        writeCameraSpeedText(*this, pad);
    }
    for (int pad = 1; pad <= kMaxPlayers; ++pad) {
        vibrationOf(pad) = kVibrationFull;
        writeVibrationText(*this, pad);
    }
    for (int pad = 1; pad <= kMaxPlayers; ++pad) {
        // The starting copies are left alone, so a reset that alters a set still counts as a
        // change when the panel closes.
        glyphSetOf(pad) = "Recommended";
        writeGlyphSetText(*this, pad);
    }
}

// The controller kind

void MenuGUI::SetControllerTypeText() {
    const SessionDataBig& session = *gc->sessionDataBig;
    // Shows player 1's kind when the menu belongs to player 1, and player 2's for any other player
    // number.
    options::setRowText(controlSetupContent, "ControllerTypeButton",
                        options::interfaceText(playerNum == 1 ? session.player1Controller : session.player2Controller));
}

void MenuGUI::PressedIncreaseControllerType() {
    options::playMenuSound("MenuMove");
    IncreaseControllerType();
}

void MenuGUI::IncreaseControllerType() {
    logInfo("INCREASE");
    SessionDataBig& session = *gc->sessionDataBig;
    PlayerControl& control = *gc->playerControl;
    // Once a game has started or a level is being edited the kind is locked and a notification
    // opens instead, unless justChangedControllerType is set. The return comes before any change,
    // so a refused press alters nothing.
    if ((session.startedGame || gc->levelEditing) && !justChangedControllerType) {
        notificationType = "CantChangeControls";
        OpenNotification();
        return;
    }
    if (playerNum == 1) {
        // A switch between two states: "Keyboard" becomes "Gamepad", and any other value becomes
        // "Keyboard". Player 2 ends up on a gamepad either way, and the menu's fields and the
        // session's are set together so that they agree.
        if (session.player1Controller == "Keyboard") {
            player1Controller = "Gamepad";
            player2Controller = "Gamepad";
            session.player1Controller = "Gamepad";
            session.player2Controller = "Gamepad";
            session.player1Gamepad = PlayerControl::TransferToMyScheme(control.xbox1);
            control.ChangeKeys(1, "Xbox", false);
            session.player2Gamepad = PlayerControl::TransferToMyScheme(control.xbox2);
        } else {
            player1Controller = "Keyboard";
            player2Controller = "Gamepad";
            session.player1Controller = "Keyboard";
            session.player2Controller = "Gamepad";
            session.player1Keyboard = PlayerControl::TransferToMyScheme(control.keyboard);
            session.player1Gamepad = PlayerControl::TransferToMyScheme(control.xbox1);
            control.ChangeKeys(1, "Keyboard", false);
        }
        control.ChangeKeys(2, "Xbox", false);
    }
    clearHoverMarksBelow(controlSetup);
    // Must come after the switch above, because the direction of the shift depends on the new
    // player1Controller.
    shiftPadAssignments(*this);
    // The flag is up for this one call only and has to come down again right after it.
    control.changingKeyboardGamepad = true;
    control.SetInGameControllers();
    control.changingKeyboardGamepad = false;
    SetInstructionText();
    SetControllerTypeText();
    // The new kind is stored here and does not wait for the panel to close, so it is saved before
    // the reload below can start.
    engine::InputMapper::saveBindings();
    gc->saveLoad->SaveSettings();
    gc->saveLoad->SaveTechSettings();
    // The reload happens only when the tutorial is finished, the level is not the home base and
    // this is not the first startup. Otherwise the switch takes effect with the menu still open.
    if (session.finishedTutorial && gc->levelType != "HomeBase" && !firstStartup) {
        start(ChangeControllerTypeReload());
    }
}

Routine MenuGUI::ChangeControllerTypeReload() {
    // Waits a frame, so that the press that caused the change has finished before the level is
    // left.
    co_await nextFrame();
    gc->loadLevel->QuitToMainMenu("ChangedControllerType");
}

/// Each pad serves one player, except that player 2 may share player 1's while player 1 plays on the keyboard.
void MenuGUI::SetJoystickAssignments() {
    List<int>& entry = padAssignments();
    const auto& connected = Input::pads();
    for (int slot = 0; slot < kMaxPlayers; ++slot) {
        const engine::InputPlayer* player = gc->playerControl->mappedPlayer[slot];
        // A player without a mapped pad keeps the number already in the list.
        if (player == nullptr || player->pads().empty()) {
            continue;
        }
        // Only a player's first pad counts, and what is stored is its index among the connected
        // pads. A pad that is not connected leaves the old number in place.
        const auto found = std::ranges::find(connected, player->pads().front());
        if (found != connected.end()) {
            entry[slot] = static_cast<int>(found - connected.begin());
        }
    }
    List<int> seen;
    for (int slot = 0; slot < kMaxPlayers; ++slot) {
        // The lower slot keeps a pad claimed twice. With player 1 on the keyboard, {0, 0, 1, 1}
        // becomes {0, 0, 1, 5}; with a gamepad it becomes {0, 5, 1, 5}. Repeated marks for no pad
        // come out as the same mark, so they need no case of their own.
        if (!seen.contains(entry[slot]) || (slot == 1 && player1Controller == "Keyboard")) {
            seen.add(entry[slot]);
        } else {
            entry[slot] = kNoPad;
        }
    }
}

// Trackpad and camera speeds

void MenuGUI::PressedIncreaseTrackpadMode() {
    options::playMenuSound("MenuMove");
    gc->sessionDataBig->trackpadMode = !gc->sessionDataBig->trackpadMode;
    SetTrackpadModeText();
}

void MenuGUI::SetTrackpadModeText() {
    options::setRowText(controlSetupContent, "TrackpadModeButton",
                        options::onOffText(gc->sessionDataBig->trackpadMode));
}

void MenuGUI::PressedIncreaseCameraSpeedKeyboard() {
    options::playMenuSound("MenuMove");
    // The keyboard has a single speed outside the per-pad fields, so this row takes the step
    // itself instead of going through stepCameraSpeed.
    float& speed = gc->sessionDataBig->cameraSpeedKeyboard;
    speed = cameraSpeedUp(speed);
    SetCameraSpeedKeyboardText();
}

void MenuGUI::PressedDecreaseCameraSpeedKeyboard() {
    options::playMenuSound("MenuMove");
    float& speed = gc->sessionDataBig->cameraSpeedKeyboard;
    speed = cameraSpeedDown(speed);
    SetCameraSpeedKeyboardText();
}

void MenuGUI::SetCameraSpeedKeyboardText() {
    writeKeyText(*this, "CameraSpeedKeyboardButton", cameraSpeedKey(gc->sessionDataBig->cameraSpeedKeyboard));
}

// Each pad and direction has a method of its own because the row table stores plain member
// pointers, which cannot carry a pad number.
void MenuGUI::PressedIncreaseCameraSpeedG1() {
    stepCameraSpeed(*this, 1, true);
}

void MenuGUI::PressedDecreaseCameraSpeedG1() {
    stepCameraSpeed(*this, 1, false);
}

void MenuGUI::PressedIncreaseCameraSpeedG2() {
    stepCameraSpeed(*this, 2, true);
}

void MenuGUI::PressedDecreaseCameraSpeedG2() {
    stepCameraSpeed(*this, 2, false);
}

void MenuGUI::PressedIncreaseCameraSpeedG3() {
    stepCameraSpeed(*this, 3, true);
}

void MenuGUI::PressedDecreaseCameraSpeedG3() {
    stepCameraSpeed(*this, 3, false);
}

void MenuGUI::PressedIncreaseCameraSpeedG4() {
    stepCameraSpeed(*this, 4, true);
}

void MenuGUI::PressedDecreaseCameraSpeedG4() {
    stepCameraSpeed(*this, 4, false);
}

void MenuGUI::SetCameraSpeedG1Text() {
    writeCameraSpeedText(*this, 1);
}

void MenuGUI::SetCameraSpeedG2Text() {
    writeCameraSpeedText(*this, 2);
}

void MenuGUI::SetCameraSpeedG3Text() {
    writeCameraSpeedText(*this, 3);
}

void MenuGUI::SetCameraSpeedG4Text() {
    writeCameraSpeedText(*this, 4);
}

// Vibration

void MenuGUI::PressedIncreaseVibrationG1() {
    // The vibration methods follow the same pattern as the camera ones, with the pad number and
    // the direction as their only difference.
    stepVibration(*this, 1, true);
}

void MenuGUI::PressedDecreaseVibrationG1() {
    stepVibration(*this, 1, false);
}

void MenuGUI::PressedIncreaseVibrationG2() {
    stepVibration(*this, 2, true);
}

void MenuGUI::PressedDecreaseVibrationG2() {
    stepVibration(*this, 2, false);
}

void MenuGUI::PressedIncreaseVibrationG3() {
    stepVibration(*this, 3, true);
}

void MenuGUI::PressedDecreaseVibrationG3() {
    stepVibration(*this, 3, false);
}

void MenuGUI::PressedIncreaseVibrationG4() {
    stepVibration(*this, 4, true);
}

void MenuGUI::PressedDecreaseVibrationG4() {
    stepVibration(*this, 4, false);
}

void MenuGUI::SetVibrationG1Text() {
    writeVibrationText(*this, 1);
}

void MenuGUI::SetVibrationG2Text() {
    writeVibrationText(*this, 2);
}

void MenuGUI::SetVibrationG3Text() {
    writeVibrationText(*this, 3);
}

void MenuGUI::SetVibrationG4Text() {
    writeVibrationText(*this, 4);
}

// Button pictures

void MenuGUI::PressedIncreaseButtonImagesG1() {
    // A press changes the session at once, but the reload that a new picture set may need waits
    // until CloseControlSetup compares the copies.
    stepGlyphSet(*this, 1, true);
}

void MenuGUI::PressedDecreaseButtonImagesG1() {
    stepGlyphSet(*this, 1, false);
}

void MenuGUI::PressedIncreaseButtonImagesG2() {
    stepGlyphSet(*this, 2, true);
}

void MenuGUI::PressedDecreaseButtonImagesG2() {
    stepGlyphSet(*this, 2, false);
}

void MenuGUI::PressedIncreaseButtonImagesG3() {
    stepGlyphSet(*this, 3, true);
}

void MenuGUI::PressedDecreaseButtonImagesG3() {
    stepGlyphSet(*this, 3, false);
}

void MenuGUI::PressedIncreaseButtonImagesG4() {
    stepGlyphSet(*this, 4, true);
}

void MenuGUI::PressedDecreaseButtonImagesG4() {
    stepGlyphSet(*this, 4, false);
}

// Does more than write the text: it also copies the session's set into the menu, and so affects
// the comparison made on closing.
void MenuGUI::SetButtonImagesG1Text() {
    writeGlyphSetText(*this, 1);
}

void MenuGUI::SetButtonImagesG2Text() {
    writeGlyphSetText(*this, 2);
}

void MenuGUI::SetButtonImagesG3Text() {
    writeGlyphSetText(*this, 3);
}

void MenuGUI::SetButtonImagesG4Text() {
    writeGlyphSetText(*this, 4);
}

// The key-binding windows

void MenuGUI::PressedControlSetup2() {
    options::playMenuSound("OpenMenu");
    OpenControlSetup2();
}

void MenuGUI::PressedControlSetup3() {
    options::playMenuSound("OpenMenu");
    OpenControlSetup3();
}

void MenuGUI::PressedControlBindings() {
    options::playMenuSound("OpenMenu");
    // The pads' window is the fallback: it also opens when there is no player agent to ask.
    if (gc->playerAgent && gc->playerAgent->controllerType == "Keyboard") {
        OpenControlSetup2();
    } else {
        OpenControlSetup3();
    }
}

void MenuGUI::OpenControlSetup2() {
    if (const Ref<ControlMapper> window = mapperOf(controlMapper)) {
        window->open();
    }
    setActiveIfPresent(findBelow(controlSetup, "ControlSetup2"), true);
    // The flag keeps translateLabels to the first opening, as the labels no longer hold their keys
    // afterwards.
    if (!translatedControlMapper) {
        translateLabels(controlMapper);
        translatedControlMapper = true;
    }
}

void MenuGUI::OpenControlSetup3() {
    // The pads' bindings are locked during a started co-op or four-player game. The return comes
    // before enteredGamepadBindingsScreen is set, so a refused opening does not cause a reload
    // later.
    if (gc->sessionDataBig->startedGame && (gc->coopMode || gc->fourPlayerMode)) {
        notificationType = "CantChangeControls2";
        OpenNotification();
        return;
    }
    // Remembered for CloseControlSetup, which on the title screen reloads because of it.
    enteredGamepadBindingsScreen = true;
    if (const Ref<ControlMapper> window = mapperOf(controlMapper2)) {
        window->open();
    }
    setActiveIfPresent(findBelow(controlSetup, "ControlSetup2"), true);
    if (!translatedControlMapper2) {
        translateLabels(controlMapper2);
        translatedControlMapper2 = true;
    }
    // Follows open, as the press it makes refreshes the window for the chosen player, and its
    // hiding of a button is what the check below reacts to.
    arrangePlayerList(*this);
    // The window lit its first button before the list hid player 1's, and no step leads on from a hidden one.
    const Ref<Node> lit = engine::UiEvents::selected();
    // Moves the selection only if it lies inside this window and is hidden, itself or through a
    // parent. With player 1 on the keyboard that is the case when player 1's button was lit. The
    // event system and the menu keep separate selections, so both are set.
    if (lit && lit->isChildOf(controlMapper2Canvas) && !lit->activeInHierarchy()) {
        if (const Ref<Selectable> first = firstUsableControl(controlMapper2Canvas)) {
            engine::UiEvents::select(first->node());
            setCurrentSelect(first);
        }
    }
    if (gc->consoleVersion) {
        const Ref<Node> group = controllerButtons(controlMapper2);
        // On a console the three pad buttons are hidden after each opening. If the group was not
        // found, each lookup gives null and setActiveIfPresent receives that.
        for (const char* name : {"AssignControllerButton", "CalibrateButton", "RemoveButton"}) {
            setActiveIfPresent(group ? group->find(name) : Ref<Node>(), false);
        }
    }
}

namespace {

void closeBindingWindow(MenuGUI& menu, Ref<Node> window, std::string_view row) {
    if (const Ref<ControlMapper> mapper = mapperOf(window)) {
        // Ends a wait, saves the bindings and hides the canvas. ControlMapper::leave arrives here
        // through the menu, so this has to call close; calling leave would go round in a circle.
        mapper->close();
    }
    setActiveIfPresent(findBelow(menu.controlSetup, "ControlSetup2"), false);
    // The window can also have been opened from the first graphics choice. The selection then
    // returns to the bindings button there, and the instruction line is left as it is.
    if (shown(menu.firstGraphicsSelect)) {
        menu.setCurrentSelect(componentOf<Selectable>(findBelow(menu.firstGraphicsSelect, "ControlBindingsButton")));
        return;
    }
    menu.setCurrentSelect(componentOf<Selectable>(findBelow(menu.controlSetupContent, row)));
    menu.instructionText = componentOf<Label>(findBelow(menu.controlSetup, "InstructionText"));
}

}  // namespace

void MenuGUI::CloseControlSetup2() {
    closeBindingWindow(*this, controlMapper, "ControlSetup2Button");
}

void MenuGUI::CloseControlSetup3() {
    closeBindingWindow(*this, controlMapper2, "ControlSetup3Button");
}

// The instruction line

void MenuGUI::MousedOffInstructionText() {
    if (!instructionText) {
        return;
    }
    // Cleared before the checks, so a keyboard player, or a menu with nothing selected, is left
    // with an empty line. A pad player has no pointer to hover with and gets the text of the
    // selected control instead.
    instructionText->text.clear();
    const bool keyboard = gc->playerAgent && gc->playerAgent->controllerType == "Keyboard";
    if (!curSelected || keyboard) {
        return;
    }
    const std::string& name = curSelected->node()->name;
    // The key is the node's name with "_Instr" added, for example "VibrationG1Button_Instr", so
    // renaming a row also changes the text it looks up. The minimap row has a separate key on a
    // console.
    const std::string key =
        name == "MinimapButton" && gc->consoleVersion ? "MinimapButtonConsole_Instr" : name + "_Instr";
    const std::string text = options::interfaceText(key);
    // A looked-up text that contains "E_" is not shown, and the line stays empty.
    instructionText->text = contains(text, "E_") ? std::string() : text;
}

}  // namespace gorvanth
