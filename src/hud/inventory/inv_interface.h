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

/// One of the four buttons beside an inventory slot: what it does, and to which entry of the inventory.
struct ItemButton {
    std::string buttonName;
    int slotNum = 0;
};

/// A row of the tooltip, or one of its button icons: the copy in the inventory panel and the one beside the chests.
template <class T>
using TooltipPair = Array<Ref<T>, 2>;

/// One local player's inventory screen, with its tooltip, cursor texts, dragging and target mode.
class InvInterface : public Component {
public:
    InvInterface();
    ~InvInterface() override;

    void onUpdate() override;
    void onLateUpdate() override;

    // Links to the rest of the game
    Ref<MainGUI> mainGUI;
    Ref<WorldSpaceGUI> worldSpaceGUI;
    Ref<CanvasGroup> canvasGroup;
    Ref<InvDatabase> database;
    Ref<InvDatabase> chestDatabase;  ///< what the open chest or NPC view shows
    Ref<InvDatabase> npcChestDatabase;
    /// The template of every slot; each copy carries an InvSlot.
    std::string slots = "InvSlot";
    std::string slotAgent = "InvSlotAgent";

    // Tooltip: element 0 is in this panel, element 1 beside the chest views
    Ref<Node> tooltip;
    Ref<Node> tooltipWorldSpace;
    Ref<Node> tooltipParentOver;
    Ref<Node> tooltipParentUnder;
    Ref<Node> tooltipParentUnderMask;
    Ref<Node> tooltipParentChest;  ///< below the chest view, for a pad player's tooltip
    Ref<Node> tooltipParentNPCChest;
    Ref<Canvas> tooltipCanvas;
    Ref<RectNode> tooltipRect;
    Ref<Node> instructionText;
    Ref<Label> instructionText1;
    Ref<Label> instructionText2;
    Ref<Label> instructionText3;
    Ref<Label> instructionText4;
    Ref<Image> instructionTextImage1;
    Ref<Image> instructionTextImage2;
    Ref<Image> instructionTextImage3;
    Ref<Image> instructionTextImage4;
    TooltipPair<Label> tooltipText0;  ///< the title
    TooltipPair<Label> tooltipText1;  ///< the description and the stat lines
    TooltipPair<Label> tooltipText2;  ///< the four hints
    TooltipPair<Label> tooltipText3;
    TooltipPair<Label> tooltipText4;
    TooltipPair<Label> tooltipText5;
    Ref<Label> tooltipTextPro;  ///< on the phone, the description of copy 0
    Ref<Label> tooltipTextPro1;
    TooltipPair<Image> tooltipButtonImage;
    TooltipPair<Image> tooltipButtonImage2;
    TooltipPair<Image> tooltipButtonImage3;
    TooltipPair<Image> tooltipButtonImage4;
    TooltipPair<Canvas> tooltipButtonImageCanvas;
    TooltipPair<Canvas> tooltipButtonImageCanvas2;
    TooltipPair<Canvas> tooltipButtonImageCanvas3;
    TooltipPair<Canvas> tooltipButtonImageCanvas4;
    TooltipPair<Node> tooltipButtonImageGo;
    TooltipPair<Node> tooltipButtonImage2Go;
    TooltipPair<Node> tooltipButtonImage3Go;
    TooltipPair<Node> tooltipButtonImage4Go;
    float tooltipYPos = 0;  ///< local heights toward which the pad tooltips ease
    float tooltipWorldSpaceYPos = 0;
    Ref<InvSlot> tooltipInvslot;  ///< whose tooltip was filled last

    // Cursor texts: line 1 names the thing, line 2 its relation or a note, line 3 a target, lines 4 and 5 remarks
    Ref<Node> cursorTextHolder;
    Ref<Canvas> cursorTextHolderCanvas;
    Ref<Node> cursorText;
    Ref<Node> cursorText2;
    Ref<Node> cursorText3;
    Ref<Node> cursorText4;
    Ref<Node> cursorText5;
    Ref<RectNode> cursorTextRect;
    Ref<RectNode> cursorTextRect2;
    Ref<RectNode> cursorTextRect3;
    Ref<RectNode> cursorTextRect4;
    Ref<RectNode> cursorTextRect5;
    Ref<Node> cursorTextBackground;
    Ref<RectNode> cursorTextBackgroundRect;
    Ref<Canvas> cursorTextBackgroundCanvas;
    Ref<Node> cursorTextBackground2;
    Ref<RectNode> cursorTextBackgroundRect2;
    Ref<Image> cursorTextBackgroundImage2;
    Ref<Canvas> cursorTextBackgroundCanvas2;
    Ref<Label> cursorTextString;
    Ref<Label> cursorTextString2;
    Ref<Label> cursorTextString3;
    Ref<Label> cursorTextString4;
    Ref<Label> cursorTextString5;
    bool cursorTextActivatedOnce = false;
    Ref<Canvas> cursorTextCanvas;
    Ref<Canvas> cursorTextCanvas2;
    Ref<Canvas> cursorTextCanvas3;
    Ref<Canvas> cursorTextCanvas4;
    Ref<Canvas> cursorTextCanvas5;

    // The item on the cursor, the thrown one and targets
    Ref<Node> invBackground;
    Ref<Node> itemButtons;
    Ref<Node> draggedItem;
    Ref<Image> draggedItemImage;
    Ref<Canvas> draggedItemCanvas;
    Ref<Label> draggedItemText;
    const Sprite* targetSprite = nullptr;
    const Sprite* target2Sprite = nullptr;
    const Sprite* targetHighlightSprite = nullptr;
    Shared<InvItem> draggedInvItem;
    /// The slot whose press lifted the dragged item, until the mouse button is let go. A release after the pointer
    /// left that slot puts the item down where the pointer is, as a second click there would; a click in place
    /// leaves it on the pointer.
    Ref<InvSlot> pressedSlot;
    bool movedOffPressedSlot = false;
    Shared<InvItem> thrownItem;
    Ref<PlayfieldObject> curTargetedObject;
    int itemButtonSlot = 0;  ///< the inventory entry whose buttons were opened last

    // The frames around the pad selection
    Ref<Node> selectionBoxMain;
    Ref<Node> selectionBoxWorldSpace;
    Ref<Node> selectionBoxCharSelect;
    Ref<Node> selectionBoxMainTr;
    Ref<Node> selectionBoxWorldSpaceTr;
    Ref<Node> selectionBoxCharSelectTr;
    Ref<Canvas> selectionBoxMainCanvas;
    Ref<Canvas> selectionBoxWorldSpaceCanvas;
    Ref<Canvas> selectionBoxCharSelectCanvas;
    Ref<Animator> selectionBoxMainAnimator;
    Ref<Animator> selectionBoxWorldSpaceAnimator;
    Ref<Animator> selectionBoxCharSelectAnimator;
    Ref<Animator> selectionBoxAnimator;
    bool onSelectionBoxMain = false;  ///< a slot asked for the frame in this frame
    bool onSelectionBoxWorldSpace = false;
    Ref<InterfaceTarget> interfaceTarget;

    // Texts
    std::string useOnType;
    std::string clickTo;
    std::string leftClickTo;
    std::string rightClickTo;
    std::string assignToToolbar;
    std::string dropItem;
    std::string dropSplitItem;
    Color backgroundColorRed;
    Color backgroundColorGreen;

    // State of the moment
    bool slotsDirty = false;
    bool showingTarget = false;
    Ref<Agent> cursorTextAgent;  ///< whose name the cursor text shows
    bool noCursorText = false;
    Vec3 mousePosition;
    float moveSpeed = 0.1f;
    bool cursorHighlight = false;
    bool cursorHighlightTargetObjects = false;
    bool cursorHighlightTargetAnywhere = false;
    RoutineHandle targetingTask;

    // Grids. The two counts are named against their sense: rows holds the slots of a row, cols the rows.
    int numSlotRows = 5;
    int numSlotCols = 4;
    int firstChestSlot = 0;  ///< an index into `Slots`, like the next
    int firstNPCChestSlot = 0;
    int firstUseOnSlot = 0;
    int firstCharacterSelectSlot = 0;

    // Presses that an interface has already used
    bool preventRightClicks = false;
    bool justOpenedChest = false;
    bool justClosedInterface = false;
    bool justClosedMainMenu = false;
    bool justPressedInteract = false;
    bool justPressedInventory = false;
    bool justPressedAttackOnInterface = false;
    bool justThrewItem = false;  ///< the attack that threw it has not been let go yet
    bool transparentInventory = false;
    bool gotOriginalTooltipPositions = false;

    // Labels that every panel looks up once, the same for all
    std::string hatefulName;
    std::string annoyedName;
    std::string friendlyName;
    std::string loyalName;
    std::string alignedName;
    std::string submissiveName;
    std::string neutralName;
    std::string guiltyName;
    std::string emptyName;
    std::string innocentName;
    std::string ammoName;
    std::string chargeTimeName;
    std::string timeName;
    std::string secondsName;
    std::string countName;
    std::string infiniteName;
    std::string durabilityName;
    std::string baseDamageName;
    std::string addOnsName;
    std::string bonusesName;
    std::string contentsName;
    std::string colonName;
    std::string colonColor;

    // Lists
    List<Ref<InvSlot>> Slots;
    List<Shared<InvItem>> Items;
    List<ItemButton> ItemButtonList;
    int slotXPos = -128;  ///< where the next slot of a grid goes
    int slotYPos = 96;
    bool isRealAwake = false;

    // The phone's tooltip: its two anchors and the switch between the panel's and the world's
    static constexpr Vec2 _mobile_tip_location_0{0, -342};
    static constexpr Vec2 _mobile_tip_location_1{0, 0};
    bool _hide_world_tip = false;
    Vec2 _world_tip_velocity;
    float _tip_switch_value = 0;
    float _tip_switch_velocity = 0;

    // Set-up
    void RealAwake();
    void RealAwakeB();
    Routine LateSetup();
    /// How far the phone's tooltip has slid in, from 0 to 1.
    float MobileToolTipLocation() const;
    void setMobileToolTipLocation(float value);

    // Every frame
    void DirtySlots();
    void DirtySlotsMoreTime();
    bool RightClickInvInterface();
    void UpdateInvInterface();
    /// The selection box's size, made to frame a toolbar slot.
    static constexpr Vec2 kSelectionBoxSize{72 + 12, 72 + 12};
    /// `slotScale`: how large the slot is drawn against a toolbar slot, which the box is made to frame; only a
    /// character select slot's is taken.
    void OnSelectionBox(std::string_view slotType, Vec3 pos, float slotScale = 1);
    /// Watches the panel keys while the inventory holds the game paused.
    Routine InventoryCoroutine();
    bool onPlayer2QuestSheet() const;
    void AddItem(int id);

    // Tooltip and cursor texts
    /// `buttonName` is used when there is no slot.
    void ShowTooltip(Vec3 position, Ref<InvSlot> slot, std::string buttonName = "");
    void ShowTooltipPhoneUse();
    void HideTooltip();
    void TooltipUpdate();
    /// With several players, keeps a pad player's tooltip, wherever it slides, beside his own slots on the screen.
    void FollowOwnSlotsWithTooltip();
    void SetTooltipPosition(std::string yPos, std::string overUnder);
    Routine SwitchTooltip(Ref<InvSlot> slot);
    std::string AddSyringeText(Shared<InvItem> item, bool isTitle) const;
    std::string AddSyringeStatusText(std::string_view myContents) const;
    int AddSyringeTime(Shared<InvItem> item) const;
    void ShowCursorText(std::string myText, CursorTextOptions options = {});
    void HideCursorText();

    // Item buttons, numbered from 1
    void ShowItemButtons(Shared<InvItem> myItem);
    void ShowItemButtons(int slotNum);
    void ShowItemButtons(int slotNum, int sortedSlotNum);
    void HideItemButtons();
    void PressedItemButton(int buttonNum);

    // Target mode
    void ShowTarget(Shared<InvItem> item);
    void ShowTarget(Ref<PlayfieldObject> myObject, std::string myTargetType);
    void ShowOrHideTarget(Shared<InvItem> item);
    void ShowTarget2();
    /// Starts combining the item with another; the slot number is not used.
    void CombineItem(Shared<InvItem> myItem, int mySlotNum);
    void HideTarget();
    void TargetAnywhere(Vec2 myPos, bool pressedButton);

    // Dragging and throwing
    void ShowDraggedItem(Shared<InvItem> item);
    void HideDraggedItem();
    void PutDraggedItemBack();
    void ThrowDraggedItem();
    /// What a throw does once its click is checked: the dragged item goes to the player's feet.
    void DropDraggedItem();
    void SetDraggedItemPos();
    void HideThrownItem();

    /// The mouse on the screen, in pixels from the bottom left corner.
    static Vec2 pointerPosition();
    static bool menuButtonDown();
    /// Puts the player's aim target two units ahead of the player.
    static void AimTargetAhead(const Agent& player);

private:
    // The steps of filling the tooltip for an item
    void fillItemTooltip(Ref<InvSlot> slot, int copy);
    void applySlotTypeHints(Ref<InvSlot> slot, int copy);
    void applyFinalHintOverrides(Ref<InvSlot> slot, int copy);
    void finishPhoneTooltip(int copy);
    Routine TargetRefresh();
    Routine DirtySlotsTask();
    Routine DirtySlotsMoreTimeTask();
    bool keyboardPlayer() const;
    bool keyboardPlayerSpecific() const;
    bool fourPlayerNoToolbar() const;

    float _mobile_tip_location = 0;
};

/// Builds the inventory screen's parts on a player's main GUI: the grid's panel, the toolbar, the tooltips, the
/// cursor texts, the carried item and the selection frames.
/// Where a pad player's panel tooltip stands in its parent once it has slid in, and the height that it slides away
/// to, by player number.
struct PadTooltipPlace {
    Vec2 shown;
    float awayHeight = 0;
};
PadTooltipPlace padTooltipPlace(int player);

void buildInventoryScreen(Ref<Node> mainGUIRoot);
/// Builds the parts that stand in the world: the tooltip beside the chests, the use-on grid and its frame.
void buildInventoryWorldParts(Ref<Node> worldSpaceGUIRoot);

}  // namespace gorvanth
