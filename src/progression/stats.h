/*
 * Holds the level's statistics in one array per statistic, with a slot for each player number.
 * RealStart empties them, UpdateStats adds the playing time of each frame, and AddToStat finds the
 * array by the statistic's name.
 */
#pragma once

#include <string>

#include "core/consts.h"
#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// What each player did on this level. Arrays are indexed by player number.
class Stats : public Component {
public:
    Array<int, kPlayerNumbers> killed;
    Array<int, kPlayerNumbers> knockedOut;
    Array<int, kPlayerNumbers> indirectlyKilled;
    Array<int, kPlayerNumbers> innocentsKilled;
    Array<int, kPlayerNumbers> angered;
    Array<int, kPlayerNumbers> hostiled;
    Array<int, kPlayerNumbers> damageTaken;
    Array<int, kPlayerNumbers> destruction;
    Array<int, kPlayerNumbers> stoleItems;
    Array<int, kPlayerNumbers> treasuresFound;
    Array<int, kPlayerNumbers> moneyFound;
    Array<int, kPlayerNumbers> moneySpent;
    Array<int, kPlayerNumbers> itemsUsed;
    // In seconds, added up frame by frame.
    Array<float, kPlayerNumbers> timeTaken;
    Array<bool, kPlayerNumbers> gunsUsed;
    Array<bool, kPlayerNumbers> meleeUsed;
    Array<std::string, kPlayerNumbers> skinName;
    Array<std::string, kPlayerNumbers> deviceId;
    // Time in which at least one local player was running, not the sum of timeTaken.
    float timeTakenTotal = 0.0f;
    Map<std::string, std::string> tempSkinNameDic;  // by the player's unique id

    void RealStart();
    void UpdateStats();
    void AddToStat(Ref<Agent> myAgent, std::string statName, int numPoints);
    void AddToStat(Ref<Agent> myAgent, std::string statName, bool trueFalse);
    // Catches a string literal or other pointer as the third argument. It would otherwise turn
    // silently into a bool and pick the overload for flags; this way it does not compile.
    void AddToStat(Ref<Agent> myAgent, std::string statName, const void*) = delete;
    /// `valueType` 0 takes the number, anything else the flag.
    void AddToStat(Ref<Agent> myAgent, std::string statName, int numPoints, bool trueFalse, int valueType);
    void AddDestructionQuestPoints();
};

}  // namespace gorvanth
