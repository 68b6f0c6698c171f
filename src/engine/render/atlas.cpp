#include "engine/render/atlas.h"

#include <algorithm>

namespace gorvanth::engine {
namespace {

/// Wide pages of few rows: every sprite that the front end and a run of floors draw fits the first one with room to
/// spare, where a square page of this width stood nine tenths clear, on the device as in memory.
constexpr int kPageWidth = 2048;
constexpr int kPageHeight = 512;

/// The picture with its edge pixels repeated once all round, so that rounding never samples a neighbour.
std::vector<Rgba> withBorder(const SpriteImage& image) {
    std::vector<Rgba> pixels;
    for (int y = -1; y <= image.height; ++y) {
        for (int x = -1; x <= image.width; ++x) {
            pixels.push_back(image.get(std::clamp(x, 0, image.width - 1), std::clamp(y, 0, image.height - 1)));
        }
    }
    return pixels;
}

}  // namespace

TextureRegion Atlas::add(const SpriteImage& image) {
    const int width = image.width + 2;
    const int height = image.height + 2;
    if (!pages_.empty() && rowX_ + width > pages_.back().width()) {
        rowY_ += rowHeight_;
        rowX_ = rowHeight_ = 0;
    }
    if (pages_.empty() || width > pages_.back().width() ||
        rowY_ + height > pages_.back().height() - (pages_.back().whiteTexel ? kWhiteCornerSide : 0)) {
        pages_.emplace_back(std::max(kPageWidth, width), std::max(kPageHeight, height));
        // Seldom read here: for a screenshot's frame, or by a text's picture that shows one of the sprites.
        pages_.back().deviceMayKeepAlone = true;
        rowX_ = rowY_ = rowHeight_ = 0;
        // A picture as tall as a page has the page to itself.
        if (height + kWhiteCornerSide <= pages_.back().height()) {
            paintWhiteCorner(pages_.back());
        }
    }
    Texture& page = pages_.back();
    page.write({rowX_, rowY_, width, height}, withBorder(image));
    const TextureRegion region{&page, {rowX_ + 1, rowY_ + 1, image.width, image.height}};
    rowX_ += width;
    rowHeight_ = std::max(rowHeight_, height);
    return region;
}

std::size_t Atlas::pageBytes() const {
    std::size_t bytes = 0;
    for (const Texture& page : pages_) {
        bytes += page.heldBytes();
    }
    return bytes;
}

}  // namespace gorvanth::engine
