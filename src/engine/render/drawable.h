// The base of everything that cameras draw in the world. A camera draws the enabled drawables on the layers of its
// mask in order of sorting layer, then sorting order, then depth (greater z first), then creation.
#pragma once

#include <cstdint>
#include <limits>

#include "engine/render/painter.h"
#include "engine/render/roster.h"

namespace gorvanth::engine {

class LightMap;
class TileCover;

/// The rectangle with a margin all round.
inline Rect grown(Rect area, float margin) {
    return {area.x - margin, area.y - margin, area.width + 2 * margin, area.height + 2 * margin};
}

/// Back to front.
enum class SortingLayer { Ground, Floors, Default, Effects, Interface };

/// What one camera sees in the frame being drawn.
struct View {
    const Camera* camera = nullptr;
    /// In world units.
    Rect area;
    /// The light that a lit drawable must multiply its colours by; null when it need not.
    const LightMap* light = nullptr;
    /// The cells that opaque tiles hide; null when nothing is known of them.
    const TileCover* tileCover = nullptr;

    /// Draws the quad in that light.
    void drawQuad(Painter& painter, const Texture* texture, const Quad& quad) const;
};

class Drawable : public Component, public Roster<Drawable> {
public:
    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;

    /// Draws in world units.
    virtual void draw(Painter& painter, const View& view) = 0;
    /// Whether anything of it may show in that part of the world.
    virtual bool touches(Rect /*area*/) const { return true; }
    /// How far from its node's position anything that it draws may reach, in world units: `touches` is false for an
    /// area that, grown by so much, misses that position. Negative when it draws nothing at all.
    virtual float reach() const { return std::numeric_limits<float>::infinity(); }
    /// Whether the level's light falls on it.
    virtual bool lit() const { return false; }
    /// Whether some enabled camera has it in view. Needs no drawing.
    bool isVisible() const;

    /// A subclass that overrides these calls them too.
    void onEnable() override { enlist(); }
    void onDisable() override { delist(); }

    /// Counts up with each drawable made.
    std::uint64_t serial() const { return serial_; }

private:
    static inline std::uint64_t made_ = 0;
    std::uint64_t serial_ = ++made_;
};

}  // namespace gorvanth::engine
