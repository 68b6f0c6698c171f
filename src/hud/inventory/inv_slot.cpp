// A slot's set-up and its redraw: which list it reads, the icon, the count and the price or number label.
#include "hud/inventory/inv_slot.h"

#include <cmath>

#include <fmt/format.h>

#include "agents/agent.h"
#include "agents/interactions/interaction_helper.h"
#include "core/game_controller.h"
#include "core/game_resources.h"
#include "core/session_data_big.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets/selectable.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "hud/world_space_gui.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "menus/characters/character_select.h"
#include "net/object_mult_agent.h"
#include "progression/unlocks.h"
#include "world/objects/machines/atm_machine.h"
#include "world/objects/machines/pawn_shop_machine.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

/// Player 1's boxes, then everybody else's: normal, equipped, can use.
constexpr int kPlayerOneBoxes = 43;
constexpr int kOtherPlayersBoxes = 46;
constexpr float kToolbarHoldSeconds = 0.75f;
/// The panel's growing steps add up to its size at rest only to within float rounding.
constexpr float kScaleTolerance = 0.001f;
constexpr int kMaxAmmoDispenserCost = 9999;
constexpr const char* kCoinTag = "<quad name=Icon/Coin size=167 width=1 offset=20 />";

// Passes a null node through as a null Ref, so onCreate can look up children by name and simply
// end up with an empty field where a slot's layout has no such child.
template <class T>
Ref<T> componentOf(Ref<Node> node) {
    return node ? node->get<T>() : Ref<T>();
}

bool named(const Shared<InvItem>& item) {
    return item && !item->invItemName.empty();
}

// Decides whether a slot prints invItemCount at all. Projectile and melee weapons and armour pass
// even when they are not stackable, so their count is shown too.
bool countable(const InvItem& item) {
    return item.stackable || item.stackableContents || item.itemType == "WeaponProjectile" ||
           item.itemType == "WeaponMelee" || item.isArmor || item.isArmorHead;
}

// Used by the NPC chest drawing, where a match hides the price label and fades the count. A quest
// item passes as buyable only with questItemCanBuy set and a value other than zero.
bool cannotBeBought(const InvItem& item) {
    return (item.questItem && !item.questItemCanBuy) || item.invItemName == "Money" || item.itemValue == 0;
}

Shared<InvItem> blankRecord() {
    return makeShared<InvItem>();
}

bool isObject(Ref<ObjectReal> object, std::string_view name) {
    return object && object->objectName() == name;
}

bool superSpecial(const Agent& agent) {
    return agent.objectMultAgent && agent.objectMultAgent->superSpecialAbility();
}

}  // namespace

InvSlot::InvSlot() = default;

InvSlot::~InvSlot() = default;

// On the phone this answers true before looking at the item, so a caller there can get true for an
// empty slot and must not take the answer as proof that item is set.
bool InvSlot::AbleToEquip() const {
    if (gc->phoneVersion) {
        return true;
    }
    return item && !item->questItem && item->itemType != "Combine" && !item->Categories.contains("NonUsableTool") &&
           !item->Categories.contains("Passive") && !item->invItemName.empty();
}

// Narrower than AbleToEquip: the item must be in the Weapons category, and there is no shortcut
// for the phone, so an empty slot gives false on every platform.
bool InvSlot::ShouldAutoEquip() const {
    return item && !item->questItem && item->itemType != "Combine" && !item->Categories.contains("NonUsableTool") &&
           item->Categories.contains("Weapons") && !item->invItemName.empty();
}

bool InvSlot::IsEmpty() const {
    return !item || item->IsEmpty();
}

bool InvSlot::keyboardOwner() const {
    return agent && agent->controllerType == "Keyboard";
}

// Looks up this slot's record in the player's own list. The list can be shorter than the panel has
// slots, so a number outside it gives null, which the drawing code treats as an empty slot.
Shared<InvItem> InvSlot::entry() const {
    return slotNumber >= 0 && slotNumber < curItemList().size() ? curItemList()[slotNumber] : Shared<InvItem>();
}

// The counterpart of entry() for containers: it reads the chest database that the interface has
// open, not the owner's, and gives null when there is none or when the number lies past its end.
Shared<InvItem> InvSlot::containerEntry() const {
    if (!invInterface || !invInterface->chestDatabase) {
        return {};
    }
    const List<Shared<InvItem>>& list = invInterface->chestDatabase->InvItemList;
    return slotNumber >= 0 && slotNumber < list.size() ? list[slotNumber] : Shared<InvItem>();
}

void InvSlot::onCreate() {
    tr = node();
    go = node();
    // The records start out blank rather than null because drawInventoryEntry reads
    // previousItem->invItemName without a null check. item itself does become null later, whenever
    // a slot is drawn empty.
    item = blankRecord();
    previousItem = blankRecord();
    blankItem = blankRecord();
    whiteVisible = Color::bytes(255, 255, 255, 255);
    whiteTransparent = Color::bytes(255, 255, 255, fadedItemAlpha);
    yellowVisible = Color::bytes(255, 237, 0, 255);
    yellowTransparent = Color::bytes(255, 237, 0, 40);
    // A first guess by tag, which findOwner replaces with the interface of the slot's own player
    // once that player's mainGUI is known.
    if (const Ref<Node> tagged = findWithTag("Inventory")) {
        invInterface = tagged->get<InvInterface>();
    }
    backgroundImage2 = componentOf<Image>(node()->find("SlotBackground"));
    myImage = node()->get<Image>();
    mySelectable = node()->get<Selectable>();
    toolbarNumTextGo = node()->find("ToolbarSlotNum");
    toolbarNumText = componentOf<Label>(toolbarNumTextGo);
    toolbarArrowImageGo = node()->find("ToolbarArrowImage");
    toolbarArrowImage = componentOf<Image>(toolbarArrowImageGo);
    itemImage = componentOf<Image>(node()->find("InvItemIcon"));
    itemText = componentOf<Label>(node()->find("InvItemCount"));
    itemNameText = componentOf<Label>(node()->find("ItemName"));
    const std::string& name = node()->name;
    const Ref<Node> parent = node()->parent();
    // The slot's name decides how far up the canvas is sought: the grandparent for quest and big
    // character slots, the parent and then the grandparent for FakeSlot. Other names get no canvas
    // here, and onLateUpdate does nothing for a slot while its canvas is null.
    if (parent && (name.find("Quest") != std::string::npos || name == "CharacterSelectBigSlot" ||
                   name == "CharacterCreationBigSlot")) {
        canvas = componentOf<Canvas>(parent->parent());
    } else if (parent && name == "FakeSlot") {
        canvas = parent->get<Canvas>();
        if (!canvas) {
            canvas = componentOf<Canvas>(parent->parent());
        }
    }
}

void InvSlot::onStart() {
    start(WaitForGameEvents(), "WaitForGameEvents");
}

Routine InvSlot::WaitForGameEvents() {
    while (!gc->gameEventsStarted) {
        co_await nextFrame();
    }
    // onStart and onEnable can both have started this wait. The first to get here runs RealStart,
    // which sets realStarted at once, so the second finds it set and leaves.
    if (!realStarted) {
        RealStart();
    }
}

void InvSlot::onEnable() {
    // A slot hidden before the game's events began lost its wait with it, and takes it up again here.
    if (!realStarted) {
        start(WaitForGameEvents(), "WaitForGameEvents");
    }
    // A slot that has just appeared may hold an old picture, so it asks for a redraw. The flag is
    // raised on the interface of gc->mainGUI, the same one that onLateUpdate checks for the slots
    // of every player. The null checks cover a slot enabled while the game is still being put
    // together.
    if (gc && gc->loadComplete && gc->mainGUI && gc->mainGUI->invInterface) {
        gc->mainGUI->invInterface->DirtySlots();
    }
}

// Walks up the tree for a MainGUI first and a WorldSpaceGUI second, and takes the agent from
// whichever is found. Database, mainGUI and interface all follow from that agent; without one they
// keep their earlier values.
void InvSlot::findOwner() {
    if (const Ref<MainGUI> manager = node()->getInParent<MainGUI>()) {
        agent = manager->agent;
    } else if (const Ref<WorldSpaceGUI> world = node()->getInParent<WorldSpaceGUI>()) {
        agent = world->agent;
    }
    if (!agent) {
        return;
    }
    database = agent->inventory;
    mainGUI = agent->mainGUI;
    if (mainGUI) {
        invInterface = mainGUI->invInterface;
    }
}

void InvSlot::RealStart() {
    realStarted = true;
    // The owner has to be found before SetupCurItemList runs, because curItemList gives an empty
    // list for as long as database is null.
    findOwner();
    if (invInterface) {
        invInterfaceTr = invInterface->node();
    }
    slotReady = true;
    SetupCurItemList();
    const bool playerOne = mainGUI && mainGUI->agent && mainGUI->agent->isPlayer == 1;
    const int boxes = playerOne ? kPlayerOneBoxes : kOtherPlayersBoxes;
    // The three sprites lie next to each other in the gui list, so player 1 gets 43, 44 and 45 and
    // the other players get 46, 47 and 48. Reordering that list changes the boxes.
    invBoxNormal = gc->gameResources->gui[boxes];
    invBoxEquipped = gc->gameResources->gui[boxes + 1];
    invBoxCanUse = gc->gameResources->gui[boxes + 2];
    if (gc->changeFont) {
        for (const Ref<Label> label : node()->getAllInChildren<Label>(engine::Inactive::Include)) {
            gc->SetFont(label);
        }
    }
    start(SetThingsDelay(), "SetThingsDelay");
}

// Waits one frame after RealStart before touching the widget. Slots without a keyboard owner,
// which includes those with no agent, also lose the widget's own transition.
Routine InvSlot::SetThingsDelay() {
    co_await nextFrame();
    guarded("Error in SetThingsDelay: ", node(), [&] {
        if (!mySelectable) {
            return;
        }
        mySelectable->navigation = engine::Navigation::Explicit;
        if (!keyboardOwner()) {
            mySelectable->transition = engine::Transition::None;
        }
    });
}

// Looks up owner and list again without the rest of RealStart: sprites, fonts and the delayed
// widget set-up are left alone, and realStarted is not changed.
void InvSlot::RealStartB() {
    findOwner();
    SetupCurItemList();
}

void InvSlot::SetupCurItemList() {
    autoSort = gc->autoSortInventory;
    // A kind once chosen is kept while its list has entries. It is chosen again only when none is
    // set or the list is empty, which is why UpdateInvSlot can call this on each redraw of an
    // empty list.
    if (curItemListKind != ItemList::None && !curItemList().empty()) {
        return;
    }
    if (slotType == "Player" || slotType == "Toolbar") {
        curItemListKind = autoSort ? ItemList::Sorted : ItemList::Inventory;
    } else if (slotType == "Usable") {
        curItemListKind = ItemList::Usable;
    } else {
        // Chest and NPCChest slots land here too, but they draw through containerEntry, so this
        // kind does not decide what they show.
        curItemListKind = ItemList::Inventory;
    }
}

// Returns a reference to the database's own list, not a copy, so changes to the inventory show at
// once. With no database or no kind it refers to a shared empty list, and callers can ask for its
// size without a null check.
const List<Shared<InvItem>>& InvSlot::curItemList() const {
    static const List<Shared<InvItem>> kNothing;
    if (!database) {
        return kNothing;
    }
    switch (curItemListKind) {
        case ItemList::Inventory:
            return database->InvItemList;
        case ItemList::Sorted:
            return database->sortedItemList;
        case ItemList::Usable:
            return database->newUsableItemList;
        case ItemList::None:
            break;
    }
    return kNothing;
}

void InvSlot::onLateUpdate() {
    if (!gc->gameEventsStarted || !realStarted || !canvas || !canvas->enabled()) {
        return;
    }
    const Ref<InvInterface> first = gc->mainGUI ? gc->mainGUI->invInterface : Ref<InvInterface>();
    // Slots are redrawn only when something may have changed: the dirty flag, an open character
    // select, the owner's open inventory, or a level still loading. A change made outside these
    // cases stays invisible until DirtySlots is called.
    if ((first && first->slotsDirty) || (gc->mainGUI && gc->mainGUI->openedCharacterSelect) ||
        (mainGUI && mainGUI->openedInventory) || !gc->loadComplete) {
        UpdateInvSlot();
    }
    // Adds up frame times while the toolbar slot is held. With frames of 0.1 s, seven give 0.7 and
    // do nothing; the eighth gives 0.8, passes 0.75 and opens the inventory. Flag and timer are
    // cleared first, so one hold opens it once.
    if (slotType == "Toolbar" && isHoldTool) {
        toolTimer += Time::deltaTime();
        if (toolTimer > kToolbarHoldSeconds) {
            isHoldTool = false;
            toolTimer = 0;
            gc->mainGUI->ShowInventory(this);
            isShowInventTrigger = true;
        }
    }
}

void InvSlot::UpdateInvSlot() {
    if (curItemList().empty()) {
        SetupCurItemList();
    }
    if (slotType == "Player" || slotType == "Toolbar") {
        // Sorting is skipped while invItemListCreated is set, so that flag has to be cleared for a
        // changed inventory to be sorted again from here.
        if (autoSort && !database->invItemListCreated && !database->InvItemList.empty()) {
            SortItems();
        }
        // With nothing to read, the whole redraw ends here, so overSlot and the colour keep the
        // values they had.
        if (curItemList().empty()) {
            return;
        }
        drawInventoryEntry();
    } else if (slotType == "Chest") {
        drawChestEntry();
    } else if (slotType == "NPCChest") {
        drawNPCChestEntry();
    } else if (slotType == "CharacterSelect") {
        drawCharacterSelect();
    } else if (slotType == "UseOn") {
        drawUseOnEntry();
    } else if (slotType == "QuestItem") {
        drawQuestItem();
    }
    const bool pad = agent && agent->controllerType == "Gamepad";
    // With a pad, pointing at a slot means having it selected, so overSlot is worked out afresh on
    // each redraw. For a keyboard owner neither branch applies and the value set elsewhere stands.
    if (mainGUI && mainGUI->curSelected == mySelectable && pad && gc->loadCompleteEarly) {
        overSlot = true;
    } else if (pad) {
        overSlot = false;
    }
    // While the panel grows open or shrinks away its slots are not pointed at. At rest it is not always at full size:
    // where four share a screen it stands smaller.
    if (slotType == "Player" && invInterfaceTr && mainGUI &&
        std::abs(invInterfaceTr->localScale().x - mainGUI->inventoryRestScale) > kScaleTolerance) {
        overSlot = false;
    }
    // Comes last, when item and overSlot have been settled for this redraw.
    SetColor();
}

void InvSlot::drawCount(const Shared<InvItem>& shown, bool honourNoCountText) {
    if (!itemText) {
        return;
    }
    // Recharging items show one less than their count, in red: with a rechargeAmount of 5, a count
    // of 5 reads 4 and a count of 1 reads nothing. The equality test matters for a rechargeAmount
    // of 1, where a count of 1 reads 0 instead of going blank.
    if (shown->rechargeAmount >= 1) {
        if (shown->invItemCount == shown->rechargeAmount || shown->invItemCount != 1) {
            itemText->text = std::to_string(shown->invItemCount - 1);
            itemText->color = Color::red();
        } else {
            itemText->text = "";
        }
    } else if (countable(*shown)) {
        itemText->color = Color::white();
        // The condition covers both flags together: the text is blank only if the caller honours
        // noCountText and the item sets it. The player's own slots honour it, while containers and
        // the use-on panel pass false and show the number.
        itemText->text = honourNoCountText && shown->noCountText ? "" : std::to_string(shown->invItemCount);
    } else {
        itemText->text = "";
    }
}

void InvSlot::showPriceLabel(int price) {
    if (!toolbarNumText) {
        return;
    }
    // On the phone a price below 1 leaves the label blank and others follow a coin picture;
    // elsewhere 250 becomes $250 and 0 becomes $0.
    if (gc->phoneVersion) {
        toolbarNumText->text = price < 1 ? "" : kCoinTag + std::to_string(price);
    } else {
        toolbarNumText->text = "$" + std::to_string(price);
    }
}

namespace {

void showIcon(Ref<Image> icon, const Shared<InvItem>& shown) {
    if (icon) {
        icon->setEnabled(true);
        icon->sprite = shown->itemIcon;
    }
}

void hideIconAndCount(Ref<Image> icon, Ref<Label> count) {
    if (icon) {
        icon->setEnabled(false);
    }
    if (count) {
        count->setEnabled(false);
    }
}

}  // namespace

void InvSlot::drawInventoryEntry() {
    const Shared<InvItem> shown = entry();
    // An empty slot clears item but keeps previousItem and its count. The label is merely disabled
    // and keeps its text, so if the same item comes back with the same count, enabling the label
    // is enough.
    if (!named(shown)) {
        item = {};
        hideIconAndCount(itemImage, itemText);
        return;
    }
    item = shown;
    item->slotNum = slotNumber;
    // Slots 20 to 24 are remembered as toolbar places 0 to 4, so an item in slot 22 gets 2.
    // previousItem begins blank and is replaced below by items with a name, so this is meant for
    // the first item a slot draws and does not overwrite the place each time.
    if (slotNumber >= 20 && slotNumber <= 24 && previousItem->invItemName.empty()) {
        item->autoSortToolbarSlot = slotNumber - 20;
    }
    showIcon(itemImage, item);
    if (itemText) {
        itemText->setEnabled(true);
    }
    // The count text is rewritten only for another item or another count. A change to noCountText
    // alone does not show until one of those changes as well.
    if (item != previousItem || item->invItemCount != previousItemCount) {
        drawCount(item, true);
    }
    previousItem = item;
    previousItemCount = item->invItemCount;
}

void InvSlot::drawChestEntry() {
    const Shared<InvItem> shown = containerEntry();
    if (!named(shown)) {
        item = {};
        hideIconAndCount(itemImage, itemText);
        return;
    }
    item = shown;
    showIcon(itemImage, item);
    itemText->setEnabled(true);
    drawCount(item, false);
}

void InvSlot::drawNPCChestEntry() {
    const Shared<InvItem> shown = containerEntry();
    if (!named(shown)) {
        item = {};
        hideIconAndCount(itemImage, itemText);
        // The price is hidden along with the icon and count. Its label is disabled here, while the
        // use-on drawing deactivates the whole node, so a filled slot below turns both back on.
        if (toolbarNumText) {
            toolbarNumText->setEnabled(false);
        }
        return;
    }
    if (agent->usingVoucher && !database->HasItem("FreeItemVoucher")) {
        agent->usingVoucher = false;
    }
    item = shown;
    showIcon(itemImage, item);
    itemText->setEnabled(true);
    // Red marks a recharging item and is kept. Any other colour goes back to full white, which
    // undoes the fading left by an item that was not for sale.
    if (itemText->color != Color::red()) {
        itemText->color = whiteVisible;
    }
    if (toolbarNumTextGo) {
        toolbarNumTextGo->setActive(true);
    }
    if (toolbarNumText) {
        toolbarNumText->setEnabled(true);
    }
    const bool notForSale = cannotBeBought(*item);
    if (notForSale && toolbarNumText) {
        toolbarNumText->setEnabled(false);
    }
    const InteractionHelper& helper = *agent->interactionHelper;
    const bool openedNPCChest = agent->worldSpaceGUI && agent->worldSpaceGUI->openedNPCChest;
    // Stays unset when no seller or known machine sets a price, and the label is then left as it
    // is. That differs from a price of 0, which is a real answer and gets written.
    std::optional<int> price;
    if (helper.interactionAgent && openedNPCChest) {
        const Ref<Agent> seller = helper.interactionAgent;
        // The seller may be showing a container other than their own inventory. Comparing the two
        // databases picks which kind of sale determineMoneyCost is asked about.
        const bool own = invInterface->chestDatabase == seller->inventory;
        price = seller->determineMoneyCost(item, item->itemValue, own ? "ArtOfTheDealSale" : "AgentItemSale");
    } else if (helper.interactionObjectReal && openedNPCChest) {
        const Ref<ObjectReal> machine = helper.interactionObjectReal;
        if (isObject(machine, "LoadoutMachine")) {
            price = superSpecial(*agent) && agent->agentName() == "Soldier"
                        ? 0
                        : machine->determineMoneyCost(item, item->itemValue, "LoadoutMachine");
        } else if (isObject(machine, "ATMMachine")) {
            const Ref<ATMMachine> atm = machine.as<ATMMachine>();
            if (atm && atm->destroyingItem) {
                if (toolbarNumText) {
                    toolbarNumText->text = "";
                }
                // The label was just cleared, so the remembered price must go as well. Otherwise
                // an unchanged price would be skipped below and the label would stay blank once
                // the machine stops destroying items.
                previousPrice = -1;
            } else {
                price = machine->determineMoneyCost(item, item->itemValue, "ATMMachine");
            }
        }
    }
    if (price && *price != previousPrice) {
        showPriceLabel(*price);
        if (*price == 0 && toolbarNumText) {
            toolbarNumText->text = gc->phoneVersion ? "" : "$0";
        }
        previousPrice = *price;
    }
    drawCount(item, false);
    // The count of what is not for sale stays faded; the count step has just written it in white.
    if (notForSale) {
        itemText->color = whiteTransparent;
    }
}

// Fills newUsableItemList for all use-on slots at once: items the target accepts come first, then
// those it refuses. Items for which it gives no answer are left out altogether.
void InvSlot::buildUseOnList() {
    if (autoSort && !database->InvItemList.empty()) {
        SortUseItems();
    }
    database->newUsableItemList.clear();
    const List<Shared<InvItem>>& source = autoSort ? database->sortedUseItemList : database->InvItemList;
    List<Shared<InvItem>> usable;
    List<Shared<InvItem>> unusable;
    for (int i = 0; i < source.size(); ++i) {
        const Shared<InvItem> candidate = source[i];
        if (!named(candidate)) {
            continue;
        }
        std::optional<bool> answer;
        if (objectReal) {
            answer = objectReal->UseItemOnObject(candidate, slotNumber, "", invInterface->useOnType);
        } else {
            // The agent being dealt with is remembered, so the list can still be rebuilt after the
            // interaction has ended. With neither a current nor a remembered agent no item gets an
            // answer and the list holds blanks.
            const Ref<Agent> asked = agent->interactionHelper->interactionAgent
                                         ? agent->interactionHelper->interactionAgent
                                         : previousUseItemAgent;
            if (agent->interactionHelper->interactionAgent) {
                previousUseItemAgent = asked;
            }
            if (asked) {
                answer = asked->UseItemOnObject(candidate, slotNumber, "", invInterface->useOnType);
            }
        }
        if (!answer) {
            continue;
        }
        (*answer ? usable : unusable).add(candidate);
    }
    const int total = database->playerInvSlots + database->toolbarSlots;
    // The list is filled to its full length with blanks first, so the loop below can write by
    // index and each slot number has a record to read.
    for (int i = 0; i < total; ++i) {
        database->newUsableItemList.add(blankRecord());
    }
    // A keyboard player's items start in slot 0, a pad player's in slot 20, wrapping round at the
    // end. With 25 slots, seven items for a pad go to 20, 21, 22, 23, 24, 0 and 1. For a pad the
    // total must therefore be above 20.
    int place = keyboardOwner() ? 0 : 20;
    for (const List<Shared<InvItem>>* part : {&usable, &unusable}) {
        for (int i = 0; i < part->size(); ++i) {
            database->newUsableItemList[place] = (*part)[i];
            place = place == total - 1 ? 0 : place + 1;
        }
    }
    // From now on the other use-on slots draw from this list without asking the target again,
    // until the flag is cleared.
    database->usableItemListCreated = true;
}

void InvSlot::drawUseOnEntry() {
    if (!database->usableItemListCreated) {
        buildUseOnList();
    }
    const List<Shared<InvItem>>& usable = database->newUsableItemList;
    const Shared<InvItem> shown = slotNumber < usable.size() ? usable[slotNumber] : Shared<InvItem>();
    if (!named(shown)) {
        item = {};
        hideIconAndCount(itemImage, itemText);
        if (toolbarNumTextGo) {
            toolbarNumTextGo->setActive(false);
        }
        return;
    }
    item = shown;
    showIcon(itemImage, item);
    itemText->setEnabled(true);
    if (toolbarNumTextGo) {
        toolbarNumTextGo->setActive(true);
    }
    const Ref<ObjectReal> machine = agent->interactionHelper->interactionObjectReal;
    std::optional<int> price;
    // Prices belong to machines. When the item is to be used on anything else, the price node is
    // switched off, although its text and previousPrice stay.
    if (!machine) {
        if (toolbarNumTextGo) {
            toolbarNumTextGo->setActive(false);
        }
    } else if (isObject(machine, "CloneMachine")) {
        price = machine->determineMoneyCost(item, item->itemValue, "CloneMachineItem");
    } else if (isObject(machine, "AmmoDispenser")) {
        // The cost is the missing share of the item's value: worth 100 with 30 of 120 rounds, it
        // costs 75. A maxAmmo of 0 would divide by zero, so the share is then 0 and the full value
        // is charged.
        const float share =
            item->maxAmmo == 0 ? 0.0f : static_cast<float>(item->invItemCount) / static_cast<float>(item->maxAmmo);
        int refill = clamp(toInt(static_cast<float>(item->itemValue) - share * static_cast<float>(item->itemValue)), 0,
                           kMaxAmmoDispenserCost);
        // A nearly full weapon would come out as free: worth 10 with 119 of 120 rounds, the cost
        // is about 0.08 and becomes 0. It is raised to 1 so that a refill still costs something.
        if (refill == 0 && item->invItemCount != item->maxAmmo) {
            refill = 1;
        }
        const bool free = superSpecial(*agent) && oneOf(agent->agentName(), {"Soldier", "Doctor"});
        price = free ? 0 : machine->determineMoneyCost(item, refill, "AmmoDispenser");
    } else if (isObject(machine, "Transmogrifier")) {
        if (toolbarNumText) {
            toolbarNumText->text = gc->phoneVersion ? std::string(kCoinTag) + "20" : "$20";
        }
        // The fixed price bypasses showPriceLabel, so it is recorded by hand to keep previousPrice
        // in step with the text on the label.
        previousPrice = 20;
    } else if (isObject(machine, "PawnShopMachine")) {
        int selling = machine->determineMoneyCostSelling(item, item->itemValue, "PawnShopMachine");
        const Ref<PawnShopMachine> pawnShop = machine.as<PawnShopMachine>();
        // A hacked shop pays half as much again, so an offer of 40 becomes 60.
        if (pawnShop && pawnShop->hacked() != 0) {
            selling = toInt(static_cast<float>(selling) * 1.5f);
        }
        price = selling;
    } else if (isObject(machine, "ATMMachine")) {
        price = machine->determineMoneyCostSelling(item, item->itemValue, "ATMMachine");
    } else if (toolbarNumTextGo) {
        toolbarNumTextGo->setActive(false);
    }
    if (price && *price != previousPrice) {
        showPriceLabel(*price);
        previousPrice = *price;
    }
    drawCount(item, false);
}

void InvSlot::drawCharacterSelect() {
    const Ref<CharacterSelect> select = mainGUI ? mainGUI->characterSelectScript : Ref<CharacterSelect>();
    // Numbers from agentCount upward stand for no character. Such a slot shows its icon only while
    // characterSelectType is empty, and skips the highlight.
    if (slotNumber >= CharacterSelect::agentCount) {
        if (itemImage) {
            itemImage->node()->setActive(characterSelectType.empty());
        }
        return;
    }
    const bool highlighted = !characterSelectType.empty() && (gc->unlocks->isBigQuestCompleted(characterSelectType) ||
                                                              characterSelectType == "UpperCruster");
    if (backgroundImage2) {
        // The faint green is set only at the moment the background is switched on, so later
        // redraws leave its colour alone.
        if (highlighted && !backgroundImage2->enabled()) {
            backgroundImage2->setEnabled(true);
            backgroundImage2->color = Color::bytes(0, 255, 0, 32);
        } else if (!highlighted) {
            backgroundImage2->setEnabled(false);
        }
    }
    (void)select;
}

void InvSlot::drawQuestItem() {
    // Unlike the other drawings, this one looks nothing up: it shows whatever item the slot has
    // already been given, and null makes it empty.
    if (!item) {
        hideIconAndCount(itemImage, itemText);
        return;
    }
    if (itemImage) {
        itemImage->setEnabled(true);
    }
    // One open sheet among the local players is enough. The sprite is refreshed only then; with
    // all sheets closed the icon keeps the picture it had.
    bool sheetOpen = gc->mainGUI && gc->mainGUI->openedQuestSheet;
    for (int number = 2; number <= gc->localPlayerSlots(); ++number) {
        const Ref<MainGUI> other = gc->mainGUIOf(number);
        sheetOpen = sheetOpen || (other && other->openedQuestSheet);
    }
    if (sheetOpen && itemImage) {
        itemImage->sprite = item->itemIcon;
    }
    if (itemText) {
        itemText->setEnabled(true);
        // A single piece carries no number here, so a count of 3 reads 3 and a count of 1 reads
        // nothing, whereas drawCount would print the 1.
        itemText->text = countable(*item) && item->invItemCount > 1 ? std::to_string(item->invItemCount) : "";
    }
    previousItem = item;
    previousItemCount = item->invItemCount;
}

}  // namespace gorvanth
