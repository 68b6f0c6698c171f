// Axis-aligned areas: a Rect by its lowest corner and size, Bounds by its centre and size.
#pragma once

#include "engine/math/vector.h"

namespace gorvanth::engine {

// Half-open: contains() takes the lower edges and not the upper ones, so of two rects side by side
// only one holds a point on the shared edge.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    // Expects min below max on both axes; a reversed pair gives a negative size, and contains()
    // then finds nothing.
    static constexpr Rect between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {x + width, y + height}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool contains(Vec2 point) const {
        return point.x >= x && point.y >= y && point.x < x + width && point.y < y + height;
    }
    constexpr bool overlaps(const Rect& other) const {
        return x < other.max().x && other.x < max().x && y < other.max().y && other.y < max().y;
    }
    bool operator==(const Rect&) const = default;
};

// Closed, unlike Rect: the edges count, and bounds that merely touch intersect.
struct Bounds {
    Vec2 center;
    Vec2 size;

    static constexpr Bounds between(Vec2 min, Vec2 max) { return {(min + max) / 2, max - min}; }

    constexpr Vec2 extents() const { return size / 2; }
    constexpr Vec2 min() const { return center - extents(); }
    constexpr Vec2 max() const { return center + extents(); }
    // The point is tested as bounds of no size, so both tests treat the edges alike.
    constexpr bool contains(Vec2 point) const { return intersects({point, {}}); }
    constexpr bool intersects(const Bounds& other) const {
        return min().x <= other.max().x && other.min().x <= max().x && min().y <= other.max().y &&
               other.min().y <= max().y;
    }
};

}  // namespace gorvanth::engine
