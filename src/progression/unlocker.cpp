// The unlock machine of the home base.
#include "progression/unlocker.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Unlocker> kUnlocker("Unlocker", {.animator = true});

constexpr int kDamageThreshold = 15;

}  // namespace

void Unlocker::onCreate() {
    ObjectReal::onCreate();
    shiftTowardWalls = true;
    faceAwayFromWalls = true;
    fourDirection = true;
    shiftAmountEW = 0.2f;
    shiftAmountN = 0.36f;
    setDamageThreshold(kDamageThreshold);
}

void Unlocker::onStart() {
    ObjectReal::onStart();
    MinimapDisplay();
}

void Unlocker::Interact(Ref<Agent> agent) {
    ObjectReal::Interact(agent);
    ShowScrollingMenu("Items");
}

void Unlocker::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    if (damageAmount >= damageThreshold()) {
        DestroyMe(damagerObject);
    }
}

}  // namespace gorvanth
