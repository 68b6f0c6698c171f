// Placing, removing and framing whole chunks on a level's 10 x 10 grid of chunk cells.
#include "core/game_controller.h"
#include "editor/level_editor.h"
#include "editor/level_editor_grid.h"
#include "editor/level_editor_sprites.h"
#include "editor/level_editor_tile.h"
#include "editor/level_editor_ui.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tiles/tile_map.h"
#include "engine/ui/widgets/input_field.h"
#include "level/content/chunk_data.h"
#include "level/content/spawner_basic.h"

namespace gorvanth {
namespace {

// The grid is 10 chunks on a side and a chunk is 16 tiles on a side, so chunk cell 3 begins at
// tile column 48.
constexpr int kLevelChunks = 10;
constexpr int kChunkTiles = 16;
Vec2i cellOf(const LevelEditorTile& tile) {
    return {toInt(tile.posX), toInt(tile.posY)};
}

/// The level's cell at a column and row; none outside the grid.
LevelEditor::Tile levelCell(LevelEditor& editor, int x, int y) {
    // chunkTiles is read row by row, so column 3 of row 2 is entry 23. The bounds are tested on
    // both axes first, because column 10 of row 2 would otherwise quietly become column 0 of row
    // 3.
    if (x < 0 || y < 0 || x >= kLevelChunks || y >= kLevelChunks) {
        return {};
    }
    return editor.chunkTiles[y * kLevelChunks + x];
}

/// The cells that a chunk of that shape covers from its main cell, within the grid.
List<LevelEditor::Tile> footprint(LevelEditor& editor, Vec2i main, int shape, int rotation, bool logging) {
    List<Vec2i> cells{main};
    // Shape 5 covers two cells, to the right when the rotation is 1 and otherwise towards higher
    // y; shape 6 covers a square of four. Any other shape stays on its main cell.
    if (shape == 5) {
        cells.add(rotation == 1 ? Vec2i{main.x + 1, main.y} : Vec2i{main.x, main.y + 1});
    } else if (shape == 6) {
        cells.add({main.x + 1, main.y});
        cells.add({main.x, main.y + 1});
        cells.add({main.x + 1, main.y + 1});
    }
    List<LevelEditor::Tile> tiles;
    for (int index = 0; index < cells.size(); ++index) {
        // Cells beyond the grid are dropped instead of failing the whole placement: shape 6 with
        // its main cell at column 9, row 4 keeps only rows 4 and 5 of column 9.
        if (const LevelEditor::Tile tile = levelCell(editor, cells[index].x, cells[index].y)) {
            tiles.add(tile);
            if (logging && index > 0) {
                logInfo(fmt::format("FILL: {}, {}", cells[index].x, cells[index].y));
            }
        }
    }
    return tiles;
}

/// Empties every cell of the level that belongs to that placed chunk; true when any was.
bool removePlacedChunk(LevelEditor& editor, int chunkID) {
    bool removed = false;
    for (const LevelEditor::Tile& tile : editor.chunkTiles) {
        if (tile->chunkID() != chunkID) {
            continue;
        }
        const Vec2i cell = cellOf(*tile);
        if (tile->chunkMainTile()) {
            tile->setChunkMainTile(false);
            // The tiles are cleared from the main cell alone, since the ranges already span the
            // whole shape. This must come before the shape is set to 0 below, or a larger chunk
            // would lose only its first 16 x 16 tiles.
            editor.ClearTileRanges(cell.x, cell.y, tile->chunkShape(), tile->rotation(), true);
            logInfo(fmt::format("CLEAR MAIN: {}, {} - Rotation: {}", cell.x, cell.y, tile->rotation()));
        } else {
            logInfo(fmt::format("CLEAR EXTRA: {}, {}", cell.x, cell.y));
        }
        tile->setChunkID(0);
        tile->setChunkShape(0);
        tile->setDescription({});
        tile->setTileName({});
        editor.ClearQuest(tile);
        tile->tileFilled = false;
        removed = true;
    }
    return removed;
}

// With mainCellsOnly a chunk counts only through its main cell; without it, any cell that bears
// the name is enough.
bool namedOnLevel(const LevelEditor& editor, const std::string& name, bool mainCellsOnly) {
    return editor.chunkTiles.any([&](const LevelEditor::Tile& tile) {
        return tile->tileName() == name && (!mainCellsOnly || tile->chunkMainTile());
    });
}

/// Drops the records of chunks that no longer stand on the level, one at a time from the start.
void pruneChunkRecords(LevelEditor& editor, const std::string& placing) {
    // The search starts over after each removal, because removeAt shifts the later entries and
    // ends the use of the name reference. The chunk being placed is exempt: its cells do not bear
    // its name yet, so its record would look unused.
    for (bool pruned = true; pruned;) {
        pruned = false;
        for (int index = 0; index < editor.chunkDataLevelList.size(); ++index) {
            const std::string& name = editor.chunkDataLevelList[index]->chunkName;
            if (name != placing && !namedOnLevel(editor, name, false)) {
                editor.chunkDataLevelList.removeAt(index);
                pruned = true;
                break;
            }
        }
    }
}

void frameBox(Ref<Node> box, const ChunkFrame& frame) {
    box->setActive(true);
    box->setLocalScale({kChunkFrameScale, kChunkFrameScale, 1});
    const Ref<SpriteRenderer> renderer = box->get<SpriteRenderer>();
    // The scale is the wanted size divided by the sprite's own width, on both axes, which counts
    // on a square sprite: a sprite 2 wide framing 8 x 4 gets a scale of 4 by 2. Without a sprite
    // the divisor is 1.
    const float side = renderer->sprite() != nullptr ? renderer->sprite()->bounds().width : 1;
    renderer->scale = {frame.spriteSize.x / side, frame.spriteSize.y / side};
    const Vec3 old = box->position();
    // Only x and y move; the box keeps its z, and with it its depth.
    box->setPosition({frame.centre.x, frame.centre.y, old.z});
}

}  // namespace

// Places the loaded chunk, or a placeholder when no chunk data is loaded. Chunks in the way are
// removed first, then the cells are claimed, and the tiles are filled last.
void LevelEditor::placeChunk(Tile myTile) {
    const std::string name = textOf(tileNameChunk);
    const Vec2i main = cellOf(*myTile);
    if ((!loadedChunkData && !isPlaceholderChunk(name)) || main.x < 0 || main.x >= kLevelChunks) {
        return;
    }
    const int rotation = checkboxNumber(rotationChunk);
    const List<Tile> cells = footprint(*this, main, chunkShapelevelMode, rotation, true);
    // The IDs are gathered before anything is removed, because removal resets them to 0. One
    // overlapped cell is enough to take away the whole older chunk, and addOnce keeps a chunk
    // under several cells from being handled twice. ID 0 means that no chunk stands there.
    List<int> covered;
    for (const Tile& cell : cells) {
        if (cell->tileFilled && cell->chunkID() != 0) {
            covered.addOnce(cell->chunkID());
        }
    }
    for (const int chunkID : covered) {
        removePlacedChunk(*this, chunkID);
    }
    if (loadedChunkData) {
        pruneChunkRecords(*this, loadedChunkData->chunkName);
    }
    // Only the main cell carries the main mark and the shape; removal and framing read the shape
    // from there.
    myTile->setChunkMainTile(true);
    myTile->setChunkShape(chunkShapelevelMode);
    // Each placement gets an ID of its own, shared by all its cells, so two copies of the same
    // chunk can be removed separately.
    ++chunkIDCount;
    for (const Tile& cell : cells) {
        cell->tileFilled = true;
        cell->setTileName(name);
        cell->setChunkID(chunkIDCount);
        cell->setRotation(rotation);
        cell->setDirectionX(checkboxNumber(directionXChunk));
        cell->setDirectionY(checkboxNumber(directionYChunk));
        ClearQuest(cell);
        logInfo(fmt::format("FILLED: {} - {}", toInt(cell->posX), toInt(cell->posY)));
    }
    logInfo(fmt::format("Placing at: {}, {}", main.x, main.y));
    if (loadedChunkData) {
        // One record per chunk name is enough, however many copies stand on the level;
        // ClearTileLevelMode drops it with the last copy.
        const bool known = chunkDataLevelList.any(
            [&](const Shared<ChunkData>& data) { return data->chunkName == loadedChunkData->chunkName; });
        if (!known) {
            chunkDataLevelList.add(loadedChunkData);
        }
        LoadChunkData(loadedChunkData, main.x, main.y, true, {});
    } else {
        logInfo("PLACING: " + name);
        CreateRandomizedChunk(name, chunkShapelevelMode, main.x, main.y, true);
    }
}

void LevelEditor::ClearTileLevelMode(Tile myTile) {
    logInfo(fmt::format("RIGHT-CLICK  TILE: {}", myTile->chunkID()));
    // The name is copied before the removal, which empties it on the cell, and is needed
    // afterwards to look for other copies.
    const std::string name = myTile->tileName();
    if (!removePlacedChunk(*this, myTile->chunkID())) {
        return;
    }
    if (!namedOnLevel(*this, name, true)) {
        chunkDataLevelList.removeIf([&](const Shared<ChunkData>& data) { return data->chunkName == name; });
    }
    // The tiles are rebuilt once, after every cell and record has been settled.
    BuildAllTiles();
}

void LevelEditor::SelectTileLevelModeGraphics(Tile myTile) {
    Tile main = myTile;
    if (!myTile->chunkMainTile()) {
        // The first cell with the same ID is the main one: the others lie to its right or in a
        // higher row, and chunkTiles runs row by row. For a 2 x 2 chunk at column 3, row 2 the
        // entries are 23, 24, 33 and 34, and 23 comes first.
        for (const Tile& tile : chunkTiles) {
            if (tile->chunkID() == myTile->chunkID()) {
                main = tile;
                break;
            }
        }
    }
    const int rotation = textOf(rotationChunk).empty() ? 0 : main->rotation();
    const Vec2i cell = cellOf(*main);
    frameBox(chunkSelectionBox2, levelEditorChunkFrame(cell.x, cell.y, main->chunkShape(), rotation));
}

// Walls and the three floor layers have one entry per tile; the other five layers work on a grid
// of half tiles, which the second argument of ClearTileRange tells apart.
void LevelEditor::ClearTileRanges(int xPos, int yPos, int myShape, int myRotation, bool reallyClearing) {
    for (TileList* list : {&wallTiles, &floorTiles, &floorTiles2, &floorTiles3}) {
        ClearTileRange(*list, false, xPos, yPos, myShape, myRotation, reallyClearing);
    }
    for (TileList* list : {&objectTiles, &agentTiles, &lightTiles, &patrolPointTiles, &itemTiles}) {
        ClearTileRange(*list, true, xPos, yPos, myShape, myRotation, reallyClearing);
    }
}

// Clears one layer within a chunk's area, clipped to the layer. A chunk at column 2 spans tile
// columns 32 to 47, or 32 to 63 when it is two chunks wide; on a half-tile layer the single width
// becomes 64 to 94.
void LevelEditor::ClearTileRange(TileList& tileList, bool inBetweenTiles, int xPos, int yPos, int myShape,
                                 int myRotation, bool reallyClearing) {
    int lastColumn = kChunkTiles - 1;
    int lastRow = kChunkTiles - 1;
    if (myShape == 6) {
        lastColumn = lastRow = 2 * kChunkTiles - 1;
    } else if (myShape == 5) {
        (myRotation == 0 ? lastRow : lastColumn) = 2 * kChunkTiles - 1;
    }
    const int left = kChunkTiles * xPos;
    const int bottom = kChunkTiles * yPos;
    // The half-tile layers leave the chunk's last half-tile column and row outside.
    const Vec2i low = inBetweenTiles ? Vec2i{2 * left, 2 * bottom} : Vec2i{left, bottom};
    const Vec2i high = inBetweenTiles ? Vec2i{2 * (left + lastColumn), 2 * (bottom + lastRow)}
                                      : Vec2i{left + lastColumn, bottom + lastRow};
    // The size gives both the clipping limits and the row length used for indexing below. It
    // depends on the member chunkShape, not on myShape, so drawPlaceholderChunk sets that member
    // before it clears.
    const Vec2i size = levelEditorLayerSize(tileList.empty() ? "Walls" : tileList.first()->tileTypeSpecific.str(),
                                            levelMode, chunkShape);
    const int border = wallSprites->spriteIdByName("NewWallsBorder/1");
    for (int y = std::max(low.y, 0); y <= std::min(high.y, size.y - 1); ++y) {
        for (int x = std::max(low.x, 0); x <= std::min(high.x, size.x - 1); ++x) {
            const Tile& tile = tileList[y * size.x + x];
            // Entries of type "Level" are passed over and keep their state.
            if (tile->tileType == "Level") {
                continue;
            }
            tile->tileFilled = false;
            tile->setTileName({});
            if (!tile->tileMap()) {
                continue;
            }
            // When a chunk is really taken away, its wall tiles get the border sprite; when the
            // area is only being made ready for new content, they are left blank like the other
            // layers.
            if (tile->tileType == "Walls" && reallyClearing) {
                tile->tileMap()->setTile(x, y, 0, border);
            } else {
                tile->tileMap()->clearTile(x, y);
            }
        }
    }
}

void LevelEditor::CreateRandomizedChunk(std::string myName, int myShape, int xPos, int yPos, bool doBuildAll) {
    drawPlaceholderChunk(myName, myShape, xPos, yPos, checkboxNumber(rotationChunk));
    // Passing false leaves the rebuild to the caller, so several placeholders can be drawn before
    // one BuildAllTiles.
    if (doBuildAll) {
        BuildAllTiles();
    }
}

void LevelEditor::drawPlaceholderChunk(const std::string& myName, int myShape, int xPos, int yPos, int rotation) {
    chunkName = myName;
    chunkShape = myShape;
    ClearTileRanges(xPos, yPos, myShape, rotation, false);
    Vec2i size = levelEditorChunkTiles(myShape);
    // A shape 5 chunk turned by rotation 1 lies on its side, so its width and height change
    // places, matching the area that ClearTileRanges has just cleared.
    if (myShape == 5 && rotation == 1) {
        size = {size.y, size.x};
    }
    const bool empty = contains(myName, "Empty");
    const Vec2i origin{kChunkTiles * xPos, kChunkTiles * yPos};
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // The outermost ring of tiles gets a different rug from the inside, which makes the
            // placeholder's outline visible; names containing "Empty" use the red and green pair
            // instead of the blue and purple one.
            const bool edge = x == 0 || y == 0 || x == size.x - 1 || y == size.y - 1;
            const Shared<SpawnerBasic> rug = makeShared<SpawnerBasic>();
            rug->spawnerName = empty ? (edge ? "RedRug" : "GreenRug") : (edge ? "DarkBlueRug" : "PurpleRug");
            rug->spawnerType = "Floor";
            const Vec2i cell{origin.x + x, origin.y + y};
            // The floor tile is looked up by its position, not by an index, so a cell outside the
            // level matches nothing and is left out.
            for (const Tile& tile : floorTiles) {
                if (toInt(tile->posX) == cell.x && toInt(tile->posY) == cell.y) {
                    FillTile(tile, rug);
                    break;
                }
            }
        }
    }
}

}  // namespace gorvanth
