/*
 * Works out the upright world boxes of lights and obstacles, and sets the shared light settings
 * back to full white with shadows on in the reset phase.
 */
#include "engine/render/light.h"

#include <cmath>

#include "engine/scene/frame.h"

namespace gorvanth::engine {
namespace {

/// The upright box around a rectangle that is scaled and turned with the node.
Rect boxAround(const Node& node, Vec2 centre, Vec2 size) {
    const Vec2 half = size * node.worldScale().xy() / 2;
    const Vec2 right = node.right();
    // Both turned half sides add to each extent. Halves of 1 and 0.5 turned by 90 degrees give 0.5
    // across and 1 up.
    const Vec2 extent{std::abs(half.x * right.x) + std::abs(half.y * right.y),
                      std::abs(half.x * right.y) + std::abs(half.y * right.x)};
    return Rect::between(centre - extent, centre + extent);
}

const PhaseHook kReset(Phase::Reset, [] {
    Lighting::ambient = Lighting::overlay = Color::white();
    Lighting::shadows = true;
});

}  // namespace

Rect Light::worldBounds() const {
    const Vec2 scale = rawNode().worldScale();
    // A mirrored node has a negative scale; the box must still have a positive size.
    const Vec2 reach{std::abs(radius * scale.x), std::abs(radius * scale.y)};
    const Vec2 centre = rawNode().position();
    return Rect::between(centre - reach, centre + reach);
}

Rect LightObstacle::worldBounds() const {
    return boxAround(rawNode(), rawNode().toWorld(offset), size);
}

}  // namespace gorvanth::engine
