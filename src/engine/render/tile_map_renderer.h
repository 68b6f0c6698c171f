// Draws the TileMap of its node, as far as a camera sees it. A tile's sprite sits with its pivot on the centre of its
// cell; lower rows and higher layers are drawn later. The node's rotation is ignored.
#pragma once

#include <memory>
#include <optional>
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
    /// Cells from `low` to `high` of one block that draw as one quad, with the part of the art that the quad covers,
    /// in pixels from the top left corner of the lowest left cell and of the highest right one.
    struct CellRect {
        Vec2i low;
        Vec2i high;
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
    };
    struct KeptTile {
        int x;
        const Sprite* sprite;
    };
    /// What a block's tiles come to on the screen, kept while neither its tiles nor what hides them change.
    struct KeptBlock {
        /// The block's reading and the cover's state that the rectangles were made from.
        std::uint64_t rectsReading = 0;
        std::uint64_t rectsCover = 0;
        bool rectsOpaqueFirst = false;
        /// The block's cells in view, from the lower left one to the upper right one.
        std::pair<Vec2i, Vec2i> rectsInView;
        /// For a block drawn from its picture in one light: the opaque rectangles, then the rest.
        std::vector<CellRect> rects;
        int opaqueRects = 0;
        std::uint64_t tilesReading = 0;
        std::uint64_t tilesCover = 0;
        /// For a block drawn tile by tile: the tiles that show, each layer's rows from the top, and where each row of
        /// each layer starts, with one more entry for the end.
        std::vector<KeptTile> tiles;
        std::vector<int> rowStarts;
    };

    /// Draws the part of a block of cells that shows, from its picture, but for the cells already `drawn`, and only
    /// the opaque ones if asked. Cells that must be drawn tile by tile are added to `oneByOne`.
    void drawBlock(Painter& painter, const View& view, const TileMap& map, Vec2i block, TextureRegion picture,
                   std::pair<Vec2i, Vec2i> range, std::bitset<TileBlocks::kCells>& drawn, bool opaqueOnly,
                   std::vector<Vec2i>& oneByOne);
    /// Draws the kept rectangles of a block in one light, the opaque ones or the rest.
    void drawRects(Painter& painter, const View& view, const TileMap& map, Vec2i block, TextureRegion picture,
                   const std::optional<Color>& light, bool opaque);
    /// One quad of the cells of `rect`, from the block's picture.
    void drawCells(Painter& painter, const View& view, const TileMap& map, Vec2i block, TextureRegion picture,
                   const CellRect& rect, Color tint, bool inEvenLight);
    void drawTile(Painter& painter, const View& view, const TileMap& map, Vec2i cell, const Sprite& sprite);
    /// The block's rectangles or tiles, made again if what they come from has changed.
    /// The rectangles are those of the block's cells that lie in `range`.
    KeptBlock& keptRects(const View& view, const TileMap& map, Vec2i block, int lastSheet,
                         std::pair<Vec2i, Vec2i> range);
    KeptBlock& keptTiles(const View& view, const TileMap& map, Vec2i block, int firstSheet);

    /// Made when first drawn.
    std::unique_ptr<TileBlocks> blocks_;
    /// For each block of the map, row after row.
    std::vector<KeptBlock> kept_;
};

/// Which cells opaque tiles hide whole, and from which layer on, for a list of maps drawn in order. Floors, walls and
/// wall tops lie on grids that are a few pixels apart, and without a graphics card every pixel that is drawn over
/// again costs as much as the first. Kept from frame to frame over the whole of the maps: `refresh` works out again
/// only the cells round the tiles that changed.
class TileCover {
public:
    /// The maps' renderers in the order in which the view draws them. The cells are those of the first map; maps
    /// whose cells are of another size, or lie apart from them by other than whole pixels, take no part. The maps
    /// must outlive the cover, or be left out of every later call.
    explicit TileCover(std::span<TileMapRenderer* const> inDrawingOrder);

    /// A box in world units by its corners, so that two boxes that meet share their edge exactly.
    struct Part {
        Vec2 low;
        Vec2 high;
    };

    /// Takes up the tiles that changed since the cover was made or last refreshed.
    void refresh();
    /// Where that layer of the map comes in the drawing order, or -1 when the map takes no part.
    int sheetOf(const TileMapRenderer& renderer, int layer) const;
    /// Whether tiles drawn after that sheet hide the whole of that cell of its map.
    bool hides(int sheet, Vec2i cell) const;
    /// A number that moves whenever `hides` may say something else of a cell of that block of the sheet's map, and
    /// that no other cover, and no other state of this one, ever gives; 0 for a sheet of -1.
    std::uint64_t changeIn(int sheet, Vec2i block) const;
    /// The parts of the box that no tile of the maps from `firstMap` on hides, in rows of the cells of the view's
    /// area.
    std::vector<Part> openParts(Part box, int firstMap, Rect view) const;

private:
    struct Sheet {
        const TileMapRenderer* renderer;
        const TileMap* map;
        int layer;
        /// Where the map's cells lie from the first map's, in pixels of the art.
        Vec2i offset;
        /// The first map's cells that the map's cells overlap.
        Vec2i low;
        Vec2i high;
    };
    /// A map of one or more sheets, and the edits of it that the cover has taken up.
    struct Source {
        const TileMap* map;
        Vec2i offset;
        std::uint64_t lastEdit = 0;
        std::vector<std::uint64_t> blockEdits;
    };

    /// Finds again which sheet hides each cell from `low` to `high` of the first map, and marks the blocks whose
    /// cells now say otherwise.
    void work(Vec2i low, Vec2i high, bool markAll);
    /// The world position of a corner between cells of the first map.
    Vec2 corner(int x, int y) const;
    /// The pixels of the cell of the first map that the sheet's tiles cover whole.
    static TilePixels opaqueIn(const Sheet& sheet, Vec2i cell);
    /// The first map's cells that the cells of the sheet's map from `low` to `high` overlap, from the lower left one
    /// to the upper right one.
    static std::pair<Vec2i, Vec2i> cellsUnder(Vec2i offset, Vec2i low, Vec2i high);

    /// In drawing order.
    std::vector<Sheet> sheets_;
    std::vector<Source> sources_;
    /// The first sheet of each renderer that was given, or -1 for one that takes no part.
    std::vector<int> firstSheets_;
    Vec2 origin_;
    /// In world units, before the maps' scale.
    float cellSide_ = 0;
    Vec2 cellScale_;
    /// The cells of the first map that the cover knows of.
    Vec2i low_;
    Vec2i size_;
    /// For each of those cells, row after row, the last sheet from which on the tiles still hide it whole, or -1.
    std::vector<int> topSheet_;
    /// For each block of those cells, row after row, the change that last touched it.
    Vec2i blocksAcross_;
    std::vector<std::uint64_t> blockChanges_;
};

}  // namespace gorvanth::engine
