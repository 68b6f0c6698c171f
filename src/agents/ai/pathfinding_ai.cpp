// Path following: a path to wherever the goals send the agent, and the push along its waypoints.
#include "agents/ai/pathfinding_ai.h"

#include "agents/agent.h"
#include "agents/ai/brain.h"
#include "agents/ai/goal.h"
#include "agents/combat.h"
#include "agents/interactions/agent_interactions.h"
#include "agents/movement.h"
#include "core/game_controller.h"
#include "engine/paths/path_finder.h"
#include "engine/paths/path_grid.h"
#include "engine/paths/seeker.h"
#include "engine/physics/rigid_body.h"
#include "level/streaming/path_streaming.h"
#include "net/object_mult_agent.h"
#include "weapons/melee.h"
#include "world/objects/object_real.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {

namespace {

// Compared with lengthSquared(), so it must stay a square. kEndReach is the same radius of 0.32 as
// a plain distance, so the two cannot be swapped.
constexpr float kWaypointReach = 0.1024F;  // 0.32 squared
constexpr float kEndReach = 0.32F;
constexpr float kDoorPatience = 10;
constexpr float kTurnRate = 10;
constexpr float kMatchSpeedDistance = 2.56F;
constexpr float kChargeJumpSpeed = 54;
constexpr float kConfusedMin = 1;
constexpr float kConfusedMax = 2.5F;
// Start value of the nearest-grid search; a grid has to be closer than this to be chosen at all.
constexpr float kNoGraph = 99999;

bool mindControlled(const Agent& agent) {
    return agent.oma && agent.oma->mindControlled();
}

bool agentDead(const Agent& agent) {
    return agent.dead();
}

/// Paths in the moving grids of the streaming world ask for the grid nearest to the agent.
bool usesStreamingGrid() {
    // The streaming case needs all three flags, while local co-op is enough by itself.
    return (gc->streamingWorld && gc->multiplayerMode && gc->serverPlayer) || gc->localCoop();
}

/// On a client only some agents are steered here; the server steers the rest.
bool steersHere(const Agent& agent) {
    return gc->serverPlayer || agent.combat->clientBattle || gc->clientControlling || agent.clientOutOfControl;
}

/// Walks at half speed while it goes about its business at leisure.
bool strolls(const Agent& agent) {
    switch (agent.mostRecentGoalCode) {
        case goalType::Patrol:
        case goalType::Wander:
            return !agent.runBackToPosition;
        // Running back to its post makes a curious agent hurry only if it has an owner or guards
        // the mayor; with ownerID 0 and no mayor to guard it still strolls.
        case goalType::CuriousObject:
            return !agent.runBackToPosition || (agent.ownerID <= 0 && !agent.guardingMayor);
        case goalType::WanderInOwnedProperty:
        case goalType::GetElectionResults:
            return true;
        case goalType::WanderFar:
            return !agent.warZoneAgent;
        default:
            return false;
    }
}

// Overrides strolling. alwaysRun and enraged count in every case, but tempRun is ignored during a
// patrol with no return under way, and for a zombified agent without an employer.
bool hurries(const Agent& agent) {
    const bool patrolAtEase =
        agent.mostRecentGoalCode == goalType::Patrol && !agent.runBackToPosition && !agent.goBackToPosition;
    const bool tempRunCounts = agent.tempRun && !patrolAtEase && !(agent.zombified && !agent.hasEmployer);
    return agent.alwaysRun || agent.enraged || tempRunCounts;
}

// A follower closer than 2.56 takes the leader's current speed if the leader's speedMax is the
// lower one, so it does not run into him; farther off it uses its own speed to catch up. Any other
// walk is halved when strolls() holds and hurries() does not, so a speed of 3 becomes 1.5.
float walkingSpeed(Agent& agent) {
    const Ref<Agent> leader = agent.following;
    if (agent.mostRecentGoalCode == goalType::Follow && agent.hasFollowing && leader) {
        if (distance(agent.curPosition, leader->curPosition) < kMatchSpeedDistance) {
            return leader->speedMax < agent.speedMax ? leader->GetCurSpeed() : agent.GetCurSpeed();
        }
        return agent.GetCurSpeed();
    }
    const float speed = agent.GetCurSpeed();
    return strolls(agent) && !hurries(agent) ? speed / 2 : speed;
}

}  // namespace

// Life cycle

void PathfindingAI::onCreate() {
    agent = get<Agent>();
    seeker = get<Seeker>();
    rb = get<RigidBody>();
    tr = node();
    waypointDist = kWaypointReach;
    path = {};
    pathNull = true;
    targetPosition = {};
    rePath = false;
}

void PathfindingAI::RecycleStart() {
    if (!seeker) {
        seeker = get<Seeker>();
    }
}

// Clears the state of the last walk but keeps the links and waypointDist. findingCourierPath has
// to be reset too, because while it is set UpdateTargetPosition returns at once and the agent
// would get no path of its own.
void PathfindingAI::RevertAllVars() {
    targetPosition = {};
    myPosition = {};
    confusedDir = {};
    rePath = false;
    hasPath = false;
    findingCourierPath = false;
    path = {};
    pathNull = true;
    confusedDirTime = 0;
    currentWaypoint = 0;
    stopAllRoutines();
}

void PathfindingAI::DoMustChangeDirection() {}

// Asking for paths

void PathfindingAI::UpdateTargetPosition() {
    // The seeker serves one request at a time, and a courier measurement uses the same one.
    // Returning here leaves newTargetPosition and rePath as they are, so a request made while the
    // seeker is busy or the grids are scanned waits for a later call.
    const Ref<PathFinder> finder = PathFinder::active();
    if (!agent->brain->active || findingCourierPath || !seeker || !seeker->isActiveAndEnabled() || !finder ||
        finder->isScanning() || !seeker->isDone()) {
        return;
    }
    Agent& self = *agent;
    const Vec2 start = tr->position().xy();
    if (self.hasFinalDestPosition || self.hasFinalDestObject) {
        // Must come before the test below, which would otherwise return because the destination
        // itself has not changed.
        if (slidOffTheEnd()) {
            rePath = true;
        }
        if (!self.newTargetPosition && !rePath) {
            self.newTargetPosition = false;
            rePath = false;
            return;
        }
        self.SetSimpleSmoothModifier();
        // A fixed position wins over an object when both are set. The object's position is read at
        // the time of the request, so a moving target needs a new request to be followed.
        targetPosition =
            self.hasFinalDestPosition ? self.finalDestPosition : Vec3{self.finalDestObject->node()->position().xy(), 0};
    } else {
        // Without a destination the old path goes as well. The zero targetPosition also keeps
        // slidOffTheEnd from asking for a path back to the former target.
        path = {};
        pathNull = true;
        targetPosition = {};
        rePath = false;
        return;
    }
    // The request counts as answered from here on; EndOfPath raises the flag again if the path
    // turns out to stop short.
    self.newTargetPosition = false;
    const Ref<PathfindingAI> self2 = this;
    // The answer may come after this call has returned, so the callback tests its reference before
    // using it.
    const auto done = [self2](Shared<Path> found) {
        if (self2) {
            self2->OnPathComplete(found);
        }
    };
    if (usesStreamingGrid()) {
        seeker->startPath(start, targetPosition.xy(), done, GetNavGraphStreaming());
    } else {
        seeker->startPath(start, targetPosition.xy(), done);
    }
    rePath = false;
}

/// A path ends once the walker comes within reach of its last waypoint, but a walker that keeps sliding, as a skater
/// on ice does, may come to rest far from it with its walk still open; without a new path it would stand there for
/// good.
bool PathfindingAI::slidOffTheEnd() const {
    // pathing 1 means the walk is still open, and pathNull that no path is left to follow. At rest
    // 1.5 from the target this holds and a new path is asked for; at 0.3 it does not. A zero
    // target counts as none.
    return agent->pathing == 1 && pathNull && targetPosition != Vec3{} &&
           distance(tr->position().xy(), targetPosition.xy()) > kEndReach;
}

void PathfindingAI::OnPathComplete(Shared<Path> newPath) {
    // The old path object stays in place on an error, so pathNull is what stops the following.
    // With pathing at 2, slidOffTheEnd does not hold either, as it wants 1.
    if (newPath->error) {
        pathNull = true;
        agent->pathing = 2;
        agent->movement->PathStop();
        return;
    }
    path = newPath;
    pathNull = false;
    currentWaypoint = 0;
}

// gridGraphList and graphMaskList run in parallel: the first gives the grid's number, the second
// its mask at the same index. With grids {4, 7} and grid 7 nearer, the index is 1 and
// graphMaskList[1] is returned, not a mask worked out from 7. Without a finder, a usable grid or a
// matching mask, all grids are allowed.
std::uint32_t PathfindingAI::GetNavGraphStreaming() {
    const Ref<PathFinder> finder = PathFinder::active();
    const Ref<PathStreaming> streaming = gc->pathStreaming;
    if (!finder || !streaming) {
        return kAllGrids;
    }
    float best = kNoGraph;
    int chosen = -1;
    for (int index = 0; index < streaming->gridGraphList.size(); ++index) {
        const int gridNumber = streaming->gridGraphList[index];
        if (gridNumber < 0 || gridNumber >= finder->gridCount() || !finder->grid(gridNumber)) {
            continue;
        }
        const float away = distance(finder->grid(gridNumber)->center(), tr->position().xy());
        if (away < best) {
            best = away;
            chosen = index;
        }
    }
    if (chosen < 0 || chosen >= streaming->graphMaskList.size()) {
        return kAllGrids;
    }
    return static_cast<std::uint32_t>(streaming->graphMaskList[chosen]);
}

// The courier's question: how far is it to walk?

void PathfindingAI::FindPathDist(Vec3 myPos, Ref<Agent> otherAgent, std::string specialFindDist, int myEffectTime,
                                 bool myBrokenPackage) {
    // Keeps UpdateTargetPosition off the seeker until the answer is in. The arguments are stored
    // in fields because the callback receives nothing but the path, so there is room for one
    // measurement at a time.
    findingCourierPath = true;
    pathDistAgent = otherAgent;
    curSpecialFindDist = std::move(specialFindDist);
    effectTime = myEffectTime;
    brokenPackage = myBrokenPackage;
    curMyPos = myPos;
    agent->SetTraversable("AttackFlee");
    const Ref<PathfindingAI> self = this;
    const auto done = [self](Shared<Path> found) {
        if (self) {
            self->OnPathCompleteFindDist(found);
        }
    };
    if (usesStreamingGrid()) {
        seeker->startPath(tr->position().xy(), myPos.xy(), done, GetNavGraphStreaming());
    } else {
        seeker->startPath(tr->position().xy(), myPos.xy(), done);
    }
}

void PathfindingAI::OnPathCompleteFindDist(Shared<Path> newPath) {
    float walk = 0;
    if (newPath->error) {
        logError("OnPathCompleteFindDist Error");
        // With no path the straight line to the target stands in for the walk, so the courier
        // still gets a distance.
        walk = distance(tr->position().xy(), curMyPos.xy());
    } else {
        walk = newPath->length();
    }
    // For any other value of curSpecialFindDist the distance is dropped without a report.
    if (curSpecialFindDist == "AtDeliveryAgent" || curSpecialFindDist == "AtATM") {
        agent->agentInteractions->FoundCourierPackageDistance(walk, pathDistAgent, curSpecialFindDist == "AtATM",
                                                              effectTime, brokenPackage);
    }
    // Reached after an error and after an unknown request as well; left set, it would block the
    // agent's own paths.
    findingCourierPath = false;
}

// Every frame

void PathfindingAI::UpdatePathfindingAI() {
    Agent& self = *agent;
    // The wait is counted in seconds on the server, and past 10 the agent gives up on the door.
    if (gc->serverPlayer && self.isBlockedByDoor) {
        self.blockedByDoorTime += Time::deltaTime();
        if (self.blockedByDoorTime > kDoorPatience) {
            GiveUpOnDoor();
        }
    }
    if (!steersHere(self)) {
        return;
    }
    if (self.confused) {
        // The direction is picked here per frame and used in FixedUpdatePathfindingAI. Each pick
        // lasts between 1 and 2.5 seconds.
        confusedDirTime -= Time::deltaTime();
        if (confusedDirTime <= 0) {
            const float x = rng::range(-1.0F, 1.0F);
            const float y = rng::range(-1.0F, 1.0F);
            confusedDir = {x, y};
            confusedDirTime = rng::range(kConfusedMin, kConfusedMax);
        }
    }
    // hasPath is set by the physics step, so dir belongs to a walk in progress. The turn covers a
    // share of the remaining angle: a frame of 0.02 seconds passes 0.2, so it slows down as it
    // nears the heading.
    if (hasPath && !self.jumped && (self.onCamera || gc->multiplayerMode) && !self.turning && !mindControlled(self) &&
        rb) {
        const float facing = std::atan2(dir.y, dir.x) * kRadToDeg;
        rb->setRotation(lerpAngle(rb->rotation(), facing, Time::deltaTime() * kTurnRate));
    }
}

/// After too long at a door that will not open, the agent drops its plan and heads somewhere else.
void PathfindingAI::GiveUpOnDoor() {
    // Clearing both door fields lets the next physics step follow a path again instead of going to
    // StopOnPath.
    Agent& self = *agent;
    if (self.brain->Goals.size() > 0) {
        self.brain->RemoveAllSubgoals(self.brain->Goals[0]);
    }
    self.wanderFarDest = {gc->tileInfo->FindRandLocation(agent, false), 0};
    self.blockedByDoor = {};
    self.isBlockedByDoor = false;
}

// Every physics step

void PathfindingAI::FixedUpdatePathfindingAI() {
    Agent& self = *agent;
    if (!gc->loadComplete || !steersHere(self) || !self.brain->active || self.chargingForward) {
        return;
    }
    // The order matters: path is tested before its waypoints are read. An empty waypoint list also
    // stops here, which keeps count - 1 a valid index below.
    if (self.pathing == 0 || self.isBlockedByDoor || pathNull || self.dontWalkGang || !path ||
        path->waypoints.size() == 0) {
        StopOnPath();
        return;
    }
    hasPath = true;
    const int count = path->waypoints.size();
    if (currentWaypoint >= count) {
        currentWaypoint = count - 1;
    }
    if (currentWaypoint <= 1) {
        currentWaypoint = 0;
    }
    myPosition = tr->position();
    // Stops at the last waypoint, so the index stays in range; closing the walk is left to
    // EndOfPath. One step can pass several waypoints if they all lie within reach: a waypoint 0.3
    // away gives 0.09, below 0.1024, and is skipped.
    while (currentWaypoint < count - 1 &&
           (myPosition.xy() - path->waypoints[currentWaypoint].xy()).lengthSquared() < waypointDist) {
        ++currentWaypoint;
    }
    if (!self.dizzy && !mindControlled(self)) {
        self.walking = false;
    }
    // In the air the path has no say: the push uses the direction and speed stored by an earlier
    // walking step or by whatever started the jump.
    if (self.jumped) {
        rb->addForce(self.jumpDirection * self.jumpSpeed);
        return;
    }
    dir = (path->waypoints[currentWaypoint].xy() - myPosition.xy()).normalized();
    // A bouncy or dead agent, or one whose melee forbids moving, gets no push, yet the lines below
    // still mark it as walking and store its jump values.
    if (!self.bouncy && !agentDead(self) && (!self.melee || self.melee->canMove)) {
        if (self.confused) {
            // Replaces dir itself, so the facing and a later jump go the confused way too.
            dir = confusedDir;
        }
        rb->addForce(dir * walkingSpeed(self));
    }
    self.walking = true;
    // Stored on every walking step so that a jump begun before the next one carries on in the same
    // direction.
    self.jumpDirection = dir;
    if (self.chargingForward) {
        self.jumpSpeed = kChargeJumpSpeed;
    } else if (self.bouncy) {
        self.jumpSpeed = 0;
    } else {
        self.jumpSpeed = self.GetCurSpeed(true);
    }
    // Comes last because it may drop the path that the steps above read. It relies on myPosition
    // and currentWaypoint from this same step.
    EndOfPath(count);
}

// Called on each physics step without a usable path. Clearing hasPath also stops the turning in
// UpdatePathfindingAI. The walking flag is left alone for players and for agents that are
// fighting, dizzy or mind-controlled.
void PathfindingAI::StopOnPath() {
    Agent& self = *agent;
    hasPath = false;
    if (self.isPlayer == 0 && !self.inCombat && !self.dizzy && !mindControlled(self)) {
        self.walking = false;
    }
    if (!self.isBlockedByDoor) {
        return;
    }
    // While the door is known, the agent bumps into it again on each step. If the reference is
    // empty there is nothing to wait for, so the flag is dropped and walking can resume.
    if (self.blockedByDoor) {
        self.blockedByDoor->ObjectCollide(agent, false);
    } else {
        self.isBlockedByDoor = false;
    }
}

/// Near the last waypoint the path is done; if that was short of the target, the next tick asks again.
void PathfindingAI::EndOfPath(int count) {
    Agent& self = *agent;
    const Vec2 last = path->waypoints[count - 1].xy();
    // Both must hold: the last waypoint is the current one, and the agent is within 0.32 of it.
    if (currentWaypoint < count - 1 || distance(myPosition.xy(), last) >= kEndReach) {
        return;
    }
    // If the path ended 2 away from the target, newTargetPosition makes UpdateTargetPosition ask
    // again. A path that ends within 0.32 of the target counts as arrival.
    if (distance(myPosition.xy(), targetPosition.xy()) > kEndReach) {
        self.previousFinalDestPosition = targetPosition;
        self.newTargetPosition = true;
    }
    // pathing is not touched, so a walker that slides on from here can still be caught by
    // slidOffTheEnd.
    path = {};
    pathNull = true;
    if (!self.dizzy && !mindControlled(self)) {
        self.walking = false;
    }
}

}  // namespace gorvanth
