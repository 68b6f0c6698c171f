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

/// The rectangle of cells that grows from the cell (x, y): as wide along its row as `joins` allows, then as many rows
/// down as are whole over that width. Gives its right column and its lowest row.
template <typename Joins>
std::pair<int, int> growRectangle(int x, int y, int lastColumn, int firstRow, const Joins& joins) {
    int right = x;
    while (right < lastColumn && joins(right + 1, y)) {
        ++right;
    }
    int low = y;
    while (low > firstRow &&
           std::ranges::all_of(std::views::iota(x, right + 1), [&](int column) { return joins(column, low - 1); })) {
        --low;
    }
    return {right, low};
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
    constexpr int kSide = TileBlocks::kSide;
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
    if (!blocks_) {
        blocks_ = std::make_unique<TileBlocks>();
    }
    const auto [firstLayer, endLayer] = layersOf(*this, *map);
    blocks_->sync(*map, firstLayer, endLayer);
    const Vec2i blocksAcross = blocks_->size();
    if (std::ssize(kept_) != blocksAcross.x * blocksAcross.y) {
        kept_.assign(static_cast<std::size_t>(blocksAcross.x) * blocksAcross.y, {});
    }
    const int firstSheet = view.tileCover != nullptr ? view.tileCover->sheetOf(*this, firstLayer) : -1;
    const int lastSheet = firstSheet >= 0 ? firstSheet + (endLayer - 1 - firstLayer) : -1;

    // Blocks whose pictures stand for their tiles draw from those; the rest tile by tile, from the top row down.
    // The pictures lie on a few pages, and those of one page share a batch. Where quads meet, the one drawn last has
    // the pixels on the edge, so within a page the blocks keep the order in which they have always been drawn: row
    // after row from the bottom.
    const Vec2i firstBlock{first.x / kSide, first.y / kSide};
    const Vec2i lastBlock{last.x / kSide, last.y / kSide};
    std::vector<std::pair<TextureRegion, Vec2i>> toDraw;
    std::vector<Vec2i> byTiles;
    for (int y = firstBlock.y; y <= lastBlock.y; ++y) {
        for (int x = firstBlock.x; x <= lastBlock.x; ++x) {
            const Vec2i block{x, y};
            if (!blocks_->mayHoldTiles(block)) {
                continue;
            }
            TileBlocks::Block& cells = blocks_->at(*map, block);
            // A block without a tile has nothing to draw, and keeps no picture of nothing: most blocks of a large,
            // sparse map, such as an editor's layer of a whole level, are empty.
            if (cells.empty) {
                continue;
            }
            if (!blocks_->pictured(*map, block)) {
                byTiles.push_back(block);
            } else if (cells.filled.any()) {
                toDraw.emplace_back(blocks_->pictureOf(cells, *map, block), block);
            }
        }
    }
    std::ranges::stable_sort(toDraw, std::less<const Texture*>(),
                             [](const auto& entry) { return entry.first.texture; });
    std::ranges::stable_sort(byTiles, std::greater<int>(), &Vec2i::y);
    // Where one light falls on the whole of a block, or none, it draws its kept rectangles; elsewhere cell by cell.
    const float cellPixels = pixelsPerCell(*map);
    const Vec2 scale = rawNode().worldScale();
    const Vec2 origin = rawNode().position();
    const auto blockLight = [&](Vec2i block) -> std::optional<std::optional<Color>> {
        if (view.light == nullptr) {
            return std::optional<Color>();
        }
        const auto corner = [&](int x, int y) {
            return origin + Vec2{x * cellPixels, y * cellPixels} * kUnitsPerSpritePixel * scale;
        };
        const Vec2 a = corner(block.x * kSide, block.y * kSide);
        const Vec2 b = corner((block.x + 1) * kSide, (block.y + 1) * kSide);
        const std::optional<Color> even = view.light->evenOver(
            Rect::between({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}));
        return even ? std::optional<std::optional<Color>>(even) : std::nullopt;
    };
    // For each block in one light, that light: none for a view without light, or the light where no lamp reaches.
    std::vector<std::optional<std::optional<Color>>> lights;
    lights.reserve(toDraw.size());
    for (const auto& [picture, block] : toDraw) {
        lights.push_back(blockLight(block));
        if (lights.back()) {
            keptRects(view, *map, block, lastSheet, {first, last});
        }
    }
    // The opaque cells first, which a software renderer draws without reading what lies below, then the rest.
    std::vector<Vec2i> oneByOne;
    std::vector<std::bitset<TileBlocks::kCells>> drawn(toDraw.size());
    for (const bool opaque : {true, false}) {
        if (opaque && color.a < 1) {
            continue;
        }
        painter.setBlend(opaque ? Blend::Opaque : Blend::Alpha);
        for (std::size_t index = 0; index < toDraw.size(); ++index) {
            const auto& [picture, block] = toDraw[index];
            if (lights[index]) {
                drawRects(painter, view, *map, block, picture, *lights[index], opaque);
            } else {
                drawBlock(painter, view, *map, block, picture, {first, last}, drawn[index], opaque, oneByOne);
            }
        }
    }
    painter.setBlend(Blend::Alpha);
    // Cells do not overlap either, so these come after the rest, in one batch with the tiles below.
    for (const Vec2i cell : oneByOne) {
        for (int index = firstLayer; index < endLayer; ++index) {
            if (const Sprite* sprite = tileSprite(*map, cell.x, cell.y, index)) {
                drawTile(painter, view, *map, cell, *sprite);
            }
        }
    }
    blocks_->forgetUnused();
    if (byTiles.empty()) {
        return;
    }

    // Row by row, as always, but only through the blocks without a picture; a tile that a later one hides whole is
    // left out already.
    for (const Vec2i block : byTiles) {
        keptTiles(view, *map, block, firstSheet);
    }
    for (int layer = firstLayer; layer < endLayer; ++layer) {
        if (map->layerUnused(layer)) {
            continue;
        }
        for (auto group = byTiles.begin(); group != byTiles.end();) {
            const auto groupEnd =
                std::ranges::find_if(group, byTiles.end(), [&](const Vec2i block) { return block.y != group->y; });
            const int bottom = std::max(first.y, group->y * kSide);
            for (int y = std::min(last.y, group->y * kSide + kSide - 1); y >= bottom; --y) {
                const int row = (layer - firstLayer) * kSide + y - group->y * kSide;
                for (auto place = group; place != groupEnd; ++place) {
                    const KeptBlock& kept = kept_[place->y * blocksAcross.x + place->x];
                    for (int index = kept.rowStarts[row]; index < kept.rowStarts[row + 1]; ++index) {
                        const KeptTile& tile = kept.tiles[index];
                        if (tile.x >= first.x && tile.x <= last.x) {
                            drawTile(painter, view, *map, {tile.x, y}, *tile.sprite);
                        }
                    }
                }
            }
            group = groupEnd;
        }
    }
}

TileMapRenderer::KeptBlock& TileMapRenderer::keptTiles(const View& view, const TileMap& map, Vec2i block,
                                                       int firstSheet) {
    constexpr int kSide = TileBlocks::kSide;
    KeptBlock& kept = kept_[block.y * blocks_->size().x + block.x];
    const TileBlocks::Block& cells = blocks_->at(map, block);
    const std::uint64_t cover = firstSheet >= 0 ? view.tileCover->changeIn(firstSheet, block) : 0;
    if (kept.tilesReading == cells.reading && kept.tilesCover == cover) {
        return kept;
    }
    kept.tilesReading = cells.reading;
    kept.tilesCover = cover;
    kept.tiles.clear();
    kept.rowStarts.clear();
    const auto [firstLayer, endLayer] = layersOf(*this, map);
    const float cellPixels = pixelsPerCell(map);
    for (int layer = firstLayer; layer < endLayer; ++layer) {
        const int sheet = firstSheet >= 0 ? firstSheet + layer - firstLayer : -1;
        for (int row = 0; row < kSide; ++row) {
            kept.rowStarts.push_back(static_cast<int>(kept.tiles.size()));
            const int y = block.y * kSide + row;
            for (int x = block.x * kSide; x < block.x * kSide + kSide; ++x) {
                const Sprite* sprite = tileSprite(map, x, y, layer);
                // A tile that a later one hides whole is left out, unless its picture reaches beyond its cell.
                if (sprite != nullptr &&
                    !(sheet >= 0 && view.tileCover->hides(sheet, {x, y}) && staysInCell(*sprite, cellPixels))) {
                    kept.tiles.push_back({x, sprite});
                }
            }
        }
    }
    kept.rowStarts.push_back(static_cast<int>(kept.tiles.size()));
    return kept;
}

TileMapRenderer::KeptBlock& TileMapRenderer::keptRects(const View& view, const TileMap& map, Vec2i block, int lastSheet,
                                                       std::pair<Vec2i, Vec2i> range) {
    constexpr int kSide = TileBlocks::kSide;
    KeptBlock& kept = kept_[block.y * blocks_->size().x + block.x];
    const TileBlocks::Block& cells = blocks_->at(map, block);
    const std::uint64_t cover = lastSheet >= 0 ? view.tileCover->changeIn(lastSheet, block) : 0;
    const bool opaqueFirst = color.a >= 1;
    // The cells of the block in view. Rectangles are joined within them only, so that the quads are those that the
    // same cells would be drawn with afresh.
    const int firstRow = std::max(range.first.y, block.y * kSide);
    const int lastRow = std::min(range.second.y, block.y * kSide + kSide - 1);
    const int firstColumn = std::max(range.first.x, block.x * kSide);
    const int lastColumn = std::min(range.second.x, block.x * kSide + kSide - 1);
    const std::pair<Vec2i, Vec2i> inView{{firstColumn, firstRow}, {lastColumn, lastRow}};
    if (kept.rectsReading == cells.reading && kept.rectsCover == cover && kept.rectsOpaqueFirst == opaqueFirst &&
        kept.rectsInView == inView) {
        return kept;
    }
    kept.rectsReading = cells.reading;
    kept.rectsCover = cover;
    kept.rectsOpaqueFirst = opaqueFirst;
    kept.rectsInView = inView;
    kept.rects.clear();
    const auto indexOf = [&](int x, int y) { return (y - block.y * kSide) * kSide + x - block.x * kSide; };
    // A cell that tiles drawn later hide whole is left out; within the block the top layers hide the lower ones
    // already.
    const auto shows = [&](int x, int y, bool opaqueOnly) {
        const int index = indexOf(x, y);
        return cells.filled[index] && (!opaqueOnly || (cells.opaque[index] && !cells.mixed[index])) &&
               !(lastSheet >= 0 && view.tileCover->hides(lastSheet, {x, y}));
    };
    const auto box = [&](int x, int y) -> const TileBlocks::CellBox& { return cells.boxes[indexOf(x, y)]; };
    std::bitset<TileBlocks::kCells> drawn;
    for (const bool opaqueOnly : {true, false}) {
        if (opaqueOnly && !opaqueFirst) {
            kept.opaqueRects = 0;
            continue;
        }
        for (int y = lastRow; y >= firstRow; --y) {
            for (int x = firstColumn; x <= lastColumn; ++x) {
                if (drawn[indexOf(x, y)] || !shows(x, y, opaqueOnly)) {
                    continue;
                }
                // A rectangle of cells is one quad: as wide as the row allows, then as many rows down as are whole
                // over that width.
                const auto joins = [&](int column, int row) {
                    return !drawn[indexOf(column, row)] && shows(column, row, opaqueOnly);
                };
                const auto [right, low] = growRectangle(x, y, lastColumn, firstRow, joins);
                CellRect rect{.low = {x, low}, .high = {right, y}, .left = kTileCellPixels, .top = kTileCellPixels};
                for (int row = low; row <= y; ++row) {
                    for (int column = x; column <= right; ++column) {
                        drawn.set(indexOf(column, row));
                    }
                    rect.left = std::min<int>(rect.left, box(x, row).left);
                    rect.right = std::max<int>(rect.right, box(right, row).right);
                }
                for (int column = x; column <= right; ++column) {
                    rect.top = std::min<int>(rect.top, box(column, y).top);
                    rect.bottom = std::max<int>(rect.bottom, box(column, low).bottom);
                }
                kept.rects.push_back(rect);
                x = right;
            }
        }
        if (opaqueOnly) {
            kept.opaqueRects = static_cast<int>(kept.rects.size());
        }
    }
    return kept;
}

void TileMapRenderer::drawRects(Painter& painter, const View& view, const TileMap& map, Vec2i block,
                                TextureRegion picture, const std::optional<Color>& light, bool opaque) {
    const KeptBlock& kept = kept_[block.y * blocks_->size().x + block.x];
    const Color tint = light ? color * *light : color;
    const auto [from, to] =
        opaque ? std::pair{0, kept.opaqueRects} : std::pair{kept.opaqueRects, static_cast<int>(kept.rects.size())};
    for (int index = from; index < to; ++index) {
        drawCells(painter, view, map, block, picture, kept.rects[index], tint, light.has_value());
    }
}

void TileMapRenderer::drawCells(Painter& painter, const View& view, const TileMap& map, Vec2i block,
                                TextureRegion picture, const CellRect& rect, Color tint, bool inEvenLight) {
    constexpr int kSide = TileBlocks::kSide;
    const Vec2 scale = rawNode().worldScale();
    const Vec2 origin = rawNode().position();
    const float cellPixels = pixelsPerCell(map);
    // A point in a cell in pixels of the art from its top left corner, by the same arithmetic as a single tile, so
    // that the edges fall exactly where the tiles' would.
    const auto corner = [&](int x, int y, int across, int down) {
        const Vec2 topLeft{(x + 0.5f) * cellPixels - kTileCellPixels / 2.0f,
                           (y + 0.5f) * cellPixels + kTileCellPixels / 2.0f};
        return origin + (topLeft + Vec2{across, -down}) * kUnitsPerSpritePixel * scale;
    };
    const auto [low, high, left, top, right, bottom] = rect;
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
    const TileBlocks::Block& cells = blocks_->at(map, block);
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
    const auto drawRange = [&](Vec2i low, Vec2i high, Color tint, bool inEvenLight) {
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
        drawCells(painter, view, map, block, picture, {low, high, left, top, right, bottom}, tint, inEvenLight);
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
                    drawRange({x, y}, {x, y}, color, false);
                    drawn.set(indexOf(x, y));
                }
                continue;
            }
            // Elsewhere every cell takes one colour, so a rectangle of cells is one quad: as wide as the row allows,
            // then as many rows down as are whole over that width.
            const auto joins = [&](int column, int row) {
                return !drawn[indexOf(column, row)] && shows(column, row) && (!light || evenLight(column, row));
            };
            const auto [right, low] = growRectangle(x, y, lastColumn, firstRow, joins);
            for (int row = low; row <= y; ++row) {
                for (int column = x; column <= right; ++column) {
                    drawn.set(indexOf(column, row));
                }
            }
            drawRange({x, low}, {right, y}, light ? color * *light : color, light.has_value());
            x = right;
        }
    }
}

namespace {

/// The most cells a side that a cover keeps, round the first map: beyond them nothing counts as hidden.
constexpr int kMostCoverCells = 1024;
/// When more of a map's blocks than this share changed at once, the cover is worked out again all over.
constexpr int kMostBlocksAtOnce = 64;

}  // namespace

TileCover::TileCover(std::span<TileMapRenderer* const> inDrawingOrder) {
    constexpr int kSide = TileBlocks::kSide;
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
        }
        const Vec2 apart{(origin.x - origin_.x) / (kUnitsPerSpritePixel * cellScale_.x),
                         (origin.y - origin_.y) / (kUnitsPerSpritePixel * cellScale_.y)};
        const Vec2i offset{roundToInt(apart.x), roundToInt(apart.y)};
        if (scale != cellScale_ || distance(apart, {static_cast<float>(offset.x), static_cast<float>(offset.y)}) >
                                       kSameGrid * kTileCellPixels) {
            continue;
        }
        if (std::ranges::find(sources_, &*map, &Source::map) == sources_.end()) {
            sources_.push_back({&*map, offset, map->lastEdit(), {}});
            Source& source = sources_.back();
            const int blocks = ((map->width() + kSide - 1) / kSide) * ((map->height() + kSide - 1) / kSide);
            source.blockEdits.resize(blocks);
            for (int block = 0; block < blocks; ++block) {
                source.blockEdits[block] = map->editsIn(block % ((map->width() + kSide - 1) / kSide),
                                                        block / ((map->width() + kSide - 1) / kSide));
            }
        }
        const auto [low, high] = cellsUnder(offset, {0, 0}, {map->width() - 1, map->height() - 1});
        const auto [firstLayer, endLayer] = layersOf(*renderer, *map);
        for (int index = firstLayer; index < endLayer; ++index) {
            sheets_.push_back({renderer, &*map, index, offset, low, high});
        }
    }
    for (const TileMapRenderer* renderer : inDrawingOrder) {
        const auto found = std::ranges::find(sheets_, renderer, &Sheet::renderer);
        firstSheets_.push_back(found != sheets_.end() ? static_cast<int>(found - sheets_.begin()) : -1);
    }
    if (sheets_.empty()) {
        return;
    }
    // Every map's cells, as far as they stay near the first.
    Vec2i low = sheets_.front().low;
    Vec2i high = sheets_.front().high;
    for (const Sheet& sheet : sheets_) {
        low = {std::max(std::min(low.x, sheet.low.x), -kMostCoverCells / 2),
               std::max(std::min(low.y, sheet.low.y), -kMostCoverCells / 2)};
        high = {std::min(std::max(high.x, sheet.high.x), kMostCoverCells - 1),
                std::min(std::max(high.y, sheet.high.y), kMostCoverCells - 1)};
    }
    low_ = low;
    size_ = high - low + Vec2i{1, 1};
    if (size_.x <= 0 || size_.y <= 0) {
        size_ = {};
        return;
    }
    blocksAcross_ = {(size_.x + kSide - 1) / kSide, (size_.y + kSide - 1) / kSide};
    blockChanges_.assign(static_cast<std::size_t>(blocksAcross_.x) * blocksAcross_.y, 0);
    topSheet_.assign(static_cast<std::size_t>(size_.x) * size_.y, -1);
    work(low_, low_ + size_ - Vec2i{1, 1}, true);
}

namespace {

/// Counts the changes of every cover, so that no two changes anywhere share a number.
std::uint64_t nextCoverChange() {
    static std::uint64_t changes = 0;
    return ++changes;
}

}  // namespace

void TileCover::work(Vec2i low, Vec2i high, bool markAll) {
    constexpr int kSide = TileBlocks::kSide;
    low = {std::max(low.x, low_.x), std::max(low.y, low_.y)};
    high = {std::min(high.x, low_.x + size_.x - 1), std::min(high.y, low_.y + size_.y - 1)};
    if (low.x > high.x || low.y > high.y) {
        return;
    }
    // From the last sheet back, each cell gathers the opaque pixels laid over it, until they hide it whole.
    constexpr std::uint16_t kWholeRow = 0xffff;
    const Vec2i size = high - low + Vec2i{1, 1};
    std::vector<TilePixels> gathered(static_cast<std::size_t>(size.x) * size.y);
    std::vector<int> top(gathered.size(), -1);
    for (int sheet = static_cast<int>(sheets_.size()) - 1; sheet >= 0; --sheet) {
        const Sheet& drawn = sheets_[sheet];
        if (drawn.map->layerUnused(drawn.layer) || drawn.renderer->color.a < 1) {
            continue;
        }
        const Vec2i from{std::max(low.x, drawn.low.x), std::max(low.y, drawn.low.y)};
        const Vec2i to{std::min(high.x, drawn.high.x), std::min(high.y, drawn.high.y)};
        for (int y = from.y; y <= to.y; ++y) {
            for (int x = from.x; x <= to.x; ++x) {
                const int cell = (y - low.y) * size.x + x - low.x;
                if (top[cell] >= 0) {
                    continue;
                }
                const TilePixels laid = opaqueIn(drawn, {x, y});
                bool whole = true;
                for (int row = 0; row < kTileCellPixels; ++row) {
                    gathered[cell][row] |= laid[row];
                    whole = whole && gathered[cell][row] == kWholeRow;
                }
                if (whole) {
                    top[cell] = sheet;
                }
            }
        }
    }
    const std::uint64_t change = nextCoverChange();
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            int& kept = topSheet_[(y - low_.y) * size_.x + x - low_.x];
            const int found = top[(y - low.y) * size.x + x - low.x];
            if (kept != found || markAll) {
                kept = found;
                blockChanges_[(y - low_.y) / kSide * blocksAcross_.x + (x - low_.x) / kSide] = change;
            }
        }
    }
}

void TileCover::refresh() {
    constexpr int kSide = TileBlocks::kSide;
    for (Source& source : sources_) {
        const TileMap& map = *source.map;
        if (map.lastEdit() == source.lastEdit) {
            continue;
        }
        source.lastEdit = map.lastEdit();
        const int across = (map.width() + kSide - 1) / kSide;
        std::vector<Vec2i> changed;
        for (int block = 0; block < std::ssize(source.blockEdits); ++block) {
            const std::uint64_t edits = map.editsIn(block % across, block / across);
            if (edits != source.blockEdits[block]) {
                source.blockEdits[block] = edits;
                changed.push_back({block % across, block / across});
            }
        }
        if (std::ssize(changed) > kMostBlocksAtOnce) {
            work(low_, low_ + size_ - Vec2i{1, 1}, false);
            continue;
        }
        // A cell of a map that lies apart from the first reaches into the first map's cells round it.
        for (const Vec2i block : changed) {
            const auto [low, high] = cellsUnder(source.offset, {block.x * kSide, block.y * kSide},
                                                {block.x * kSide + kSide - 1, block.y * kSide + kSide - 1});
            work(low, high, false);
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

std::pair<Vec2i, Vec2i> TileCover::cellsUnder(Vec2i offset, Vec2i low, Vec2i high) {
    const Vec2i start = cellStart(low) + offset;
    const Vec2i end = cellStart(high) + offset + Vec2i{kTileCellPixels - 1, kTileCellPixels - 1};
    return {{floorDiv(start.x, kTileCellPixels), floorDiv(start.y, kTileCellPixels)},
            {floorDiv(end.x, kTileCellPixels), floorDiv(end.y, kTileCellPixels)}};
}

int TileCover::sheetOf(const TileMapRenderer& renderer, int layer) const {
    const auto found = std::ranges::find_if(
        sheets_, [&](const Sheet& sheet) { return sheet.renderer == &renderer && sheet.layer == layer; });
    return found != sheets_.end() ? static_cast<int>(found - sheets_.begin()) : -1;
}

bool TileCover::hides(int sheet, Vec2i cell) const {
    const auto [lowest, highest] = cellsUnder(sheets_[sheet].offset, cell, cell);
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

std::uint64_t TileCover::changeIn(int sheet, Vec2i block) const {
    constexpr int kSide = TileBlocks::kSide;
    if (sheet < 0 || blockChanges_.empty()) {
        return 0;
    }
    const auto [low, high] = cellsUnder(sheets_[sheet].offset, {block.x * kSide, block.y * kSide},
                                        {block.x * kSide + kSide - 1, block.y * kSide + kSide - 1});
    // Outside the cells that the cover knows of nothing is hidden, however the tiles change; the blocks of those
    // cells that the sheet's block overlaps say the rest.
    const Vec2i first{std::max(floorDiv(low.x - low_.x, kSide), 0), std::max(floorDiv(low.y - low_.y, kSide), 0)};
    const Vec2i last{std::min(floorDiv(high.x - low_.x, kSide), blocksAcross_.x - 1),
                     std::min(floorDiv(high.y - low_.y, kSide), blocksAcross_.y - 1)};
    std::uint64_t change = 0;
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            change = std::max(change, blockChanges_[y * blocksAcross_.x + x]);
        }
    }
    return change;
}

Vec2 TileCover::corner(int x, int y) const {
    return origin_ + Vec2{static_cast<float>(x), static_cast<float>(y)} * cellSide_ * cellScale_;
}

std::vector<TileCover::Part> TileCover::openParts(Part box, int firstMap, Rect view) const {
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
    // Whatever of the box lies around the view's cells, then those cells row by row. The parts follow the view's
    // cells rather than the cover's, so that the light is laid in the same pieces however far the cover reaches.
    const TileMap& grid = *sheets_.front().map;
    const Vec2i low = grid.cellAt(view.min());
    const Vec2i size = grid.cellAt(view.max()) - low + Vec2i{1, 1};
    if (size.x <= 0 || size.y <= 0) {
        return {box};
    }
    const Vec2 gridLow = corner(low.x, low.y);
    const Vec2 gridHigh = corner(low.x + size.x, low.y + size.y);
    std::vector<Part> parts;
    const auto keep = [&](Vec2 from, Vec2 to) {
        from = {std::max(from.x, box.low.x), std::max(from.y, box.low.y)};
        to = {std::min(to.x, box.high.x), std::min(to.y, box.high.y)};
        if (from.x < to.x && from.y < to.y) {
            parts.push_back({from, to});
        }
    };
    keep(box.low, {box.high.x, gridLow.y});
    keep({box.low.x, gridHigh.y}, box.high);
    keep({box.low.x, gridLow.y}, {gridLow.x, gridHigh.y});
    keep({gridHigh.x, gridLow.y}, {box.high.x, gridHigh.y});
    const auto topSheetAt = [&](int x, int y) {
        const Vec2i place = Vec2i{x, y} - low_;
        return place.x >= 0 && place.y >= 0 && place.x < size_.x && place.y < size_.y
                   ? topSheet_[place.y * size_.x + place.x]
                   : -1;
    };
    for (int row = 0; row < size.y; ++row) {
        const auto open = [&](int column) { return topSheetAt(low.x + column, low.y + row) < from; };
        for (int column = 0; column < size.x;) {
            if (!open(column)) {
                ++column;
                continue;
            }
            const int first = column;
            while (column < size.x && open(column)) {
                ++column;
            }
            keep(corner(low.x + first, low.y + row), corner(low.x + column, low.y + row + 1));
        }
    }
    return parts;
}

}  // namespace gorvanth::engine
