/*
 * Draws quads in software into an array of pixels, top row first. Each quad is split into two
 * triangles; each triangle tests the pixel centres of its clipped bounding box against its three
 * edges, mixes the corners' attributes, takes the texture's colour and blends the result over the
 * stored pixel. Geometry is decided in whole numbers and colour in floats. Quads blend over what
 * earlier ones left, so their order matters, and every pixel written ends up with alpha 255.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/render_device.h"

namespace gorvanth::engine {
namespace {

/// Corners snap to this fraction of a pixel, so that neighbouring triangles share their edge exactly.
constexpr std::int64_t kSubpixels = 256;
/// Triangles that reach farther from the screen than this many pixels are dropped.
constexpr float kFarthestCorner = 1e6f;
constexpr Rgba kBlack{0, 0, 0, 255};

/// Channels from 0 to 255.
struct Shade {
    float r;
    float g;
    float b;
    float a;
};

Shade shadeOf(Rgba pixel) {
    return {static_cast<float>(pixel.r), static_cast<float>(pixel.g), static_cast<float>(pixel.b),
            static_cast<float>(pixel.a)};
}

Shade mix(Shade from, Shade to, float share) {
    return {from.r + (to.r - from.r) * share, from.g + (to.g - from.g) * share, from.b + (to.b - from.b) * share,
            from.a + (to.a - from.a) * share};
}

// 255 stands for one: a white factor changes nothing, while 200 times 128 gives about 100.
Shade modulate(Shade a, Shade b) {
    return {a.r * b.r / 255, a.g * b.g / 255, a.b * b.b / 255, a.a * b.a / 255};
}

// Texels past the border repeat the border texel, so u = 1, which lands on x = width, still reads
// the last column.
Shade sample(const Texture& texture, float u, float v) {
    const auto texel = [&](int x, int y) {
        const int row = std::clamp(y, 0, texture.height() - 1);
        return shadeOf(texture.pixels()[row * texture.width() + std::clamp(x, 0, texture.width() - 1)]);
    };
    const float x = u * texture.width();
    const float y = v * texture.height();
    if (texture.filter() == TextureFilter::Nearest) {
        return texel(static_cast<int>(x), static_cast<int>(y));
    }
    // Texel centres lie at halves: x = 2.25 lies between texels 1 and 2, three quarters of the way
    // to the second. Half is added before the cast and one taken off after it because a cast cuts
    // toward zero: x = 0.25 must give -1, not 0, or the share would turn negative.
    const int left = static_cast<int>(x + 0.5f) - 1;
    const int top = static_cast<int>(y + 0.5f) - 1;
    const float across = x - 0.5f - left;
    return mix(mix(texel(left, top), texel(left + 1, top), across),
               mix(texel(left, top + 1), texel(left + 1, top + 1), across), y - 0.5f - top);
}

// Only Alpha and Add heed the alpha of the upper colour; Opaque and Multiply ignore it.
Rgba blended(Rgba under, Shade over, Blend blend) {
    const float alpha = over.a / 255;
    Shade result = shadeOf(under);
    switch (blend) {
        case Blend::Alpha:
            result = mix(result, over, alpha);
            break;
        case Blend::Opaque:
            // By the same arithmetic as an opaque colour blended, so that the two give the same pixels.
            result = mix(result, over, 1);
            break;
        case Blend::Add:
            result = {result.r + over.r * alpha, result.g + over.g * alpha, result.b + over.b * alpha, 255};
            break;
        case Blend::Multiply:
            result = modulate(result, over);
            break;
    }
    // The half rounds to the nearest value. The clamp must come before the cast, since Add can
    // pass 255 and a float out of range has no defined conversion to a byte.
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(std::clamp(channel + 0.5f, 0.0f, 255.0f)); };
    return {byte(result.r), byte(result.g), byte(result.b), 255};
}

/// The line from one corner to the next; `at` is positive on the triangle's side of it.
struct Edge {
    // Both ends are rounded before they are subtracted, so the same edge walked the other way gets
    // exactly the opposite dx and dy.
    Edge(const DeviceVertex& from, const DeviceVertex& to)
        : x(std::llround(from.x * kSubpixels)),
          y(std::llround(from.y * kSubpixels)),
          dx(std::llround(to.x * kSubpixels) - x),
          dy(std::llround(to.y * kSubpixels) - y) {}

    // Twice the signed area of the triangle formed by the edge and the point, in squared
    // subpixels.
    std::int64_t at(std::int64_t pointX, std::int64_t pointY) const { return dx * (pointY - y) - dy * (pointX - x); }
    /// A pixel exactly on the line belongs to the triangle right of it or below it.
    bool covers(std::int64_t side) const { return side > 0 || (side == 0 && (dy < 0 || (dy == 0 && dx > 0))); }

    // The initialisers of dx and dy read x and y, so these two must stay declared first.
    std::int64_t x;
    std::int64_t y;
    std::int64_t dx;
    std::int64_t dy;
};

struct TriangleFiller {
    std::span<Rgba> pixels;
    int pitch;
    const Texture* texture;
    Blend blend;
    PixelRect clip;

    void fill(const DeviceVertex& a, const DeviceVertex& b, const DeviceVertex& c) const {
        for (const DeviceVertex* corner : {&a, &b, &c}) {
            // Written as a negated "less than" so that NaN is dropped too. The limit also keeps
            // the edge products, at most about 5e17, well within 64 bits.
            if (!(std::abs(corner->x) < kFarthestCorner && std::abs(corner->y) < kFarthestCorner)) {
                return;
            }
        }
        const Edge facingA(b, c);
        const Edge facingB(c, a);
        const Edge facingC(a, b);
        const std::int64_t area = facingC.at(facingB.x, facingB.y);
        // Swapping two corners turns the sign around, so the second call has a positive area and
        // goes no deeper. A triangle with a repeated corner has area zero and draws nothing.
        if (area <= 0) {
            if (area < 0) {
                fill(a, c, b);
            }
            return;
        }
        // The casts cut toward zero, so the box gets a margin: from 10.9 to 12.1 it spans pixels 9
        // to 12.
        const auto [left, right] = std::minmax({a.x, b.x, c.x});
        const auto [top, bottom] = std::minmax({a.y, b.y, c.y});
        const PixelRect box =
            intersection(clip, {static_cast<int>(left) - 1, static_cast<int>(top) - 1,
                                static_cast<int>(right - left) + 3, static_cast<int>(bottom - top) + 3});
        for (int y = box.y; y < box.y + box.height; ++y) {
            for (int x = box.x; x < box.x + box.width; ++x) {
                const std::int64_t centreX = x * kSubpixels + kSubpixels / 2;
                const std::int64_t centreY = y * kSubpixels + kSubpixels / 2;
                // Each value is zero on the edge opposite its corner and equals the whole area at
                // that corner. The three add up to the area, so the one for A follows by
                // subtraction. With corners (0,0), (4,0), (0,4), the centre (1.5,1.5) gives B and
                // C 6/16 each and leaves A 4/16.
                const std::int64_t towardB = facingB.at(centreX, centreY);
                const std::int64_t towardC = facingC.at(centreX, centreY);
                if (facingA.covers(area - towardB - towardC) && facingB.covers(towardB) && facingC.covers(towardC)) {
                    Rgba& pixel = pixels[y * pitch + x];
                    const auto whole = static_cast<float>(area);
                    pixel = blended(pixel, shade(a, b, c, towardB / whole, towardC / whole), blend);
                }
            }
        }
    }

    // Starting from A and adding differences gives exactly A's value wherever the three corners
    // agree.
    Shade shade(const DeviceVertex& a, const DeviceVertex& b, const DeviceVertex& c, float shareB, float shareC) const {
        const auto between = [&](float atA, float atB, float atC) {
            return atA + (atB - atA) * shareB + (atC - atA) * shareC;
        };
        const Shade color{between(a.color.r, b.color.r, c.color.r), between(a.color.g, b.color.g, c.color.g),
                          between(a.color.b, b.color.b, c.color.b), between(a.color.a, b.color.a, c.color.a)};
        return texture != nullptr ? modulate(color, sample(*texture, between(a.u, b.u, c.u), between(a.v, b.v, c.v)))
                                  : color;
    }
};

}  // namespace

// The cast comes before the product, which could overflow an int.
MemoryDevice::MemoryDevice(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, kBlack) {}

Texture MemoryDevice::picture() const {
    Texture texture(width_, height_);
    texture.write(area(), pixels_);
    return texture;
}

void MemoryDevice::clear() {
    std::ranges::fill(pixels_, kBlack);
}

void MemoryDevice::drawQuads(std::span<const DeviceVertex> vertices, const Texture* texture, Blend blend,
                             PixelRect clip) {
    // Cutting the clip to the picture is what keeps the pixel index in range.
    const TriangleFiller filler{pixels_, width_, texture, blend, intersection(clip, area())};
    // Fewer than four vertices left at the end are ignored. The sum stands on the left because
    // size() - 3 would wrap around for an empty span.
    for (std::size_t first = 0; first + 3 < vertices.size(); first += 4) {
        filler.fill(vertices[first], vertices[first + 1], vertices[first + 2]);
        filler.fill(vertices[first], vertices[first + 2], vertices[first + 3]);
    }
}

}  // namespace gorvanth::engine
