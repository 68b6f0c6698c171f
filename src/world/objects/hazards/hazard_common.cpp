/*
 * Shared helpers for hazards that face one of four directions, carry danger and pathing helpers,
 * or slide. Direction letters are turned into steps, angles and box shapes, and the crossing tests
 * use the same letters to choose an axis. Other functions prepare the helper objects, pass pooling
 * calls on to them, and change the penalties and tags of path regions. Separate tests settle which
 * machine decides a hit or an event in multiplayer. The functions keep no state of their own; they
 * work on the objects passed in and on gc.
 */
#include "world/objects/hazards/hazard_common.h"

#include <cmath>

#include "agents/agent.h"
#include "agents/ai/danger.h"
#include "agents/ai/pathfinding_ai.h"
#include "agents/body/agent_collider_box.h"
#include "core/game_controller.h"
#include "core/layers.h"
#include "effects/status_effects.h"
#include "engine/paths/path_area.h"
#include "engine/physics/collider.h"
#include "level/spawner_main.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"
#include "world/tiles/tile_info.h"

namespace gorvanth::hazards {

Vec2 stepOf(std::string_view direction) {
    if (direction == "N") {
        return {0, 1};
    }
    if (direction == "S") {
        return {0, -1};
    }
    if (direction == "E") {
        return {1, 0};
    }
    if (direction == "W") {
        return {-1, 0};
    }
    return {};
}

// An unknown direction comes back unchanged, so a caller can't take a changed result for granted.
std::string opposite(std::string_view direction) {
    if (direction == "N") {
        return "S";
    }
    if (direction == "S") {
        return "N";
    }
    if (direction == "E") {
        return "W";
    }
    if (direction == "W") {
        return "E";
    }
    return std::string(direction);
}

// Angles grow from N through W and S to E, a quarter turn each. Anything unknown is treated as N.
float facingAngle(std::string_view direction) {
    if (direction == "S") {
        return 180;
    }
    if (direction == "E") {
        return 270;
    }
    if (direction == "W") {
        return 90;
    }
    return 0;
}

bool alongY(std::string_view direction) {
    return direction == "N" || direction == "S";
}

// Depth follows y by a thousandth of a unit: y = 32 gives 0.032 - 2 = -1.968. Things lower on the
// map therefore get a smaller z.
float depthAt(float y) {
    return y * 100 / 100000 - 2;
}

void moveWithDepth(Ref<Node> node, Vec2 position) {
    node->setPosition({position, depthAt(position.y)});
}

// The picture takes the trap's position but not its rotation, so it stays upright. Facing N
// changes only its depth and facing S lowers it on the map; E and W use no offset.
void placeUprightPicture(ObjectReal& trap, float offset) {
    if (!trap.objectSprite) {
        return;
    }
    Vec3 at = trap.tr->position();
    if (trap.direction() == "N") {
        at.z -= offset;
    } else if (trap.direction() == "S") {
        at.y -= offset;
    }
    const Ref<Node> picture = trap.objectSprite->node();
    picture->setPosition(at);
    picture->setRotation(0);
}

bool decidesHitsOn(Ref<Agent> agent) {
    if (!gc->multiplayerMode) {
        return true;
    }
    // An agent with isPlayer 0 is decided by the host, and a player by the machine where that
    // player is local. The host therefore leaves a remote player's hits to that player.
    return agent->isPlayer == 0 ? gc->serverPlayer : agent->localPlayer;
}

bool passesThroughHazards(Ref<Agent> agent) {
    return agent->objectAgent || agent->disappeared() || agent->ghost || agent->hologram;
}

// Goes from each collider's node through its AgentColliderBox and sprite to the agent, skipping a
// node where a link is absent. A null zone gives an empty list.
List<Ref<Agent>> agentsInZone(Ref<Danger> danger) {
    List<Ref<Agent>> inside;
    if (!danger) {
        return inside;
    }
    for (const Ref<Node>& node : danger->colliderList) {
        if (!node || node->tag != "AgentSprite") {
            continue;
        }
        const Ref<AgentColliderBox> box = node->get<AgentColliderBox>();
        if (box && box->objectSprite && box->objectSprite->agent) {
            inside.add(box->objectSprite->agent);
        }
    }
    return inside;
}

bool aboutToCross(ObjectReal& hazard, Ref<Agent> agent, Vec2 linePoint, float margin) {
    // This call has to come first, since the helper position read next depends on it.
    hazard.SetMustStopAgentHelperPos(agent, hazard.direction());
    const Vec2 ahead = agent->agentHelperTr->position().xy();
    const Vec2 at = agent->tr->position().xy();
    // A hazard facing N or S has its line along y, so crossing means moving in x. With the line at
    // x = 5 and a margin of 0.5, an agent at 4.3 with its helper at 5.2 is about to cross. At 4.6
    // it is already within the margin, and the result is false.
    if (alongY(hazard.direction())) {
        return (ahead.x > linePoint.x && at.x < linePoint.x - margin) ||
               (ahead.x < linePoint.x && at.x > linePoint.x + margin);
    }
    return (ahead.y > linePoint.y && at.y < linePoint.y - margin) ||
           (ahead.y < linePoint.y && at.y > linePoint.y + margin);
}

void shapeFireLine(Ref<Danger> danger, std::string_view direction, Vec2 from, Vec2 to) {
    const Ref<BoxCollider> box = danger->get<BoxCollider>();
    const float length = (to - from).length();
    const Vec2 middle = (from + to) * 0.5f;
    // This is the N case, also used for unknown directions. From (0, 0) to (0, 3.2) the length
    // becomes 2.88 and the centre 1.44, so the zone runs from 0 to 2.88: the shift is half the
    // shortening, which keeps the near end in place. E and W do the same along x.
    Vec2 size{kZoneWidth, length - 0.32f};
    Vec2 centre = middle + Vec2{0, -0.16f};
    if (direction == "S") {
        size = {kZoneWidth, length - kTile};
        centre = middle + Vec2{0, 0.32f};
    } else if (direction == "E") {
        size = {length - 0.32f, kZoneWidth};
        centre = middle + Vec2{-0.16f, 0};
    } else if (direction == "W") {
        size = {length - 0.32f, kZoneWidth};
        centre = middle + Vec2{0.16f, 0};
    }
    // The sizes are worked out along the world axes, so rotation from the hazard must not remain.
    danger->node()->setRotation(0);
    danger->node()->setPositionXY(centre);
    if (box) {
        box->setOffset({});
        box->setSize(size);
        danger->dangerHalfWidth = size.x / 2;
        danger->dangerHalfHeight = size.y / 2;
    }
}

// Covers the full stretch, without the shortening of the fire line. From (1, 2) to (1, 6) with
// width 0.5, facing N gives centre (1, 4) and size 0.5 by 4.
void shapePathingBox(Ref<PlayfieldObject> helper, std::string_view direction, Vec2 from, Vec2 to, float width) {
    if (!helper) {
        return;
    }
    const Ref<BoxCollider> box = helper->node()->get<BoxCollider>();
    const float length = (to - from).length();
    helper->node()->setRotation(0);
    helper->node()->setPositionXY((from + to) * 0.5f);
    if (box) {
        box->setOffset({});
        box->setSize(alongY(direction) ? Vec2{width, length} : Vec2{length, width});
    }
}

void mountJetTrapOnWall(ObjectReal& trap, float shiftEW, float shiftN) {
    trap.shiftTowardWalls = true;
    trap.faceAwayFromWalls = true;
    trap.fourDirection = true;
    trap.shiftAmountEW = shiftEW;
    trap.shiftAmountN = shiftN;
    trap.setInteractable(false);
    trap.hazardType = "NoFlee";
    trap.setFireProof(true);
    trap.noInterest = true;
    trap.attachedToWall = true;
}

// Helpers are found by node name, and a field keeps its value when no such node exists.
void findHelpers(ObjectReal& hazard, bool pathingSleepsWhenStreaming) {
    if (const Ref<Node> helper = hazard.node()->find("DangerHelper")) {
        hazard.dangerHelper = helper->get<PlayfieldObject>();
    }
    if (const Ref<Node> helper = hazard.node()->find("PathingHelper")) {
        hazard.pathingHelper = helper->get<PlayfieldObject>();
        if (pathingSleepsWhenStreaming && gc->streamingWorld) {
            helper->setActive(false);
        }
    }
}

namespace {

/// The helpers that a pooling step reaches, danger helper first.
List<Ref<PlayfieldObject>> helpersReached(ObjectReal& hazard, HelperReach reach) {
    List<Ref<PlayfieldObject>> helpers;
    if (reach.danger && hazard.dangerHelper) {
        helpers.add(hazard.dangerHelper);
    }
    // This matches findHelpers, which can put the pathing helper to sleep in a streaming world. A
    // caller that still needs it there has to ask through pathingWhenStreaming.
    if (hazard.pathingHelper && (reach.pathingWhenStreaming || !gc->streamingWorld)) {
        helpers.add(hazard.pathingHelper);
    }
    return helpers;
}

}  // namespace

void recycleHelpers(ObjectReal& hazard, HelperReach reach) {
    for (const Ref<PlayfieldObject>& helper : helpersReached(hazard, reach)) {
        helper->RecycleAwake();
    }
}

void revertHelpers(ObjectReal& hazard, HelperReach reach) {
    for (const Ref<PlayfieldObject>& helper : helpersReached(hazard, reach)) {
        helper->RevertAllVars();
    }
}

// Only raises a flag on agents whose pathing is 1; no new path is worked out in this loop.
void rePathWalkers() {
    for (const Ref<Agent>& agent : gc->agentList) {
        if (agent && agent->pathing == 1) {
            agent->pathfindingAI->rePath = true;
        }
    }
}

bool holdsBackAtLine(ObjectReal& hazard, Ref<Agent> agent, Vec2 linePoint, float margin) {
    // Exempt agents leave before aboutToCross, so their helper position isn't moved for nothing.
    if (agent->dontStopForDanger || agent->ghost) {
        return false;
    }
    return aboutToCross(hazard, agent, linePoint, margin);
}

// The way is at right angles to the facing, and opposite facings slide in opposite ways: N gives
// E, S gives W. An unknown facing takes the caller's fallback.
std::string slideWayFor(std::string_view facing, std::string_view otherwise) {
    if (facing == "N") {
        return "E";
    }
    if (facing == "S") {
        return "W";
    }
    if (facing == "E") {
        return "N";
    }
    if (facing == "W") {
        return "S";
    }
    return std::string(otherwise);
}

void becomeSlider(ObjectReal& trap) {
    trap.movingObject = true;
    trap.setInteractable(false);
    // As a trigger, the collider reports overlaps without physically blocking what it meets.
    if (trap.objectCollider) {
        trap.objectCollider->setTrigger(true);
    }
    trap.go->setLayer(Layer::Hazard);
    trap.noBrokenSprite = true;
}

// The box depends on the way of travel, not on the facing. E, W and any unknown way share the last
// size.
void fitSlideCollider(ObjectReal& trap, std::string_view way) {
    if (!trap.objectCollider) {
        return;
    }
    if (way == "N") {
        trap.objectCollider->setSize({0.32f, 0.28f});
    } else if (way == "S") {
        trap.objectCollider->setSize({0.32f, kTile});
    } else {
        trap.objectCollider->setSize({kTile, 0.24f});
    }
    trap.objectCollider->setOffset({});
}

// Touching nothing identifiable counts as an obstacle. Otherwise only a real ObjectReal that
// doesn't lie on the floor turns the slider back, so an agent doesn't.
bool turnsBackAt(Ref<PlayfieldObject> collidingObject) {
    if (!collidingObject) {
        return true;
    }
    const Ref<ObjectReal> object = collidingObject.as<ObjectReal>();
    return collidingObject->node()->tag == "ObjectReal" && object && !object->notRealObject && !object->OnFloor;
}

bool decidesHere() {
    return !gc->multiplayerMode || gc->serverPlayer;
}

void explodeOnce(ObjectReal& object, std::string type, Ref<PlayfieldObject> damager, bool mustSpawnOnClients) {
    if (!gc->serverPlayer || object.spawnedExplosion) {
        return;
    }
    // The flag is set before spawning, so if the explosion leads back here for the same object, no
    // second one follows.
    object.spawnedExplosion = true;
    gc->spawnerMain->SpawnExplosion(damager, object.tr->position(), std::move(type),
                                    {.mustSpawnOnClients = mustSpawnOnClients});
}

Ref<Danger> zoneOnHelper(Ref<PlayfieldObject> helper, std::string dangerType) {
    if (!helper) {
        return {};
    }
    const Ref<Danger> zone = gc->spawnerMain->SpawnDanger(helper, std::move(dangerType), "Varied");
    // When no new zone is returned, the one the helper already has is used; the result can still
    // be null.
    return zone ? zone : helper->danger;
}

Ref<Danger> helperZone(const ObjectReal& hazard) {
    return hazard.dangerHelper ? hazard.dangerHelper->danger : Ref<Danger>();
}

void weighZoneAfterLoad(ObjectReal& hazard) {
    const Ref<Danger> zone = helperZone(hazard);
    if (!zone) {
        return;
    }
    // The penalty is set before the update routine starts, so the routine can't begin with the old
    // value.
    if (zone->graphUpdateScene) {
        zone->graphUpdateScene->penaltyDelta = kZonePenalty;
    }
    hazard.start(gc->spawnerMain->UpdateDangerAfterLoad(zone), "UpdateDangerAfterLoad");
}

// Needs a non-null zone. The penalty is cleared and applied first, then the tile penalties are
// refreshed, and only then is tag 0 applied in a second pass.
void settleStandingZone(Ref<Danger> zone) {
    zone->noFlee = true;
    if (zone->graphUpdateScene) {
        zone->graphUpdateScene->penaltyDelta = 0;
        zone->graphUpdateScene->apply();
    }
    gc->tileInfo->RefreshPenalties(zone->node()->position().xy());
    if (zone->graphUpdateScene) {
        zone->graphUpdateScene->modifyTag = true;
        zone->graphUpdateScene->setTag = 0;
        zone->graphUpdateScene->apply();
    }
    zone->curPosition = zone->node()->position().xy();
}

void tagRegion(Ref<PlayfieldObject> helper, int tag) {
    if (helper && helper->graphUpdateScene) {
        helper->graphUpdateScene->modifyTag = true;
        helper->graphUpdateScene->setTag = tag;
        helper->graphUpdateScene->apply();
    }
}

void toggleFunctional(ObjectReal& hazard) {
    if (hazard.functional()) {
        // No damager is passed, so an override that ignores null, as both generators' do, stays
        // functional when toggled.
        hazard.MakeNonFunctional(nullptr);
    } else {
        hazard.MakeFunctional();
    }
}

void makeFunctionalThen(ObjectReal& hazard, const std::function<void()>& switchOn) {
    // The qualified name bypasses virtual dispatch. An override can therefore call this function
    // without being called back endlessly.
    hazard.ObjectReal::MakeFunctional();
    // switchOn runs only if the base call left the hazard non-functional, and after the flag is
    // set, so it already sees a functional hazard. An empty function is allowed.
    if (!hazard.functional()) {
        hazard.setFunctional(true);
        if (switchOn) {
            switchOn();
        }
    }
}

// The mirror of makeFunctionalThen: switchOff runs after the flag is cleared, and not at all if
// the base call already cleared it.
void makeNonFunctionalThen(ObjectReal& hazard, Ref<PlayfieldObject> damagerObject,
                           const std::function<void()>& switchOff) {
    hazard.ObjectReal::MakeNonFunctional(damagerObject);
    if (hazard.functional()) {
        hazard.setFunctional(false);
        if (switchOff) {
            switchOff();
        }
    }
}

}  // namespace gorvanth::hazards
