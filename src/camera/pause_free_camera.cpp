// Freezing, stepping and slowing the game, and flying the camera, for screenshots.
#include "camera/pause_free_camera.h"

#include "core/game_controller.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "input/player_control.h"

namespace gorvanth {
namespace {

using engine::Input;

constexpr float kFlyStep = 0.035f;  ///< units a frame at a full key press; time stands still meanwhile
constexpr float kWheelStep = 0.35f;
constexpr float kSteppedFrameScale = 0.9f;

void setTimeScale(float scale) {
    Time::setTimeScale(scale);
}

// A name that matches no key counts as not pressed.
bool pressed(const std::string& keyName) {
    const std::optional<engine::Key> key = engine::keyNamed(keyName);
    return key && Input::keyDown(*key);
}

bool rightClicksAllowed() {
    return !gc->playerControl->cantRightClick;
}

}  // namespace

void PauseFreeCamera::onUpdate() {
    if (!gc || !gc->screenshotMode) {
        return;
    }
    if (pressed(nextFrameKey)) {
        start(AdvanceOneFrame(), "AdvanceOneFrame");
    }
    if (pressed(toggleScreenshotModeKey)) {
        switchCameraMode();
    }
    if (pressed(toggleSlowMotionModeKey)) {
        usingSlowMotion = !usingSlowMotion;
        if (!usingSlowMotion) {
            setTimeScale(1);
        }
    }
    // This comes before the fly test because slowMotion can switch the free camera on, and fly
    // then runs in the same frame.
    if (usingSlowMotion) {
        slowMotion();
    }
    if (usingPauseFreeCamera) {
        fly();
    }
}

void PauseFreeCamera::slowMotion() {
    // Button 2, or button 1 where right clicks are allowed, trades slow motion for the frozen free
    // camera. If that camera is already on, another switch would leave it, hence the test.
    if (Input::mouseDown(2) || (Input::mouseDown(1) && rightClicksAllowed())) {
        usingSlowMotion = false;
        if (!usingPauseFreeCamera) {
            switchCameraMode();
        }
    }
    const float wheel = Input::axis("Mouse ScrollWheel");
    if (wheel > 0.1f) {
        setTimeScale(std::clamp(Time::timeScale() + kWheelStep, 0.1f, 1.0f));
    } else if (wheel < -0.1f) {
        // Down from 1 the steps go to 0.65, 0.3 and then 0.1, because the clamp keeps the wheel
        // from stopping time altogether.
        setTimeScale(std::clamp(Time::timeScale() - kWheelStep, 0.1f, 1.0f));
    }
}

// The view looks straight down, so the keys fly it over the level and a zoom drag brings it nearer; it turns only in
// its own plane.
void PauseFreeCamera::fly() {
    Node& self = *node();
    const float vertical = Input::axis("Vertical");
    const float horizontal = Input::axis("Horizontal");
    if (vertical != 0) {
        self.setLocalPosition(self.localPosition() + Vec3(self.up() * (vertical * kFlyStep), 0));
    }
    if (horizontal != 0) {
        self.setLocalPosition(self.localPosition() + Vec3(self.right() * (horizontal * kFlyStep), 0));
    }
    const Vec3 mouse(Input::mousePosition(), 0);
    const std::array<std::pair<int, bool*>, 3> drags = {std::pair{0, &isRotating}, {1, &isPanning}, {2, &isZooming}};
    // The three drags share mouseOrigin, so pressing a second button during a drag restarts the
    // distance for both.
    for (const auto& [button, dragging] : drags) {
        if (Input::mouseDown(button) && (button != 1 || rightClicksAllowed())) {
            mouseOrigin = mouse;
            *dragging = true;
        }
        if (!Input::mouseHeld(button)) {
            *dragging = false;
        }
    }
    const Ref<Camera> view = get<Camera>();
    if (!view || !(isRotating || isPanning || isZooming)) {
        return;
    }
    const Vec2 screen = view->pixelRect().size();
    // Measured from where the button went down, not from the last frame, so a mouse held away from
    // that point keeps turning the view. On a screen 1920 pixels wide, 192 pixels make d.x 0.1,
    // and a tenth of turnSpeed is added every frame.
    const Vec2 moved = (mouse - mouseOrigin).xy();
    // The minimum of 1 keeps a view without width or height from dividing by zero.
    const Vec2 d(moved.x / std::max(screen.x, 1.0f), moved.y / std::max(screen.y, 1.0f));
    if (isRotating) {
        self.setRotation(self.rotation() + d.x * turnSpeed);
    }
    if (isPanning) {
        self.setPosition(self.position() + Vec3(self.right() * (d.x * panSpeed) + self.up() * (d.y * panSpeed), 0));
    }
    if (isZooming) {
        // Unscaled time, because the free camera sets the time scale to 0 and scaled time would
        // then give no zoom.
        view->setZoom(std::max(view->zoom() + d.y * zoomSpeed * Time::unscaledDeltaTime(), 0.1f));
    }
}

void PauseFreeCamera::switchCameraMode() {
    if (!usingPauseFreeCamera) {
        for (const Ref<Component> component : cameraScriptToDisable) {
            component->setEnabled(false);
        }
        originalParent = node()->parent();
        node()->setParent({});
        // Rotation and position are read after the detach, and the way back writes them before the
        // parent is restored, so both happen while the node has no parent.
        originalCameraRotation = node()->rotation();
        originalCameraPos = node()->position();
        setTimeScale(0);
        gc->playerControl->StopVibration();
        usingPauseFreeCamera = true;
        return;
    }
    usingPauseFreeCamera = false;
    setTimeScale(1);
    for (const Ref<Component> component : cameraScriptToDisable) {
        component->setEnabled(true);
    }
    node()->setPosition(originalCameraPos);
    node()->setRotation(originalCameraRotation);
    node()->setParent(originalParent);
}

// Ends at 0 whatever the scale was before, so the key also freezes a game that was running.
Routine PauseFreeCamera::AdvanceOneFrame() {
    setTimeScale(kSteppedFrameScale);
    co_await nextFrame();
    setTimeScale(0);
    gc->playerControl->StopVibration();
}

}  // namespace gorvanth
