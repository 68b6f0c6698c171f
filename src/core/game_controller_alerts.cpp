// Telling owners and the police what somebody did. Each listener's relationships decide how it reacts.
#include "agents/agent.h"
#include "agents/ai/brain.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "items/inv_database.h"
#include "net/object_mult.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {

namespace {

// Everyone but the offender is a candidate, provided they are alive and isPlayer is exactly 0. A
// negative isPlayer is left out here, though isCrime groups it with 0.
bool mayTakeOffence(Ref<Agent> agent, Ref<Agent> offender) {
    return agent->agentID != offender->agentID && !agent->dead() && agent->isPlayer == 0;
}

bool isOnDuty(Ref<Agent> agent) {
    return agent->enforcer && agent->brain->active && !agent->dead();
}

/// The number by which relationships know a tag; 0 for what nobody can own.
int tagClassOf(std::string_view tag) {
    static const List<std::string_view> kTags{"ObjectReal", "ObjectRealSprite", "Item", "Wall", "Agent", "AgentSprite"};
    // The position in the list is the number, so reordering kTags would change what relationships
    // receive: "Wall" at index 3 gives 4, and a tag not found gives -1 + 1 = 0.
    return kTags.indexOf(tag) + 1;
}

bool acceptedFightWith(Ref<Agent> agent, Ref<Agent> challenger) {
    constexpr int kFighting = 2;
    return agent->challengedToFightAgentID == challenger->UID && agent->challengedToFight == kFighting;
}

bool isCrime(Ref<Agent> attacker, Ref<Agent> victim) {
    // An attack on a dead victim still counts while justDied2 is set, or when the attacker has
    // hasBitingAgent set.
    if (victim->dead() && !victim->justDied2 && !attacker->hasBitingAgent) {
        return false;
    }
    if (victim->zombified || victim->noEnforcerAlert) {
        return false;
    }
    // The acceptance is stored on one agent and names the other by UID, so both directions are
    // tested.
    if (acceptedFightWith(victim, attacker) || acceptedFightWith(attacker, victim)) {
        return false;
    }
    // Only player against player is exempt: isPlayer values 1 and 2 give false, 1 and 0 give true.
    return attacker->isPlayer <= 0 || victim->isPlayer <= 0;
}

}  // namespace

void GameController::OwnCheckPosition(Ref<Agent> otherAgent, Vec2 myPosition, int strikes) {
    if (!otherAgent) {
        return;
    }
    // Off the server the call is handed to objectMult before the deed is looked at, so only the
    // server decides who reacts.
    if (!serverPlayer) {
        otherAgent->objectMult->OwnCheckPosition(myPosition, strikes);
        return;
    }
    if (otherAgent->inventory->HasItem("PropertyDeed")) {
        return;
    }
    const Shared<TileData> tile = tileInfo->GetTileData(myPosition);
    // This walks agentList rather than activeBrainAgentList, and mayTakeOffence ignores the brain,
    // so agents with an inactive brain are told too.
    for (const Ref<Agent> agent : agentList) {
        if (mayTakeOffence(agent, otherAgent)) {
            agent->relationships->OwnCheckPosition(otherAgent, myPosition, tile->owner, tile->chunkID, strikes);
        }
    }
}

void GameController::OwnCheck(Ref<Agent> otherAgent, Ref<Node> affected, std::string ownCheckType, int strikes,
                              Ref<Fire> fire) {
    if (!serverPlayer) {
        otherAgent->objectMult->OwnCheck(affected, ownCheckType, strikes, fire);
        return;
    }
    if (otherAgent->inventory->hasPropertyDeed) {
        return;
    }
    // Both values depend only on the affected node, so they are worked out once for all listeners.
    const int tagClass = tagClassOf(affected->tag);
    const bool extraSprite = contains(affected->name, "ExtraSprite");
    for (const Ref<Agent> agent : activeBrainAgentList) {
        if (mayTakeOffence(agent, otherAgent)) {
            agent->relationships->OwnCheck(otherAgent, affected, tagClass, ownCheckType, extraSprite, strikes, fire);
        }
    }
}

void GameController::EnforcerAlert(Ref<Agent> criminal, float noiseDist, Vec2 noisePos, int numStrikes) {
    for (const Ref<Agent> agent : activeBrainAgentList) {
        if (isOnDuty(agent) && agent->agentID != criminal->agentID) {
            // No victim is passed and isCrime is not consulted, so the caller must already have
            // judged the deed.
            agent->relationships->EnforcerAlert(criminal, noiseDist, noisePos, numStrikes, {});
        }
    }
}

void GameController::EnforcerAlertAttack(Ref<Agent> criminal, Ref<Agent> victim, float noiseDist, Vec2 noisePos) {
    if (!isCrime(criminal, victim)) {
        return;
    }
    for (const Ref<Agent> agent : activeBrainAgentList) {
        // An enforcer who is the victim is skipped as well; this alert goes to the others on duty,
        // with 0 strikes and the victim named.
        if (isOnDuty(agent) && agent != criminal && agent != victim) {
            agent->relationships->EnforcerAlert(criminal, noiseDist, noisePos, 0, victim);
        }
    }
}

}  // namespace gorvanth
