// Returns a world object to the state of a new one, for its pool.
#include "core/game_controller.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "net/object_mult_object.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

using O = ObjectReal;

// `isDoor`, `isWindow` and `vendingMachine` stay: an object never changes its kind.
constexpr bool O::* kClearedFlags[] = {&O::didStart,
                                       &O::activeObject,
                                       &O::setInitialActiveness,
                                       &O::beingAttacked,
                                       &O::streamingModified,
                                       &O::streamingChunkLoaded,
                                       &O::spawningStreamingObjectReal,
                                       &O::playerAdded,
                                       &O::notInOriginalLocation,
                                       &O::onPrisonEdge,
                                       &O::destroying,
                                       &O::justDamaged,
                                       &O::hackExploding,
                                       &O::shiftTowardWalls,
                                       &O::shiftTowardWallsExclusive,
                                       &O::fourDirection,
                                       &O::faceAwayFromWalls,
                                       &O::faceAwayFromWallsFlipEW,
                                       &O::destroyIfBetweenWalls,
                                       &O::attachedToWall,
                                       &O::OnFloor,
                                       &O::OnFloorCanCommandWalk,
                                       &O::onShadowLayer,
                                       &O::wasSwitch,
                                       &O::hasUpdate,
                                       &O::hasLateUpdate,
                                       &O::animates,
                                       &O::needsObjectCollideStay,
                                       &O::usingObjectColliderChild,
                                       &O::movingObject,
                                       &O::fireDoesntDestroy,
                                       &O::fireDoesntDamage,
                                       &O::canStartFireInObject,
                                       &O::removeClientVersion,
                                       &O::dontDestroyImmediateOnClient,
                                       &O::damageImmediateOnClient,
                                       &O::destroyingDisappear,
                                       &O::destroyedSimpleObject,
                                       &O::noDestroyEffects,
                                       &O::noWreckage,
                                       &O::noBrokenSprite,
                                       &O::noDestroySound,
                                       &O::noDamageSound,
                                       &O::noDamageNoise,
                                       &O::noMetallicSound,
                                       &O::cantBeDestroyed,
                                       &O::damageOnTouch,
                                       &O::chargeSpecialDestroy,
                                       &O::breakForAthleteQuest,
                                       &O::noStrikesIfDestroyed,
                                       &O::noStrikesIfHit,
                                       &O::strikeOnHit,
                                       &O::noOwnCheck,
                                       &O::tempCanOwnCheck,
                                       &O::destroyableForQuest,
                                       &O::usable,
                                       &O::plantable,
                                       &O::failedUseObject,
                                       &O::noInterest,
                                       &O::objectWall,
                                       &O::aimAtObject,
                                       &O::attractAutoAim,
                                       &O::dontAttractMelee,
                                       &O::dangerousAttackable,
                                       &O::alwaysVisibleVeskVision,
                                       &O::objectSpriteNotActive,
                                       &O::collidersDontDisappear,
                                       &O::collidersDontDisappearActiveObject,
                                       &O::simulatedRb,
                                       &O::hasObjectAgent,
                                       &O::electronic,
                                       &O::canChargeRobot,
                                       &O::canExplosiveStimulate,
                                       &O::isMovieScreen,
                                       &O::powerBoxShutDown,
                                       &O::pickUppable,
                                       &O::objectBeingThrown,
                                       &O::allowedToSteal,
                                       &O::tookTreasure,
                                       &O::modifiedChestStreaming,
                                       &O::noShadow,
                                       &O::customShadow,
                                       &O::customShadowLate,
                                       &O::spawnedShadow,
                                       &O::startedFlashing,
                                       &O::needsParticleStoppingPoint};

/// Writes only a value that differs, so that nothing is sent for nothing.
template <class Read, class Value>
void restore(ObjectReal& object, Read (O::*get)() const, void (O::*set)(Value),
             std::type_identity_t<Value> value = {}) {
    // The getter's result is compared first and the setter is called only on a difference: a
    // damage total of 37.5 is set to 0, while one that is already 0 causes no call. Value is
    // deduced from the setter alone, since type_identity_t keeps the last parameter out of
    // deduction. That is what lets a caller leave the value out and get the type's default, or
    // pass a plain literal.
    if ((object.*get)() != value) {
        (object.*set)(std::move(value));
    }
}

// Handles the values that live in the network component. They have no plain field that a pointer
// to member could reach, so each one needs its getter and setter as a pair. A property added to
// the component has to be listed here too, or a reused object starts with the value from its last
// use.
void resetReplicatedValues(ObjectReal& object) {
    // Compared and written in text form, so both the test and the write pass through the int
    // conversions of ObjectReal.
    restore(object, &O::direction, &O::setDirection);
    restore(object, &O::startingBoxColliderSize, &O::setStartingBoxColliderSize);
    restore(object, &O::startingBoxColliderOffset, &O::setStartingBoxColliderOffset);
    restore(object, &O::startingSpriteBoxColliderSize, &O::setStartingSpriteBoxColliderSize);
    restore(object, &O::startingSpriteBoxColliderOffset, &O::setStartingSpriteBoxColliderOffset);
    restore(object, &O::startingObjectSpritePosition, &O::setStartingObjectSpritePosition);
    restore(object, &O::startingObjectSprite, &O::setStartingObjectSprite);
    restore(object, &O::destroyed, &O::setDestroyed);
    restore(object, &O::cantMakeFollowersAttack, &O::setCantMakeFollowersAttack);
    restore(object, &O::damageThreshold, &O::setDamageThreshold);
    restore(object, &O::damageTotal, &O::setDamageTotal);
    // The one value here whose resting state is not the default of its type. Without the explicit
    // true it would be reset to false like the other flags.
    restore(object, &O::damageAccumulates, &O::setDamageAccumulates, true);
    restore(object, &O::fireProof, &O::setFireProof);
    restore(object, &O::objectAgentID, &O::setObjectAgentID);
    restore(object, &O::trapSwitch, &O::setTrapSwitch);
    restore(object, &O::prisonObject, &O::setPrisonObject);
    restore(object, &O::noLight, &O::setNoLight);
    restore(object, &O::owner, &O::setOwner);
    restore(object, &O::usedObject, &O::setUsedObject);
    restore(object, &O::questChest, &O::setQuestChest);
    restore(object, &O::shiftedS, &O::setShiftedS);
}

void resetSettings(ObjectReal& object) {
    // Each entry is a pointer to a bool member, so one loop can clear them on whichever object is
    // passed in. A flag that is left out of the table survives the pool, so a new flag must either
    // be added there or be meant to last for the life of the object.
    for (const auto flag : kClearedFlags) {
        object.*flag = false;
    }
    // Kept out of the table because it rests at true, and the loop above can only write false.
    object.canSpill = true;
    object.shiftAmountN = object.shiftAmountS = object.shiftAmountEW = O::kShiftNotSet;
    object.maxCount = O::kNoMaxCount;
    object.noiseHitVol = 1;
    object.chestMoneyTier = 0;
    object.particleStoppingPoint = {};
    // The second name is cleared here in every kind of world. The first name is left out of this
    // list because it is cleared only under the condition below.
    for (std::string* text :
         {&object.specialDestroySound, &object.specialDamageSound, &object.specialDestroySoundAddition,
          &object.chestType, &object.itemObjectStatusEffect, &object.colliderSize, &object.objectRealRealName2}) {
        text->clear();
    }
    // A streaming world names its objects once, when it fills the pools.
    if (!gc->streamingWorld) {
        object.objectRealRealName.clear();
    }
}

// Drops what the object knew about others during its last use, so that a reused object does not
// act on an agent, explosion or quest it no longer has to do with. Only the object's own
// references and lists are emptied; no destroy call is made on the things they pointed to.
void forgetLinks(ObjectReal& object) {
    // These six share the type Ref<Agent>, usedQuestObject included, so one loop over their
    // addresses covers them. The links below have other types and are set one by one.
    for (Ref<Agent>* agent : {&object.objectAgent, &object.agentHiding, &object.fireAgent, &object.lastHitByAgent,
                              &object.usedQuestObject, &object.tossedBy}) {
        *agent = nullptr;
    }
    object.damagerExplosion = nullptr;
    object.destroyForQuest = nullptr;
    object.useForQuest = nullptr;
    object.attachedParticleEffect = nullptr;
    object.myParticleSystem = nullptr;
    object.curTileData = nullptr;
    object.extraSprites.clear();
    object.AgentCollisions.clear();
    object.potentialTraps.clear();
    object.potentialTrapTypes.clear();
}

// Puts layers, tags and boxes back from the original values kept on the object. Those must have
// been recorded before anything altered the colliders, because this function only reads them.
void restoreColliders(ObjectReal& object) {
    object.go->setLayer(object.originalLayer);
    object.go->tag = object.originalTag;
    // The reference is taken and tested in one step, so an object without this collider skips the
    // whole block.
    if (const Ref<BoxCollider> box = object.objectCollider) {
        // Size and offset come from the original fields, not from the replicated starting values,
        // which resetReplicatedValues has already put back to their defaults by the time this
        // runs.
        box->setSize(object.originalBoxColliderSize);
        box->setOffset(object.originalBoxColliderOffset);
        box->setEnabled(object.originalBoxColliderActive);
        // A trap that slid or ran was made a trigger on the way.
        box->setTrigger(object.originalBoxColliderTrigger);
    }
    if (const Ref<BoxCollider> box = object.objectHitbox) {
        box->setSize(object.originalSpriteBoxColliderSize);
        box->setOffset(object.originalSpriteBoxColliderOffset);
        box->setEnabled(object.originalSpriteBoxColliderActive);
        // The hitbox has a layer and tag of its own, written to the node that carries it. They are
        // set after those of the main node, so they hold even if both colliders share a node.
        box->node()->setLayer(object.originalSpriteLayer);
        box->node()->tag = object.originalSpriteTag;
    }
    // The extra collider is switched off but kept, so it stays attached for a later use. Its layer
    // follows the main node, since it has no recorded layer of its own.
    if (object.extraCollider) {
        object.extraCollider->setEnabled(false);
        object.extraCollider->node()->setLayer(object.originalLayer);
    }
}

}  // namespace

// The base class resets its part first, then this class works through its ids, replicated values,
// settings, links and colliders. The object must still have its network component at this point,
// because the replicated values are read and written through it.
void ObjectReal::RevertAllVars() {
    PlayfieldObject::RevertAllVars();
    objectRealID = 0;
    chestID = 0;
    resetReplicatedValues(*this);
    resetSettings(*this);
    forgetLinks(*this);
    restoreColliders(*this);
    if (objectMeshRenderer) {
        objectMeshRenderer->setEnabled(true);
    }
    // Called without a null check, unlike the renderers and the body around it, so
    // objectMultObject has to be set whenever an object goes back to the pool. It comes after the
    // replicated values have been written.
    objectMultObject->RevertAllVars();
    tr->setLocalScale({1, 1, 1});
    // The sprite's own scale is separate from the node scale set just above, and is put back only
    // in a streaming world. The sprite is tested as well because an object may have none.
    if (gc->streamingWorld && spr) {
        spr->scale = {1, 1};
    }
    // Objects without a body are skipped; one whose body was taken out of the simulation during
    // its last use has it put back.
    if (rb) {
        rb->setSimulated(true);
    }
}

}  // namespace gorvanth
