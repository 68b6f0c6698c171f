#include "engine/physics/convex.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <box2d/b2_distance.h>

namespace gorvanth::engine {
namespace {

constexpr float kTouchTolerance = 1e-5F;
constexpr int kBisections = 8;

/// Far more than the error of the distance search, far less than anything the game places.
constexpr float kClearlyBeyond = 1e-3F;

/// Which way a distance from `reach` falls, when it is plainly more or less; within the search's error only the
/// search itself tells.
std::optional<bool> plainlyWithin(float distance, float reach) {
    if (distance < reach - kClearlyBeyond) {
        return true;
    }
    if (distance > reach + kClearlyBeyond) {
        return false;
    }
    return std::nullopt;
}

/// How far a point lies from the edges of a polygon or segment, counted below nought inside it, whichever way the
/// corners wind.
float distanceToPolygon(Vec2 point, const ConvexShape& polygon, Vec2 offset) {
    float nearestSquared = kInfinity;
    int left = 0;
    int right = 0;
    for (int index = 0; index < polygon.count; ++index) {
        const Vec2 start = polygon.points[index] + offset;
        const Vec2 edge = polygon.points[(index + 1) % polygon.count] + offset - start;
        const Vec2 toPoint = point - start;
        const float side = cross(edge, toPoint);
        if (side > 0) {
            ++left;
        } else if (side < 0) {
            ++right;
        }
        const float lengthSquared = edge.lengthSquared();
        const float along = lengthSquared > 0 ? std::clamp(dot(toPoint, edge) / lengthSquared, 0.0F, 1.0F) : 0.0F;
        nearestSquared = std::min(nearestSquared, (toPoint - edge * along).lengthSquared());
    }
    const float nearest = std::sqrt(nearestSquared);
    // An edge of no length has no side; a point on the line of an edge is as near as the search can tell.
    const bool inside = polygon.count >= 3 && (left == 0 || right == 0) && left + right > 0;
    return inside ? -nearest : nearest;
}

/// Sides shorter than this are left to the general test, so that a side's length is always exactly its extent.
constexpr float kShortestUprightSide = 1e-6F;

std::optional<UprightBox> uprightBox(const ConvexShape& shape, Vec2 offset) {
    if (shape.count != 4) {
        return std::nullopt;
    }
    for (int index = 0; index < 4; ++index) {
        const Vec2 edge = shape.points[(index + 1) % 4] - shape.points[index];
        const bool across = edge.y == 0 && std::abs(edge.x) >= kShortestUprightSide;
        const bool up = edge.x == 0 && std::abs(edge.y) >= kShortestUprightSide;
        if (!across && !up) {
            return std::nullopt;
        }
    }
    UprightBox box{shape.points[0] + offset, shape.points[0] + offset};
    for (int index = 1; index < 4; ++index) {
        const Vec2 corner = shape.points[index] + offset;
        box = {{std::min(box.low.x, corner.x), std::min(box.low.y, corner.y)},
               {std::max(box.high.x, corner.x), std::max(box.high.y, corner.y)}};
    }
    return box;
}

/// Whether a circle's centre at `centre` touches a polygon, when that is plain without the distance search: false
/// well away from the polygon's box or its edges, true well inside them. Near the edges only the search tells.
/// `polygonBox` is the polygon's upright box at `offset`, if it is one.
std::optional<bool> plainTouch(Vec2 centre, const ConvexShape& polygon, Vec2 offset, float reach,
                               const std::optional<UprightBox>& polygonBox) {
    // From an upright box the distance is plain without the walk round its edges. It may differ from the walk's in
    // the last bit, which changes nothing: a distance that close to a border of the plain band is decided by the
    // search anyway, and the search agrees with either side of it.
    if (const std::optional<UprightBox>& box = polygonBox) {
        const float outsideX = std::max(box->low.x - centre.x, centre.x - box->high.x);
        const float outsideY = std::max(box->low.y - centre.y, centre.y - box->high.y);
        const bool inside = outsideX < 0 && outsideY < 0;
        const Vec2 beyond(std::max(outsideX, 0.0F), std::max(outsideY, 0.0F));
        return plainlyWithin(inside ? std::max(outsideX, outsideY) : beyond.length(), reach);
    }
    Vec2 low = polygon.points[0] + offset;
    Vec2 high = low;
    for (int index = 1; index < polygon.count; ++index) {
        const Vec2 corner = polygon.points[index] + offset;
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    const float margin = reach + kClearlyBeyond;
    if (centre.x < low.x - margin || centre.x > high.x + margin || centre.y < low.y - margin ||
        centre.y > high.y + margin) {
        return false;
    }
    return plainlyWithin(distanceToPolygon(centre, polygon, offset), reach);
}

/// The widest gap between the shadows of two polygons on the normals of their edges, less than 0 where they overlap
/// on every one. Two convex polygons overlap exactly when no such gap is found, and lie at least the gap apart.
/// `oneBox` is `one`'s upright box at `offset` and `otherBox` `other`'s, each if it is one.
float widestGap(const ConvexShape& one, Vec2 offset, const ConvexShape& other, const std::optional<UprightBox>& oneBox,
                const std::optional<UprightBox>& otherBox) {
    // Two upright boxes have only the axes across and up, on which each shadow is the box's own extent: the loop below
    // comes to the very same number, since each unit axis and each projection on it is exact.
    if (const auto &first = oneBox, &second = otherBox; first && second) {
        return std::max(std::max(second->low.x - first->high.x, first->low.x - second->high.x),
                        std::max(second->low.y - first->high.y, first->low.y - second->high.y));
    }
    float widest = -kInfinity;
    const auto shadow = [](const ConvexShape& shape, Vec2 shift, Vec2 axis) {
        float low = kInfinity;
        float high = -kInfinity;
        for (int index = 0; index < shape.count; ++index) {
            const float along = dot(shape.points[index] + shift, axis);
            low = std::min(low, along);
            high = std::max(high, along);
        }
        return std::pair(low, high);
    };
    for (const auto& [shape, shift] : {std::pair(&one, offset), std::pair(&other, Vec2())}) {
        for (int index = 0; index < shape->count; ++index) {
            const Vec2 edge = shape->points[(index + 1) % shape->count] - shape->points[index];
            const float length = edge.length();
            if (!(length > 0)) {
                continue;
            }
            const Vec2 axis = Vec2(-edge.y, edge.x) / length;
            const auto [lowOne, highOne] = shadow(one, offset, axis);
            const auto [lowOther, highOther] = shadow(other, {}, axis);
            widest = std::max(widest, std::max(lowOther - highOne, lowOne - highOther));
        }
    }
    return widest;
}

/// Whether two shapes that stand still touch, when that is plain without the distance search. `oneBox` is `one`'s
/// upright box at `offset` and `otherBox` `other`'s, each if it is one.
std::optional<bool> plainOverlap(const ConvexShape& one, Vec2 offset, const ConvexShape& other, float reach,
                                 const std::optional<UprightBox>& oneBox, const std::optional<UprightBox>& otherBox) {
    if (one.count == 1 && other.count == 1) {
        return (one.points[0] + offset - other.points[0]).lengthSquared() <= reach * reach;
    }
    if (one.count == 1) {
        return plainTouch(one.points[0] + offset, other, {}, reach, otherBox);
    }
    if (other.count == 1) {
        return plainTouch(other.points[0], one, offset, reach, oneBox);
    }
    if (one.count < 3 || other.count < 3) {
        return std::nullopt;
    }
    const float gap = widestGap(one, offset, other, oneBox, otherBox);
    if (gap > reach + kClearlyBeyond) {
        return false;
    }
    if (gap < -kClearlyBeyond) {
        return true;
    }
    return std::nullopt;
}

/// Whether `one`, dragged from the offset `from` to the offset `to`, covers any of `other`. `oneBox` is `one`'s
/// upright box at `to` and `otherBox` `other`'s, each if it is one; they are read only when `one` stands still.
bool dragTouches(const ConvexShape& one, Vec2 from, Vec2 to, const ConvexShape& other,
                 const std::optional<UprightBox>& oneBox, const std::optional<UprightBox>& otherBox) {
    const float reach = one.radius + other.radius + kTouchTolerance;
    const bool dragged = !(from == to);
    if (!dragged) {
        if (const std::optional<bool> plain = plainOverlap(one, to, other, reach, oneBox, otherBox)) {
            return *plain;
        }
    }

    // Near the origin, where floats are finest.
    const auto centred = [&](Vec2 point) { return b2Vec2(point.x - other.points[0].x, point.y - other.points[0].y); };
    std::array<b2Vec2, 8> hull;
    std::array<b2Vec2, 4> obstacle;
    int hullCount = 0;
    for (int index = 0; index < one.count; ++index) {
        hull[hullCount++] = centred(one.points[index] + to);
        if (dragged) {
            hull[hullCount++] = centred(one.points[index] + from);
        }
    }
    std::transform(other.points.begin(), other.points.begin() + other.count, obstacle.begin(), centred);

    b2DistanceInput input;
    input.proxyA.Set(hull.data(), hullCount, 0);
    input.proxyB.Set(obstacle.data(), other.count, 0);
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    input.useRadii = false;
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output.distance <= reach;
}

bool dragTouches(Shapes one, Vec2 from, Vec2 to, Shapes other) {
    const bool dragged = !(from == to);
    for (const ConvexShape& mine : one) {
        const std::optional<UprightBox> mineBox = dragged ? std::nullopt : uprightBox(mine, to);
        for (const ConvexShape& theirs : other) {
            const std::optional<UprightBox> theirBox = dragged ? std::nullopt : uprightBox(theirs, {});
            if (dragTouches(mine, from, to, theirs, mineBox, theirBox)) {
                return true;
            }
        }
    }
    return false;
}

std::optional<ShapeHit> rayAtCircle(const ConvexShape& circle, Vec2 origin, Vec2 direction) {
    const Vec2 toCenter = circle.points[0] - origin;
    if (toCenter.lengthSquared() <= circle.radius * circle.radius) {
        return ShapeHit{0, -direction};
    }
    const float along = dot(toCenter, direction);
    const float aside = cross(direction, toCenter);
    if (along < 0 || std::abs(aside) > circle.radius) {
        return {};
    }
    const float distance = along - std::sqrt(circle.radius * circle.radius - aside * aside);
    return ShapeHit{distance, (direction * distance - toCenter).normalized()};
}

std::optional<ShapeHit> rayAtSegment(const ConvexShape& segment, Vec2 origin, Vec2 direction) {
    const Vec2 edge = segment.points[1] - segment.points[0];
    const Vec2 toStart = segment.points[0] - origin;
    const float slant = cross(direction, edge);
    if (slant == 0) {
        return {};
    }
    const float distance = cross(toStart, edge) / slant;
    const float share = cross(toStart, direction) / slant;
    if (distance < 0 || share < 0 || share > 1) {
        return {};
    }
    return ShapeHit{distance, Vec2(-edge.y, edge.x).normalized() * sign(slant)};
}

std::optional<ShapeHit> rayAtBox(const ConvexShape& box, Vec2 origin, Vec2 direction) {
    // A mirrored node winds its corners the other way.
    const float winding = cross(box.points[1] - box.points[0], box.points[3] - box.points[0]);
    if (winding == 0) {
        return {};
    }
    ShapeHit entry{0, -direction};
    float exit = kInfinity;
    for (int corner = 0; corner < 4; ++corner) {
        const Vec2 edge = box.points[(corner + 1) % 4] - box.points[corner];
        const Vec2 outward = Vec2(edge.y, -edge.x) * sign(winding);
        const float depth = dot(outward, box.points[corner] - origin);
        const float approach = dot(outward, direction);
        if (approach > 0) {
            exit = std::min(exit, depth / approach);
        } else if (approach < 0 && depth / approach > entry.distance) {
            entry = {depth / approach, outward};
        } else if (approach == 0 && depth < 0) {
            return {};
        }
    }
    if (entry.distance > exit) {
        return {};
    }
    return ShapeHit{entry.distance, entry.normal.normalized()};
}

}  // namespace

CircleTester::CircleTester(Shapes shapes, float radius) : radius_(radius) {
    shapes_.reserve(shapes.size());
    for (const ConvexShape& shape : shapes) {
        const std::optional<UprightBox> box = uprightBox(shape, {});
        shapes_.push_back({&shape, box.has_value(), box ? box->low : Vec2(), box ? box->high : Vec2()});
    }
}

// The steps of `dragTouches` for a circle that stands still, with an upright box's corners at hand.
bool CircleTester::touches(Vec2 center) const {
    const ConvexShape circle = circleShape(center, radius_);
    return std::ranges::any_of(shapes_, [&](const Prepared& prepared) {
        if (!prepared.upright) {
            return dragTouches(circle, {}, {}, *prepared.shape, std::nullopt, std::nullopt);
        }
        const float reach = radius_ + prepared.shape->radius + kTouchTolerance;
        const float outsideX = std::max(prepared.low.x - center.x, center.x - prepared.high.x);
        const float outsideY = std::max(prepared.low.y - center.y, center.y - prepared.high.y);
        const bool inside = outsideX < 0 && outsideY < 0;
        const Vec2 beyond(std::max(outsideX, 0.0F), std::max(outsideY, 0.0F));
        const std::optional<bool> plain = plainlyWithin(inside ? std::max(outsideX, outsideY) : beyond.length(), reach);
        return plain ? *plain
                     : dragTouches(circle, {}, {}, *prepared.shape, std::nullopt,
                                   UprightBox{prepared.low, prepared.high});
    });
}

ShapeTester::ShapeTester(const ConvexShape& shape) : shape_(shape) {
    if (const std::optional<UprightBox> box = uprightBox(shape, {})) {
        upright_ = true;
        low_ = box->low;
        high_ = box->high;
    }
}

bool ShapeTester::overlaps(Shapes other, UprightBoxes otherBoxes) const {
    const std::optional<UprightBox> box = upright_ ? std::optional(UprightBox{low_, high_}) : std::nullopt;
    for (std::size_t index = 0; index < other.size(); ++index) {
        if (dragTouches(shape_, {}, {}, other[index], box, otherBoxes[index])) {
            return true;
        }
    }
    return false;
}

ConvexShape circleShape(Vec2 center, float radius) {
    return {.points = {center}, .count = 1, .radius = radius};
}

ConvexShape boxShape(Vec2 center, Vec2 size, float degrees) {
    const Vec2 right = Vec2::fromAngle(degrees);
    const Vec2 across = right * (size.x / 2);
    const Vec2 up = Vec2(-right.y, right.x) * (size.y / 2);
    return {.points = {center - across - up, center + across - up, center + across + up, center - across + up},
            .count = 4};
}

Bounds boundsOf(Shapes shapes) {
    if (shapes.empty()) {
        return {};
    }
    Vec2 low = shapes[0].points[0];
    Vec2 high = low;
    for (const ConvexShape& shape : shapes) {
        for (int index = 0; index < shape.count; ++index) {
            const Vec2 point = shape.points[index];
            low = {std::min(low.x, point.x - shape.radius), std::min(low.y, point.y - shape.radius)};
            high = {std::max(high.x, point.x + shape.radius), std::max(high.y, point.y + shape.radius)};
        }
    }
    return Bounds::between(low, high);
}

std::optional<UprightBox> uprightBoxOf(const ConvexShape& shape) {
    return uprightBox(shape, {});
}

bool overlap(Shapes one, Shapes other) {
    return dragTouches(one, {}, {}, other);
}

bool overlap(Shapes one, Shapes other, UprightBoxes otherBoxes) {
    for (const ConvexShape& mine : one) {
        const std::optional<UprightBox> mineBox = uprightBox(mine, {});
        for (std::size_t index = 0; index < other.size(); ++index) {
            if (dragTouches(mine, {}, {}, other[index], mineBox, otherBoxes[index])) {
                return true;
            }
        }
    }
    return false;
}

std::optional<float> firstTouch(Shapes moved, Vec2 travel, Shapes other) {
    if (!dragTouches(moved, -travel, {}, other)) {
        return {};
    }
    float clear = 0;
    float touching = 1;
    for (int round = 0; round < kBisections; ++round) {
        const float middle = (clear + touching) / 2;
        (dragTouches(moved, -travel, travel * (middle - 1), other) ? touching : clear) = middle;
    }
    return clear;
}

std::optional<ShapeHit> castRay(Shapes shapes, Vec2 origin, Vec2 direction, float length) {
    std::optional<ShapeHit> nearest;
    for (const ConvexShape& shape : shapes) {
        const auto hit = shape.count == 1   ? rayAtCircle(shape, origin, direction)
                         : shape.count == 2 ? rayAtSegment(shape, origin, direction)
                                            : rayAtBox(shape, origin, direction);
        if (hit && hit->distance <= length) {
            nearest = hit;
            length = hit->distance;
        }
    }
    return nearest;
}

}  // namespace gorvanth::engine
