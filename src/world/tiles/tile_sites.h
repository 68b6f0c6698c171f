// Where the painters and the edits of the grid read and write a tile: the level grid with its own maps, or, in the
// streaming world, the chunk that holds the tile with that chunk's maps.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_enums.h"

namespace gorvanth {

/// The most colliders that one overlap query looks at.
inline constexpr int kHitsAlloc = 100;

/// Which of the eight neighbours of a chunk an index one step outside it lies in; None when it lies inside.
enum class ChunkEdge { None, N, S, E, W, NE, NW, SE, SW };

ChunkEdge chunkEdgeOf(int x, int y);
/// The neighbour's drawn layers, when the chunk knows them.
Shared<StreamingTilemaps> neighbourMaps(const StreamingTilemaps& maps, ChunkEdge edge);
Shared<StreamingTileArray> neighbourArray(const StreamingTileArray& tiles, ChunkEdge edge);

/// Chunk coordinate of a tile index: floor(t / 16).
int chunkOfTile(int t);

/// A tile as a painter finds it. Without `found` there is nothing to read or write there.
struct TileSite {
    bool found = false;
    Shared<TileGrid> grid;
    /// None in the level grid, whose maps are those of TileInfo.
    Shared<StreamingTilemaps> maps;
    int x = 0;
    int y = 0;

    TileData& tile() const { return *(*grid)(x, y); }
    Shared<TileData> record() const { return (*grid)(x, y); }
};

/// Whether the painters work chunk by chunk: always in the streaming world.
bool paintingByChunk();

/// Resolves (x, y) for a painter. In the level grid, any index outside it is not found. In the streaming world the
/// index is local to the chunk the last lookups chose, one step outside it reaching the neighbour.
TileSite siteOf(TileInfo& tiles, int x, int y, bool withWallTops = false);

/// Whether either `IsOverlapping(pos, tagAtPos)` or `IsOverlapping(pos, tagAround, radius)` of TileInfo would find
/// anything, from one search of the colliders that ends at the first find.
bool overlapsAtOrAround(Vec2 pos, std::string_view tagAtPos, std::string_view tagAround, float radius);

/// What `IsOverlapping(pos, tagAtPos)` and then `IsOverlapping(pos, tagAround, radius)` of TileInfo find, from one
/// search of the colliders.
std::pair<Ref<Node>, Ref<Node>> firstOverlapsAtAndAround(Vec2 pos, std::string_view tagAtPos,
                                                         std::string_view tagAround, float radius);

/// Whether `IsOverlapping(pos, tag, radius)` of TileInfo would find anything for any one of the tags, from one search.
bool overlapsAnyOf(Vec2 pos, std::span<const std::string_view> tags, float radius);

/// A layer of the site's maps: the chunk's when it has them, else the level's.
Ref<TileMap> wallsMap(const TileInfo& tiles, const TileSite& site);
Ref<TileMap> wallTopsMap(const TileInfo& tiles, const TileSite& site);
Ref<TileMap> shadowsMap(const TileInfo& tiles, const TileSite& site);
Ref<TileMap> floorMap(const TileInfo& tiles, const TileSite& site, int layerNum);

/// What the wall and shadow patterns ask of a tile of the level grid: whether a wall is drawn there, and of what
/// material. Not `known` where the grid holds no record.
struct WallCell {
    bool known = false;
    bool painted = false;
    bool opening = false;  // a door or a window
    wallMaterialType material = wallMaterialType::None;
};

/// While the level grid is painted whole, every tile's WallCell, read once for the pass. The patterns ask them of the
/// eight tiles around each wall, so without it every tile of the level is read a score of times. Painting a wall
/// changes which picture it shows, never whether one is drawn or its material; `setWall` keeps the copy in step
/// all the same. Only one lives at a time, for the grid and the walls map that TileInfo has when it is made.
class PaintedWalls {
public:
    explicit PaintedWalls(const TileInfo& tiles);
    ~PaintedWalls();
    PaintedWalls(const PaintedWalls&) = delete;
    PaintedWalls& operator=(const PaintedWalls&) = delete;

    /// The pass under way over that grid and map, if there is one.
    static const PaintedWalls* over(const TileGrid* grid, const TileMap* walls);
    /// Reads the cell again after a wall was drawn there.
    static void repainted(const TileGrid* grid, const TileMap* walls, int x, int y);
    /// Whether a pass is under way. It is made only outside the streaming world, so meanwhile nothing is painted by
    /// chunk.
    static bool underway();

    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    /// (x, y) must lie inside the grid.
    const WallCell& cell(int x, int y) const { return cells_[static_cast<std::size_t>(y) * width_ + x]; }
    /// WallExist's answer while the tile being set up, of the `original` material, lies in the grid; none where a
    /// tile that it needs has no record, or for All, which only WallExist's full look-up can tell.
    std::optional<bool> exists(int x, int y, tileExistType type, wallMaterialType original) const;
    /// Whether every tile of the grid has a record, so that each of its cells is `known`.
    bool readsEveryTile() const { return grid_ != nullptr && unknownCells_ == 0; }
    /// Reads the cell again after a wall was drawn there; (x, y) must lie inside the grid.
    void read(int x, int y);
    /// Reads again only whether a wall is drawn at (x, y), after a picture was drawn on a tile whose record stays as
    /// it was; (x, y) must lie inside the grid, with a `known` cell.
    void redrawn(int x, int y);

private:
    const TileGrid* grid_ = nullptr;
    const TileMap* walls_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    int unknownCells_ = 0;
    std::vector<WallCell> cells_;
};

// Inline, since the patterns ask it of the neighbours of every wall of the level.
inline std::optional<bool> PaintedWalls::exists(int x, int y, tileExistType type, wallMaterialType original) const {
    if (!contains(x, y)) {
        return false;
    }
    const WallCell& here = cell(x, y);
    if (!here.known) {
        return std::nullopt;
    }
    switch (type) {
        case tileExistType::None:
            return here.painted;
        case tileExistType::Shadow:
            return here.painted || here.opening;
        case tileExistType::SameType:
            return here.painted && here.material == original;
        case tileExistType::ShadowOtherWall: {
            const WallCell* west = contains(x - 1, y) ? &cell(x - 1, y) : nullptr;
            if (west != nullptr && !west->known) {
                return std::nullopt;
            }
            return !here.opening && (west == nullptr || !west->opening) && here.painted && here.material != original;
        }
        case tileExistType::All:
            break;
    }
    return std::nullopt;
}

/// Answers `TileInfo::WallExist` for one tile after another while nothing is painted in between, as the wall and
/// shadow patterns ask about the eight tiles around one: what every answer in the level grid needs is read once,
/// instead of once a question. Whatever the level grid cannot tell by itself goes to WallExist.
class WallReader {
public:
    explicit WallReader(TileInfo& tiles);
    bool exists(int x, int y, tileExistType type = tileExistType::None) const {
        if (passOriginal_) {
            if (const std::optional<bool> answer = painted_->exists(x, y, type, *passOriginal_)) {
                return *answer;
            }
        }
        return existsOutsideThePass(x, y, type);
    }
    /// The answer from the level grid alone; none where only WallExist's full look-up can tell.
    std::optional<bool> inLevelGrid(int x, int y, tileExistType type) const;

private:
    bool existsOutsideThePass(int x, int y, tileExistType type) const;
    /// Reads the tile being set up, which SameType and ShadowOtherWall compare with, when first asked.
    void readOriginal() const;
    /// (x, y) must lie inside the grid.
    WallCell cellAt(int x, int y) const;

    TileInfo& tiles_;
    /// Null while the painters work chunk by chunk, or without a grid.
    const TileGrid* grid_ = nullptr;
    const TileMap* walls_ = nullptr;
    /// The whole grid's cells, while it is painted in one pass, and the material of the tile being set up when the
    /// pass holds it.
    const PaintedWalls* painted_ = nullptr;
    std::optional<wallMaterialType> passOriginal_;
    // The tile being set up, once read: unknown, outside its grid, or its record.
    mutable bool originalRead_ = false;
    mutable bool originalKnown_ = false;
    mutable const TileData* original_ = nullptr;
};

/// The six pieces of a wall top that the pattern rule gives each wall.
struct TopPieces {
    borderType n, s, e, w, overN, overS;
};

/// Writes them on (x, y), above the wall, as setWallBorderN, S, E and W and setWallOverN and S would one after
/// another. In the level grid the tile, the map and the wall below are found once for all six.
void writeTopPieces(TileInfo& tiles, int x, int y, const TopPieces& pieces);

/// setWall(x, y, wall), setWallTop(x, y + 1, top) and writeTopPieces(x, y + 1, pieces) for a wall of the pass over
/// the whole level grid, whose tile, maps and neighbours the pass has found to be there: each wall of the level is
/// painted so, and the checks that each of those makes alone are made once for the pass.
void writeWallInPass(TileInfo& tiles, PaintedWalls& pass, int x, int y, int wall, int top, const TopPieces& pieces);

/// The collider step of a painted wall tile: its face, its box and its light obstacle.
void wallColliderStep(TileInfo& tiles, int x, int y, const Shared<TileGrid>& grid);

}  // namespace gorvanth
