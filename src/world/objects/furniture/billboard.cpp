/*
 * Defines the "Billboard" template on the wall layer and a breakable billboard that gets shared
 * furniture settings at creation and reuse, and StandTall once it starts. Damage goes through the
 * base to the shared threshold check.
 */
#include "world/objects/furniture/billboard.h"

#include "world/objects/furniture/furniture_family.h"
#include "world/objects/furniture/tree.h"
#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Billboard> kBillboard("Billboard",
                                           {.shape = kLongShape, .layer = Layer::Wall, .extras = addTreeWall});

}  // namespace

void Billboard::onCreate() {
    ObjectReal::onCreate();
    furniture::SetVars(*this, "Billboard");
}

void Billboard::RecycleAwake() {
    ObjectReal::RecycleAwake();
    furniture::SetVars(*this, "Billboard");
}

void Billboard::onStart() {
    ObjectReal::onStart();
    furniture::StandTall(*this);
}

void Billboard::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    furniture::BreakAtThreshold(*this, damagerObject, damageAmount);
}

void Billboard::DestroyMe(Ref<PlayfieldObject> damagerObject) {
    // Stands in for a direct call of the base DestroyMe, as the counterpart of addTreeWall in the
    // template.
    destroyWithTreeWall(*this, damagerObject);
}

}  // namespace gorvanth
