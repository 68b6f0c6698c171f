// The phone's watch on pads: a pad switches the touch controls to their older mode while one is there.
#include "input/controller_connection.h"

#include "core/game_controller.h"
#include "engine/input/input.h"
#include "engine/io/preferences.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

using engine::Input;

class ControllerConnectionTest : public GameTest {};

// The flag follows the latest plug or unplug event and does not count pads. With pads 1 and 2 in,
// either one leaving turns it off.
TEST_F(ControllerConnectionTest, UnpluggingEitherPadSwitchesBackToTheNewModeAndAPadSwitchesItOff) {
    startInArena("Soldier", {.edition = Edition::Phone});
    // Takes the instance that is already there, or else adds the component to a fresh node, so the
    // test runs either way.
    const Ref<ControllerConnection> watch = ControllerConnection::Instance()
                                                ? ControllerConnection::Instance()
                                                : Node::create("ControllerConnection")->add<ControllerConnection>();
    runFrames(2);
    EXPECT_FALSE(watch->HasJoysticksConnect());
    Input::post(engine::PadConnectedEvent{.padId = 1});
    Input::post(engine::PadConnectedEvent{.padId = 2});
    runFrames(2);
    EXPECT_TRUE(watch->HasJoysticksConnect());
    Input::post(engine::PadDisconnectedEvent{.padId = 1});
    runFrames(2);
    EXPECT_FALSE(watch->HasJoysticksConnect()) << "the flag clears although pad 2 is still there";
    // The fallback of -1 differs from the expected 1, so a preference that was not written fails
    // here.
    EXPECT_EQ(engine::prefs::getInt("GameInputSetting_102", -1), 1) << "the touch controls are in the new mode";
    // Sets the flag again before pad 2 leaves. Without this, the last check would pass on the old
    // false.
    Input::post(engine::PadConnectedEvent{.padId = 1});
    runFrames(2);
    EXPECT_TRUE(watch->HasJoysticksConnect());
    Input::post(engine::PadDisconnectedEvent{.padId = 2});
    runFrames(2);
    EXPECT_FALSE(watch->HasJoysticksConnect()) << "the other pad's leaving clears it too";
}

}  // namespace
}  // namespace gorvanth
