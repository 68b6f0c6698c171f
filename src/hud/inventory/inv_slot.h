#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// One box that shows an item: in the inventory, the toolbar, a chest, a shop or the quest sheet.
/// The character select screen uses it for its grid too.
class InvSlot : public Component {
public:
    static inline bool autoSort = false;

    Ref<Node> tr;
    Ref<Image> itemImage;
    Ref<Agent> agent;
    Ref<InvDatabase> database;
    Ref<InvInterface> invInterface;
    int slotNumber = 0;
    int totalSlotNumber = 0;
    std::string slotType;  ///< "Player", "Toolbar", "Chest", "NPCChest", "UseOn", "CharacterSelect" or "QuestItem"
    bool slotTypeQuestItem = false;
    bool slotTypePlayer = false;
    bool slotTypeToolbar = false;
    bool slotTypeNPCChest = false;
    bool slotTypeChest = false;
    bool slotTypeUseOn = false;
    bool slotTypeCharacterSelect = false;
    bool overSlot = false;

    // Its labels, and what they were before the inventory became a use-on list
    Ref<Label> toolbarNumText;
    Ref<Node> toolbarNumTextGo;
    Ref<Node> toolbarArrowImageGo;
    int previousPrice = 0;
    std::string formerSlotType;
    std::string formerToolbarNumText;
    Ref<ObjectReal> objectReal;  ///< what a use-on slot's item would be used on

    // What it shows
    Shared<InvItem> item;
    Ref<Agent> slotAgent;
    Ref<ObjectReal> slotObject;
    std::string slotObjectType;  ///< on the quest sheet: "Item", "Object", "Agent" or empty
    std::string characterSelectType;

    void RealStart();
    void RealStartB();
    void EnteredSlot();
    void ExitSlot();
    void UseSlot();
    bool rightClickSlot();
    bool BuyItem();
    /// False only when the inventory has no room.
    bool MoveFromChestToInventory();
};

}  // namespace gorvanth
