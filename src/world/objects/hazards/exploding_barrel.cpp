// The exploding barrel: five damage in all breaks it, and it goes up in an explosion once.
#include "world/objects/hazards/exploding_barrel.h"

#include "core/game_controller.h"
#include "world/objects/hazards/hazard_common.h"
#include "world/objects/machines/machine_common.h"
#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<ExplodingBarrel> kExplodingBarrel("ExplodingBarrel");

constexpr int kDamageThreshold = 5;

}  // namespace

void ExplodingBarrel::onCreate() {
    ObjectReal::onCreate();
    SetVars();
}

void ExplodingBarrel::RecycleAwake() {
    ObjectReal::RecycleAwake();
    SetVars();
}

// Shared by onCreate and RecycleAwake; a setting made in just one of them would differ between new
// and reused barrels.
void ExplodingBarrel::SetVars() {
    setInteractable(false);
    setDamageThreshold(kDamageThreshold);
    pickUppable = true;
    customShadow = true;
    shiftTowardWalls = true;
    noDestroySound = true;
    dontDestroyImmediateOnClient = true;
    canExplosiveStimulate = true;
    dontAttractMelee = true;
    aimAtObject = true;
    attractAutoAim = true;
    breakForAthleteQuest = true;
}

void ExplodingBarrel::RevertAllVars() {
    ObjectReal::RevertAllVars();
    // Lets go of the last destroyer, so a reused barrel cannot credit its explosion to it.
    savedDamagerObject = {};
}

void ExplodingBarrel::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    machines::breakOnHeavyHit(*this, damagerObject, damageAmount);
}

// The early return keeps the first destroyer: a second call during the destruction would otherwise
// overwrite the saved object.
void ExplodingBarrel::DestroyMe(Ref<PlayfieldObject> damagerObject) {
    if (destroying) {
        return;
    }
    // Saved before the base call, because DestroyMe3 takes no argument and has to find the
    // destroyer here.
    savedDamagerObject = damagerObject;
    ObjectReal::DestroyMe(damagerObject);
}

void ExplodingBarrel::DestroyMe3() {
    ObjectReal::DestroyMe3();
    // The saved object serves twice, as the cause of the explosion and to decide whether clients
    // must be told to spawn it.
    hazards::explodeOnce(*this, "Normal", savedDamagerObject, FindMustSpawnExplosionOnClients(savedDamagerObject));
}

}  // namespace gorvanth
