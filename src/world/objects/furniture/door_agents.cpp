// People at doors: who may walk through a closed door, who knocks instead, who closes a door behind them, and the two
// sensors that notice it all.
#include "agents/agent.h"
#include "agents/ai/brain.h"
#include "agents/ai/goal.h"
#include "agents/ai/noise.h"
#include "agents/movement.h"
#include "core/game_controller.h"
#include "engine/paths/path_area.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "level/chunk.h"
#include "level/spawner_main.h"
#include "net/object_mult_agent.h"
#include "weapons/fire.h"
#include "world/objects/furniture/door.h"
#include "world/objects/furniture/door_helper.h"
#include "world/objects/furniture/door_helper2.h"
#include "world/objects/furniture/door_steps.h"
#include "world/objects/object_sprite.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

// Exceeds both damage thresholds set in door_locks.cpp, 30 and 50, so a robot's touch passes the
// test in DamagedObject even at a hard door.
constexpr int kRobotDoorDamage = 300;
constexpr float kKnockPause = 0.2f;
constexpr float kBlockedTime = 0.01f;
constexpr float kSensorReachSmall = 0.12f;
constexpr float kSensorReach = 0.08f;
constexpr float kCloseDelay = 0.05f;
constexpr float kPassingNoise = 0.2f;
constexpr float kNorthStep = 0.26f;
constexpr float kSideStep = 0.14f;

/// Each peer moves through doors only those whom it simulates.
bool simulatedHere(Ref<Agent> agent) {
    if (!gc->multiplayerMode) {
        return true;
    }
    // The host answers for agents with isPlayer 0 and for its own player, a client for its own
    // player alone, so two peers don't both act on one contact.
    return gc->serverPlayer ? (agent->isPlayer == 0 || agent->localPlayer) : agent->localPlayer;
}

// An agent without a brain or without goals yields an empty name, which matches none of the goals
// the callers compare it with.
std::string firstGoal(Ref<Agent> agent) {
    if (!agent->brain || agent->brain->Goals.empty()) {
        return {};
    }
    return agent->brain->Goals[0]->goalName;
}

goalType firstGoalCode(Ref<Agent> agent) {
    if (!agent->brain || agent->brain->Goals.empty()) {
        return goalType::None;
    }
    return agent->brain->Goals[0]->goalCode;
}

// A detonator holds back everybody except an agent who is answering the door or whose most recent
// goal is FleeDanger. Both the locked and the unlocked path ask this.
bool detonatorStops(const Door& door, Ref<Agent> agent) {
    return door.hasDetonator() && !agent->answeringDoor && agent->mostRecentGoal != "FleeDanger";
}

bool mayOpenUnlocked(Door& door, Ref<Agent> agent) {
    // Entry is refused only if every one of these conditions holds, so a single exemption is
    // enough: a shared starting chunk, one of the two goals, a cleared door, rage, rioting,
    // zombification, or the door being in front of the agent.
    if (door.doorType() == "DoorNoEntry" && door.startingChunk() != agent->startingChunk() &&
        !oneOf(firstGoal(agent), {"DoJob", "GetElectionResults"}) && !door.noEntryCleared && !agent->enraged &&
        !agent->oma->rioter() && !agent->zombified && !door.DoorIsInFrontOfAgent(agent)) {
        return false;
    }
    // Patrolling agents leave unlocked doors shut, unless they are on the way back to their
    // position or started in a user-created chunk. ObjectCollide doesn't make them knock either.
    if (firstGoalCode(agent) == goalType::Patrol && !agent->runBackToPosition && !agent->goBackToPosition &&
        !(agent->startingChunkReal && agent->startingChunkReal->userCreated)) {
        return false;
    }
    return !detonatorStops(door, agent);
}

// Owner and starting chunk must both match before anything else counts. At a door with
// prisonObject 2, an agent with prisoner 2 then passes only while fleeing danger, and an agent
// with prisoner 0 only if the path tag is kLockedTag; a fallen prison wall lifts both conditions.
bool belongsTo(Door& door, Ref<Agent> agent) {
    if (agent->ownerID != door.owner() || agent->startingChunk() != door.startingChunk()) {
        return false;
    }
    if (door.prisonWallDown) {
        return true;
    }
    if (agent->prisoner == 0 && (door.prisonObject() == 0 ||
                                 (door.graphUpdateScene && door.graphUpdateScene->setTag == door_steps::kLockedTag))) {
        return true;
    }
    return door.prisonObject() > 0 && door.prisonObject() == agent->prisoner && agent->mostRecentGoal == "FleeDanger";
}

/// Whether the agent stands on this door's own first sensor; another door's sensor lets nobody through here.
bool standsOnSensor(Door& door, Ref<Agent> agent) {
    if (!door.doorHelper) {
        return false;
    }
    // Shrunk and diminutive agents get the wider circle, 0.12 against 0.08.
    const float reach = agent->shrunk || agent->diminutive ? kSensorReachSmall : kSensorReach;
    for (const Ref<Collider>& hit : physics::overlapCircle(agent->node()->position().xy(), reach)) {
        if (hit->node()->tag == "DoorHelper" && hit->node() == door.doorHelper->node()) {
            return true;
        }
    }
    return false;
}

// Works in two stages: first it looks for any ground to let the agent through, then the detonator,
// the door type and the tutorial level can each still veto it. A refusal here makes ObjectCollide
// try a knock.
bool mayOpenLocked(Door& door, Ref<Agent> agent) {
    bool may = false;
    const bool automatic = door.doorType() == "DoorAutomatic";
    const bool panic = door.doorType() == "DoorPanicRoom";
    // From indoors, a locked outside door lets out anyone who is no prisoner, whoever owns it.
    // Elsewhere, and at prison doors, ownership decides.
    if (door.outsideDoor && agent->prisoner == 0 && door.prisonDoor == 0 && !automatic &&
        gc->tileInfo->IsIndoors(agent->node()->position().xy())) {
        may = !panic || belongsTo(door, agent);
    } else {
        may = belongsTo(door, agent);
    }
    // Without a prison behind the door, standing on its front sensor is ground enough. Prison
    // doors skip this, or a prisoner could leave by stepping there.
    if (!may && door.prisonObject() == 0) {
        may = standsOnSensor(door, agent);
    }
    if (may && detonatorStops(door, agent)) {
        may = false;
    }
    return may && !automatic && !panic && gc->levelType != "Tutorial";
}

void openFor(Door& door, Ref<Agent> agent) {
    door.OpenDoor(agent);
    // While this runs, further contacts return early in ObjectCollide, so the same passage doesn't
    // open the door again.
    door.doorCooldown = door_steps::kCooldown;
    if (!door.doorHelper) {
        return;
    }
    const Vec3 sensor = door.doorHelper->node()->position();
    for (const Ref<Noise>& noise : gc->noiseList) {
        // Noises carry no link to their door, so those at this door are found by type and by a
        // position equal to the sensor's. Setting their time to 0 ends them now that the door is
        // open.
        if (noise->type == "DoorHelper" && noise->node()->position() == sensor) {
            noise->timeLeft = 0;
        }
    }
}

void knock(Door& door, Ref<Agent> agent) {
    if (agent->prisoner != 0 || door.prisonDoor > 0 || oneOf(door.doorType(), {"DoorAutomatic", "DoorPanicRoom"}) ||
        agent->jobCode == jobType::LockpickDoor) {
        return;
    }
    agent->justKnocked = kKnockPause;
    door.KnockOnDoor(agent);
    // Only the first knock halts the agent; later ones leave the blocking time as it was. With
    // pathing at 0, ObjectCollide ignores the agent unless it is in combat.
    if (!agent->isBlockedByDoor) {
        agent->pathing = 0;
        agent->movement->PathStop();
        agent->blockedByDoor = &door;
        agent->blockedByDoorTime = kBlockedTime;
        agent->isBlockedByDoor = true;
    }
}

// Picks the agents who shut a door behind them: unemployed, pathing, not fighting, and either the
// door's owner from its own chunk or somebody wandering in owned property or fleeing.
bool choosesToClose(const Door& door, Ref<Agent> agent) {
    if (agent->isPlayer != 0 || agent->pathing != 1 || !agent->job.empty() || agent->canWarn ||
        agent->mostRecentGoalCode == goalType::Battle || door.doorCooldown > 0 || !door.open() ||
        oneOf(door.extraVar, {9, 10})) {
        return false;
    }
    // An agent who still has line of sight to the door leaves it open.
    if (agent->movement->HasLOSPositionNormal(door.node()->position())) {
        return false;
    }
    const bool owner = agent->ownerID == door.owner() && agent->startingChunk() == door.startingChunk();
    return owner || oneOf(agent->mostRecentGoalCode, {goalType::WanderInOwnedProperty, goalType::Flee});
}

Routine CloseAttempt(Ref<DoorHelper2> sensor) {
    co_await seconds(kCloseDelay);
    const Ref<Door> door = sensor->door;
    // ObjectLateUpdate may have dropped the agent during the wait, for instance because it stepped
    // back into the doorway, so it is tested again here.
    if (sensor->tryToCloseDoorAgent && door) {
        // The cooldown is set even if the door turns out to be blocked, which keeps
        // ObjectLateUpdate from starting another attempt at once.
        door->doorCooldown = door_steps::kCooldown;
        if (!door->DoorBlocked(true)) {
            door->CloseDoor(sensor->tryToCloseDoorAgent);
        }
    }
    // The request ends whether or not the door closed. A new one needs another agent to leave the
    // front sensor.
    sensor->tryToCloseDoorAgent = nullptr;
    sensor->hasTryToCloseDoorAgent = false;
}

// Called from onCreate and again from RecycleAwake, so that a reused sensor starts with the same
// settings as a new one.
void setSensorVars(ObjectReal& sensor) {
    sensor.notRealObject = true;
    sensor.setInteractable(false);
    sensor.mouseable = false;
    sensor.bulletsCanPass = true;
    sensor.meleeCanPass = true;
    sensor.noInterest = true;
    sensor.noShadow = true;
    sensor.dontRecycleOrDestroy = true;
    const Vec2 tile{kTileSize, kTileSize};
    if (sensor.objectCollider && sensor.objectCollider->size() != tile) {
        sensor.objectCollider->setSize(tile);
    }
    if (sensor.objectHitbox) {
        sensor.objectHitbox->setSize({});
    }
}

/// The noise of somebody passing, unless it is the sensor owner's own, never-locked door.
void noteWalker(DoorHelper2& sensor, Ref<Agent> agent) {
    const Ref<Door> door = sensor.door;
    if (!door || !door->open() || agent->invisible || agent->ghost) {
        return;
    }
    // The first point picks the tile whose owner is compared, the second is where the noise
    // arises. For a door facing E with the agent at x 5.00 and the sensor at 5.10, they move to
    // 4.86 and 4.96; facing N moves only the first point, by 0.26 down.
    Vec2 first = agent->node()->position().xy();
    Vec2 second = sensor.node()->position().xy();
    const std::string& direction = door->direction();
    if (direction == "N") {
        first.y -= kNorthStep;
    } else if (direction == "S") {
        first.y += kNorthStep;
        second.y -= kNorthStep;
    } else {
        const float step = direction == "E" ? -kSideStep : kSideStep;
        first.x += step;
        second.x += step;
    }
    const bool ownersOwn = gc->tileInfo->GetTileData(first)->owner == sensor.owner() && !door->wasLocked();
    if (!ownersOwn && gc->serverPlayer) {
        gc->spawnerMain->SpawnNoise({second, 0}, kPassingNoise, agent, "");
    }
}

}  // namespace

// The order of the tests matters: robots break a closed door before fire, pathing or cooldown are
// looked at, and a burning door hands the contact to its fire and opens for nobody. Only then does
// the lock decide between opening, knocking and doing nothing.
void Door::ObjectCollide(Ref<PlayfieldObject> collidingObject, bool isTrigger) {
    ObjectReal::ObjectCollide(collidingObject, isTrigger);
    const Ref<Agent> agent = collidingObject.as<Agent>();
    if (!agent || !simulatedHere(agent)) {
        return;
    }
    if ((agent->killerRobot || agent->butlerBot) && !open()) {
        DamagedObject(agent, kRobotDoorDamage);
        return;
    }
    if (fire && !destroying) {
        fire->onTriggerEnter(agent->myCollider2D);
        return;
    }
    if (agent->bouncy || (agent->pathing <= 0 && !agent->inCombat)) {
        return;
    }
    // Players open doors by interacting, so contact counts for them only while they are out of
    // control.
    if (open() || doorCooldown > 0 || (agent->isPlayer != 0 && !agent->outOfControl)) {
        return;
    }
    if (!locked()) {
        if (mayOpenUnlocked(*this, agent)) {
            openFor(*this, agent);
        }
    } else if (mayOpenLocked(*this, agent)) {
        openFor(*this, agent);
    } else {
        knock(*this, agent);
    }
}

// Gives a walking agent who is still touching the door another try once the cooldown has run out,
// since no new contact would begin.
void Door::ObjectCollideStay(Ref<PlayfieldObject> collidingObject, bool isTrigger) {
    ObjectReal::ObjectCollideStay(collidingObject, isTrigger);
    const Ref<Agent> agent = collidingObject.as<Agent>();
    if (agent && agent->walking && doorCooldown <= 0) {
        ObjectCollide(collidingObject, isTrigger);
    }
}

// The sensor in front

void DoorHelper::onCreate() {
    ObjectReal::onCreate();
    setSensorVars(*this);
}

void DoorHelper::RecycleAwake() {
    ObjectReal::RecycleAwake();
    setSensorVars(*this);
}

void DoorHelper::RevertAllVars() {
    ObjectReal::RevertAllVars();
}

void DoorHelper::onTriggerExit(Ref<Collider> other) {
    ObjectReal::onTriggerExit(other);
    const Ref<Agent> agent = other->node()->tag == "Agent" ? other->get<Agent>() : Ref<Agent>();
    if (!agent || !gc->serverPlayer || !door || !door->doorHelper2 || !choosesToClose(*door, agent)) {
        return;
    }
    DoorHelper2& inner = *door->doorHelper2;
    // The first agent to leave keeps the request until it is settled; a later one only renews the
    // flag.
    if (!inner.tryToCloseDoorAgent) {
        inner.tryToCloseDoorAgent = agent;
    }
    inner.hasTryToCloseDoorAgent = true;
}

// The sensor in the doorway

void DoorHelper2::onCreate() {
    ObjectReal::onCreate();
    setSensorVars(*this);
    // Kept out of setSensorVars because DoorHelper shares that function and has no late update of
    // its own.
    hasLateUpdate = true;
}

void DoorHelper2::RecycleAwake() {
    ObjectReal::RecycleAwake();
    setSensorVars(*this);
    hasLateUpdate = true;
}

// Without this, a reused sensor would still list agents from its former doorway and might close
// its new door for one of them.
void DoorHelper2::RevertAllVars() {
    ObjectReal::RevertAllVars();
    tryToCloseDoorAgent = nullptr;
    hasTryToCloseDoorAgent = false;
    agentsOnDoorHelper.clear();
}

void DoorHelper2::onTriggerEnter(Ref<Collider> other) {
    ObjectReal::onTriggerEnter(other);
    const Ref<Agent> agent = other->node()->tag == "Agent" ? other->get<Agent>() : Ref<Agent>();
    if (!agent) {
        return;
    }
    agentsOnDoorHelper.addOnce(agent);
    noteWalker(*this, agent);
}

void DoorHelper2::onTriggerExit(Ref<Collider> other) {
    ObjectReal::onTriggerExit(other);
    if (const Ref<Agent> agent = other->node()->tag == "Agent" ? other->get<Agent>() : Ref<Agent>()) {
        agentsOnDoorHelper.remove(agent);
    }
}

// Settles who is in the doorway before any closing. During the cooldown it returns at once, and a
// pending request stays for later.
void DoorHelper2::ObjectLateUpdate() {
    ObjectReal::ObjectLateUpdate();
    if (!door || door->doorCooldown > 0) {
        return;
    }
    for (int i = 0; i < agentsOnDoorHelper.size(); ++i) {
        const Ref<Agent> agent = agentsOnDoorHelper[i];
        if (!agent) {
            continue;
        }
        if (agent->walking) {
            // A walker in the doorway counts as touching the door itself, and cancels the closing
            // so that the door doesn't shut on it.
            door->ObjectCollide(agent, false);
            hasTryToCloseDoorAgent = false;
        }
        // The closer is back in the doorway. Even if the flag stays set, CloseAttempt then finds
        // no agent and only clears the request.
        if (agent == tryToCloseDoorAgent) {
            tryToCloseDoorAgent = nullptr;
        }
    }
    if (hasTryToCloseDoorAgent) {
        start(CloseAttempt(this), "CloseAttempt");
    } else {
        tryToCloseDoorAgent = nullptr;
        hasTryToCloseDoorAgent = false;
    }
}

}  // namespace gorvanth
