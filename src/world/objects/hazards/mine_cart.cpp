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

void MineCart::onCreate() {
    ObjectReal::onCreate();
    SetVars();
    tracks::findChildren(*this);
}

void MineCart::SetVars() {
    tracks::setVars(*this, "MineCart");
}

void MineCart::RecycleAwake() {
    ObjectReal::RecycleAwake();
    SetVars();
    if (objectCollider) {
        objectCollider->setEnabled(true);
    }
    if (dangerHelper) {
        dangerHelper->RecycleAwake();
    }
}

void MineCart::RevertAllVars() {
    ObjectReal::RevertAllVars();
    movementDirection.clear();
    if (originalPosition() != Vec3()) {
        setOriginalPosition({});
    }
    stopAllRoutines();
    if (dangerHelper) {
        dangerHelper->RevertAllVars();
    }
}

void MineCart::onStart() {
    ObjectReal::onStart();
    tracks::start(*this, kRules);
    if (!gc->serverPlayer) {
        start(tracks::askWhereAfterLoad<MineCart>(this), "RecalibratePositionAfterLoad");
    }
}

void MineCart::ObjectUpdate() {
    if (destroyed()) {
        return;
    }
    tracks::move(*this, kRules);
    tracks::holdAgents(*this);
}

void MineCart::ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                            Ref<PlayfieldObject> extraObject) {
    ObjectReal::ObjectAction(myAction, extraString, extraFloat, causerAgent, extraObject);
    tracks::objectAction(*this, myAction, extraFloat);
    noMoreObjectActions = false;
}

void MineCart::ObjectCollide(Ref<PlayfieldObject> collidingObject, bool isTrigger) {
    ObjectReal::ObjectCollide(collidingObject, isTrigger);
    MyCollision(collidingObject);
}

void MineCart::MyCollision(Ref<PlayfieldObject> collidingObject) {
    tracks::hit(*this, collidingObject);
}

void MineCart::SetupDanger() {
    tracks::setupDanger(*this, kRules);
}

void MineCart::UpdateDanger() {
    tracks::updateDanger(*this);
}

void MineCart::DangerOff() {
    tracks::dangerOff(*this, kRules);
}

bool MineCart::MustStop(Ref<Agent> agent) {
    return tracks::mustStop(*this, agent);
}

void MineCart::RecalibratePosition() {
    tracks::recalibrate(*this);
}

void MineCart::RecalibratePositionBack(float newPos) {
    tracks::recalibrateBack(*this, newPos);
}

Routine MineCart::RecalibratePositionAfterLoad() {
    return tracks::askWhereAfterLoad<MineCart>(this);
}

Vec3 MineCart::originalPosition() const {
    return tracks::originalPosition(*this);
}

void MineCart::setOriginalPosition(Vec3 value) {
    tracks::setOriginalPosition(*this, value);
}

void MineCart::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    if (damageAmount >= damageThreshold()) {
        ObjectReal::DestroyMe(damagerObject);
    }
}

}  // namespace gorvanth
