#include "engine/render/tile_blocks.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/time.h"

namespace gorvanth::engine {
namespace {

/// A picture that has not been drawn for this many frames is let go.
constexpr int kUnusedFrames = 600;
constexpr int kFramesBetweenSweeps = 120;
constexpr int kPicturePixels = TileBlocks::kSide * kTileCellPixels;

/// Each picture on a page keeps its edge pixels repeated once all round, so that where a quad's edge samples at the
/// very edge of a picture it meets the picture's own pixels, whatever lies beside it on the page.
constexpr int kPlacePixels = kPicturePixels + 2;

/// Pages that hold the pictures of blocks side by side, so that the blocks of every map can share one batch. Their
/// white corner lies in the margin that the places leave at the bottom right.
class BlockPages {
public:
    /// A hundred and five places a page: a floor in one view fills one or two, and more views or maps take more.
    static constexpr int kPageWidth = 2048;
    static constexpr int kPageHeight = 1024;
    static constexpr int kAcross = kPageWidth / kPlacePixels;
    static constexpr int kPerPage = kAcross * (kPageHeight / kPlacePixels);
    static_assert(kAcross * kPlacePixels <= kPageWidth - kWhiteCornerSide ||
                      kPageHeight / kPlacePixels * kPlacePixels <= kPageHeight - kWhiteCornerSide,
                  "the white corner lies beside the places");

    /// From the page asked for while it has room, so that the blocks of one map keep together.
    int take(int preferredPage) {
        int page =
            preferredPage >= 0 && preferredPage < std::ssize(free_) && !free_[preferredPage].empty()
                ? preferredPage
                : static_cast<int>(
                      std::ranges::find_if(free_, [](const auto& slots) { return !slots.empty(); }) - free_.begin());
        if (page == std::ssize(free_)) {
            // Read here only to make the screenshot's frame.
            pages_.emplace_back(kPageWidth, kPageHeight).deviceMayKeepAlone = true;
            paintWhiteCorner(pages_.back());
            std::vector<int>& slots = free_.emplace_back();
            for (int slot = (page + 1) * kPerPage - 1; slot >= page * kPerPage; --slot) {
                slots.push_back(slot);
            }
        }
        const int slot = free_[page].back();
        free_[page].pop_back();
        return slot;
    }

    void giveBack(int slot) { free_[slot / kPerPage].push_back(slot); }

    int inUse() const {
        int used = 0;
        for (const std::vector<int>& slots : free_) {
            used += kPerPage - static_cast<int>(slots.size());
        }
        return used;
    }

    Texture& page(int slot) { return pages_[slot / kPerPage]; }

    std::size_t bytes() const {
        std::size_t total = 0;
        for (const Texture& page : pages_) {
            total += page.heldBytes();
        }
        return total;
    }

    /// The picture's own pixels, within its border.
    PixelRect area(int slot) const {
        const int place = slot % kPerPage;
        return {place % kAcross * kPlacePixels + 1, place / kAcross * kPlacePixels + 1, kPicturePixels, kPicturePixels};
    }

    /// Lays a picture of `kPicturePixels` square, row after row from the top, with its border.
    void write(int slot, const std::vector<Rgba>& picture) {
        std::vector<Rgba> bordered;
        bordered.reserve(static_cast<std::size_t>(kPlacePixels) * kPlacePixels);
        for (int y = -1; y <= kPicturePixels; ++y) {
            const auto row = static_cast<std::size_t>(std::clamp(y, 0, kPicturePixels - 1)) * kPicturePixels;
            bordered.push_back(picture[row]);
            bordered.insert(bordered.end(), picture.begin() + static_cast<std::ptrdiff_t>(row),
                            picture.begin() + static_cast<std::ptrdiff_t>(row + kPicturePixels));
            bordered.push_back(picture[row + kPicturePixels - 1]);
        }
        const PixelRect inner = area(slot);
        page(slot).write({inner.x - 1, inner.y - 1, kPlacePixels, kPlacePixels}, bordered);
    }

private:
    std::deque<Texture> pages_;
    /// For each page.
    std::vector<std::vector<int>> free_;
};

/// Kept to the end of the program, since the last tile maps may go after everything else.
BlockPages& blockPages() {
    static BlockPages& pages = *new BlockPages;
    return pages;
}

const Sprite* tileSprite(const TileMap& map, int x, int y, int layer) {
    const int tile = map.tile(x, y, layer);
    if (tile == kNoTile) {
        return nullptr;
    }
    const Sprite* sprite = map.sheet->tile(tile);
    return sprite->empty() ? nullptr : sprite;
}

/// Where the picture's top left pixel lands in its cell, when it lands on a whole pixel and the picture keeps within.
std::optional<Vec2i> placeInCell(const SpriteImage& image) {
    const float left = kTileCellPixels / 2.0f - image.pivotX;
    const float top = kTileCellPixels / 2.0f - image.pivotY;
    if (left != std::floor(left) || top != std::floor(top) || left < 0 || top < 0 ||
        left + static_cast<float>(image.width) > kTileCellPixels ||
        top + static_cast<float>(image.height) > kTileCellPixels) {
        return std::nullopt;
    }
    return Vec2i{static_cast<int>(left), static_cast<int>(top)};
}

std::uint8_t toByte(float channel) {
    return static_cast<std::uint8_t>(std::clamp(channel + 0.5f, 0.0f, 255.0f));
}

/// One pixel laid over another, as alpha blending lays it, for pixels with straight alpha.
Rgba over(Rgba under, Rgba top) {
    if (top.a == 255 || under.a == 0) {
        return top;
    }
    if (top.a == 0) {
        return under;
    }
    const float topShare = static_cast<float>(top.a) / 255;
    const float underShare = static_cast<float>(under.a) / 255 * (1 - topShare);
    const float alpha = topShare + underShare;
    const auto channel = [&](std::uint8_t upper, std::uint8_t lower) {
        return toByte((static_cast<float>(upper) * topShare + static_cast<float>(lower) * underShare) / alpha);
    };
    return {channel(top.r, under.r), channel(top.g, under.g), channel(top.b, under.b), toByte(alpha * 255)};
}

}  // namespace

TileBlocks::~TileBlocks() {
    giveBackAll();
}

void TileBlocks::giveBackAll() {
    for (Block& block : blocks_) {
        if (block.slot >= 0) {
            blockPages().giveBack(std::exchange(block.slot, -1));
        }
    }
}

void TileBlocks::sync(const TileMap& map, int first, int end) {
    const Vec2i size{(map.width() + kSide - 1) / kSide, (map.height() + kSide - 1) / kSide};
    if (map.sheet != sheet_ || first != first_ || end != end_ || size != size_) {
        giveBackAll();
        blocks_.assign(static_cast<std::size_t>(size.x) * size.y, {});
        mayHoldTiles_.assign(blocks_.size(), 1);
        sheet_ = map.sheet;
        first_ = first;
        end_ = end;
        size_ = size;
        everSynced_ = false;
    }
    if (everSynced_ && map.lastEdit() == synced_) {
        return;
    }
    everSynced_ = true;
    synced_ = map.lastEdit();
    const auto unknown = [&](int x, int y) {
        if (x >= 0 && y >= 0 && x < size_.x && y < size_.y) {
            blocks_[y * size_.x + x].picturedKnown = false;
        }
    };
    for (int y = 0; y < size_.y; ++y) {
        for (int x = 0; x < size_.x; ++x) {
            Block& block = blocks_[y * size_.x + x];
            const std::uint64_t edits = map.editsIn(x, y);
            if (block.edits == edits && block.reading != 0) {
                continue;
            }
            block.edits = edits;
            block.stale = true;
            mayHoldTiles_[y * size_.x + x] = 1;
            // Whether a block's picture stands for it depends on the blocks round it too.
            for (int around = 0; around < 9; ++around) {
                unknown(x + around % 3 - 1, y + around / 3 - 1);
            }
        }
    }
}

TileBlocks::Block& TileBlocks::at(const TileMap& map, Vec2i block) {
    Block& found = blocks_[block.y * size_.x + block.x];
    if (found.stale) {
        read(found, map, block);
        found.stale = false;
        mayHoldTiles_[block.y * size_.x + block.x] = found.empty ? 0 : 1;
    }
    found.lastUsed = Time::frameCount();
    return found;
}

bool TileBlocks::pictured(const TileMap& map, Vec2i block) {
    Block& found = at(map, block);
    if (!found.picturedKnown) {
        bool allClean = true;
        for (int around = 0; around < 9 && allClean; ++around) {
            const Vec2i next = block + Vec2i{around % 3 - 1, around / 3 - 1};
            // Beyond the map there is no tile to reach in.
            if (next.x >= 0 && next.y >= 0 && next.x < size_.x && next.y < size_.y) {
                allClean = at(map, next).clean;
            }
        }
        found.pictured = allClean;
        found.picturedKnown = true;
    }
    return found.pictured;
}

namespace {

std::uint64_t readingsSoFar = 0;

}  // namespace

std::uint64_t TileBlocks::readings() {
    return readingsSoFar;
}

void TileBlocks::read(Block& block, const TileMap& map, Vec2i place) {
    block.reading = ++readingsSoFar;
    block.clean = std::abs(map.cellSize / kUnitsPerSpritePixel - kTileCellPixels) < 1e-3f;
    block.empty = true;
    block.filled.reset();
    block.mixed.reset();
    block.opaque.reset();
    if (block.slot >= 0) {
        blockPages().giveBack(std::exchange(block.slot, -1));
    }
    const int first = first_;
    const int end = end_;
    for (int cell = 0; cell < kCells; ++cell) {
        const int x = place.x * kSide + cell % kSide;
        const int y = place.y * kSide + cell / kSide;
        CellBox box{kTileCellPixels, kTileCellPixels, 0, 0};
        for (int layer = first; layer < end; ++layer) {
            const Sprite* sprite = tileSprite(map, x, y, layer);
            if (sprite == nullptr) {
                continue;
            }
            block.empty = false;
            const std::optional<Vec2i> inCell = placeInCell(sprite->image());
            const SpriteCut& cut = sprite->cut();
            if (!inCell) {
                block.clean = false;
            } else if (cut.region.texture != nullptr) {
                const PixelRect part = cut.pixels;
                const CellBox own{static_cast<std::uint8_t>(inCell->x + part.x),
                                  static_cast<std::uint8_t>(inCell->y + part.y),
                                  static_cast<std::uint8_t>(inCell->x + part.x + part.width),
                                  static_cast<std::uint8_t>(inCell->y + part.y + part.height)};
                if (block.filled[cell] && (own.left != box.left || own.top != box.top || own.right != box.right ||
                                           own.bottom != box.bottom)) {
                    block.mixed.set(cell);
                }
                box = {std::min(box.left, own.left), std::min(box.top, own.top), std::max(box.right, own.right),
                       std::max(box.bottom, own.bottom)};
                block.filled.set(cell);
            }
        }
        block.boxes[cell] = box;
    }
}

TextureRegion TileBlocks::pictureOf(Block& found, const TileMap& map, Vec2i block) {
    const int first = first_;
    const int end = end_;
    if (found.slot >= 0) {
        return {&blockPages().page(found.slot), blockPages().area(found.slot)};
    }
    std::vector<Rgba> pixels(static_cast<std::size_t>(kPicturePixels) * kPicturePixels);
    for (int layer = first; layer < end; ++layer) {
        for (int cell = 0; cell < kCells; ++cell) {
            const Sprite* sprite =
                tileSprite(map, block.x * kSide + cell % kSide, block.y * kSide + cell / kSide, layer);
            if (sprite == nullptr || !found.filled[cell]) {
                continue;
            }
            const SpriteImage& image = sprite->image();
            const Vec2i place = *placeInCell(image);
            const int left = (cell % kSide) * kTileCellPixels + place.x;
            const int top = (kSide - 1 - cell / kSide) * kTileCellPixels + place.y;
            for (int row = 0; row < image.height; ++row) {
                for (int column = 0; column < image.width; ++column) {
                    Rgba& pixel = pixels[static_cast<std::size_t>(top + row) * kPicturePixels + left + column];
                    pixel = over(pixel, image.get(column, row));
                }
            }
        }
    }
    for (int cell = 0; cell < kCells; ++cell) {
        const CellBox& box = found.boxes[cell];
        const int left = (cell % kSide) * kTileCellPixels;
        const int top = (kSide - 1 - cell / kSide) * kTileCellPixels;
        bool opaque = found.filled[cell];
        for (int y = box.top; opaque && y < box.bottom; ++y) {
            for (int x = box.left; opaque && x < box.right; ++x) {
                opaque = pixels[static_cast<std::size_t>(top + y) * kPicturePixels + left + x].a == 255;
            }
        }
        found.opaque[cell] = opaque;
    }
    found.slot = blockPages().take(page_);
    page_ = found.slot / BlockPages::kPerPage;
    blockPages().write(found.slot, pixels);
    return {&blockPages().page(found.slot), blockPages().area(found.slot)};
}

void TileBlocks::forgetUnused() {
    const int now = Time::frameCount();
    if (now - lastSweep_ < kFramesBetweenSweeps) {
        return;
    }
    lastSweep_ = now;
    for (Block& block : blocks_) {
        if (block.slot >= 0 && now - block.lastUsed > kUnusedFrames) {
            blockPages().giveBack(std::exchange(block.slot, -1));
        }
    }
}

int TileBlocks::picturesKept() {
    return blockPages().inUse();
}

std::size_t TileBlocks::pageBytes() {
    return blockPages().bytes();
}

}  // namespace gorvanth::engine
