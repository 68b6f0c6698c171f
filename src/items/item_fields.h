#pragma once

#include <string>

#include "core/enums.h"
#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The plain values of an item, common to the live record (`InvItem`) and its stored copy (`InvItemLight`).
/// The names and the order of the fields are file format.
struct ItemFields {
    // Identity
    int invItemID = 0;
    int itemNetID = 0;        ///< 0 until the record is set up
    std::string invItemName;  ///< catalogue key; empty in a blank slot
    std::string invItemRealName;
    std::string invItemDescription;
    std::string spriteName;
    int invItemCount = 0;  ///< stack size, ammunition, durability or charges
    bool equipped = false;

    // Rank, price and place
    float hierarchy = 0;   ///< sort key of weapon lists, rank of armor
    float hierarchy2 = 0;  ///< rank when the best weapon is chosen
    int itemValue = 0;
    int slotNum = -1;
    int autoSortToolbarSlot = -1;

    // Counts and stacking
    int initCount = 1;
    int initCountAI = 1;
    int rewardCount = 0;
    int maxAmmo = 0;
    int lowCountThreshold = 0;
    bool stackable = false;
    bool stackableContents = false;
    bool canRepeatInShop = false;
    bool nonStackableInShop = false;

    // Damage
    bool specialDamage = false;
    bool incendiaryDamage = false;
    int throwDistance = 0;
    int throwDamage = 0;
    bool throwExtraDist = false;
    int touchDamage = 0;
    int otherDamage = 0;
    int meleeDamage = 0;
    bool meleeNoHit = false;
    bool nonLethal = false;

    // Uses
    bool hasCharges = false;
    bool startingItem = false;
    bool canBeUsedOnDoor = false;
    bool canBeUsedOnWindow = false;
    bool canBeUsedOnSafe = false;
    bool canBeUsedOnComputer = false;
    bool isKey = false;
    bool isSafeCombination = false;
    bool notInLoadoutMachine = false;
    bool noCountText = false;
    bool doesNoDamage = false;
    bool rapidFire = false;
    bool shortRangeProjectile = false;
    bool longerRapidFire = false;
    bool noRefills = false;
    bool cantStoreInATMMachine = false;

    // Kind and effect
    std::string itemType;
    weaponType weaponCode = weaponType::None;
    int specificChunk = 0;
    int specificSector = 0;
    int healthChange = 0;
    std::string statusEffect;
    bool goesInToolbar = false;
    bool cantBeCloned = false;
    bool dontAutomaticallySelect = false;
    bool thiefCantSteal = false;
    bool dontSelectNPC = false;
    bool isWeapon = false;
    bool isArmor = false;
    bool isArmorHead = false;
    bool questItem = false;
    bool questItemCanBuy = false;

    // Looks, and life in the world
    bool permanentHeadPiece = false;
    bool behindHair = false;
    bool cantShowHair = false;
    bool cantShowHairAtAll = false;
    bool destroyAtLevelEnd = false;
    bool specialMeleeTexture = false;
    bool doSpill = true;
    bool canHaveStartingOwner = true;
    bool stealable = false;
    bool used = false;
    bool addedToMoneyCount = false;
    bool noSoundOnAgentHit = false;
    bool weaponToBeLoaded = false;
    bool reactOnTouch = false;
    bool noShadow = false;
    bool canCatchFire = false;

    // Recharging and extras
    bool rechargingItem = false;
    int rechargeAmount = 0;         ///< the count after a use, which then falls back to 1
    int rechargeAmountInverse = 0;  ///< the count refills up to this
    int treasureVal = 0;
    bool canHaveExtraAmmo = false;
    bool identifiedContents = false;

    // Who may part with it
    bool cantDrop = false;
    bool cantDropNPC = false;
    std::string cantDropSpecificCharacter;
    bool characterExclusive = false;
    std::string characterExclusiveSpecificCharacter;

    // Wear and ownership
    std::string hitSoundType;
    std::string armorDepletionType;
    int startingChunk = 0;
    int ownerID = 0;
    bool canFix = false;     ///< kept when worn out
    int tiedToItemCode = 0;  ///< pairs a slave helmet with its remote

    // Lists
    List<std::string> Categories;
    List<std::string> contents;  ///< effects, weapon mods, or the places a key opens
    List<int> chunks;
    List<int> sectors;

    // Modifiers
    int speedMod = 0;
    int strengthMod = 0;
    int accuracyMod = 0;
    int enduranceMod = 0;
    int shadowOffset = 0;
    int chanceToWear = 100;
    int gunKnockback = 0;
    bool justAddedForNewCharacterEveryLevel = false;
    bool dontFlash = false;
    std::string colliderSize;
};

}  // namespace gorvanth
