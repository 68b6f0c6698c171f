#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// What each player did on this level. Arrays are indexed by player number.
class Stats : public Component {
public:
    Array<int, 10> killed;
    Array<int, 10> knockedOut;
    Array<int, 10> indirectlyKilled;
    Array<int, 10> innocentsKilled;
    Array<int, 10> angered;
    Array<int, 10> hostiled;
    Array<int, 10> damageTaken;
    Array<int, 10> destruction;
    Array<int, 10> stoleItems;
    Array<int, 10> treasuresFound;
    Array<int, 10> moneyFound;
    Array<int, 10> moneySpent;
    Array<int, 10> itemsUsed;
    Array<float, 10> timeTaken;
    Array<bool, 10> gunsUsed;
    Array<bool, 10> meleeUsed;
    Array<std::string, 10> skinName;
    Array<std::string, 10> deviceId;
    float timeTakenTotal = 0.0f;
    Map<std::string, std::string> tempSkinNameDic;  // by the player's unique id

    void RealStart();
    void UpdateStats();
    void AddToStat(Ref<Agent> myAgent, std::string statName, int numPoints);
    void AddToStat(Ref<Agent> myAgent, std::string statName, bool trueFalse);
    void AddToStat(Ref<Agent> myAgent, std::string statName, const void*) = delete;
    /// `valueType` 0 takes the number, anything else the flag.
    void AddToStat(Ref<Agent> myAgent, std::string statName, int numPoints, bool trueFalse, int valueType);
    void AddDestructionQuestPoints();
};

}  // namespace gorvanth
