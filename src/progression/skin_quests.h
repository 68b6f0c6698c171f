#pragma once

#include <string>
#include <string_view>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Progress toward one character skin, in up to three counters.
/// Stored in the unlock file, so the fields keep their names and order.
struct SkinQuest : Record {
    std::string AgentName;
    std::string Name;         // the skin's title
    std::string Description;  // the skin's key
    std::string QuestDescription;
    std::string QuestDescriptionRaw;
    List<std::string> LittleQuestDescriptions;  // the counters' captions
    bool UnlockState = false;
    bool IsOneGame = false;
    int Currentunlockcount = 0;
    int MaxUnlockCount = 0;
    int LevelUnlockCount = 0;
    int Currentunlockcount1 = 0;
    int MaxUnlockCount1 = 0;
    int LevelUnlockCount1 = 0;
    int Currentunlockcount2 = 0;
    int MaxUnlockCount2 = 0;
    int LevelUnlockCount2 = 0;
};

/// The definition of one skin quest: which character's skin, its texts and the targets of its counters.
struct SO_SkinQuest {
    std::string AgentName;
    std::string Name;
    std::string Description;
    std::string QuestDescription;
    std::string QuestDescriptionRaw;
    List<std::string> LittleQuestDescriptions;
    bool UnlockState = false;  // the skin is there from the start
    bool isOneGame = false;
    int LevelUnlockCount = 0;
    int UnlockCount = 0;
    int LevelUnlockCount1 = 0;
    int UnlockCount1 = 0;
    int LevelUnlockCount2 = 0;
    int UnlockCount2 = 0;
};

/// A quest's text, descriptions and counter captions, which are keys of the "Interface" table, as the game's language
/// says it.
std::string skinQuestWords(std::string_view key);

/// Keeps the skin quests and unlocks a skin when its counters are full.
class SkinQuests : public Component {
public:
    /// Made on first use.
    static Ref<SkinQuests> Instance();

    static inline Ref<SkinQuests> instance;
    static inline bool isEntered = false;  // the ending was skipped a moment ago
    List<SO_SkinQuest> SO_SkinQuests;
    List<Shared<SkinQuest>> CurrentSkinQuests;
    Map<int, int> level_variable;  // this run's count per level number

    // `Order` picks the counter
    void AddSkinQuestPoint(std::string agentName, int Count, std::string Name, int Order);
    void AddSkinQuestPoint(std::string agentName, int currentLevel, int Count, std::string Name, int Order);
    int AddOrUpdateLevelVariable(int key, int valueToAdd);
    bool CheckCanUnlock(Shared<SkinQuest> temp);
    void ClearQuest(std::string agentName, std::string Name);
    void OnBeginNewLevel(bool isonelevel);

    Shared<SkinQuest> GetQuest(std::string_view agentName) const;
    bool GetQuestUnlockStateFromName(std::string_view SkinName) const;
    bool GetQuestUnlockStateFromAgentName(std::string_view agentName) const;
    std::string GetQuestDescriptionRaw(std::string_view agentName) const;
    bool MapName(std::string_view agentName, std::string_view skinName) const;

    void LoadSkinQuestData();
    void SaveSkinQuestData();
    Routine IE_RecentlyEnter();
};

}  // namespace gorvanth
