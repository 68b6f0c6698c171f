// The item tooltip: its title, description and stat lines, and the hints that say which key or button does what.
#include "agents/agent.h"
#include "agents/interactions/interaction_helper.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hud/inventory/inv_interface.h"
#include "hud/inventory/inv_slot.h"
#include "hud/main_gui.h"
#include "hud/world_space_gui.h"
#include "input/player_control.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/item_functions.h"
#include "text/name_db.h"
#include "world/objects/machines/atm_machine.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

// A time equal to this value is shown as the infinite label instead of a number of seconds;
// appendTimeLine makes the comparison.
constexpr int kNoTimeLimit = 9999;
// Starts with a newline, so each stat line begins its own row and callers need no separator
// between two of them.
constexpr const char* kStatLine = "\n<color=#00ffff>";
/// Shown for contents that nobody has identified yet.
constexpr const char* kUnknown =
    "?"
    "???";

std::string text(std::string_view key, std::string_view table = "Interface") {
    return gc->nameDB->GetName(key, table);
}

/// One copy of the tooltip: its six rows and four icons.
struct TooltipCopy {
    // Row 0 is the title, row 1 the description and stat lines, and rows 2 to 5 the hints.
    std::array<Ref<Label>, 6> rows;
    std::array<Ref<Canvas>, 4> icons;
    // Parallel to icons: entry n is the picture inside canvas n. An entry may be null, in which
    // case icon() skips the picture test.
    std::array<Ref<Image>, 4> images;
    // The same image as images[3], kept under its own name because the phone layout puts the
    // item's picture into it.
    Ref<Image> icon4;

    // Const although it changes the label, because only the handle belongs to this struct. A
    // missing label is skipped, so callers can write all six rows without checking which ones
    // exist.
    void row(int index, std::string value) const {
        if (rows[index]) {
            rows[index]->text = std::move(value);
        }
    }
    void append(int index, std::string_view value) const {
        if (rows[index]) {
            rows[index]->text += value;
        }
    }
    const std::string& get(int index) const {
        // Static so that the returned reference stays valid when the label is missing.
        static const std::string kNothing;
        return rows[index] ? rows[index]->text : kNothing;
    }
    /// Icons are numbered from 1, beside rows 2 to 5. One without a picture (the phone has no pad glyphs) stays off,
    /// since an empty image draws a blank square.
    void icon(int number, bool on) const {
        const Ref<Image> image = images[number - 1];
        if (icons[number - 1]) {
            icons[number - 1]->setEnabled(on && (!image || image->sprite != nullptr));
        }
    }
    // Leaves rows 0 and 1 alone, so the title, description and stats survive when the hints are
    // removed.
    void clearHints() const {
        for (int index = 2; index <= 5; ++index) {
            row(index, "");
        }
        for (int number = 1; number <= 4; ++number) {
            icon(number, false);
        }
    }
};

// Gathers the labels and images of one copy by index. The brace order must follow the member order
// of TooltipCopy, and tooltipButtonImage4 appears twice on purpose, as images[3] and as icon4. The
// result only holds handles, so each function below builds its own and they all write to the same
// labels.
TooltipCopy copyOf(const InvInterface& screen, int copy) {
    return {{screen.tooltipText0[copy], screen.tooltipText1[copy], screen.tooltipText2[copy], screen.tooltipText3[copy],
             screen.tooltipText4[copy], screen.tooltipText5[copy]},
            {screen.tooltipButtonImageCanvas[copy], screen.tooltipButtonImageCanvas2[copy],
             screen.tooltipButtonImageCanvas3[copy], screen.tooltipButtonImageCanvas4[copy]},
            {screen.tooltipButtonImage[copy], screen.tooltipButtonImage2[copy], screen.tooltipButtonImage3[copy],
             screen.tooltipButtonImage4[copy]},
            screen.tooltipButtonImage4[copy]};
}

// Decides by the first entry of contents only. One of three things is enough: the effect is in the
// shared identified set, the player has the trait, or this particular item is flagged. Empty
// contents count as not identified, which also protects the access to contents[0].
bool identified(const InvItem& item, const Agent& player) {
    if (item.contents.empty()) {
        return false;
    }
    return gc->syringesIdentified.contains(item.contents[0]) || player.statusEffects->hasTrait("IdentifyScience") ||
           item.identifiedContents;
}

}  // namespace

// Builds the suffix for the title or the bare text for the bonuses line. An empty syringe gives "
// (Empty)" with isTitle and "Empty" without it. Items that match neither group give an empty
// string, so the result can be appended unconditionally.
std::string InvInterface::AddSyringeText(Shared<InvItem> item, bool isTitle) const {
    const Agent& player = *mainGUI->agent;
    std::string result;
    if (oneOf(item->invItemName, {"Syringe", "Cocktail"})) {
        std::string inside;
        if (item->contents.empty()) {
            // Tested first, because the later branches read contents[0].
            inside = "Empty";
        } else if ((item->invItemName == "Syringe" && (gc->syringesIdentified.contains(item->contents[0]) ||
                                                       player.statusEffects->hasTrait("IdentifyScience"))) ||
                   item->identifiedContents) {
            inside = text(item->contents[0], "StatusEffect");
        } else {
            inside = kUnknown;
        }
        result = isTitle ? " (" + inside + ")" : inside;
    }
    // The door is named only for a single item. The suffix is bracketed whatever isTitle says.
    if (oneOf(item->invItemName, {"Key", "KeyCard", "SafeCombination"}) && item->invItemCount == 1 &&
        !item->contents.empty()) {
        const std::string door = text(item->contents[0], "Object");
        // A looked-up name with "E_" anywhere in it is not shown, and the item then keeps its
        // plain title.
        if (door.find("E_") == std::string::npos) {
            result += " (" + door + ")";
        }
    }
    return result;
}

// Works from an effect name alone, with no item at hand, so a per-item identifiedContents flag
// plays no part here. Without an agent only the shared set can make the name known.
std::string InvInterface::AddSyringeStatusText(std::string_view myContents) const {
    const bool known = gc->syringesIdentified.contains(std::string(myContents)) ||
                       (mainGUI->agent && mainGUI->agent->statusEffects->hasTrait("IdentifyScience"));
    return known ? " (" + text(myContents, "StatusEffect") + ")" : " (" + std::string(kUnknown) + ")";
}

// Returns 0 when there is no time to show, which the caller takes as a signal to omit the line.
// That covers everything but a Syringe, a Cocktail included, and syringes not yet identified, so
// the duration can't give away a hidden effect.
int InvInterface::AddSyringeTime(Shared<InvItem> item) const {
    if (item->invItemName != "Syringe" || !identified(*item, *mainGUI->agent)) {
        return 0;
    }
    return mainGUI->agent->statusEffects->GetStatusEffectTime(item->contents[0]);
}

namespace {

std::string statLine(const InvInterface& screen, std::string_view label) {
    return kStatLine + std::string(label) + screen.colonColor;
}

// Appends to row 1, and for a WaterPistol to row 0 as well, so both rows must already hold the
// title and description. Running it twice on the same text would repeat the lines.
void appendWeaponLines(const InvInterface& screen, const TooltipCopy& tip, const InvItem& item, const Agent& player) {
    // Together with the newline that opens each stat line, this leaves one blank line between the
    // description and the stats.
    tip.append(1, "\n");
    if (item.itemType == "WeaponProjectile" && !item.noCountText) {
        // A weapon that recharges shows its charge time in place of the ammo count. With a
        // rechargeAmount of 0, a count of 7 and a maxAmmo of 30 it shows 7/30.
        if (item.rechargeAmount != 0) {
            tip.append(1, statLine(screen, screen.chargeTimeName) + std::to_string(item.rechargeAmount) + " " +
                              screen.secondsName);
        } else {
            tip.append(1, statLine(screen, screen.ammoName) + std::to_string(item.invItemCount) + "/" +
                              std::to_string(item.maxAmmo));
        }
    } else if (item.itemType == "WeaponMelee") {
        // For melee weapons invItemCount is the durability, so it is printed as a percentage and
        // not as a quantity.
        tip.append(1, statLine(screen, screen.durabilityName) + std::to_string(item.invItemCount) + "%");
        tip.append(1, statLine(screen, screen.baseDamageName) + std::to_string(item.meleeDamage));
    } else if (item.itemType == "WeaponThrown") {
        tip.append(1, statLine(screen, screen.countName) + std::to_string(item.invItemCount));
        // Takes the first non-zero of throw, touch and other damage. With throwDamage 0,
        // touchDamage 15 and otherDamage 40 the line shows 15; if all three are 0 the line is left
        // out.
        const int damage =
            item.throwDamage != 0 ? item.throwDamage : (item.touchDamage != 0 ? item.touchDamage : item.otherDamage);
        if (damage != 0) {
            tip.append(1, statLine(screen, screen.baseDamageName) + std::to_string(damage));
        }
    }
    if (item.contents.empty()) {
        return;
    }
    const bool known = identified(item, player);
    // The contents of this weapon are status effects and can be unidentified, whereas those of
    // other weapons are looked up as items and always named. Hence the separate branch and its
    // early return.
    if (item.invItemName == "WaterPistol") {
        // Off the phone there is one heading followed by a comma-separated list, so it is written
        // once before the loop. On the phone each entry gets its own labelled line.
        if (!gc->phoneVersion) {
            tip.append(1, kStatLine + screen.contentsName + screen.colonColor);
        }
        for (int i = 0; i < item.contents.size(); ++i) {
            // The known flag comes from the first entry but applies to the whole list, so the
            // names are either all shown or all hidden.
            const std::string name = known ? text(item.contents[i], "StatusEffect") : kUnknown;
            if (gc->phoneVersion) {
                tip.append(1, statLine(screen, screen.addOnsName) + name);
            } else {
                tip.append(1, (i == 0 ? " " : ", ") + name);
            }
            tip.append(0, " (" + name + ")");
        }
        return;
    }
    if (!gc->phoneVersion) {
        tip.append(1, kStatLine + screen.addOnsName + screen.colonColor);
    }
    for (int i = 0; i < item.contents.size(); ++i) {
        const std::string name = text(item.contents[i], "Item");
        if (gc->phoneVersion) {
            tip.append(1, statLine(screen, screen.addOnsName) + name);
        } else {
            tip.append(1, (i == 0 ? " " : ", ") + name);
        }
    }
}

void appendTimeLine(const InvInterface& screen, const TooltipCopy& tip, int time) {
    if (time == kNoTimeLimit) {
        tip.append(1, statLine(screen, screen.timeName) + screen.infiniteName);
    } else {
        tip.append(1, statLine(screen, screen.timeName) + std::to_string(time) + " " + screen.secondsName);
    }
}

// Writes the bonuses heading, then the contents, health change, effect name and time, all onto the
// end of row 1. The description must therefore be in place first.
void appendConsumableLines(const InvInterface& screen, const TooltipCopy& tip, const Shared<InvItem>& item,
                           const Ref<Agent>& player) {
    tip.append(1, "\n");
    const int health = ItemFunctions::DetermineHealthChange(item, player);
    const bool syringe = oneOf(item->invItemName, {"Syringe", "Cocktail"});
    // The heading appears only if a bonus can follow it. A syringe counts even when empty or
    // unidentified, since AddSyringeText still returns text for it.
    if (health != 0 || !item->statusEffect.empty() || syringe) {
        tip.append(1, kStatLine + screen.bonusesName + screen.colonColor);
    }
    const std::string inside = screen.AddSyringeText(item, false);
    if (!inside.empty()) {
        tip.append(1, inside);
    }
    if (health >= 1) {
        tip.append(1, "+" + std::to_string(health) + " " + text("Health"));
    } else if (health < 0) {
        // The sign is written by hand and the number negated, so -15 prints as -15 and not with
        // two minus signs. A change of 0 prints nothing.
        tip.append(1, "-" + std::to_string(-health) + " " + text("Health"));
    }
    // The item's own effect takes precedence: when it is set, the time shown is for that effect
    // and the syringe contents are not asked for theirs.
    if (!item->statusEffect.empty()) {
        tip.append(1, text(item->statusEffect, "StatusEffect"));
        appendTimeLine(screen, tip, player->statusEffects->GetStatusEffectTime(item->statusEffect));
    } else if (syringe) {
        const int time = screen.AddSyringeTime(item);
        if (time != 0) {
            appendTimeLine(screen, tip, time);
        }
    }
}

}  // namespace

// Blanks all of copy 0, title and description included, unlike clearHints. It is used for an empty
// slot on the phone and when the phone shows copy 1 instead.
void InvInterface::ShowTooltipPhoneUse() {
    const TooltipCopy tip = copyOf(*this, 0);
    for (int index = 0; index < 6; ++index) {
        tip.row(index, "");
    }
    for (int number = 1; number <= 4; ++number) {
        tip.icon(number, false);
    }
}

// Entry point: picks the copy, switches the canvas and object on, sets the pad icons to a starting
// state, then fills the rows by what the slot holds. An agent wins over an object and an object
// over an item. finishPhoneTooltip runs last because it reads the finished row 1.
void InvInterface::ShowTooltip(Vec3 /*position*/, Ref<InvSlot> slot, std::string buttonName) {
    const Ref<Agent> player = mainGUI->agent;
    const bool pad = player->controllerType != "Keyboard";
    int copy = 0;
    if (slot) {
        tooltipInvslot = slot;
        // Copy 1 is used only with a pad, outside local co-op, and for chest slots. All other
        // cases write to copy 0.
        if (pad && !gc->localCoop() && oneOf(slot->slotType, {"Chest", "NPCChest"})) {
            copy = 1;
        }
    }
    if (tooltipCanvas) {
        tooltipCanvas->setEnabled(true);
    }
    // Player 1's panel tooltip is left switched off when the panels are set up; an enabled canvas on it would show
    // nothing.
    if (tooltip && !tooltip->activeSelf()) {
        tooltip->setActive(true);
    }
    const TooltipCopy tip = copyOf(*this, copy);
    // The icons keep their state from the previous tooltip, so a pad starts from a known set: icon
    // 3 on and the others off. The branches below change only what differs.
    if (pad) {
        tip.icon(1, false);
        tip.icon(2, false);
        tip.icon(4, false);
        tip.icon(3, true);
    }
    if (!slot) {
        if (buttonName.empty()) {
            tip.row(0, "");
            tip.row(1, "");
            tip.clearHints();
        } else if (oneOf(buttonName, {"ObjectButton1", "ObjectButton2", "ObjectButton3", "ObjectButton4"})) {
            // The last character gives the button number: "ObjectButton3" yields '3' - '0', which
            // is 3. The name list above ensures that it is a digit from 1 to 4.
            worldSpaceGUI->EnteredButton(buttonName.back() - '0');
        }
        return;
    }
    if (slot->slotAgent) {
        tip.row(0, slot->slotAgent->agentRealName);
        tip.row(1, slot->slotAgent->description);
        tip.row(2, "");
        tip.icon(3, false);
        tip.icon(4, false);
    } else if (slot->slotObject) {
        tip.row(0, slot->slotObject->objectRealRealName);
        tip.row(1, slot->slotObject->description);
        for (int index = 2; index <= 5; ++index) {
            tip.row(index, "");
        }
        tip.icon(3, false);
        tip.icon(4, false);
    } else if (slot->item) {
        fillItemTooltip(slot, copy);
    } else if (gc->phoneVersion && !worldSpaceGUI->openedChest && !worldSpaceGUI->openedNPCChest) {
        ShowTooltipPhoneUse();
        return;
    } else {
        tip.row(0, "");
        tip.row(1, "");
        tip.clearHints();
    }
    finishPhoneTooltip(copy);
}

// Writes title and description first, then appends stats, then chooses hints by item kind. The two
// calls at the end refine those hints by slot type and by the state of the game; each may
// overwrite what came before, so their order matters. The slot must hold an item.
void InvInterface::fillItemTooltip(Ref<InvSlot> slot, int copy) {
    const TooltipCopy tip = copyOf(*this, copy);
    const Shared<InvItem> item = slot->item;
    const Ref<Agent> player = mainGUI->agent;
    const bool keyboard = player->controllerType == "Keyboard";
    const bool noToolbar = fourPlayerNoToolbar();
    tip.row(0, item->invItemRealName + AddSyringeText(item, true));
    tip.row(1, item->invItemDescription.empty() ? "(Description)" : item->invItemDescription);
    const bool consumable = item->itemType == "Consumable" || item->itemType == "Food";
    if (item->isWeapon) {
        appendWeaponLines(*this, tip, *item, *player);
    } else if (item->isArmor || item->isArmorHead) {
        if (!item->contents.empty()) {
            tip.append(1, "\n\n<color=#00ffff>" + bonusesName + colonColor);
            for (int i = 0; i < item->contents.size(); ++i) {
                tip.append(1, (i == 0 ? " " : ", ") + text(item->contents[i], "StatusEffect"));
            }
        }
    } else if (consumable) {
        appendConsumableLines(*this, tip, item, player);
    }

    const bool split = item->CanSplitStack();
    const std::string s = split ? dropSplitItem : "";
    // With no toolbar, row 3 is given its own current text back, which leaves it unchanged.
    const std::string a = noToolbar ? tip.get(3) : assignToToolbar;
    const bool inventorySlot = oneOf(slot->slotType, {"Player", "Toolbar"});
    const auto padRule = [&] {
        tip.icon(1, true);
        tip.icon(2, !noToolbar);
        tip.row(4, dropItem);
        tip.icon(3, true);
        if (split) {
            tip.row(4, dropSplitItem);
            tip.icon(4, true);
        }
    };
    // For slots that are neither Player nor Toolbar. Row 2 is blanked here because
    // applySlotTypeHints supplies the take, buy or use text afterwards.
    const auto otherSlot = [&] {
        tip.row(2, "");
        tip.row(3, "");
        tip.row(4, dropItem);
        tip.row(5, keyboard ? s : "");
    };
    // Shared by equipping and using. Key and pad versions have separate text keys, and only the
    // pad version turns icons on.
    const auto hints = [&](std::string_view keyHint, std::string_view padHint) {
        if (!inventorySlot) {
            otherSlot();
        } else if (keyboard) {
            tip.row(2, text(keyHint));
            tip.row(3, a);
            tip.row(4, dropItem);
            tip.row(5, s);
        } else {
            tip.row(2, text(padHint));
            tip.row(3, a);
            padRule();
        }
    };
    const bool wearable = item->isWeapon || item->isArmor || item->isArmorHead;
    // The count doubles as ammo or durability, so a weapon or armour at 0 skips the equip hint and
    // reaches the branches below, which explain why it can't be used.
    if (wearable && item->invItemCount >= 1) {
        hints(item->equipped ? "TooltipUnEquipKey" : "TooltipEquipKey",
              item->equipped ? "TooltipUnEquipJoy" : "TooltipEquipJoy");
    } else if (item->isWeapon && item->invItemCount == 0) {
        tip.row(2, text(item->itemType == "WeaponProjectile" ? "TooltipWeaponNoAmmo" : "TooltipWeaponRepairs"));
        tip.row(3, "");
        tip.row(4, dropItem);
        tip.row(5, keyboard ? s : "");
        tip.icon(2, false);
    } else if ((item->isArmor || item->isArmorHead) && item->invItemCount == 0) {
        tip.row(2, text("TooltipItemRepairs"));
        tip.row(3, "");
        tip.icon(2, false);
    } else if (consumable || item->Categories.contains("Usable")) {
        hints("TooltipUseKey", "TooltipUseJoy");
    } else if (item->itemType == "Combine") {
        if (!inventorySlot) {
            otherSlot();
        } else if (keyboard) {
            tip.row(2, text("TooltipCombineKey"));
            tip.row(3, "");
            tip.row(4, dropItem);
            tip.row(5, s);
        } else {
            tip.row(2, text("TooltipCombineJoy"));
            tip.row(3, "");
            tip.row(4, dropItem);
            tip.icon(1, true);
            tip.icon(2, false);
            tip.icon(3, true);
            if (split) {
                tip.row(4, dropSplitItem);
                tip.icon(4, true);
            }
        }
    } else {
        tip.row(2, "");
        tip.row(3, "");
        tip.row(4, dropItem);
        // The condition groups as (keyboard || !inventorySlot): the split hint is dropped only for
        // a pad on a Player or Toolbar slot.
        tip.row(5, keyboard || !inventorySlot ? s : "");
    }
    applySlotTypeHints(slot, copy);
    applyFinalHintOverrides(slot, copy);
}

void InvInterface::applySlotTypeHints(Ref<InvSlot> slot, int copy) {
    const TooltipCopy tip = copyOf(*this, copy);
    const Shared<InvItem> item = slot->item;
    const Ref<Agent> player = mainGUI->agent;
    const bool keyboard = player->controllerType == "Keyboard";
    const std::string s = item->CanSplitStack() ? dropSplitItem : "";
    // For slots where a single button does everything: only icon 1 stays on beside the hint in row
    // 2.
    const auto padOnly = [&](std::string_view hint) {
        tip.row(2, text(hint));
        tip.icon(1, true);
        tip.icon(2, false);
        tip.icon(3, false);
        tip.icon(4, false);
    };
    if (slot->slotType == "Chest") {
        if (keyboard) {
            tip.row(2, text("TooltipTakeKey"));
        } else {
            padOnly("TooltipTakeJoy");
        }
        tip.row(3, "");
        tip.row(4, "");
        tip.row(5, "");
    } else if (slot->slotType == "NPCChest") {
        // Quest items, money and items worth 0 are never offered for purchase, so their slot shows
        // no hints at all.
        const bool forSale = !(item->questItem || item->invItemName == "Money" || item->itemValue == 0);
        if (forSale) {
            const Ref<ObjectReal> machine = player->interactionHelper->interactionObjectReal;
            const Ref<ATMMachine> atm = machine ? machine.as<ATMMachine>() : Ref<ATMMachine>();
            // The same slot type serves a machine that destroys items, so the action is worded as
            // destroying while that mode is on. Without a machine, atm is null and the normal buy
            // text is used.
            const bool destroyed = atm && atm->destroyingItem;
            if (keyboard) {
                tip.row(2, text(destroyed ? "ClickToDestroy" : "TooltipBuyKey"));
            } else {
                padOnly(destroyed ? "Destroy" : "TooltipBuyJoy");
            }
        } else {
            if (!keyboard) {
                for (int number = 1; number <= 4; ++number) {
                    tip.icon(number, false);
                }
            }
            tip.row(2, "");
        }
        tip.row(3, "");
        tip.row(4, "");
        // The slot's background sprite doubles as the marker that the item fits the current
        // action. This test must come before the plain UseOn branch, which handles the slots that
        // don't fit and would otherwise catch both.
        tip.row(5, "");
    } else if (slot->slotType == "UseOn" && slot->myImage && slot->myImage->sprite == slot->invBoxCanUse) {
        const std::string action = text(useOnType);
        if (keyboard) {
            tip.row(2, clickTo + " " + action);
        } else {
            tip.row(2, action);
            tip.icon(1, true);
            tip.icon(2, false);
            tip.icon(3, true);
            if (item->CanSplitStack()) {
                tip.icon(4, true);
            }
        }
        tip.row(3, "");
        tip.row(4, dropItem);
        tip.row(5, keyboard ? s : "");
    } else if (slot->slotType == "UseOn") {
        tip.row(3, "");
        tip.row(4, dropItem);
        if (keyboard) {
            tip.row(5, s);
            for (int number = 1; number <= 4; ++number) {
                tip.icon(number, false);
            }
        } else {
            tip.icon(1, false);
            tip.icon(2, false);
            tip.icon(3, true);
            if (item->CanSplitStack()) {
                tip.row(4, dropSplitItem);
                tip.icon(4, true);
            }
        }
    } else if (slot->slotType == "Player" && gc->phoneVersion) {
        if (tip.icon4) {
            // The picture must be set before icon 4 is turned on, since icon() refuses to enable a
            // canvas whose image has no sprite.
            tip.icon4->sprite = item->itemIcon;
        }
        tip.icon(4, true);
        tip.row(5, text("DragToMoveIt"));
        tip.icon(2, true);
        tip.row(3, assignToToolbar);
    }
}

// The last pass over the hints, where the current situation outranks item and slot type. The
// blocks run from narrow to broad, and the input lock comes at the end so that it also clears text
// written by the combine blocks.
void InvInterface::applyFinalHintOverrides(Ref<InvSlot> slot, int copy) {
    const TooltipCopy tip = copyOf(*this, copy);
    const Shared<InvItem> item = slot->item;
    const Ref<Agent> player = mainGUI->agent;
    const bool keyboard = player->controllerType == "Keyboard";
    if (item->CantDrop(player)) {
        tip.row(4, "");
        tip.icon(3, false);
        // On the phone row 5 and icon 4 carry the drag hint and the item picture, which remain
        // valid for an item that can't be dropped. Elsewhere they belong to stack splitting and go
        // away with the drop hint.
        if (!gc->phoneVersion) {
            tip.row(5, "");
            tip.icon(4, false);
        }
    }
    // While an item is waiting to be combined, the usual hints don't apply. Row 2 names the
    // combine action only over a highlighted target and is blank otherwise.
    if (keyboard && mainGUI->targetItem) {
        tip.row(2, cursorHighlight ? text("TooltipCombineKey2") : "");
        tip.row(3, "");
        tip.row(4, "");
        tip.row(5, "");
    } else if (!keyboard && draggedInvItem) {
        // As with UseOn slots, the sprite is the state: the dragged item can be combined when its
        // image shows the target highlight.
        const bool combines = draggedItemImage && draggedItemImage->sprite == targetHighlightSprite;
        tip.row(2, combines ? text("TooltipCombineJoy") : "");
        tip.icon(1, combines);
        tip.icon(2, false);
        tip.icon(3, false);
        tip.icon(4, false);
        tip.row(3, "");
        tip.row(4, "");
        tip.row(5, "");
    }
    bool sheetOpen = gc->mainGUI->openedQuestSheet;
    // Starts at 2 because the main GUI was read just above. Outside local co-op the loop never
    // runs. One open quest sheet among the local players is enough to hide the drop and split
    // hints.
    for (int number = 2; gc->localCoop() && number <= gc->localPlayerSlots(); ++number) {
        const Ref<MainGUI> other = gc->mainGUIOf(number);
        sheetOpen = sheetOpen || (other && other->openedQuestSheet);
    }
    if (sheetOpen) {
        tip.row(4, "");
        tip.row(5, "");
        tip.icon(3, false);
        tip.icon(4, false);
    }
    const PlayerControl& control = *gc->playerControl;
    // isPlayer counts from 1 while the arrays count from 0. An agent with isPlayer 0 gives -1, and
    // the check below then skips the array access.
    const int index = player->isPlayer - 1;
    if (index >= 0 &&
        (control.cantPressGameplayButtonsP[index] == 1 || control.cantPressGameplayButtonsPB[index] == 1)) {
        tip.clearHints();
    }
}

void InvInterface::finishPhoneTooltip(int copy) {
    if (!gc->phoneVersion) {
        return;
    }
    // The phone has a further text field that mirrors row 1, so it is copied only once description
    // and stats are complete.
    if (copy == 0 && tooltipTextPro) {
        tooltipTextPro->text = copyOf(*this, 0).get(1);
    }
    if (copy == 1) {
        if (tooltipTextPro1) {
            tooltipTextPro1->text = copyOf(*this, 1).get(1);
        }
        // With copy 1 in use, copy 0 is blanked so that the two don't show different items at
        // once.
        ShowTooltipPhoneUse();
    }
    const Ref<WorldSpaceGUI> first = gc->playerAgent ? gc->playerAgent->worldSpaceGUI : Ref<WorldSpaceGUI>();
    // While the first player has a chest open, copy 0 keeps its title and description but loses
    // its hints, whichever copy was just filled.
    if (first && (first->openedChest || first->openedNPCChest)) {
        copyOf(*this, 0).clearHints();
    }
}

}  // namespace gorvanth
