// The HUD slots of a player's buff display that show the weapon in hand, the worn armor and head piece and the
// special ability, with a count that turns red and flashes when it runs low; and the simpler weapon slot.
#include "items/equipped_item_slot.h"

#include "agents/agent.h"
#include "core/game_controller.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hud/main_gui.h"
#include "input/player_control.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/weapon_slot.h"
#include "menus/widgets/non_clickable_gui.h"

namespace gorvanth {

namespace {

constexpr float kNormalScale = 0.15f;
constexpr float kLowScale = 0.2f;
constexpr int kFlashFrames = 2;
const Color kRed{1, 0, 0, 1};
const Color kHalfWhite{1, 1, 1, 128.0f / 255.0f};

/// Text sizes are given against the normal count's size.
void setCountScale(const Ref<Label>& text, float scale) {
    // The normal scale gives 1 and the low one 0.2 / 0.15, about 1.33. A scale of 0 makes the text
    // vanish while its node stays active.
    const float relative = scale / kNormalScale;
    text->node()->setLocalScale({relative, relative, 1});
}

// The fist is ruled out by name, whatever its item type. The item must not be null.
bool isCountedWeapon(const Shared<InvItem>& item) {
    return oneOf(item->itemType, {"WeaponProjectile", "WeaponThrown", "WeaponMelee"}) && item->invItemName != "Fist";
}

// Finds the parts by position: the first child carries the picture and the second the count.
// Reordering the children breaks the slot; with too few of them the references stay unset and the
// update methods return early.
template <class Widget>
void findImageAndText(Widget& widget) {
    const Ref<Node> node = widget.node();
    if (node->childCount() > 0) {
        widget.itemImage = node->childAt(0)->template get<Image>();
    }
    if (node->childCount() > 1) {
        widget.countText = node->childAt(1)->template get<Label>();
    }
}

Ref<Agent> agentAbove(const Ref<Node>& node) {
    const Ref<NonClickableGUI> gui = node ? node->getInParent<NonClickableGUI>() : nullptr;
    return gui ? gui->agent : nullptr;
}

}  // namespace

void EquippedItemSlot::onCreate() {
    start(YieldUntilMultStart());
}

void EquippedItemSlot::RealStartB() {
    start(YieldUntilMultStart());
}

// RealStart reads gc without a check, so the wait covers both a missing controller and a game
// whose events have not started.
Routine EquippedItemSlot::YieldUntilMultStart() {
    while (!gc || !gc->gameEventsStarted) {
        co_await nextFrame();
    }
    RealStart();
}

void EquippedItemSlot::RealStart() {
    realStarted = true;
    // The node's name selects which equipped item is shown, so renaming the node changes what the
    // slot does.
    slotType = node()->name;
    findImageAndText(*this);
    if (node()->childCount() > 2) {
        extraSlotImage = node()->childAt(2)->get<Image>();
    }
    // An agent assigned beforehand is kept. Otherwise the search for the owning GUI begins two
    // levels up.
    if (!agent) {
        const Ref<Node> grandparent = node()->parent() ? node()->parent()->parent() : nullptr;
        agent = agentAbove(grandparent);
    }
    if (agent) {
        database = agent->inventory;
        invInterface = agent->mainGUI ? agent->mainGUI->invInterface : nullptr;
    }
    // In demo mode a player without a keyboard sees the controller button on the third child, for
    // the weapon and special ability slots.
    if (gc->demoMode && agent && agent->controllerType != "Keyboard" && extraSlotImage && gc->playerControl) {
        if (slotType == "WeaponSlot") {
            extraSlotImage->sprite = gc->playerControl->buttonRT;
            extraSlotImage->node()->setActive(true);
        } else if (slotType == "SpecialAbilitySlot") {
            extraSlotImage->sprite = gc->playerControl->buttonLT;
            extraSlotImage->node()->setActive(true);
        }
    }
}

Shared<InvItem> EquippedItemSlot::shownItem() const {
    if (slotType == "WeaponSlot") {
        return database->equippedWeapon;
    }
    if (slotType == "ArmorSlot") {
        return database->equippedArmor;
    }
    if (slotType == "ArmorHeadSlot") {
        return database->equippedArmorHead;
    }
    if (slotType == "SpecialAbilitySlot") {
        return database->equippedSpecialAbility;
    }
    // A slot with any other name keeps the item it already holds.
    return item;
}

bool EquippedItemSlot::showsCount() const {
    if (slotType == "WeaponSlot") {
        return isCountedWeapon(item);
    }
    if (slotType == "ArmorSlot") {
        return item->isArmor;
    }
    if (slotType == "ArmorHeadSlot") {
        return item->isArmorHead;
    }
    return slotType == "SpecialAbilitySlot" && item->stackable;
}

void EquippedItemSlot::LateUpdateEquippedItemSlot() {
    if (!gc->gameEventsStarted || !realStarted || !database || !itemImage || !countText) {
        return;
    }
    // A missing weapon blanks the slot whatever its type, armor and ability included. The
    // inventory equips the fist when it is set up, so an agent without a picked up weapon still
    // has one here.
    if (!database->equippedWeapon) {
        item = {};
        itemImage->node()->setActive(false);
        countText->node()->setActive(false);
        return;
    }
    item = shownItem();
    if (!item) {
        itemImage->node()->setActive(false);
        return;
    }
    itemImage->node()->setActive(true);
    itemImage->sprite = item->itemIcon;
    const int count = item->invItemCount;
    if (!showsCount()) {
        countText->node()->setActive(false);
        // The count is remembered even while it is not shown, so a later comparison does not start
        // from a stale number.
        previousCount = count;
        return;
    }
    // The text is rewritten on a change or when the label was hidden. On other frames it must
    // stay, because showRechargeCount may have lowered the number in it.
    if (count != previousCount || !countText->node()->activeSelf()) {
        countText->text = std::to_string(count);
    }
    if (item->noCountText) {
        countText->text.clear();
    }
    countText->node()->setActive(true);
    if (item->rechargeAmount >= 1) {
        showRechargeCount(count);
    } else {
        showPlainCount(count);
    }
    // Stored last, because the two methods above compare against the previous frame's count.
    previousCount = count;
}

// Works on the text that the caller has just written. When a count falls from 5 to 4 with a
// rechargeAmount of 5, the caller writes 4 and this turns it into 3, which stays while the count
// does. At 1 or below the label is hidden.
void EquippedItemSlot::showRechargeCount(int count) {
    if (count <= 1) {
        countText->node()->setActive(false);
        return;
    }
    countText->color = kRed;
    setCountScale(countText, kLowScale);
    if (count == item->rechargeAmount && count != previousCount + 1) {
        countText->text = item->noCountText ? std::string() : std::to_string(count - 1);
    }
    if (count < previousCount && !item->noCountText) {
        const int shown = parseInt(countText->text).value_or(count);
        countText->text = std::to_string(shown - 1);
    }
}

void EquippedItemSlot::showPlainCount(int count) {
    // The threshold itself counts as low: with a threshold of 5, a count of 6 is white and normal,
    // and 5 is red and larger.
    if (count > item->lowCountThreshold) {
        if (!flashing) {
            countText->color = Color::white();
        }
        setCountScale(countText, kNormalScale);
        return;
    }
    // A used up ability shows no number at all, except for projectile weapons and ProtectiveShell,
    // which show a red 0.
    const bool emptyAbility = slotType == "SpecialAbilitySlot" && count == 0 && item->itemType != "WeaponProjectile" &&
                              item->invItemName != "ProtectiveShell";
    if (emptyAbility) {
        setCountScale(countText, 0);
        return;
    }
    // While a flash runs, its coroutine owns the color; setting red here would end the white
    // frames early.
    if (!flashing) {
        countText->color = kRed;
    }
    setCountScale(countText, kLowScale);
    if (count < previousCount && slotType != "SpecialAbilitySlot") {
        start(itemCountFlash());
    }
}

// Shows white for two frames and then red. The flag tells showPlainCount to leave the color alone
// in between.
Routine EquippedItemSlot::itemCountFlash() {
    flashing = true;
    countText->color = Color::white();
    for (int frame = 0; frame < kFlashFrames; ++frame) {
        co_await nextFrame();
    }
    countText->color = kRed;
    flashing = false;
}

// The half transparent tint lasts until MakeUsable, since the update changes the picture's sprite
// but not its color.
void EquippedItemSlot::MakeNotUsable() {
    if (itemImage) {
        itemImage->color = kHalfWhite;
    }
}

void EquippedItemSlot::MakeUsable() {
    if (itemImage) {
        itemImage->color = Color::white();
    }
}

// The plain weapon slot

void WeaponSlot::onCreate() {
    findImageAndText(*this);
}

void WeaponSlot::onStart() {
    agent = agentAbove(node());
    if (agent) {
        database = agent->inventory;
        invInterface = agent->mainGUI ? agent->mainGUI->invInterface : nullptr;
    }
}

// Reads the equipped weapon afresh every frame. An uncounted weapon, such as the fist, keeps its
// picture and loses its number.
void WeaponSlot::onUpdate() {
    if (!database || !itemImage || !countText) {
        return;
    }
    item = database->equippedWeapon;
    if (!item) {
        itemImage->node()->setActive(false);
        countText->node()->setActive(false);
        return;
    }
    itemImage->node()->setActive(true);
    itemImage->sprite = item->itemIcon;
    const int count = item->invItemCount;
    if (!isCountedWeapon(item)) {
        countText->node()->setActive(false);
        previousCount = count;
        return;
    }
    if (count != previousCount || !countText->node()->activeSelf()) {
        countText->text = std::to_string(count);
    }
    countText->node()->setActive(true);
    if (count > item->lowCountThreshold) {
        countText->color = Color::white();
        setCountScale(countText, kNormalScale);
    } else {
        countText->color = kRed;
        setCountScale(countText, kLowScale);
        // A drop starts a flash only at or below the threshold. previousCount is written after
        // this test, since otherwise no drop would be seen.
        if (count < previousCount) {
            start(itemCountFlash());
        }
    }
    previousCount = count;
}

Routine WeaponSlot::itemCountFlash() {
    countText->color = Color::white();
    for (int frame = 0; frame < kFlashFrames; ++frame) {
        co_await nextFrame();
    }
    countText->color = kRed;
}

}  // namespace gorvanth
