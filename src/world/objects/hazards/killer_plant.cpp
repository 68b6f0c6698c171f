// The killer plant: its search for someone near, the snap of its head and the bite as its jaws close.
#include "world/objects/hazards/killer_plant.h"

#include <cmath>

#include "agents/agent.h"
#include "agents/ai/brain.h"
#include "agents/movement.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "engine/animation/animator.h"
#include "engine/paths/path_area.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "level/streaming/streaming_world.h"
#include "net/object_mult.h"
#include "world/objects/hazards/hazard_common.h"
#include "world/objects/object_collider_child.h"
#include "world/objects/object_sprite.h"
#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

// Compared with a single hit's damage in DamagedObject: a hit of 30 destroys the plant there, one
// of 29 does not.
constexpr int kDamageThreshold = 30;
constexpr int kBiteDamage = 10;
// In world units, a little over two tiles of 0.64. The search compares with a strict less-than, so
// an agent at exactly 1.5 is out of reach.
constexpr float kReach = 1.5f;
constexpr float kSearchInterval = 0.1f;
constexpr float kFirstSearch = 0.01f;
constexpr float kSnapSpeed = 2;
constexpr float kKnockBack = 100;
constexpr float kBiteCooldown = 0.1f;
constexpr int kPlantGroundTag = 11;
constexpr Vec2 kBiteBox{0.56f, 0.56f};
constexpr std::string_view kSearchCall = "PlantUpdate";

/// The head lunges along its container's x, toward the one it snaps at; the jaws close at the far end.
const ClipSet& headClips() {
    // The close event sits at 0.25, the same moment the x curve peaks at 0.9, so the jaws shut
    // with the head at its farthest. Snap plays the clip at speed 2, which brings the close at
    // about 0.125 seconds and the end at about 0.25.
    static const ClipSet kClips{
        Clip("PlantNormal", 1).loop().smooth().y({0, 0.03f, 0}),
        Clip("PlantSnap", 0.5f)
            .x({{0, 0}, {0.25f, 0.9f}, {0.5f, 0}})
            .event(0.25f, "PlantSnapClose")
            .eventAtEnd("PlantStopSnap"),
    };
    return kClips;
}

// The child names given here are the keys by which onCreate and biteBoxOf find the parts again, so
// a rename has to be made in both places.
void addHead(const ObjectParts& parts) {
    const Ref<Node> container = parts.root->addChild("ExtraSpriteContainer");
    const Ref<ObjectSprite> bite =
        parts.addExtraSprite(container, "ExtraSprite", "ExtraSpriteReal", "KillerPlantHead", kBiteBox);
    bite->node()->add<ObjectColliderChild>();
    bite->node()->add<Animator>()->setClips(headClips());
    parts.root->addChild("VisionHelper")->add<Movement>();
}

const ObjectTemplate<KillerPlant> kKillerPlant("KillerPlant", {.pathingHelper = true, .extras = addHead});

// Empty when the container was not found, which lets the callers skip their head steps instead of
// failing.
Ref<Node> biteBoxOf(const KillerPlant& plant) {
    return plant.plantHeadContainer ? plant.plantHeadContainer->find("ExtraSprite") : Ref<Node>();
}

// Ownership comes first: the server handles agents with isPlayer 0, and each peer its own local
// player. On a client, another player's agent or one with isPlayer 0 is therefore refused, and the
// bite is not counted twice.
bool biteable(Ref<Agent> agent) {
    const bool handled = (gc->serverPlayer && agent->isPlayer == 0) || agent->localPlayer;
    return handled && !agent->objectAgent && !agent->disappeared() && !agent->ghost;
}

}  // namespace

void KillerPlant::onCreate() {
    ObjectReal::onCreate();
    plantHeadContainer = node()->find("ExtraSpriteContainer");
    if (const Ref<Node> helper = node()->find("PathingHelper")) {
        pathingHelper = helper->get<PlayfieldObject>();
    }
    if (const Ref<Node> vision = node()->find("VisionHelper")) {
        movement = vision->get<Movement>();
    }
    if (const Ref<Node> bite = biteBoxOf(*this)) {
        plantHeadSprite = bite->find("ExtraSpriteReal")->get<SpriteRenderer>();
        plantHeadRb = bite->get<RigidBody>();
        plantHeadAnimator = bite->get<Animator>();
        // The plant's collider and body are those of the moving bite box, not of the rooted
        // object. The original size, offset and flags are taken here, before play can change them.
        objectCollider = bite->get<BoxCollider>();
        originalBoxColliderSize = objectCollider->size();
        originalBoxColliderOffset = objectCollider->offset();
        originalBoxColliderActive = objectCollider->enabled();
        originalBoxColliderTrigger = objectCollider->isTrigger();
        rb = plantHeadRb;
        extraSprites.addOnce(objectSprite);
        extraSprites.addOnce(bite->get<ObjectSprite>());
    }
    SetVars();
}

// Runs both at creation and on each reuse from the pool. Reuse depends on it to start the
// repeating search and the ground marking again, since RevertAllVars cancels both.
void KillerPlant::SetVars() {
    setInteractable(false);
    noInterest = true;
    setDamageThreshold(kDamageThreshold);
    setHazardDamage(kBiteDamage);
    pickUppable = false;
    customShadow = true;
    usingObjectColliderChild = true;
    dangerousAttackable = true;
    needsObjectCollideStay = true;
    specialDamageSound = "BulletHitAgent";
    if (const Ref<Node> bite = biteBoxOf(*this)) {
        gc->extraObjectSprites.addOnce(bite->get<ObjectSprite>());
    }
    callRepeating(kSearchCall, kFirstSearch, kSearchInterval, [this] { PlantUpdate(); });
    start(WaitForLoadCompleteEarly(), "WaitForLoadCompleteEarly");
}

// The head's node references from onCreate stay valid across pooling, so just the sprite lists are
// filled again; addOnce keeps a sprite from being listed twice.
void KillerPlant::RecycleAwake() {
    ObjectReal::RecycleAwake();
    if (const Ref<Node> bite = biteBoxOf(*this)) {
        extraSprites.addOnce(objectSprite);
        extraSprites.addOnce(bite->get<ObjectSprite>());
    }
    SetVars();
    if (pathingHelper) {
        pathingHelper->RecycleAwake();
    }
}

// Stopping the routines can cut JustBit off between its frames, before it clears justBit itself.
// The flag is therefore cleared by hand, or a reused plant would hurt on mere touch.
void KillerPlant::RevertAllVars() {
    ObjectReal::RevertAllVars();
    snapping = false;
    justBit = false;
    snappingAtAgent = {};
    cancelAllCalls();
    stopAllRoutines();
    if (plantHeadSprite) {
        plantHeadSprite->setSprite("Objects", "KillerPlantHead");
    }
    if (plantHeadContainer) {
        plantHeadContainer->setLocalRotation(0);
    }
    if (plantHeadAnimator) {
        plantHeadAnimator->speed = 1;
        plantHeadAnimator->play("PlantNormal");
    }
    if (pathingHelper) {
        pathingHelper->RevertAllVars();
    }
}

void KillerPlant::ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                               Ref<PlayfieldObject> extraObject) {
    ObjectReal::ObjectAction(myAction, extraString, extraFloat, causerAgent, extraObject);
    // A snap that arrives as a message is played with isLocal false, so it is not sent on again.
    // The noMoreObjectActions flag holds for this one call and is cleared below.
    if (!noMoreObjectActions && myAction == "Snap") {
        Snap(extraObject, false);
    }
    noMoreObjectActions = false;
}

// The search

void KillerPlant::PlantUpdate() {
    // The snapping test keeps a snap under way from being aimed anew; the search takes up again
    // once StopSnap clears the flag.
    if (!gc->loadComplete || !activeObject || snapping || destroying || destroyed()) {
        return;
    }
    const Vec2 at = tr->position().xy();
    Ref<Agent> nearest;
    // Starting from the reach lets one comparison serve both as range check and as search for the
    // nearest. With agents at 1.2 and then 0.9, best goes from 1.5 to 1.2 to 0.9, and the second
    // agent is kept.
    float best = kReach;
    for (int index = 0; index < gc->agentList.size(); ++index) {
        const Ref<Agent> agent = gc->agentList[index];
        if (!agent || !agent->brain || !agent->brain->active || agent->disappeared() || agent->objectAgent ||
            agent->ghost) {
            continue;
        }
        // Each peer looks only among the agents it decides for, the same split that biteable
        // makes, so a target is chosen by the peer that will also judge the bite.
        const bool mine = (gc->serverPlayer && agent->isPlayer == 0) || agent->localPlayer;
        if (!mine) {
            continue;
        }
        const float distance = (agent->tr->position().xy() - at).length();
        // Distance is tested first, so the two sight tests run just for agents nearer than the
        // best so far.
        if (distance < best && movement->HasLOSObject360(agent) && movement->HasShotLineGlassWall(agent)) {
            nearest = agent;
            best = distance;
        }
    }
    if (nearest) {
        snappingAtAgent = nearest;
        Snap(nearest, true);
    }
}

void KillerPlant::Snap(Ref<PlayfieldObject> target, bool isLocal) {
    if (destroyed() || destroying || !target) {
        return;
    }
    // From the host to every client; from a client to the host only.
    if (isLocal && gc->multiplayerMode) {
        gc->playerAgent->objectMult->ObjectAction(objectNetID, "Snap", {.extraObjectID = target->objectNetID});
    }
    snapping = true;
    // Measured from the head's container, since that is what turns. A target up and to the right
    // by equal amounts gives 45 degrees, one straight above gives 90, and the clip's lunge along x
    // then points at it.
    const Vec2 toward = (target->tr->position().xy() - plantHeadContainer->position().xy()).normalized();
    plantHeadContainer->setRotation(std::atan2(toward.y, toward.x) * kRadToDeg);
    plantHeadSprite->setSprite("Objects", "KillerPlantHeadBite");
    plantHeadAnimator->speed = kSnapSpeed;
    plantHeadAnimator->play("PlantSnap", 0);
}

// The bite

void KillerPlant::Bite() {
    if (destroyed() || destroying) {
        return;
    }
    plantHeadSprite->setSprite("Objects", "KillerPlantHeadBite2");
    start(JustBit(), "JustBit");
}

Routine KillerPlant::JustBit() {
    justBit = true;
    // Two frames give the contact reports time to come in. Whether the bite missed is known only
    // after them, so the sound of an empty snap waits until then; a hit has already played its own
    // sound in MyCollision.
    co_await nextFrame();
    co_await nextFrame();
    if (!didBiteAgent) {
        const bool atPlayer = snappingAtAgent && snappingAtAgent->isPlayer > 0;
        gc->audioHandler->Play(this, atPlayer ? "KillerPlantSnap" : "KillerPlantSnapOther");
    }
    justBit = false;
    didBiteAgent = false;
}

void KillerPlant::ObjectCollideStay(Ref<PlayfieldObject> collidingObject, bool isTrigger) {
    ObjectReal::ObjectCollideStay(collidingObject, isTrigger);
    // Contacts outside the window are ignored, so brushing against the resting or lunging head
    // does no harm.
    if (justBit) {
        MyCollision(collidingObject);
    }
}

void KillerPlant::MyCollision(Ref<PlayfieldObject> collidingObject) {
    const Ref<Agent> agent = collidingObject.as<Agent>();
    // The same agent can be reported again in the window's second frame. The recently-hit list
    // stops that from costing a second bite.
    if (!agent || gc->recentlyHitAgents.contains(agent) || !biteable(agent)) {
        return;
    }
    agent->Damage(this);
    // A bouncy agent still takes the damage but is not thrown back.
    if (!agent->bouncy) {
        agent->movement->KnockBackSameForEveryone(node(), kKnockBack, this);
    }
    gc->audioHandler->Play(agent, "KillerPlantBite");
    didBiteAgent = true;
    // Run by the game controller rather than the plant, so the plant's own stopAllRoutines does
    // not cut the cooldown short.
    gc->start(gc->RecentlyHitAgent(agent, kBiteCooldown), "RecentlyHitAgent");
}

void KillerPlant::StopSnap() {
    if (destroyed() || destroying) {
        return;
    }
    // Undoes the turn made in Snap by setting the local angle, which brings the head back to its
    // rest pose relative to the plant. A plant that is being destroyed returns above and keeps its
    // pose.
    plantHeadContainer->setLocalRotation(0);
    snapping = false;
    plantHeadSprite->setSprite("Objects", "KillerPlantHead");
    plantHeadAnimator->speed = 1;
    plantHeadAnimator->play("PlantNormal");
    snappingAtAgent = {};
}

// Marks the plant's ground for the path search, once the level is far enough.
Routine KillerPlant::WaitForLoadCompleteEarly() {
    // In the streaming world the plant waits for its own chunk, elsewhere for the early load of
    // the whole level. The tag is laid only after that, when there is ground to mark.
    while (!(gc->streamingWorld ? gc->streamingWorldController->StreamingLoaded(startingChunk(), startingChunkReal)
                                : gc->loadCompleteEarly)) {
        co_await nextFrame();
    }
    hazards::tagRegion(pathingHelper, kPlantGroundTag);
}

// Damage

void KillerPlant::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    if (damageAmount >= damageThreshold()) {
        DestroyMe(damagerObject);
        return;
    }
    // A weaker hit, say 12, during a snap plays the snap clip anew. The container is not turned
    // again, so the head keeps the direction it already had.
    if (snapping) {
        plantHeadSprite->setSprite("Objects", "KillerPlantHeadBite");
        plantHeadAnimator->speed = kSnapSpeed;
        plantHeadAnimator->play("PlantSnap", 0);
    }
}

void KillerPlant::DestroyMe(Ref<PlayfieldObject> damagerObject) {
    // A second call while the destruction runs does nothing, so the base steps are not repeated.
    if (destroying) {
        return;
    }
    ObjectReal::DestroyMe(damagerObject);
}

// The request is merely recorded, and only with changeStatus. The head's body follows the plant's
// own state instead: SimulateRb(false, true) on a live, active plant stores false but leaves the
// body simulated, because the bite depends on its contacts.
void KillerPlant::SimulateRb(bool isSimulated, bool changeStatus) {
    if (changeStatus) {
        simulatedRb = isSimulated;
    }
    if (!plantHeadRb) {
        return;
    }
    const bool live = activeObject && !destroyed() && !destroying;
    plantHeadRb->setSimulated(live);
    if (!live) {
        plantHeadRb->sleep();
    }
}

}  // namespace gorvanth
