// How soon the player sees what was asked for: the program from its start to the title's first frame, in processor
// time and on the clock, and the character select, the settings and the editor's level mode from the press that opens
// each to the first frame that shows it. Frames go at the game's own pace, as they would in front of a player. With a
// display (`xvfb-run -a gorvanth-bench --benchmark_filter='Opens|Title'`) each frame is drawn in a window; without one
// the screens open headless.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/start.h"
#include "bench_memory.h"
#include "bench_start.h"
#include "core/game_controller.h"
#include "editor/level_editor.h"
#include "engine/base/block_store_ahead.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/render/tile_blocks.h"
#include "engine/scene/frame.h"
#include "engine/sprites/sprite_sources.h"
#include "engine/window/game_window.h"
#include "engine/window/screen.h"
#include "hud/main_gui.h"
#include "level/elevator.h"
#include "level/exit_point.h"
#include "menus/characters/character_select.h"
#include "menus/menu_gui.h"

namespace gorvanth {
namespace {

using Clock = std::chrono::steady_clock;

/// Set in the program that the start benchmark runs afresh: the file that it writes its figures to, and its data
/// folder.
constexpr const char* kTitleReportVariable = "GORVANTH_BENCH_TITLE_REPORT";
constexpr const char* kTitleFolderVariable = "GORVANTH_BENCH_TITLE_FOLDER";
/// Fresh programs started to the title: the first finds an empty data folder, the others the files it left.
constexpr int kTitleStarts = 5;
/// Times each screen is opened, each time in a game started afresh for it.
constexpr int kOpenings = 3;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double processorMilliseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) * 1000.0 + static_cast<double>(time.tv_usec) / 1000.0;
    };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

/// This thread's processor time: the game's, without the drawing thread's.
double threadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1000.0 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// The title's menu is up, with its intro under way: the first frame in which the player sees the title.
bool titleMenuOpen() {
    return gc && gc->menuGUI && gc->menuGUI->titleScreen && gc->menuGUI->onMenuReal;
}

/// Plays a frame at a time at the game's pace until `shown` holds after one. Returns the frames played, or none.
std::optional<int> pacedUntil(const std::function<bool()>& shown, GameWindow* window) {
    auto due = Clock::now();
    for (int frame = 1; frame <= bench::kLongestLoad; ++frame) {
        if (window != nullptr) {
            window->pumpEvents();
        }
        runFrame();
        if (shown()) {
            return frame;
        }
        due += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(kStandardFrame));
        std::this_thread::sleep_until(due);
    }
    return std::nullopt;
}

/// A window when there is a display to put it on.
void openWindowIfDisplayed(std::optional<GameWindow>& window) {
    if (std::getenv("DISPLAY") != nullptr) {
        Screen::vSync = false;
        guarded("The screen benchmark opens no window", [&] { window.emplace(WindowOptions{.sound = false}); });
    }
}

// The program from its start to the title

/// In the program started afresh: the title as a plain start opens it, and the processor time and the clock from the
/// program's start to its first frame and to the end of its intro. The program ends there, leaving its teardown out.
void TitleChild(benchmark::State& state) {
    const std::string report = std::getenv(kTitleReportVariable);
    for ([[maybe_unused]] auto round : state) {
        setDataFolder(std::getenv(kTitleFolderVariable));
        setBackgroundInStep(true);
        setLogLevel(LogLevel::Off);
        // As the program does: each picture is painted when first drawn or asked about.
        engine::SpriteSources::paintOnFirstUse = true;
        std::optional<GameWindow> window;
        openWindowIfDisplayed(window);
        GameWindow* shownIn = window ? &*window : nullptr;
        openTitle({});
        const std::optional<int> firstFrames = pacedUntil(titleMenuOpen, shownIn);
        const double firstCpu = processorMilliseconds();
        const std::optional<int> introFrames = firstFrames ? pacedUntil(titleIsShowing, shownIn) : std::nullopt;
        const double introCpu = processorMilliseconds();
        if (!firstFrames || !introFrames) {
            _exit(EXIT_FAILURE);
        }
        writeFile(report,
                  fmt::format("{} {} {} {} {} {} {} {} {} {} {} {} {} {} {}\n", firstCpu, *firstFrames, introCpu,
                              *firstFrames + *introFrames, guardsTripped(), window ? 1 : 0, bench::residentMegabytes(),
                              bench::peakMegabytes(), bench::allocatorMegabytes(), bench::liveMegabytes(),
                              bench::mappedFileMegabytes(), bench::megabytes(engine::Sprites::paintedBytes()),
                              bench::megabytes(engine::Sprites::atlasBytes()),
                              bench::megabytes(engine::TileBlocks::pageBytes()), engine::Texture::timesReadBack()));
        std::fflush(nullptr);
        _exit(EXIT_SUCCESS);
    }
}

[[maybe_unused]] const bool titleChildRegistered = [] {
    if (std::getenv(kTitleReportVariable) != nullptr && std::getenv(kTitleFolderVariable) != nullptr) {
        benchmark::RegisterBenchmark("TitleChild", TitleChild)->Iterations(1);
    }
    return true;
}();

struct TitleStart {
    double firstFrameCpuMs = 0;
    double firstFrameWallMs = 0;
    int firstFrames = 0;
    double introCpuMs = 0;
    int introFrames = 0;
    int errors = 0;
    bool windowed = false;
    /// What the program held once its intro was over, and the most it held on the way.
    double residentMb = 0;
    double peakMb = 0;
    /// Of that: what the allocator has committed, the game's and the driver's alike; the blocks of the main thread's
    /// heap in use; the pages of the program's and libraries' files; the painted pictures, the atlas pages and the
    /// tiles' block pages as far as the program holds them; and the pages read back from the window's device.
    double allocatorMb = 0;
    double liveMb = 0;
    double mappedFileMb = 0;
    double spritePixelsMb = 0;
    double atlasPixelsMb = 0;
    double blockPixelsMb = 0;
    int picturesReadBack = 0;
};

/// Runs this program afresh as far as the title and reads what it measured.
std::optional<TitleStart> startToTitle(const std::string& folder) {
    const std::string reportFile = folder + "-report";
    removeFile(reportFile);
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
    std::fflush(nullptr);
    const Clock::time_point started = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        setenv(kTitleReportVariable, reportFile.c_str(), 1);
        setenv(kTitleFolderVariable, folder.c_str(), 1);
        std::freopen("/dev/null", "w", stdout);
        execl(program.c_str(), program.c_str(), "--benchmark_filter=^TitleChild/", static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    const double wallMs = millisecondsSince(started);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != EXIT_SUCCESS || !fileExists(reportFile)) {
        return std::nullopt;
    }
    TitleStart start;
    int windowed = 0;
    if (std::sscanf(readFile(reportFile).c_str(), "%lf %d %lf %d %d %d %lf %lf %lf %lf %lf %lf %lf %lf %d",
                    &start.firstFrameCpuMs, &start.firstFrames, &start.introCpuMs, &start.introFrames, &start.errors,
                    &windowed, &start.residentMb, &start.peakMb, &start.allocatorMb, &start.liveMb, &start.mappedFileMb,
                    &start.spritePixelsMb, &start.atlasPixelsMb, &start.blockPixelsMb, &start.picturesReadBack) != 15) {
        return std::nullopt;
    }
    start.windowed = windowed != 0;
    // The program's own clock starts a little after the fork; the frames are paced, so the wall time to the first
    // frame is the whole run's less the intro's frames.
    start.firstFrameWallMs = wallMs - (start.introFrames - start.firstFrames) * kStandardFrame * 1000.0;
    removeFile(reportFile);
    return start;
}

/// The first start finds no files, as on a new machine; the later ones find what it wrote, as every other day.
void StartToTitle(benchmark::State& state) {
    std::string folder = "/tmp/gorvanth-title-bench-XXXXXX";
    if (mkdtemp(folder.data()) == nullptr) {
        state.SkipWithError("cannot make a data folder");
        return;
    }
    std::vector<TitleStart> starts;
    for ([[maybe_unused]] auto round : state) {
        for (int index = 0; index < kTitleStarts; ++index) {
            const std::optional<TitleStart> start = startToTitle(folder);
            if (!start) {
                state.SkipWithError("the title did not come up");
                break;
            }
            starts.push_back(*start);
        }
    }
    removeFolder(folder);
    if (starts.size() != kTitleStarts) {
        return;
    }
    state.counters["new_cpu_ms"] = starts.front().firstFrameCpuMs;
    state.counters["new_wall_ms"] = starts.front().firstFrameWallMs;
    std::vector<TitleStart> later(starts.begin() + 1, starts.end());
    std::ranges::sort(later, {}, &TitleStart::firstFrameCpuMs);
    const TitleStart& median = later[later.size() / 2];
    state.counters["cpu_ms"] = median.firstFrameCpuMs;
    state.counters["cpu_ms_most"] = later.back().firstFrameCpuMs;
    state.counters["wall_ms"] = median.firstFrameWallMs;
    state.counters["frames"] = median.firstFrames;
    state.counters["intro_cpu_ms"] = median.introCpuMs;
    state.counters["intro_frames"] = median.introFrames;
    int errors = 0;
    for (const TitleStart& start : starts) {
        errors += start.errors;
    }
    state.counters["errors"] = errors;
    state.counters["windowed"] = median.windowed ? 1 : 0;
    // The title's memory, in a window the driver's included.
    state.counters["title_rss_mb"] = median.residentMb;
    state.counters["title_peak_mb"] = std::ranges::max(starts, {}, &TitleStart::peakMb).peakMb;
    state.counters["allocator_mb"] = median.allocatorMb;
    state.counters["live_mb"] = median.liveMb;
    state.counters["mapped_file_mb"] = median.mappedFileMb;
    state.counters["sprite_pixels_mb"] = median.spritePixelsMb;
    state.counters["atlas_pixels_mb"] = median.atlasPixelsMb;
    state.counters["block_pixels_mb"] = median.blockPixelsMb;
    state.counters["pictures_read_back"] = median.picturesReadBack;
}
BENCHMARK(StartToTitle)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Screens opened by a press

/// What a screen's opening came to: from the press to the end of the first frame that showed it.
struct Opening {
    double wallMs = 0;
    /// The press alone, before any frame, on the clock and in the processor time of the game's thread.
    double pressMs = 0;
    double pressCpuMs = 0;
    double cpuMs = 0;
    int frames = 0;
};

struct ScreenPress {
    /// Starts the game where the screen is a press away; false if it did not get there.
    std::function<bool(GameWindow*)> reach;
    std::function<void()> press;
    std::function<bool()> shown;
};

/// Opens the screen in a game started afresh each time, and reports the slowest and the median.
void measureOpenings(benchmark::State& state, const ScreenPress& screen, const std::string& name) {
    std::vector<Opening> openings;
    bool windowed = false;
    for ([[maybe_unused]] auto round : state) {
        for (int index = 0; index < kOpenings; ++index) {
            bench::prepareRun(name);
            std::optional<GameWindow> window;
            openWindowIfDisplayed(window);
            windowed = window.has_value();
            GameWindow* shownIn = window ? &*window : nullptr;
            if (!screen.reach(shownIn)) {
                state.SkipWithError("the game did not reach the screen's press");
                break;
            }
            const double cpuBefore = processorMilliseconds();
            const double threadBefore = threadMilliseconds();
            const Clock::time_point start = Clock::now();
            screen.press();
            const double pressMs = millisecondsSince(start);
            const double pressCpuMs = threadMilliseconds() - threadBefore;
            const std::optional<int> frames = pacedUntil(screen.shown, shownIn);
            if (!frames) {
                state.SkipWithError("the screen did not open");
                break;
            }
            openings.push_back({.wallMs = millisecondsSince(start),
                                .pressMs = pressMs,
                                .pressCpuMs = pressCpuMs,
                                .cpuMs = processorMilliseconds() - cpuBefore,
                                .frames = *frames});
            resetEngine();
        }
    }
    if (openings.empty()) {
        return;
    }
    std::ranges::sort(openings, {}, &Opening::wallMs);
    state.counters["open_ms"] = openings[openings.size() / 2].wallMs;
    state.counters["open_ms_most"] = openings.back().wallMs;
    state.counters["press_ms_most"] = std::ranges::max(openings, {}, &Opening::pressMs).pressMs;
    state.counters["press_cpu_ms_most"] = std::ranges::max(openings, {}, &Opening::pressCpuMs).pressCpuMs;
    state.counters["cpu_ms_most"] = std::ranges::max(openings, {}, &Opening::cpuMs).cpuMs;
    state.counters["frames_most"] = std::ranges::max(openings, {}, &Opening::frames).frames;
    state.counters["windowed"] = windowed ? 1 : 0;
    state.counters["errors"] = guardsTripped();
    resetEngine();
}

bool reachUntil(const std::function<bool()>& condition, GameWindow* window) {
    for (int frame = 0; !condition(); ++frame) {
        if (frame == bench::kLongestLoad) {
            return false;
        }
        if (window != nullptr) {
            window->pumpEvents();
        }
        runFrame();
    }
    return true;
}

bool characterSelectOpen() {
    return gc->mainGUI->openedCharacterSelect && gc->mainGUI->characterSelectScript->selectedInvSlot[0];
}

/// In the home base, at the start elevator, whose button opens the character select.
void CharacterSelectOpens(benchmark::State& state) {
    const ScreenPress screen{
        .reach =
            [](GameWindow* window) {
                launchGame({.seed = "bench", .floor = kHomeBaseFloor});
                return reachUntil(levelIsPlayable, window);
            },
        .press = [] { gc->exitPoint->node()->parent()->get<Elevator>()->Interact(gc->playerAgent); },
        .shown = characterSelectOpen,
    };
    measureOpenings(state, screen, "character-select-opens");
}
BENCHMARK(CharacterSelectOpens)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

/// On the title, its intro over, the settings button.
void SettingsOpens(benchmark::State& state) {
    const ScreenPress screen{
        .reach =
            [](GameWindow* window) {
                openTitle({});
                return reachUntil(titleIsShowing, window);
            },
        .press = [] { gc->menuGUI->PressedSettings(); },
        .shown = [] { return gc->menuGUI->settings && gc->menuGUI->settings->activeInHierarchy(); },
    };
    measureOpenings(state, screen, "settings-opens");
}
BENCHMARK(SettingsOpens)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

/// What the editor held and waited for on the way to its levels question, at the first of the openings.
struct EditorQuestion {
    double editorMb = -1;
    double questionMb = -1;
    double readyMs = -1;
};

/// The editor as `--editor` opens it, the memory it holds, and the levels button; with `reading`, the frames go on
/// at the game's pace, as a person reads the question, until the room for the level's records is ready.
bool reachLevelsQuestion(GameWindow* window, bool reading, EditorQuestion& question) {
    launchGame({.seed = "bench", .editor = true});
    if (!reachUntil(levelIsPlayable, window) || !gc->levelEditor) {
        return false;
    }
    const bool first = question.editorMb < 0;
    if (first) {
        question.editorMb = bench::residentMegabytes();
    }
    const Clock::time_point asked = Clock::now();
    gc->levelEditor->PressedLevelsButton();
    if (!reachUntil([] { return true; }, window)) {
        return false;
    }
    if (reading && !pacedUntil([] { return engine::blockStore::preparedAhead(); }, window)) {
        return false;
    }
    if (first) {
        question.readyMs = engine::blockStore::preparedAhead() ? millisecondsSince(asked) : -1;
        question.questionMb = bench::residentMegabytes();
    }
    return true;
}

void measureLevelModeOpenings(benchmark::State& state, bool reading, const std::string& name) {
    EditorQuestion question;
    const ScreenPress screen{
        .reach = [&](GameWindow* window) { return reachLevelsQuestion(window, reading, question); },
        .press = [] { gc->levelEditor->PressedYesButton(); },
        .shown = [] { return gc->levelEditor->levelMode; },
    };
    measureOpenings(state, screen, name);
    state.counters["editor_mb"] = question.editorMb;
    state.counters["question_mb"] = question.questionMb;
    state.counters["room_ready_ms"] = question.readyMs;
    state.counters["peak_mb"] = bench::peakMegabytes();
}

/// In the editor as `--editor` opens it, the levels button and, a frame later, yes to leaving the chunk.
void EditorLevelModeOpens(benchmark::State& state) {
    measureLevelModeOpenings(state, false, "editor-level-mode-opens");
}
BENCHMARK(EditorLevelModeOpens)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The same, with the yes once the question has been read: when the room for the records is ready.
void EditorLevelModeOpensOnceRead(benchmark::State& state) {
    measureLevelModeOpenings(state, true, "editor-level-mode-opens-read");
}
BENCHMARK(EditorLevelModeOpensOnceRead)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace gorvanth
