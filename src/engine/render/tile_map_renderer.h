// Draws the TileMap of its node, as far as a camera sees it. A tile's sprite sits with its pivot on the centre of its
// cell; lower rows and higher layers are drawn later. The node's rotation is ignored.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"
#include "engine/render/tile_blocks.h"

namespace gorvanth::engine {

class TileMapRenderer : public Drawable {
public:
    static constexpr int kAllLayers = -1;

    /// To sort other things between a map's layers, give each layer a renderer.
    int layer = kAllLayers;
    /// Draws this map in place of its node's own, so that a map's picture can be switched off on its own node.
    Ref<TileMap> source;
    Color color;
    bool isLit = true;

    TileMapRenderer();
    ~TileMapRenderer() override;

    void draw(Painter& painter, const View& view) override;
    bool lit() const override { return isLit; }
    /// The map that it draws.
    Ref<TileMap> shownMap() const;

private:
    /// Draws the part of a block of cells that shows, from its picture, but for the cells already `drawn`, and only
    /// the opaque ones if asked. Cells that must be drawn tile by tile are added to `oneByOne`.
    void drawBlock(Painter& painter, const View& view, const TileMap& map, Vec2i block, TextureRegion picture,
                   std::pair<Vec2i, Vec2i> range, std::bitset<TileBlocks::kCells>& drawn, bool opaqueOnly,
                   std::vector<Vec2i>& oneByOne);
    void drawTile(Painter& painter, const View& view, const TileMap& map, Vec2i cell, const Sprite& sprite);

    /// Made when first drawn.
    std::unique_ptr<TileBlocks> blocks_;
};

/// Which cells of one view opaque tiles hide whole, and from which layer on. Floors, walls and wall tops lie on grids
/// that are a few pixels apart, and without a graphics card every pixel that is drawn over again costs as much as the
/// first.
class TileCover {
public:
    /// The maps' renderers in the order in which the view draws them. The cells are those of the first map; maps
    /// whose cells are of another size, or lie apart from them by other than whole pixels, take no part.
    TileCover(std::span<TileMapRenderer* const> inDrawingOrder, const View& view);

    /// A box in world units by its corners, so that two boxes that meet share their edge exactly.
    struct Part {
        Vec2 low;
        Vec2 high;
    };

    /// Where that layer of the map comes in the drawing order, or -1 when the map takes no part.
    int sheetOf(const TileMapRenderer& renderer, int layer) const;
    /// Whether tiles drawn after that sheet hide the whole of that cell of its map.
    bool hides(int sheet, Vec2i cell) const;
    /// The parts of the box that no tile of the maps from `firstMap` on hides.
    std::vector<Part> openParts(Part box, int firstMap) const;

private:
    struct Sheet {
        const TileMapRenderer* renderer;
        const TileMap* map;
        int layer;
        /// Where the map's cells lie from the first map's, in pixels of the art.
        Vec2i offset;
    };

    /// The world position of a corner between cells of the first map.
    Vec2 corner(int x, int y) const;
    /// The pixels of the cell of the first map that the sheet's tiles cover whole.
    static TilePixels opaqueIn(const Sheet& sheet, Vec2i cell);
    /// The first map's cells that a cell of the sheet's map overlaps, from the lower left one to the upper right one.
    std::pair<Vec2i, Vec2i> cellsUnder(const Sheet& sheet, Vec2i cell) const;

    /// In drawing order.
    std::vector<Sheet> sheets_;
    /// The first sheet of each renderer that was given, or -1 for one that takes no part.
    std::vector<int> firstSheets_;
    Vec2 origin_;
    /// In world units, before the maps' scale.
    float cellSide_ = 0;
    Vec2 cellScale_;
    /// The cells of the first map in view.
    Vec2i low_;
    Vec2i size_;
    /// For each of those cells, row after row, the last sheet from which on the tiles still hide it whole, or -1.
    std::vector<int> topSheet_;
};

}  // namespace gorvanth::engine
