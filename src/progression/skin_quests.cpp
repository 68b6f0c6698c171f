// The skin quests: counters toward each character's extra skin, kept in the unlock file.
#include "progression/skin_quests.h"

#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data_big.h"
#include "menus/characters/character_select_scroll_view.h"
#include "platform/ro_zarudire.h"
#include "platform/toast_utils.h"
#include "progression/unlocks.h"
#include "text/fixed_texts.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

// AddSkinQuestPoint holds a counter between 0 and this. The largest target in the table is 5000,
// so the cap leaves every quest within reach.
constexpr int kMostCount = 99999;
// OnBeginNewLevel sets the counts of levels 1 to 16 to zero. A higher level number still counts,
// because AddOrUpdateLevelVariable reads an absent key as zero.
constexpr int kLevelsPerRun = 16;
constexpr float kRecentlyEnteredTime = 10.0f;

// The quests of the skins, in the order of the list. Their texts are keys of the "Interface" table, which says them in
// the game's language, and they tell what the game counts for each: the Soldier's parts come from objects that hold
// them, the Robot's counters are a street chemist, a riot cop and the Mayor taken out, the Drifter's the Mayor's hat
// falling into a hole, the Gorilla's a game finished as one. A run has one Mayor, so the Robot's third counter asks for
// one, as the Soldier's shampoo does.
const SO_SkinQuest kDefinitions[] = {
    {.AgentName = "Soldier",
     .Name = "降魔天神",
     .Description = "SoldierSkin1",
     .QuestDescription = "SkinQuestSoldier",
     .QuestDescriptionRaw = "SkinQuestSoldierShort",
     .LittleQuestDescriptions = {"SkinQuestSoldierCount0", "SkinQuestSoldierCount1", "SkinQuestSoldierCount2"},
     .isOneGame = true,
     .UnlockCount = 30,
     .UnlockCount1 = 3,
     .UnlockCount2 = 1},
    {.AgentName = "Courier",
     .Name = "videz",
     .Description = "CourierSkin1",
     .QuestDescription = "SkinQuestCourier",
     .QuestDescriptionRaw = "SkinQuestCourierShort",
     .LittleQuestDescriptions = {"SkinQuestCourierCount0"},
     .isOneGame = true,
     .LevelUnlockCount = 3,
     .UnlockCount = 5},
    {.AgentName = "RobotPlayer",
     .Name = "维城赤影",
     .Description = "RobotPlayerSkin1",
     .QuestDescription = "SkinQuestRobotPlayer",
     .QuestDescriptionRaw = "SkinQuestRobotPlayerShort",
     .LittleQuestDescriptions = {"SkinQuestRobotPlayerCount0", "SkinQuestRobotPlayerCount1",
                                 "SkinQuestRobotPlayerCount2"},
     .isOneGame = true,
     .UnlockCount = 10,
     .UnlockCount1 = 5,
     .UnlockCount2 = 1},
    {.AgentName = "Zombie",
     .Name = "缚僵艾艾",
     .Description = "ZombieSkin1",
     .QuestDescription = "SkinQuestZombie",
     .QuestDescriptionRaw = "SkinQuestZombieShort",
     .LittleQuestDescriptions = {"SkinQuestZombieCount0"},
     .UnlockCount = 50},
    {.AgentName = "Assassin",
     .Name = "幽灵使徒",
     .Description = "AssassinSkin1",
     .QuestDescription = "SkinQuestAssassin",
     .QuestDescriptionRaw = "SkinQuestAssassinShort",
     .LittleQuestDescriptions = {"SkinQuestAssassinCount0"},
     .UnlockCount = 30},
    {.AgentName = "Comedian",
     .Name = "街谭噩梦",
     .Description = "ComedianSkin1",
     .QuestDescription = "SkinQuestComedian",
     .QuestDescriptionRaw = "SkinQuestComedianShort",
     .LittleQuestDescriptions = {"SkinQuestComedianCount0", "SkinQuestComedianCount1"},
     .UnlockCount = 40,
     .UnlockCount1 = 3},
    {.AgentName = "Thief",
     .Name = "vovo",
     .Description = "ThiefSkin1",
     .QuestDescription = "SkinQuestThief",
     .QuestDescriptionRaw = "SkinQuestThiefShort",
     .LittleQuestDescriptions = {"SkinQuestThiefCount0"},
     .UnlockCount = 3000},
    {.AgentName = "Hobo",
     .Name = "一品官员",
     .Description = "HoboSkin1",
     .QuestDescription = "SkinQuestHobo",
     .QuestDescriptionRaw = "SkinQuestHoboShort",
     .LittleQuestDescriptions = {"SkinQuestHoboCount0"},
     .UnlockCount = 25},
    {.AgentName = "Gorilla",
     .Name = "斗战胜佛",
     .Description = "GorillaSkin1",
     .QuestDescription = "SkinQuestGorilla",
     .QuestDescriptionRaw = "SkinQuestGorillaShort",
     .LittleQuestDescriptions = {"SkinQuestGorillaCount0"},
     .UnlockCount = 20},
    {.AgentName = "Mafia",
     .Name = "迷城往事",
     .Description = "MafiaSkin1",
     .QuestDescription = "SkinQuestMafia",
     .QuestDescriptionRaw = "SkinQuestMafiaShort",
     .LittleQuestDescriptions = {"SkinQuestMafiaCount0"},
     .UnlockCount = 5000},
};

// The quests whose counters start over with a run. They are the same three that set isOneGame in
// the table, but the reset goes by this list and not by the flag, so a new one-run quest needs an
// entry in both.
constexpr std::pair<std::string_view, std::string_view> kPerRunQuests[] = {
    {"Courier", "videz"}, {"Soldier", "降魔天神"}, {"RobotPlayer", "维城赤影"}};

// The form in which ClearQuest, the level overload of AddSkinQuestPoint, the lookup by skin name
// and the loading compare a quest's title. Their callers have to pass the title in this form,
// since only the record's side is converted.
std::string normalised(std::string_view title) {
    return CharacterSelectScrollView::PellwynSkinCNNameReverseFilter(title);
}

// Makes a fresh record with its three counters at zero. Targets that the definition leaves out
// stay 0, which CheckCanUnlock takes as met.
Shared<SkinQuest> fromDefinition(const SO_SkinQuest& definition) {
    const auto quest = makeShared<SkinQuest>();
    quest->AgentName = definition.AgentName;
    quest->Name = definition.Name;
    quest->Description = definition.Description;
    quest->QuestDescription = definition.QuestDescription;
    quest->QuestDescriptionRaw = definition.QuestDescriptionRaw;
    quest->LittleQuestDescriptions = definition.LittleQuestDescriptions;
    quest->UnlockState = definition.UnlockState;
    quest->IsOneGame = definition.isOneGame;
    quest->LevelUnlockCount = definition.LevelUnlockCount;
    quest->LevelUnlockCount1 = definition.LevelUnlockCount1;
    quest->LevelUnlockCount2 = definition.LevelUnlockCount2;
    // The names shift here: a definition's UnlockCount is the target, which the record calls
    // MaxUnlockCount, while the record's Currentunlockcount is the progress.
    quest->MaxUnlockCount = definition.UnlockCount;
    quest->MaxUnlockCount1 = definition.UnlockCount1;
    quest->MaxUnlockCount2 = definition.UnlockCount2;
    return quest;
}

/// A copy of a stored record; texts the file lacks get a placeholder.
Shared<SkinQuest> copyOf(const SkinQuest& stored) {
    // The placeholders go into this copy, so the record in the session data keeps its empty texts.
    auto copy = makeShared<SkinQuest>(stored);
    for (auto [text, placeholder] :
         {std::pair{&copy->AgentName, "Unknown"}, std::pair{&copy->Name, "Unnamed"},
          std::pair{&copy->Description, "No Description"}, std::pair{&copy->QuestDescription, "No Quest Description"},
          std::pair{&copy->QuestDescriptionRaw, "No Raw Description"}}) {
        if (text->empty()) {
            *text = placeholder;
        }
    }
    return copy;
}

/// The definition's values over a stored record, which keeps its counters and its unlock state.
void takeDefinition(SkinQuest& merged, const SkinQuest& live) {
    // AgentName is not taken over because the two records were matched by it. The targets do come
    // from the definition, so a changed target also applies to progress that was stored under the
    // old one.
    merged.MaxUnlockCount = live.MaxUnlockCount;
    merged.LevelUnlockCount = live.LevelUnlockCount;
    merged.Description = live.Description;
    merged.QuestDescriptionRaw = live.QuestDescriptionRaw;
    merged.QuestDescription = live.QuestDescription;
    merged.Name = live.Name;
    merged.LevelUnlockCount1 = live.LevelUnlockCount1;
    merged.LevelUnlockCount2 = live.LevelUnlockCount2;
    merged.MaxUnlockCount1 = live.MaxUnlockCount1;
    merged.MaxUnlockCount2 = live.MaxUnlockCount2;
    merged.IsOneGame = live.IsOneGame;
    merged.LittleQuestDescriptions = live.LittleQuestDescriptions;
}

// Text for the log line of a loaded quest. Of the three counters it shows the first one and its
// target.
std::string describe(const SkinQuest& quest) {
    return "AgentName: " + quest.AgentName + "\nName: " + quest.Name + "\nDescription: " + quest.Description +
           "\nQuestDescription: " + quest.QuestDescription + "\nQuestDescriptionRaw: " + quest.QuestDescriptionRaw +
           "\n" + fmt::format("UnlockState: {0}\n", quest.UnlockState) +
           fmt::format("Currentunlockcount: {0}\n", quest.Currentunlockcount) +
           fmt::format("Maxunlockcount: {0}\n", quest.MaxUnlockCount) +
           fmt::format("LevelUnlockCount: {0}\n", quest.LevelUnlockCount);
}

// True where play earns no skin progress: the Sandbox challenge and custom content. Only the plain
// AddSkinQuestPoint asks this, and the level overload reaches it through that call, after the
// level's own count has already gone up.
bool countsNothingHere() {
    return gc->challenges->contains("Sandbox") || gc->customLevel || gc->customCampaign || gc->customRandomLevel;
}

}  // namespace

// Gives the key itself back when it is empty or when the game controller or its name table does
// not exist yet. The tests run from left to right, so gc is known to be set before nameDB is read.
std::string skinQuestWords(std::string_view key) {
    return key.empty() || !gc || !gc->nameDB ? std::string(key) : gc->nameDB->GetName(key, "Interface");
}

/// The first use makes the service, with one quest for each definition, and reads the stored quests.
Ref<SkinQuests> SkinQuests::Instance() {
    if (!instance) {
        // The instance is stored before it is filled, so the steps below work on the same object
        // that later calls return.
        instance = findOrMake<SkinQuests>("SkinQuests");
        instance->node()->keepAcrossScenes();
        for (const SO_SkinQuest& definition : kDefinitions) {
            instance->SO_SkinQuests.add(definition);
        }
        for (const SO_SkinQuest& definition : instance->SO_SkinQuests) {
            instance->CurrentSkinQuests.add(fromDefinition(definition));
        }
        // Has to come after the records are made: loading walks CurrentSkinQuests and merges
        // stored progress into it, so an empty list would take nothing over. It also reads
        // gc->sessionDataBig, which must exist by the first call of Instance.
        instance->LoadSkinQuestData();
    }
    return instance;
}

// The "UpperCruster" has no quest of its own in the table and gets the Hobo's. The result is null
// for a character without a quest, so callers have to test it.
Shared<SkinQuest> SkinQuests::GetQuest(std::string_view agentName) const {
    return CurrentSkinQuests.find([&](const Shared<SkinQuest>& quest) {
        return quest->AgentName == agentName || (agentName == "UpperCruster" && quest->AgentName == "Hobo");
    });
}

// Adds to one counter of the quest with this character and title, then works out the unlock state
// anew. The title is compared as the record holds it, without normalised.
void SkinQuests::AddSkinQuestPoint(std::string agentName, int Count, std::string Name, int Order) {
    if (countsNothingHere()) {
        return;
    }
    for (const Shared<SkinQuest>& quest : CurrentSkinQuests) {
        if (quest->AgentName != agentName || quest->Name != Name) {
            continue;
        }
        // Order 0 is the first counter and 1 the second; any other value falls to the third. The
        // reference lets the clamp below write straight into the record.
        int& counter = Order == 0   ? quest->Currentunlockcount
                       : Order == 1 ? quest->Currentunlockcount1
                                    : quest->Currentunlockcount2;
        // A negative Count takes progress away but stops at 0. For example 2 with a Count of -5
        // becomes 0.
        counter = clamp(counter + Count, 0, kMostCount);
        // The state before the check is kept so that the saving, the event and the toast happen
        // once, at the step from locked to unlocked. Points added later find the skin already
        // unlocked and pass silently.
        const bool wasUnlocked = quest->UnlockState;
        quest->UnlockState = CheckCanUnlock(quest);
        if (!wasUnlocked && quest->UnlockState) {
            gc->unlocks->SaveUnlockData(true);
            ROZarudire::LogCustomEvent("Unlock_Skin", Map<std::string, std::string>{{quest->Description, "1"}});
            ToastUtils::showToast(
                fixedText("SkinUnlockedToast", {CharacterSelectScrollView::SkinTitleShown(quest->Name)}));
        }
    }
    // Runs after the loop even if no quest matched, so the session data gets the current list on
    // each call that is not turned away at the top.
    SaveSkinQuestData();
}

// Counts deeds within one level and turns a full level into a single quest point. The Courier's
// LevelUnlockCount is 3 and its target 5: the third deed on a level gives one point, and five such
// levels fill the counter.
void SkinQuests::AddSkinQuestPoint(std::string agentName, int currentLevel, int Count, std::string Name, int Order) {
    for (int i = 0; i < CurrentSkinQuests.size(); ++i) {
        const Shared<SkinQuest> quest = CurrentSkinQuests[i];
        if (quest->AgentName != agentName || normalised(quest->Name) != Name) {
            continue;
        }
        // The test is for equality, so the fourth and later deeds on a level give nothing more. A
        // step from 2 to 4 passes over a target of 3 and gives no point. The count goes up once
        // for each matching quest, so it relies on a character having one quest of a given title.
        if (AddOrUpdateLevelVariable(currentLevel, Count) == quest->LevelUnlockCount) {
            AddSkinQuestPoint(agentName, 1, Name, Order);
        }
    }
}

int SkinQuests::AddOrUpdateLevelVariable(int key, int valueToAdd) {
    // The find gives null for a level without a count yet, which then starts from zero.
    const int* known = level_variable.find(key);
    const int count = (known ? *known : 0) + valueToAdd;
    level_variable.set(key, count);
    return count;
}

// An unlocked quest stays unlocked whatever its counters say, which is why ClearQuest can zero
// them without taking a skin away. Otherwise all three targets must be reached. The Comedian at
// 40, 3 and 0 passes because its third target is 0; the Soldier at 30, 3 and 0 does not, as its
// third is 1.
bool SkinQuests::CheckCanUnlock(Shared<SkinQuest> temp) {
    return temp->UnlockState ||
           (temp->Currentunlockcount >= temp->MaxUnlockCount && temp->Currentunlockcount1 >= temp->MaxUnlockCount1 &&
            temp->Currentunlockcount2 >= temp->MaxUnlockCount2);
}

// Zeroes the progress but leaves UnlockState alone, so a skin earned in an earlier run is kept.
void SkinQuests::ClearQuest(std::string agentName, std::string Name) {
    for (const Shared<SkinQuest>& quest : CurrentSkinQuests) {
        if (quest->AgentName == agentName && normalised(quest->Name) == Name) {
            quest->Currentunlockcount = 0;
            quest->Currentunlockcount1 = 0;
            quest->Currentunlockcount2 = 0;
        }
    }
}

// Starts the one-run quests and the level counts over. A Soldier quest at 29, 3 and 1 goes back to
// 0, 0 and 0, so a call in the middle of a run throws that run's progress away.
void SkinQuests::OnBeginNewLevel(bool isonelevel) {
    for (const auto& [agentName, name] : kPerRunQuests) {
        ClearQuest(std::string(agentName), std::string(name));
    }
    // Emptying the map first also drops counts for level numbers above kLevelsPerRun, which the
    // loop below would not reach.
    level_variable = {};
    for (int level = 1; level <= kLevelsPerRun; ++level) {
        level_variable.set(level, 0);
    }
}

bool SkinQuests::GetQuestUnlockStateFromName(std::string_view SkinName) const {
    // A skin that no quest earns has no record here, and is open from the start.
    if (CharacterSelectScrollView::SkinFreeFromStart(SkinName)) {
        return true;
    }
    // A title that is neither free nor in the list stays locked. If several records match, the
    // last one decides.
    bool state = false;
    for (const Shared<SkinQuest>& quest : CurrentSkinQuests) {
        if (normalised(quest->Name) == SkinName) {
            state = quest->UnlockState;
        }
    }
    return state;
}

// Takes the character's name literally, so unlike GetQuest it answers false for the
// "UpperCruster".
bool SkinQuests::GetQuestUnlockStateFromAgentName(std::string_view agentName) const {
    bool state = false;
    for (const Shared<SkinQuest>& quest : CurrentSkinQuests) {
        if (quest->AgentName == agentName) {
            state = quest->UnlockState;
        }
    }
    return state;
}

// Returns the text's key, which skinQuestWords turns into words, or an empty string for a
// character without a quest.
std::string SkinQuests::GetQuestDescriptionRaw(std::string_view agentName) const {
    std::string description;
    for (const Shared<SkinQuest>& quest : CurrentSkinQuests) {
        if (quest->AgentName == agentName) {
            description = quest->QuestDescriptionRaw;
        }
    }
    return description;
}

// Tells whether skinName is the key of this character's quest skin: "Thief" with "ThiefSkin1" is
// true. It reads the definitions, not the progress.
bool SkinQuests::MapName(std::string_view agentName, std::string_view skinName) const {
    for (const SO_SkinQuest& definition : SO_SkinQuests) {
        if (definition.AgentName == agentName) {
            // Returns at the character's first definition, so a second one for the same character
            // would not be looked at.
            return definition.Description == skinName;
        }
    }
    return false;
}

void SkinQuests::LoadSkinQuestData() {
    const List<Shared<SkinQuest>>& stored = gc->sessionDataBig->skinQuests;
    // With nothing stored, the fresh records with their zero counters stay in place.
    if (stored.empty()) {
        return;
    }
    // The loop goes over the defined quests, not the stored ones. A new quest without a stored
    // record keeps its zeros, and a stored record that no definition matches is left out of the
    // list and so of the next save.
    for (int i = 0; i < CurrentSkinQuests.size(); ++i) {
        const Shared<SkinQuest> live = CurrentSkinQuests[i];
        const std::string title = normalised(live->Name);
        const Shared<SkinQuest> match = stored.find([&](const Shared<SkinQuest>& entry) {
            return entry && entry->AgentName == live->AgentName && entry->Name == title;
        });
        if (!match) {
            continue;
        }
        // The order matters: the stored progress is copied first, then the definition's texts and
        // targets are laid over it, and only then is the unlock state worked out against the
        // current targets.
        const Shared<SkinQuest> merged = copyOf(*match);
        takeDefinition(*merged, *live);
        // Progress that already meets the current targets unlocks here, without the event or the
        // toast that AddSkinQuestPoint gives.
        merged->UnlockState = CheckCanUnlock(merged);
        // Puts a new record in the list, so a handle that GetQuest gave out before loading still
        // points to the old one.
        CurrentSkinQuests[i] = merged;
        logInfo(describe(*merged));
    }
}

// Replaces the list in the session data; this call writes no file by itself.
void SkinQuests::SaveSkinQuestData() {
    gc->sessionDataBig->skinQuests = List<Shared<SkinQuest>>(CurrentSkinQuests);
}

// Only clears isEntered after the wait; setting it is left to the caller. The flag is shared by
// the whole class, so a second routine started during the wait does not stop the first from
// clearing it.
Routine SkinQuests::IE_RecentlyEnter() {
    co_await realSeconds(kRecentlyEnteredTime);
    isEntered = false;
}

}  // namespace gorvanth
