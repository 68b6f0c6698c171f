// The details pane beside each list: what the entered row's entry does, what it conflicts with and goes well with,
// what a locked one waits for, and a saved character's summary in the load list.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/game_resources.h"
#include "core/session_data_big.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/slider.h"
#include "menus/characters/character_creation.h"
#include "menus/characters/save_character_data.h"
#include "menus/lists/button_helper.h"
#include "progression/unlock.h"
#include "progression/unlocks.h"
#include "text/fixed_texts.h"
#include "text/name_db.h"

namespace gorvanth {

namespace {

std::string text(const std::string& key, std::string_view table) {
    return gc->nameDB->GetName(key, std::string(table));
}

// A text containing "E_" counts as not found. relatedName and prerequisiteLine rely on this to try
// a second table.
bool missing(const std::string& shown) {
    return shown.find("E_") != std::string::npos;
}

std::string separator() {
    return labelColon();
}

std::string listSeparator() {
    return gc->chineseVersion ? "、" : ", ";
}

void setText(Ref<Label> label, std::string value) {
    if (label) {
        label->text = std::move(value);
    }
}

void showImage(Ref<Image> image, const Sprite* sprite) {
    if (!image) {
        return;
    }
    // A null sprite hides the whole node, so passing null is how the callers clear the picture of
    // the entry shown before.
    image->node()->setActive(sprite != nullptr);
    image->sprite = sprite;
}

/// A name of a cancellation or recommendation: a trait's, or an item's where no trait has it.
std::string relatedName(const std::string& name) {
    const std::string trait = text(name, "StatusEffect");
    return missing(trait) ? text(name, "Item") : trait;
}

std::string relatedLine(std::string_view colour, std::string_view key, const List<std::string>& names) {
    // An empty list gives no line at all, so a heading never stands alone. Otherwise the line
    // begins with its own line break and can be appended straight to a description.
    if (names.empty()) {
        return {};
    }
    std::string line =
        "\n<color=" + std::string(colour) + ">" + text(std::string(key), "Interface") + separator() + "</color>";
    for (int i = 0; i < names.size(); i++) {
        line += (i > 0 ? listSeparator() : std::string()) + relatedName(names[i]);
    }
    return line;
}

std::string relations(const Unlock& unlock) {
    return relatedLine("#ffa500", "Cancels", unlock.cancellations) +
           relatedLine("#00ffff", "Recommends", unlock.recommendations);
}

/// "?????" for a prerequisite that is not even available yet, its name otherwise; none once it is unlocked.
std::string prerequisiteLine(const std::string& p, std::string_view type, const List<Shared<Unlock>>& source,
                             std::string_view table) {
    // The order of the tests matters: an unlocked prerequisite yields nothing, a hidden one is
    // masked, and only what remains is named.
    if (gc->unlocks->IsUnlocked(p, type)) {
        return {};
    }
    // Only the given list is searched. A prerequisite that is not in it is not masked and goes on
    // to be shown by name.
    if (source.any([&](const Shared<Unlock>& u) { return u->unlockName == p && !u->nowAvailable; })) {
        return "?????\n";
    }
    if (type == "Ability") {
        return text(p, "Agent") + "\n";
    }
    // A prerequisite may be a character and not an entry of the same kind, so a name missing from
    // the given table is looked up among the agents.
    const std::string shown = text(p, table);
    return (missing(shown) ? text(p, "Agent") : shown) + "\n";
}

const Sprite* itemSprite(const std::string& name) {
    const Map<std::string, const Sprite*>& items = gc->gameResources->itemDic;
    // An item without a sprite gives null, which showImage turns into a hidden image.
    return items.contains(name) ? items[name] : nullptr;
}

}  // namespace

// Fills the pane for the entered row, then scrolls to it and records it as selected. A row that
// leaves early changes neither the pane nor the recorded selection.
void CharacterCreation::ShowDetails(Ref<ButtonHelper> myButton) {
    const Shared<Unlock> unlock = myButton->scrollingButtonUnlock;
    const bool bigQuest = myButton->menuType == "BigQuest";
    // A row can carry no unlock, as the null test allows, so the unlock is dereferenced below only
    // where this is true.
    const bool choice = unlock && (oneOf(unlock->unlockType, {"Item", "Trait", "Ability"}) || bigQuest);
    // The row past the entries of traits and items stands for none, and shows nothing.
    if (!choice && myButton->menuType != "Load") {
        return;
    }
    // Either sign is enough: a button that cannot be pressed, or question marks in place of its
    // name.
    const bool locked =
        (myButton->button && !myButton->button->interactable) || myButton->ButtonText().find("??") != std::string::npos;
    // The locked case comes first, so a locked entry never reaches the code that shows its real
    // name and description. An open load menu takes precedence over an unlocked entry.
    if (choice && locked) {
        showLockedDetails(myButton, *unlock);
    } else if (loadMenu && loadMenu->activeInHierarchy()) {
        showLoadDetails(myButton);
    } else if (choice) {
        showEntryDetails(myButton, *unlock);
    }
    followWithPad(myButton);
    curSelectedButton = myButton;
    curSelectedButtonNum = myButton->scrollingButtonNum;
}

void CharacterCreation::showLockedDetails(Ref<ButtonHelper> myButton, const Unlock& unlock) {
    // The row's menu type selects the pane. A type without a list leaves everything as it was.
    const std::optional<ChoiceList> list = choiceList(myButton->menuType);
    if (!list) {
        return;
    }
    setText(list->detailsTitle, "?????");
    showImage(list->detailsImage, nullptr);
    std::string details = "<color=#00ffff>" + text("Prerequisites", "Unlock") + "\n</color>";
    SessionDataBig& session = *gc->sessionDataBig;
    const bool bigQuest = myButton->menuType == "BigQuest";
    // A big quest does not use its prerequisites here. It waits for the agent that shares its
    // unlock name, and that agent is listed only while still locked.
    if (!bigQuest) {
        for (const std::string& p : unlock.prerequisites) {
            if (unlock.unlockType == "Item") {
                details += prerequisiteLine(p, "Item", session.itemUnlocksCharacterCreation, "Item");
            } else if (unlock.unlockType == "Trait") {
                details += prerequisiteLine(p, "Trait", session.traitUnlocksCharacterCreation, "StatusEffect");
            } else if (unlock.unlockType == "Ability") {
                details += prerequisiteLine(p, "Ability", session.abilityUnlocks, "Agent");
            }
        }
    } else if (!gc->unlocks->IsUnlocked(unlock.unlockName, "Agent")) {
        details += text(unlock.unlockName, "Agent") + "\n";
    }
    setText(list->detailsText, details);
}

void CharacterCreation::showLoadDetails(Ref<ButtonHelper> myButton) {
    // Both labels are cleared before the test, so a row without a saved character leaves the pane
    // blank instead of showing the previous one.
    setText(detailsTitleLoad, {});
    setText(detailsTextLoad, {});
    if (!myButton->saveCharacterData) {
        return;
    }
    const SaveCharacterData& saved = *myButton->saveCharacterData;
    const auto has = [&](std::string_view trait) { return saved.traits.contains(std::string(trait)); };
    // Writes one attribute line. The first trait in the given order that the character has
    // replaces the number, so Rechargeable wins over CantAttack for strength. With no such trait a
    // stored 2 is shown as 3.
    const auto level = [&](std::string_view key, int value, std::initializer_list<std::string_view> by) {
        for (const std::string_view trait : by) {
            if (has(trait)) {
                return text(std::string(key), "Interface") + separator() + text(std::string(trait), "StatusEffect") +
                       "\n";
            }
        }
        return text(std::string(key), "Interface") + separator() + std::to_string(value + 1) + "\n";
    };
    const auto heading = [](std::string_view key) {
        return "\n<color=yellow>- " + text(std::string(key), "Interface") + " -</color>\n";
    };
    std::string details = "<color=yellow>" + saved.characterName + "</color>\n\n<color=yellow>- " +
                          text("Stats", "Interface") + " - </color>\n";
    // No trait stands in for endurance, so its number is always shown.
    details += level("Endurance", saved.endurance, {});
    details += level("Speed", saved.speed, {"Rechargeable", "RollerSkates"});
    details += level("Strength", saved.strength, {"Rechargeable", "CantAttack", "AttacksOneDamage"});
    details += level("Accuracy", saved.accuracy, {"Rechargeable", "CantAttack", "AttacksOneDamage"});
    // The ability's name comes from the item table, not from a table of its own. Empty sections
    // are left out together with their headings.
    if (!saved.specialAbility.empty()) {
        details += heading("SpecialAbility") + "<color=white>" + text(saved.specialAbility, "Item") + "</color>\n";
    }
    if (!saved.traits.empty()) {
        details += heading("Traits");
        for (const std::string& trait : saved.traits) {
            details += text(trait, "StatusEffect") + "\n";
        }
    }
    details += "\n";
    if (!saved.items.empty()) {
        details += heading("StartingItems");
        for (const std::string& item : saved.items) {
            details += text(item, "Item") + "\n";
        }
    }
    if (!saved.bigQuest.empty()) {
        details += heading("BigQuestCaps") + bigQuestLine(saved.bigQuest);
    }
    setText(detailsTextLoad, details);
}

void CharacterCreation::showEntryDetails(Ref<ButtonHelper> myButton, const Unlock& unlock) {
    // Outside big quests the pane follows the kind of unlock, not the menu type. ShowDetails lets
    // only items, traits and abilities through besides big quests, so the last case stands for
    // abilities.
    const std::optional<ChoiceList> list = choiceList(myButton->menuType == "BigQuest" ? "BigQuest"
                                                      : unlock.unlockType == "Item"    ? "Items"
                                                      : unlock.unlockType == "Trait"   ? "Traits"
                                                                                       : "Abilities");
    if (!list) {
        return;
    }
    if (myButton->menuType == "BigQuest") {
        // Title and description use keys built from the unlock name: "Gangbanger" reads
        // "Gangbanger_BQ" and "D_Gangbanger_BQ". The two names tested below also get the agent
        // text under "_N" in brackets, here "Gangbanger_N".
        std::string title = text(unlock.unlockName + "_BQ", "Unlock");
        if (oneOf(unlock.unlockName, {"Gangbanger", "GangbangerB"})) {
            title += " (" + text(unlock.unlockName + "_N", "Agent") + ")";
        }
        setText(list->detailsTitle, title);
        setText(list->detailsText, text("D_" + unlock.unlockName + "_BQ", "Unlock") + relations(unlock));
        showImage(list->detailsImage, nullptr);
        return;
    }
    setText(list->detailsTitle, text(unlock.unlockName, unlock.unlockNameType));
    std::string details;
    if (unlock.unlockType != "Ability" && myButton->scrollingHighlighted3) {
        details += "<color=#00ffff>" + text("UnlockInHomeBase", "Unlock") + "\n</color>";
    }
    details += text(unlock.unlockName, unlock.unlockDescriptionType) + relations(unlock);
    setText(list->detailsText, details);
    // Traits have no picture, and neither does ClearAllItems, although it is listed as an item.
    // Passing null for them removes the picture of the previous entry.
    const bool pictured =
        unlock.unlockType == "Ability" || (unlock.unlockType == "Item" && unlock.unlockName != "ClearAllItems");
    showImage(list->detailsImage, pictured ? itemSprite(unlock.unlockName) : nullptr);
}

/// A pad keeps the entered row in view, except during a page jump and on the phone.
void CharacterCreation::followWithPad(Ref<ButtonHelper> myButton) {
    if (!agent || agent->controllerType != "Gamepad" || refreshing || gc->phoneVersion) {
        return;
    }
    // The row number is the row's place in its scrolled list, which centreRow turns into a bar
    // position.
    centreRow(scrolledListOf(myButton->menuType), myButton->scrollingButtonNum);
}

/// Scrolls the list to put the row in the middle of its view, as far as its ends allow.
void CharacterCreation::centreRow(const std::optional<ScrolledList>& list, int rowNumber) {
    if (!list || !list->bar) {
        return;
    }
    // With 10 rows on screen, 30 entries and no extra row the span is 21. Row 4 gives 1 - 0 / 21 =
    // 1, row 14 gives 1 - 10 / 21, about 0.52, and row 25 gives 0. Rows nearer the ends are
    // clamped to 1 or 0.
    const float span = list->count - numButtonsOnScreen + (list->extraRow ? 2.0f : 1.0f);
    const float row = static_cast<float>(rowNumber);
    // The span is 0 when the entries are one fewer than the rows on screen and there is no extra
    // row. The test avoids dividing by it and sets the bar to 1, its value for the first rows.
    setBar(list->bar, span == 0 ? 1 : clamp(1 - (row - (numButtonsOnScreen * 0.5f - 1)) / span, 0.0f, 1.0f));
}

void CharacterCreation::DoDetailsScroll(float /*scrollDelta*/) {}

}  // namespace gorvanth
