/*
 * Sets up ash as decor without a collider that ignores shots, blows, light and fire, and moves it
 * to a fixed depth on start.
 */
#include "world/objects/furniture/ash.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

constexpr float kAshDepth = 0.1f;

const ObjectTemplate<Ash> kAsh("Ash", {.shape = kTileShape, .collider = ObjectCollider::None, .tangible = false});

}  // namespace

void Ash::onCreate() {
    ObjectReal::onCreate();
    setInteractable(false);
    mouseable = false;
    bulletsCanPass = true;
    meleeCanPass = true;
    setNoLight(true);
    setDamageAccumulates(false);
    setFireProof(true);
    noShadow = true;
}

void Ash::onStart() {
    // Taken before the move, so it keeps the spawn depth: ash spawned at (3, 5, 0) remembers that
    // and lies at (3, 5, 0.1).
    originalLocation = node()->position();
    const Vec3 position = node()->position();
    node()->setPosition({position.x, position.y, kAshDepth});
}

}  // namespace gorvanth
