// The properties that a world object keeps in its network component.
#include "net/object_mult_object.h"
#include "world/objects/object_real.h"

namespace gorvanth {

// The network component holds the direction as an int, and the text exists only on this side of
// the conversion. Because a reference is returned, the text has to live in storage that outlasts
// the call: a conversion that built a fresh string each time would leave the caller with a
// dangling reference.
const std::string& ObjectReal::direction() const {
    return ObjectMultObject::convertIntToDirection(ora->direction());
}

// Converts on the way in, so direction() later gives back whatever text the stored int maps to.
// That is the text passed in only as far as the two conversions mirror each other.
void ObjectReal::setDirection(std::string value) {
    ora->setDirection(ObjectMultObject::convertDirectionToInt(value));
}

// The reference leads back to the component, not to a string held by this object, so take a copy
// if the name is needed beyond the next change.
const std::string& ObjectReal::startingObjectSprite() const {
    return ora->startingObjectSprite();
}

void ObjectReal::setStartingObjectSprite(std::string value) {
    // The parameter is already this method's own copy, so it is moved on instead of being copied a
    // second time.
    ora->NetworkstartingObjectSprite(std::move(value));
}

Vec2 ObjectReal::startingBoxColliderSize() const {
    return ora->startingBoxColliderSize();
}

void ObjectReal::setStartingBoxColliderSize(Vec2 value) {
    ora->NetworkstartingBoxColliderSize(value);
}

Vec2 ObjectReal::startingBoxColliderOffset() const {
    return ora->startingBoxColliderOffset();
}

void ObjectReal::setStartingBoxColliderOffset(Vec2 value) {
    ora->NetworkstartingBoxColliderOffset(value);
}

Vec2 ObjectReal::startingSpriteBoxColliderSize() const {
    return ora->startingSpriteBoxColliderSize();
}

void ObjectReal::setStartingSpriteBoxColliderSize(Vec2 value) {
    ora->NetworkstartingSpriteBoxColliderSize(value);
}

Vec2 ObjectReal::startingSpriteBoxColliderOffset() const {
    return ora->startingSpriteBoxColliderOffset();
}

void ObjectReal::setStartingSpriteBoxColliderOffset(Vec2 value) {
    ora->NetworkstartingSpriteBoxColliderOffset(value);
}

Vec3 ObjectReal::startingObjectSpritePosition() const {
    return ora->startingObjectSpritePosition();
}

void ObjectReal::setStartingObjectSpritePosition(Vec3 value) {
    ora->NetworkstartingObjectSpritePosition(value);
}

bool ObjectReal::destroyed() const {
    return ora->destroyed();
}

void ObjectReal::setDestroyed(bool value) {
    ora->setDestroyed(value);
}

bool ObjectReal::cantMakeFollowersAttack() const {
    return ora->cantMakeFollowersAttack();
}

void ObjectReal::setCantMakeFollowersAttack(bool value) {
    ora->setCantMakeFollowersAttack(value);
}

// RevertAllVars puts this one back to true, while the other flags in this group go back to false.
bool ObjectReal::damageAccumulates() const {
    return ora->damageAccumulates();
}

void ObjectReal::setDamageAccumulates(bool value) {
    ora->setDamageAccumulates(value);
}

bool ObjectReal::fireProof() const {
    return ora->fireProof();
}

void ObjectReal::setFireProof(bool value) {
    ora->setFireProof(value);
}

bool ObjectReal::noLight() const {
    return ora->noLight();
}

void ObjectReal::setNoLight(bool value) {
    ora->setNoLight(value);
}

bool ObjectReal::usedObject() const {
    return ora->usedObject();
}

void ObjectReal::setUsedObject(bool value) {
    ora->setUsedObject(value);
}

bool ObjectReal::questChest() const {
    return ora->questChest();
}

void ObjectReal::setQuestChest(bool value) {
    ora->setQuestChest(value);
}

bool ObjectReal::shiftedS() const {
    return ora->shiftedS();
}

void ObjectReal::setShiftedS(bool value) {
    ora->setShiftedS(value);
}

int ObjectReal::damageThreshold() const {
    return ora->damageThreshold();
}

void ObjectReal::setDamageThreshold(int value) {
    ora->setDamageThreshold(value);
}

int ObjectReal::prisonObject() const {
    return ora->prisonObject();
}

void ObjectReal::setPrisonObject(int value) {
    ora->setPrisonObject(value);
}

int ObjectReal::owner() const {
    return ora->owner();
}

void ObjectReal::setOwner(int value) {
    ora->setOwner(value);
}

// The pool reset compares this float with zero exactly, so a small remainder such as 0.01 still
// counts as different and is written back to 0.
float ObjectReal::damageTotal() const {
    return ora->damageTotal();
}

void ObjectReal::setDamageTotal(float value) {
    ora->NetworkdamageTotal(value);
}

// An id, not a reference. The matching Ref<Agent> is the plain field objectAgent, which
// forgetLinks clears separately; the id itself goes back to 0 in resetReplicatedValues.
std::uint32_t ObjectReal::objectAgentID() const {
    return ora->objectAgentID();
}

void ObjectReal::setObjectAgentID(std::uint32_t value) {
    ora->NetworkobjectAgentID(value);
}

std::uint32_t ObjectReal::trapSwitch() const {
    return ora->trapSwitch();
}

void ObjectReal::setTrapSwitch(std::uint32_t value) {
    ora->NetworktrapSwitch(value);
}

}  // namespace gorvanth
