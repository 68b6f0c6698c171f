/*
 * Declares the goals for following a leader, hunting as a robot and fetching an item. The creator
 * fills in the target field before the goal is activated, since Activate plans its path from it;
 * GoalRobotFollow can start without one because its Process looks for a target itself.
 */
#pragma once

#include <string>

#include "agents/ai/goal.h"
#include "core/enums.h"
#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

// Goals that keep an agent near another one or send it to fetch an item.

class GoalFollow : public Goal {
public:
    GoalFollow() : Goal("Follow", goalType::Follow) {}
    void Activate() override;
    void Process() override;
    void Terminate() override;

    Ref<Agent> followingAgent;
    // Worked out from the relation to the leader, in world units; 0 means no distance is near
    // enough.
    float followDistance = 0;
};

class GoalRobotFollow : public Goal {
public:
    GoalRobotFollow() : Goal("RobotFollow", goalType::RobotFollow) {}
    void Activate() override;
    void Process() override;
    void Terminate() override;

    Ref<Agent> followingAgent;  ///< chosen again every tick
    float followDistance = 0;
};

class GoalGoGet : public Goal {
public:
    GoalGoGet() : Goal("GoGet", goalType::GoGet) {}
    void Activate() override;
    void Process() override;
    void Terminate() override;

    Ref<Item> item;
};

class GoalPickUp : public Goal {
public:
    GoalPickUp() : Goal("PickUp", goalType::None) {}
    void Activate() override;
    void Process() override;
    void Terminate() override;

    // Handed over by GoalGoGet when it queues this step.
    Ref<Item> item;
};

}  // namespace gorvanth
