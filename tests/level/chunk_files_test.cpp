/*
 * Writes chunks to the Chunks folder of the game's data through ReadChunks, then checks them by
 * two routes: decoding the file directly, and loading it into the live library. Saving twice under
 * one name is what gives a file a usable backup, and the tests of damage and of the whole folder
 * build on that. Files that cannot be used are expected among the kept copies. The campaign test
 * touches no file and sends its records through a stream in memory.
 */
#include "engine/io/files.h"
#include "level/chunk.h"
#include "level/chunk_load_basic.h"
#include "level/content/campaign_data.h"
#include "level/content/chunk_data.h"
#include "level/content/chunk_pack_data.h"
#include "level/content/level_data.h"
#include "level/content/level_editor_tile_chunk.h"
#include "level/content/spawner_basic.h"
#include "level/read_chunks.h"
#include "menus/characters/save_character_data.h"
#include "save/record_stream.h"
#include "support/game_test.h"
#include "support/kept_copies.h"

namespace gorvanth {
namespace {

class ChunkFilesTest : public GameTest {
protected:
    void SetUp() override { startInArena(); }

    static std::string file(std::string_view relative) { return gc->MyDataPath() + std::string(relative); }
    // This is the live list by reference, so a test that loads chunks also takes them out again
    // here.
    static List<Shared<ChunkData>>& library() { return gc->chunkLoadBasic->chunkListBasic; }

    /// Saves a chunk of that name whose one element places the named agent.
    static void save(const std::string& name, const std::string& agent) {
        // The name, shape and description sit on the node's chunk, while the elements sit in the
        // record beside it. SaveChunk brings both together in one file, as the first test checks.
        const Ref<Chunk> chunk = Node::create(name)->add<Chunk>();
        chunk->shape = 3;
        chunk->description = "Hideout";
        const auto data = makeShared<ChunkData>();
        const auto element = makeShared<SpawnerBasic>();
        element->spawnerName = agent;
        element->spawnerType = "Agent";
        element->myPosX = 1.28F;
        data->spawnerList.add(element);
        gc->readChunks->SaveChunk(chunk, data);
    }

    static Shared<ChunkData> readBack(std::string_view relative) {
        // Decoding the file directly goes around the loader, so a fallback to the backup cannot
        // hide a bad main file.
        return readRecordStream(readFile(file(relative))).as<ChunkData>();
    }
};

TEST_F(ChunkFilesTest, ASaveKeepsThePreviousFileAsItsBackup) {
    save("Alley", "Thief");
    const Shared<ChunkData> first = readBack("/Chunks/Alley.dat");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->chunkName, "Alley");
    EXPECT_EQ(first->shape, 3);
    EXPECT_EQ(first->description, "Hideout");
    ASSERT_EQ(first->spawnerList.size(), 1);
    EXPECT_EQ(first->spawnerList[0]->spawnerName, "Thief");
    EXPECT_EQ(first->spawnerList[0]->myPosX, 1.28F);
    // The helper never sets a chance, so this is the element's default, carried through the file.
    EXPECT_EQ(first->spawnerList[0]->spawnChance, 100);
    // The first save has no earlier file to keep, and its backup stays empty until the second save
    // moves the thief's version there.
    EXPECT_EQ(readFile(file("/Chunks/BackupAlley.dat")), "");
    EXPECT_FALSE(fileExists(file("/Chunks/Temp.dat")));

    save("Alley", "Cop");
    EXPECT_EQ(readBack("/Chunks/Alley.dat")->spawnerList[0]->spawnerName, "Cop");
    EXPECT_EQ(readBack("/Chunks/BackupAlley.dat")->spawnerList[0]->spawnerName, "Thief");
}

TEST_F(ChunkFilesTest, ADamagedFileFallsBackOnItsBackupAndIsSetAside) {
    save("Alley", "Thief");
    save("Alley", "Cop");
    // This is a well-formed stream that holds the wrong kind of record, and the loader must treat
    // it like a broken one.
    const std::string levelStream = writeRecordStream(makeShared<LevelData>());
    // A row without a backup value runs with no backup file at all, and one without an appended
    // value expects the library to stay as it was.
    struct Case {
        std::string main;
        std::optional<std::string> backup;
        std::optional<std::string> appended;
    };
    // The second save put the thief's version here, which is why the rows with a sound backup
    // expect Thief and not Cop. It is read before the loop removes the file.
    const std::string sound = readFile(file("/Chunks/BackupAlley.dat"));
    for (const Case& row :
         {Case{"broken", sound, "Thief"}, Case{levelStream, sound, "Thief"},
          Case{"broken", std::string("broken too"), std::nullopt}, Case{"broken", {}, std::nullopt}}) {
        // Copies kept by an earlier row would satisfy the checks at the end, so each row starts
        // without them.
        removeFolder(file("/Corrupted"));
        writeFile(file("/Chunks/Alley.dat"), row.main);
        removeFile(file("/Chunks/BackupAlley.dat"));
        if (row.backup) {
            writeFile(file("/Chunks/BackupAlley.dat"), *row.backup);
        }
        const int before = library().size();
        gc->readChunks->LoadChunk(false, "Alley");
        if (row.appended) {
            ASSERT_EQ(library().size(), before + 1);
            EXPECT_EQ(library().last()->spawnerList[0]->spawnerName, *row.appended);
            library().removeAt(library().size() - 1);
        } else {
            EXPECT_EQ(library().size(), before);
        }
        EXPECT_EQ(keptCopy("Alley.dat"), row.main);
        // A backup is set aside when it existed and could not be used. That holds for the third
        // row alone: the first two load theirs, and the fourth has none.
        EXPECT_EQ(keptAny("BackupAlley.dat"), row.backup && !row.appended);
    }
}

TEST_F(ChunkFilesTest, TheWholeFolderLoadsAndNamesNeverLeaveIt) {
    save("Alley", "Thief");
    save("Alley", "Cop");
    save("Plaza", "Cop");
    const int before = library().size();
    gc->readChunks->LoadChunk(false, "Missing");
    EXPECT_EQ(library().size(), before);

    // Alley, its backup and Plaza; Plaza's backup is still the empty placeholder, which is set aside.
    gc->readChunks->LoadAllChunks();
    EXPECT_EQ(library().size(), before + 3);
    EXPECT_TRUE(keptAny("BackupPlaza.dat"));
    while (library().size() > before) {
        // Loaded chunks are appended, so removing at the old length again and again takes away
        // just those and leaves the built-in ones in order.
        library().removeAt(before);
    }

    // The record outside the folder is valid, so its name is the one reason for the loader to turn
    // it down.
    writeFile(file("/Outside.dat"), writeRecordStream(makeShared<ChunkData>()));
    gc->readChunks->LoadChunk(false, "../Outside");
    EXPECT_EQ(library().size(), before);
    save("../Escape", "Thief");
    EXPECT_FALSE(fileExists(file("/Escape.dat")));
}

TEST_F(ChunkFilesTest, ACampaignComesBackWholeWithItsLevelsPacksAndCharacters) {
    const auto campaign = makeShared<CampaignData>();
    campaign->campaignName = "Heist";
    campaign->levelNameList = {"Bank", "Random"};
    campaign->publishedFileID = 77;
    const auto level = makeShared<LevelData>();
    level->levelName = "Bank";
    level->allowTeleport = true;
    level->levelTheme = 4;
    const auto cell = makeShared<LevelEditorTileChunk>();
    cell->tileName = "Randomized22";
    cell->posY = 9;
    level->chunkTiles.add(cell);
    const auto pack = makeShared<ChunkPackData>();
    pack->chunkPackName = "Vaults";
    pack->versionNum = 3;
    pack->publishedFileID = 5;
    pack->chunkList.add(makeShared<ChunkData>());
    campaign->levelList.add(level);
    campaign->chunkPackToCampaignList.add(pack);
    // Both slots point to one character, so that the last check can tell a shared record from two
    // equal copies.
    campaign->customCharacterData = campaign->customCharacterData2 = makeShared<SaveCharacterData>();
    campaign->customCharacterData->characterName = "Rook";

    const std::string stream = writeRecordStream(campaign);
    // These type, field and assembly names are part of the stream itself, so renaming one in the
    // writer changes the format even if this program still reads its own output.
    EXPECT_NE(stream.find("Steamworks.PublishedFileId_t"), std::string::npos);
    EXPECT_NE(stream.find("m_PublishedFileId"), std::string::npos);
    EXPECT_NE(stream.find("SteamWorks, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"), std::string::npos);
    EXPECT_NE(stream.find("Gorvanth, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"), std::string::npos);
    const Shared<CampaignData> back = readRecordStream(stream).as<CampaignData>();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->campaignName, "Heist");
    EXPECT_EQ(back->levelNameList, campaign->levelNameList);
    EXPECT_EQ(back->publishedFileID, 77U);
    ASSERT_EQ(back->levelList.size(), 1);
    EXPECT_TRUE(back->levelList[0]->allowTeleport);
    EXPECT_EQ(back->levelList[0]->levelTheme, 4);
    EXPECT_EQ(back->levelList[0]->chunkTiles[0]->tileName, "Randomized22");
    EXPECT_EQ(back->levelList[0]->chunkTiles[0]->posY, 9);
    EXPECT_EQ(back->chunkPackToCampaignList[0]->versionNum, 3);
    EXPECT_EQ(back->chunkPackToCampaignList[0]->publishedFileID, 5U);
    EXPECT_EQ(back->chunkPackToCampaignList[0]->chunkList.size(), 1);
    EXPECT_EQ(back->customCharacterData->characterName, "Rook");
    // The pointers are compared, not the contents: the reader must restore one character that both
    // slots share.
    EXPECT_EQ(back->customCharacterData, back->customCharacterData2);
}

}  // namespace
}  // namespace gorvanth
