/*
 * Registers a marker object with a clear sprite and no collider, and gives it flags that let
 * bullets and blows through. Creation and recycling both end in SetVars, after the base class has
 * run, so its values are the last ones written.
 */
#include "agents/corner_combat_helper.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<CornerCombatHelper> kCornerCombatHelper("CornerCombatHelper", {.sprite = "Clear",
                                                                                    .collider = ObjectCollider::None,
                                                                                    .tangible = false});

}  // namespace

void CornerCombatHelper::onCreate() {
    ObjectReal::onCreate();
    SetVars();
}

void CornerCombatHelper::RecycleAwake() {
    ObjectReal::RecycleAwake();
    SetVars();
}

void CornerCombatHelper::RevertAllVars() {
    // Nothing of it changes in play.
}

void CornerCombatHelper::SetVars() {
    notRealObject = true;
    setInteractable(false);
    mouseable = false;
    bulletsCanPass = true;
    meleeCanPass = true;
    noInterest = true;
    noShadow = true;
    dontRecycleOrDestroy = true;
    // Combat::WalkToLastSighting finds markers by comparing this exact name, so the two strings
    // have to change together.
    setObjectName("CornerCombatHelper");
}

}  // namespace gorvanth
