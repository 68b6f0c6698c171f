/*
 * Holds the pixels of pictures and gathers their changes for a device. The pixels are either held
 * here alone, shared with a device that has yet to send them, or left to the device, when the
 * pointer to them is null. Changes to held pixels grow one rectangle, while parts written to
 * pixels left to the device queue up in order and are laid over the rest when it is read back.
 * Even const reads can cause that, which is why the pixels and the records of change are mutable.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <atomic>
#include <new>
#include <utility>

#include <SDL.h>
#include <SDL_image.h>
#include <sys/mman.h>

namespace gorvanth::engine {

Rgba toRgba(Color color) {
    return {Color::toByte(color.r), Color::toByte(color.g), Color::toByte(color.b), Color::toByte(color.a)};
}

Color toColor(Rgba pixel) {
    return Color::bytes(pixel.r, pixel.g, pixel.b, pixel.a);
}

namespace {

/// Pixel blocks of at least this size are mapped for themselves.
constexpr std::size_t kMappedPixelBytes = std::size_t{1} << 20;

}  // namespace

void* allocatePixelMemory(std::size_t bytes) {
    // Size alone decides where a block comes from, so it must be freed with the same byte count.
    // At 4 bytes a pixel, 512 x 512 is exactly the limit and gets mapped.
    if (bytes < kMappedPixelBytes) {
        return ::operator new(bytes);
    }
    void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    // mmap reports failure with this value and not with null; the vector that asked for memory
    // expects an exception.
    if (memory == MAP_FAILED) {
        throw std::bad_alloc();
    }
    return memory;
}

void freePixelMemory(void* memory, std::size_t bytes) {
    if (bytes < kMappedPixelBytes) {
        ::operator delete(memory, bytes);
    } else {
        munmap(memory, bytes);
    }
}

// A width or height below 1 becomes 1, so there is always at least one pixel.
Texture::Texture(int width, int height, TextureFilter filter)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      filter_(filter),
      pixels_(std::make_shared<PixelVector>(static_cast<std::size_t>(width_) * height_)) {}

std::span<const Rgba> Texture::pixels() const {
    if (!pixels_) {
        readBackPixels();
    }
    return *pixels_;
}

Rgba Texture::pixel(int x, int y) const {
    // The bounds are tested first, so a read outside the texture never causes a read back.
    return x >= 0 && y >= 0 && x < width_ && y < height_ ? pixels()[y * width_ + x] : Rgba{};
}

void Texture::setPixel(int x, int y, Rgba value) {
    if (x >= 0 && y >= 0 && x < width_ && y < height_) {
        changeablePixels()[y * width_ + x] = value;
        markChanged({x, y, 1, 1});
    }
}

void Texture::fill(Rgba value) {
    // Asking the device to let go first may leave this texture as the only owner, and then the
    // memory can be used again below.
    if (pixels_.use_count() > 1 && deviceCopy) {
        deviceCopy->letGoOfPixels();
    }
    // Every pixel is replaced, so nothing is read back or copied, and queued parts no longer
    // matter. The texture may still be left to the device later, since this does not count as a
    // read back.
    if (!pixels_ || pixels_.use_count() > 1) {
        written_.clear();
        pixels_ = std::make_shared<PixelVector>(static_cast<std::size_t>(width_) * height_, value);
    } else {
        std::ranges::fill(changeablePixels(), value);
    }
    markChanged({0, 0, width_, height_});
}

// On return the pixels are held here and shared with nobody. Callers must mark what they change
// themselves, or the device is never told of it.
PixelVector& Texture::changeablePixels() {
    if (!pixels_) {
        readBackPixels();
    }
    // Only this texture hands out its pixels, so once the device has let go of them nobody else can take them
    // meanwhile. Should it still hold them, the change goes to a copy.
    if (pixels_.use_count() > 1 && deviceCopy) {
        deviceCopy->letGoOfPixels();
    }
    if (pixels_.use_count() > 1) {
        pixels_ = std::make_shared<PixelVector>(*pixels_);
    }
    // The device's last read of them comes before this thread's next write.
    std::atomic_thread_fence(std::memory_order_acquire);
    return *pixels_;
}

void Texture::write(PixelRect area, std::span<const Rgba> source) {
    const PixelRect inside = intersection(area, {0, 0, width_, height_});
    if (inside.empty()) {
        return;
    }
    // Measured against the whole area and not the clipped part, because the rows of the source
    // keep the full width.
    if (source.size() < static_cast<std::size_t>(area.width) * area.height) {
        fail("Too few pixels for the area of the texture");
    }
    // For an area at x -2, y 0 and 5 wide, row 1 starts at 5 + 0 + 2 = 7, the third pixel of the
    // second source row.
    const auto row = [&](int y) { return source.begin() + (y - area.y) * area.width + inside.x - area.x; };
    if (!pixels_) {
        // Only the device has the rest: the part goes to it as it stands.
        Written& part = written_.emplace_back(Written{inside, {}});
        part.pixels.reserve(static_cast<std::size_t>(inside.width) * inside.height);
        for (int y = inside.y; y < inside.y + inside.height; ++y) {
            part.pixels.insert(part.pixels.end(), row(y), row(y) + inside.width);
        }
        // The changed area stays as it is, since the queued part carries its own rectangle.
        return;
    }
    PixelVector& pixels = changeablePixels();
    for (int y = inside.y; y < inside.y + inside.height; ++y) {
        std::copy_n(row(y), inside.width, &pixels[y * width_ + inside.x]);
    }
    markChanged(inside);
}

void Texture::leavePixelsToDevice() const {
    // A change not yet taken exists only here, so it would be lost with the pixels. A texture that
    // was read back once stays in memory, which avoids fetching it again and again.
    if (deviceMayKeepAlone && !readBack_ && deviceCopy && changed_.empty() && written_.empty()) {
        pixels_.reset();
    }
}

namespace {

int readBacks = 0;

}  // namespace

int Texture::timesReadBack() {
    return readBacks;
}

void Texture::readBackPixels() const {
    ++readBacks;
    auto restored = std::make_shared<PixelVector>(static_cast<std::size_t>(width_) * height_);
    if (!deviceCopy || !deviceCopy->readPixels(*restored)) {
        logError("The pixels of a picture of {} x {} could not be read back from the screen", width_, height_);
    }
    // Set even when the device could not deliver, because callers use the pointer right after this
    // returns.
    pixels_ = std::move(restored);
    // Whatever reads them once may well read them again.
    readBack_ = true;
    // Parts written since the device was last given any are not in what it holds: they go to it as changes now.
    for (const Written& part : std::exchange(written_, {})) {
        for (int y = 0; y < part.area.height; ++y) {
            std::copy_n(part.pixels.begin() + y * part.area.width, part.area.width,
                        pixels_->begin() + (part.area.y + y) * width_ + part.area.x);
        }
        markChanged(part.area);
    }
}

bool Texture::savePng(const std::filesystem::path& file) const {
    // The surface borrows the pixels without copying them, and freeing it leaves them alone. SDL
    // wants a pointer that is not const.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(pixels().data()), width_, height_, 32,
                                                              width_ * sizeof(Rgba), SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface != nullptr && IMG_SavePNG(surface, file.c_str()) == 0;
    if (!saved) {
        logError("Cannot write {}: {}", file.string(), SDL_GetError());
    }
    SDL_FreeSurface(surface);
    return saved;
}

PixelRect Texture::takeChangedArea() const {
    // Taking the area also clears it, so whoever takes it must send it: it is not reported again.
    return std::exchange(changed_, {});
}

void Texture::markChanged(PixelRect area) const {
    // An empty area must not join the union, or its corner at 0, 0 would stretch it. Otherwise one
    // box covers both: single pixels at 0, 0 and 9, 4 give 10 x 5.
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
    // On a 64 x 64 texture the square starts at 61 and this gives 62.5, the centre of its middle
    // pixel, so linear filtering there meets only white.
    texture.whiteTexel =
        Vec2{static_cast<float>(left), static_cast<float>(top)} + Vec2{kWhiteCornerSide, kWhiteCornerSide} / 2;
}

PixelRect intersection(PixelRect a, PixelRect b) {
    const int left = std::max(a.x, b.x);
    const int top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.width, b.x + b.width);
    const int bottom = std::min(a.y + a.height, b.y + b.height);
    // Areas that do not meet give a size of 0 and never a negative one: x spans 0 to 4 and 6 to 8
    // give left 6, right 4 and width 0.
    return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

}  // namespace gorvanth::engine
