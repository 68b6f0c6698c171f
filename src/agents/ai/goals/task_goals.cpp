// The tasks of hired and bodyguarded agents, each a walk followed by a working step whose body lives in
// GoalDetails, and the comedian's and the audience's goals.
#include "agents/ai/goals/task_goals.h"

#include "agents/agent.h"
#include "agents/ai/goal_details.h"
#include "agents/ai/goals/goal_plan.h"
#include "agents/ai/goals/job_goals.h"
#include "agents/interactions/interaction_helper.h"
#include "agents/movement.h"
#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "net/object_mult_agent.h"
#include "world/objects/object_real.h"

namespace gorvanth {

namespace {

// Starting value of goalTimer for a ruckus; the step completes once the timer is at zero or below.
constexpr float kRuckusTime = 10;
// A lockpicking agent farther than this from its assigned position fails. The test is strict, so
// exactly 0.92 still counts as in reach.
constexpr float kOperatingReach = 0.92F;
constexpr float kAgentErrandReach = 1.28F;
constexpr float kObjectErrandReach = 0.8F;
// Within this distance of the starting position no walk back is planned, so tiny shifts don't set
// the agent walking.
constexpr float kPostReach = 0.2F;

float facing(const Agent& agent) {
    return agent.tr->rotation();
}

// Ends the sound and the flag together. A lockpick that fails on distance gets here twice, from
// Process and again from Terminate.
void stopOperating(const Ref<Agent>& agent) {
    gc->audioHandler->StopOnClients(agent, "Operating");
    agent->oma->setIsOperating(false);
}

// Both timers sit in the agent's GoalDetails and are shared by its working steps, so a new step
// clears what an earlier one left behind.
void resetTimers(const Agent& agent) {
    agent.goalDetails->goalTimer = 0;
    agent.goalDetails->goalTimer2 = 0;
}

bool turnedAway(relStatus rel) {
    return rel == relStatus::Annoyed || rel == relStatus::Hostile;
}

// A called-off errand counts as completed, not failed, and its need time is zeroed along with it.
void errandOff(GoalBodyguardedDesire& goal) {
    goal.SetGoalState("Completed");
    goal.agent->bodyguardedNeedTime = 0;
}

/// The comedian and its audience hold their post and face the way they started.
void takePost(Goal& goal) {
    Agent& agent = *goal.agent;
    goal.baseGoal = true;
    plan::usualTraversal(agent);
}

}  // namespace

// Ruckus

void GoalRuckus::Activate() {
    // The walk is added before the ruckus, so the timer set by the second step doesn't run down on
    // the way.
    Goal::Activate();
    plan::pathTo(*this, agent->assignedPos);
    plan::add(*this, makeShared<GoalRuckusReal>());
}

void GoalRuckus::Process() {
    plan::run(*this);
}

void GoalRuckus::Terminate() {
    plan::dropAll(*this);
}

void GoalRuckusReal::Activate() {
    Goal::Activate();
    // Overwrites any value left by an earlier step, so a ruckus always starts from the full 10.
    agent->goalDetails->goalTimer = kRuckusTime;
    gc->audioHandler->Play(agent, "AgentRuckus");
}

void GoalRuckusReal::Process() {
    Goal::Process();
    // The work runs before the timer is tested, so it happens at least once even if the timer is
    // already spent.
    agent->goalDetails->RuckusReal();
    if (agent->goalDetails->goalTimer <= 0) {
        SetGoalState("Completed");
    }
}

void GoalRuckusReal::Terminate() {}

// Lockpick

void GoalLockpickDoor::Activate() {
    Goal::Activate();
    // The order matters: walk to the spot, face the door, then pick. The working step measures its
    // reach from this same assignedPos.
    plan::pathTo(*this, agent->assignedPos);
    plan::rotateToObject(*this, agent->assignedObject);
    plan::add(*this, makeShared<GoalLockpickDoorReal>());
}

void GoalLockpickDoor::Process() {
    plan::run(*this);
}

void GoalLockpickDoor::Terminate() {
    plan::dropAll(*this);
}

void GoalLockpickDoorReal::Activate() {
    Goal::Activate();
    resetTimers(*agent);
}

void GoalLockpickDoorReal::Process() {
    Goal::Process();
    agent->goalDetails->LockpickDoorReal();
    // Only x and y count. An agent pushed to 1.5 from the spot fails here, after this pass's work
    // has already been done.
    if (distance(agent->curPosition, agent->assignedPos.xy()) > kOperatingReach) {
        SetGoalState("Failed");
        stopOperating(agent);
    }
}

void GoalLockpickDoorReal::Terminate() {
    // Covers the endings that don't pass through the distance check, so the sound and the flag
    // don't outlast the step.
    stopOperating(agent);
}

// Hack

void GoalHackSomething::Activate() {
    Goal::Activate();
    // No walk is planned: the agent hacks from where it stands.
    plan::add(*this, makeShared<GoalHackSomethingReal>());
}

void GoalHackSomething::Process() {
    plan::run(*this);
}

void GoalHackSomething::Terminate() {
    plan::dropAll(*this);
}

void GoalHackSomethingReal::Activate() {
    Goal::Activate();
    resetTimers(*agent);
}

void GoalHackSomethingReal::Process() {
    Goal::Process();
    // goalTimer is zero after Activate, so this call has to raise it on the first pass for the
    // step to stay open past the check below.
    agent->goalDetails->HackSomethingReal();
    if (agent->goalDetails->goalTimer > 0) {
        return;
    }
    // Without an employer there is nobody to wait for, and leaveEmployer keeps the value it had.
    const Ref<Agent> employer = agent->employer;
    if (!employer) {
        SetGoalState("Completed");
        return;
    }
    // True while the employer is interacting with an object. Once seen, it sets leaveEmployer for
    // good, because nothing here clears the flag.
    const bool menuOpen = employer->interactionHelper && employer->interactionHelper->interactionObject;
    if (menuOpen) {
        leaveEmployer = true;
    }
    // An employer who isn't the local player is not waited for: the step completes at once and the
    // agent is released. A local employer holds the step open while the menu is up. Say the menu
    // is open when the timer reaches 0: leaveEmployer turns true and the state stays as it is; on
    // a later pass the menu is closed, the step completes and Terminate releases the agent. If the
    // menu was never open, the agent stays hired.
    if (!employer->localPlayer) {
        leaveEmployer = true;
        SetGoalState("Completed");
    } else if (!menuOpen) {
        SetGoalState("Completed");
    }
}

void GoalHackSomethingReal::Terminate() {
    if (leaveEmployer) {
        // The job's name and its code are two fields and must change together. Both are set before
        // the release.
        agent->job = "Follow";
        agent->jobCode = jobType::Follow;
        releaseAfterTask(agent);
    }
    agent->goalDetails->goalTimer2 = 0;
    stopOperating(agent);
}

// A bodyguarded agent's errand

void GoalBodyguardedDesire::Activate() {
    Goal::Activate();
    // The walk's kind decides which step name Process may cut later: PathToObject, PathToAgent or
    // PathTo.
    if (agent->assignedObject) {
        plan::pathToObject(*this, agent->assignedObject);
    } else if (agent->assignedAgent) {
        plan::pathToAgent(*this, agent->assignedAgent);
    } else {
        plan::pathTo(*this, agent->assignedPos);
    }
    // Both arms are converted to the same Ref type because a conditional needs one common type.
    // With neither target set, the reference passed is empty.
    plan::rotateToObject(*this, agent->assignedAgent ? Ref<PlayfieldObject>(agent->assignedAgent)
                                                     : Ref<PlayfieldObject>(agent->assignedObject));
    plan::add(*this, makeShared<GoalBodyguardedDesireReal>());
    // Holds for the whole errand; Terminate sets it back to Normal.
    agent->SetTraversable("AttackFlee");
}

void GoalBodyguardedDesire::Process() {
    plan::run(*this);
    // The checks below apply only during the walk. Once pathing is no longer 1, the working step
    // goes on without them.
    if (agent->pathing != 1) {
        return;
    }
    if (const Ref<Agent> target = agent->assignedAgent) {
        // The errand is dropped if either the employer or the agent itself has turned on the
        // target, or if the target is dead. With no employer, only the last two count.
        const bool employerTurned = agent->employer && turnedAway(agent->employer->relationships->GetRelCode(target));
        if (employerTurned || turnedAway(agent->relationships->GetRelCode(target)) || target->dead()) {
            // Distance alone isn't enough to stop: at 1.2 with a clear line of sight the walk is
            // cut and the agent turns to the target, but at 1.2 behind a wall it keeps walking.
            errandOff(*this);
        } else if (distance(agent->curPosition, target->curPosition) <= kAgentErrandReach &&
                   agent->movement->HasLOSPosition360(target->tr->position())) {
            plan::cutStep(*this, "PathToAgent");
            agent->movement->RotateToAgent(target);
        }
    } else if (const Ref<ObjectReal> object = agent->assignedObject) {
        // An object that still stands but no longer works ends the errand too.
        if (object->destroyed() || !object->functional()) {
            errandOff(*this);
        } else if (distance(agent->curPosition, object->tr->position().xy()) <= kObjectErrandReach &&
                   agent->movement->HasLOSPosition360(object->tr->position())) {
            plan::cutStep(*this, "PathToObject");
            agent->movement->RotateToObject(Ref<PlayfieldObject>(object));
        }
    } else if (distance(agent->curPosition, agent->assignedPos.xy()) <= kAgentErrandReach &&
               agent->movement->HasLOSPosition360(agent->assignedPos)) {
        plan::cutStep(*this, "PathTo");
        agent->movement->RotateToPosition(agent->assignedPos);
    }
}

void GoalBodyguardedDesire::Terminate() {
    plan::dropAll(*this);
    agent->SetTraversable("Normal");
}

void GoalBodyguardedDesireReal::Activate() {
    Goal::Activate();
    resetTimers(*agent);
}

void GoalBodyguardedDesireReal::Process() {
    Goal::Process();
    // Sets no goal state itself, unlike the ruckus and lockpick steps.
    agent->goalDetails->BodyguardedDesireReal();
}

void GoalBodyguardedDesireReal::Terminate() {
    stopOperating(agent);
}

// The comedian and the audience

void GoalJoke::Activate() {
    Goal::Activate();
    takePost(*this);
    // A comedian already at its post gets no steps at all and can start joking on the first pass
    // with pathing at 0.
    if (plan::away(*agent, agent->startingPosition()) > kPostReach) {
        plan::pathTo(*this, Vec3(agent->startingPosition()));
        plan::add(*this, makeShared<GoalIdle>());
    }
    agent->needsCurAngle = true;
    agent->curAngle = facing(*agent);
    resetTimers(*agent);
}

void GoalJoke::Process() {
    plan::run(*this);
    // No joke is told while the agent is still on its way or its path has failed.
    if (agent->pathing != 0) {
        return;
    }
    agent->agentActive = false;
    // Turns back whenever curAngle differs from the starting angle, so a comedian that was turned
    // away faces its audience's side again.
    if (agent->curAngle != static_cast<float>(agent->startingAngle)) {
        agent->movement->RotateToAngleTransform(static_cast<float>(agent->startingAngle));
    }
    agent->goalDetails->JokeReal();
}

void GoalJoke::Terminate() {
    plan::dropAll(*this);
    agent->needsCurAngle = false;
}

void GoalListenToJokeNPC::Activate() {
    Goal::Activate();
    takePost(*this);
    const bool away = plan::away(*agent, agent->startingPosition()) > kPostReach;
    if (away) {
        plan::pathTo(*this, Vec3(agent->startingPosition()));
    }
    // A sitter gets its step even when already in place; a standing listener gets an idle step
    // only after a walk.
    if (agent->sitAndListenToJoke) {
        plan::add(*this, makeShared<GoalSitReal>());
    } else if (away) {
        plan::add(*this, makeShared<GoalIdle>());
    }
    agent->needsCurAngle = true;
    agent->curAngle = facing(*agent);
    // Takes the first agent in list order that started in the same chunk and has Joke as its
    // default goal. A dead one is still stored and ends the search, but the listener's default
    // goal becomes WanderFar.
    for (int index = 0; index < gc->agentList.size(); ++index) {
        const Ref<Agent> other = gc->agentList[index];
        if (other && other->startingChunk() == agent->startingChunk() && other->defaultGoalCode == goalType::Joke) {
            agent->listeningToAgentsJokeNPC = other;
            if (other->dead()) {
                agent->SetDefaultGoal("WanderFar");
            }
            break;
        }
    }
}

void GoalListenToJokeNPC::Process() {
    plan::run(*this);
    if (agent->pathing == 0) {
        agent->agentActive = false;
        if (!agent->sitAndListenToJoke && agent->curAngle != static_cast<float>(agent->startingAngle)) {
            agent->movement->RotateToAngleTransform(static_cast<float>(agent->startingAngle));
        }
    }
    // Checked on every pass, since the comedian can die mid-show. Sitting listeners then stay
    // seated, standing ones wander off, and a listener that never found a comedian wanders off
    // either way.
    const Ref<Agent> comedian = agent->listeningToAgentsJokeNPC;
    if (!comedian) {
        agent->SetDefaultGoal("WanderFar");
    } else if (comedian->dead()) {
        agent->SetDefaultGoal(agent->sitAndListenToJoke ? "Sit" : "WanderFar");
    }
}

void GoalListenToJokeNPC::Terminate() {
    plan::dropAll(*this);
    agent->needsCurAngle = false;
    agent->listeningToAgentsJokeNPC = {};
}

}  // namespace gorvanth
