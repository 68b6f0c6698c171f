#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// One thing that can be earned or bought: a character, trait, item, challenge, floor or achievement.
/// Stored in the unlock file, so the fields keep their names and order.
struct Unlock : Record {
    Unlock() = default;
    Unlock(std::string myName, std::string myType, bool isUnlocked, int myCost = 0, int myCost2 = 0, int myCost3 = 0);

    std::string unlockName;
    std::string unlockNameType;
    std::string unlockDescriptionType;  // both name a text table
    std::string unlockType;
    bool unlocked = false;
    bool nowAvailable = false;  // every prerequisite is met
    bool onlyInCharacterCreation = false;
    bool freeItem = false;
    bool notActive = false;  // taken out of the pool by the player
    bool unavailable = false;
    bool removal = false;  // a retired trait
    std::string replacing;
    bool isUpgrade = false;
    bool cantSwap = false;
    bool cantLose = false;
    int progressCount = 0;
    List<std::string> progressList;
    List<std::string> agents;
    List<std::string> categories;
    List<std::string> specialAbilities;
    List<std::string> leadingTraits;
    List<std::string> leadingItems;
    List<std::string> leadingBigQuests;
    List<std::string> prerequisites;
    List<std::string> cancellations;
    List<std::string> recommendations;
    std::string upgrade;
    int cost = 0;   // nuggets to unlock
    int cost2 = 0;  // nuggets to put in a loadout
    int cost3 = 0;  // character-creation points
    bool notOnClient = false;

    // Sizes of the session's per-kind lists
    static inline int extraCount = 0;
    static inline int homeBaseCount = 0;
    static inline int agentCount = 0;
    static inline int bigQuestCount = 0;
    static inline int challengeCount = 0;
    static inline int floorCount = 0;
    static inline int traitCount = 0;
    static inline int traitCountCharacterCreation = 0;
    static inline int abilityCount = 0;
    static inline int itemCount = 0;
    static inline int itemCountCharacterCreation = 0;
    static inline int itemCountFree = 0;
    static inline int loadoutCount = 0;
    static inline int achievementCount = 0;

    void CreateUnlock(std::string myName, std::string myType, bool isUnlocked, int myCost, int myCost2, int myCost3);

    /// The order of the menu that is open: negative when this entry comes first.
    int CompareTo(Shared<Unlock> otherUnlock) const;
};

/// While one lives, `Unlock::CompareTo` looks each entry's shown name and its sorting key up once, not at every
/// comparison. Make one around a sort; the names must not change meanwhile.
class UnlockSortKeys {
public:
    UnlockSortKeys();
    ~UnlockSortKeys();
    UnlockSortKeys(const UnlockSortKeys&) = delete;
    UnlockSortKeys& operator=(const UnlockSortKeys&) = delete;
};

}  // namespace gorvanth
