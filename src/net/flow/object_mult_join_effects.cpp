// The effects that the people of a floor already have when a client joins it. Each effect goes to every client as it
// is added, but a client that comes later hears of none of those, so the server hands them over with the rest of the
// floor's state: an assassin gone invisible as the floor was filled is then unseen on every peer.
#include <algorithm>

#include "agents/agent.h"
#include "core/consts.h"
#include "core/game_controller.h"
#include "effects/status_effect.h"
#include "effects/status_effects.h"
#include "net/agents/agent_call_rules.h"
#include "net/dropped_entries.h"
#include "net/network_connection.h"
#include "net/object_mult.h"

namespace gorvanth {
namespace {

using agentcalls::clientAgent;
using agentcalls::isStatusName;

struct EffectsOnJoin {
    List<std::string> names;
    List<int> times;
    List<std::uint32_t> causers;
};

EffectsOnJoin effectsOf(const Agent& person) {
    EffectsOnJoin held;
    for (const Shared<StatusEffect> effect : person.statusEffects->StatusEffectList) {
        if (!effect) {
            continue;
        }
        held.names.add(effect->statusEffectName);
        held.times.add(effect->infiniteTime ? kNoTimeLimit : std::clamp(effect->curTime, 1, kNoTimeLimit - 1));
        held.causers.add(effect->causingAgent ? effect->causingAgent->objectNetID : 0);
    }
    return held;
}

/// The person is set up on the client as its copy arrives, and an effect added before that would not hold.
Routine takeUpStatusEffects(Ref<ObjectMult> self, std::uint32_t myAgentID, EffectsOnJoin held) {
    Ref<Agent> person;
    co_await until([&] {
        person = clientAgent(*self, myAgentID);
        return person && person->didStartReal;
    });
    DroppedEntries refused("TargetRetrieveStatusEffects for " + person->debugName());
    for (int i = 0; i < held.names.size(); ++i) {
        const std::string& name = held.names[i];
        if (!isStatusName(name)) {
            refused.add("named no effect", name);
            continue;
        }
        if (person->statusEffects->hasStatusEffect(name)) {
            continue;
        }
        // The server's agent has the effect already, so nothing on this peer may prevent it.
        person->statusEffects->AddStatusEffect(
            name, {.showText = false,
                   .causingAgent = held.causers[i] != 0 ? clientAgent(*self, held.causers[i]) : Ref<Agent>(),
                   .cameFromClient = 0,
                   .dontPrevent = true,
                   .specificTime = std::clamp(held.times[i], 1, kNoTimeLimit),
                   .keepHidden = true});
    }
}

}  // namespace

void ObjectMult::SendStatusEffectsOnJoin(Shared<NetworkConnection> connection) {
    for (const Ref<Agent> person : gc->agentList) {
        if (!person || person == agent || person->isDummy || !person->statusEffects || !person->objectMult) {
            continue;
        }
        const EffectsOnJoin held = effectsOf(*person);
        if (!held.names.empty()) {
            TargetRetrieveStatusEffects(connection, person->objectMult->netId(), held.names, held.times, held.causers);
        }
    }
}

void ObjectMult::OnTargetRetrieveStatusEffects(Shared<NetworkConnection> connection, std::uint32_t myAgentID,
                                               List<std::string> statusEffectArray, List<int> timeArray,
                                               List<std::uint32_t> causingAgentArray) {
    (void)connection;
    if (gc->serverPlayer) {
        return;
    }
    if (timeArray.size() != statusEffectArray.size() || causingAgentArray.size() != statusEffectArray.size()) {
        logWarning("TargetRetrieveStatusEffects for {} has {} effects, {} times and {} causers; it is dropped.",
                   myAgentID, statusEffectArray.size(), timeArray.size(), causingAgentArray.size());
        return;
    }
    start(takeUpStatusEffects(this, myAgentID,
                              {.names = std::move(statusEffectArray),
                               .times = std::move(timeArray),
                               .causers = std::move(causingAgentArray)}),
          "TakeUpStatusEffects");
}

}  // namespace gorvanth
