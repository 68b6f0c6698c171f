/*
 * Registers the corn stalk and hands its events to the shared furniture helpers: SetVars applies
 * its settings by name on creation and on reuse, and BreakAtThreshold judges each hit.
 */
#include "world/objects/furniture/corn_stalk.h"

#include "world/objects/furniture/furniture_family.h"
#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<CornStalk> kCornStalk("CornStalk");

}  // namespace

void CornStalk::onCreate() {
    ObjectReal::onCreate();
    furniture::SetVars(*this, "CornStalk");
}

void CornStalk::RecycleAwake() {
    ObjectReal::RecycleAwake();
    furniture::SetVars(*this, "CornStalk");
}

void CornStalk::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    furniture::BreakAtThreshold(*this, damagerObject, damageAmount);
}

void CornStalk::DestroyMe(Ref<PlayfieldObject> damagerObject) {
    // While destroying is set, a further call returns before the base teardown.
    if (destroying) {
        return;
    }
    ObjectReal::DestroyMe(damagerObject);
}

}  // namespace gorvanth
