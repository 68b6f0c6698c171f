/*
 * Declares goals that send an agent to one target or post. Most hold a reference that has to be
 * set before Activate, which plans the walk from it; Process then watches distance and state, and
 * Terminate drops the remaining steps. GoalRobotClean passes its target on to
 * GoalRobotCleanObject, the step that does the removal.
 */
#pragma once

#include <string>

#include "agents/ai/goal.h"
#include "core/enums.h"
#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

// Errands: stealing, telling on someone, arson, putting fires out, cleaning up, and the mayor's election.

class GoalSteal : public Goal {
public:
    GoalSteal() : Goal("Steal", goalType::Steal) {}
    void Activate() override;
    void Process() override;
    void Terminate() override;

    // Once this is empty, dead or vanished, the thief goes wandering.
    Ref<Agent> stealingFromAgent;
};

class GoalTattle : public Goal {
public:
    GoalTattle() : Goal("Tattle", goalType::Tattle) {}
    void Activate() override;
    void Process() override;
    void Terminate() override;

    // Losing the button fails the goal.
    Ref<AlarmButton> alarmButton;
    Ref<Agent> fleeingAgent;  ///< the agent reported
};

class GoalCommitArson : public Goal {
public:
    GoalCommitArson() : Goal("CommitArson", goalType::CommitArson, true) {}
    void Activate() override;
    void Process() override;
    void Terminate() override;

    Ref<ObjectReal> arsonObject;  ///< cleared once the firebomb is thrown
};

class GoalFindFire : public Goal {
public:
    GoalFindFire() : Goal("FindFire", goalType::FindFire, true) {}
    void Activate() override;
    void Process() override;
    void Terminate() override;

    Ref<Fire> fire;
};

class GoalRobotClean : public Goal {
public:
    GoalRobotClean() : Goal("RobotClean", goalType::RobotClean) {}
    void Activate() override;
    void Process() override;
    void Terminate() override;

    Ref<PlayfieldObject> cleaningObject;
};

// Queued by GoalRobotClean behind the walk; it finishes within a single Process.
class GoalRobotCleanObject : public Goal {
public:
    GoalRobotCleanObject() : Goal("RobotCleanObject", goalType::None) {}
    void Activate() override;
    void Process() override;
    void Terminate() override;

    Ref<PlayfieldObject> cleaningObject;
};

// One class serves mayor, clerk and guards, which are told apart by agent name and the
// guardingMayor flag.
class GoalGetElectionResults : public Goal {
public:
    GoalGetElectionResults() : Goal("GetElectionResults", goalType::GetElectionResults, true) {}
    void Activate() override;
    void Process() override;
    void Terminate() override;

    Vec2 myPos;                      ///< the agent's post, taken at activation
    float announcingWinnerTime = 0;  ///< ticks
};

}  // namespace gorvanth
