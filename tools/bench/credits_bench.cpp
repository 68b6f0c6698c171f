// The credits rolling over a floor: what a frame costs while they rise, and that moving them lays their text out no
// more than once.
#include <chrono>
#include <cstdlib>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "app/start.h"
#include "bench_start.h"
#include "core/game_controller.h"
#include "engine/io/files.h"
#include "engine/scene/frame.h"
#include "engine/ui/text/text_layout.h"
#include "hud/main_gui.h"
#include "menus/screens/credits_list.h"

namespace gorvanth {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRollFrames = 600;

bool startFloorForBench() {
    bench::prepareRun("credits");
    launchGame({.character = "Soldier", .seed = "credits", .floor = 1});
    return bench::runUntil(levelIsPlayable);
}

/// The mean frame, in milliseconds, and the text layouts made in a stretch of frames.
std::pair<double, long long> playFrames(int count) {
    const long long layoutsBefore = TextLayout::made();
    const Clock::time_point start = Clock::now();
    for (int frame = 0; frame < count; ++frame) {
        runFrame();
    }
    const double milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    return {milliseconds / count, TextLayout::made() - layoutsBefore};
}

/// 600 frames of the floor alone, then 600 with the credits rising over it. The counters tell the mean frame of each
/// and how many more text layouts the rolling credits cost than the floor's own interface.
void CreditsRoll(benchmark::State& state) {
    for ([[maybe_unused]] auto round : state) {
        state.PauseTiming();
        if (!startFloorForBench()) {
            state.SkipWithError("the floor did not come up");
            return;
        }
        const auto [floorFrame, floorLayouts] = playFrames(kRollFrames);
        gc->mainGUI->ShowCreditsList();
        state.ResumeTiming();
        const auto [rollFrame, rollLayouts] = playFrames(kRollFrames);
        state.PauseTiming();
        const bool rolling = gc->mainGUI->creditsListScript->rollingCredits;
        state.ResumeTiming();
        if (!rolling) {
            state.SkipWithError("the credits stopped rolling");
            return;
        }
        state.counters["floor_frame_ms"] = floorFrame;
        state.counters["roll_frame_ms"] = rollFrame;
        state.counters["extra_layouts"] = static_cast<double>(rollLayouts - floorLayouts);
    }
}
BENCHMARK(CreditsRoll)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gorvanth
