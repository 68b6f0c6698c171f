#include "engine/render/texture.h"

#include <algorithm>
#include <utility>

#include <SDL.h>
#include <SDL_image.h>

namespace gorvanth::engine {

Rgba toRgba(Color color) {
    return {Color::toByte(color.r), Color::toByte(color.g), Color::toByte(color.b), Color::toByte(color.a)};
}

Color toColor(Rgba pixel) {
    return Color::bytes(pixel.r, pixel.g, pixel.b, pixel.a);
}

Texture::Texture(int width, int height, TextureFilter filter)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      filter_(filter),
      pixels_(static_cast<std::size_t>(width_) * height_) {}

Rgba Texture::pixel(int x, int y) const {
    return x >= 0 && y >= 0 && x < width_ && y < height_ ? pixels_[y * width_ + x] : Rgba{};
}

void Texture::setPixel(int x, int y, Rgba value) {
    if (x >= 0 && y >= 0 && x < width_ && y < height_) {
        pixels_[y * width_ + x] = value;
        markChanged({x, y, 1, 1});
    }
}

void Texture::fill(Rgba value) {
    std::ranges::fill(pixels_, value);
    markChanged({0, 0, width_, height_});
}

void Texture::write(PixelRect area, std::span<const Rgba> source) {
    const PixelRect inside = intersection(area, {0, 0, width_, height_});
    if (inside.empty()) {
        return;
    }
    if (source.size() < static_cast<std::size_t>(area.width) * area.height) {
        fail("Too few pixels for the area of the texture");
    }
    for (int y = inside.y; y < inside.y + inside.height; ++y) {
        std::copy_n(&source[(y - area.y) * area.width + inside.x - area.x], inside.width,
                    &pixels_[y * width_ + inside.x]);
    }
    markChanged(inside);
}

bool Texture::savePng(const std::filesystem::path& file) const {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(pixels_.data()), width_, height_, 32,
                                                              width_ * sizeof(Rgba), SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface != nullptr && IMG_SavePNG(surface, file.c_str()) == 0;
    if (!saved) {
        logError("Cannot write {}: {}", file.string(), SDL_GetError());
    }
    SDL_FreeSurface(surface);
    return saved;
}

PixelRect Texture::takeChangedArea() const {
    return std::exchange(changed_, {});
}

void Texture::markChanged(PixelRect area) {
    if (changed_.empty()) {
        changed_ = area;
        return;
    }
    const int left = std::min(changed_.x, area.x);
    const int top = std::min(changed_.y, area.y);
    const int right = std::max(changed_.x + changed_.width, area.x + area.width);
    const int bottom = std::max(changed_.y + changed_.height, area.y + area.height);
    changed_ = {left, top, right - left, bottom - top};
}

void paintWhiteCorner(Texture& texture) {
    const int left = texture.width() - kWhiteCornerSide;
    const int top = texture.height() - kWhiteCornerSide;
    texture.write({left, top, kWhiteCornerSide, kWhiteCornerSide},
                  std::vector<Rgba>(kWhiteCornerSide * kWhiteCornerSide, Rgba{255, 255, 255, 255}));
    texture.whiteTexel =
        Vec2{static_cast<float>(left), static_cast<float>(top)} + Vec2{kWhiteCornerSide, kWhiteCornerSide} / 2;
}

PixelRect intersection(PixelRect a, PixelRect b) {
    const int left = std::max(a.x, b.x);
    const int top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.width, b.x + b.width);
    const int bottom = std::min(a.y + a.height, b.y + b.height);
    return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

}  // namespace gorvanth::engine
