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
    if (!hasLayer(layer)) {
        return;
    }
    std::int32_t* const cells = layers_[layer].data();
    const int count = static_cast<int>(layers_[layer].size());
    const auto clearCell = [&](int index) {
        if (cells[index] != kNoTile) {
            cells[index] = kNoTile;
            markEdited(index % width_, index / width_);
        }
    };
    // A floor's layers are mostly empty when it ends: a run of cells without a tile is passed over with one test for
    // the whole run, and the cells that hold one are cleared and marked in their order all the same.
    constexpr int kRun = 16;
    int index = 0;
    for (; index + kRun <= count; index += kRun) {
        std::uint32_t held = 0;
        for (int cell = index; cell < index + kRun; ++cell) {
            held |= static_cast<std::uint32_t>(cells[cell] ^ kNoTile);
        }
        if (held == 0) {
            continue;
        }
        for (int cell = index; cell < index + kRun; ++cell) {
            clearCell(cell);
        }
    }
    for (; index < count; ++index) {
        clearCell(index);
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
