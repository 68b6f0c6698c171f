// Saving a chunk: runs of like wall and floor cells merge into rectangles, every other element is one record, and the
// chunk goes to its file, to the built-in chunks or to those of a test play.
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "editor/level_editor.h"
#include "editor/level_editor_grid.h"
#include "editor/level_editor_paths.h"
#include "editor/level_editor_tile.h"
#include "editor/level_editor_ui.h"
#include "engine/io/files.h"
#include "level/chunk_load_basic.h"
#include "level/content/chunk_data.h"
#include "level/content/content_files.h"
#include "level/content/spawner_basic.h"
#include "menus/characters/save_character_data.h"
#include "save/record_stream.h"

namespace gorvanth {
namespace {

// Builds a ChunkData from the tiles on the canvas and stores it. SaveChunkData frees all tiles of
// their groups, merges the wall layer and the three floor layers, adds the remaining filled tiles
// one by one, and attaches characters last, since they are found through the finished spawner
// list. The merge steps share the tiles' groupNum, where 0 means not yet taken. The button
// handlers check the name and content, ask for confirmation, and write whichever kind of content
// the current mode edits.
constexpr float kUnitsPerTile = 64;
constexpr float kUnitsPerHalfTile = 32;
/// Rows that one rectangle may take below its first.
constexpr int kMostExtraRows = 100;

// A cell can start a rectangle if no other has taken it, it is filled, and it has a name or is a
// patrol point.
bool seeds(const LevelEditorTile& tile) {
    return tile.groupNum() == 0 && tile.tileFilled && (!tile.tileName().empty() || tile.tileType == "PatrolPoints");
}

/// Grows a rectangle from its seed, first along its row and then row by row downwards while whole rows match.
Shared<SpawnerBasic> growRectangle(LevelEditor::TileList& tiles, int seedIndex, int group, Vec2i size,
                                   const ChunkSpace& space) {
    const LevelEditorTile& seed = *tiles[seedIndex];
    const int count = size.x * size.y;
    const int column = toInt(seed.posX);
    const int row = toInt(seed.posY);
    int width = 1;
    // Tiles lie row after row, so the next index is the next column. The column test stops the run
    // at the right edge, where the next index would be the first cell of the row below.
    while (column + width < size.x && seedIndex + width < count) {
        LevelEditorTile& next = *tiles[seedIndex + width];
        if (next.groupNum() != 0 || !LevelEditor::CompareTiles(next, seed)) {
            break;
        }
        next.setGroupNum(group);
        ++width;
    }
    int height = 1;
    // The width is fixed by now. Three like cells above two give one rectangle of 3 by 1, and the
    // two below seed another of 2 by 1.
    for (; height <= kMostExtraRows && row + height < size.y; ++height) {
        const int start = seedIndex + height * size.x;
        bool whole = true;
        // The whole row is tested before any of it is marked. A row that fails halfway must keep
        // group 0, or its cells would be lost to later rectangles.
        for (int index = start; index < start + width && whole; ++index) {
            whole = tiles[index]->groupNum() == 0 && LevelEditor::CompareTiles(*tiles[index], seed);
        }
        if (!whole) {
            break;
        }
        for (int index = start; index < start + width; ++index) {
            tiles[index]->setGroupNum(group);
        }
    }
    const int lastColumn = column + width - 1;
    const int lastRow = row + height - 1;
    // FillSpawner goes first because it writes a single tile's position and a scale of 1, which
    // the lines below replace.
    const Shared<SpawnerBasic> spawner = LevelEditor::FillSpawner(makeShared<SpawnerBasic>(), seed);
    // The centre may fall between two cells: columns 2 to 4 give 3, columns 2 to 3 give 2.5. The
    // cast before the division keeps that half.
    spawner->simplePosX = static_cast<float>(column + lastColumn) / 2;
    spawner->simplePosY = static_cast<float>(row + lastRow) / 2;
    spawner->myScaleX = static_cast<float>(width);
    spawner->myScaleY = static_cast<float>(height);
    spawner->myPosX = kUnitsPerTile * spawner->simplePosX - space.base.x + space.offset.x;
    spawner->myPosY = kUnitsPerTile * spawner->simplePosY - space.base.y + space.offset.y;
    spawner->leftPos = column;
    spawner->rightPos = lastColumn;
    spawner->topPos = row;
    spawner->bottomPos = lastRow;
    return spawner;
}

/// Every cell of a layer ends in a rectangle: the merge goes on while a seed is left.
void mergeLayer(ChunkData& chunk, LevelEditor::TileList& tiles, Vec2i size, const ChunkSpace& space) {
    int group = 0;
    for (int index = 0; index < tiles.size(); ++index) {
        if (seeds(*tiles[index])) {
            // The seed is marked here, as growRectangle marks only the cells it adds. Scanning by
            // rising index means free cells to the left and above have had their turn, so growth
            // to the right and downwards is enough.
            tiles[index]->setGroupNum(++group);
            chunk.spawnerList.add(growRectangle(tiles, index, group, size, space));
        }
    }
}

// Writes one record per filled tile, with no merging. Positions count in half tiles here, hence
// the factor of 32 where rectangles use 64.
void addSingleElements(LevelEditor& editor, ChunkData& chunk, const ChunkSpace& space) {
    for (const LevelEditor::Tile& tile : editor.levelEditorTiles) {
        // Walls and floors are already in the chunk through mergeLayer and would be stored twice.
        if (tile->tileType == "Walls" || tile->tileType == "Floors" || tile->tileType == "Level") {
            continue;
        }
        if (!tile->tileFilled || (tile->tileName().empty() && tile->tileType != "PatrolPoints")) {
            continue;
        }
        const Shared<SpawnerBasic> spawner = LevelEditor::FillSpawner(makeShared<SpawnerBasic>(), *tile);
        spawner->myPosX = kUnitsPerHalfTile * (spawner->simplePosX + space.offset.x) - space.base.x;
        spawner->myPosY = kUnitsPerHalfTile * (spawner->simplePosY + space.offset.y) - space.base.y;
        chunk.spawnerList.add(spawner);
    }
}

/// A character is stored once for every agent of the chunk that is it.
void attachCharacters(const LevelEditor& editor, ChunkData& chunk) {
    for (const Shared<SaveCharacterData>& character : editor.customCharacterList) {
        for (const Shared<SpawnerBasic>& spawner : chunk.spawnerList) {
            // Two spawners with the character's name add the same record twice; learnCharacters
            // takes it in once on loading, because it compares names.
            if (spawner->spawnerName == character->characterName) {
                chunk.customCharacterList.add(character);
            }
        }
    }
}

// Replaces the first chunk of the same name at its place in the list, so the order of the others
// holds, and appends when there is none.
void replaceOrAdd(List<Shared<ChunkData>>& list, const Shared<ChunkData>& chunk) {
    for (Shared<ChunkData>& other : list.items()) {
        if (other->chunkName == chunk->chunkName) {
            other = chunk;
            return;
        }
    }
    list.add(chunk);
}

// Returns false if the folder can't be provided, the name yields no path, or the write fails.
// SaveChunkData turns that into an empty result.
bool writeChunkFile(const Shared<ChunkData>& chunk) {
    if (!ensureContentFolder(levelEditorDataRoot() + "/Chunks/")) {
        return false;
    }
    const std::optional<std::string> path = levelEditorFilePath("/Chunks/", chunk->chunkName);
    if (!path) {
        logError("Couldn't save: " + chunk->chunkName);
        return false;
    }
    return writeContentFile(*path, chunk, "Couldn't save: ");
}

// Pairs the editor's word for a kind of tile with the word a spawner record carries, which
// layerFor reads back on loading.
struct TypeWord {
    std::string_view tileType;
    std::string_view spawnerType;
};

constexpr TypeWord kSpawnerTypes[] = {
    {"Objects", "Object"}, {"Walls", "Wall"}, {"Lights", "Light"}, {"PatrolPoints", "PatrolPoint"},
    {"Floors", "Floor"},   {"Items", "Item"}, {"Agents", "Agent"},
};

}  // namespace

// Writes to one target: the file if saveToFile is set, whatever saveToPrefab says, then the
// built-in list, and with neither flag the temporary list. An empty result means the file was not
// written.
Shared<ChunkData> LevelEditor::SaveChunkData(bool saveToFile, bool saveToPrefab) {
    const Shared<ChunkData> chunk = makeShared<ChunkData>();
    chunk->chunkName = chunkName.empty() ? "TestData" : chunkName;
    chunk->shape = chunkShape;
    chunk->userCreated = true;
    chunk->description = chunkDescription;
    chunk->functionType = "";
    const ChunkSpace space = levelEditorChunkSpace(chunkShape);
    const Vec2i size = levelEditorLayerSize("Walls", false, chunkShape);
    // Group numbers of an earlier save would make the cells look taken, and the merge would leave
    // them out.
    for (const Tile& tile : levelEditorTiles) {
        tile->setGroupNum(0);
    }
    // The order matters for loading: records of floorTiles2 enter the list ahead of those of
    // floorTiles3, and layerFor gives the first layer number it meets to floorTiles2.
    for (TileList* tiles : {&wallTiles, &floorTiles, &floorTiles2, &floorTiles3}) {
        mergeLayer(*chunk, *tiles, size, space);
    }
    addSingleElements(*this, *chunk, space);
    attachCharacters(*this, *chunk);
    if (saveToFile) {
        if (!writeChunkFile(chunk)) {
            return {};
        }
    } else if (saveToPrefab) {
        replaceOrAdd(chunkLoadBasic->chunkListBasic2, chunk);
    } else {
        replaceOrAdd(chunkLoadBasic->chunkListBasicTemp, chunk);
    }
    return chunk;
}

// Copies a tile's settings into the given spawner and returns that same object. Position and scale
// are those of a single tile; callers work out myPosX and myPosY themselves.
Shared<SpawnerBasic> LevelEditor::FillSpawner(Shared<SpawnerBasic> mySpawner, const LevelEditorTile& myTile) {
    SpawnerBasic& spawner = *mySpawner;
    spawner.levelEditorSpawner = true;
    spawner.spawnerName = myTile.tileName();
    spawner.totalNum = myTile.totalNum;
    spawner.simplePosX = myTile.posX;
    spawner.simplePosY = myTile.posY;
    spawner.myScaleX = 1;
    spawner.myScaleY = 1;
    spawner.spawnChance = myTile.spawnChance();
    spawner.spawnChance2 = myTile.spawnChance2();
    spawner.spawnChance3 = myTile.spawnChance3();
    // The tile keeps this as a number, and only 1 counts as set; onlyFull and onlyMed below work
    // alike.
    spawner.important = myTile.important() == 1;
    spawner.ownerID = myTile.ownerID();
    spawner.ownedByID = myTile.ownedByID();
    spawner.extraVar = myTile.extraVar();
    spawner.extraVarString = myTile.extraVarString();
    spawner.extraVarString2 = myTile.extraVarString2();
    spawner.extraVarString3 = myTile.extraVarString3();
    spawner.extraVarString4 = myTile.extraVarString4();
    spawner.multipleInChunk = myTile.multipleInChunk();
    spawner.prison = myTile.prison();
    spawner.floorLayer = myTile.floorLayer();
    spawner.protectsProperty = myTile.protectsProperty();
    spawner.patrolNum = myTile.patrolNum();
    spawner.pointNum = myTile.pointNum();
    spawner.itemCount = myTile.objectCount();
    spawner.oneOfEachScene = myTile.oneOfEachScene();
    spawner.direction = myTile.direction();
    spawner.defaultGoal = myTile.defaultGoal();
    spawner.lightSize = myTile.lightSize();
    spawner.lightSizeMedX = myTile.lightSizeMedX();
    spawner.lightSizeMedY = myTile.lightSizeMedY();
    spawner.onlyFull = myTile.onlyFull() == 1;
    spawner.onlyMed = myTile.onlyMed() == 1;
    // A tile type without a row in the table leaves spawnerType as it was.
    for (const TypeWord& row : kSpawnerTypes) {
        if (row.tileType == myTile.tileType) {
            spawner.spawnerType = row.spawnerType;
        }
    }
    return mySpawner;
}

// Looks in the two built-in lists but not in chunkListBasicTemp, so a chunk stored for a test play
// doesn't block its own name.
bool LevelEditor::ChunkNameUsed(std::string_view myChunkName) const {
    if (!chunkLoadBasic) {
        return false;
    }
    const auto named = [&](const Shared<ChunkData>& chunk) { return chunk->chunkName == myChunkName; };
    return chunkLoadBasic->chunkListBasic.any(named) || chunkLoadBasic->chunkListBasic2.any(named);
}

// Tests for two reserved words only, not for levels that exist.
bool LevelEditor::LevelNameUsed(std::string_view myLevelName) {
    return myLevelName == "None" || myLevelName == "Random";
}

// Finds the first reason against saving and shows just that one; later tests are not reached once
// one has failed.
bool LevelEditor::CheckCanSave() {
    const std::string name = textOf(chunkNameField);
    const bool chunkMode = !levelMode && !campaignMode && !chunkPacksMode;
    // Reserved names depend on the mode: levels avoid the two reserved words, single chunks avoid
    // built-in names, and campaigns and chunk packs have no such list.
    const bool reserved = (levelMode && LevelNameUsed(name)) || (chunkMode && ChunkNameUsed(name));
    std::string refusal;
    // A name that the folder scans pass over would save a file that no list ever shows again.
    if (reserved || !isPlainFileName(name) || passedOverByContentScans(name)) {
        refusal = "FileNameCantBeUsed";
    } else if (name.empty()) {
        refusal = "NeedFileName";
    } else if (campaignMode && !CanSaveCampaign()) {
        refusal = "NeedCampaignLevel";
    } else if (levelMode && !CanSaveLevel()) {
        refusal = "NeedElevator";
    } else if (chunkPacksMode && !CanSaveChunkPack()) {
        refusal = "NeedChunk";
    }
    if (!refusal.empty()) {
        OpenNotification(refusal);
        return false;
    }
    return true;
}

// Only asks the question; nothing is written here.
void LevelEditor::PressedSave() {
    if (CheckCanSave()) {
        OpenYesNoSelection("Save");
    }
}

// Does the writing and repeats none of the tests in CheckCanSave, so those have to come first.
void LevelEditor::PressedSave2() {
    if (campaignMode) {
        SaveCampaign(true);
    } else if (levelMode) {
        SaveLevel(true);
    } else if (chunkPacksMode) {
        SaveChunkPack(true);
    } else {
        SaveChunkData(true, false);
    }
}

void LevelEditor::PressedNewButton() {
    loadingPrefab = false;
    // The modes are tested in the same order as in PressedSave2, with a single chunk as what
    // remains.
    OpenYesNoSelection(campaignMode     ? "NewCampaign"
                       : levelMode      ? "NewLevel"
                       : chunkPacksMode ? "NewChunkPack"
                                        : "NewChunk");
}

/// A developer's button: every chunk file joins the built-in chunks, replacing one of the same name.
void LevelEditor::SaveFilesToPrefab() {
    const Ref<ChunkLoadBasic> chunks = componentOf<ChunkLoadBasic>(findInScene("ChunkLoadBasic"));
    const std::string folder = levelEditorDataRoot() + "/Chunks/";
    if (!ensureContentFolder(folder)) {
        return;
    }
    for (const std::string& file : contentFilesIn(folder)) {
        const Shared<ChunkData> chunk = loadContentFile<ChunkData>(folder + file, "Couldn't load chunks data: ", file);
        // A file that can't be read is skipped and the rest still join.
        if (!chunk) {
            continue;
        }
        const auto named = [&](const Shared<ChunkData>& other) { return other->chunkName == chunk->chunkName; };
        // The lists are tried in the order findBuiltIn searches them, so the chunk replaced is the
        // one a load by name would find. If two files carry one chunk name, the later file
        // replaces the earlier.
        if (chunks->chunkListBasic.any(named)) {
            replaceOrAdd(chunks->chunkListBasic, chunk);
            logInfo("MODIFIED: " + chunk->chunkName);
        } else if (chunks->chunkListBasic2.any(named)) {
            replaceOrAdd(chunks->chunkListBasic2, chunk);
            logInfo("MODIFIED2: " + chunk->chunkName);
        } else if (chunks->chunkListBasicTemp.any(named)) {
            replaceOrAdd(chunks->chunkListBasicTemp, chunk);
            logInfo("MODIFIED3: " + chunk->chunkName);
        } else {
            chunks->chunkListBasic2.add(chunk);
            logInfo("ADDED: " + chunk->chunkName);
        }
    }
}

}  // namespace gorvanth
