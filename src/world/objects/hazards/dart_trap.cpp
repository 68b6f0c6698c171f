// The dart trap: one dart per trigger, fired by the peer that saw the trigger and passed on by the host.
#include "world/objects/hazards/dart_trap.h"

#include "agents/agent.h"
#include "agents/movement.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "level/spawner_main.h"
#include "weapons/bullet.h"
#include "world/objects/hazards/hazard_common.h"
#include "world/objects/machines/machine_common.h"
#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<DartTrap> kDartTrap("DartTrap");

constexpr int kDamageThreshold = 15;
// Negative, so the dart, once turned, starts 0.16 units behind the trap's position instead of in
// front of it.
constexpr float kMuzzleBack = -0.16f;
// Ids are drawn from 0 upward, so -1 cannot be a drawn id and is free to mean that none has been
// given.
constexpr int kDartIDs = 10000;
constexpr float kInterval = 1;

// Run on creation and again on each recycling, so that a reused trap starts with the same settings
// as a new one.
void setTrapVars(DartTrap& trap) {
    trap.shiftTowardWalls = true;
    trap.faceAwayFromWalls = true;
    trap.fourDirection = true;
    trap.shiftAmountEW = 0.2f;
    trap.shiftAmountN = 0.36f;
    trap.noInterest = true;
    trap.noWreckage = true;
    trap.attachedToWall = true;
    trap.setFireProof(true);
    trap.bulletsCanPass = true;
    trap.meleeCanPass = true;
    trap.OnFloor = true;
    trap.setNoLight(true);
    trap.setCantMakeFollowersAttack(true);
    trap.mouseable = false;
    trap.setInteractable(false);
    trap.setDamageThreshold(kDamageThreshold);
}

}  // namespace

void DartTrap::onCreate() {
    ObjectReal::onCreate();
    setTrapVars(*this);
}

void DartTrap::RecycleAwake() {
    ObjectReal::RecycleAwake();
    setTrapVars(*this);
}

void DartTrap::RevertAllVars() {
    ObjectReal::RevertAllVars();
    // A FireAtIntervals still waiting would otherwise wake up and fire from a trap that has been
    // reverted.
    stopAllRoutines();
}

void DartTrap::ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                            Ref<PlayfieldObject> extraObject) {
    ObjectReal::ObjectAction(myAction, extraString, extraFloat, causerAgent, extraObject);
    if (!noMoreObjectActions && myAction == "FireDart") {
        // The id travels as a float, which holds whole numbers this small exactly. Passing false
        // keeps a client that was told of the dart from asking the host for it again.
        FireDart(static_cast<int>(extraFloat), causerAgent, false);
    }
    // Cleared on the way out whether or not the action was handled here, so the flag holds back
    // one action and not the next.
    noMoreObjectActions = false;
}

void DartTrap::Trap(Ref<Agent> myAgent) {
    ObjectReal::Trap(myAgent);
    Operate(myAgent);
}

// The agent is dropped on purpose of the call below: an empty one passes the own-player test in
// FireDart, and -1 has the sender draw an id.
void DartTrap::Operate(Ref<Agent> /*myAgent*/) {
    if (!destroyed()) {
        FireDart(-1, {}, true);
    }
}

void DartTrap::FireDart(int bulletNetID, Ref<Agent> agent, bool canSendCmd) {
    // The host's relay of a client's dart names that client's agent, which has fired it already.
    if (gc->multiplayerMode && agent && agent == gc->playerAgent) {
        return;
    }
    // The dart may come back empty. The sound and the messages still go out then, so the other
    // peers can show theirs.
    const Ref<Bullet> dart = gc->spawnerMain->SpawnBullet(tr->position(), bulletStatus::Dart, this);
    if (dart) {
        // The turn comes before the move, which follows the way the dart faces.
        dart->tr->setRotation(hazards::facingAngle(direction()));
        dart->movement->MoveForwardTransform(kMuzzleBack);
    }
    gc->audioHandler->Play(this, "TranquilizerFire");
    logInfo("FireDart");
    if (!gc->multiplayerMode) {
        return;
    }
    // The peers find one dart by its id when they report its hits, so each copy carries the id of the first.
    if (gc->serverPlayer) {
        logInfo("Do RpcFireDart");
        // A client's request keeps its id, so 4711 goes out again as 4711; the host's own trigger
        // arrives as -1 and gets a fresh one.
        const int id = bulletNetID == -1 ? rng::range(0, kDartIDs) : bulletNetID;
        if (dart) {
            dart->bulletNetID = id;
        }
        machines::hubOf(agent)->ObjectAction(objectNetID, "FireDart", {.extraFloat = static_cast<float>(id)});
    } else if (canSendCmd) {
        logInfo("Do CmdFireDart");
        // Drawn here and not by the host, so the client's dart has its id before any answer comes
        // back.
        const int id = rng::range(0, kDartIDs);
        if (dart) {
            dart->bulletNetID = id;
        }
        machines::askHost(*this, gc->playerAgent, "FireDart", {.extraFloat = static_cast<float>(id)});
    } else if (dart) {
        dart->bulletNetID = bulletNetID;
    }
}

// Waits for the chunk and then for the level before the first dart. Once functional() is false at
// a check the routine ends, and it has to be started anew to fire again.
Routine DartTrap::FireAtIntervals() {
    co_await WaitForChunk();
    while (!gc->loadComplete) {
        co_await nextFrame();
    }
    while (functional()) {
        Operate({});
        co_await seconds(kInterval);
    }
}

}  // namespace gorvanth
