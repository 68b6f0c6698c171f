// The overclocked generator: it puffs smoke, shrugs off damage until it starts counting, and blows up hugely.
#include "world/objects/hazards/generator2.h"

#include "audio/audio_handler.h"
#include "camera/particle_effect.h"
#include "engine/animation/animator.h"
#include "engine/render/particle_system.h"
#include "weapons/explosion.h"
#include "world/objects/hazards/generator_common.h"
#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Generator2> kGenerator2("Generator2", {.animator = true});

// Never reached by damage; damage only starts the countdown.
constexpr int kDamageThreshold = 50;
// Unlike the ordinary generator's second limit, there is no amount that makes DamagedObject here
// destroy it at once.
constexpr int kWarningDamage = 30;
constexpr float kDamageCountdown = 7;
constexpr float kSmokeHeight = 0.36f;
constexpr float kShortPuffs = 0.2f;
constexpr float kHissingSpeed = 1.5f;

}  // namespace

// The same settings are applied on creation and on recycling, so both paths leave the generator
// ready for use.
void Generator2::onCreate() {
    ObjectReal::onCreate();
    generators::setCommonVars(*this, kDamageThreshold, "OverclockedGeneratorAmbience");
}

void Generator2::RecycleAwake() {
    ObjectReal::RecycleAwake();
    generators::setCommonVars(*this, kDamageThreshold, "OverclockedGeneratorAmbience");
}

void Generator2::RevertAllVars() {
    ObjectReal::RevertAllVars();
    generators::revert(*this);
}

void Generator2::onStart() {
    ObjectReal::onStart();
    const Vec3 at = tr->position();
    SpawnParticleEffect("SmokePuffs", {at.x, at.y + kSmokeHeight, at.z});
    generators::findFrames(*this, "Generator2", "Generator2B");
    start(StartLate(), "StartLate");
}

void Generator2::ObjectUpdate() {
    AnimationSequence();
    if (timer <= 0) {
        return;
    }
    timer -= Time::deltaTime();
    if (timer <= 0) {
        DestroyMe(savedDamagerObject);
    }
}

// Use

void Generator2::UseWrenchToDetonate() {
    if (!gc->serverPlayer) {
        generators::askHostToDetonate(*this);
        return;
    }
    const Ref<Agent> agent = interactingAgent;
    // The time is set before MakeNonFunctional, which derives the shown number from it.
    timer = generators::kWrenchCountdown;
    MakeNonFunctional(agent);
    generators::payForWrench(*this, agent);
}

// Countdown and warning

void Generator2::MakeNonFunctional(Ref<PlayfieldObject> damagerObject) {
    // A null damager, or a generator that already counts and so isn't interactable, starts no
    // second display.
    if (!damagerObject || !interactable()) {
        return;
    }
    ObjectReal::MakeNonFunctional(damagerObject);
    // A time set just before, by damage or by a wrench, is kept.
    timeCountdownClock = static_cast<int>(timer);
    // A call that set no time finds timer at 0 or below and gets the full 10 seconds. The cast
    // drops fractions, so 7 stays 7, but 0.5 becomes 0 and is replaced by 10.
    if (timeCountdownClock < 1) {
        timer = generators::kWrenchCountdown;
        timeCountdownClock = generators::kWrenchCountdown;
    }
    generators::startCountdown(*this, damagerObject);
}

// There is no wait here, unlike the ordinary generator's warning: this sets timer and leaves the
// explosion to ObjectUpdate. Interactable must stay true until the last call, because
// MakeNonFunctional would otherwise return before starting the shown countdown.
void Generator2::AboutToExplode(Ref<PlayfieldObject> damagerObject) {
    PlayObjectSpriteEffect("FlashingRepeatedly");
    generators::alertOwners(*this);
    if (attachedParticleEffect && attachedParticleEffect->ps) {
        const Ref<ParticleSystem> puffs = attachedParticleEffect->ps;
        // The puffs are stopped while their duration changes, then started again with the short
        // one.
        puffs->stop();
        puffs->settings.duration = kShortPuffs;
        puffs->play();
    }
    PlayAnim("MachineGoingToExplode", gc->playerAgent);
    gc->audioHandler->Play(this, "GeneratorHiss");
    if (animator) {
        animator->speed = kHissingSpeed;
    }
    RemoveObjectAgent();
    setCantMakeFollowersAttack(true);
    // This has to come before MakeNonFunctional, which would otherwise find no time set and choose
    // the wrench's 10 seconds.
    timer = kDamageCountdown;
    MakeNonFunctional(damagerObject);
}

// Damage and the explosion

void Generator2::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    // The interactable test protects a countdown already running: 30 damage with 4 s left on a
    // wrench countdown doesn't raise it to 7.
    if (damageAmount >= kWarningDamage && !startedFlashing && interactable()) {
        savedDamagerObject = damagerObject;
        AboutToExplode(damagerObject);
    }
}

void Generator2::DestroyMe3() {
    ObjectReal::DestroyMe3();
    // The host spawns this once. The owner check is switched off whatever the cause, while the
    // ordinary generator does so only after a wrench countdown has run out.
    if (gc->serverPlayer && !spawnedExplosion) {
        spawnedExplosion = true;
        logInfo("Spawn Generator2 Explosion");
        const Ref<Explosion> explosion =
            gc->spawnerMain->SpawnExplosion(savedDamagerObject, tr->position(), "Huge", {.mustSpawnOnClients = true});
        if (explosion) {
            explosion->noOwnCheck = true;
        }
    }
    gc->audioHandler->Stop(this, "GeneratorHiss");
}

}  // namespace gorvanth
