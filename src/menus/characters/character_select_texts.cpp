// The four texts beside a player's large preview: the character's name, its stats, ability, traits and items, its
// description and its big quest; and on the phone player 1's copies in boxes that scroll, with the skin quest.
#include <fmt/format.h>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "effects/trait.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widgets/slider.h"
#include "hud/inventory/inv_slot.h"
#include "hud/main_gui.h"
#include "items/inv_database.h"
#include "items/inv_database_support.h"
#include "items/inv_item.h"
#include "menus/characters/character_select.h"
#include "menus/characters/character_select_scroll_view.h"
#include "menus/characters/save_character_data.h"
#include "net/object_mult_agent.h"
#include "progression/skin_quests.h"
#include "progression/unlocks.h"
#include "text/fixed_texts.h"
#include "text/name_db.h"

namespace gorvanth {

namespace {

std::string text(std::string_view key, std::string_view table) {
    return gc->nameDB->GetName(key, table);
}

std::string heading(std::string_view key) {
    return "<b><color=yellow>- " + text(key, "Interface") + " - </color></b>\n";
}

/// "Cop2", "Guard2" and "UpperCruster" use the texts of the characters they grow from.
std::string baseOf(const std::string& name) {
    if (name == "Cop2") {
        return "Cop";
    }
    if (name == "Guard2") {
        return "Guard";
    }
    if (name == "UpperCruster") {
        return "Hobo";
    }
    return name;
}

void setText(const Ref<Label>& label, std::string value) {
    if (label) {
        label->text = std::move(value);
    }
}

/// A stat reads as its level out of four, unless one of the character's traits stands in for it.
struct StatLine {
    std::string_view key;
    int Agent::* modifier;
    std::initializer_list<std::string_view> replacingTraits;
};

const StatLine kStatLines[] = {
    {.key = "Endurance", .modifier = &Agent::enduranceStatMod, .replacingTraits = {}},
    {.key = "Speed", .modifier = &Agent::speedStatMod, .replacingTraits = {"Rechargeable", "RollerSkates"}},
    {.key = "Strength",
     .modifier = &Agent::strengthStatMod,
     .replacingTraits = {"Rechargeable", "CantAttack", "AttacksOneDamage"}},
    {.key = "Accuracy",
     .modifier = &Agent::accuracyStatMod,
     .replacingTraits = {"Rechargeable", "CantAttack", "AttacksOneDamage"}},
};

std::string statLines(const Agent& dummy) {
    std::string lines;
    for (const StatLine& stat : kStatLines) {
        std::string value = fmt::format("{}/4", dummy.*stat.modifier + 1);
        for (const std::string_view trait : stat.replacingTraits) {
            if (dummy.statusEffects->hasTrait(trait)) {
                value = text(trait, "StatusEffect");
                break;
            }
        }
        lines += text(stat.key, "Interface") + labelColon({.fullWidthInChinese = false}) + value + "\n";
    }
    return lines;
}

std::string itemLines(const Agent& dummy) {
    std::string lines;
    for (const Shared<InvItem>& item : dummy.inventory->InvItemList) {
        if (!item || item->invItemName.empty()) {
            continue;
        }
        const bool counted =
            item->invItemCount >= 2 && !inventory::isWeaponType(item->itemType) && !item->isArmor && !item->isArmorHead;
        lines += item->invItemRealName + (counted ? fmt::format(" ({})\n", item->invItemCount) : "\n");
    }
    return lines.empty() ? lines : "\n" + heading("StartingItems") + lines;
}

std::string statsText(const Agent& dummy) {
    std::string stats;
    if (dummy.customCharacterData && dummy.customCharacterData->exceededPoints) {
        stats += "<color=red>" + text("ExceededPoints", "Interface") + "</color>\n\n";
    }
    if (gc->fourPlayerMode && gc->unlocks->isBigQuestCompleted(baseOf(dummy.agentName()))) {
        stats += "<color=#00ff00>" + text("BigQuestCompleted", "Interface") + "</color>\n\n";
    }
    stats += heading("Stats") + statLines(dummy);
    if (const Shared<InvItem>& ability = dummy.inventory->equippedSpecialAbility) {
        stats += "\n" + heading("SpecialAbility") + "<color=#00ffff>" + text(ability->invItemName, "Item") +
                 "</color>\n<color=white>" + text(ability->invItemName, "Description") + "</color>\n";
    }
    if (!dummy.statusEffects->TraitList.empty()) {
        stats += "\n" + heading("Traits");
        for (const Shared<Trait>& trait : dummy.statusEffects->TraitList) {
            stats += "<color=#00ffff>" + text(trait->traitName, "StatusEffect") + "</color>\n<color=white>" +
                     text(trait->traitName, "Description") + "</color>\n";
        }
    }
    return stats + itemLines(dummy);
}

std::string bigQuestText(const Agent& dummy) {
    const std::string name = dummy.agentName();
    const std::string base = baseOf(name);
    const bool superSpecial = gc->challenges->contains("SuperSpecialCharacters") && dummy.objectMultAgent &&
                              dummy.objectMultAgent->superSpecialAbility();
    if (superSpecial || oneOf(name, {"Cop2", "Guard2", "UpperCruster"})) {
        return "<color=#ff00ff>" + text("SuperSpecialAbility", "Interface") + "</color>\n" +
               text("BQC_" + base, "Unlock");
    }
    const bool custom = name == "Custom";
    const std::string key = custom ? dummy.bigQuest : base;
    const std::string quest = text(key + "_BQ", "Unlock");
    std::string written = "<b><color=yellow>- " + text("BigQuest", "Interface") + " -</color></b>";
    if (quest.find("E_") != std::string::npos) {
        return custom ? "" : written + "\n(" + text("ComingSoon", "Interface") + ")";
    }
    written += "\n<color=#00ffff>" + quest + "</color>";
    if (gc->unlocks->isBigQuestCompleted(key)) {
        written += "\n<color=#00ff00>" + text("QuestCompleted", "Interface") + "</color>";
    }
    return written + "\n" + text("D_" + key + "_BQ", "Unlock");
}

/// A counter's caption as it runs into its count: a Chinese caption ends in a full-width colon, which holds its own
/// space, where an English one ends in a plain colon and needs a blank before the number.
std::string counterCaption(std::string words) {
    if (!words.empty() && static_cast<unsigned char>(words.back()) < 0x80 && words.back() != ' ') {
        words += ' ';
    }
    return words;
}

/// One counter of a skin quest that is not yet unlocked, as "caption m/max", green once reached.
std::string skinQuestLine(const SkinQuest& quest, int counter) {
    const int maxima[] = {quest.MaxUnlockCount, quest.MaxUnlockCount1, quest.MaxUnlockCount2};
    const int counts[] = {quest.Currentunlockcount, quest.Currentunlockcount1, quest.Currentunlockcount2};
    if (maxima[counter] < 1 || quest.LittleQuestDescriptions.size() <= counter || quest.IsOneGame) {
        return "";
    }
    const int reached = std::min(counts[counter], maxima[counter]);
    const char* colour = reached < maxima[counter] ? "<color=white>" : "<color=green>";
    return fmt::format("{}{}{}/{}</color>", colour,
                       counterCaption(skinQuestWords(quest.LittleQuestDescriptions[counter])), reached,
                       maxima[counter]);
}

std::string skinQuestText(const std::string& questBig, const SkinQuest& quest) {
    const std::string skin =
        CharacterSelectScrollView::SkinTitleShown(CharacterSelectScrollView::PellwynSkinCNNameFilter(quest.Name));
    if (quest.UnlockState) {
        return questBig + "\n" + fixedText("SkinQuestUnlockedLine", {skin});
    }
    return questBig + "\n" + fixedText("SkinQuestLockedLine", {skin}) + "\n" +
           skinQuestWords(quest.QuestDescriptionRaw) + "\n" + skinQuestLine(quest, 0) + "\n" + skinQuestLine(quest, 1) +
           "\n" + skinQuestLine(quest, 2);
}

}  // namespace

void CharacterSelect::writeTexts(int p) {
    const Agent& dummy = *dummyAgent;
    setText(bigSlotText[p], dummy.agentRealName);
    setText(characterSelectStatsText[p], statsText(dummy));
    // The skin picker, the random looks and the editor's buttons are player 1's, beside player 1's large preview: the
    // pad players' choices beside it on a phone leave them to player 1's character.
    const bool player1 = p == 0;
    const Ref<CharacterSelectScrollView> picker = player1 ? mobileScrollView : Ref<CharacterSelectScrollView>();
    const Ref<Node> randomLooks = player1 ? mobileRandomButton : Ref<Node>();
    if (picker) {
        picker->characterSelect = this;
    }
    if (dummy.agentName() == "Custom") {
        setText(characterSelectDescriptionText[p], dummy.customCharacterData->characterDescription);
        if (randomLooks) {
            randomLooks->setActive(false);
        }
        if (player1) {
            CheckCreation(true);
        }
        if (picker) {
            picker->InitSkin("");
        }
    } else {
        if (picker) {
            picker->InitSkin(dummy.agentName());
            dummyAgent->setAgentSkinName(picker->skinName);
        }
        setText(characterSelectDescriptionText[p], text(dummy.agentName(), "Description") + "\n");
        if (randomLooks) {
            randomLooks->setActive(!oneOf(dummy.agentName(), {"Gorilla", "Alien", "RobotPlayer"}));
        }
        if (player1) {
            CheckCreation(false);
        }
    }
    setText(characterSelectQuestBigText[p], bigQuestText(dummy));
}

void CharacterSelect::clearTexts(int p) {
    setText(bigSlotText[p], "");
    const Ref<Selectable> cursor = agent && agent->mainGUI ? agent->mainGUI->curSelected : Ref<Selectable>();
    const Ref<InvSlot> slot = cursor ? cursor->get<InvSlot>() : Ref<InvSlot>();
    if (!slot) {
        throw std::runtime_error("The cursor of the character select screen is on no slot");
    }
    // An empty custom slot invites the player to make somebody there. A slot's own picture says nothing of that here:
    // a custom slot shows its empty-slot picture exactly while it holds nobody.
    const bool emptyCustomSlot = slot->slotNumber >= slotAgentTypes.size() && slot->characterSelectType.empty();
    setText(characterSelectStatsText[p], emptyCustomSlot ? text("CreateMe", "Interface") : std::string());
    setText(characterSelectDescriptionText[p], "");
    setText(characterSelectQuestBigText[p], "");
}

void CharacterSelect::copyTextsForPhone() {
    if (!gc->phoneVersion || !playerTr[0] || !playerTr[0]->find("CharacterSelectStats/Scrolling")) {
        return;
    }
    characterSelectStatsText[0]->rectNode()->setAnchoredPosition({0, -16});
    if (statsTextPro) {
        statsTextPro->rectNode()->setAnchoredPosition({0, -16});
        statsTextPro->text = characterSelectStatsText[0]->text;
    }
    if (descriptionTextPro) {
        descriptionTextPro->text = characterSelectDescriptionText[0]->text;
        characterSelectDescriptionText[0]->node()->setActive(false);
    }
    if (!questBigPro) {
        return;
    }
    // The skin to earn is that of the character in player 1's preview, which may not be the one the dummy was
    // dressed as last: a pad player beside player 1, or player 1's own cursor on an empty slot, dresses it too.
    const std::string shown = selectedInvSlot[0] ? curSelected[0] : std::string();
    const Ref<SkinQuests> quests = SkinQuests::Instance();
    const Shared<SkinQuest> quest = quests && !shown.empty() ? quests->GetQuest(shown) : Shared<SkinQuest>();
    const std::string& questBig = characterSelectQuestBigText[0]->text;
    const bool creating = mobileCreationButton && mobileCreationButton->activeSelf();
    questBigPro->text = !quest || creating ? questBig : skinQuestText(questBig, *quest);
    characterSelectQuestBigText[0]->node()->setActive(false);
    if (questBigProScrollbar) {
        questBigProScrollbar->setValue(1);
    }
}

}  // namespace gorvanth
