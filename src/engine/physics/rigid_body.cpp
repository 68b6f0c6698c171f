#include "engine/physics/rigid_body.h"

#include "engine/physics/physics_world.h"

namespace gorvanth::engine {
namespace {

constexpr float kLeastMass = 1e-4F;

/// The colliders of the node and of its active descendants, in the order of a search of the tree. Every body that is
/// made, switched or destroyed asks this of its whole subtree, an agent's of a hundred nodes; noting a change calls
/// no game code and leaves the tree as it is, so each is noted as the walk meets it.
void noteCollidersBelow(const Node& node) {
    for (Component* component : node.rawComponents()) {
        if (detail::isComponent<Collider>(component)) {
            PhysicsWorld::instance().noteRulesChanged(static_cast<Collider&>(*component));
        }
    }
    for (const Node* child : node.rawChildren()) {
        if (child->activeSelf()) {
            noteCollidersBelow(*child);
        }
    }
}

}  // namespace

void RigidBody::setMass(float mass) {
    mass_ = std::max(kLeastMass, mass);
    applyMass();
}

void RigidBody::applyMass() {
    if (body_ != nullptr) {
        const b2MassData massData{mass_, b2Vec2_zero, 0};
        body_->SetMassData(&massData);
    }
}

void RigidBody::setDrag(float drag) {
    drag_ = std::max(0.0F, drag);
    if (body_ != nullptr) {
        body_->SetLinearDamping(drag_);
    }
}

void RigidBody::setKinematic(bool kinematic) {
    if (std::exchange(kinematic_, kinematic) != kinematic && body_ != nullptr) {
        // A new body, because Box2D would find the contacts of a changed one a step late.
        const auto moveTarget = moveTarget_;
        PhysicsWorld::instance().updateBody(*this, false);
        PhysicsWorld::instance().updateBody(*this, true);
        moveTarget_ = moveTarget;
    }
}

void RigidBody::setSimulated(bool simulated) {
    simulated_ = simulated;
    PhysicsWorld::instance().updateBody(*this, simulated_ && isActiveAndEnabled());
}

void RigidBody::setContinuous(bool continuous) {
    continuous_ = continuous;
    if (body_ != nullptr) {
        body_->SetBullet(continuous);
    }
}

Vec2 RigidBody::velocity() const {
    return body_ != nullptr ? fromBox2d(body_->GetLinearVelocity()) : velocity_;
}

void RigidBody::setVelocity(Vec2 velocity) {
    if (!isSane(velocity)) {
        return;
    }
    velocity_ = velocity;
    if (body_ != nullptr) {
        body_->SetLinearVelocity(toBox2d(velocity));
    }
}

float RigidBody::angularVelocity() const {
    return body_ != nullptr ? body_->GetAngularVelocity() * kRadToDeg : angularVelocity_;
}

void RigidBody::setAngularVelocity(float degreesPerSecond) {
    if (!std::isfinite(degreesPerSecond)) {
        return;
    }
    angularVelocity_ = degreesPerSecond;
    if (body_ != nullptr) {
        body_->SetAngularVelocity(degreesPerSecond * kDegToRad);
    }
}

void RigidBody::addForce(Vec2 force) {
    if (body_ != nullptr && isSane(force) && force != Vec2()) {
        pushed_ = true;
        body_->ApplyForceToCenter(toBox2d(force), true);
    }
}

void RigidBody::addImpulse(Vec2 impulse) {
    if (body_ != nullptr && isSane(impulse)) {
        pushed_ = true;
        body_->ApplyLinearImpulseToCenter(toBox2d(impulse), true);
    }
}

void RigidBody::movePosition(Vec2 position) {
    if (!isSane(position)) {
        return;
    }
    if (body_ != nullptr && distance(position, this->position()) < b2_maxTranslation) {
        moveTarget_ = position;
    } else {
        // No step could carry it there.
        moveTarget_.reset();
        setPosition(position);
    }
}

void RigidBody::moveRotation(float degrees) {
    if (body_ != nullptr) {
        turnTarget_ = degrees;
    } else {
        setRotation(degrees);
    }
}

bool RigidBody::isSleeping() const {
    return body_ == nullptr || !body_->IsAwake();
}

void RigidBody::sleep() {
    velocity_ = {};
    angularVelocity_ = 0;
    if (body_ != nullptr) {
        body_->SetAwake(false);
    }
}

void RigidBody::wakeUp() {
    if (body_ != nullptr) {
        body_->SetAwake(true);
    }
}

void RigidBody::onCreate() {
    // Colliders that were here first now belong to this body, simulated or not. A simulated body that is switched on
    // goes on to enter the world at once, which notes the same colliders again in the same order before anything can
    // ask the world, so the walk is left to that.
    if (!simulated_ || !enabled()) {
        reassignColliders();
    }
}

void RigidBody::onEnable() {
    PhysicsWorld::instance().updateBody(*this, simulated_);
}

void RigidBody::onDisable() {
    PhysicsWorld::instance().updateBody(*this, false);
    sleep();
}

void RigidBody::onDestroy() {
    reassignColliders();
}

void RigidBody::reassignColliders() const {
    noteCollidersBelow(rawNode());
}

Ref<RigidBody> addDynamicBody(Ref<Node> node, float mass, float drag) {
    const auto body = node->add<RigidBody>();
    body->setMass(mass);
    body->setDrag(drag);
    return body;
}

Ref<RigidBody> addKinematicBody(Ref<Node> node) {
    const auto body = node->add<RigidBody>();
    body->setKinematic(true);
    return body;
}

}  // namespace gorvanth::engine
