// The real game without a window: a floor that plays, a floor in a riot, the building of each floor, the start of
// the program up to its first playable frame, and what three whole runs in a row leave the program holding.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include "agents/agent.h"
#include "app/start.h"
#include "bench_memory.h"
#include "bench_start.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "engine/base/block_store_ahead.h"
#include "engine/io/files.h"
#include "engine/paths/path_finder.h"
#include "engine/paths/path_grid.h"
#include "engine/physics/box2d_clock.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/frame.h"
#include "engine/sprites/sprite_sources.h"
#include "engine/tiles/tile_map.h"
#include "hud/widgets/minimap.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "level/level_feelings.h"
#include "level/load_level.h"
#include "world/objects/object_real.h"
#include "world/tiles/lockdown_wall.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kSeed = "bench";
/// Game time after the fade-in before the frames are counted, so that the opening's banners and first goals are over.
constexpr int kSettleFrames = 180;
constexpr int kMeasuredFrames = 3600;
constexpr int kRiotFloor = 3;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// A data folder of its own, quiet logs and the same fresh seeds in every run, as the tests have.
bool levelIsGone() {
    return !levelIsPlayable();
}

/// Launches a run there and plays until its first playable frame. Tells whether that came.
bool startOn(int floor) {
    bench::prepareRun("floor");
    launchGame({.seed = kSeed, .floor = floor});
    return bench::runUntil(levelIsPlayable);
}

/// What a floor was built as: its tiles, the people, the things, the items lying about and where the random numbers
/// stand. A change to the build that should not change the floor must leave it alone.
std::uint64_t floorDigest() {
    std::uint64_t hash = 14695981039346656037ull;
    const auto add = [&](std::string_view text) {
        for (const char c : text) {
            hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        }
    };
    add(fmt::format("floor {} theme {} feeling {}\n", gc->sessionDataBig->curLevel, gc->levelTheme, gc->levelFeeling));
    if (const Shared<TileGrid> grid = gc->tileInfo->tileArray) {
        for (int y = 0; y < grid->height(); ++y) {
            for (int x = 0; x < grid->width(); ++x) {
                const TileData& tile = *(*grid)(x, y);
                add(fmt::format("{} {} {} {} {} {} {}{}{}\n", static_cast<int>(tile.wallMaterial),
                                static_cast<int>(tile.floorMaterial), tile.owner, tile.chunkID, tile.lockdownZone,
                                tile.prison, tile.water, tile.hole, tile.solidObject));
            }
        }
    }
    for (const Ref<Agent> agent : gc->agentList) {
        add(fmt::format("agent {} {:.3f} {:.3f}\n", agent->agentName(), agent->curPosition.x, agent->curPosition.y));
    }
    for (const Ref<ObjectReal> object : gc->objectRealList) {
        add(fmt::format("object {} {:.3f} {:.3f} {}\n", object->objectName(), object->curPosition.x,
                        object->curPosition.y, object->direction()));
    }
    for (const Ref<Item> item : gc->itemList) {
        if (item->invItem) {
            add(fmt::format("item {} {} {:.3f} {:.3f}\n", item->invItem->invItemName, item->invItem->invItemCount,
                            item->curPosition.x, item->curPosition.y));
        }
    }
    engine::Random random = rng::shared();
    add(fmt::format("random {}\n", random.next()));
    return hash;
}

/// What the floor looks like and where its walls stand, which the digest above leaves out: every layer of the tile
/// maps, each tile's wall shape, the wall pieces and lockdown walls with their boxes, and the level map's picture. A
/// faster way of painting the same floor must leave this alone too.
std::uint64_t paintDigest() {
    std::uint64_t hash = 14695981039346656037ull;
    const auto add = [&](std::string_view text) {
        for (const char c : text) {
            hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        }
    };
    const TileInfo& tiles = *gc->tileInfo;
    for (const Ref<TileMap>& map :
         {tiles.tilemapWalls, tiles.tilemapWallTops, tiles.tilemapFloors, tiles.tilemapFloors2, tiles.tilemapFloors3,
          tiles.tilemapFloors4, tiles.tilemapLiquid, tiles.tilemapShadows, tiles.tilemapOutsideW, tiles.tilemapOutsideE,
          tiles.tilemapOverlays}) {
        if (!map) {
            continue;
        }
        std::string cells;
        for (int layer = 0; layer < map->layerCount(); ++layer) {
            for (int y = 0; y < map->height(); ++y) {
                for (int x = 0; x < map->width(); ++x) {
                    cells += fmt::format("{},", map->tile(x, y, layer));
                }
            }
        }
        add(cells);
    }
    if (const Shared<TileGrid> grid = tiles.tileArray) {
        for (const Shared<TileData>& tile : *grid) {
            add(fmt::format("{} {} {} {} {} {} {} {} {} {} {} {} {} {}\n", tile->posX, tile->posY,
                            static_cast<int>(tile->wallSide), tile->wallTileBeforeOffset, tile->wallTileBeforeOffsetTop,
                            tile->destroyedWall, tile->wallSize.x, tile->wallSize.y, tile->wallOffset.x,
                            tile->wallOffset.y, tile->isNearDoor, tile->isNearWindowS, tile->isNearDoorGeneral,
                            static_cast<bool>(tile->wallCollider)));
        }
    }
    const auto addBox = [&](std::string_view kind, const Ref<Node>& node) {
        const Ref<BoxCollider> box = node ? node->get<BoxCollider>() : nullptr;
        if (!box) {
            return;
        }
        add(fmt::format("{} {} {} {:.4f} {:.4f} {:.4f} {:.4f} {:.4f} {:.4f}\n", kind, node->name,
                        node->activeInHierarchy(), node->position().x, node->position().y, box->size().x, box->size().y,
                        box->offset().x, box->offset().y));
        if (const Ref<Node> obstacle = node->find("LightObstacle")) {
            add(fmt::format("obstacle {} {:.4f} {:.4f}\n", obstacle->activeSelf(), obstacle->localPosition().x,
                            obstacle->localPosition().y));
        }
    };
    for (const Ref<Node>& wall : gc->wallsList) {
        addBox("wall", wall);
    }
    for (const Ref<LockdownWall>& wall : gc->lockdownWallList) {
        addBox("lockdown", wall ? wall->node() : nullptr);
    }
    add(fmt::format("colliders {}\n", gc->collidersList.size()));
    if (gc->minimap && gc->minimap->texture) {
        for (const Rgba pixel : gc->minimap->texture->pixels()) {
            add(fmt::format("{} {} {} {},", pixel.r, pixel.g, pixel.b, pixel.a));
        }
    }
    return hash;
}

/// Where people can walk on the floor: each node of every path grid, open or blocked, with its tag and penalty. The
/// floor's digests leave it out, and a faster reading of the obstacles must leave it alone.
std::uint64_t pathDigest() {
    std::uint64_t hash = 14695981039346656037ull;
    const Ref<engine::PathFinder> finder = engine::PathFinder::active();
    for (int index = 0; finder && index < finder->gridCount(); ++index) {
        const Shared<engine::PathGrid> grid = finder->grid(index);
        for (int y = 0; grid && y < grid->height(); ++y) {
            for (int x = 0; x < grid->width(); ++x) {
                const Vec2i node{x, y};
                const std::uint64_t cell =
                    (grid->walkable(node) ? 1u : 0u) | static_cast<std::uint64_t>(grid->tag(node)) << 1 |
                    static_cast<std::uint64_t>(static_cast<std::uint32_t>(grid->penalty(node))) << 8;
                hash = (hash ^ cell) * 1099511628211ull;
            }
        }
    }
    return hash;
}

/// Takes the elevator and waits for the next floor.
bool climb() {
    gc->loadLevel->NextLevel();
    return bench::runUntil(levelIsGone) && bench::runUntil(levelIsPlayable);
}

/// Frame times of a floor that plays on by itself, with what share of them Box2D took.
void measureFrames(benchmark::State& state) {
    for (int frame = 0; frame < kSettleFrames; ++frame) {
        runFrame();
    }
    const int floor = gc->sessionDataBig ? gc->sessionDataBig->curLevel : 0;
    std::vector<double> frames;
    frames.reserve(kMeasuredFrames);
    const auto box2dBefore = engine::physics::timeInBox2d();
    double total = 0;
    for ([[maybe_unused]] auto round : state) {
        const Clock::time_point start = Clock::now();
        runFrame();
        frames.push_back(secondsSince(start));
        total += frames.back();
    }
    const double inBox2d = std::chrono::duration<double>(engine::physics::timeInBox2d() - box2dBefore).count();
    std::ranges::sort(frames);
    const auto percentile = [&](double share) { return frames[static_cast<std::size_t>(share * (frames.size() - 1))]; };
    state.counters["p50_ms"] = percentile(0.5) * 1000;
    state.counters["p99_ms"] = percentile(0.99) * 1000;
    state.counters["max_ms"] = frames.back() * 1000;
    state.counters["box2d_share"] = total > 0 ? inBox2d / total : 0;
    state.counters["agents"] = gc->agentList.size();
    state.counters["errors"] = guardsTripped();
    if (!levelIsPlayable() || gc->sessionDataBig->curLevel != floor) {
        state.SkipWithError("the floor ended while it was measured");
    }
}

/// A populated floor of the first district, drawn by nobody.
void FloorFrame(benchmark::State& state) {
    if (!startOn(static_cast<int>(state.range(0)))) {
        state.SkipWithError("the floor did not finish loading");
        return;
    }
    measureFrames(state);
    resetEngine();
}
BENCHMARK(FloorFrame)->Arg(1)->Iterations(kMeasuredFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The floor after the second, chosen to have a riot: 35 rioters, and the people out of doors at each other.
void RiotFrame(benchmark::State& state) {
    if (!startOn(kRiotFloor - 1)) {
        state.SkipWithError("the floor did not finish loading");
        return;
    }
    gc->sessionData->nextLevelFeeling = "Riot";
    if (!climb()) {
        state.SkipWithError("the riot's floor did not finish loading");
        return;
    }
    // As once the floor's banner has been read.
    gc->levelFeelingsScript->startFeeling = true;
    measureFrames(state);
    resetEngine();
}
BENCHMARK(RiotFrame)->Iterations(kMeasuredFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

/// What the kernel counts for this thread: where its processor time went, and how often it waited on the memory or
/// was put aside for another program.
struct ThreadUsage {
    double userMs = 0;
    double systemMs = 0;
    double pageFaults = 0;
    double preempted = 0;

    static ThreadUsage now() {
        rusage usage{};
        getrusage(RUSAGE_THREAD, &usage);
        const auto ms = [](timeval time) { return static_cast<double>(time.tv_sec) * 1e3 + time.tv_usec / 1e3; };
        return {ms(usage.ru_utime), ms(usage.ru_stime), static_cast<double>(usage.ru_minflt + usage.ru_majflt),
                static_cast<double>(usage.ru_nivcsw)};
    }
    /// Adds what was spent since `before`.
    void addSince(const ThreadUsage& before) {
        const ThreadUsage after = now();
        userMs += after.userMs - before.userMs;
        systemMs += after.systemMs - before.systemMs;
        pageFaults += after.pageFaults - before.pageFaults;
        preempted += after.preempted - before.preempted;
    }
};

/// From the elevator's call to the next floor's first playable frame, in processor time. The argument is the floor
/// that is built; the run starts on the one before it. Every round must build the same floor, whose digest goes to
/// the standard error, to be compared with that of another build of the program. The counters split the time of one
/// build into the program's own and the kernel's, with the page faults and the times it was preempted: on a busy
/// machine the same instructions take longer while the faults and the kernel's share stay put.
void FloorBuild(benchmark::State& state) {
    const int floor = static_cast<int>(state.range(0));
    std::uint64_t digest = 0;
    std::uint64_t painted = 0;
    std::uint64_t paths = 0;
    ThreadUsage used;
    for ([[maybe_unused]] auto round : state) {
        state.PauseTiming();
        const bool started = startOn(floor - 1);
        const ThreadUsage before = ThreadUsage::now();
        state.ResumeTiming();
        if (!started || !climb()) {
            state.SkipWithError("the floor did not finish loading");
            break;
        }
        state.PauseTiming();
        used.addSince(before);
        const std::uint64_t built = floorDigest();
        painted = paintDigest();
        paths = pathDigest();
        state.ResumeTiming();
        if (digest != 0 && built != digest) {
            state.SkipWithError("the same seed built another floor");
            break;
        }
        digest = built;
    }
    std::fprintf(stderr, "floor %d digest %016llx paint %016llx\n", floor, static_cast<unsigned long long>(digest),
                 static_cast<unsigned long long>(painted));
    std::fprintf(stderr, "floor %d paths %016llx\n", floor, static_cast<unsigned long long>(paths));
    const auto perBuild = [&](double total) { return benchmark::Counter(total, benchmark::Counter::kAvgIterations); };
    state.counters["user_ms"] = perBuild(used.userMs);
    state.counters["sys_ms"] = perBuild(used.systemMs);
    state.counters["faults"] = perBuild(used.pageFaults);
    state.counters["preempted"] = perBuild(used.preempted);
    state.counters["errors"] = guardsTripped();
    resetEngine();
}
BENCHMARK(FloorBuild)->DenseRange(1, kLastFloor)->Iterations(3)->Unit(benchmark::kMillisecond);

/// Starts the run over on the first floor, as the game does after the last one, and waits for it.
bool startOver() {
    gc->loadLevel->RestartGame(1);
    return bench::runUntil(levelIsGone) && bench::runUntil(levelIsPlayable);
}

/// Three whole runs in one program, every floor torn down in place: what it holds after the first run and after the
/// third should be about the same. Best run alone, since the peak covers the program's whole life.
void FloorMemory(benchmark::State& state) {
    constexpr int kRuns = 3;
    // As the program without a window does; it holds only where the pictures are not read yet, as when this runs
    // alone.
    engine::SpriteSources::paintOnFirstUse = true;
    for ([[maybe_unused]] auto round : state) {
        if (!startOn(1)) {
            state.SkipWithError("the first floor did not finish loading");
            break;
        }
        std::vector<double> afterRun;
        std::vector<int> objectsAfterRun;
        for (int built = 1;; ++built) {
            if (built % kLastFloor == 0) {
                afterRun.push_back(bench::residentMegabytes());
                objectsAfterRun.push_back(objectCount());
                if (built == kRuns * kLastFloor) {
                    break;
                }
            }
            if (!(built % kLastFloor == 0 ? startOver() : climb())) {
                state.SkipWithError("a floor did not finish loading");
                break;
            }
        }
        for (int run = 0; run < std::ssize(afterRun); ++run) {
            state.counters[fmt::format("rss_after_{}_mb", (run + 1) * kLastFloor)] = afterRun[run];
            state.counters[fmt::format("objects_after_{}", (run + 1) * kLastFloor)] = objectsAfterRun[run];
        }
        state.counters["growth"] = afterRun.size() == kRuns ? afterRun.back() / afterRun.front() - 1 : 0;
        state.counters["peak_mb"] = bench::peakMegabytes();
        // Where it lies: the program's and libraries' files, what the allocator holds, within that the blocks in use
        // (the blocks that the scene's store keeps for reuse among them) and the room left free inside its pages, what
        // lies in large pages, the painted pictures, and the atlas pages they were packed into for drawing.
        state.counters["files_mb"] = bench::mappedFileMegabytes();
        state.counters["allocator_mb"] = bench::allocatorMegabytes();
        state.counters["in_use_mb"] = bench::liveMegabytes();
        state.counters["free_in_pages_mb"] = bench::freeInPagesMegabytes();
        state.counters["huge_pages_mb"] = bench::hugePageMegabytes();
        state.counters["store_waiting_mb"] = bench::megabytes(engine::blockStore::waitingBytes());
        state.counters["sprite_pixels_mb"] = bench::megabytes(engine::Sprites::paintedBytes());
        state.counters["atlas_pixels_mb"] = bench::megabytes(engine::Sprites::atlasBytes());
    }
    state.counters["errors"] = guardsTripped();
    resetEngine();
}
BENCHMARK(FloorMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The floor with the most world objects of the run that the benchmarks play.
constexpr int kLargeFloor = 14;

/// Whether an object stands on this floor, which the floor's start asks of what lies under each new wall and object
/// and a fire spewer of what lies on its line: asked of each of a large floor's objects in turn, the time of one
/// question.
void StandsOnThisFloor(benchmark::State& state) {
    if (!startOn(static_cast<int>(state.range(0)))) {
        state.SkipWithError("the floor did not finish loading");
        return;
    }
    const List<Ref<ObjectReal>> objects = gc->objectRealList;
    int standing = 0;
    double seconds = 0;
    for ([[maybe_unused]] auto round : state) {
        const Clock::time_point start = Clock::now();
        for (int index = 0; index < objects.size(); ++index) {
            const bool stands = objects[index]->standsOnThisFloor();
            benchmark::DoNotOptimize(stands);
            standing += stands ? 1 : 0;
        }
        seconds += secondsSince(start);
    }
    const double questions = static_cast<double>(state.iterations()) * objects.size();
    state.counters["objects"] = objects.size();
    state.counters["ns_per_question"] = seconds * 1e9 / questions;
    state.counters["standing_share"] = standing / questions;
    state.counters["errors"] = guardsTripped();
    resetEngine();
}
BENCHMARK(StandsOnThisFloor)->Arg(kLargeFloor)->Iterations(200)->Unit(benchmark::kMillisecond)->UseRealTime();

/// From nothing to the first playable frame of floor 1: the scene, the files, the pools and the floor itself.
void StartToFirstFrame(benchmark::State& state) {
    for ([[maybe_unused]] auto round : state) {
        state.PauseTiming();
        resetEngine();
        state.ResumeTiming();
        if (!startOn(1)) {
            state.SkipWithError("the floor did not finish loading");
            break;
        }
    }
    state.counters["errors"] = guardsTripped();
    resetEngine();
}
BENCHMARK(StartToFirstFrame)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gorvanth
