/*
 * Flattens a run of pixel-exact quads into one bitmap, stores it on a shared page texture and
 * draws it again as a single quad. `keep` checks the quads, blends them in memory, takes a slot in
 * the pages and writes the pixels there; `draw` then shows that slot. The whole program shares one
 * set of pages, and a slot in use points back to its owner, so that a sweep can make idle owners
 * give up their room. The sweep runs from `keep` of whichever picture comes next, so a kept
 * picture can turn empty without a call from its user.
 */
#include "engine/render/kept_picture.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>
#include <vector>

#include "engine/scene/time.h"

namespace gorvanth::engine {
namespace {

// Also the widest picture that can be kept, since a picture lies whole on one shelf.
constexpr int kPageSide = 1024;
// Once these are full, `keep` returns false; it pushes out no picture that is still in use.
constexpr int kMostPages = 6;
/// Pictures lie on shelves whose heights are a multiple of this.
constexpr int kShelfStep = 8;
// In pixels, before the height is rounded up to that of a shelf.
constexpr int kTallest = 256;
/// A picture that has not been drawn for this many frames is let go.
constexpr int kUnusedFrames = 600;
constexpr int kFramesBetweenSweeps = 120;
/// Corners and texels this close to whole pixels count as whole.
constexpr float kWhole = 1e-3f;

/// Shelves of pictures on a few pages. The lowest rows of each page hold its white corner.
class PicturePages {
public:
    // One picture's place. A slot with a null owner is free, and its index waits in `freeSlots_`
    // for the next `take`.
    struct Slot {
        KeptPicture* owner = nullptr;
        int shelf = -1;
        int x = 0;
        int width = 0;
        int height = 0;
        int lastDrawn = 0;
    };

    // Finds room and records whose it is. The result is an index into `slots_` that holds until
    // `giveBack`; it is empty when no page has room.
    std::optional<int> take(KeptPicture& owner, int width, int height) {
        // Rounded up so that pictures of nearly the same height can share a shelf: 13 becomes (13
        // + 7) / 8 * 8 = 16, and 16 stays 16.
        const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
        const std::optional<std::pair<int, int>> found = room(width, shelfHeight);
        if (!found) {
            return std::nullopt;
        }
        int slot = static_cast<int>(slots_.size());
        if (!freeSlots_.empty()) {
            slot = freeSlots_.back();
            freeSlots_.pop_back();
        } else {
            slots_.emplace_back();
        }
        // A new picture counts as drawn in this frame, or the next sweep could drop it before its
        // first draw.
        slots_[slot] = {&owner, found->first, found->second, width, height, Time::frameCount()};
        return slot;
    }

    void giveBack(int slot) {
        Slot& given = slots_[slot];
        Shelf& shelf = shelves_[given.shelf];
        shelf.gaps.push_back({given.x, given.width});
        // Gaps at the end of the shelf make room there again.
        for (bool shrunk = true; shrunk;) {
            // One round can uncover the next. With 100 used and a gap of 20 at 60, giving back the
            // 20 at 80 moves `used` to 80 and then to 60. Neighbouring gaps further in are not
            // joined.
            const auto last =
                std::ranges::find_if(shelf.gaps, [&](const Gap& gap) { return gap.x + gap.width == shelf.used; });
            shrunk = last != shelf.gaps.end();
            if (shrunk) {
                shelf.used = last->x;
                shelf.gaps.erase(last);
            }
        }
        given = {};
        freeSlots_.push_back(slot);
    }

    Texture& page(int slot) { return pages_[shelves_[slots_[slot].shelf].page]; }

    /// On its page.
    PixelRect area(int slot) const {
        const Slot& kept = slots_[slot];
        return {kept.x, shelves_[kept.shelf].y, kept.width, kept.height};
    }

    void drawn(int slot) { slots_[slot].lastDrawn = Time::frameCount(); }

    void forgetUnused() {
        const int now = Time::frameCount();
        // `keep` may run many times in a frame, so the walk over the slots is limited to one in
        // 120 frames.
        if (now - lastSweep_ < kFramesBetweenSweeps) {
            return;
        }
        lastSweep_ = now;
        // `forget` comes back into `giveBack`, which clears the entry in `slots_`, so the loop
        // walks a copy.
        for (const Slot& slot : std::vector(slots_)) {
            if (slot.owner != nullptr && now - slot.lastDrawn > kUnusedFrames) {
                slot.owner->forget();
            }
        }
    }

private:
    // A free stretch left of the shelf's `used` mark, where a picture was given back.
    struct Gap {
        int x;
        int width;
    };
    struct Shelf {
        int page;
        int y;
        int height;
        /// From the left.
        int used = 0;
        std::vector<Gap> gaps;
    };

    /// The shelf and the place on it.
    std::optional<std::pair<int, int>> room(int width, int shelfHeight) {
        // Tries the shelves of exactly this height, first their gaps and then their free end,
        // before a new shelf is opened.
        for (int index = 0; index < std::ssize(shelves_); ++index) {
            Shelf& shelf = shelves_[index];
            if (shelf.height != shelfHeight) {
                continue;
            }
            if (const auto gap = std::ranges::find_if(shelf.gaps, [&](const Gap& gap) { return gap.width >= width; });
                gap != shelf.gaps.end()) {
                const int x = gap->x;
                // The picture takes the left end of the gap: 12 pixels out of a gap of 30 at 40
                // leave a gap of 18 at 52.
                gap->x += width;
                gap->width -= width;
                if (gap->width == 0) {
                    shelf.gaps.erase(gap);
                }
                return std::pair{index, x};
            }
            if (shelf.used + width <= kPageSide) {
                shelf.used += width;
                return std::pair{index, shelf.used - width};
            }
        }
        // Shelves are not taken away again, so a page's top only moves down, and a shelf keeps its
        // height even when it is empty.
        const auto page = std::ranges::find_if(pageTops_, [&](int top) { return top + shelfHeight <= usableHeight(); });
        if (page == pageTops_.end() && std::ssize(pages_) == kMostPages) {
            return std::nullopt;
        }
        // Worked out before the `push_back` below, which would invalidate the iterator. When no
        // page had room, this is already the index of the page about to be added.
        int pageIndex = static_cast<int>(page - pageTops_.begin());
        if (page == pageTops_.end()) {
            // Read here only to make the screenshot's frame.
            pages_.emplace_back(kPageSide, kPageSide).deviceMayKeepAlone = true;
            paintWhiteCorner(pages_.back());
            pageTops_.push_back(0);
        }
        // The shelf starts out with this picture on it, hence `width` as its used part and 0 as
        // the place returned.
        shelves_.push_back({pageIndex, pageTops_[pageIndex], shelfHeight, width, {}});
        pageTops_[pageIndex] += shelfHeight;
        return std::pair{static_cast<int>(shelves_.size()) - 1, 0};
    }

    // Shelves fill a page from row 0 downward and must stop here, or a picture would overwrite the
    // white corner.
    static constexpr int usableHeight() { return kPageSide - kWhiteCornerSide; }

    // A deque leaves its elements where they are as it grows, so references to earlier pages hold
    // when another is added.
    std::deque<Texture> pages_;
    /// For each page, the top of the room below its shelves.
    std::vector<int> pageTops_;
    std::vector<Shelf> shelves_;
    std::vector<Slot> slots_;
    std::vector<int> freeSlots_;
    int lastSweep_ = 0;
};

/// Kept to the end of the program, since the last pictures may go after everything else.
PicturePages& picturePages() {
    static PicturePages& pages = *new PicturePages;
    return pages;
}

// 2.9995 counts as whole and 2.99 does not.
bool isWhole(float value) {
    return std::abs(value - std::round(value)) < kWhole;
}

/// A quad that shows its picture pixel for pixel, upright, in one colour, as a rectangle of the screen and one of its
/// texture.
struct PlainQuad {
    PixelRect screen;
    /// The texel under the top left pixel.
    Vec2i texel;
    Rgba color;
};

// Empty when the quad is not of that kind. Corners run bottom left, bottom right, top right, top
// left, and y grows downward, so the bottom has the larger y.
std::optional<PlainQuad> plainQuadOf(const PaintedQuad& quad) {
    const auto& [bottomLeft, bottomRight, topRight, topLeft] = quad.corners;
    const bool upright = bottomLeft.x == topLeft.x && bottomRight.x == topRight.x && bottomLeft.y == bottomRight.y &&
                         topLeft.y == topRight.y && bottomRight.x > bottomLeft.x && bottomLeft.y > topLeft.y;
    const bool oneColor =
        std::ranges::all_of(quad.corners, [&](const DeviceVertex& corner) { return corner.color == bottomLeft.color; });
    if (quad.blend != Blend::Alpha || !upright || !oneColor || !isWhole(topLeft.x) || !isWhole(topLeft.y) ||
        !isWhole(bottomRight.x) || !isWhole(bottomRight.y)) {
        return std::nullopt;
    }
    const PixelRect screen{roundToInt(topLeft.x), roundToInt(topLeft.y), roundToInt(bottomRight.x - topLeft.x),
                           roundToInt(bottomRight.y - topLeft.y)};
    if (quad.texture == nullptr) {
        // Without a texture there are no texels to match; `keep` uses white for them, which leaves
        // the quad's own colour.
        return PlainQuad{screen, {}, bottomLeft.color};
    }
    const auto width = static_cast<float>(quad.texture->width());
    const auto height = static_cast<float>(quad.texture->height());
    const bool textureUpright = bottomLeft.u == topLeft.u && bottomRight.u == topRight.u &&
                                bottomLeft.v == bottomRight.v && topLeft.v == topRight.v;
    const float texelLeft = topLeft.u * width;
    const float texelTop = topLeft.v * height;
    // The quad must span as many texels as pixels. With u from 0.25 to 0.5 on a texture 64 wide
    // that is 16 texels, so it must be 16 pixels wide. A mirrored picture has a negative span and
    // fails here too.
    if (!textureUpright || !isWhole(texelLeft) || !isWhole(texelTop) ||
        std::abs((bottomRight.u - topLeft.u) * width - static_cast<float>(screen.width)) > kWhole ||
        std::abs((bottomRight.v - topLeft.v) * height - static_cast<float>(screen.height)) > kWhole) {
        return std::nullopt;
    }
    return PlainQuad{screen, {roundToInt(texelLeft), roundToInt(texelTop)}, bottomLeft.color};
}

/// Channels from 0 to 1, with straight alpha.
struct Mixed {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;
};

/// Laid over as alpha blending lays a colour over a picture, so that the picture then drawn over anything looks as
/// the quads drawn one by one would.
void layOver(Mixed& under, Rgba color, Rgba texel) {
    const auto share = [](std::uint8_t a, std::uint8_t b) {
        return static_cast<float>(a) * static_cast<float>(b) / (255.0f * 255.0f);
    };
    const float topAlpha = share(color.a, texel.a);
    // This also keeps the division by `alpha` from being zero by zero where nothing has been drawn
    // yet.
    if (topAlpha <= 0) {
        return;
    }
    // What shows through of the layer below. White at alpha 0.5 over a 0.2 grey at alpha 0.5 gives
    // a share of 0.25, an alpha of 0.75 and a channel of (1 * 0.5 + 0.2 * 0.25) / 0.75, about
    // 0.73.
    const float underShare = under.a * (1 - topAlpha);
    const float alpha = topAlpha + underShare;
    const auto channel = [&](std::uint8_t top, std::uint8_t topTexel, float lower) {
        return (share(top, topTexel) * topAlpha + lower * underShare) / alpha;
    };
    under = {channel(color.r, texel.r, under.r), channel(color.g, texel.g, under.g), channel(color.b, texel.b, under.b),
             alpha};
}

// Rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128.
std::uint8_t toByte(float channel) {
    return static_cast<std::uint8_t>(std::clamp(channel * 255 + 0.5f, 0.0f, 255.0f));
}

}  // namespace

KeptPicture::~KeptPicture() {
    // The slot points to this object, and a later sweep would follow that pointer.
    forget();
}

void KeptPicture::forget() {
    if (slot_ >= 0) {
        picturePages().giveBack(slot_);
        slot_ = -1;
    }
}

bool KeptPicture::keep(std::span<const PaintedQuad> quads) {
    // The old picture goes first, so a failure below leaves this one empty, and its room can serve
    // the new one.
    forget();
    picturePages().forgetUnused();
    std::vector<PlainQuad> plain;
    plain.reserve(quads.size());
    int left = std::numeric_limits<int>::max();
    int top = std::numeric_limits<int>::max();
    int right = std::numeric_limits<int>::min();
    int bottom = std::numeric_limits<int>::min();
    for (const PaintedQuad& quad : quads) {
        const std::optional<PlainQuad> found = plainQuadOf(quad);
        if (!found) {
            return false;
        }
        plain.push_back(*found);
        left = std::min(left, found->screen.x);
        top = std::min(top, found->screen.y);
        right = std::max(right, found->screen.x + found->screen.width);
        bottom = std::max(bottom, found->screen.y + found->screen.height);
    }
    // The test for no quads must come first, since `right - left` would then overflow an int.
    if (plain.empty() || right - left > kPageSide || bottom - top > kTallest) {
        return false;
    }
    place_ = {left, top, right - left, bottom - top};
    std::vector<Mixed> mixed(static_cast<std::size_t>(place_.width) * place_.height);
    for (std::size_t index = 0; index < plain.size(); ++index) {
        const PlainQuad& quad = plain[index];
        // `plain` has one entry for each of `quads`, in the same order, so one index serves both.
        const Texture* texture = quads[index].texture;
        for (int y = 0; y < quad.screen.height; ++y) {
            for (int x = 0; x < quad.screen.width; ++x) {
                const Rgba texel =
                    texture != nullptr ? texture->pixel(quad.texel.x + x, quad.texel.y + y) : Rgba{255, 255, 255, 255};
                // Positions are relative to the picture's top left corner: with its left at 10,
                // pixel 2 of a quad at x 14 falls in column 14 - 10 + 2 = 6.
                const int row = quad.screen.y - place_.y + y;
                layOver(mixed[static_cast<std::size_t>(row) * place_.width + quad.screen.x - place_.x + x], quad.color,
                        texel);
            }
        }
    }
    // Room is taken only after the checks have passed, so none of the earlier returns has a slot
    // to give back.
    const std::optional<int> slot = picturePages().take(*this, place_.width, place_.height);
    if (!slot) {
        return false;
    }
    slot_ = *slot;
    std::vector<Rgba> pixels;
    pixels.reserve(mixed.size());
    for (const Mixed& pixel : mixed) {
        pixels.push_back({toByte(pixel.r), toByte(pixel.g), toByte(pixel.b), toByte(pixel.a)});
    }
    picturePages().page(slot_).write(picturePages().area(slot_), pixels);
    return true;
}

void KeptPicture::draw(Painter& painter, Vec2i shift) {
    if (slot_ < 0) {
        return;
    }
    // Marks the slot as used in this frame, which holds off the sweep.
    picturePages().drawn(slot_);
    const Texture& page = picturePages().page(slot_);
    const PixelRect texels = picturePages().area(slot_);
    const auto across = static_cast<float>(page.width());
    const auto down = static_cast<float>(page.height());
    const auto corner = [&](int x, int y) {
        // White, because the quads' colours are already in the pixels. Screen and page rectangles
        // have the same size, so one texel falls on one pixel as long as the shift is whole.
        return DeviceVertex{static_cast<float>(place_.x + shift.x + x),
                            static_cast<float>(place_.y + shift.y + y),
                            {255, 255, 255, 255},
                            static_cast<float>(texels.x + x) / across,
                            static_cast<float>(texels.y + y) / down};
    };
    painter.drawPainted(
        {&page,
         Blend::Alpha,
         {corner(0, place_.height), corner(place_.width, place_.height), corner(place_.width, 0), corner(0, 0)}});
}

}  // namespace gorvanth::engine
