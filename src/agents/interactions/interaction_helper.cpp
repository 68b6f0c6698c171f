#include "agents/interactions/interaction_helper.h"

#include "agents/agent.h"
#include "engine/physics/collider.h"

namespace gorvanth {

/// The range sits on the agent's second child, whose parent is the agent.
void InteractionHelper::onCreate() {
    tr = node();
    go = node();
    boxCollider2D = get<BoxCollider>();
    agent = node()->parent()->get<Agent>();
    doorStuckDist = 9999;
}

}  // namespace gorvanth
