#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// A button of an in-game panel: a row of a scrolling list, an object's button or an item's.
class ButtonHelper : public Component {
public:
    static inline float titleNameWidth = 0.0f;  ///< of the name over an object's buttons

    Ref<Selectable> selectable;
    Ref<Button> button;
    Ref<Image> buttonEdgesImage;
    Ref<Agent> agent;
    Ref<MainGUI> mainGUI;
    Ref<WorldSpaceGUI> worldSpaceGUI;
    bool didRealStart = false;
    bool justOpened = false;
    const Sprite* solidObjectButton = nullptr;
    const Sprite* solidObjectButtonSelected = nullptr;
    const Sprite* edgesNoTop = nullptr;
    const Sprite* edgesNoBottom = nullptr;
    const Sprite* edgesNoTopOrBottom = nullptr;

    // Copied from the row that it shows
    std::string menuType;
    std::string scrollingButtonType;
    int scrollingButtonNum = 0;
    bool scrollingHighlighted = false;
    bool scrollingHighlighted3 = false;
    Shared<Unlock> scrollingButtonUnlock;
    Shared<SaveCharacterData> saveCharacterData;
    Shared<ChunkData> chunkData;

    void RealStart();
    void RealStartB();
    void RefreshContent(Shared<ButtonData> myData);
    std::string ButtonText() const;
    void setButtonText(std::string text);
    void EnteredSlot();
    void ExitSlot();
    void PushButton();
};

}  // namespace gorvanth
