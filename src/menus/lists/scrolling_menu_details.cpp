// The details pane beside the list: the selected row's name, text and picture, and a character's stats.
#include "agents/agent.h"
#include "agents/body/agent_hitbox.h"
#include "core/game_controller.h"
#include "core/game_resources.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "effects/trait.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/slider.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "menus/lists/button_helper.h"
#include "menus/lists/scrolling_menu.h"
#include "progression/unlock.h"
#include "progression/unlocks.h"
#include "save/save_configs.h"
#include "text/fixed_texts.h"
#include "text/name_db.h"

namespace gorvanth {

namespace {

/// The Chinese edition lists this many elements of a configuration, then an ellipsis.
constexpr int kChineseConfigLines = 12;

std::string T(std::string_view key, std::string_view table) {
    return gc->nameDB->GetName(key, table);
}

bool hasPart(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string withoutDisasterMark(std::string name) {
    // Only the first mark is removed, wherever it stands, and the 4 is its length. "NoD_Rain"
    // gives "Rain", so the feeling's title is looked up as "LevelFeelingRain_Name". A name without
    // the mark is returned unchanged.
    const std::size_t at = name.find("NoD_");
    if (at != std::string::npos) {
        name.erase(at, 4);
    }
    return name;
}

/// "Remove - " and the level feeling that a challenge named with "NoD_" takes away.
std::string removedFeeling(const std::string& name) {
    return T("Remove", "Interface") + " - " + T("LevelFeeling" + withoutDisasterMark(name) + "_Name", "Interface");
}

void show(Ref<Node> node, bool shown) {
    if (node) {
        node->setActive(shown);
    }
}

const Sprite* itemSprite(std::string_view name) {
    const Map<std::string, const Sprite*>& sprites = gc->gameResources->itemDic;
    // The lookup yields a pointer to the stored sprite, or null for an unknown name, so a missing
    // picture becomes a null sprite and not a failure.
    const Sprite* const* found = sprites.find(name);
    return found ? *found : nullptr;
}

struct FloorSigns {
    std::string_view floor;
    List<std::string_view> signs;
};

// Built on the first call and kept for the rest of the run, so handing out a reference is sound.
const List<FloorSigns>& floorSigns() {
    static const List<FloorSigns> signs = {
        {"Floor1", {"Sign_StartGame"}},
        {"Floor2", {"Sign_Industrial", "Sign_Industrial2"}},
        {"Floor3", {"Sign_Park", "Sign_Park2", "Sign_Park3"}},
        {"Floor4", {"Sign_Downtown", "Sign_Downtown2", "Sign_Downtown3"}},
        {"Floor5", {"Sign_Uptown", "Sign_Uptown2", "Sign_Uptown3", "Sign_Uptown4"}},
    };
    return signs;
}

// Joins a floor's signs with a blank line between them, so a floor with three signs gives three
// paragraphs. A floor that is not in the table gives empty text.
std::string floorSignText(std::string_view floor) {
    for (const FloorSigns& entry : floorSigns()) {
        if (entry.floor != floor) {
            continue;
        }
        std::string text;
        for (int i = 0; i < entry.signs.size(); i++) {
            text += (i > 0 ? "\n\n" : "") + T(entry.signs[i], "Dialogue");
        }
        return text;
    }
    return {};
}

}  // namespace

// The first filled field of the cell decides what is shown, in the order level feeling,
// configuration, character, item, unlock. A cell that carries several is shown as the earliest of
// these, so the order of the tests matters.
void ScrollingMenu::ShowDetails(Ref<ButtonHelper> myButton) {
    ButtonHelper& cell = *myButton;
    const Shared<Unlock> entry = cell.scrollingButtonUnlock;
    // Once an end-of-level trait has been added, trait rows are ignored altogether: the pane keeps
    // its content and the selection is not recorded either.
    if (agent && entry && entry->unlockType == "Trait" && agent->addedEndLevelTrait) {
        return;
    }
    if (!cell.scrollingButtonLevelFeeling.empty()) {
        const std::string& feeling = cell.scrollingButtonLevelFeeling;
        if (detailsTitle) {
            detailsTitle->text = T("LevelFeeling" + feeling + "_Name", "Interface");
        }
        setDetailsText(T("LevelFeeling" + feeling + "_Desc", "Description"));
        show(detailsImage ? detailsImage->node() : Ref<Node>(), false);
    } else if (!cell.scrollingButtonConfigName.empty()) {
        showConfigDetails(cell);
    } else if (!cell.scrollingButtonAgentName.empty()) {
        const std::string& name = cell.scrollingButtonAgentName;
        if (detailsTitle) {
            detailsTitle->text = T(name, "Agent");
        }
        ShowAgentStats(name);
        // The bar returns to the top, value 1, only when a different character is picked. Showing
        // the same one again keeps the reader's place.
        if (name != previousButtonName && scrollBarDetails) {
            scrollBarDetails->setValue(1);
        }
        previousButtonName = name;
    } else if (cell.scrollingButtonItem && !cell.scrollingButtonItem->invItemName.empty()) {
        guarded("Error showing an item's details: ", this, [&] {
            const InvItem& item = *cell.scrollingButtonItem;
            if (detailsTitle) {
                detailsTitle->text = item.invItemRealName;
            }
            setDetailsText(item.invItemDescription);
            if (detailsImage) {
                detailsImage->node()->setActive(true);
                detailsImage->sprite = itemSprite(item.invItemName);
            }
        });
    } else if (entry) {
        showUnlockDetails(cell, *entry);
    }
    // Reached for a cell with nothing to show as well, so the selection follows the cursor even
    // when the pane does not change.
    recordSelection(myButton);
}

// Stores the selection that the configuration buttons later read through curSelectedButton. What
// follows the early return is for gamepads only: bringing the row into view and naming the action
// in the instruction line.
void ScrollingMenu::recordSelection(Ref<ButtonHelper> myButton) {
    const ButtonHelper& cell = *myButton;
    curSelectedButtonNum = cell.scrollingButtonNum;
    if (menuType == "FreeItems" && setInitialSelectedChildFreeItems) {
        curSelectedChildFreeItems = cell.scrollingButtonNum;
    }
    curSelectedButton = myButton;
    if (!agent || agent->controllerType != "Gamepad" || gc->phoneVersion) {
        return;
    }
    // The bar is left alone while the list is refreshing, so that showing details then does not
    // move it.
    if (!refreshing && scrollBar) {
        scrollBar->setValue(barValueCentring(cell.scrollingButtonNum));
    }
    const Shared<Unlock> entry = cell.scrollingButtonUnlock;
    if (oneOf(menuType, {"TraitUnlocks", "Items"}) && !isPersonal && instructionText2 && entry) {
        // A locked entry gets the general instruction; an unlocked one names what a press would
        // do, so an inactive entry reads "AddToPool" and an active one "RemoveFromPool".
        const char* key = !entry->unlocked ? "ScrollingInstr4" : (entry->notActive ? "AddToPool" : "RemoveFromPool");
        instructionText2->text = T(key, "Interface");
    }
}

void ScrollingMenu::showConfigDetails(const ButtonHelper& cell) {
    // Selecting a row withdraws a waiting overwrite confirmation, which was meant for the row
    // selected before.
    if (gc->phoneVersion && configButtons) {
        show(configButtons->find("ReallySaveConfigButton"), false);
    }
    const std::string& name = cell.scrollingButtonConfigName;
    const bool emptyRowChinese = gc->chineseVersion && cell.dataIndex == 0;
    bool titleChanged = false;
    if (detailsTitle && detailsTitle->text != name) {
        detailsTitle->text = emptyRowChinese ? "（空）" : name;
        titleChanged = true;
    }
    const List<Shared<ConfigSaveData>>& saved = gc->saveConfigs->dataList;
    Shared<ConfigSaveData> record;
    // Consoles match by position, since their rows are fixed slots. Elsewhere the first record
    // with the row's name is taken, and a row without a record shows empty text.
    if (gc->consoleVersion) {
        if (cell.scrollingButtonNum >= 0 && cell.scrollingButtonNum < saved.size()) {
            record = saved[cell.scrollingButtonNum];
        }
    } else {
        for (const Shared<ConfigSaveData>& each : saved) {
            if (each->configName == name) {
                record = each;
                break;
            }
        }
    }
    const std::string text = record ? configText(*record) : std::string();
    // Only a real change resets the buttons and the field. Without this test, showing the same row
    // again would wipe a name being typed and take back a delete confirmation.
    if (text != DetailsText() || titleChanged) {
        setDetailsText(text);
        if (agent && agent->controllerType != "Keyboard" && !gc->consoleVersion && configButtons) {
            show(configButtons->find("DeleteConfigButton"), true);
            show(configButtons->find("ReallyDeleteConfigButton"), false);
            if (configInputField) {
                // "Empty" is only the row's label, so it is not offered as a name to save under.
                configInputField->setText(name == "Empty" ? "" : name);
            }
        }
    }
    // Comes after the comparison above because it replaces the text that was just set with the
    // Chinese line for the row that restores the defaults.
    if (emptyRowChinese) {
        setDetailsText("恢复默认值。");
    }
    show(detailsImage ? detailsImage->node() : Ref<Node>(), false);
}

std::string ScrollingMenu::configText(const ConfigSaveData& record) const {
    // Mutator configurations are headed as things added, all others as things removed. The menu
    // type, not the record, decides this and also the table in which each name is looked up, so a
    // record must be shown in the list it belongs to.
    const bool mutators = menuType == "MutatorConfigs";
    std::string text = T(mutators ? "Add" : "Remove", "Interface") + labelColon({.blankAfter = false});
    const List<std::string>& elements = record.activeElements;
    for (int i = 0; i < elements.size(); i++) {
        // The test comes before the element is written: with 12 elements all are listed and no
        // ellipsis follows, and with 13 the last gives way to it.
        if (gc->chineseVersion && i == kChineseConfigLines) {
            text += "\n……";
            break;
        }
        const std::string& element = elements[i];
        std::string line;
        if (menuType == "RewardConfigs") {
            line = T(element, "Item");
        } else if (menuType == "TraitConfigs") {
            line = T(element, "StatusEffect");
        } else {
            // Challenges that remove a disaster are described by the level feeling they take away;
            // other elements have a name of their own.
            line = hasPart(element, "NoD_") ? removedFeeling(element) : T(element, "Unlock");
        }
        text += "\n" + line;
    }
    if (elements.empty()) {
        text += "\n(" + T("None", "Interface") + ")";
    }
    return text;
}

// Builds title, text and picture from the entry's kind first, then lets the locked view replace
// all three. Nothing is written to the widgets until the end, so a new kind has to be settled
// before that last part.
void ScrollingMenu::showUnlockDetails(const ButtonHelper& cell, const Unlock& entry) {
    const std::string& name = entry.unlockName;
    const bool disasterMark = hasPart(name, "NoD_");
    // Achievements belong to a kind that names no table: the title is the name that their row shows, and a text
    // that no table holds is left out rather than shown as a failed lookup.
    const bool tables = !entry.unlockNameType.empty();
    std::string title = disasterMark ? removedFeeling(name) : T(name, tables ? entry.unlockNameType : "Unlock");
    std::string text;
    const bool poolList = oneOf(menuType, {"Items", "TraitUnlocks", "Challenges"});
    const std::string& kind = entry.unlockType;
    if (kind == "Challenge") {
        // Challenge descriptions are stored under the name with "D_" in front. Those that remove a
        // disaster share one description.
        text = disasterMark ? T("NoDisasterDescription", "Unlock") : T("D_" + name, entry.unlockDescriptionType);
    } else if (kind == "Floor") {
        title = T(name + "Name", entry.unlockNameType);
    } else {
        text = entry.unlockDescriptionType.empty() ? std::string() : T(name, entry.unlockDescriptionType);
        // The pool tip is only for owned entries in a list where a press can switch them; in other
        // lists it would describe an action that is not there.
        if (entry.unlocked && poolList) {
            text += T(entry.notActive ? "NotActiveTip" : "HasActiveTip", "Interface");
        }
    }
    const bool itemPicture = kind == "Item" || kind == "Loadout";
    const Sprite* picture = itemPicture ? itemSprite(name) : nullptr;
    // A locked challenge keeps its description and has the prerequisites added below it, unlike a
    // locked item or trait, whose text is replaced.
    if (kind == "Challenge" && !entry.unlocked) {
        text += "\n\n<color=#00ffff>" + T("Prerequisites", "Unlock") + "</color>\n<size=85%>" +
                gc->unlocks->GetSpecialUnlockInfo(name, cell.scrollingButtonUnlock) + "</size>";
    } else if (kind == "Challenge" && poolList) {
        // Whether a challenge is active is read from the running set of challenges, not from the
        // notActive field that items and traits use.
        text += T(gc->challenges->contains(name) ? "HasActiveTip" : "NotActiveTip", "Interface");
    } else if (kind == "Floor") {
        // For a floor the text is replaced, not extended: an unlocked one shows its signs, a
        // locked one only what it takes to open it.
        text = entry.unlocked ? floorSignText(name)
                              : "<color=#00ffff>" + T("Prerequisites", "Unlock") + "\n</color>" +
                                    gc->unlocks->GetSpecialUnlockInfo(name, cell.scrollingButtonUnlock);
    }
    const bool interactable = cell.button && cell.button->interactable;
    const bool lockedKind = kind == "Item" || kind == "Trait" || kind == "Loadout";
    bool lockedView = false;
    // The locked view depends on the cell as well as the entry: it applies when the button is
    // missing or cannot be pressed, or when the third highlight is set.
    if (lockedKind && (!interactable || cell.scrollingHighlighted3)) {
        // A free item that is locked but already available is still shown by name, text and
        // picture. Any other cell caught here shows question marks and the missing prerequisites.
        if (menuType == "FreeItems" && !entry.unlocked && entry.nowAvailable) {
            title = T(name, "Item");
            text = T(name, "Description");
            picture = itemSprite(name);
        } else {
            lockedView = true;
            title = "?????";
            text = lockedText(entry);
        }
    }
    if (detailsTitle) {
        detailsTitle->text = title;
    }
    setDetailsText(text);
    if (detailsImage) {
        // The picture is tied to the locked view, so a hidden title is not given away by its
        // image. While the image is off, its old sprite is left in place.
        const bool shown = itemPicture && !lockedView;
        detailsImage->node()->setActive(shown);
        if (shown) {
            detailsImage->sprite = picture;
        }
    }
}

/// The prerequisites that are still missing; one that is not even available yet stays unnamed.
std::string ScrollingMenu::lockedText(const Unlock& entry) const {
    const std::string& kind = entry.unlockType;
    const bool trait = kind == "Trait";
    // Prerequisites of traits are searched for in the full trait list, those of other kinds in the
    // list now on screen.
    const List<Shared<Unlock>>& lookedUp = trait ? gc->sessionDataBig->traitUnlocks : listUnlocks;
    std::string text = "<color=#00ffff>" + T("Prerequisites", "Unlock") + "</color>\n<size=83%>";
    for (const std::string& needed : entry.prerequisites) {
        if (gc->unlocks->IsUnlocked(needed, kind)) {
            continue;
        }
        // Starts as true, so a prerequisite that is not in the searched list is shown by its name
        // and not as question marks.
        bool available = true;
        for (const Shared<Unlock>& other : lookedUp) {
            if (other->unlockName == needed) {
                available = other->nowAvailable;
                break;
            }
        }
        const std::string shown = available ? T(needed, trait ? "StatusEffect" : "Item") : "?????";
        if (gc->phoneVersion) {
            std::string line = T("PrerequisitesHead", "Interface");
            const std::string marker = "[unlock]";
            // The phone puts the name inside a translated sentence in place of the marker. A
            // sentence without the marker is used as it stands, without the name.
            if (const std::size_t at = line.find(marker); at != std::string::npos) {
                line.replace(at, marker.size(), shown);
            }
            text += line + "\n";
        } else {
            text += shown + "\n";
        }
    }
    return text + "</size>";
}

// The stats are not read from a table: a shared dummy agent is set up as the character, then its
// fields are read. The old state has to be cleared first, the name set next, and SetupAgentStats
// called before anything is read.
void ScrollingMenu::ShowAgentStats(std::string mySlotAgentType) {
    const Ref<Agent> dummy = gc->dummyAgent;
    if (!dummy) {
        return;
    }
    Agent& shown = *dummy;
    if (shown.agentHitboxScript) {
        shown.agentHitboxScript->canHaveFacialHair = false;
    }
    InvDatabase& inventory = *shown.inventory;
    // The dummy still carries the character shown last. Items, head piece, ability, armour and,
    // below, traits are emptied so that none of them show up under the new name.
    inventory.DestroyAllItems();
    inventory.startingHeadPiece.clear();
    inventory.equippedSpecialAbility = {};
    inventory.defaultArmorHead = {};
    inventory.equippedArmor = {};
    inventory.equippedArmorHead = {};
    shown.setAgentName(mySlotAgentType);
    shown.statusEffects->TraitList.clear();
    shown.SetupAgentStats("");
    std::string text = "<color=yellow>- " + T("Stats", "Interface") + " - </color>\n";
    const std::pair<const char*, int> stats[] = {
        {"Endurance", shown.enduranceStatMod},
        {"Strength", shown.strengthStatMod},
        {"Accuracy", shown.accuracyStatMod},
        {"Speed", shown.speedStatMod},
    };
    for (const auto& [stat, bonus] : stats) {
        // The stat is stored from 0 and shown from 1, so a stored 0 reads "1/4" and a stored 3
        // reads "4/4".
        text += fmt::format("{}: {}/4\n", T(stat, "Interface"), bonus + 1);
    }
    if (!shown.specialAbility.empty()) {
        text += "\n<color=yellow>- " + T("SpecialAbility", "Interface") + " - </color>\n<color=#00ffff>" +
                T(shown.specialAbility, "Item") + "</color>\n<color=white>" + T(shown.specialAbility, "Description") +
                "</color>\n";
    }
    text += "\n<color=yellow>- " + T("Traits", "Interface") + " - </color>\n";
    for (const Shared<Trait>& trait : shown.statusEffects->TraitList) {
        text += "<color=#00ffff>" + T(trait->traitName, "StatusEffect") + "</color>\n<color=white>" +
                T(trait->traitName, "Description") + "</color>\n";
    }
    text += "\n<color=yellow>- " + T("StartingItems", "Interface") + " - </color>\n";
    for (const Shared<InvItem>& item : inventory.InvItemList) {
        if (!item || item->invItemName.empty()) {
            continue;
        }
        // A number is added only for a stack that means something: three of a plain item get "
        // (3)", while a single item, a weapon of either listed type or a piece of armour shows
        // just its name.
        const bool counted = item->invItemCount > 1 && item->itemType != "WeaponProjectile" &&
                             item->itemType != "WeaponMelee" && !item->isArmor && !item->isArmorHead;
        text += item->invItemRealName + (counted ? fmt::format(" ({})\n", item->invItemCount) : "\n");
    }
    setDetailsText(text);
}

void ScrollingMenu::DoDetailsScroll(float scrollDelta) {
    if (gc->phoneVersion || !detailsText || !scrollBarDetails) {
        return;
    }
    const Ref<RectNode> text = detailsText->node()->get<RectNode>();
    const Ref<RectNode> bar = scrollBarDetails->node()->get<RectNode>();
    // The furthest scroll is the part of the text that the bar's height cannot cover: text 900
    // high beside a bar of 600 can move by 300. It is worked out on each call, because the text
    // changes with the selection.
    MaxDetailsScroll = text->height() - bar->height();
    // A bar value of 0 is the bottom, so scrolling further down is ignored there.
    if (scrollDelta < 0 && scrollBarDetails->value() <= 0) {
        return;
    }
    Vec2 place = text->anchoredPosition();
    // A negative delta moves the text up to reveal what lies below: at a speed of 20, a delta of
    // -1 takes y from 100 to 120.
    place.y -= DetailsScrollSpeed * scrollDelta;
    if (place.y < MinDetailsScroll) {
        // Past either limit the text is set exactly on it, and its x is put back to 0 as well.
        place = {0, MinDetailsScroll};
    } else if (place.y > MaxDetailsScroll) {
        place = {0, MaxDetailsScroll};
    }
    text->setAnchoredPosition(place);
}

}  // namespace gorvanth
