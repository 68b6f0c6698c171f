// Results that each device keeps for its own player, decided on the server: unlocks, nuggets, skill points,
// statistics and the election. A personal call arrives on the earning player's component and only that player's
// client acts on it; a shared call arrives on the server's own player's and every client acts. No receiver acts on
// the server, which has applied the result already. One command brings a client's big-quest event to the server.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "net/object_mult.h"
#include "progression/skill_points.h"
#include "progression/stats.h"
#include "progression/unlocks.h"
#include "quests/quests.h"

namespace gorvanth {

namespace {

/// A personal result is for the client whose own player earned it.
bool mine(const Ref<Agent>& agent) {
    return !gc->serverPlayer && agent && agent == gc->playerAgent;
}

}  // namespace

void ObjectMult::OnRpcUnlock(std::string unlockName, std::string unlockType) {
    if (mine(agent)) {
        logInfo("DO UNLOCK: {} - {} - {}", agent->node()->name, unlockName, unlockType);
        gc->unlocks->DoUnlock(unlockName, unlockType);
    }
}

void ObjectMult::OnRpcUnlockEarly(std::string unlockName, std::string unlockType) {
    if (mine(agent)) {
        logInfo("DO UNLOCK: {} - {} - {}", agent->node()->name, unlockName, unlockType);
        gc->unlocks->DoUnlockEarly(unlockName, unlockType);
    }
}

void ObjectMult::OnRpcUnlockAll(std::string unlockName, std::string unlockType) {
    if (!gc->serverPlayer) {
        gc->unlocks->DoUnlock(unlockName, unlockType);
    }
}

void ObjectMult::OnRpcUnlockAllEarly(std::string unlockName, std::string unlockType) {
    if (!gc->serverPlayer) {
        gc->unlocks->DoUnlockEarly(unlockName, unlockType);
    }
}

void ObjectMult::OnRpcUnlockProgressAll(std::string unlockName, std::string unlockType) {
    if (gc->serverPlayer) {
        return;
    }
    if (unlockName == "GangbangerB" && unlockType == "Agent") {
        gc->sessionData->gangbangersKilled++;
        if (gc->sessionData->gangbangersKilled >= Unlocks::gangbangerUnlockAmount) {
            gc->unlocks->DoUnlock("GangbangerB", "Agent");
        }
    } else if (unlockName == "ManyWerewolf" && unlockType == "Challenge") {
        gc->unlocks->DoUnlockProgress("ManyWerewolf", "Challenge", 1);
    }
}

void ObjectMult::OnRpcAddNuggets(int nuggetNum) {
    if (!gc->serverPlayer) {
        gc->unlocks->AddNuggets(nuggetNum);
    }
}

void ObjectMult::OnRpcAddSkillPoints(std::string pointsType, int extraNum) {
    if (!gc->serverPlayer && agent->skillPoints) {
        agent->skillPoints->AddPoints(pointsType, extraNum);
    }
}

void ObjectMult::OnRpcAddToStatInt(std::string statName, int numPoints) {
    if (!gc->serverPlayer) {
        gc->stats->AddToStat(agent, statName, numPoints);
    }
}

void ObjectMult::OnRpcAddToStatBool(std::string statName, bool trueFalse) {
    if (!gc->serverPlayer) {
        gc->stats->AddToStat(agent, statName, trueFalse);
    }
}

void ObjectMult::OnCmdAddBigQuestPoints(std::string pointsType) {
    // Any other kind would credit the sender's big quest with whatever it named.
    if (pointsType == "Destruction") {
        gc->stats->AddDestructionQuestPoints();
    } else if (pointsType == "SellItem" || pointsType == "Research") {
        gc->quests->AddBigQuestPoints(agent, pointsType);
    } else {
        logWarning("Big-quest points of the kind {} from {} are dropped.", pointsType, agent->node()->name);
    }
}

void ObjectMult::OnRpcChangeElectionPoints(std::uint32_t myAgentID) {
    if (!mine(agent)) {
        return;
    }
    const Ref<Node> found = FindClientLocalObject(myAgentID);
    if (const Ref<Agent> voter = found ? found->get<Agent>() : Ref<Agent>()) {
        voter->SetChangeElectionPoints(agent);
    }
}

void ObjectMult::OnRpcChangeMainElectionScore(int numPoints) {
    if (mine(agent)) {
        agent->ChangeMainElectionScore(numPoints);
    }
}

void ObjectMult::OnRpcGiveMissionElectionBonus() {
    if (mine(agent)) {
        agent->missionElectionBonus = true;
        logInfo("BONUS " + agent->node()->name);
    }
}

}  // namespace gorvanth
