// A picture that can be drawn and written to: an atlas page, a glyph cache, the minimap.
// The pixels live in memory; whatever changed is sent to the screen's device when the texture is next drawn.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/engine.h"
#include "engine/sprites/sprite_sources.h"

namespace gorvanth::engine {

/// Whole pixels, counted from the top left corner of a picture.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
    bool operator==(const PixelRect&) const = default;
};

PixelRect intersection(PixelRect a, PixelRect b);

enum class TextureFilter { Nearest, Linear };

/// Rounds to bytes; channels outside 0 to 1 are clamped.
Rgba toRgba(Color color);
Color toColor(Rgba pixel);

/// What a render device keeps for a texture.
struct DeviceTexture {
    virtual ~DeviceTexture() = default;
};

class Texture {
public:
    /// Starts transparent. Row 0 is the top row.
    Texture(int width, int height, TextureFilter filter = TextureFilter::Nearest);
    Texture(Texture&&) = default;
    Texture& operator=(Texture&&) = default;

    int width() const { return width_; }
    int height() const { return height_; }
    TextureFilter filter() const { return filter_; }
    std::span<const Rgba> pixels() const { return pixels_; }

    /// Reading outside the texture gives transparent, and writing there does nothing.
    Rgba pixel(int x, int y) const;
    void setPixel(int x, int y, Rgba value);
    void fill(Rgba value);
    /// Copies `area.width * area.height` pixels, top row first.
    void write(PixelRect area, std::span<const Rgba> source);

    /// Returns false, and logs why, when the file cannot be written.
    bool savePng(const std::filesystem::path& file) const;

    /// The middle of a pixel that is white, as are all the pixels around it, where the texture has one: plain colours
    /// can then be drawn with the texture, and share its batches. In pixels from the top left corner.
    std::optional<Vec2> whiteTexel;

    // For render devices.
    PixelRect takeChangedArea() const;
    mutable std::unique_ptr<DeviceTexture> deviceCopy;

private:
    void markChanged(PixelRect area);

    int width_;
    int height_;
    TextureFilter filter_;
    std::vector<Rgba> pixels_;
    mutable PixelRect changed_;
};

/// The side of the square that `paintWhiteCorner` paints.
inline constexpr int kWhiteCornerSide = 3;
/// Paints a small white square at the bottom right corner of a texture and makes its middle the `whiteTexel`. A
/// texture that is filled from the top left keeps its lowest rows free for it.
void paintWhiteCorner(Texture& texture);

/// A part of a texture.
struct TextureRegion {
    const Texture* texture = nullptr;
    PixelRect area;
};

}  // namespace gorvanth::engine
