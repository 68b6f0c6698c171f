// The club's loudspeaker: its music notes, and the end of the dancing when the last one goes.
#include "world/objects/machines/speaker.h"

#include "agents/agent.h"
#include "agents/body/state_indicator.h"
#include "core/game_controller.h"
#include "level/spawner_main.h"
#include "world/objects/machines/machine_common.h"
#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Speaker> kSpeaker("Speaker", {.animator = true});

constexpr int kDamageThreshold = 15;

void setSpeakerVars(Speaker& speaker) {
    speaker.shiftTowardWalls = true;
    speaker.pickUppable = true;
    speaker.customShadow = true;
    speaker.fourDirection = true;
    speaker.electronic = true;
    speaker.canChargeRobot = true;
    speaker.canExplosiveStimulate = true;
    speaker.faceAwayFromWalls = true;
    speaker.setInteractable(false);
    speaker.setDamageThreshold(kDamageThreshold);
}

}  // namespace

void Speaker::onCreate() {
    ObjectReal::onCreate();
    setSpeakerVars(*this);
}

void Speaker::RecycleAwake() {
    ObjectReal::RecycleAwake();
    setSpeakerVars(*this);
}

void Speaker::RevertAllVars() {
    ObjectReal::RevertAllVars();
    // Ends a StartSpeakerPlayLate that is still waiting, so it can't bring up music notes after
    // the speaker has been reverted.
    stopAllRoutines();
}

void Speaker::onStart() {
    ObjectReal::onStart();
    start(StartSpeakerPlayLate(), "StartSpeakerPlayLate");
}

Routine Speaker::StartSpeakerPlayLate() {
    // The chunk's description is read next, so the routine waits for the chunk first.
    co_await WaitForChunk();
    // The mayor's speakers stay silent until the evidence plays.
    if (startingChunkRealDescription() != "MayorHouse") {
        SpeakerPlay();
    }
}

void Speaker::SpeakerPlay() {
    gc->spawnerMain->SpawnStateIndicator(this, "MusicNotes");
}

void Speaker::TurnOffMusicNotes() {
    // A speaker that never played, such as one in the mayor's house, may have no indicator.
    if (stateIndicator) {
        stateIndicator->StateIndicatorOff();
    }
}

void Speaker::CheckMusicOff() {
    if (!gc->serverPlayer) {
        return;
    }
    for (const Ref<ObjectReal>& object : gc->objectRealList) {
        // Skips the calling speaker itself, so the answer doesn't depend on whether it is already
        // marked as destroyed. A broken speaker that still stands counts as present: with two in a
        // chunk, only destroying both ends the dancing.
        if (object != this && object->objectName() == "Speaker" && object->startingChunk() == startingChunk() &&
            !object->destroyed() && !object->destroying) {
            return;
        }
    }
    for (const Ref<Agent>& agent : gc->agentList) {
        // Only dancers and musicians of this chunk are sent wandering; other agents keep their
        // goals.
        if (agent->startingChunk() == startingChunk() &&
            (agent->defaultGoalCode == goalType::Dance || agent->agentName() == "Musician")) {
            agent->SetDefaultGoal("WanderFar");
        }
    }
}

void Speaker::MakeNonFunctional(Ref<PlayfieldObject> damagerObject) {
    ObjectReal::MakeNonFunctional(damagerObject);
    if (!functional()) {
        return;
    }
    // Also switches the speaker off before its notes go, whereas the dancing is left to DestroyMe.
    setFunctional(false);
    TurnOffMusicNotes();
}

void Speaker::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    machines::breakOnHeavyHit(*this, damagerObject, damageAmount);
}

void Speaker::DestroyMe(Ref<PlayfieldObject> damagerObject) {
    // A repeated call while destruction is under way stops here, so the base teardown and the
    // check on the remaining speakers aren't run again.
    if (destroying) {
        return;
    }
    ObjectReal::DestroyMe(damagerObject);
    CheckMusicOff();
}

}  // namespace gorvanth
