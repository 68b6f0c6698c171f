// The small boulder, which comes in two looks and can be carried.
#include "world/objects/hazards/boulder_small.h"

#include "core/game_controller.h"
#include "engine/physics/collider.h"
#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<BoulderSmall> kBoulderSmall("BoulderSmall");

constexpr int kBreakingHit = 100;
constexpr std::uint8_t kLightAlpha = 64;
constexpr int kOtherLookChance = 50;

void setBoulderVars(BoulderSmall& boulder) {
    boulder.setInteractable(false);
    boulder.setDamageThreshold(kBreakingHit);
    boulder.setDamageAccumulates(false);
    boulder.pickUppable = true;
    boulder.customShadow = true;
    boulder.setFireProof(true);
    boulder.lightAlpha = kLightAlpha;
    boulder.setCantMakeFollowersAttack(true);
    boulder.noMetallicSound = true;
}

}  // namespace

void BoulderSmall::onCreate() {
    ObjectReal::onCreate();
    setBoulderVars(*this);
}

void BoulderSmall::RecycleAwake() {
    ObjectReal::RecycleAwake();
    setBoulderVars(*this);
}

void BoulderSmall::onStart() {
    ObjectReal::onStart();
    // The host picks the look and hands it on with the object's state; a client's own draw would pick another.
    if (gc->serverPlayer && gc->percentChance(kOtherLookChance)) {
        SetObjectSprite("BoulderSmall2");
    }
    if (gc->streamingWorld) {
        return;
    }
    objectCollider->setSize({0.4f, 0.2f});
    objectCollider->setOffset({0, 0.12f});
    if (objectHitbox) {
        objectHitbox->setSize({0.56f, 0.56f});
        objectHitbox->setOffset(Vec2());
    }
}

void BoulderSmall::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    if (damageAmount >= kBreakingHit) {
        DestroyMe(damagerObject);
    }
}

}  // namespace gorvanth
