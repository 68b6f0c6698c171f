// The level editor's level mode: its 614,500 records made and emptied, the entrance and exit placed, and a frame of
// the level drawn as level mode first shows it and then whole at the farthest zoom, in a real window (`xvfb-run -a
// gorvanth-bench --benchmark_filter=Editor`). Reports the time of the switch, the memory it holds and the frame times;
// and the frames of a level whose every cell holds a chunk, still and with a tile changing in each.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "app/start.h"
#include "bench_memory.h"
#include "camera/camera_script.h"
#include "core/game_controller.h"
#include "editor/level_editor.h"
#include "editor/level_editor_sprites.h"
#include "engine/io/files.h"
#include "engine/render/tile_blocks.h"
#include "engine/scene/frame.h"
#include "engine/tiles/tile_map.h"
#include "engine/window/game_window.h"
#include "engine/window/screen.h"
#include "level/chunks/chunk_library.h"
#include "level/content/chunk_data.h"

namespace gorvanth {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kLongestLoad = 3600;
constexpr float kFarthestLevelZoom = 0.1F;
constexpr int kZoomFrames = 120;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// A data folder of its own and quiet logs, as the tests have; then the editor, as `--editor` opens it.
bool openEditor(GameWindow& window) {
    static const std::string folder = [] {
        std::string path = "/tmp/gorvanth-editor-bench-XXXXXX";
        if (mkdtemp(path.data()) == nullptr) {
            fail("cannot make a data folder for the benchmark");
        }
        std::atexit([] { removeFolder(folder); });
        return path;
    }();
    setDataFolder(folder);
    setBackgroundInStep(true);
    setLogLevel(LogLevel::Off);
    rng::fixFreshSeeds(1);
    resetGuards();
    launchGame({.seed = "bench", .editor = true});
    for (int frame = 0; !levelIsPlayable(); ++frame) {
        if (frame == kLongestLoad) {
            return false;
        }
        window.pumpEvents();
        runFrame();
    }
    return static_cast<bool>(gc->levelEditor);
}

/// A window without vertical sync, and the editor in it; on failure the benchmark is skipped with the reason.
bool openEditorWindow(benchmark::State& state, std::optional<GameWindow>& window) {
    Screen::vSync = false;
    if (!guarded("The editor's benchmark cannot run", [&] { window.emplace(WindowOptions{.sound = false}); })) {
        state.SkipWithError("no window");
        return false;
    }
    if (!openEditor(*window)) {
        state.SkipWithError("the editor did not come up");
        return false;
    }
    return true;
}

/// The time of one frame once the view has had time to reach its place and zoom.
double settledFrameSeconds(GameWindow& window) {
    for (int frame = 0; frame < kZoomFrames; ++frame) {
        window.pumpEvents();
        runFrame();
    }
    const Clock::time_point start = Clock::now();
    window.pumpEvents();
    runFrame();
    return secondsSince(start);
}

void EditorLevelMode(benchmark::State& state) {
    resetEngine();
    std::optional<GameWindow> window;
    if (!openEditorWindow(state, window)) {
        return;
    }
    double switchSeconds = 0;
    double openingViewSeconds = 0;
    double frameSeconds = 0;
    for ([[maybe_unused]] auto round : state) {
        const double before = bench::residentMegabytes();
        const Clock::time_point start = Clock::now();
        gc->levelEditor->PressedLevelsButton2();
        switchSeconds = secondsSince(start);
        state.counters["switch_mb"] = bench::residentMegabytes() - before;
        // The view takes some frames to settle where level mode puts it, and again at each zoom.
        openingViewSeconds = settledFrameSeconds(*window);
        gc->cameraScript->zoomLevel = kFarthestLevelZoom;
        frameSeconds = settledFrameSeconds(*window);
        state.counters["drawn_mb"] = bench::residentMegabytes() - before;
        state.counters["block_pictures"] = engine::TileBlocks::picturesKept();
    }
    state.counters["switch_ms"] = switchSeconds * 1000;
    state.counters["opening_view_frame_ms"] = openingViewSeconds * 1000;
    state.counters["frame_ms"] = frameSeconds * 1000;
    state.counters["resident_mb"] = bench::residentMegabytes();
    state.counters["records"] = gc->levelEditor->levelEditorTiles.size();
    state.counters["errors"] = guardsTripped();
    resetEngine();
}
BENCHMARK(EditorLevelMode)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

constexpr int kLevelChunks = 10;
constexpr int kMeasuredFrames = 120;

/// Processor time of the calling thread: the game's, without the drawing thread's.
double threadSeconds() {
    timespec spent{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent);
    return static_cast<double>(spent.tv_sec) + static_cast<double>(spent.tv_nsec) * 1e-9;
}

/// Every cell of the level holds one of the built-in chunks of one cell, in the library's order.
bool fillLevel() {
    List<Shared<ChunkData>> single;
    for (const Shared<ChunkData>& chunk : builtInChunks()) {
        if (chunk->shape != 5 && chunk->shape != 6) {
            single.add(chunk);
        }
    }
    if (single.empty()) {
        return false;
    }
    for (int cell = 0; cell < kLevelChunks * kLevelChunks; ++cell) {
        gc->levelEditor->LoadChunkData(single[cell % single.size()], cell % kLevelChunks, cell / kLevelChunks, false,
                                       {});
    }
    gc->levelEditor->BuildAllTiles();
    return true;
}

/// Plays the frames, with `beforeEach` run ahead of each, and gives the median frame on the clock and the main
/// thread's processor time per frame, both in milliseconds.
std::pair<double, double> measure(GameWindow& window, const std::function<void(int)>& beforeEach) {
    std::vector<double> frames;
    const double before = threadSeconds();
    for (int frame = 0; frame < kMeasuredFrames; ++frame) {
        const Clock::time_point start = Clock::now();
        beforeEach(frame);
        window.pumpEvents();
        runFrame();
        frames.push_back(secondsSince(start));
    }
    std::ranges::sort(frames);
    return {frames[frames.size() / 2] * 1000, (threadSeconds() - before) / kMeasuredFrames * 1000};
}

/// Level mode with every cell of the level filled, at the zoom at which it opens and whole at the farthest: frames
/// in which nothing changes, and frames in each of which one tile of a wall is laid or taken away.
void EditorBigLevelFrame(benchmark::State& state) {
    resetEngine();
    std::optional<GameWindow> window;
    if (!openEditorWindow(state, window)) {
        return;
    }
    gc->levelEditor->PressedLevelsButton2();
    if (!fillLevel()) {
        state.SkipWithError("no chunk to fill the level with");
        return;
    }
    const Ref<TileMap> walls = gc->levelEditor->tilemapWall;
    const int wall = gc->levelEditor->wallSprites->spriteIdByName("NewWallsBorder/1");
    const auto toggleWall = [&](int frame) {
        // A cell in the middle of the level, where the view looks.
        const int x = walls->width() / 2 + frame % 8;
        const int y = walls->height() / 2;
        walls->setTile(x, y, 0, walls->tile(x, y) == engine::kNoTile ? wall : engine::kNoTile);
    };
    const auto still = [](int) {};
    for ([[maybe_unused]] auto round : state) {
        settledFrameSeconds(*window);
        std::tie(state.counters["opening_frame_ms"], state.counters["opening_main_cpu_ms"]) = measure(*window, still);
        std::tie(state.counters["opening_edit_frame_ms"], state.counters["opening_edit_main_cpu_ms"]) =
            measure(*window, toggleWall);
        gc->cameraScript->zoomLevel = kFarthestLevelZoom;
        settledFrameSeconds(*window);
        std::tie(state.counters["whole_frame_ms"], state.counters["whole_main_cpu_ms"]) = measure(*window, still);
        std::tie(state.counters["whole_edit_frame_ms"], state.counters["whole_edit_main_cpu_ms"]) =
            measure(*window, toggleWall);
    }
    state.counters["block_pictures"] = engine::TileBlocks::picturesKept();
    state.counters["errors"] = guardsTripped();
    resetEngine();
}
BENCHMARK(EditorBigLevelFrame)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace gorvanth
