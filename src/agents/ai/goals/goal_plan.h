#pragma once

// Small helpers that the goal families share to write their plans: queueing the usual steps, running the plan, and
// the traversal kinds and distances that many goals use alike.

#include <string>

#include "agents/agent.h"
#include "agents/ai/brain.h"
#include "agents/ai/goal.h"
#include "agents/ai/goals/path_goals.h"
#include "agents/ai/goals/wander_goals.h"
#include "engine/engine.h"

namespace gorvanth::plan {

/// Appends a step to the goal's plan and returns it.
template <class Step>
Shared<Step> add(Goal& goal, Shared<Step> step) {
    goal.brain->AddSubgoal(Shared<Goal>(&goal), step);
    return step;
}

inline void pathTo(Goal& goal, Vec3 position) {
    auto step = makeShared<GoalPathTo>();
    step->pathToPosition = position;
    add(goal, step);
}

inline void pathToAgent(Goal& goal, Ref<Agent> target) {
    auto step = makeShared<GoalPathToAgent>();
    step->pathToAgent = target;
    add(goal, step);
}

inline void pathToObject(Goal& goal, Ref<PlayfieldObject> target) {
    auto step = makeShared<GoalPathToObject>();
    step->pathToObject = target;
    add(goal, step);
}

inline void pause(Goal& goal, float seconds) {
    auto step = makeShared<GoalPause>();
    step->pauseTime = seconds;
    add(goal, step);
}

inline void rotateToPosition(Goal& goal, Vec3 position) {
    auto step = makeShared<GoalRotateToPosition>();
    step->pos = position;
    add(goal, step);
}

inline void rotateToObject(Goal& goal, Ref<PlayfieldObject> target) {
    auto step = makeShared<GoalRotateToObject>();
    step->playfieldObject = target;
    add(goal, step);
}

/// The base `Process`, one step of the plan, and a fresh activation when that step failed.
inline void run(Goal& goal) {
    const Shared<Goal> self(&goal);
    goal.Goal::Process();
    goal.brain->ProcessSubgoals(self);
    goal.brain->ReactivateIfFailed(self);
}

inline void dropAll(Goal& goal) {
    goal.brain->RemoveAllSubgoals(Shared<Goal>(&goal));
}

/// Terminates the steps of that name and takes the first of them out of the plan.
inline void cutStep(Goal& goal, std::string name) {
    const Shared<Goal> self(&goal);
    goal.brain->TerminateSubgoalType(self, name);
    goal.brain->RemoveSubgoalType(self, name);
}

inline bool hurriesHome(const Agent& agent) {
    return agent.runBackToPosition || agent.goBackToPosition;
}

/// "IgnoreFireSpewer" for an agent that hurries back to its post, else "Normal".
inline void usualTraversal(Agent& agent) {
    agent.SetTraversable(hurriesHome(agent) ? "IgnoreFireSpewer" : "Normal");
}

/// Once the agent is back at its spot it stops hurrying.
inline void backHome(Agent& agent) {
    if (hurriesHome(agent)) {
        agent.SetTraversable("Normal");
    }
    agent.SetRunBackToPosition(false);
    agent.goBackToPosition = false;
}

inline float away(const Agent& agent, Vec2 where) {
    return distance(agent.curPosition, where);
}

}  // namespace gorvanth::plan
