// The campfire: a fire that burns on the floor for the rest of the level, which people keep clear of.
#include "world/objects/hazards/campfire.h"

#include "core/game_controller.h"
#include "level/spawner_main.h"
#include "net/object_mult_object.h"
#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

// Sets up a fire that burns on the floor. Creation and recycling both run SetVars, and onStart
// spawns the flame and keeps it in myFire. RevertAllVars drops that reference, so the next start
// fills it anew.
const ObjectTemplate<Campfire> kCampfire("Campfire", {.collider = ObjectCollider::Trigger});

}  // namespace

void Campfire::onCreate() {
    ObjectReal::onCreate();
    SetVars();
}

void Campfire::RecycleAwake() {
    ObjectReal::RecycleAwake();
    SetVars();
}

void Campfire::SetVars() {
    setInteractable(false);
    setDamageAccumulates(false);
    OnFloor = true;
    bulletsCanPass = true;
    meleeCanPass = true;
    noInterest = true;
    setNoLight(true);
    setFireProof(true);
    noShadow = true;
    chargeSpecialDestroy = true;
    SetSDangerousToWalk(true);
}

void Campfire::RevertAllVars() {
    ObjectReal::RevertAllVars();
    // Skips the replicated write when the value is already 0.
    if (state() != 0) {
        setState(0);
    }
    // Only the reference is cleared here; this line does not put the fire out.
    myFire = {};
}

void Campfire::onStart() {
    ObjectReal::onStart();
    myFire = gc->spawnerMain->SpawnFire(this, tr->position(), {.neverGoOut = true});
}

int Campfire::state() const {
    return ora->objectInt1();
}

void Campfire::setState(int value) {
    ora->setObjectInt1(value);
}

}  // namespace gorvanth
