#include "engine/render/tile_map_renderer.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <ranges>

#include "engine/render/light_map.h"
#include "engine/render/sprite.h"
#include "engine/render/tile_blocks.h"
#include "engine/tiles/tile_map.h"

namespace gorvanth::engine {
namespace {

/// Cells whose corners agree to this many pixels of the art count as one grid.
constexpr float kSameGrid = 1e-3f;

float pixelsPerCell(const TileMap& map) {
    return map.cellSize / kUnitsPerSpritePixel;
}

/// Where a tile's picture lies, in pixels of the art from the lower left corner of its cell.
struct Extent {
    float left;
    float right;
    float bottom;
    float top;
};

Extent extentOf(const SpriteImage& image, float cellPixels) {
    const float left = cellPixels / 2 - image.pivotX;
    const float top = cellPixels / 2 + image.pivotY;
    return {left, left + image.width, top - image.height, top};
}

bool staysInCell(const Sprite& sprite, float cellPixels) {
    const Extent extent = extentOf(sprite.image(), cellPixels);
    return extent.left >= -kSameGrid && extent.bottom >= -kSameGrid && extent.right <= cellPixels + kSameGrid &&
           extent.top <= cellPixels + kSameGrid;
}

int floorDiv(int value, int divisor) {
    return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor);
}

Vec2i cellStart(Vec2i cell) {
    return {cell.x * kTileCellPixels, cell.y * kTileCellPixels};
}

const Sprite* tileSprite(const TileMap& map, int x, int y, int layer) {
    const int tile = map.tile(x, y, layer);
    if (tile == kNoTile) {
        return nullptr;
    }
    const Sprite* sprite = map.sheet->tile(tile);
    return sprite->empty() ? nullptr : sprite;
}

/// The layers that the renderer draws, in order.
std::pair<int, int> layersOf(const TileMapRenderer& renderer, const TileMap& map) {
    if (renderer.layer == TileMapRenderer::kAllLayers) {
        return {0, map.layerCount()};
    }
    return {renderer.layer, renderer.layer + 1};
}

}  // namespace

TileMapRenderer::TileMapRenderer() {
    sortingLayer = SortingLayer::Ground;
}

TileMapRenderer::~TileMapRenderer() = default;

Ref<TileMap> TileMapRenderer::shownMap() const {
    return source ? source : get<TileMap>();
}

void TileMapRenderer::draw(Painter& painter, const View& view) {
    const Ref<TileMap> map = shownMap();
    if (!map || map->sheet == nullptr) {
        return;
    }
    // A tile's picture may reach into the next cell.
    const Vec2i low = map->cellAt(view.area.min()) - Vec2i{1, 1};
    const Vec2i high = map->cellAt(view.area.max()) + Vec2i{1, 1};
    const Vec2i first{std::max(low.x, 0), std::max(low.y, 0)};
    const Vec2i last{std::min(high.x, map->width() - 1), std::min(high.y, map->height() - 1)};
    if (first.x > last.x || first.y > last.y) {
        return;
    }
    const float cellPixels = pixelsPerCell(*map);

    // Blocks whose pictures stand for their tiles draw from those; the rest tile by tile.
    if (!blocks_) {
        blocks_ = std::make_unique<TileBlocks>();
    }
    const auto [firstLayer, endLayer] = layersOf(*this, *map);
    const Vec2i firstBlock{first.x / TileBlocks::kSide, first.y / TileBlocks::kSide};
    const Vec2i blocksAcross = Vec2i{last.x / TileBlocks::kSide, last.y / TileBlocks::kSide} - firstBlock + Vec2i{1, 1};
    // Whether each block, and each one round them, is clean.
    const Vec2i around = blocksAcross + Vec2i{2, 2};
    std::vector<bool> clean(static_cast<std::size_t>(around.x * around.y), true);
    for (int index = 0; index < around.x * around.y; ++index) {
        const Vec2i block = firstBlock + Vec2i{index % around.x - 1, index / around.x - 1};
        if (block.x >= 0 && block.y >= 0 && block.x * TileBlocks::kSide < map->width() &&
            block.y * TileBlocks::kSide < map->height()) {
            clean[index] = blocks_->at(*map, firstLayer, endLayer, block).clean;
        }
    }
    // The pictures lie on a few pages. Blocks do not overlap, so they may go in any order, and those of one page
    // share a batch.
    std::vector<bool> pictured(static_cast<std::size_t>(blocksAcross.x * blocksAcross.y));
    std::vector<std::pair<TextureRegion, Vec2i>> toDraw;
    for (int index = 0; index < blocksAcross.x * blocksAcross.y; ++index) {
        const Vec2i place{index % blocksAcross.x, index / blocksAcross.x};
        bool allClean = true;
        for (int next = 0; next < 9; ++next) {
            allClean = allClean && clean[(place.y + next / 3) * around.x + place.x + next % 3];
        }
        if (allClean) {
            const Vec2i block = firstBlock + place;
            pictured[index] = true;
            TileBlocks::Block& cells = blocks_->at(*map, firstLayer, endLayer, block);
            // A block without a tile has nothing to draw, and keeps no picture of nothing: most blocks of a large,
            // sparse map, such as an editor's layer of a whole level, are empty.
            if (cells.filled.any()) {
                toDraw.emplace_back(blocks_->pictureOf(cells, *map, block), block);
            }
        }
    }
    std::ranges::stable_sort(toDraw, std::less<const Texture*>(),
                             [](const auto& entry) { return entry.first.texture; });
    // The opaque cells first, which a software renderer draws without reading what lies below, then the rest.
    std::vector<Vec2i> oneByOne;
    std::vector<std::bitset<TileBlocks::kCells>> drawn(toDraw.size());
    if (color.a >= 1) {
        painter.setBlend(Blend::Opaque);
        for (std::size_t index = 0; index < toDraw.size(); ++index) {
            const auto& [picture, block] = toDraw[index];
            drawBlock(painter, view, *map, block, picture, {first, last}, drawn[index], true, oneByOne);
        }
        painter.setBlend(Blend::Alpha);
    }
    for (std::size_t index = 0; index < toDraw.size(); ++index) {
        const auto& [picture, block] = toDraw[index];
        drawBlock(painter, view, *map, block, picture, {first, last}, drawn[index], false, oneByOne);
    }
    // Cells do not overlap either, so these come after the rest, in one batch with the tiles below.
    for (const Vec2i cell : oneByOne) {
        for (int index = firstLayer; index < endLayer; ++index) {
            if (const Sprite* sprite = tileSprite(*map, cell.x, cell.y, index)) {
                drawTile(painter, view, *map, cell, *sprite);
            }
        }
    }
    blocks_->forgetUnused();
    if (std::ranges::all_of(pictured, std::identity{})) {
        return;
    }

    for (int index = firstLayer; index < endLayer; ++index) {
        if (map->layerUnused(index)) {
            continue;
        }
        // A tile that a later one hides whole is left out, unless its picture reaches beyond its cell.
        const int sheet = view.tileCover != nullptr ? view.tileCover->sheetOf(*this, index) : -1;
        const auto hidden = [&](int x, int y, const Sprite& sprite) {
            return sheet >= 0 && view.tileCover->hides(sheet, {x, y}) && staysInCell(sprite, cellPixels);
        };
        // Row by row, as always, but only through the blocks without a picture.
        for (int y = last.y; y >= first.y; --y) {
            const int blockRow = y / TileBlocks::kSide - firstBlock.y;
            for (int across = 0; across < blocksAcross.x; ++across) {
                if (pictured[blockRow * blocksAcross.x + across]) {
                    continue;
                }
                const int blockLeft = (firstBlock.x + across) * TileBlocks::kSide;
                const int end = std::min(last.x, blockLeft + TileBlocks::kSide - 1);
                for (int x = std::max(first.x, blockLeft); x <= end; ++x) {
                    if (const Sprite* sprite = tileSprite(*map, x, y, index); sprite && !hidden(x, y, *sprite)) {
                        drawTile(painter, view, *map, {x, y}, *sprite);
                    }
                }
            }
        }
    }
}

void TileMapRenderer::drawTile(Painter& painter, const View& view, const TileMap& map, Vec2i cell,
                               const Sprite& sprite) {
    // Counted in pixels of the art, so that neighbouring tiles get exactly the same edge.
    const SpriteImage& image = sprite.image();
    const SpriteCut& cut = sprite.cut();
    if (cut.region.texture == nullptr) {
        return;
    }
    const float cellPixels = pixelsPerCell(map);
    const Vec2 scale = rawNode().worldScale();
    const Vec2 origin = rawNode().position();
    const Vec2 topLeft{(cell.x + 0.5f) * cellPixels - image.pivotX, (cell.y + 0.5f) * cellPixels + image.pivotY};
    const auto corner = [&](int right, int down) {
        return origin + (topLeft + Vec2{right, -down}) * kUnitsPerSpritePixel * scale;
    };
    const PixelRect part = cut.pixels;
    const int right = part.x + part.width;
    const int bottom = part.y + part.height;
    const std::array corners{corner(part.x, bottom), corner(right, bottom), corner(right, part.y),
                             corner(part.x, part.y)};
    view.drawQuad(painter, cut.region.texture, makeQuad(cut.region.area, corners, color));
}

void TileMapRenderer::drawBlock(Painter& painter, const View& view, const TileMap& map, Vec2i block,
                                TextureRegion picture, std::pair<Vec2i, Vec2i> range,
                                std::bitset<TileBlocks::kCells>& drawn, bool opaqueOnly, std::vector<Vec2i>& oneByOne) {
    constexpr int kSide = TileBlocks::kSide;
    const auto [firstLayer, endLayer] = layersOf(*this, map);
    const TileBlocks::Block& cells = blocks_->at(map, firstLayer, endLayer, block);
    const Vec2 scale = rawNode().worldScale();
    const Vec2 origin = rawNode().position();
    const float cellPixels = pixelsPerCell(map);
    const auto indexOf = [&](int x, int y) { return (y - block.y * kSide) * kSide + x - block.x * kSide; };
    // A cell that tiles drawn later hide whole is left out; within the block the top layers hide the lower ones
    // already.
    const int lastSheet = view.tileCover != nullptr ? view.tileCover->sheetOf(*this, endLayer - 1) : -1;
    const auto shows = [&](int x, int y) {
        const int index = indexOf(x, y);
        return x >= range.first.x && x <= range.second.x && cells.filled[index] &&
               (!opaqueOnly || (cells.opaque[index] && !cells.mixed[index])) &&
               !(lastSheet >= 0 && view.tileCover->hides(lastSheet, {x, y}));
    };
    // A point in a cell in pixels of the art from its top left corner, by the same arithmetic as a single tile, so
    // that the edges fall exactly where the tiles' would.
    const auto corner = [&](int x, int y, int across, int down) {
        const Vec2 topLeft{(x + 0.5f) * cellPixels - kTileCellPixels / 2.0f,
                           (y + 0.5f) * cellPixels + kTileCellPixels / 2.0f};
        return origin + (topLeft + Vec2{across, -down}) * kUnitsPerSpritePixel * scale;
    };
    // In the light, the light of a cell that no lamp reaches, which is the same for all such cells.
    const auto evenLight = [&](int x, int y) {
        const Vec2 a = corner(x, y, 0, 0);
        const Vec2 b = corner(x, y, kTileCellPixels, kTileCellPixels);
        return view.light->evenOver(
            Rect::between({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}));
    };
    const auto box = [&](int x, int y) -> const TileBlocks::CellBox& { return cells.boxes[indexOf(x, y)]; };
    // The cells from `low` to `high` as one quad. Its inner edges need not follow the boxes: what lies outside them
    // is clear.
    const auto drawCells = [&](Vec2i low, Vec2i high, Color tint, bool inEvenLight) {
        int top = kTileCellPixels;
        int bottom = 0;
        int left = kTileCellPixels;
        int right = 0;
        for (int x = low.x; x <= high.x; ++x) {
            top = std::min<int>(top, box(x, high.y).top);
            bottom = std::max<int>(bottom, box(x, low.y).bottom);
        }
        for (int y = low.y; y <= high.y; ++y) {
            left = std::min<int>(left, box(low.x, y).left);
            right = std::max<int>(right, box(high.x, y).right);
        }
        const std::array corners{corner(low.x, low.y, left, bottom), corner(high.x, low.y, right, bottom),
                                 corner(high.x, high.y, right, top), corner(low.x, high.y, left, top)};
        const int pictureLeft = picture.area.x + (low.x - block.x * kSide) * kTileCellPixels + left;
        const int pictureRight = picture.area.x + (high.x - block.x * kSide) * kTileCellPixels + right;
        const int pictureTop = picture.area.y + (kSide - 1 - (high.y - block.y * kSide)) * kTileCellPixels + top;
        const int pictureBottom = picture.area.y + (kSide - 1 - (low.y - block.y * kSide)) * kTileCellPixels + bottom;
        const Quad quad =
            makeQuad({pictureLeft, pictureTop, pictureRight - pictureLeft, pictureBottom - pictureTop}, corners, tint);
        if (inEvenLight) {
            painter.drawQuad(picture.texture, quad);
        } else {
            view.drawQuad(painter, picture.texture, quad);
        }
    };
    const int firstRow = std::max(range.first.y, block.y * kSide);
    const int lastRow = std::min(range.second.y, block.y * kSide + kSide - 1);
    const int firstColumn = std::max(range.first.x, block.x * kSide);
    const int lastColumn = std::min(range.second.x, block.x * kSide + kSide - 1);
    for (int y = lastRow; y >= firstRow; --y) {
        for (int x = firstColumn; x <= lastColumn; ++x) {
            if (drawn[indexOf(x, y)] || !shows(x, y)) {
                continue;
            }
            // Where a lamp reaches, each cell takes the light at its own corners, and a cell whose tiles show
            // different parts of it takes it at each tile's.
            const std::optional<Color> light = view.light != nullptr ? evenLight(x, y) : std::nullopt;
            if (view.light != nullptr && !light) {
                if (cells.mixed[indexOf(x, y)]) {
                    oneByOne.push_back({x, y});
                } else {
                    drawCells({x, y}, {x, y}, color, false);
                }
                continue;
            }
            // Elsewhere every cell takes one colour, so a rectangle of cells is one quad: as wide as the row allows,
            // then as many rows down as are whole over that width.
            const auto joins = [&](int column, int row) {
                return !drawn[indexOf(column, row)] && shows(column, row) && (!light || evenLight(column, row));
            };
            int right = x;
            while (right < lastColumn && joins(right + 1, y)) {
                ++right;
            }
            int low = y;
            while (low > firstRow && std::ranges::all_of(std::views::iota(x, right + 1),
                                                         [&](int column) { return joins(column, low - 1); })) {
                --low;
            }
            for (int row = low; row <= y; ++row) {
                for (int column = x; column <= right; ++column) {
                    drawn.set(indexOf(column, row));
                }
            }
            drawCells({x, low}, {right, y}, light ? color * *light : color, light.has_value());
            x = right;
        }
    }
}

TileCover::TileCover(std::span<TileMapRenderer* const> inDrawingOrder, const View& view) {
    for (const TileMapRenderer* renderer : inDrawingOrder) {
        const Ref<TileMap> map = renderer->shownMap();
        if (!map || map->sheet == nullptr || std::abs(pixelsPerCell(*map) - kTileCellPixels) > kSameGrid) {
            continue;
        }
        const Vec2 scale = renderer->node()->worldScale();
        const Vec2 origin = renderer->node()->position();
        if (sheets_.empty()) {
            origin_ = origin;
            cellScale_ = scale;
            cellSide_ = map->cellSize;
            low_ = map->cellAt(view.area.min());
            size_ = map->cellAt(view.area.max()) - low_ + Vec2i{1, 1};
        }
        const Vec2 apart{(origin.x - origin_.x) / (kUnitsPerSpritePixel * cellScale_.x),
                         (origin.y - origin_.y) / (kUnitsPerSpritePixel * cellScale_.y)};
        const Vec2i offset{roundToInt(apart.x), roundToInt(apart.y)};
        if (scale != cellScale_ || distance(apart, {static_cast<float>(offset.x), static_cast<float>(offset.y)}) >
                                       kSameGrid * kTileCellPixels) {
            continue;
        }
        const auto [firstLayer, endLayer] = layersOf(*renderer, *map);
        for (int index = firstLayer; index < endLayer; ++index) {
            sheets_.push_back({renderer, &*map, index, offset});
        }
    }
    for (const TileMapRenderer* renderer : inDrawingOrder) {
        const auto found = std::ranges::find(sheets_, renderer, &Sheet::renderer);
        firstSheets_.push_back(found != sheets_.end() ? static_cast<int>(found - sheets_.begin()) : -1);
    }
    if (sheets_.empty() || size_.x <= 0 || size_.y <= 0) {
        size_ = {};
        return;
    }

    // From the last sheet back, each cell gathers the opaque pixels laid over it, until they hide it whole.
    constexpr std::uint16_t kWholeRow = 0xffff;
    std::vector<TilePixels> gathered(static_cast<std::size_t>(size_.x * size_.y));
    topSheet_.assign(gathered.size(), -1);
    for (int sheet = static_cast<int>(sheets_.size()) - 1; sheet >= 0; --sheet) {
        const Sheet& drawn = sheets_[sheet];
        if (drawn.map->layerUnused(drawn.layer) || drawn.renderer->color.a < 1) {
            continue;
        }
        for (int cell = 0; cell < size_.x * size_.y; ++cell) {
            if (topSheet_[cell] >= 0) {
                continue;
            }
            const TilePixels laid = opaqueIn(drawn, low_ + Vec2i{cell % size_.x, cell / size_.x});
            bool whole = true;
            for (int row = 0; row < kTileCellPixels; ++row) {
                gathered[cell][row] |= laid[row];
                whole = whole && gathered[cell][row] == kWholeRow;
            }
            if (whole) {
                topSheet_[cell] = sheet;
            }
        }
    }
}

TilePixels TileCover::opaqueIn(const Sheet& sheet, Vec2i cell) {
    static_assert(kTileCellPixels == 16, "a row of a cell is 16 bits");
    const TileMap& map = *sheet.map;
    if (sheet.offset == Vec2i{}) {
        const Sprite* sprite = tileSprite(map, cell.x, cell.y, sheet.layer);
        return sprite != nullptr ? sprite->opaqueTilePixels() : TilePixels{};
    }
    // The cells of the sheet's map that reach into this one, and where each one's lower left pixel lands in it.
    const Vec2i start = cellStart(cell) - sheet.offset;
    const Vec2i first{floorDiv(start.x, kTileCellPixels), floorDiv(start.y, kTileCellPixels)};
    TilePixels pixels{};
    for (int y = first.y; y <= floorDiv(start.y + kTileCellPixels - 1, kTileCellPixels); ++y) {
        for (int x = first.x; x <= floorDiv(start.x + kTileCellPixels - 1, kTileCellPixels); ++x) {
            const Sprite* sprite = tileSprite(map, x, y, sheet.layer);
            if (sprite == nullptr) {
                continue;
            }
            const Vec2i lands = cellStart({x, y}) - start;
            const TilePixels& tile = sprite->opaqueTilePixels();
            for (int row = std::max(lands.y, 0); row < std::min(lands.y + kTileCellPixels, kTileCellPixels); ++row) {
                const unsigned bits = tile[row - lands.y];
                pixels[row] |= static_cast<std::uint16_t>(lands.x >= 0 ? bits << lands.x : bits >> -lands.x);
            }
        }
    }
    return pixels;
}

std::pair<Vec2i, Vec2i> TileCover::cellsUnder(const Sheet& sheet, Vec2i cell) const {
    const Vec2i start = cellStart(cell) + sheet.offset;
    return {{floorDiv(start.x, kTileCellPixels), floorDiv(start.y, kTileCellPixels)},
            {floorDiv(start.x + kTileCellPixels - 1, kTileCellPixels),
             floorDiv(start.y + kTileCellPixels - 1, kTileCellPixels)}};
}

int TileCover::sheetOf(const TileMapRenderer& renderer, int layer) const {
    const auto found = std::ranges::find_if(
        sheets_, [&](const Sheet& sheet) { return sheet.renderer == &renderer && sheet.layer == layer; });
    return found != sheets_.end() ? static_cast<int>(found - sheets_.begin()) : -1;
}

bool TileCover::hides(int sheet, Vec2i cell) const {
    const auto [lowest, highest] = cellsUnder(sheets_[sheet], cell);
    for (int y = lowest.y; y <= highest.y; ++y) {
        for (int x = lowest.x; x <= highest.x; ++x) {
            const Vec2i place = Vec2i{x, y} - low_;
            if (place.x < 0 || place.y < 0 || place.x >= size_.x || place.y >= size_.y ||
                topSheet_[place.y * size_.x + place.x] <= sheet) {
                return false;
            }
        }
    }
    return true;
}
Vec2 TileCover::corner(int x, int y) const {
    return origin_ + Vec2{static_cast<float>(x), static_cast<float>(y)} * cellSide_ * cellScale_;
}

std::vector<TileCover::Part> TileCover::openParts(Part box, int firstMap) const {
    int from = static_cast<int>(sheets_.size());
    for (int index = firstMap; index < static_cast<int>(firstSheets_.size()); ++index) {
        if (firstSheets_[index] >= 0) {
            from = firstSheets_[index];
            break;
        }
    }
    if (topSheet_.empty() || from == static_cast<int>(sheets_.size())) {
        return {box};
    }
    // Whatever of the box lies around the grid's part of the view, then that part row by row.
    const Vec2 gridLow = corner(low_.x, low_.y);
    const Vec2 gridHigh = corner(low_.x + size_.x, low_.y + size_.y);
    std::vector<Part> parts;
    const auto keep = [&](Vec2 low, Vec2 high) {
        low = {std::max(low.x, box.low.x), std::max(low.y, box.low.y)};
        high = {std::min(high.x, box.high.x), std::min(high.y, box.high.y)};
        if (low.x < high.x && low.y < high.y) {
            parts.push_back({low, high});
        }
    };
    keep(box.low, {box.high.x, gridLow.y});
    keep({box.low.x, gridHigh.y}, box.high);
    keep({box.low.x, gridLow.y}, {gridLow.x, gridHigh.y});
    keep({gridHigh.x, gridLow.y}, {box.high.x, gridHigh.y});
    for (int row = 0; row < size_.y; ++row) {
        const auto open = [&](int column) { return topSheet_[row * size_.x + column] < from; };
        for (int column = 0; column < size_.x;) {
            if (!open(column)) {
                ++column;
                continue;
            }
            const int first = column;
            while (column < size_.x && open(column)) {
                ++column;
            }
            keep(corner(low_.x + first, low_.y + row), corner(low_.x + column, low_.y + row + 1));
        }
    }
    return parts;
}

}  // namespace gorvanth::engine
