// The saw blade: its track, its run to and fro, what it hits, the people it holds back and its spinning.
#include "world/objects/hazards/saw_blade.h"

#include "agents/agent.h"
#include "agents/ai/danger.h"
#include "agents/ai/pathfinding_ai.h"
#include "agents/movement.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "engine/paths/path_area.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "items/item.h"
#include "level/load_level.h"
#include "level/spawner_main.h"
#include "net/object_mult_object.h"
#include "world/objects/hazards/hazard_common.h"
#include "world/objects/machines/machine_common.h"
#include "world/objects/object_sprite.h"
#include "world/objects/object_template.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

using hazards::kTile;

// Drives a saw along a straight track between two limits. StartLate waits for the set-up, looks
// for the wall in front, derives the limits and the track picture from it and, on the server,
// builds the danger zone. ObjectUpdate then moves the saw along movementDirection, and MyCollision
// turns it round at a limit, a wall or a solid object and hurts agents and items on the way. The
// start point, the limits and the track's place are shared through ora, while movementDirection
// stays local, so a client's saw waits for "StartMoving" to set out in step with the server's.
void addTrack(const ObjectParts& parts) {
    parts.addPicture("SawBladeTrack", "SawBladeTrack", {0, 0, 0.001f});
}

const ObjectTemplate<SawBlade> kSawBlade("SawBlade", {.collider = ObjectCollider::ChildTrigger,
                                                      .moves = true,
                                                      .pathingHelper = true,
                                                      .dangerHelper = true,
                                                      .extras = addTrack});

constexpr int kIndustrialTheme = 1;
constexpr int kHazardDamage = 10;
constexpr int kDamageThreshold = 30;
constexpr float kNoUpperLimit = 99999;
constexpr int kMaxSteps = 99;
constexpr float kKnockBack = 115;
constexpr float kRecentHitSeconds = 0.3f;
constexpr float kMustStopMargin = 0.5f;
constexpr float kFrameSeconds = 0.1f;
constexpr int kTrackPathTag = 7;
constexpr float kZoneLength = 3;
constexpr float kZoneWidth = 1.5f;

}  // namespace

// Life cycle

void SawBlade::onCreate() {
    ObjectReal::onCreate();
    SetVars();
    hazards::findHelpers(*this, true);
    if (const Ref<Node> child = node()->find("ObjectColliderChild")) {
        objectCollider = child->get<BoxCollider>();
        // The collider's own values are kept before SetupDanger gives it another size and offset.
        originalBoxColliderSize = objectCollider->size();
        originalBoxColliderOffset = objectCollider->offset();
        originalBoxColliderActive = objectCollider->enabled();
        originalBoxColliderTrigger = objectCollider->isTrigger();
    }
    sawBladeTrack = node()->find("SawBladeTrack");
}

void SawBlade::SetVars() {
    shiftTowardWalls = true;
    faceAwayFromWalls = true;
    fourDirection = true;
    setInteractable(false);
    hazardType = "NoFlee";
    setFireProof(true);
    setHazardDamage(kHazardDamage);
    damageOnTouch = true;
    setDamageThreshold(kDamageThreshold);
    noInterest = true;
    // ObjectUpdate does nothing further until StartLate sets this.
    startedLate = false;
    movingObject = true;
    usingObjectColliderChild = true;
    animates = true;
    movementDirection = "S";
    hasUpdate = true;
    powerBoxShutDown = true;
    ambientAudio = "SawBladeRun";
}

void SawBlade::RecycleAwake() {
    ObjectReal::RecycleAwake();
    SetVars();
    hazards::recycleHelpers(*this);
}

void SawBlade::RevertAllVars() {
    ObjectReal::RevertAllVars();
    movementDirection.clear();
    if (originalPosition() != Vec3{}) {
        setOriginalPosition({});
    }
    if (sawBladeTrackOriginalPos() != Vec3{}) {
        setSawBladeTrackOriginalPos({});
    }
    // The search in StartLate goes on from myBlocker and stepCount as it finds them: an old
    // blocker would skip the search, and an old count would skip the nearest tiles.
    myBlocker = {};
    clientCanStartMoving = false;
    if (limit1() != kNoUpperLimit) {
        setLimit1(kNoUpperLimit);
    }
    if (limit2() != 0) {
        setLimit2(0);
    }
    stepCount = 0;
    animateSpriteID = 0;
    animateSpriteID2 = 0;
    foundWall = false;
    hazards::revertHelpers(*this);
    if (objectSprite && objectSprite->rb) {
        // SimulateRb switches this body off when the saw is destroyed, so a reused saw needs it on
        // again.
        objectSprite->rb->setSimulated(true);
    }
}

void SawBlade::onStart() {
    ObjectReal::onStart();
    if (gc->serverPlayer) {
        setLimit1(kNoUpperLimit);
    }
    // As with tubes, a client's copy starts before the floor's theme has come from the server, and is there only
    // because the server's saw stayed: the server alone removes a saw that is out of place.
    if (gc->serverPlayer && gc->levelTheme != kIndustrialTheme) {
        setObjectName("SawBlade");
        RemoveMe();
        return;
    }
    start(StartLate(), "StartLate");
}

Routine SawBlade::StartLate() {
    co_await machines::WaitForSetupMore(this);
    // A client lays its walls after its object set-up has begun, and a copy that the server sends on joining can
    // start before that: the track search needs the walls.
    if (!gc->serverPlayer && !gc->streamingWorld) {
        co_await until([] { return gc->loadLevel->setupInitialWalls; });
    }
    // From here ObjectUpdate may move the saw. The rest runs without another wait, so the limits
    // and the track are set before the next update reads them.
    startedLate = true;
    if (gc->serverPlayer) {
        // The server's position is the reference; a client measures its track from the replicated
        // value, not from where its copy stands.
        setOriginalPosition(tr->position());
    }
    const std::string facing = direction();
    if (!hazards::alongY(facing) && dangerHelper) {
        dangerHelper->tr->setRotation(90);
    }
    tr->setRotation(hazards::facingAngle(facing));
    if (objectSprite) {
        objectSprite->node()->setRotation(0);
    }
    movementDirection = facing;

    const Vec2 origin = originalPosition().xy();
    const Vec2 step = hazards::stepOf(facing);
    Vec2 probe = origin;
    // Probes one tile further each time, at most 100 times, as stepCount starts at 0 and the loop
    // still enters at 99. It ends at the first blocker, which leaves probe on the spot where that
    // was found.
    while (!myBlocker && stepCount <= kMaxSteps) {
        ++stepCount;
        probe = origin + step * (static_cast<float>(stepCount) * kTile + (facing == "N" ? 0.08f : 0));
        myBlocker = gc->tileInfo->IsOverlappingBlocker(probe);
        foundWall = static_cast<bool>(myBlocker);
    }
    // Caps the length of the drawn track alone; the limits below come from probe, which keeps the
    // full distance.
    stepCount = std::min(stepCount, kLongestTrack);
    // limit1 is the upper end of the run and limit2 the lower, whatever the facing. From x = 0
    // with the wall three tiles off, E gives limit1 = 2 * kTile and limit2 = 0, while W gives
    // limit1 = 0 and limit2 = -2 * kTile, so the saw turns about a tile short of the wall.
    if (facing == "E") {
        setLimit1(probe.x - kTile);
        setLimit2(origin.x);
    } else if (facing == "W") {
        setLimit2(probe.x + kTile);
        setLimit1(origin.x);
    } else if (facing == "N") {
        setLimit1(probe.y - kTile);
        setLimit2(origin.y);
    } else {
        setLimit2(probe.y + kTile);
        setLimit1(origin.y);
    }
    if (sawBladeTrack) {
        sawBladeTrack->setLocalScale({1, static_cast<float>(stepCount + 1), 1});
        sawBladeTrack->get<SpriteRenderer>()->setSprite("Objects", "SawBladeTrack");
    }
    // The track placing and SetupDanger read myBlocker without a test, so a saw without a blocker
    // has to leave here.
    if (!myBlocker) {
        logError("Couldn't find Blocker for SawBlade");
        RemoveMe();
        co_return;
    }
    const Vec3 self = tr->position();
    const Vec3 wall = myBlocker->position();
    if (sawBladeTrack) {
        const float depth = sawBladeTrack->position().z;
        // The middle between saw and wall, drawn back toward the saw. Facing E with the saw at x =
        // 0 and the wall at 3, the track lies at 1.5 - 0.32 = 1.18.
        Vec2 at{self.x, (self.y + wall.y) / 2 - kTile};
        if (facing == "S") {
            at = {self.x, (self.y + wall.y) / 2 + kTile};
        } else if (facing == "E") {
            at = {(self.x + wall.x) / 2 - 0.32f, self.y - 0.08f};
        } else if (facing == "W") {
            at = {(self.x + wall.x) / 2 + 0.32f, self.y - 0.08f};
        }
        sawBladeTrack->setPosition({at, depth});
    }
    if (gc->serverPlayer) {
        if (sawBladeTrack) {
            // Stored after the placing, since ObjectUpdate keeps putting the track back to this
            // point.
            setSawBladeTrackOriginalPos(sawBladeTrack->position());
        }
        guarded("Couldn't set up danger: ", this, [&] { SetupDanger(); });
    }
    start(WaitToStartAmbientAudio(), "WaitToStartAmbientAudio");
    start(SetAnimationFrames(), "SetAnimationFrames");
}

// Running

void SawBlade::ObjectUpdate() {
    ObjectReal::ObjectUpdate();
    // The server's saw runs as soon as it is set up; a client's waits for its first StartMoving.
    if (!startedLate || (!gc->serverPlayer && !clientCanStartMoving) || destroyed() || destroying) {
        return;
    }
    const float dt = Time::deltaTime();
    if (activeObject) {
        if (functional()) {
            if (!simulatedRb) {
                SimulateRb(true, true);
            }
            Vec2 p = tr->position().xy();
            if (movementDirection == "N") {
                // Each way tests its own limit alone. With limit1 at 10, a saw at 10.1 going N is
                // turned to S, yet still takes this frame's step up, as the branch is already
                // chosen. The next frame goes down and looks at limit2, so being past limit1 does
                // not turn it a second time.
                if (p.y > limit1()) {
                    MyCollision(nullptr);
                }
                p.y += kSpeed * dt;
            } else if (movementDirection == "S") {
                if (p.y < limit2()) {
                    MyCollision(nullptr);
                }
                p.y -= kSpeed * dt;
            } else if (movementDirection == "E") {
                if (p.x > limit1()) {
                    MyCollision(nullptr);
                }
                p.x += kSpeed * dt;
            } else if (movementDirection == "W") {
                if (p.x < limit2()) {
                    MyCollision(nullptr);
                }
                p.x -= kSpeed * dt;
            }
            hazards::moveWithDepth(tr, p);
        }
        if (sawBladeTrack) {
            // The track hangs under the saw's node and would travel with it, so it is set back to
            // its stored place.
            const Vec2 track = sawBladeTrackOriginalPos().xy();
            sawBladeTrack->setPosition({track, hazards::depthAt(track.y)});
        }
    }
    if (gc->serverPlayer) {
        HoldAgents();
    }
    AnimationSequence();
}

void SawBlade::ObjectCollide(Ref<PlayfieldObject> collidingObject, bool isTrigger) {
    ObjectReal::ObjectCollide(collidingObject, isTrigger);
    MyCollision(collidingObject);
}

void SawBlade::ObjectCollideWall(Ref<Node> collidingObject, bool isTrigger) {
    ObjectReal::ObjectCollideWall(collidingObject, isTrigger);
    MyCollision(nullptr);
}

void SawBlade::MyCollision(Ref<PlayfieldObject> collidingObject) {
    if (!functional()) {
        return;
    }
    // An empty reference means a wall or a limit and goes straight to the turn. Agents and items
    // leave by a return, so they never turn the saw.
    if (collidingObject) {
        const std::string& tag = collidingObject->node()->tag;
        if (tag == "Agent") {
            const Ref<Agent> agent = collidingObject.as<Agent>();
            // recentlyHitAgents belongs to gc, not to this saw: an agent hit by one saw is passed
            // over by the others too while it is listed.
            if (!agent || !hazards::decidesHitsOn(agent) || gc->recentlyHitAgents.contains(agent) ||
                hazards::passesThroughHazards(agent)) {
                return;
            }
            agent->Damage(this);
            agent->movement->KnockBack(go, kKnockBack, this);
            gc->audioHandler->Play(agent, "SawBladeHit");
            // Started on gc, so the 0.3 seconds do not depend on this saw's own routines.
            gc->start(gc->RecentlyHitAgent(agent, kRecentHitSeconds), "RecentlyHitAgent");
            return;
        }
        if (tag == "Item") {
            if (gc->serverPlayer) {
                const Ref<Item> item = collidingObject.as<Item>();
                item->Damage(this);
                if (item->movement) {
                    item->movement->KnockBack(go, kKnockBack, this);
                }
                gc->audioHandler->Play(item, "BulletHitWall");
            }
            return;
        }
        if (tag != "ObjectReal") {
            return;
        }
        const Ref<ObjectReal> object = collidingObject.as<ObjectReal>();
        if (!object || object->notRealObject || object->OnFloor) {
            return;
        }
    }
    movementDirection = hazards::opposite(movementDirection);
    // Sent when the new way is the facing again, as at the starting end. A saw facing E that turns
    // at the far limit goes W and sends nothing; turning at limit2 it goes E, and the clients set
    // off.
    if (gc->multiplayerMode && gc->serverPlayer && movementDirection == direction()) {
        machines::tellClients(*this, "StartMoving");
    }
}

void SawBlade::ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causer,
                            Ref<PlayfieldObject> extraObject) {
    ObjectReal::ObjectAction(myAction, extraString, extraFloat, causer, extraObject);
    // The first message counts and later ones are ignored; from then on the client's saw turns by
    // its own limits and contacts.
    if (!noMoreObjectActions && myAction == "StartMoving" && !clientCanStartMoving) {
        clientCanStartMoving = true;
        tr->setPositionXY(originalPosition().xy());
    }
    noMoreObjectActions = false;
}

// The zone and the people it holds back

void SawBlade::SetupDanger() {
    const Ref<Danger> zone = hazards::zoneOnHelper(dangerHelper, "SawBlade");
    const std::string& facing = direction();
    const Vec2 self = tr->position().xy();
    const Vec2 wall = myBlocker->position().xy();
    const Vec2 middle = (self + wall) * 0.5f;
    if (!gc->streamingWorld) {
        hazards::shapePathingBox(pathingHelper, facing, self, wall, 1);
    }
    const Ref<BoxCollider> box = zone->get<BoxCollider>();
    Vec2 centre = middle + Vec2{0, -0.16f};
    if (facing == "S") {
        centre = middle + Vec2{0, 0.32f};
    } else if (facing == "E") {
        centre = middle + Vec2{-0.16f, 0};
    } else if (facing == "W") {
        centre = middle + Vec2{0.16f, 0};
    }
    // The long side lies across the track, so the zone takes in people beside it: facing N it is 3
    // wide and 1.5 high, which makes the half sizes 1.5 and 0.75.
    const Vec2 size = hazards::alongY(facing) ? Vec2{kZoneLength, kZoneWidth} : Vec2{kZoneWidth, kZoneLength};
    zone->node()->setRotation(0);
    zone->node()->setPositionXY(centre);
    box->setOffset({});
    box->setSize(size);
    zone->dangerHalfWidth = size.x / 2;
    zone->dangerHalfHeight = size.y / 2;
    if (objectCollider) {
        objectCollider->setSize({0.1f, 0.4f});
        objectCollider->setOffset(hazards::alongY(facing) ? Vec2{0, -0.04f} : Vec2{0.06f, 0});
    }
    UpdateDanger();
    zone->noFlee = true;
    if (const Ref<PathArea> area = zone->graphUpdateScene) {
        area->penaltyDelta = 0;
        area->apply();
        gc->tileInfo->RefreshPenalties(zone->node()->position().xy());
        area->modifyTag = true;
        area->setTag = 0;
        area->apply();
    }
    // Must come before the helper moves to the saw below, as the tag belongs on the strip between
    // saw and wall.
    if (!gc->streamingWorld && pathingHelper && pathingHelper->graphUpdateScene) {
        pathingHelper->graphUpdateScene->modifyTag = true;
        pathingHelper->graphUpdateScene->setTag = kTrackPathTag;
        pathingHelper->graphUpdateScene->apply();
    }
    // From here on the zone rides with the saw.
    zone->node()->setPositionXY(self);
    zone->curPosition = self;
    if (!gc->streamingWorld && pathingHelper) {
        pathingHelper->node()->setPositionXY(self);
    }
}

void SawBlade::UpdateDanger() {
    hazards::weighZoneAfterLoad(*this);
}

void SawBlade::HoldAgents() {
    const Ref<Danger> zone = hazards::helperZone(*this);
    for (const Ref<Agent>& agent : hazards::agentsInZone(zone)) {
        // The answer is passed on either way, so the call that holds an agent also lets it go once
        // MustStop turns false.
        agent->SetTempDontMove(MustStop(agent));
    }
}

bool SawBlade::MustStop(Ref<Agent> myAgent) {
    // A saw that is switched off holds no one, so the next HoldAgents frees the agents in its
    // zone.
    if (myAgent->dontStopForDanger || myAgent->ghost || !functional()) {
        return false;
    }
    const Vec2 c = tr->position().xy();
    curPosition = c;
    const Vec2 a = myAgent->tr->position().xy();
    // Distance across the track, not along it. For a saw facing N at x = 2, an agent at x = 2.8 is
    // 0.8 off and may be held; one at 2.3 is within 0.5 and is left free to walk on.
    const float off = hazards::alongY(direction()) ? std::abs(c.x - a.x) : std::abs(c.y - a.y);
    return off > kMustStopMargin && hazards::aboutToCross(*this, myAgent, c, 0);
}

void SawBlade::DangerOff() {
    if (!gc->serverPlayer || !dangerHelper || !dangerHelper->danger) {
        return;
    }
    const Ref<Danger> zone = dangerHelper->danger;
    // Agents are freed while the zone can still list them, and its position is read for the
    // refresh before DestroyMe.
    for (const Ref<Agent>& agent : hazards::agentsInZone(zone)) {
        agent->SetTempDontMove(false);
    }
    if (zone->graphUpdateScene) {
        zone->graphUpdateScene->penaltyDelta = 0;
        zone->graphUpdateScene->apply();
    }
    gc->tileInfo->RefreshPenalties(zone->node()->position().xy());
    zone->DestroyMe(false);
}

void SawBlade::ChangePathing() {
    hazards::rePathWalkers();
}

// Spinning

Routine SawBlade::SetAnimationFrames() {
    // The facing chooses the pictures, so the ids cannot be looked up while it is empty. N and S
    // use SawBlade and SawBlade2, E and W use SawBladeE and SawBladeE2.
    while (direction().empty()) {
        co_await nextFrame();
    }
    const std::string name = hazards::alongY(direction()) ? "SawBlade" : "SawBladeE";
    if (spr) {
        animateSpriteID = spr->spriteIdOf(name);
        animateSpriteID2 = spr->spriteIdOf(name + "2");
    }
}

void SawBlade::AnimationSequence() {
    if (destroying || !activeObject || !spawnedShadow || !onCamera || !spr) {
        return;
    }
    animationCountdown -= Time::deltaTime();
    if (animationCountdown > 0) {
        return;
    }
    // A working saw swaps its two pictures about every 0.1 seconds. One that is switched off takes
    // the other branch each time and so rests on the first picture.
    if (animationFrame == 0 && functional()) {
        spr->setSpriteId(animateSpriteID2);
        animationFrame = 1;
    } else {
        spr->setSpriteId(animateSpriteID);
        animationFrame = 0;
    }
    animationCountdown = kFrameSeconds;
}

// Switching and damage

void SawBlade::ToggleFunctional() {
    hazards::toggleFunctional(*this);
}

void SawBlade::MakeFunctional() {
    hazards::makeFunctionalThen(*this, [this] {
        SimulateRb(true, true);
        // MakeNonFunctional stops the running sound, so it has to be started anew.
        start(WaitToStartAmbientAudio(), "WaitToStartAmbientAudio");
    });
}

void SawBlade::MakeNonFunctional(Ref<PlayfieldObject> damagerObject) {
    hazards::makeNonFunctionalThen(*this, damagerObject, [this] {
        gc->audioHandler->Stop(this, "SawBladeRun");
        if (rb) {
            SimulateRb(false, true);
        }
    });
}

void SawBlade::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    machines::breakOnHeavyHit(*this, damagerObject, damageAmount);
}

void SawBlade::DestroyMe(Ref<PlayfieldObject> damagerObject) {
    if (destroying) {
        return;
    }
    ObjectReal::DestroyMe(damagerObject);
    // Must follow the base call: SimulateRb works out from the destruction flags whether the saw
    // is live, and before they are set it would leave the sprite's body simulated.
    SimulateRb(false, true);
}

void SawBlade::SimulateRb(bool isSimulated, bool changeStatus) {
    if (changeStatus) {
        simulatedRb = isSimulated;
    }
    // isSimulated acts on the saw's own body, which is put to sleep when it is false. The sprite's
    // body goes by live instead, so a saw that is merely switched off keeps it simulated.
    if (!isSimulated && rb) {
        rb->sleep();
    }
    if (objectSprite && objectSprite->rb) {
        const bool live = activeObject && !destroyed() && !destroying;
        objectSprite->rb->setSimulated(live);
        if (!live) {
            objectSprite->rb->sleep();
        }
    }
}

// Replicated

Vec3 SawBlade::originalPosition() const {
    // The stored vector has no depth, so z comes back as 0, which lets RevertAllVars compare the
    // result with an empty Vec3.
    return {ora->vector2_1(), 0};
}

void SawBlade::setOriginalPosition(Vec3 value) {
    ora->Networkvector2_1(value.xy());
}

Vec3 SawBlade::sawBladeTrackOriginalPos() const {
    return {ora->vector2_2(), 0};
}

void SawBlade::setSawBladeTrackOriginalPos(Vec3 value) {
    ora->Networkvector2_2(value.xy());
}

float SawBlade::limit1() const {
    return ora->objectFloat1();
}

void SawBlade::setLimit1(float value) {
    ora->NetworkobjectFloat1(value);
}

float SawBlade::limit2() const {
    return ora->objectFloat2();
}

void SawBlade::setLimit2(float value) {
    ora->NetworkobjectFloat2(value);
}

}  // namespace gorvanth
