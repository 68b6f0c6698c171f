/*
 * Sets up, looks up and clears what a run carries between levels, held in arrays where one index
 * is one agent's slot. RealAwake makes the first instance the shared one, and onCreate destroys
 * the node of a later one. Clearing is nested: ClearData resets the run's own values and calls
 * ClearDataIndividual for slots that have end stats, and that ends in ClearNormalData.
 * ClearNPCData calls ClearNormalData directly for filled follower slots. ClearData also resets
 * fields of gc, so gc and its quests must exist by then.
 */
#include "core/session_data.h"

#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "core/session_fields.h"
#include "level/load_level.h"
#include "menus/screens/end_stats.h"
#include "quests/quests.h"

namespace gorvanth {

namespace {

constexpr int kStartingElectionScore = -5;
constexpr int kQuickGameElectionScore = -3;
constexpr int kStartingContinues = 3;

// A list that is already gone stays gone; only a present one is emptied.
template <class T>
void emptyIfPresent(std::optional<List<T>>& list) {
    if (list) {
        list->clear();
    }
}

}  // namespace

Ref<Agent> session::agentOfSlot(int slot, Ref<Agent> npcAgent) {
    // In multiplayer, slot 2 means the agent whose playerColor() is 2, whatever its isPlayer says.
    // Slot 0, and any slot outside multiplayer, goes by isPlayer.
    const bool byColor = gc->multiplayerMode && slot >= 1;
    const Ref<Agent> player = gc->playerAgentList.find(
        [&](Ref<Agent> agent) { return agent && (byColor ? agent->playerColor() : agent->isPlayer) == slot; });
    return player ? player : npcAgent;
}

bool session::isNewCharacterPlayer(const Agent& agent) {
    return (agent.isPlayer != 0 || agent.playerColor() != 0) && gc->hasChallenge(kNewCharacterChallenge);
}

bool session::waitsForClientData() {
    return gc->clientRestoringCharacter && !gc->loadedClientData;
}

SessionData::SessionData() = default;

SessionData::~SessionData() = default;

void SessionData::onCreate() {
    if (sessionData && sessionData != this) {
        destroy(node());
    }
}

void SessionData::RealAwake() {
    if (sessionData) {
        return;
    }
    node()->keepAcrossScenes();
    sessionData = this;
    skillLevel.fill(1);
    electionScore.fill(kStartingElectionScore);
    // Slot 0 gets no end stats, which makes ClearData pass over it.
    for (int slot = 1; slot < kSlotCount; ++slot) {
        endStats[slot] = makeShared<EndStats>();
    }
}

void SessionData::ClearDebtAndInvestments() {
    debtAmount = {};
    investment = {};
    revenueAmount = {};
}

void SessionData::ClearData() {
    logInfo("CLEAR DATA");
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (endStats[slot]) {
            ClearDataIndividual(slot);
        }
    }
    fourPlayerActive = {};
    syringesIdentified.clear();
    syringeReferences.clear();
    syringeColorsAvailable.clear();
    questItemsGiven.clear();
    availableAgentsNewCharacterEveryLevel.clear();
    levelTheme = -1;
    continues = kStartingContinues;
    stockPrice = 1;
    currentStockPrice = 1;
    agentsCompletedBigQuest.clear();
    gameCode.clear();

    gc->syringesIdentified.clear();
    gc->syringeReferences.clear();
    gc->syringeColorsAvailable.clear();
    gc->quests->questItemsGiven.clear();
    gc->levelTheme = gc->debugMode ? gc->originalLevelTheme : 0;
    // This has to be read before levelType is overwritten below.
    if (gc->levelType == "HomeBase") {
        gc->justCameFromHomeBase = true;
    }
    gc->levelType = "Normal";
}

// The slot must have end stats, as they are dereferenced unchecked. They are overwritten in place,
// so other holders of the same record see the reset, and only the skin name survives.
void SessionData::ClearDataIndividual(int i) {
    EndStats fresh;
    fresh.skinName = endStats[i]->skinName;
    *endStats[i] = fresh;

    skillLevel[i] = 1;
    // While quitting to the main menu the score returns to -5 even if the challenge is still
    // listed; otherwise a quick game starts at -3.
    const bool quickGame = gc->sessionDataBig->challenges->contains("QuickGame") && !gc->loadLevel->quittingToMainMenu;
    electionScore[i] = quickGame ? kQuickGameElectionScore : kStartingElectionScore;
    electionBribedMob[i] = false;
    setInitialCategories[i] = false;
    session::clear(*this, i, session::kCategories);
    for (Slots<int>* counter :
         {&skillPoints, &drankAlcoholicBeverages, &firesExtinguished, &mechHealth, &usedOnlyFists, &investment}) {
        (*counter)[i] = 0;
    }
    gangbangersKilled = 0;
    gravestonesDestroyed = 0;
    timeTakenTotal = 0;
    agentName[i].clear();
    ClearNormalData(i);
}

void SessionData::ClearNormalData(int i) {
    session::clear(*this, i, session::kFlags);
    session::clear(*this, i, session::kStats);
    session::clear(*this, i, session::kDeathRecord);
    for (Slots<bool>* flag : {&filled, &ghost, &bodyGuarded, &shirtless, &pantsless, &diminutive, &superSpecialAbility,
                              &bodyguardedWantsRevenge, &cantShowHairUnderHeadPiece}) {
        (*flag)[i] = false;
    }
    for (Slots<int>* number : {&critChance, &employerNum, &specialAbilityCount, &levelsGained}) {
        (*number)[i] = 0;
    }
    for (Slots<std::string>* text :
         {&agentOriginalName, &previousAgentName, &bigQuest, &bodyType, &bodyColorName, &legsColorName}) {
        (*text)[i].clear();
    }
    health[i] = 0;
    healthMax[i] = 0;
    hardToSeeFromDistance[i] = 1;
    timeSinceLastTookDrugs[i] = 0;
    skinQuests[i] = nullptr;

    // These go by the player's number less one.
    if (const int player = i - 1; player >= 0) {
        // Slot 1 clears entry 0 and slot 4 entry 3; slot 0 would give -1 and is skipped.
        bigQuestStatusGame[player].clear();
        bigQuestStatusTheme[player].clear();
        bigQuestCountGame[player] = 0;
        bigQuestCountTheme[player] = 0;
        debtAmount[player] = 0;
        revenueAmount[player] = 0;
    }

    emptyIfPresent(statusEffectList[i]);
    emptyIfPresent(traitList[i]);
    emptyIfPresent(invItemList[i]);
    shownTraits[i].clear();
    for (Slots<Shared<InvItem>>* equipment :
         {&equippedWeapon, &equippedSpecialAbility, &equippedArmor, &equippedArmorHead, &defaultArmorHead}) {
        (*equipment)[i] = nullptr;
    }
    bodyColor[i] = Color::white();
    legsColor[i] = Color::white();
    eyesColor[i] = Color::white();
    customCharacterData[i] = nullptr;
}

void SessionData::ClearNPCData() {
    // Starts at 6, so the players in slots 1 to 4 are untouched. ClearNormalData also resets the
    // filled flag, so a second call finds nothing to do.
    for (int slot = kFirstFollowerSlot; slot < kSlotCount; ++slot) {
        if (filled[slot]) {
            agentName[slot].clear();
            session::clear(*this, slot, session::kNames);
            ClearNormalData(slot);
            endStats[slot] = nullptr;
        }
    }
}

}  // namespace gorvanth
