// The everyday movement goals: wandering about, walking out of the level, patrolling and guarding a post.
#include "agents/ai/goals/wander_goals.h"

#include "agents/agent.h"
#include "agents/ai/goals/goal_plan.h"
#include "agents/ai/goals/job_goals.h"
#include "agents/ai/pathfinding_ai.h"
#include "agents/ai/patrol_point.h"
#include "agents/body/state_indicator.h"
#include "agents/movement.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "items/inv_database.h"
#include "level/elevator.h"
#include "level/spawner_main.h"
#include "net/object_mult.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {

namespace {

// Measured from the chosen spot; at 0.6 or nearer the wanderer counts as arrived.
constexpr float kWanderReach = 0.6F;
constexpr float kPatrolReach = 0.72F;
constexpr float kExitReach = 0.64F;
// The walk aims this far below the exit's own position, and kExitReach is measured from that
// lowered point.
constexpr float kExitBelow = 0.32F;
constexpr float kPostReach = 0.2F;
// Mates farther off than this still count as not gathered.
constexpr float kGangGathered = 1.92F;
constexpr float kWarZoneFromElevator = 30;
// Bounds the search, so a level with few distant spots can't loop forever.
constexpr int kWarZoneDraws = 10;
constexpr float kPatrolPause = 0.5F;

float wanderPause() {
    return rng::range(1.0F, 1.5F);
}

void stopMugging(Agent& agent) {
    // A value of -1 means no mugging is under way, so there is nothing to stop.
    if (agent.doingMugging != -1) {
        agent.relationships->StopMugging();
    }
}

bool isPolice(const Agent& agent) {
    // Matches by exact name. GoalWanderInOwnedProperty makes its own, narrower test for "Cop"
    // alone.
    return oneOf(agent.agentName(), {"Cop", "Cop2", "CopBot", "RobotPlayer"});
}

/// A plain wanderer's spot: cops pick theirs from the police finder.
Vec2 wanderSpot(const Ref<Agent>& agent) {
    if (isPolice(*agent) && !agent->retreatedIndoors) {
        // A guarding cop first asks for a spot with the flag set to true. An answer equal to its
        // own position counts as none found, and it falls back to the wider search.
        if (agent->guardingSomething) {
            const Vec2 inView = gc->tileInfo->FindWanderLocationCop(agent, true);
            if (inView != agent->curPosition) {
                return inView;
            }
        }
        return gc->tileInfo->FindWanderLocationCop(agent, false);
    }
    return gc->tileInfo->FindWanderLocation(agent, {.wanderInOwnedProperty = false});
}

/// The shared shape of the wanderers that stroll to one spot and maybe pause there.
void startWander(Goal& goal, Vec3& myPos, Vec2 spot, bool pauses) {
    // Kept in the goal because processWander measures arrival from it on later passes.
    myPos = Vec3(spot);
    plan::pathTo(goal, myPos);
    if (pauses) {
        plan::pause(goal, wanderPause());
    }
}

void processWander(Goal& goal, Vec3 myPos, bool dropOnRepath) {
    plan::run(goal);
    Agent& agent = *goal.agent;
    // Arrival is tested after the steps have run, so it sees this pass's state.
    if (plan::away(agent, myPos) <= kWanderReach) {
        plan::backHome(agent);
    }
    // A path result of 2 drops the plan for all four callers. The global repath request counts
    // only for GoalWander, the one caller that passes true.
    if (agent.pathing == 2 || (dropOnRepath && gc->wanderersNeedRepath)) {
        plan::dropAll(goal);
    }
}

/// The living members of the agent's gang, the agent itself left out.
List<Ref<Agent>> gangMates(const Ref<Agent>& agent) {
    List<Ref<Agent>> mates;
    // Gang 0 means no gang; without this check all agents outside gangs would count as mates of
    // one another.
    if (agent->gang == 0) {
        return mates;
    }
    for (int index = 0; index < gc->agentList.size(); ++index) {
        const Ref<Agent> other = gc->agentList[index];
        if (other && other != agent && other->gang == agent->gang && !other->dead()) {
            mates.add(other);
        }
    }
    return mates;
}

void shareWanderFarDest(const Ref<Agent>& agent, Vec3 destination) {
    // Living mates get the same destination, so those that start wandering later find it set and
    // walk to it instead of drawing their own.
    agent->wanderFarDest = destination;
    for (const Ref<Agent>& mate : gangMates(agent)) {
        mate->wanderFarDest = destination;
    }
}

/// A gang member waits while a mate that is on its way has not yet gathered.
bool waitForGang(const Ref<Agent>& agent) {
    // A zero destination stands for none. The two flags are gathered separately: one mate with a
    // destination standing 1 away and another without one standing 5 away are enough to make the
    // agent wait. With no living mates both stay false and it goes ahead.
    bool anyHeading = false;
    bool anyAway = false;
    for (const Ref<Agent>& mate : gangMates(agent)) {
        anyHeading = anyHeading || mate->wanderFarDest != Vec3{};
        anyAway = anyAway || distance(mate->curPosition, agent->curPosition) > kGangGathered;
    }
    return anyHeading && anyAway;
}

Vec2 warZoneSpot(const Ref<Agent>& agent) {
    // Soldiers keep away from the up elevator, other war zone agents from the down elevator.
    const Ref<Elevator> elevator = agent->agentName() == "Soldier" ? gc->elevatorUp : gc->elevatorDown;
    Vec2 spot;
    // Draws again while the spot is within 30 of the elevator. With draws at 12, 25 and 41 the
    // third is taken. If all ten are too near, the last one is used anyway, and without an
    // elevator the first draw stands.
    for (int draw = 0; draw < kWarZoneDraws; ++draw) {
        spot = gc->tileInfo->FindRandLocation(agent, false);
        if (!elevator || distance(spot, elevator->tr->position().xy()) > kWarZoneFromElevator) {
            break;
        }
    }
    return spot;
}

Vec2 farSpot(const Ref<Agent>& agent) {
    // Rage comes first: an enraged war zone agent doesn't keep its distance from the elevator.
    if (agent->enraged) {
        return gc->tileInfo->FindRandLocation(agent, true);
    }
    if (agent->warZoneAgent) {
        return warZoneSpot(agent);
    }
    return gc->tileInfo->FindRandLocation(agent, false);
}

float facing(const Agent& agent) {
    return agent.tr->rotation();
}

}  // namespace

// Around the starting place

void GoalWander::Activate() {
    Goal::Activate();
    // Traversal is set before the spot is chosen and the walk is planned.
    plan::usualTraversal(*agent);
    stopMugging(*agent);
    startWander(*this, myPos, wanderSpot(agent), true);
}

void GoalWander::Process() {
    processWander(*this, myPos, true);
}

void GoalWander::Terminate() {
    plan::dropAll(*this);
}

void GoalWanderInOwnedProperty::Activate() {
    Goal::Activate();
    plan::usualTraversal(*agent);
    stopMugging(*agent);
    // A cop that retreated indoors is treated like any other agent here and must stay inside the
    // property.
    const Vec2 spot =
        agent->agentName() == "Cop" && !agent->retreatedIndoors
            ? gc->tileInfo->FindWanderLocationCop(agent, false)
            : gc->tileInfo->FindWanderLocation(agent, {.mustStayIndoors = true, .wanderInOwnedProperty = true});
    startWander(*this, myPos, spot, true);
}

void GoalWanderInOwnedProperty::Process() {
    processWander(*this, myPos, false);
}

void GoalWanderInOwnedProperty::Terminate() {
    plan::dropAll(*this);
}

void GoalSwim::Activate() {
    Goal::Activate();
    plan::usualTraversal(*agent);
    // Swimmers and skaters plan no pause after the walk, unlike the two wanderers above.
    startWander(*this, myPos, gc->tileInfo->FindWanderLocation(agent, {.wanderInOwnedProperty = true}), false);
}

void GoalSwim::Process() {
    processWander(*this, myPos, false);
}

void GoalSwim::Terminate() {
    plan::dropAll(*this);
}

void GoalIceSkate::Activate() {
    Goal::Activate();
    plan::usualTraversal(*agent);
    const Vec2 spot = gc->tileInfo->FindWanderLocation(agent, {.mustStayIndoors = true, .wanderInOwnedProperty = true});
    startWander(*this, myPos, spot, false);
}

void GoalIceSkate::Process() {
    processWander(*this, myPos, false);
}

void GoalIceSkate::Terminate() {
    plan::dropAll(*this);
}

// Anywhere in the level, with the gang

void GoalWanderFar::Activate() {
    Goal::Activate();
    // Chosen anew at each activation, so an agent that has calmed down goes back to Normal.
    agent->SetTraversable(agent->enraged ? "AttackFlee" : "Normal");
    stopMugging(*agent);
    // A destination that is already set, perhaps by a mate, is kept. Only an agent without one may
    // wait for its gang or draw a new spot for all of them.
    if (agent->wanderFarDest == Vec3{}) {
        if (agent->gang != 0 && waitForGang(agent)) {
            // Returns with no walk or pause planned, so the agent stays put while the gang
            // gathers.
            return;
        }
        shareWanderFarDest(agent, Vec3(farSpot(agent)));
    }
    plan::pathTo(*this, agent->wanderFarDest);
    plan::pause(*this, wanderPause());
}

void GoalWanderFar::Process() {
    plan::run(*this);
    // Three triggers lead to a new destination: a failed path, the agent's own request and the
    // global one. The agent's request is cleared so that it counts once.
    if (agent->pathing == 2 || agent->wanderRepath || gc->wanderersNeedRepath) {
        agent->wanderRepath = false;
        plan::dropAll(*this);
        // The old steps are dropped first, because they still lead to the previous spot. The gang
        // moves on together, as the new one is shared too.
        shareWanderFarDest(agent, Vec3(gc->tileInfo->FindRandLocation(agent, agent->enraged)));
    }
}

void GoalWanderFar::Terminate() {
    plan::dropAll(*this);
}

// Out of the level

void GoalWalkToExit::Activate() {
    Goal::Activate();
    const Vec3 exit = myObject->tr->position();
    // With the exit at y 5, the agent heads for y 4.68.
    myFinalDestPosition = {exit.x, exit.y - kExitBelow, exit.z};
    agent->SetFinalDestPosition(myFinalDestPosition);
    agent->SetFinalDestObject(myObject);
    agent->pathing = 1;
    // Remembered so that Process can notice the moment the agent steps outside.
    startedIndoors = gc->tileInfo->IsIndoors(agent->curPosition);
    agent->SetTraversable(startedIndoors ? "AttackFlee" : "Normal");
}

void GoalWalkToExit::Process() {
    Goal::Process();
    // Runs once, on the first pass outdoors. The path was found under AttackFlee rules, so it has
    // to be searched again under Normal ones.
    if (startedIndoors && !gc->tileInfo->IsIndoors(agent->curPosition)) {
        agent->SetTraversable("Normal");
        startedIndoors = false;
        agent->pathfindingAI->rePath = true;
    }
    // Destination and object are set again on each pass, so a change made elsewhere doesn't divert
    // the walk for long.
    agent->SetFinalDestPosition(myFinalDestPosition);
    agent->SetFinalDestObject(myObject);
    // A 2 is left alone; overwriting it with 1 would hide the failed path from the check further
    // down.
    if (agent->pathing != 2) {
        agent->pathing = 1;
    }
    // Tested before the failure, so an agent within 0.64 of the goal point leaves even when its
    // path has just failed.
    if (plan::away(*agent, myFinalDestPosition) <= kExitReach) {
        SetGoalState("Completed");
        agent->ExitLevelNPC();
        // An escorted agent leaves with no ties: whom it follows, its employer, its owners and its
        // inventory are all cleared. The cleared owners are passed on through the player's
        // objectMult, so the list must be emptied before that call.
        if (escorting) {
            agent->SetFollowing({});
            agent->SetEmployer({});
            agent->slaveOwners = {};
            gc->playerAgent->objectMult->ChangeSlaveOwners(agent);
            agent->inventory->ClearInventory(true);
        }
    } else if (agent->pathing == 2) {
        SetGoalState("Failed");
    }
}

void GoalWalkToExit::Terminate() {
    // This goal steers the path follower directly instead of through plan steps, so it has to stop
    // the walk itself.
    agent->pathing = 0;
    agent->movement->PathStop();
    agent->SetTraversable("Normal");
}

// Along the patrol points

void GoalPatrol::Activate() {
    Goal::Activate();
    // The patrol point must be set before activation; it is read here without a check.
    plan::pathTo(*this, patrolPoint->tr->position());
    plan::pause(*this, kPatrolPause);
    agent->patrolPointInterest = patrolPointInterest;
    plan::usualTraversal(*agent);
}

void GoalPatrol::Process() {
    plan::run(*this);
    // Uses the same 0.72 as Terminate, so what counts as arrival here also moves the patrol on
    // there.
    if (patrolPoint && agent->movement->GetDistance(agent->tr, patrolPoint->tr) <= kPatrolReach) {
        plan::backHome(*agent);
    }
}

void GoalPatrol::Terminate() {
    plan::dropAll(*this);
    // The index moves on only if the point was reached. A patrol interrupted on the way keeps its
    // index, so it can take up the same point again.
    if (!patrolPoint || agent->movement->GetDistance(agent->tr, patrolPoint->tr) > kPatrolReach) {
        return;
    }
    // Points are numbered from 1 and wrap at both ends. With four points, going forward turns 4
    // into 5 and then 1; in reverse, 1 becomes 0 and then 4.
    if (agent->reversePatrol) {
        agent->curPatrolPoint -= 1;
        if (agent->curPatrolPoint <= 0) {
            agent->curPatrolPoint = agent->totalPatrolPoints;
        }
    } else {
        agent->curPatrolPoint += 1;
        if (agent->curPatrolPoint > agent->totalPatrolPoints) {
            agent->curPatrolPoint = 1;
        }
    }
}

// At a post

void GoalGuard::Activate() {
    Goal::Activate();
    baseGoal = true;
    plan::usualTraversal(*agent);
    // A guard already at its post gets no steps, and Process goes straight to holding its angle
    // once pathing is 0.
    if (plan::away(*agent, agent->startingPosition()) > kPostReach) {
        plan::pathTo(*this, Vec3(agent->startingPosition()));
        plan::add(*this, makeShared<GoalIdle>());
    }
    agent->needsCurAngle = true;
    agent->curAngle = facing(*agent);
    if (const Ref<StateIndicator> indicator = agent->stateIndicator) {
        // A guard back on duty gives up its search sign: the static one is replaced at once, while
        // the playing one is only flagged to change to no animation.
        if (indicator->curAnim == "SearchStatic") {
            gc->spawnerMain->SpawnStateIndicator(agent, "NoAnim");
        } else if (indicator->curAnim == "Search") {
            indicator->setSearchToNoAnim = true;
        }
    }
}

void GoalGuard::Process() {
    plan::run(*this);
    // Only a guard that has stopped walking is set inactive and turned back to its starting angle.
    if (agent->pathing == 0) {
        agent->agentActive = false;
        if (agent->curAngle != static_cast<float>(agent->startingAngle)) {
            agent->movement->RotateToAngleTransform(static_cast<float>(agent->startingAngle));
        }
    }
}

void GoalGuard::Terminate() {
    plan::dropAll(*this);
    agent->needsCurAngle = false;
}

// Pausing and turning steps

void GoalPause::Activate() {
    Goal::Activate();
    // Nothing in this goal lowers the value; Process only waits for it to run out.
    agent->pause = pauseTime;
}

void GoalPause::Process() {
    Goal::Process();
    if (agent->pause <= 0) {
        SetGoalState("Completed");
    }
}

void GoalPause::Terminate() {
    // Clears what is left when the step is cut short, so the pause doesn't carry over into the
    // next goal.
    agent->pause = 0;
}

void GoalRotate::Activate() {
    Goal::Activate();
}

void GoalRotate::Process() {
    Goal::Process();
    // One call and the step is done in the same pass; it doesn't wait for the angle to be reached.
    agent->movement->RotateToAngleTransform(rotateAngle);
    SetGoalState("Completed");
}

void GoalRotate::Terminate() {}

void GoalRotate180::Activate() {
    Goal::Activate();
    agent->needsCurAngle = true;
    // The angle is taken on activation, so the half turn is measured from where the agent faced at
    // the start.
    agent->curAngle = facing(*agent);
}

void GoalRotate180::Process() {
    Goal::Process();
    // From 90 this asks for -90, from 270 for 90. The result isn't brought back into the range 0
    // to 360.
    agent->movement->RotateToAngleTransform(agent->curAngle - 180);
    SetGoalState("Completed");
}

void GoalRotate180::Terminate() {
    agent->needsCurAngle = false;
}

void GoalRotateToObject::Activate() {
    Goal::Activate();
}

void GoalRotateToObject::Process() {
    Goal::Process();
    // With no object the step still completes, so an empty target doesn't hold up the steps after
    // it.
    if (playfieldObject) {
        agent->movement->RotateToObject(playfieldObject);
    }
    SetGoalState("Completed");
}

void GoalRotateToObject::Terminate() {}

void GoalRotateToPosition::Activate() {
    Goal::Activate();
}

void GoalRotateToPosition::Process() {
    Goal::Process();
    // Raised before the turn and lowered only in Terminate, so the flag outlasts the Process call
    // that completes the step.
    agent->turning = true;
    agent->movement->RotateToPosition(pos);
    SetGoalState("Completed");
}

void GoalRotateToPosition::Terminate() {
    agent->turning = false;
}

}  // namespace gorvanth
