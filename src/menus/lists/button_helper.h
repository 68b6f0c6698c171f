#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "engine/ui/pointer.h"
#include "engine/ui/widgets/recycling_list.h"

namespace gorvanth {

/// A button of an in-game panel: a row of a scrolling list, an object's button or an item's.
/// A list cell shows one row record at a time; all the row's state lives in the record.
class ButtonHelper : public ListCell, public engine::HoverHandler {
public:
    static inline float titleNameWidth = 0.0f;  ///< of the name over an object's buttons
    /// Per local player: the widest object-button label of the frame, and whether the next frame starts afresh.
    static inline Array<float, 4> biggestSize = {};
    static inline Array<bool, 4> revertBiggestSize = {};

    Ref<Selectable> selectable;
    Ref<Button> button;
    Ref<Image> image;  ///< the background that shows the state
    Ref<Label> myText;
    Ref<Label> myTextPro;  ///< a rich-text label, when the layout gives one
    Ref<RectNode> myRect;
    Ref<RectNode> myTextRect;
    Ref<RectNode> buttonEdgesRect;
    Ref<RectNode> buttonEdges2Rect;
    Ref<Image> buttonEdgesImage;
    Ref<Image> buttonEdges2Image;
    Ref<Agent> agent;
    Ref<MainGUI> mainGUI;
    Ref<WorldSpaceGUI> worldSpaceGUI;
    Ref<Canvas> canvas;
    bool hasCanvas = false;
    bool isItemButton = false;
    bool isScrollingMenuButton = false;  ///< set once it loads a row record
    bool realStarted = false;
    bool didRealStart = false;
    bool justOpened = false;

    // Backgrounds per state: the plain name is the look when selected, the one ending in 2 otherwise
    const Sprite* solidObjectButton = nullptr;
    const Sprite* solidObjectButton2 = nullptr;
    const Sprite* solidObjectButtonSelected = nullptr;
    const Sprite* solidObjectButtonSelected2 = nullptr;
    const Sprite* solidObjectButtonLocked = nullptr;
    const Sprite* solidObjectButtonLocked2 = nullptr;
    const Sprite* solidObjectButtonRed = nullptr;
    const Sprite* solidObjectButtonRed2 = nullptr;
    const Sprite* solidObjectButtonGrey = nullptr;
    const Sprite* solidObjectButtonGrey2 = nullptr;
    const Sprite* edgesNoTop = nullptr;
    const Sprite* edgesNoBottom = nullptr;
    const Sprite* edgesNoTopOrBottom = nullptr;

    // Copied from the row that it shows
    std::string menuType;
    std::string scrollingButtonType;
    int scrollingButtonNum = 0;
    bool scrollingHighlighted = false;
    bool scrollingHighlighted2 = false;
    bool scrollingHighlighted3 = false;
    bool scrollingHighlighted4 = false;
    Ref<ScrollingMenu> scrollingMenu;
    Ref<CharacterCreation> characterCreation;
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

    void onCreate() override;
    void onEnable() override;
    void onUpdate() override;
    void onLateUpdate() override;
    void onPointerEnter(const PointerEvent& event) override;
    void onPointerExit(const PointerEvent& event) override;
    void RefreshCellView() override;

    void RealStart();
    void RealStartB();
    void RefreshContent(Shared<ButtonData> myData);
    std::string ButtonText() const;
    void setButtonText(std::string text);
    /// Sets the look of the state; unless `onlySetImages`, the selected cell also takes its presses.
    void DoUpdate(bool onlySetImages);
    void EnteredSlot();
    void ExitSlot();
    void PressedScrollingMenuButtonMouse();
    void PressedScrollingMenuButton();
    void PressedCharacterCreationButton();
    void PushButton();
    /// Gives all object buttons of a player the width of the widest label.
    void UpdateButtonSize();
    /// Finds the rich-text label among the children, for a layout that did not name it.
    void FindTextPro();

private:
    /// Starts the button as soon as the game's events begin, even under a canvas that is switched off.
    Routine WaitForGameEvents();
    bool isSelection() const;
    void takeSelectedInput();
    void takeParts();
    void takePlayerColours();
    float labelWidth() const;
    void measureLabel();
    bool isObjectButton() const;
};

/// The rows of the list that a name stands for (see `ButtonData::menuType`), or null for a list it does not know.
List<Shared<ButtonData>>* listRowsNamed(std::string_view menuType, Ref<ScrollingMenu> menu,
                                        Ref<CharacterCreation> creation);

/// Makes `root` a list row of that size: its background shows the row's state, its label the row's text, and a click
/// runs `press` on its helper.
void buildListRow(Ref<Node> root, Vec2 size, void (ButtonHelper::*press)());

}  // namespace gorvanth
