#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// One row of a scrolling list. A `ButtonHelper` shows it while it is in view.
class ButtonData : public Record {
public:
    std::string menuType;
    std::string scrollingButtonType;
    std::string buttonText;
    int scrollingButtonNum = 0;

    // Look
    bool isActive = true;
    bool interactable = true;
    bool scrollingHighlighted = false;   ///< chosen
    bool scrollingHighlighted2 = false;  ///< can be bought
    bool scrollingHighlighted3 = false;  ///< unavailable
    bool scrollingHighlighted4 = false;  ///< switched off
    const Sprite* highlightedSprite = nullptr;
    bool resizeTextForBestFit = false;
    int canvasGroupAlpha = 1;
    Ref<Canvas> canvas;      ///< gates the cell while disabled
    bool hasCanvas = false;  ///< `canvas` is to be tested

    // Owners
    Ref<Agent> agent;
    Ref<MainGUI> mainGUI;
    Ref<WorldSpaceGUI> worldSpaceGUI;
    Ref<ScrollingMenu> scrollingMenu;
    Ref<CharacterCreation> characterCreation;

    // What the row stands for
    Shared<Unlock> scrollingButtonUnlock;
    Shared<InvItem> scrollingButtonItem;
    Shared<Trait> scrollingButtonTrait;
    std::string scrollingButtonAgentName;
    std::string scrollingButtonConfigName;
    std::string scrollingButtonLevelFeeling;
    Shared<SaveCharacterData> saveCharacterData;
    Shared<ChunkData> chunkData;
    Shared<LevelData> levelData;
    Shared<CampaignData> campaignData;
    Shared<ChunkPackData> chunkPackData;

    /// Orders rows by their labels, as the current locale orders text.
    int CompareTo(const ButtonData& otherData) const;
};

}  // namespace gorvanth
