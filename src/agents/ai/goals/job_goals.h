/*
 * Declares goals for an agent's brain, each a Goal subclass whose constructor fixes its name and
 * goalType code and which overrides Activate, Process and Terminate. Most carry no state beyond
 * the base class. GoalDoJob, GoalInteract and GoalUseObject add public fields, and since their
 * constructors take no arguments, the code that makes such a goal has to fill those fields
 * afterwards.
 */
#pragma once

#include <string>

#include "agents/ai/goal.h"
#include "core/enums.h"
#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

// An agent's job, its idle and resting defaults, talking with a player and using an object.

class GoalDoJob : public Goal {
public:
    GoalDoJob() : Goal("DoJob", goalType::DoJob) {}
    void Activate() override;
    void Process() override;
    void Terminate() override;

    Ref<Agent> workingForAgent;  ///< the employer when the goal was made
    std::string curJob;
    // Held beside the curJob string with nothing to tie the two: setting one leaves the other as
    // it was.
    jobType curJobCode = jobType::None;
    Vec3 assignedPos;
    Ref<Agent> assignedAgent;
    Ref<ObjectReal> assignedObject;
};

class GoalIdle : public Goal {
public:
    GoalIdle() : Goal("Idle", goalType::Idle, true) {}
    void Activate() override;
    void Process() override;
    void Terminate() override;
};

class GoalDance : public Goal {
public:
    GoalDance() : Goal("Dance", goalType::Dance) {}
    void Activate() override;
    void Process() override;
    void Terminate() override;
};

class GoalSit : public Goal {
public:
    GoalSit() : Goal("Sit", goalType::Sit) {}
    void Activate() override;
    void Process() override;
    void Terminate() override;
};

class GoalSitReal : public Goal {
public:
    // The code is None, as in GoalSleepReal and GoalUseObject, so a test on the goal type can't
    // tell these three apart; their names can.
    GoalSitReal() : Goal("SitReal", goalType::None) {}
    void Activate() override;
    void Process() override;
    void Terminate() override;
};

class GoalSleep : public Goal {
public:
    GoalSleep() : Goal("Sleep", goalType::Sleep) {}
    void Activate() override;
    void Process() override;
    void Terminate() override;
};

class GoalSleepReal : public Goal {
public:
    GoalSleepReal() : Goal("SleepReal", goalType::None) {}
    void Activate() override;
    void Process() override;
    void Terminate() override;
};

class GoalDoNothing : public Goal {
public:
    GoalDoNothing() : Goal("DoNothing", goalType::DoNothing) {}
    void Activate() override;
    void Process() override;
    void Terminate() override;
};

class GoalCinematic : public Goal {
public:
    GoalCinematic() : Goal("Cinematic", goalType::Cinematic) {}
    void Activate() override;
    void Process() override;
    void Terminate() override;
};

class GoalInteract : public Goal {
public:
    GoalInteract() : Goal("Interact", goalType::Interact) {}
    void Activate() override;
    void Process() override;
    void Terminate() override;

    Ref<Agent> interactingAgent;  ///< the player talking to this agent
};

class GoalUseObject : public Goal {
public:
    GoalUseObject() : Goal("UseObject", goalType::None) {}
    void Activate() override;
    void Process() override;
    void Terminate() override;

    Ref<ObjectReal> objectReal;
    // PlayfieldObject is the wider type, covering agents as well as world objects, so this may
    // hold either, while objectReal takes just an ObjectReal.
    Ref<PlayfieldObject> extraObject;  ///< passed on to the object
};

}  // namespace gorvanth
