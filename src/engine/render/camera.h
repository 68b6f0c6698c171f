// An orthographic view of the world, centred on its node. Enabled cameras draw in order of `depth`.
// Screen points are pixels from the bottom left corner. The conversions need no window.
#pragma once

#include "engine/engine.h"
#include "engine/render/roster.h"

namespace gorvanth::engine {

class Camera : public Component, public Roster<Camera> {
public:
    /// Half the height of the view at zoom 1, in world units.
    static constexpr float kBaseSize = 5.4f;

    /// Half the height of the view, in world units.
    float orthographicSize = kBaseSize;
    /// The part of the screen it fills, in fractions from the bottom left corner.
    Rect viewport{0, 0, 1, 1};
    /// The layers it draws.
    LayerMask cullingMask = LayerMask::all();
    int depth = 0;
    /// Off for a camera that draws over another's picture.
    bool clears = true;
    Color backgroundColor{0, 0, 0, 1};
    /// On: lit sprites get the ambient light and the lights. Off: they show in their own colours.
    bool lighting = false;

    /// The zoom factor is another way to state `orthographicSize`.
    float zoom() const { return kBaseSize / orthographicSize; }
    void setZoom(float factor) { orthographicSize = kBaseSize / factor; }

    /// The viewport in whole pixels.
    Rect pixelRect() const;
    float aspect() const;
    float pixelsPerUnit() const;
    /// The part of the world in view.
    Rect worldRect() const;
    bool draws(int layer) const { return cullingMask.has(layer); }

    Vec2 worldToScreen(Vec2 point) const;
    Vec2 screenToWorld(Vec2 point) const;
    /// Viewport points run from (0, 0) to (1, 1) across the view.
    Vec2 worldToViewport(Vec2 point) const;
    Vec2 viewportToWorld(Vec2 point) const;

    void onEnable() override { enlist(); }
    void onDisable() override { delist(); }

    /// The enabled cameras in drawing order.
    static List<Ref<Camera>> all();
    /// The first of them; empty when there is none.
    static Ref<Camera> main();

private:
    /// Of two cameras at one depth, the older draws first.
    static inline int made_ = 0;
    int serial_ = ++made_;
};

}  // namespace gorvanth::engine
