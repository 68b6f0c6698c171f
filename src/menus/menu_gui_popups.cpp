// The two popups that every panel shares: the yes/no question and the notification. Each is chosen by a key, which is
// also the name-table key of its text; the answer acts on the key, and closing gives the selection back.
#include <charconv>

#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data_big.h"
#include "engine/input/input_player.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets/selectable.h"
#include "hud/main_gui.h"
#include "input/player_control.h"
#include "level/load_level.h"
#include "menus/characters/character_creation.h"
#include "menus/lobby/ignore_today_popup.h"
#include "menus/menu_gui.h"
#include "menus/widgets/menu_button_helper.h"
#include "menus/widgets/yes_no_popup.h"
#include "net/object_mult.h"
#include "platform/platform_texts.h"
#include "platform/quornel_qelv_sdk.h"
#include "platform/ro_zarudire.h"
#include "progression/skin_quests.h"
#include "progression/unlocks.h"
#include "save/save_game.h"
#include "save/save_load.h"
#include "text/name_db.h"
#include "tutorial/arcade_gui.h"

namespace gorvanth {

namespace {

/// The remembered room's name holds at least this many '^' fields: 2 the lobby code, 3 the version, 4 the password
/// and 5 the host's id.
constexpr int kRoomNameFields = 6;
// Both are arguments of RestartGame; a host in multiplayer passes kHomeBaseRestart to
// HostDoRestartGame instead.
constexpr int kHomeBaseRestart = 0;
constexpr int kDemoRestart = 201;

void playOpenMenu() {
    gc->audioHandler->PlayMust(gc->playerAgent, "OpenMenu");
}

Ref<Selectable> selectableBelow(Ref<Node> parent, std::string_view name) {
    return componentOf<Selectable>(findBelow(parent, name));
}

void setText(Ref<Node> popup, std::string text) {
    if (const Ref<Label> label = componentOf<Label>(findBelow(popup, "Text"))) {
        label->text = std::move(text);
    }
}

std::string interfaceText(std::string_view key) {
    return gc->nameDB->GetName(key, "Interface");
}

// Looks at the node's own switch and not at its parents', so a prompt that is switched on inside a
// hidden panel still counts as shown.
bool shown(Ref<Node> node) {
    return node && node->activeSelf();
}

/// The Yes of the remembered room: it is joined with the fields of its name.
void joinLastRoom(MenuGUI& menu) {
    // Closing clears yesNoType. This question has no row in kQuestions, so the selection is not
    // moved.
    menu.CloseYesNoScreen();
    if (!menu._lastLobbyRoom) {
        return;
    }
    // A copy, so that the join does not depend on _lastLobbyRoom keeping its value while it runs.
    const RelayRoom room = *menu._lastLobbyRoom;
    // For example, "a^b^LOBBY^7^pw^123" gives six fields: lobby code "LOBBY", version "7",
    // password "pw" and host id 123. The first two are not used here.
    const List<std::string> fields = split(room.name, '^');
    std::uint64_t hostID = 0;
    // The field count is checked only further down, so this read guards itself; a missing id
    // becomes an empty string, which from_chars reports as an error.
    const std::string host = fields.size() > 5 ? fields[5] : std::string();
    const auto [end, error] = std::from_chars(host.data(), host.data() + host.size(), hostID);
    // The whole field has to be a number that fits 64 bits. "12x" parses as 12 but stops before
    // the x, so it is refused; further fields after the sixth do no harm. The question is already
    // closed here, so a refusal leaves just the log entry.
    if (fields.size() < kRoomNameFields || error != std::errc() || end != host.data() + host.size()) {
        logError("The remembered room has a name that is not a room's: {} fields", fields.size());
        return;
    }
    menu.myRealPassword = fields[4];
    menu.PressedJoinMatchUnet(room, fields[4], fields[3], "", fields[2], hostID);
}

/// Character creation answers through the same buttons while it is open.
bool answeredForCharacterCreation(bool yes) {
    // The result says whether the press is used up, not whether a prompt was answered. While
    // character creation is open it is true even with no prompt showing, so the menu's own
    // question is not answered by the same press. Where several prompts are switched on, the first
    // in the chain gets the answer.
    if (!gc->mainGUI || !gc->mainGUI->openedCharacterCreation) {
        return false;
    }
    CharacterCreation& creation = *gc->mainGUI->characterCreationScript;
    if (yes) {
        if (shown(creation.deletePrompt)) {
            creation.DoDelete();
        } else if (shown(creation.savePrompt)) {
            creation.DoSave();
        } else if (shown(creation.clearCharacterPrompt)) {
            creation.DoClearCharacter();
        } else if (shown(creation.cancelPrompt)) {
            creation.CloseFromCancelPrompt();
        }
    } else if (shown(creation.deletePrompt)) {
        creation.CloseDeletePrompt();
    } else if (shown(creation.savePrompt)) {
        creation.CloseSavePrompt();
    } else if (shown(creation.workshopSubmitPrompt)) {
        creation.CloseWorkshopSubmitPrompt();
    } else if (shown(creation.clearCharacterPrompt)) {
        creation.CloseClearCharacterPrompt();
    } else if (shown(creation.cancelPrompt)) {
        creation.CloseCancelPrompt();
    }
    return true;
}

/// The questions that leave the menu for play unlock the players' buttons as they go.
void releaseMenu(MenuGUI& menu) {
    // The question closes first because CloseYesNoScreen still moves the selection to a button of
    // the menu, which CloseMainMenu then takes away.
    menu.CloseYesNoScreen();
    menu.CloseMainMenu();
    for (int player = 0; player < kMaxPlayers; ++player) {
        // The lock goes by the name "Menu" and by player, so it is lifted for every player slot,
        // whether or not someone plays there.
        gc->playerControl->SetCantPressGameplayButtons("Menu", 0, player);
    }
    if (menu.player1Controller == "Keyboard") {
        gc->SetCursorVisible(true);
    }
}

// Has three outcomes: a dead player in an unfinished level gets a notice and stays in the menu, a
// multiplayer host ends the run through objectMult, and everyone else dies on their own agent.
void endGame(MenuGUI& menu) {
    menu.CloseYesNoScreen();
    const Ref<Agent> player = gc->playerAgent;
    if (player->dead() && !player->finishedLevel) {
        menu.notificationType = "CantEndGame";
        // The question has already closed and moved the selection to StartNewGame, so
        // OpenNotification saves that button. "CantEndGame" has no row in kNotices, so OK leads
        // back to it.
        menu.OpenNotification();
    } else if (gc->isHostPlayer() && gc->multiplayerMode) {
        menu.CloseMainMenu();
        player->objectMult->HostDoSuicide();
    } else {
        menu.CloseMainMenu();
        // Set before Suicide, so that whatever runs inside that call already finds the flag up.
        menu.endedGame = true;
        player->Suicide();
    }
}

void playerLeaves(MenuGUI& menu) {
    const PlayerControl& control = *gc->playerControl;
    // The loop indexes this array by player number, so kMaxPlayers must not exceed its four
    // entries.
    const Ref<Agent> players[] = {gc->playerAgent, gc->playerAgent2, gc->playerAgent3, gc->playerAgent4};
    for (int player = 0; player < kMaxPlayers; ++player) {
        const InputPlayer* input = control.mappedPlayer[player];
        // The question does not record who answered it. The leaver is taken to be the first mapped
        // player whose confirm button went down in this frame, so this has to run in the frame of
        // the press; if nobody matches, just the menu closes.
        if (input && (input->buttonDown("UISubmit") || input->buttonDown("MenuJJ"))) {
            const Ref<Agent> agent = players[player];
            if (agent && agent->mainGUI && agent->mainGUI->arcadeGUIScript) {
                agent->mainGUI->arcadeGUIScript->TimedOut();
            }
            // The search ends at the player who pressed, even if that player has no arcade panel
            // to time out.
            break;
        }
    }
    menu.CloseYesNoScreen();
    menu.CloseMainMenu();
}

void skipEnding(MenuGUI& menu) {
    releaseMenu(menu);
    // In multiplayer the host alone restarts the game; a client goes on to the steps below without
    // a restart of its own.
    if (!gc->multiplayerMode) {
        gc->loadLevel->RestartGame(kHomeBaseRestart);
    } else if (gc->isHostPlayer()) {
        gc->playerAgent->objectMult->HostDoRestartGame(kHomeBaseRestart);
    }
    menu.OnSkipEndingPrompt();
    // The flag goes up whether or not a SkinQuests instance exists; the routine needs one.
    SkinQuests::isEntered = true;
    if (const Ref<SkinQuests> quests = SkinQuests::Instance()) {
        quests->start(quests->IE_RecentlyEnter());
    }
}

void changeSaveSlot(MenuGUI& menu) {
    SessionDataBig& session = *gc->sessionDataBig;
    // The slot is written before SaveTechSettings, so that the choice is stored before the session
    // is thrown away. In debug mode nothing is saved here.
    session.saveSlot = menu.saveSlotSetting;
    if (!gc->debugMode) {
        gc->saveLoad->SaveTechSettings();
    }
    gc->unlocks->ResetStaticVars();
    session.loaded = false;
    // The static handle is dropped before the nodes go, so it does not keep naming a destroyed
    // object. Writes through session belong above this point.
    SessionDataBig::sessionDataBig = {};
    for (const char* name : {"SessionDataBig", "SessionData"}) {
        if (const Ref<Node> data = findInScene(name)) {
            // Destroyed at once, so both nodes are gone by the time QuitToMainMenu is called.
            destroyNow(data);
        }
    }
    gc->loadLevel->QuitToMainMenu("ChangeSaveSlot");
}

using Answer = void (*)(MenuGUI& menu);

// One row of the table that the popup is driven by. PressedYesButton runs the answer and does not
// close the popup, so an answer that stays in the menu has to call CloseYesNoScreen itself. The
// close is the same for Yes and No, and that is where the selection moves.
struct Question {
    // An initializer_list does not own its strings. It works here because the rows are
    // brace-initialised in a static table, and the arrays behind them live as long as the table.
    std::initializer_list<std::string_view> types;
    Answer yes;
    /// Where the selection goes as the question closes; none leaves it.
    Ref<Selectable> (*after)(MenuGUI& menu);
};

Ref<Selectable> onMenuChild(MenuGUI& menu, std::string_view name) {
    return selectableBelow(menu.node(), name);
}

Ref<Selectable> controllerTypeButton(MenuGUI& menu) {
    return selectableBelow(menu.controlSetupContent,
                           gc->consoleVersion ? "ControlSetup3Button" : "ControllerTypeButton");
}

Ref<Selectable> deleteSaveDataButton(MenuGUI& menu) {
    return selectableBelow(menu.settingsGameplayContent, "DeleteSaveDataButton");
}

// clang-format off
const Question kQuestions[] = {
    {{"EndGame"}, endGame, [](MenuGUI& m) { return onMenuChild(m, "StartNewGame"); }},
    {{"QuitGame", "QuitGameDemo", "QuitGameNoSave", "QuitGameClient"},
     [](MenuGUI& m) { gc->start(m.QuitGame()); }, [](MenuGUI& m) { return m.previousCurSelected; }},
    {{"RestartDemo"},
     [](MenuGUI& m) { gc->loadLevel->RestartGame(kDemoRestart); m.CloseYesNoScreen(); m.CloseMainMenu(); },
     [](MenuGUI& m) { return onMenuChild(m, "ReadThisButton"); }},
    {{"ResolutionRevert"},
     [](MenuGUI& m) {
         m.resolutionRevertCountdownCoroutine.stop();
         if (const Ref<Label> countdown = componentOf<Label>(findBelow(m.yesNoScreen, "CountdownText"))) {
             countdown->text.clear();
         }
         // Must be set before the close: CloseYesNoScreen goes back to 1024x768 when it finds this
         // flag down, and lowers it again afterwards.
         m.dontRevertResolution = true;
         m.CloseYesNoScreen();
         m.start(m.CloseFirstGraphicsSelect2());
     },
     [](MenuGUI& m) { return selectableBelow(m.firstGraphicsSelect, "DoneButtonGraphics"); }},
    {{"PlayerLeave"}, playerLeaves, [](MenuGUI& m) { return onMenuChild(m, "SettingsButton"); }},
    {{"QuitToMainMenu", "QuitToMainMenuDemo", "QuitToMainMenuTutorial", "QuitToMainMenuClient"},
     [](MenuGUI& m) {
         // yesNoType can still be read here because the popup has not been closed. Leaving the
         // tutorial logs one event and leaving a level another; leaving the home base logs none.
         if (m.yesNoType == "QuitToMainMenuTutorial") {
             ROZarudire::LogCustomEvent_TutorialExit();
         } else if (gc->levelType != "HomeBase") {
             ROZarudire::LogCustomEvent_GameExit();
         }
         gc->loadLevel->QuitToMainMenu();
     },
     [](MenuGUI& m) { return onMenuChild(m, "SettingsButton"); }},
    {{"SkipTutorialPrompt"},
     [](MenuGUI& m) {
         // This lets the curtains sort by their own order instead of with the canvas above them,
         // and is done before the menu closes and the restart begins.
         if (const Ref<Canvas> curtains = componentOf<Canvas>(gc->mainGUI->curtains)) {
             curtains->overrideSorting = true;
         }
         releaseMenu(m);
         gc->loadLevel->RestartGame(kHomeBaseRestart);
         ROZarudire::LogCustomEvent_TutorialExit();
     },
     [](MenuGUI& m) { return onMenuChild(m, "StartNewGame"); }},
    {{"SkipEndingPrompt"}, skipEnding, [](MenuGUI& m) { return onMenuChild(m, "StartNewGame"); }},
    {{"ControllerTypeWarning"}, [](MenuGUI& m) { m.IncreaseControllerType(); m.CloseYesNoScreen(); },
     controllerTypeButton},
    {{"ResetControlsWarning"}, [](MenuGUI& m) { m.ResetControls(); m.CloseYesNoScreen(); },
     [](MenuGUI& m) { return selectableBelow(m.controlSetupContent, "ResetControlsButton"); }},
    {{"ChangeControlsWarning"},
     [](MenuGUI& m) {
         // The message names the type being switched to, so the present one is read before
         // IncreaseControllerType runs. "Keyboard" gives "SwitchedToGamepad"; another type, or no
         // agent, gives "SwitchedToKeyboard".
         const bool keyboard = gc->playerAgent && gc->playerAgent->controllerType == "Keyboard";
         gc->loadLevel->switchLevelMessage = keyboard ? "SwitchedToGamepad" : "SwitchedToKeyboard";
         m.justChangedControllerType = true;
         m.IncreaseControllerType();
         // Saved before the restart, so that the new controller type is stored by then.
         gc->saveLoad->SaveTechSettings();
         m.CloseYesNoScreen();
         m.CloseMainMenu();
         gc->loadLevel->RestartGame(kHomeBaseRestart);
     },
     controllerTypeButton},
    {{"CantDoSplitScreen"},
     [](MenuGUI& m) {
         // The consent and both split modes are set first, so that the repeated start already
         // finds them.
         m.okWithNoSplitScreen = true;
         gc->sessionDataBig->splitScreenMode = "Full";
         gc->sessionDataBig->splitScreenModeFourPlayer = "Full";
         m.PressedStartGame(2);
     },
     [](MenuGUI& m) {
         // CloseCharSelect moves the selection too, but the button returned here is applied after
         // it and wins. It does not clear charSelectType, so "HomeBaseCustomChunks" still leads to
         // HomeBaseButton and "QuickStartCustomChunks" to QuickStartButton.
         m.CloseCharSelect();
         return selectableBelow(m.gameStartMenuContent,
                                contains(m.charSelectType, "HomeBase") ? "HomeBaseButton" : "QuickStartButton");
     }},
    {{"DeleteSaveDataWarning"}, [](MenuGUI&) { gc->unlocks->DeleteUnlockData(); }, deleteSaveDataButton},
    {{"DeleteSaveDataWarning2"},
     [](MenuGUI&) { gc->unlocks->DeleteUnlockData(); QuornelQELVSDK::QuitGameNeedUnregister(); },
     deleteSaveDataButton},
    {{"DeleteSaveDataWarning3"}, [](MenuGUI&) {}, deleteSaveDataButton},
    {{"SaveSlotWarning"}, changeSaveSlot,
     [](MenuGUI& m) { return selectableBelow(m.settingsContent, "GameplayButton"); }},
    {{"UserNotFound"},
     [](MenuGUI& m) { m.CloseYesNoScreen(); m.NoUserSelected(); m.changingUserMidGame = false; },
     nullptr},
    // The log-out button is one of the menu's own buttons, not a row of the settings.
    {{"Logout"}, [](MenuGUI&) { QuornelQELVSDK::QuitGameNeedUnregister(); },
     [](MenuGUI& m) { return onMenuChild(m, "LogOutButton"); }},
};
// clang-format on

const Question* questionOf(std::string_view type) {
    for (const Question& row : kQuestions) {
        if (std::ranges::find(row.types, type) != row.types.end()) {
            return &row;
        }
    }
    // An ordinary result: a question without a row has no table answer, and closing it does not
    // move the selection.
    return nullptr;
}

/// How closing a notification goes on: what it does and where the selection goes.
struct Notice {
    std::initializer_list<std::string_view> types;
    // None where closing the notice calls for no more than a new selection.
    Answer act;
    // None leaves the selection as the action left it. That differs from a type with no row at
    // all, which goes back to previousCurSelected.
    Ref<Selectable> (*after)(MenuGUI& menu);
};

void closeLobbyPanelForLogin(MenuGUI& menu) {
    // At most one panel closes, and the host panel goes before the join panel.
    if (shown(menu.multiplayerHost)) {
        menu.PressedCloseMultiplayerHost();
    } else if (shown(menu.multiplayerJoin)) {
        menu.PressedCloseMultiplayerJoin();
    }
}

// clang-format off
const Notice kNotices[] = {
    {{"CantChangeControls"}, nullptr, controllerTypeButton},
    {{"CantChangeControls2"}, nullptr,
     [](MenuGUI& m) { return selectableBelow(m.controlSetupContent, "ControlSetup3Button"); }},
    {{"CantChangeControlsSpecific", "CantChangeControlsBroken"}, nullptr,
     [](MenuGUI& m) { return selectableBelow(m.controlSetupContent, "PlayerNumButton"); }},
    {{"CantChangeAutoSort"}, nullptr,
     [](MenuGUI& m) { return selectableBelow(m.settingsGameplayContent, "AutoSortInventoryButton"); }},
    {{"CantChangeFontSelection"}, nullptr,
     [](MenuGUI& m) { return selectableBelow(m.settingsGameplayContent, "FontSelectionButton"); }},
    {{"JoinMatchFailed"},
     [](MenuGUI&) { gc->loadLevel->QuitToMainMenu("CancelFromCharacterSelectMultJoin"); }, nullptr},
    {{"NotLoggedIntoSteam", "NotLoggedIntoGog", "NotLoggedIntoXbox", "NotLoggedIntoUWP", "NotLoggedIntoPS4",
      "NotLoggedIntoSwitch"}, closeLobbyPanelForLogin, nullptr},
    {{"NoUserSelected"},
     [](MenuGUI& m) {
         // On the first start, going on without a user is accepted: the settings are saved before
         // FirstStartStuff runs. At any other time it leads back to the main menu.
         if (m.onFirstUserSelect) {
             gc->saveLoad->SaveSettings();
             gc->saveLoad->SaveTechSettings(true);
             m.FirstStartStuff();
         } else {
             gc->loadLevel->QuitToMainMenu();
         }
     },
     nullptr},
    {{"ControllerDisconnected"},
     [](MenuGUI& m) {
         // The flag marks a menu opened over character creation because of the disconnect; it is
         // lowered here so that the next notice does not close a menu opened otherwise.
         if (m.openedCharacterCreationDisconnect) {
             m.CloseMainMenu();
             m.openedCharacterCreationDisconnect = false;
         }
         setActiveIfPresent(m.firstUserSelect, false);
     },
     [](MenuGUI& m) { return m.previousCurSelected; }},
};
// clang-format on

}  // namespace

// The question

void MenuGUI::OpenYesNoScreen() {
    // The caller sets yesNoType beforehand, since both the text and the later answer depend on it.
    // The selection is saved before NoButton takes it.
    previousCurSelected = curSelected;
    yesNoScreen->setActive(true);
    clearHoverMark(curSelected);
    // The phone asks some questions in words of its own; the desktop asks them in the table's words.
    const bool phone = gc->phoneVersion;
    // The key's own text is the default, and the cases below replace it where the situation calls
    // for other words.
    std::string text = interfaceText(yesNoType);
    if (contains(yesNoType, "Try2JoinLastMatch")) {
        text = phone ? platformNotice("Try2JoinLastMatch", "你有一场未完成的游戏是否继续")
                     : interfaceText("Try2JoinLastMatch");
    } else if (yesNoType == "EndGame" && phone) {
        text = platformNotice("EndGame", "确定要结束当前游戏吗？");
    } else if (yesNoType == "Logout" && phone) {
        text = platformNotice("Logout", "是否确认退出账号登录？\n（需要重启游戏）");
    } else if (yesNoType == "QuitToMainMenu" && gc->levelType == "HomeBase") {
        // The home base is no floor of a run: nothing of it resumes.
        text = interfaceText("QuitToMainMenuHomeBase");
    } else if (oneOf(yesNoType, {"QuitToMainMenu", "QuitGame"}) && gc->sessionDataBig->curLevel >= 2 &&
               !gc->saveGame->ResumesOnThisFloor()) {
        // A run that began on a later floor, or whose save on the way here failed, has nothing stored for the start
        // of this floor: the question does not promise it.
        text = interfaceText(yesNoType + "NotSaved");
    }
    setText(yesNoScreen, std::move(text));
    // The selection starts on No, so a confirm pressed straight away turns the question down.
    moveSelection(selectableBelow(yesNoScreen, "NoButton"));
}

void MenuGUI::PressedYesButton() {
    playOpenMenu();
    // Tested by containment, as in OpenYesNoScreen, so a longer key that includes this name counts
    // too. It comes before the character creation check and so is answered even while that is
    // open.
    if (contains(yesNoType, "Try2JoinLastMatch")) {
        joinLastRoom(*this);
        return;
    }
    if (answeredForCharacterCreation(true)) {
        return;
    }
    if (const Question* question = questionOf(yesNoType)) {
        question->yes(*this);
    }
}

void MenuGUI::PressedNoButton() {
    playOpenMenu();
    if (answeredForCharacterCreation(false)) {
        return;
    }
    // Refusing here means choosing another user, so ChangeUser takes over and the popup is not
    // closed by this method.
    if (yesNoType == "UserNotFound") {
        ChangeUser();
        return;
    }
    // For "ResolutionRevert" this close is also what undoes the new resolution, because No does
    // not raise dontRevertResolution.
    CloseYesNoScreen();
}

namespace {

/// The size that a screen not kept goes back to, in a window. The first start's select, which stays open for another
/// choice, then shows that size and that the screen is not full.
void revertToSafeResolution(MenuGUI& menu) {
    constexpr Resolution kSafe{1024, 768};
    menu.SetResolution(kSafe.width, kSafe.height, false);
    gc->sessionDataBig->fullScreen = false;
    menu.fullScreen = false;
    if (menu.firstGraphicsSelect && menu.firstGraphicsSelect->activeInHierarchy()) {
        // The index is negative when the list has no 1024x768 entry; the label below is then
        // written by hand.
        menu.resNum = menu.resolutions.indexOf(kSafe);
        gc->sessionDataBig->resNum = menu.resNum;
        menu.SetFullScreenText();
        // Runs before the label is written by hand, or it would overwrite that text.
        menu.SetResolutionText();
        // Where the list lacks that size, the row names it all the same: the window takes it only a frame later.
        const Ref<Node> row = findBelow(menu.firstGraphicsSelect, "ResolutionButton");
        if (const Ref<Label> value = row ? componentOf<Label>(row->find("Text2")) : Ref<Label>();
            value && menu.resNum < 0) {
            value->text = fmt::format("{}x{}", kSafe.width, kSafe.height);
        }
    }
}

}  // namespace

// The common end of Yes and No. It goes by yesNoType throughout, so the type has to stay set until
// the last line.
void MenuGUI::CloseYesNoScreen() {
    setActiveIfPresent(yesNoScreen, false);
    clearHoverMarksBelow(yesNoScreen);
    if (yesNoType == "ResolutionRevert") {
        // The countdown is stopped here as well, because No and other closes do not pass through
        // the Yes answer that stops it.
        resolutionRevertCountdownCoroutine.stop();
        if (const Ref<Label> countdown = componentOf<Label>(findBelow(yesNoScreen, "CountdownText"))) {
            countdown->text.clear();
        }
        if (!dontRevertResolution) {
            revertToSafeResolution(*this);
        }
        // Lowered again so that a kept resolution does not also exempt the next one from going
        // back.
        dontRevertResolution = false;
    }
    const Question* question = questionOf(yesNoType);
    if (question && question->after) {
        moveSelection(question->after(*this));
    }
    // Cleared last, so a row's function that set a new question type would lose it here.
    yesNoType.clear();
}

// Answers whatever question is open after the wait: yesNoType is read when the second is over, not
// when the routine starts.
Routine MenuGUI::FakeDelayPressedYesButton() {
    co_await seconds(1);
    PressedYesButton();
}

// The notification

void MenuGUI::OpenNotification(std::string extraVar) {
    // A failed join does not save the selection, because closing that notice quits to the main
    // menu and gives nothing back.
    if (notificationType != "JoinMatchFailed") {
        previousCurSelected = curSelected;
    }
    notification->setActive(true);
    notificationOpenedFrame = Time::frameCount();
    clearHoverMark(curSelected);
    // "TakesEffectNextLevel" borrows the text of another key; the other types are their own keys.
    std::string text =
        interfaceText(notificationType == "TakesEffectNextLevel" ? "FanTranslationsOnButton2" : notificationType);
    if (oneOf(notificationType, {"DifferentVersions", "DifferentCustomContent"}) && !extraVar.empty()) {
        // With "1.2" as the extra value, the notice ends in " (1.2)".
        text += " (" + extraVar + ")";
    }
    setText(notification, std::move(text));
    moveSelection(selectableBelow(notification, "OKButton"));
}

// Shows a finished text instead of looking one up. It writes neither notificationType nor
// previousCurSelected, so closing goes by the values they already hold.
void MenuGUI::OpenNotificationText(std::string text) {
    notification->setActive(true);
    notificationOpenedFrame = Time::frameCount();
    clearHoverMark(curSelected);
    setText(notification, std::move(text));
    moveSelection(selectableBelow(notification, "OKButton"));
}

void MenuGUI::CloseNotification() {
    setActiveIfPresent(notification, false);
    clearHoverMarksBelow(notification);
    const Notice* notice = nullptr;
    // The scan runs to the end, so a type listed in two rows would take the later one, where
    // questionOf takes the first. Keep each type in a single row.
    for (const Notice& row : kNotices) {
        if (std::ranges::find(row.types, notificationType) != row.types.end()) {
            notice = &row;
        }
    }
    if (notice) {
        if (notice->act) {
            // The notice is already hidden here, and the action runs before the row's selection is
            // worked out, so that selection has the last word.
            notice->act(*this);
        }
        if (notice->after) {
            moveSelection(notice->after(*this));
        }
    } else {
        moveSelection(previousCurSelected);
    }
    // Cleared after the action, so an action that opened another notice would have its type wiped
    // here.
    notificationType.clear();
}

void MenuGUI::PressedOKButton() {
    // Has to come before the close, which clears notificationType.
    if (oneOf(notificationType, {"Disconnected", "ServerIdInvalid", "ServerQuit", "Failed2QuickJoin"})) {
        PressedRefreshMatches();
    }
    playOpenMenu();
    if (gc->mainGUI && gc->mainGUI->openedCharacterCreation) {
        gc->mainGUI->characterCreationScript->CloseNotification();
    } else {
        CloseNotification();
    }
}

// The way in for popups that are not the menu's own question or notice; leavePopup is its
// counterpart. There is one saved selection, so a second popup opened this way overwrites the
// first one's.
void MenuGUI::selectInPopup(Ref<Selectable> answer) {
    previousCurSelected = curSelected;
    clearHoverMark(curSelected);
    moveSelection(std::move(answer));
}

// Does not hide the popup itself; it clears the marks and gives back what selectInPopup saved.
void MenuGUI::leavePopup(Ref<Node> popup) {
    clearHoverMarksBelow(std::move(popup));
    moveSelection(previousCurSelected);
}

// Has three outcomes: a panel of the menu that holds the selection keeps it, a popup that holds it
// has the new choice stored for when it closes, and otherwise the control is selected now.
void MenuGUI::selectBeneathPopup(Ref<Selectable> selection) {
    // A panel or a notice of the menu's own that opened over the multiplayer menu in the meantime, as the way back
    // from a refused join opens them all at once, keeps the selection it took: the keys and the pad answer it, not a
    // button behind it.
    for (const Ref<Node>& over : {notification, yesNoScreen, passwordEntry, connecting, multiplayerHost,
                                  multiplayerJoin, multiplayerLAN, multiplayerSettings}) {
        // An open panel is not enough to block the change; the current selection has to lie inside
        // it.
        if (over && over->activeInHierarchy() && curSelected && curSelected->node()->isChildOf(over)) {
            return;
        }
    }
    // With nothing selected this is false, so the new control goes through setCurrentSelect at
    // once.
    const bool held =
        curSelected &&
        ((YesNoPopup::showing() && curSelected->node()->isChildOf(YesNoPopup::Instance->node())) ||
         (IgnoreTodayPopup::showing() && curSelected->node()->isChildOf(IgnoreTodayPopup::Instance()->node())));
    if (!held) {
        setCurrentSelect(std::move(selection));
        return;
    }
    // The same conditions as in setCurrentSelect. They are tested here because leavePopup gives
    // the selection back through moveSelection, which would store an unusable control without
    // refusing it.
    const auto usable = [](const Ref<Selectable>& control) {
        return control && control->enabled() && control->node()->activeInHierarchy() && control->isInteractable();
    };
    // A first choice that the panel beneath made as it opened stands, as its lit row stands when no popup shows.
    const bool panelChose = usable(previousCurSelected) && selection &&
                            previousCurSelected->node()->parent() == selection->node()->parent();
    // A saved selection that is still usable and shares its parent node with the new one is kept.
    // One on another panel, or one that can no longer be used, is replaced.
    if (usable(selection) && !panelChose) {
        previousCurSelected = std::move(selection);
    }
}

void MenuGUI::PressedNoThanksButton() {
    playOpenMenu();
    CloseMultBetaNotification();
}

}  // namespace gorvanth
