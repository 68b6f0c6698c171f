// A pad plugged into the phone: the touch controls switch to their older mode, and the pad presses the floor's
// on-screen buttons and moves its sticks, so that the player sees what it does.
#include "core/game_controller.h"
#include "engine/input/input.h"
#include "engine/input/input_player.h"
#include "engine/io/preferences.h"
#include "engine/ui/rect_node.h"
#include "input/controller_connection.h"
#include "input/player_control.h"
#include "input/touch/mobile_controller_manager.h"
#include "input/touch/mobile_input_widgets.h"
#include "input/touch/mobile_joystick_controller.h"
#include "input/touch/touch_controls.h"
#include "menus/menu_gui.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

using engine::Input;
using engine::InputMapper;
using engine::PadConnectedEvent;
using engine::PadControlEvent;

// The connect, control and disconnect events in these tests carry this one id, so they all speak
// of the same pad.
constexpr int kPad = 5;

// Each test begins on a phone arena floor with the opening fade over and one pad connected. Pad
// events are only posted here, so a test runs at least one frame between posting one and reading
// its effect.
class TouchPadBridgesTest : public GameTest {
protected:
    // The base is set up first and the floor is started before the pad is posted, so the pad
    // arrives while the touch controls are already up. The manager is fetched last, which makes it
    // the one belonging to this floor.
    void SetUp() override {
        GameTest::SetUp();
        startInArena("Soldier", {.edition = Edition::Phone});
        waitForFadeIn();
        Input::post(PadConnectedEvent{.padId = kPad});
        runFrames(2);
        touch = MobileControllerManager::Instance();
    }

    static void pad(PadControl control, float value) {
        Input::post(PadControlEvent{.padId = kPad, .control = control, .value = value});
    }

    // Gives an empty reference when no node below the manager has that name, so callers assert on
    // the result before they use it.
    Ref<TouchButton> button(std::string_view name) const {
        const Ref<Node> node = touch->node()->findDeep(name);
        return node ? node->get<TouchButton>() : Ref<TouchButton>();
    }

    /// Holds the pad's control until the on-screen button shows it pressed, for at most half a second: a bridge that
    /// was just enabled waits out its lock first.
    bool pressedWithin(PadControl control, const Ref<TouchButton>& shown) {
        // The control is still held when this returns, whether or not the button showed it, so the
        // caller has to post 0 itself.
        pad(control, 1);
        for (int frame = 0; frame < 30 && !shown->rawValue(); ++frame) {
            runFrames(1);
        }
        return shown->rawValue();
    }

    Ref<MobileControllerManager> touch;
};

// The setting reads 0 while the pad is connected and 1 after it has gone. The default of -1
// matches neither, so a setting that was never written fails both checks.
TEST_F(TouchPadBridgesTest, APadSwitchesTheTouchControlsToTheOlderMode) {
    ASSERT_TRUE(ControllerConnection::Instance()) << "the phone's game scene watches for pads";
    EXPECT_TRUE(ControllerConnection::Instance()->HasJoysticksConnect());
    EXPECT_EQ(engine::prefs::getInt("GameInputSetting_102", -1), 0);
    Input::post(engine::PadDisconnectedEvent{.padId = kPad});
    runFrames(2);
    EXPECT_FALSE(ControllerConnection::Instance()->HasJoysticksConnect());
    EXPECT_EQ(engine::prefs::getInt("GameInputSetting_102", -1), 1);
}

TEST_F(TouchPadBridgesTest, ThePadsButtonsPressTheOnScreenButtonsAndTheirActions) {
    struct Row {
        PadControl control;
        const char* button;
        const char* action;
    };
    for (const Row row :
         {Row{PadControl::A, "ButtonInteract", "InteractJ"}, Row{PadControl::B, "ButtonCancel", "CancelJ"},
          Row{PadControl::RightTrigger, "ButtonAttack", "AttackJ"}}) {
        const Ref<TouchButton> shown = button(row.button);
        ASSERT_TRUE(shown) << row.button;
        EXPECT_TRUE(pressedWithin(row.control, shown)) << row.button << " shows the pad's press";
        // The button and the action are read a frame apart, which gives the press time to pass
        // from the on-screen button to player 0's mapper.
        runFrames(1);
        EXPECT_TRUE(InputMapper::player(0).buttonHeld(row.action)) << row.button;
        // Releasing must clear both the button and the action, and it leaves nothing held when the
        // next row begins.
        pad(row.control, 0);
        runFrames(2);
        EXPECT_FALSE(shown->rawValue()) << row.button;
        EXPECT_FALSE(InputMapper::player(0).buttonHeld(row.action)) << row.button;
    }
}

TEST_F(TouchPadBridgesTest, ThePadsSticksMoveTheOnScreenSticksAndItsDPadStepsTheMenus) {
    pad(PadControl::LeftStickX, 1);
    pad(PadControl::RightStickY, 1);
    runFrames(3);
    // Either of two nodes can be the left stick, depending on the draggable setting. The node is
    // picked once, so the release below is checked on the same stick that was pushed.
    const Ref<Node> walking =
        touch->DraggableLeftStick() ? touch->_ui_stick_left_draggable : touch->_ui_stick_left_static;
    // A full push only has to pass the half mark, while a released stick must read exactly zero.
    EXPECT_GT(walking->get<TouchStick>()->rawValue().x, 0.5F);
    EXPECT_GT(gc->playerControl->heldAxisX[0], 0.5F) << "player 1 walks by the on-screen stick";
    EXPECT_GT(touch->_right_stick_controller->_m_stick->rawValue().y, 0.5F) << "the old axis is turned the right way";
    pad(PadControl::LeftStickX, 0);
    pad(PadControl::RightStickY, 0);
    runFrames(2);
    EXPECT_EQ(walking->get<TouchStick>()->rawValue(), Vec2());
    EXPECT_EQ(touch->_right_stick_controller->_m_stick->rawValue(), Vec2());

    // Both sticks are back at zero by now, so the step in uiX comes from the D-pad alone.
    pad(PadControl::DPadRight, 1);
    runFrames(2);
    EXPECT_EQ(InputMapper::player(0).virtualPad().value("uiX"), 1);
    EXPECT_GT(MobileArrowsInputSystem::ArrowsValue().x, 0.5F) << "the map's and quest sheet's cursor moves by it";
    pad(PadControl::DPadRight, 0);
    runFrames(2);
    EXPECT_EQ(InputMapper::player(0).virtualPad().value("uiX"), 0);
}

}  // namespace
}  // namespace gorvanth
