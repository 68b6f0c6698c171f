#pragma once

#include <optional>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

struct CursorTextOptions {
    std::string myText2;                     ///< a second line
    Ref<PlayfieldObject> myPlayfieldObject;  ///< the thing under the cursor
    bool specificColor = false;              ///< draws the text in gold
    std::optional<Vec2> cursorPoint;         ///< a screen point to show it at, in place of the cursor
};

/// One local player's inventory screen, with its tooltip, cursor texts, dragging and target mode.
class InvInterface : public Component {
public:
    InvInterface();
    ~InvInterface() override;

    List<Ref<InvSlot>> Slots;
    int firstChestSlot = 0;  ///< an index into `Slots`, like the next
    int firstNPCChestSlot = 0;
    Ref<MainGUI> mainGUI;
    Ref<InterfaceTarget> interfaceTarget;
    Ref<Node> invBackground;
    Ref<InvDatabase> database;
    Ref<InvDatabase> chestDatabase;
    Ref<Node> itemButtons;
    Ref<Node> selectionBoxMainTr;
    Ref<Canvas> selectionBoxMainCanvas;
    bool slotsDirty = false;
    bool transparentInventory = false;

    // Tooltip and cursor texts
    Ref<Node> tooltip;
    Ref<Node> tooltipWorldSpace;
    Ref<Node> tooltipParentOver;
    Ref<Node> tooltipParentUnder;
    Ref<Node> tooltipParentUnderMask;
    Ref<Node> tooltipParentChest;  ///< below the chest view, for a pad player's tooltip
    Ref<Node> tooltipParentNPCChest;
    Ref<InvSlot> tooltipInvslot;
    bool justOpenedChest = false;
    Ref<Node> cursorTextHolder;
    Ref<Node> cursorText;
    Ref<Node> cursorText2;
    Ref<Node> cursorText3;
    Ref<Node> cursorText4;
    Ref<Node> cursorText5;
    Ref<Node> cursorTextBackground;
    Ref<Node> cursorTextBackground2;
    Ref<Canvas> tooltipCanvas;
    Ref<Canvas> cursorTextCanvas;
    Ref<Canvas> cursorTextCanvas2;
    Ref<Canvas> cursorTextCanvas3;
    Ref<Canvas> cursorTextCanvas4;
    Ref<Canvas> cursorTextCanvas5;
    Ref<Canvas> cursorTextBackgroundCanvas;
    Ref<Canvas> cursorTextBackgroundCanvas2;
    Ref<Label> cursorTextString;
    Ref<Label> cursorTextString2;
    Ref<Image> cursorTextBackgroundImage2;
    Color backgroundColorRed;
    Color backgroundColorGreen;
    bool noCursorText = false;
    bool cursorHighlight = false;
    bool cursorHighlightTargetObjects = false;
    bool cursorHighlightTargetAnywhere = false;

    // Labels that are looked up once
    std::string alignedName;
    std::string loyalName;
    std::string friendlyName;
    std::string annoyedName;
    std::string hatefulName;
    std::string submissiveName;
    std::string guiltyName;
    std::string emptyName;

    // The item on the cursor
    Ref<Node> draggedItem;
    Ref<Image> draggedItemImage;
    Ref<Label> draggedItemText;
    Ref<Canvas> draggedItemCanvas;
    const Sprite* target2Sprite = nullptr;
    const Sprite* targetHighlightSprite = nullptr;
    Shared<InvItem> draggedInvItem;
    Shared<InvItem> thrownItem;
    bool justThrewItem = false;  ///< the attack that threw it has not been let go yet
    std::string useOnType;
    bool showingTarget = false;

    // Presses that an interface has already used
    bool justPressedInteract = false;
    bool justPressedAttackOnInterface = false;
    bool justClosedInterface = false;
    bool justClosedMainMenu = false;
    bool preventRightClicks = false;

    void RealAwake();
    void RealAwakeB();
    void DirtySlots();
    void DirtySlotsMoreTime();
    bool RightClickInvInterface();
    void UpdateInvInterface();
    /// Watches the panel keys while the inventory holds the game paused.
    Routine InventoryCoroutine();
    bool onPlayer2QuestSheet() const;

    // Tooltip and cursor texts
    /// `buttonName` is used when there is no slot.
    void ShowTooltip(Vec3 position, Ref<InvSlot> slot, std::string buttonName = "");
    void HideTooltip();
    void TooltipUpdate();
    /// How far the phone's tooltip has slid in, from 0 to 1.
    float MobileToolTipLocation() const;
    void setMobileToolTipLocation(float value);
    void SetTooltipPosition(std::string yPos, std::string overUnder);
    Routine SwitchTooltip(Ref<InvSlot> slot);
    std::string AddSyringeText(Shared<InvItem> item, bool isTitle) const;
    std::string AddSyringeStatusText(std::string_view myContents) const;
    void ShowCursorText(std::string myText, CursorTextOptions options = {});
    void HideCursorText();

    // Item buttons, numbered from 1
    void HideItemButtons();
    void PressedItemButton(int buttonNum);

    // Target mode
    void ShowTarget(Shared<InvItem> item);
    void ShowTarget(Ref<PlayfieldObject> myObject, std::string myTargetType);
    void ShowOrHideTarget(Shared<InvItem> item);
    /// Starts combining the item with another; the slot number is not used.
    void CombineItem(Shared<InvItem> myItem, int mySlotNum);
    void HideTarget();
    void TargetAnywhere(Vec2 myPos, bool pressedButton);

    // Dragging and throwing
    void ShowDraggedItem(Shared<InvItem> item);
    void HideDraggedItem();
    void PutDraggedItemBack();
    void HideThrownItem();
};

}  // namespace gorvanth
