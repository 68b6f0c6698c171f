#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "engine/ui/pointer.h"

namespace gorvanth {

/// One box that shows an item: in the inventory, the toolbar, a chest, a shop or the quest sheet.
/// The character select screen uses it for its grid too. It reads one entry of a list by its number and draws it.
class InvSlot : public Component, public engine::HoverHandler, public engine::PressHandler, public engine::DragHandler {
public:
    /// Mirrors the option that sorts every player's inventory.
    static inline bool autoSort = false;

    InvSlot();
    ~InvSlot() override;

    void onCreate() override;
    void onStart() override;
    void onEnable() override;
    void onLateUpdate() override;
    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    void onPointerEnter(const PointerEvent& event) override;
    void onPointerExit(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;

    // The phone's long press on a toolbar slot, which opens the inventory
    bool isHoldTool = false;
    bool isShowInventTrigger = false;
    float toolTimer = 0;  ///< seconds

    // Whose it is
    Ref<Node> tr;
    Ref<Node> go;
    Ref<Agent> agent;
    Ref<InvDatabase> database;
    Ref<ObjectReal> objectReal;  ///< what a use-on slot's item would be used on
    Ref<InvInterface> invInterface;
    Ref<Node> invInterfaceTr;
    Ref<MainGUI> mainGUI;

    // What it shows
    Shared<InvItem> item;  ///< empty when the slot shows nothing
    Ref<Agent> slotAgent;
    Ref<ObjectReal> slotObject;
    int slotNumber = 0;  ///< the entry of its list
    int totalSlotNumber = 0;
    int realTotalSlotNumber = 0;
    std::string slotType;  ///< "Player", "Toolbar", "Chest", "NPCChest", "UseOn", "CharacterSelect" or "QuestItem"
    std::string formerSlotType;
    std::string slotObjectType;  ///< on the quest sheet: "Item", "Object", "Agent" or empty
    std::string characterSelectType;
    Ref<Agent> previousUseItemAgent;

    // Its parts
    Ref<Label> itemNameText;
    Ref<Image> myImage;
    Ref<Image> itemImage;
    Ref<Image> backgroundImage2;
    Ref<Selectable> mySelectable;
    Ref<Label> toolbarNumText;
    Ref<Image> toolbarArrowImage;
    Ref<Node> toolbarNumTextGo;
    Ref<Node> toolbarArrowImageGo;
    std::string formerToolbarNumText;
    Ref<Label> itemText;
    Ref<Canvas> canvas;  ///< whose being on lets the slot redraw and take right clicks

    // What it drew last
    Shared<InvItem> previousItem;
    int previousItemCount = 0;
    int previousPrice = 0;  ///< -1 after a cash machine's price was blanked
    bool overSlot = false;
    bool slotReady = false;
    bool leftClickAsRight = false;
    bool realStarted = false;
    bool preventRightClicksSlot = false;

    // Looks
    std::uint8_t standardAlpha = 192;
    std::uint8_t brightAlpha = 224;
    std::uint8_t fadedItemAlpha = 40;
    std::uint8_t br = 160;
    Color whiteVisible;
    Color whiteTransparent;
    Color yellowVisible;
    Color yellowTransparent;
    const Sprite* invBoxNormal = nullptr;
    const Sprite* invBoxEquipped = nullptr;
    const Sprite* invBoxCanUse = nullptr;
    bool slotTypePlayer = false;
    bool slotTypeToolbar = false;
    bool slotTypeNPCChest = false;
    bool slotTypeChest = false;
    bool slotTypeUseOn = false;
    bool slotTypeCharacterSelect = false;
    bool slotTypeQuestItem = false;

    // The list it reads, and the working lists of the sort
    /// Which of its inventory's lists the slot reads; chosen once, so that a retyped slot keeps its own.
    enum class ItemList { None, Inventory, Sorted, Usable };
    ItemList curItemListKind = ItemList::None;
    List<Shared<InvItem>> toolbarItems;
    List<Shared<InvItem>> useItems;
    List<Shared<InvItem>> nonUseItems;
    List<Shared<InvItem>> combineableItems;
    List<Shared<InvItem>> nonUseTools;
    List<Shared<InvItem>> passiveItems;
    List<Shared<InvItem>> consumables;
    List<Shared<InvItem>> firstAidItems;
    List<Shared<InvItem>> foodItems;
    List<Shared<InvItem>> projectileWeapons;
    List<Shared<InvItem>> meleeWeapons;
    List<Shared<InvItem>> thrownWeapons;
    List<Shared<InvItem>> armorItems;
    List<Shared<InvItem>> armorHeadItems;
    List<Shared<InvItem>> questItems;
    List<Shared<InvItem>> junkItems;
    Shared<InvItem> blankItem;

    const List<Shared<InvItem>>& curItemList() const;
    bool AbleToEquip() const;
    bool ShouldAutoEquip() const;
    bool IsEmpty() const;

    // Set-up and drawing
    void RealStart();
    void RealStartB();
    void SetupCurItemList();
    void UpdateInvSlot();
    void SetColor();

    // Sorting
    void ResetSortedItems();
    void SortItems();
    void SortUseItems();
    void beforeSortItemsFirst();
    void unSortItems();

    // Presses
    void ClickInvBox(const PointerEvent* data, bool rightClicked = false);
    /// The mouse button was let go over this slot at the end of a drag: the dragged item is put down here.
    void ReleaseDraggedItem();
    bool rightClickSlot();
    /// The pad use's conditions, one line each, for tracing a use that did not happen.
    void logPadUseConditions(bool pressedInteract, bool pad, bool selected) const;
    void EnteredSlot();
    void ExitSlot();
    void UseSlot();
    void UseOnSlot();
    bool BuyItem();
    /// False only when the inventory has no room.
    bool MoveFromChestToInventory();
    Routine PreventRightClicksSlot();

private:
    /// Plays a state from its start.
    static void playState(Ref<Animator> animator, std::string_view state);
    Routine WaitForGameEvents();
    Routine SetThingsDelay();
    /// The entry of its list that the slot stands for, or an empty record.
    Shared<InvItem> entry() const;
    Shared<InvItem> containerEntry() const;
    bool keyboardOwner() const;
    void findOwner();
    void drawCount(const Shared<InvItem>& shown, bool honourNoCountText);
    void showPriceLabel(int price);
    void drawInventoryEntry();
    void drawChestEntry();
    void drawNPCChestEntry();
    void drawUseOnEntry();
    void buildUseOnList();
    void drawCharacterSelect();
    void drawQuestItem();
    void placeSort(List<Shared<InvItem>>& into);
    void sortInto(const Shared<InvItem>& item);
    void clearSortLists();
    void hideBoth();
    void stopInteractionAfterDrop(bool worldSpaceOnly);
    void applyStealingRules();
    void drawSelectionBox();
    /// How large this slot is drawn against the frame of that screen's selection box.
    float drawnScaleFor(const InvInterface& screen) const;
    // The steps of a press on a slot
    void putDownDragged(const Shared<InvItem>& shown, const Shared<InvItem>& dragged, bool keyboard);
    void pickUp(const Shared<InvItem>& shown);
    void dropFromSlot(const Shared<InvItem>& shown, bool shift);
    void clickCharacterSlot();
};

}  // namespace gorvanth
