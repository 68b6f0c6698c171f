// The fireball spitter: its beat of fireballs, its line of fire, the slide a trap sets off, switching and damage.
#include "world/objects/hazards/fireball_spitter.h"

#include "agents/agent.h"
#include "agents/ai/danger.h"
#include "agents/ai/pathfinding_ai.h"
#include "agents/movement.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/layers.h"
#include "engine/paths/path_area.h"
#include "engine/physics/collider.h"
#include "level/spawner_main.h"
#include "net/object_mult_object.h"
#include "weapons/bullet.h"
#include "world/objects/hazards/hazard_common.h"
#include "world/objects/machines/machine_common.h"
#include "world/objects/object_sprite.h"
#include "world/objects/object_template.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

using hazards::kTile;

const ObjectTemplate<FireballSpitter> kFireballSpitter("FireballSpitter",
                                                       {.moves = true, .pathingHelper = true, .dangerHelper = true});

constexpr int kIndustrialTheme = 1;
constexpr int kDamageThreshold = 200;
constexpr float kShiftEW = 0.2f;
constexpr float kShiftN = 0.36f;
// StartLate probes at most this many steps ahead for a wall. When no step hits one, myBlocker
// stays empty and SetupDanger gives up early.
constexpr int kMaxProbes = 100;
constexpr float kMuzzle = 0.48f;
constexpr float kSpriteLift = 0.16f;
constexpr float kSlideSpeed = 3;
constexpr float kMustStopMargin = 0.96f;
constexpr int kMaxBulletNetID = 10000;
constexpr int kLineOfFireTag = 7;
constexpr float kSoundGrace = 0.15f;
constexpr float kSoundQuiet = 0.1f;
constexpr float kCycleMin = 1;
constexpr float kCycleMax = 3;

}  // namespace

// Life cycle

void FireballSpitter::onCreate() {
    ObjectReal::onCreate();
    SetVars();
    hazards::findHelpers(*this, false);
}

// Runs both on creation and on each reuse, so a recycled spitter starts from the same settings as
// a new one. The cycle times set here are placeholders until StartLate draws its own.
void FireballSpitter::SetVars() {
    hazards::mountJetTrapOnWall(*this, kShiftEW, kShiftN);
    setDamageThreshold(kDamageThreshold);
    setDamageAccumulates(false);
    setCantMakeFollowersAttack(true);
    state0Time = 2;
    state1Time = 2;
    timeToNextstate = 2;
    agentsCanMove = true;
    // A fixed spitter keeps its collider off. BecomeMovingObject switches it on, because the slide
    // turns round on collision callbacks.
    if (objectCollider) {
        objectCollider->setEnabled(false);
    }
    bulletsCanPass = true;
    hasUpdate = true;
}

void FireballSpitter::RecycleAwake() {
    ObjectReal::RecycleAwake();
    SetVars();
    hazards::recycleHelpers(*this, {.pathingWhenStreaming = true});
}

void FireballSpitter::RevertAllVars() {
    ObjectReal::RevertAllVars();
    if (state() != 0) {
        setState(0);
    }
    timeToNextstate = 0;
    timeSinceLastBullet = 0;
    timeSinceLastPathChange = 0;
    // An empty direction is what marks a spitter as fixed. An old value left here would make the
    // reused object slide in ObjectUpdate and skip the wall search in StartLate.
    movementDirection.clear();
    originalPosition = {};
    myBlocker = {};
    // SpitFireballsContinuous loops without an exit of its own, so it has to be stopped here, or a
    // reused spitter would run two beats once onStart starts another.
    stopAllRoutines();
    hazards::revertHelpers(*this, {.pathingWhenStreaming = true});
}

void FireballSpitter::onStart() {
    ObjectReal::onStart();
    // Only the server judges the district. A client starts the routines whatever the theme is, so
    // the removal below is reached on the server alone.
    if (gc->levelTheme == kIndustrialTheme || !gc->serverPlayer) {
        start(StartLate(), "StartLate");
        // The spitting beat belongs to every spitter that stays on the level.
        start(SpitFireballsContinuous(), "SpitFireballsContinuous");
        return;
    }
    setObjectName("FireballSpitter");
    RemoveMe();
}

Routine FireballSpitter::StartLate() {
    co_await machines::WaitForSetupMore(this);
    originalPosition = tr->position();
    // Seeding comes before the two draws, so that both cycle times come from this object's seed
    // and not from whatever was drawn before.
    machines::seedForObject(*this);
    state0Time = rng::range(kCycleMin, kCycleMax);
    state1Time = rng::range(kCycleMin, kCycleMax);
    timeToNextstate = state0Time;
    const std::string facing = direction();
    if (!hazards::alongY(facing) && dangerHelper) {
        dangerHelper->tr->setRotation(90);
    }
    tr->setRotation(hazards::facingAngle(facing));
    hazards::placeUprightPicture(*this, kSpriteLift);
    // Finds the wall that ends the line of fire, which SetupDanger needs later. A spitter that
    // already slides has no fixed line, so it skips the search.
    if (movementDirection.empty()) {
        const Vec2 step = hazards::stepOf(facing);
        const float lead = facing == "N" ? 0.08f : 0;
        myBlocker = {};
        // Counting starts at 1, so the spitter's own position is not probed. For "E" the third
        // probe lies 3 * kTile away; for "N" it lies 3 * kTile + 0.08 away. The loop ends at the
        // first blocker found.
        for (int k = 1; k <= kMaxProbes && !myBlocker; ++k) {
            myBlocker = gc->tileInfo->IsOverlappingBlocker(originalPosition.xy() +
                                                           step * (static_cast<float>(k) * kTile + lead));
        }
    }
    start(SpawnObjectAgentAtStart(), "SpawnObjectAgentAtStart");
}

// Spitting

Routine FireballSpitter::SpitFireballsContinuous() {
    while (true) {
        // A beat that falls before loading is complete, or after destruction, is skipped without
        // ending the loop. The first fireball can therefore come up to one interval after loading
        // completes.
        if (gc->loadComplete && !destroyed()) {
            SpitFireball(-1);
        }
        co_await seconds(kSpitInterval);
    }
}

void FireballSpitter::SpitFireball(int bulletNetID) {
    const Ref<Bullet> fireball = gc->spawnerMain->SpawnBullet(tr->position(), bulletStatus::Fireball, this);
    // The spawner may return nothing; then there is no sound either, as that is played only for a
    // fireball that exists.
    if (!fireball) {
        return;
    }
    gc->audioHandler->Play(this, "SpitFireball");
    // The turn has to come before the move: the forward step of 0.48 follows the new rotation and
    // brings the fireball from the spitter's centre to its mouth.
    fireball->tr->setRotation(hazards::facingAngle(direction()));
    fireball->movement->MoveForwardTransform(kMuzzle);
    if (gc->multiplayerMode) {
        // The server draws an id of its own and ignores the argument. A client takes the id it was
        // given, which is -1 when the call comes from the regular beat.
        fireball->bulletNetID = gc->serverPlayer ? rng::range(0, kMaxBulletNetID) : bulletNetID;
    }
}

// Lays the danger zone and the pathing box between the spitter and the wall that StartLate found.
// It is reached through SwitchOn, so StartLate must have finished its search by then.
void FireballSpitter::SetupDanger() {
    const Ref<Danger> zone = hazards::zoneOnHelper(dangerHelper, "FireSpewer");
    if (!myBlocker) {
        // Without a wall ahead the zone keeps the size it was spawned with.
        logError("Couldn't set up danger: {}", describe(Ref<FireballSpitter>(this)));
        return;
    }
    const std::string& facing = direction();
    const Vec2 self = tr->position().xy();
    const Vec2 wall = myBlocker->position().xy();
    hazards::shapePathingBox(pathingHelper, facing, self, wall, 1);
    hazards::shapeFireLine(zone, facing, self, wall);
    if (objectCollider) {
        objectCollider->setOffset({0, -0.06f});
    }
    UpdateDanger();
    zone->noFlee = true;
    if (const Ref<PathArea> area = zone->graphUpdateScene) {
        // The area is applied twice: first with a penalty of zero, after which the tile penalties
        // are refreshed, then with its tag set to 0.
        area->penaltyDelta = 0;
        area->apply();
        gc->tileInfo->RefreshPenalties(zone->node()->position().xy());
        area->modifyTag = true;
        area->setTag = 0;
        area->apply();
    }
    // Tagged last, so that the tag 0 applied above cannot overwrite it where the two areas
    // overlap. The box must have its final shape by now, and DestroyMe sets the tag back to 0.
    hazards::tagRegion(pathingHelper, kLineOfFireTag);
}

void FireballSpitter::UpdateDanger() {
    hazards::weighZoneAfterLoad(*this);
}

// Each machine resets its timers, but only the server changes the state and deals with the agents
// in the zone.
void FireballSpitter::StartSpewing() {
    timeSinceLastBullet = 0;
    timeSinceLastPathChange = 0;
    timeToNextstate = state1Time;
    if (!gc->serverPlayer) {
        return;
    }
    setState(1);
    if (movementDirection.empty()) {
        for (const Ref<Agent>& agent : hazards::agentsInZone(hazards::helperZone(*this))) {
            // All agents in the zone plan their path again, while only those picked by MustStop
            // are also held in place. ReleaseAgents lifts that hold.
            agent->pathfindingAI->rePath = true;
            if (MustStop(agent)) {
                agent->SetTempDontMove(true);
            }
        }
    }
}

bool FireballSpitter::MustStop(Ref<Agent> myAgent) {
    return hazards::holdsBackAtLine(*this, myAgent, tr->position().xy(), kMustStopMargin);
}

Routine FireballSpitter::StartedFire(Ref<Bullet> /*bullet*/) {
    timeSinceLastFlamethrowerFire = 0;
    co_await seconds(kSoundGrace);
    if (timeSinceLastFlamethrowerFire > kSoundQuiet) {
        gc->audioHandler->Fade(this, "FireSpewerFire");
    }
}

void FireballSpitter::ChangePathing() {
    hazards::rePathWalkers();
}

// Sliding

void FireballSpitter::Trap(Ref<Agent> myAgent) {
    ObjectReal::Trap(myAgent);
    // Must run before BecomeMovingObject, since it holds agents back only while movementDirection
    // is still empty. A second trap finds the direction set, so it holds nobody and does not
    // restart the slide.
    StartSpewing();
    if (movementDirection.empty()) {
        BecomeMovingObject();
    }
}

void FireballSpitter::BecomeMovingObject() {
    // The spitter's collider may have been switched off with it; a sliding spitter must touch what it meets.
    if (objectCollider) {
        objectCollider->setEnabled(true);
    }
    hazards::becomeSlider(*this);
    movementDirection = hazards::slideWayFor(direction(), "S");
    // Reads movementDirection, so the direction has to be chosen first.
    FindColliderSize();
}

void FireballSpitter::FindColliderSize() {
    hazards::fitSlideCollider(*this, movementDirection);
}

void FireballSpitter::ObjectUpdate() {
    ObjectReal::ObjectUpdate();
    if (destroyed() || destroying || !functional() || movementDirection.empty()) {
        return;
    }
    Vec3 p = tr->position();
    // Scaled by the frame time to keep the speed even: at 3 units a second, a frame of 0.02 s
    // moves the spitter by 0.06.
    p += Vec3{hazards::stepOf(movementDirection) * (kSlideSpeed * Time::deltaTime()), 0};
    // Depth follows y and must be worked out again after each step. At y = 500 it is 500 / 1000 -
    // 2 = -1.5.
    p.z = p.y / 1000 - 2;
    tr->setPosition(p);
}

void FireballSpitter::ObjectCollide(Ref<PlayfieldObject> collidingObject, bool isTrigger) {
    ObjectReal::ObjectCollide(collidingObject, isTrigger);
    MyCollision(collidingObject);
}

void FireballSpitter::ObjectCollideWall(Ref<Node> collidingObject, bool isTrigger) {
    ObjectReal::ObjectCollideWall(collidingObject, isTrigger);
    // A wall is a bare node and not a PlayfieldObject, so an empty reference stands for it and
    // turnsBackAt decides on that.
    MyCollision(nullptr);
}

void FireballSpitter::MyCollision(Ref<PlayfieldObject> collidingObject) {
    // A fixed spitter can be touched too, but it has no direction to reverse.
    if (movementDirection.empty()) {
        return;
    }
    if (!hazards::turnsBackAt(collidingObject)) {
        return;
    }
    movementDirection = hazards::opposite(movementDirection);
    // The collider is fitted to the direction of travel, so each reversal needs a new fit.
    FindColliderSize();
}

// Switching and damage

void FireballSpitter::ToggleFunctional() {
    hazards::toggleFunctional(*this);
}

void FireballSpitter::MakeFunctional() {
    // SwitchOn is handed over as a callback, which leaves it to makeFunctionalThen whether and
    // when the zone is laid.
    hazards::makeFunctionalThen(*this, [this] { SwitchOn(); });
}

void FireballSpitter::MakeNonFunctional(Ref<PlayfieldObject> damagerObject) {
    hazards::makeNonFunctionalThen(*this, damagerObject, [this] { SwitchOff(); });
}

void FireballSpitter::SwitchOn() {
    SetupDanger();
}

// Undoes the hold that StartSpewing put on agents and also ends any temporary run. It finds agents
// through the zone, so it must be called while the zone still exists.
void FireballSpitter::ReleaseAgents() {
    const Ref<Danger> zone = hazards::helperZone(*this);
    for (const Ref<Agent>& agent : hazards::agentsInZone(zone)) {
        agent->SetTempDontMove(false);
        agent->SetTempRun(false, 0);
    }
}

void FireballSpitter::SwitchOff() {
    // The sound fades on every machine, before the check that leaves the zone to the server.
    gc->audioHandler->Fade(this, "FireSpewerFire");
    const Ref<Danger> zone = hazards::helperZone(*this);
    if (!gc->serverPlayer || !zone) {
        return;
    }
    // The agents, the path area and the position below are all reached through the zone, so
    // destroying it has to be the last step.
    ReleaseAgents();
    if (zone->graphUpdateScene) {
        zone->graphUpdateScene->penaltyDelta = 0;
        zone->graphUpdateScene->apply();
    }
    gc->tileInfo->RefreshPenalties(zone->node()->position().xy());
    zone->DestroyMe(false);
}

void FireballSpitter::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    machines::breakOnHeavyHit(*this, damagerObject, damageAmount);
}

void FireballSpitter::DestroyMe(Ref<PlayfieldObject> damagerObject) {
    // A second call during destruction must not release agents or run the base class again.
    if (destroying) {
        return;
    }
    gc->audioHandler->Fade(this, "FireSpewerFire");
    // Clears the line-of-fire tag set by SetupDanger, which would otherwise stay on the ground
    // after the spitter is gone.
    hazards::tagRegion(pathingHelper, 0);
    ReleaseAgents();
    ObjectReal::DestroyMe(damagerObject);
}

int FireballSpitter::state() const {
    // The state lives in the replicated object and not in a field of this class, so setState has
    // to write to the same slot.
    return ora->objectInt1();
}

void FireballSpitter::setState(int value) {
    ora->setObjectInt1(value);
}

}  // namespace gorvanth
