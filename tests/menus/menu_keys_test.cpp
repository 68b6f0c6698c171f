// The keyboard on the menus: the arrow keys step through the rows, Return presses the selected one, and Left and Right
// change the value of a value row.
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/selectable.h"
#include "engine/ui/widgets/slider.h"
#include "menus/menu_gui.h"
#include "menus/widgets/menu_button_helper.h"
#include "support/game_test.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

// Sends key presses and pointer moves to the running menus and checks which row is selected, which
// is lit and what value changed. Most tests start in the arena and open the pause menu with
// Escape; the deeper panels are then opened by direct calls on the menu, so that a test steps only
// through the rows it is about. Selection and light are separate states, curSelected and a row's
// mouseEnteredSlot, and several tests check that they agree. A posted pointer move needs a few
// frames before its effect can be read.
class MenuKeysTest : public GameTest {
protected:
    // Goes through gc at each call, so it needs a started game and follows the menu of the scene
    // that is loaded now.
    static MenuGUI& menu() { return *gc->menuGUI; }

    void typeKey(engine::Key key) { tapKey(key); }
};

TEST_F(MenuKeysTest, OnThePauseMenuTheArrowsStepThroughTheRowsAndReturnLeadsBackToTheTitle) {
    startInArena();
    typeKey(engine::Key::Escape);
    ASSERT_TRUE(menu().onMenu);
    EXPECT_EQ(selected(), "ResumeGame");
    // The arena is a floor that this game runs, so the restart stands under the resume.
    typeKey(engine::Key::DownArrow);
    EXPECT_EQ(selected(), "StartNewGame");
    typeKey(engine::Key::UpArrow);
    EXPECT_EQ(selected(), "ResumeGame");
    // The walk down does not depend on how many rows lie between. A step that leaves the selection
    // where it was ends the test, so a stuck row cannot loop forever.
    while (selected() != "SettingsButton" && selected() != "Quit") {
        const std::string before = selected();
        typeKey(engine::Key::DownArrow);
        ASSERT_NE(selected(), before) << "the rows go on down to the settings";
    }
    // On a floor that entry leads back to the title, after a question.
    ASSERT_EQ(selected(), "SettingsButton");
    typeKey(engine::Key::Return);
    ASSERT_EQ(menu().yesNoType, "QuitToMainMenu");
    // Left goes first so that Return lands on Yes, whichever answer the question opened with.
    typeKey(engine::Key::LeftArrow);
    EXPECT_EQ(selected(), "YesButton");
    typeKey(engine::Key::Return);
    // The condition is polled across the change of scene, so it checks that there is a menu before
    // it reads from it.
    EXPECT_TRUE(runUntil([] { return gc->menuGUI && gc->menuGUI->titleScreen && gc->menuGUI->onMenu; }, 30s))
        << "back on the title";
}

// A player who left the pointer resting on the list and steps on with the keys sees the row that Return presses lit,
// and the panel's line tells what that row does, also once the list scrolls other rows under the pointer.
TEST_F(MenuKeysTest, TheSteppedRowIsTheLitOneAndItsHelpShowsThoughThePointerRestsOnTheList) {
    startInArena();
    typeKey(engine::Key::Escape);
    ASSERT_TRUE(menu().onMenu);
    menu().OpenSettingsGameplay();
    runFrames(3);
    const Ref<Node> content = menu().settingsGameplayContent;
    ASSERT_TRUE(content);
    const Ref<Node> first = content->findDeep("ScreenShakeButton");
    // The pointer is left here for the rest of the test: every later change of light has to come
    // from the keys or from the scrolling.
    engine::Input::post(engine::MouseMoveEvent{.position = first->get<RectNode>()->screenRect().center()});
    runFrames(3);
    menu().setCurrentSelect(first->get<Selectable>());
    runFrames(2);
    // Gathers every lit row, not just the expected one, so that a second row lit under the pointer
    // fails the comparison as well.
    const auto lit = [&] {
        std::vector<std::string> names;
        for (const Ref<MenuButtonHelper> row : content->getAllInChildren<MenuButtonHelper>()) {
            if (row->mouseEnteredSlot) {
                names.push_back(row->node()->name);
            }
        }
        return names;
    };
    // Screen heights grow upward, so the first row's y rises once the list scrolls down.
    const float top = first->get<RectNode>()->screenRect().y;
    bool scrolled = false;
    for (int step = 0; step < 12; ++step) {
        typeKey(engine::Key::DownArrow);
        // Twelve steps must not lead round to the first row again.
        ASSERT_NE(selected(), "ScreenShakeButton");
        scrolled = scrolled || first->get<RectNode>()->screenRect().y > top;
        EXPECT_EQ(lit(), std::vector<std::string>{selected()}) << "step " << step;
        ASSERT_TRUE(menu().instructionText);
        // The help text is looked up by the row's name with "_Instr" added.
        EXPECT_EQ(menu().instructionText->text, gc->nameDB->GetName(selected() + "_Instr", "Interface"))
            << "step " << step;
    }
    // Without any scrolling, no other row would have come under the pointer and the checks above
    // would prove less.
    EXPECT_TRUE(scrolled) << "the steps went on below the list's view";
}

TEST_F(MenuKeysTest, ThePauseMenuOpenedWithEscapeLightsItsSelectedRowNotTheOneUnderARestingPointer) {
    startInArena();
    typeKey(engine::Key::Escape);
    ASSERT_TRUE(menu().onMenu);
    const Ref<Node> quit = menu().node()->findDeep("Quit");
    ASSERT_TRUE(quit && quit->activeInHierarchy());
    // The menu is opened once just to learn where Quit stands. The position is kept as a plain
    // value, as the menu is closed again before the pointer goes there.
    const Vec2 over = quit->get<RectNode>()->screenRect().center();
    typeKey(engine::Key::Escape);
    ASSERT_FALSE(menu().onMenu);
    // Moved while the menu is closed, the pointer already rests on Quit's place when the menu
    // opens.
    engine::Input::post(engine::MouseMoveEvent{.position = over});
    runFrames(3);
    typeKey(engine::Key::Escape);
    ASSERT_TRUE(menu().onMenu);
    EXPECT_EQ(selected(), "ResumeGame");
    EXPECT_TRUE(menu().curSelected->node()->get<MenuButtonHelper>()->mouseEnteredSlot);
    EXPECT_FALSE(quit->get<MenuButtonHelper>()->mouseEnteredSlot) << "Return would resume, not quit";
    // Moved again, the mouse lights the row it is on.
    engine::Input::post(engine::MouseMoveEvent{.position = over + Vec2(1, 0)});
    runFrames(3);
    // A shift of one unit is enough to count as a move and still lies on Quit.
    EXPECT_TRUE(quit->get<MenuButtonHelper>()->mouseEnteredSlot);
}

// The arrows here move the scroll bar and leave the selection on the Done button, which is why
// Return can close the credits from any line.
TEST_F(MenuKeysTest, OnTheCreditsTheArrowsReadThemLineByLineToTheirEndAndReturnGoesBack) {
    startOnTitle();
    menu().PressedReadThis();
    runFor(0.5s);
    ASSERT_TRUE(menu().creditsMenu->activeSelf());
    ASSERT_EQ(selected(), "DoneButtonCreditsMenu");
    const Ref<ScrollBar> bar = menu().curScrollBar;
    ASSERT_TRUE(bar);
    ASSERT_EQ(bar->value(), 1) << "the credits open at their top";
    typeKey(engine::Key::DownArrow);
    // The bar runs from 1 at the top to 0 at the end, so this is the share of the way that one
    // press covers: a bar at 0.98 would give 0.02.
    const float line = 1 - bar->value();
    EXPECT_GT(line, 0) << "down reads on";
    EXPECT_LT(line, 0.5F) << "by a line or so";
    typeKey(engine::Key::UpArrow);
    EXPECT_FLOAT_EQ(bar->value(), 1);
    // The bound of 200 keeps the loop finite; a bar that has not reached 0 by then fails the check
    // after it.
    for (int step = 0; step < 200 && bar->value() > 0; ++step) {
        typeKey(engine::Key::DownArrow);
    }
    EXPECT_EQ(bar->value(), 0) << "down reaches the last line";
    EXPECT_EQ(selected(), "DoneButtonCreditsMenu");
    typeKey(engine::Key::Return);
    EXPECT_FALSE(menu().creditsMenu->activeSelf());
    // The credits were opened by a direct call, yet closing them selects the button that stands
    // for them.
    EXPECT_EQ(selected(), "ReadThisButton");
}

// Pointers to members let one loop serve both panels: how to open it, where its rows hang and
// which integer setting the row changes. Another integer setting needs only a line in the table.
TEST_F(MenuKeysTest, OnAValueRowLeftAndRightChangeTheValueAndKeepTheRowSelected) {
    struct Row {
        const char* name;
        void (MenuGUI::*open)();
        Ref<Node> MenuGUI::* content;
        int MenuGUI::* value;
    };
    const Row rows[] = {
        {"MusicVolumeButton", &MenuGUI::OpenSettingsAudio, &MenuGUI::settingsAudioContent, &MenuGUI::musicVol},
        {"PlayerLimitButton", &MenuGUI::OpenMultiplayerHost, &MenuGUI::multiplayerHostContent,
         &MenuGUI::playerLimitSetting},
    };
    startInArena();
    typeKey(engine::Key::Escape);
    ASSERT_TRUE(menu().onMenu);
    for (const Row& row : rows) {
        (menu().*row.open)();
        const Ref<Node> content = menu().*row.content;
        ASSERT_TRUE(content) << row.name;
        menu().setCurrentSelect(content->findDeep(row.name)->get<Selectable>());
        ASSERT_EQ(selected(), row.name);
        const int before = menu().*row.value;
        typeKey(engine::Key::LeftArrow);
        // A value that stood at a limit and could not move would fail here.
        EXPECT_NE(menu().*row.value, before) << row.name;
        EXPECT_EQ(selected(), row.name);
        typeKey(engine::Key::RightArrow);
        // Right has to undo Left exactly, so both take the same step.
        EXPECT_EQ(menu().*row.value, before) << row.name;
        EXPECT_EQ(selected(), row.name);
    }
}

TEST_F(MenuKeysTest, TheKeysThatATextFieldTakesLeaveTheSelectedRowAlone) {
    startInArena();
    typeKey(engine::Key::Escape);
    ASSERT_TRUE(menu().onMenu);
    menu().OpenSettingsTwitch();
    const Ref<Node> content = menu().settingsTwitchContent;
    ASSERT_TRUE(content);
    const SessionDataBig& session = *gc->sessionDataBig;
    // Copies from before any key is typed; session is a reference and shows the live settings, so
    // a change made in one pass would still be seen in the later ones.
    const bool votingWas = session.twitchOn;
    const int durationWas = session.twitchVoteDuration;
    const auto field = content->findDeep("TwitchChannelField")->get<engine::InputField>();
    ASSERT_TRUE(field);
    // The row is selected from before, and the field is clicked: its typing ends with Return, or Escape.
    for (const char* row : {"TwitchOnButton", "TwitchVoteDurationButton"}) {
        for (const engine::Key key : {engine::Key::LeftArrow, engine::Key::RightArrow, engine::Key::Return}) {
            // The row is selected before the field takes the focus, so both could claim the next
            // key.
            menu().setCurrentSelect(content->findDeep(row)->get<Selectable>());
            field->focus();
            runFrames(2);
            ASSERT_TRUE(field->isFocused());
            typeKey(key);
            // An arrow leaves the field in use, so Return must end the typing. When the key was
            // Return itself the typing is over, and a second one would press the row.
            if (key != engine::Key::Return) {
                typeKey(engine::Key::Return);
            }
            EXPECT_FALSE(field->isFocused()) << row;
            EXPECT_NE(field->state(), engine::WidgetState::Selected) << row;
            EXPECT_EQ(selected(), row);
            EXPECT_EQ(session.twitchOn, votingWas) << row << " " << static_cast<int>(key);
            EXPECT_EQ(session.twitchVoteDuration, durationWas) << row << " " << static_cast<int>(key);
        }
    }
    // With the field done, Return presses the row again.
    menu().setCurrentSelect(content->findDeep("TwitchOnButton")->get<Selectable>());
    typeKey(engine::Key::Return);
    // The same key now switches the setting, which shows that the row does answer Return and that
    // it was the field that kept it away before.
    EXPECT_NE(session.twitchOn, votingWas);
}

}  // namespace
}  // namespace gorvanth
