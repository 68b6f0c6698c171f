// The pixel operations behind the words of the sprite format. Each takes an image and returns the changed one; none
// of them keeps the pivot, which the loader tracks itself.
#pragma once

#include <string_view>

#include "engine/sprites/sprite_palette.h"

namespace gorvanth::engine::painting {

SpriteImage box(int width, int height, Rgba color = {});
SpriteImage disc(int width, int height, Rgba color);
/// Rows separated by blanks. A number repeats the symbol before it, and `*N` repeats the row.
SpriteImage grid(std::string_view rows, const SpritePalette& palette);

SpriteImage flipX(const SpriteImage& image);
SpriteImage flipY(const SpriteImage& image);
SpriteImage turnClockwise(const SpriteImage& image);
SpriteImage enlarge(const SpriteImage& image, int factor);
/// The rectangle may reach outside the image, which pads it.
SpriteImage crop(const SpriteImage& image, int x, int y, int width, int height);
/// Repeats the image over a rectangle, shifted by (x, y).
SpriteImage repeat(const SpriteImage& image, int x, int y, int width, int height);

/// Stacks `top` with its corner at (x, y) of `bottom`; the result grows to hold both.
SpriteImage stack(const SpriteImage& bottom, const SpriteImage& top, int x, int y);
/// Like `stack`, but only where `bottom` already has pixels.
SpriteImage paint(SpriteImage bottom, const SpriteImage& top, int x, int y);
/// Keeps only the pixels that `stencil`, placed at (x, y), covers.
SpriteImage mask(SpriteImage image, const SpriteImage& stencil, int x, int y);
SpriteImage line(SpriteImage image, int x0, int y0, int x1, int y1, Rgba color);
/// Paints `mark` at `count` places chosen by `seed`, each wholly inside the image.
SpriteImage scatter(SpriteImage image, const SpriteImage& mark, int count, int seed);

/// Colours the empty pixels that touch the shape, within the present size.
SpriteImage edge(const SpriteImage& image, Rgba color);
/// Grows the image by a pixel on each side and draws the edge there.
SpriteImage outline(const SpriteImage& image, Rgba color);
/// Light from the upper left: the shape's top rim one step lighter, its right and bottom rims one step darker.
SpriteImage shade(const SpriteImage& image, const SpritePalette& palette);
/// Light greys, for a sprite that is tinted while the game runs.
SpriteImage grey(SpriteImage image);
/// The image with its top torn off, cracked and scorched.
SpriteImage broken(SpriteImage image);
/// A small ragged piece of the image; each number gives another.
SpriteImage shard(const SpriteImage& image, int number);

/// Replaces each visible pixel by `change(pixel)`.
template <typename Change>
SpriteImage recolor(SpriteImage image, Change change) {
    for (Rgba& pixel : image.pixels) {
        if (pixel.a != 0) {
            pixel = change(pixel);
        }
    }
    return image;
}

}  // namespace gorvanth::engine::painting
