// The built-in catalogue of unlocks, one row per entry, in the order in which the table is built.
#pragma once

#include <span>
#include <string_view>

namespace gorvanth {

/// One entry of the catalogue. Lists are names separated by spaces; a blank field sets nothing.
struct UnlockRow {
    std::string_view name;
    std::string_view kind;
    bool unlocked = false;
    int cost = 0;   // nuggets to unlock
    int cost2 = 0;  // nuggets to put in a loadout
    int cost3 = 0;  // character-creation points, and the tier of a level-up trait
    std::string_view prerequisites;
    std::string_view cancellations;
    std::string_view recommendations;
    std::string_view categories;
    std::string_view upgrade;
    std::string_view specialAbility;
    std::string_view leadingTrait;
    std::string_view leadingItem;
    std::string_view leadingBigQuest;
    std::string_view replacing;
    bool creationOnly = false;
    bool unavailable = false;
    bool clearsUnavailable = false;  // a stored entry loses the flag
    bool isUpgrade = false;
    bool removal = false;
    bool cantSwapOrLose = false;
    bool freeItem = false;
    bool notInChineseEdition = false;
    bool onlyWhenReleaseReady = false;
};

/// Feats, floors, the home base, challenges, characters, big quests and abilities.
std::span<const UnlockRow> leadingUnlockRows();
/// Every trait, in the catalogue's order, which the trait lists keep and the level-up offer walks.
std::span<const UnlockRow> traitUnlockRows();
std::span<const UnlockRow> achievementUnlockRows();
std::span<const UnlockRow> itemUnlockRows();

// The traits by topic. The catalogue interleaves some topics, so they come in runs.
std::span<const UnlockRow> fightingTraitRows();
std::span<const UnlockRow> conductTraitRows();
std::span<const UnlockRow> characterTraitRows();
std::span<const UnlockRow> abilityTraitRows();
std::span<const UnlockRow> laterCharacterTraitRows();
std::span<const UnlockRow> laterAbilityTraitRows();
std::span<const UnlockRow> attributeTraitRows();

}  // namespace gorvanth
