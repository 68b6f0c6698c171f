// What the canvases show, in order. Drawing and the pointer both go by this, so what is seen is what is hit.
#pragma once

#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace gorvanth::engine {

/// What a node inherits from all above it.
struct Surroundings {
    Affine toScreen;
    /// In screen pixels.
    Rect clip;
    float alpha = 1;
    bool raycasts = true;
};

struct ShownGraphic {
    const Graphic* graphic = nullptr;
    Rect area;
    Surroundings surroundings;
};

/// The shown canvases that are sorted on their own, on the screen or in the world; back to front.
std::vector<const Canvas*> sortedCanvases(bool inWorld);
/// The graphics of one of those canvases, back to front. A world canvas is seen through the viewer.
std::vector<ShownGraphic> shownGraphics(const Canvas& canvas, const Camera* viewer);
/// Whether it is one of those canvases.
bool isSortedOnItsOwn(const Canvas& canvas, bool inWorld);

}  // namespace gorvanth::engine
