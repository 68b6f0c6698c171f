// The television: its flickering screen, the hacker's volume knob and its explosion.
#include "world/objects/machines/television.h"

#include "agents/agent.h"
#include "agents/ai/noise.h"
#include "agents/body/state_indicator.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "engine/render/sprite_renderer.h"
#include "level/spawner_main.h"
#include "net/object_mult_object.h"
#include "tutorial/tutorial.h"
#include "weapons/explosion.h"
#include "world/objects/machines/computer.h"
#include "world/objects/machines/machine_common.h"
#include "world/objects/object_sprite.h"
#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Television> kTelevision("Television", {.animator = true});

constexpr int kDamageThreshold = 15;
constexpr float kScreenFrameTime = 0.1f;

// Run on creation and again on reuse from the pool, so both start from the same settings.
// Interactable is off while hackable is on, which leaves InteractFar as the way to the menu.
void setTelevisionVars(Television& tv) {
    tv.shiftTowardWalls = true;
    tv.faceAwayFromWalls = true;
    tv.fourDirection = true;
    tv.shiftAmountEW = 0.2f;
    tv.shiftAmountN = 0.36f;
    tv.setInteractable(false);
    tv.setHackable(true);
    tv.pickUppable = true;
    tv.customShadow = true;
    tv.electronic = true;
    tv.canChargeRobot = true;
    tv.canExplosiveStimulate = true;
    tv.animates = true;
    tv.hasUpdate = true;
    tv.setDamageThreshold(kDamageThreshold);
}

bool inTutorial() {
    return gc->levelType == "Tutorial";
}

}  // namespace

void Television::onCreate() {
    ObjectReal::onCreate();
    setTelevisionVars(*this);
}

void Television::RecycleAwake() {
    ObjectReal::RecycleAwake();
    setTelevisionVars(*this);
}

void Television::RevertAllVars() {
    ObjectReal::RevertAllVars();
    // The flag lives in ora with the networked state, so it is written only if it has to change.
    // It must be cleared by hand, because stopping the HighVolume routine halfway means its own
    // last line never runs.
    if (isHighVolume()) {
        setIsHighVolume(false);
    }
    doAnimate = false;
    animateSpriteID = 0;
    animateSpriteID2 = 0;
    stopAllRoutines();
}

void Television::onStart() {
    ObjectReal::onStart();
    start(SetAnimationFrames(), "SetAnimationFrames");
}

// Picks the two frames that ObjectUpdate flickers between, once the direction is known. Facing E
// it looks up "TelevisionE" and "TelevisionE2"; facing S there is no suffix, giving "Television"
// and "Television2". Facing N, or without a sprite, doAnimate stays false and nothing flickers.
Routine Television::SetAnimationFrames() {
    while (direction().empty()) {
        co_await nextFrame();
    }
    if (direction() == "N" || !spr) {
        co_return;
    }
    // Set before the ids are filled in, which works because the routine does not wait again and so
    // no update can run in between.
    doAnimate = true;
    const std::string suffix = oneOf(direction(), {"E", "W"}) ? direction() : "";
    animateSpriteID = spr->spriteIdOf("Television" + suffix);
    animateSpriteID2 = spr->spriteIdOf("Television" + suffix + "2");
}

void Television::ObjectUpdate() {
    // Flickers only while the set is in place, active and on camera. Off camera the countdown and
    // frame simply stay as they are and go on from there later.
    if (!doAnimate || destroying || !activeObject || notInOriginalLocation || !spawnedShadow || !onCamera) {
        return;
    }
    machines::flickerScreen(*this, animateSpriteID, animateSpriteID2, kScreenFrameTime, animationCountdown,
                            animationFrame);
}

// Use from afar

void Television::InteractFar(Ref<Agent> agent) {
    ObjectReal::InteractFar(agent);
    if (!isBroken() && !tempNoOperating) {
        HackObject(agent);
    }
}

void Television::DetermineButtons() {
    ObjectReal::DetermineButtons();
    // Not offered while the noises are still going out, so they can't be started twice from the
    // menu. The tutorial leaves only the explosion.
    if (!isHighVolume() && !inTutorial()) {
        machines::addButton(*this, "IncreaseVolume");
    }
    machines::addButton(*this, "BlowUpTelevision");
}

void Television::PressedButton(std::string buttonText, int buttonPrice) {
    ObjectReal::PressedButton(buttonText, buttonPrice);
    if (buttonText == "IncreaseVolume") {
        // Returns without ending the interaction: the menu stays open with its buttons rebuilt, so
        // the hacker can still blow the set up.
        IncreaseVolume();
        RefreshButtons();
        return;
    }
    if (buttonText == "BlowUpTelevision") {
        BlowUpTelevision(interactingAgent);
        if (inTutorial()) {
            gc->tutorial->TargetSomething();
            // Marks every computer in the level as having opened the tutorial door, not just a
            // nearby one.
            for (const Ref<ObjectReal>& object : gc->objectRealList) {
                if (object->objectName() == "Computer") {
                    object.as<Computer>()->openedTutorialDoor = true;
                }
            }
        }
    }
    StopInteraction();
}

void Television::FinishedOperating() {
    if (machines::usingFar(*this)) {
        ShowObjectButtons();
    }
}

void Television::ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                              Ref<PlayfieldObject> extraObject) {
    ObjectReal::ObjectAction(myAction, extraString, extraFloat, causerAgent, extraObject);
    // Requests that clients send with askHost are carried out here. The explosion is credited to
    // causerAgent, since the hacker may be on another machine.
    if (!noMoreObjectActions) {
        if (myAction == "IncreaseVolume") {
            IncreaseVolume();
        } else if (myAction == "BlowUpTelevision") {
            BlowUpTelevision(causerAgent);
        }
    }
    noMoreObjectActions = false;
}

void Television::IncreaseVolume() {
    if (!gc->serverPlayer) {
        machines::askHost(*this, interactingAgent, "IncreaseVolume");
        // Sets the flag locally right after asking, so the client's rebuilt menu already lacks the
        // volume button.
        setIsHighVolume(true);
        return;
    }
    start(HighVolume(), "HighVolume");
    gc->spawnerMain->SpawnStateIndicator(this, "HighVolumeRepeating");
}

// Holds the flag up for exactly as long as the noises take: SpreadAttractNoises is awaited, and
// only its end turns the volume down.
Routine Television::HighVolume() {
    setIsHighVolume(true);
    co_await machines::SpreadAttractNoises(this);
    setIsHighVolume(false);
}

// The host makes the explosion and a client only asks for it. spawnedExplosion keeps it to one,
// however many requests arrive.
void Television::BlowUpTelevision(Ref<Agent> causerAgent) {
    if (!gc->serverPlayer) {
        machines::askHost(*this, causerAgent, "BlowUpTelevision");
    } else if (!spawnedExplosion) {
        spawnedExplosion = true;
        if (objectSprite) {
            objectSprite->node()->setActive(true);
        }
        // True for a player other than the one at this machine. The explosion must then be spawned
        // on the clients too, as that player isn't looking at the host's screen.
        const bool remotePlayer = causerAgent && causerAgent->isPlayer > 0 && causerAgent != gc->playerAgent;
        const Ref<Explosion> explosion =
            gc->spawnerMain->SpawnExplosion(causerAgent, tr->position(), "Hack", {.mustSpawnOnClients = remotePlayer});
        if (explosion) {
            explosion->realSource = this;
        }
    }
    // Reached on host and client alike, and also when the explosion had already been spawned.
    if (inTutorial()) {
        gc->tutorial->BlewUpTV();
    }
}

void Television::MakeNonFunctional(Ref<PlayfieldObject> damagerObject) {
    ObjectReal::MakeNonFunctional(damagerObject);
    // Darkens the screen after the base class has done its part, whatever made the set stop
    // working.
    machines::goDark(*this);
}

void Television::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    machines::breakOnHeavyHit(*this, damagerObject, damageAmount);
}

bool Television::isHighVolume() const {
    // For a television bool1 means turned up; other machines use the same slot for states of their
    // own.
    return ora->bool1();
}

void Television::setIsHighVolume(bool value) {
    ora->setBool1(value);
}

}  // namespace gorvanth
