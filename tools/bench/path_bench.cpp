// Path-finding and physics in a made-up city: a chunk of 16 x 16 tiles holds a building of four rooms and a street.
#include <benchmark/benchmark.h>

#include "core/layers.h"
#include "engine/paths/path_finder.h"
#include "engine/paths/path_search.h"
#include "engine/physics/physics.h"
#include "engine/scene/frame.h"

namespace gorvanth {
namespace {

constexpr int kChunkTiles = 16;
constexpr int kCityTiles = 160;

Vec2 tile(int x, int y) {
    return Vec2(x, y) * 0.64F;
}

/// By its place in the chunk.
bool isWall(int x, int y) {
    const bool inBuilding = x >= 2 && x <= 14 && y >= 2 && y <= 14;
    const bool onWallLine = x % 6 == 2 || y % 6 == 2;
    const bool doorway = (x == 5 && y == 2) || (x == 8 && y % 6 == 5) || (y == 8 && x % 6 == 5);
    return inBuilding && onWallLine && !doorway;
}

Shared<PathGrid> buildCity() {
    resetEngine();
    for (int y = 0; y < kCityTiles; ++y) {
        for (int x = 0; x < kCityTiles; ++x) {
            if (isWall(x % kChunkTiles, y % kChunkTiles)) {
                const auto wall = Node::create("Wall");
                wall->setLayer(Layer::Wall);
                wall->setPosition(tile(x, y));
                addSolidBox(wall, {0.64, 0.64});
            }
        }
    }
    const auto finder = Node::create("A*")->add<PathFinder>();
    const auto grid = finder->addGrid({.obstacles = Mask::PathObstacles});
    finder->scan();
    return grid;
}

/// From a back room to a back room of the next chunk.
void searchTwoChunks(benchmark::State& state) {
    const auto grid = buildCity();
    PathSearch search;
    for ([[maybe_unused]] auto round : state) {
        search.begin(grid, tile(69, 75), tile(91, 75), kAllPathTags);
        state.counters["nodes"] = search.run(std::numeric_limits<int>::max());
        if (search.makePath(true)->error) {
            state.SkipWithError("no route");
            break;
        }
    }
    resetEngine();
}

/// A frame that spends its whole budget, on searches from corner to corner; with the argument 0, the same frame with
/// no search, whose time the other's exceeds by what the paths cost.
void busiestPathFrame(benchmark::State& state) {
    buildCity();
    const auto seeker = Node::create("Seeker")->add<Seeker>();
    for ([[maybe_unused]] auto round : state) {
        if (state.range(0) != 0 && seeker->isDone()) {
            seeker->startPath(tile(5, 11), tile(155, 155), {});
        }
        runFrame();
    }
    resetEngine();
}

/// A frame of a gradual scan of the city's ground, which reads one band of rows a frame.
void scanFrame(benchmark::State& state) {
    buildCity();
    const auto finder = PathFinder::active();
    for ([[maybe_unused]] auto round : state) {
        if (!finder->isScanning()) {
            finder->start(finder->scanGradually());
        }
        runFrame();
    }
    resetEngine();
}

/// Walkers with the trigger zones of an agent, pacing the streets of sixteen chunks.
void stepWithWalkers(benchmark::State& state) {
    buildCity();
    std::vector<Ref<RigidBody>> walkers;
    for (int index = 0; index < state.range(0); ++index) {
        const auto node = Node::create("Walker");
        node->setLayer(Layer::Agent);
        node->setPosition(tile(16 + index * 7 % 64, 16 + index % 4 * kChunkTiles));
        addSolidCircle(node, 0.24);
        walkers.push_back(addDynamicBody(node, 0.5, 10));
        for (const int layer : {Layer::AgentHitbox, Layer::ItemBlocker, Layer::DangerDetector, Layer::Marker}) {
            const auto zone = node->addChild("Zone");
            zone->setLayer(layer);
            addSolidBox(zone, {0.4, 0.6})->setTrigger(layer != Layer::ItemBlocker);
            addKinematicBody(zone);
        }
    }
    runFrame();
    for ([[maybe_unused]] auto round : state) {
        for (int index = 0; index < std::ssize(walkers); ++index) {
            const int lap = (Time::frameCount() + index * 37) / 120;
            walkers[index]->addForce({lap % 2 == 0 ? 20 : -20, 0});
        }
        runFrame();
    }
    resetEngine();
}

BENCHMARK(searchTwoChunks)->Name("PathSearch")->Unit(benchmark::kMillisecond);
BENCHMARK(busiestPathFrame)->Name("PathFrame")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(scanFrame)->Name("PathScanFrame")->Unit(benchmark::kMillisecond);
BENCHMARK(stepWithWalkers)->Name("PhysicsStep")->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gorvanth
