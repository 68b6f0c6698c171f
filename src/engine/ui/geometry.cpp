/*
 * Builds and applies the transforms that carry points and rectangles between a node, its parent
 * and the screen.
 */
#include "engine/ui/geometry.h"

namespace gorvanth::engine {

Affine Affine::ofNode(const Node& node) {
    const Vec2 right = node.localRotation() == 0 ? Vec2(1, 0) : Vec2::fromAngle(node.localRotation());
    const Vec3 scale = node.localScale();
    return {right * scale.x, Vec2(-right.y, right.x) * scale.y, node.localPosition().xy()};
}

Vec2 Affine::inverse(Vec2 point) const {
    if (isFlat()) {
        return {};
    }
    const Vec2 offset = point - origin;
    // Solves for the two axis shares by Cramer's rule; the check above keeps the divisor from
    // being zero.
    return Vec2(cross(offset, yAxis), cross(xAxis, offset)) / cross(xAxis, yAxis);
}

Rect Affine::boundsOf(Rect area) const {
    const Vec2 wide = xAxis * area.width;
    const Vec2 high = yAxis * area.height;
    // A 4 by 2 area turned a quarter gives 2 by 4.
    const Vec2 size{std::abs(wide.x) + std::abs(high.x), std::abs(wide.y) + std::abs(high.y)};
    const Vec2 center = (*this)(area.center());
    return Rect::between(center - size / 2, center + size / 2);
}

}  // namespace gorvanth::engine
