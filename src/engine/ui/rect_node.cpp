/*
 * Works out interface rectangles from anchors, pivot and size delta, and keeps children at their
 * anchors when a parent's rectangle changes. The anchored position is not stored: it is the node's
 * local position measured from a point in the parent's rectangle. So a setter that alters the
 * rectangle reads the old one first and hands it to `carryChildren`, which shifts the children and
 * goes on down. Screen queries share `toScreen`, which climbs to the root canvas.
 */
#include "engine/ui/rect_node.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace gorvanth::engine {
namespace {

/// A node that is no rectangle is a point to its children.
Rect rectOf(Ref<Node> node) {
    const Ref<RectNode> rect = node ? node->get<RectNode>() : Ref<RectNode>();
    return rect ? rect->rect() : Rect{};
}

Ref<Camera> viewerOf(const Canvas& root, Ref<Camera> given) {
    if (root.space != CanvasSpace::World || given) {
        return given;
    }
    if (root.camera) {
        return root.camera;
    }
    for (const Ref<Camera> camera : Camera::all()) {
        if (camera->draws(root.node()->layer())) {
            return camera;
        }
    }
    return {};
}

void moveXY(Node& node, Vec2 position) {
    if (position != node.localPosition().xy()) {
        node.setLocalPosition({position, node.localPosition().z});
    }
}

}  // namespace

/// Makes the change, and then puts this node and all below it where their anchors now want them.
template <class Change>
void RectNode::reshape(Change change) {
    const Rect before = rect();
    // Must be read before the change, since it is derived from the anchors and pivot that the
    // change replaces.
    const Vec2 position = anchoredPosition();
    change();
    setAnchoredPosition(position);
    carryChildren(before);
}

void RectNode::carryChildren(Rect before) {
    const Rect after = rect();
    if (after == before) {
        return;
    }
    for (Node* child : rawNode().rawChildren()) {
        if (const Ref<RectNode> childRect = child->get<RectNode>()) {
            const Vec2 shift = childRect->anchorPointIn(after) - childRect->anchorPointIn(before);
            moveXY(*child, child->localPosition().xy() + shift);
            // The child's former rectangle follows from its parent's former one. A child whose
            // anchors lie together has kept its size, so the descent stops there.
            childRect->carryChildren(childRect->rectIn(before));
        }
    }
}

void RectNode::onReparented(Ref<Node> oldParent, Keep keep) {
    const Rect oldParentRect = rectOf(oldParent);
    if (keep == Keep::Local) {
        // The parent has already changed here, so the old anchored position has to be worked out
        // from the old parent's rectangle.
        setAnchoredPosition(rawNode().localPosition().xy() - anchorPointIn(oldParentRect));
        carryChildren(rectIn(oldParentRect));
    } else {
        // Keeps the size, so the children need no shift: stretched over a parent 300 wide and
        // moved to one 500 wide, the delta goes from 0 to -200.
        sizeDelta_ += rectIn(oldParentRect).size() - size();
    }
}

void RectNode::setAnchors(Vec2 min, Vec2 max) {
    reshape([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}

void RectNode::setPivot(Vec2 pivot) {
    reshape([&] { pivot_ = pivot; });
}

Vec2 RectNode::anchoredPosition() const {
    return rawNode().localPosition().xy() - anchorPointIn(parentRect());
}

void RectNode::setAnchoredPosition(Vec2 position) {
    moveXY(rawNode(), anchorPointIn(parentRect()) + position);
}

void RectNode::setSizeDelta(Vec2 delta) {
    if (delta != sizeDelta_) {
        const Rect before = rect();
        sizeDelta_ = delta;
        carryChildren(before);
    }
}

void RectNode::setOffsets(Vec2 min, Vec2 max) {
    setSizeDelta(max - min);
    // Needs the new size delta. Offsets of 10 and -10 give a delta of -20 and, with the pivot at
    // 0.5, a position of 0.
    setAnchoredPosition(min + sizeDelta_ * pivot_);
}

Rect RectNode::rect() const {
    return rectIn(anchorMin_ == anchorMax_ ? Rect{} : parentRect());
}

void RectNode::setSize(Vec2 size) {
    // Reverses `rectIn`: 300 wide in a parent of 400, with anchors at 0 and 1, needs a delta of
    // -100.
    setSizeDelta(anchorMin_ == anchorMax_ ? size : size - parentRect().size() * (anchorMax_ - anchorMin_));
}

void RectNode::cover(Rect area) {
    setSize(area.size());
    moveXY(rawNode(), area.min() + area.size() * pivot_);
}

Rect RectNode::rectIn(Rect parent) const {
    const Vec2 size = sizeDelta_ + parent.size() * (anchorMax_ - anchorMin_);
    return {-size.x * pivot_.x, -size.y * pivot_.y, size.x, size.y};
}

Vec2 RectNode::anchorPointIn(Rect parent) const {
    // The pivot's share of the way between the anchors: in a parent from -200 to 200, anchors 0.25
    // and 0.75 with pivot 0 give -100.
    return parent.min() + parent.size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

Rect RectNode::parentRect() const {
    return rectOf(rawNode().parent());
}

Affine RectNode::toScreen(Ref<Camera> camera) const {
    const Ref<Canvas> root = Canvas::rootOf(node());
    const Ref<Node> top = root ? root->node() : Ref<Node>();
    Affine toRoot;
    for (Ref<Node> step = node(); step && step != top; step = step->parent()) {
        // Each ancestor's transform goes on the left, so that the node's own is applied first. The
        // canvas node is left out; the canvas's own `toScreen` follows instead.
        toRoot = Affine::ofNode(*step) * toRoot;
    }
    return root ? root->toScreen(viewerOf(*root, camera).get()) * toRoot : toRoot;
}

Vec2 RectNode::localToScreen(Vec2 point, Ref<Camera> camera) const {
    return toScreen(camera)(point);
}

Vec2 RectNode::screenToLocal(Vec2 point, Ref<Camera> camera) const {
    return toScreen(camera).inverse(point);
}

Vec3 RectNode::screenToWorld(Vec2 point, Ref<Camera> camera) const {
    return rawNode().toWorld(screenToLocal(point, camera));
}

Rect RectNode::screenRect(Ref<Camera> camera) const {
    return toScreen(camera).boundsOf(rect());
}

bool RectNode::containsScreenPoint(Vec2 point, Ref<Camera> camera) const {
    const Affine transform = toScreen(camera);
    // A flat transform has no inverse, so this is tested first and such a node contains no point.
    return !transform.isFlat() && rect().contains(transform.inverse(point));
}

std::array<Vec3, 4> RectNode::worldCorners() const {
    const Vec2 min = rect().min();
    const Vec2 max = rect().max();
    const Node& self = rawNode();
    return {self.toWorld(min), self.toWorld({min.x, max.y}), self.toWorld(max), self.toWorld({max.x, min.y})};
}

}  // namespace gorvanth::engine
