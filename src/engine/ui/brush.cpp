/*
 * Turns areas and letters given in a graphic's own units into quads for the painter. Shapes are
 * snapped to pixel edges where asked, mapped through `toScreen_`, and handed to `drawInPixels`,
 * which converts them to the painter's coordinates. Letters that can be shown pixel for pixel are
 * laid out in screen pixels and skip the mapping. A quad must pass through `drawInPixels` just
 * once, since the brush's alpha is multiplied in there.
 */
#include "engine/ui/brush.h"

#include "engine/ui/font.h"

namespace gorvanth::engine {
namespace {

/// Larger letters are enlarged from this size.
constexpr float kLargestGlyph = 160;
constexpr float kSmallestGlyph = 2;
/// Below this size, letters come in steps of half a pixel.
constexpr float kFineGlyphLimit = 32;

/// Edges often lie exactly on half a pixel; the bias keeps rounding errors from making them flicker.
float roundPixel(float value) {
    // So 2.495 and 2.5 both give 3, while 2.48 gives 2.
    return std::floor(value + 0.51F);
}

Vec2 roundPixel(Vec2 point) {
    return {roundPixel(point.x), roundPixel(point.y)};
}

Vec2 toPainter(const Painter& painter, Vec2 pixel) {
    return (pixel - painter.toScreen({})) / painter.pixelsPerUnit();
}

Rect texelsOf(const TextureRegion& region) {
    const Vec2 corner(region.area.x, region.area.y);
    return Rect::between(corner, corner + Vec2(region.area.width, region.area.height));
}

// Texture rows run downward but the area's y runs upward, so the area's lower edge takes the
// largest texel y.
Quad quadOf(Rect area, Rect texels, Color top, Color bottom) {
    return {Vertex{area.min(), {texels.x, texels.max().y}, bottom},
            Vertex{{area.max().x, area.y}, texels.max(), bottom}, Vertex{area.max(), {texels.max().x, texels.y}, top},
            Vertex{{area.x, area.max().y}, texels.min(), top}};
}

}  // namespace

Brush::Brush(Painter& painter, const Affine& toScreen, Rect clip, float alpha)
    : painter_(painter),
      toScreen_(toScreen),
      clip_(clip),
      alpha_(alpha),
      pixelsPerUnit_(toScreen.yAxis.length()),
      upright_(toScreen.xAxis.y == 0 && toScreen.yAxis.x == 0) {}

// At 1.5 pixels a unit, a length of 1 covers 1.5 pixels, becomes 2 and returns as 1.33 units.
float Brush::crisp(float length) const {
    return std::max(1.0F, roundPixel(length * pixelsPerUnit_)) / pixelsPerUnit_;
}

Rect Brush::snapped(Rect area) const {
    return Rect::between(toScreen_.inverse(toPixel(area.min())), toScreen_.inverse(toPixel(area.max())));
}

void Brush::fill(Rect area, Color top, Color bottom) {
    if (area.width > 0 && area.height > 0) {
        draw(nullptr, quadOf(snapped(area), {}, top, bottom));
    }
}

void Brush::draw(const Texture* texture, Rect texels, Rect area, Color color, bool snap) {
    if (area.width > 0 && area.height > 0) {
        draw(texture, quadOf(snap ? snapped(area) : area, texels, color, color));
    }
}

void Brush::draw(const TextureRegion& region, Rect area, Color color) {
    // Without this test a region lacking a texture would come out as a plain coloured rectangle.
    if (region.texture) {
        draw(region.texture, texelsOf(region), area, color);
    }
}

void Brush::draw(const Texture* texture, Quad quad) {
    for (Vertex& vertex : quad) {
        vertex.position = toScreen_(vertex.position);
    }
    drawInPixels(texture, quad);
}

void Brush::draw(const Letter& letter, Vec2 pen, Color color) {
    const float wanted = letter.size * pixelsPerUnit_;
    // Written as a negation so that a size that is not a number is turned away too.
    if (!(wanted >= kSmallestGlyph)) {
        return;
    }
    const float step = wanted < kFineGlyphLimit ? 0.5F : 1;
    // A wanted size of 17.3 gives 17.5, 40.3 gives 40, and 300 stops at 160.
    const float pixelSize = std::min(std::round(wanted / step) * step, kLargestGlyph);
    const float unitsPerTexel = letter.size / pixelSize;
    // Texels can match pixels one to one only if the letter is neither turned, flipped, enlarged
    // past the largest glyph nor stretched sideways by 1% or more.
    const bool pixelForPixel = upright_ && wanted <= kLargestGlyph && toScreen_.yAxis.y > 0 &&
                               std::abs(toScreen_.xAxis.x / pixelsPerUnit_ - 1) < 0.01F;
    const Vec2 penPixel = toScreen_(pen);
    const Glyph& glyph = letter.font->glyph({
        .code = letter.code,
        .bold = letter.bold,
        .pixelSize = pixelSize,
        .outline = letter.outline > 0 ? std::max(1.0F, std::round(letter.outline / unitsPerTexel * 2) / 2) : 0,
        .subpixel = pixelForPixel ? penPixel.x - std::floor(penPixel.x) : 0,
    });
    if (!glyph.region.texture) {
        return;
    }
    const Rect texels = texelsOf(glyph.region);
    if (pixelForPixel) {
        // The pen's x is rounded down because its fraction already went into the glyph as
        // `subpixel`; rounding to nearest could count it twice.
        const Vec2 corner = Vec2(std::floor(penPixel.x), roundPixel(penPixel.y)) + glyph.bearing;
        drawInPixels(glyph.region.texture, quadOf(Rect::between(corner, corner + texels.size()), texels, color, color));
    } else {
        const Vec2 corner = pen + glyph.bearing * unitsPerTexel;
        const Rect area = Rect::between(corner, corner + texels.size() * unitsPerTexel);
        draw(glyph.region.texture, quadOf(area, texels, color, color));
    }
}

// Rounds the edges as snapped shapes are rounded, so that a clip and a fill of the same upright
// area end on the same pixel.
void Brush::pushClip(Painter& painter, Rect pixels) {
    painter.pushClip(
        Rect::between(toPainter(painter, roundPixel(pixels.min())), toPainter(painter, roundPixel(pixels.max()))));
}

Vec2 Brush::toPixel(Vec2 point) const {
    return upright_ ? roundPixel(toScreen_(point)) : toScreen_(point);
}

void Brush::drawInPixels(const Texture* texture, Quad quad) {
    for (Vertex& vertex : quad) {
        // Takes out the rounding errors of the way here, which a rasteriser would turn into seams.
        const Vec2 whole = roundPixel(vertex.position);
        // Only a corner within about 0.03 pixels of a whole one is moved: (4.98, 7) becomes (5,
        // 7), but (4.9, 7) stays, which keeps turned shapes true.
        const bool isWhole = (whole - vertex.position).lengthSquared() < 0.001F;
        vertex.position = toPainter(painter_, isWhole ? whole : vertex.position);
        vertex.color.a *= alpha_;
    }
    painter_.drawQuad(texture, quad);
}

}  // namespace gorvanth::engine
