// The graphics panel: the display's resolution list, full screen and displays, lighting, and the rows that only
// show how the game runs.
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data_big.h"
#include "engine/io/preferences.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widgets/button.h"
#include "engine/window/game_window.h"
#include "engine/window/screen.h"
#include "menus/menu_gui.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

// Drives the graphics panel by calling its buttons' click handlers and comparing what the rows
// show with the session and the static Screen state. Each test starts on the title and then opens
// the panel through the settings hub. Tests that need their own resolution list set it before
// opening, because the current entry is looked up by then. A chosen size or full screen state
// reaches Screen when the panel closes, while a change of display takes effect with the panel
// still open.
class SettingsGraphicsTest : public GameTest {
protected:
    static MenuGUI& menu() { return *gc->menuGUI; }
    static SessionDataBig& session() { return *gc->sessionDataBig; }
    // Calls the handler directly, with no pointer event or frame in between, so a test can check
    // the result on the next line.
    static void press(std::string_view button) { findBelow(menu().node(), button)->get<Button>()->onClick(); }
    static std::string valueOf(std::string_view row) {
        return findBelow(menu().settingsGraphicsContent, row)->find("Text2")->get<Label>()->text;
    }

    // A failed ASSERT here returns from this helper only; the calling test runs on.
    void openGraphics() {
        press("SettingsButton");
        press("GraphicsButton");
        ASSERT_TRUE(menu().settingsGraphics->activeSelf());
    }

    // Screen's lists are static and outlive the test, so a replaced resolution list or a second
    // display would carry over into the next one.
    void TearDown() override {
        Screen::resolutions = {{1280, 720}, {1600, 900}, {1920, 1080}};
        Screen::monitorCount = 1;
        Screen::nativeSizes = {{1920, 1080}};
        GameTest::TearDown();
    }
};

TEST_F(SettingsGraphicsTest, TheResolutionListWrapsAndTheLaterOfTwoEqualEntriesIsTaken) {
    startOnTitle();
    const Resolution now{Screen::width(), Screen::height()};
    // The current size stands at indices 1 and 2, so a resNum of 2 can only come from taking the
    // later match.
    Screen::resolutions = {{640, 480}, now, now, {2560, 1440}};
    openGraphics();
    EXPECT_EQ(menu().resNum, 2);
    EXPECT_EQ(valueOf("ResolutionButton"), fmt::format("{}x{}", now.width, now.height));
    // From index 2 the presses go to 3 and then wrap to 0; the decrease wraps back from 0 to 3.
    press("ResolutionButton");
    EXPECT_EQ(valueOf("ResolutionButton"), "2560x1440");
    press("ResolutionButton");
    EXPECT_EQ(valueOf("ResolutionButton"), "640x480");
    menu().PressedDecreaseResolution();
    EXPECT_EQ(valueOf("ResolutionButton"), "2560x1440");
    EXPECT_EQ(Screen::width(), now.width) << "nothing is applied before the close";
}

TEST_F(SettingsGraphicsTest, ClosingAppliesTheChosenSizeAndFullScreen) {
    startOnTitle();
    Screen::resolutions = {{Screen::width(), Screen::height()}, {1024, 768}};
    openGraphics();
    press("ResolutionButton");
    const bool wasFull = session().fullScreen;
    press("FullScreenButton");
    EXPECT_EQ(valueOf("FullScreenButton"), wasFull ? "Off" : "On");
    press("DoneButtonGraphics");
    EXPECT_EQ(Screen::width(), 1024);
    EXPECT_EQ(Screen::height(), 768);
    EXPECT_EQ(Screen::fullScreen, !wasFull);
}

TEST_F(SettingsGraphicsTest, TheNextStartOpensTheWindowAtTheSizeAndFullScreenStateAppliedLast) {
    startOnTitle();
    const engine::WindowOptions untouched =
        engine::withRememberedShape({.width = 1280, .height = 720, .fullScreen = false});
    EXPECT_EQ(untouched.width, 1280) << "nothing asked for yet";
    EXPECT_EQ(untouched.height, 720);
    EXPECT_FALSE(untouched.fullScreen);
    Screen::resolutions = {{Screen::width(), Screen::height()}, {1024, 768}};
    openGraphics();
    press("ResolutionButton");
    const bool full = !session().fullScreen;
    press("FullScreenButton");
    press("DoneButtonGraphics");
    // The defaults passed in differ from the applied state in width, height and full screen, so
    // matching values must come from what was remembered.
    const engine::WindowOptions next = engine::withRememberedShape({.width = 1280, .height = 720, .fullScreen = !full});
    EXPECT_EQ(next.width, 1024);
    EXPECT_EQ(next.height, 768);
    EXPECT_EQ(next.fullScreen, full);
}

TEST_F(SettingsGraphicsTest, AStoredChoiceBeyondTheListShowsTheScreenAndAppliesNothing) {
    startOnTitle();
    Screen::resolutions = {{3000, 2000}};
    openGraphics();
    // The list has one entry, so index 7 lies past its end: the row falls back to the screen's own
    // size, and closing leaves the width alone.
    menu().resNum = 7;
    menu().SetResolutionText();
    EXPECT_EQ(valueOf("ResolutionButton"), fmt::format("{}x{}", Screen::width(), Screen::height()));
    const int width = Screen::width();
    menu().CloseSettingsGraphics();
    EXPECT_EQ(Screen::width(), width);
}

TEST_F(SettingsGraphicsTest, LightingCyclesAndANewOneReloadsTheTitleWithTheHubOpen) {
    startOnTitle();
    openGraphics();
    std::vector<std::string> shown;
    for (int step = 0; step < 3; ++step) {
        press("LightingButton");
        shown.push_back(valueOf("LightingButton"));
    }
    // The row shows "Medium" where the session stores "Med", so the two loops expect different
    // words.
    EXPECT_EQ(shown, (std::vector<std::string>{"Medium", "None", "Full"}));
    std::vector<std::string> down;
    for (int step = 0; step < 3; ++step) {
        menu().PressedDecreaseLightingType();
        down.push_back(session().lightingType);
    }
    EXPECT_EQ(down, (std::vector<std::string>{"None", "Med", "Full"}));
    // The loops end on "Full", where they began; one more step leaves a changed value, which makes
    // closing reload the title.
    menu().PressedDecreaseLightingType();
    EXPECT_EQ(session().lightingType, "None");
    press("DoneButtonGraphics");
    ASSERT_TRUE(runUntil([] { return titleIsShowing() && menu().settings->activeSelf(); }, 30s));
    EXPECT_EQ(session().lightingType, "None");
}

// The page scrolls as far as its last row and no further: under "Done" there is no blank row to scroll to.
TEST_F(SettingsGraphicsTest, ThePageEndsAtItsLastRow) {
    startOnTitle();
    openGraphics();
    const Rect content = menu().settingsGraphicsContent->get<RectNode>()->screenRect();
    const Rect done = findBelow(menu().settingsGraphicsContent, "DoneButtonGraphics")->get<RectNode>()->screenRect();
    const Rect first = findBelow(menu().settingsGraphicsContent, "ResolutionButton")->get<RectNode>()->screenRect();
    // Screen y grows upward, so the upper row's y minus the lower one's gives a positive row step.
    // With a step of 40, "Done" must stand less than 20 above the content's bottom edge and at
    // most 1 below it.
    const float row =
        first.y - findBelow(menu().settingsGraphicsContent, "FullScreenButton")->get<RectNode>()->screenRect().y;
    ASSERT_GT(row, 0);
    EXPECT_LT(done.y - content.y, row / 2) << "blank space under the last row";
    EXPECT_GE(done.y - content.y, -1) << "the last row stands inside the content";
}

TEST_F(SettingsGraphicsTest, VSyncStaysOffTheCursorRowShowsItsStateAndDisplaysWrap) {
    startOnTitle();
    openGraphics();
    press("VSyncButton");
    EXPECT_EQ(valueOf("VSyncButton"), "Off");
    ASSERT_FALSE(session().softwareCursor);
    EXPECT_EQ(valueOf("SoftwareCursorButton"), "Off");
    press("SoftwareCursorButton");
    EXPECT_TRUE(session().softwareCursor);
    EXPECT_EQ(valueOf("SoftwareCursorButton"), "On");
    press("SoftwareCursorButton");
    EXPECT_EQ(valueOf("SoftwareCursorButton"), "Off");

    press("MonitorNumButton");
    EXPECT_EQ(valueOf("MonitorNumButton"), "1") << "one display: nothing changes";
    Screen::monitorCount = 2;
    // Sizes are listed in display order, so the second display brings 1280x1024.
    Screen::nativeSizes = {{1920, 1080}, {1280, 1024}};
    press("MonitorNumButton");
    EXPECT_EQ(valueOf("MonitorNumButton"), "2");
    // The stored display counts from 0 and the row from 1: display "2" is saved as 1.
    EXPECT_EQ(prefs::getInt(Screen::kMonitorPreference, 0), 1);
    // The window takes the new display's size during the following frames, not within the press.
    runFrames(2);
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(Screen::height(), 1024);
    press("MonitorNumButton");
    EXPECT_EQ(valueOf("MonitorNumButton"), "1");
}

}  // namespace
}  // namespace gorvanth
