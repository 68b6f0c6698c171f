// The base of everything that cameras draw in the world. A camera draws the enabled drawables on the layers of its
// mask in order of sorting layer, then sorting order, then depth (greater z first), then creation.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/render/painter.h"

namespace gorvanth::engine {

class LightMap;

/// Back to front.
enum class SortingLayer { Ground, Floors, Default, Effects, Interface };

/// What one camera sees in the frame being drawn.
struct View {
    const Camera* camera = nullptr;
    /// In world units.
    Rect area;
    /// The light that a lit drawable must multiply its colours by; null when it need not.
    const LightMap* light = nullptr;
};

class Drawable : public Component {
public:
    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;

    Drawable();
    ~Drawable() override;

    /// Draws in world units.
    virtual void draw(Painter& painter, const View& view) = 0;
    /// Whether anything of it may show in that part of the world.
    virtual bool touches(Rect /*area*/) const { return true; }
    /// Whether the level's light falls on it.
    virtual bool lit() const { return false; }
    /// Whether some enabled camera has it in view. Needs no drawing.
    bool isVisible() const;

    /// A subclass that overrides these calls them too.
    void onEnable() override;
    void onDisable() override;

    /// The enabled drawables, in no order.
    static const std::vector<Drawable*>& all();
    /// Counts up with each drawable made.
    std::uint64_t serial() const { return serial_; }

private:
    std::uint64_t serial_;
    int slot_ = -1;
};

}  // namespace gorvanth::engine
