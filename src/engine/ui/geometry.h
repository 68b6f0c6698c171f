// Small shapes and directions that the whole interface shares. Y points up, as in the world.
#pragma once

#include "engine/engine.h"

namespace gorvanth::engine {

/// One of nine places in a rectangle.
enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

enum class Axis { Horizontal, Vertical };

/// The place as shares of the width and height, from the bottom left corner.
constexpr Vec2 fractionOf(Align place) {
    const int column = static_cast<int>(place) % 3;
    const int row = static_cast<int>(place) / 3;
    return Vec2(column, 2 - row) / 2;
}

constexpr float& along(Vec2& vector, Axis axis) {
    return axis == Axis::Horizontal ? vector.x : vector.y;
}

constexpr float along(const Vec2& vector, Axis axis) {
    return axis == Axis::Horizontal ? vector.x : vector.y;
}

constexpr Axis across(Axis axis) {
    return axis == Axis::Horizontal ? Axis::Vertical : Axis::Horizontal;
}

/// Margins inside a rectangle: `8`, `{horizontal, vertical}` or `{left, top, right, bottom}`.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    constexpr Insets() = default;
    constexpr Insets(float all) : Insets(all, all) {}
    constexpr Insets(float horizontal, float vertical) : Insets(horizontal, vertical, horizontal, vertical) {}
    constexpr Insets(float left, float top, float right, float bottom)
        : left(left), top(top), right(right), bottom(bottom) {}

    constexpr Vec2 total() const { return {left + right, top + bottom}; }
    constexpr Rect inside(Rect area) const {
        return {area.x + left, area.y + bottom, area.width - total().x, area.height - total().y};
    }
};

/// Takes the points of one space to another.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    static constexpr Affine scaled(float scale, Vec2 origin) { return {{scale, 0}, {0, scale}, origin}; }
    /// From a node's space to its parent's.
    static Affine ofNode(const Node& node);

    constexpr Vec2 operator()(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
    /// The inner one is applied first.
    constexpr Affine operator*(const Affine& inner) const {
        const Affine linear{xAxis, yAxis, {}};
        return {linear(inner.xAxis), linear(inner.yAxis), (*this)(inner.origin)};
    }

    /// Scaled to nothing, so that it has no inverse.
    constexpr bool isFlat() const { return cross(xAxis, yAxis) == 0; }
    /// Zero when it is flat.
    Vec2 inverse(Vec2 point) const;
    /// The upright rectangle around the mapped area.
    Rect boundsOf(Rect area) const;
};

}  // namespace gorvanth::engine
