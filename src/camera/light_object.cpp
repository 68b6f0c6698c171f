// The invisible world object that only holds a placed light.
#include "camera/light_object.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<LightObject> kLightObject("LightObject", {.sprite = "Clear",
                                                               .collider = ObjectCollider::None,
                                                               .tangible = false});

}  // namespace

void LightObject::onCreate() {
    ObjectReal::onCreate();
    SetVars();
}

void LightObject::RecycleAwake() {
    ObjectReal::RecycleAwake();
    SetVars();
    lightSize = 0;
    lightSizeMedX = 0;
    lightSizeMedY = 0;
    lightColor.clear();
}

/// It takes no part in play: nothing aims at it, hits it, notices it or casts its shadow.
void LightObject::SetVars() {
    notRealObject = true;
    simpleObject = true;
    noInterest = true;
    noShadow = true;
    bulletsCanPass = true;
    meleeCanPass = true;
    mouseable = false;
    setInteractable(false);
}

}  // namespace gorvanth
