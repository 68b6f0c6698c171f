/*
 * Drives the level editor through its buttons, fields and tile grids, then checks what reaches the
 * disk and what comes back from it. A typical case blanks the canvas with newChunk, fills cells in
 * Draw mode, saves or loads, and compares the cells with the spawner records of the chunk file.
 * Saving through the buttons takes two steps: the save button raises a yes/no question, and the
 * Yes button writes the file. Damaged or odd files are written straight into the data folder, past
 * the editor, and loaded afterwards. The two cases without a game fixture exercise the record
 * reader and the content file writer by themselves.
 */
#include <filesystem>

#include <unistd.h>

#include "core/session_data_big.h"
#include "editor/level_editor_paths.h"
#include "engine/io/files.h"
#include "engine/ui/label.h"
#include "level/content/campaign_data.h"
#include "level/content/chunk_data.h"
#include "level/content/content_files.h"
#include "level/content/spawner_basic.h"
#include "level_editor_test.h"
#include "menus/characters/save_character_data.h"
#include "save/record_stream.h"
#include "save/settings_save_data.h"
#include "support/logged_errors.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

// Checks the settings in two places, because either could be wrong alone: the running session, and
// the settings file as it stands after two seconds of play.
TEST_F(GameTest, TheEditorOpenedAtStartUpKeepsThePlayersSettings) {
    startSettings = [](SettingsSaveData& settings) {
        settings.musicVolume = 20;
        settings.splitScreenMode = "Split";
    };
    // The settings hook above has to be filled in before this call, so that its values are in
    // place when the editor opens.
    startGame({.editor = true});
    runFor(2s);
    EXPECT_EQ(gc->sessionDataBig->musicVolume, 20) << "the editor plays with the player's settings";
    const Shared<SettingsSaveData> saved =
        readRecordStream(engine::readFile(gc->MyDataPath() + "/CloudData/GameSettings.dat")).as<SettingsSaveData>();
    // The cast gives a null pointer when the file holds no settings record, so the test stops here
    // rather than dereference it below.
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->musicVolume, 20) << "and writes them back as they were";
    EXPECT_EQ(saved->splitScreenMode, "Split");
}

// Adds the steps shared by the chunk file cases. The canvas made with "0" is 16 x 16 wall tiles,
// which the cell numbers in these tests rely on.
class LevelEditorFiles : public LevelEditorTest {
protected:
    /// The wall panel, in Draw mode, with a wall of that name.
    void drawWalls(std::string name) {
        newChunk("0");
        editor->EnterDrawMode();
        type(editor->tileNameWall, std::move(name));
    }

    // Stops at the question that the save button raises, or at the refusal of the name. A test
    // that wants the file on disk must press Yes afterwards.
    void saveAs(std::string name) {
        type(editor->chunkNameField, std::move(name));
        editor->PressedSave();
    }

    // Reads the file from disk rather than asking the editor, so a fault in saving cannot be
    // hidden by what is still on the canvas. The result is null if the record is of another type.
    static Shared<ChunkData> readChunk(const std::string& name) {
        return readRecordStream(engine::readFile(gc->MyDataPath() + "/Chunks/" + name + ".dat")).as<ChunkData>();
    }
};

// The drag runs from the lower left cell to the upper right one, so the corners have to be put in
// order before they are stored: rows 3 to 1 become topPos 1 and bottomPos 3. Columns 2 to 5 by
// rows 1 to 3 are 4 x 3 = 12 cells, kept as a single spawner.
TEST_F(LevelEditorFiles, ADraggedWallSavesAsOneRectangle) {
    drawWalls("Wood");
    drag(tileCentre(2, 3), tileCentre(5, 1));
    int walls = 0;
    for (int x = 0; x < 16; ++x) {
        for (int y = 0; y < 16; ++y) {
            const bool inside = x >= 2 && x <= 5 && y >= 1 && y <= 3;
            EXPECT_EQ(cell(editor->wallTiles, x, y)->tileFilled, inside) << x << ", " << y;
            walls += inside ? 1 : 0;
        }
    }
    EXPECT_EQ(walls, 12);
    // Cell (3, 2) has filled walls on all eight sides, so the sprite expected here is the one for
    // the inside of a wall block.
    EXPECT_EQ(spriteAt(editor->tilemapWall, LevelEditorSprites::walls(), 3, 2), "NewWallsWood/1");

    saveAs("Hut");
    ASSERT_TRUE(editor->yesNoSelection->activeSelf());
    const std::string question = editor->yesNoText->text;
    EXPECT_NE(question.find(gc->nameDB->GetName("AreYouSureSave", "Interface") + " Hut.dat"), std::string::npos);
    EXPECT_NE(question.find("/Chunks/"), std::string::npos);
    // The rectangle keeps clear of rows and columns 0 and 15, so the question comes without the
    // edge warning.
    EXPECT_FALSE(editor->yesNoWarningText->node()->activeSelf());
    editor->PressedYesButton();

    const Shared<ChunkData> hut = readChunk("Hut");
    ASSERT_TRUE(hut);
    ASSERT_EQ(hut->spawnerList.size(), 1);
    const SpawnerBasic& wall = *hut->spawnerList[0];
    EXPECT_EQ(wall.spawnerType, "Wall");
    EXPECT_EQ(wall.spawnerName, "Wood");
    EXPECT_EQ(wall.myScaleX, 4);
    EXPECT_EQ(wall.myScaleY, 3);
    EXPECT_EQ(wall.leftPos, 2);
    EXPECT_EQ(wall.topPos, 1);
    EXPECT_EQ(wall.rightPos, 5);
    EXPECT_EQ(wall.bottomPos, 3);
    // A position is the centre of the rectangle, with 64 units a tile and tile 0 centred at -480.
    // Columns 2 to 5 have their middle at 3.5, and 3.5 * 64 - 480 = -256; rows 1 to 3 have theirs
    // at 2, and 2 * 64 - 480 = -352.
    EXPECT_EQ(wall.myPosX, -256);
    EXPECT_EQ(wall.myPosY, -352);
    EXPECT_TRUE(wall.levelEditorSpawner);
    EXPECT_TRUE(hut->userCreated);
}

// One cell in column 0 is enough for the warning. The question is left unanswered, as the warning
// must be readable before the player decides.
TEST_F(LevelEditorFiles, AWallOnTheChunksEdgeIsWarnedOf) {
    drawWalls("Wood");
    editor->LeftClickAction(cell(editor->wallTiles, 0, 7));
    saveAs("Edge");
    EXPECT_TRUE(editor->yesNoWarningText->node()->activeSelf());
    EXPECT_EQ(editor->yesNoWarningText->text, gc->nameDB->GetName("ChunkEdgeWarning", "Interface"));
}

TEST_F(LevelEditorFiles, ASavedChunkLoadsBackCellForCell) {
    drawWalls("Wood");
    drag(tileCentre(2, 3), tileCentre(5, 1));
    editor->PressedObjectsButton();
    editor->EnterDrawMode();
    type(editor->tileNameObject, "Safe");
    // Row 20 lies beyond the 16 rows of walls: objects sit on a finer grid over the same chunk, so
    // their cell numbers are not those of the wall layer.
    editor->LeftClickAction(cell(editor->objectTiles, 9, 20));
    saveAs("Hut");
    editor->PressedYesButton();

    // Blanks the canvas first, so that the filled cells checked below can have come from the file
    // alone. (5, 3) is the last cell inside the saved rectangle and (6, 3) the first one outside
    // it.
    newChunk("0");
    editor->LoadData("Hut");
    EXPECT_TRUE(cell(editor->wallTiles, 5, 3)->tileFilled);
    EXPECT_FALSE(cell(editor->wallTiles, 6, 3)->tileFilled);
    EXPECT_EQ(cell(editor->objectTiles, 9, 20)->tileName(), "Safe");
    EXPECT_EQ(editor->chunkName, "Hut");
    // A name with blanks where the file has underscores is found.
    engine::copyFile(gc->MyDataPath() + "/Chunks/Hut.dat", gc->MyDataPath() + "/Chunks/Big_Hut.dat");
    newChunk("0");
    editor->LoadData("Big Hut");
    EXPECT_TRUE(cell(editor->wallTiles, 2, 1)->tileFilled);
}

// Neighbours in the chequer differ in material, so no two cells can be merged into a larger
// rectangle and each needs a spawner of its own.
TEST_F(LevelEditorFiles, EveryCellOfAFullLayerIsSaved) {
    // A chequer of two materials over a 2 x 2 chunk is 1,024 rectangles, past any count that stopped early.
    newChunk("6");
    for (const LevelEditor::Tile& tile : editor->wallTiles) {
        tile->tileFilled = true;
        tile->tileType = "Walls";
        tile->setTileName((toInt(tile->posX) + toInt(tile->posY)) % 2 == 0 ? "Wood" : "Steel");
    }
    const Shared<ChunkData> chunk = editor->SaveChunkData(false, false);
    EXPECT_EQ(chunk->spawnerList.size(), 32 * 32);
}

// In this tall chunk row 0 is centred at -961 instead of -480, while columns still start at -480.
// Two cells side by side in columns 0 and 1 have their centre at 0.5 * 64 - 480 = -448.
TEST_F(LevelEditorFiles, ATallChunksFirstRowAndALiquidOfAnOlderFileLandWhereTheyBelong) {
    newChunk("5");
    editor->EnterDrawMode();
    type(editor->tileNameWall, "Wood");
    editor->LeftClickAction(cell(editor->wallTiles, 0, 0));
    editor->LeftClickAction(cell(editor->wallTiles, 1, 0));
    const Shared<ChunkData> chunk = editor->SaveChunkData(false, false);
    ASSERT_EQ(chunk->spawnerList.size(), 1);
    EXPECT_EQ(chunk->spawnerList[0]->myScaleX, 2);
    EXPECT_EQ(chunk->spawnerList[0]->myPosX, -448);
    EXPECT_EQ(chunk->spawnerList[0]->myPosY, -961);
    // Water kept on the first floor layer, as an older file has it, at column 3 and row 5.
    const Shared<SpawnerBasic> water = makeShared<SpawnerBasic>();
    water->spawnerType = "Floor";
    water->spawnerName = "Water";
    // Column 3 gives 3 * 64 - 480 = -288, and row 5 gives 5 * 64 - 961 = -641 on the next line.
    water->myPosX = -288;
    water->myPosY = -641;
    water->myScaleX = 1;
    water->myScaleY = 1;
    chunk->spawnerList.add(water);

    newChunk("5");
    // Loading corrects the record it is given: the water shares its object with the chunk's list,
    // so its changed floorLayer can be read from here afterwards. Layer 1 is drawn on floorTiles2.
    editor->LoadChunkData(chunk, 0, 0, true, {});
    EXPECT_TRUE(cell(editor->wallTiles, 0, 0)->tileFilled);
    EXPECT_TRUE(cell(editor->wallTiles, 1, 0)->tileFilled);
    // The row below stays empty, which shows that the odd offset of -961 is not rounded into row
    // 1.
    EXPECT_FALSE(cell(editor->wallTiles, 0, 1)->tileFilled);
    EXPECT_EQ(water->floorLayer, 1);
    EXPECT_TRUE(cell(editor->floorTiles2, 3, 5)->tileFilled);
    EXPECT_FALSE(cell(editor->floorTiles, 3, 5)->tileFilled);
}

TEST_F(LevelEditorFiles, NamesThatAreNoPlainFileNamesAreRefused) {
    newChunk("0");
    struct Row {
        std::string name;
        std::string refusal;
    };
    // A name that the lists pass over as a backup or a half-written file would save a file that no list shows.
    for (const Row& row : {Row{"", "NeedFileName"}, Row{"../Escape", "FileNameCantBeUsed"},
                           Row{"a\\b", "FileNameCantBeUsed"}, Row{"..", "FileNameCantBeUsed"},
                           Row{"Backup Hut", "FileNameCantBeUsed"}, Row{"Hut.tmp-1", "FileNameCantBeUsed"}}) {
        saveAs(row.name);
        EXPECT_FALSE(editor->yesNoSelection->activeSelf()) << row.name;
        EXPECT_EQ(editor->curNotificationType, row.refusal) << row.name;
        // Clears the notice before the next name, so that each row starts without the refusal of
        // the one before.
        editor->CloseNotification();
    }
    EXPECT_FALSE(levelEditorFilePath("/Chunks/", "../x"));
    EXPECT_EQ(levelEditorFilePath("/Chunks/", "Hut"), gc->MyDataPath() + "/Chunks/Hut.dat");
}

TEST_F(LevelEditorFiles, AFailedWriteIsReportedAndNoChunkComesBack) {
    newChunk("0");
    // A folder standing where the file should go makes the write fail. It must still be there
    // afterwards, so a failed save removes nothing to make room.
    engine::makeFolder(gc->MyDataPath() + "/Chunks/Hut.dat");
    type(editor->chunkNameField, "Hut");
    LoggedErrors errors;
    EXPECT_FALSE(editor->SaveChunkData(true, false));
    EXPECT_TRUE(errors.errors.contains("Couldn't save: " + gc->MyDataPath() + "/Chunks/Hut.dat"));
    EXPECT_TRUE(engine::folderExists(gc->MyDataPath() + "/Chunks/Hut.dat"));
}

// Each odd entry aims at a different slip in turning positions into cells. If rows were counted
// end to end, column 16 of row 2 would be place 2 * 16 + 16 = 48, the same as column 0 of row 3,
// hence the check of that cell.
TEST_F(LevelEditorFiles, WhatAFileHoldsOutsideTheCanvasIsLeftOut) {
    const Shared<ChunkData> odd = makeShared<ChunkData>();
    odd->chunkName = "Odd";
    const auto wall = [&](float x, float y, float width, float height) {
        const Shared<SpawnerBasic> spawner = makeShared<SpawnerBasic>();
        spawner->spawnerType = "Wall";
        spawner->spawnerName = "Wood";
        spawner->myPosX = x;
        spawner->myPosY = y;
        spawner->myScaleX = width;
        spawner->myScaleY = height;
        odd->spawnerList.add(spawner);
    };
    wall(64 * 15 - 480, 64 * 2 - 480, 4, 1);                 // reaches two cells past the right edge
    // A float this large fits no int, and converting it is undefined behaviour in C++, so the
    // bounds have to be applied before the conversion.
    wall(0, 0, 1e30F, 1);                                    // wider than any canvas
    // Comparisons with NaN are false, so a test such as x < 0 lets it through; it has to be ruled
    // out on its own.
    wall(std::numeric_limits<float>::quiet_NaN(), 0, 1, 1);  // no place at all
    const Shared<SpawnerBasic> item = makeShared<SpawnerBasic>();
    item->spawnerType = "Item";
    item->spawnerName = "Pistol";
    item->myPosX = 32 * 40 - 480;  // past the last half-tile column
    odd->spawnerList.add(item);
    engine::writeFile(gc->MyDataPath() + "/Chunks/Odd.dat", writeRecordStream(odd));

    newChunk("0");
    editor->LoadData("Odd");
    EXPECT_TRUE(cell(editor->wallTiles, 15, 2)->tileFilled);
    EXPECT_FALSE(cell(editor->wallTiles, 0, 3)->tileFilled) << "wrapped onto the next row";
    EXPECT_FALSE(editor->itemTiles.any([](const LevelEditor::Tile& tile) { return tile->tileFilled; }));
}

// The wall drawn beforehand is the witness: had the load cleared the canvas before reading the
// file, the cell would be empty at the end.
TEST_F(LevelEditorFiles, AFileThatCannotBeReadLeavesTheCanvasAsItWas) {
    drawWalls("Wood");
    editor->LeftClickAction(cell(editor->wallTiles, 4, 4));
    engine::writeFile(gc->MyDataPath() + "/Chunks/Broken.dat", "not a chunk");
    LoggedErrors errors;
    editor->LoadData("Broken");
    EXPECT_TRUE(
        errors.errors.any([](const std::string& line) { return line.starts_with("Couldn't load chunks data: "); }));
    EXPECT_TRUE(cell(editor->wallTiles, 4, 4)->tileFilled);
}

}  // namespace
}  // namespace gorvanth

namespace gorvanth {
namespace {

TEST_F(LevelEditorFiles, AnEmptyEntryOfAChunkFileIsLeftOutAndTheRestIsDrawn) {
    const Shared<ChunkData> holey = makeShared<ChunkData>();
    holey->chunkName = "Holey";
    const Shared<SpawnerBasic> wall = makeShared<SpawnerBasic>();
    wall->spawnerType = "Wall";
    wall->spawnerName = "Wood";
    wall->myPosX = 64 * 4 - 480;
    wall->myPosY = 64 * 4 - 480;
    wall->myScaleX = 1;
    wall->myScaleY = 1;
    // The empty entry comes first, so the wall is drawn only if the loader steps over the gap
    // instead of stopping at it.
    holey->spawnerList = {Shared<SpawnerBasic>(), wall};
    holey->customCharacterList.add(Shared<SaveCharacterData>());
    engine::writeFile(gc->MyDataPath() + "/Chunks/Holey.dat", writeRecordStream(holey));
    newChunk("0");
    editor->LoadData("Holey");
    EXPECT_TRUE(cell(editor->wallTiles, 4, 4)->tileFilled);
    EXPECT_FALSE(editor->customCharacterList.any([](const Shared<SaveCharacterData>& c) { return !c; }));
}

// Chunk mode is entered twice and goes through the character folders both times, as the line
// logged twice for "Broken" shows. The list still ends with one Rook, so a second pass adds no
// duplicate.
TEST_F(LevelEditorFiles, ChunkModeLearnsTheCustomCharactersOnceEach) {
    const Shared<SaveCharacterData> rook = makeShared<SaveCharacterData>();
    rook->characterName = "Rook";
    const std::string folder = gc->MyDataPath() + "/CloudData/Characters/";
    engine::writeFile(folder + "Rook/Rook.dat", writeRecordStream(rook));
    engine::writeFile(folder + "BackupRook/BackupRook.dat", writeRecordStream(rook));
    engine::writeFile(folder + "Broken/Broken.dat", "not a character");
    LoggedErrors errors;
    newChunk("0");
    newChunk("0");
    EXPECT_EQ(errors.errors.count([](const std::string& line) { return line == "Couldn't load chunks data: Broken"; }),
              2);
    ASSERT_EQ(editor->customCharacterList.size(), 1);
    EXPECT_EQ(editor->customCharacterList[0]->characterName, "Rook");
    EXPECT_EQ(levelEditorFolderFilePath("/ChunkPacks/", "Vaults"), gc->MyDataPath() + "/ChunkPacks/Vaults/Vaults.dat");
    EXPECT_FALSE(levelEditorFolderFilePath("/ChunkPacks/", ".."));
}

/// Renames one member of a stream, so that the stream lacks it as the file of another build would.
std::string withoutMember(std::string stream, std::string_view member) {
    // The stream keeps a name behind a byte with its length, and searching for both keeps the
    // match from starting inside a longer name. One byte is enough for the short names used here.
    const std::string named = static_cast<char>(member.size()) + std::string(member);
    const std::size_t at = stream.find(named);
    EXPECT_NE(at, std::string::npos) << member;
    if (at != std::string::npos) {
        // Since the length byte stands at the found place, this is the last letter of the name:
        // "spawnChance" becomes "spawnChanc_". The length stays the same, so the rest of the
        // stream still reads correctly.
        stream[at + member.size()] = '_';
    }
    return stream;
}

TEST(LevelContentFiles, WhatAChunkFileLacksReadsAsZeroNotAsANewElementsDefault) {
    const Shared<ChunkData> chunk = makeShared<ChunkData>();
    chunk->chunkName = "Old";
    chunk->spawnerList.add(makeShared<SpawnerBasic>());
    chunk->spawnerList[0]->spawnerName = "Crate";
    std::string stream = writeRecordStream(chunk);
    stream = withoutMember(stream, "spawnChance");
    stream = withoutMember(stream, "itemCount");
    const Shared<ChunkData> read = readRecordStream(stream).as<ChunkData>();
    ASSERT_TRUE(read);
    ASSERT_EQ(read->spawnerList.size(), 1);
    EXPECT_EQ(read->spawnerList[0]->spawnerName, "Crate");
    EXPECT_EQ(read->spawnerList[0]->spawnChance, 0);
    EXPECT_EQ(read->spawnerList[0]->itemCount, 0);
    // The untouched stream gives 100 and 1, which proves that the zeros above come from the
    // missing names and not from the values written.
    const Shared<ChunkData> whole = readRecordStream(writeRecordStream(chunk)).as<ChunkData>();
    EXPECT_EQ(whole->spawnerList[0]->spawnChance, 100);
    EXPECT_EQ(whole->spawnerList[0]->itemCount, 1);
}

// The reader refuses a content file over its limit, so the writer makes none: an extreme campaign fails to save, with
// its line, and the campaign saved before stays as it was, with nothing written beside it.
TEST(LevelContentFiles, ARecordLargerThanTheReaderOpensIsNotWrittenAndTheFileBeforeStays) {
    // The process number keeps test runs at the same time out of each other's folder. The closing
    // slash is needed because file names are appended directly.
    const std::string folder =
        (std::filesystem::temp_directory_path() / ("gorvanth-content-" + std::to_string(getpid()))).string() + "/";
    makeFolder(folder);
    const std::string path = folder + "Tour.dat";
    const Shared<CampaignData> campaign = makeShared<CampaignData>();
    campaign->campaignName = "Tour";
    ASSERT_TRUE(writeContentFile(path, campaign, "Couldn't save: "));

    // The description alone is as long as the limit, so with the rest of the record around it the
    // content is bound to be over.
    campaign->campaignDescription = std::string(static_cast<std::size_t>(kLargestContentFile), 'a');
    LoggedErrors logged;
    EXPECT_FALSE(writeContentFile(path, campaign, "Couldn't save: "));
    EXPECT_EQ(logged.errors, List<std::string>{"Couldn't save: " + path});
    const Shared<CampaignData> kept = readContentRecord(path).as<CampaignData>();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->campaignName, "Tour");
    EXPECT_TRUE(kept->campaignDescription.empty());
    // The listing holds the one file, so the refused save left no half-written file beside it
    // either.
    EXPECT_EQ(listFiles(folder), List<std::string>{"Tour.dat"});
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace gorvanth
