/*
 * Defines the "Bathtub" template and a breakable bathtub: shared furniture settings are applied at
 * creation and again at reuse, and damage goes to the shared threshold check once the base has
 * handled it.
 */
#include "world/objects/furniture/bathtub.h"

#include "world/objects/furniture/furniture_family.h"
#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Bathtub> kBathtub("Bathtub");

}  // namespace

void Bathtub::onCreate() {
    ObjectReal::onCreate();
    furniture::SetVars(*this, "Bathtub");
}

void Bathtub::RecycleAwake() {
    ObjectReal::RecycleAwake();
    furniture::SetVars(*this, "Bathtub");
}

void Bathtub::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    furniture::BreakAtThreshold(*this, damagerObject, damageAmount);
}

}  // namespace gorvanth
