#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The editor of chunks, levels, chunk packs and campaigns.
class LevelEditor : public Component {
public:
    LevelEditor();
    ~LevelEditor() override;

    std::string mode;
    bool overInterface = false;
    int curLevelTheme = 0;

    // The load list
    Ref<Node> loadMenu;
    Ref<ScrollBar> scrollBarLoad;
    List<Shared<ButtonData>> buttonsDataLoad;

    /// Ends a test play.
    void ReturnToLevelEditor();
    void PositionCamera();
    void PressedScrollingMenuButton(Ref<ButtonHelper> myButtonHelper);
    void ShowDetails(Ref<ButtonHelper> myButtonHelper);
};

}  // namespace gorvanth
