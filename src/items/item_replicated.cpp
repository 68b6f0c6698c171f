// The properties that an item in the world keeps in its network component.
#include "items/item.h"
#include "net/object_mult_item.h"

namespace gorvanth {

const std::string& Item::itemName() const {
    // Like the other accessors here, this goes straight to oia without a null test, so the network
    // component has to be in place before the first call.
    return oia->itemName();
}

void Item::setItemName(std::string value) {
    // Writes go through the component's Network setters, so a change of the property should be
    // made here and not in a separate copy on the item.
    oia->NetworkitemName(std::move(value));
}

bool Item::cantPickUp() const {
    // Besides making Interact refuse the pickup, this is what TouchMe reads to tell an armed trap
    // from a loose item.
    return oia->cantPickUp();
}

void Item::setCantPickUp(bool value) {
    oia->NetworkcantPickUp(value);
}

int Item::itemCount() const {
    return oia->itemCount();
}

void Item::setItemCount(int value) {
    oia->NetworkitemCount(value);
}

const std::string& Item::firstContents() const {
    return oia->firstContents();
}

void Item::setFirstContents(std::string value) {
    oia->NetworkfirstContents(std::move(value));
}

bool Item::justSpilled() const {
    return oia->justSpilled();
}

void Item::setJustSpilled(bool value) {
    oia->NetworkjustSpilled(value);
}

bool Item::dangerous() const {
    // TouchMe ignores contact while this is false. replicateWarning fills it from the sprite's
    // flag.
    return oia->dangerous();
}

void Item::setDangerous(bool value) {
    oia->Networkdangerous(value);
}

bool Item::flashingRepeatedly() const {
    return oia->flashingRepeatedly();
}

void Item::setFlashingRepeatedly(bool value) {
    oia->NetworkflashingRepeatedly(value);
}

bool Item::shaking() const {
    return oia->shaking();
}

void Item::setShaking(bool value) {
    oia->Networkshaking(value);
}

bool Item::airborne() const {
    // Blocks pickup, and separates a trap still in flight from one that has landed.
    return oia->airborne();
}

void Item::setAirborne(bool value) {
    oia->Networkairborne(value);
}

std::uint32_t Item::ownerID() const {
    return oia->ownerID();
}

void Item::setOwnerID(std::uint32_t value) {
    oia->NetworkownerID(value);
}

const std::string& Item::spriteName() const {
    return oia->spriteName();
}

void Item::setSpriteName(std::string value) {
    oia->NetworkspriteName(std::move(value));
}

bool Item::clientActionsAfterDrop() const {
    return oia->clientActionsAfterDrop();
}

void Item::setClientActionsAfterDrop(bool value) {
    oia->NetworkclientActionsAfterDrop(value);
}

}  // namespace gorvanth
