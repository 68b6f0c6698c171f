/*
 * Keeps a world object's damage threshold both in full and as a byte in a replicated word,
 * translates directions to and from codes, and resets part of the object's state.
 */
#include "net/object_mult_object.h"

#include <algorithm>

#include "net/name_table.h"

namespace gorvanth {
namespace {

// The header's packed numbers leave this lane of intsPack5 free, because its accessors are written
// by hand below.
constexpr int kDamageThresholdLane = 4;

const NameTable kDirectionNames{"N", "S", "E", "W", "NE", "NW", "SE", "SW"};

int nearestByte(int value) {
    return std::clamp(value, 0, 255);
}

}  // namespace

// Position 6 is skipped because intsPack6 stands there.
ObjectMultObject::ObjectMultObject() : ObjectMultPlayfield({4, 5, 7, 8, 9, 10}) {}

int ObjectMultObject::damageThreshold() const {
    // The two differ only on a client that has received another value from the server.
    const int replicated = readLane(intsPack5, kDamageThresholdLane);
    // After a set to 300 the lane holds 255, which matches the clamped 300, so the full 300 is
    // returned. A client whose own copy is still 0 sees the mismatch and returns 255.
    return replicated == nearestByte(fullDamageThreshold_) ? fullDamageThreshold_ : replicated;
}

void ObjectMultObject::setDamageThreshold(int value) {
    fullDamageThreshold_ = value;
    // Without the clamp, a value outside 0 to 255 would not fit its lane.
    NetworkintsPack5(withLane(intsPack5.value, kDamageThresholdLane, nearestByte(value)));
}

int ObjectMultObject::convertDirectionToInt(std::string_view name) {
    return kDirectionNames.codeOf(name);
}

const std::string& ObjectMultObject::convertIntToDirection(int code) {
    return kDirectionNames.nameOf(code);
}

void ObjectMultObject::RevertAllVars() {
    setHasParticleEffect(false);
    setOnFire(false);
    NetworkchestItem1("");
    NetworkchestItem2("");
    NetworkchestItem3("");
    NetworkstartingObjectSprite("");
}

}  // namespace gorvanth
