/*
 * Registers the pool table with the wide shape and ties it to the shared furniture helpers.
 * Creation and reuse both run SetVars under the same name, and damage reaches the base class
 * before BreakAtThreshold.
 */
#include "world/objects/furniture/pool_table.h"

#include "world/objects/furniture/furniture_family.h"
#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<PoolTable> kPoolTable("PoolTable", {.shape = kWideShape});

}  // namespace

void PoolTable::onCreate() {
    ObjectReal::onCreate();
    furniture::SetVars(*this, "PoolTable");
}

void PoolTable::RecycleAwake() {
    ObjectReal::RecycleAwake();
    furniture::SetVars(*this, "PoolTable");
}

void PoolTable::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    furniture::BreakAtThreshold(*this, damagerObject, damageAmount);
}

}  // namespace gorvanth
