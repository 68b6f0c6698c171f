// The fire spewer: its template, set-up, the flame's path and zone, its on and off cycle, the slide that a trap sets
// off, switching and destruction.
#include "world/objects/hazards/fire_spewer.h"

#include "agents/agent.h"
#include "agents/ai/danger.h"
#include "agents/ai/pathfinding_ai.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/layers.h"
#include "engine/paths/path_area.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "level/spawner_main.h"
#include "net/object_mult_object.h"
#include "weapons/bullet.h"
#include "world/objects/hazards/hazard_common.h"
#include "world/objects/machines/machine_common.h"
#include "world/objects/object_sprite.h"
#include "world/objects/object_template.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"
#include "world/tiles/tile_sites.h"

namespace gorvanth {
namespace {

using hazards::kTile;

const ObjectTemplate<FireSpewer> kFireSpewer("FireSpewer",
                                             {.moves = true, .pathingHelper = true, .dangerHelper = true});

constexpr int kDamageThreshold = 15;
constexpr float kShift = 0.2f;
constexpr float kProbeLead = 0.08f;
constexpr float kBulletInterval = 0.05f;
constexpr float kHoldInterval = 0.2f;
constexpr float kRepathBefore = 0.5f;
constexpr float kReleaseAfter = 0.2f;
constexpr float kMustStopMargin = 0.96f;
constexpr float kSlideSpeed = 3;
constexpr float kNoUpperLimit = 99999;
constexpr int kSlideSearch = 100;
constexpr float kSoundGrace = 0.15f;
constexpr float kSoundQuiet = 0.1f;
constexpr float kSoundClock = 5;
constexpr float kCycleMin = 1;
constexpr float kCycleMax = 3;

/// One tile behind a wall trap: the wall it hangs on.
Vec2 backing(std::string_view direction, Vec2 point) {
    return point - hazards::stepOf(direction) * kTile;
}

/// The axis along the wall: x for a trap facing north or south, y otherwise.
float alongWall(std::string_view direction, Vec2 point) {
    return hazards::alongY(direction) ? point.x : point.y;
}

}  // namespace

// Life cycle

void FireSpewer::onCreate() {
    ObjectReal::onCreate();
    SetVars();
    hazards::findHelpers(*this, true);
}

void FireSpewer::SetVars() {
    hazards::mountJetTrapOnWall(*this, kShift, kShift);
    state0Time = 2;
    state1Time = 2;
    timeToNextstate = 2;
    setDamageThreshold(kDamageThreshold);
    agentsCanMove = true;
    hasUpdate = true;
    spawnChanceSpecial = gc->levelType != "Tutorial";
    needsParticleStoppingPoint = true;
}

void FireSpewer::RecycleAwake() {
    ObjectReal::RecycleAwake();
    SetVars();
    hazards::recycleHelpers(*this);
}

void FireSpewer::RevertAllVars() {
    ObjectReal::RevertAllVars();
    if (state() != 0) {
        setState(0);
    }
    timeToNextstate = 0;
    timeSinceLastBullet = 0;
    timeSinceLastPathChange = 0;
    movingDanger = {};
    movementDirection.clear();
    if (particleStoppingPointFireSpewer() != Vec3{}) {
        setParticleStoppingPointFireSpewer({});
    }
    movingDangerPos = {};
    myBlockerPos = {};
    originalPosition = {};
    setFirstTrackPosition({});
    if (limit1() != kNoUpperLimit) {
        setLimit1(kNoUpperLimit);
    }
    if (limit2() != 0) {
        setLimit2(0);
    }
    stepCount = 0;
    myBlocker = {};
    myBlockerMoving1 = {};
    myBlockerMoving2 = {};
    clientCanStartMoving = false;
    foundWall = false;
    stopAllRoutines();
    objectAgentSpawn = {};
    hazards::revertHelpers(*this);
    if (objectSprite && objectSprite->rb) {
        objectSprite->rb->setSimulated(true);
    }
}

void FireSpewer::onStart() {
    ObjectReal::onStart();
    if (gc->serverPlayer) {
        setLimit1(kNoUpperLimit);
        setLimit2(0);
    }
    start(StartLate(), "StartLate");
}

Routine FireSpewer::StartLate() {
    co_await machines::WaitForSetupMore(this);
    originalPosition = tr->position();
    clientCanStartMoving = true;
    machines::seedForObject(*this);
    state0Time = rng::range(kCycleMin, kCycleMax);
    state1Time = rng::range(kCycleMin, kCycleMax);
    timeToNextstate = state0Time;
    if (!hazards::alongY(direction()) && dangerHelper) {
        dangerHelper->tr->setRotation(90);
    }
    tr->setRotation(hazards::facingAngle(direction()));
    if (objectSprite) {
        objectSprite->node()->setRotation(0);
    }
    StartSetupDanger();
}

// The flame's path

void FireSpewer::StartSetupDanger() {
    const std::string& facing = direction();
    const Vec2 origin = originalPosition.xy();
    const Vec2 step = hazards::stepOf(facing);
    const Vec2 across{step.y, step.x};
    for (int k = 1; k <= kPathTiles; ++k) {
        const Vec2 probe = origin + step * (static_cast<float>(k) * kTile + kProbeLead);
        myBlocker = gc->tileInfo->IsOverlappingBlocker(probe);
        for (const float side : {0.0f, kTile, -kTile}) {
            if (const Shared<TileData> tile = gc->tileInfo->GetTileData(probe + across * side)) {
                tile->dangerousToWalk = true;
            }
        }
        if (k == kPathTiles) {
            // The flames reach seven tiles at most, whatever stands at the last of them.
            myBlockerPos = probe;
            stepCount = kPathTiles - 1;
        } else if (myBlocker) {
            myBlockerPos = myBlocker->position().xy();
            break;
        }
    }
    if (gc->serverPlayer && movingObject) {
        FindSlideLimits();
    }
    // The path is measured again by the first shot and after walls change; the spewer keeps its one helper agent.
    if (!objectAgent && !objectAgentSpawn.running()) {
        objectAgentSpawn = start(SpawnObjectAgentAtStart(), "SpawnObjectAgentAtStart");
    }
    if (gc->serverPlayer) {
        guarded("Couldn't set up danger: ", this, [&] { SetupDanger(); });
    }
}

namespace {

/// The sprite of a thing on the spewer's line ends its run. Online a thing that has taken itself off the floor stays
/// in the world until the end of its frame, where offline it is gone at once, so it ends nothing.
Ref<Node> standingSpriteAt(Vec2 point) {
    const Ref<Collider> hit =
        physics::firstOverlapCircle(point, 0, LayerMask::all(), kHitsAlloc, [](const Collider& c) {
            if (c.node()->tag != "ObjectRealSprite") {
                return false;
            }
            const Ref<ObjectSprite> sprite = c.node()->get<ObjectSprite>();
            return !sprite || !sprite->objectReal || sprite->objectReal->standsOnThisFloor();
        });
    return hit ? hit->node() : Ref<Node>();
}

}  // namespace

void FireSpewer::FindSlideLimits() {
    const std::string& facing = direction();
    const Vec2 origin = originalPosition.xy();
    const Vec2 axis = hazards::alongY(facing) ? Vec2{1, 0} : Vec2{0, 1};
    for (const float sign : {1.0f, -1.0f}) {
        Ref<Node>& found = sign > 0 ? myBlockerMoving1 : myBlockerMoving2;
        for (int k = 1; k <= kSlideSearch; ++k) {
            const Vec2 probe = origin + axis * (sign * static_cast<float>(k) * kTile);
            found = gc->tileInfo->IsOverlapping(probe, "Wall");
            if (!found) {
                found = standingSpriteAt(probe);
            }
            if (found) {
                const float at = alongWall(facing, found->position().xy()) - sign * kTile;
                sign > 0 ? setLimit1(at) : setLimit2(at);
                break;
            }
            if (gc->tileInfo->IsOverlapping(backing(facing, probe), "Wall")) {
                continue;
            }
            const Vec2 lastBacking = backing(facing, origin + axis * (sign * static_cast<float>(k - 1) * kTile));
            if (const Ref<Node> wall = gc->tileInfo->IsOverlapping(lastBacking, "Wall")) {
                const float at = alongWall(facing, wall->position().xy());
                sign > 0 ? setLimit1(at) : setLimit2(at);
                break;
            }
        }
    }
}

void FireSpewer::SetupDanger() {
    const std::string& facing = direction();
    const Vec2 self = tr->position().xy();
    if (myBlockerPos == Vec2{}) {
        if (!gc->streamingWorld) {
            hazards::shapePathingBox(pathingHelper, facing, self, self + hazards::stepOf(facing) * 5, 1);
        }
        return;
    }
    Ref<Danger> zone = dangerHelper->danger;
    if (!zone) {
        zone = gc->spawnerMain->SpawnDanger(dangerHelper, "FireSpewer", "Varied");
    }
    if (!zone) {
        zone = dangerHelper->danger;
    }
    if (!gc->streamingWorld) {
        hazards::shapePathingBox(pathingHelper, facing, self, myBlockerPos, 1);
    }
    hazards::shapeFireLine(zone, facing, self, myBlockerPos);
    if (!movementDirection.empty()) {
        // A sliding spewer's zone stretches the zone over its flames along its whole run.
        const Ref<BoxCollider> box = zone->get<BoxCollider>();
        const Vec2 current = box->size();
        const Vec2 flames = zone->node()->position().xy();
        Vec2 size;
        Vec2 centre;
        if (hazards::alongY(facing)) {
            size = {limit1() - limit2(), current.y + kTile};
            centre = {(limit1() + limit2()) / 2, flames.y};
        } else {
            size = {current.x, limit1() - limit2()};
            centre = {flames.x + kTile, (limit1() + limit2()) / 2};
        }
        box->setSize(size);
        zone->node()->setPositionXY(centre);
        movingDanger = zone;
        movingDangerPos = zone->node()->position();
        if (!gc->streamingWorld && pathingHelper) {
            if (const Ref<BoxCollider> pathBox = pathingHelper->node()->get<BoxCollider>()) {
                pathBox->setSize(size);
            }
            pathingHelper->node()->setPositionXY(centre);
        }
    }
    if (objectCollider) {
        objectCollider->setOffset({0, -0.06f});
    }
    zone->curPosition = zone->node()->position().xy();
    if (movementDirection.empty()) {
        UpdateDanger();
        zone->noFlee = true;
    }
}

void FireSpewer::UpdateDanger() {
    if (dangerHelper && dangerHelper->danger) {
        start(gc->spawnerMain->UpdateDangerAfterLoad(dangerHelper->danger), "UpdateDangerAfterLoad");
    }
}

bool FireSpewer::MustStop(Ref<Agent> myAgent) {
    // A player in control of their own feet is never held back.
    if (myAgent->isPlayer != 0 && !myAgent->outOfControl) {
        return false;
    }
    return hazards::holdsBackAtLine(*this, myAgent, tr->position().xy(), kMustStopMargin);
}

void FireSpewer::ChangePathing() {
    hazards::rePathWalkers();
}

// The cycle

void FireSpewer::StartSpewing() {
    timeSinceLastBullet = 0;
    timeSinceLastPathChange = 0;
    timeToNextstate = state1Time;
    if (gc->serverPlayer) {
        setState(1);
    }
}

void FireSpewer::HoldAgents() {
    for (const Ref<Agent>& agent : hazards::agentsInZone(hazards::helperZone(*this))) {
        if (MustStop(agent)) {
            agent->SetTempDontMove(true);
        }
    }
}

void FireSpewer::ReleaseAgents(bool run) {
    for (const Ref<Agent>& agent : hazards::agentsInZone(hazards::helperZone(*this))) {
        agent->SetTempDontMove(false);
        agent->SetTempRun(run, 0);
    }
}

void FireSpewer::ObjectUpdate() {
    ObjectReal::ObjectUpdate();
    if ((!gc->serverPlayer && !clientCanStartMoving) || destroyed() || destroying || !functional()) {
        return;
    }
    const float dt = Time::deltaTime();
    const bool sliding = !movementDirection.empty();
    if (state() == 0) {
        if (activeObject) {
            timeToNextstate -= dt;
        }
        if (gc->serverPlayer && !sliding) {
            if (timeToNextstate <= state0Time - kReleaseAfter && !agentsCanMove) {
                ReleaseAgents(true);
                agentsCanMove = true;
            }
            if (timeToNextstate < kRepathBefore) {
                for (const Ref<Agent>& agent : hazards::agentsInZone(hazards::helperZone(*this))) {
                    agent->pathfindingAI->rePath = true;
                }
                HoldAgents();
            }
        }
        if (timeToNextstate <= 0) {
            StartSpewing();
        }
    } else {
        timeToNextstate -= dt;
        timeSinceLastBullet -= dt;
        timeSinceLastPathChange -= dt;
        if (timeSinceLastBullet <= 0) {
            timeSinceLastBullet = kBulletInterval;
            const Ref<Bullet> flame = gc->spawnerMain->SpawnBullet(tr->position(), bulletStatus::Fire, this);
            if (flame) {
                flame->tr->setRotation(hazards::facingAngle(direction()));
                gc->audioHandler->Play(this, "FireSpewerFire");
                start(StartedFire(flame));
            }
        }
        if (gc->serverPlayer) {
            if (timeSinceLastPathChange <= 0) {
                timeSinceLastPathChange = kHoldInterval;
                HoldAgents();
                agentsCanMove = false;
            }
            if (timeToNextstate <= 0) {
                timeToNextstate = state0Time;
                setState(0);
            }
        }
    }
    if (timeSinceLastFlamethrowerFire < kSoundClock) {
        timeSinceLastFlamethrowerFire += dt;
    }
    if (sliding && gc->loadComplete) {
        Slide(dt);
    }
}

Routine FireSpewer::StartedFire(Ref<Bullet> /*bullet*/) {
    timeSinceLastFlamethrowerFire = 0;
    co_await seconds(kSoundGrace);
    if (timeSinceLastFlamethrowerFire > kSoundQuiet) {
        gc->audioHandler->Fade(this, "FireSpewerFire");
    }
}

// Sliding

void FireSpewer::Trap(Ref<Agent> myAgent) {
    ObjectReal::Trap(myAgent);
    StartSpewing();
    if (movementDirection.empty()) {
        BecomeMovingObject();
        // Its run along the wall is measured with its flames. Flames measured before it was set off are not measured
        // again, so the run is measured now; otherwise the first of the coming shots does it.
        if (gc->serverPlayer && particleStoppingPoint != Vec3{}) {
            StartSetupDanger();
        }
    }
}

void FireSpewer::BecomeMovingObject() {
    hazards::becomeSlider(*this);
    movementDirection = hazards::slideWayFor(direction(), "S");
    FindColliderSize();
    SimulateRb(true, true);
}

void FireSpewer::FindColliderSize() {
    hazards::fitSlideCollider(*this, movementDirection);
}

void FireSpewer::Slide(float dt) {
    if (!simulatedRb) {
        SimulateRb(true, true);
    }
    Vec3 p = tr->position();
    const Vec2 step = hazards::stepOf(movementDirection);
    const float along = movementDirection == "N" || movementDirection == "S" ? p.y : p.x;
    const bool rising = movementDirection == "N" || movementDirection == "E";
    if ((rising && along > limit1()) || (!rising && along < limit2())) {
        MyCollision(nullptr);
    }
    p += Vec3{step * (kSlideSpeed * dt), 0};
    p.z = p.y / 1000 - 2;
    tr->setPosition(p);
    if (movingDanger) {
        movingDanger->node()->setPosition(movingDangerPos);
        movingDanger->curPosition = movingDangerPos.xy();
    }
    if (pathingHelper && !gc->streamingWorld) {
        pathingHelper->node()->setPosition(movingDangerPos);
    }
}

void FireSpewer::MyCollision(Ref<PlayfieldObject> collidingObject) {
    if (!hazards::turnsBackAt(collidingObject)) {
        return;
    }
    movementDirection = hazards::opposite(movementDirection);
    FindColliderSize();
    if (gc->multiplayerMode && gc->serverPlayer && (movementDirection == "N" || movementDirection == "E")) {
        setFirstTrackPosition(tr->position());
        machines::tellClients(*this, "StartMoving");
    }
}

void FireSpewer::ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causer,
                              Ref<PlayfieldObject> extraObject) {
    ObjectReal::ObjectAction(myAction, extraString, extraFloat, causer, extraObject);
    if (!noMoreObjectActions && myAction == "StartMoving" && !clientCanStartMoving) {
        clientCanStartMoving = true;
        tr->setPositionXY(firstTrackPosition().xy());
    }
    noMoreObjectActions = false;
}

// Switching and damage

void FireSpewer::ToggleFunctional() {
    hazards::toggleFunctional(*this);
}

void FireSpewer::MakeFunctional() {
    hazards::makeFunctionalThen(*this, [this] { SwitchOn(); });
}

void FireSpewer::MakeNonFunctional(Ref<PlayfieldObject> damagerObject) {
    hazards::makeNonFunctionalThen(*this, damagerObject, [this] { SwitchOff(); });
}

void FireSpewer::SwitchOn() {
    guarded("Couldn't set up danger: ", this, [&] { SetupDanger(); });
}

void FireSpewer::SwitchOff() {
    gc->audioHandler->Fade(this, "FireSpewerFire");
    if (gc->serverPlayer && dangerHelper && dangerHelper->danger) {
        ReleaseAgents(false);
        dangerHelper->danger->DestroyMe(false);
    }
}

void FireSpewer::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    machines::breakOnHeavyHit(*this, damagerObject, damageAmount);
}

void FireSpewer::DestroyMe(Ref<PlayfieldObject> damagerObject) {
    if (destroying) {
        return;
    }
    gc->audioHandler->Fade(this, "FireSpewerFire");
    if (dangerHelper && dangerHelper->danger) {
        ReleaseAgents(false);
    }
    ObjectReal::DestroyMe(damagerObject);
    SimulateRb(false, true);
}

void FireSpewer::SimulateRb(bool isSimulated, bool changeStatus) {
    if (changeStatus) {
        simulatedRb = isSimulated;
    }
    const bool live = activeObject && !destroying && !destroyed();
    for (const Ref<RigidBody>& body : {rb, objectSprite ? objectSprite->rb : Ref<RigidBody>()}) {
        if (!body) {
            continue;
        }
        body->setSimulated(live);
        if (!live) {
            body->sleep();
        }
    }
}

// Replicated

int FireSpewer::state() const {
    return ora->objectInt1();
}

void FireSpewer::setState(int value) {
    ora->setObjectInt1(value);
}

Vec3 FireSpewer::particleStoppingPointFireSpewer() const {
    return {ora->vector2_1(), 0};
}

void FireSpewer::setParticleStoppingPointFireSpewer(Vec3 value) {
    ora->Networkvector2_1(value.xy());
}

Vec3 FireSpewer::firstTrackPosition() const {
    return {ora->vector2_2(), 0};
}

void FireSpewer::setFirstTrackPosition(Vec3 value) {
    ora->Networkvector2_2(value.xy());
}

float FireSpewer::limit1() const {
    return ora->objectFloat1();
}

void FireSpewer::setLimit1(float value) {
    ora->NetworkobjectFloat1(value);
}

float FireSpewer::limit2() const {
    return ora->objectFloat2();
}

void FireSpewer::setLimit2(float value) {
    ora->NetworkobjectFloat2(value);
}

}  // namespace gorvanth
