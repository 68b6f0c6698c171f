// The record of a saved run: the session as it stood at a floor's end, with one entry per character slot in each of
// its arrays. The names and the order of the members are file format; a member left absent reads as nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/fwd.h"
#include "effects/status_effect_light.h"
#include "engine/engine.h"

namespace gorvanth {

/// A stored colour, one byte a channel.
struct Color32Light : Record {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
};

/// A status effect's saved copy as a record of the stream.
struct SavedStatusEffect : Record, StatusEffectLight {};

class SaveGameData : public Record {
public:
    static constexpr int kSlotCount = 30;
    /// One entry per character slot; absent in a record that only marks the run as over.
    template <class T>
    using Slots = std::optional<Array<T, kSlotCount>>;
    template <class T>
    using ListSlots = Slots<std::optional<List<T>>>;

    bool invalidate = false;  // the run is over; such a record carries nothing else
    std::optional<std::string> randomSeedLetter;
    int randomSeedNum = 0;
    std::optional<std::string> gameCode;

    // Identity
    Slots<bool> filled;
    Slots<std::string> agentName;
    Slots<std::string> agentOriginalName;
    Slots<std::string> gender;
    Slots<std::string> firstName;
    Slots<std::string> lastName;
    Slots<float> health;
    Slots<float> healthMax;

    // Flags of the agent
    Slots<bool> ghost;
    Slots<bool> zombified;
    Slots<bool> loud;
    Slots<bool> shapeShifter;
    Slots<bool> electronic;
    Slots<bool> bodyGuarded;
    Slots<bool> inhuman;
    Slots<bool> preventStatusEffects;
    Slots<bool> preventsMindControl;
    Slots<bool> wontFlee;
    Slots<bool> mustFlee;
    Slots<bool> beast;
    Slots<bool> enforcer;
    Slots<bool> firefighter;
    Slots<bool> shirtless;
    Slots<bool> pantsless;
    Slots<bool> scary;
    Slots<bool> scary2;
    Slots<bool> ownersNotHostile;
    Slots<bool> bigCollider;
    Slots<bool> hasMindControl;
    Slots<bool> bodyguardedWantsRevenge;
    Slots<bool> feelingLucky;
    Slots<bool> feelingUnlucky;
    Slots<bool> confused;
    Slots<bool> diminutive;
    Slots<bool> upperCrusty;
    Slots<bool> aboveTheLaw;
    Slots<bool> copsDontCare;
    Slots<bool> superSpecialAbility;

    // Stats, money and deaths
    Slots<float> hardToSeeFromDistance;
    Slots<float> timeSinceLastTookDrugs;
    Slots<int> enduranceStatDefault;
    Slots<int> enduranceStatMod;
    Slots<int> speedMax;
    Slots<int> speedStatDefault;
    Slots<int> speedStatMod;
    Slots<int> strength;
    Slots<int> strengthMax;
    Slots<int> strengthStatDefault;
    Slots<int> strengthStatMod;
    Slots<int> accuracyStatDefault;
    Slots<int> accuracyStatMod;
    Slots<int> critChance;
    Slots<int> employerNum;
    Slots<int> debtAmount;
    Slots<int> revenueAmount;
    Slots<int> investment;
    Slots<int> specialAbilityCount;
    Slots<int> levelsGained;
    Slots<std::string> deathMethod;
    Slots<std::string> deathMethodItem;
    Slots<std::string> deathMethodObject;
    Slots<std::string> deathKiller;
    Slots<int> modMeleeSkill;
    Slots<int> modGunSkill;
    Slots<int> modToughness;
    Slots<int> modVigilant;
    int playerColor = 0;  // the saving player's own slot

    // Effects and belongings, as saved copies
    ListSlots<Shared<SavedStatusEffect>> statusEffectList;
    ListSlots<Shared<Trait>> traitList;
    ListSlots<Shared<InvItemLight>> invItemList;
    ListSlots<std::string> shownTraits;
    Slots<Shared<InvItemLight>> equippedWeapon;
    Slots<Shared<InvItemLight>> equippedSpecialAbility;
    Slots<Shared<InvItemLight>> equippedArmor;
    Slots<Shared<InvItemLight>> equippedArmorHead;
    Slots<Shared<InvItemLight>> defaultArmorHead;

    // Progress
    Slots<int> skillPoints;
    Slots<int> skillLevel;
    Slots<int> electionScore;
    Slots<bool> electionBribedMob;
    Slots<bool> setInitialCategories;
    Slots<std::string> category1;
    Slots<std::string> category2;
    Slots<std::string> category3;
    Slots<int> drankAlcoholicBeverages;
    Slots<int> firesExtinguished;
    Slots<int> mechHealth;
    Slots<int> usedOnlyFists;
    Slots<std::string> bigQuest;
    Slots<std::string> bigQuestStatusGame;
    Slots<std::string> bigQuestStatusTheme;
    Slots<int> bigQuestCountGame;
    Slots<int> bigQuestCountTheme;
    int gangbangersKilled = 0;
    int gravestonesDestroyed = 0;
    float timeTakenTotal = 0;
    float stockPrice = 0;
    float currentStockPrice = 0;

    // Looks
    Slots<Shared<Color32Light>> skinColor;
    Slots<std::string> skinColorName;
    Slots<Shared<Color32Light>> hairColor;
    Slots<std::string> hairColorName;
    Slots<Shared<Color32Light>> facialHairColor;
    Slots<std::string> facialHairColorName;
    Slots<Shared<Color32Light>> bodyColor;
    Slots<Shared<Color32Light>> legsColor;
    Slots<Shared<Color32Light>> eyesColor;
    Slots<std::string> hairType;
    Slots<std::string> facialHairType;
    Slots<std::string> headPieceType;
    Slots<bool> canHaveFacialHair;
    Slots<bool> cantShowHairUnderHeadPiece;
    Slots<Shared<SaveCharacterData>> customCharacterData;
    Slots<Shared<EndStats>> endStats;

    // The run's tables
    std::optional<List<std::string>> syringesIdentified;
    std::optional<List<Shared<SyringeReference>>> syringeReferences;
    std::optional<List<std::string>> syringeColorsAvailable;
    std::optional<List<std::string>> questItemsGiven;
    std::optional<List<int>> usedChunks;
    std::optional<List<std::string>> challenges;
    std::optional<List<std::string>> originalChallenges;
    // The random tables as two lists each, keys and values in the same order; never absent
    List<std::string> randomListTableKeys;
    List<Shared<RandomList>> randomListTableObjects;
    List<std::string> randomListTableStaticKeys;
    List<Shared<RandomList>> randomListTableStaticObjects;

    // Mode and place
    bool coopMode = false;
    bool fourPlayerMode = false;
    bool threePlayer = false;
    bool multiplayerMode = false;
    int curLevel = 0;  // the floor to continue on
    int curLevelEndless = 0;
    int curLevelActual = 0;
    bool didCanalHoles = false;
    int levelTheme = 0;
    bool useCustomLevelChunks = false;
    std::optional<std::string> campaignName;
    std::optional<List<std::string>> chunkPackNames;
    bool useOnlyChunkPackChunks = false;
    std::optional<List<std::string>> loadoutsForMachine1;
    std::optional<List<std::string>> loadoutsForMachine2;
    std::optional<List<std::string>> loadoutsForMachine3;
    std::optional<List<std::string>> loadoutsForMachine4;
    std::optional<List<std::string>> characterStartingItems1;
    std::optional<List<std::string>> characterStartingItems2;
    std::optional<List<std::string>> characterStartingItems3;
    std::optional<List<std::string>> characterStartingItems4;
    std::optional<Map<std::string, std::string>> skinNameDic;
    int continues = 0;
};

}  // namespace gorvanth
