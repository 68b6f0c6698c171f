/*
 * Defines the "Bench" template, with the wide shape, and a breakable bench: shared furniture
 * settings are applied at creation and at reuse, and damage goes to the shared threshold check
 * after the base.
 */
#include "world/objects/furniture/bench.h"

#include "world/objects/furniture/furniture_family.h"
#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Bench> kBench("Bench", {.shape = kWideShape});

}  // namespace

void Bench::onCreate() {
    ObjectReal::onCreate();
    furniture::SetVars(*this, "Bench");
}

void Bench::RecycleAwake() {
    ObjectReal::RecycleAwake();
    furniture::SetVars(*this, "Bench");
}

void Bench::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    furniture::BreakAtThreshold(*this, damagerObject, damageAmount);
}

}  // namespace gorvanth
