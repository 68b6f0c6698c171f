// The level editor pushes an edited chunk into every container that holds a copy of it: 200 level files and 50
// campaigns of four levels each, all read, all holding the chunk, all written again. Reports the time of one push into
// the levels and of one into the campaigns.
#include <cstdlib>
#include <string>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "app/start.h"
#include "bench_start.h"
#include "core/game_controller.h"
#include "editor/level_editor.h"
#include "engine/io/files.h"
#include "engine/scene/frame.h"
#include "engine/ui/widgets/input_field.h"
#include "level/content/campaign_data.h"
#include "level/content/chunk_data.h"
#include "level/content/level_data.h"
#include "level/content/spawner_basic.h"
#include "save/record_stream.h"

namespace gorvanth {
namespace {

constexpr int kLevels = 200;
constexpr int kCampaigns = 50;
constexpr int kLevelsPerCampaign = 4;
constexpr int kSpawnersPerChunk = 40;

Shared<ChunkData> benchChunk() {
    const Shared<ChunkData> chunk = makeShared<ChunkData>();
    chunk->chunkName = "Hut";
    chunk->userCreated = true;
    for (int index = 0; index < kSpawnersPerChunk; ++index) {
        const Shared<SpawnerBasic> spawner = makeShared<SpawnerBasic>();
        spawner->spawnerName = "Wood";
        spawner->spawnerType = "Wall";
        spawner->totalNum = index;
        chunk->spawnerList.add(spawner);
    }
    return chunk;
}

Shared<LevelData> benchLevel(const std::string& name, const Shared<ChunkData>& chunk) {
    const Shared<LevelData> level = makeShared<LevelData>();
    level->levelName = name;
    level->chunkList.add(chunk);
    return level;
}

/// The editor in a data folder of its own, in chunk mode on a chunk named "Hut", and the containers that hold it.
LevelEditor* openEditorWithContainers() {
    bench::prepareRun("editor-refresh");
    launchGame({.seed = "bench", .editor = true});
    if (!bench::runUntil(levelIsPlayable)) {
        return nullptr;
    }
    LevelEditor& editor = *gc->levelEditor;
    const std::string root = gc->MyDataPath();
    const Shared<ChunkData> chunk = benchChunk();
    for (int number = 0; number < kLevels; ++number) {
        const std::string name = "Level" + std::to_string(number);
        writeFile(root + "/Levels/" + name + ".dat", writeRecordStream(benchLevel(name, chunk)));
    }
    for (int number = 0; number < kCampaigns; ++number) {
        const Shared<CampaignData> campaign = makeShared<CampaignData>();
        campaign->campaignName = "Campaign" + std::to_string(number);
        for (int level = 0; level < kLevelsPerCampaign; ++level) {
            const std::string name = "Floor" + std::to_string(level);
            campaign->levelNameList.add(name);
            campaign->levelList.add(benchLevel(name, chunk));
        }
        const std::string own = root + "/Campaigns/" + campaign->campaignName + "/";
        writeFile(own + campaign->campaignName + ".dat", writeRecordStream(campaign));
    }
    editor.PressedChunksButton();
    editor.PressedYesButton();
    editor.PressedInitialSelectionOKButton("0");
    editor.chunkNameField->setText("Hut");
    editor.chunkNameField->onEndEdit(editor.chunkNameField->text());
    runFrame();
    return &editor;
}

void EditorRefreshChunk(benchmark::State& state, void (LevelEditor::*refresh)()) {
    LevelEditor* editor = openEditorWithContainers();
    if (editor == nullptr) {
        state.SkipWithError("the editor did not come up");
        return;
    }
    for ([[maybe_unused]] auto round : state) {
        (editor->*refresh)();
        state.PauseTiming();
        editor->CloseNotification();
        state.ResumeTiming();
    }
}

/// Reads and writes 200 level files; on the dev build most of its time waits on the disk.
void EditorRefreshChunkInLevels(benchmark::State& state) {
    EditorRefreshChunk(state, &LevelEditor::RefreshChunksInLevels);
}

/// Reads and writes 50 campaigns of four levels.
void EditorRefreshChunkInCampaigns(benchmark::State& state) {
    EditorRefreshChunk(state, &LevelEditor::RefreshChunksInCampaigns);
}

BENCHMARK(EditorRefreshChunkInLevels)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(EditorRefreshChunkInCampaigns)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace gorvanth
