// Lets physics move a node. There is no gravity, and contacts never spin a body. The node is the one record of where
// the body is: setting either one's position or rotation moves both at once. Deactivating the node stops the body.
#pragma once

#include <optional>

#include "engine/engine.h"

class b2Body;

namespace gorvanth::engine {

class RigidBody : public Component {
public:
    /// Changing the mass keeps the velocity. Colliders have no part in it.
    float mass() const { return mass_; }
    void setMass(float mass);
    /// A steady force settles at the speed force / (mass * drag).
    float drag() const { return drag_; }
    void setDrag(float drag);

    /// A kinematic body goes where it is sent: it feels no forces and nothing stops it.
    bool isKinematic() const { return kinematic_; }
    void setKinematic(bool kinematic);
    /// A body that is not simulated stands still, and neither contacts nor queries find its colliders.
    bool simulated() const { return simulated_; }
    void setSimulated(bool simulated);
    /// Keeps a fast body from passing through other dynamic bodies. It never passes through standing ones or triggers.
    bool continuous() const { return continuous_; }
    void setContinuous(bool continuous);

    Vec2 velocity() const;
    void setVelocity(Vec2 velocity);
    float speed() const { return velocity().length(); }
    /// Degrees a second.
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);

    // Pushes do nothing to a body that is kinematic, inactive or not simulated.
    /// Acts during the next step.
    void addForce(Vec2 force);
    /// Changes the velocity at once.
    void addImpulse(Vec2 impulse);

    Vec2 position() const { return rawNode().position(); }
    void setPosition(Vec2 position) { rawNode().setPositionXY(position); }
    float rotation() const { return rawNode().rotation(); }
    void setRotation(float degrees) { rawNode().setRotation(degrees); }
    /// Travels there in the next step, meeting what lies on the way. The velocity stays as it is.
    void movePosition(Vec2 position);
    /// Turns in the next step.
    void moveRotation(float degrees);

    /// A body that has all but stopped falls asleep by itself, with a speed of exactly 0. Its contacts stay. So does
    /// one caught between standing colliders, whom a step leaves exactly as it found it: pushes, moves and changes
    /// around it wake it, and it goes on as it would have.
    bool isSleeping() const;
    void sleep();
    void wakeUp();

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    friend class PhysicsWorld;

    void applyMass();
    /// Has the colliders on and below the node look again for their body.
    void reassignColliders() const;

    float mass_ = 1;
    float drag_ = 0;
    bool kinematic_ = false;
    bool simulated_ = true;
    bool continuous_ = false;
    // These count while there is no body_, and while a move has taken it over for a step.
    Vec2 velocity_;
    float angularVelocity_ = 0;
    std::optional<Vec2> moveTarget_;
    std::optional<float> turnTarget_;

    /// Set while the body is active and simulated.
    b2Body* body_ = nullptr;
    int slot_ = -1;
    // The pose that the node and body_ last agreed on.
    Vec2 agreedPosition_;
    float agreedRotation_ = 0;

    /// Pushed by a force or an impulse since the last step.
    bool pushed_ = false;
    /// Put to sleep by the step as caught; the standing colliders that catch it wake it as they go.
    bool caught_ = false;
    // As the step found it when it stood still, against nothing but standing colliders, and how many steps in a row
    // have left it so.
    Vec2 restPosition_;
    float restAngle_ = 0;
    std::optional<std::uint64_t> restContacts_;
    int stepsCaught_ = 0;
};

// For templates.
Ref<RigidBody> addDynamicBody(Ref<Node> node, float mass, float drag);
Ref<RigidBody> addKinematicBody(Ref<Node> node);

}  // namespace gorvanth::engine
