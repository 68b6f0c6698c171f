// What each player did on this level, counted by statistic name.
#include "progression/stats.h"

#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/timer.h"
#include "effects/status_effects.h"
#include "net/object_mult.h"
#include "progression/skill_points.h"
#include "quests/quests.h"

namespace gorvanth {
namespace {

// Ties a statistic's name to the array that counts it. The pointer to member names the array
// without an object; AddToStat applies it to its own Stats.
struct Counter {
    std::string_view statName;
    Array<int, kPlayerNumbers> Stats::* counts;
};

// Both destruction names add to the same array and differ only in the points that payDestruction
// gives.
const Counter kCounters[] = {
    {"Killed", &Stats::killed},
    {"KnockedOut", &Stats::knockedOut},
    {"IndirectlyKilled", &Stats::indirectlyKilled},
    {"InnocentsKilled", &Stats::innocentsKilled},
    {"Angered", &Stats::angered},
    {"Hostiled", &Stats::hostiled},
    {"DamageTaken", &Stats::damageTaken},
    {"StoleItems", &Stats::stoleItems},
    {"TreasuresFound", &Stats::treasuresFound},
    {"MoneyFound", &Stats::moneyFound},
    {"MoneySpent", &Stats::moneySpent},
    {"ItemsUsed", &Stats::itemsUsed},
    {"Destruction", &Stats::destruction},
    {"Destruction2", &Stats::destruction},
};

/// The destruction that a demolition-minded agent is paid for.
void payDestruction(Agent& agent, const std::string& statName) {
    if (agent.statusEffects->hasTrait("DestructionXP")) {
        agent.skillPoints->AddPoints(statName == "Destruction" ? "DestructionPoints" : "DestructionPoints2");
    }
}

}  // namespace

void Stats::RealStart() {
    // A counter array that is left out of this list would carry its numbers over the reset.
    for (Array<int, kPlayerNumbers>* counts :
         {&killed, &knockedOut, &indirectlyKilled, &innocentsKilled, &angered, &hostiled, &damageTaken, &destruction,
          &stoleItems, &treasuresFound, &moneyFound, &moneySpent, &itemsUsed}) {
        *counts = {};
    }
    timeTaken = {};
    gunsUsed = {};
    meleeUsed = {};
    skinName = {};
    deviceId = {};
    timeTakenTotal = 0.0f;
    tempSkinNameDic = {};
}

void Stats::UpdateStats() {
    if (!gc->loadCompleteReally) {
        return;
    }
    // Each running local player gets the frame's time, but the totals get it once. Two local
    // players who play for 10 seconds have 10 each, and timeTakenTotal grows by 10, not 20.
    bool counted = false;
    for (const Ref<Agent>& player : gc->playerAgentList) {
        if (player && player->localPlayer && !player->stopTime) {
            timeTaken[player->isPlayer] += Time::deltaTime();
            counted = true;
        }
    }
    if (counted) {
        timeTakenTotal += Time::deltaTime();
        gc->timer->timeTakenLevel += Time::deltaTime();
    }
}

void Stats::AddToStat(Ref<Agent> myAgent, std::string statName, int numPoints) {
    AddToStat(std::move(myAgent), std::move(statName), numPoints, false, 0);
}

void Stats::AddToStat(Ref<Agent> myAgent, std::string statName, bool trueFalse) {
    AddToStat(std::move(myAgent), std::move(statName), 0, trueFalse, 1);
}

// The shorter overloads both end here. In multiplayer a client drops statistics of players who are
// not local to it; the server sends them on through the agent's objectMult and then counts them in
// its own arrays too.
void Stats::AddToStat(Ref<Agent> myAgent, std::string statName, int numPoints, bool trueFalse, int valueType) {
    if (gc->multiplayerMode && !myAgent->localPlayer) {
        if (!gc->serverPlayer) {
            return;
        }
        if (valueType != 0) {
            myAgent->objectMult->RpcAddToStatBool(statName, trueFalse);
        } else {
            myAgent->objectMult->RpcAddToStatInt(statName, numPoints);
        }
    }
    const int player = myAgent->isPlayer;
    // The two weapon statistics are flags, so they are set and not summed. They take trueFalse,
    // which the overload for numbers passes as false.
    if (statName == "GunsUsed") {
        gunsUsed[player] = trueFalse;
        return;
    }
    if (statName == "MeleeUsed") {
        meleeUsed[player] = trueFalse;
        return;
    }
    // A name that is not in the table changes nothing.
    for (const Counter& counter : kCounters) {
        if (counter.statName == statName) {
            (this->*counter.counts)[player] += numPoints;
            // Matches both destruction names. The payment is made once for each call, whatever
            // numPoints is.
            if (statName.starts_with("Destruction")) {
                payDestruction(*myAgent, statName);
            }
            return;
        }
    }
}

// The server credits each Demolitionist in the list. A client sends one command through its own
// player at the first Demolitionist it finds and stops there.
void Stats::AddDestructionQuestPoints() {
    for (const Ref<Agent>& player : gc->playerAgentList) {
        if (!player || player->bigQuest != "Demolitionist") {
            continue;
        }
        if (!gc->serverPlayer) {
            gc->playerAgent->objectMult->CmdAddBigQuestPoints("Destruction");
            return;
        }
        gc->quests->AddBigQuestPoints(player, "Destruction");
    }
}

}  // namespace gorvanth
