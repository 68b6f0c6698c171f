/*
 * Registers the table with the template's default options. The shared furniture helpers configure
 * it by name, on creation and on reuse alike, and judge after the base damage handling whether a
 * hit breaks it.
 */
#include "world/objects/furniture/table.h"

#include "world/objects/furniture/furniture_family.h"
#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Table> kTable("Table");

}  // namespace

void Table::onCreate() {
    ObjectReal::onCreate();
    furniture::SetVars(*this, "Table");
}

void Table::RecycleAwake() {
    ObjectReal::RecycleAwake();
    furniture::SetVars(*this, "Table");
}

void Table::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    furniture::BreakAtThreshold(*this, damagerObject, damageAmount);
}

}  // namespace gorvanth
