// The chunk and level files that pass through the editor's canvas: every kept chunk opened and saved again writes
// the bytes it wrote before the canvas's records were made smaller, and a file the editor wrote opens and saves to
// the same bytes.
#include <exception>

#include "engine/io/files.h"
#include "engine/web/digest.h"
#include "level/chunks/chunk_library.h"
#include "level/content/chunk_data.h"
#include "level/content/level_data.h"
#include "level/content/level_editor_tile_chunk.h"
#include "level_editor_test.h"
#include "save/record_stream.h"

namespace gorvanth {
namespace {

/// What the editor saved from every kept chunk, and from the level below, while each cell still held every value
/// of its own; the files must not change with the way the canvas keeps them. A change to a kept chunk's own text
/// changes it too, and is taken up here once the chunk is known to save as it reads. A spawner's texts that it has
/// not been given are written as no text at all, as a new spawner holds them.
constexpr std::string_view kKeptChunksSavedBefore = "7ace09dfebb6219e4a6f88a450456a41";
constexpr std::string_view kKeptLevelSavedBefore = "03057be0ac79107463ff47d6aa24a880";

/// The kinds of the content fuzzer's kept inputs, by their first byte.
constexpr char kCorpusChunkMap = 0;
constexpr char kCorpusChunkFile = 1;

/// The game's own chunk maps, then the content fuzzer's kept chunk maps and chunk files that read.
List<Shared<ChunkData>> keptChunks() {
    List<Shared<ChunkData>> chunks;
    for (const std::string& file : engine::listFiles(engine::assetPath("chunks"), ".chunk")) {
        const std::string name = file.substr(0, file.size() - std::string_view(".chunk").size());
        chunks.add(parseChunk(name, engine::readFile(engine::assetPath("chunks/" + file))));
    }
    const std::string corpus = engine::assetPath("../tools/content_fuzz/corpus");
    for (const std::string& file : engine::listFiles(corpus)) {
        const std::string bytes = engine::readFile(corpus + "/" + file);
        if (bytes.empty() || (bytes[0] != kCorpusChunkMap && bytes[0] != kCorpusChunkFile)) {
            continue;
        }
        const std::string_view content = std::string_view(bytes).substr(1);
        try {
            const Shared<ChunkData> chunk =
                bytes[0] == kCorpusChunkMap ? parseChunk("Fuzz", content) : readRecordStream(content).as<ChunkData>();
            if (chunk) {
                chunks.add(chunk);
            }
        } catch (const std::exception&) {
            // An input kept for being unreadable opens nothing in the editor either.
        }
    }
    return chunks;
}

class LevelEditorRoundTrip : public LevelEditorTest {
protected:
    static std::string chunkFile(const std::string& name) { return gc->MyDataPath() + "/Chunks/" + name + ".dat"; }

    /// Opens the chunk file of that name as the load window does, and saves it under `saveAs`; the bytes saved.
    std::string openAndSave(const std::string& name, int shape, const std::string& saveAs) {
        editor->ClearSelections(false);
        editor->chunkShape = shape;
        editor->CreateTiles();
        editor->LoadData(name);
        editor->chunkName = saveAs;
        editor->SaveChunkData(true, false);
        return engine::readFile(chunkFile(saveAs));
    }

    std::string openAndSaveLevel(const std::string& name) {
        editor->LoadLevelData(name, false);
        editor->SaveLevel(true);
        return engine::readFile(gc->MyDataPath() + "/Levels/" + name + ".dat");
    }
};

TEST_F(LevelEditorRoundTrip, EveryKeptChunkSavesAsBeforeAndItsSavedFileOpensAndSavesToTheSameBytes) {
    newChunk("0");
    engine::makeFolder(gc->MyDataPath() + "/Chunks");
    const List<Shared<ChunkData>> chunks = keptChunks();
    // The game's 130 maps, and the fuzzer's inputs that read.
    ASSERT_GT(chunks.size(), 130);
    std::string everySaved;
    for (const Shared<ChunkData>& chunk : chunks) {
        SCOPED_TRACE(chunk->chunkName);
        engine::writeFile(chunkFile("Kept"), writeRecordStream(chunk));
        const std::string saved = openAndSave("Kept", chunk->shape, "Saved");
        ASSERT_FALSE(saved.empty());
        EXPECT_EQ(openAndSave("Saved", chunk->shape, "Saved"), saved);
        everySaved += saved;
    }
    EXPECT_EQ(engine::md5Hex(everySaved), kKeptChunksSavedBefore);
}

TEST_F(LevelEditorRoundTrip, ALevelOfKeptChunksSavesAsBeforeAndOpensAndSavesToTheSameBytes) {
    // Three kept chunks of the level's own, one of them turned and mirrored and bound to a mission, beside a
    // built-in one and a randomised space.
    const Shared<LevelData> level = makeShared<LevelData>();
    level->levelName = "Kept";
    level->randomizeLevelContent = true;
    struct Placed {
        std::string_view chunk;
        int x;
        int y;
        int rotation;
        int mirrorX;
        int mirrorY;
        std::string_view quest;
    };
    const Placed placed[] = {
        {"Alleys", 1, 1, 0, 0, 0, ""},      {"Barracks", 3, 3, 1, 1, 0, "Retrieve"}, {"HomeBase", 6, 2, 0, 0, 1, ""},
        {"Bookkeepers", 2, 6, 0, 1, 1, ""}, {"Randomized11", 8, 8, 0, 0, 0, ""},
    };
    int chunkID = 0;
    for (const Placed& row : placed) {
        const std::string name(row.chunk);
        int shape = 0;
        if (!name.starts_with("Randomized")) {
            const Shared<ChunkData> chunk =
                parseChunk(name + "Own", engine::readFile(engine::assetPath("chunks/" + name + ".chunk")));
            shape = chunk->shape;
            level->chunkList.add(chunk);
        }
        const Shared<LevelEditorTileChunk> cell = makeShared<LevelEditorTileChunk>();
        cell->tileFilled = true;
        cell->posX = static_cast<float>(row.x);
        cell->posY = static_cast<float>(row.y);
        cell->tileName = name.starts_with("Randomized") ? name : name + "Own";
        cell->chunkMainTile = true;
        cell->chunkID = ++chunkID;
        cell->chunkShape = shape;
        cell->rotation = row.rotation;
        cell->directionX = row.mirrorX;
        cell->directionY = row.mirrorY;
        cell->specificQuest = std::string(row.quest);
        level->chunkTiles.add(cell);
    }
    enterLevelMode();
    engine::makeFolder(gc->MyDataPath() + "/Levels");
    engine::writeFile(gc->MyDataPath() + "/Levels/Kept.dat", writeRecordStream(level));
    const std::string saved = openAndSaveLevel("Kept");
    ASSERT_FALSE(saved.empty());
    EXPECT_EQ(openAndSaveLevel("Kept"), saved);
    EXPECT_EQ(engine::md5Hex(saved), kKeptLevelSavedBefore);
}

}  // namespace
}  // namespace gorvanth
