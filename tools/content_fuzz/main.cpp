// Feeds the files of hand-made content to the level editor that opens them, driven by clang's fuzzing engine: the
// first byte picks the kind of file and the rest is the file. A chunk map as the game's assets hold it is read by the
// map reader and, when it reads, opened on the editor's canvas; a saved chunk, a level, a chunk pack and a campaign
// go to the file that the editor's load window lists, and are picked from it in the editor's mode for them. A finding
// is a crash, a stall or a tripped guard. The seeds are built-in chunks and records made from them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/game_controller.h"
#include "editor/level_editor.h"
#include "engine/io/files.h"
#include "engine/ui/widgets/recycling_list.h"
#include "fuzz_support/fuzz_game.h"
#include "level/chunks/chunk_library.h"
#include "level/content/campaign_data.h"
#include "level/content/chunk_data.h"
#include "level/content/chunk_pack_data.h"
#include "level/content/level_data.h"
#include "level/content/level_editor_tile_chunk.h"
#include "menus/lists/button_data.h"
#include "menus/lists/button_helper.h"
#include "menus/lists/scroller_controller.h"
#include "save/record_stream.h"

namespace {

using namespace gorvanth;

enum class Kind : std::uint8_t { ChunkMap, Chunk, Level, ChunkPack, Campaign, Count };

/// The name under which every input is opened.
constexpr std::string_view kName = "Fuzz";
/// Built-in chunks whose maps seed the corpus: plain rooms, one with agents, one that spans several cells.
constexpr std::string_view kSeedChunks[] = {"Alleys", "Barracks", "HomeBase"};

Kind mode = Kind::Count;

void enterModeFor(Kind kind) {
    const Kind wanted = kind == Kind::ChunkMap ? Kind::Chunk : kind;
    if (wanted == mode) {
        return;
    }
    LevelEditor& editor = *gc->levelEditor;
    switch (wanted) {
        case Kind::Level:
            editor.PressedLevelsButton();
            editor.PressedYesButton();
            break;
        case Kind::ChunkPack:
            editor.PressedChunkPacksButton();
            editor.PressedYesButton();
            break;
        case Kind::Campaign:
            // The campaigns are reached from the levels.
            editor.PressedLevelsButton();
            editor.PressedYesButton();
            editor.PressedCampaignsButton();
            editor.PressedYesButton();
            break;
        default:
            editor.PressedChunksButton();
            editor.PressedYesButton();
            editor.PressedInitialSelectionOKButton("0");
            break;
    }
    runFrame();
    mode = wanted;
}

std::string root() {
    return gc->MyDataPath();
}

/// Where the editor's load looks for a file of that kind named kName.
std::string fileOf(Kind kind) {
    const std::string name(kName);
    switch (kind) {
        case Kind::Level:
            return root() + "/Levels/" + name + ".dat";
        case Kind::ChunkPack:
            return root() + "/ChunkPacks/" + name + "/" + name + ".dat";
        case Kind::Campaign:
            return root() + "/Campaigns/" + name + "/" + name + ".dat";
        default:
            return root() + "/Chunks/" + name + ".dat";
    }
}

/// Opens the load window of the mode and picks the file's row as the pointer would, through the cell that shows it.
/// A file that the window cannot read has no row, and nothing is opened.
void loadThroughTheWindow(Kind kind) {
    LevelEditor& editor = *gc->levelEditor;
    editor.PressedLoad();
    runFrame();
    runFrame();
    const int index = editor.buttonsDataLoad.findIndex(
        [](const Shared<ButtonData>& row) { return row->scrollingButtonType == kName; });
    const Ref<RecyclingList> view = editor.scrollerControllerLoad->myScroller;
    if (index >= 0 && view) {
        view->scrollToRow(index);
        runFrame();
        runFrame();
        if (const Ref<ButtonHelper> shown = view->cellAt(index).as<ButtonHelper>()) {
            editor.PressedScrollingMenuButton(shown);
            runFrame();
            if (kind == Kind::Level) {
                editor.PressedYesButton();
            }
        }
    }
    editor.DeactivateLoadMenu();
}

void open(Kind kind, std::string_view bytes) {
    if (kind == Kind::ChunkMap) {
        Shared<ChunkData> chunk;
        try {
            chunk = parseChunk(std::string(kName), bytes);
        } catch (const std::exception&) {
            return;
        }
        writeFile(fileOf(Kind::Chunk), writeRecordStream(chunk));
        kind = Kind::Chunk;
    } else {
        writeFile(fileOf(kind), bytes);
    }
    loadThroughTheWindow(kind);
}

std::string seed(Kind kind, std::string_view bytes) {
    return std::string(1, static_cast<char>(kind)) + std::string(bytes);
}

List<std::string> seedFiles() {
    List<std::string> seeds;
    const auto level = makeShared<LevelData>();
    level->levelName = std::string(kName);
    const auto pack = makeShared<ChunkPackData>();
    pack->chunkPackName = std::string(kName);
    for (const std::string_view name : kSeedChunks) {
        const std::string map = readFile(assetPath("chunks/" + std::string(name) + ".chunk"));
        seeds.add(seed(Kind::ChunkMap, map));
        const Shared<ChunkData> chunk = parseChunk(std::string(kName), map);
        seeds.add(seed(Kind::Chunk, writeRecordStream(chunk)));
        pack->chunkList.add(chunk);
        level->chunkList.add(chunk);
        const auto cell = makeShared<LevelEditorTileChunk>();
        cell->tileFilled = true;
        cell->posX = static_cast<float>(level->chunkTiles.size());
        cell->posY = 1;
        cell->tileName = std::string(kName);
        cell->chunkMainTile = true;
        cell->chunkID = level->chunkTiles.size() + 1;
        cell->chunkShape = chunk->shape;
        level->chunkTiles.add(cell);
    }
    seeds.add(seed(Kind::Level, writeRecordStream(level)));
    seeds.add(seed(Kind::ChunkPack, writeRecordStream(pack)));
    const auto campaign = makeShared<CampaignData>();
    campaign->campaignName = std::string(kName);
    campaign->levelNameList = {std::string(kName), "Random"};
    campaign->levelList = {level};
    campaign->chunkPackToCampaignList = {pack};
    campaign->character = "Soldier";
    seeds.add(seed(Kind::Campaign, writeRecordStream(campaign)));
    return seeds;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzzing::startGameForFuzzing({.seed = "fuzz", .editor = true});
    for (const std::string folder : {"/Chunks", "/Levels", "/ChunkPacks/Fuzz", "/Campaigns/Fuzz"}) {
        makeFolder(root() + folder);
    }
    enterModeFor(Kind::Chunk);
    if (const std::string corpus = fuzzing::firstCorpusFolder(*argc, *argv); !corpus.empty()) {
        const List<std::string> seeds = seedFiles();
        for (int index = 0; index < seeds.size(); ++index) {
            writeFile(fmt::format("{}/written-{:02}", corpus, index), seeds[index]);
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0 || data[0] >= static_cast<std::uint8_t>(Kind::Count)) {
        return -1;
    }
    const int guards = guardsTripped();
    const auto kind = static_cast<Kind>(data[0]);
    enterModeFor(kind);
    open(kind, std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    runFrame();
    fuzzing::stopOnTrippedGuard(guards, "content-fuzz");
    return 0;
}
