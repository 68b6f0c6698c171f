// The puddle of a burst slime barrel: it lies on the floor, keeps paths away and poisons whoever walks or lands in it.
#include "weapons/slime_puddle.h"

#include "agents/agent.h"
#include "agents/ai/brain.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/paths/path_area.h"
#include "engine/physics/collider.h"
#include "level/streaming/streaming_world.h"
#include "net/object_mult_generic.h"
#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

constexpr int kSlimeGroundTag = 11;
// Size that onStart gives the collider outside the streaming world.
constexpr Vec2 kPuddleSize{0.8f, 0.8f};

// Shared by onCreate and RecycleAwake, so that a reused puddle gets the same flags as a new one.
// It also starts the wait for the level, so each call adds a routine; RevertAllVars stops them
// between uses.
void setVars(SlimePuddle& puddle) {
    puddle.OnFloor = true;
    puddle.setInteractable(false);
    puddle.bulletsCanPass = true;
    puddle.meleeCanPass = true;
    puddle.setDamageAccumulates(false);
    puddle.noInterest = true;
    puddle.setNoLight(true);
    puddle.setFireProof(true);
    puddle.noShadow = true;
    puddle.onShadowLayer = true;
    puddle.usingObjectColliderChild = true;
    puddle.SetSDangerousToWalk(true);
    puddle.dontRecycleOrDestroy = true;
    puddle.notRealObject = true;
    puddle.colliderSize = "InPrefab";
    puddle.start(puddle.WaitForLoadCompleteEarly(), "WaitForLoadCompleteEarly");
}

}  // namespace

// Sets the flags, then looks up the two child nodes. Either may be absent, so every later use of
// pathingHelper and objectCollider tests for null first.
void SlimePuddle::onCreate() {
    ObjectReal::onCreate();
    setVars(*this);
    if (const Ref<Node> helper = node()->find("PathingHelper")) {
        pathingHelper = helper->get<PlayfieldObject>();
    }
    if (const Ref<Node> child = node()->find("ObjectColliderChild")) {
        objectCollider = child->get<BoxCollider>();
    }
    // Recorded here because onStart may overwrite the collider's size and offset; after that the
    // built shape could no longer be read from it.
    if (objectCollider) {
        originalBoxColliderSize = objectCollider->size();
        originalBoxColliderOffset = objectCollider->offset();
        originalBoxColliderActive = objectCollider->enabled();
        originalBoxColliderTrigger = objectCollider->isTrigger();
    }
    setObjectName("SlimePuddle");
}

// Runs on reuse in place of onCreate: the child references are kept from the first time, and only
// the flags, the collider and the helper are set up again.
void SlimePuddle::RecycleAwake() {
    ObjectReal::RecycleAwake();
    setVars(*this);
    if (objectCollider) {
        objectCollider->setEnabled(true);
    }
    if (pathingHelper) {
        // The helper's oga is filled in before its own RecycleAwake, so that it is already in
        // place when that runs.
        pathingHelper->oga = pathingHelper->get<ObjectMultGeneric>();
        pathingHelper->RecycleAwake();
    }
}

// Stopping the routines ends a load wait that is still pending, which could otherwise tag the path
// area after the puddle was reverted.
void SlimePuddle::RevertAllVars() {
    ObjectReal::RevertAllVars();
    stopAllRoutines();
    if (pathingHelper) {
        pathingHelper->RevertAllVars();
    }
}

void SlimePuddle::onStart() {
    ObjectReal::onStart();
    // Outside the streaming world the trigger becomes a centred 0.8 x 0.8 box; in the streaming
    // world it keeps the size and offset it was built with.
    if (!gc->streamingWorld && objectCollider) {
        objectCollider->setOffset({0, 0});
        objectCollider->setSize(kPuddleSize);
    }
}

// Tags the puddle's path area once the level around it has loaded: its own chunk in the streaming
// world, the whole early load otherwise.
Routine SlimePuddle::WaitForLoadCompleteEarly() {
    if (gc->streamingWorld) {
        co_await until([this] {
            // The controller may not exist yet, so it is tested before StreamingLoaded is called
            // on it; the wait goes on until both hold.
            return gc->streamingWorldController &&
                   gc->streamingWorldController->StreamingLoaded(startingChunk(), startingChunkReal);
        });
    } else {
        co_await until([] { return gc->loadCompleteEarly; });
    }
    if (pathingHelper) {
        if (const Ref<PathArea> area = pathingHelper->get<PathArea>()) {
            // The tag has to be set before apply(), which puts the area into effect.
            area->setTag = kSlimeGroundTag;
            area->apply();
        }
    }
}

// Poisons a living agent with an active brain. Ghosts, holograms, object agents and the dead are
// passed over, as is anything that is not an agent.
void SlimePuddle::ObjectCollide(Ref<PlayfieldObject> collidingObject, bool isTrigger) {
    ObjectReal::ObjectCollide(collidingObject, isTrigger);
    if (!collidingObject || collidingObject->playfieldObjectType != "Agent") {
        return;
    }
    const Ref<Agent> walker = collidingObject.as<Agent>();
    if (!walker || walker->dead() || walker->ghost || walker->objectAgent || walker->hologram || !walker->brain ||
        !walker->brain->active) {
        return;
    }
    // An agent that is already poisoned gets neither the sound nor a second dose, so repeated
    // contacts do not pile up.
    if (!walker->statusEffects->hasStatusEffect("Poisoned")) {
        gc->audioHandler->Play(walker, "Poisoned");
        walker->statusEffects->AddStatusEffect("Poisoned");
    }
}

// An agent can come down inside the trigger it had already entered, with no new entry to report.
// The frame of its landing is therefore handled as a fresh collision.
void SlimePuddle::ObjectCollideStay(Ref<PlayfieldObject> collidingObject, bool isTrigger) {
    ObjectReal::ObjectCollideStay(collidingObject, isTrigger);
    const Ref<Agent> walker = collidingObject.as<Agent>();
    if (walker && walker->justLandedFrame) {
        ObjectCollide(collidingObject, isTrigger);
    }
}

namespace {

// ChildTrigger goes with usingObjectColliderChild in setVars: contact is sensed by a child's
// trigger, and the puddle itself blocks nobody.
const ObjectTemplate<SlimePuddle> kSlimePuddle("SlimePuddle", {.shape = kTileShape,
                                                               .collider = ObjectCollider::ChildTrigger,
                                                               .tangible = false,
                                                               .pathingHelper = true});

}  // namespace

}  // namespace gorvanth
