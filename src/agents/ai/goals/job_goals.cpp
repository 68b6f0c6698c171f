// A hired agent's job, the goals that keep an agent at its post (idle, dancing, seated, asleep), the holding goals,
// talking with a player and using an object once.
#include "agents/ai/goals/job_goals.h"

#include "agents/agent.h"
#include "agents/ai/goals/follow_goals.h"
#include "agents/ai/goals/goal_plan.h"
#include "agents/ai/goals/task_goals.h"
#include "agents/ai/pathfinding_ai.h"
#include "agents/body/state_indicator.h"
#include "agents/movement.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "engine/physics/rigid_body.h"
#include "level/spawner_main.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "world/objects/object_real.h"

namespace gorvanth {

namespace {

// Within this distance an agent counts as being at its post, so small shoves do not start a walk
// back.
constexpr float kPostReach = 0.2F;
constexpr float kSeatReach = 0.64F;
constexpr float kWaitForever = 9999999;
constexpr int kAttackHate = Consts::lotsOfHate;
constexpr float kDancingAngle = 270;
constexpr float kInteractLeash = 4;
constexpr float kStandardSightRange = Consts::lineOfSightRange;
constexpr float kStandardSightCone = Consts::lineOfSightCone;

float facing(const Agent& agent) {
    return agent.tr->rotation();
}

// Records the present angle, not the starting one, and flags it as needed. The goals that call
// this clear the flag in their Terminate.
void holdFacing(Agent& agent) {
    agent.needsCurAngle = true;
    agent.curAngle = facing(agent);
}

// Skips the turn when the recorded angle already matches, so a settled agent is not rotated again
// each tick.
void faceStartingAngle(Agent& agent) {
    if (agent.curAngle != static_cast<float>(agent.startingAngle)) {
        agent.movement->RotateToAngleTransform(static_cast<float>(agent.startingAngle));
    }
}

bool awayFromPost(const Agent& agent) {
    return plan::away(agent, agent.startingPosition()) > kPostReach;
}

void walkToPost(Goal& goal) {
    plan::pathTo(goal, Vec3(goal.agent->startingPosition()));
}

/// Puts the agent exactly on its post and stops its body.
void settleOnPost(Agent& agent) {
    agent.tr->setPositionXY(agent.startingPosition());
    if (agent.rb) {
        agent.rb->setVelocity({});
    }
}

// Measures from originalLocation with a wider margin than the post check: 0.5 units off is away
// from the post but still near enough to sit or sleep.
bool nearOriginalLocation(const Agent& agent) {
    return distance(agent.originalLocation.xy(), agent.tr->position().xy()) < kSeatReach;
}

// Jobs whose end starts a JobTransition. The five errands of isErrand are among them, so a new
// errand has to be added to both lists.
bool isTaskJob(std::string_view job) {
    return oneOf(
        job, {"Ruckus", "HackSomething", "LockpickDoor", "UseToilet", "GetSupplies", "GetDrugs", "GetDrink", "UseATM"});
}

bool isErrand(std::string_view job) {
    return oneOf(job, {"UseToilet", "GetSupplies", "GetDrugs", "GetDrink", "UseATM"});
}

/// The attacker and its target hate each other from now on.
void declareAttack(GoalDoJob& goal) {
    // Both directions are set, since each agent keeps its own relationships and one side's hatred
    // would not tell the other.
    Agent& agent = *goal.agent;
    const Ref<Agent> target = goal.assignedAgent;
    agent.relationships->SetRel(target, "Hateful");
    agent.relationships->SetRelHate(target, kAttackHate);
    const Shared<Relationship> record = agent.relationships->GetRelationship(target);
    logInfo("{}{}{}{}", "[关系变更] 设置对", target->objectName(), "的仇恨关系  当前关系为",
            record ? record->relType : "");
    target->relationships->SetRel(goal.agent, "Hateful");
    target->relationships->SetRelHate(goal.agent, kAttackHate);
}

// Hatred is declared before the path is queued. A target that stands for a dangerous object
// replaces the NoDoors traversal with one meant for such objects, and the path leads to that
// object's own agent.
void planAttack(GoalDoJob& goal) {
    declareAttack(goal);
    Agent& agent = *goal.agent;
    agent.SetTraversable("NoDoors");
    const Ref<Agent> target = goal.assignedAgent;
    if (target->objectAgent && target->assignedObjectReal && target->assignedObjectReal->dangerousAttackable) {
        agent.SetTraversable("AttackingDangerousObject");
        plan::pathToObject(goal, target->assignedObjectReal->objectAgent);
    } else {
        plan::pathToAgent(goal, target);
    }
}

// Turns the job's name into steps. An unknown name, or an Attack without an assigned agent, adds
// no step and leaves the plan empty.
void planJob(GoalDoJob& goal) {
    Agent& agent = *goal.agent;
    const std::string& job = goal.curJob;
    if (job == "Follow") {
        agent.SetTraversable("Normal");
        auto follow = makeShared<GoalFollow>();
        // The employer named by the goal comes first; the agent's current leader is the fallback.
        follow->followingAgent = goal.workingForAgent ? goal.workingForAgent : agent.following;
        plan::add(goal, follow);
    } else if (job == "Ruckus") {
        plan::add(goal, makeShared<GoalRuckus>());
    } else if (job == "LockpickDoor") {
        plan::add(goal, makeShared<GoalLockpickDoor>());
    } else if (job == "HackSomething") {
        plan::add(goal, makeShared<GoalHackSomething>());
    } else if (isErrand(job)) {
        plan::add(goal, makeShared<GoalBodyguardedDesire>());
    } else if (job == "GoHere") {
        if (agent.slaveOwners.size() > 0) {
            agent.SetTraversable("NoDoors");
        }
        plan::pathTo(goal, goal.assignedPos);
        // Keeps the plan from running out after arrival, so the agent holds the spot: 9999999
        // seconds is about 115 days.
        plan::pause(goal, kWaitForever);
    } else if (job == "Attack" && goal.assignedAgent) {
        planAttack(goal);
    }
}

}  // namespace

// The job of a hired agent

void GoalDoJob::Activate() {
    Goal::Activate();
    // During a transition the agent's job fields are left as they are, though the steps are still
    // planned.
    if (!agent->jobTransitioning) {
        agent->job = curJob;
        agent->jobCode = curJobCode;
    }
    planJob(*this);
}

void GoalDoJob::Process() {
    plan::run(*this);
    // No path was found for a job that depends on reaching a place, so the plan and all four job
    // fields are cleared and the agent says so. With the job now empty, Terminate can fall back to
    // Follow.
    if (agent->pathing == 2 && oneOf(curJob, {"Attack", "Ruckus", "GoHere"})) {
        plan::dropAll(*this);
        agent->job = "";
        agent->jobBig = "";
        agent->jobCode = jobType::None;
        agent->jobBigCode = jobType::None;
        agent->SayDialogue("CantPath");
        // For a target that stands for an object, the agent's own hatred from declareAttack is
        // taken back along with the job.
        if (assignedAgent && assignedAgent->objectAgent) {
            agent->relationships->SetRel(assignedAgent, "Neutral");
            agent->relationships->SetRelHate(assignedAgent, 0);
        }
        return;
    }
    // A zero vector means unset for both positions. If the final destination was cleared while the
    // job still has a place to go, it is set again, unless a door is what blocks the agent.
    if (assignedPos != Vec3{} && !agent->blockedByDoor && agent->finalDestPosition == Vec3{}) {
        agent->SetFinalDestPosition(assignedPos);
    }
}

void GoalDoJob::Terminate() {
    logInfo("{}{}", "[状态终止] ", agent->objectName());
    plan::dropAll(*this);
    if (isTaskJob(curJob)) {
        agent->start(agent->JobTransition(), "JobTransition");
    }
    // An agent with a leader and an empty job goes back to following. One whose job is still, say,
    // GoHere has it cleared first.
    if (agent->following && agent->job.empty()) {
        agent->job = "Follow";
        agent->jobCode = jobType::Follow;
    } else {
        agent->job = "";
        agent->jobCode = jobType::None;
    }
    if (curJob == "Attack" && agent->curTraversable != "Normal") {
        agent->SetTraversable("Normal");
    }
}

// At the post

void GoalIdle::Activate() {
    Goal::Activate();
    baseGoal = true;
    agent->SetTraversable("Normal");
    // Prisoners and escapees are not sent back to their starting position, and Process does not
    // turn them to the starting angle either.
    if (agent->prisoner == 0 && agent->prisonEscape == 0 && awayFromPost(*agent)) {
        walkToPost(*this);
    }
    holdFacing(*agent);
}

void GoalIdle::Process() {
    plan::run(*this);
    // The agent is marked inactive only while it stands, so the walk back to the post is not cut
    // short.
    if (agent->pathing == 0) {
        agent->agentActive = false;
        if (agent->prisoner == 0 && agent->prisonEscape == 0) {
            faceStartingAngle(*agent);
        }
    }
    if (gc->justEndedLockdown) {
        SetGoalState("Completed");
    }
}

void GoalIdle::Terminate() {
    plan::dropAll(*this);
    agent->needsCurAngle = false;
}

void GoalDance::Activate() {
    Goal::Activate();
    baseGoal = true;
    plan::usualTraversal(*agent);
    if (awayFromPost(*agent)) {
        walkToPost(*this);
        // Idle follows the walk in the plan, and it also heads for the post if the agent is still
        // away from it.
        plan::add(*this, makeShared<GoalIdle>());
    }
    holdFacing(*agent);
}

void GoalDance::Process() {
    plan::run(*this);
    // Dancing stops for as long as the agent is on the move and resumes below once pathing returns
    // to 0.
    if (agent->pathing != 0) {
        if (agent->dancing()) {
            agent->setDancing(false);
        }
        return;
    }
    agent->agentActive = false;
    if (agent->curAngle != kDancingAngle) {
        agent->movement->RotateToAngleTransform(kDancingAngle);
    }
    if (!agent->dancing()) {
        agent->setDancing(true);
    }
}

void GoalDance::Terminate() {
    plan::dropAll(*this);
    agent->needsCurAngle = false;
    // A dead agent's dancing state is left untouched.
    if (!agent->dead() && agent->dancing()) {
        agent->setDancing(false);
    }
}

void GoalSit::Activate() {
    Goal::Activate();
    agent->SetTraversable("Normal");
    if (awayFromPost(*agent)) {
        walkToPost(*this);
    }
    // The seated step must come after the walk, because it checks the distance when it activates
    // and sits only near the original location.
    plan::add(*this, makeShared<GoalSitReal>());
}

void GoalSit::Process() {
    plan::run(*this);
}

void GoalSit::Terminate() {
    plan::dropAll(*this);
}

void GoalSitReal::Activate() {
    Goal::Activate();
    // Too far from the seat, the agent is set to not sitting and is neither moved nor turned, so
    // it does not jump across the map to its post.
    if (!nearOriginalLocation(*agent)) {
        if (!agent->dead()) {
            agent->oma->setSittingDir(0);
        }
        return;
    }
    holdFacing(*agent);
    settleOnPost(*agent);
    // Codes 1 to 4 name the seat's direction and 0 means not seated. A starting direction outside
    // these four sets no code.
    constexpr std::pair<std::string_view, int> kSittingDirs[] = {{"N", 1}, {"S", 2}, {"E", 3}, {"W", 4}};
    for (const auto& [dir, code] : kSittingDirs) {
        if (agent->startingDir == dir) {
            agent->oma->setSittingDir(code);
        }
    }
}

void GoalSitReal::Process() {
    Goal::Process();
    // Turns the sitter back when its recorded angle differs from the starting one, but not during
    // a walk.
    if (agent->pathing == 0 && agent->curAngle != static_cast<float>(agent->startingAngle)) {
        agent->movement->RotateToAngleTransform(static_cast<float>(agent->startingAngle));
        agent->agentActive = false;
    }
    if (gc->justEndedLockdown) {
        SetGoalState("Completed");
    }
}

void GoalSitReal::Terminate() {
    if (!agent->dead()) {
        agent->oma->setSittingDir(0);
    }
    agent->needsCurAngle = false;
}

void GoalSleep::Activate() {
    Goal::Activate();
    agent->SetTraversable("Normal");
    if (awayFromPost(*agent)) {
        walkToPost(*this);
    }
    // Sleeping is a separate step so that sight is kept during the walk and lost on arrival.
    plan::add(*this, makeShared<GoalSleepReal>());
}

void GoalSleep::Process() {
    plan::run(*this);
}

void GoalSleep::Terminate() {
    plan::dropAll(*this);
    // The indicator is cleared only if it still shows Sleep, so one that has replaced it in the
    // meantime stays.
    if (agent->stateIndicator && agent->stateIndicator->curAnim == "Sleep") {
        gc->spawnerMain->SpawnStateIndicator(agent, "NoAnim");
    }
}

void GoalSleepReal::Activate() {
    Goal::Activate();
    // Zero range and cone leave the sleeper without sight until Terminate restores the standard
    // values.
    agent->LOSRange = 0;
    agent->LOSCone = 0;
    gc->spawnerMain->SpawnStateIndicator(agent, "Sleep");
    holdFacing(*agent);
    settleOnPost(*agent);
}

void GoalSleepReal::Process() {
    Goal::Process();
    // An agent pushed 0.64 units or more from its original location is neither turned nor put back
    // to sleep.
    if (!nearOriginalLocation(*agent)) {
        return;
    }
    if (agent->pathing == 0 && agent->curAngle != static_cast<float>(agent->startingAngle)) {
        agent->movement->RotateToAngleTransform(static_cast<float>(agent->startingAngle));
        agent->agentActive = false;
    }
    if (!agent->sleeping()) {
        agent->setSleeping(true);
    }
}

void GoalSleepReal::Terminate() {
    agent->LOSRange = kStandardSightRange;
    agent->LOSCone = kStandardSightCone;
    // Wakes the agent however the goal ends, so the sleeping state does not outlast it.
    if (agent->sleeping()) {
        agent->setSleeping(false);
    }
    agent->needsCurAngle = false;
}

// Holding still

void GoalDoNothing::Activate() {
    Goal::Activate();
}

// Still runs its plan, so steps added to this goal are carried out; GoalCinematic runs the base
// Process alone.
void GoalDoNothing::Process() {
    plan::run(*this);
}

void GoalDoNothing::Terminate() {
    plan::dropAll(*this);
}

void GoalCinematic::Activate() {
    Goal::Activate();
}

void GoalCinematic::Process() {
    Goal::Process();
}

void GoalCinematic::Terminate() {}

// Talking with a player

void GoalInteract::Activate() {
    Goal::Activate();
}

void GoalInteract::Process() {
    Goal::Process();
    if (!interactingAgent) {
        return;
    }
    agent->movement->RotateToObject(interactingAgent);
    // The leash is enforced on the server for players who are not local to it, and only while this
    // agent still has that player as its partner. At 4.5 units the talk ends, at exactly 4 it goes
    // on.
    if (gc->multiplayerMode && gc->serverPlayer && !interactingAgent->localPlayer &&
        agent->interactingAgent == interactingAgent &&
        distance(agent->curPosition, interactingAgent->curPosition) > kInteractLeash) {
        // The remote player is told first, then the agent's own side of the talk is closed.
        interactingAgent->objectMult->RpcStopInteract();
        agent->StopInteraction();
    }
}

void GoalInteract::Terminate() {
    agent->pathfindingAI->DoMustChangeDirection();
}

// Using an object once

void GoalUseObject::Activate() {
    Goal::Activate();
}

void GoalUseObject::Process() {
    Goal::Process();
    // The goal completes in its first tick even without an object, so it cannot stall the plan it
    // belongs to.
    if (objectReal) {
        objectReal->NPCUseObject(agent, extraObject);
    }
    SetGoalState("Completed");
}

void GoalUseObject::Terminate() {}

}  // namespace gorvanth
