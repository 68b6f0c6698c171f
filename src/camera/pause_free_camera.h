#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// A screenshot tool on the shared camera: in screenshot mode it freezes time, steps single frames, plays in slow
/// motion and lets the camera loose to fly and pan with the keys and the mouse.
class PauseFreeCamera : public Component {
public:
    float turnSpeed = 2;  ///< degrees per viewport width of mouse travel
    float panSpeed = 1;   ///< units per viewport width
    float zoomSpeed = 1;  ///< of zoom per viewport height
    Vec3 mouseOrigin;
    bool isPanning = false;
    bool isRotating = false;
    bool isZooming = false;
    bool usingPauseFreeCamera = false;
    bool usingSlowMotion = false;
    List<Ref<Component>> cameraScriptToDisable;
    Vec3 originalCameraPos;
    float originalCameraRotation = 0;
    // Key names
    std::string toggleScreenshotModeKey = "F10";
    std::string nextFrameKey = "F11";
    std::string toggleSlowMotionModeKey = "F12";
    Ref<Node> originalParent;

    void onUpdate() override;
    void switchCameraMode();
    Routine AdvanceOneFrame();

private:
    void slowMotion();
    void fly();
};

}  // namespace gorvanth
