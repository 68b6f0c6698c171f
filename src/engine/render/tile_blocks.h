// Pictures of squares of a tile map, kept from frame to frame for its renderer. Where the tiles of a square keep within
// their cells, at whole pixels of the art, its layers are laid onto one picture, so that a cell draws as one quad
// whatever the number of its layers, and a rectangle of cells in one light (unlit, or where no lamp reaches) as one
// quad. Without a graphics card each quad costs far more than the pixels it fills. A block is read again only when the
// map says that a tile of it changed, so a frame without an edit reads no tile.
#pragma once

#include <bitset>
#include <cstdint>
#include <vector>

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
        /// No layer of the block holds a tile.
        bool empty = true;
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
        /// Moves each time the block is read again, and is never the same for two readings of any block: whatever is
        /// kept of a reading is out of date when this differs from what it was made at.
        std::uint64_t reading = 0;

        // For the cache.
        /// The map's count of edits in the block when it was last compared.
        std::uint64_t edits = 0;
        /// The tiles changed since the block was read.
        bool stale = true;
        /// Whether `pictured` still holds.
        bool picturedKnown = false;
        /// The block and every block round it are clean, so its picture may stand for its tiles.
        bool pictured = false;
        int lastUsed = 0;
    };

    /// Takes note of the blocks whose tiles changed since the last call, and only of those: without an edit it does
    /// nothing. Layers `first` up to `end` are the ones drawn. Call it before the others in each frame.
    void sync(const TileMap& map, int first, int end);
    /// The block read afresh where the map has changed since; within the map.
    Block& at(const TileMap& map, Vec2i block);
    /// Whether a block's picture may stand for its tiles: it is clean and has clean blocks all round, whose tiles
    /// could otherwise reach into it.
    bool pictured(const TileMap& map, Vec2i block);
    /// Makes the picture of a block that `at` gave, if it is missing.
    TextureRegion pictureOf(Block& found, const TileMap& map, Vec2i block);
    /// Lets go of the pictures that no view has drawn for a while.
    void forgetUnused();
    /// How many block pictures all the maps keep now.
    static int picturesKept();
    /// Bytes of pixels of the pages that the pictures of all the maps are laid on, as far as the program holds them:
    /// a window's device may keep them alone.
    static std::size_t pageBytes();
    /// How many times the blocks of all the maps have been read so far.
    static std::uint64_t readings();
    /// False for a block known to hold no tile, which a view can then pass over without reading its record.
    bool mayHoldTiles(Vec2i block) const { return mayHoldTiles_[block.y * size_.x + block.x] != 0; }
    /// The blocks across and up, as at the last `sync`.
    Vec2i size() const { return size_; }

private:
    void read(Block& block, const TileMap& map, Vec2i place);
    void giveBackAll();

    const SpriteCollection* sheet_ = nullptr;
    int first_ = 0;
    int end_ = 0;
    Vec2i size_;
    /// Row after row of blocks.
    std::vector<Block> blocks_;
    /// For each block, whether it is stale or holds a tile; kept apart from the records, which are large.
    std::vector<std::uint8_t> mayHoldTiles_;
    /// The map's count of edits at the last `sync`.
    std::uint64_t synced_ = 0;
    bool everSynced_ = false;
    int lastSweep_ = 0;
    /// The page that the last picture went on.
    int page_ = -1;
};

}  // namespace gorvanth::engine
