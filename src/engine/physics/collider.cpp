/*
 * Turns each collider's size, offset and node transform into world shapes, and tells PhysicsWorld
 * when something about them changes. Shapes are not kept here: bounds and overlap queries build
 * them afresh through worldShapes, so they also answer for a collider that is off. Changes of
 * geometry or transform go through shapeChanged, while material, layer and parent changes are
 * reported as changed rules. Enabling and disabling add and remove the collider.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"

namespace gorvanth::engine {
namespace {

std::vector<ConvexShape> shapesOf(const Collider& collider) {
    std::vector<ConvexShape> shapes;
    collider.worldShapes(shapes);
    return shapes;
}

}  // namespace

void Collider::setTrigger(bool trigger) {
    // Setting the same value again does nothing. Without a proxy only the flag is stored, and
    // onEnable registers the collider later.
    if (std::exchange(trigger_, trigger) != trigger && proxy_) {
        // Its contacts are of the other kind from now on: the old ones end and new ones begin.
        PhysicsWorld::instance().remove(*this);
        PhysicsWorld::instance().add(*this);
    }
}

void Collider::setOffset(Vec2 offset) {
    offset_ = offset;
    shapeChanged();
}

void Collider::setMaterial(PhysicsMaterial material) {
    if (std::exchange(material_, material) != material) {
        PhysicsWorld::instance().noteRulesChanged(*this);
    }
}

Bounds Collider::bounds() const {
    return boundsOf(shapesOf(*this));
}

bool Collider::containsPoint(Vec2 point) const {
    // The point is a circle of radius 0, so the touch tolerance of the overlap test counts points
    // on the outline, and on an edge collider's line, as contained.
    return overlap(shapesOf(*this), std::array{circleShape(point, 0)});
}

bool Collider::overlaps(Ref<Collider> other) const {
    return overlap(shapesOf(*this), shapesOf(*other));
}

Ref<RigidBody> Collider::attachedBody() const {
    return rawNode().getInParent<RigidBody>();
}

void Collider::onCreate() {
    watchTransform();
}

void Collider::onEnable() {
    PhysicsWorld::instance().add(*this);
}

void Collider::onDisable() {
    PhysicsWorld::instance().remove(*this);
    // Switching off the component alone, on a node that stays active, skips this step.
    if (!rawNode().activeInHierarchy()) {
        PhysicsWorld::instance().forgetIgnored(*this);
    }
}

void Collider::onTransformChanged() {
    shapeChanged();
}

void Collider::onLayerChanged() {
    PhysicsWorld::instance().noteRulesChanged(*this);
}

void Collider::onParentChanged() {
    // attachedBody() searches upwards from the node, so a new parent can mean another body or
    // none.
    PhysicsWorld::instance().noteRulesChanged(*this);
}

void Collider::shapeChanged() {
    PhysicsWorld::instance().noteMoved(*this);
}

void BoxCollider::setSize(Vec2 size) {
    size_ = size;
    shapeChanged();
}

void BoxCollider::worldShapes(std::vector<ConvexShape>& shapes) const {
    const Node& owner = rawNode();
    const Vec2 scaled = size_ * owner.worldScale().xy();
    const Vec2 center = owner.toWorld(offset());
    const Vec2 across = owner.right() * (scaled.x / 2);
    const Vec2 up = owner.up() * (scaled.y / 2);
    // Corners go round in order, as neighbours form the sides: size {2, 1}, unscaled and unturned
    // at the origin, gives (-1, -0.5), (1, -0.5), (1, 0.5), (-1, 0.5).
    shapes.assign(1,
                  {.points = {center - across - up, center + across - up, center + across + up, center - across + up},
                   .count = 4});
}

void CircleCollider::setRadius(float radius) {
    radius_ = radius;
    shapeChanged();
}

void CircleCollider::worldShapes(std::vector<ConvexShape>& shapes) const {
    const Vec3 scale = rawNode().worldScale();
    // A circle stays round under uneven scale: radius 0.5 at scale (-2, 1) becomes 1.
    const float radius = std::abs(radius_) * std::max(std::abs(scale.x), std::abs(scale.y));
    shapes.assign(1, circleShape(rawNode().toWorld(offset()), radius));
}

void EdgeCollider::setPoints(List<Vec2> points) {
    points_ = std::move(points);
    shapeChanged();
}

void EdgeCollider::worldShapes(std::vector<ConvexShape>& shapes) const {
    // The offset is added before the transform, so it turns and scales with the points.
    const auto worldPoint = [&](int index) { return rawNode().toWorld(points_[index] + offset()).xy(); };
    shapes.clear();
    // Each neighbouring pair makes a segment, so four points give three, and fewer than two give
    // no shape at all.
    for (int index = 1; index < points_.size(); ++index) {
        shapes.push_back({.points = {worldPoint(index - 1), worldPoint(index)}, .count = 2});
    }
}

Ref<BoxCollider> addSolidBox(Ref<Node> node, Vec2 size, Vec2 offset) {
    const auto box = node->add<BoxCollider>();
    box->setSize(size);
    box->setOffset(offset);
    return box;
}

Ref<BoxCollider> addBoxTrigger(Ref<Node> node, Vec2 size, Vec2 offset) {
    const auto box = addSolidBox(node, size, offset);
    // If the collider is already registered as solid by now, this registers it anew as a trigger.
    box->setTrigger(true);
    return box;
}

Ref<CircleCollider> addSolidCircle(Ref<Node> node, float radius, Vec2 offset) {
    const auto circle = node->add<CircleCollider>();
    circle->setRadius(radius);
    circle->setOffset(offset);
    return circle;
}

Ref<CircleCollider> addCircleTrigger(Ref<Node> node, float radius, Vec2 offset) {
    const auto circle = addSolidCircle(node, radius, offset);
    circle->setTrigger(true);
    return circle;
}

}  // namespace gorvanth::engine
