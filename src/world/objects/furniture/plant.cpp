/*
 * Registers the Plant template and leaves setup and breakage to the shared furniture helpers.
 * SetVars runs on creation and again on reuse, and a hit goes through the base class before the
 * threshold check.
 */
#include "world/objects/furniture/plant.h"

#include "world/objects/furniture/furniture_family.h"
#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Plant> kPlant("Plant");

}  // namespace

void Plant::onCreate() {
    ObjectReal::onCreate();
    furniture::SetVars(*this, "Plant");
}

void Plant::RecycleAwake() {
    ObjectReal::RecycleAwake();
    furniture::SetVars(*this, "Plant");
}

void Plant::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    furniture::BreakAtThreshold(*this, damagerObject, damageAmount);
}

}  // namespace gorvanth
