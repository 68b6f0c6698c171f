// Exact tests between convex shapes, for the contacts of triggers and for queries. Touching counts as overlapping.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/physics/collider.h"

namespace gorvanth::engine {

using Shapes = std::span<const ConvexShape>;

struct ShapeHit {
    float distance = 0;
    Vec2 normal;
};

ConvexShape circleShape(Vec2 center, float radius);
ConvexShape boxShape(Vec2 center, Vec2 size, float degrees);
/// No size when there are no shapes.
Bounds boundsOf(Shapes shapes);

/// The corners of a box whose sides all run straight across or straight up, as walls and most queries lie.
struct UprightBox {
    Vec2 low;
    Vec2 high;
};
/// For each of a list of shapes, its upright box if it is one.
using UprightBoxes = std::span<const std::optional<UprightBox>>;
std::optional<UprightBox> uprightBoxOf(const ConvexShape& shape);

bool overlap(Shapes one, Shapes other);
/// The same, with the upright boxes of `other` found beforehand, as the world keeps those of each collider.
bool overlap(Shapes one, Shapes other, UprightBoxes otherBoxes);
/// Tests many circles of one radius against the same shapes, as the path grid tests its nodes against an obstacle,
/// with the answers of `overlap`: whether each shape is a box that stands upright, and its corners, are found once.
class CircleTester {
public:
    CircleTester(Shapes shapes, float radius);
    bool touches(Vec2 center) const;

private:
    struct Prepared {
        const ConvexShape* shape;
        bool upright = false;
        Vec2 low;
        Vec2 high;
    };

    float radius_;
    std::vector<Prepared> shapes_;
};

/// Tests one shape that stands still against many, as a search tests its candidates, with the answers of `overlap`:
/// whether the shape is a box that stands upright, and its corners, are found once instead of for every candidate.
class ShapeTester {
public:
    explicit ShapeTester(const ConvexShape& shape);
    bool overlaps(Shapes other, UprightBoxes otherBoxes) const;

private:
    ConvexShape shape_;
    bool upright_ = false;
    Vec2 low_;
    Vec2 high_;
};

/// `moved` stands at the end of `travel`. How far along the way (0..1) it first touched `other`, if it did.
std::optional<float> firstTouch(Shapes moved, Vec2 travel, Shapes other);
/// The direction is a unit vector.
std::optional<ShapeHit> castRay(Shapes shapes, Vec2 origin, Vec2 direction, float length);

}  // namespace gorvanth::engine
