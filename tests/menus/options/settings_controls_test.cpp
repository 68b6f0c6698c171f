// The control setup panel: its cycles, player 1's switch between keyboard and pad with the pad list that follows it,
// the key-binding windows, the reloads that its close asks for, and the old key list's prompts.
#include <functional>

#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data_big.h"
#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/input/input_player.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/ui_events.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/selectable.h"
#include "menus/menu_gui.h"
#include "menus/options/control_mapper.h"
#include "menus/options/options_menu_test.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

using engine::ControllerType;

// Plays the control setup panel and the windows it opens, with keys, simulated pad events and
// direct menu calls. The state under test is shared: the session holds the settings, the menu
// keeps copies of some of them, and the input mapper holds the bindings. Some changes on the title
// rebuild it, which replaces the game controller, so those tests wait with runUntil and look their
// nodes up again afterwards. Loops that step through a window are bounded, and an assertion after
// them tells whether the target was reached.
class SettingsControlsTest : public OptionsMenuTest {
protected:
    // Expected texts are fetched by key, so a check compares with the language that the running
    // edition shows.
    static std::string text(std::string_view key) { return gc->nameDB->GetName(key, "Interface"); }

    // Needs the title or the pause menu to be up. On the pause menu the hub stands behind
    // ReadThisButton, as SettingsButton asks to quit there.
    void openControls() {
        press(menu().titleScreen ? "SettingsButton" : "ReadThisButton");
        press("ControlSetupButton");
        ASSERT_TRUE(menu().controlSetup->activeSelf());
    }

    // Reads the first binding of the first player's keyboard map. A missing map and an action
    // without a key both give "(none)".
    static std::string boundTo(std::string_view action) {
        const engine::ControllerMap* map = engine::InputMapper::player(0).map(ControllerType::Keyboard);
        const engine::Binding* binding = map ? map->firstBinding(action) : nullptr;
        return binding ? binding->element : std::string("(none)");
    }
};

TEST_F(SettingsControlsTest, TheControllerRowsArrowsLeaveItsCaptionAndValueReadable) {
    startOnTitle();
    openControls();
    const Ref<Node> row = part("ControllerTypeButton");
    for (const char* arrow : {"Button", "Button2"}) {
        ASSERT_TRUE(row->find(arrow)->activeInHierarchy()) << arrow;
        // The arrow itself is drawn at about the size of the text, not shrunk to a dot between the button's margins.
        const Ref<Label> sign = row->find(arrow)->find("Text")->get<Label>();
        // With a font size of 40, the arrow must be drawn at 30 or more.
        EXPECT_GE(sign->shownFontSize(), 0.75F * sign->fontSize) << arrow;
        const Rect box = row->find(arrow)->get<RectNode>()->screenRect();
        for (const char* text : {"Text", "Text2"}) {
            const Rect shown = row->find(text)->get<RectNode>()->screenRect();
            // The label's width is in layout units and is scaled by the row's height on screen
            // over its height in units: 120 units in a rect of 40 units that covers 30 pixels make
            // 90 pixels.
            const float letters = row->find(text)->get<Label>()->shownSize().x * shown.height /
                                  row->find(text)->get<RectNode>()->size().y;
            // The letters stand at the left of the caption and at the right of the value.
            const float from = std::string_view(text) == "Text" ? shown.x : shown.max().x - letters;
            // The arrow must end before the letters begin or begin after they end. With letters 90
            // pixels wide from 200, it has to stop by 200 or start at 290.
            EXPECT_TRUE(box.max().x <= from || box.x >= from + letters) << arrow << " over " << text;
        }
    }
}

TEST_F(SettingsControlsTest, RowsCycleBothWaysAndAValueOutsideTheCycleStays) {
    startOnTitle();
    openControls();
    EXPECT_EQ(selected(), "ControllerTypeButton");
    EXPECT_EQ(menu().curNumChoices, 16);
    EXPECT_EQ(valueOf("ControllerTypeButton"), "Keyboard");
    EXPECT_EQ(valueOf("CameraSpeedKeyboardButton"), "Normal");
    EXPECT_EQ(valueOf("VibrationG1Button"), "High");
    EXPECT_FALSE(part("ButtonImagesG2Button")->activeSelf()) << "the desktop has one glyph row";

    // Keyboard camera speed: 0.1, 0.3, 0, 0.025.
    const std::pair<float, const char*> speeds[] = {{0.3F, "Fast"}, {0, "DontFollowTarget"}, {0.025F, "Slow"}};
    // The row starts at 0.1, so three presses visit the other three values and leave it on 0.025,
    // away from the default that the reset below must restore.
    for (const auto& [speed, key] : speeds) {
        press("CameraSpeedKeyboardButton");
        EXPECT_EQ(session().cameraSpeedKeyboard, speed);
        EXPECT_EQ(valueOf("CameraSpeedKeyboardButton"), text(key));
    }
    // 0.2 is none of the cycle's values, so neither direction finds a place to step from. The
    // label still reads Slow, from the default of 0.025.
    session().cameraSpeedG2 = 0.2F;
    menu().PressedIncreaseCameraSpeedG2();
    menu().PressedDecreaseCameraSpeedG2();
    EXPECT_EQ(session().cameraSpeedG2, 0.2F);
    EXPECT_EQ(valueOf("CameraSpeedG2Button"), "Slow") << "the text is left as it was";

    struct Vibration {
        int from;
        bool right;
        int to;
    };
    // The ends wrap round, 100 up to 0 and 0 down to 100, while 50 down gives 0.
    for (const Vibration& row : {Vibration{100, true, 0}, Vibration{0, false, 100}, Vibration{50, false, 0}}) {
        session().vibrationG3 = row.from;
        row.right ? menu().PressedIncreaseVibrationG3() : menu().PressedDecreaseVibrationG3();
        EXPECT_EQ(session().vibrationG3, row.to) << row.from;
    }
    // The two directions are not mirror images here: up from Xbox lands on Recommended, but down
    // from Recommended lands on NintendoSwitch.
    session().buttonImagesG1 = "Xbox";
    menu().PressedIncreaseButtonImagesG1();
    EXPECT_EQ(session().buttonImagesG1, "Recommended");
    session().buttonImagesG1 = "Xbox360";
    menu().PressedDecreaseButtonImagesG1();
    EXPECT_EQ(session().buttonImagesG1, "Recommended");
    menu().PressedDecreaseButtonImagesG1();
    EXPECT_EQ(session().buttonImagesG1, "NintendoSwitch");
    EXPECT_EQ(menu().buttonImagesG1Setting, "NintendoSwitch");

    // By now all four values checked below differ from their defaults: 0.025, 0.2, 0 and
    // NintendoSwitch.
    press("ResetDefaultsButtonControlSetup");
    EXPECT_EQ(session().cameraSpeedKeyboard, 0.1F);
    EXPECT_EQ(session().cameraSpeedG2, 0.025F);
    EXPECT_EQ(session().vibrationG3, 100);
    EXPECT_EQ(session().buttonImagesG1, "Recommended");
}

TEST_F(SettingsControlsTest, PlayerOneTakingUpAPadMovesThePadListAlongAndTheTitleComesBackOnThePanel) {
    startOnTitle();
    openControls();
    // Once player 1 takes a pad, each entry after the first takes the value of the next one and
    // the last keeps its own: 0, 1, 2, 3 become 1, 2, 3, 3.
    session().joystickAssignments = {0, 0, 1, 2, 3};
    press("ControllerTypeButton");
    EXPECT_EQ(session().player1Controller, "Gamepad");
    EXPECT_EQ(session().player2Controller, "Gamepad");
    EXPECT_EQ(session().joystickAssignments, (List<int>{0, 1, 2, 3, 3}));
    EXPECT_EQ(valueOf("ControllerTypeButton"), "Gamepad");
    // The condition looks up the menu afresh at each try, because the rebuilt title has new nodes.
    // Nodes taken before the switch must not be used after it.
    ASSERT_TRUE(runUntil([] { return titleIsShowing() && menu().controlSetup->activeSelf(); }, 30s))
        << "the title is built again for the new controller, with the panel open";
    EXPECT_EQ(session().player1Controller, "Gamepad");

    // The list is set by hand again so that the way back starts from known numbers. Each entry now
    // takes the value of the one before it, which turns 1, 2, 3, 3 back into 0, 1, 2, 3.
    session().joystickAssignments = {0, 1, 2, 3, 3};
    menu().IncreaseControllerType();
    EXPECT_EQ(session().player1Controller, "Keyboard");
    EXPECT_EQ(session().joystickAssignments, (List<int>{0, 0, 1, 2, 3}));

    // Before the tutorial is done the list stays, and nothing reloads.
    ASSERT_TRUE(runUntil([] { return titleIsShowing() && menu().controlSetup->activeSelf(); }, 30s));
    // Changed only after the second rebuild is over, so that the flag is set on the session that
    // the next steps use.
    session().finishedTutorial = false;
    // The first step leads to the pad and the second back to the keyboard. The list is filled in
    // between them, so the check covers the way back, which would have shifted it above.
    menu().IncreaseControllerType();
    session().joystickAssignments = {0, 1, 2, 3, 3};
    menu().IncreaseControllerType();
    EXPECT_EQ(session().joystickAssignments, (List<int>{0, 1, 2, 3, 3}));
}

TEST_F(SettingsControlsTest, APadServesOnePlayerExceptThatPlayerTwoSharesWithAKeyboardPlayerOne) {
    startOnTitle();
    struct Case {
        std::string playerOne;
        List<int> before;
        List<int> after;
    };
    // The first entry belongs to player 1 and the second to player 2. A pad that is held twice is
    // taken from the later player, whose entry becomes 5, and 5 itself may repeat. The second row
    // keeps its double 0 because player 1 is on the keyboard; in the third it is player 3 who
    // holds player 1's pad, so that one is taken away.
    const Case cases[] = {
        {"Gamepad", {0, 0, 1, 5, 5}, {0, 5, 1, 5, 5}},
        {"Keyboard", {0, 0, 1, 5, 5}, {0, 0, 1, 5, 5}},
        {"Keyboard", {0, 1, 0, 5, 5}, {0, 1, 5, 5, 5}},
    };
    for (const Case& row : cases) {
        // The menu's own copy of the controller type decides the outcome: the first two cases
        // differ in nothing else.
        menu().player1Controller = row.playerOne;
        session().joystickAssignments = row.before;
        menu().SetJoystickAssignments();
        EXPECT_EQ(session().joystickAssignments, row.after) << row.playerOne;
    }
}

TEST_F(SettingsControlsTest, DuringARunTheControllerStaysAndTheCoopPadWindowIsRefused) {
    startInArena();
    // Set by hand, as it is the started run that makes the panel refuse the change.
    session().startedGame = true;
    menu().OpenMainMenu();
    openControls();
    press("ControllerTypeButton");
    EXPECT_EQ(session().player1Controller, "Keyboard");
    EXPECT_EQ(menu().notificationType, "CantChangeControls");
    press("OKButton");
    EXPECT_EQ(selected(), "ControllerTypeButton");
    // Switched on only after the first refusal, so each of the two refusals is seen with its own
    // notification.
    gc->coopMode = true;
    press("ControlSetup3Button");
    EXPECT_EQ(menu().notificationType, "CantChangeControls2");
    EXPECT_FALSE(menu().controlMapper2Canvas->activeSelf());
}

TEST_F(SettingsControlsTest, TheKeyboardsBindingWindowIsWalkedWithTheArrowsAndARowIsBoundWithReturn) {
    startOnTitle();
    openControls();
    press("ControlSetup2Button");
    ASSERT_TRUE(menu().controlMapperCanvas->activeSelf());
    const std::string first = selected();
    // A selection left on the panel behind the window would send the arrows to the wrong rows, so
    // the selected widget must be a child of the window's canvas.
    ASSERT_TRUE(menu().curSelected->node()->isChildOf(menu().controlMapperCanvas)) << first;
    EXPECT_EQ(menu().curSelected->state(), engine::WidgetState::Selected) << "the window opens on its first row, lit";
    tap(Key::DownArrow);
    EXPECT_NE(selected(), first) << "the first arrow steps on from there";
    EXPECT_EQ(menu().curSelected->state(), engine::WidgetState::Selected) << "the selected row is lit";
    // Down to the interact row, which Return sets waiting for its key.
    for (int step = 0; step < 40 && selected() != "InteractKInputGridButton"; ++step) {
        tap(Key::DownArrow);
    }
    // The loop gives up after 40 steps, so a row that cannot be reached fails here instead of
    // hanging the test.
    ASSERT_EQ(selected(), "InteractKInputGridButton");
    tap(Key::Return);
    EXPECT_EQ(boundTo("InteractK"), "E") << "the Return that chose the row binds nothing";
    tap(Key::G);
    EXPECT_EQ(boundTo("InteractK"), "G");
    // No row is waiting any more, so this Escape closes the window; during a wait it would only
    // end the wait.
    tap(Key::Escape);
    EXPECT_FALSE(menu().controlMapperCanvas->activeSelf());
    EXPECT_EQ(selected(), "ControlSetup2Button") << "the selection is back on the row that opened the window";
    tap(Key::DownArrow);
    EXPECT_NE(selected(), "ControlSetup2Button") << "and the arrows go on from there";
}

TEST_F(SettingsControlsTest, AKeyBoundInTheWindowTakesTheActionAndKeepsItAfterARestart) {
    startOnTitle();
    openControls();
    press("ControlSetup2Button");
    ASSERT_TRUE(menu().controlMapperCanvas->activeSelf());
    EXPECT_TRUE(part(menu().controlMapperCanvas, "Window")->activeSelf());
    EXPECT_EQ(part(menu().controlMapper, "TitleText")->get<Label>()->text, "Keyboard Controls");
    EXPECT_EQ(part(menu().controlMapper, "InteractKInputGridLabel")->get<Label>()->text, "Interact");
    const Ref<Node> interact = part(menu().controlMapper, "InteractKInputGridButton");
    EXPECT_EQ(interact->find("Text")->get<Label>()->text, "E");
    // The test rests on F belonging to another action at first; otherwise the move of the key
    // further down would prove nothing.
    ASSERT_EQ(boundTo("UseHealthK"), "F");

    // Escape has two meanings here. With a row waiting it gives up the wait and leaves both the
    // binding and the window as they were.
    press(interact);
    tap(Key::Escape);
    EXPECT_EQ(boundTo("InteractK"), "E") << "Escape gives up";
    EXPECT_TRUE(menu().controlMapperCanvas->activeSelf());
    press(interact);
    // A key serves one action at a time: binding F to InteractK leaves UseHealthK with nothing,
    // and both rows must show it.
    tap(Key::F);
    EXPECT_EQ(boundTo("InteractK"), "F");
    EXPECT_EQ(boundTo("UseHealthK"), "(none)") << "the key moved from the action that had it";
    EXPECT_EQ(part(menu().controlMapper, "UseHealthKInputGridButton")->find("Text")->get<Label>()->text, text("None"))
        << "and that action's row says that it has none";
    EXPECT_EQ(interact->find("Text")->get<Label>()->text, "F");

    tap(Key::Escape);
    EXPECT_FALSE(menu().controlMapperCanvas->activeSelf());
    runFrames(2);
    EXPECT_TRUE(menu().controlSetup->activeSelf()) << "Escape closed the window only";
    EXPECT_FALSE(part(menu().controlSetup, "ControlSetup2")->activeSelf());

    // The game is started afresh, so the binding has to come from what was kept and not from the
    // window that set it.
    startInArena();
    EXPECT_EQ(boundTo("InteractK"), "F");
    // Goes beyond the stored name of the key: a real key event has to reach the action through the
    // map. It is posted as down and up separately so that the action can be seen held in between.
    Input::post(KeyEvent{.key = Key::F, .down = true});
    runFrames(2);
    EXPECT_TRUE(engine::InputMapper::player(0).buttonHeld("InteractK"));
    // The key is released again so that it does not stay down for whatever runs next.
    Input::post(KeyEvent{.key = Key::F, .down = false});
    runFrames(2);
}

// A row that waits for its key or button says so in a line of its own, which stands clear of the rows and of Done,
// and tells how to keep the old one; the line is empty again once the wait ends.
TEST_F(SettingsControlsTest, AWaitingRowSaysWhatItWaitsForAndHowToKeepTheOldOne) {
    startOnTitle();
    openControls();
    // The window is a pointer to a member and is resolved after the opener has been pressed. The
    // last column is the key of the text expected during the wait.
    const struct {
        const char* opener;
        Ref<Node> MenuGUI::* window;
        const char* key;
    } windows[] = {{"ControlSetup2Button", &MenuGUI::controlMapper, "BindingWaitKey"},
                   {"ControlSetup3Button", &MenuGUI::controlMapper2, "BindingWaitButton"}};
    for (const auto& [opener, window, key] : windows) {
        // Adds the opener to each failure in this turn, as the same checks run for both windows.
        SCOPED_TRACE(opener);
        press(opener);
        const Ref<ControlMapper> mapper = (menu().*window)->get<ControlMapper>();
        ASSERT_TRUE(mapper->isOpen());
        const Ref<Label> wait = part(menu().*window, "WaitText")->get<Label>();
        EXPECT_EQ(wait->text, "");
        // Sets the first row waiting directly, without steering the selection to it; the text is
        // read one frame later.
        mapper->pressRow(0);
        runFrames(1);
        EXPECT_EQ(wait->text, gc->nameDB->GetName(key, "Interface"));
        const Rect line = wait->node()->get<RectNode>()->screenRect();
        for (const Ref<Button> button : (menu().*window)->getAllInChildren<Button>()) {
            EXPECT_FALSE(button->node()->get<RectNode>()->screenRect().overlaps(line)) << button->node()->name;
        }
        // This ends the wait but leaves the window open. It has to be left as well before the loop
        // presses the next opener on the panel behind it.
        tap(Key::Escape);
        EXPECT_EQ(wait->text, "") << "the wait is over";
        mapper->leave();
        runFrames(2);
    }
}

TEST_F(SettingsControlsTest, ThePadWindowOnTheTitleReloadsItAsThePanelClosesAndStartsAtPlayerTwo) {
    startOnTitle();
    openControls();
    press("ControlSetup3Button");
    ASSERT_TRUE(menu().controlMapper2Canvas->activeSelf());
    const Ref<ControlMapper> window = menu().controlMapper2->get<ControlMapper>();
    // Players are counted from 0 here, so 1 means player 2, the first one who can hold a pad while
    // player 1 uses the keyboard.
    EXPECT_EQ(window->editedPlayer, 1) << "player 1 is on the keyboard";
    EXPECT_FALSE(part(menu().controlMapper2, "Player0Button")->activeSelf());
    // Player 2's button moves into the place of player 1's hidden one, so the row of buttons
    // starts without a gap.
    EXPECT_EQ(part(menu().controlMapper2, "Player1Button")->localPosition(),
              part(menu().controlMapper2, "Player0Button")->localPosition());
    menu().CloseControlSetup3();
    EXPECT_EQ(selected(), "ControlSetup3Button");
    // Closing the window alone does not reload; the reason is set when the panel closes.
    press("DoneButtonControlSetup");
    EXPECT_EQ(selected(), "ControlSetupButton");
    EXPECT_EQ(session().quitToMainMenuReason, "ChangeButtonImages");
    // The rebuilt title comes back on the hub, since the panel was closed before the reload.
    ASSERT_TRUE(runUntil([] { return titleIsShowing() && menu().settings->activeSelf(); }, 30s));
}

TEST_F(SettingsControlsTest, OpenedAgainThePadWindowKeepsEachPlayersButtonInAPlaceOfItsOwn) {
    startOnTitle();
    openControls();
    const auto place = [](int player) {
        return part(menu().controlMapper2, fmt::format("Player{}Button", player))->localPosition();
    };
    // Both places are taken before the first opening, because opening the window moves the
    // buttons.
    const Vec3 firstPlace = place(0);
    const Vec3 lastPlace = place(2);
    // Call the four places A, B, C and D. The first opening puts buttons 1, 2 and 3 on A, B and C.
    // If the next one copied each neighbour's current place, button 2 would land on A as well, on
    // top of button 1; so every opening has to end in the same places.
    for (int opening = 1; opening <= 3; ++opening) {
        press("ControlSetup3Button");
        ASSERT_TRUE(menu().controlMapper2Canvas->activeSelf()) << opening;
        EXPECT_EQ(place(1), firstPlace) << "opening " << opening;
        EXPECT_EQ(place(3), lastPlace) << "opening " << opening;
        EXPECT_NE(place(1), place(2)) << "opening " << opening << ": player 2's button lies under player 3's";
        EXPECT_NE(place(2), place(3)) << "opening " << opening;
        menu().CloseControlSetup3();
    }
}

TEST_F(SettingsControlsTest, AKeyboardPlayerStepsAboutThePadWindowChoosesAPlayerAndLeavesByDone) {
    startOnTitle();
    openControls();
    press("ControlSetup3Button");
    const Ref<Node> canvas = menu().controlMapper2Canvas;
    ASSERT_TRUE(canvas->activeSelf());
    const Ref<ControlMapper> window = menu().controlMapper2->get<ControlMapper>();
    // Gives the name of the selected button only if it is shown and inside this window. A
    // selection that slips to the panel behind reads as empty, which the checks below treat as
    // lost.
    const auto lit = [&] {
        const Ref<Node> chosen = engine::UiEvents::selected();
        return chosen && chosen->isChildOf(canvas) && chosen->activeInHierarchy() ? chosen->name : std::string();
    };
    // Returns wherever the steps ended, found or not, so each caller has to check the name it gets
    // back. If the target is already selected, no key is pressed.
    const auto stepUntil = [&](Key key, const std::function<bool(const std::string&)>& found) {
        for (int step = 0; step < 40 && !found(lit()); ++step) {
            tap(key);
        }
        return lit();
    };
    const std::string first = lit();
    EXPECT_NE(first, "") << "the window opens with a shown button lit";
    tap(Key::RightArrow);
    EXPECT_NE(lit(), "") << "the arrows step from button to button";
    EXPECT_NE(lit(), first);
    EXPECT_EQ(menu().curSelected->state(), engine::WidgetState::Selected) << "the selected button is lit";
    // The button's number counts from 0, so Player3Button is the one for player 4.
    ASSERT_EQ(stepUntil(Key::RightArrow, [](const std::string& name) { return name == "Player3Button"; }),
              "Player3Button");
    tap(Key::Return);
    EXPECT_EQ(window->editedPlayer, 3) << "Return chose player 4";
    // Any row that takes a binding will do here, so the search goes by a part of the name and the
    // row found is remembered for the checks below.
    const std::string row = stepUntil(
        Key::DownArrow, [](const std::string& name) { return name.find("InputGridButton") != std::string::npos; });
    ASSERT_NE(row.find("InputGridButton"), std::string::npos) << row;
    tap(Key::Return);
    EXPECT_TRUE(window->waitingRow) << "the row waits for the pad's button";
    // While a row waits the arrows must not move the selection, or the wait would go on for a row
    // that is no longer lit.
    tap(Key::DownArrow);
    EXPECT_EQ(lit(), row) << "the arrows wait with it";
    tap(Key::Escape);
    EXPECT_FALSE(window->waitingRow);
    EXPECT_TRUE(canvas->activeSelf()) << "Escape gave up the wait only";
    // The arrows have to work again after the wait was given up, as they are the way to Done.
    ASSERT_EQ(stepUntil(Key::DownArrow, [](const std::string& name) { return name == "DoneButton"; }), "DoneButton");
    tap(Key::Return);
    EXPECT_FALSE(canvas->activeSelf());
    EXPECT_TRUE(menu().controlSetup->activeSelf());
    EXPECT_EQ(selected(), "ControlSetup3Button");
}

TEST_F(SettingsControlsTest, APadAloneWalksEitherBindingWindowAndLeavesItWithCancelExceptWhileARowWaitsForAButton) {
    // Every event posted below has to carry the id of the pad that is connected next.
    constexpr int kPad = 7;
    // The pad is connected before the title starts, so it is already there when the controller
    // type changes.
    Input::post(engine::PadConnectedEvent{.padId = kPad});
    startOnTitle();
    openControls();
    // The change of controller type takes the game back to the title, which opens the controls again.
    const Ref<GameController> before = gc;
    // The old controller is kept for comparison: the title and the panel are showing already, so
    // the wait must also see a different gc. That pointer is tested for null first, as there may
    // be none for a while during the change.
    press("ControllerTypeButton");
    ASSERT_TRUE(
        runUntil([&] { return gc && gc != before && titleIsShowing() && menu().controlSetup->activeSelf(); }, 30s));
    ASSERT_EQ(gc->playerAgent->controllerType, "Gamepad");
    for (const auto& [opener, window] : {std::pair{"ControlSetup2Button", &MenuGUI::controlMapperCanvas},
                                         std::pair{"ControlSetup3Button", &MenuGUI::controlMapper2Canvas}}) {
        press(opener);
        const Ref<Node> canvas = menu().*window;
        ASSERT_TRUE(canvas->activeSelf()) << opener;
        // The two windows differ for a pad: a push of the stick must select nothing in the
        // keyboard's window, while the pads' window must open with a selection of its own.
        if (canvas == menu().controlMapperCanvas) {
            // The keyboard's rows wait for a key, which the pad cannot give: its steps choose none of them.
            Input::post(engine::PadControlEvent{.padId = kPad, .control = engine::PadControl::LeftStickY, .value = -1});
            // One step is a push of the stick and its return to 0, each with frames of its own so
            // that both are seen.
            runFrames(3);
            Input::post(engine::PadControlEvent{.padId = kPad, .control = engine::PadControl::LeftStickY, .value = 0});
            runFrames(3);
            const Ref<Node> chosen = engine::UiEvents::selected();
            EXPECT_FALSE(chosen && chosen->isChildOf(canvas));
        } else {
            const Ref<Node> chosen = engine::UiEvents::selected();
            EXPECT_TRUE(chosen && chosen->isChildOf(canvas)) << "the pads' window opens with its first button lit";
        }
        // Both windows must close on the same button, even the keyboard's, where the pad can
        // select nothing; otherwise a player with only a pad could not get out.
        tapPad(kPad, engine::PadControl::B);
        EXPECT_FALSE(canvas->activeSelf()) << opener << ": the pad's cancel closes the window";
        EXPECT_TRUE(menu().controlSetup->activeSelf()) << opener << ": and nothing under it";
    }
    // A row that waits for the pad's next button takes the cancel button too, and the window stays.
    press("ControlSetup3Button");
    const Ref<ControlMapper> pads = menu().controlMapper2->get<ControlMapper>();
    // With a row waiting, B counts as the answer to the wait and not as cancel, so the wait ends
    // and the window stays open.
    pads->pressRow(0);
    runFrames(2);
    tapPad(kPad, engine::PadControl::B);
    EXPECT_FALSE(pads->waitingRow);
    EXPECT_TRUE(menu().controlMapper2Canvas->activeSelf());

    // The pad alone finds its way about the window: its steps go from button to button, and its confirm presses one.
    const auto inWindow = [] {
        // Empty when the selection is outside the pads' window, so the loop below cannot take a
        // button of the same name elsewhere for its target.
        const Ref<Node> chosen = engine::UiEvents::selected();
        return chosen && chosen->isChildOf(menu().controlMapper2Canvas) ? chosen->name : std::string();
    };
    // Pushes the stick once per step and stops on the named button or after 40 tries. It returns
    // the name where it ended, for the caller to assert.
    const auto stepTo = [&](std::string_view name) {
        for (int step = 0; step < 40 && inWindow() != name; ++step) {
            Input::post(engine::PadControlEvent{.padId = kPad, .control = engine::PadControl::LeftStickY, .value = -1});
            runFrames(3);
            Input::post(engine::PadControlEvent{.padId = kPad, .control = engine::PadControl::LeftStickY, .value = 0});
            runFrames(3);
        }
        return inWindow();
    };
    ASSERT_EQ(stepTo("InteractJInputGridButton"), "InteractJInputGridButton");
    tapPad(kPad, engine::PadControl::A);
    ASSERT_TRUE(pads->waitingRow) << "the confirm set the row waiting";
    // The confirm that set the row waiting must not bind itself, so a different button is pressed
    // and the row has to show that one.
    tapPad(kPad, engine::PadControl::Y);
    EXPECT_FALSE(pads->waitingRow);
    EXPECT_EQ(part(menu().controlMapper2, "InteractJInputGridButton")->find("Text")->get<Label>()->text, "Y");
    ASSERT_EQ(stepTo("DoneButton"), "DoneButton");
    // The same button confirmed a row above; here it presses Done. The press may act once only, or
    // it would open another row of the panel behind.
    tapPad(kPad, engine::PadControl::A);
    EXPECT_FALSE(menu().controlMapper2Canvas->activeSelf());
    EXPECT_TRUE(menu().controlSetup->activeSelf()) << "the press that closed the window pressed nothing else";
    EXPECT_EQ(selected(), "ControlSetup3Button");
}

TEST_F(SettingsControlsTest, ThePadWindowNamesItsButtonsInTheEditionsLanguage) {
    startOnTitle({.chinese = true});
    openControls();
    press("ControlSetup3Button");
    ASSERT_TRUE(menu().controlMapper2Canvas->activeSelf());
    // The node's name need not match its text: CalibrateButton shows the text stored under
    // DefaultPadButtons. The English column is there only to be different from what is shown.
    const struct {
        const char* button;
        const char* key;
        const char* english;
    } rows[] = {{"AssignControllerButton", "AssignPadButton", "Assign Pad"},
                {"CalibrateButton", "DefaultPadButtons", "Default Buttons"},
                {"RemoveButton", "RemovePadButton", "Remove Pad"},
                {"DoneButton", "Done", "Done"}};
    for (const auto& row : rows) {
        const std::string shown = componentOf<Label>(findBelow(part(menu().controlMapper2, row.button), "Text"))->text;
        // This check alone would pass if the table still held English under the key; the next one
        // rules that out.
        EXPECT_EQ(shown, text(row.key));
        EXPECT_NE(shown, row.english) << row.key << " has its Chinese";
    }
}

TEST_F(SettingsControlsTest, AGlyphChangeInThePauseMenuReloadsNothing) {
    startInArena();
    menu().OpenMainMenu();
    openControls();
    // The arena must be left running: no reason to quit may be set as the panel closes, unlike the
    // close on the title after the pad window.
    menu().PressedIncreaseButtonImagesG1();
    press("DoneButtonControlSetup");
    // Leaves a reload a few frames to begin before the level is checked.
    runFrames(3);
    EXPECT_TRUE(levelIsPlayable());
    EXPECT_TRUE(session().quitToMainMenuReason.empty());
}

TEST_F(SettingsControlsTest, TheOldListShowsThePlayersKeysAndPromptsByPlayer) {
    startOnTitle();
    // The old list is opened by a direct call, on the same controlSetup node that the other tests
    // reach through the hub.
    menu().OpenControlSetupOld();
    EXPECT_TRUE(part(menu().controlSetup, "KeyboardControls")->activeSelf());
    // The rows show the map's elements by their place in it.
    EXPECT_EQ(part(part(menu().controlSetup, "KeyboardControls"), "KeyLeft")->find("Text2")->get<Label>()->text, "S");
    EXPECT_EQ(part(part(menu().controlSetup, "KeyboardControls"), "KeyAttack")->find("Text2")->get<Label>()->text,
              "Left Mouse");
    // Players are counted from 1 in this list, unlike in the pad window, so one step leads from 1
    // to 2.
    menu().PressedIncreasePlayerNum();
    EXPECT_EQ(menu().playerNum, 2);
    EXPECT_FALSE(part(menu().controlSetup, "KeyboardControls")->activeSelf());
    EXPECT_TRUE(part(menu().controlSetup, "GamepadControls")->activeSelf()) << "player 2 always has a pad";
    // The arrow is hidden for player 2, who has no other controller type to switch to.
    EXPECT_FALSE(part(part(menu().controlSetupContent, "ControllerTypeButton"), "Button")->activeSelf());

    // The row is looked up beneath GamepadControls, so a row of the same name in another list
    // cannot answer the press.
    press(part(part(menu().controlSetup, "GamepadControls"), "KeyInteract"));
    EXPECT_TRUE(menu().changingKey);
    EXPECT_EQ(menu().screenBlocker->find("Text")->get<Label>()->text, text("ChangeButton1"));
    // Writing the texts again also ends the wait for a key and takes the blocker off the screen.
    menu().SetControlText();
    EXPECT_FALSE(menu().changingKey);
    EXPECT_FALSE(menu().screenBlocker->activeSelf());

    // The list still stands on player 2 here. With player 1 set to a pad in the session, the
    // change of a key is refused with a notification and no wait begins.
    session().player1Controller = "Gamepad";
    menu().PressedChangeKey("Attack");
    EXPECT_EQ(menu().notificationType, "CantChangeControlsSpecific");
    EXPECT_FALSE(menu().changingKey);
}

}  // namespace
}  // namespace gorvanth
