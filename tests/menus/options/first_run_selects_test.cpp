// A new player's first start on a computer: the controller and screen selects, and the confirmation of the screen
// size that takes itself back after ten seconds.
#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/io/files.h"
#include "engine/ui/rect_node.h"
#include "engine/window/screen.h"
#include "menus/options/options_menu_test.h"
#include "menus/options/settings_panel.h"
#include "menus/screens/logo_menu.h"
#include "menus/widgets/menu_button_helper.h"
#include "save/record_stream.h"
#include "save/save_load.h"
#include "save/settings_save_data.h"
#include "text/name_db.h"
#include "text/text_table.h"

namespace gorvanth {
namespace {

class FirstRunSelectsTest : public OptionsMenuTest {
protected:
    static std::string countdown() { return part(menu().yesNoScreen, "CountdownText")->get<Label>()->text; }

    /// A fresh data folder and no pad: the screen select is the first thing asked.
    void firstStart() {
        Screen::resolutions = {{1280, 720}, {1600, 900}, {1920, 1080}};
        openTitle({});
        ASSERT_TRUE(runUntil(
            [] {
                return gc && gc->menuGUI && gc->menuGUI->firstGraphicsSelect &&
                       gc->menuGUI->firstGraphicsSelect->activeSelf();
            },
            30s));
    }
};

TEST_F(FirstRunSelectsTest, WithoutAnAnswerTheScreenGoesBackToAWindowAndTheSelectStays) {
    firstStart();
    EXPECT_TRUE(menu().firstStartup);
    EXPECT_EQ(session().player1Controller, "Keyboard");
    EXPECT_EQ(selected(), "ControlBindingsButton");
    EXPECT_EQ(menu().resNum, 2) << "the last entry of the list";
    EXPECT_EQ(part(menu().firstGraphicsSelect, "ResolutionButton")->find("Text2")->get<Label>()->text, "1920x1080");
    EXPECT_TRUE(session().fullScreen);

    press(part(menu().firstGraphicsSelect, "DoneButtonGraphics"));
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_TRUE(Screen::fullScreen);
    ASSERT_TRUE(menu().yesNoScreen->activeSelf());
    EXPECT_EQ(menu().yesNoType, "ResolutionRevert");
    EXPECT_EQ(countdown(), "10");
    List<std::string> shown = {"10"};
    EXPECT_TRUE(runUntil(
        [&] {
            if (!menu().yesNoScreen->activeSelf()) {
                return true;
            }
            if (countdown() != shown[shown.size() - 1]) {
                shown.add(countdown());
            }
            return false;
        },
        12s));
    EXPECT_EQ(shown, (List<std::string>{"10", "9", "8", "7", "6", "5", "4", "3", "2", "1"}));
    EXPECT_EQ(Screen::width(), 1024);
    EXPECT_EQ(Screen::height(), 768);
    EXPECT_FALSE(Screen::fullScreen);
    EXPECT_TRUE(menu().firstGraphicsSelect->activeSelf()) << "another choice may be made";
    EXPECT_EQ(selected(), "DoneButtonGraphics");
    // Its rows say what the screen now is, a size that the list lacks included.
    const auto row = [](const char* name) {
        return part(menu().firstGraphicsSelect, name)->find("Text2")->get<Label>()->text;
    };
    EXPECT_EQ(row("ResolutionButton"), "1024x768");
    EXPECT_EQ(row("FullScreenButton"), options::onOffText(false));
    EXPECT_FALSE(session().fullScreen);
}

TEST_F(FirstRunSelectsTest, AfterTheScreenChangesSizeAStillPointerLightsNoAnswerUntilTheMouseMoves) {
    firstStart();
    press(part(menu().firstGraphicsSelect, "DoneButtonGraphics"));
    runFrames(2);
    const Ref<Node> yes = part(menu().yesNoScreen, "YesButton");
    const Ref<Node> no = part(menu().yesNoScreen, "NoButton");
    const Vec2 overYes = yes->get<RectNode>()->screenRect().center();
    press(no);
    ASSERT_EQ(Screen::width(), 1024);
    ASSERT_TRUE(menu().firstGraphicsSelect->activeSelf());
    // The pointer rests on Done, its place taken with the small screen's height; the window then grows under it and
    // reports the still pointer's new place, which lies over Yes.
    const Vec2 overDone =
        part(menu().firstGraphicsSelect, "DoneButtonGraphics")->get<RectNode>()->screenRect().center();
    engine::Input::post(engine::MouseMoveEvent{.position = overDone});
    runFrames(3);
    // The row shows the small window, which the list lacks; a step back reaches the list's largest size again.
    menu().PressedDecreaseResolution();
    press(part(menu().firstGraphicsSelect, "DoneButtonGraphics"));
    engine::Input::post(engine::MouseMoveEvent{.position = overYes, .placed = true});
    runFrames(3);
    ASSERT_TRUE(menu().yesNoScreen->activeSelf());
    EXPECT_EQ(selected(), "NoButton");
    EXPECT_FALSE(yes->get<MenuButtonHelper>()->mouseEnteredSlot) << "Return would answer No";
    EXPECT_TRUE(no->get<MenuButtonHelper>()->mouseEnteredSlot);
    // Moved again, the mouse lights the answer it is on.
    engine::Input::post(engine::MouseMoveEvent{.position = overYes + Vec2(1, 0)});
    runFrames(3);
    EXPECT_TRUE(yes->get<MenuButtonHelper>()->mouseEnteredSlot);
}

TEST_F(FirstRunSelectsTest, TheScreenSelectIsTitledItsRowsFillItAndItHidesTheTitlesButtons) {
    firstStart();
    runFrames(2);
    const Ref<Node> panel = menu().firstGraphicsSelect;
    EXPECT_EQ(part(panel, "TitleText")->get<Label>()->text, "- Graphics -");
    const Rect frame = panel->get<RectNode>()->screenRect();
    const Rect title = part(panel, "TitleText")->get<RectNode>()->screenRect();
    const float step = part(panel, "MonitorNumButton")->get<RectNode>()->screenRect().height;
    float highest = frame.y;
    float lowest = title.y;
    for (const char* name :
         {"MonitorNumButton", "FullScreenButton", "ResolutionButton", "ControlBindingsButton", "DoneButtonGraphics"}) {
        const Rect row = part(panel, name)->get<RectNode>()->screenRect();
        EXPECT_TRUE(row.y >= frame.y && row.max().y <= title.y && row.x >= frame.x && row.max().x <= frame.max().x)
            << name << " stands inside the panel, below its title";
        highest = std::max(highest, row.max().y);
        lowest = std::min(lowest, row.y);
    }
    EXPECT_LT(title.y - highest, step) << "no row's worth of the panel stands empty above the first row";
    EXPECT_LT(lowest - frame.y, 2 * step) << "below the last row only the line under the rows";
    // The title's buttons wait behind the select; none of them shows beside it.
    const Rect buttons = part(menu().node(), "MainButtons")->get<RectNode>()->screenRect();
    EXPECT_TRUE(buttons.y >= frame.y && buttons.max().y <= frame.max().y && buttons.x >= frame.x &&
                buttons.max().x <= frame.max().x);
}

TEST_F(FirstRunSelectsTest, YesKeepsTheScreenStoresTheSetUpAndGoesOnToTheTutorial) {
    firstStart();
    press(part(menu().firstGraphicsSelect, "ResolutionButton"));
    EXPECT_EQ(menu().resNum, 0);
    press(part(menu().firstGraphicsSelect, "DoneButtonGraphics"));
    ASSERT_TRUE(runUntil([] { return countdown() == "3"; }, 10s));
    press(part(menu().yesNoScreen, "YesButton"));
    EXPECT_TRUE(countdown().empty());
    runFrames(3);
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_FALSE(menu().firstGraphicsSelect->activeSelf());
    EXPECT_TRUE(fileExists(gc->MyDataPath() + "/TechSettings.dat"));
    EXPECT_TRUE(runUntil([] { return gc->loadComplete && gc->levelType == "Tutorial"; }, 30s));
}

TEST_F(FirstRunSelectsTest, ThePlayerAnswersWithTheKeyboardAndWithTheMouse) {
    firstStart();
    // Down from the key bindings, past the screen's rows, to "Done", and Return asks the question.
    for (const char* row : {"ResolutionButton", "FullScreenButton", "MonitorNumButton", "DoneButtonGraphics"}) {
        tap(engine::Key::DownArrow);
        EXPECT_EQ(selected(), row);
    }
    tap(engine::Key::Return);
    ASSERT_TRUE(menu().yesNoScreen->activeSelf()) << "the question is asked";
    EXPECT_EQ(countdown(), "10");
    {
        // The count can be read: its line stands clear of the question's, both centred in their own spaces.
        const auto band = [](std::string_view name) {
            const Ref<Node> label = part(menu().yesNoScreen, name);
            const float half = label->get<Label>()->shownSize().y / 2;
            return std::pair{middleOf(label).y - half, middleOf(label).y + half};
        };
        EXPECT_LT(band("CountdownText").second, band("Text").first);
    }
    tap(engine::Key::UpArrow);
    EXPECT_EQ(selected(), "NoButton") << "the steps stay inside the question";
    // No is the default answer: Return takes it and the select stays for another choice.
    tap(engine::Key::Return);
    EXPECT_FALSE(menu().yesNoScreen->activeSelf());
    EXPECT_TRUE(menu().firstGraphicsSelect->activeSelf());
    EXPECT_EQ(selected(), "DoneButtonGraphics");
    tap(engine::Key::Return);
    ASSERT_TRUE(menu().yesNoScreen->activeSelf()) << "Return on Done asks again";
    tap(engine::Key::LeftArrow);
    EXPECT_EQ(selected(), "YesButton");
    tap(engine::Key::RightArrow);
    EXPECT_EQ(selected(), "NoButton");

    // The mouse: a press and a release on "Yes".
    engine::Input::post(engine::MouseMoveEvent{.position = middleOf(part(menu().yesNoScreen, "YesButton"))});
    runFrames(2);
    mouseButton(0, true);
    runFrames(2);
    mouseButton(0, false);
    EXPECT_TRUE(runUntil([] { return !menu().firstGraphicsSelect->activeSelf(); }, 2s));
    EXPECT_TRUE(fileExists(gc->MyDataPath() + "/TechSettings.dat"));
    EXPECT_TRUE(runUntil([] { return gc->loadComplete && gc->levelType == "Tutorial"; }, 30s));
}

TEST_F(FirstRunSelectsTest, TheControllerSelectLeadsToTheScreenSelectAndTheKeyboardIsSetUpAfresh) {
    firstStart();
    menu().CloseYesNoScreen();
    setActiveIfPresent(menu().firstGraphicsSelect, false);
    menu().OpenFirstControllerSelect();
    const Ref<Node> panel = menu().firstControllerSelect;
    EXPECT_EQ(part(panel, "KeyboardButton")->find("Text")->get<Label>()->text, "Keyboard");
    session().joystickAssignments = {0, 1, 2, 3, 3};
    press(part(panel, "KeyboardButton"));
    EXPECT_EQ(session().player1Controller, "Keyboard") << "the switch runs even from the keyboard";
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(menu().firstGraphicsSelect->activeSelf());

    setActiveIfPresent(menu().firstGraphicsSelect, false);
    menu().OpenFirstControllerSelect();
    press(part(panel, "GamepadButton"));
    EXPECT_EQ(session().player1Controller, "Gamepad");
    EXPECT_TRUE(menu().firstGraphicsSelect->activeSelf());
    EXPECT_TRUE(gc->saveLoad->savingTechSettings);
}

// Until the tutorial is done every start asks for the screen again, and the select then puts full screen on: its row
// shows so, whatever the start before chose.
TEST_F(FirstRunSelectsTest, AScreenSelectAskedAgainShowsTheFullScreenThatItApplies) {
    firstStart();
    press(part(menu().firstGraphicsSelect, "FullScreenButton"));
    ASSERT_FALSE(session().fullScreen);
    press(part(menu().firstGraphicsSelect, "DoneButtonGraphics"));
    press(part(menu().yesNoScreen, "YesButton"));
    ASSERT_TRUE(runUntil([] { return gc->loadComplete && gc->levelType == "Tutorial"; }, 30s));
    EXPECT_FALSE(Screen::fullScreen) << "a window, as chosen";

    restartProgram();
    firstStart();
    EXPECT_FALSE(menu().firstStartup);
    EXPECT_TRUE(session().fullScreen);
    EXPECT_EQ(part(menu().firstGraphicsSelect, "FullScreenButton")->find("Text2")->get<Label>()->text, "On");
    press(part(menu().firstGraphicsSelect, "DoneButtonGraphics"));
    EXPECT_TRUE(Screen::fullScreen);
}

// With a pad plugged in, the first start asks which controller player 1 uses; the keys answer it too.
TEST_F(FirstRunSelectsTest, TheKeysAnswerTheControllerSelectThatAPadBringsUp) {
    Screen::resolutions = {{1280, 720}, {1920, 1080}};
    engine::Input::post(engine::PadConnectedEvent{.padId = 7});
    openTitle({});
    ASSERT_TRUE(runUntil(
        [] {
            return gc && gc->menuGUI && gc->menuGUI->firstControllerSelect &&
                   gc->menuGUI->firstControllerSelect->activeSelf();
        },
        30s));
    EXPECT_EQ(selected(), "KeyboardButton");
    tap(engine::Key::DownArrow);
    EXPECT_EQ(selected(), "GamepadButton");
    tap(engine::Key::UpArrow);
    tap(engine::Key::Return);
    EXPECT_FALSE(menu().firstControllerSelect->activeSelf());
    EXPECT_EQ(session().player1Controller, "Keyboard");
    ASSERT_TRUE(menu().firstGraphicsSelect->activeSelf());
    EXPECT_EQ(selected(), "ControlBindingsButton");
    EXPECT_FALSE(menu().controlMapperCanvas->activeSelf()) << "the Return that chose opened nothing more";
}

// A pad player's first start: the pad's press chooses the pad and does nothing more, and the pad then steps down the
// screen select row by row, as the rows stand, to the question that it answers.
TEST_F(FirstRunSelectsTest, APadPlayerChoosesThePadAndStepsDownTheScreenSelect) {
    using engine::PadControl;
    constexpr int kPad = 7;
    const auto padTap = [this](PadControl control) { tapPad(kPad, control); };
    Screen::resolutions = {{1280, 720}, {1920, 1080}};
    engine::Input::post(engine::PadConnectedEvent{.padId = kPad});
    openTitle({});
    ASSERT_TRUE(runUntil(
        [] {
            return gc && gc->menuGUI && gc->menuGUI->firstControllerSelect &&
                   gc->menuGUI->firstControllerSelect->activeSelf();
        },
        30s));
    // The pad steps through the menus once the title's intro behind the select is over.
    ASSERT_TRUE(runUntil([] { return menu().logoMenu->finishedAnimation; }, 10s));
    padTap(PadControl::A);
    EXPECT_EQ(session().player1Controller, "Gamepad");
    ASSERT_TRUE(menu().firstGraphicsSelect->activeSelf());
    EXPECT_FALSE(menu().controlMapper2Canvas->activeSelf()) << "the press that chose the pad opened its bindings";
    EXPECT_EQ(selected(), "ControlBindingsButton");

    List<std::string> walked = {selected()};
    float above = middleOf(menu().curSelected->node()).y;
    while (selected() != "DoneButtonGraphics" && walked.size() < 6) {
        padTap(PadControl::DPadDown);
        const float y = middleOf(menu().curSelected->node()).y;
        EXPECT_LT(y, above) << selected() << " stands above the row the pad stepped down from";
        above = y;
        walked.add(selected());
    }
    EXPECT_EQ(walked, (List<std::string>{"ControlBindingsButton", "ResolutionButton", "FullScreenButton",
                                         "MonitorNumButton", "DoneButtonGraphics"}));
    padTap(PadControl::A);
    ASSERT_TRUE(menu().yesNoScreen->activeSelf());
    padTap(PadControl::DPadLeft);
    EXPECT_EQ(selected(), "YesButton");
    padTap(PadControl::A);
    EXPECT_TRUE(runUntil([] { return gc->loadComplete && gc->levelType == "Tutorial"; }, 30s));
}

// A player who has the players' translations on meets a first start again once the technical settings are gone. The
// screen select opens before the fan files are read, and then speaks their words like the rest of the game.
class FanTranslatedFirstRunTest : public FirstRunSelectsTest {
protected:
    // The fan texts belong to the program, as it reads them once; the next test's start must read its own.
    ~FanTranslatedFirstRunTest() override { NameDB::gotFanTranslations = false; }

    static std::string fan(std::string_view english) { return "[" + std::string(english) + "]"; }

    /// A fan file that words every text of the interface table as its English in brackets, and settings that have
    /// the players' translations on.
    static void translateInBrackets() {
        std::string records = "STRING_ID,English,Translation\n";
        const TextTable& interface = nameTables().InterfaceNames;
        for (int row = 0; row < interface.Rows.size(); ++row) {
            std::string quoted;
            for (const char each : fan(interface.Rows[row]._English)) {
                quoted += each == '"' ? std::string("\"\"") : std::string(1, each);
            }
            records += interface.rowNames()[row] + ",," + '"' + quoted + '"' + "\n";
        }
        writeFile(engine::dataFolder() + "/Localization/QDX Names - InterfaceNameDB.csv", records);
        const Shared<SettingsSaveData> settings = SettingsSaveData::Defaults(false);
        settings->fanTranslationsOn = true;
        writeFile(engine::dataFolder() + "/CloudData/GameSettings.dat", writeRecordStream(settings));
    }

    static std::string textOf(const Ref<Node>& panel, std::string_view row, std::string_view child = "Text") {
        return part(panel, row)->find(child)->get<Label>()->text;
    }
};

// A player who has the players' translations on meets a first start again once the technical settings are gone. The
// first select opens before the fan files are read, and then speaks their words like the rest of the game.
TEST_F(FanTranslatedFirstRunTest, WithThePlayersTranslationsOnTheScreenSelectSpeaksTheirWords) {
    translateInBrackets();
    firstStart();
    runFrames(2);
    const Ref<Node> panel = menu().firstGraphicsSelect;
    EXPECT_EQ(part(panel, "TitleText")->get<Label>()->text, "- " + fan("Graphics") + " -");
    for (const char* row :
         {"MonitorNumButton", "FullScreenButton", "ResolutionButton", "ControlBindingsButton", "DoneButtonGraphics"}) {
        const std::string caption = textOf(panel, row);
        EXPECT_TRUE(caption.starts_with("[") && caption.ends_with("]")) << row << ": " << caption;
    }
    EXPECT_EQ(textOf(panel, "FullScreenButton", "Text2"), fan("On"));
}

}  // namespace
}  // namespace gorvanth
