// The factory pipe: its burst, the flame it shoots from the break, the zone it lays over the flame's reach, and its
// switching off.
#include "world/objects/hazards/pipe.h"

#include "agents/agent.h"
#include "agents/ai/danger.h"
#include "agents/ai/pathfinding_ai.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "engine/paths/path_area.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "level/spawner_main.h"
#include "level/streaming/world_data_object.h"
#include "net/object_mult_object.h"
#include "weapons/bullet.h"
#include "world/objects/hazards/hazard_common.h"
#include "world/objects/machines/machine_common.h"
#include "world/objects/object_template.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

// Runs on one state number kept in ora: 0 while the pipe is whole, 1 while it spews. A hit of at
// least 5 sets it to 1, as does StartSpewing on the server, and ObjectUpdate then spawns flames on
// each peer whose pipe is functional. StartLate has to come first, because it stores
// originalPosition and looks for the blocker that ends the jet; SetupDanger shapes the danger zone
// and the pathing box from that blocker. Switching off and destruction fade the sound and let held
// agents go.
const ObjectTemplate<Pipe> kPipe("Pipe", {.pathingHelper = true, .dangerHelper = true});

constexpr int kDamageThreshold = 50;
constexpr int kBurstDamage = 5;
constexpr float kFlameInterval = 0.05f;
constexpr float kPathInterval = 0.2f;
// These times must keep their order: the flame interval of 0.05 below the 0.1 that counts as still
// firing, and that below this wait of 0.15. Otherwise StartedFire would fade the sound between two
// flames or miss the last one.
constexpr float kQuietAfter = 0.15f;
constexpr float kStillFiring = 0.1f;
constexpr float kTimerCap = 5;
constexpr int kSearchSteps = 100;
constexpr int kCountedSteps = 6;
constexpr float kNorthExtra = 0.08f;
constexpr float kMustStopMargin = 0.96f;
constexpr int kOpenTag = 3;
constexpr int kJetTag = 7;
constexpr float kOpenLength = 5;

/// The point `steps` tiles in front of the pipe, a little further for one facing north.
Vec2 probe(const Pipe& pipe, int steps) {
    const std::string& facing = pipe.direction();
    // Counts from originalPosition, so StartLate must have stored it first. Facing north, two
    // steps end 2 * kTile + 0.08 from the pipe: the extra is added once, not per step.
    Vec2 point = pipe.originalPosition.xy() + hazards::stepOf(facing) * (steps * hazards::kTile);
    if (facing == "N") {
        point.y += kNorthExtra;
    }
    return point;
}

/// Lets everyone the zone held go, and ends it.
void releaseZone(Pipe& pipe) {
    const Ref<Danger> zone = hazards::helperZone(pipe);
    if (!zone) {
        return;
    }
    // Agents are let go first, while the zone can still list them. The refresh below needs the
    // zone's position, so DestroyMe comes last.
    for (const Ref<Agent>& agent : hazards::agentsInZone(zone)) {
        agent->SetTempDontMove(false);
        agent->SetTempRun(false, 0);
    }
    if (zone->graphUpdateScene) {
        zone->graphUpdateScene->penaltyDelta = 0;
        zone->graphUpdateScene->apply();
    }
    gc->tileInfo->RefreshPenalties(zone->node()->position().xy());
    zone->DestroyMe(false);
}

}  // namespace

void Pipe::onCreate() {
    ObjectReal::onCreate();
    SetVars();
    hazards::findHelpers(*this, true);
}

void Pipe::SetVars() {
    hazards::mountJetTrapOnWall(*this, 0.2f, 0.36f);
    setDamageThreshold(kDamageThreshold);
    bulletsCanPass = true;
    hasUpdate = true;
    agentsCanMove = true;
}

void Pipe::RecycleAwake() {
    ObjectReal::RecycleAwake();
    SetVars();
    hazards::recycleHelpers(*this);
}

void Pipe::RevertAllVars() {
    ObjectReal::RevertAllVars();
    if (state() != 0) {
        setState(0);
    }
    timeSinceLastBullet = 0;
    timeSinceLastPipeFire = 0;
    timeSinceLastPathChange = 0;
    movementDirection.clear();
    originalPosition = {};
    myBlocker = {};
    foundWall = false;
    stepCount = 0;
    // SetupBrokenPipe or StartedFire resuming after the reset would act on a pipe that is whole
    // again.
    stopAllRoutines();
    hazards::revertHelpers(*this);
}

// Pipes belong to factories and parks.
void Pipe::onStart() {
    ObjectReal::onStart();
    // As with tubes, a client's copy starts before the floor's theme has come, and stays as long as the server's.
    if (!gc->serverPlayer || gc->levelTheme == 1 || gc->levelTheme == 2) {
        start(StartLate(), "StartLate");
        return;
    }
    setObjectName("Pipe");
    RemoveMe();
}

Routine Pipe::StartLate() {
    co_await machines::WaitForSetupMore(this);
    originalPosition = tr->position();
    const std::string& facing = direction();
    tr->setRotation(hazards::facingAngle(facing));
    if ((facing == "E" || facing == "W") && dangerHelper) {
        dangerHelper->tr->setRotation(90);
    }
    if (spr) {
        // The node carries the turn, so the picture's own rotation is set to 0 after it.
        spr->node()->setRotation(0);
    }
    // A blocker at step 4 gives a stepCount of 4; one at step 9 is still kept in myBlocker, but
    // stepCount stays at 6. With none in 100 steps myBlocker stays empty, which SetupDanger takes
    // as open ground.
    for (int step = 1; step <= kSearchSteps; ++step) {
        stepCount = std::min(step, kCountedSteps);
        myBlocker = gc->tileInfo->IsOverlappingBlocker(probe(*this, step));
        if (myBlocker) {
            foundWall = true;
            break;
        }
    }
}

// The burst

void Pipe::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    // The amount is tested as it is passed in: 4 leaves the pipe whole, 5 bursts it. Once the
    // state is 1 later hits return here, so the sound and the set-up are not repeated.
    if (damageAmount < kBurstDamage || state() != 0) {
        return;
    }
    setState(1);
    SetObjectSprite("PipeBroken");
    gc->audioHandler->Play(this, "ObjectDestroy");
    if (gc->serverPlayer) {
        guarded("Couldn't set up danger: ", this, [&] { SetupDanger(); });
    }
    start(SetupBrokenPipe(), "SetupBrokenPipe");
}

// From the next frame, hits no longer add up, and so change nothing.
Routine Pipe::SetupBrokenPipe() {
    co_await nextFrame();
    setDamageAccumulates(false);
}

void Pipe::SetupDanger() {
    const std::string& facing = direction();
    // Skipped when StartLate has found the blocker; otherwise the search is repeated, since the
    // tiles may have changed by now.
    for (int step = 1; step <= kSearchSteps && !myBlocker; ++step) {
        myBlocker = gc->tileInfo->IsOverlappingBlocker(probe(*this, step));
    }
    const Vec2 self = tr->position().xy();
    // Without an end point there is no zone to shape. The pathing box alone is laid out, 5 long
    // and 1 wide, and tagged 3; in a streaming world or without the helper nothing is set up.
    if (!myBlocker) {
        if (gc->streamingWorld || !pathingHelper) {
            return;
        }
        const float away = facing == "W" ? kOpenLength : kOpenLength / 2;
        hazards::shapePathingBox(pathingHelper, facing, self, self, 1);
        pathingHelper->tr->setPositionXY(self + hazards::stepOf(facing) * away);
        if (const Ref<BoxCollider> box = pathingHelper->node()->get<BoxCollider>()) {
            box->setSize(hazards::alongY(facing) ? Vec2{1, kOpenLength} : Vec2{kOpenLength, 1});
        }
        hazards::tagRegion(pathingHelper, kOpenTag);
        return;
    }
    const Ref<Danger> zone = hazards::zoneOnHelper(dangerHelper, "FireSpewer");
    const Vec2 wall = myBlocker->position().xy();
    if (!gc->streamingWorld) {
        hazards::shapePathingBox(pathingHelper, facing, self, wall, 1);
    }
    if (!zone) {
        // Outside a streaming world the pathing box has been shaped by now but not yet tagged 7.
        // Both callers run this method through guarded.
        throw std::runtime_error("no danger zone");
    }
    hazards::shapeFireLine(zone, facing, self, wall);
    if (objectCollider) {
        objectCollider->setOffset({0, -0.06f});
    }
    UpdateDanger();
    hazards::settleStandingZone(zone);
    if (!gc->streamingWorld) {
        hazards::tagRegion(pathingHelper, kJetTag);
    }
}

void Pipe::UpdateDanger() {
    hazards::weighZoneAfterLoad(*this);
}

// The flame, on every peer from the replicated state

void Pipe::ObjectUpdate() {
    if (destroyed() || destroying || !functional()) {
        return;
    }
    const float dt = Time::deltaTime();
    if (timeSinceLastPipeFire < kTimerCap) {
        timeSinceLastPipeFire += dt;
    }
    if (state() != 1) {
        return;
    }
    timeSinceLastBullet -= dt;
    timeSinceLastPathChange -= dt;
    if (timeSinceLastBullet <= 0) {
        // The timer is set, not topped up, so an update fires at most one flame: a frame of 0.2
        // seconds gives one, not four. It is set before the spawn, so a failed spawn also waits
        // 0.05 seconds.
        timeSinceLastBullet = kFlameInterval;
        if (const Ref<Bullet> flame = gc->spawnerMain->SpawnBullet(tr->position(), bulletStatus::Fire, this)) {
            flame->tr->setRotation(hazards::facingAngle(direction()));
            gc->audioHandler->Play(this, "FireSpewerFire");
            start(StartedFire(flame));
        }
    }
    if (gc->serverPlayer && timeSinceLastPathChange <= 0) {
        timeSinceLastPathChange = kPathInterval;
    }
}

Routine Pipe::StartedFire(Ref<Bullet> /*myBullet*/) {
    // Each flame zeroes the timer and looks again 0.15 seconds later. With flames still coming the
    // timer is at about 0.05 or less and the sound goes on; after the last one it is about 0.15,
    // above 0.1, and the sound fades. The timer stands still while the pipe is off or being
    // destroyed, so SwitchOff and DestroyMe fade the sound themselves.
    timeSinceLastPipeFire = 0;
    co_await seconds(kQuietAfter);
    if (timeSinceLastPipeFire > kStillFiring) {
        gc->audioHandler->Fade(this, "FireSpewerFire");
    }
}

// As a trap

void Pipe::Trap(Ref<Agent> myAgent) {
    ObjectReal::Trap(myAgent);
    StartSpewing();
    // A further Trap on a pipe already marked as moving must not reset its movementDirection.
    if (!movingObject) {
        BecomeMovingObject();
    }
}

void Pipe::StartSpewing() {
    // At 0 the next ObjectUpdate in state 1 fires at once. Each peer clears its timers, but the
    // server alone sets the state and holds agents back.
    timeSinceLastBullet = 0;
    timeSinceLastPathChange = 0;
    if (!gc->serverPlayer) {
        return;
    }
    setState(1);
    for (const Ref<Agent>& agent : hazards::agentsInZone(hazards::helperZone(*this))) {
        agent->pathfindingAI->rePath = true;
        if (MustStop(agent)) {
            agent->SetTempDontMove(true);
        }
    }
}

bool Pipe::MustStop(Ref<Agent> myAgent) {
    return hazards::holdsBackAtLine(*this, myAgent, tr->position().xy(), kMustStopMargin);
}

// The pipe itself never moves; only its flags say so. The engine keeps no mark of static things to take off.
void Pipe::BecomeMovingObject() {
    hazards::becomeSlider(*this);
    movementDirection = hazards::slideWayFor(direction(), "");
    // Must follow the line above, since the fit depends on movementDirection.
    FindColliderSize();
}

void Pipe::FindColliderSize() {
    hazards::fitSlideCollider(*this, movementDirection);
}

void Pipe::ObjectCollide(Ref<PlayfieldObject> collidingObject, bool isTrigger) {
    ObjectReal::ObjectCollide(collidingObject, isTrigger);
    MyCollision(collidingObject);
}

void Pipe::ObjectCollideWall(Ref<Node> collidingObject, bool isTrigger) {
    ObjectReal::ObjectCollideWall(collidingObject, isTrigger);
    // A wall has no PlayfieldObject, so an empty reference stands for it in turnsBackAt.
    MyCollision({});
}

void Pipe::MyCollision(Ref<PlayfieldObject> collidingObject) {
    if (!hazards::turnsBackAt(collidingObject)) {
        return;
    }
    movementDirection = hazards::opposite(movementDirection);
    FindColliderSize();
}

// Switching and destruction

void Pipe::MakeFunctional() {
    hazards::makeFunctionalThen(*this, [this] { SwitchOn(); });
}

void Pipe::SwitchOn() {
    // SwitchOff destroys the zone on the server, so switching on has to build it again.
    guarded("Couldn't set up danger: ", this, [&] { SetupDanger(); });
}

void Pipe::MakeNonFunctional(Ref<PlayfieldObject> damagerObject) {
    hazards::makeNonFunctionalThen(*this, damagerObject, [this] { SwitchOff(); });
}

void Pipe::SwitchOff() {
    gc->audioHandler->Fade(this, "FireSpewerFire");
    if (gc->serverPlayer) {
        releaseZone(*this);
    }
}

void Pipe::ToggleFunctional() {
    hazards::toggleFunctional(*this);
}

void Pipe::DestroyMe(Ref<PlayfieldObject> damagerObject) {
    if (destroying) {
        return;
    }
    gc->audioHandler->Fade(this, "FireSpewerFire");
    if (!gc->streamingWorld) {
        // Puts tag 0 in place of the 3 or 7 that SetupDanger left.
        hazards::tagRegion(pathingHelper, 0);
    }
    for (const Ref<Agent>& agent : hazards::agentsInZone(hazards::helperZone(*this))) {
        agent->SetTempDontMove(false);
        agent->SetTempRun(false, 0);
    }
    ObjectReal::DestroyMe(damagerObject);
}

// Streamed chunks and replicated state

void Pipe::SaveWorldData(Shared<WorldDataObject> worldData, int elementPosition) {
    ObjectReal::SaveWorldData(worldData, elementPosition);
    worldData->intList[elementPosition] = state();
}

void Pipe::LoadWorldData(Shared<WorldDataObject> worldData, int elementPosition) {
    ObjectReal::LoadWorldData(worldData, elementPosition);
    // Restoring 1 is enough to bring the flame back, as ObjectUpdate goes by the state. The index
    // must be the one that SaveWorldData wrote to.
    setState(worldData->intList[elementPosition]);
}

int Pipe::state() const {
    return ora->objectInt1();
}

void Pipe::setState(int value) {
    ora->setObjectInt1(value);
}

}  // namespace gorvanth
