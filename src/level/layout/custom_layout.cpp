/*
 * Turns the tiles of an editor level into map cells, and tells beforehand whether they can be
 * placed. The check builds each cell in a scratch MapChunk through the same copyTile as the real
 * layout, so both read a tile alike. The layout itself uses the place of every filled tile
 * unchecked, so customLevelFitsGrid must have returned true first.
 */
#include "level/content/level_data.h"
#include "level/content/level_editor_tile_chunk.h"
#include "level/layout/cell_plan.h"
#include "level/layout/layouts.h"
#include "level/load_level.h"

namespace gorvanth {
namespace {

/// The editor counts its rows from the south. Empty for a tile outside the grid.
std::optional<Vec2i> placeOf(const LevelEditorTileChunk& tile, int gridSide) {
    const int column = toInt(tile.posX);
    const int row = toInt(tile.posY);
    if (column < 0 || column >= gridSide || row < 0 || row >= gridSide) {
        return std::nullopt;
    }
    // With a grid side of 10, posY 0 becomes row 9 and posY 9 becomes row 0.
    return Vec2i{column, gridSide - 1 - row};
}

void copyTile(const LevelEditorTileChunk& tile, MapChunk& cell) {
    cell.randomTile = oneOf(tile.tileName, {"Randomized11", "Randomized12", "Randomized22"});
    cell.customLevelChunk = !cell.randomTile && !oneOf(tile.tileName, {"Empty11", "Empty12", "Empty22"});
    cell.chunkMainTile = tile.chunkMainTile;
    cell.specificQuest = tile.specificQuest;
    cell.chunkName = tile.tileName;
    cell.chunkShape = tile.chunkShape;
    cell.chunkDirX = tile.directionX != 0 ? "Reverse" : "Normal";
    cell.chunkDirY = tile.directionY != 0 ? "Reverse" : "Normal";
    cell.chunkRotate = tile.rotation;
}

bool fitsGrid(const LevelEditorTileChunk& tile, LoadLevel& loader) {
    const std::optional<Vec2i> at = placeOf(tile, loader.levelSizeAxis);
    if (!at) {
        return false;
    }
    MapChunk cell;
    copyTile(tile, cell);
    const CellGrid grid(loader.mapChunkArray);
    // Only a main tile answers for the cells it joins: a designed Huge one in the easternmost
    // column fails, because its east neighbour lies outside the grid.
    return !cell.chunkMainTile || !joinedByDesign(cell).any([&](Vec2i step) { return !grid.contains(*at + step); });
}

}  // namespace

List<Vec2i> joinedByDesign(const MapChunk& cell) {
    if (!isDesignedCell(cell)) {
        return {};
    }
    if (cell.chunkShape == ChunkShape::Huge) {
        return {kEastSide.step, kNorthSide.step, kEastSide.step + kNorthSide.step};
    }
    if (cell.chunkShape == ChunkShape::Long) {
        // Rotation 0 joins the cell to the north, 1 the one to the east, and any other value the
        // one to the south.
        return {(cell.chunkRotate == 0 ? kNorthSide : (cell.chunkRotate == 1 ? kEastSide : kSouthSide)).step};
    }
    return {};
}

bool customLevelFitsGrid(LoadLevel& loader) {
    return !loader.customLevel->chunkTiles.any(
        [&](const Shared<LevelEditorTileChunk>& tile) { return tile && tile->tileFilled && !fitsGrid(*tile, loader); });
}

void layOutCustomLevel(LoadLevel& loader) {
    const CellGrid grid(loader.mapChunkArray);
    int filledTiles = 0;
    for (const Shared<LevelEditorTileChunk>& tile : loader.customLevel->chunkTiles) {
        if (!tile || !tile->tileFilled) {
            continue;
        }
        loader.levelSize++;
        MapChunk& cell = grid[*placeOf(*tile, loader.levelSizeAxis)];
        // Numbers start at 1, so 0 stays the mark of an empty cell. If two tiles name one place,
        // the later overwrites the earlier.
        cell.chunkID = ++filledTiles;
        copyTile(*tile, cell);
        logInfo("Fill Custom Level Tile: {} - {} - {} - {}", cell.chunkName, tile->directionX, cell.chunkDirX,
                tile->rotation);
    }
    // Exits need a second pass: a side opens when its neighbour is used, which is settled only
    // once all tiles are in.
    for (const Vec2i at : grid.places()) {
        if (grid.used(at)) {
            for (const CellSide& side : kCellSides) {
                grid[at].*side.exit = grid.used(at + side.step);
            }
        }
    }
    logInfo("LEVEL SIZE: {}", filledTiles);
}

}  // namespace gorvanth
