// The keyboard on the pause menu: the arrow keys step through its rows and Return presses the selected one.
#include "core/game_controller.h"
#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/ui/widgets/selectable.h"
#include "menus/menu_gui.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

class MenuKeysTest : public GameTest {
protected:
    static MenuGUI& menu() { return *gc->menuGUI; }
    static std::string selected() { return menu().curSelected ? menu().curSelected->node()->name : std::string(); }

    void typeKey(engine::Key key) {
        engine::Input::post(engine::KeyEvent{.key = key, .down = true});
        runFrames(2);
        engine::Input::post(engine::KeyEvent{.key = key, .down = false});
        runFrames(2);
    }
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
    while (selected() != "SettingsButton" && selected() != "Quit") {
        const std::string before = selected();
        typeKey(engine::Key::DownArrow);
        ASSERT_NE(selected(), before) << "the rows go on down to the settings";
    }
    // On a floor that entry leads back to the title, after a question.
    ASSERT_EQ(selected(), "SettingsButton");
    typeKey(engine::Key::Return);
    ASSERT_EQ(menu().yesNoType, "QuitToMainMenu");
    typeKey(engine::Key::LeftArrow);
    EXPECT_EQ(selected(), "YesButton");
    typeKey(engine::Key::Return);
    EXPECT_TRUE(runUntil([] { return gc->menuGUI && gc->menuGUI->titleScreen && gc->menuGUI->onMenu; }, 30s))
        << "back on the title";
}

}  // namespace
}  // namespace gorvanth
