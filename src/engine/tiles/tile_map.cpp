#include "engine/tiles/tile_map.h"

namespace gorvanth::engine {

void TileMap::resize(int width, int height, int layerCount) {
    const auto oldLayers = std::exchange(layers_, {});
    const int oldWidth = std::exchange(width_, std::max(width, 0));
    height_ = std::max(height, 0);
    layers_.resize(std::max(layerCount, 0));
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
    cells[y * width_ + x] = std::max(tile, kNoTile);
}

void TileMap::clear() {
    for (auto& cells : layers_) {
        cells.clear();
    }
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
