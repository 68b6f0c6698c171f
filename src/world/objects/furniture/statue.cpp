/*
 * Registers the statue with the long shape and relies on the shared furniture helpers for the
 * rest. SetVars runs on creation and reuse, StandTall once the base start is done, and
 * BreakAtThreshold after the base class has handled a hit.
 */
#include "world/objects/furniture/statue.h"

#include "world/objects/furniture/furniture_family.h"
#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Statue> kStatue("Statue", {.shape = kLongShape});

}  // namespace

void Statue::onCreate() {
    ObjectReal::onCreate();
    furniture::SetVars(*this, "Statue");
}

void Statue::RecycleAwake() {
    ObjectReal::RecycleAwake();
    furniture::SetVars(*this, "Statue");
}

void Statue::onStart() {
    ObjectReal::onStart();
    furniture::StandTall(*this);
}

void Statue::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    furniture::BreakAtThreshold(*this, damagerObject, damageAmount);
}

}  // namespace gorvanth
