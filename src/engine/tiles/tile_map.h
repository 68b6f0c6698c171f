// Layers of tile numbers over one grid of square cells. The numbers are game state, and name the sprites of `sheet`.
// The node's position is the lower-left corner of cell (0, 0). A TileMapRenderer on the same node shows it.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/engine.h"

namespace gorvanth::engine {

inline constexpr int kNoTile = -1;

class TileMap : public Component {
public:
    const SpriteCollection* sheet = nullptr;
    /// The side of a cell, before the node's scale.
    float cellSize = 0.64F;

    int width() const { return width_; }
    int height() const { return height_; }
    int layerCount() const { return static_cast<int>(layers_.size()); }
    /// Keeps the tiles that still fit.
    void resize(int width, int height, int layerCount = 1);

    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    /// kNoTile for an empty cell, and for a cell or layer outside the map.
    int tile(int x, int y, int layer = 0) const {
        return hasLayer(layer) && contains(x, y) && !layers_[layer].empty() ? layers_[layer][y * width_ + x] : kNoTile;
    }
    /// A negative number clears the cell. Does nothing outside the map.
    void setTile(int x, int y, int layer, int tile);
    void clearTile(int x, int y, int layer = 0) { setTile(x, y, layer, kNoTile); }
    /// Empties every layer.
    void clear();
    /// Empties one layer cell by cell, as clearing each cell in turn would, but without the checks of each call.
    void clearLayer(int layer);
    /// True when nothing was set on the layer since the map was last cleared, so that drawing can skip it.
    bool layerUnused(int layer) const { return !hasLayer(layer) || layers_[layer].empty(); }
    /// The layer's tiles row after row, `width()` a row, for a pass that reads every cell; empty while the layer is
    /// unused. It holds until the layer's first tile is set or the map is resized.
    std::span<const std::int32_t> cells(int layer) const {
        return hasLayer(layer) ? std::span<const std::int32_t>(layers_[layer]) : std::span<const std::int32_t>();
    }

    /// The world position of the cell's lower-left corner.
    Vec3 cellPosition(int x, int y) const;
    /// The cell under a world point; it may lie outside the map.
    Vec2i cellAt(Vec2 point) const;

    /// Ends a batch of changes. Whatever keeps a picture of the map renews it when `revision` has moved.
    void build() { ++revision_; }
    int revision() const { return revision_; }

    /// Cells are counted in squares of this many a side by `editsIn`.
    static constexpr int kEditBlock = 8;
    /// Moves whenever a tile of that square of cells changes, or the whole map does, and never comes back to a value
    /// it had: a picture kept of the square is out of date when this differs from what it was made at.
    std::uint64_t editsIn(int blockX, int blockY) const;
    /// The same for the whole map.
    std::uint64_t lastEdit() const { return editCount_; }

private:
    bool hasLayer(int layer) const { return layer >= 0 && layer < layerCount(); }
    void markEdited(int x, int y);
    void markAllEdited();

    int width_ = 0;
    int height_ = 0;
    int revision_ = 0;
    /// Row after row; a layer gets its cells with its first tile.
    std::vector<std::vector<std::int32_t>> layers_;
    // For `editsIn`: each edit takes the next number of the count.
    std::uint64_t editCount_ = 0;
    std::uint64_t wholeMapEdited_ = 0;
    int editBlocksAcross_ = 0;
    std::vector<std::uint64_t> blockEdited_;
};

}  // namespace gorvanth::engine
