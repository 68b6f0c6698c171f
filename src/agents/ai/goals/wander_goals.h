/*
 * Declares the goals for roaming, leaving, patrolling and guarding, with the short steps that
 * pause or turn an agent. The roaming goals pick a spot on activation, walk there and drop their
 * steps when the path fails. GoalWalkToExit drives the path follower itself and reports its own
 * success or failure. The pausing and turning steps set their own state to Completed, so a plan
 * can move past them. Fields such as patrolPoint or pauseTime belong to whoever creates the goal
 * and must be filled in before it activates.
 */
#pragma once

#include <string>

#include "agents/ai/goal.h"
#include "core/enums.h"
#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

// Goals that keep an agent moving about or standing its ground: wandering, patrolling, guarding, walking
// out, and the small steps of pausing and turning.

class GoalWander : public Goal {
public:
    GoalWander() : Goal("Wander", goalType::Wander) {}
    void Activate() override;
    void Process() override;
    void Terminate() override;

    Vec3 myPos;  ///< the chosen spot
};

class GoalWanderInOwnedProperty : public Goal {
public:
    GoalWanderInOwnedProperty() : Goal("WanderInOwnedProperty", goalType::WanderInOwnedProperty) {}
    void Activate() override;
    void Process() override;
    void Terminate() override;

    // Chosen in Activate, then used by Process to tell when the agent has arrived.
    Vec3 myPos;
};

class GoalSwim : public Goal {
public:
    GoalSwim() : Goal("Swim", goalType::Swim) {}
    void Activate() override;
    void Process() override;
    void Terminate() override;

    Vec3 myPos;
};

class GoalIceSkate : public Goal {
public:
    GoalIceSkate() : Goal("IceSkate", goalType::IceSkate) {}
    void Activate() override;
    void Process() override;
    void Terminate() override;

    Vec3 myPos;
};

// Holds no spot of its own: the destination lives on the agent as wanderFarDest, where gang mates
// can set it too.
class GoalWanderFar : public Goal {
public:
    GoalWanderFar() : Goal("WanderFar", goalType::WanderFar) {}
    void Activate() override;
    void Process() override;
    void Terminate() override;
};

class GoalWalkToExit : public Goal {
public:
    GoalWalkToExit() : Goal("WalkToExit", goalType::WalkToExit) {}
    void Activate() override;
    void Process() override;
    void Terminate() override;

    Ref<PlayfieldObject> myObject;  ///< the exit
    // When true, leaving also strips the agent of its employer, its owners and its inventory.
    bool escorting = false;
    // Worked out once from the exit's position in Activate; an exit that moves later isn't
    // followed.
    Vec3 myFinalDestPosition;
    // Turns false again on the first step outdoors, which limits the path refresh to one.
    bool startedIndoors = false;
};

class GoalPatrol : public Goal {
public:
    GoalPatrol() : Goal("Patrol", goalType::Patrol) {}
    void Activate() override;
    void Process() override;
    void Terminate() override;

    Ref<PatrolPoint> patrolPoint;
    // Copied onto the agent when the patrol activates.
    Shared<PatrolPointInterest> patrolPointInterest;
};

class GoalGuard : public Goal {
public:
    GoalGuard() : Goal("Guard", goalType::Guard) {}
    void Activate() override;
    void Process() override;
    void Terminate() override;
};

class GoalPause : public Goal {
public:
    GoalPause() : Goal("Pause", goalType::None) {}
    void Activate() override;
    void Process() override;
    void Terminate() override;

    float pauseTime = 0;  ///< seconds
};

class GoalRotate : public Goal {
public:
    GoalRotate() : Goal("Rotate", goalType::None) {}
    void Activate() override;
    void Process() override;
    void Terminate() override;

    float rotateAngle = 0;  ///< degrees
};

// Needs no angle from outside, as it reads the agent's own rotation.
class GoalRotate180 : public Goal {
public:
    GoalRotate180() : Goal("Rotate180", goalType::None) {}
    void Activate() override;
    void Process() override;
    void Terminate() override;
};

class GoalRotateToObject : public Goal {
public:
    GoalRotateToObject() : Goal("RotateToObject", goalType::None) {}
    void Activate() override;
    void Process() override;
    void Terminate() override;

    // May be empty; the step then completes without turning.
    Ref<PlayfieldObject> playfieldObject;
};

class GoalRotateToPosition : public Goal {
public:
    GoalRotateToPosition() : Goal("RotateToPosition", goalType::None) {}
    void Activate() override;
    void Process() override;
    void Terminate() override;

    Vec3 pos;
};

}  // namespace gorvanth
