#include "engine/render/painter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/render_device.h"

namespace gorvanth::engine {
namespace {

std::array<Vec2, 4> cornersOf(Rect area) {
    const float right = area.x + area.width;
    const float top = area.y + area.height;
    return {Vec2{area.x, area.y}, Vec2{right, area.y}, Vec2{right, top}, Vec2{area.x, top}};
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
    if (texture != batchTexture_ || blend_ != batchBlend_) {
        flush();
        batchTexture_ = texture;
        batchBlend_ = blend_;
    }
    const float width = texture != nullptr ? static_cast<float>(texture->width()) : 1;
    const float height = texture != nullptr ? static_cast<float>(texture->height()) : 1;
    for (const Vertex& vertex : quad) {
        const Vec2 point = toScreen(vertex.position);
        batch_.push_back({point.x, screenSize_.y - point.y, toRgba(vertex.color),
                          std::clamp(vertex.texel.x / width, 0.0f, 1.0f),
                          std::clamp(vertex.texel.y / height, 0.0f, 1.0f)});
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
