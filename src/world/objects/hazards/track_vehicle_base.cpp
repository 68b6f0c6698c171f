/*
 * Turns the engine's callbacks on a track vehicle into calls to the free functions in tracks,
 * passing the vehicle itself and, where kinds differ, its rules_. Creation and reuse both go
 * through the virtual SetVars, so a derived kind hooks in there once for both. After startRunning,
 * ObjectUpdate moves the vehicle and then holds agents back, frame by frame, until it is
 * destroyed. RevertAllVars clears the direction, start position and routines, so a reused vehicle
 * needs startRunning again.
 */
#include "world/objects/hazards/track_vehicle_base.h"

#include <utility>

#include "world/objects/hazards/track_vehicle.h"

namespace gorvanth {

TrackVehicle::TrackVehicle(const tracks::Rules& rules, std::string ambience)
    : rules_(rules), ambience_(std::move(ambience)) {}

void TrackVehicle::onCreate() {
    ObjectReal::onCreate();
    SetVars();
    tracks::findChildren(*this);
}

void TrackVehicle::SetVars() {
    tracks::setVars(*this, ambience_);
}

void TrackVehicle::RecycleAwake() {
    ObjectReal::RecycleAwake();
    SetVars();
    if (objectCollider) {
        objectCollider->setEnabled(true);
    }
    if (dangerHelper) {
        dangerHelper->RecycleAwake();
    }
}

void TrackVehicle::RevertAllVars() {
    ObjectReal::RevertAllVars();
    movementDirection.clear();
    // The start position is replicated, so it is written only when it isn't zero already.
    if (originalPosition() != Vec3()) {
        setOriginalPosition({});
    }
    stopAllRoutines();
    if (dangerHelper) {
        dangerHelper->RevertAllVars();
    }
}

void TrackVehicle::startRunning() {
    tracks::start(*this, rules_);
}

void TrackVehicle::ObjectUpdate() {
    if (destroyed()) {
        return;
    }
    // The move comes first, so holdAgents works from where the vehicle stands after this frame's
    // step.
    tracks::move(*this, rules_);
    tracks::holdAgents(*this);
}

void TrackVehicle::ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                                Ref<PlayfieldObject> extraObject) {
    ObjectReal::ObjectAction(myAction, extraString, extraFloat, causerAgent, extraObject);
    tracks::objectAction(*this, myAction, extraFloat);
    // Cleared last, so whatever the two handlers above leave in the flag does not carry over to
    // the next action.
    noMoreObjectActions = false;
}

void TrackVehicle::ObjectCollide(Ref<PlayfieldObject> collidingObject, bool isTrigger) {
    ObjectReal::ObjectCollide(collidingObject, isTrigger);
    MyCollision(collidingObject);
}

void TrackVehicle::MyCollision(Ref<PlayfieldObject> collidingObject) {
    tracks::hit(*this, collidingObject);
}

// The zone ahead

void TrackVehicle::SetupDanger() {
    tracks::setupDanger(*this, rules_);
}

void TrackVehicle::UpdateDanger() {
    tracks::updateDanger(*this);
}

void TrackVehicle::DangerOff() {
    tracks::dangerOff(*this, rules_);
}

bool TrackVehicle::MustStop(Ref<Agent> agent) {
    return tracks::mustStop(*this, agent);
}

void TrackVehicle::ChangePathing() {
    hazards::rePathWalkers();
}

// Where the copies are

void TrackVehicle::RecalibratePosition() {
    tracks::recalibrate(*this);
}

void TrackVehicle::RecalibratePositionBack(float newPos) {
    tracks::recalibrateBack(*this, newPos);
}

Routine TrackVehicle::RecalibratePositionAfterLoad() {
    return tracks::askWhereAfterLoad<TrackVehicle>(this);
}

Vec3 TrackVehicle::originalPosition() const {
    return tracks::originalPosition(*this);
}

void TrackVehicle::setOriginalPosition(Vec3 value) {
    tracks::setOriginalPosition(*this, value);
}

}  // namespace gorvanth
