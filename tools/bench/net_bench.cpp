// Online play on floor 1: what a client that joins is sent of the floor, and the change sets that each client is
// sent per second while the floor plays.
#include <chrono>
#include <cstdlib>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "app/start.h"
#include "bench_start.h"
#include "engine/io/files.h"
#include "engine/scene/frame.h"
#include "net/network_server.h"

namespace gorvanth {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPlayedFrames = 600;
constexpr float kFrameSeconds = 1.0f / 60;

/// A data folder of its own and quiet logs, then the host of a LAN game on floor 1 up to its first playable frames.
bool hostFloorOne() {
    bench::prepareRun("net");
    launchGame({.seed = "bench", .floor = 1, .hostLan = 0});
    return bench::runUntil([] { return levelIsPlayable() && !NetworkServer::spawnedObjects().empty(); });
}

/// The floor's every spawned object with its full state, as a joining client gets them, and the time to write them.
void SpawnBurst(benchmark::State& state) {
    if (!hostFloorOne()) {
        state.SkipWithError("the floor did not finish loading");
        return;
    }
    int bytes = 0;
    for (auto _ : state) {
        bytes = NetworkServer::spawnBurstBytes();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = bytes;
    state.counters["objects"] = static_cast<double>(NetworkServer::spawnedObjects().size());
    resetEngine();
}
BENCHMARK(SpawnBurst)->Iterations(10)->Unit(benchmark::kMillisecond);

/// Ten seconds of play on the host, and the change sets of them that each client would be sent.
void ChangeTraffic(benchmark::State& state) {
    if (!hostFloorOne()) {
        state.SkipWithError("the floor did not finish loading");
        return;
    }
    const std::int64_t before = NetworkServer::changeSetBytes();
    for (auto _ : state) {
        for (int frame = 0; frame < kPlayedFrames; ++frame) {
            runFrame();
        }
    }
    const double seconds = static_cast<double>(state.iterations()) * kPlayedFrames * kFrameSeconds;
    state.counters["bytes_per_second"] = static_cast<double>(NetworkServer::changeSetBytes() - before) / seconds;
    resetEngine();
}
BENCHMARK(ChangeTraffic)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gorvanth
