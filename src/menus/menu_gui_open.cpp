// Opening and closing the title and pause menu, the routine that runs while it is up, and its instruction line.
#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data_big.h"
#include "engine/input/input.h"
#include "engine/input/input_player.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/ui_events.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_notification.h"
#include "hud/widgets/dialogue_box.h"
#include "input/player_control.h"
#include "level/load_level.h"
#include "menus/menu_gui.h"
#include "menus/screens/credits_list.h"
#include "menus/screens/logo_menu.h"
#include "menus/screens/pro_tip.h"
#include "menus/widgets/menu_button_helper.h"
#include "menus/widgets/non_clickable_gui.h"
#include "menus/widgets/nugget_slot.h"
#include "menus/widgets/yes_no_popup_one_btn.h"
#include "platform/console_functions.h"
#include "platform/steam_gog.h"
#include "progression/unlocks.h"
#include "save/save_load.h"
#include "text/name_db.h"
#include "tutorial/tutorial.h"

namespace gorvanth {

namespace {

/// Settings files that could not be written this often make the first start say so.
constexpr int kSettingsFailuresShown = 4;

void setAlpha(Ref<Node> node, float alpha) {
    if (const Ref<CanvasGroup> group = componentOf<CanvasGroup>(node)) {
        group->alpha = alpha;
    }
}

/// The overlays of the HUD fade by a group of their own, which they are given the first time.
void fadeHud(Ref<Node> node, float alpha) {
    if (node) {
        node->getOrAdd<CanvasGroup>()->alpha = alpha;
    }
}

template <class T>
Ref<Node> nodeOfOrNone(Ref<T> component) {
    return component ? component->node() : Ref<Node>();
}

bool shown(Ref<Node> node) {
    return node && node->activeSelf();
}

/// The overlays of the other local players fade with the menu, as player 1's do.
void fadeCoopOverlays(float alpha) {
    GameController& game = *gc;
    if (!game.nonClickableGUI2 || !(game.coopMode || game.fourPlayerMode)) {
        return;
    }
    fadeHud(game.nonClickableGUI2->node(), alpha);
    if (game.mainGUI2) {
        game.mainGUI2->setToolbarAlpha(alpha);
    }
    setAlpha(game.coopMinimapSpot, alpha);
    if (!game.fourPlayerMode) {
        return;
    }
    fadeHud(nodeOfOrNone(game.nonClickableGUI3), alpha);
    if (game.mainGUI3) {
        game.mainGUI3->setToolbarAlpha(alpha);
    }
    if (!game.sessionDataBig->threePlayer) {
        fadeHud(nodeOfOrNone(game.nonClickableGUI4), alpha);
        if (game.mainGUI4) {
            game.mainGUI4->setToolbarAlpha(alpha);
        }
    }
}

void fadeOverlays(float alpha) {
    GameController& game = *gc;
    fadeHud(nodeOfOrNone(game.nonClickableGUI), alpha);
    // The first tutorial's panel of the controls stands over the HUD, where the menu's logo and frame would stand
    // over it in turn.
    if (game.tutorial && game.tutorial->TutorialPanel) {
        fadeHud(game.tutorial->TutorialPanel, alpha);
    }
    if (game.gameEventsStarted && game.mainGUI) {
        game.mainGUI->setToolbarAlpha(alpha);
        if (game.phoneVersion) {
            if (const Ref<Canvas> corner = componentOf<Canvas>(game.mainGUI->safLeftBottom)) {
                corner->setEnabled(alpha > 0);
            }
        }
    }
    fadeCoopOverlays(alpha);
}

/// Player 1's stats screen, player 2's in co-op or four-player mode and players 3 and 4 in four-player mode.
void fadeStatsScreens(float alpha) {
    GameController& game = *gc;
    if (!game.mainGUI || !game.mainGUI->statsScreen) {
        return;
    }
    const Ref<MainGUI> guis[] = {game.mainGUI, game.mainGUI2, game.mainGUI3, game.mainGUI4};
    for (int player = 0; player < kMaxPlayers; ++player) {
        const bool has = player == 0 || (player == 1 && (game.coopMode || game.fourPlayerMode)) || game.fourPlayerMode;
        if (has && guis[player]) {
            setAlpha(guis[player]->statsScreen, alpha);
        }
    }
}

void fadeQuestNotification(float alpha) {
    if (gc->mainGUI && gc->mainGUI->questNotification && gc->mainGUI->questNotification->canvasGroup) {
        gc->mainGUI->questNotification->canvasGroup->alpha = alpha;
    }
}

/// A line typed in the dialogue box stops where the stopped game left it, cut in the middle of a word; the box waits
/// out of sight while the menu stands over the game, and comes back as it was.
void hideDialogueBoxUnderMenu(MenuGUI& menu) {
    const Ref<DialogueBox> box = gc->dialogueBox;
    if (box && box->canvasGroup && !menu.dialogueBoxAlphaUnderMenu) {
        menu.dialogueBoxAlphaUnderMenu = box->canvasGroup->alpha;
        box->canvasGroup->alpha = 0;
    }
}

void showDialogueBoxAfterMenu(MenuGUI& menu) {
    const Ref<DialogueBox> box = gc->dialogueBox;
    if (box && box->canvasGroup && menu.dialogueBoxAlphaUnderMenu) {
        box->canvasGroup->alpha = *menu.dialogueBoxAlphaUnderMenu;
    }
    menu.dialogueBoxAlphaUnderMenu.reset();
}

void fadeNuggetDisplay(float alpha) {
    if (gc->nuggetDisplay) {
        setAlpha(gc->nuggetDisplay->node(), alpha);
    }
}

void hideInventoryTexts() {
    GameController& game = *gc;
    const Ref<MainGUI> guis[] = {game.mainGUI, game.mainGUI2, game.mainGUI3, game.mainGUI4};
    for (int player = 0; player < kMaxPlayers; ++player) {
        const bool has = player == 0 || (player == 1 && (game.coopMode || game.fourPlayerMode)) || game.fourPlayerMode;
        if (has && guis[player] && guis[player]->invInterface) {
            guis[player]->invInterface->HideCursorText();
            guis[player]->invInterface->HideTooltip();
        }
    }
}

void refreshVersionText() {
    for (const Ref<Label> text : {gc->versionText, gc->versionText2}) {
        if (text && text->node()->activeSelf()) {
            text->node()->setActive(false);
            text->node()->setActive(true);
        }
    }
}

void paintButtonText(Ref<Node> button, Color text, Color shadow) {
    const Ref<Label> label = componentOf<Label>(findBelow(button, "Text"));
    if (label) {
        label->color = text;
        label->outlineColor = shadow;
        label->shadowColor = shadow;
    }
}

void setTextAlpha(Ref<Node> button, float alpha) {
    if (const Ref<Label> label = componentOf<Label>(findBelow(button, "Text"))) {
        label->color.a = alpha;
    }
}

void setInteractable(Ref<Node> button, bool interactable) {
    if (const Ref<Button> control = componentOf<Button>(button)) {
        control->interactable = interactable;
    }
}

bool anyPad() {
    return !Input::pads().empty();
}

/// The quit reasons that open panels on the way back to the title. A reason not in the table opens nothing.
struct QuitReason {
    std::string_view reason;
    void (*open)(MenuGUI& menu);
    std::string_view notification;
};

void joinOrLan(MenuGUI& menu) {
    menu.OpenGameStartMenu();
    menu.OpenMultiplayerMenu();
    if (gc->sessionDataBig->multGameType == "Internet") {
        menu.OpenMultiplayerJoin();
    } else {
        menu.OpenMultiplayerLAN();
    }
}

void browserWithFreshList(MenuGUI& menu) {
    menu.OpenGameStartMenu();
    menu.OpenMultiplayerMenu();
    menu.OpenMultiplayerJoin();
    menu.ListMatches();
}

void joinInvitedRoom(MenuGUI& menu, bool galaxy) {
    menu.OpenGameStartMenu();
    menu.OpenMultiplayerMenu();
    menu.OpenMultiplayerJoin();
    if (galaxy && !gc->consoleVersion) {
        menu.start(menu.JoinMatchGalaxyInvite());
        return;
    }
    // The invited lobby carries its password, version and content.
    if (gc->consoleVersion) {
        constexpr int kInvitedConsoleLobby = -99;
        const ConsoleFunctions& console = *gc->consoleFunctions;
        menu.PressedJoinMatchConsole(kInvitedConsoleLobby, console.GetLobbyData(kInvitedConsoleLobby, "password"),
                                     console.GetLobbyData(kInvitedConsoleLobby, "version"));
    } else {
        const std::uint64_t lobby = std::exchange(gc->sessionDataBig->inviteLobby, 0);
        const SteamGog& store = *gc->steamGog;
        menu.PressedJoinMatchSteam(lobby, store.GetLobbyData(lobby, "password"), store.GetLobbyData(lobby, "version"),
                                   store.GetLobbyData(lobby, "customContent"));
    }
}

/// Back to the room browser, with a fresh list, after an online game, or to the LAN panel after a game on the LAN.
void backAfterALostLink(MenuGUI& menu) {
    if (gc->sessionDataBig->multGameType == "Internet") {
        browserWithFreshList(menu);
    } else {
        joinOrLan(menu);
    }
}

/// A LAN host tells of its password only by refusing a join without it, so the panel's next join asks for one.
void backAfterAWrongPassword(MenuGUI& menu) {
    backAfterALostLink(menu);
    if (gc->sessionDataBig->multGameType == "LAN") {
        menu.lanPasswordWanted = true;
    }
}

// clang-format off
const QuitReason kQuitReasons[] = {
    {"CancelFromCharacterSelect", [](MenuGUI& m) { m.OpenGameStartMenu(); }, ""},
    {"OpenOnline", [](MenuGUI& m) { m.OpenGameStartMenu(); m.OpenMultiplayerMenu(); }, ""},
    {"CancelFromCharacterSelectMultHost", [](MenuGUI& m) {
        gc->loadLevel->QuitToMainMenuClearStuff(); m.OpenGameStartMenu(); m.OpenMultiplayerMenu();
        m.OpenMultiplayerHost(); }, ""},
    {"CancelFromCharacterSelectMultJoin", [](MenuGUI& m) {
        gc->loadLevel->QuitToMainMenuClearStuff(); m.OpenGameStartMenu(); m.OpenMultiplayerMenu();
        m.OpenMultiplayerJoin(); }, ""},
    {"CancelFromCharacterSelectMultLAN", [](MenuGUI& m) {
        gc->loadLevel->QuitToMainMenuClearStuff(); m.OpenGameStartMenu(); m.OpenMultiplayerMenu();
        m.OpenMultiplayerLAN(); }, ""},
    {"DidDailyRun", [](MenuGUI& m) { m.OpenGameStartMenu(); m.OpenDailyRunScreen(); }, ""},
    {"CustomCampaign", [](MenuGUI& m) { m.OpenGameStartMenu(); m.OpenCustomContentMenu(); m.OpenCampaignMenu(); }, ""},
    {"ChangedLanguage", [](MenuGUI& m) { m.OpenSettings(); m.OpenSettingsLanguages(); m.SaveSettings(); }, ""},
    {"ChangedControllerType", [](MenuGUI& m) { m.OpenSettings(); m.OpenControlSetup(); }, ""},
    {"ChangeButtonImages", [](MenuGUI& m) { m.OpenSettings(); m.SaveSettings(); }, ""},
    {"ChangeLightingType", [](MenuGUI& m) { m.OpenSettings(); m.SaveSettings(); }, ""},
    {"ChangeFontSelection", [](MenuGUI& m) { m.OpenSettings(); m.SaveSettings(); }, ""},
    {"Disconnected", backAfterALostLink, "Disconnected"},
    // A guest whose host went quiet for good comes back as after any lost link, and is told which way it was lost.
    {"NetErrotTimeOutG", backAfterALostLink, "NetErrotTimeOutG"},
    {"NetErrotTimeOutH", backAfterALostLink, "NetErrotTimeOutH"},
    {"ServerQuit", joinOrLan, "ServerQuit"},
    // A join from the command line that nobody answered is back at the LAN panel, which offers it again.
    {"WaitLanLone", joinOrLan, "WaitLanLone"},
    // A LAN host that could not listen on its port is back at the LAN panel, where another port can be typed.
    {"LANHostPortTaken", [](MenuGUI& m) {
        m.OpenGameStartMenu(); m.OpenMultiplayerMenu(); m.OpenMultiplayerLAN(); }, "LANHostPortTaken"},
    {"Kicked", joinOrLan, "Kicked"},
    {"Banned", joinOrLan, "Banned"},
    {"ServerFull", joinOrLan, "ServerFull"},
    // A refused join goes back to where it was tried: the room browser online, the LAN panel on the LAN.
    {"WrongPassword", backAfterAWrongPassword, "WrongPassword"},
    // Nobody sent this player off: another game of its installation plays under its name, which it may change.
    {"NameTaken", joinOrLan, "NameTaken"},
    // Its own game from before is still in, until the host sees that link go: the same join works a little later.
    {"StillLeaving", joinOrLan, "StillLeaving"},
    {"WrongVersion", joinOrLan, "DifferentVersions"},
    {"WrongCustomContent", joinOrLan, "DifferentCustomContent"},
    {"NotEnoughChunkPack", [](MenuGUI& m) { m.OpenGameStartMenu(); }, "NotEnoughChunkPack"},
    {"NotEnoughChunkPackMult", [](MenuGUI& m) { m.OpenGameStartMenu(); m.OpenMultiplayerMenu(); },
     "NotEnoughChunkPack"},
    {"InvitedToMatch", [](MenuGUI& m) { joinInvitedRoom(m, false); }, ""},
    {"InvitedToMatchGalaxy", [](MenuGUI& m) { joinInvitedRoom(m, true); }, ""},
};
// clang-format on

void actOnQuitReason(MenuGUI& menu) {
    const std::string reason = gc->sessionDataBig->quitToMainMenuReason;
    if (reason.empty()) {
        return;
    }
    for (const QuitReason& row : kQuitReasons) {
        if (row.reason == reason) {
            row.open(menu);
            if (!row.notification.empty()) {
                menu.notificationType = std::string(row.notification);
                menu.quitReasonNotification = menu.notificationType;
                menu.OpenNotification();
            }
            break;
        }
    }
    if (!gc->loadLevel->quittingToMainMenu) {
        gc->sessionDataBig->quitToMainMenuReason.clear();
    }
}

}  // namespace

// Opening

namespace {

struct Opening {
    MenuGUI& menu;
    GameController& game = *gc;
    SessionDataBig& session = *gc->sessionDataBig;

    /// Shows the menu object and answers whether it still stands: its enable step closes it again at once when the
    /// tutorial was entered from the home base, and a menu below a hidden panel cannot run its pause routine.
    bool activate() const {
        menu.node()->setActive(true);
        return menu.node()->activeInHierarchy();
    }

    void showAndFadeOverlays() const {
        if (game.demoMode && menu.titleScreen) {
            setAlpha(menu.node(), 0);
        }
        if (!game.demoMode) {
            setActiveIfPresent(menu.firstUserSelect, false);
        }
        if (!menu.titleScreen && game.mainGUI && game.mainGUI->invInterface) {
            hideInventoryTexts();
        }
        menu.onMenu = true;
        menu.onMenuReal = true;
        fadeNuggetDisplay(0);
        if (game.mainGUI && game.mainGUI->openedCharacterSelect) {
            game.mainGUI->HideCharacterSelect();
        }
        fadeOverlays(0);
        hideDialogueBoxUnderMenu(menu);
        if (menu.titleScreen) {
            // No one plays yet, so no seat's HUD shows behind the title.
            for (int number = 2; number <= kMaxPlayers; ++number) {
                fadeHud(nodeOfOrNone(game.nonClickableGUIOf(number)), 0);
            }
        }
        // The credits and the publisher's name under them belong to the title: over a paused floor they would stand
        // on the hints and panels of the run.
        setActiveIfPresent(findBelow(menu.node(), "Credits"), menu.titleScreen);
        setActiveIfPresent(menu.brindleworkLogo, menu.titleScreen);
        setActiveIfPresent(findBelow(menu.node(), "PauseShade"), !menu.titleScreen);
        refreshVersionText();
        setActiveIfPresent(nodeOfOrNone(game.dailyRunText), false);
    }

    void pauseOrBlock() const {
        menu.previousTimeScale = game.mainTimeScale == 0 ? 1 : game.mainTimeScale;
        if (!game.multiplayerMode && (session.startedGame || game.debugMode || game.wasLevelEditing)) {
            game.mainTimeScale = 0;
            return;
        }
        for (int player = 0; player < kMaxPlayers; ++player) {
            game.playerControl->SetCantPressGameplayButtons("Menu", 1, player);
        }
        if (game.mainGUI) {
            game.mainGUI->start(game.mainGUI->JustOpenedClosedMenuYield(true));
        }
    }

    void paintResumeAndNewGame() const {
        if (game.demoMode && menu.resumeGame) {
            menu.resumeGame->setActive(false);
        }
        if (menu.titleScreen) {
            paintOnTitle();
        } else {
            paintOnPause();
        }
    }

    void paintOnTitle() const {
        if (game.streamingWorld) {
            menu.canResumeSavedGame = true;
            menu.canResumeSavedMultGame = true;
        } else {
            menu.canResumeSavedGame = menu.offlineSaveValid != MenuGUI::kSaveMissing || game.demoMode;
        }
        if (menu.offlineSaveValid == MenuGUI::kSaveMissing) {
            setInteractable(menu.resumeGame, false);
            setInteractable(menu.startNewGame, true);
            paintOff(menu.resumeGame);
            paintOn(menu.startNewGame);
        }
        // The streaming world always offers its saved runs, online as well as offline.
        menu.canResumeSavedMultGame = game.streamingWorld || menu.onlineHostSaveValid == MenuGUI::kSaveValid;
        session.ClearLoadouts();
    }

    void paintOnPause() const {
        setActiveIfPresent(menu.resumeGame, true);
        const Ref<QuestNotification> quests = game.mainGUI ? game.mainGUI->questNotification : Ref<QuestNotification>();
        const bool cantEnd = game.levelType == "HomeBase" || !game.isHostPlayer() || (quests && quests->gameIsOver) ||
                             game.finishedLevel || game.levelEditing;
        setInteractable(menu.startNewGame, !cantEnd);
        if (cantEnd) {
            paintOff(menu.startNewGame);
        } else {
            paintOn(menu.startNewGame);
        }
    }

    void paintOff(Ref<Node> button) const {
        if (game.phoneVersion) {
            paintButtonText(button, menu._menu_color_button_off, menu._menu_color_shadow_off);
        } else {
            setTextAlpha(button, 0.5F);
        }
    }

    void paintOn(Ref<Node> button) const {
        if (game.phoneVersion) {
            paintButtonText(button, menu._menu_color_button_on, menu._menu_color_shadow_on);
        } else {
            setTextAlpha(button, 1);
        }
    }

    void pauseSoundsAndScreens() const {
        if (!game.multiplayerMode) {
            game.audioHandler->PauseAllSounds();
        }
        fadeQuestNotification(0);
        fadeStatsScreens(0);
        game.SetCursorVisible(true);
    }

    bool normalStart() const {
        return (!menu.firstStartup && session.finishedTutorial) || game.demoMode || session.startedGame ||
               game.debugMode;
    }

    void chooseFirstSelection() const {
        const bool resume = (!menu.titleScreen && !game.demoMode) || menu.canResumeSavedGame;
        menu.selectNamed(resume ? "ResumeGame" : "StartNewGame");
    }

    void refreshTexts() const {
        for (const Ref<Node> button : {menu.resumeGame, menu.startNewGame}) {
            if (const Ref<MenuButtonHelper> helper = componentOf<MenuButtonHelper>(button)) {
                helper->SetupText();
            }
        }
        menu.SetInstructionText();
        if (game.mainGUI && game.mainGUI->proTip) {
            game.mainGUI->proTip->SetProTipEscText();
        }
    }

    void markReadThisViewed() const {
        if (!session.viewedReadThis && session.quitToMainMenuReason != "InvitedToMatch" && menu.titleScreen &&
            !game.demoMode && !game.consoleVersion) {
            session.viewedReadThis = true;
            game.unlocks->SaveUnlockData();
        }
    }

    void firstStart() const {
        session.playedLogoMenuAnimation = true;
        menu.noTitleMusic = true;
        if (game.consoleVersion || game.phoneVersion) {
            firstStartOnPads();
        } else if (game.saveLoad->couldNotCreateFile > kSettingsFailuresShown) {
            menu.OpenFirstSaveNotification();
        } else if (anyPad()) {
            menu.OpenFirstControllerSelect();
        } else {
            if (menu.player1Controller == "Gamepad") {
                menu.IncreaseControllerType();
            }
            menu.OpenFirstGraphicsSelect();
        }
    }

    void firstStartOnPads() const {
        if (menu.player1Controller != "Gamepad") {
            menu.IncreaseControllerType();
        }
        if (game.xboxVersion) {
            // A console that has no one signed in asks for a user before anything else.
            if (!game.consoleFunctions || game.consoleFunctions->GetUserName().empty()) {
                menu.onFirstUserSelect = true;
                menu.OpenFirstUserSelect();
            } else {
                menu.OpenFirstControllerSelectConsole();
            }
            return;
        }
        game.saveLoad->SaveSettings();
        game.saveLoad->SaveTechSettings();
        if (!session.finishedTutorial && menu.blackScreenCanvasGroup) {
            menu.blackScreenCanvasGroup->alpha = 1;
        }
        menu.start(menu.CloseFirstControllerSelectConsole2());
    }

    void nuggetCorner() const {
        if (!menu.nuggetSlot) {
            return;
        }
        if (menu.titleScreen || game.demoMode || game.levelEditing || game.wasLevelEditing) {
            menu.nuggetSlot->setActive(false);
            setActiveIfPresent(nodeOfOrNone(menu.mutatorList), false);
        } else if (const Ref<NuggetSlot> slot = menu.nuggetSlot->get<NuggetSlot>()) {
            slot->UpdateNuggetText();
        }
    }

    void sizeCredits() const {
        if (!menu.titleScreen || game.demoMode) {
            return;
        }
        const Ref<Label> fake = componentOf<Label>(findBelow(menu.node(), "CreditsTextFake"));
        const Ref<CreditsList> credits = componentOf<CreditsList>(findInScene("CreditsList"));
        if (fake && credits) {
            fake->node()->setActive(true);
            fake->text = credits->GetCreditsList();
            // The page shows the same text that it is sized by, and the Chinese edition's own.
            if (const Ref<Label> page = componentOf<Label>(findBelow(menu.creditsMenu, "CreditsText"))) {
                page->text = fake->text;
            }
            const Ref<Label> chinese = componentOf<Label>(findBelow(menu.creditsMenu, "CreditsText CH"));
            if (chinese && credits->myTextC1) {
                chinese->text = credits->myTextC1->text;
            }
            menu.start(menu.GetCreditsTextSize(fake));
        }
    }

    void blockHeldSticks() const {
        bool* const blocks[] = {&menu.blockSelect, &menu.blockSelect2, &menu.blockSelect3, &menu.blockSelect4};
        for (int player = 0; player < kMaxPlayers; ++player) {
            *blocks[player] = game.playerControl->GetAnalogNEWS(player + 1) != "None";
        }
    }
};

}  // namespace

void MenuGUI::OpenMainMenu() {
    const Opening opening{*this};
    // An opening that the menu closed again goes no further: it would pause the game and hide the HUD behind a menu
    // that is not there, with no pause routine to take the back key and every key of play locked. Nor does it keep
    // the time scale that the closing restored, which no opening of this menu has stored yet.
    const float timeScale = gc->mainTimeScale;
    if (!opening.activate()) {
        gc->mainTimeScale = timeScale;
        return;
    }
    opening.showAndFadeOverlays();
    start(PauseCoroutine(), "PauseCoroutine");
    opening.pauseOrBlock();
    opening.paintResumeAndNewGame();
    opening.pauseSoundsAndScreens();
    const bool normal = opening.normalStart();
    if (normal) {
        opening.chooseFirstSelection();
    }
    opening.refreshTexts();
    if (normal) {
        opening.markReadThisViewed();
    } else {
        opening.firstStart();
    }
    opening.nuggetCorner();
    actOnQuitReason(*this);
    opening.sizeCredits();
    opening.blockHeldSticks();
}

void MenuGUI::showAgain() {
    node()->setActive(true);
    if (!node()->activeInHierarchy()) {
        return;
    }
    // Hiding the menu cleared these, showed the nugget display again and ended its pause routine; what its opening
    // held, such as the players' keys, it holds still.
    onMenu = true;
    onMenuReal = true;
    fadeNuggetDisplay(0);
    start(PauseCoroutine(), "PauseCoroutine");
}

// Closing

void MenuGUI::CloseMainMenu() {
    GameController& game = *gc;
    if (game.demoMode && game.mainGUI && game.mainGUI->questNotification &&
        game.mainGUI->questNotification->deathSequenceBegan) {
        return;
    }
    onMenuReal = false;
    fadeNuggetDisplay(1);
    game.mainTimeScale = previousTimeScale;
    node()->setActive(false);
    fadeQuestNotification(1);
    fadeStatsScreens(1);
    showDialogueBoxAfterMenu(*this);
    if (!game.levelEditing) {
        setActiveIfPresent(nodeOfOrNone(game.dailyRunText), true);
        fadeOverlays(1);
    }
    if (game.mainGUI && game.mainGUI->invInterface) {
        game.mainGUI->invInterface->justClosedMainMenu = true;
    }
    for (const char* name :
         {"ResumeGame", "StartNewGame", "SettingsButton", "Quit", "ReadThisButton", "GiveFeedback"}) {
        if (const Ref<MenuButtonHelper> helper = componentOf<MenuButtonHelper>(findBelow(node(), name))) {
            helper->mouseEnteredSlot = false;
        }
    }
    if (const Ref<Agent> player = game.playerAgent) {
        const bool padPlayer = player->controllerType != "Keyboard" && !game.debugMode;
        if ((padPlayer || game.hideCursor) && !game.phoneVersion) {
            game.SetCursorVisible(false);
        }
    }
    if ((game.coopMode || game.fourPlayerMode) && !game.debugMode && game.sessionDataBig->startedGame) {
        SetSplitScreen(false);
    }
    if (game.multiplayerMode || game.levelEditing) {
        if (!game.cinematic) {
            for (int player = 0; player < kMaxPlayers; ++player) {
                game.playerControl->SetCantPressGameplayButtons("Menu", 0, player);
            }
        }
        if (game.mainGUI) {
            game.mainGUI->start(game.mainGUI->JustOpenedClosedMenuYield(false));
        }
    } else {
        game.audioHandler->UnPauseAllSounds();
    }
}

// The pause routine

namespace {

struct PauseStep {
    MenuGUI& menu;
    GameController& game = *gc;

    bool keyBindingOpen() const { return shown(menu.controlMapperCanvas) || shown(menu.controlMapper2Canvas); }

    void watchKeyBindingWindows() const {
        if (keyBindingOpen()) {
            menu.controlMapperWasJustOpen2 = true;
            return;
        }
        if (!menu.controlMapperWasJustOpen2) {
            return;
        }
        menu.controlMapperJustClosed2 = true;
        game.audioHandler->PlayMust(game.playerAgent, "CloseMenu");
        if (!shown(menu.firstGraphicsSelect)) {
            setActiveIfPresent(findBelow(menu.controlSetup, "ControlSetup2"), false);
        }
        menu.SetJoystickAssignments();
        menu.controlMapperWasJustOpen2 = false;
    }

    /// Each Tab moves the focus to the next field of the chain, and from the last to none.
    static void tabThrough(Ref<Node> panel, std::initializer_list<std::string_view> chain) {
        if (!shown(panel)) {
            return;
        }
        const Ref<Node> focused = UiEvents::selected();
        Ref<Node> next;
        bool takeNext = false;
        for (const std::string_view name : chain) {
            const Ref<Node> field = findBelow(panel, name);
            if (takeNext) {
                next = field;
                break;
            }
            takeNext = field && field == focused;
        }
        if (takeNext || next) {
            UiEvents::select(next);
        }
    }

    void typingKeys() const {
        // The Return that opened the notice or the prompt, by the keys' press of the row under the selection in this
        // frame, is not taken as its answer as well.
        const int frame = Time::frameCount();
        if (shown(menu.notification) && Input::keyDown(Key::Return) && menu.notificationOpenedFrame != frame) {
            menu.PressedOKButton();
        }
        if (game.demoMode) {
            return;
        }
        if (shown(menu.passwordEntry) && Input::keyDown(Key::Return) && menu.passwordEntryOpenedFrame != frame) {
            menu.PressedSubmitPasswordButtonA();
        }
        if (!Input::keyDown(Key::Tab)) {
            return;
        }
        tabThrough(menu.settingsTwitch, {"TwitchNameField", "TwitchChannelField", "TwitchOAuthField"});
        tabThrough(menu.multiplayerHost, {"HostNameField", "HostPlayerNameField", "HostPasswordField"});
        tabThrough(menu.multiplayerLAN,
                   {"LANPlayerNameField", "LANHostPortField", "LANClientAddressField", "LANClientPortField"});
        tabThrough(menu.multiplayerJoin, {"ClientPlayerNameField"});
    }

    /// Button 0 of pads 1 to 4.
    static bool firstButtonOfAnyPad() {
        const auto& pads = Input::pads();
        for (int pad = 0; pad < kMaxPlayers && pad < static_cast<int>(pads.size()); ++pad) {
            if (pads[static_cast<std::size_t>(pad)]->wentDown(PadControl::A)) {
                return true;
            }
        }
        return false;
    }

    /// True when a first-start screen took the press.
    bool firstStartScreens() const {
        if (shown(menu.firstControllerSelect)) {
            if (firstButtonOfAnyPad()) {
                menu.PressedFirstControllerSelectGamepad();
            }
            return true;
        }
        if (shown(menu.firstControllerSelectConsole)) {
            if (firstButtonOfAnyPad()) {
                menu.PressedFirstControllerSelectConsole();
            }
            return true;
        }
        if (shown(menu.pressInteractConsole)) {
            const Color pulse{1, 1, 1, menu.selectionBoxBrightness / 255.0F};
            if (menu.pressInteractConsoleText) {
                menu.pressInteractConsoleText->color = pulse;
            }
            if (menu.pressInteractConsoleImage) {
                menu.pressInteractConsoleImage->color = pulse;
            }
            if (firstButtonOfAnyPad() && menu.logoMenu) {
                menu.logoMenu->FinishAnimationConsole();
            }
            return true;
        }
        return false;
    }

    bool backPressed() const {
        const PlayerControl& control = *game.playerControl;
        const bool mapperOpen = keyBindingOpen();
        if (Input::buttonDown("Menu") && !mapperOpen && !menu.controlMapperJustClosed2) {
            return true;
        }
        const std::string& kind = menu.player1Controller;
        const bool guarded = menu.controlMapperWindowWasJustOpen || menu.controlMapper2WindowWasJustOpen ||
                             menu.controlMapperJustClosed2;
        const int cancelPlayers = menu.titleScreen ? 1 : kMaxPlayers;
        for (int player = 0; kind == "Gamepad" && !guarded && player < cancelPlayers; ++player) {
            if (control.mappedPlayer[player] && control.mappedPlayer[player]->buttonDown("UICancel")) {
                return true;
            }
        }
        for (int player = 1; kind == "Keyboard" && !shown(menu.settings) && player < kMaxPlayers; ++player) {
            if (control.mappedPlayer[player] && control.mappedPlayer[player]->buttonDown("MenuJJ")) {
                return true;
            }
        }
        return false;
    }

    void back() const {
        const bool blocked = menu.stoppedModifyingTwitchField || menu.accessingVirtualKeyboard ||
                             (menu.blackScreenCanvasGroup && menu.blackScreenCanvasGroup->blocksRaycasts);
        if (blocked) {
            return;
        }
        if (Time::timeScale() == 0 || game.multiplayerMode || !game.sessionDataBig->startedGame) {
            menu.CloseCurrentMenu();
        } else {
            game.mainTimeScale = 0;
        }
    }
};

}  // namespace

Routine MenuGUI::PauseCoroutine() {
    bool justOpenedMenu = true;
    while (onMenu) {
        if (!justOpenedMenu) {
            const PauseStep step{*this};
            step.watchKeyBindingWindows();
            // A one-button notice over the menu takes the keys and the back press itself.
            const bool notice = YesNoPopupOneBtn::holdsInput();
            if (!notice) {
                step.typingKeys();
            }
            if (!notice && !step.firstStartScreens() && step.backPressed()) {
                step.back();
            }
            if (gc->mainGUI) {
                gc->mainGUI->CheckMouseOver();
            }
            controlMapperJustClosed2 = false;
        }
        justOpenedMenu = false;
        stoppedModifyingTwitchField = false;
        co_await nextFrame();
    }
}

// The instruction line and the credits' size

void MenuGUI::SetInstructionText() {
    GameController& game = *gc;
    if (mainInstructionTextImage1) {
        mainInstructionTextImage1->sprite = game.playerControl->buttonA;
    }
    if (mainInstructionTextImage2) {
        mainInstructionTextImage2->sprite = game.playerControl->buttonB;
    }
    const auto text = [&](Ref<Label> label, std::string_view key) {
        if (label) {
            label->text = key.empty() ? "" : game.nameDB->GetName(key, "Interface");
        }
    };
    const bool keyboard = player1Controller == "Keyboard" || game.phoneVersion;
    if (keyboard) {
        text(mainInstructionText1, "MainMenuInstr1");
        text(mainInstructionText2, "MainMenuInstr2");
        text(mainInstructionText3, "");
        for (const Ref<Image> image :
             {mainInstructionTextImage1, mainInstructionTextImage2, mainInstructionTextImage3}) {
            setActiveIfPresent(nodeOfOrNone(image), false);
        }
        setActiveIfPresent(mainInstructionText, false);
        return;
    }
    setActiveIfPresent(mainInstructionText, true);
    text(mainInstructionText1, "MainMenuInstr3");
    text(mainInstructionText2, "MainMenuInstr4");
    text(mainInstructionText3, "MainMenuInstr5");
    for (const Ref<Label> line : {mainInstructionText1, mainInstructionText2, mainInstructionText3}) {
        if (line) {
            Vec3 position = line->node()->localPosition();
            position.x = -100;
            line->node()->setLocalPosition(position);
        }
    }
    setActiveIfPresent(nodeOfOrNone(mainInstructionTextImage1), true);
    setActiveIfPresent(nodeOfOrNone(mainInstructionTextImage2), true);
    if (mainInstructionText3) {
        mainInstructionText3->setEnabled(false);
    }
    if (mainInstructionTextImage3) {
        mainInstructionTextImage3->setEnabled(false);
    }
}

Routine MenuGUI::GetCreditsTextSize(Ref<Label> creditsTextFake) {
    co_await nextFrame();
    if (!creditsTextFake || !creditsMenuContent) {
        co_return;
    }
    const Ref<RectNode> fake = creditsTextFake->node()->get<RectNode>();
    creditsSize = fake->height();
    if (const Ref<RectNode> content = creditsMenuContent->get<RectNode>()) {
        content->setSize(fake->size() * 0.5F);
    }
    const Ref<Node> creditsText = findBelow(creditsMenu, "CreditsText");
    if (creditsText) {
        creditsText->setLocalPosition({0, creditsSize * 0.25F, 0});
    }
    creditsTextFake->node()->setActive(false);
    if (!gc->chineseVersion) {
        co_return;
    }
    setActiveIfPresent(creditsText, false);
    const Ref<Node> chinese = findBelow(creditsMenu, "CreditsText CH");
    setActiveIfPresent(chinese, true);
    co_await nextFrame();
    const Ref<RectNode> chineseRect = componentOf<RectNode>(chinese);
    const Ref<RectNode> content = componentOf<RectNode>(creditsMenuContent);
    if (chineseRect && content) {
        content->setSize(chineseRect->size() + Vec2{0, 100});
    }
}

}  // namespace gorvanth
