/*
 * Computes the light of one camera's view on a grid of cells and applies it to what is drawn.
 * `build` adds up the lamps, with shadows cut by a `Horizon` for each lamp that casts them,
 * softens the sum, counts the cells that lamps reach and then turns the sums into final colours.
 * After that the map can be read at a point, tested for even light over an area, multiplied over
 * parts of the picture as a texture, or worked into the corners of a quad. All of these need a
 * finished `build`, because the same cells hold lamp sums first and final light later.
 */
#include "engine/render/light_map.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/light.h"

namespace gorvanth::engine {
namespace {

// In world units. `build` doubles it until the view fits in the permitted number of cells.
constexpr float kFinestCell = 0.16f;
/// A wider view gets larger cells.
constexpr int kMostCellsAcross = 192;
/// Sprites that reach into the view take their light from this far outside it.
constexpr float kMargin = 0.8f;
/// Lit quads are cut into pieces no longer than this.
constexpr float kLongestLitEdge = 0.7f;
// Edges beyond 32 * 0.7 = 22.4 units get longer pieces instead of more of them.
constexpr int kMostLitPieces = 32;

// The light with no lamp near is `kDarkest + kOverlayGain * overlay`.
constexpr float kDarkest = 0.3f;
constexpr float kOverlayGain = 1.5f;
/// Lamps eat away at the darkness that is left, so that overlapping ones never clip to a flat white patch.
constexpr float kLampGain = 2.5f;

/// How far light reaches into an obstacle, fading as it goes.
constexpr float kPenetration = 0.6f;

/// For each direction from a light, the distance to the first obstacle.
class Horizon {
public:
    Horizon(Vec2 centre, Vec2 reach, const std::vector<Rect>& obstacles) {
        distances_.fill(std::numeric_limits<float>::max());
        for (const Rect& box : obstacles) {
            const Vec2 low{box.x - centre.x, box.y - centre.y};
            const Vec2 high{low.x + box.width, low.y + box.height};
            // Boxes outside the lamp's own box cannot shade anything that it lights.
            const bool inReach = low.x < reach.x && high.x > -reach.x && low.y < reach.y && high.y > -reach.y;
            // A lamp inside an obstacle, or on its edge, is not blocked by it. `block` relies on
            // this: seen from outside, a box spans less than half a turn.
            const bool holdsLight = low.x <= 0 && high.x >= 0 && low.y <= 0 && high.y >= 0;
            if (inReach && !holdsLight) {
                block(low, high);
            }
        }
    }

    /// From 1 in the open to 0 in full shadow.
    float visibility(float x, float y) const {
        // With an obstacle at distance 2, a point at 2.3 is 0.3 beyond its face and gets 1 - 0.3 /
        // 0.6 = 0.5. An open direction holds the largest float, so the difference is negative.
        const float beyond = std::sqrt(x * x + y * y) - distances_[directionOf(x, y)];
        return beyond <= 0 ? 1 : std::max(1 - beyond / kPenetration, 0.0f);
    }

private:
    static constexpr int kDirections = 512;
    static constexpr int kPerQuarter = kDirections / 4;

    /// Directions are spread evenly along a diamond rather than a circle, which needs no trigonometry.
    static int directionOf(float x, float y) {
        const float sum = std::abs(x) + std::abs(y);
        if (sum == 0) {
            return 0;
        }
        // Runs from 0 to 4 counterclockwise: 0 at +x, 1 at +y, 2 at -x, 3 at -y. Thus (0, 1) falls
        // in direction 128. Just below +x the value can round up to 4, which the remainder brings
        // back to 0.
        const float quarters = y >= 0 ? 1 - x / sum : 3 + x / sum;
        return static_cast<int>(quarters * kPerQuarter) % kDirections;
    }

    /// One over each component of the direction's unit vector.
    static Vec2 inverseRay(int direction) {
        static const auto table = [] {
            std::array<Vec2, kDirections> rays;
            for (int index = 0; index < kDirections; ++index) {
                // The middle of the direction's span. The half also keeps `x` and `y` from being
                // zero, so the divisions below are finite.
                const float quarters = (index + 0.5f) / kPerQuarter;
                const float x = quarters < 2 ? 1 - quarters : quarters - 3;
                const float y = (1 - std::abs(x)) * (quarters < 2 ? 1 : -1);
                const float length = std::hypot(x, y);
                rays[index] = {length / x, length / y};
            }
            return rays;
        }();
        return table[direction];
    }

    void block(Vec2 low, Vec2 high) {
        // The sum of two opposite corners is twice the box's centre, which lies in the same
        // direction.
        const int middle = directionOf(low.x + high.x, low.y + high.y);
        int first = 0;
        int last = 0;
        for (const Vec2 corner : {low, high, Vec2{low.x, high.y}, Vec2{high.x, low.y}}) {
            // The signed number of steps from the middle, from -256 to 255, so that a box across
            // direction 0 is not taken the long way round. With the middle at 510, a corner at 5
            // gives (5 - 510 + 768) % 512 - 256 = 7.
            const int turn =
                (directionOf(corner.x, corner.y) - middle + kDirections * 3 / 2) % kDirections - kDirections / 2;
            first = std::min(first, turn);
            last = std::max(last, turn);
        }
        for (int turn = first; turn <= last; ++turn) {
            const int direction = (middle + turn + kDirections) % kDirections;
            const Vec2 inverse = inverseRay(direction);
            // Distances along the ray at which it enters and leaves the box's span in x, and below
            // in y. A negative component swaps the two sides, hence the minmax. The braces make it
            // return values rather than references to temporaries.
            const auto [enterX, leaveX] = std::minmax({low.x * inverse.x, high.x * inverse.x});
            const auto [enterY, leaveY] = std::minmax({low.y * inverse.y, high.y * inverse.y});
            const float enter = std::max(enterX, enterY);
            // The ray meets the box where it is inside both spans at once. Rays at the rim of the
            // range may miss it and stay open.
            if (enter >= 0 && enter <= std::min(leaveX, leaveY)) {
                distances_[direction] = std::min(distances_[direction], enter);
            }
        }
    }

    std::array<float, kDirections> distances_;
};

/// The brightness at a point of a light that reaches from -1 to 1 both ways.
float falloff(LightShape shape, float x, float y) {
    constexpr float kEdgeSteepness = 3;
    // The larger square makes the lines of equal brightness squares instead of circles.
    const float squared = shape == LightShape::Square ? std::max(x * x, y * y) : x * x + y * y;
    if (squared >= 1) {
        return 0;
    }
    // Halfway out, a round light has (1 - 0.25) * (1 - 0.25), about 0.56. The other shapes stay at
    // 1 until `squared` passes 2/3, about 0.82 of the way out.
    return shape == LightShape::Round ? (1 - squared) * (1 - squared) : std::min((1 - squared) * kEdgeSteepness, 1.0f);
}

Vertex between(const Vertex& from, const Vertex& to, float share) {
    return {from.position + (to.position - from.position) * share, from.texel + (to.texel - from.texel) * share,
            from.color};
}

int piecesAlong(Vec2 edge) {
    // Takes the longer component, not the length. An edge of 1.5 gives 2.14 and so 3 pieces.
    const float pieces = std::max(std::abs(edge.x), std::abs(edge.y)) / kLongestLitEdge;
    // Compared before the cast, so a huge edge cannot overflow the int.
    return pieces < kMostLitPieces ? static_cast<int>(pieces) + 1 : kMostLitPieces;
}

}  // namespace

LightSources LightSources::gather() {
    LightSources sources;
    for (const Light* light : Light::enlisted()) {
        // Lamps without a size are left out here, since `addLight` divides by their reach.
        if (const Rect bounds = light->worldBounds(); bounds.width > 0 && bounds.height > 0) {
            sources.lamps_.push_back({light, bounds, light->node()->layer()});
        }
    }
    return sources;
}

const std::vector<Rect>& LightSources::obstacles() const {
    // Collected at the first request and then kept, so views without shadows don't pay for it and
    // later ones share the list.
    if (!obstacles_) {
        std::vector<Rect>& boxes = obstacles_.emplace();
        boxes.reserve(LightObstacle::enlisted().size());
        for (const LightObstacle* obstacle : LightObstacle::enlisted()) {
            boxes.push_back(obstacle->worldBounds());
        }
    }
    return *obstacles_;
}

void LightMap::build(const Camera& camera, const LightSources& sources) {
    const Rect view = camera.worldRect();
    cellSize_ = kFinestCell;
    // The finest cells span 0.16 * 192 = 30.72 units. A view 40 wide gets cells of 0.32.
    while (std::max(view.width, view.height) > cellSize_ * kMostCellsAcross) {
        cellSize_ *= 2;
    }
    // The centre of the first cell, on a multiple of the cell size. The centres thus stay at the
    // same places in the world while the camera moves, and the light does not crawl with it.
    origin_ = {std::floor((view.x - kMargin) / cellSize_) * cellSize_,
               std::floor((view.y - kMargin) / cellSize_) * cellSize_};
    // Rounding the origin down and dropping the fraction lose up to a cell each, and n steps need
    // n + 1 centres, hence 3 more. A view 10 wide has 11.6 / 0.16 = 72.5, so 75 columns.
    columns_ = static_cast<int>((view.width + 2 * kMargin) / cellSize_) + 3;
    rows_ = static_cast<int>((view.height + 2 * kMargin) / cellSize_) + 3;
    cells_.assign(static_cast<std::size_t>(columns_) * rows_, {});

    std::vector<const LightSources::Lamp*> shining;
    float farthestShadow = 0;
    for (const LightSources::Lamp& lamp : sources.lamps()) {
        if (lamp.bounds.overlaps(Rect::between(area().low, area().high)) && camera.draws(lamp.layer)) {
            shining.push_back(&lamp);
            // With shadows switched off the distance stays 0 and the obstacle list empty, which is
            // how the setting reaches `addLight`.
            if (lamp.light->castsShadows && Lighting::shadows) {
                farthestShadow = std::max({farthestShadow, lamp.bounds.width / 2, lamp.bounds.height / 2});
            }
        }
    }
    std::vector<Rect> obstacles;
    if (farthestShadow > 0) {
        // An obstacle out of view can still throw its shadow into it, from as far away as a lamp
        // reaches.
        const Rect surroundings = grown(Rect::between(area().low, area().high), farthestShadow);
        for (const Rect& bounds : sources.obstacles()) {
            if (bounds.overlaps(surroundings)) {
                obstacles.push_back(bounds);
            }
        }
    }
    for (const LightSources::Lamp* lamp : shining) {
        addLight(*lamp->light, lamp->bounds.center(), {lamp->bounds.width / 2, lamp->bounds.height / 2}, obstacles);
    }
    // The order matters. Softening carries light into neighbouring cells, so the count comes after
    // it; the ambient step overwrites the lamp sums that the count needs, so it comes last.
    soften();
    countLampCells();
    applyAmbient();
}

TileCover::Part LightMap::area() const {
    // Cells are centred on their points, so the area starts half a cell before the first centre.
    const Vec2 low = origin_ - Vec2{cellSize_, cellSize_} / 2;
    return {low, low + Vec2{static_cast<float>(columns_), static_cast<float>(rows_)} * cellSize_};
}

void LightMap::addLight(const Light& light, Vec2 centre, Vec2 reach, const std::vector<Rect>& obstacles) {
    const float strength = light.intensity * light.color.a;
    if (strength <= 0) {
        return;
    }
    std::optional<Horizon> horizon;
    if (light.castsShadows && !obstacles.empty()) {
        horizon.emplace(centre, reach, obstacles);
    }
    // The cell at or before an offset from the origin, held inside the grid for lamps that stick
    // out of it.
    const auto cellOf = [&](float offset, int count) {
        return static_cast<int>(std::clamp(offset / cellSize_, 0.0f, count - 1.0f));
    };
    const Vec2 local = centre - origin_;
    const int firstColumn = cellOf(local.x - reach.x, columns_);
    const int lastColumn = cellOf(local.x + reach.x, columns_);
    const int lastRow = cellOf(local.y + reach.y, rows_);
    for (int row = cellOf(local.y - reach.y, rows_); row <= lastRow; ++row) {
        const float y = row * cellSize_ - local.y;
        // A round light leaves the corners of its box dark. The row is narrowed to a cell beyond its disc; the
        // fall-off still decides each cell.
        int from = firstColumn;
        int to = lastColumn;
        if (light.shape != LightShape::Square) {
            // Half the width of the disc at this height: with a reach of 2 both ways and y at 1.2
            // it is 2 * sqrt(1 - 0.36) = 1.6, plus a cell. The maximum avoids the root of a
            // negative number in rows just outside the disc.
            const float across = reach.x * std::sqrt(std::max(1 - (y / reach.y) * (y / reach.y), 0.0f)) + cellSize_;
            from = std::max(from, cellOf(local.x - across, columns_));
            to = std::min(to, cellOf(local.x + across, columns_));
        }
        for (int column = from; column <= to; ++column) {
            const float x = column * cellSize_ - local.x;
            float amount = strength * falloff(light.shape, x / reach.x, y / reach.y);
            if (amount > 0 && horizon) {
                // The shadow takes world distances, while the fall-off takes shares of the reach.
                amount *= horizon->visibility(x, y);
            }
            if (amount > 0) {
                Cell& cell = cells_[row * columns_ + column];
                cell = {cell.r + light.color.r * amount, cell.g + light.color.g * amount,
                        cell.b + light.color.b * amount};
            }
        }
    }
}

void LightMap::soften() {
    std::vector<Cell> source;
    // One pass along the rows, one across them, each with weights 1, 2, 1. A lone cell of 16 ends
    // as 4, with 2 beside it and 1 at its corners.
    for (const int step : {1, columns_}) {
        // Each pass reads from a copy, or a cell would mix in a neighbour that this pass has
        // already changed.
        source = cells_;
        for (int index = step; index + step < columns_ * rows_; ++index) {
            const Cell& before = source[index - step];
            const Cell& here = source[index];
            const Cell& after = source[index + step];
            cells_[index] = {(before.r + 2 * here.r + after.r) / 4, (before.g + 2 * here.g + after.g) / 4,
                             (before.b + 2 * here.b + after.b) / 4};
        }
    }
}

void LightMap::countLampCells() {
    const int across = columns_ + 1;
    // The entry at (row, column) counts the lit cells in the rows and columns before it. The extra
    // first row and column of zeros spare `evenOver` a special case at the border.
    lampCellsBelow_.assign(static_cast<std::size_t>(across) * (rows_ + 1), 0);
    for (int row = 0; row < rows_; ++row) {
        int inRow = 0;
        for (int column = 0; column < columns_; ++column) {
            const Cell& cell = cells_[row * columns_ + column];
            inRow += cell.r != 0 || cell.g != 0 || cell.b != 0 ? 1 : 0;
            // The count for the rows below, plus what this row has had so far.
            lampCellsBelow_[(row + 1) * across + column + 1] = lampCellsBelow_[row * across + column + 1] + inRow;
        }
    }
}

void LightMap::applyAmbient() {
    const Color overlay = Lighting::overlay;
    const auto total = [&](float lamps, float overlayChannel, float ambientChannel) {
        // How much light is missing without lamps. An overlay of 0.2 leaves 0.4 at full alpha and
        // 1 - 0.6 * 0.5 = 0.7 at alpha 0.5.
        const float darkness = std::max(1 - (kDarkest + kOverlayGain * overlayChannel) * overlay.a, 0.0f);
        // Lamps shrink the darkness without ever going past full light: a sum of 0.4 leaves
        // exp(-1), about 0.37 of it.
        return (1 - darkness * std::exp(-kLampGain * lamps)) * ambientChannel;
    };
    const auto lit = [&](const Cell& lamps) {
        return Cell{total(lamps.r, overlay.r, Lighting::ambient.r), total(lamps.g, overlay.g, Lighting::ambient.g),
                    total(lamps.b, overlay.b, Lighting::ambient.b)};
    };
    // Most cells of a view lie beyond every lamp, and all of those take the same light.
    dark_ = lit({});
    for (Cell& cell : cells_) {
        cell = cell.r == 0 && cell.g == 0 && cell.b == 0 ? dark_ : lit(cell);
    }
}

float LightMap::placeAlong(float offset, int count) const {
    // Points outside the grid take the light at its edge. The limit stays just under the last
    // centre because `at` also reads the next cell: with 75 columns it is 73.999, so cells 73 and
    // 74.
    return offset > 0 ? std::min(offset / cellSize_, count - 1.001f) : 0;
}

std::optional<Color> LightMap::evenOver(Rect area) const {
    // A sum with an infinity or a NaN in it is not finite, so one test covers all four numbers
    // before they become indices.
    if (columns_ < 2 || rows_ < 2 || !std::isfinite(area.x + area.y + area.width + area.height) || area.width < 0 ||
        area.height < 0) {
        return std::nullopt;
    }
    // `at` mixes the cell of a point's lower left centre with the three beyond it.
    const int firstColumn = static_cast<int>(placeAlong(area.x - origin_.x, columns_));
    // Plus 2 for an end that is itself excluded: places 3.4 to 5.2 read cells 3 to 6, so the end
    // is 7.
    const int endColumn = static_cast<int>(placeAlong(area.x + area.width - origin_.x, columns_)) + 2;
    const int firstRow = static_cast<int>(placeAlong(area.y - origin_.y, rows_));
    const int endRow = static_cast<int>(placeAlong(area.y + area.height - origin_.y, rows_)) + 2;
    const int across = columns_ + 1;
    // The count up to the far corner, less the strips below and to the left, plus the corner that
    // was taken away twice.
    const int reached = lampCellsBelow_[endRow * across + endColumn] - lampCellsBelow_[firstRow * across + endColumn] -
                        lampCellsBelow_[endRow * across + firstColumn] +
                        lampCellsBelow_[firstRow * across + firstColumn];
    if (reached > 0) {
        return std::nullopt;
    }
    // With no lamp in these cells they all hold `dark_`, so mixing them in `at` would give this
    // same colour.
    return Color{dark_.r, dark_.g, dark_.b, 1};
}

Color LightMap::at(Vec2 point) const {
    const float x = placeAlong(point.x - origin_.x, columns_);
    const float y = placeAlong(point.y - origin_.y, rows_);
    const int column = static_cast<int>(x);
    const int row = static_cast<int>(y);
    const Cell* low = &cells_[row * columns_ + column];
    const Cell* high = low + columns_;
    const auto channel = [&](float Cell::* which) {
        // Mixes along x in the lower and upper row, then between the rows along y.
        const float below = low[0].*which + (low[1].*which - low[0].*which) * (x - column);
        const float above = high[0].*which + (high[1].*which - high[0].*which) * (x - column);
        return below + (above - below) * (y - row);
    };
    return {channel(&Cell::r), channel(&Cell::g), channel(&Cell::b), 1};
}

void LightMap::multiplyOnto(Painter& painter, std::span<const TileCover::Part> parts) {
    // The texture is made anew when the grid changes size, and otherwise refilled.
    if (!texture_ || texture_->width() != columns_ || texture_->height() != rows_) {
        texture_.emplace(columns_, rows_, TextureFilter::Linear);
    }
    std::vector<Rgba> pixels;
    pixels.reserve(cells_.size());
    // The texture's first row is the top one, while the grid counts its rows upward.
    for (int row = rows_ - 1; row >= 0; --row) {
        for (const Cell& cell : std::span(cells_).subspan(row * columns_, columns_)) {
            pixels.push_back(toRgba({cell.r, cell.g, cell.b, 1}));
        }
    }
    texture_->write({0, 0, columns_, rows_}, pixels);
    painter.setBlend(Blend::Multiply);
    // A part takes the texels that it would have as a piece of one quad over the whole area.
    const Vec2 low = area().low;
    const Vec2 high = area().high;
    const auto vertex = [&](float x, float y) {
        // Texel places count cells from the top left of the area, so a cell's centre falls on the
        // centre of its texel.
        return Vertex{{x, y}, {(x - low.x) / cellSize_, (high.y - y) / cellSize_}, {1, 1, 1, 1}};
    };
    for (const auto& [partLow, partHigh] : parts) {
        painter.drawQuad(&*texture_, {vertex(partLow.x, partLow.y), vertex(partHigh.x, partLow.y),
                                      vertex(partHigh.x, partHigh.y), vertex(partLow.x, partHigh.y)});
    }
    painter.flush();
}

void LightMap::drawLit(Painter& painter, const Texture* texture, const Quad& quad) const {
    // The light is read at corners alone and blended between them, so a large quad must be cut to
    // show a lamp in its middle. A sprite of 1.5 by 0.5 becomes 3 by 1 pieces.
    const int across = piecesAlong(quad[1].position - quad[0].position);
    const int up = piecesAlong(quad[3].position - quad[0].position);
    const auto lit = [&](Vertex vertex) {
        vertex.color = vertex.color * at(vertex.position);
        return vertex;
    };
    if (across == 1 && up == 1) {
        painter.drawQuad(texture, {lit(quad[0]), lit(quad[1]), lit(quad[2]), lit(quad[3])});
        return;
    }
    const auto corner = [&](int column, int row) {
        const float share = static_cast<float>(column) / across;
        // Finds the point on the bottom and top edges, then goes up between them. Adjoining pieces
        // compute a shared corner from the same numbers, so they meet without a seam.
        return lit(
            between(between(quad[0], quad[1], share), between(quad[3], quad[2], share), static_cast<float>(row) / up));
    };
    for (int row = 0; row < up; ++row) {
        for (int column = 0; column < across; ++column) {
            painter.drawQuad(texture, {corner(column, row), corner(column + 1, row), corner(column + 1, row + 1),
                                       corner(column, row + 1)});
        }
    }
}

}  // namespace gorvanth::engine
