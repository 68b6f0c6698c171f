// Pictures of squares of a tile map, kept from frame to frame for its renderer. Where the tiles of a square keep within
// their cells, at whole pixels of the art, its layers are laid onto one picture, so that a cell draws as one quad
// whatever the number of its layers, and a rectangle of cells in one light (unlit, or where no lamp reaches) as one
// quad. Without a graphics card each quad costs
// far more than the pixels it fills.
#pragma once

#include <bitset>
#include <cstdint>
#include <unordered_map>

#include "engine/render/texture.h"
#include "engine/tiles/tile_map.h"

namespace gorvanth::engine {

class TileBlocks {
public:
    TileBlocks() = default;
    TileBlocks(const TileBlocks&) = delete;
    ~TileBlocks();

    /// In cells.
    static constexpr int kSide = TileMap::kEditBlock;
    static constexpr int kCells = kSide * kSide;

    /// Whole pixels of the art within a cell, from its top left corner.
    struct CellBox {
        std::uint8_t left = 0;
        std::uint8_t top = 0;
        std::uint8_t right = 0;
        std::uint8_t bottom = 0;
    };

    struct Block {
        /// Every tile keeps within its cell, at whole pixels of the art, so the block's picture shows them all.
        bool clean = false;
        /// Cells that hold a tile, row after row from the bottom left.
        std::bitset<kCells> filled;
        /// The part of each filled cell that its tiles' visible pixels cover.
        std::array<CellBox, kCells> boxes;
        /// Filled cells whose tiles show different parts of the cell. In the light each tile takes the light at its own
        /// corners, so these are drawn tile by tile there.
        std::bitset<kCells> mixed;
        /// Filled cells whose picture is opaque all over their box; known once the picture has been made.
        std::bitset<kCells> opaque;
        /// Where the layers, laid over each other, are kept; made when first drawn. Its top row of pixels is that of
        /// the top row of cells.
        int slot = -1;

        // For the cache.
        std::uint64_t edits = 0;
        int lastUsed = 0;
    };

    /// The block read afresh where the map has changed since. Layers `first` up to `end` are the ones drawn.
    Block& at(const TileMap& map, int first, int end, Vec2i block);
    /// Makes the picture of a block that `at` gave, if it is missing. A picture may stand for the tiles of a block
    /// that is clean and has clean blocks all round, whose tiles could otherwise reach into it.
    TextureRegion pictureOf(Block& found, const TileMap& map, Vec2i block);
    /// Lets go of the pictures that no view has drawn for a while.
    void forgetUnused();
    /// How many block pictures all the maps keep now.
    static int picturesKept();

private:
    void read(Block& block, const TileMap& map, int first, int end, Vec2i place) const;
    void forget(auto&& which);

    const SpriteCollection* sheet_ = nullptr;
    int first_ = 0;
    int end_ = 0;
    std::unordered_map<std::int64_t, Block> blocks_;
    int lastSweep_ = 0;
    /// The page that the last picture went on.
    int page_ = -1;
};

}  // namespace gorvanth::engine
