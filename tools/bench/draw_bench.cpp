// A crowded, lit street in a real window of 1280 x 720, and a real floor of the game in one. Needs a display:
// `xvfb-run -a gorvanth-bench`.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/start.h"
#include "bench_memory.h"
#include "core/game_controller.h"
#include "engine/io/files.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tile_blocks.h"
#include "engine/render/tile_map_renderer.h"
#include "engine/scene/frame.h"
#include "engine/sprites/sprite_sources.h"
#include "engine/tiles/tile_map.h"
#include "engine/window/game_window.h"
#include "engine/window/screen.h"

namespace gorvanth {
namespace {

constexpr int kSprites = 1500;
constexpr int kLights = 40;
/// One sprite in so many is a wall.
constexpr int kWallEvery = 12;
constexpr int kColumns = 30;
constexpr int kRows = 17;
constexpr float kTile = 0.64f;

template <class Paint>
SpriteImage tileImage(Paint paint) {
    SpriteImage image{.width = 16, .height = 16, .pivotX = 8, .pivotY = 8};
    for (int index = 0; index < 16 * 16; ++index) {
        image.pixels.push_back(paint(index % 16, index / 16));
    }
    return image;
}

const SpriteCollection* benchSprites() {
    static const SpriteCollection* sprites = [] {
        SpriteSheet sheet;
        sheet.add("0", tileImage([](int x, int y) { return toRgba(Color::hex(x * y == 0 ? 0x808080 : 0xb0b0b0)); }));
        sheet.add("Wall", tileImage([](int, int y) { return toRgba(Color::hex(y < 10 ? 0xc08060 : 0x805040)); }));
        sheet.add("Ball", tileImage([](int x, int y) {
                      return toRgba(distance({x, y}, {7.5f, 7.5f}) < 4 ? Color::white() : Color::clear());
                  }));
        return Sprites::add("DrawBench", std::move(sheet));
    }();
    return sprites;
}

Vec2 somewhere() {
    const float x = rng::range(0.0f, kColumns * kTile);
    return {x, rng::range(0.0f, kRows * kTile)};
}

Color someColor() {
    constexpr int kColors[] = {0xffe0a0, 0x60a0ff, 0xff6060, 0x80ff80};
    return Color::hex(kColors[rng::range(0, 4)]);
}

void buildStreet() {
    const Ref<Node> floor = Node::create("Floor");
    const Ref<TileMap> map = floor->add<TileMap>();
    floor->add<TileMapRenderer>();
    map->sheet = benchSprites();
    map->resize(kColumns, kRows);
    for (int cell = 0; cell < kColumns * kRows; ++cell) {
        map->setTile(cell % kColumns, cell / kColumns, 0, 0);
    }
    for (int index = 0; index < kSprites; ++index) {
        const Vec2 place = somewhere();
        const Ref<SpriteRenderer> sprite = floor->addChild("Thing", {place, place.y / 1000})->add<SpriteRenderer>();
        if (index % kWallEvery == 0) {
            sprite->setSprite(benchSprites()->get("Wall"));
            sprite->node()->add<LightObstacle>();
        } else {
            sprite->setSprite(benchSprites()->get("Ball"));
            sprite->color = someColor();
        }
    }
    for (int index = 0; index < kLights; ++index) {
        const Ref<Light> light = floor->addChild("Lamp", somewhere())->add<Light>();
        light->radius = 3;
        light->color = someColor().withAlpha(0.4f);
        light->castsShadows = true;
    }
    Lighting::overlay = Color::bytes(45, 42, 45);
}

/// The argument is the number of views: 1 or 4.
void DrawFrame(benchmark::State& state) {
    resetEngine();
    std::optional<GameWindow> window;
    Screen::vSync = false;
    if (!guarded("The drawing benchmark cannot run", [&] { window.emplace(WindowOptions{.sound = false}); })) {
        state.SkipWithError("no window");
        return;
    }
    buildStreet();
    const float share = state.range(0) == 1 ? 1 : 0.5f;
    for (int view = 0; view < state.range(0); ++view) {
        const Ref<Camera> camera = Node::create("Camera")->add<Camera>();
        camera->node()->setPosition(Vec2{kColumns, kRows} * kTile / 2);
        camera->viewport = {share * (view % 2), share * (view / 2), share, share};
        camera->lighting = true;
    }
    for (auto _ : state) {
        window->pumpEvents();
        runFrame();
    }
    resetEngine();
}
BENCHMARK(DrawFrame)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

/// Frames, at 60 a second, that a floor is given to fade in.
constexpr int kLongestLoad = 3600;
/// After the fade-in, so that the opening's banners have gone.
constexpr int kSettleFrames = 120;
constexpr int kFloorFrames = 600;

/// Processor time of the calling thread.
double mainThreadSeconds() {
    timespec spent{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent);
    return static_cast<double>(spent.tv_sec) + static_cast<double>(spent.tv_nsec) * 1e-9;
}

/// The first floor of a run with the argument's number of players, in a window: the whole frame, drawing included.
/// Four players get a view each.
void FloorDraw(benchmark::State& state) {
    static const std::string folder = [] {
        std::string path = "/tmp/gorvanth-draw-bench-XXXXXX";
        if (mkdtemp(path.data()) == nullptr) {
            fail("cannot make a data folder for the benchmark");
        }
        std::atexit([] { removeFolder(folder); });
        return path;
    }();
    resetEngine();
    setDataFolder(folder);
    setLogLevel(LogLevel::Off);
    // As the program does: each picture is painted when first drawn or asked about, so the floor's first frames
    // paint its own. Holds for the whole process, whose first load reads the pictures.
    SpriteSources::paintOnFirstUse = true;
    rng::fixFreshSeeds(1);
    std::optional<GameWindow> window;
    Screen::vSync = false;
    if (!guarded("The drawing benchmark cannot run", [&] { window.emplace(WindowOptions{.sound = false}); })) {
        state.SkipWithError("no window");
        return;
    }
    const auto launched = std::chrono::steady_clock::now();
    launchGame({.seed = "bench", .floor = 1, .players = static_cast<int>(state.range(0))});
    gc->splitScreenModeFourPlayer = "Split";
    // The frames from the launch to the end of the opening, and the slowest of them: where the floor's pictures are
    // first painted and packed.
    double slowestFirstFrame = 0;
    const auto timedFrame = [&] {
        const auto start = std::chrono::steady_clock::now();
        window->pumpEvents();
        runFrame();
        slowestFirstFrame = std::max(slowestFirstFrame,
                                     std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    };
    for (int frame = 0; !levelIsPlayable(); ++frame) {
        if (frame == kLongestLoad) {
            state.SkipWithError("the floor did not finish loading");
            resetEngine();
            return;
        }
        timedFrame();
    }
    const double toPlayable = std::chrono::duration<double>(std::chrono::steady_clock::now() - launched).count();
    for (int frame = 0; frame < kSettleFrames; ++frame) {
        timedFrame();
    }
    std::vector<double> frames;
    const double mainThreadBefore = mainThreadSeconds();
    for ([[maybe_unused]] auto round : state) {
        const auto start = std::chrono::steady_clock::now();
        window->pumpEvents();
        runFrame();
        frames.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    // The software renderer draws on threads of its own; what the game's thread spends stays apart from them.
    state.counters["main_cpu_ms"] =
        (mainThreadSeconds() - mainThreadBefore) / static_cast<double>(frames.size()) * 1000;
    std::ranges::sort(frames);
    state.counters["p50_ms"] = frames[frames.size() / 2] * 1000;
    state.counters["p99_ms"] = frames[(frames.size() - 1) * 99 / 100] * 1000;
    state.counters["to_playable_ms"] = toPlayable * 1000;
    state.counters["first_frames_most_ms"] = slowestFirstFrame * 1000;
    // What the floor holds in a window, and of that the pictures: painted in the heap, then packed into atlas pages
    // whose pixels the screen's device keeps, and the program only until it has sent them. The allocator serves the
    // screen's driver too, so its figure holds the driver's memory as well as the game's; the pages' own pixels are
    // not in it.
    state.counters["rss_mb"] = bench::residentMegabytes();
    state.counters["allocator_mb"] = bench::allocatorMegabytes();
    state.counters["sprite_pixels_mb"] = bench::megabytes(Sprites::paintedBytes());
    state.counters["atlas_pixels_mb"] = bench::megabytes(Sprites::atlasBytes());
    // The tiles' blocks laid into pictures, and the pages that hold them.
    state.counters["block_pictures"] = TileBlocks::picturesKept();
    state.counters["block_pixels_mb"] = bench::megabytes(TileBlocks::pageBytes());
    // Pages that a window's device keeps alone come back from it when something reads them.
    state.counters["pictures_read_back"] = Texture::timesReadBack();
    // The most that the process has held so far: run a case alone for its own peak.
    state.counters["peak_mb"] = bench::peakMegabytes();
    state.counters["errors"] = guardsTripped();
    resetEngine();
}
BENCHMARK(FloorDraw)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Iterations(kFloorFrames)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
}  // namespace gorvanth
