// The settings hub: the panel that the title's settings button and the pause menu's read-this button open, from
// which every settings panel is reached.
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data_big.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets/selectable.h"
#include "menus/menu_gui.h"
#include "menus/options/settings_panel.h"
#include "menus/widgets/menu_button_helper.h"
#include "save/save_load.h"

namespace gorvanth {
namespace {

/// The question that the pause menu's "Main Menu" button asks, by where the player is.
std::string quitQuestion() {
    if (gc->levelEditing || gc->wasLevelEditing) {
        return "QuitToMainMenuDemo";
    }
    if (gc->levelType == "Tutorial") {
        return "QuitToMainMenuTutorial";
    }
    return gc->serverPlayer ? "QuitToMainMenu" : "QuitToMainMenuClient";
}

constexpr options::SettingsRow kHubRows[] = {
    {.name = "GameplayButton", .press = &MenuGUI::PressedSettingsGameplay, .hasValue = false},
    {.name = "ControlSetupButton", .press = &MenuGUI::PressedControlSetup, .hasValue = false},
    {.name = "GraphicsButton", .press = &MenuGUI::PressedSettingsGraphics, .hasValue = false},
    {.name = "AudioButton", .press = &MenuGUI::PressedSettingsAudio, .hasValue = false},
    // The pad's order: the stream's settings above the languages.
    {.name = "TwitchButton", .press = &MenuGUI::PressedSettingsTwitch, .hasValue = false},
    {.name = "LanguagesButton", .press = &MenuGUI::PressedSettingsLanguages, .hasValue = false},
};

constexpr options::SettingsRow kHubDoneRow[] = {
    {.name = "DoneButtonSettings", .press = &MenuGUI::PressedCloseSettings, .hasValue = false},
};

/// The phone's touch settings open from the hub, below its other rows.
constexpr options::SettingsRow kPhoneHubRows[] = {
    {.name = "OperationButton", .press = &MenuGUI::PressedSettingsOperation, .hasValue = false},
};

}  // namespace

void options::buildHubRows(const Widget& menu, Ref<MenuGUI> gui) {
    const Widget content = menu["Settings/ScrollView/Content"];
    placeSettingsRows(content, gui, kHubRows);
    int doneIndex = std::ssize(kHubRows);
    if (options::phoneLayout()) {
        placeSettingsRows(content, gui, kPhoneHubRows, doneIndex++);
        // The phone has no window, key bindings or stream of its own.
        hideOnPhone(content, gui, {"ControlSetupButton", "GraphicsButton", "TwitchButton"});
    }
    placeSettingsRows(content, gui, kHubDoneRow, doneIndex);
}

void MenuGUI::PressedSettings() {
    options::playMenuSound("OpenMenu");
    // The demo's title opens nothing here: the hub's opener starts its two-pad game instead.
    if (titleScreen) {
        OpenSettings();
    } else if (gc->demoMode) {
        PressedPlayerLeave();
    } else {
        yesNoType = quitQuestion();
        OpenYesNoScreen();
    }
}

void MenuGUI::OpenSettings() {
    if (gc->demoMode) {
        gc->sessionDataBig->player1Controller = "Gamepad";
        gc->sessionDataBig->player2Controller = "Gamepad";
        PressedStartGame(2);
        return;
    }
    setActiveIfPresent(settings, true);
    options::showBarWhereRowsScroll(settings);
    instructionText = componentOf<Label>(findBelow(settings, "InstructionText"));
    if (instructionText) {
        instructionText->text.clear();
    }
    clearHoverMark(curSelected);
    setCurrentSelect(componentOf<Selectable>(findBelow(settingsContent, "GameplayButton")));
}

/// The files follow at the end of the frame, once however often it is asked.
void MenuGUI::SaveSettings() {
    gc->saveLoad->SaveSettings();
}

void MenuGUI::PressedCloseSettings() {
    options::playMenuSound("OpenMenu");
    CloseSettings();
}

void MenuGUI::CloseSettings() {
    setActiveIfPresent(settings, false);
    clearHoverMarksBelow(settingsContent);
    selectNamed(titleScreen ? "SettingsButton" : "ReadThisButton");
}

}  // namespace gorvanth
