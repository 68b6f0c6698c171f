// The rules of the unlock table: when unlocks can be earned, earning them, counting progress, the questions the
// rest of the game asks, and the nugget purse.
#include <cstring>
#include <vector>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_notification.h"
#include "menus/characters/character_select.h"
#include "menus/characters/save_character_data.h"
#include "progression/unlock.h"
#include "progression/unlocks.h"

namespace gorvanth {
namespace {

constexpr int kMostNuggets = Consts::nuggetLimit;

bool isHomeBase() {
    return gc->levelType == "HomeBase";
}

bool matches(const Unlock& unlock, std::string_view unlockName, std::string_view unlockType) {
    return unlock.unlockName == unlockName && unlock.unlockType == unlockType;
}

/// The places of the unlock table's entries by name, made again whenever the table holds other entries than when they
/// were found. Every trait that an agent is given asks for its entry, and a walk over the thousand entries for a trait
/// that has none compared a thousand names; telling whether the table is still the same compares its handles as bytes.
/// An entry's name and kind are set when it is made and stay as they are.
class UnlockIndex {
public:
    /// The first entry of this name and kind, as a walk from the front would find it.
    Shared<Unlock> find(const List<Shared<Unlock>>& table, std::string_view unlockName, std::string_view unlockType) {
        if (!madeFrom(table)) {
            make(table);
        }
        if (holdsEmptyHandles_) {
            // The walk then fails on the first empty one it meets, as it always did.
            return table.find([&](const Shared<Unlock>& entry) { return matches(*entry, unlockName, unlockType); });
        }
        if (const List<int>* places = byName_.find(unlockName)) {
            for (const int place : *places) {
                if (table[place]->unlockType == unlockType) {
                    return table[place];
                }
            }
        }
        return {};
    }

private:
    /// The copy holds every entry it names, so none of them can be freed and another made in its place.
    bool madeFrom(const List<Shared<Unlock>>& table) const {
        const std::vector<Shared<Unlock>>& entries = table.items();
        return entries.size() == madeFrom_.size() &&
               (entries.empty() ||
                std::memcmp(entries.data(), madeFrom_.data(), entries.size() * sizeof(Shared<Unlock>)) == 0);
    }

    void make(const List<Shared<Unlock>>& table) {
        madeFrom_ = table.items();
        byName_ = {};
        holdsEmptyHandles_ = false;
        for (int place = 0; place < table.size(); ++place) {
            if (!table[place]) {
                holdsEmptyHandles_ = true;
                continue;
            }
            byName_.getOrAdd(table[place]->unlockName).add(place);
        }
    }

    std::vector<Shared<Unlock>> madeFrom_;
    bool holdsEmptyHandles_ = false;
    Map<std::string, List<int>> byName_;
};

UnlockIndex& unlockIndex() {
    static auto* const index = new UnlockIndex;
    return *index;
}

/// How much progress completes an entry; entries not named here are never completed by progress.
struct ProgressGoal {
    std::string_view unlockName;
    bool countsNames;  // distinct names in the progress list rather than the count
    int amount;
};

constexpr ProgressGoal kProgressGoals[] = {
    {"Shopkeeper", false, 1500},
    {"NewCharacterEveryLevel", false, 5},
    {"Bouncer", false, 5},
    {"Scientist", false, 5},
    {"Cop", false, 3},
    {"Slavemaster", false, Unlocks::slavemasterUnlockAmount},
    {"ManyWerewolf", false, Unlocks::werewolfUnlockAmount},
    {"ShapeShifter", true, 5},
    {"Floor2", true, 5},
    {"Floor3", true, 5},
    {"Floor4", true, 5},
    {"Floor5", true, 5},
};

void announce(Unlocks& unlocks, const Unlock& entry) {
    const std::string& kind = entry.unlockType;
    if (oneOf(kind, {"Agent", "Challenge", "Floor"}) && gc->loadComplete) {
        gc->questNotification->addTimeForNotifications++;
        logInfo("QUEST NOTIFICATION UNLOCK " + entry.unlockName + " - " + kind);
        if (kind != "Agent") {
            unlocks.start(gc->questNotification->Unlock(kind, entry.unlockName, Ref<Agent>()), "Unlock");
        }
    }
    if (kind == "Agent") {
        if (gc->loadComplete) {
            gc->mainGUI->characterSelectScript->UnlockAgent(entry.unlockName);
        }
        gc->sessionDataBig->ResetCharSelect();
    }
    if (kind == "Trait") {
        gc->sessionDataBig->newTraitQueue.add(entry.unlockName);
    } else if (kind == "Item") {
        gc->sessionDataBig->newRewardQueue.add(entry.unlockName);
    }
}

}  // namespace

void raiseAchievement(Unlocks& unlocks, const std::string& unlockName, const std::string& unlockType) {
    if (oneOf(unlockType, {"Agent", "Floor"})) {
        unlocks.SetAchievement(unlockType + "_" + unlockName);
    } else if (unlockType == "Extra") {
        unlocks.SetAchievement(unlockName);
    }
}

bool Unlocks::CanDoUnlocks() const {
    if (!isHomeBase() && CharactersExceed()) {
        return false;
    }
    if (gc->levelEditing || gc->wasLevelEditing || gc->customLevel || gc->customRandomLevel || gc->customCampaign) {
        return false;
    }
    if (gc->challenges->contains("Sandbox") && !isHomeBase()) {
        return false;
    }
    const SessionDataBig& session = *gc->sessionDataBig;
    return !(session.dailyRun && session.lastDailyRun == session.dailyRunSeed);
}

bool Unlocks::CharactersExceed() const {
    if (isHomeBase()) {
        return false;
    }
    for (const Ref<Agent>& player : gc->playerAgentList) {
        if (player && player->customCharacterData && player->customCharacterData->exceededPoints) {
            return true;
        }
    }
    return false;
}

Shared<Unlock> Unlocks::GetUnlock(std::string_view unlockName, std::string_view unlockType) const {
    return unlockIndex().find(gc->sessionDataBig->unlocks, unlockName, unlockType);
}

bool Unlocks::HasUnlock(std::string_view unlockName, std::string_view unlockType) const {
    return unlockType == "Agent" || GetUnlock(unlockName, unlockType);
}

bool Unlocks::IsUnlocked(std::string_view unlockName, std::string_view unlockType) const {
    if (unlockType == "Agent") {
        return true;
    }
    const Shared<Unlock> unlock = GetUnlock(unlockName, unlockType);
    return unlock && unlock->unlocked;
}

bool Unlocks::IsUnlockedAndActive(std::string_view unlockName, std::string_view unlockType) const {
    const Shared<Unlock> unlock = GetUnlock(unlockName, unlockType);
    if (!unlock) {
        return false;
    }
    return (unlockType == "Agent" || unlock->unlocked) && !unlock->notActive;
}

bool Unlocks::isBigQuestCompleted(std::string_view agentName) const {
    return IsUnlocked(std::string(agentName) + "_BQ", "BigQuest");
}

bool Unlocks::UnlockProgressCompleted(Shared<Unlock> myUnlock) {
    for (const ProgressGoal& goal : kProgressGoals) {
        if (goal.unlockName == myUnlock->unlockName) {
            const int reached = goal.countsNames ? myUnlock->progressList.size() : myUnlock->progressCount;
            return reached >= goal.amount;
        }
    }
    return false;
}

void Unlocks::DoUnlock(std::string unlockName, std::string unlockType) {
    if (!CanDoUnlocks()) {
        return;
    }
    const Shared<Unlock> entry = GetUnlock(unlockName, unlockType);
    if (!entry) {
        return;
    }
    if (!entry->unlocked) {
        entry->unlocked = true;
        announce(*this, *entry);
        if (gc->consoleVersion) {
            raiseAchievement(*this, unlockName, unlockType);
        }
        SaveUnlockData(!gc->multiplayerMode);
    }
    if (!gc->consoleVersion) {
        raiseAchievement(*this, unlockName, unlockType);
    }
}

void Unlocks::DoUnlockEarly(std::string unlockName, std::string unlockType) {
    if (gc->releaseReady) {
        DoUnlock(std::move(unlockName), std::move(unlockType));
    }
}

void Unlocks::DoUnlockEarly2(std::string unlockName, std::string unlockType) {
    DoUnlock(std::move(unlockName), std::move(unlockType));
}

void Unlocks::DoUnlockProgress(std::string unlockName, std::string unlockType, int progressCountAddition) {
    DoUnlockProgress(std::move(unlockName), std::move(unlockType), std::string(), progressCountAddition);
}

void Unlocks::DoUnlockProgress(std::string unlockName, std::string unlockType, std::string progressItem,
                               int progressCountAddition) {
    if (!CanDoUnlocks()) {
        return;
    }
    const List<Shared<Unlock>>& table = gc->sessionDataBig->unlocks;
    for (int i = 0; i < table.size(); ++i) {
        const Shared<Unlock> entry = table[i];
        if (!matches(*entry, unlockName, unlockType) || entry->unlocked) {
            continue;
        }
        if (progressItem.empty()) {
            entry->progressCount += progressCountAddition;
        } else if (!entry->progressList.contains(progressItem)) {
            entry->progressList.add(progressItem);
        }
        if (UnlockProgressCompleted(entry)) {
            DoUnlock(unlockName, unlockType);
        } else {
            SaveUnlockData(true);
        }
    }
}

void Unlocks::DoUnlockProgressEarly(std::string unlockName, std::string unlockType, int progressCountAddition) {
    DoUnlockProgress(std::move(unlockName), std::move(unlockType), progressCountAddition);
}

void Unlocks::AddNuggets(int numNuggets) {
    int& purse = gc->sessionDataBig->nuggets;
    purse += numNuggets;
    if (purse > kMostNuggets) {
        purse = kMostNuggets;
    }
    gc->unlocks->SaveUnlockData(true);
}

void Unlocks::SubtractNuggets(int numNuggets) {
    gc->sessionDataBig->nuggets -= numNuggets;
    gc->unlocks->SaveUnlockData(true);
}

void Unlocks::ResetStaticVars() {
    for (int* counter :
         {&Unlock::extraCount, &Unlock::homeBaseCount, &Unlock::agentCount, &Unlock::bigQuestCount,
          &Unlock::challengeCount, &Unlock::floorCount, &Unlock::traitCount, &Unlock::traitCountCharacterCreation,
          &Unlock::abilityCount, &Unlock::itemCount, &Unlock::itemCountCharacterCreation, &Unlock::itemCountFree,
          &Unlock::loadoutCount, &Unlock::achievementCount}) {
        *counter = 0;
    }
}

}  // namespace gorvanth
