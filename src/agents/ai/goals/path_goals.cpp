// The walking steps: each sets the agent's destination, keeps the path follower asked, and reports arrival or a
// failed path. The path follower does the walking.
#include "agents/ai/goals/path_goals.h"

#include "agents/agent.h"
#include "agents/ai/brain.h"
#include "agents/movement.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "net/object_mult_agent.h"
#include "world/objects/object_real.h"

namespace gorvanth {

namespace {

constexpr float kSpotReach = 0.72F;
constexpr float kAgentReach = 1.0F;
constexpr float kLastSeenReach = 0.96F;
constexpr float kObjectReach = 0.96F;
constexpr float kCounterReach = 0.32F;
constexpr float kCounterNearShopkeeper = 0.84F;
constexpr float kNoCounterYet = 9999;

/// Asks the path follower to go on, unless its last request failed.
void keepPathing(Agent& agent) {
    if (agent.pathing != 2) {
        agent.pathing = 1;
    }
}

/// Ends a walk: Completed when the agent is within reach, else Failed once the path failed.
void judgeArrival(Goal& goal, Agent& agent, float distanceLeft, float reach) {
    if (distanceLeft <= reach) {
        goal.SetGoalState("Completed");
    } else if (agent.pathing == 2) {
        goal.SetGoalState("Failed");
    }
}

void stopWalking(Agent& agent) {
    agent.pathing = 0;
    agent.movement->PathStop();
}

Vec3 whereIs(const Ref<PlayfieldObject>& object) {
    return object->tr->position();
}

}  // namespace

Ref<ObjectReal> counterBeside(const Ref<Agent>& shopkeeper) {
    Ref<ObjectReal> best;
    float bestDistance = kNoCounterYet;
    for (int index = 0; index < gc->objectRealList.size(); ++index) {
        const Ref<ObjectReal> object = gc->objectRealList[index];
        if (!object || object->objectName() != "Counter") {
            continue;
        }
        const float away = distance(object->curPosition, shopkeeper->curPosition);
        if (away < kCounterNearShopkeeper && away < bestDistance) {
            best = object;
            bestDistance = away;
        }
    }
    return best;
}

// To a spot

void GoalPathTo::Activate() {
    Goal::Activate();
    agent->SetFinalDestPosition(pathToPosition);
    agent->SetFinalDestObject({});
    agent->pathing = 1;
}

void GoalPathTo::Process() {
    Goal::Process();
    keepPathing(*agent);
    // A knock at a locked door drops the destination; once the door opens, the walk goes on where it was headed.
    if (agent->pathing == 1 && !agent->isBlockedByDoor && !agent->hasFinalDestPosition && !agent->hasFinalDestObject) {
        agent->SetFinalDestPosition(pathToPosition);
    }
    judgeArrival(*this, *agent, distance(agent->curPosition, pathToPosition), kSpotReach);
    if (goalStateCode == goalStatus::Completed && agent->wanderFarDest != Vec3{} &&
        distance(agent->curPosition, agent->wanderFarDest) <= kSpotReach) {
        agent->wanderFarDest = {};
    }
}

void GoalPathTo::Terminate() {
    stopWalking(*agent);
    agent->investigatingCrime = false;
}

// To an agent, followed as it moves

void GoalPathToAgent::Activate() {
    Goal::Activate();
    agent->SetFinalDestPosition(pathToAgent->tr->position());
    agent->SetFinalDestObject(pathToAgent);
    agent->pathing = 1;
}

void GoalPathToAgent::Process() {
    Goal::Process();
    Ref<PlayfieldObject> target = pathToAgent;
    float reach = kAgentReach;
    if (agent->oma && agent->oma->bodyGuarded() && pathToAgent->isPlayer == 0) {
        reach = kCounterReach;
        if (const Ref<ObjectReal> counter = counterBeside(pathToAgent)) {
            target = counter;
        }
    }
    agent->SetFinalDestPosition(whereIs(target));
    agent->SetFinalDestObject(target);
    keepPathing(*agent);
    const Vec2 targetPosition =
        target == Ref<PlayfieldObject>(pathToAgent) ? pathToAgent->curPosition : whereIs(target).xy();
    judgeArrival(*this, *agent, distance(agent->curPosition, targetPosition), reach);
}

void GoalPathToAgent::Terminate() {
    stopWalking(*agent);
}

// To where an agent was last seen

void GoalPathToLastSawAgent::Activate() {
    Goal::Activate();
    rel = agent->relationships->GetRelationship(pathToAgent);
    if (rel) {
        agent->SetFinalDestPosition(rel->lastSawPosition);
    }
    agent->SetFinalDestObject({});
    agent->pathing = 1;
}

void GoalPathToLastSawAgent::Process() {
    Goal::Process();
    if (!rel) {
        // Nobody to look for: the walk has nowhere to lead.
        SetGoalState("Failed");
        return;
    }
    agent->SetFinalDestPosition(rel->lastSawPosition);
    keepPathing(*agent);
    judgeArrival(*this, *agent, distance(agent->curPosition, rel->lastSawPosition), kLastSeenReach);
    if (agent->pathing == 1 && rel->HasLOS("")) {
        const Shared<Goal> self = this;
        self->Terminate();
        if (const Shared<Goal> parent = parentGoal.lock()) {
            brain->RemoveSubgoalType(parent, "PathToLastSawAgent");
        }
    }
}

void GoalPathToLastSawAgent::Terminate() {
    stopWalking(*agent);
}

// To a world object

void GoalPathToObject::Activate() {
    Goal::Activate();
    if (pathToObject) {
        agent->SetFinalDestPosition(whereIs(pathToObject));
        agent->SetFinalDestObject(pathToObject);
    }
    agent->pathing = 1;
}

void GoalPathToObject::Process() {
    Goal::Process();
    const Ref<ObjectReal> objectReal = pathToObject.as<ObjectReal>();
    if (!pathToObject || (objectReal && objectReal->destroyed())) {
        SetGoalState("Completed");
        return;
    }
    agent->SetFinalDestPosition(whereIs(pathToObject));
    agent->SetFinalDestObject(pathToObject);
    keepPathing(*agent);
    judgeArrival(*this, *agent, distance(agent->curPosition, whereIs(pathToObject).xy()), kObjectReach);
}

void GoalPathToObject::Terminate() {
    stopWalking(*agent);
}

}  // namespace gorvanth
