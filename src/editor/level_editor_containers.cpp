// Levels, chunk packs and campaigns: built from what the editor holds, written to their files, and read back.
#include "core/game_controller.h"
#include "editor/level_editor.h"
#include "editor/level_editor_paths.h"
#include "editor/level_editor_tile.h"
#include "editor/level_editor_ui.h"
#include "engine/io/files.h"
#include "level/chunk_load_basic.h"
#include "level/content/campaign_data.h"
#include "level/content/chunk_data.h"
#include "level/content/chunk_pack_data.h"
#include "level/content/content_files.h"
#include "level/content/level_data.h"
#include "level/content/level_editor_tile_chunk.h"
#include "level/load_level.h"
#include "menus/characters/save_character_data.h"
#include "menus/lists/button_helper.h"
#include "menus/menu_gui.h"

namespace gorvanth {
namespace {

/// A level has ten by ten chunk cells.
constexpr int kLevelCells = 10;
/// While a campaign is edited it always has this many floors, "None" for an empty one.
constexpr int kCampaignFloors = 100;

// The name field is read afresh at each save, and an empty field gives the fallback, so a level
// saved without a name is written as "TestData".
std::string nameOr(const LevelEditor& editor, std::string_view fallback) {
    const std::string name = textOf(editor.chunkNameField);
    return name.empty() ? std::string(fallback) : name;
}

/// Writes a record to the data root's `folder` + name + ".dat", or into a folder of its own name there.
bool writeNamed(std::string_view folder, const std::string& name, const Shared<Record>& record, bool ownFolder) {
    // The folder argument carries both of its slashes, as in "/Levels/", so the root ends in one
    // and a name can be appended to it directly.
    const std::string root = levelEditorDataRoot() + std::string(folder);
    if (!ensureContentFolder(root)) {
        return false;
    }
    // A name may yield no path at all. That is settled before the name is used to make a folder
    // below, so a refused name leaves no folder of its own behind.
    const std::optional<std::string> path =
        ownFolder ? levelEditorFolderFilePath(folder, name) : levelEditorFilePath(folder, name);
    if (!path) {
        logError("Couldn't save: " + name);
        return false;
    }
    // With its own folder, a campaign called "Foo" needs "/Campaigns/Foo/" to exist before the
    // file inside it can be written; making the parent above is not enough.
    if (ownFolder && !ensureContentFolder(root + name + "/")) {
        return false;
    }
    return writeContentFile(*path, record, "Couldn't save: ");
}

// Takes a snapshot of a canvas cell into a fresh record, so that later edits of the cell do not
// reach a level already saved. It is the counterpart of restoreCell: a property added to one has
// to be added to the other, or it is lost between saving and loading.
Shared<LevelEditorTileChunk> storedCell(const LevelEditorTile& cell) {
    const Shared<LevelEditorTileChunk> stored = makeShared<LevelEditorTileChunk>();
    stored->tileName = cell.tileName().str();
    stored->chunkID = cell.chunkID();
    stored->rotation = cell.rotation();
    stored->directionX = cell.directionX();
    stored->directionY = cell.directionY();
    stored->specificQuest = cell.specificQuest().str();
    stored->chunkMainTile = cell.chunkMainTile();
    stored->chunkShape = cell.chunkShape();
    stored->description = cell.description().str();
    // The position is what restoreCells later uses to find the canvas cell this record belongs to,
    // so a record without it would land on the wrong cell.
    stored->posX = cell.posX;
    stored->posY = cell.posY;
    stored->tileFilled = cell.tileFilled;
    return stored;
}

// The position is deliberately not written back: restoreCells has already matched the cell by it,
// and a canvas cell keeps its place. Given a default record, the same function blanks a cell.
void restoreCell(LevelEditorTile& cell, const LevelEditorTileChunk& stored) {
    cell.setTileName(stored.tileName);
    cell.setChunkID(stored.chunkID);
    cell.setRotation(stored.rotation);
    cell.setDirectionX(stored.directionX);
    cell.setDirectionY(stored.directionY);
    cell.setSpecificQuest(stored.specificQuest);
    cell.setChunkMainTile(stored.chunkMainTile);
    cell.setChunkShape(stored.chunkShape);
    cell.setDescription(stored.description);
    cell.tileFilled = stored.tileFilled;
}

/// A stored cell lands on the level's cell at its whole column and row. A file from elsewhere may hold cells off the
/// grid, or a different number of them: those are dropped, and the canvas keeps its hundred cells.
void restoreCells(LevelEditor& editor, const LevelData& level) {
    // Every cell is blanked first, because a file may hold fewer than a hundred cells and those it
    // does not mention would otherwise keep the previous level's contents.
    for (const LevelEditor::Tile& cell : editor.chunkTiles) {
        restoreCell(*cell, LevelEditorTileChunk());
    }
    for (const Shared<LevelEditorTileChunk>& stored : level.chunkTiles) {
        if (!stored) {
            continue;
        }
        const int column = toInt(stored->posX);
        const int row = toInt(stored->posY);
        // Converting back to float exposes a fraction: a stored 3.5 becomes an integer that cannot
        // equal 3.5, so the cell is dropped instead of being moved to a neighbouring column.
        const bool whole = static_cast<float>(column) == stored->posX && static_cast<float>(row) == stored->posY;
        // Columns and rows run from 0 to 9, so a cell at 10, 0 is refused before the search. When
        // two stored cells name the same place, the later one overwrites the earlier.
        const LevelEditor::Tile cell = whole && column >= 0 && column < kLevelCells && row >= 0 && row < kLevelCells
                                           ? editor.chunkTiles.find([&](const LevelEditor::Tile& tile) {
                                                 return toInt(tile->posX) == column && toInt(tile->posY) == row;
                                             })
                                           : LevelEditor::Tile();
        if (!cell) {
            logError(fmt::format("Dropped a level cell off the grid: {} - {}", stored->posX, stored->posY));
            continue;
        }
        restoreCell(*cell, *stored);
    }
}

// The first match wins, and null entries in the list are passed over rather than dereferenced.
Shared<ChunkData> firstNamed(const List<Shared<ChunkData>>& chunks, std::string_view name) {
    return chunks.find([&](const Shared<ChunkData>& chunk) { return chunk && chunk->chunkName == name; });
}

/// The main cell of the chunk that covers a cell; none when the level holds no main cell of its number.
LevelEditor::Tile mainCellOf(const LevelEditor& editor, const LevelEditorTile& cell) {
    // Number 0 counts as belonging to no chunk. Without this test, unnumbered cells would be
    // matched with one another as if they were one chunk.
    if (cell.chunkID() == 0) {
        return {};
    }
    return editor.chunkTiles.find(
        [&](const LevelEditor::Tile& other) { return other->chunkMainTile() && other->chunkID() == cell.chunkID(); });
}

// Redraws the canvas from the restored cells, choosing between a placeholder, a chunk from the
// built-in library and one of the level's own. The cells and chunkDataLevelList must both be in
// place before this runs, since own chunks are looked up there by name.
void drawStoredCells(LevelEditor& editor) {
    const ChunkLoadBasic* library = editor.chunkLoadBasic.get();
    for (const LevelEditor::Tile& cell : editor.chunkTiles) {
        const std::string name = cell->tileName();
        const int column = toInt(cell->posX);
        const int row = toInt(cell->posY);
        if (isPlaceholderChunk(name)) {
            // A placeholder is drawn whole from its main cell, turned as it was placed; drawn from each of its cells
            // with the panel's turn, a wide one would stand upright over its neighbour and a big one show as four.
            if (cell->chunkMainTile() || !mainCellOf(editor, *cell)) {
                logInfo(fmt::format("LOAD: {} - {} - {}", name, cell->posX, cell->posY));
                editor.drawPlaceholderChunk(name, cell->chunkShape(), column, row, cell->rotation());
            }
            continue;
        }
        // A real chunk is loaded once, from its main cell; the other cells it covers are passed
        // over so that it is not loaded again on top of itself.
        if (!cell->chunkMainTile()) {
            continue;
        }
        Shared<ChunkData> builtIn;
        // Without a library the search falls through to the level's own chunks. With one, the
        // second basic list is tried only when the first has no chunk of that name.
        if (library) {
            builtIn = firstNamed(library->chunkListBasic, name);
            if (!builtIn) {
                builtIn = firstNamed(library->chunkListBasic2, name);
            }
        }
        // A built-in chunk takes precedence over an own chunk of the same name. It also joins
        // chunkDataLevelList, which until then held just the chunks read from the level file.
        if (builtIn) {
            editor.LoadChunkData(builtIn, column, row, false, cell);
            editor.chunkDataLevelList.add(builtIn);
        } else if (const Shared<ChunkData> own = firstNamed(editor.chunkDataLevelList, name)) {
            logInfo(fmt::format("LOAD: {} - {} - {}", name, cell->posX, cell->posY));
            setTextOf(editor.tileNameChunk, "");
            editor.chunkShapelevelMode = 0;
            editor.loadedChunkData = {};
            editor.LoadChunkData(own, column, row, false, cell);
        }
    }
}

}  // namespace

// A level with randomized content passes at once. Otherwise the object layer needs at least one
// filled "Elevator" tile whose extra variable is 0; an elevator with any other value does not
// count.
bool LevelEditor::CanSaveLevel() {
    if (curRandomizeLevelContent) {
        return true;
    }
    return objectTiles.any(
        [](const Tile& tile) { return tile->tileFilled && tile->tileName() == "Elevator" && tile->extraVar() == 0; });
}

// Floors that are empty or "None" do not count, so a campaign padded to a hundred "None" entries
// is still refused.
bool LevelEditor::CanSaveCampaign() {
    return curLevelNameList.any([](const std::string& name) { return !name.empty() && name != "None"; });
}

bool LevelEditor::CanSaveChunkPack() {
    return !curChunkPackList.empty();
}

// Gathers the editor's state into a new record. With saveToFile false the record goes to the
// game's loadLevel as its custom level and no file is touched; with it true, an empty result means
// that the write failed.
Shared<LevelData> LevelEditor::SaveLevel(bool saveToFile) {
    logInfo("CHUNKS:");
    for (const Shared<ChunkData>& chunk : chunkDataLevelList) {
        logInfo(chunk->chunkName);
    }
    for (const Tile& cell : chunkTiles) {
        if (cell->tileFilled) {
            logInfo(fmt::format("SAVE FILLED: {} - {} - {}", cell->posX, cell->posY, cell->directionX()));
        }
    }
    const Shared<LevelData> level = makeShared<LevelData>();
    level->levelName = nameOr(*this, "TestData");
    level->levelTitle = textOf(levelTitleField);
    for (const Tile& cell : chunkTiles) {
        level->chunkTiles.add(storedCell(*cell));
    }
    for (const Shared<ChunkData>& chunk : chunkDataLevelList) {
        if (!ChunkNameUsed(chunk->chunkName)) {
            level->chunkList.add(chunk);
        }
    }
    level->levelFeatures = curLevelFeatures;
    level->levelMutators = curLevelMutators;
    level->levelDisaster = curLevelDisaster;
    // Empty music is turned into "None" in the editor itself as well as in the record, which is
    // why this has to come before levelMusic is filled in below.
    if (curLevelMusic.empty()) {
        curLevelMusic = "None";
    }
    level->levelDifficulty = curLevelDifficulty;
    level->randomizeLevelContent = curRandomizeLevelContent;
    level->randomizeQuests = curRandomizeQuests;
    level->allowTeleport = curAllowTeleport;
    level->levelMusic = curLevelMusic;
    level->levelTheme = curLevelTheme;
    if (!saveToFile) {
        gc->loadLevel->customLevel = level;
        return level;
    }
    if (!writeNamed("/Levels/", level->levelName, level, false)) {
        return {};
    }
    return level;
}

// Builds a pack from the chunks picked in the editor. The caller gets the record whether or not a
// file was asked for, and an empty result when writing failed.
Shared<ChunkPackData> LevelEditor::SaveChunkPack(bool saveToFile) {
    const Shared<ChunkPackData> pack = makeShared<ChunkPackData>();
    pack->chunkPackName = nameOr(*this, "TestDataChunkPack");
    pack->chunkPackDescription = "";
    pack->chunkList = curChunkPackList;
    pack->publishedFileID = curPublishedFileID;
    pack->publishedFileName = curPublishedFileName;
    // The number rises in the editor first and is then copied, so a pack loaded at version 4 is
    // saved as 5 and the next save gives 6.
    ++curVersionNum;
    pack->versionNum = curVersionNum;
    if (!saveToFile) {
        return pack;
    }
    if (!writeNamed("/ChunkPacks/", pack->chunkPackName, pack, true)) {
        return {};
    }
    return pack;
}

Shared<CampaignData> LevelEditor::SaveCampaign(bool saveToFile) {
    const Shared<CampaignData> campaign = makeShared<CampaignData>();
    campaign->campaignName = nameOr(*this, "TestDataCampaign");
    campaign->numLevels = 0;
    campaign->campaignDescription = "";
    bool sawRandom = false;
    // Unused floors are left out and the rest close up: "A", "None", "B" is saved as "A", "B", and
    // LoadCampaignData puts the "None" entries back at the end.
    for (const std::string& name : curLevelNameList) {
        if (name.empty() || name == "None") {
            continue;
        }
        campaign->levelNameList.add(name);
        // The name "Random" has no level behind it unless one is held, so an empty level of that
        // name is added to stand for it. The flag limits this to the first random floor, since one
        // such entry serves them all.
        if (name == "Random" && !sawRandom) {
            sawRandom = true;
            const bool held =
                curLevelList.any([](const Shared<LevelData>& level) { return level->levelName == "Random"; });
            if (!held) {
                const Shared<LevelData> placeholder = makeShared<LevelData>();
                placeholder->levelName = "Random";
                curLevelList.add(placeholder);
            }
        }
    }
    // The level list is taken after the loop, because the loop may have just added the "Random"
    // entry to it.
    campaign->levelList = curLevelList;
    campaign->chunkPackToCampaignList = curChunkPackToCampaignList;
    campaign->mutatorList = curCampaignMutatorList;
    campaign->character = curCampaignCharacter;
    campaign->character2 = curCampaignCharacter2;
    campaign->character3 = curCampaignCharacter3;
    campaign->character4 = curCampaignCharacter4;
    campaign->customCharacterData = curCustomCharacterData;
    campaign->customCharacterData2 = curCustomCharacterData2;
    campaign->customCharacterData3 = curCustomCharacterData3;
    campaign->customCharacterData4 = curCustomCharacterData4;
    campaign->publishedFileID = curPublishedFileID;
    campaign->publishedFileName = curPublishedFileName;
    campaign->useOnlyChunkPacks = curUseOnlyChunkPacks;
    if (!saveToFile) {
        gc->loadLevel->customCampaign = campaign;
        return campaign;
    }
    // The number rises only on the way to a file; a campaign handed over for play has already
    // returned above, without using up a version.
    ++curVersionNum;
    campaign->versionNum = curVersionNum;
    if (!writeNamed("/Campaigns/", campaign->campaignName, campaign, true)) {
        return {};
    }
    return campaign;
}

// Reads a level without changing the editor's state, which lets PressedLoadLevelButton check a
// file before it clears anything. A missing folder, an unusable name and an absent file all give
// an empty result, with no message from here.
Shared<LevelData> LevelEditor::LoadFileLevel(std::string fileName) {
    if (!ensureContentFolder(levelEditorDataRoot() + "/Levels/")) {
        return {};
    }
    const std::optional<std::string> path = levelEditorFilePath("/Levels/", fileName);
    if (!path || !engine::fileExists(*path)) {
        return {};
    }
    return loadContentFile<LevelData>(*path, "Couldn't load level data: ", fileName);
}

// A light load only adds the level to the campaign's list; a full load replaces what is being
// edited. Both return before changing anything when the file is not found or cannot be read.
void LevelEditor::LoadLevelData(std::string myFileName, bool lightLoad) {
    const std::optional<std::string> path = findLevelEditorFile("/Levels/", myFileName, false);
    if (!path) {
        return;
    }
    const Shared<LevelData> level = loadContentFile<LevelData>(*path, "Couldn't load level data: ", myFileName);
    if (!level) {
        return;
    }
    if (lightLoad) {
        // Levels in a campaign are told apart by name, so a level used on several floors is held
        // once. The name compared is the one inside the file, not the file name.
        if (!curLevelList.any([&](const Shared<LevelData>& held) { return held->levelName == level->levelName; })) {
            curLevelList.add(level);
        }
        return;
    }
    setTextOf(chunkNameField, level->levelName);
    chunkName = level->levelName;
    setTextOf(levelTitleField, level->levelTitle);
    levelTitle = level->levelTitle;
    restoreCells(*this, *level);
    SetQuests();
    // This must precede drawStoredCells, which searches the list for the level's own chunks; with
    // the previous level's list still in place they would be missing or wrong.
    chunkDataLevelList = level->chunkList;
    curLevelFeatures = level->levelFeatures;
    curLevelMutators = level->levelMutators;
    curLevelDisaster = level->levelDisaster;
    curLevelMusic = level->levelMusic;
    curLevelDifficulty = level->levelDifficulty;
    curRandomizeLevelContent = level->randomizeLevelContent;
    curRandomizeQuests = level->randomizeQuests;
    curAllowTeleport = level->allowTeleport;
    curLevelTheme = level->levelTheme;
    chunkIDCount = 0;
    drawStoredCells(*this);
    // Recounted after drawing from what the cells really hold: with chunk numbers 3, 7 and 5 on
    // the canvas, the count ends at 7.
    for (const Tile& cell : chunkTiles) {
        chunkIDCount = std::max(chunkIDCount, cell->chunkID());
    }
    logInfo("CHUNKIDCOUNT: " + std::to_string(chunkIDCount));
    BuildAllTiles();
}

// The open list decides the folder, so scrollingMenuType must still name that list when this is
// called. A light load attaches the pack to the campaign; a full one opens it for editing.
void LevelEditor::LoadChunkPack(std::string myFileName, bool lightLoad) {
    const bool downloaded = scrollingMenuType == "LoadChunkPackDownloads";
    const std::string_view folder = downloaded ? "/ChunkPackDownloads/" : "/ChunkPacks/";
    const std::optional<std::string> path = findLevelEditorFile(folder, myFileName, true);
    if (!path) {
        return;
    }
    logInfo(*path);
    const Shared<ChunkPackData> pack =
        loadContentFile<ChunkPackData>(*path, "Couldn't load chunk pack data: ", myFileName);
    if (!pack) {
        return;
    }
    if (lightLoad) {
        curChunkPackToCampaignList.add(pack);
        return;
    }
    setTextOf(chunkNameField, pack->chunkPackName);
    chunkName = pack->chunkPackName;
    curChunkPackList = pack->chunkList;
    curVersionNum = pack->versionNum;
    // SaveChunkPack writes these two into the file, so a pack taken from the downloads is cut
    // loose from its published ID here and is saved as one with none.
    curPublishedFileID = downloaded ? 0 : pack->publishedFileID;
    curPublishedFileName = downloaded ? std::string() : pack->publishedFileName;
}

void LevelEditor::LoadCampaignData(std::string myFileName) {
    const bool downloaded = scrollingMenuType == "LoadCampaignDownloads";
    const std::string_view folder = downloaded ? "/CampaignDownloads/" : "/Campaigns/";
    const std::optional<std::string> path = findLevelEditorFile(folder, myFileName, true);
    if (!path) {
        return;
    }
    const Shared<CampaignData> campaign =
        loadContentFile<CampaignData>(*path, "Couldn't load campaign data: ", myFileName);
    if (!campaign) {
        return;
    }
    setTextOf(chunkNameField, campaign->campaignName);
    chunkName = campaign->campaignName;
    curLevelNameList = campaign->levelNameList;
    // Saving drops the empty floors, so they are filled up again here: three stored names are
    // followed by 97 "None" entries. A list that already has a hundred or more is left as it is.
    while (curLevelNameList.size() < kCampaignFloors) {
        curLevelNameList.add("None");
    }
    curLevelList = campaign->levelList;
    curChunkPackToCampaignList = campaign->chunkPackToCampaignList;
    curCampaignMutatorList = campaign->mutatorList;
    curCampaignCharacter = campaign->character;
    curCampaignCharacter2 = campaign->character2;
    curCampaignCharacter3 = campaign->character3;
    curCampaignCharacter4 = campaign->character4;
    curCustomCharacterData = campaign->customCharacterData;
    curCustomCharacterData2 = campaign->customCharacterData2;
    curCustomCharacterData3 = campaign->customCharacterData3;
    curCustomCharacterData4 = campaign->customCharacterData4;
    curUseOnlyChunkPacks = campaign->useOnlyChunkPacks;
    // As with chunk packs, a downloaded campaign loses its published ID and file name, and a later
    // SaveCampaign writes it without them.
    curPublishedFileID = downloaded ? 0 : campaign->publishedFileID;
    curPublishedFileName = downloaded ? std::string() : campaign->publishedFileName;
    curVersionNum = campaign->versionNum;
}

void LevelEditor::PressedLoadLevelButton(Ref<ButtonHelper> cell) {
    // The file is read before the canvas is cleared, so that a file that cannot be read leaves the editor as it was.
    const Shared<LevelData> level = cell ? LoadFileLevel(cell->scrollingButtonType) : Shared<LevelData>();
    // Both a missing row and an unreadable file end here, but only the file is worth a message.
    if (!level) {
        if (cell) {
            logError("Couldn't load level data: " + cell->scrollingButtonType);
        }
        return;
    }
    // The level is opened by the name it holds; a file renamed by hand has none under that name, and loads nothing.
    if (!findLevelEditorFile("/Levels/", level->levelName, false)) {
        logError("Couldn't load level data: " + level->levelName);
        return;
    }
    // The canvas is cleared before the load, since clearing it afterwards would wipe the cells
    // just restored. LoadLevelData then reads the file a second time, now to fill the editor.
    CreateTiles();
    LoadLevelData(level->levelName, false);
    DeactivateLoadMenu();
}

void LevelEditor::PressedLoadCampaignButton(Ref<ButtonHelper> cell) {
    if (!cell) {
        return;
    }
    const Shared<CampaignData> campaign =
        gc->menuGUI->LoadFileCampaign(cell->scrollingButtonType, scrollingMenuType == "LoadCampaignDownloads");
    // The name held in the file is preferred to the row's text, which serves as a fallback when
    // the file could not be read. The menu is closed last because the load still consults
    // scrollingMenuType to choose the folder.
    LoadCampaignData(campaign ? campaign->campaignName : cell->scrollingButtonType);
    DeactivateLoadMenu();
}

void LevelEditor::PressedLoadChunkPackButton(Ref<ButtonHelper> cell) {
    if (!cell) {
        return;
    }
    const Shared<ChunkPackData> pack =
        gc->menuGUI->LoadFileChunkPack(cell->scrollingButtonType, scrollingMenuType == "LoadChunkPackDownloads");
    // Opens the pack for editing rather than attaching it to a campaign, hence the false. The name
    // is chosen in the same way as for campaigns, and the menu again stays open until the load is
    // done.
    LoadChunkPack(pack ? pack->chunkPackName : cell->scrollingButtonType, false);
    DeactivateLoadMenu();
}

}  // namespace gorvanth
