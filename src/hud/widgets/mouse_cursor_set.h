#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Chooses the picture of the mouse cursor after every frame: the arrow over panels, the crosshair over the game,
/// the targeting crosshairs while an item waits for a target, and the red arrow of the editor's drawing.
class MouseCursorSet : public Component {
public:
    void onStart() override;

    bool showingInterface = false;  ///< cleared at every choice
    bool overInterface = false;
    bool itemTargeting = false;
    Ref<MainGUI> mainGUI;  ///< player 1's
    Ref<WorldSpaceGUI> worldSpaceGUI;

    // The pictures, at their own size for the system's cursor, or scaled to the screen for a drawn one
    const Sprite* cursorNormal = nullptr;
    const Sprite* cursorNormalRed = nullptr;
    const Sprite* cursorTarget = nullptr;
    const Sprite* cursorTarget2 = nullptr;
    const Sprite* cursorTargetHighlight = nullptr;
    std::string curCursor;
    float cursorScale = 1;
    bool softwareCursorMode = false;  ///< drawn by the game rather than the system
    bool realStarted = false;

    void RealStart();
    void SetupCursors();
    void SetCursor(std::string cursorType, bool forceChange = false);
    void LateUpdatMouseCursorSet();

private:
    Routine WaitForGameEvents();
};

}  // namespace gorvanth
