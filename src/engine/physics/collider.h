// The shapes that things have for physics. A collider follows its node's transform and lies on its node's layer. It
// belongs to the nearest RigidBody on or above its node, and stands still in the world when there is none.
//
// Contacts go to every component of the collider's own node, enabled or not, after the step. Two colliders meet when
// their layers do and they are not on one node or body. A trigger needs no body on either side; two solids need a
// dynamic one. A collider that is switched off or destroyed leaves its contacts with an exit at the next step.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/engine.h"

namespace gorvanth::engine {

struct ColliderProxy;

struct PhysicsMaterial {
    /// Two surfaces rub with the geometric mean of their frictions.
    float friction = 0;
    /// 0..1. Of two surfaces the bouncier one counts.
    float bounciness = 0;

    bool operator==(const PhysicsMaterial&) const = default;
};

/// A circle (one point), a segment (two) or a box (four, in order), in the world.
struct ConvexShape {
    std::array<Vec2, 4> points;
    int count = 0;
    float radius = 0;
};

class Collider : public Component {
public:
    bool isTrigger() const { return trigger_; }
    void setTrigger(bool trigger);
    /// In the node's own space.
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset);
    PhysicsMaterial material() const { return material_; }
    void setMaterial(PhysicsMaterial material);

    /// The upright box around the shape in the world, also while the collider is off.
    Bounds bounds() const;
    bool containsPoint(Vec2 point) const;
    /// Whether the two shapes overlap now, whatever their layers.
    bool overlaps(Ref<Collider> other) const;
    /// Empty for a collider that has no body.
    Ref<RigidBody> attachedBody() const;

    /// Replaces the contents of `shapes`.
    virtual void worldShapes(std::vector<ConvexShape>& shapes) const = 0;

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

protected:
    void onTransformChanged() override;
    void onLayerChanged() override;
    void onParentChanged() override;
    void shapeChanged();

private:
    friend class PhysicsWorld;

    Vec2 offset_;
    PhysicsMaterial material_;
    bool trigger_ = false;
    std::vector<Ref<Collider>> ignored_;
    /// Set while the collider is active and enabled.
    std::shared_ptr<ColliderProxy> proxy_;
};

class BoxCollider : public Collider {
public:
    Vec2 size() const { return size_; }
    void setSize(Vec2 size);

    void worldShapes(std::vector<ConvexShape>& shapes) const override;

private:
    Vec2 size_{1, 1};
};

class CircleCollider : public Collider {
public:
    /// Grows with the larger of the node's two scales.
    float radius() const { return radius_; }
    void setRadius(float radius);

    void worldShapes(std::vector<ConvexShape>& shapes) const override;

private:
    float radius_ = 0.5F;
};

/// A line through points; it has no inside.
class EdgeCollider : public Collider {
public:
    const List<Vec2>& points() const { return points_; }
    void setPoints(List<Vec2> points);

    void worldShapes(std::vector<ConvexShape>& shapes) const override;

private:
    List<Vec2> points_;
};

/// A contact of two solid colliders, as one of them sees it.
struct Collision {
    /// The collider that was met, and its node.
    Ref<Collider> collider;
    Ref<Node> node;
    Ref<Collider> ownCollider;
    // Where and how the two last touched down.
    Vec2 point;
    /// Points away from the other collider.
    Vec2 normal;
    /// The other's velocity less one's own, before the bounce.
    Vec2 relativeVelocity;
};

// For templates: addBoxTrigger(node, {0.64, 0.64}).
Ref<BoxCollider> addSolidBox(Ref<Node> node, Vec2 size, Vec2 offset = {});
Ref<BoxCollider> addBoxTrigger(Ref<Node> node, Vec2 size, Vec2 offset = {});
Ref<CircleCollider> addSolidCircle(Ref<Node> node, float radius, Vec2 offset = {});
Ref<CircleCollider> addCircleTrigger(Ref<Node> node, float radius, Vec2 offset = {});

}  // namespace gorvanth::engine
