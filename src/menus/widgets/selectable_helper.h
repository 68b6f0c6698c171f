#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Colours a control of an in-game panel in the colour of the player whose pad has selected it.
class SelectableHelper : public Component {
public:
    // The text size that a row of controls shares
    static inline float biggestSize = 0.0f;
    static inline float biggestSize2 = 0.0f;
    static inline bool revertBiggestSize = false;
    static inline bool revertBiggestSize2 = false;

    Ref<Selectable> selectable;
    Ref<Image> image;
    Ref<RectNode> myRect;
    Ref<MainGUI> mainGUI;
    Ref<WorldSpaceGUI> worldSpaceGUI;
    /// The player it colours for.
    Ref<Agent> agent;
    bool findingAgent = false;

    void onStart() override;
    void onUpdate() override;
    /// Waits for the player agent that the panel three levels up belongs to.
    Routine WaitForPlayerAgent();
    Routine WaitForPlayerAgent2();
    Routine WaitForPlayerAgent3();
    Routine WaitForPlayerAgent4();

private:
    void startWaiting();
    Routine waitFor(Ref<Agent> GameController::* player);
};

}  // namespace gorvanth
