/*
 * Draws one rectangle of a canvas from a texture, a sprite, a theme frame or plain colour.
 * `Image::paint` settles which of them shows and in what colour, as the widget's state may swap
 * the sprite or tint it, and hands a `Picture` to `paintPicture`. That one draws it whole, clipped
 * to its filled part, or as a clockwise fan. Canvas y grows upwards while texel rows run down, so
 * the helpers that place corners turn the vertical axis over.
 */
#include "engine/ui/image.h"

#include "engine/render/sprite.h"
#include "engine/ui/brush.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widgets/selectable.h"

namespace gorvanth::engine {
namespace {

/// With no texture it is plain colour.
struct Picture {
    const Texture* texture = nullptr;
    Rect texels;
};

Picture pictureOf(const TextureRegion& region) {
    const Vec2 corner(region.area.x, region.area.y);
    return {region.texture, Rect::between(corner, corner + Vec2(region.area.width, region.area.height))};
}

// Takes the smaller of the two scales, so the whole picture shows, centred: 200 by 100 in an area
// of 100 by 100 covers 100 by 50.
Rect withAspectOf(Vec2 size, Rect area) {
    const Vec2 half = size * std::min(area.width / size.x, area.height / size.y) / 2;
    return Rect::between(area.center() - half, area.center() + half);
}

// Cuts the empty share off the side opposite to where the fill starts: an area 200 wide, filled
// 0.25 from the left, loses 150 on the right.
Rect filledPart(Rect area, FillFrom from, float amount) {
    const Vec2 empty = area.size() * (1 - amount);
    return Insets(from == FillFrom::Right ? empty.x : 0, from == FillFrom::Bottom ? empty.y : 0,
                  from == FillFrom::Left ? empty.x : 0, from == FillFrom::Top ? empty.y : 0)
        .inside(area);
}

void paintSliced(Brush& brush, const Picture& picture, Rect area, Insets slice, float pixelSize, Color color) {
    area = brush.snapped(area);
    const Vec2 margins = slice.total();
    // The margins shrink together once the area is too small for them, as opposite corners would
    // overlap otherwise: margins of 20 pixels in a width of 30 allow at most 1.5 units a pixel.
    const float unit = std::min({brush.crisp(pixelSize), margins.x > 0 ? area.width / margins.x : kInfinity,
                                 margins.y > 0 ? area.height / margins.y : kInfinity});
    const Rect& texels = picture.texels;
    const float xs[] = {area.x, area.x + slice.left * unit, area.max().x - slice.right * unit, area.max().x};
    const float us[] = {texels.x, texels.x + slice.left, texels.max().x - slice.right, texels.max().x};
    const float ys[] = {area.max().y, area.max().y - slice.top * unit, area.y + slice.bottom * unit, area.y};
    const float vs[] = {texels.y, texels.y + slice.top, texels.max().y - slice.bottom, texels.max().y};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            brush.draw(picture.texture, Rect::between({us[column], vs[row]}, {us[column + 1], vs[row + 1]}),
                       Rect::between({xs[column], ys[row + 1]}, {xs[column + 1], ys[row]}), color);
        }
    }
}

/// A fan of triangles, one for each eighth of the turn.
void paintClockwise(Brush& brush, const Picture& picture, Rect area, float amount, Color color) {
    area = brush.snapped(area);
    const auto vertexAt = [&](Vec2 direction) {
        const Vec2 half = direction / 2;
        return Vertex{area.center() + half * area.size(),
                      picture.texels.center() + Vec2(half.x, -half.y) * picture.texels.size(), color};
    };
    // Pushes the direction out to the edge of the square by making its longer part 1. Corners fall
    // on odd eighths of the turn, so the straight side between two steps stays on the rim.
    const auto rimAt = [&](float turn) {
        const Vec2 direction = Vec2::fromAngle(90 - turn * 360);
        return vertexAt(direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    constexpr float kEighth = 0.125F;
    for (float turn = 0; turn < amount; turn += kEighth) {
        const Vertex end = rimAt(std::min(turn + kEighth, amount));
        // The end given twice folds the quad into a triangle. For 0.3 the steps start at 0, 0.125
        // and 0.25, and the last ends at 0.3.
        brush.draw(picture.texture, {vertexAt({}), rimAt(turn), end, end});
    }
}

void paintPicture(Brush& brush, const Image& image, const Picture& picture, Rect area, Color color) {
    const bool sliced = picture.texture && image.slice.total() != Vec2();
    if (image.preserveAspect && picture.texture && !sliced) {
        area = withAspectOf(picture.texels.size(), area);
    }
    const auto paintWhole = [&] {
        if (sliced) {
            paintSliced(brush, picture, area, image.slice, image.pixelSize, color);
        } else {
            brush.draw(picture.texture, picture.texels, area, color, image.snapToPixels);
        }
    };
    if (image.fillAmount >= 1) {
        paintWhole();
    } else if (image.fillFrom == FillFrom::Clockwise) {
        paintClockwise(brush, picture, area, image.fillAmount, color);
    } else {
        brush.clipped(filledPart(area, image.fillFrom, image.fillAmount), paintWhole);
    }
}

}  // namespace

void Image::setNativeSize() {
    if (texture) {
        rectNode()->setSize(Vec2(texture->width(), texture->height()) * pixelSize);
    } else if (sprite) {
        rectNode()->setSize(sprite->pixelSize() * pixelSize);
    }
}

void Image::paint(Brush& brush, Rect area) const {
    // Written this way round, the test also turns away an amount that is not a number.
    if (!(fillAmount > 0) || !brush.reaches(area)) {
        return;
    }
    const Transition transition = widget ? widget->transition : Transition::None;
    const WidgetState state = transition == Transition::None ? WidgetState::Normal : widget->state();
    const Sprite* swapped = transition == Transition::SpriteSwap ? widget->sprites[state] : nullptr;
    const Sprite* shown = swapped ? swapped : sprite;
    const Color tinted = transition == Transition::Tint ? color * widget->colors[state] : color;
    if (texture) {
        paintPicture(brush, *this, pictureOf({texture.get(), {0, 0, texture->width(), texture->height()}}), area,
                     tinted);
    } else if (shown) {
        if (!shown->empty()) {
            paintPicture(brush, *this, pictureOf(shown->region()), area, tinted);
        }
    } else if (frame != FrameStyle::None) {
        // The frame gets the state and the untinted colour. Amounts above 1 are brought down
        // first, since `filledPart` would enlarge the area.
        theme::paintFrame(brush, filledPart(area, fillFrom, clamp01(fillAmount)), frame, state, color);
    } else {
        paintPicture(brush, *this, {}, area, tinted);
    }
}

}  // namespace gorvanth::engine
