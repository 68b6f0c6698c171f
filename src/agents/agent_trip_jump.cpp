// Short states that take an agent out of its walking: a trip, a jump, a hazard's stand-still or run, a one-frame stop.
#include "agents/agent.h"
#include "agents/body/agent_hitbox.h"
#include "agents/body/whole_body.h"
#include "agents/movement.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "input/player_control.h"
#include "net/object_mult_agent.h"
#include "weapons/gun.h"

namespace gorvanth {
namespace {

constexpr float kStandStillTime = 8;
constexpr float kStoppedDrag = 100;

bool isLocalPlayer(const Agent& agent) {
    return agent.isPlayer > 0 && agent.localPlayer;
}

void setBlock(const Agent& agent, std::string reason, int status) {
    gc->playerControl->SetCantPressGameplayButtons(std::move(reason), status, agent.isPlayer - 1);
}

}  // namespace

// A client's own player answers from trippedLocal, which Trip and UnTrip set at once; other agents
// and the server use the shared value.
bool Agent::Tripped() const {
    return !gc->serverPlayer && localPlayer ? trippedLocal : tripped();
}

// An agent that is already tripped, or whose wholeBodyMode is not 0, is left alone, so one fall
// cannot start inside another.
void Agent::Trip(Ref<Item> causerObject) {
    if (Tripped() || agentHitboxScript->wholeBodyMode != 0 || butlerBot || mechEmpty) {
        return;
    }
    agentHitboxScript->MustRefresh();
    statusEffects->ExitBox(false);
    SetBitingAgent({});
    agentHitboxScript->wholeBodyMode = 2;
    movement->StopChargingForward();
    // Both flags are set together because Tripped reads one or the other, depending on the
    // machine.
    setTripped(true);
    trippedLocal = true;
    wholeBody->damagerItem = causerObject;
    if (isPlayer == 0 && mostRecentGoalCode == goalType::Battle) {
        battlingBeforeTrip = true;
    }
    if (isLocalPlayer(*this)) {
        setBlock(*this, "Trip", 1);
    }
}

void Agent::UnTrip() {
    if (Tripped()) {
        setTripped(false);
        trippedLocal = false;
    }
    // The block is lifted even when the agent was not tripped, so a leftover one cannot keep the
    // buttons locked.
    if (isLocalPlayer(*this)) {
        setBlock(*this, "Trip", 0);
    }
}

void Agent::Jump() {
    if (jumped) {
        return;
    }
    agentHitboxScript->MustRefresh();
    // The stomp must be chosen before this call, since stomping is passed on here and cleared only
    // by UnJump.
    objectMult->Jump(stomping);
    if (stomping) {
        gun->HideGun();
    }
    statusEffects->ExitBox(false);
    SetBitingAgent({});
    movement->StopChargingForward();
    jumped = true;
    agentHitboxScript->ExitWater();
}

void Agent::UnJump() {
    if (jumped) {
        jumped = false;
        stomping = false;
        stomping2 = false;
    }
    if (isLocalPlayer(*this)) {
        setBlock(*this, "Jump", 0);
    }
}

// Turns the stand-still on or off. Zombies without an employer, ghosts and mind-controlled agents
// ignore a request to stand still and are released instead.
void Agent::SetTempDontMove(bool myType) {
    const bool neverStill = (zombified && !hasEmployer) || ghost || oma->mindControlled();
    if (neverStill || !myType) {
        tempDontMove = false;
        if (tempDontMoveCoroutine) {
            tempDontMoveCoroutine.stop();
            tempDontMoveCoroutine = nullptr;
        }
        return;
    }
    tempDontMove = true;
    // A second request while the timer runs does not extend it: the agent is freed 8 seconds after
    // the first.
    if (!tempDontMoveCoroutine) {
        tempDontMoveCoroutine = start(TempDontMoveTimer(), "TempDontMoveTimer");
    }
}

Routine Agent::TempDontMoveTimer() {
    co_await seconds(kStandStillTime);
    // The handle is cleared first, because SetTempDontMove(false) would otherwise stop the very
    // routine that is calling it.
    tempDontMoveCoroutine = nullptr;
    if (gc->loadComplete) {
        SetTempDontMove(false);
    }
}

Routine Agent::TemporarilyStop() {
    // Stops that overlap share one remembered drag, so the last to end puts back the drag from before the first.
    if (temporaryStops == 0) {
        dragBeforeStop = rigidBody2D->drag();
    }
    ++temporaryStops;
    rigidBody2D->setDrag(kStoppedDrag);
    co_await nextFrame();
    --temporaryStops;
    if (temporaryStops == 0) {
        rigidBody2D->setDrag(dragBeforeStop);
    }
}

void Agent::SetTempRun(bool isOn, float runTime) {
    // A run time of 0 starts no timer, so such a run lasts until it is switched off. A request
    // during a run adds no second timer.
    if (isOn && runTime != 0 && !tempRun) {
        start(SetTempRun2(runTime), "SetTempRun2");
    }
    tempRun = isOn;
}

Routine Agent::SetTempRun2(float runTime) {
    co_await seconds(runTime);
    tempRun = false;
}

}  // namespace gorvanth
