/*
 * Declares the goals for hired and bodyguarded agents and for joke shows. A task is a pair: the
 * outer goal plans the steps and runs them, and its Real partner does the timed work as the last
 * step. The joke goals have no partner and work from their own Process. Steps of one agent share
 * the timers in its GoalDetails, so they must not overlap.
 */
#pragma once

#include <string>

#include "agents/ai/goal.h"
#include "core/enums.h"
#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

// The tasks that a hired agent carries out and the jokes that comedians tell. The timed work of each is in
// `GoalDetails`.

class GoalRuckus : public Goal {
public:
    GoalRuckus() : Goal("Ruckus", goalType::None) {}
    void Activate() override;
    void Process() override;
    void Terminate() override;
};

// Ends by its own timer, whereas the lockpick step below ends itself only when the agent strays
// too far.
class GoalRuckusReal : public Goal {
public:
    GoalRuckusReal() : Goal("RuckusReal", goalType::None) {}
    void Activate() override;
    void Process() override;
    void Terminate() override;
};

class GoalLockpickDoor : public Goal {
public:
    GoalLockpickDoor() : Goal("LockpickDoor", goalType::None) {}
    void Activate() override;
    void Process() override;
    void Terminate() override;
};

class GoalLockpickDoorReal : public Goal {
public:
    GoalLockpickDoorReal() : Goal("LockpickDoorReal", goalType::None) {}
    void Activate() override;
    void Process() override;
    void Terminate() override;
};

// The one task here whose plan is a working step alone, with no walk before it.
class GoalHackSomething : public Goal {
public:
    GoalHackSomething() : Goal("HackSomething", goalType::None) {}
    void Activate() override;
    void Process() override;
    void Terminate() override;
};

class GoalHackSomethingReal : public Goal {
public:
    GoalHackSomethingReal() : Goal("HackSomethingReal", goalType::None) {}
    void Activate() override;
    void Process() override;
    void Terminate() override;

    // Starts false for each new step; once Process sets it, it stays set until Terminate reads it.
    bool leaveEmployer = false;  ///< release the agent when the step ends
};

class GoalBodyguardedDesire : public Goal {
public:
    GoalBodyguardedDesire() : Goal("BodyguardedDesire", goalType::None) {}
    void Activate() override;
    void Process() override;
    void Terminate() override;
};

class GoalBodyguardedDesireReal : public Goal {
public:
    GoalBodyguardedDesireReal() : Goal("BodyguardedDesireReal", goalType::None) {}
    void Activate() override;
    void Process() override;
    void Terminate() override;
};

class GoalJoke : public Goal {
public:
    // The Joke code is what listeners look for in defaultGoalCode to find their comedian.
    GoalJoke() : Goal("Joke", goalType::Joke) {}
    void Activate() override;
    void Process() override;
    void Terminate() override;
};

class GoalListenToJokeNPC : public Goal {
public:
    GoalListenToJokeNPC() : Goal("ListenToJokeNPC", goalType::ListenToJokeNPC) {}
    void Activate() override;
    void Process() override;
    void Terminate() override;
};

}  // namespace gorvanth
