// A picture that can be drawn and written to: an atlas page, a glyph cache, the minimap.
// The pixels live in memory; whatever changed is sent to the screen's device when the texture is next drawn. A texture
// that allows it leaves its pixels to a window's device alone once the device has them, and gets them back from it
// when something reads them here.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <utility>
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

/// Memory for the pixels of textures. Large blocks come straight from the system and go back to it the moment they
/// are freed, where the general allocator would keep them for the program's next requests.
void* allocatePixelMemory(std::size_t bytes);
void freePixelMemory(void* memory, std::size_t bytes);

template <class T>
struct PixelAllocator {
    using value_type = T;

    PixelAllocator() = default;
    template <class U>
    PixelAllocator(const PixelAllocator<U>&) {}

    T* allocate(std::size_t count) { return static_cast<T*>(allocatePixelMemory(count * sizeof(T))); }
    void deallocate(T* memory, std::size_t count) { freePixelMemory(memory, count * sizeof(T)); }
    template <class U>
    bool operator==(const PixelAllocator<U>&) const {
        return true;
    }
};

using PixelVector = std::vector<Rgba, PixelAllocator<Rgba>>;

/// What a render device keeps for a texture.
struct DeviceTexture {
    virtual ~DeviceTexture() = default;
    /// Fills `into`, row after row from the top, with the pixels as the device holds them with every change that it
    /// has been given, for a texture that let it keep them alone. False when they cannot be had.
    virtual bool readPixels(std::span<Rgba> into) = 0;
    /// Lets go of the texture's own pixels where the device holds them still to send, before the texture changes
    /// them.
    virtual void letGoOfPixels() = 0;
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
    /// Slow when only the screen's device holds them: they are read back from it, and kept here from then on.
    std::span<const Rgba> pixels() const;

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
    /// Whether a window's device may keep the only copy of the pixels once it has them all. For pictures that are
    /// seldom or never read back here, such as the pages of an atlas.
    bool deviceMayKeepAlone = false;
    /// Bytes of pixels held here, in the program's memory: none while only the device holds them.
    std::size_t heldBytes() const { return pixels_ ? pixels_->size() * sizeof(Rgba) : 0; }

    // For render devices.
    /// A part written while only the device held the pixels.
    struct Written {
        PixelRect area;
        std::vector<Rgba> pixels;
    };
    PixelRect takeChangedArea() const;
    /// The parts written since the device was last given them, in their order, while it holds the pixels alone.
    std::vector<Written> takeWritten() const { return std::exchange(written_, {}); }
    /// The pixels as they stand now, for a device that sends them to the screen on a thread of its own: a change made
    /// while it still holds them goes to a copy of its own, so what it reads never changes under it.
    std::shared_ptr<const PixelVector> sharedPixels() const { return pixels_; }
    /// Lets go of the pixels here, once the device has been given every change, if the texture allows it and they
    /// have never had to be read back.
    void leavePixelsToDevice() const;
    bool pixelsOnlyOnDevice() const { return !pixels_; }
    /// How many times so far textures have had to read their pixels back from a device.
    static int timesReadBack();
    mutable std::unique_ptr<DeviceTexture> deviceCopy;

private:
    void markChanged(PixelRect area) const;
    /// The pixels, for changing them: read back from the device while only it holds them, and copied first while it
    /// holds the ones that it was given to send.
    PixelVector& changeablePixels();
    void readBackPixels() const;

    int width_;
    int height_;
    TextureFilter filter_;
    /// Null while only the device holds them.
    mutable std::shared_ptr<PixelVector> pixels_;
    mutable std::vector<Written> written_;
    mutable bool readBack_ = false;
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
