// The light over one view, on a coarse grid that is fixed in the world so that it does not shimmer as the view moves.
// Floors are multiplied by it pixel by pixel; whatever stands on them takes its light at the corners.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/painter.h"
#include "engine/render/tile_map_renderer.h"

namespace gorvanth::engine {

class LightMap {
public:
    void build(const Camera& camera);

    /// White leaves a colour as it is.
    Color at(Vec2 point) const;
    /// Multiplies everything drawn so far within those parts of the map's area.
    void multiplyOnto(Painter& painter, std::span<const TileCover::Part> parts);
    /// Draws the quad in the light that falls on it.
    void drawLit(Painter& painter, const Texture* texture, const Quad& quad) const;

    /// The part of the world that the map covers.
    TileCover::Part area() const;

private:
    struct Cell {
        float r = 0;
        float g = 0;
        float b = 0;
    };

    void addLight(const Light& light, Vec2 centre, Vec2 reach, const std::vector<Rect>& obstacles);
    void soften();
    void applyAmbient();

    /// The centre of the bottom left cell.
    Vec2 origin_;
    float cellSize_ = 1;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<Cell> cells_;
    std::optional<Texture> texture_;
};

}  // namespace gorvanth::engine
