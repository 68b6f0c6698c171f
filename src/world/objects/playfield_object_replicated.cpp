// The properties that every thing keeps in its network component.
#include "net/object_mult_agent.h"
#include "net/object_mult_fire.h"
#include "net/object_mult_gas.h"
#include "net/object_mult_generic.h"
#include "net/object_mult_hole.h"
#include "net/object_mult_item.h"
#include "net/object_mult_object.h"
#include "world/objects/named_objects.h"
#include "world/objects/playfield_object.h"

namespace gorvanth {
namespace {

std::uint64_t renames = 0;

/// The thing's network component, or null for a hole or a thing of no special kind that does without one. Throws as
/// `storageOf` does when a thing of another kind lacks it. Names are read very often, so the kind is looked at once.
ObjectMultPlayfield* storageIfAny(const PlayfieldObject& thing) {
    if (thing.isAgent) {
        return &*thing.oma;
    }
    if (thing.isObjectReal) {
        return &*thing.ora;
    }
    if (thing.isItem || thing.isWreckage) {
        return &*thing.oia;
    }
    if (thing.isFire) {
        return &*thing.ofa;
    }
    if (thing.isGas) {
        return &*thing.osa;
    }
    if (thing.isHole) {
        return thing.oha ? &*thing.oha : nullptr;
    }
    return thing.oga ? &*thing.oga : nullptr;
}

/// Throws when the template lacks the component that the thing's kind calls for.
ObjectMultPlayfield& storageOf(const PlayfieldObject& thing) {
    if (ObjectMultPlayfield* storage = storageIfAny(thing)) {
        return *storage;
    }
    // A destroyed component is still read until it is reclaimed; a missing one throws.
    return thing.isHole ? static_cast<ObjectMultPlayfield&>(*thing.oha) : *thing.oga;
}

}  // namespace

const std::string& PlayfieldObject::objectName() const {
    if (const ObjectMultPlayfield* storage = storageIfAny(*this)) {
        return storage->objectName();
    }
    static const std::string kPlainHole = "Hole";
    return isHole ? kPlainHole : objectName2;
}

std::uint64_t objectRenamesSoFar() {
    return renames;
}

void PlayfieldObject::setObjectName(std::string value) {
    if (const std::string& now = objectName(); !now.empty() && now != value) {
        ++renames;
    }
    if (ObjectMultPlayfield* storage = storageIfAny(*this)) {
        storage->NetworkobjectName(std::move(value));
    } else {
        objectName2 = std::move(value);
    }
}

const std::string& PlayfieldObject::startingChunkRealDescription() const {
    return storageOf(*this).startingChunkRealDescription();
}

void PlayfieldObject::setStartingChunkRealDescription(std::string value) {
    storageOf(*this).NetworkstartingChunkRealDescription(std::move(value));
}

int PlayfieldObject::questNum() const {
    return storageOf(*this).questNum();
}

void PlayfieldObject::setQuestNum(int value) {
    storageOf(*this).setQuestNum(value);
}

int PlayfieldObject::startingChunk() const {
    return storageOf(*this).startingChunk();
}

void PlayfieldObject::setStartingChunk(int value) {
    storageOf(*this).setStartingChunk(value);
}

int PlayfieldObject::startingSector() const {
    return storageOf(*this).startingSector();
}

void PlayfieldObject::setStartingSector(int value) {
    storageOf(*this).setStartingSector(value);
}

int PlayfieldObject::hazardDamage() const {
    return storageOf(*this).hazardDamage();
}

void PlayfieldObject::setHazardDamage(int value) {
    storageOf(*this).setHazardDamage(value);
}

bool PlayfieldObject::functional() const {
    return storageOf(*this).functional();
}

void PlayfieldObject::setFunctional(bool value) {
    storageOf(*this).setFunctional(value);
}

bool PlayfieldObject::hackable() const {
    return storageOf(*this).hackable();
}

void PlayfieldObject::setHackable(bool value) {
    storageOf(*this).setHackable(value);
}

bool PlayfieldObject::interactable() const {
    return storageOf(*this).interactable();
}

void PlayfieldObject::setInteractable(bool value) {
    storageOf(*this).setInteractable(value);
}

bool PlayfieldObject::someoneInteracting() const {
    return storageOf(*this).someoneInteracting();
}

void PlayfieldObject::setSomeoneInteracting(bool value) {
    storageOf(*this).setSomeoneInteracting(value);
}

bool PlayfieldObject::noHighlighting() const {
    return storageOf(*this).noHighlighting();
}

void PlayfieldObject::setNoHighlighting(bool value) {
    storageOf(*this).setNoHighlighting(value);
}

Vec2 PlayfieldObject::startingPosition() const {
    return storageOf(*this).startingPosition();
}

void PlayfieldObject::setStartingPosition(Vec2 value) {
    storageOf(*this).NetworkstartingPosition(value);
}

}  // namespace gorvanth
