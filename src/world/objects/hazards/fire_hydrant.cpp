// The fire hydrant: its burst the way a hit went, the water it sprays, the path weights over the spray, its splash
// when destroyed, and the water cannon's refill.
#include "world/objects/hazards/fire_hydrant.h"

#include "agents/agent.h"
#include "agents/ai/danger.h"
#include "agents/ai/pathfinding_ai.h"
#include "agents/movement.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/paths/path_area.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/spawner_main.h"
#include "level/streaming/world_data_object.h"
#include "net/object_mult_object.h"
#include "weapons/bullet.h"
#include "weapons/melee.h"
#include "world/objects/hazards/hazard_common.h"
#include "world/objects/machines/machine_common.h"
#include "world/objects/object_template.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

const ObjectTemplate<FireHydrant> kFireHydrant("FireHydrant", {.pathingHelper = true, .dangerHelper = true});

constexpr int kDamageThreshold = 30;
// At most 20 shots a second, and fewer when frames take longer than this.
constexpr float kWaterInterval = 0.05f;
constexpr float kPathInterval = 0.2f;
constexpr float kQuietAfter = 0.15f;
// Has to lie between kWaterInterval and kQuietAfter: above the first, so that steady fire counts
// as spraying, and below the second, so that a pause is noticed.
constexpr float kStillSpraying = 0.1f;
constexpr float kTimerCap = 5;
constexpr float kMuzzle = 0.16f;
constexpr int kLastStep = 8;
constexpr float kNorthExtra = 0.08f;
// Applied to x and y alike, so one diagonal step covers about 0.45 units.
constexpr float kDiagonalStep = 0.32f;
constexpr int kPathPenalty = 1000;
constexpr float kOpenLength = 6;
constexpr float kOpenAway = 2.5f;
constexpr float kOpenDiagonalAway = 1.72f;
constexpr float kOpenDiagonalSide = 5;

/// One of the eight ways for an angle in degrees, each 45 degrees wide, the first centred on 0.
std::string wayAt(float angle, const std::array<std::string_view, 8>& ways) {
    // One added turn brings angles down to -360 into range: -90 becomes 270.
    const float a = angle < 0 ? angle + 360 : angle;
    if (a < 22.5f || a >= 337.5f) {
        return std::string(ways[0]);
    }
    // The first way has been dealt with, so the rest count from 22.5. An angle of 90 gives 67.5 /
    // 45 = 1.5, cut to 1, and so index 2; just under 337.5 gives index 7, the last.
    return std::string(ways[static_cast<int>((a - 22.5f) / 45) + 1]);
}

bool diagonal(std::string_view facing) {
    return oneOf(facing, {"NE", "NW", "SE", "SW"});
}

// Meant for the four diagonals: SE gives (1, -1). A plain N would come out as (-1, 1), so callers
// test with diagonal() first.
Vec2 diagonalStep(std::string_view facing) {
    return {facing.find('E') != std::string_view::npos ? 1.0f : -1.0f,
            facing.find('N') != std::string_view::npos ? 1.0f : -1.0f};
}

// Gives the point a number of steps out along the spray, measured from the position that onStart
// recorded. Facing NE, step 3 lies 0.96 units out on both axes.
Vec2 probePoint(const FireHydrant& hydrant, int step) {
    const std::string& facing = hydrant.direction();
    const Vec2 from = hydrant.originalPosition.xy();
    if (diagonal(facing)) {
        return from + diagonalStep(facing) * (step * kDiagonalStep);
    }
    if (!oneOf(facing, {"N", "S", "E", "W"})) {
        // An unknown facing gives the world origin at each step, which SetupDanger later reads as
        // having no end point.
        return {};
    }
    Vec2 point = from + hazards::stepOf(facing) * (step * hazards::kTile);
    if (facing == "N") {
        point.y += kNorthExtra;
    }
    return point;
}

/// The turn that faces the spray's way, diagonals too; 0 for none.
float sprayAngle(std::string_view facing) {
    // The angles run counterclockwise, with NW at 45 and NE at 315. The four straight ways are
    // left to facingAngle.
    static constexpr std::pair<std::string_view, float> kDiagonals[] = {
        {"NE", 315}, {"SE", 225}, {"SW", 135}, {"NW", 45}};
    for (const auto& [name, angle] : kDiagonals) {
        if (name == facing) {
            return angle;
        }
    }
    return hazards::facingAngle(facing);
}

}  // namespace

void FireHydrant::onCreate() {
    ObjectReal::onCreate();
    SetVars();
    hazards::findHelpers(*this, false);
}

// Shared by onCreate and RecycleAwake, so a reused hydrant has the settings of a new one.
void FireHydrant::SetVars() {
    setDamageThreshold(kDamageThreshold);
    setInteractable(true);
    hazardType = "NoFlee";
    setFireProof(true);
    fireDoesntDamage = true;
    pickUppable = false;
    customShadow = true;
    aimAtObject = true;
    damageImmediateOnClient = true;
    hasUpdate = true;
    breakForAthleteQuest = true;
    needsParticleStoppingPoint = true;
    agentsCanMove = true;
}

void FireHydrant::RecycleAwake() {
    ObjectReal::RecycleAwake();
    SetVars();
    hazards::recycleHelpers(*this, {.pathingWhenStreaming = true});
}

void FireHydrant::RevertAllVars() {
    ObjectReal::RevertAllVars();
    // The state is replicated, so it is written only when it differs from 0.
    if (state() != 0) {
        setState(0);
    }
    timeSinceLastBullet = 0;
    timeSinceLastPathChange = 0;
    movementDirection.clear();
    if (particleStoppingPointFireHydrant() != Vec3()) {
        setParticleStoppingPointFireHydrant({});
    }
    // A burst turned it toward its spray.
    tr->setRotation(0);
    originalPosition = {};
    myBlockerPos = {};
    myBlocker = {};
    foundWall = false;
    stepCount = 0;
    // Ends a StartedWater or SetupBrokenFireHydrant that is still waiting, before it can act on
    // the reverted hydrant.
    stopAllRoutines();
    hazards::revertHelpers(*this, {.pathingWhenStreaming = true});
}

void FireHydrant::onStart() {
    ObjectReal::onStart();
    // The probes for the spray's path start here, so this must be recorded before a burst.
    originalPosition = tr->position();
    if (spr) {
        spr->node()->setRotation(0);
    }
}

// The water cannon's refill

void FireHydrant::Interact(Ref<Agent> agent) {
    ObjectReal::Interact(agent);
    ShowObjectButtons();
}

// Without the ability no button is added here, and the agent says why instead.
void FireHydrant::DetermineButtons() {
    ObjectReal::DetermineButtons();
    if (interactingAgent->statusEffects->hasSpecialAbility("WaterCannon")) {
        machines::addButton(*this, "RefillWaterCannon");
    } else {
        interactingAgent->SayDialogue("CantUseFireHydrant");
    }
}

void FireHydrant::PressedButton(std::string buttonText, int buttonPrice) {
    ObjectReal::PressedButton(buttonText, buttonPrice);
    if (buttonText == "RefillWaterCannon") {
        RefillWaterCannon();
    }
    // Reached for whatever button was pressed, so a refill ends the use as well.
    StopInteraction();
}

// Fills the cannon to its initial count. It checks the equipped ability afresh, since having the
// ability, as the button requires, is a different test from having it equipped.
void FireHydrant::RefillWaterCannon() {
    const Ref<Agent> agent = interactingAgent;
    const Shared<InvItem> cannon = agent ? agent->inventory->equippedSpecialAbility : Shared<InvItem>();
    if (!cannon || cannon->invItemName != "WaterCannon") {
        return;
    }
    // Only an exact match counts as full; any other count is set to the initial one.
    if (cannon->invItemCount == cannon->initCount) {
        agent->SayDialogue("AmmoDispenserFull");
        return;
    }
    gc->audioHandler->Play(this, "RefillWaterCannon");
    cannon->invItemCount = cannon->initCount;
}

void FireHydrant::ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                               Ref<PlayfieldObject> extraObject) {
    ObjectReal::ObjectAction(myAction, extraString, extraFloat, causerAgent, extraObject);
    if (!noMoreObjectActions && myAction == "BreakHydrant") {
        // The text is the way of the spray, already reversed by the sender, so it is not reversed
        // again. It has to be set before the burst, which turns the hydrant by it.
        setDirection(extraString);
        BreakHydrant();
    }
    noMoreObjectActions = false;
}

// The burst

// On the server, and on the client of a local player who made the hit; exactly one peer decides each burst.
void FireHydrant::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    // A single hit of 30 or more destroys the hydrant outright, skipping the burst. A hit from 1
    // to 29 bursts it, and once it sprays such hits change nothing more here.
    if (damageAmount >= damageThreshold()) {
        DestroyMe(damagerObject);
        return;
    }
    if (damageAmount <= 0 || state() != 0) {
        return;
    }
    // With no agent behind the hit there is no peer to choose and no way to work out: the hydrant
    // bursts the way it already faces.
    if (lastHitByAgent) {
        // A player's hit is decided where that player is local, and a hit by an agent that is no
        // player on the server. The last case lets in items whose explosion clients must be told
        // of.
        const bool decides = lastHitByAgent->localPlayer || (gc->serverPlayer && lastHitByAgent->isPlayer == 0) ||
                             (damagerObject && damagerObject->playfieldObjectType == "Item" &&
                              FindMustSpawnExplosionOnClients(damagerObject));
        if (!decides) {
            return;
        }
        setDirection(FindSprayDir(damagerObject));
    }
    BreakHydrant();
}

// Names the side the hit came from, not where it was heading. A bullet at 0 flies north and gives
// S; at 90 it flies west and gives E. The swing table is the same one shifted by a quarter turn,
// so a swing at 0 gives W.
std::string FireHydrant::GetDamageDir(Ref<PlayfieldObject> damagerObject) {
    static constexpr std::array<std::string_view, 8> kAlongFlight{"S", "SE", "E", "NE", "N", "NW", "W", "SW"};
    static constexpr std::array<std::string_view, 8> kAlongSwing{"W", "SW", "S", "SE", "E", "NE", "N", "NW"};
    if (!damagerObject) {
        return "S";
    }
    if (oneOf(damagerObject->playfieldObjectType, {"Bullet", "Item"})) {
        return wayAt(damagerObject->tr->rotation(), kAlongFlight);
    }
    if (damagerObject->playfieldObjectType == "Melee") {
        const Ref<Melee> melee = damagerObject.as<Melee>();
        if (melee && melee->meleeContainerTr) {
            return wayAt(melee->meleeContainerTr->rotation(), kAlongSwing);
        }
    }
    // Also reached by a melee hit without a container to read the angle from. Such hits make the
    // water spray north.
    return "S";
}

// The water flies on the way the hit went: the opposite of where it came from.
std::string FireHydrant::FindSprayDir(Ref<PlayfieldObject> damagerObject) {
    const std::string from = GetDamageDir(damagerObject);
    struct Pair {
        std::string_view from;
        std::string_view to;
    };
    static constexpr Pair kOpposites[] = {{"N", "S"}, {"NE", "SW"}, {"E", "W"}, {"SE", "NW"},
                                          {"S", "N"}, {"SW", "NE"}, {"W", "E"}, {"NW", "SE"}};
    std::string spray = from;
    for (const Pair& pair : kOpposites) {
        if (pair.from == from) {
            spray = std::string(pair.to);
        }
    }
    // On a client, finding the way also sends the burst to the host, so this must be called once
    // per burst. The client does not wait for an answer: DamagedObject goes on to its own
    // BreakHydrant.
    if (gc->multiplayerMode && !gc->serverPlayer) {
        machines::askHost(*this, gc->playerAgent, "BreakHydrant", {.extraString = spray});
    }
    return spray;
}

// Needs the direction set beforehand, since the path area is laid along it. State 1 is what makes
// ObjectUpdate spray.
void FireHydrant::BreakHydrant() {
    setState(1);
    gc->audioHandler->Play(this, "FireHydrantBreak");
    if (gc->serverPlayer) {
        SetupDangerStart();
    }
    start(SetupBrokenFireHydrant(), "SetupBrokenFireHydrant");
    // Raised just for the noise and the ownership check, and lowered again below; a return added
    // in between would leave it up.
    tempCanOwnCheck = true;
    gc->spawnerMain->SpawnNoise(tr->position(), 2, {}, "", {.searchAgentSource = lastHitByAgent});
    if (gc->serverPlayer && lastHitByAgent) {
        gc->OwnCheck(lastHitByAgent, go, "Normal", 1);
    }
    tempCanOwnCheck = false;
}

// Waits a frame, so the hit that caused the burst is over before the full threshold of 30 is put
// back.
Routine FireHydrant::SetupBrokenFireHydrant() {
    co_await nextFrame();
    setDamageThreshold(kDamageThreshold);
}

// The path weights over the spray; the hydrant makes no danger zone of its own

void FireHydrant::SetupDangerStart() {
    // Turns the whole hydrant, so that the helper's local axes follow the spray, and then sets the
    // sprite back upright.
    tr->setRotation(sprayAngle(direction()));
    if (spr) {
        spr->node()->setRotation(0);
    }
    StartSetupDanger();
}

// Walks outward from step 1 until something blocks the way or step 8 is reached, then lays the
// path area from the hydrant to that end. Results of an earlier walk are cleared first.
void FireHydrant::StartSetupDanger() {
    stepCount = 0;
    foundWall = false;
    while (true) {
        stepCount += 1;
        const Vec2 point = probePoint(*this, stepCount);
        myBlocker = gc->tileInfo->IsOverlappingBlocker(point);
        if (myBlocker) {
            foundWall = true;
            myBlockerPos = myBlocker->position().xy();
        }
        if (myBlocker || stepCount >= kLastStep) {
            // The last step wins even over a blocker found there: the end is the probed point and
            // the count is set to 7. A blocker at step 3 instead leaves its own position and a
            // count of 3.
            if (stepCount >= kLastStep) {
                stepCount = kLastStep - 1;
                myBlockerPos = point;
            }
            break;
        }
    }
    guarded("Couldn't set up danger: ", this, [&] { SetupDanger(); });
}

void FireHydrant::SetupDanger() {
    // Without the helper there is nothing to carry the area, and the pathing is left as it was.
    if (!pathingHelper) {
        return;
    }
    const std::string& facing = direction();
    const Ref<Node> helper = pathingHelper->node();
    const Ref<BoxCollider> box = helper->get<BoxCollider>();
    const Vec2 self = tr->position().xy();
    const float distance = (myBlockerPos - self).length();
    const Vec2 middle = (self + myBlockerPos) * 0.5f;
    // A zero end point means that no end is known, so the area gets a fixed size instead of a
    // measured one.
    if (myBlockerPos == Vec2()) {
        helper->setLocalRotation(0);
        if (box) {
            box->setSize({1, kOpenLength});
        }
        if (oneOf(facing, {"N", "S", "E", "W"})) {
            // With its centre 2.5 units out and a length of 6, the area runs from 0.5 behind the
            // hydrant to 5.5 ahead.
            helper->setPositionXY(self + hazards::stepOf(facing) * kOpenAway);
        } else if (diagonal(facing)) {
            // On each axis the square of 5 is centred 1.72 out, so it reaches from 0.78 behind to
            // 3.28 + 0.94 = 4.22 ahead. It stays level with the world's axes and the spray crosses
            // it corner to corner.
            helper->setPositionXY(self + diagonalStep(facing) * kOpenDiagonalAway);
            helper->setRotation(0);
            if (box) {
                box->setSize({kOpenDiagonalSide, kOpenDiagonalSide});
            }
        }
    } else if (diagonal(facing)) {
        // Turned back to the world's axes, the box is a square round the diagonal. Its side is the
        // straight distance, so it overlaps both ends: an end 2.56 out on both axes gives a side
        // of about 3.62.
        helper->setRotation(0);
        if (box) {
            box->setSize({distance, distance});
        }
        helper->setPositionXY(middle);
    } else {
        helper->setLocalRotation(0);
        if (box) {
            // One unit wide and half a unit longer than the spray. For a spray to the north, the
            // shift below puts that half unit behind the hydrant and leaves the far edge at the
            // end point.
            box->setSize({1, distance + 0.5f});
        }
        helper->setPositionXY(middle + Vec2{0, -0.25f});
    }
    if (const Ref<PathArea> area = pathingHelper->graphUpdateScene) {
        area->penaltyDelta = kPathPenalty;
        area->modifyTag = true;
        area->setTag = 0;
        // Has to follow the three settings above, which it puts into effect.
        area->apply();
    }
    ChangePathing();
}

void FireHydrant::UpdateDanger() {
    hazards::weighZoneAfterLoad(*this);
}

// The spray, on every peer from the replicated state

void FireHydrant::ObjectUpdate() {
    if (destroyed() || destroying || !functional()) {
        return;
    }
    const float dt = Time::deltaTime();
    // Counts before the state is tested, so it goes on after the spraying stops; StartedWater
    // would otherwise not see the pause and the sound would not fade. The cap just stops it from
    // growing without need.
    if (timeSinceLastWaterSpewed < kTimerCap) {
        timeSinceLastWaterSpewed += dt;
    }
    if (state() != 1) {
        return;
    }
    timeSinceLastBullet -= dt;
    timeSinceLastPathChange -= dt;
    // The timer keeps falling while the hydrant is inactive, so water comes at once when it turns
    // active. It is then set afresh, not added to, so a long frame gives one shot and no burst to
    // catch up.
    if (timeSinceLastBullet <= 0 && activeObject) {
        timeSinceLastBullet = kWaterInterval;
        if (const Ref<Bullet> water = gc->spawnerMain->SpawnBullet(tr->position(), bulletStatus::Water, this)) {
            // By the replicated way, which a client has though it never turned its hydrant.
            water->tr->setRotation(sprayAngle(direction()));
            // Moves the shot 0.16 units out along the way it was just turned.
            water->movement->MoveForwardTransform(kMuzzle);
            gc->audioHandler->Play(this, "WaterFire");
            start(StartedWater(water));
        }
    }
    if (gc->serverPlayer && timeSinceLastPathChange <= 0) {
        timeSinceLastPathChange = kPathInterval;
    }
}

// Started for each shot. The shot resets the timer, and 0.15 seconds later a newer shot will have
// reset it again if the spray goes on; if it has passed 0.1 instead, the sound fades.
Routine FireHydrant::StartedWater(Ref<Bullet> /*myBullet*/) {
    timeSinceLastWaterSpewed = 0;
    co_await seconds(kQuietAfter);
    if (timeSinceLastWaterSpewed > kStillSpraying) {
        gc->audioHandler->Fade(this, "WaterFire");
    }
}

void FireHydrant::Trap(Ref<Agent> myAgent) {
    ObjectReal::Trap(myAgent);
    StartSpewing();
}

// Starts the spray without the noise, ownership check or turn of a burst. Clients clear their
// timers and then wait for the replicated state.
void FireHydrant::StartSpewing() {
    timeSinceLastBullet = 0;
    timeSinceLastPathChange = 0;
    if (!gc->serverPlayer) {
        return;
    }
    setState(1);
    for (const Ref<Agent>& agent : hazards::agentsInZone(hazards::helperZone(*this))) {
        // Agents already in the zone chose their paths before the water came, so they are made to
        // find new ones.
        agent->pathfindingAI->rePath = true;
    }
}

// Switching and destruction

void FireHydrant::DestroyMe(Ref<PlayfieldObject> damagerObject) {
    if (destroying) {
        return;
    }
    // The sound, the path tag and the splash are dealt with before the base destroys the hydrant.
    // The test above keeps a repeated call from splashing again.
    gc->audioHandler->Fade(this, "WaterFire");
    hazards::tagRegion(pathingHelper, 0);
    ChangePathing();
    hazards::explodeOnce(*this, "Water", damagerObject, FindMustSpawnExplosionOnClients(damagerObject));
    ObjectReal::DestroyMe(damagerObject);
}

void FireHydrant::MakeFunctional() {
    hazards::makeFunctionalThen(*this, [this] { SetupDangerStart(); });
}

void FireHydrant::SwitchOn() {
    SetupDangerStart();
}

void FireHydrant::MakeNonFunctional(Ref<PlayfieldObject> damagerObject) {
    hazards::makeNonFunctionalThen(*this, damagerObject, [this] { SwitchOff(); });
}

// Each peer fades its own sound, but only the server clears the zone, and only if there is one.
void FireHydrant::SwitchOff() {
    gc->audioHandler->Fade(this, "WaterFire");
    const Ref<Danger> zone = hazards::helperZone(*this);
    if (!gc->serverPlayer || !zone) {
        return;
    }
    // Frees the agents in the zone from standing still or running before the zone is gone and they
    // can no longer be found through it.
    for (const Ref<Agent>& agent : hazards::agentsInZone(zone)) {
        agent->SetTempDontMove(false);
        agent->SetTempRun(false, 0);
    }
    if (zone->graphUpdateScene) {
        // The weight is set to zero and applied before the tiles round the zone are refreshed. The
        // zone goes last, because its position is still read for that.
        zone->graphUpdateScene->penaltyDelta = 0;
        zone->graphUpdateScene->apply();
    }
    gc->tileInfo->RefreshPenalties(zone->node()->position().xy());
    zone->DestroyMe(false);
}

void FireHydrant::ToggleFunctional() {
    hazards::toggleFunctional(*this);
}

// Streamed chunks and replicated state

void FireHydrant::SaveWorldData(Shared<WorldDataObject> worldData, int elementPosition) {
    ObjectReal::SaveWorldData(worldData, elementPosition);
    // The state takes this element's slot in the integer list, and LoadWorldData must read the
    // same one. A hydrant saved while spraying comes back with state 1 and sprays on.
    worldData->intList[elementPosition] = state();
}

void FireHydrant::LoadWorldData(Shared<WorldDataObject> worldData, int elementPosition) {
    ObjectReal::LoadWorldData(worldData, elementPosition);
    setState(worldData->intList[elementPosition]);
}

// Kept in the replicated integer of the object: 0 before a burst, 1 while spraying. Another use of
// that integer would change the spray.
int FireHydrant::state() const {
    return ora->objectInt1();
}

void FireHydrant::setState(int value) {
    ora->setObjectInt1(value);
}

Vec3 FireHydrant::particleStoppingPointFireHydrant() const {
    return {ora->vector2_1(), 0};
}

// Only x and y are kept. The getter fills in 0 for z, so a cleared point compares equal to an
// empty vector, as RevertAllVars expects.
void FireHydrant::setParticleStoppingPointFireHydrant(Vec3 value) {
    ora->Networkvector2_1(value.xy());
}

}  // namespace gorvanth
