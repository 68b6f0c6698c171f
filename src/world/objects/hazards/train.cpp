// The train: its run along the track row, its hits, the people it holds back, its lights and its big explosion.
#include "world/objects/hazards/train.h"

#include "camera/light_real.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "world/objects/hazards/track_vehicle.h"
#include "world/objects/object_sprite.h"
#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Train> kTrain(
    "Train", {.shape = kHugeShape, .collider = ObjectCollider::ChildTrigger, .moves = true, .dangerHelper = true});

// At 15 units a second the 35 units of danger zone cover about 2.3 seconds of running.
constexpr tracks::Rules kRules{
    .speed = 15,
    .wrapsAfterStep = true,
    .colliderSize = {5.12f, 0.42f},
    .dangerLength = 35,
    .appliesGraphAtOnce = false,
};

constexpr Vec3 kFrontLight{-0.24f, 0.24f, 0};
constexpr Vec2 kMiddleLight{1.68f, 0.24f};
constexpr Vec2 kRearLight{-1.86f, 0.24f};

// Taking the absolute value first makes this repeatable: an x scale of 1 becomes -1, and -1 stays
// -1 instead of flipping back. A null node is skipped.
void mirror(Ref<Node> node) {
    if (node) {
        const Vec3 scale = node->localScale();
        node->setLocalScale({-std::abs(scale.x), scale.y, scale.z});
    }
}

}  // namespace

Train::Train() : TrackVehicle(kRules, "Train") {}

void Train::SetVars() {
    TrackVehicle::SetVars();
    if (gc->lightingType != "None") {
        start(SetLightingLater(), "SetLightingLater");
    }
}

// startRunning goes first because WaitToChangeSprite reads movementDirection once and ends for
// anything but "E". A peer that isn't the server also asks for the position after loading.
void Train::onStart() {
    ObjectReal::onStart();
    startRunning();
    start(WaitToChangeSprite(), "WaitToChangeSprite");
    if (!gc->serverPlayer) {
        start(RecalibratePositionAfterLoad(), "RecalibratePositionAfterLoad");
    }
}

// Looks

Routine Train::SetLightingLater() {
    co_await nextFrame();
    co_await nextFrame();
    if (!gc->serverPlayer) {
        Ref<Node> child;
        // Off the server the front light is looked up by its node name, frame after frame, until
        // it turns up; the other two lights wait for it.
        while (!(child = node()->find("LightReal(Clone)"))) {
            co_await nextFrame();
        }
        lightReal = child->get<LightReal>();
    }
    if (lightReal) {
        lightReal->tr->setLocalPosition(kFrontLight);
        light1 = lightReal;
    }
    // Read after the waits, since the train may have moved meanwhile. These are world positions:
    // at x = 10 the middle light goes to 11.68 and the rear one to 8.14.
    const Vec3 at = tr->position();
    light2 = gc->spawnerMain->SpawnLightReal({at.xy() + kMiddleLight, at.z}, this, 1);
    light3 = gc->spawnerMain->SpawnLightReal({at.xy() + kRearLight, at.z}, this, 1);
}

// The picture faces west.
Routine Train::WaitToChangeSprite() {
    if (movementDirection != "E") {
        co_return;
    }
    while (!objectShadow) {
        co_await nextFrame();
    }
    mirror(spr ? spr->node() : Ref<Node>());
    mirror(objectSprite && objectSprite->sprH ? objectSprite->sprH->node() : Ref<Node>());
    mirror(objectShadow->node());
}

// Destruction

void Train::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    if (damageAmount >= damageThreshold()) {
        // Kept for DestroyMe3, which takes no argument but has to name the damager for the
        // explosion.
        savedDamagerObject = damagerObject;
        DestroyMe(damagerObject);
    }
}

void Train::DestroyMe(Ref<PlayfieldObject> damagerObject) {
    if (destroying) {
        return;
    }
    ObjectReal::DestroyMe(damagerObject);
    // A light can be null here, when lighting is "None" or SetLightingLater hasn't finished.
    for (const Ref<LightReal>& light : {light1, light2, light3}) {
        if (light) {
            destroy(light->node());
        }
    }
}

void Train::DestroyMe3() {
    ObjectReal::DestroyMe3();
    hazards::explodeOnce(*this, "Big", savedDamagerObject, FindMustSpawnExplosionOnClients(savedDamagerObject));
}

}  // namespace gorvanth
