// The mine cart: the train's run, hits and held-back people, with other numbers and no explosion of its own.
#include "world/objects/hazards/mine_cart.h"

#include "world/objects/hazards/track_vehicle.h"
#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<MineCart> kMineCart("MineCart", {.collider = ObjectCollider::ChildTrigger,
                                                      .moves = true,
                                                      .dangerHelper = true});

constexpr tracks::Rules kRules{
    .speed = 10,
    .wrapsAfterStep = false,
    .colliderSize = {0.4f, 0.42f},
    .dangerLength = 23,
    .appliesGraphAtOnce = true,
};

}  // namespace

MineCart::MineCart() : TrackVehicle(kRules, "MineCart") {}

void MineCart::onStart() {
    ObjectReal::onStart();
    startRunning();
    if (!gc->serverPlayer) {
        start(RecalibratePositionAfterLoad(), "RecalibratePositionAfterLoad");
    }
}

void MineCart::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    if (damageAmount >= damageThreshold()) {
        ObjectReal::DestroyMe(damagerObject);
    }
}

}  // namespace gorvanth
