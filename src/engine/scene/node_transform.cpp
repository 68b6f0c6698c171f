/*
 * Keeps each node's place relative to its parent and works out its place in the world on demand.
 * The setters store local values, after turning world input into local terms, and call
 * invalidateWorld when a value changed, which marks the node and those below it stale. updateWorld
 * then refills the cached world place from the parent's, and toWorld and toLocal convert points
 * through that cache.
 */
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace gorvanth::engine {

namespace {

/// Exact, unlike ==: body parts lie a millionth apart in depth.
bool identical(Vec3 a, Vec3 b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

bool finite(Vec3 vector) {
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

}  // namespace

// A value that is not finite is ignored, so that one bad division cannot throw a thing out of the world for good.
void Node::setLocalPosition(Vec3 position) {
    if (finite(position) && !identical(std::exchange(localPosition_, position), position)) {
        invalidateWorld();
    }
}

void Node::setLocalRotation(float degrees) {
    const float rotation = repeat(degrees, 360);
    if (std::isfinite(degrees) && std::exchange(localRotation_, rotation) != rotation) {
        invalidateWorld();
    }
}

void Node::setLocalScale(Vec3 scale) {
    if (finite(scale) && !identical(std::exchange(localScale_, scale), scale)) {
        invalidateWorld();
    }
}

void Node::setPosition(Vec3 position) {
    setLocalPosition(parent_ != nullptr ? parent_->toLocal(position) : position);
}

void Node::setRotation(float degrees) {
    if (parent_ == nullptr) {
        setLocalRotation(degrees);
        return;
    }
    // Inverts the sum in updateWorld. With the parent at 30 and a target of 90 the turn is 60;
    // under a mirrored parent -60 is passed on, which updateWorld negates again: 30 + 60 = 90.
    const float turn = degrees - parent_->rotation();
    setLocalRotation(parent_->mirrored() ? -turn : turn);
}

Vec3 Node::toWorld(Vec3 localPoint) const {
    const World& place = world();
    const Vec3 scaled = localPoint * place.scale;
    return place.position + Vec3(right() * scaled.x + up() * scaled.y, scaled.z);
}

Vec3 Node::toLocal(Vec3 worldPoint) const {
    const World& place = world();
    const Vec3 offset = worldPoint - place.position;
    // An axis scaled to zero has no inverse. Its coordinate becomes 0, since an infinite one would
    // make setLocalPosition ignore the whole position.
    const auto unscaled = [](float length, float scale) { return scale != 0 ? length / scale : 0; };
    return {unscaled(dot(offset, right()), place.scale.x), unscaled(dot(offset, up()), place.scale.y),
            unscaled(offset.z, place.scale.z)};
}

void Node::updateWorld() const {
    float rotation = localRotation_;
    if (parent_ == nullptr) {
        world_.position = localPosition_;
        world_.scale = localScale_;
    } else {
        world_.position = parent_->toWorld(localPosition_);
        world_.scale = parent_->worldScale() * localScale_;
        rotation = repeat(parent_->rotation() + (parent_->mirrored() ? -rotation : rotation), 360);
    }
    if (std::exchange(world_.rotation, rotation) != rotation) {
        world_.right = Vec2::fromAngle(rotation);
    }
    worldStale_ = false;
}

// Watchers hear of the first change since the world place was last worked out, not of each one.
// Stopping at a stale node relies on updateWorld reading the parent's world values, which brings
// the parent up to date before the child.
void Node::invalidateWorld() {
    // The children of a stale node are stale already.
    if (std::exchange(worldStale_, true)) {
        return;
    }
    if (watched_) {
        for (Component* watcher : transformWatchers_) {
            watcher->onTransformChanged();
        }
    }
    for (Node* child : children_) {
        child->invalidateWorld();
    }
}

}  // namespace gorvanth::engine
