#pragma once

#include <optional>
#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// What a run carries from one level to the next. Slots 1-4 hold the players, and five slots each from 6, 11, 16 and
/// 21 their followers. Stored at the end of a level, applied at the start of the next; survives scene loads.
class SessionData : public Component {
public:
    SessionData();
    ~SessionData() override;

    static constexpr int kSlotCount = 30;
    static constexpr int kFirstFollowerSlot = 6;
    static constexpr int kFollowersPerPlayer = 5;

    template <class T>
    using Slots = Array<T, kSlotCount>;

    static inline Ref<SessionData> sessionData;

    // Identity
    Slots<bool> filled;
    Slots<std::string> agentName;
    Slots<std::string> agentOriginalName;
    Slots<std::string> previousAgentName;
    Slots<std::string> gender;
    Slots<std::string> firstName;
    Slots<std::string> lastName;
    Slots<std::string> category1;
    Slots<std::string> category2;
    Slots<std::string> category3;
    Slots<std::string> bigQuest;
    Slots<bool> setInitialCategories;
    Slots<int> employerNum;  // the employer's player number, 0 for none
    Slots<Shared<SkinQuest>> skinQuests;
    Slots<Shared<SaveCharacterData>> customCharacterData;

    // Flags of the agent
    Slots<bool> ghost;
    Slots<bool> zombified;
    Slots<bool> loud;
    Slots<bool> shapeShifter;
    Slots<bool> electronic;
    Slots<bool> bodyGuarded;
    Slots<bool> inhuman;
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
    Slots<bool> feelingLucky;
    Slots<bool> feelingUnlucky;
    Slots<bool> confused;
    Slots<bool> diminutive;
    Slots<bool> upperCrusty;
    Slots<bool> aboveTheLaw;
    Slots<bool> copsDontCare;
    Slots<bool> enslavedByPlayer;
    Slots<bool> mutinous;
    Slots<bool> preventsMindControl;
    Slots<bool> preventStatusEffects;
    Slots<bool> wontFlee;
    Slots<bool> mustFlee;
    Slots<bool> originalWerewolf;
    Slots<bool> superSpecialAbility;
    Slots<bool> bodyguardedWantsRevenge;

    // Health and stats
    Slots<float> health;
    Slots<float> healthMax;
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
    Slots<int> modMeleeSkill;
    Slots<int> modGunSkill;
    Slots<int> modToughness;
    Slots<int> modVigilant;
    Slots<int> critChance;
    Slots<int> specialAbilityCount;
    Slots<std::string> deathMethod;
    Slots<std::string> deathMethodItem;
    Slots<std::string> deathMethodObject;
    Slots<std::string> deathKiller;

    // Effects and belongings: the very records the agent had. A list is gone once it has been restored.
    Slots<std::optional<List<Shared<StatusEffect>>>> statusEffectList;
    Slots<std::optional<List<Shared<Trait>>>> traitList;
    Slots<std::optional<List<Shared<InvItem>>>> invItemList;
    /// The slots whose inventory restore has been started and has not run yet.
    Slots<bool> inventoryPending{};
    Slots<Shared<InvItem>> equippedWeapon;
    Slots<Shared<InvItem>> equippedSpecialAbility;
    Slots<Shared<InvItem>> equippedArmor;
    Slots<Shared<InvItem>> equippedArmorHead;
    Slots<Shared<InvItem>> defaultArmorHead;

    // Looks
    Slots<Color> skinColor;
    Slots<Color> hairColor;
    Slots<Color> facialHairColor;
    Slots<Color> bodyColor;
    Slots<Color> legsColor;
    Slots<Color> eyesColor;
    Slots<std::string> skinColorName;
    Slots<std::string> hairColorName;
    Slots<std::string> facialHairColorName;
    Slots<std::string> bodyColorName;
    Slots<std::string> legsColorName;
    Slots<std::string> bodyType;
    Slots<std::string> hairType;
    Slots<std::string> facialHairType;
    Slots<std::string> headPieceType;
    Slots<bool> canHaveFacialHair;
    Slots<bool> cantShowHairUnderHeadPiece;

    // Written during play, indexed by player number
    Slots<int> skillLevel;
    Slots<int> skillPoints;
    Slots<int> levelsGained;
    Slots<int> electionScore;
    Slots<int> drankAlcoholicBeverages;
    Slots<int> firesExtinguished;
    Slots<int> usedOnlyFists;
    Slots<int> mechHealth;
    Slots<int> investment;
    Slots<bool> electionBribedMob;
    Slots<List<std::string>> shownTraits;
    Slots<Shared<EndStats>> endStats;

    // Written during play, indexed by player number less one
    Slots<int> debtAmount;
    Slots<int> revenueAmount;
    Slots<int> bigQuestCountGame;
    Slots<int> bigQuestCountTheme;
    Slots<std::string> bigQuestStatusGame;
    Slots<std::string> bigQuestStatusTheme;
    Array<bool, 4> fourPlayerActive;

    // The run as a whole
    bool gotData = false;  // a run is in progress and the slots hold data
    std::string randomSeedLetter;
    int randomSeedNum = 0;
    std::string gameCode;
    Map<std::string, std::string> skinNameDic;  // by the player's unique id
    List<int> usedChunks;
    Map<std::string, Shared<RandomList>> randomListTable;
    Map<std::string, Shared<RandomList>> randomListTableStatic;
    List<std::string> availableAgentsNewCharacterEveryLevel;
    std::string nextLevelFeeling;
    bool nextLevelExtraCops = false;
    bool charactersExceed = false;
    bool didCanalHoles = false;
    int levelTheme = -1;  // forces the next level's theme once, unless -1
    int continues = 3;
    float stockPrice = 1.0f;
    float currentStockPrice = 1.0f;
    float timeTakenTotal = 0.0f;
    int gangbangersKilled = 0;
    int gravestonesDestroyed = 0;
    List<std::string> syringesIdentified;
    List<std::string> syringeColorsAvailable;
    List<std::string> questItemsGiven;
    List<Shared<SyringeReference>> syringeReferences;
    List<int> agentsCompletedBigQuest;

    void onCreate() override;
    void RealAwake();

    // Storing and restoring; `playerNum` is the slot, and `npcAgent` is empty for a local player
    void Store(int playerNum, Ref<Agent> npcAgent, bool isLevelEnd);
    void RetrieveSeeds();
    void RetrieveStats(int playerNum, Ref<Agent> npcAgent);
    Routine RetrieveStats2(int playerNum, Ref<Agent> npcAgent);
    void RetrieveStats3(Ref<Agent> myAgent, int playerNum, Ref<Agent> npcAgent);
    void RetrieveInventory(int playerNum, Ref<Agent> npcAgent);
    Routine RetrieveInventory2(int playerNum, Ref<Agent> npcAgent);
    void RetrieveInventory3(Ref<Agent> myAgent, int playerNum, Ref<Agent> npcAgent);
    void RetrieveStatusEffects(int playerNum, Ref<Agent> npcAgent);
    Routine RetrieveStatusEffects2(int playerNum, Ref<Agent> npcAgent);
    void RetrieveStatusEffects3(Ref<Agent> myAgent, int playerNum, Ref<Agent> npcAgent);
    Routine RetrieveStatusEffects4(int playerNum, Ref<Agent> npcAgent);
    Routine RespawnAsGhostWhenPossible(Ref<Agent> myAgent);
    /// A client's restored player tells the server what it is and carries once its inventory is back: the two
    /// restores may end in either order within a frame, and the server rebuilds its copy from the list it is sent.
    Routine LoadSavedClientOnceItemsAreBack(Ref<Agent> myAgent, int playerNum);
    Routine SetInventoryMoney(Ref<Agent> myAgent, Shared<InvItem> myInvItem);

    // Clearing
    void ClearDebtAndInvestments();
    void ClearData();
    void ClearDataIndividual(int i);
    void ClearNormalData(int i);
    void ClearNPCData();
};

}  // namespace gorvanth
