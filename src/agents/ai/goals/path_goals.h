#pragma once

#include <string>

#include "agents/ai/goal.h"
#include "core/enums.h"
#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

// Steps that walk an agent somewhere: to a spot, to an agent, to where an agent was last seen, or to an
// object. They set the destination and read the path follower's outcome.

class GoalPathTo : public Goal {
public:
    GoalPathTo() : Goal("PathTo", goalType::None) {}
    void Activate() override;
    void Process() override;
    void Terminate() override;

    Vec3 pathToPosition;
};

class GoalPathToAgent : public Goal {
public:
    GoalPathToAgent() : Goal("PathToAgent", goalType::None) {}
    void Activate() override;
    void Process() override;
    void Terminate() override;

    Ref<Agent> pathToAgent;
};

class GoalPathToLastSawAgent : public Goal {
public:
    GoalPathToLastSawAgent() : Goal("PathToLastSawAgent", goalType::None) {}
    void Activate() override;
    void Process() override;
    void Terminate() override;

    Ref<Agent> pathToAgent;
    Shared<Relationship> rel;  ///< the agent's record toward `pathToAgent`
};

class GoalPathToObject : public Goal {
public:
    GoalPathToObject() : Goal("PathToObject", goalType::None) {}
    void Activate() override;
    void Process() override;
    void Terminate() override;

    Ref<PlayfieldObject> pathToObject;  ///< a world object, an item or an agent
};

/// The counter nearest to a shopkeeper, when one stands within reach of it.
Ref<ObjectReal> counterBeside(const Ref<Agent>& shopkeeper);

}  // namespace gorvanth
