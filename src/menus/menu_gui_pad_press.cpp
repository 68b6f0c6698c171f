// A pad's confirm on the menus. The pad does not press the button object: it calls the menu's operation for the
// selected control, chosen by the control's name. The rows of the browser lists press through their own helpers.
#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "engine/input/input_player.h"
#include "engine/ui/widgets/selectable.h"
#include "hud/main_gui.h"
#include "input/player_control.h"
#include "input/touch/ui_handle.h"
#include "menus/characters/character_creation.h"
#include "menus/lobby/ignore_today_popup.h"
#include "menus/menu_gui.h"
#include "menus/widgets/menu_button_helper.h"
#include "menus/widgets/yes_no_popup.h"

namespace gorvanth {
namespace {

// The menu's close runs before the sound, and the sound is the same "CloseMenu" that the pad
// driver plays when a binding window closes. Like the other helpers that read gc, this one does
// not test it: on the pad's path GamepadNavigation has already returned if gc or its playerControl
// is null.
void closeReadThis(MenuGUI& menu) {
    menu.CloseReadThis();
    gc->audioHandler->PlayMust(gc->playerAgent, "CloseMenu");
}

// The return to the game happens whether or not there is a UIHandle instance. Without one the
// layout setting is not opened and the button acts just like "ResumeGame".
void touchLayoutSetting(MenuGUI& menu) {
    if (UIHandle::Instance) {
        UIHandle::Instance->OpenUISetting();
    }
    menu.PressedReturnToGame();
}

// A wrapper is needed because the IE_ routine is not run as a plain operation: its result is
// handed to start together with its name, which a bare member pointer in the table could not
// express.
void dailyRunScreen(MenuGUI& menu) {
    menu.start(menu.IE_PressedDailyRunScreen(), "IE_PressedDailyRunScreen");
}

void startDailyRun(MenuGUI& menu) {
    menu.start(menu.IE_PressedStartDailyRun(), "IE_PressedStartDailyRun");
}

// Differs from the "StartHostMatchButton" row only by the flag, which must be set before the call
// so that the start already runs with resumingMultGame true.
void resumeHostMatch(MenuGUI& menu) {
    menu.resumingMultGame = true;
    menu.PressedStartHostMatch();
}

// The LAN twin of resumeHostMatch, sharing the same flag and the same order: flag first, then the
// start.
void resumeLANHost(MenuGUI& menu) {
    menu.resumingMultGame = true;
    menu.PressedStartLANHostButton();
}

// One button name serves two panels, so the press is decided by what is on screen. If
// firstGraphicsSelect is active in the hierarchy, that panel is closed; if it is null or hidden,
// the graphics page of the settings is closed instead.
void closeGraphics(MenuGUI& menu) {
    if (menu.firstGraphicsSelect && menu.firstGraphicsSelect->activeInHierarchy()) {
        menu.CloseFirstGraphicsSelect();
    } else {
        menu.PressedCloseSettingsGraphics();
    }
}

// Goes to the editor directly, not through the menu, hence the unused parameter. With no main GUI
// or no character creation script the press does nothing.
void randomizeLooks(MenuGUI& /*menu*/) {
    const Ref<MainGUI> gui = gc->mainGUI;
    const Ref<CharacterCreation> editor = gui ? gui->characterCreationScript : Ref<CharacterCreation>();
    if (!editor) {
        return;
    }
    // A pad's second confirm button does not randomize, so that it can serve the editor's own use.
    const engine::InputPlayer* input = gc->playerControl->mappedPlayer[0];
    // All four conditions must hold to hold the randomizing back. A "MenuJJ" press still
    // randomizes when the player agent's controller type is not "Gamepad", and "UISubmit" alone
    // randomizes on a pad too. If both buttons go down in the same frame, "MenuJJ" wins and
    // nothing is randomized.
    const bool padSecondButton =
        gc->playerAgent && gc->playerAgent->controllerType == "Gamepad" && input && input->buttonDown("MenuJJ");
    if (!padSecondButton) {
        editor->RandomizeAppearance();
    }
}

// Table functions receive only the menu, so each number passed to PressedStartGame needs a wrapper
// of its own. Two rows, "StartButton2" and "TwoPlayerStartButton", share startGame2.
void startGame1(MenuGUI& menu) {
    menu.PressedStartGame(1);
}

void startGame2(MenuGUI& menu) {
    menu.PressedStartGame(2);
}

void startGame3(MenuGUI& menu) {
    menu.PressedStartGame(3);
}

void startGame4(MenuGUI& menu) {
    menu.PressedStartGame(4);
}

// The showing() test comes before the instance is touched, so a press with no popup up is simply
// dropped. SelectButton still counts the name as handled and does not look further.
void answerPopup(bool yes) {
    if (YesNoPopup::showing()) {
        yes ? YesNoPopup::Instance->OnYesClicked() : YesNoPopup::Instance->OnNoClicked();
    }
}

// Answers the YesNoPopup object. The "YesButton" row is a different button and goes to the menu's
// own PressedYesButton.
void popupYes(MenuGUI& /*menu*/) {
    answerPopup(true);
}

void popupNo(MenuGUI& /*menu*/) {
    answerPopup(false);
}

// Same guard as answerPopup: the instance is fetched only while the notice is showing.
void noticeConfirm(MenuGUI& /*menu*/) {
    if (IgnoreTodayPopup::showing()) {
        IgnoreTodayPopup::Instance()->OnConfirm();
    }
}

void noticeIgnore(MenuGUI& /*menu*/) {
    if (IgnoreTodayPopup::showing()) {
        IgnoreTodayPopup::Instance()->OnIgnore();
    }
}

// Fills the press slot of rows whose button has no pad action. A row with neither member set would
// make SelectButton call a null function pointer, so such a row needs this instead of being left
// blank.
void nothing(MenuGUI& /*menu*/) {}

using Press = void (*)(MenuGUI&);
using Operation = void (MenuGUI::*)();

/// A named control's press: an operation of the menu, or a function for the presses that do more.
struct PressRow {
    // Must equal the node's name in full. A renamed node raises no error here: its press just
    // stops matching.
    std::string_view name;
    // Tried first: if a row set both members, press would be ignored.
    Operation operation = nullptr;
    // Called only when operation is null, so each row has to set one of the two.
    Press press = nullptr;
};

// Searched from the top with whole-name comparison, so "StartButton" does not catch "StartButton2"
// and the order of the rows does not matter while the names stay unique. A second row with a name
// already used would never be reached.
constexpr PressRow kPresses[] = {
    // The title and pause menu
    {.name = "ResumeGame", .operation = &MenuGUI::PressedReturnToGame},
    {.name = "StartNewGame", .operation = &MenuGUI::PressedRestartGame},
    {.name = "SettingsButton", .operation = &MenuGUI::PressedSettings},
    {.name = "ReadThisButton", .operation = &MenuGUI::PressedReadThis},
    {.name = "GiveFeedback", .operation = &MenuGUI::PressedFeedbackButton},
    {.name = "LogOutButton", .operation = &MenuGUI::PressedLogOut},
    {.name = "ReadThisCloseButton", .press = closeReadThis},
    {.name = "ButtonSetting", .press = touchLayoutSetting},
    // The phone hides the button, and its quit does nothing there.
    {.name = "Quit", .operation = &MenuGUI::PressedQuitGame},
    // The game start, the daily run, character select and the game types
    // As a click: the phone goes to the home base, which opens character select once it is entered; the desktop
    // opens character select first.
    {.name = "QuickStartButton", .operation = &MenuGUI::PressedQuickStart},
    {.name = "HomeBaseButton", .operation = &MenuGUI::PressedHomeBase},
    {.name = "MultiplayerMenuButton", .operation = &MenuGUI::PressedMultiplayerMenu},
    {.name = "DailyRunButton", .press = dailyRunScreen},
    {.name = "CustomContentMenuButton", .operation = &MenuGUI::PressedCustomContentMenu},
    {.name = "MultCustomContentMenuButton", .operation = &MenuGUI::PressedCustomContentMenu},
    {.name = "GoBackButtonGameStartMenu", .operation = &MenuGUI::PressedCloseGameStartMenu},
    {.name = "StartDailyRunButton", .press = startDailyRun},
    {.name = "DailyRunLeaderboardsButton", .operation = &MenuGUI::PressedDailyRunLeaderboards},
    {.name = "GoBackButtonDailyRun", .operation = &MenuGUI::PressedCloseDailyRunScreen},
    {.name = "StartButton", .press = startGame1},
    {.name = "StartButton2", .press = startGame2},
    {.name = "TwoPlayerStartButton", .press = startGame2},
    {.name = "StartButton3", .press = startGame3},
    {.name = "StartButton4", .press = startGame4},
    {.name = "StartBackButton", .operation = &MenuGUI::PressedCloseCharSelect},
    {.name = "StartButtonGameType", .operation = &MenuGUI::PressedGameTypeQuick},
    {.name = "StartButtonGameType2", .operation = &MenuGUI::PressedGameTypeHomeBase},
    {.name = "StartBackButtonGameType", .operation = &MenuGUI::PressedCloseGameTypeSelect},
    // Custom content
    {.name = "LoadCampaignButton", .operation = &MenuGUI::PressedLoadCampaign},
    {.name = "LoadChunkPackButton", .operation = &MenuGUI::PressedLoadChunkPack},
    {.name = "LevelEditorButton", .operation = &MenuGUI::PressedOpenLevelEditor},
    {.name = "GoBackButtonCustomContentMenu", .operation = &MenuGUI::PressedCloseCustomContentMenu},
    {.name = "StartCampaignGame", .operation = &MenuGUI::PressedStartSelectedCampaignMenu},
    {.name = "GoBackCampaignMenu", .operation = &MenuGUI::PressedCloseCampaignMenu},
    {.name = "StartChunkPackGame", .operation = &MenuGUI::PressedStartChunkPackGame},
    {.name = "GoBackChunkPackMenu", .operation = &MenuGUI::PressedCloseChunkPackMenu},
    {.name = "QuickStartExtraChunksButton", .operation = &MenuGUI::PressedQuickStartCustom},
    {.name = "HomeBaseExtraChunksButton", .operation = &MenuGUI::PressedHomeBaseCustom},
    // Popups
    {.name = "YesButton", .operation = &MenuGUI::PressedYesButton},
    {.name = "NoButton", .operation = &MenuGUI::PressedNoButton},
    {.name = "PopupYesButton", .press = popupYes},
    {.name = "PopupNoButton", .press = popupNo},
    {.name = "ConfirmButton", .press = noticeConfirm},
    {.name = "IgnoreTodayButton", .press = noticeIgnore},
    {.name = "OKButton", .operation = &MenuGUI::PressedOKButton},
    {.name = "NoThanksButton", .operation = &MenuGUI::PressedNoThanksButton},
    {.name = "DoneButtonCreditsMenu", .operation = &MenuGUI::PressedCloseCreditsMenu},
    // The lobby
    {.name = "MultiplayerHostButton", .operation = &MenuGUI::PressedMultiplayerHost},
    {.name = "MultiplayerJoinButton", .operation = &MenuGUI::PressedMultiplayerJoin},
    {.name = "MultiplayerLANButton", .operation = &MenuGUI::PressedMultiplayerLAN},
    {.name = "GoBackButtonMultiplayerMenu", .operation = &MenuGUI::PressedCloseMultiplayerMenu},
    {.name = "StartHostMatchButton", .operation = &MenuGUI::PressedStartHostMatch},
    {.name = "ResumeHostMatchButton", .press = resumeHostMatch},
    {.name = "GoBackButtonMultiplayerHost", .operation = &MenuGUI::PressedCloseMultiplayerHost},
    {.name = "RefreshGamesButton", .operation = &MenuGUI::PressedRefreshMatches},
    {.name = "GoBackButtonMultiplayerJoin", .operation = &MenuGUI::PressedCloseMultiplayerJoin},
    {.name = "CancelConnectingButton", .operation = &MenuGUI::PressedCancelConnectingButton},
    {.name = "SubmitPasswordButton", .operation = &MenuGUI::PressedSubmitPasswordButtonA},
    {.name = "StartLANHostButton", .operation = &MenuGUI::PressedStartLANHostButton},
    {.name = "ResumeLANHostButton", .press = resumeLANHost},
    {.name = "StartLANClientButton", .operation = &MenuGUI::PressedStartLANClientButton},
    {.name = "GoBackButtonMultiplayerLAN", .operation = &MenuGUI::PressedCloseMultiplayerLAN},
    {.name = "GoBackButtonMultiplayerSettings", .operation = &MenuGUI::PressedCloseMultiplayerSettings},
    {.name = "MultiplayerSettingsButton", .press = nothing},
    {.name = "ClientPlayerNameButton", .press = nothing},
    {.name = "HostPlayerNameButton", .press = nothing},
    // The settings panels
    {.name = "GraphicsButton", .operation = &MenuGUI::PressedSettingsGraphics},
    {.name = "AudioButton", .operation = &MenuGUI::PressedSettingsAudio},
    {.name = "GameplayButton", .operation = &MenuGUI::PressedSettingsGameplay},
    {.name = "LanguagesButton", .operation = &MenuGUI::PressedSettingsLanguages},
    {.name = "TwitchButton", .operation = &MenuGUI::PressedSettingsTwitch},
    {.name = "ControlSetupButton", .operation = &MenuGUI::PressedControlSetup},
    {.name = "ControlSetup2Button", .operation = &MenuGUI::PressedControlSetup2},
    {.name = "ControlSetup3Button", .operation = &MenuGUI::PressedControlSetup3},
    {.name = "ControlBindingsButton", .operation = &MenuGUI::PressedControlBindings},
    {.name = "DoneButtonSettings", .operation = &MenuGUI::PressedCloseSettings},
    {.name = "DoneButtonGraphics", .press = closeGraphics},
    {.name = "DoneButtonAudio", .operation = &MenuGUI::PressedCloseSettingsAudio},
    {.name = "DoneButtonGameplay", .operation = &MenuGUI::PressedCloseSettingsGameplay},
    {.name = "DoneButtonLanguages", .operation = &MenuGUI::PressedCloseSettingsLanguages},
    {.name = "DoneButtonTwitch", .operation = &MenuGUI::PressedCloseSettingsTwitch},
    {.name = "DoneButtonControlSetup", .operation = &MenuGUI::PressedCloseControlSetup},
    {.name = "ResetDefaultsButtonGraphics", .operation = &MenuGUI::PressedResetDefaultsGraphics},
    {.name = "ResetDefaultsButtonAudio", .operation = &MenuGUI::PressedResetDefaultsAudio},
    {.name = "ResetDefaultsButtonGameplay", .operation = &MenuGUI::PressedResetDefaultsGameplay},
    {.name = "ResetDefaultsButtonTwitch", .operation = &MenuGUI::PressedResetDefaultsTwitch},
    {.name = "ResetDefaultsButtonControlSetup", .operation = &MenuGUI::PressedResetDefaultsControlSetup},
    {.name = "ResetControlsButton", .operation = &MenuGUI::PressedResetControls},
    {.name = "DeleteSaveDataButton", .operation = &MenuGUI::PressedDeleteSaveData},
    // The character editor
    {.name = "Randomize", .press = randomizeLooks},
};

/// The language of each language button.
constexpr std::pair<std::string_view, const char*> kLanguages[] = {
    {"EnglishButton", "english"}, {"ChineseButton", "schinese"},    {"GermanButton", "german"},
    {"SpanishButton", "spanish"}, {"BrazilianButton", "brazilian"}, {"RussianButton", "russian"},
    {"FrenchButton", "french"},   {"KoreanButton", "koreana"},
};

/// The action that each binding button rebinds.
constexpr std::pair<std::string_view, const char*> kBindings[] = {
    {"KeyAttack", "Attack"},
    {"KeyCancel", "Cancel"},
    {"KeyInteract", "Interact"},
    {"KeyUseHealth", "UseHealth"},
    {"KeyInventory", "Inventory"},
    {"KeyQuests", "Quests"},
    {"KeyStats", "Stats"},
    {"KeySelectUp", "SelectUp"},
    {"KeySelectDown", "SelectDown"},
    {"KeySelectLeft", "SelectLeft"},
    {"KeySelectRight", "SelectRight"},
    {"KeySelectNext", "SelectNext"},
    {"KeySelectPrev", "SelectPrev"},
    {"KeyMenuJ", "MenuJ"},
};

/// The text fields, which ask for the on-screen keyboard where a build has one.
constexpr std::string_view kTextFields[] = {
    "CharacterName",       "CharacterDescription", "HostNameButton",         "HostPasswordButton",
    "LANPlayerNameButton", "LANHostPortButton",    "LANClientAddressButton", "LANClientPortButton",
    "MultFilterSpecific",  "TwitchNameButton",     "TwitchChannelButton",    "TwitchOAuthButton",
};

/// A row of a browser list presses through its own helper.
bool pressedListing(MenuGUI& menu, const std::string& name) {
    using HelperPress = void (MenuButtonHelper::*)();
    // Marks are looked for anywhere in the name, since rows of a list may carry more than the
    // mark. A name such as "GameListing 3" contains "GameListing" and so calls PressedJoinMatch.
    // None of the three marks contains another.
    constexpr std::pair<std::string_view, HelperPress> kListings[] = {
        {"GameListing", &MenuButtonHelper::PressedJoinMatch},
        {"CampaignListing", &MenuButtonHelper::PressedLoadCampaign},
        {"ChunkPackListing", &MenuButtonHelper::PressedLoadChunkPack},
    };
    for (const auto& [mark, press] : kListings) {
        if (name.find(mark) != std::string::npos) {
            // The helper is taken from the selected node itself, so curSelected must not be null;
            // SelectButton has checked that before calling.
            if (const Ref<MenuButtonHelper> helper = componentOf<MenuButtonHelper>(menu.curSelected->node())) {
                ((*helper).*press)();
            }
            // Returned even when the node has no helper: the name belongs to a list row, so the
            // tables of named buttons are not tried for it.
            return true;
        }
    }
    return false;
}

}  // namespace

// The pad driver's confirm calls this at most once a frame, however many players press. It runs
// after the first player's step, so a step and a press in one frame act on the newly selected
// control. The lookup goes from list rows through named presses, languages and bindings to text
// fields, stopping at the first match; an unknown name does nothing.
void MenuGUI::SelectButton() {
    // The driver's confirm does not test the selection, so an empty one has to be caught here.
    if (!curSelected) {
        return;
    }
    const std::string name = curSelected->node()->name;
    // Comes first because list rows match by part of the name, while every later table needs the
    // whole name.
    if (pressedListing(*this, name)) {
        return;
    }
    for (const PressRow& row : kPresses) {
        if (row.name == name) {
            // The member pointer is called on this menu, the plain function gets the menu as its
            // argument. A row's operation may change the selection, so the search ends right after
            // the call.
            row.operation ? (this->*row.operation)() : row.press(*this);
            return;
        }
    }
    // The table's second value is passed on, not the button's name: "KoreanButton" calls
    // PressedChangeLanguage with "koreana".
    for (const auto& [button, language] : kLanguages) {
        if (button == name) {
            PressedChangeLanguage(language);
            return;
        }
    }
    // Works the same way for key bindings: "KeyUseHealth" calls PressedChangeKey with "UseHealth".
    // A new binding button needs a row in kBindings, as the action is not derived by cutting off
    // "Key".
    for (const auto& [button, action] : kBindings) {
        if (button == name) {
            PressedChangeKey(action);
            return;
        }
    }
    if (std::ranges::find(kTextFields, name) != std::end(kTextFields)) {
        // Set before the call, which takes no argument, so the name of the chosen field is already
        // in place when AccessVirtualKeyboard runs.
        virtualKeyboardType = name;
        AccessVirtualKeyboard();
    }
}

}  // namespace gorvanth
