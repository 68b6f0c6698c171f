/*
 * Registers the "Desk" template and hands a desk's set-up and damage to the shared furniture
 * helpers, after the base class has done its part.
 */
#include "world/objects/furniture/desk.h"

#include "world/objects/furniture/furniture_family.h"
#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Desk> kDesk("Desk", {.shape = kWideShape});

}  // namespace

void Desk::onCreate() {
    ObjectReal::onCreate();
    furniture::SetVars(*this, "Desk");
}

// Repeats the set-up of onCreate, so a reused desk gets the same settings.
void Desk::RecycleAwake() {
    ObjectReal::RecycleAwake();
    furniture::SetVars(*this, "Desk");
}

void Desk::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    furniture::BreakAtThreshold(*this, damagerObject, damageAmount);
}

}  // namespace gorvanth
