// Where the painters and the edits of the grid read and write a tile: the level grid with its own maps, or, in the
// streaming world, the chunk that holds the tile with that chunk's maps.
#pragma once

#include <optional>
#include <string_view>
#include <utility>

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

/// What `IsOverlapping(pos, tagAtPos)` and `IsOverlapping(pos, tagAround, radius)` of TileInfo would find, from one
/// search of the colliders.
std::pair<Ref<Node>, Ref<Node>> overlappingAtAndAround(Vec2 pos, std::string_view tagAtPos, std::string_view tagAround,
                                                       float radius);
/// Whether either of those two would find anything, from one search that ends at the first find.
bool overlapsAtOrAround(Vec2 pos, std::string_view tagAtPos, std::string_view tagAround, float radius);

/// A layer of the site's maps: the chunk's when it has them, else the level's.
Ref<TileMap> wallsMap(const TileInfo& tiles, const TileSite& site);
Ref<TileMap> wallTopsMap(const TileInfo& tiles, const TileSite& site);
Ref<TileMap> shadowsMap(const TileInfo& tiles, const TileSite& site);
Ref<TileMap> floorMap(const TileInfo& tiles, const TileSite& site, int layerNum);

/// Answers `TileInfo::WallExist` for one tile after another while nothing is painted in between, as the wall and
/// shadow patterns ask about the eight tiles around one: what every answer in the level grid needs is read once,
/// instead of once a question. Whatever the level grid cannot tell by itself goes to WallExist.
class WallReader {
public:
    explicit WallReader(TileInfo& tiles);
    bool exists(int x, int y, tileExistType type = tileExistType::None) const;
    /// The answer from the level grid alone; none where only WallExist's full look-up can tell.
    std::optional<bool> inLevelGrid(int x, int y, tileExistType type) const;

private:
    /// Reads the tile being set up, which SameType and ShadowOtherWall compare with, when first asked.
    void readOriginal() const;

    TileInfo& tiles_;
    /// Null while the painters work chunk by chunk, or without a grid.
    const TileGrid* grid_ = nullptr;
    const TileMap* walls_ = nullptr;
    // The tile being set up, once read: unknown, outside its grid, or its record.
    mutable bool originalRead_ = false;
    mutable bool originalKnown_ = false;
    mutable const TileData* original_ = nullptr;
};

/// The collider step of a painted wall tile: its face, its box and its light obstacle.
void wallColliderStep(TileInfo& tiles, int x, int y, const Shared<TileGrid>& grid);

}  // namespace gorvanth
