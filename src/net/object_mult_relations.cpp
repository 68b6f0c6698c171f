// What the server of an online game tells its clients when an agent's relation toward another changes. Elsewhere the
// relation stays where it is made, so offline, on a client and between two plain people of the floor nothing is sent.
#include <array>
#include <string_view>

#include "agents/agent.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "level/load_level.h"
#include "net/object_mult.h"

namespace gorvanth {
namespace {

/// The codes that relations travel as, in order; a name outside the table goes as the first.
constexpr std::array<std::string_view, 7> kRelationCodes{"Aligned", "Loyal",   "Friendly", "Submissive",
                                                         "Neutral", "Annoyed", "Hateful"};

int relationCodeOf(std::string_view name) {
    const auto found = std::ranges::find(kRelationCodes, name);
    return found != kRelationCodes.end() ? static_cast<int>(found - kRelationCodes.begin()) : 0;
}

bool isPlayer(const Agent& agent) {
    return agent.playerColor() != 0;
}

bool hasEmployer(const Agent& agent) {
    return static_cast<bool>(agent.employer);
}

/// Whether the clients hear of a relation between these two at this moment.
bool pairIsSent(const Agent& holder, const Agent& other) {
    const bool eitherEmployed = hasEmployer(holder) || hasEmployer(other);
    if (!gc->loadComplete && !(isPlayer(holder) && isPlayer(other)) && !eitherEmployed) {
        return false;
    }
    if (isPlayer(holder)) {
        return true;
    }
    const bool mindControlled = holder.mindControlAgent || other.mindControlAgent;
    const bool objectAgentCounts = (holder.objectAgent || other.objectAgent) && !gc->loadLevel->recentlyStartedLevel;
    return isPlayer(other) || eitherEmployed || mindControlled || objectAgentCounts;
}

}  // namespace

void ObjectMult::SetRel(Ref<Agent> otherAgent, std::string newRel, bool mustSendToClient) {
    if (!gc->multiplayerMode || !gc->serverPlayer) {
        return;
    }
    const Agent& holder = *agent;
    if (holder.isDummy || !pairIsSent(holder, *otherAgent)) {
        return;
    }
    if (!mustSendToClient && newRel == agent->relationships->GetRel(otherAgent)) {
        return;
    }
    const int code = relationCodeOf(newRel);
    if (const int color = otherAgent->playerColor(); color >= 2) {
        SetRelPlayer(color, code);
    }
    // An agent that the network has not spawned yet, as a newcomer's player while its starting relations are made,
    // is on no client, so a call on it would reach nobody; the relation still goes into the lane above, which
    // travels with the agent's state when it is spawned.
    if (netId() == 0) {
        return;
    }
    RpcSetRel(otherAgent->objectNetID, code, holder.justHitByAgent3);
}

}  // namespace gorvanth
