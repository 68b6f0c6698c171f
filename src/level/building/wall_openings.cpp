// Makes the wall grid agree with a door or window that stands in it.
#include "core/game_controller.h"
#include "engine/tiles/tile_map.h"
#include "level/load_level.h"
#include "level/streaming/streaming_tile_array.h"
#include "level/streaming/streaming_tilemaps.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

// Values of a tile's `isNearDoor`
constexpr int kOpeningEast = 1;
// Seen from the marked tile, not from the door: the tile east of a door gets this value, because
// the door lies to its west.
constexpr int kOpeningWest = 2;
constexpr int kOpeningBothSides = 3;

/// The window piece within a wall style.
constexpr int kWindowPiece = 7;

// A tile with its four neighbours and the tilemap its wall is drawn on. North is the larger y in
// both of the functions that fill this in.
struct Opening {
    Shared<TileData> tile;
    Shared<TileData> east;
    Shared<TileData> west;
    Shared<TileData> north;
    Shared<TileData> south;
    Ref<TileMap> walls;
};

/// Empty on the level's outer ring, where there is no wall to open.
std::optional<Opening> findInLevel(TileInfo& tiles, Vec2 position) {
    const auto tile = tiles.GetTileData(position);
    const TileGrid& grid = *tiles.tileArray;
    const int x = tile->posX;
    const int y = tile->posY;
    // Testing two opposite corners covers all four neighbours at once. A tile with x = 0 fails,
    // because x - 1 falls outside the grid.
    if (!grid.contains(x - 1, y - 1) || !grid.contains(x + 1, y + 1)) {
        return {};
    }
    return Opening{tile, grid(x + 1, y), grid(x - 1, y), grid(x, y + 1), grid(x, y - 1), tiles.tilemapWalls};
}

/// The neighbours may lie in other chunks. Leaves the opening's own chunk as the active one.
std::optional<Opening> findInStreamedChunks(TileInfo& tiles, Vec2 position) {
    Opening opening{.tile = tiles.GetTileData(position),
                    .east = tiles.GetTileData(position + Vec2(kTileSize, 0)),
                    .west = tiles.GetTileData(position - Vec2(kTileSize, 0)),
                    .north = tiles.GetTileData(position + Vec2(0, kTileSize)),
                    .south = tiles.GetTileData(position - Vec2(0, kTileSize))};
    const int column = toInt((position.x + kHalfTileSize) / kTileSize);
    const int row = toInt((position.y + kHalfTileSize) / kTileSize);
    // The results for the two side columns are dropped. The opening's own column is asked for
    // last, so that `curStreamingTileArray`, read below, belongs to its chunk.
    tiles.GetTileArray(column + 1, row);
    tiles.GetTileArray(column - 1, row);
    const auto grid = tiles.GetTileArray(column, row);
    if (!grid || !tiles.curStreamingTileArray) {
        return {};
    }
    const auto layers = tiles.curStreamingTileArray->streamingTileMaps.lock();
    tiles.tileArray = grid;
    tiles.lastStreamingTileArray = layers->streamingTileArray;
    opening.walls = layers->tilemapWalls;
    return opening;
}

// A tile between two doors ends up with both sides marked: the door to its west sets 2, then the
// one to its east finds a non-zero value and makes it 3. On the server of a streamed world the
// newest mark simply replaces the old one.
void markSide(TileData& side, int mark) {
    const bool alwaysOneSided = gc->streamingWorld && gc->serverPlayer;
    side.isNearDoor = side.isNearDoor == 0 || alwaysOneSided ? mark : kOpeningBothSides;
}

/// Lets a wall end cleanly at the opening.
void redrawSide(TileInfo& tiles, const TileData& side) {
    using enum wallMaterialType;
    // A neighbour that is itself a door or window keeps its tile, as redrawing it as a wall would
    // cover that opening.
    if (!oneOf(side.wallMaterial, {Door, DoorOpen, Window})) {
        tiles.SetupWallTile(side.posX, side.posY, false);
    }
}

void fitOpening(TileInfo& tiles, const Opening& opening, std::string_view objectType) {
    // Both answers are taken before any mark or redraw touches the grid. In a streamed world
    // neither side is redrawn here.
    const bool redrawEast = !gc->streamingWorld && tiles.WallExist(opening.east->posX, opening.east->posY);
    const bool redrawWest = !gc->streamingWorld && tiles.WallExist(opening.west->posX, opening.west->posY);
    markSide(*opening.east, kOpeningWest);
    if (redrawEast) {
        redrawSide(tiles, *opening.east);
    }
    markSide(*opening.west, kOpeningEast);
    if (redrawWest) {
        redrawSide(tiles, *opening.west);
    }
    for (const auto& neighbour : {opening.east, opening.west, opening.north, opening.south}) {
        neighbour->isNearDoorGeneral = true;
    }

    if (objectType == "WindowEW") {
        // The mark has to be in place before the redraw, which is given only coordinates and a
        // flag. The same goes for `wallMaterial` below.
        opening.north->isNearWindowS = 1;
        tiles.SetupWallTile(opening.north->posX, opening.north->posY, true);
    }
    TileData& tile = *opening.tile;
    tile.wallMaterial = objectType == "Door" ? wallMaterialType::Door : wallMaterialType::Window;
    tiles.SetupWallTile(tile.posX, tile.posY, true);
    if (objectType == "WindowNS") {
        // Set after SetupWallTile so that this piece is the one that stays. The style comes from
        // the eastern neighbour: an offset of 48 gives tile 55.
        opening.walls->setTile(tile.posX, tile.posY, 0, opening.east->wallMaterialOffset + kWindowPiece);
    }
}

}  // namespace

void LoadLevel::ClearDoorWindowWalls(std::string objectType, float xPosition, float yPosition) {
    TileInfo& tiles = *tileInfo;
    // The server of a streamed world skips the destruction but still fits the opening below. The
    // flag is up only during the destroying call.
    if (!gc->streamingWorld || !gc->serverPlayer) {
        tiles.clearingDoorWindowWalls = true;
        tiles.DestroyWallTileAtPosition(xPosition, yPosition);
        tiles.clearingDoorWindowWalls = false;
    }
    const Vec2 position(xPosition, yPosition);
    if (const auto opening =
            gc->streamingWorld ? findInStreamedChunks(tiles, position) : findInLevel(tiles, position)) {
        fitOpening(tiles, *opening, objectType);
    }
    // Dropped so that the next call cannot take this opening's chunk for its own.
    tiles.curStreamingTileArray = {};
}

}  // namespace gorvanth
