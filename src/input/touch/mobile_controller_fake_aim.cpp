// Aiming by touching the playfield itself: a finger or the mouse put down on no control aims from the player toward
// itself and holds the attack while it stays down.
#include "agents/agent.h"
#include "camera/camera_script.h"
#include "core/game_controller.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_events.h"
#include "hud/main_gui.h"
#include "input/touch/mobile_controller_manager.h"

namespace gorvanth {
namespace {

using engine::Input;

/// How fast the last direction fades once the free aim has ended, per second.
constexpr float kAimFade = 3;

// A point counts as over the interface when the UI raycast hits anything at all there, so the aim
// can start only where no control lies under the finger or mouse.
bool overInterface(Vec2 point) {
    return !engine::UiEvents::raycast(point).empty();
}

}  // namespace

Vec2 MobileControllerManager::GetFakeAimDirection() {
    if (!gc || !gc->playerAgent) {
        // Without a player the last direction is returned as it stands, neither faded nor updated.
        return cachedAimDirection;
    }
    // The state of the previous call turns a held button into a press edge. It is refreshed even
    // while an interface is showing, so a button kept down until that closes does not start an
    // aim. Ask once per frame: a second call would miss the edge and fade twice.
    const bool mouseNow = Input::mouseHeld(0);
    const bool mouseWas = wasmouse0;
    wasmouse0 = mouseNow;
    std::optional<Vec2> pointer;
    if (!gc->mainGUI || !gc->mainGUI->showingInterface) {
        if (aimBegan) {
            // An aimID of -1 stands for the mouse; any other value is the finger that began the
            // aim, and other fingers cannot take it over.
            if (aimID == -1) {
                if (mouseNow) {
                    pointer = Input::mousePosition();
                }
            } else {
                for (const engine::Touch& touch : Input::touches()) {
                    if (touch.fingerId == aimID) {
                        pointer = touch.position;
                    }
                }
            }
        } else {
            bool began = false;
            if (mouseNow && !mouseWas && !overInterface(Input::mousePosition())) {
                aimID = -1;
                began = true;
                pointer = Input::mousePosition();
            }
            // The mouse goes first; after it, the first new touch on no control wins and the rest
            // are passed over.
            for (const engine::Touch& touch : Input::touches()) {
                if (began) {
                    break;
                }
                if (touch.phase == engine::TouchPhase::Began && !overInterface(touch.position)) {
                    aimID = touch.fingerId;
                    began = true;
                    pointer = touch.position;
                }
            }
            if (began) {
                aimBegan = true;
                // Pressed once as the aim begins, and held until the release further down.
                SimulateToPressButton(_auto_fire_element);
            }
        }
    }
    const Ref<Camera> camera =
        gc->playerAgent->agentCamera ? gc->playerAgent->agentCamera->actualCamera : gc->cameraScript->actualCamera;
    if (pointer && camera) {
        // The direction is measured on screen, from the player's projected position. With the
        // player at (200, 100) and the finger at (500, 500), the difference is (300, 400) and the
        // result (0.6, 0.8).
        const Vec2 toward = *pointer - camera->worldToScreen(gc->playerAgent->node()->position().xy());
        // A pointer exactly on the player has no direction, so the last one is kept.
        if (toward.length() > 0) {
            cachedAimDirection = toward.normalized();
        }
        return cachedAimDirection;
    }
    // Reached when the finger or button is up, an interface is showing or no camera exists. The
    // aimBegan test lets the release go out once per aim, not on each idle frame.
    if (aimBegan) {
        SimulateToReleaseButton(_auto_fire_element);
    }
    aimBegan = false;
    // A frame of 0.02 seconds moves the direction 0.06 of the way to zero, so 0.94 of it is left.
    cachedAimDirection = lerp(cachedAimDirection, Vec2(), kAimFade * Time::deltaTime());
    return cachedAimDirection;
}

}  // namespace gorvanth
