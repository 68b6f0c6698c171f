// What the train and the mine cart share, in the steps that their base class and each kind call.
#pragma once

#include <string>

#include "agents/agent.h"
#include "agents/ai/danger.h"
#include "agents/movement.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "engine/paths/path_area.h"
#include "engine/physics/collider.h"
#include "items/item.h"
#include "level/spawner_main.h"
#include "level/streaming/streaming_world.h"
#include "net/object_mult_object.h"
#include "weapons/fire.h"
#include "world/objects/hazards/hazard_common.h"
#include "world/objects/hazards/track_vehicle_base.h"
#include "world/objects/machines/machine_common.h"
#include "world/objects/object_real.h"
#include "world/tiles/tile_info.h"

namespace gorvanth::tracks {

// The two edges lie 128 units apart. pastEdge uses them for vehicles heading east or west.
inline constexpr float kEastEdge = 115.2f;
inline constexpr float kWestEdge = -12.8f;
// Also the hardness from which hitObject counts an object as strong.
inline constexpr int kHazardDamage = 30;
inline constexpr int kDamageThreshold = 50;
inline constexpr float kKnockBack = 200;
inline constexpr float kRecentHitSeconds = 1;
/// Agents farther than this from every player are passed through unharmed.
inline constexpr float kPlayerReach = 13.44f;
inline constexpr float kDangerWidth = 2;
inline constexpr float kStandAside = 0.5f;
inline constexpr Vec2 kColliderOffset{0, 0.05f};
inline constexpr int kGreatPenalty = 100000;

inline void setVars(ObjectReal& vehicle, std::string ambience) {
    vehicle.shiftTowardWalls = true;
    vehicle.faceAwayFromWalls = true;
    vehicle.fourDirection = true;
    vehicle.setInteractable(false);
    vehicle.hazardType = "NoFlee";
    vehicle.setFireProof(true);
    vehicle.fireDoesntDestroy = true;
    vehicle.setHazardDamage(kHazardDamage);
    vehicle.damageOnTouch = true;
    vehicle.setDamageThreshold(kDamageThreshold);
    // Hits don't add up, so each is measured alone against the threshold of 50: two of 30 leave
    // the vehicle whole.
    vehicle.setDamageAccumulates(false);
    vehicle.noInterest = true;
    vehicle.collidersDontDisappear = true;
    vehicle.importantToClient = true;
    vehicle.movingObject = true;
    // Goes with findChildren, which takes the collider from a child node.
    vehicle.usingObjectColliderChild = true;
    vehicle.alwaysVisibleVeskVision = true;
    vehicle.specialCaseAmbient = true;
    vehicle.hasUpdate = true;
    vehicle.mustDestroyNotRecycle = true;
    vehicle.ambientAudio = std::move(ambience);
}

inline void findChildren(ObjectReal& vehicle) {
    // A child that is not found leaves its field as it was, so later steps test both dangerHelper
    // and objectCollider.
    if (const Ref<Node> helper = vehicle.node()->find("DangerHelper")) {
        vehicle.dangerHelper = helper->get<PlayfieldObject>();
    }
    if (const Ref<Node> child = vehicle.node()->find("ObjectColliderChild")) {
        vehicle.objectCollider = child->get<BoxCollider>();
    }
    if (vehicle.objectCollider) {
        // Remembers the collider as it was built. This has to happen before start gives it the
        // size from the rules.
        vehicle.originalBoxColliderSize = vehicle.objectCollider->size();
        vehicle.originalBoxColliderOffset = vehicle.objectCollider->offset();
        vehicle.originalBoxColliderActive = vehicle.objectCollider->enabled();
        vehicle.originalBoxColliderTrigger = vehicle.objectCollider->isTrigger();
    }
}

inline Vec3 originalPosition(const ObjectReal& vehicle) {
    // Only x and y are replicated. A start saved at (3, 4, 5) reads back as (3, 4, 0).
    return {vehicle.ora->vector2_1(), 0};
}

inline void setOriginalPosition(ObjectReal& vehicle, Vec3 value) {
    vehicle.ora->Networkvector2_1(value.xy());
}

inline bool pastEdge(std::string_view direction, float x) {
    // Only the edge ahead counts: at x = 115.2 a vehicle going east is past it, one going west is
    // not. Other directions have no edge here.
    return (direction == "E" && x >= kEastEdge) || (direction == "W" && x <= kWestEdge);
}

/// Back to the start, as the far edge sends it; whatever burned on it stays behind.
template <class V>
void wrapAround(V& vehicle) {
    // Any overshoot past the edge is dropped; the vehicle begins again exactly at its start.
    vehicle.tr->setPosition(vehicle.originalPosition());
    // Each copy wraps by itself, so the host sends its position along to bring the clients' copies
    // back in line.
    if (gc->multiplayerMode && gc->serverPlayer) {
        vehicle.RecalibratePosition();
    }
    if (vehicle.fire) {
        vehicle.fire->DestroyMe(true);
    }
}

// Takes one frame's step and wraps at the edge. The rules choose which x is tested. Going east
// from 115.1 with a step of 0.2, the vehicle reaches 115.3: tested after the step it wraps at
// once; tested before, it wraps in the next frame, after one more step.
template <class V>
void move(V& vehicle, const Rules& rules) {
    const float xBefore = vehicle.tr->position().x;
    const Vec2 step = hazards::stepOf(vehicle.movementDirection) * (Time::deltaTime() * rules.speed);
    hazards::moveWithDepth(vehicle.tr, vehicle.tr->position().xy() + step);
    const float tested = rules.wrapsAfterStep ? vehicle.tr->position().x : xBefore;
    if (pastEdge(vehicle.movementDirection, tested)) {
        wrapAround(vehicle);
    }
}

template <class V>
bool mustStop(V& vehicle, Ref<Agent> agent) {
    // Someone fleeing must not be frozen in the vehicle's path, and ghosts are never held.
    if (oneOf(agent->mostRecentGoal, {"Flee", "FleeDanger"}) || agent->ghost) {
        return false;
    }
    // The vehicle moves between calls, so the stored position is renewed before the crossing is
    // judged.
    vehicle.curPosition = vehicle.tr->position().xy();
    return hazards::aboutToCross(vehicle, agent, vehicle.curPosition, kStandAside);
}

/// Keeps people from stepping onto the track in front of it. The host's work.
template <class V>
void holdAgents(V& vehicle) {
    if (!gc->serverPlayer || vehicle.destroyed() || vehicle.destroying || !vehicle.dangerHelper ||
        !vehicle.dangerHelper->danger) {
        return;
    }
    for (const Ref<Agent>& agent : hazards::agentsInZone(vehicle.dangerHelper->danger)) {
        // Set either way for each agent in the zone, so one who no longer means to cross is let go
        // by the same call that holds another.
        agent->SetTempDontMove(vehicle.MustStop(agent));
    }
}

inline bool playerNear(Ref<Agent> agent) {
    const Vec2 at = agent->tr->position().xy();
    for (const Ref<Agent>& player : gc->playerAgentList) {
        // A player in the list is at distance 0 from itself and so always near. At exactly 13.44
        // units an agent is already out of reach.
        if (player && (player->tr->position().xy() - at).length() < kPlayerReach) {
            return true;
        }
    }
    return false;
}

inline void hitObject(ObjectReal& vehicle, Ref<ObjectReal> object) {
    // Only the host settles what happens to objects.
    if (!gc->serverPlayer || object->notRealObject) {
        return;
    }
    if (object->OnFloor) {
        // Floor objects handle the touch themselves, and the vehicle passes over them.
        object->ObjectCollide(&vehicle, false);
        return;
    }
    // A threshold of 30 makes an object strong only if its damage doesn't add up; at 29, or with
    // damage that adds up, it breaks. A window breaks whatever its threshold, unless it can't be
    // destroyed at all.
    const bool strong = object->cantBeDestroyed || (object->damageThreshold() >= kHazardDamage &&
                                                    !object->damageAccumulates() && object->objectName() != "Window");
    // A strong object is spared, and the vehicle takes the blow; a hazard's hit on an object counts 30, under the
    // vehicle's own threshold, so only the noise of it is left.
    if (strong) {
        vehicle.DestroyMeGeneric(&vehicle, {});
    } else {
        object->DestroyMeGeneric(&vehicle, {});
    }
}

inline void hitAgent(ObjectReal& vehicle, Ref<Agent> agent) {
    // The host answers for agents that are not players, and each machine for its own local player,
    // so a hit seen on several machines is dealt once.
    const bool handled = (gc->serverPlayer && agent->isPlayer < 1) || agent->localPlayer;
    if (!handled || gc->recentlyHitAgents.contains(agent) || agent->objectAgent || agent->disappeared() ||
        agent->ghost || agent->hologram || !playerNear(agent)) {
        return;
    }
    agent->Damage(&vehicle);
    agent->movement->KnockBack(vehicle.node(), kKnockBack, &vehicle);
    gc->audioHandler->Play(agent, "TrainHitAgent");
    // Keeps the agent from being hit afresh by every contact while the vehicle passes. It runs on
    // gc, so it doesn't depend on the vehicle.
    gc->start(gc->RecentlyHitAgent(agent, kRecentHitSeconds), "RecentlyHitAgent");
}

inline void hitItem(ObjectReal& vehicle, Ref<Item> item) {
    if (!gc->serverPlayer) {
        return;
    }
    item->Damage(&vehicle);
    item->movement->KnockBack(vehicle.node(), kKnockBack, &vehicle);
    gc->audioHandler->Play(item, "TrainHitItem");
}

inline void hit(ObjectReal& vehicle, Ref<PlayfieldObject> collidingObject) {
    // Callers may pass null, which counts as no hit.
    if (!collidingObject) {
        return;
    }
    // The casts give null for another type, so the first that fits decides and anything else is
    // ignored.
    if (const Ref<Agent> agent = collidingObject.as<Agent>()) {
        hitAgent(vehicle, agent);
    } else if (const Ref<Item> item = collidingObject.as<Item>()) {
        hitItem(vehicle, item);
    } else if (const Ref<ObjectReal> object = collidingObject.as<ObjectReal>()) {
        hitObject(vehicle, object);
    }
}

inline Ref<Danger> zoneOf(const ObjectReal& vehicle) {
    // Null both when there is no helper and when the helper has no zone, so callers need only one
    // test.
    return vehicle.dangerHelper ? vehicle.dangerHelper->danger : Ref<Danger>();
}

/// The zone ahead of the vehicle, which travels with it.
template <class V>
void setupDanger(V& vehicle, const Rules& rules) {
    gc->spawnerMain->SpawnDanger(vehicle.dangerHelper, "FireSpewer", "Varied");
    const Ref<Danger> zone = zoneOf(vehicle);
    // No zone came of the spawn, so there is nothing to shape or attach.
    if (!zone) {
        return;
    }
    const std::string& facing = vehicle.movementDirection;
    if (facing == "E" || facing == "W") {
        if (const Ref<BoxCollider> box = zone->get<BoxCollider>()) {
            // The box is centred on its node; the helper's own shift below puts it ahead of the
            // vehicle.
            box->setOffset({});
            box->setSize({rules.dangerLength, kDangerWidth});
        }
        zone->dangerHalfWidth = rules.dangerLength / 2;
        zone->dangerHalfHeight = kDangerWidth / 2;
        // With a length of 10 the centre moves 5 units less one tile forward, so the zone begins
        // one tile behind the helper's old place and reaches 10 less one tile ahead of it.
        const float ahead = rules.dangerLength / 2 - hazards::kTile;
        const Vec3 local = vehicle.dangerHelper->tr->localPosition();
        vehicle.dangerHelper->tr->setLocalPosition({local.x + (facing == "E" ? ahead : -ahead), local.y, local.z});
    }
    vehicle.UpdateDanger();
    zone->noFlee = true;
    const Ref<PathArea> area = zone->graphUpdateScene;
    if (area) {
        // UpdateDanger has just set the great penalty, and this zero replaces it before the area
        // is applied. The order of the two matters.
        area->penaltyDelta = 0;
        if (rules.appliesGraphAtOnce) {
            area->apply();
        }
    }
    // Refreshed where the zone was spawned, before it is moved to the helper below.
    gc->tileInfo->RefreshPenalties(zone->node()->position().xy());
    if (area) {
        area->modifyTag = false;
        if (rules.appliesGraphAtOnce) {
            area->apply();
        }
    }
    // As a child of the helper the zone travels along. It is then placed on the helper, which was
    // shifted above, and only after that is its position stored.
    zone->node()->setParent(vehicle.dangerHelper->node());
    zone->node()->setPositionXY(vehicle.dangerHelper->tr->position().xy());
    zone->curPosition = zone->node()->position().xy();
}

template <class V>
void updateDanger(V& vehicle) {
    const Ref<Danger> zone = zoneOf(vehicle);
    if (!zone) {
        return;
    }
    if (zone->graphUpdateScene) {
        // Meant to make the paths through the zone costly; an area may be lacking, in which case
        // only the routine below is started.
        zone->graphUpdateScene->penaltyDelta = kGreatPenalty;
    }
    vehicle.start(gc->spawnerMain->UpdateDangerAfterLoad(zone), "UpdateDangerAfterLoad");
}

/// Lets everyone it held go, and ends its zone.
template <class V>
void dangerOff(V& vehicle, const Rules& rules) {
    const Ref<Danger> zone = zoneOf(vehicle);
    if (!gc->serverPlayer || !zone) {
        return;
    }
    // Agents are found through the zone, so they must be released before it is destroyed, or they
    // would stay held.
    for (const Ref<Agent>& agent : hazards::agentsInZone(zone)) {
        agent->SetTempDontMove(false);
        agent->SetTempRun(false, 0);
    }
    if (zone->graphUpdateScene) {
        // The penalty goes before the refresh, so that the refresh doesn't work with the old one.
        zone->graphUpdateScene->penaltyDelta = 0;
        if (rules.appliesGraphAtOnce) {
            zone->graphUpdateScene->apply();
        }
    }
    gc->tileInfo->RefreshPenalties(zone->node()->position().xy());
    zone->DestroyMe(false);
}

/// The first-activation step that both kinds share. The kind's own extras follow it.
template <class V>
void start(V& vehicle, const Rules& rules) {
    if (gc->serverPlayer) {
        // Recorded before the first step, since wrapAround sends the vehicle back here.
        vehicle.setOriginalPosition(vehicle.tr->position());
    }
    // Must precede SetupDanger, which shapes and shifts the zone by this direction.
    vehicle.movementDirection = vehicle.direction();
    if (gc->serverPlayer) {
        guarded("Couldn't set up danger: ", &vehicle, [&] { vehicle.SetupDanger(); });
    }
    // In a streamed world the collider keeps the shape that it was built with.
    if (!gc->streamingWorld && vehicle.objectCollider) {
        vehicle.objectCollider->setOffset(kColliderOffset);
        vehicle.objectCollider->setSize(rules.colliderSize);
    }
    vehicle.start(vehicle.WaitToStartAmbientAudio(), "WaitToStartAmbientAudio");
}

// One name serves both ends. A client's call asks the host, whose objectAction calls
// RecalibratePosition there; the host's call sends its x to the clients, where it ends in
// RecalibratePositionBack.
template <class V>
void recalibrate(V& vehicle) {
    if (gc->serverPlayer) {
        machines::tellClients(vehicle, "RecalibratePositionBack", {.extraFloat = vehicle.tr->position().x});
    } else {
        machines::askHost(vehicle, gc->playerAgent, "RecalibratePosition");
    }
}

inline void recalibrateBack(ObjectReal& vehicle, float newPos) {
    // The host's position is the measure for the others, so it never takes one from a message.
    if (gc->serverPlayer) {
        return;
    }
    const Vec3 at = vehicle.tr->position();
    // Only x is sent, so the copy keeps its own y and depth.
    vehicle.tr->setPosition({newPos, at.y, at.z});
}

/// A client asks once where the host's copy is, when the level or its chunk has loaded.
template <class V>
Routine askWhereAfterLoad(Ref<V> vehicle) {
    // The reference is tested anew after each frame, because the vehicle may go while its chunk or
    // level is still loading.
    while (vehicle && !(gc->streamingWorld ? gc->streamingWorldController->StreamingLoaded(vehicle->startingChunk(),
                                                                                           vehicle->startingChunkReal)
                                           : gc->loadCompleteReally)) {
        co_await nextFrame();
    }
    if (vehicle) {
        vehicle->RecalibratePosition();
    }
}

template <class V>
void objectAction(V& vehicle, const std::string& myAction, float extraFloat) {
    // The flag is only read here, not cleared.
    if (vehicle.noMoreObjectActions) {
        return;
    }
    if (myAction == "RecalibratePosition") {
        vehicle.RecalibratePosition();
    } else if (myAction == "RecalibratePositionBack") {
        // The float carries the host's x.
        vehicle.RecalibratePositionBack(extraFloat);
    }
}

}  // namespace gorvanth::tracks
