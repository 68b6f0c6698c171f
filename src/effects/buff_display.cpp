// The strip of HUD slots under a player's health: weapon and money always, then special ability and armour.
#include "effects/buff_display.h"

#include <optional>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "hud/inventory/money_slot.h"
#include "hud/widgets/minimap.h"
#include "items/equipped_item_slot.h"
#include "menus/widgets/non_clickable_gui.h"

namespace gorvanth {
namespace {

constexpr Vec3 kNewSlotPosition{100, 100, 0};
constexpr Vec3 kSlotScale{0.9F, 0.9F, 1};
constexpr float kSlotStep = 80;
/// With other seats on the screen, two seats' rows run toward each other along the same edge: their slots stand
/// closer, so that the gap between the rows stays wider than any gap within one.
constexpr float kSharedSlotStep = 64;
/// A slot's picture, inside its 72 by 72 frame, and how far inside the picture's right edge its count ends: the
/// slots stand close enough that a count out to the edge would touch the next slot's picture.
constexpr float kPictureSide = 64;
constexpr float kCountInset = 8;
/// The weapon slot's place that the row's numbers were laid out for, 80 × (i + 2) − 814 on the left and 253 − 80 ×
/// (i + 1) on the right; the row stands there when the strip has no weapon slot.
constexpr Vec2 kTemplateWeaponPlaceLeft{-734, 434};
constexpr Vec2 kTemplateWeaponPlaceRight{253, 434};
constexpr float kFourPlayerShift = 48;
/// The strip's place on the screen, from its top left, in a layout of 1280 by 720.
constexpr Vec2 kStripPlace{870, 588};
constexpr Vec2 kLayoutSize{1280, 720};

/// The look of an item slot of the strip: a picture and a count.
void dressSlot(const Ref<Node>& root, EquippedItemSlot& slot) {
    root->getOrAdd<RectNode>()->setSizeDelta({72, 72});
    const Ref<Node> picture = root->addChild("ItemImage");
    picture->add<RectNode>()->setSizeDelta({kPictureSide, kPictureSide});
    slot.itemImage = picture->add<Image>();
    // An image without a sprite paints a plain block, so the picture stays hidden until the slot shows an item.
    picture->setActive(false);
    // The count sits in the lower right corner, clear of most of the picture, and ends inside the picture, so that it
    // never reaches the next slot. It stands by its right edge: a low count, drawn larger, grows leftward.
    const Ref<Node> count = root->addChild("CountText", {kPictureSide / 2 - kCountInset, -24});
    const Ref<RectNode> countRect = count->add<RectNode>();
    countRect->setSizeDelta({kPictureSide - 2 * kCountInset, 24});
    countRect->setPivot({1, 0.5F});
    slot.countText = count->add<Label>();
    slot.countText->align = Align::Right;
}

void buildSlot(Ref<Node> root) {
    dressSlot(root, *root->add<EquippedItemSlot>());
}

const Template kSlotTemplate("BuffDisplaySlot", buildSlot);

/// The small map's picture on the screen while it shows, where the row of slots must not reach.
std::optional<Rect> smallMapOnScreen() {
    if (!gc->minimap) {
        return std::nullopt;
    }
    const Ref<Node> picture = gc->minimap->node()->find("MinimapImage");
    if (!picture || !Canvas::seenOnScreen(picture)) {
        return std::nullopt;
    }
    return picture->get<RectNode>()->screenRect();
}

}  // namespace

void BuffDisplay::onCreate() {
    if (!equippedItemSlotPrefab) {
        equippedItemSlotPrefab = &kSlotTemplate;
    }
    if (const Ref<Node> weapon = node()->find("WeaponSlot")) {
        weaponSlot = weapon->get<EquippedItemSlot>();
        // A weapon slot without a picture of its own looks like the strip's other slots.
        if (weaponSlot && weapon->childCount() == 0) {
            dressSlot(weapon, *weaponSlot);
        }
    }
    if (const Ref<Node> money = node()->find("MoneySlot")) {
        moneySlot = money->get<MoneySlot>();
    }
    originalPos = node()->localPosition();
}

void BuffDisplay::RealStart() {
    realStarted = true;
    const Ref<NonClickableGUI> gui = node()->getInParent<NonClickableGUI>();
    agent = gui ? gui->agent : Ref<Agent>();
    Vec2 size;
    if (const Ref<Node> parent = node()->parent()) {
        if (const Ref<RectNode> rect = parent->get<RectNode>()) {
            size = rect->size();
        }
    }
    // The place is given on a screen of 1280 by 720; the interface may be laid out larger.
    const Vec2 scale = size.x > 0 && size.y > 0 ? Vec2(size.x / kLayoutSize.x, size.y / kLayoutSize.y) : Vec2(1, 1);
    originalPos = {(kStripPlace.x - kLayoutSize.x * 0.5F) * scale.x, (kLayoutSize.y * 0.5F - kStripPlace.y) * scale.y,
                   0};
    node()->setLocalPosition(originalPos);
    if (gc->fourPlayerMode && agent) {
        const float shift = agent->isPlayer <= 2 ? kFourPlayerShift : -kFourPlayerShift;
        node()->setLocalPosition(originalPos + Vec3{0, shift, 0});
    }
}

void BuffDisplay::RealStartB() {
    if (specialAbilitySlot) {
        specialAbilitySlot->agent = agent;
        specialAbilitySlot->RealStartB();
    }
    if (weaponSlot) {
        weaponSlot->agent = agent;
        weaponSlot->RealStartB();
    }
    if (moneySlot) {
        moneySlot->agent = agent;
        moneySlot->RealStartB();
    }
    for (int i = 0; i < myArmors.size(); i++) {
        myArmors[i]->agent = agent;
        myArmors[i]->RealStartB();
    }
}

Ref<Node> BuffDisplay::makeSlot(std::string name) {
    const Ref<Node> slot = instantiate(
        *equippedItemSlotPrefab, {.position = kNewSlotPosition, .rotation = node()->rotation(), .parent = node()});
    slot->name = std::move(name);
    slot->setLocalScale(kSlotScale);
    // A slot takes its kind from its name and its player from the HUD above it when it starts, and once the game runs
    // it starts as it is made, nameless; so it starts again now that it has both.
    slot->get<EquippedItemSlot>()->RealStartB();
    myBuffs.add(slot);
    return slot;
}

void BuffDisplay::AddSpecialAbility() {
    if (specialAbilitySlot) {
        return;
    }
    mySpecialAbilitySlot = makeSlot("SpecialAbilitySlot");
    specialAbilitySlot = mySpecialAbilitySlot->get<EquippedItemSlot>();
    hasSpecialAbility = true;
    // Hidden like the slot's own picture, which the slot shows again once it has the ability to show.
    specialAbilitySlot->itemImage->node()->setActive(false);
    specialAbilitySlot->countText->text.clear();
}

void BuffDisplay::RemoveSpecialAbility() {
    hasSpecialAbility = false;
    if (mySpecialAbilitySlot) {
        myBuffs.remove(mySpecialAbilitySlot);
        destroy(mySpecialAbilitySlot);
    }
    mySpecialAbilitySlot = {};
    specialAbilitySlot = {};
}

void BuffDisplay::AddArmor(std::string armorType) {
    if (gc->levelType == "HomeBase") {
        return;
    }
    const std::string_view slotType = armorType == "Armor" ? "ArmorSlot" : "ArmorHeadSlot";
    for (int i = 0; i < myArmors.size(); i++) {
        if (myArmors[i]->slotType == slotType) {
            return;
        }
    }
    if (gc->loadComplete) {
        AddArmor2(armorType);
    } else {
        callLater("AddArmor", 0, [this, armorType] { AddArmor2(armorType); });
    }
}

void BuffDisplay::AddArmor2(std::string armorType) {
    const bool body = armorType == "Armor";
    const Ref<Node> slot = makeSlot(body ? "ArmorSlot" : "ArmorHeadSlot");
    (body ? myArmorSlot : myArmorHeadSlot) = slot;
    myArmors.add(slot->get<EquippedItemSlot>());
}

void BuffDisplay::RemoveArmor(std::string armorType) {
    Ref<Node> slot;
    if (armorType == "Armor") {
        slot = myArmorSlot;
    } else if (armorType == "ArmorHead") {
        slot = myArmorHeadSlot;
    }
    if (!slot) {
        return;
    }
    myBuffs.remove(slot);
    myArmors.remove(slot->get<EquippedItemSlot>());
    destroy(slot);
}

void BuffDisplay::LateUpdateBuffDisplay() {
    if (!gc->gameEventsStarted || !realStarted || !agent || agent->isPlayer < 1 || agent->isPlayer > 4) {
        return;
    }
    const bool rightward = agent->isPlayer == 1 || agent->isPlayer == 3;
    // The row goes on from the weapon slot, away from the screen's edge, wherever the HUD stands the weapon slot.
    const Vec2 weapon = weaponSlot ? weaponSlot->node()->localPosition().xy()
                                   : (rightward ? kTemplateWeaponPlaceLeft : kTemplateWeaponPlaceRight);
    const float apart = gc->localCoop() ? kSharedSlotStep : kSlotStep;
    const float step = rightward ? apart : -apart;
    const std::optional<Rect> map = smallMapOnScreen();
    // A slot that would reach the small map turns the rest of the row down: they go on one line lower, from the
    // first column after the weapon slot, clear of the map and of the other seat's row.
    int turnedAt = -1;
    for (int i = 0; i < myBuffs.size(); i++) {
        const int column = turnedAt < 0 ? i : i - turnedAt;
        const float y = turnedAt < 0 ? weapon.y : weapon.y - apart;
        myBuffs[i]->setLocalPosition({weapon.x + step * static_cast<float>(column + 1), y, 0});
        if (turnedAt < 0 && map && map->overlaps(myBuffs[i]->get<RectNode>()->screenRect())) {
            turnedAt = i;
            myBuffs[i]->setLocalPosition({weapon.x + step, weapon.y - apart, 0});
        }
    }
}

}  // namespace gorvanth
