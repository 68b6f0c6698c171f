#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// What the unlock file holds: the unlock table, the purse, the custom characters, the stored items, life-time
/// totals, the loadouts and the skin quests. The names and the order of the fields are file format.
class UnlockSaveData : public Record {
public:
    static constexpr int kLoadoutCount = 30;
    static constexpr int kConfigListCount = 10;

    List<Shared<Unlock>> unlocks;
    List<Shared<HighScore>> highScores;
    List<std::string> customCharacterSlots;  // empty for a free slot
    List<Shared<SaveCharacterData>> customCharacterSlotsDetails;
    Shared<InvItemLight> storedItem;
    Shared<InvItemLight> storedItem2;
    Shared<InvItemLight> storedItem3;
    Shared<InvItemLight> storedItem4;
    Shared<InvItemLight> storedItem5;
    int totalDeaths = 0;
    int totalWins = 0;
    int totalGamesPlayed = 0;
    int nuggets = 0;
    std::string lastDailyRun;
    bool finishedTutorial = false;
    bool viewedReadThis = false;
    std::optional<std::string> currentVersion;  // none in a file that predates versions
    List<List<Shared<Unlock>>> loadoutList;
    // Only the consoles' fresh files fill these
    List<List<std::string>> rewardConfigConsoleList;
    List<List<std::string>> traitConfigConsoleList;
    List<List<std::string>> mutatorConfigConsoleList;
    List<Shared<SkinQuest>> skinQuests;
};

}  // namespace gorvanth
