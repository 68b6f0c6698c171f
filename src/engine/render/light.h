// The level's light. In a view whose camera has `lighting` on, a lit sprite is multiplied by
//     ambient colour * (the darkness that the overlay colour sets, lifted toward white by the lights that reach it).
#pragma once

#include "engine/engine.h"
#include "engine/render/roster.h"

namespace gorvanth::engine {

struct Lighting {
    /// Tints everything that is lit.
    static inline Color ambient{1, 1, 1, 1};
    /// The light where no lamp shines. A grey of 45 in 255 is an ordinary night; a lower alpha darkens it further.
    static inline Color overlay{1, 1, 1, 1};
    /// Whether obstacles stop the lights that ask for it: on for "Full" lighting only.
    static inline bool shadows = true;
};

enum class LightShape {
    /// Fades evenly from the centre to the rim.
    Round,
    /// Even over most of its disc, with a short soft edge.
    Disc,
    /// The same for a square.
    Square,
};

/// A coloured light around its node. It is stretched by the node's scale, and shines for cameras that draw its layer.
class Light : public Component, public Roster<Light> {
public:
    /// The alpha scales the brightness.
    Color color{1, 1, 1, 1};
    float intensity = 1;
    /// In world units at scale 1.
    float radius = 0.5f;
    LightShape shape = LightShape::Round;
    bool castsShadows = false;

    void onEnable() override { enlist(); }
    void onDisable() override { delist(); }

    /// The box that it shines in.
    Rect worldBounds() const;
};

/// An upright box that stops light. Light reaches a little way into it, so that the face of a wall is lit.
class LightObstacle : public Component, public Roster<LightObstacle> {
public:
    /// In the node's own units.
    Vec2 size{0.64f, 0.64f};
    Vec2 offset;

    Rect worldBounds() const;

    void onEnable() override { enlist(); }
    void onDisable() override { delist(); }
};

}  // namespace gorvanth::engine
