// The four buttons beside an inventory slot, and the start of combining: an item goes onto the cursor, and a click on
// another slot combines the two.
#include "agents/agent.h"
#include "agents/movement.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets/selectable.h"
#include "hud/inventory/inv_interface.h"
#include "hud/inventory/inv_slot.h"
#include "hud/main_gui.h"
#include "input/target.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

constexpr int kButtonCount = 4;

/// The first button's label and action by what the item is, the first row that holds.
std::pair<std::string, std::string> firstButton(const InvItem& item) {
    if (item.isWeapon) {
        return item.equipped ? std::pair{"Unequip", "UnequipWeapon"} : std::pair{"Equip", "EquipWeapon"};
    }
    if (item.isArmor) {
        return item.equipped ? std::pair{"Unequip", "UnequipArmor"} : std::pair{"Equip", "EquipArmor"};
    }
    if (item.isArmorHead) {
        return item.equipped ? std::pair{"Unequip", "UnequipArmorHead"} : std::pair{"Equip", "EquipArmorHead"};
    }
    if (item.itemType == "Consumable" || item.Categories.contains("Usable") || item.itemType == "Food") {
        return {"Use", "Use"};
    }
    return {"NoUse", "NoUse"};
}

}  // namespace

/// Places the aim target two units ahead of the player.
void InvInterface::AimTargetAhead(const Agent& player) {
    if (!player.target) {
        return;
    }
    const Ref<Node> aim = player.target->node();
    const Vec3 at = player.node()->position();
    aim->setPosition({at.x, at.y, aim->position().z});
    aim->setRotation(player.node()->rotation() - 90);
    if (player.target->movement) {
        player.target->movement->MoveForwardTransform(2);
    }
}

void InvInterface::ShowItemButtons(Shared<InvItem> myItem) {
    const int index = database->InvItemList.indexOf(myItem);
    if (index >= 0) {
        ShowItemButtons(index, myItem->slotNum);
    }
}

void InvInterface::ShowItemButtons(int slotNum) {
    ShowItemButtons(slotNum, slotNum);
}

void InvInterface::ShowItemButtons(int slotNum, int sortedSlotNum) {
    itemButtonSlot = slotNum;
    itemButtons->setActive(true);
    mainGUI->openedItemButtons = true;
    mainGUI->start(mainGUI->ShowInterfaceAnim("ItemButtons"));
    itemButtons->childAt(0)->setActive(true);
    const Shared<InvItem> item = database->InvItemList[slotNum];
    const auto [label, action] = firstButton(*item);
    const std::pair<std::string, std::string> rows[kButtonCount] = {
        {label, action}, {"Drop", "Drop"}, {"Throw", "Throw"}, {"Combine", "Combine"}};
    for (int i = 0; i < kButtonCount; ++i) {
        const Ref<Node> button = itemButtons->childAt(i + 1);
        button->setActive(true);
        if (const Ref<Label> text = button->getInChildren<Label>(engine::Inactive::Include)) {
            text->text = gc->nameDB->GetName(rows[i].first, "Interface");
        }
        ItemButtonList[i].buttonName = rows[i].second;
        ItemButtonList[i].slotNum = slotNum;
    }
    if (sortedSlotNum >= 0 && sortedSlotNum < Slots.size()) {
        itemButtons->setPosition(Slots[sortedSlotNum]->node()->position());
    }
    mainGUI->curSelected = itemButtons->childAt(1)->get<Selectable>();
}

void InvInterface::HideItemButtons() {
    mainGUI->openedItemButtons = false;
    if (gc->loadComplete) {
        if (!mainGUI->justClosedItemButtons) {
            mainGUI->justClosedItemButtons = true;
            mainGUI->start(mainGUI->HideInterfaceAnim("ItemButtons"));
        }
    } else {
        for (int i = 0; i < itemButtons->childCount(); ++i) {
            itemButtons->childAt(i)->setActive(false);
        }
        itemButtons->setActive(false);
    }
    for (int i = 0; i < 3 && i < ItemButtonList.size(); ++i) {
        ItemButtonList[i] = ItemButton{};
    }
    mainGUI->curSelected = mainGUI->lastSelectedSlot;
}

void InvInterface::PressedItemButton(int buttonNum) {
    const ItemButton record = ItemButtonList[buttonNum - 1];
    const List<Shared<InvItem>>& held = database->InvItemList;
    const Shared<InvItem> item =
        record.slotNum >= 0 && record.slotNum < held.size() ? held[record.slotNum] : Shared<InvItem>();
    const std::string& action = record.buttonName;
    if (action == "EquipWeapon") {
        database->EquipWeapon(item);
    } else if (action == "UnequipWeapon") {
        database->UnequipWeapon();
    } else if (action == "EquipArmor") {
        database->EquipArmor(item);
    } else if (action == "UnequipArmor") {
        database->UnequipArmor();
    } else if (action == "EquipArmorHead") {
        database->EquipArmorHead(item);
    } else if (action == "UnequipArmorHead") {
        database->UnequipArmorHead();
    } else if (action == "Use") {
        item->UseItem();
    } else if (action == "Drop") {
        database->DropItem(record.slotNum);
    } else if (action == "Throw") {
        const Ref<Agent> player = mainGUI->agent;
        gc->audioHandler->Play(player, "HideInterface");
        const Ref<InvSlot> slot =
            mainGUI->lastSelectedSlot ? mainGUI->lastSelectedSlot->node()->get<InvSlot>() : Ref<InvSlot>();
        thrownItem = slot ? slot->item : Shared<InvItem>();
        mainGUI->HideInventory();
        AimTargetAhead(*player);
    } else if (action == "Combine") {
        CombineItem(item, record.slotNum);
    }
    HideItemButtons();
    if (mainGUI->agent->controllerType != "Keyboard" && !gc->pauseOnMenus) {
        justPressedInteract = true;
    }
}

/// `mySlotNum` is where the item came from; the combining needs only the item.
void InvInterface::CombineItem(Shared<InvItem> myItem, int mySlotNum) {
    HideTooltip();
    const bool wholeOnly = oneOf(myItem->itemType, {"WeaponProjectile", "WeaponMelee"}) || myItem->isArmor ||
                           myItem->isArmorHead || !myItem->stackable;
    if (wholeOnly) {
        ShowDraggedItem(myItem);
        return;
    }
    const Shared<InvItem> unit = makeShared<InvItem>();
    unit->invItemName = myItem->invItemName;
    unit->contents = myItem->contents;
    unit->SetupDetails(true);
    unit->invItemCount = 1;
    ShowDraggedItem(unit);
}

}  // namespace gorvanth
