/*
 * Registers the big table with the huge shape and lets the shared furniture helpers do the work.
 * SetVars configures it by name both when new and when recycled; BreakAtThreshold follows the base
 * class's handling of each hit.
 */
#include "world/objects/furniture/table_big.h"

#include "world/objects/furniture/furniture_family.h"
#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<TableBig> kTableBig("TableBig", {.shape = kHugeShape});

}  // namespace

void TableBig::onCreate() {
    ObjectReal::onCreate();
    furniture::SetVars(*this, "TableBig");
}

void TableBig::RecycleAwake() {
    ObjectReal::RecycleAwake();
    furniture::SetVars(*this, "TableBig");
}

void TableBig::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    furniture::BreakAtThreshold(*this, damagerObject, damageAmount);
}

}  // namespace gorvanth
