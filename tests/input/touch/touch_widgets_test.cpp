/*
 * Puts single touch widgets on a bare node in a phone arena and checks what each makes of its
 * input. Most tests post pad events, run frames and then read the widget's own value, the
 * on-screen control it drives, or the virtual pad and actions of player 0. The last two call the
 * camera bar, the object buttons and the layout editor directly instead. Widgets are wired by hand
 * in each test, so a field must be filled before the frames that use it.
 */
#include <gtest/gtest.h>

#include "camera/camera_script.h"
#include "engine/input/input.h"
#include "engine/input/input_player.h"
#include "engine/io/preferences.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widget.h"
#include "input/touch/mobile_controller_manager.h"
#include "input/touch/mobile_input_widgets.h"
#include "input/touch/mobile_object_buttons.h"
#include "input/touch/touch_controls.h"
#include "input/touch/ui_setting_panel_window.h"
#include "input/touch_layout/resize_config.h"
#include "input/touch_layout/ui_setting_window.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

using engine::Input;
using engine::PadConnectedEvent;
using engine::PadControlEvent;

// The id is not the pad's place in the order: the old names used below, such as Joy1 and
// Joystick1, still reach this pad as the first one.
constexpr int kPad = 7;

class TouchWidgetsTest : public GameTest {
protected:
    void SetUp() override {
        startInArena("Soldier", {.edition = Edition::Phone});
        Input::post(PadConnectedEvent{.padId = kPad});
        runFrames(1);
        // A fresh parent for the widgets under test, so one setActive call can switch them all off
        // together.
        widgets = Node::create("Widgets");
    }

    static void pad(PadControl control, float value) {
        Input::post(PadControlEvent{.padId = kPad, .control = control, .value = value});
    }

    static Ref<TouchButton> touchButton(Ref<Node> parent, std::string name) {
        return parent->addChild(std::move(name))->add<TouchButton>();
    }

    // Reads the value that the widgets write for player 0, which shows that a change went past the
    // widget itself.
    static float uiAxis(std::string_view element) { return engine::InputMapper::player(0).virtualPad().value(element); }

    Ref<Node> widgets;
};

TEST_F(TouchWidgetsTest, TheArrowsRoundHalvesToEvenAndWriteOnlyOnAChange) {
    const Ref<MobileArrowsInputSystem> arrows = widgets->add<MobileArrowsInputSystem>();
    arrows->arrowsAction = {.padX = PadControl::LeftStickX, .padY = PadControl::LeftStickY};
    // Only right and down get a button, because the rows below push no other way: x = 1 must press
    // Right and y = -1 must press Down.
    arrows->buttonRight.button = touchButton(widgets, "Right");
    arrows->buttonDown.button = touchButton(widgets, "Down");
    struct Row {
        Vec2 stick;
        int x;
        int y;
    };
    // A stick at 0.5 or -0.5 rounds to 0, while 0.6 gives 1 and -0.6 gives -1. The last row goes
    // back to zero, so the releases are checked as well.
    for (const Row row : {Row{{0.5F, -0.5F}, 0, 0}, Row{{0.6F, -0.6F}, 1, -1}, Row{{0, 0}, 0, 0}}) {
        pad(PadControl::LeftStickX, row.stick.x);
        pad(PadControl::LeftStickY, row.stick.y);
        runFrames(2);
        EXPECT_EQ(arrows->AxisIntX(), row.x) << row.stick.x;
        EXPECT_EQ(arrows->AxisIntY(), row.y) << row.stick.y;
        EXPECT_EQ(uiAxis("uiX"), row.x);
        EXPECT_EQ(uiAxis("uiY"), row.y);
        EXPECT_EQ(arrows->buttonRight.button->rawValue(), row.x == 1);
        EXPECT_EQ(arrows->buttonDown.button->rawValue(), row.y == -1);
    }
    pad(PadControl::LeftStickX, 0.9F);
    runFrames(2);
    EXPECT_GT(MobileArrowsInputSystem::ArrowsValue().x, 0.8F);
    // No frame runs between this and the checks, so switching the node off must itself clear the
    // shared arrow value and uiX.
    widgets->setActive(false);
    EXPECT_EQ(MobileArrowsInputSystem::ArrowsValue(), Vec2()) << "a disabled widget leaves nothing behind";
    EXPECT_EQ(uiAxis("uiX"), 0);
}

TEST_F(TouchWidgetsTest, TheStrongerListenerWinsEachComponentOfTheOldAxes) {
    const Ref<MobileStickArrowsBinder> binder = widgets->add<MobileStickArrowsBinder>();
    binder->axisListeners = List<MobileStickArrowsBinder::AxisListener>{
        {.joyAxisX = "LeftStickX", .joyAxisY = "RightStickY"},
        {.joyAxisX = "RightStickX", .joyAxisY = "LeftStickY"},
    };
    // Each component is chosen by size, whatever its sign. For x, 0.3 meets -0.8 and the second
    // listener wins. For y, the posted -0.9 and -0.2 turn into 0.9 and 0.2, and the first wins.
    // The result mixes both listeners and rounds to (-1, 1).
    pad(PadControl::LeftStickX, 0.3F);
    pad(PadControl::RightStickY, -0.9F);  // the old axes count down as positive
    pad(PadControl::RightStickX, -0.8F);
    pad(PadControl::LeftStickY, -0.2F);
    runFrames(2);
    // The pad takes its dead zone out, so only the winners' signs and sizes are sure.
    EXPECT_LT(binder->axisValue.x, -0.6F) << "the second listener's x is the stronger";
    EXPECT_GT(binder->axisValue.y, 0.7F) << "the first listener's y is the stronger";
    EXPECT_EQ(binder->AxisIntX(), -1);
    EXPECT_EQ(binder->AxisIntY(), 1);
}

TEST_F(TouchWidgetsTest, AButtonWaitsOutItsLockAndFiresOneLongPressPerHold) {
    const Ref<MobileButtonInputSystem> button = widgets->add<MobileButtonInputSystem>();
    button->buttonAction = {.padX = PadControl::A};
    button->elementName = "BtnInventory";
    button->longPressEnabled = true;
    int longPresses = 0;
    button->longPressCallback.add([&longPresses] { ++longPresses; });
    // The press comes straight after the widget is added, so it falls inside the lock. It has no
    // effect at 0.1 s, but the same unbroken hold counts by 0.4 s.
    pad(PadControl::A, 1);
    runFor(0.1s);
    EXPECT_FALSE(button->IsHolding()) << "the first quarter second is ignored";
    runFor(0.3s);
    EXPECT_TRUE(button->IsHolding());
    EXPECT_TRUE(engine::InputMapper::player(0).buttonHeld("InventoryJ"));
    // The hold is now about 1.4 s long and the count must stay at one, so the callback does not
    // repeat while the button is down.
    runFor(1s);
    EXPECT_EQ(longPresses, 1);
    pad(PadControl::A, 0);
    runFrames(2);
    EXPECT_FALSE(engine::InputMapper::player(0).buttonHeld("InventoryJ"));
    // Releasing arms the long press again. In this second hold it has not fired at 0.2 s but has
    // by 0.5 s.
    pad(PadControl::A, 1);
    runFor(0.2s);
    EXPECT_EQ(longPresses, 1) << "a short hold";
    runFor(0.3s);
    EXPECT_EQ(longPresses, 2);
}

TEST_F(TouchWidgetsTest, AnAxisListenerPressesOnlyAboveItsDeadLine) {
    const Ref<MobileJoyButtonAxis> button = widgets->add<MobileJoyButtonAxis>();
    button->listeners =
        List<MobileJoyButtonAxis::ButtonListener>{{.useAxis = true, .joyAxis = "Joy1 Axis 1", .deadLine = 0.5F}};
    button->elementName = "BtnQuests";
    // The value is compared with its sign: -1 is a full push but lies below 0.5 and does not
    // press, while 0.8 does.
    pad(PadControl::LeftStickX, -1);
    runFrames(2);
    EXPECT_FALSE(button->IsHolding());
    pad(PadControl::LeftStickX, 0.8F);
    runFrames(2);
    EXPECT_TRUE(button->IsHolding());
}

TEST_F(TouchWidgetsTest, ThePadPushesATouchStickButAFingerKeepsItsOwnValue) {
    const Ref<TouchStick> stick = widgets->add<TouchStick>();
    const Ref<MobileStickInputSystem> bridge = widgets->add<MobileStickInputSystem>();
    // The bridge writes into this stick, so the pad's push has to show up in the stick's raw value
    // and go back to exactly zero on release.
    bridge->touchJoystick = stick;
    bridge->stickAction = {.padX = PadControl::RightStickX, .padY = PadControl::RightStickY};
    int pushes = 0;
    bridge->onStartPush.add([&pushes] { ++pushes; });
    pad(PadControl::RightStickX, 0.7F);
    runFrames(2);
    EXPECT_TRUE(bridge->Holding());
    EXPECT_GT(stick->rawValue().x, 0.5F);
    pad(PadControl::RightStickX, 0);
    runFrames(2);
    EXPECT_FALSE(bridge->Holding());
    EXPECT_EQ(stick->rawValue(), Vec2());
    // The callback marks the start of a push: two frames of holding and the release add nothing to
    // the count.
    EXPECT_EQ(pushes, 1);
}

TEST_F(TouchWidgetsTest, ThePadReadoutNamesAButtonOfTheFirstPadBothWays) {
    // The readout and the label share a node, and the label is where its text arrives.
    const Ref<Label> text = widgets->add<Label>();
    widgets->add<MobileJoyStickListener>();
    pad(PadControl::LeftStickX, 1);
    pad(PadControl::Y, 1);
    runFrames(2);
    // The Y button appears as number 3 twice, once without a pad number and once under pad 1.
    EXPECT_EQ(text->text,
              "Left Stick : (1.00, 0.00)\nRight Stick : (0.00, 0.00)\nRight Stick 1 : (0.00, 0.00)\n"
              "Stick Arrow : (0.00, 0.00)\nStick Arrow 1 : (0.00, 0.00)\nJoystickButton3\nJoystick1Button3\n");
}

TEST_F(TouchWidgetsTest, TheCameraBarAndTheObjectButtonsBottom) {
    const Ref<MobileCamera> camera = widgets->add<MobileCamera>();
    // A bar position of 0.5 becomes a size of 1.5, which goes both to the preference and to the
    // camera's zoom.
    camera->OnCameraSizeChange(0.5F);
    EXPECT_FLOAT_EQ(engine::prefs::getFloat("CameraSize", 0), 1.5F);
    EXPECT_FLOAT_EQ(gc->cameraScript->zoomLevelMul, 1.5F);
    camera->OnCameraSizeChange(0);

    const Ref<MobileObjectButtons> buttons = widgets->add<MobileObjectButtons>();
    // With no buttons in the list the answer is 1000.
    EXPECT_EQ(buttons->GetBottomY(true), 1000);
    // Button 0 stands at y = 5 and is shown, button 1 at y = 4 and is hidden. The lowest is
    // therefore 4 when hidden ones count and 5 when they do not.
    for (int i = 0; i < 2; ++i) {
        const Ref<Node> button = widgets->addChild("Button" + std::to_string(i));
        buttons->buttons.add(button->add<RectNode>());
        button->setPosition({0, 5.0F - static_cast<float>(i), 0});
        button->setActive(i == 0);
    }
    EXPECT_FLOAT_EQ(buttons->GetBottomY(true), 4);
    EXPECT_FLOAT_EQ(buttons->GetBottomY(false), 5) << "only the shown ones";
}

TEST_F(TouchWidgetsTest, TheDemonstrationOpensTwoSticksAndFourCornersAndItsSaveGetsTheWorkingLayout) {
    const engine::Widget canvas = engine::Widget(widgets).screenCanvas();
    const engine::Widget window = canvas.group("Window").fill();
    const Ref<UISettingWindow> editor = window.add<UISettingWindow>();
    editor->m_DragObjectContainer = window.group("Controls").fill();
    editor->m_LimitAreaContainer = window.group("Areas").fill();
    // The window starts out hidden, so finding it active after two frames shows that the
    // demonstration opened it.
    window.node()->setActive(false);
    const Ref<Demo::Demo> demo = widgets->add<Demo::Demo>();
    demo->m_SettingWindow = editor;
    runFrames(2);
    ASSERT_TRUE(window.node()->activeSelf());
    // This one is an assertion because the lines below index the second control.
    ASSERT_EQ(editor->m_DragObjectList.size(), 2);
    EXPECT_EQ(editor->m_LimitAreaList.size(), 4);
    // The resize calls act on the selected control, so the selection has to come first. Growing
    // stops at 200, and the two steps down together take it to 190.
    editor->UpdateSelectCoverUI(editor->m_DragObjectList[1]);
    editor->ChangeSelectDragObjectSize(true);
    EXPECT_EQ(editor->m_DragObjectList[1]->ConfigNode()->size, 200) << "its largest already";
    editor->ChangeSelectDragObjectSize(false);
    editor->ChangeSelectDragObjectSize(false);
    EXPECT_EQ(editor->m_DragObjectList[1]->ConfigNode()->size, 190) << "the generic window has no interval";
    UISettingWindow::Layout saved;
    // The callback has to be in place before the save click. It must receive the layout the editor
    // is working on, and saving also closes the window.
    editor->m_OnSaveAction = [&saved](UISettingWindow::Layout layout) { saved = layout; };
    editor->OnBtnSaveClick();
    EXPECT_EQ(saved, editor->m_CurResizeConfigData);
    EXPECT_FALSE(window.node()->activeSelf());
}

}  // namespace
}  // namespace gorvanth
