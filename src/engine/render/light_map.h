// The light over one view, on a coarse grid that is fixed in the world so that it does not shimmer as the view moves.
// Floors are multiplied by it pixel by pixel; whatever stands on them takes its light at the corners.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/painter.h"
#include "engine/render/tile_map_renderer.h"

namespace gorvanth::engine {

/// The lamps and the obstacles of the scene, gathered once for all the views of a frame.
class LightSources {
public:
    struct Lamp {
        const Light* light;
        Rect bounds;
        int layer;
    };

    /// The lamps that shine somewhere, in the order in which they were enlisted.
    static LightSources gather();

    const std::vector<Lamp>& lamps() const { return lamps_; }
    /// The box of every obstacle; gathered when first asked for.
    const std::vector<Rect>& obstacles() const;

private:
    std::vector<Lamp> lamps_;
    mutable std::optional<std::vector<Rect>> obstacles_;
};

class LightMap {
public:
    void build(const Camera& camera, const LightSources& sources);

    /// White leaves a colour as it is.
    Color at(Vec2 point) const;
    /// The light at every point of the area, when no lamp reaches any of it, so that it is the same all over: then
    /// what lies there may be drawn in one colour, in quads as large as it likes.
    std::optional<Color> evenOver(Rect area) const;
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
    void countLampCells();
    /// The place of a point between the centres of the cells along one axis, as `at` reads it.
    float placeAlong(float offset, int count) const;

    /// The centre of the bottom left cell.
    Vec2 origin_;
    float cellSize_ = 1;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<Cell> cells_;
    /// The light of a cell that no lamp reaches.
    Cell dark_;
    /// For each corner between cells, how many cells below and left of it some lamp reaches; a row more and a column
    /// more than the cells.
    std::vector<int> lampCellsBelow_;
    std::optional<Texture> texture_;
};

}  // namespace gorvanth::engine
