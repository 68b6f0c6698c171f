// The screenshot tool: freezing, stepping and slowing time, and letting the camera loose.
#include "camera/pause_free_camera.h"

#include "camera/camera_script.h"
#include "core/game_controller.h"
#include "engine/input/input.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

using engine::Input;
using engine::Key;

// Keys are posted as input events, so the tool is driven through the same input path as a real key
// press.
class PauseFreeCameraTest : public GameTest {
protected:
    // Press and release each get a frame of their own, so the tool sees the key go down and the
    // next tap counts as a new press.
    void tap(Key key) {
        Input::post(engine::KeyEvent{.key = key, .down = true});
        runFrames(1);
        Input::post(engine::KeyEvent{.key = key, .down = false});
        runFrames(1);
    }

    PauseFreeCamera& tool() { return *gc->cameraScript->get<PauseFreeCamera>(); }
};

TEST_F(PauseFreeCameraTest, TheCameraGoesLooseWithTimeFrozenAndComesBackToItsPose) {
    startInArena();
    tap(Key::F10);
    EXPECT_FALSE(tool().usingPauseFreeCamera) << "only in screenshot mode";
    gc->screenshotMode = true;
    const Ref<Node> view = gc->cameraScript->node();
    const Ref<Node> parent = view->parent();
    tap(Key::F10);
    ASSERT_TRUE(tool().usingPauseFreeCamera);
    // Time stands still from here on, yet the camera must move while D is held, so its movement
    // cannot depend on scaled time.
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_FALSE(gc->cameraScript->enabled());
    const Vec3 pose = tool().originalCameraPos;
    Input::post(engine::KeyEvent{.key = Key::D, .down = true});
    runFrames(10);
    Input::post(engine::KeyEvent{.key = Key::D, .down = false});
    EXPECT_GT(view->position().x, pose.x + 0.2F);
    // The tap runs two frames, so the check below sees time after the single step has ended.
    tap(Key::F11);
    EXPECT_EQ(Time::timeScale(), 0) << "one frame at 0.9, then frozen again";
    tap(Key::F10);
    EXPECT_FALSE(tool().usingPauseFreeCamera);
    EXPECT_EQ(view->parent(), parent);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_TRUE(gc->cameraScript->enabled());
}

TEST_F(PauseFreeCameraTest, TheWheelSpeedsSlowMotionUpInStepsOfThirtyFiveHundredths) {
    startInArena();
    gc->screenshotMode = true;
    tap(Key::F12);
    ASSERT_TRUE(tool().usingSlowMotion);
    // A known start makes the steps exact: 0.1 + 0.35 = 0.45, then 0.8, and then 1.15, which is
    // capped at 1.
    Time::setTimeScale(0.1F);
    for (const float expected : {0.45F, 0.8F, 1.0F}) {
        Input::post(engine::MouseWheelEvent{.notches = 1});
        runFrames(1);
        EXPECT_NEAR(Time::timeScale(), expected, 0.001F);
    }
    tap(Key::F12);
    EXPECT_FALSE(tool().usingSlowMotion);
    EXPECT_EQ(Time::timeScale(), 1);
}

}  // namespace
}  // namespace gorvanth
