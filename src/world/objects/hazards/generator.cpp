// The ordinary generator: its wrench countdown, its warning after damage, and its big explosion.
#include "world/objects/hazards/generator.h"

#include "audio/audio_handler.h"
#include "tutorial/tutorial.h"
#include "weapons/explosion.h"
#include "world/objects/hazards/generator_common.h"
#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Generator> kGenerator("Generator", {.animator = true});

// setCommonVars stores this on the object, and DamagedObject reads it back through
// damageThreshold().
constexpr int kDamageThreshold = 30;
constexpr int kWarningDamage = 15;
constexpr float kWarningSeconds = 3;
constexpr float kSmokeHeight = 0.36f;

}  // namespace

// Creation and recycling apply the same settings, so a reused generator starts with the same
// threshold, ambience and interactable state as a new one.
void Generator::onCreate() {
    ObjectReal::onCreate();
    generators::setCommonVars(*this, kDamageThreshold, "GeneratorAmbience");
}

void Generator::RecycleAwake() {
    ObjectReal::RecycleAwake();
    generators::setCommonVars(*this, kDamageThreshold, "GeneratorAmbience");
}

void Generator::RevertAllVars() {
    ObjectReal::RevertAllVars();
    generators::revert(*this);
    // The blame of an earlier countdown must not pass to the next use of this object, or its
    // explosion would skip the owner check.
    noOwnCheckCountdown = false;
    countdownCauser = {};
}

void Generator::onStart() {
    ObjectReal::onStart();
    generators::findFrames(*this, "Generator", "GeneratorB");
    start(StartLate(), "StartLate");
}

// timer counts down only while above 0, so an idle generator stops at the first test and a
// countdown runs out here just once. If the generator is flashing by then, whoever was saved for
// the damage is blamed instead of the wrench user.
void Generator::ObjectUpdate() {
    AnimationSequence();
    if (timer <= 0) {
        return;
    }
    timer -= Time::deltaTime();
    if (timer > 0) {
        return;
    }
    if (startedFlashing) {
        DestroyMe(savedDamagerObject);
        return;
    }
    // The wrench user is blamed, but a countdown that ran out angers no owner.
    noOwnCheckCountdown = true;
    savedDamagerObject = countdownCauser;
    DestroyMe(countdownCauser);
}

// Use

void Generator::UseWrenchToDetonate() {
    if (!gc->serverPlayer) {
        generators::askHostToDetonate(*this);
        return;
    }
    // The agent is read before the state changes, so the one who pays is the one blamed for the
    // countdown.
    const Ref<Agent> agent = interactingAgent;
    MakeNonFunctional(agent);
    generators::payForWrench(*this, agent);
}

// Countdown and warning

void Generator::MakeNonFunctional(Ref<PlayfieldObject> damagerObject) {
    // startCountdown clears interactable, so a second call can't restart a running countdown. A
    // null damager is ignored too.
    if (!damagerObject || !interactable()) {
        return;
    }
    ObjectReal::MakeNonFunctional(damagerObject);
    timer = generators::kWrenchCountdown;
    // timer decides the explosion, while this whole number is only what is shown. The display
    // shows 10 after 0.01 s and 9 a second later, reaching 1 at about 9 s, just before timer runs
    // out.
    timeCountdownClock = generators::kWrenchCountdown;
    generators::startCountdown(*this, damagerObject);
    countdownCauser = damagerObject;
}

// Clearing interactable first also shuts out the wrench, because MakeNonFunctional then returns at
// once. The wait here is separate from timer: if a wrench countdown has 8 s left, the warning
// still ends it after 3.
Routine Generator::AboutToExplode() {
    setInteractable(false);
    PlayObjectSpriteEffect("FlashingRepeatedly");
    generators::alertOwners(*this);
    if (gc->levelType == "Tutorial") {
        gc->tutorial->noTeleport = true;
    }
    const Vec3 at = tr->position();
    gc->spawnerMain->SpawnParticleEffect("Smoke", {at.x, at.y + kSmokeHeight, at.z});
    PlayAnim("MachineGoingToExplode", gc->playerAgent);
    gc->audioHandler->Play(this, "GeneratorHiss");
    RemoveObjectAgent();
    setCantMakeFollowersAttack(true);
    co_await seconds(kWarningSeconds);
    // Heavier damage or a wrench countdown may have destroyed the generator during the wait.
    if (!destroying) {
        DestroyMe(savedDamagerObject);
    }
}

// Damage and the explosion

void Generator::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    if (damageAmount >= kWarningDamage && !startedFlashing) {
        savedDamagerObject = damagerObject;
        start(AboutToExplode(), "AboutToExplode");
    }
    // A single call can pass both tests: 30 starts the warning and then destroys the generator
    // straight away, while 20 only starts the warning.
    if (damageAmount >= damageThreshold()) {
        savedDamagerObject = damagerObject;
        DestroyMe(damagerObject);
    }
}

void Generator::DestroyMe3() {
    ObjectReal::DestroyMe3();
    // Only the host spawns the explosion, and the flag keeps it to one. The hiss is stopped
    // outside this test, so it ends on clients as well.
    if (gc->serverPlayer && !spawnedExplosion) {
        spawnedExplosion = true;
        logInfo("Spawn Generator Explosion");
        const Ref<Explosion> explosion = gc->spawnerMain->SpawnExplosion(
            savedDamagerObject, tr->position(), "Big",
            {.mustSpawnOnClients = FindMustSpawnExplosionOnClients(savedDamagerObject)});
        if (explosion && noOwnCheckCountdown) {
            explosion->noOwnCheck = true;
        }
    }
    gc->audioHandler->Stop(this, "GeneratorHiss");
}

}  // namespace gorvanth
