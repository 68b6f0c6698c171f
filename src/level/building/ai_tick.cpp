// The AI tick: six groups of agents, one served every sixtieth of a second, so each agent thinks about every 0.1 s.
#include "agents/agent.h"
#include "agents/ai/brain_update.h"
#include "agents/ai/pathfinding_ai.h"
#include "agents/combat.h"
#include "level/load_level.h"

namespace gorvanth {

namespace {

constexpr float kTickStep = 0.016666668F;

/// From the last index down, so that a removal leaves the entries still to come in their places.
void serveGroup(List<Ref<Agent>>& group, int number) {
    for (int index = group.size() - 1; index >= 0; --index) {
        if (index >= group.size()) {
            continue;
        }
        const Ref<Agent> agent = group[index];
        if (!agent) {
            group.removeAt(index);
            continue;
        }
        // The line that names the agent is made only when there is something to report.
        try {
            agent->brainUpdate->MyUpdate();
            agent->combat->CombatCheck();
            agent->pathfindingAI->UpdateTargetPosition();
        } catch (...) {
            reportCaught(fmt::format("[AI Update Error] group={} idx={} agent={}: ", number, index, describe(agent)));
        }
    }
}

}  // namespace

Routine LoadLevel::UpdateAIOffsetGroups() {
    for (List<Ref<Agent>>& group : AIOffsetGroups) {
        group = {};
    }
    for (int number = 0;; number = (number + 1) % AIOffsetGroups.size()) {
        serveGroup(AIOffsetGroups[number], number);
        co_await seconds(kTickStep);
    }
}

}  // namespace gorvanth
