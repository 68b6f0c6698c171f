// The item catalogue: one row per item name, grouped by kind. A row holds the values that a new record of that name
// ends with; the set-up in inv_item_setup.cpp writes them and then applies the rules that every record goes through.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "core/enums.h"
#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

using ItemFlags = std::uint64_t;

/// The switches that a row turns on (and, for the two that start on, off).
namespace item_flags {
enum Flag : ItemFlags {
    stackable = 1ULL << 0,
    stackableContents = 1ULL << 1,
    canRepeatInShop = 1ULL << 2,
    nonStackableInShop = 1ULL << 3,
    specialDamage = 1ULL << 4,
    incendiaryDamage = 1ULL << 5,
    throwExtraDist = 1ULL << 6,
    meleeNoHit = 1ULL << 7,
    nonLethal = 1ULL << 8,
    rapidFire = 1ULL << 9,
    shortRangeProjectile = 1ULL << 10,
    longerRapidFire = 1ULL << 11,
    noRefills = 1ULL << 12,
    cantStoreInATMMachine = 1ULL << 13,
    goesInToolbar = 1ULL << 14,
    cantBeCloned = 1ULL << 15,
    dontAutomaticallySelect = 1ULL << 16,
    thiefCantSteal = 1ULL << 17,
    dontSelectNPC = 1ULL << 18,
    isWeapon = 1ULL << 19,
    isArmor = 1ULL << 20,
    isArmorHead = 1ULL << 21,
    questItem = 1ULL << 22,
    questItemCanBuy = 1ULL << 23,
    permanentHeadPiece = 1ULL << 24,
    cantShowHair = 1ULL << 25,
    cantShowHairAtAll = 1ULL << 26,
    destroyAtLevelEnd = 1ULL << 27,
    specialMeleeTexture = 1ULL << 28,
    noSoundOnAgentHit = 1ULL << 29,
    weaponToBeLoaded = 1ULL << 30,
    reactOnTouch = 1ULL << 31,
    noShadow = 1ULL << 32,
    canCatchFire = 1ULL << 33,
    hasCharges = 1ULL << 34,
    canBeUsedOnDoor = 1ULL << 35,
    canBeUsedOnWindow = 1ULL << 36,
    canBeUsedOnSafe = 1ULL << 37,
    canBeUsedOnComputer = 1ULL << 38,
    isKey = 1ULL << 39,
    isSafeCombination = 1ULL << 40,
    notInLoadoutMachine = 1ULL << 41,
    noCountText = 1ULL << 42,
    doesNoDamage = 1ULL << 43,
    cantDrop = 1ULL << 44,
    characterExclusive = 1ULL << 45,
    equipped = 1ULL << 46,
    dontFlash = 1ULL << 49,
    noSpill = 1ULL << 47,          ///< clears `doSpill`
    noStartingOwner = 1ULL << 48,  ///< clears `canHaveStartingOwner`
};
}  // namespace item_flags

/// One item kind. Zero, empty and `kByRule` mean that the row leaves the field to its default or to the closing rules.
struct ItemEntry {
    /// The maximum, reward count and low-count mark that the closing rules give.
    static constexpr int kByRule = -1;

    std::string_view name;
    std::string_view type;  ///< in place of the group's type
    std::initializer_list<std::string_view> categories;
    int value = 0;
    int count = 1;
    int countAI = 1;
    int max = kByRule;
    int reward = kByRule;
    int low = kByRule;
    float rank = 0;
    float rank2 = 0;  ///< the rank for the choice of weapon, when it is not `rank`
    int knockback = 0;
    int shadow = 0;
    int meleeDamage = 0;
    int throwDistance = 0;
    int throwDamage = 0;
    int touchDamage = 0;
    int otherDamage = 0;
    int healthChange = 0;
    std::string_view statusEffect;
    std::string_view hitSound;
    std::string_view wearsBy;  ///< the damage that wears the armour down
    std::initializer_list<std::string_view> contents;
    int speedMod = 0;
    int chanceToWear = 100;
    int rechargeAmount = 0;
    int rechargeAmountInverse = 0;
    std::string_view cantDropCharacter;
    std::string_view exclusiveCharacter;
    std::string_view icon;  ///< in place of the item's own name; kNoIcon loads none
    ItemFlags flags = 0;
    ItemFlags unset = 0;  ///< switches of the group that this row does not have
};

/// The icon name of a row that loads no icon at set-up.
inline constexpr std::string_view kNoIcon = "-";

/// Rows of one kind, with what all of them share.
struct ItemGroup {
    std::string_view type;
    weaponType weapon = weaponType::None;
    ItemFlags flags = 0;
    std::span<const ItemEntry> entries;
};

std::span<const ItemGroup> weaponGroups();
std::span<const ItemGroup> wornAndConsumedGroups();
std::span<const ItemGroup> toolAndOtherGroups();

/// The row of that exact name, with its group; both null for a name that the catalogue does not know.
struct CatalogueRow {
    const ItemGroup* group = nullptr;
    const ItemEntry* entry = nullptr;
};
CatalogueRow findCatalogueRow(std::string_view itemName);

/// Every item name of the catalogue, in the order of its tables.
const List<std::string>& catalogueItemNames();

/// The closing rule's low-count mark for a record of that type, name, maximum and armour kind; 0 for none.
int lowCountByRule(std::string_view itemType, std::string_view itemName, int maxAmmo, bool armor);

}  // namespace gorvanth
