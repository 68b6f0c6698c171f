/*
 * Interprets a sprite definition word by word. followSpriteRecipe reads a first picture into the
 * draft, then looks up one operation word at a time; the operation takes its own arguments from
 * the front of the same word list, so the order in which it reads them is the syntax of the
 * format. A picture in parentheses is a recipe of its own and is followed recursively, and a plain
 * name is fetched through the lookup. Operations that move the corner of the image must move the
 * draft's pivot too. finishSprite comes last and adds the automatic outline, clears the eraser
 * pixels and settles the pivot.
 */
#include "engine/sprites/sprite_recipes.h"

#include <algorithm>
#include <charconv>
#include <unordered_map>

#include "engine/sprites/sprite_painting.h"
#include "engine/sprites/sprite_script.h"

namespace gorvanth::engine {
namespace {

using namespace painting;

constexpr char kInk = 'K';
constexpr std::uint8_t kShadowAlpha = 90;
// Bounds each number a recipe may write, in both directions, which also keeps kCentred out of
// reach of a written coordinate.
constexpr int kLargestNumber = 4096;
/// Stands for a coordinate written `c`.
constexpr int kCentred = kLargestNumber + 1;

/// A recipe being followed: the words that are left, and the sprite so far.
struct Recipe {
    // A view of the caller's strings, which must outlive the recipe. Reading a word only shortens
    // the view, so words returned earlier stay valid.
    std::span<const std::string> words;
    const SpritePalette& palette;
    const SpriteDraftLookup& lookup;
    SpriteDraft draft;

    std::string_view word() {
        if (words.empty()) {
            throw SpriteSourceError("the definition ends too early");
        }
        const std::string_view first = words.front();
        words = words.subspan(1);
        return first;
    }

    Rgba color() { return palette.parse(word()); }

    // Reads one word such as `3,-4` that holds exactly Count numbers. With mayCentre, `c,-4` gives
    // kCentred and -4. Failures are collected in `valid` and thrown after the loop, so that the
    // message can quote the whole word.
    template <std::size_t Count>
    std::array<int, Count> numbers(bool mayCentre = false) {
        const std::string_view whole = word();
        std::string_view rest = whole;
        std::array<int, Count> values{};
        bool valid = std::ranges::count(whole, ',') == Count - 1;
        for (int& value : values) {
            const std::string_view digits = rest.substr(0, rest.find(','));
            // Drops the number and the comma after it; the last number has no comma, hence the
            // limit.
            rest.remove_prefix(std::min(rest.size(), digits.size() + 1));
            if (mayCentre && digits == "c") {
                value = kCentred;
                continue;
            }
            // The end is compared as well, because from_chars stops quietly at the first foreign
            // character and would take `12x` for 12.
            const auto [end, problem] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
            valid = valid && problem == std::errc{} && end == digits.data() + digits.size() &&
                    value >= -kLargestNumber && value <= kLargestNumber;
        }
        if (!valid) {
            throw SpriteSourceError("expected " + std::to_string(Count) + " number(s) at '" + std::string(whole) + "'");
        }
        return values;
    }

    int number() { return numbers<1>()[0]; }
    // Clamped because mixColors and the alpha operation would leave the range of a byte outside 0
    // to 100.
    int percent() { return std::clamp(number(), 0, 100); }

    /// Where the corner of `piece` goes on `canvas`; the middle unless the next word gives a place.
    std::array<int, 2> place(const SpriteImage& canvas, const SpriteImage& piece) {
        std::array<int, 2> at{kCentred, kCentred};
        // The place is optional, and a comma tells it from the next operation, which must stay
        // unread for the main loop.
        if (!words.empty() && words.front().find(',') != std::string::npos) {
            at = numbers<2>(true);
        }
        // A piece larger than the canvas gets a negative corner: 4 wide against 9 gives -5 / 2,
        // which is -2.
        return {at[0] == kCentred ? (canvas.width - piece.width) / 2 : at[0],
                at[1] == kCentred ? (canvas.height - piece.height) / 2 : at[1]};
    }

    // Reads the next picture: a grid in square brackets, a recipe in parentheses, a box or disc
    // with size and colour, or else the name of another sprite. The last is returned by value, so
    // operations change a copy and not the draft that the lookup owns.
    SpriteDraft picture() {
        const std::string_view first = word();
        if (first.starts_with('[')) {
            return {grid(first.substr(1, first.size() - 2), palette), {}, false};
        }
        if (first.starts_with('(')) {
            return followSpriteRecipe(splitSpriteWords(first.substr(1, first.size() - 2)), palette, lookup);
        }
        if (first == "box" || first == "disc") {
            const auto [width, height] = numbers<2>();
            return {first == "box" ? box(width, height, color()) : disc(width, height, color()), {}, false};
        }
        return lookup(first);
    }

    // Without a pivot there is nothing to move, since finishSprite takes the centre of the final
    // size.
    void shiftPivot(int x, int y) {
        if (draft.pivot) {
            draft.pivot->x += static_cast<float>(x);
            draft.pivot->y += static_cast<float>(y);
        }
    }
};

// The outline adds a pixel on the left and at the top, so the pivot moves by one both ways.
// Setting `bare` keeps finishSprite from drawing a second outline.
void addOutline(SpriteDraft& draft, Rgba color) {
    draft.image = outline(draft.image, color);
    draft.bare = true;
    if (draft.pivot) {
        draft.pivot = {draft.pivot->x + 1, draft.pivot->y + 1};
    }
}

void flipAcross(Recipe& r, SpriteImage& image) {
    image = flipX(image);
    // The pivot is mirrored along with the pixels: 3 in an image 16 wide becomes 13.
    if (r.draft.pivot) {
        r.draft.pivot->x = static_cast<float>(image.width) - r.draft.pivot->x;
    }
}

// The pixel at (x, y) becomes the new corner, so the pivot moves the opposite way. A negative x
// pads the left side and moves the pivot right.
void cropTo(Recipe& r, int x, int y, int width, int height) {
    r.draft.image = crop(r.draft.image, x, y, width, height);
    r.shiftPivot(-x, -y);
}

// Serves both `over` and `under`, where (x, y) is the other picture's corner on this image. For
// `under` the roles are swapped, so the offset changes sign. Either way this image moves only if
// the other one starts left of it or above it: x = -3 shifts the pivot by 3, x = 2 by nothing.
void stackPicture(Recipe& r, bool onTop) {
    SpriteImage& image = r.draft.image;
    const SpriteImage other = r.picture().image;
    const auto [x, y] = r.place(image, other);
    image = onTop ? stack(image, other, x, y) : stack(other, image, -x, -y);
    r.shiftPivot(std::max(0, -x), std::max(0, -y));
}

// The blank box only lends its size for centring. Cropping from (-x, -y) then puts the image's
// corner at (x, y) of the tile and cuts off what reaches outside it.
void placeOnTile(Recipe& r, SpriteImage& image) {
    const auto [x, y] = r.place(box(kSourcePixelsPerTile, kSourcePixelsPerTile), image);
    cropTo(r, -x, -y, kSourcePixelsPerTile, kSourcePixelsPerTile);
}

void roundCorners(Recipe&, SpriteImage& image) {
    for (const int y : {0, image.height - 1}) {
        image.at(0, y) = image.at(image.width - 1, y) = {};
    }
}

void changeHue(Recipe& r, SpriteImage& image) {
    const Rgba from = r.color();
    const Rgba to = r.color();
    image = recolor(std::move(image), [&](Rgba pixel) { return r.palette.changeRamp(pixel, from, to); });
}

void tint(Recipe& r, SpriteImage& image) {
    const Rgba by = r.color();
    // 255 leaves a channel as it is and 0 clears it; 200 times 128 gives 100.
    const auto times = [](int a, int b) { return static_cast<std::uint8_t>(a * b / 255); };
    image = recolor(std::move(image), [&](Rgba p) {
        return Rgba{times(p.r, by.r), times(p.g, by.g), times(p.b, by.b), times(p.a, by.a)};
    });
}

// The outline is added before the recolouring so that the shadow has the silhouette of the
// outlined sprite. `image` refers to the draft's own image, so it sees the outline that addOutline
// has just drawn.
void castShadow(Recipe& r, SpriteImage& image) {
    Rgba shadow = r.palette.color(kInk);
    if (!r.draft.bare) {
        addOutline(r.draft, shadow);
    }
    shadow.a = kShadowAlpha;
    image = recolor(std::move(image), [shadow](Rgba) { return shadow; });
}

/// `rR>bB` exchanges colours pair by pair; `r>#336699` and `rR>b` give them all one colour.
void swapColors(Recipe& r, std::string_view word) {
    const std::string_view from = word.substr(0, word.find('>'));
    const std::string_view to = word.substr(from.size() + 1);
    const bool single = to.size() == 1 || to.starts_with('#');
    if (!single && to.size() != from.size()) {
        throw SpriteSourceError("the two sides of '" + std::string(word) + "' differ in length");
    }
    // The pairs are looked up in full before any pixel changes, and a pixel is replaced once, so
    // `rR>Rr` really exchanges the two colours.
    std::vector<std::pair<Rgba, Rgba>> pairs;
    for (std::size_t i = 0; i < from.size(); ++i) {
        pairs.emplace_back(r.palette.color(from[i]), single ? r.palette.parse(to) : r.palette.color(to[i]));
    }
    r.draft.image = recolor(std::move(r.draft.image), [&](Rgba pixel) {
        const auto pair = std::ranges::find(pairs, pixel, &std::pair<Rgba, Rgba>::first);
        return pair == pairs.end() ? pixel : pair->second;
    });
}

using Operation = void (*)(Recipe&, SpriteImage&);

// clang-format off
const std::unordered_map<std::string_view, Operation> kOperations = {
    {"flipx", flipAcross},
    {"flipy", [](Recipe&, SpriteImage& image) { image = flipY(image); }},
    {"turn", [](Recipe&, SpriteImage& image) { image = turnClockwise(image); }},
    {"mirror", [](Recipe&, SpriteImage& image) { image = stack(image, flipX(image), image.width, 0); }},
    {"mirror1", [](Recipe&, SpriteImage& image) { image = stack(image, flipX(image), image.width - 1, 0); }},
    {"mirrory", [](Recipe&, SpriteImage& image) { image = stack(image, flipY(image), 0, image.height); }},
    {"scale", [](Recipe& r, SpriteImage& image) { image = enlarge(image, r.number()); }},
    {"round", roundCorners},
    {"at", placeOnTile},
    {"crop", [](Recipe& r, SpriteImage&) {
        const auto [x, y, width, height] = r.numbers<4>();
        cropTo(r, x, y, width, height);
    }},
    {"size", [](Recipe& r, SpriteImage& image) {
        const auto [width, height] = r.numbers<2>();
        // When the new size is larger the offsets are negative and pad the image: from 10 to 16
        // the crop starts at -3, and the pivot moves right by 3.
        cropTo(r, (image.width - width) / 2, (image.height - height) / 2, width, height);
    }},
    {"move", [](Recipe& r, SpriteImage& image) {
        const auto [x, y] = r.numbers<2>();
        // The size stays, so pixels pushed over an edge are lost and blanks come in behind them.
        // The pivot keeps its place while the picture moves under it.
        image = crop(image, -x, -y, image.width, image.height);
    }},
    {"roll", [](Recipe& r, SpriteImage& image) {
        const auto [x, y] = r.numbers<2>();
        // Unlike `move`, this wraps: what leaves on one side returns on the other, because the
        // image is repeated over its own size.
        image = repeat(image, x, y, image.width, image.height);
    }},
    {"tile", [](Recipe& r, SpriteImage& image) {
        const auto [width, height] = r.numbers<2>();
        image = repeat(image, 0, 0, width, height);
    }},
    {"pivot", [](Recipe& r, SpriteImage&) {
        const auto [x, y] = r.numbers<2>();
        // Given in pixels of the image as it is at this word; a later crop or outline moves it
        // along.
        r.draft.pivot = {static_cast<float>(x), static_cast<float>(y)};
    }},
    {"over", [](Recipe& r, SpriteImage&) { stackPicture(r, true); }},
    {"under", [](Recipe& r, SpriteImage&) { stackPicture(r, false); }},
    {"right", [](Recipe& r, SpriteImage& image) { image = stack(image, r.picture().image, image.width, 0); }},
    {"below", [](Recipe& r, SpriteImage& image) {
        const SpriteImage other = r.picture().image;
        image = stack(image, other, (image.width - other.width) / 2, image.height);
    }},
    {"paint", [](Recipe& r, SpriteImage& image) {
        const SpriteImage other = r.picture().image;
        const auto [x, y] = r.place(image, other);
        image = paint(std::move(image), other, x, y);
    }},
    {"mask", [](Recipe& r, SpriteImage& image) {
        const SpriteImage other = r.picture().image;
        const auto [x, y] = r.place(image, other);
        image = mask(std::move(image), other, x, y);
    }},
    {"rect", [](Recipe& r, SpriteImage& image) {
        const auto [x, y, width, height] = r.numbers<4>();
        image = stack(image, box(width, height, r.color()), x, y);
        // A rectangle that starts left of the image or above it makes the image grow there, as in
        // stackPicture.
        r.shiftPivot(std::max(0, -x), std::max(0, -y));
    }},
    {"line", [](Recipe& r, SpriteImage& image) {
        const auto [x0, y0, x1, y1] = r.numbers<4>();
        image = line(std::move(image), x0, y0, x1, y1, r.color());
    }},
    {"scatter", [](Recipe& r, SpriteImage& image) {
        const SpriteImage mark = r.picture().image;
        const auto [count, seed] = r.numbers<2>();
        image = scatter(std::move(image), mark, count, seed);
    }},
    {"hue", changeHue},
    {"tint", tint},
    {"grey", [](Recipe&, SpriteImage& image) { image = grey(std::move(image)); }},
    {"mix", [](Recipe& r, SpriteImage& image) {
        const Rgba toward = r.color();
        const int percent = r.percent();
        image = recolor(std::move(image), [&](Rgba pixel) { return mixColors(pixel, toward, percent); });
    }},
    {"alpha", [](Recipe& r, SpriteImage& image) {
        const int percent = r.percent();
        image = recolor(std::move(image), [percent](Rgba p) {
            // Scales the present alpha instead of setting it: 200 at 50 percent becomes 100.
            return Rgba{p.r, p.g, p.b, static_cast<std::uint8_t>(p.a * percent / 100)};
        });
    }},
    {"shade", [](Recipe& r, SpriteImage& image) { image = shade(image, r.palette); }},
    {"outline", [](Recipe& r, SpriteImage&) { addOutline(r.draft, r.color()); }},
    {"edge", [](Recipe& r, SpriteImage& image) {
        image = edge(image, r.color());
        // The rim is already drawn, so finishSprite must not put an outline around it.
        r.draft.bare = true;
    }},
    {"bare", [](Recipe& r, SpriteImage&) { r.draft.bare = true; }},
    {"shadow", castShadow},
    {"broken", [](Recipe&, SpriteImage& image) { image = broken(std::move(image)); }},
    {"shard", [](Recipe& r, SpriteImage& image) { r.draft = {shard(image, r.number()), {}, false}; }},
};
// clang-format on

}  // namespace

SpriteDraft followSpriteRecipe(std::span<const std::string> words, const SpritePalette& palette,
                               const SpriteDraftLookup& lookup) {
    Recipe recipe{words, palette, lookup, {}};
    // The first word is read as a picture, not as an operation; an empty recipe throws here.
    recipe.draft = recipe.picture();
    while (!recipe.words.empty()) {
        const std::string_view word = recipe.word();
        if (const auto operation = kOperations.find(word); operation != kOperations.end()) {
            operation->second(recipe, recipe.draft.image);
        } else if (word.find('>') != std::string_view::npos) {
            swapColors(recipe, word);
        } else {
            throw SpriteSourceError("unknown operation '" + std::string(word) + "'");
        }
    }
    return std::move(recipe.draft);
}

SpriteImage finishSprite(SpriteDraft draft, bool outlined, const SpritePalette& palette) {
    if (outlined && !draft.bare) {
        addOutline(draft, palette.color(kInk));
    }
    SpriteImage image = std::move(draft.image);
    // Erasers survive until now because drafts used inside other recipes still need them to cut
    // holes. In the finished sprite they become plain empty pixels.
    std::ranges::replace(image.pixels, kEraser, Rgba{});
    // Taken after the outline, so the centre fits the final size; a width of 17 gives 8.5.
    image.pivotX = draft.pivot ? draft.pivot->x : static_cast<float>(image.width) / 2;
    image.pivotY = draft.pivot ? draft.pivot->y : static_cast<float>(image.height) / 2;
    return image;
}

}  // namespace gorvanth::engine
