// What crossing a security beam sets off, and how players take a pair apart or out of service.
#include "agents/agent.h"
#include "agents/interactions/interaction_helper.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "engine/paths/path_area.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/spawner_main.h"
#include "progression/skill_points.h"
#include "world/objects/hazards/laser.h"
#include "world/objects/hazards/laser_emitter.h"
#include "world/objects/machines/machine_common.h"

namespace gorvanth {
namespace {

constexpr float kAlarmVolume = 4;
constexpr float kWrenchSeconds = 2;
// Shown on the button and taken off the wrench by the host in UseWrenchToDeactivate.
constexpr int kWrenchWear = 30;
/// The mayor's own level.
constexpr int kMayorTheme = 5;
// An agent with this owner id counts as belonging to any owner, but only in its own chunk.
constexpr int kAnyOwner = 99;

bool anyCopBot() {
    for (const Ref<Agent>& agent : gc->agentList) {
        if (agent && agent->copBot) {
            return true;
        }
    }
    return false;
}

Ref<ObjectReal> firstPodium() {
    for (const Ref<ObjectReal>& object : gc->objectRealList) {
        if (object && object->objectName() == "Podium") {
            return object;
        }
    }
    return {};
}

}  // namespace

// On the host the active end has no originalLaserEmitter and so answers with itself; on a guest
// the reference leads to itself anyway.
Ref<LaserEmitter> LaserEmitter::activeEnd() {
    return originalLaserEmitter ? originalLaserEmitter : Ref<LaserEmitter>(this);
}

// TripMetalDetector stays quiet while the flag is up, so someone standing in the beam doesn't
// sound it again and again.
Routine LaserEmitter::JustPlayedNoise() {
    justPlayedNoise = true;
    co_await seconds(1);
    justPlayedNoise = false;
}

void LaserEmitter::SoundAlarm(Ref<Agent> myAgent, bool indicators) {
    if (indicators) {
        gc->spawnerMain->SpawnStateIndicator(this, "HighVolume");
        if (otherLaserEmitter) {
            gc->spawnerMain->SpawnStateIndicator(otherLaserEmitter, "HighVolume");
        }
    }
    // Reads the beam's position while there is one, so it has to run before BeamOff clears laser.
    const Vec3 at = laser ? laser->tr->position() : tr->position();
    gc->spawnerMain->SpawnNoise(at, kAlarmVolume, this, "Alarm", {.searchAgentSource = myAgent});
    // Without a known culprit the noise is still made, but nobody is checked against the owners.
    if (myAgent) {
        gc->OwnCheck(myAgent, laser ? laser->go : go, "Security", 0);
    }
}

// Unlike LaserOff, it clears the flags even when there is no beam and doesn't ask which end it
// runs on.
void LaserEmitter::BeamOff() {
    setEmittingLaser(false);
    if (otherLaserEmitter) {
        otherLaserEmitter->setEmittingLaser(false);
    }
    if (laser) {
        laser->DestroyMe(true);
        laser = {};
    }
    if (graphUpdateScene) {
        graphUpdateScene->apply();
    }
}

void LaserEmitter::TripLaser(Ref<Agent> myAgent, bool thrownItem) {
    TripLaser(myAgent, thrownItem, false);
}

void LaserEmitter::TripLaser(Ref<Agent> myAgent, bool thrownItem, bool destroyingLaser) {
    if (!emittingLaser()) {
        return;
    }
    const std::string type = securityType();
    if (!gc->serverPlayer) {
        if (!myAgent) {
            return;
        }
        // A guest clears its own flag so that one crossing asks the host once. A metal detector
        // keeps its beam, so there the flag stays and only an armed agent is reported.
        if (type != "MetalDetector") {
            setEmittingLaser(false);
        } else if (!myAgent->inventory->HasWeapons()) {
            return;
        }
        machines::askHost(*this, myAgent, "TripLaser");
        return;
    }
    if (type == "MetalDetector") {
        TripMetalDetector(myAgent, thrownItem, destroyingLaser);
        return;
    }
    // The active end acts for both, which is why DestroyMe calls this through activeEnd.
    if (isOtherEmitter()) {
        return;
    }
    gc->audioHandler->Play(laser ? Ref<PlayfieldObject>(laser) : Ref<PlayfieldObject>(this), "TripLaser");
    // The alarm sounds where the beam was.
    if (type == "Noise") {
        SoundAlarm(myAgent, true);
    }
    // The flag has to be down before the ends are destroyed below: DestroyMe calls TripLaser on
    // the active end again, and that call must return at its first test instead of starting over.
    BeamOff();
    if (type == "Explosive") {
        savedDamagerObject = myAgent;
        const Ref<LaserEmitter> partner = otherLaserEmitter;
        if (partner) {
            // Set on both ends before either is destroyed, since each one's DestroyMe3 credits its
            // blast from its own field.
            partner->savedDamagerObject = myAgent;
            partner->DestroyMe(true);
        }
        DestroyMe(true);
    } else if (type == "Trap") {
        TrapOperate(myAgent);
    }
}

void LaserEmitter::TripMetalDetector(Ref<Agent> myAgent, bool thrownItem, bool destroyingLaser) {
    // Breaking an end sounds the alarm for armed and unarmed alike, without the indicators. It
    // doesn't return, so a known culprit still goes through the weapon test below.
    if (destroyingLaser) {
        gc->audioHandler->Play(laser ? Ref<PlayfieldObject>(laser) : Ref<PlayfieldObject>(this), "TripLaser");
        SoundAlarm(myAgent, false);
        BeamOff();
    }
    if (!myAgent) {
        return;
    }
    // A guest has already tested for weapons before asking the host, so the host doesn't test a
    // remote player again.
    const bool remotePlayer = myAgent->isPlayer != 0 && !myAgent->localPlayer;
    if (!thrownItem && !myAgent->inventory->HasWeapons() && !remotePlayer) {
        return;
    }
    // Owner and chunk must both fit: an agent with owner 99 from another chunk still sets off the
    // detector.
    const bool ownPeople =
        (myAgent->ownerID == owner() || myAgent->ownerID == kAnyOwner) && myAgent->startingChunk() == startingChunk();
    // Enforcers that are not players pass freely, except in an arena.
    const bool lawman = startingChunkRealDescription() != "Arena" && myAgent->isPlayer == 0 && myAgent->enforcer;
    if (ownPeople || lawman || justPlayedNoise || isOtherEmitter()) {
        return;
    }
    start(JustPlayedNoise(), "JustPlayedNoise");
    gc->audioHandler->Play(laser ? Ref<PlayfieldObject>(laser) : Ref<PlayfieldObject>(this), "TripLaser");
    SoundAlarm(myAgent, true);
    // No further enforcer is called while a cop bot is in the agent list. Without a podium the
    // emitter itself stands in for it.
    if (gc->levelTheme == kMayorTheme && !anyCopBot()) {
        const Ref<ObjectReal> podium = firstPodium();
        gc->spawnerMain->SpawnEnforcer(myAgent, {}, podium ? podium : Ref<ObjectReal>(this), "MayorTrigger",
                                       tr->position());
        Say("CopBotsReleased");
        if (otherLaserEmitter && !otherLaserEmitter->destroyed()) {
            otherLaserEmitter->Say("CopBotsReleased");
        }
    }
}

// Use

void LaserEmitter::Interact(Ref<Agent> agent) {
    ObjectReal::Interact(agent);
    ShowObjectButtons();
}

void LaserEmitter::DetermineButtons() {
    ObjectReal::DetermineButtons();
    // Use from afar offers only "Deactivate", which needs no wrench.
    if (machines::usingFar(*this)) {
        machines::addButton(*this, "Deactivate");
        return;
    }
    const Shared<InvItem> wrench = interactingAgent->inventory->FindItem("Wrench");
    if (!wrench) {
        interactingAgent->SayDialogue("CantOperateLaserEmitter");
        return;
    }
    // A wrench with 80 left gives the label " (80) -30".
    if (!startedFlashing && functional() && emittingLaser()) {
        machines::addButton(*this, "UseWrenchToDeactivate",
                            " (" + std::to_string(wrench->invItemCount) + ") -" + std::to_string(kWrenchWear));
    }
}

void LaserEmitter::PressedButton(std::string buttonText, int buttonPrice) {
    ObjectReal::PressedButton(buttonText, buttonPrice);
    // The remote way takes effect at once, while the wrench takes kWrenchSeconds and acts through
    // FinishedOperating.
    if (buttonText == "Deactivate") {
        MakeNonFunctional(interactingAgent);
    } else if (buttonText == "UseWrenchToDeactivate") {
        const Ref<Agent> agent = interactingAgent;
        start(Operating(agent, agent->inventory->FindItem("Wrench"), kWrenchSeconds, true, "Tampering"));
    } else {
        StopInteraction();
    }
}

void LaserEmitter::FinishedOperating() {
    ObjectReal::FinishedOperating();
    if (operatingItem && operatingItem->invItemName == "Wrench") {
        UseWrenchToDeactivate();
        StopInteraction();
    }
}

// The host switches the pair off and charges the wrench. A guest only blocks its own copy at once,
// so it can't be used twice meanwhile, and the request comes back in on the host through
// ObjectAction.
void LaserEmitter::UseWrenchToDeactivate() {
    const Ref<Agent> agent = interactingAgent;
    if (gc->serverPlayer) {
        MakeNonFunctional(agent);
        if (agent) {
            // Looked up again, as the wrench may be gone by now; the emitter is off either way.
            if (const Shared<InvItem> wrench = agent->inventory->FindItem("Wrench")) {
                agent->inventory->SubtractFromItemCount(wrench, kWrenchWear);
            }
            agent->skillPoints->AddPoints("TamperLaserEmitterPoints");
        }
        gc->playerAgent->SetCheckUseWithItemsAgain(this);
        return;
    }
    setFunctional(false);
    setInteractable(false);
    setHackable(false);
    gc->playerAgent->SetCheckUseWithItemsAgain(this);
    machines::askHost(*this, agent, "UseWrenchToDeactivate");
}

void LaserEmitter::ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causer,
                                Ref<PlayfieldObject> extraObject) {
    ObjectReal::ObjectAction(myAction, extraString, extraFloat, causer, extraObject);
    // A raised flag makes this override skip the action. It is lowered at the end so that the next
    // action is handled again.
    if (!noMoreObjectActions) {
        if (myAction == "UseWrenchToDeactivate") {
            UseWrenchToDeactivate();
        } else if (myAction == "TripLaser") {
            TripLaser(causer, false, false);
        }
    }
    noMoreObjectActions = false;
}

// Uses LaserOff rather than TripLaser, so no alarm or blast follows. The beam is dealt with even
// if this end was already out of service, and the passive end has to go through the active one, as
// LaserOff does nothing on itself.
void LaserEmitter::MakeNonFunctional(Ref<PlayfieldObject> damagerObject) {
    ObjectReal::MakeNonFunctional(damagerObject);
    if (functional()) {
        setFunctional(false);
        setInteractable(false);
        setHackable(false);
        DestroyLightReal();
    }
    if (isOtherEmitter()) {
        if (originalLaserEmitter) {
            originalLaserEmitter->LaserOff();
            originalLaserEmitter->setInteractable(false);
            originalLaserEmitter->setHackable(false);
        }
    } else {
        LaserOff();
        if (otherLaserEmitter) {
            otherLaserEmitter->setInteractable(false);
            otherLaserEmitter->setHackable(false);
        }
    }
}

// Damage

void LaserEmitter::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    if (damageAmount >= damageThreshold()) {
        savedDamagerObject = damagerObject;
        DestroyMe(true);
    }
}

void LaserEmitter::DestroyMe(bool /*reset*/) {
    if (destroying) {
        return;
    }
    // Before the base class takes the emitter down, breaking it counts as tripping the beam. If
    // the beam is already off, this does nothing.
    activeEnd()->TripLaser(lastHitByAgent, false, true);
    ObjectReal::DestroyMe(true);
}

void LaserEmitter::DestroyMe3() {
    ObjectReal::DestroyMe3();
    // Looks at the type, not at the beam, so an explosive end that was switched off still blows up
    // when broken. Each end makes one blast, on the host, however often this runs.
    if (securityType() != "Explosive" || !gc->serverPlayer || spawnedExplosion) {
        return;
    }
    spawnedExplosion = true;
    gc->spawnerMain->SpawnExplosion(savedDamagerObject, tr->position(), "Normal",
                                    {.mustSpawnOnClients = FindMustSpawnExplosionOnClients(savedDamagerObject)});
}

}  // namespace gorvanth
