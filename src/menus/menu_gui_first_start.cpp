// The very first start, and what the menu does when a pad is lost or the console's user changes.
#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data_big.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets/selectable.h"
#include "hud/main_gui.h"
#include "level/load_level.h"
#include "menus/characters/character_creation.h"
#include "menus/characters/character_select.h"
#include "menus/menu_gui.h"
#include "menus/screens/logo_menu.h"
#include "menus/screens/pro_tip.h"
#include "menus/widgets/menu_button_helper.h"
#include "platform/console_functions.h"
#include "save/save_load.h"
#include "text/name_db.h"

namespace gorvanth {

namespace {

// An empty string also stands for a platform without consoleFunctions, and ChangedUser reads it as
// nobody being signed in.
std::string currentUserName() {
    return gc->consoleFunctions ? gc->consoleFunctions->GetUserName() : std::string();
}

/// Brings the menu up over play, and lets the in-game GUI notice that it did.
void openMenuOverPlay(MenuGUI& menu) {
    // With the menu already up there is nothing to open, and ClosingMenu must not be started a
    // second time.
    if (menu.onMenu) {
        return;
    }
    menu.OpenMainMenu();
    const Ref<MainGUI> gui = gc->mainGUI;
    // In multiplayer, justOpenedClosedMenuMult holds the ClosingMenu routine back; outside
    // multiplayer the flag is ignored.
    if (gui && !(gc->multiplayerMode && gui->justOpenedClosedMenuMult)) {
        gc->start(gui->ClosingMenu());
    }
}

}  // namespace

// Takes one of three ways: an unfinished tutorial goes first on every platform, then the phone
// only gets StartNewGame selected, and the rest start the JustCreatedTechSettingsReload routine.
void MenuGUI::FirstStartStuff() {
    if (!gc->sessionDataBig->finishedTutorial) {
        // A new player's first start is the tutorial.
        charSelectType = "Tutorial";
        PressedStartGame(1);
        return;
    }
    if (gc->phoneVersion) {
        selectNamed("StartNewGame");
        logInfo("1111");
    } else {
        start(JustCreatedTechSettingsReload());
    }
}

/// The end of the first start where no panel asks anything: the phone waits until the character slots are built,
/// since the tutorial that follows needs them.
Routine MenuGUI::CloseFirstControllerSelectConsole2() {
    const bool phone = gc->phoneVersion;
    if (phone && gc->chineseVersion && !gc->sessionDataBig->finishedTutorial) {
        // The loading screen comes up with the line, since the title has left it hidden.
        ProTip& tip = *gc->mainGUI->proTip;
        tip.ShowForTheStart();
        tip.setText("正在初始化用户数据，请稍等<sprite=\"ProTip\" name=\"e6\">");
        LogoMenu::FirstTimeLaunch = false;
    }
    if (!phone) {
        // Without a phone there is no wait for the slots, only one second. The co_return below
        // keeps FirstStartStuff from running again at the end of the routine.
        co_await seconds(1);
        FirstStartStuff();
        co_return;
    }
    // The condition goes through mainGUI and characterSelectScript unchecked each time it is
    // tested, so both must exist for as long as this routine waits.
    co_await until([] { return gc->mainGUI->characterSelectScript->allSlotsLoaded; });
    co_await seconds(0.5F);
    FirstStartStuff();
}

// The label is reached in two steps, OKButton and then the Text below it, and is left alone if
// either is absent. ChangeFont comes last, after the text has been set.
void MenuGUI::OpenFirstSaveNotification() {
    setActiveIfPresent(firstSaveNotification, true);
    if (const Ref<Label> text = componentOf<Label>(findBelow(findBelow(firstSaveNotification, "OKButton"), "Text"))) {
        text->text = gc->nameDB->GetName("OKButton", "Interface");
    }
    gc->ChangeFont();
}

// Leads back to the controller select: hover marks left on its controls are cleared before it
// opens again, so that none still looks pointed at.
void MenuGUI::CloseFirstSaveNotification() {
    gc->audioHandler->PlayMust(gc->playerAgent, "OpenMenu");
    setActiveIfPresent(firstSaveNotification, false);
    clearHoverMarksBelow(firstControllerSelect);
    OpenFirstControllerSelect();
}

// Asks the same "UserNotFound" question as ChangeUserMidGame, but leaves changingUserMidGame
// alone, so ChangedUser handles the answer as one given outside play.
void MenuGUI::OpenFirstUserSelect() {
    setActiveIfPresent(firstUserSelect, true);
    yesNoType = "UserNotFound";
    OpenYesNoScreen();
    gc->ChangeFont();
}

void MenuGUI::NoUserSelected() {
    notificationType = "NoUserSelected";
    OpenNotification();
}

void MenuGUI::ChangeUser() {
    // The name is taken before the console is asked to change it. Read afterwards, it could
    // already be the new one, and ChangedUser would see no difference.
    previousUserName = currentUserName();
    if (gc->consoleFunctions) {
        gc->consoleFunctions->ChangeUser();
    }
}

// Compares the present user with previousUserName. If "P1" has become "P2", the first select saves
// both kinds of settings and goes on to FirstStartStuff, while anywhere else the game quits to the
// main menu. The same user coming back during play only closes the question and returns to the
// menu.
void MenuGUI::ChangedUser() {
    const std::string user = currentUserName();
    // No user is ignored outside play. During play it goes on, and since an empty name differs
    // from "P1", losing the user leads to the main menu.
    if (user.empty() && !changingUserMidGame) {
        return;
    }
    if (user != previousUserName) {
        if (onFirstUserSelect) {
            gc->saveLoad->SaveSettings();
            gc->saveLoad->SaveTechSettings(true);
            FirstStartStuff();
        } else {
            gc->loadLevel->QuitToMainMenu();
        }
    } else if (changingUserMidGame) {
        setActiveIfPresent(firstUserSelect, false);
        CloseYesNoScreen();
        // The question took the selection, so it goes back to the control held before, or to
        // ResumeGame if none was remembered; without one the pad or keyboard would have nothing to
        // step from.
        if (!previousCurSelected) {
            previousCurSelected = componentOf<Selectable>(findBelow(node(), "ResumeGame"));
        }
        setCurrentSelect(previousCurSelected);
    }
    changingUserMidGame = false;
}

// The old name comes from the caller instead of currentUserName(). The flag and the name are both
// set before the menu opens, and ChangedUser later relies on them.
void MenuGUI::ChangeUserMidGame(std::string previousName) {
    changingUserMidGame = true;
    previousUserName = std::move(previousName);
    openMenuOverPlay(*this);
    setActiveIfPresent(firstUserSelect, true);
    yesNoType = "UserNotFound";
    OpenYesNoScreen();
}

void MenuGUI::ControllerDisconnected() {
    openMenuOverPlay(*this);
    if (gc->mainGUI && gc->mainGUI->openedCharacterCreation) {
        // Remembered before CloseAll shuts the editor, since afterwards openedCharacterCreation
        // may no longer tell that it was open.
        openedCharacterCreationDisconnect = true;
        gc->mainGUI->characterCreationScript->CloseAll();
    }
    setActiveIfPresent(firstUserSelect, true);
    notificationType = "ControllerDisconnected";
    OpenNotification();
}

Routine MenuGUI::GenericJustClosed() {
    // The flag outlives the closing by a frame. keyboardDrives refuses keys while it is set, so
    // the press that closed a panel does not also act on the menu behind it.
    co_await nextFrame();
    genericJustClosed = false;
}

}  // namespace gorvanth
