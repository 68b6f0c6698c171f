// Sorts out what touches a world object, and hands it to the kind's hooks.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/physics/collider.h"
#include "items/item.h"
#include "world/objects/object_collider_child.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

/// Seconds for which one touch stands for any further ones.
constexpr float kRetouchDelay = 0.05f;

/// The agent of that collider, unless it passes over the object.
Ref<Agent> touchingAgent(const ObjectReal& object, Ref<Collider> other) {
    // The tag is tested before the component is looked up, so other colliders leave at once.
    if (other->node()->tag != "Agent") {
        return {};
    }
    const Ref<Agent> agent = other->get<Agent>();
    // An object on the floor ignores an agent who has jumped or has the trait; an object off the
    // floor ignores neither.
    if (agent && object.OnFloor && (agent->jumped || agent->statusEffects->hasTrait("DontTriggerFloorHazards"))) {
        return {};
    }
    return agent;
}

/// Each peer looks after its own player, and the server after everyone who is nobody's player.
bool isHandledHere(Ref<Agent> agent) {
    // In multiplayer another peer's player gives false here, because that peer reports the touch
    // itself.
    return !gc->multiplayerMode || agent->localPlayer || (gc->serverPlayer && agent->isPlayer == 0);
}

Ref<ObjectReal> ownerOfSprite(Ref<Node> sprite) {
    const Ref<Node> parent = sprite->parent();
    // An extra sprite hangs one level deeper than the main one, so its owner is the grandparent.
    return (contains(sprite->name, "ExtraSprite") ? parent->parent() : parent)->get<ObjectReal>();
}

// Stay and exit events matter just to kinds that ask for them. With a collider child, the child
// passes them on instead.
bool followsLastingContacts(const ObjectReal& object) {
    return object.needsObjectCollideStay && !object.usingObjectColliderChild;
}

}  // namespace

void ObjectReal::onCollisionEnter(const Collision& collision) {
    // The child calls CollisionEnter itself. Without this test one touch could be reported by
    // both.
    if (!usingObjectColliderChild) {
        CollisionEnter(collision.collider, false);
    }
}

void ObjectReal::onCollisionStay(const Collision& collision) {
    if (followsLastingContacts(*this)) {
        CollisionStay(collision.collider, false);
    }
}

void ObjectReal::onCollisionExit(const Collision& collision) {
    if (followsLastingContacts(*this)) {
        CollisionExit(collision.collider, false);
    }
}

void ObjectReal::onTriggerEnter(Ref<Collider> other) {
    // While danger is set, the object's own trigger contacts are dropped; solid collisions still
    // count.
    if (!danger && !usingObjectColliderChild) {
        CollisionEnter(other, true);
    }
}

void ObjectReal::onTriggerStay(Ref<Collider> other) {
    if (!danger && followsLastingContacts(*this)) {
        CollisionStay(other, true);
    }
}

void ObjectReal::onTriggerExit(Ref<Collider> other) {
    if (!danger && followsLastingContacts(*this)) {
        CollisionExit(other, true);
    }
}

// The branches exclude one another, and an agent comes first. Items and other objects are handled
// where the authority lies, whereas a wall is reported on every peer. Walls and objects matter
// only to a moving object.
void ObjectReal::CollisionEnter(Ref<Collider> other, bool isTrigger) {
    const Ref<Node> touched = other->node();
    const bool hasAuthority = !gc->multiplayerMode || gc->serverPlayer;
    if (const Ref<Agent> agent = touchingAgent(*this, other)) {
        // An agent already in the list touched the object a moment ago, for instance with a second
        // collider, and is not reported again until the timer removes it.
        if (isHandledHere(agent) && !AgentCollisions.contains(agent)) {
            ObjectCollide(agent, isTrigger);
            AgentCollisions.add(agent);
            if (isActiveAndEnabled()) {
                start(AgentCollisionTimer(agent));
            }
        }
    } else if (touched->tag == "ItemImage" && hasAuthority) {
        if (const Ref<Item> item = touched->parent()->get<Item>()) {
            ObjectCollide(item, isTrigger);
        }
    } else if (movingObject && touched->tag == "Wall") {
        ObjectCollideWall(touched, isTrigger);
    } else if (movingObject && touched->tag == "ObjectRealSprite" && hasAuthority) {
        const Ref<ObjectReal> object = ownerOfSprite(touched);
        // A moving object can meet its own sprite, which must not count as a collision.
        if (object && object != this) {
            ObjectCollide(object, isTrigger);
        }
    }
}

void ObjectReal::CollisionStay(Ref<Collider> other, bool isTrigger) {
    if (const Ref<Agent> agent = touchingAgent(*this, other)) {
        // Lasting contact is passed on each time, without the short memory that CollisionEnter
        // keeps.
        ObjectCollideStay(agent, isTrigger);
    }
}

void ObjectReal::CollisionExit(Ref<Collider> other, bool isTrigger) {
    if (const Ref<Agent> agent = touchingAgent(*this, other)) {
        ObjectExit(agent, isTrigger);
    }
}

Routine ObjectReal::AgentCollisionTimer(Ref<Agent> myAgent) {
    co_await seconds(kRetouchDelay);
    // From here on a new touch by the same agent counts again.
    AgentCollisions.remove(myAgent);
}

// The owner is the parent, or else the grandparent. It has to be found before the first contact,
// because the handlers below use it without a test.
void ObjectColliderChild::onCreate() {
    const Ref<Node> parent = node()->parent();
    myObjectReal = parent->get<ObjectReal>();
    if (!myObjectReal && parent->parent()) {
        myObjectReal = parent->parent()->get<ObjectReal>();
    }
}

void ObjectColliderChild::onCollisionEnter(const Collision& collision) {
    // The flag tells the owner which sort of contact it was: false for solid collisions, true for
    // triggers.
    myObjectReal->CollisionEnter(collision.collider, false);
}

void ObjectColliderChild::onCollisionStay(const Collision& collision) {
    myObjectReal->CollisionStay(collision.collider, false);
}

void ObjectColliderChild::onCollisionExit(const Collision& collision) {
    myObjectReal->CollisionExit(collision.collider, false);
}

void ObjectColliderChild::onTriggerEnter(Ref<Collider> other) {
    // The object's own danger test is not applied on this route.
    myObjectReal->CollisionEnter(other, true);
}

void ObjectColliderChild::onTriggerStay(Ref<Collider> other) {
    myObjectReal->CollisionStay(other, true);
}

void ObjectColliderChild::onTriggerExit(Ref<Collider> other) {
    myObjectReal->CollisionExit(other, true);
}

}  // namespace gorvanth
