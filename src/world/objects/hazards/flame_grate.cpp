// The flame grate: the cycling grate and the everlasting pit.
#include "world/objects/hazards/flame_grate.h"

#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "engine/paths/path_area.h"
#include "level/load_level.h"
#include "level/spawner_main.h"
#include "level/streaming/streaming_world.h"
#include "net/object_mult_object.h"
#include "weapons/fire.h"
#include "world/objects/hazards/hazard_common.h"
#include "world/objects/machines/machine_common.h"
#include "world/objects/object_template.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

const ObjectTemplate<FlameGrate> kFlameGrate("FlameGrate", {.shape = kTileShape,
                                                            .collider = ObjectCollider::Trigger,
                                                            .pathingHelper = true});

constexpr int kIndustrialTheme = 1;
/// Marks the ground under a grate for the agents that keep away from fire.
constexpr int kGratePathTag = 3;

}  // namespace

void FlameGrate::onCreate() {
    ObjectReal::onCreate();
    SetVars();
    // Looked up only once, on creation. The reference survives recycling, and RecycleAwake relies
    // on it.
    if (const Ref<Node> helper = node()->find("PathingHelper")) {
        pathingHelper = helper->get<PlayfieldObject>();
    }
}

void FlameGrate::RecycleAwake() {
    ObjectReal::RecycleAwake();
    SetVars();
    if (pathingHelper) {
        pathingHelper->RecycleAwake();
        // StartLate switches the helper off for a pit with extra value 1, so a reused grate has to
        // switch it on again.
        pathingHelper->node()->setActive(true);
    }
}

void FlameGrate::SetVars() {
    OnFloor = true;
    setInteractable(false);
    bulletsCanPass = true;
    meleeCanPass = true;
    setDamageAccumulates(false);
    noInterest = true;
    setNoLight(true);
    setFireProof(true);
    noShadow = true;
    SetSDangerousToWalk(true);
    // Started from here and not from onStart because RevertAllVars stops all routines: each reuse
    // needs a new wait to tag its ground again.
    start(WaitForLoadCompleteEarly(), "WaitForLoadCompleteEarly");
    ambientAudio = "FireConstant";
}

void FlameGrate::RevertAllVars() {
    ObjectReal::RevertAllVars();
    if (state() != 0) {
        setState(0);
    }
    startedFlamePitSound = false;
    myFire = {};
    fireCycleCoroutine = {};
    stopAllRoutines();
}

void FlameGrate::onStart() {
    ObjectReal::onStart();
    // The "MixedUpLevels" challenge lets grates stay outside their usual district, but only on a
    // level that is marked as having them.
    const bool mixedUp = gc->challenges->contains("MixedUpLevels") && gc->loadLevel->hasFlameGrates;
    if (gc->serverPlayer && gc->levelTheme != kIndustrialTheme && !mixedUp) {
        RemoveMe();
        return;
    }
    start(StartLate(), "StartLate");
}

Routine FlameGrate::WaitForLoadCompleteEarly() {
    // In a streaming world the wait is for the grate's own chunk; otherwise it is for the early
    // load of the whole level.
    while (gc->streamingWorld ? !gc->streamingWorldController->StreamingLoaded(startingChunk(), startingChunkReal)
                              : !gc->loadCompleteEarly) {
        co_await nextFrame();
    }
    if (gc->serverPlayer && pathingHelper && pathingHelper->graphUpdateScene) {
        pathingHelper->graphUpdateScene->modifyTag = true;
        pathingHelper->graphUpdateScene->setTag = kGratePathTag;
        pathingHelper->graphUpdateScene->apply();
    }
}

Routine FlameGrate::StartLate() {
    co_await machines::WaitForSetupMore(this);
    curTileData = gc->tileInfo->GetTileData(tr->position().xy());
    // Runs after WaitForSetupMore because TurnOn chooses between cycle and pit by extraVar. The
    // fire does not wait for loading to complete, unlike the tile change below.
    TurnOn();
    while (!gc->loadComplete) {
        co_await nextFrame();
    }
    // Only value 1 turns the tile into an incinerator. A pit with value 2, for example, burns
    // forever but leaves its tile and its helper as they are.
    if (extraVar == 1) {
        if (pathingHelper) {
            pathingHelper->node()->setActive(false);
        }
        if (curTileData) {
            curTileData->incinerator = true;
        }
    }
}

// Starts the cycle for extra value 0 and one lasting fire for any other value. Only the server
// does either.
void FlameGrate::TurnOn() {
    if (!gc->serverPlayer) {
        return;
    }
    if (extraVar == 0) {
        fireCycleCoroutine = start(FireCycle(), "FireCycle");
        return;
    }
    Operate(nullptr);
    // One pit sounds for its whole chunk. With three pits, the first starts the sound and marks
    // all three, itself included, so the other two return here.
    if (startedFlamePitSound) {
        return;
    }
    start(WaitToStartAmbientAudio(), "WaitToStartAmbientAudio");
    for (const Ref<ObjectReal>& object : gc->objectRealList) {
        // Cycling grates share the name and get marked as well, which has no effect on them: they
        // leave TurnOn before the flag is read.
        if (object && object->objectName() == "FlameGrate" && object->startingChunk() == startingChunk()) {
            if (const Ref<FlameGrate> pit = object.as<FlameGrate>()) {
                pit->startedFlamePitSound = true;
            }
        }
    }
}

// Ends the cycle and the sound but leaves a burning fire alone. MakeNonFunctional calls StopFire
// afterwards, while Trap relies on the next Operate to replace the fire.
void FlameGrate::TurnOff() {
    if (!gc->serverPlayer) {
        return;
    }
    fireCycleCoroutine.stop();
    fireCycleCoroutine = {};
    gc->audioHandler->Stop(this, "FireConstant");
}

void FlameGrate::Operate(Ref<Agent> /*myAgent*/) {
    // A grate holds one fire: one left burning by a restarted cycle would never go out.
    StopFire();
    // Even the 3 s burst uses a fire that never goes out by itself, so its length is set by
    // FireCycle calling StopFire and not by the fire.
    myFire = gc->spawnerMain->SpawnFire(this, tr->position(), {.neverGoOut = true});
    if (myFire) {
        myFire->neverGoOut = true;
    }
}

void FlameGrate::StopFire() {
    if (myFire) {
        // Set before DestroyMe because this fire was spawned never to go out.
        myFire->mustDestroy = true;
        myFire->DestroyMe(true);
        myFire = {};
    }
}

Routine FlameGrate::FireCycle() {
    while (functional()) {
        // While the grate is inactive the loop checks again each frame. A burst that has begun is
        // not cut short, as this test comes only at the start of a round.
        if (!activeObject) {
            co_await nextFrame();
            continue;
        }
        setState(1);
        Operate(nullptr);
        // A full round takes 6 s: 3 s burning and 3 s out. The state is set before the fire
        // appears and cleared before it goes.
        co_await seconds(kBurnSeconds);
        setState(0);
        StopFire();
        co_await seconds(kBurnSeconds);
    }
}

void FlameGrate::Trap(Ref<Agent> myAgent) {
    ObjectReal::Trap(myAgent);
    // Stopping first prevents two cycles from running side by side. The new cycle begins with its
    // burning half, so a working, active grate flares up at once.
    TurnOff();
    TurnOn();
}

void FlameGrate::ToggleFunctional() {
    hazards::toggleFunctional(*this);
}

void FlameGrate::MakeFunctional() {
    hazards::makeFunctionalThen(*this, [this] { TurnOn(); });
}

void FlameGrate::MakeNonFunctional(Ref<PlayfieldObject> damagerObject) {
    hazards::makeNonFunctionalThen(*this, damagerObject, [this] {
        TurnOff();
        StopFire();
    });
}

int FlameGrate::state() const {
    return ora->objectInt1();
}

void FlameGrate::setState(int value) {
    ora->setObjectInt1(value);
}

}  // namespace gorvanth
