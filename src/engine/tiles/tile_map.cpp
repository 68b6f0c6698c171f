#include "engine/tiles/tile_map.h"

#include <algorithm>

namespace gorvanth::engine {

void TileMap::resize(int width, int height, int layerCount) {
    const auto oldLayers = std::exchange(layers_, {});
    const int oldWidth = std::exchange(width_, std::max(width, 0));
    height_ = std::max(height, 0);
    layers_.resize(std::max(layerCount, 0));
    editBlocksAcross_ = (width_ + kEditBlock - 1) / kEditBlock;
    blockEdited_.assign(static_cast<std::size_t>(editBlocksAcross_) * ((height_ + kEditBlock - 1) / kEditBlock), 0);
    markAllEdited();
    for (int layer = 0; layer < std::ssize(oldLayers); ++layer) {
        for (int cell = 0; cell < std::ssize(oldLayers[layer]); ++cell) {
            setTile(cell % oldWidth, cell / oldWidth, layer, oldLayers[layer][cell]);
        }
    }
}

void TileMap::setTile(int x, int y, int layer, int tile) {
    if (!hasLayer(layer) || !contains(x, y)) {
        return;
    }
    auto& cells = layers_[layer];
    if (cells.empty()) {
        if (tile < 0) {
            return;
        }
        cells.assign(static_cast<std::size_t>(width_) * height_, kNoTile);
    }
    std::int32_t& cell = cells[y * width_ + x];
    if (cell != std::max(tile, kNoTile)) {
        cell = std::max(tile, kNoTile);
        markEdited(x, y);
    }
}

void TileMap::clear() {
    for (auto& cells : layers_) {
        cells.clear();
    }
    markAllEdited();
}

void TileMap::clearLayer(int layer) {
    if (!hasLayer(layer) || layers_[layer].empty()) {
        return;
    }
    // A square's share of a row at a time: the cells that held a tile take the next numbers of the count in their
    // order, so the square keeps the last of them, as clearing the cells one by one would leave it. A floor's layers
    // are mostly empty when it ends, and a share without a tile is passed over with one test.
    const auto clearShare = [this](std::int32_t* share, int count, std::uint64_t& square) {
        int held = 0;
        for (int x = 0; x < count; ++x) {
            held += share[x] != kNoTile ? 1 : 0;
        }
        if (held > 0) {
            std::fill(share, share + count, kNoTile);
            editCount_ += held;
            square = editCount_;
        }
    };
    std::int32_t* const cells = layers_[layer].data();
    for (int y = 0; y < height_; ++y) {
        std::int32_t* const row = cells + static_cast<std::ptrdiff_t>(y) * width_;
        std::uint64_t* const squares =
            blockEdited_.data() + static_cast<std::ptrdiff_t>(y / kEditBlock) * editBlocksAcross_;
        int from = 0;
        for (; from + kEditBlock <= width_; from += kEditBlock) {
            clearShare(row + from, kEditBlock, squares[from / kEditBlock]);
        }
        if (from < width_) {
            clearShare(row + from, width_ - from, squares[from / kEditBlock]);
        }
    }
}

std::uint64_t TileMap::editsIn(int blockX, int blockY) const {
    const int blocksUp = editBlocksAcross_ > 0 ? static_cast<int>(blockEdited_.size()) / editBlocksAcross_ : 0;
    if (blockX < 0 || blockY < 0 || blockX >= editBlocksAcross_ || blockY >= blocksUp) {
        return wholeMapEdited_;
    }
    return std::max(blockEdited_[blockY * editBlocksAcross_ + blockX], wholeMapEdited_);
}

void TileMap::markEdited(int x, int y) {
    // The cell lies inside the map, so the divisions are of numbers that are never negative: unsigned ones are cheaper.
    const auto block = [](int cell) { return static_cast<int>(static_cast<unsigned>(cell) / kEditBlock); };
    blockEdited_[block(y) * editBlocksAcross_ + block(x)] = ++editCount_;
}

void TileMap::markAllEdited() {
    wholeMapEdited_ = ++editCount_;
}

Vec3 TileMap::cellPosition(int x, int y) const {
    return rawNode().toWorld(Vec2(x, y) * cellSize);
}

Vec2i TileMap::cellAt(Vec2 point) const {
    // A cell's own corner belongs to it, whichever way the arithmetic rounded.
    constexpr float kRoundingSlack = 1e-3F;
    const Vec2 cells = rawNode().toLocal(point).xy() / cellSize;
    return {floorToInt(cells.x + kRoundingSlack), floorToInt(cells.y + kRoundingSlack)};
}

}  // namespace gorvanth::engine
