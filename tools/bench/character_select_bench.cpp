// The character select screen in the real game without a window: the set-up of its 48 slots, which dresses every
// figure and draws four players' looks for each, as at start-up and after every cloud download; and a frame of the open
// screen, in which each player's instruction lines are written again whether or not they changed.
#include <cstdlib>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "app/start.h"
#include "bench_start.h"
#include "core/game_controller.h"
#include "engine/io/files.h"
#include "engine/scene/frame.h"
#include "hud/main_gui.h"
#include "level/elevator.h"
#include "level/exit_point.h"
#include "menus/characters/character_select.h"

namespace gorvanth {
namespace {

bool screenOpen() {
    return gc->mainGUI->openedCharacterSelect && gc->mainGUI->characterSelectScript->selectedInvSlot[0];
}

/// In the home base, with the start elevator's button pressed.
bool openScreen() {
    bench::prepareRun("character-select");
    launchGame({.seed = "bench", .floor = kHomeBaseFloor});
    if (!bench::runUntil(levelIsPlayable)) {
        return false;
    }
    gc->exitPoint->node()->parent()->get<Elevator>()->Interact(gc->playerAgent);
    return bench::runUntil(screenOpen);
}

void BM_SetUpTheSlots(benchmark::State& state) {
    if (!openScreen()) {
        state.SkipWithError("the screen did not open");
        return;
    }
    CharacterSelect& select = *gc->mainGUI->characterSelectScript;
    for (auto _ : state) {
        select.SetupCharacters2();
    }
}
BENCHMARK(BM_SetUpTheSlots)->Unit(benchmark::kMillisecond);

void BM_WriteTheInstructionLines(benchmark::State& state) {
    if (!openScreen()) {
        state.SkipWithError("the screen did not open");
        return;
    }
    CharacterSelect& select = *gc->mainGUI->characterSelectScript;
    for (auto _ : state) {
        select.SetInstructionText(0);
    }
}
BENCHMARK(BM_WriteTheInstructionLines)->Unit(benchmark::kMicrosecond);

void BM_AFrameOfTheOpenScreen(benchmark::State& state) {
    if (!openScreen()) {
        state.SkipWithError("the screen did not open");
        return;
    }
    for (auto _ : state) {
        runFrame();
    }
}
BENCHMARK(BM_AFrameOfTheOpenScreen)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gorvanth
