#include "engine/render/painter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/render/render_device.h"

namespace gorvanth::engine {
namespace {

std::array<Vec2, 4> cornersOf(Rect area) {
    const float right = area.x + area.width;
    const float top = area.y + area.height;
    return {Vec2{area.x, area.y}, Vec2{right, area.y}, Vec2{right, top}, Vec2{area.x, top}};
}

/// A convex piece of the screen plane, with the corners' attributes.
struct Polygon {
    /// A triangle cut by the four sides of a rectangle keeps at most seven corners.
    std::array<DeviceVertex, 8> corners;
    int count = 0;

    void add(const DeviceVertex& corner) { corners[count++] = corner; }
};

DeviceVertex between(const DeviceVertex& from, const DeviceVertex& to, float share) {
    const auto mix = [&](float a, float b) { return a + (b - a) * share; };
    const auto channel = [&](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(std::clamp(mix(a, b) + 0.5f, 0.0f, 255.0f));
    };
    return {mix(from.x, to.x),
            mix(from.y, to.y),
            {channel(from.color.r, to.color.r), channel(from.color.g, to.color.g), channel(from.color.b, to.color.b),
             channel(from.color.a, to.color.a)},
            mix(from.u, to.u),
            mix(from.v, to.v)};
}

/// The part of the polygon on one side of an upright or level line: where `x` (or `y`) is at least `bound`, or at
/// most when `keepBelow`. The new corners lie exactly on the line.
Polygon keepSide(const Polygon& polygon, float DeviceVertex::* axis, float bound, bool keepBelow) {
    Polygon kept;
    const auto beyond = [&](const DeviceVertex& corner) {
        return keepBelow ? corner.*axis - bound : bound - corner.*axis;
    };
    for (int index = 0; index < polygon.count; ++index) {
        const DeviceVertex& from = polygon.corners[index];
        const DeviceVertex& to = polygon.corners[(index + 1) % polygon.count];
        const float fromBeyond = beyond(from);
        const float toBeyond = beyond(to);
        if (fromBeyond <= 0) {
            kept.add(from);
        }
        if ((fromBeyond <= 0) != (toBeyond <= 0)) {
            DeviceVertex crossing = between(from, to, fromBeyond / (fromBeyond - toBeyond));
            crossing.*axis = bound;
            kept.add(crossing);
        }
    }
    return kept;
}

}  // namespace

Quad makeQuad(PixelRect texels, const std::array<Vec2, 4>& corners, Color color) {
    const auto left = static_cast<float>(texels.x);
    const auto top = static_cast<float>(texels.y);
    const auto right = static_cast<float>(texels.x + texels.width);
    const auto bottom = static_cast<float>(texels.y + texels.height);
    return {Vertex{corners[0], {left, bottom}, color}, Vertex{corners[1], {right, bottom}, color},
            Vertex{corners[2], {right, top}, color}, Vertex{corners[3], {left, top}, color}};
}

Painter::Painter(RenderDevice& device) : device_(device), clips_{device.area()} {
    screenSize_ = {static_cast<float>(clips_[0].width), static_cast<float>(clips_[0].height)};
}

void Painter::fillRect(Rect area, Color color) {
    drawQuad(nullptr, makeQuad({}, cornersOf(area), color));
}

void Painter::drawRect(const TextureRegion& region, Rect area, Color color) {
    drawRegion(region, cornersOf(area), color);
}

void Painter::drawRegion(const TextureRegion& region, const std::array<Vec2, 4>& corners, Color color) {
    if (region.texture != nullptr) {
        drawQuad(region.texture, makeQuad(region.area, corners, color));
    }
}

void Painter::drawQuad(const Texture* texture, const Quad& quad) {
    const float width = texture != nullptr ? static_cast<float>(texture->width()) : 1;
    const float height = texture != nullptr ? static_cast<float>(texture->height()) : 1;
    std::array<DeviceVertex, 4> corners;
    for (int index = 0; index < 4; ++index) {
        const Vertex& vertex = quad[index];
        const Vec2 point = toScreen(vertex.position);
        corners[index] = {point.x, screenSize_.y - point.y, toRgba(vertex.color),
                          std::clamp(vertex.texel.x / width, 0.0f, 1.0f),
                          std::clamp(vertex.texel.y / height, 0.0f, 1.0f)};
    }
    if (recording_ != nullptr) {
        recording_->push_back({texture, blend_, corners});
        return;
    }
    drawInScreen(texture, corners);
}

void Painter::drawPainted(const PaintedQuad& quad) {
    const Blend blend = std::exchange(blend_, quad.blend);
    drawInScreen(quad.texture, quad.corners);
    blend_ = blend;
}

void Painter::drawInScreen(const Texture* texture, std::array<DeviceVertex, 4> corners) {
    const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [top, bottom] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    // A quad that covers no pixel centre of the clip is left out.
    const PixelRect& clip = clips_.back();
    if (right <= static_cast<float>(clip.x) || left >= static_cast<float>(clip.x + clip.width) ||
        bottom <= static_cast<float>(clip.y) || top >= static_cast<float>(clip.y + clip.height)) {
        return;
    }
    // A plain colour drawn from a white pixel of the batch's texture needs no batch of its own, and plain colours
    // waiting for a texture take up the white pixel of the one that comes.
    const auto whiteOf = [](const Texture& page) {
        return Vec2{page.whiteTexel->x / static_cast<float>(page.width()),
                    page.whiteTexel->y / static_cast<float>(page.height())};
    };
    if (blend_ == batchBlend_ && texture == nullptr && batchTexture_ != nullptr && batchTexture_->whiteTexel) {
        const Vec2 white = whiteOf(*batchTexture_);
        for (DeviceVertex& corner : corners) {
            corner.u = white.x;
            corner.v = white.y;
        }
        texture = batchTexture_;
    } else if (blend_ == batchBlend_ && texture != nullptr && batchTexture_ == nullptr && texture->whiteTexel) {
        const Vec2 white = whiteOf(*texture);
        for (DeviceVertex& corner : batch_) {
            corner.u = white.x;
            corner.v = white.y;
        }
        batchTexture_ = texture;
    }
    if (texture != batchTexture_ || blend_ != batchBlend_) {
        flush();
        batchTexture_ = texture;
        batchBlend_ = blend_;
    }
    const auto screen = clips_.front();
    const bool onScreen = left >= static_cast<float>(screen.x) &&
                          right <= static_cast<float>(screen.x + screen.width) && top >= static_cast<float>(screen.y) &&
                          bottom <= static_cast<float>(screen.y + screen.height);
    // A software renderer takes a slow road for a whole run of triangles as soon as one corner lies off the screen,
    // so such a quad is cut to the screen here. Each of its triangles is cut on its own, which keeps its colours and
    // texture coordinates exactly where they were. Corners that are no numbers or lie absurdly far are left to the
    // device.
    constexpr float kFarthest = 1e6f;
    if (onScreen || !(std::max(std::abs(left), std::abs(right)) < kFarthest &&
                      std::max(std::abs(top), std::abs(bottom)) < kFarthest)) {
        batch_.insert(batch_.end(), corners.begin(), corners.end());
        return;
    }
    for (const auto& [a, b, c] : {std::array{0, 1, 2}, std::array{0, 2, 3}}) {
        Polygon piece;
        piece.add(corners[a]);
        piece.add(corners[b]);
        piece.add(corners[c]);
        piece = keepSide(piece, &DeviceVertex::x, static_cast<float>(screen.x), false);
        piece = keepSide(piece, &DeviceVertex::x, static_cast<float>(screen.x + screen.width), true);
        piece = keepSide(piece, &DeviceVertex::y, static_cast<float>(screen.y), false);
        piece = keepSide(piece, &DeviceVertex::y, static_cast<float>(screen.y + screen.height), true);
        // A fan around the first corner, two triangles to a quad; a lone last triangle repeats its corner.
        for (int next = 1; next + 1 < piece.count; next += 2) {
            const DeviceVertex& last = piece.corners[std::min(next + 2, piece.count - 1)];
            batch_.insert(batch_.end(), {piece.corners[0], piece.corners[next], piece.corners[next + 1], last});
        }
    }
}

void Painter::drawLine(Vec2 from, Vec2 to, float thickness, Color color) {
    const Vec2 along = to - from;
    const float length = std::hypot(along.x, along.y);
    if (length > 0) {
        const Vec2 side = Vec2{-along.y, along.x} * (thickness / 2 / length);
        drawQuad(nullptr, makeQuad({}, {from - side, to - side, to + side, from + side}, color));
    }
}

void Painter::pushClip(Rect area) {
    flush();
    const Vec2 low = toScreen({area.x, area.y});
    const Vec2 high = toScreen({area.x + area.width, area.y + area.height});
    const int left = roundToInt(std::clamp(low.x, 0.0f, screenSize_.x));
    const int right = roundToInt(std::clamp(high.x, 0.0f, screenSize_.x));
    const int top = roundToInt(std::clamp(screenSize_.y - high.y, 0.0f, screenSize_.y));
    const int bottom = roundToInt(std::clamp(screenSize_.y - low.y, 0.0f, screenSize_.y));
    clips_.push_back(intersection(clips_.back(), {left, top, right - left, bottom - top}));
}

void Painter::popClip() {
    flush();
    if (clips_.size() > 1) {
        clips_.pop_back();
    }
}

void Painter::setTransform(float scale, Vec2 offset) {
    scale_ = scale;
    offset_ = offset;
}

void Painter::flush() {
    if (!batch_.empty() && !clips_.back().empty()) {
        device_.drawQuads(batch_, batchTexture_, batchBlend_, clips_.back());
    }
    batch_.clear();
}

void Painter::reset() {
    flush();
    clips_.resize(1);
    blend_ = Blend::Alpha;
    setTransform(1, {});
}

}  // namespace gorvanth::engine
