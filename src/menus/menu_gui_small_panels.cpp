// The small entries of the title and pause menu: credits and read-this, feedback, sign-up, the editor, log-out and
// the exhibition build's restart.
#include <algorithm>

#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data_big.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/slider.h"
#include "engine/window/web_page.h"
#include "level/load_level.h"
#include "menus/menu_gui.h"
#include "menus/screens/feedback_form.h"
#include "menus/screens/logo_menu.h"
#include "menus/screens/mailing_list.h"
#include "menus/widgets/menu_button_helper.h"
#include "net/multi_play_manager.h"
#include "save/archives_manage.h"

namespace gorvanth {

namespace {

/// The height of a line of the credits, and the rows of a panel that the pad's scrolling counts as in view.
constexpr float kCreditsLine = 40;
constexpr float kRowsInView = 8;

void playOpenMenu() {
    gc->audioHandler->PlayMust(gc->playerAgent, "OpenMenu");
}

void ask(MenuGUI& menu, std::string type) {
    menu.yesNoType = std::move(type);
    menu.OpenYesNoScreen();
}

void fixLinuxText(std::string_view fieldName) {
    if (!gc->linuxVersion) {
        return;
    }
    if (const Ref<InputField> field = componentOf<InputField>(findInScene(fieldName))) {
        field->setText(gc->linuxFixString(field->text()));
    }
}

}  // namespace

// Read-this, credits and the cloud archives

void MenuGUI::PressedReadThis() {
    playOpenMenu();
    if (titleScreen) {
        // On the desktop the entry is the credits; the phone's opens its cloud archives.
        if (gc->phoneVersion) {
            OpenReadThis();
        } else {
            OpenCreditsMenu();
        }
    } else if (gc->demoMode) {
        gc->sessionDataBig->player1Controller = "Gamepad";
        PressedRestartDemo();
    } else {
        OpenSettings();
    }
}

void MenuGUI::OpenReadThis() {
    if (gc->demoMode) {
        gc->sessionDataBig->player1Controller = "Gamepad";
        gc->sessionDataBig->player2Controller = "Gamepad";
        PressedStartGame(2);
        return;
    }
    start(DelayOpenArchivesManage(), "DelayOpenArchivesManage");
}

/// The cloud archives belong to the phone; the desktop has none to show. The panel hides the menu, and with it the
/// menu's routines and its black cover. On the title it waits for the title's intro and its fade from black, which
/// hiding the menu would cut short. A first start goes on under its black cover into the tutorial: no title is there to
/// look at, and hiding the menu would end that way there, so the panel stays closed. A player who has already moved
/// on in the menu meanwhile is not stopped by it either. Nor does the title that an accepted invitation passes on its
/// way into the friend's room stop for them: the room's character select would come up under the panel.
Routine MenuGUI::DelayOpenArchivesManage() {
    co_await nextFrame();
    if (!gc->phoneVersion || !ArchivesManage::Instance()) {
        co_return;
    }
    co_await until(
        [this] { return !titleScreen || ((!logoMenu || logoMenu->finishedAnimation) && !fadeInCoroutine.running()); });
    const bool toTheTutorial = firstStartup && !gc->sessionDataBig->finishedTutorial && blackScreenCanvasGroup &&
                               blackScreenCanvasGroup->alpha >= 1;
    const bool toAFriendsRoom = MultiPlayManager::Instance()->JoiningFriendsRoom();
    if (!toTheTutorial && !toAFriendsRoom && !panelOpen()) {
        ArchivesManage::Instance()->ShowUp();
    }
}

void MenuGUI::CloseReadThis() {
    setActiveIfPresent(readThis, false);
    setActiveIfPresent(yesNoScreen, false);
    selectNamed("ReadThisButton");
}

void MenuGUI::PressedCloseReadThis() {
    playOpenMenu();
    CloseReadThis();
}

void MenuGUI::PressedCreditsMenu() {
    playOpenMenu();
    OpenCreditsMenu();
}

void MenuGUI::OpenCreditsMenu() {
    if (gc->phoneVersion || !creditsMenu) {
        start(DelayOpenArchivesManage(), "DelayOpenArchivesManage");
        return;
    }
    creditsMenu->setActive(true);
    selectNamed("DoneButtonCreditsMenu");
    gc->start(OpenCreditsMenu2());
}

Routine MenuGUI::OpenCreditsMenu2() {
    co_await endOfFrame();
    const Ref<RectNode> text = componentOf<RectNode>(findBelow(creditsMenu, "CreditsText"));
    const Ref<RectNode> content = componentOf<RectNode>(creditsMenuContent);
    if (text && content) {
        content->setSize(text->size() * 0.5F);
        text->node()->setLocalPosition({0, text->height() * 0.25F, 0});
    }
    // The Chinese edition shows its own text, which could only be measured now that the page is open: the content
    // takes its size again as the title's sizing gives it, or the view would not scroll.
    const Ref<RectNode> chinese = componentOf<RectNode>(findBelow(creditsMenu, "CreditsText CH"));
    if (gc->chineseVersion && chinese && content) {
        content->setSize(chinese->size() + Vec2{0, 100});
    }
    curScrollBar = componentOf<ScrollBar>(findBelow(creditsMenu, "Scrollbar"));
    // A pad's step up or down moves the credits by a line: the pad scrolls a panel by one of its rows, as many rows
    // as its content has beyond the eight that its view shows.
    const Ref<RectNode> view = componentOf<RectNode>(findBelow(creditsMenu, "ScrollView"));
    if (view && content) {
        const float hidden = std::max(content->height() - view->height(), kCreditsLine);
        curNumChoices = hidden / kCreditsLine + kRowsInView;
    }
    for (int frame = 0; frame < 3; ++frame) {
        if (curScrollBar) {
            curScrollBar->setValue(1);
        }
        if (frame < 2) {
            co_await nextFrame();
        }
    }
}

void MenuGUI::scrollCreditsByLine(bool up) {
    if (curScrollBar) {
        const float line = 1 / (curNumChoices - kRowsInView);
        curScrollBar->setValue(std::clamp(curScrollBar->value() + (up ? line : -line), 0.0F, 1.0F));
    }
}

void MenuGUI::CloseCreditsMenu() {
    if (creditsMenu) {
        creditsMenu->setActive(false);
        if (const Ref<MenuButtonHelper> done =
                componentOf<MenuButtonHelper>(findBelow(creditsMenu, "DoneButtonCreditsMenu"))) {
            done->mouseEnteredSlot = false;
        }
    }
    if (gameStartMenuContent) {
        selectNamed("ReadThisButton");
    }
}

void MenuGUI::PressedCloseCreditsMenu() {
    playOpenMenu();
    CloseCreditsMenu();
}

// Feedback

void MenuGUI::PressedFeedbackInfo() {
    playOpenMenu();
    OpenFeedbackInfo();
}

void MenuGUI::OpenFeedbackInfo() {
    setActiveIfPresent(feedbackInfo, true);
}

void MenuGUI::PressedCloseFeedbackInfo() {
    playOpenMenu();
    CloseFeedbackInfo();
}

void MenuGUI::CloseFeedbackInfo() {
    setActiveIfPresent(feedbackInfo, false);
}

void MenuGUI::PressedFeedbackInfo2() {
    if (!openWebPage(gc->forumAddress)) {
        logInfo("No discussion forum page to open");
    }
}

void MenuGUI::PressedFeedbackButton() {
    playOpenMenu();
    if (gc->demoMode) {
        player1Controller = "Keyboard";
        player2Controller = "Gamepad";
        PressedStartGame(1);
    } else if (titleScreen && gc->xboxVersion) {
        ChangeUser();
    } else {
        OpenFeedbackForm();
    }
}

void MenuGUI::OpenFeedbackForm() {
    setActiveIfPresent(feedbackFormGo, true);
    if (gc->usingUWP || gc->usingUWPFake || gc->usingGDK) {
        setActiveIfPresent(findBelow(feedbackFormGo, "FeedbackForumButton"), false);
        setActiveIfPresent(findBelow(feedbackFormGo, "FeedbackInfoButton2"), false);
        if (const Ref<Node> instruction = findBelow(feedbackFormGo, "FeedbackInstruction")) {
            instruction->setLocalPosition({0, 276, 0});
        }
    }
    if (feedbackForm) {
        feedbackForm->JustOpened();
    }
}

void MenuGUI::CloseFeedbackForm() {
    setActiveIfPresent(feedbackFormGo, false);
}

void MenuGUI::PressedCloseFeedbackButton() {
    playOpenMenu();
    CloseFeedbackForm();
}

void MenuGUI::PressedSendFeedbackButton() {
    playOpenMenu();
    if (feedbackForm) {
        feedbackForm->SubmitFeedback();
    }
}

void MenuGUI::PressedSignUp() {
    playOpenMenu();
    if (mailingList) {
        mailingList->SignUp();
    }
}

// The editor, the account and the exhibition build

void MenuGUI::PressedOpenLevelEditor() {
    playOpenMenu();
    gc->loadLevel->QuitToMainMenu();
    gc->sessionDataBig->levelEditing = true;
}

void MenuGUI::PressedLogOut() {
    ask(*this, "Logout");
}

void MenuGUI::PressedRestartDemo() {
    playOpenMenu();
    ask(*this, "RestartDemo");
}

void MenuGUI::PressedCloseDailyRunScreen() {
    playOpenMenu();
    CloseDailyRunScreen();
}

void MenuGUI::TextChangedCharacterName() {
    fixLinuxText("CharacterNameField");
}

void MenuGUI::TextChangedCharacterDescription() {
    fixLinuxText("CharacterDescriptionField");
}

}  // namespace gorvanth
