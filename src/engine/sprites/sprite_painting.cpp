/*
 * Makes small sprite images and derives new ones from old, working purely on pixels in memory.
 * Functions that compute an image pixel by pixel pass a callback to `generate`, while overlays go
 * through `draw` and `blend`, which also decide how the eraser colour behaves. New images come
 * from `box`, so its size limit and centred pivot reach everything built this way. Random-looking
 * effects take their numbers from a `Dice` with a fixed seed, which makes the number and order of
 * its calls part of the resulting art.
 */
#include "engine/sprites/sprite_painting.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace gorvanth::engine::painting {
namespace {

constexpr int kLargestSide = 2048;
constexpr Rgba kSoot{30, 24, 34, 255};

/// Art must not draw from the game's generator, and must come out the same at every start.
class Dice {
public:
    // The cast to unsigned makes the multiplication wrap instead of overflowing, so negative and
    // large seeds are valid too.
    explicit Dice(int seed) : state_(static_cast<std::uint32_t>(seed) * 2654435761u + 97u) {}

    // Answers 0 to `limit` - 1. A limit of zero or less counts as 1 and gives 0, but the state
    // still advances, so later numbers do not depend on the limits asked for.
    int below(int limit) {
        state_ = state_ * 1664525u + 1013904223u;
        const std::uint32_t mixed = (state_ ^ state_ >> 15) * 2246822519u;
        return static_cast<int>((mixed >> 12) % static_cast<std::uint32_t>(std::max(1, limit)));
    }

private:
    std::uint32_t state_;
};

// The result is separate from whatever image `pixelAt` reads, so a callback may look at
// neighbouring source pixels without meeting ones already changed. The source's pivot is not
// carried over: the result has the centred one from `box`.
template <typename PixelAt>
SpriteImage generate(int width, int height, PixelAt pixelAt) {
    SpriteImage result = box(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            result.at(x, y) = pixelAt(x, y);
        }
    }
    return result;
}

Rgba blend(Rgba bottom, Rgba top) {
    // An eraser over an empty pixel stays an eraser, so a layer can be put together first and
    // still cut a hole when it is drawn on something else. Over a filled pixel it is used up and
    // leaves the pixel empty.
    if (top == kEraser) {
        return bottom.a == 0 ? kEraser : Rgba{};
    }
    if (top.a == 0) {
        return bottom;
    }
    if (top.a == 255 || bottom.a == 0) {
        return top;
    }
    // Only a `top` with alpha 1 to 254 gets here, so `alpha` is never zero in the division. With
    // `top` at alpha 128 over an opaque pixel, `behind` is 127 and `alpha` 255; a channel of 0
    // under 200 becomes 200 * 128 / 255 = 100.
    const int behind = bottom.a * (255 - top.a) / 255;
    const int alpha = top.a + behind;
    const auto mix = [&](int b, int t) { return static_cast<std::uint8_t>((b * behind + t * top.a) / alpha); };
    return {mix(bottom.r, top.r), mix(bottom.g, top.g), mix(bottom.b, top.b), static_cast<std::uint8_t>(alpha)};
}

// The loop bounds clip `top` to the target, so it may lie partly or wholly outside. With
// `onlyOnShape`, empty target pixels are skipped and the silhouette cannot grow.
void draw(SpriteImage& target, const SpriteImage& top, int left, int upper, bool onlyOnShape) {
    for (int y = std::max(0, upper); y < std::min(target.height, upper + top.height); ++y) {
        for (int x = std::max(0, left); x < std::min(target.width, left + top.width); ++x) {
            Rgba& pixel = target.at(x, y);
            if (!onlyOnShape || pixel.a != 0) {
                pixel = blend(pixel, top.get(x - left, y - upper));
            }
        }
    }
}

/// Takes the number at the front of `text`, or answers 1 when there is none.
std::size_t takeCount(std::string_view& text) {
    std::size_t count = 1;
    // Without digits `from_chars` leaves `count` at 1 and its pointer at the start, so nothing is
    // taken from the text. An explicit 0 is accepted and repeats nothing.
    const char* end = std::from_chars(text.data(), text.data() + text.size(), count).ptr;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    if (count > kLargestSide) {
        throw SpriteSourceError("a repeat count is too large");
    }
    return count;
}

// The weights add up to 10, so the answer stays within 0 to 255 and can index the table in `grey`.
int brightness(Rgba pixel) {
    return (pixel.r * 3 + pixel.g * 5 + pixel.b * 2) / 10;
}

}  // namespace

SpriteImage box(int width, int height, Rgba color) {
    // The upper limit also keeps `width * height` within an int: at most 2048 * 2048 = 4194304.
    if (width < 1 || height < 1 || width > kLargestSide || height > kLargestSide) {
        throw SpriteSourceError("impossible size " + std::to_string(width) + "," + std::to_string(height));
    }
    return {.width = width,
            .height = height,
            .pivotX = static_cast<float>(width) / 2,
            .pivotY = static_cast<float>(height) / 2,
            .pixels = std::vector<Rgba>(static_cast<std::size_t>(width * height), color)};
}

SpriteImage disc(int width, int height, Rgba color) {
    return generate(width, height, [&](int x, int y) {
        // Measures from pixel centres, scaled so that the rim is at 1. In a 4 by 4 disc the
        // columns lie at -0.75, -0.25, 0.25 and 0.75; a corner gives 1.125 and stays empty, its
        // neighbour gives 0.625 and is filled.
        const float across = static_cast<float>(2 * x + 1 - width) / static_cast<float>(width);
        const float down = static_cast<float>(2 * y + 1 - height) / static_cast<float>(height);
        return across * across + down * down <= 1 ? color : Rgba{};
    });
}

// A symbol may carry a repeat count, and `*` with a count ends the row and repeats it: "a3b*2"
// gives two rows of aaab. The `*` must follow its row directly, because white space has already
// ended the row and an empty row is ignored. Shorter rows keep the default colour of `box` on
// their right, and empty text gives a 1 by 1 image.
SpriteImage grid(std::string_view rows, const SpritePalette& palette) {
    std::vector<std::vector<Rgba>> lines;
    std::vector<Rgba> row;
    std::size_t width = 1;
    const auto endRow = [&](std::size_t times) {
        if (!row.empty()) {
            width = std::max(width, row.size());
            lines.insert(lines.end(), times, row);
            row.clear();
        }
    };
    while (!rows.empty()) {
        const char symbol = rows.front();
        rows.remove_prefix(1);
        if (std::isspace(static_cast<unsigned char>(symbol)) != 0) {
            endRow(1);
        } else if (symbol == '*') {
            endRow(takeCount(rows));
        } else {
            row.insert(row.end(), takeCount(rows), palette.color(symbol));
        }
    }
    endRow(1);
    SpriteImage result = box(static_cast<int>(width), std::max(1, static_cast<int>(lines.size())));
    for (std::size_t y = 0; y < lines.size(); ++y) {
        std::ranges::copy(lines[y], &result.at(0, static_cast<int>(y)));
    }
    return result;
}

SpriteImage flipX(const SpriteImage& image) {
    return generate(image.width, image.height, [&](int x, int y) { return image.get(image.width - 1 - x, y); });
}

SpriteImage flipY(const SpriteImage& image) {
    return generate(image.width, image.height, [&](int x, int y) { return image.get(x, image.height - 1 - y); });
}

// The sides swap, and the source's top left pixel lands at the top right.
SpriteImage turnClockwise(const SpriteImage& image) {
    return generate(image.height, image.width, [&](int x, int y) { return image.get(y, image.height - 1 - x); });
}

// A factor of zero or less makes `box` throw before any pixel is asked for, so the divisions never
// see a zero.
SpriteImage enlarge(const SpriteImage& image, int factor) {
    return generate(image.width * factor, image.height * factor,
                    [&](int x, int y) { return image.get(x / factor, y / factor); });
}

// The rectangle may reach outside the image, with negative `x` and `y` too; `stack` and `outline`
// use this to gain room around the art.
SpriteImage crop(const SpriteImage& image, int x, int y, int width, int height) {
    return generate(width, height, [&](int column, int row) { return image.get(x + column, y + row); });
}

SpriteImage repeat(const SpriteImage& image, int x, int y, int width, int height) {
    // `%` keeps the sign of a negative value, hence the second round: -1 with size 4 gives -1,
    // then 3.
    const auto wrap = [](int value, int size) { return (value % size + size) % size; };
    return generate(width, height, [&](int column, int row) {
        return image.get(wrap(column - x, image.width), wrap(row - y, image.height));
    });
}

SpriteImage stack(const SpriteImage& bottom, const SpriteImage& top, int x, int y) {
    // The canvas grows to hold both images. A top 3 wide at x = -2 over a bottom 4 wide gives
    // `left` = -2 and a width of 6, with the top at column 0 and the bottom from column 2.
    const int left = std::min(0, x);
    const int upper = std::min(0, y);
    SpriteImage result = crop(bottom, left, upper, std::max(bottom.width, x + top.width) - left,
                              std::max(bottom.height, y + top.height) - upper);
    draw(result, top, x - left, y - upper, false);
    return result;
}

SpriteImage paint(SpriteImage bottom, const SpriteImage& top, int x, int y) {
    draw(bottom, top, x, y, true);
    return bottom;
}

SpriteImage mask(SpriteImage image, const SpriteImage& stencil, int x, int y) {
    return generate(image.width, image.height, [&](int column, int row) {
        return stencil.get(column - x, row - y).a != 0 ? image.at(column, row) : Rgba{};
    });
}

SpriteImage line(SpriteImage image, int x0, int y0, int x1, int y1, Rgba color) {
    // One step per pixel of the longer axis leaves no gaps, and the minimum of 1 keeps `along`
    // from dividing by zero when both ends are the same point.
    const int steps = std::max({std::abs(x1 - x0), std::abs(y1 - y0), 1});
    const auto along = [steps](int from, int to, int step) {
        // Adding `steps` before dividing by twice as much rounds to the nearest pixel: from 0 to 2
        // in 4 steps gives 0, 1, 1, 2, 2.
        return (2 * (from * (steps - step) + to * step) + steps) / (2 * steps);
    };
    for (int step = 0; step <= steps; ++step) {
        const int x = along(x0, x1, step);
        const int y = along(y0, y1, step);
        if (image.contains(x, y)) {
            image.at(x, y) = blend(image.at(x, y), color);
        }
    }
    return image;
}

SpriteImage scatter(SpriteImage image, const SpriteImage& mark, int count, int seed) {
    Dice dice(seed);
    for (int i = 0; i < count; ++i) {
        // Each mark uses two numbers, x before y, so a higher `count` adds marks and leaves the
        // earlier ones where they were.
        const int x = dice.below(image.width - mark.width + 1);
        const int y = dice.below(image.height - mark.height + 1);
        draw(image, mark, x, y, true);
    }
    return image;
}

SpriteImage edge(const SpriteImage& image, Rgba color) {
    const auto solid = [&](int x, int y) { return image.get(x, y).a > 127; };
    return generate(image.width, image.height, [&](int x, int y) {
        const Rgba pixel = image.get(x, y);
        // Only fully empty pixels take the colour, and only beside a pixel of alpha above 127.
        // Diagonal neighbours do not count, so corners stay open.
        const bool touches = pixel.a == 0 && (solid(x - 1, y) || solid(x + 1, y) || solid(x, y - 1) || solid(x, y + 1));
        return touches ? color : pixel;
    });
}

SpriteImage outline(const SpriteImage& image, Rgba color) {
    return edge(crop(image, -1, -1, image.width + 2, image.height + 2), color);
}

SpriteImage shade(const SpriteImage& image, const SpritePalette& palette) {
    const auto empty = [&](int x, int y) { return image.get(x, y).a == 0; };
    return generate(image.width, image.height, [&](int x, int y) {
        const Rgba pixel = image.get(x, y);
        if (pixel.a == 0) {
            return pixel;
        }
        const bool lit = empty(x, y - 1);
        const bool shaded = empty(x + 1, y) || empty(x, y + 1);
        // A pixel that is both lit and shaded, as on a strip one pixel high, keeps its colour just
        // like one inside the shape.
        return lit == shaded ? pixel : palette.step(pixel, lit ? 1 : -1);
    });
}

SpriteImage grey(SpriteImage image) {
    // The most used brightness becomes the light grey that takes a tint best, and the others keep their distance.
    constexpr int kMainGrey = 190;
    constexpr int kInkBrightness = 32;
    std::array<int, 256> uses{};
    for (const Rgba pixel : image.pixels) {
        if (pixel.a != 0 && brightness(pixel) > kInkBrightness) {
            ++uses[static_cast<std::size_t>(brightness(pixel))];
        }
    }
    // On a tie the darkest brightness wins, as `max_element` answers the first.
    const int main = static_cast<int>(std::ranges::max_element(uses) - uses.begin());
    return recolor(std::move(image), [main](Rgba pixel) {
        const int own = brightness(pixel);
        if (own <= kInkBrightness) {
            return pixel;
        }
        // With `main` at 120, a brightness of 120 becomes 190, 100 becomes 170, and 200 would be
        // 270 but stops at 255.
        const auto level = static_cast<std::uint8_t>(std::clamp(kMainGrey + own - main, 80, 255));
        return Rgba{level, level, level, pixel.a};
    });
}

SpriteImage broken(SpriteImage image) {
    Dice dice(image.width * 31 + image.height);
    int tear = image.height / 3;
    for (int x = 0; x < image.width; ++x) {
        // The torn edge moves by at most 2 pixels per column. At height 24 it starts from 8 and
        // stays between 4 and 12.
        tear = std::clamp(tear + dice.below(5) - 2, image.height / 6, image.height / 2);
        for (int y = 0; y < tear; ++y) {
            image.at(x, y) = {};
        }
    }
    const SpriteImage soot = box(1, 1, kSoot);
    for (int crack = 1; crack <= 2; ++crack) {
        int x = image.width * crack / 3;
        // The cracks run down to 3/5 and 4/5 of the height. They start in the torn part, where
        // `draw` skips the empty pixels, and may wander off the sides, where it clips them.
        for (int y = 0; y < image.height * (2 + crack) / 5; ++y) {
            draw(image, soot, x, y, true);
            x += dice.below(3) - 1;
        }
    }
    return recolor(std::move(image), [](Rgba pixel) { return mixColors(pixel, kSoot, 30); });
}

SpriteImage shard(const SpriteImage& image, int number) {
    constexpr int kTries = 8;
    Dice dice(number);
    const int width = 3 + dice.below(3);
    const int height = 3 + dice.below(2);
    const auto filled = [](const SpriteImage& piece) {
        return std::ranges::count_if(piece.pixels, [](Rgba pixel) { return pixel.a != 0; });
    };
    SpriteImage best = box(width, height);
    for (int attempt = 0; attempt < kTries; ++attempt) {
        const int x = dice.below(image.width - width + 1);
        const int y = dice.below(image.height - height + 1);
        SpriteImage piece = crop(image, x, y, width, height);
        // Keeps the fullest of the tries, and the earliest of equals, so that a shard is not cut
        // mainly from empty space.
        if (filled(piece) > filled(best)) {
            best = std::move(piece);
        }
    }
    // Two opposite corners go, then one more pixel beside the top left corner for even numbers or
    // beside the bottom right for odd ones. Together with the flip for multiples of 3, this varies
    // the outline between neighbouring numbers.
    best.at(0, 0) = best.at(width - 1, height - 1) = {};
    best.at(number % 2 == 0 ? 1 : width - 2, number % 2 == 0 ? 0 : height - 1) = {};
    return number % 3 == 0 ? flipX(best) : best;
}

}  // namespace gorvanth::engine::painting
