// The agent hub: its pass each frame over a crowd of agents that stand still, and the reading and writing of one
// call's arguments.
#include <cstdlib>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "agents/agent.h"
#include "app/start.h"
#include "bench_start.h"
#include "core/game_controller.h"
#include "engine/io/files.h"
#include "engine/scene/frame.h"
#include "level/spawner_main.h"
#include "net/object_mult.h"
#include "net/remote_call.h"

namespace gorvanth {
namespace {

constexpr int kCrowd = 300;

bool hostTheArena() {
    bench::prepareRun("hub");
    launchGame({.seed = "bench", .floor = 1, .hostLan = 0});
    return bench::runUntil(levelIsPlayable);
}

/// The pass of 300 agents once they have settled: each compares and sends nothing.
void UnchangedCrowd(benchmark::State& state) {
    if (!hostTheArena()) {
        state.SkipWithError("the floor did not finish loading");
        return;
    }
    List<Ref<Agent>> crowd;
    const Vec3 middle = gc->playerAgent->tr->position();
    for (int index = 0; crowd.size() < kCrowd && index < kCrowd * 2; ++index) {
        const Vec3 place{middle.x + static_cast<float>(index % 20) * 0.3f,
                         middle.y + static_cast<float>(index / 20) * 0.3f, middle.z};
        const Ref<Agent> agent = gc->spawnerMain->SpawnAgent(place, {}, "Hobo");
        if (agent) {
            crowd.add(agent);
        }
    }
    for (int frame = 0; frame < 30; ++frame) {
        runFrame();
    }
    for (const Ref<Agent>& agent : crowd.items()) {
        agent->objectMult->UpdateObjectMult();
    }
    const int sentBefore = callCounts().sent;
    for (auto _ : state) {
        for (const Ref<Agent>& agent : crowd.items()) {
            agent->objectMult->UpdateObjectMult();
        }
    }
    state.counters["agents"] = crowd.size();
    state.counters["calls sent"] = callCounts().sent - sentBefore;
    resetEngine();
}
BENCHMARK(UnchangedCrowd)->Unit(benchmark::kMicrosecond);

/// Six arguments of one command written as its sender writes them and read back as its invoker reads them.
void SixArguments(benchmark::State& state) {
    const CallRow* row = findCall(fnv1a("ObjectMult.CmdSpawnExplosion(uint,Vector2,byte,bool,int,bool)"));
    WireWriter writer;
    writer.u32(12);
    writer.vec2({1.5f, -2.0f});
    writer.u8(3);
    writer.boolean(true);
    writer.i32(4711);
    writer.boolean(false);
    const std::string payload = writer.take();
    for (auto _ : state) {
        WireReader reader(payload);
        benchmark::DoNotOptimize(row->echo(*row, reader));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(SixArguments);

}  // namespace
}  // namespace gorvanth
