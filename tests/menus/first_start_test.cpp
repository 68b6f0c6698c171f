// A new player's very first start, where no panel asks anything before play begins.
#include "app/start.h"
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data_big.h"
#include "engine/io/preferences.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widgets/selectable.h"
#include "hud/main_gui.h"
#include "level/load_level.h"
#include "menus/characters/character_select.h"
#include "menus/menu_gui.h"
#include "menus/screens/logo_menu.h"
#include "menus/screens/pro_tip.h"
#include "support/game_test.h"
#include "support/services_process.h"
#include "support/wall_clock.h"

namespace gorvanth {
namespace {

class FirstStartTest : public GameTest {};

TEST_F(FirstStartTest, ThePhonesFirstStartGoesFromTheBlackScreenIntoTheTutorial) {
    // A fresh data folder: no settings, no unlocks, the tutorial never played. Only the platform's login is one that
    // the player agreed to before, so that it needs no tap.
    prefs::setInt("QelvAgreementToggle", 1);
    prefs::setInt("HavaLoginCatch", 1);
    openTitle({.edition = Edition::Phone});
    ASSERT_TRUE(runFramesUntil([] { return gc && gc->didWaitForRealStart; }, wallClockLimit(30s)));
    EXPECT_TRUE(gc->menuGUI->firstStartup);
    EXPECT_TRUE(runUntil([] { return gc && gc->loadComplete && gc->levelType == "Tutorial"; }, 30s))
        << "the menu's black screen stays up until the tutorial begins";
    expectGuards(0);
}

TEST_F(FirstStartTest, ThePhonesFirstPauseInTheTutorialShowsTheMenuAndNotTheTitlesIntro) {
    LogoMenu::FirstTimeLaunch = true;
    prefs::setInt("QelvAgreementToggle", 1);
    prefs::setInt("HavaLoginCatch", 1);
    openTitle({.edition = Edition::Phone});
    // The login answers from the services in real time.
    ASSERT_TRUE(runFramesUntil([] { return gc && gc->didWaitForRealStart; }, wallClockLimit(30s)));
    ASSERT_TRUE(runUntil([] { return gc && gc->loadComplete && gc->levelType == "Tutorial"; }, 30s));
    gc->menuGUI->OpenMainMenu();
    runFor(1s);
    const LogoMenu& logo = *gc->menuGUI->logoMenu;
    EXPECT_TRUE(logo.finishedAnimation);
    EXPECT_FLOAT_EQ(logo.node()->localScale().x, 1);
    EXPECT_FALSE(findBelow(gc->menuGUI->node(), "MainButtonsCover")->activeSelf()) << "the buttons can be pressed";
    EXPECT_FALSE(findBelow(gc->menuGUI->node(), "LogoBlocker")->activeSelf());
}

// The Chinese phone's first start tells the player to wait while the character slots are built, before the tutorial.
TEST_F(FirstStartTest, TheChinesePhonesFirstStartShowsItsWaitingLineUntilTheTutorialBegins) {
    startOnTitle({.edition = Edition::Phone, .chinese = true}, true);
    ProTip& tip = *gc->mainGUI->proTip;
    tip.ClearProTip();
    ASSERT_FALSE(tip.protipOnScreen);
    gc->sessionDataBig->finishedTutorial = false;
    // As the first start leaves the menus: the black screen over the title.
    gc->menuGUI->blackScreenCanvasGroup->alpha = 1;
    gc->menuGUI->start(gc->menuGUI->CloseFirstControllerSelectConsole2());
    runFrames(2);
    ASSERT_TRUE(tip.myText->node()->activeInHierarchy()) << "the line stands on the loading screen";
    const Rect line = tip.myText->node()->get<RectNode>()->screenRect();
    const engine::Texture picture = engine::Renderer::capture();
    int light = 0;
    for (int x = std::max(0, toInt(line.x)); x < std::min(picture.width(), toInt(line.max().x)); ++x) {
        for (int y = std::max(0, toInt(line.y)); y < std::min(picture.height(), toInt(line.max().y)); ++y) {
            light += picture.pixel(x, picture.height() - 1 - y).r > 200 ? 1 : 0;
        }
    }
    EXPECT_GT(light, 500) << "the line shows over the black screen";
    EXPECT_EQ(tip.myText->text, "正在初始化用户数据，请稍等<sprite=\"ProTip\" name=\"e6\">");
    EXPECT_FALSE(LogoMenu::FirstTimeLaunch);
}

// A console that has nobody signed in asks for a user first. Going on without one says so, and then the first start
// goes its usual way into the tutorial.
TEST_F(FirstStartTest, AConsoleWithNoUserSignedInAsksForOneBeforeTheTutorial) {
    startOnTitle();
    MenuGUI& menu = *gc->menuGUI;
    menu.CloseMainMenu();
    gc->consoleVersion = true;
    gc->xboxVersion = true;
    menu.firstStartup = true;
    gc->sessionDataBig->finishedTutorial = false;
    menu.OpenMainMenu();
    EXPECT_TRUE(menu.onFirstUserSelect);
    EXPECT_TRUE(menu.firstUserSelect->activeSelf());
    ASSERT_TRUE(menu.yesNoScreen->activeSelf());
    EXPECT_EQ(menu.yesNoType, "UserNotFound");
    EXPECT_EQ(menu.curSelected->node()->name, "NoButton");

    menu.PressedNoButton();
    EXPECT_TRUE(menu.yesNoScreen->activeSelf()) << "No asks the console for another user and waits";
    menu.PressedYesButton();
    EXPECT_FALSE(menu.yesNoScreen->activeSelf());
    ASSERT_TRUE(menu.notification->activeSelf());
    EXPECT_EQ(menu.notificationType, "NoUserSelected");

    // The tutorial itself is started as on every edition.
    gc->consoleVersion = false;
    gc->xboxVersion = false;
    menu.PressedOKButton();
    EXPECT_EQ(menu.charSelectType, "Tutorial");
    EXPECT_TRUE(runUntil([] { return gc && gc->loadComplete && gc->levelType == "Tutorial"; }, 30s));
}

// A lost pad brings the menu up over play with its notice. Over character creation it closes the creation too, and
// the notice's OK then takes the menu away with it; in plain play the menu stays on the button it opened on.
TEST_F(FirstStartTest, APadLostOverCharacterCreationClosesItAndTheNoticeTakesTheMenuAway) {
    const Ref<Agent> player = startInArena("Soldier");
    MenuGUI& menu = *gc->menuGUI;
    menu.ControllerDisconnected();
    ASSERT_TRUE(menu.onMenu);
    ASSERT_TRUE(menu.notification->activeSelf());
    EXPECT_EQ(menu.notificationType, "ControllerDisconnected");
    EXPECT_TRUE(menu.firstUserSelect->activeSelf());
    menu.PressedOKButton();
    EXPECT_TRUE(menu.onMenu);
    EXPECT_FALSE(menu.firstUserSelect->activeSelf());
    EXPECT_EQ(menu.curSelected->node()->name, "ResumeGame");
    menu.CloseMainMenu();

    gc->mainGUI->ShowCharacterCreation({}, player, CharacterSelect::agentCount);
    runFrames(2);
    ASSERT_TRUE(gc->mainGUI->openedCharacterCreation);
    menu.ControllerDisconnected();
    EXPECT_FALSE(gc->mainGUI->openedCharacterCreation);
    ASSERT_TRUE(menu.notification->activeSelf());
    menu.PressedOKButton();
    EXPECT_FALSE(menu.onMenu);
    EXPECT_FALSE(menu.notification->activeSelf());
    EXPECT_FALSE(menu.firstUserSelect->activeSelf());
    EXPECT_FALSE(menu.openedCharacterCreationDisconnect);
    expectGuards(0);
}

// The console's user changing during play brings the menu up and asks; when the same user comes back, play goes on
// from the button that the menu stood on, and the menu's resume entry when none was remembered.
TEST_F(FirstStartTest, TheSameUserBackAfterAChangeInPlayReturnsToTheMenusSelection) {
    startInArena("Soldier");
    MenuGUI& menu = *gc->menuGUI;
    for (const bool remembered : {true, false}) {
        SCOPED_TRACE(remembered ? "a selection remembered" : "none remembered");
        menu.ChangeUserMidGame("");
        ASSERT_TRUE(menu.onMenu);
        EXPECT_TRUE(menu.changingUserMidGame);
        EXPECT_TRUE(menu.firstUserSelect->activeSelf());
        ASSERT_EQ(menu.yesNoType, "UserNotFound");
        const Ref<Selectable> before = menu.previousCurSelected;
        if (!remembered) {
            menu.previousCurSelected = {};
        }
        menu.ChangedUser();
        EXPECT_FALSE(menu.changingUserMidGame);
        EXPECT_FALSE(menu.firstUserSelect->activeSelf());
        EXPECT_FALSE(menu.yesNoScreen->activeSelf());
        EXPECT_TRUE(menu.yesNoType.empty());
        ASSERT_TRUE(menu.curSelected);
        if (remembered) {
            EXPECT_TRUE(menu.curSelected == before);
        } else {
            EXPECT_EQ(menu.curSelected->node()->name, "ResumeGame");
            EXPECT_TRUE(menu.previousCurSelected == menu.curSelected);
        }
        menu.CloseMainMenu();
    }
}

}  // namespace
}  // namespace gorvanth
