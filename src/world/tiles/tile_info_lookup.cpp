/*
 * Turns world positions and tile indices into tiles, grids and tilemaps, for a level with one grid
 * or a streaming world cut into chunks. Outside streaming, the tile look-ups clamp their indices
 * into tileArray; in streaming, GetTileArray finds the chunk and CorrectTile wraps the index into
 * it. siteOf serves the painters: it uses GetEdgeMaps to cross into a neighbouring chunk and
 * returns grid, maps and local index together. Some results travel in shared members such as
 * curStreamingTileArray and curNoArray, so they must be read before another look-up overwrites
 * them.
 */
#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/tiles/tile_map.h"
#include "level/load_level.h"
#include "level/streaming/streaming_tile_array.h"
#include "level/streaming/streaming_tilemaps.h"
#include "level/streaming/streaming_world.h"
#include "world/tiles/tile_info.h"
#include "world/tiles/tile_sites.h"

namespace gorvanth {

namespace {

/// Tile index of a world coordinate, before any clamping or wrapping.
int tileIndex(float p) {
    // Tiles are centred on multiples of kTileSize, hence the added half: a position 1.4 tiles out
    // gives 1.9 and index 1, one 1.6 tiles out gives 2.1 and index 2.
    return toInt((p + kHalfTileSize) / kTileSize);
}

/// The same in the streaming world, where a coordinate just below 0 lies in chunk -1.
int streamingTileIndex(float p) {
    return p < 0 ? tileIndex(p) - 1 : tileIndex(p);
}

int wrap(int n, int size) {
    // The remainder of a negative number is negative or zero in C++, so size is added before the
    // second %. For size 10, -1 becomes -1 + 10 = 9, and 12 becomes 2 + 10 = 12, then 2.
    return ((n % size) + size) % size;
}

bool streaming() {
    return gc->streamingWorld && gc->streamingWorldController;
}

Shared<StreamingTileArray> currentChunkTiles() {
    const Shared<StreamingTilemaps> maps = gc->streamingWorldController->curStreamingTilemaps;
    return maps ? maps->streamingTileArray : Shared<StreamingTileArray>();
}

// Writes the position into the grid's own tile, not into a copy. The cell is clamped, but posX and
// posY are stored as passed. A look-up thus restores a position that RevertTileData has reset.
Shared<TileData> stamped(const TileGrid& grid, int x, int y, int posX, int posY) {
    Shared<TileData> tile = grid(clamp(x, 0, grid.width() - 1), clamp(y, 0, grid.height() - 1));
    tile->posX = posX;
    tile->posY = posY;
    return tile;
}

bool levelMayHoldWater() {
    return gc->levelTheme > 1 || (gc->loadLevel && gc->loadLevel->hasLakes) || gc->customLevel ||
           (gc->sessionDataBig && gc->sessionDataBig->useCustomLevelChunks) || gc->wasLevelEditingChunk;
}

}  // namespace

int chunkOfTile(int t) {
    // Rounds down, where plain division would round towards zero and put tile -1 into chunk 0.
    // With 10 tiles per chunk, -1 gives -(10 / 10) = -1, -10 gives -(19 / 10) = -1 and -11 gives
    // -(20 / 10) = -2.
    return t >= 0 ? t / kTilesPerChunk : -((-t + kTilesPerChunk - 1) / kTilesPerChunk);
}

ChunkEdge chunkEdgeOf(int x, int y) {
    constexpr int kLast = kTilesPerChunk - 1;
    // Corners are tested first, because the single-axis tests further down would take them for a
    // plain side.
    if (x < 0 && y < 0) {
        return ChunkEdge::SW;
    }
    if (x < 0 && y > kLast) {
        return ChunkEdge::NW;
    }
    if (x > kLast && y < 0) {
        return ChunkEdge::SE;
    }
    if (x > kLast && y > kLast) {
        return ChunkEdge::NE;
    }
    if (x < 0) {
        return ChunkEdge::W;
    }
    if (x > kLast) {
        return ChunkEdge::E;
    }
    if (y < 0) {
        return ChunkEdge::S;
    }
    return y > kLast ? ChunkEdge::N : ChunkEdge::None;
}

Shared<StreamingTilemaps> neighbourMaps(const StreamingTilemaps& maps, ChunkEdge edge) {
    // The flag alone is not enough: the link is weak, so a neighbour that has been freed gives an
    // empty handle, just as a missing one does.
    const auto pick = [](bool has, const Weak<StreamingTilemaps>& neighbour) {
        return has ? neighbour.lock() : Shared<StreamingTilemaps>();
    };
    switch (edge) {
        case ChunkEdge::N:
            return pick(maps.hasTilemapsN, maps.tilemapsN);
        case ChunkEdge::S:
            return pick(maps.hasTilemapsS, maps.tilemapsS);
        case ChunkEdge::E:
            return pick(maps.hasTilemapsE, maps.tilemapsE);
        case ChunkEdge::W:
            return pick(maps.hasTilemapsW, maps.tilemapsW);
        case ChunkEdge::NE:
            return pick(maps.hasTilemapsNE, maps.tilemapsNE);
        case ChunkEdge::NW:
            return pick(maps.hasTilemapsNW, maps.tilemapsNW);
        case ChunkEdge::SE:
            return pick(maps.hasTilemapsSE, maps.tilemapsSE);
        case ChunkEdge::SW:
            return pick(maps.hasTilemapsSW, maps.tilemapsSW);
        case ChunkEdge::None:
            break;
    }
    return {};
}

Shared<StreamingTileArray> neighbourArray(const StreamingTileArray& tiles, ChunkEdge edge) {
    const auto pick = [](bool has, const Weak<StreamingTileArray>& neighbour) {
        return has ? neighbour.lock() : Shared<StreamingTileArray>();
    };
    switch (edge) {
        case ChunkEdge::N:
            return pick(tiles.hasTileArrayN, tiles.tileArrayN);
        case ChunkEdge::S:
            return pick(tiles.hasTileArrayS, tiles.tileArrayS);
        case ChunkEdge::E:
            return pick(tiles.hasTileArrayE, tiles.tileArrayE);
        case ChunkEdge::W:
            return pick(tiles.hasTileArrayW, tiles.tileArrayW);
        case ChunkEdge::NE:
            return pick(tiles.hasTileArrayNE, tiles.tileArrayNE);
        case ChunkEdge::NW:
            return pick(tiles.hasTileArrayNW, tiles.tileArrayNW);
        case ChunkEdge::SE:
            return pick(tiles.hasTileArraySE, tiles.tileArraySE);
        case ChunkEdge::SW:
            return pick(tiles.hasTileArraySW, tiles.tileArraySW);
        case ChunkEdge::None:
            break;
    }
    return {};
}

bool paintingByChunk() {
    // The streaming world paints no level grid at all: even the chunks that come into play while its first floor is
    // built are painted in their own tiles and maps. While the level grid is painted whole the answer is known, and
    // the painters ask it a dozen times a wall.
    if (PaintedWalls::underway()) {
        return false;
    }
    return streaming();
}

TileSite siteOf(TileInfo& tiles, int x, int y, bool withWallTops) {
    // In a level painted whole, maps stays empty, which makes wallsMap and its siblings use the
    // maps of TileInfo itself. An index outside the grid is reported as not found rather than
    // clamped.
    if (!paintingByChunk()) {
        const bool inside = tiles.tileArray->contains(x, y);
        return {.found = inside, .grid = tiles.tileArray, .x = x, .y = y};
    }
    // GetTileData clears curStreamingTileArray, but GetTileArray leaves the chunk it found in
    // lastStreamingTileArray, so the fallbacks matter after a look-up. The first one that is set
    // wins.
    Shared<StreamingTileArray> chunk = tiles.curStreamingTileArray;
    for (const Shared<StreamingTileArray>& fallback :
         {tiles.lastStreamingTileArray2, tiles.lastStreamingTileArray, currentChunkTiles()}) {
        if (!chunk) {
            chunk = fallback;
        }
    }
    if (!chunk) {
        return {};
    }
    // Only a local index or one a step outside the chunk reaches a neighbour; anything further is wrapped first.
    constexpr int kPastEdge = kTilesPerChunk;
    if (x < -1 || x > kPastEdge) {
        x = tiles.CorrectTile(x);
    }
    if (y < -1 || y > kPastEdge) {
        y = tiles.CorrectTile(y);
    }
    const Shared<StreamingTilemaps> ownMaps = chunk->streamingTileMaps.lock();
    if (!ownMaps) {
        return {};
    }
    // The indices go in unwrapped, since a value such as -1 is what marks the side to cross. They
    // are wrapped only for the result, where -1 becomes kTilesPerChunk - 1 in the neighbour's
    // grid.
    tiles.GetEdgeMaps(x, y, ownMaps, chunk, withWallTops);
    if (tiles.curNoArray) {
        return {};
    }
    const ChunkEdge edge = chunkEdgeOf(x, y);
    const Shared<StreamingTilemaps> maps = edge == ChunkEdge::None ? ownMaps : neighbourMaps(*ownMaps, edge);
    return {.found = true,
            .grid = tiles.curMyTileArray,
            .maps = maps,
            .x = tiles.CorrectTile(x),
            .y = tiles.CorrectTile(y)};
}

Ref<TileMap> wallsMap(const TileInfo& tiles, const TileSite& site) {
    return site.maps ? site.maps->tilemapWalls : tiles.tilemapWalls;
}

Ref<TileMap> wallTopsMap(const TileInfo& tiles, const TileSite& site) {
    return site.maps ? site.maps->tilemapWallTops : tiles.tilemapWallTops;
}

Ref<TileMap> shadowsMap(const TileInfo& tiles, const TileSite& site) {
    return site.maps ? site.maps->tilemapShadows : tiles.tilemapShadows;
}

Ref<TileMap> floorMap(const TileInfo& tiles, const TileSite& site, int layerNum) {
    switch (layerNum) {
        case 0:
            return site.maps ? site.maps->tilemapFloors : tiles.tilemapFloors;
        case 3:
            return site.maps ? site.maps->tilemapFloors3 : tiles.tilemapFloors3;
        case 4:
            return site.maps ? site.maps->tilemapFloors4 : tiles.tilemapFloors4;
        default:
            return {};
    }
}

Shared<TileData> TileInfo::GetTileData(Vec2 pos) {
    if (!streaming()) {
        // The most asked look-up of all: the indices are clamped here, so the tile is taken and stamped in place.
        const TileGrid& grid = *tileArray;
        const int x = clamp(tileIndex(pos.x), 0, grid.width() - 1);
        const int y = clamp(tileIndex(pos.y), 0, grid.height() - 1);
        Shared<TileData> tile = grid(x, y);
        tile->posX = x;
        tile->posY = y;
        return tile;
    }
    const int tileX = streamingTileIndex(pos.x);
    const int tileY = streamingTileIndex(pos.y);
    Shared<TileGrid> grid = GetTileArray(tileX, tileY);
    curStreamingTileArray = nullptr;
    // Getting tileArrayOriginal back means that no chunk in the list holds the position; the
    // current chunk, if there is one, is then read at the wrapped index.
    if (grid == tileArrayOriginal) {
        if (const Shared<StreamingTileArray> current = currentChunkTiles()) {
            grid = current->tileArray;
        }
    }
    // In streaming, posX and posY are local to the chunk, so the same pair occurs in more than one
    // chunk.
    const int x = CorrectTile(tileX);
    const int y = CorrectTile(tileY);
    return stamped(*grid, x, y, x, y);
}

Shared<TileData> TileInfo::GetTileDataInt(int xPosition, int yPosition) {
    if (!streaming()) {
        // The level's own grid, without a handle to it copied: the level map and the doors ask this of every tile.
        const TileGrid& grid = *tileArray;
        const int x = clamp(xPosition, 0, grid.width() - 1);
        const int y = clamp(yPosition, 0, grid.height() - 1);
        return stamped(grid, x, y, x, y);
    }
    // Unlike in GetTileData, a miss here stays with tileArrayOriginal and does not turn to the
    // current chunk.
    const Shared<TileGrid> grid = GetTileArray(xPosition, yPosition);
    curStreamingTileArray = nullptr;
    const int x = clamp(CorrectTile(xPosition), 0, grid->width() - 1);
    const int y = clamp(CorrectTile(yPosition), 0, grid->height() - 1);
    return stamped(*grid, x, y, x, y);
}

bool TileInfo::readsLevelGridInPlace() const {
    return !streaming();
}

Shared<TileData> TileInfo::GetTileDataAndNearWater(Ref<Agent> myAgent, Vec2 agentPos) {
    Shared<TileGrid> grid = tileArray;
    int x = tileIndex(agentPos.x);
    int y = tileIndex(agentPos.y);
    if (streaming()) {
        x = streamingTileIndex(agentPos.x);
        y = streamingTileIndex(agentPos.y);
        grid = GetTileArray(x, y);
        curStreamingTileArray = nullptr;
        x = CorrectTile(x);
        y = CorrectTile(y);
    }
    const int lastX = grid->width() - 1;
    const int lastY = grid->height() - 1;
    // Saves the nine reads below, but still writes false, so the agent does not keep an old true.
    if (!levelMayHoldWater()) {
        myAgent->nearWater = false;
        return stamped(*grid, x, y, x, y);
    }
    bool nearWater = false;
    for (int i = x - 1; i <= x + 1; i++) {
        for (int j = y - 1; j <= y + 1; j++) {
            nearWater = nearWater || (*grid)(clamp(i, 0, lastX), clamp(j, 0, lastY))->water;
        }
    }
    myAgent->nearWater = nearWater;
    return stamped(*grid, x, y, x, y);
}

Shared<TileData> TileInfo::GetTileData32(Vec2 pos) {
    int chunkID = 0;
    int x = tileIndex(pos.x);
    int y = tileIndex(pos.y);
    if (streaming()) {
        GetTileArray(streamingTileIndex(pos.x), streamingTileIndex(pos.y));
        if (curStreamingTileArray) {
            chunkID = curStreamingTileArray->chunkID;
        }
        curStreamingTileArray = nullptr;
        // The divisor is half a tile here, so a tile spans two cells: position 0 gives 1, half a
        // tile gives 2 and a whole tile gives 3, before the wrap to kScratchSide.
        x = CorrectTile32(toInt((pos.x + kHalfTileSize) / kHalfTileSize));
        y = CorrectTile32(toInt((pos.y + kHalfTileSize) / kHalfTileSize));
    }
    // The tile comes from the scratch grid, not from the level. A later call that lands on the
    // same cell overwrites its position and chunk ID, so they should be read at once.
    const Shared<TileData> tile = stamped(*tempTileData, x, y, x, y);
    tile->chunkID = chunkID;
    return tile;
}

Shared<TileGrid> TileInfo::GetTileArray(int x, int y) {
    // Cleared first, so it is null after a miss, while lastStreamingTileArray keeps the last chunk
    // found.
    curStreamingTileArray = nullptr;
    if (gc->streamingWorldController) {
        const Vec2 chunk(static_cast<float>(chunkOfTile(x)), static_cast<float>(chunkOfTile(y)));
        for (const Shared<StreamingTileArray>& candidate : gc->streamingWorldController->tileArrays) {
            if (candidate->pos == chunk) {
                curStreamingTileArray = lastStreamingTileArray = candidate;
                return candidate->tileArray;
            }
        }
    }
    return tileArrayOriginal;
}

Ref<TileMap> TileInfo::GetTilemap(int x, int y) {
    if (gc->streamingWorldController) {
        // Maps are filed one row higher than tile arrays: tile (0, 0) looks for maps at (0, 1),
        // and tile (-1, -1) for maps at (-1, 0).
        const int chunkX = x >= 0 ? chunkOfTile(x) : -1;
        const int chunkY = y >= 0 ? chunkOfTile(y) + 1 : 0;
        const Vec2 chunk(static_cast<float>(chunkX), static_cast<float>(chunkY));
        for (const Shared<StreamingTilemaps>& candidate : gc->streamingWorldController->tilemaps) {
            if (candidate->pos == chunk) {
                return candidate->tilemapWalls;
            }
        }
    }
    return tilemapWallsOriginal;
}

int TileInfo::CorrectTile(int num) const {
    return wrap(num, kTilesPerChunk);
}

int TileInfo::CorrectTile2(int num) const {
    // Wraps into 1 to kTilesPerChunk and keeps 0 apart: kTilesPerChunk stays as it is, and
    // kTilesPerChunk + 1 becomes 1.
    return num == 0 ? 0 : wrap(num - 1, kTilesPerChunk) + 1;
}

int TileInfo::CorrectTile32(int num) const {
    return wrap(num, kScratchSide);
}

void TileInfo::GetEdgeMaps(int x, int y, Shared<StreamingTilemaps> myStreamingTilemaps,
                           Shared<StreamingTileArray> myStreamingTileArray, bool setEdgeMapsWallTops) {
    curMyStreamingTileArray = myStreamingTileArray;
    curMyTileArray = curMyTileArrayShadowSpecial = myStreamingTileArray->tileArray;
    curMyTilemapWalls = myStreamingTilemaps->tilemapWalls;
    if (setEdgeMapsWallTops) {
        edgeMapsWallTops = myStreamingTilemaps->tilemapWallTops;
    }
    // Stays true until the method reaches its end, so the early return for a neighbour without
    // maps reports failure while the curMy members still describe the chunk passed in.
    curNoArray = true;

    const ChunkEdge edge = chunkEdgeOf(x, y);
    if (edge != ChunkEdge::None) {
        const Shared<StreamingTilemaps> maps = neighbourMaps(*myStreamingTilemaps, edge);
        if (!maps) {
            return;
        }
        // Crossing an edge redirects tilemapWalls too, so code that draws through it afterwards
        // writes to the neighbour's map.
        tilemapWalls = curMyTilemapWalls = maps->tilemapWalls;
        if (setEdgeMapsWallTops) {
            edgeMapsWallTops = maps->tilemapWallTops;
        }
        if (const Shared<StreamingTileArray> neighbour = neighbourArray(*myStreamingTileArray, edge)) {
            curMyStreamingTileArray = neighbour;
            curMyTileArray = neighbour->tileArray;
        }
    }
    const bool rowInside = y >= 0 && y < kTilesPerChunk;
    // In the westernmost column the tile to the left lies in the next chunk, so the shadow array
    // becomes that chunk's; without such a neighbour it stays the chunk's own.
    if (x == 0 && rowInside) {
        if (const Shared<StreamingTileArray> west = neighbourArray(*myStreamingTileArray, ChunkEdge::W)) {
            curMyTileArrayShadowSpecial = west->tileArray;
        }
    }
    curNoArray = false;
}

// Resets the tile in place, so each holder of the handle sees the change. wallJustDestroyed
// survives, while poisonWaterType goes back emptied. The position is reset as well, until the next
// look-up stamps it again.
void TileInfo::RevertTileData(Shared<TileData> myTileData) {
    TileData& tile = *myTileData;
    const bool wallJustDestroyed = tile.wallJustDestroyed;
    List<std::string> poisonWaterType = std::move(tile.poisonWaterType);
    poisonWaterType.clear();
    tile = TileData();
    tile.poisonWaterType = std::move(poisonWaterType);
    tile.wallJustDestroyed = wallJustDestroyed;
}

}  // namespace gorvanth
