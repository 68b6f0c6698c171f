// Opening the character editor with the whole unlock table, listed by name and by points. Each opening orders the
// four lists by their shown names' sorting keys, fills the rows and draws the lists in view.
#include <cstdlib>

#include <benchmark/benchmark.h>

#include "agents/agent.h"
#include "app/start.h"
#include "bench_start.h"
#include "core/game_controller.h"
#include "engine/io/files.h"
#include "engine/scene/frame.h"
#include "hud/main_gui.h"
#include "menus/characters/character_creation.h"
#include "menus/characters/character_select.h"

namespace gorvanth {
namespace {

/// A run on the first floor in a data folder of its own, with the editor open on a new character.
CharacterCreation& openEditor() {
    bench::prepareRun("character-creation");
    launchGame({.seed = "bench"});
    bench::runUntil(levelIsPlayable);
    gc->mainGUI->ShowCharacterCreation({}, gc->playerAgent, CharacterSelect::agentCount);
    runFrame();
    return *gc->mainGUI->characterCreationScript;
}

void openingInOrder(benchmark::State& state, bool byName) {
    CharacterCreation& editor = openEditor();
    editor.sortByName = byName;
    for (auto _ : state) {
        editor.justPressedSortBy = false;
        editor.OpenCharacterCreation(true);
    }
    state.counters["traits"] = editor.numButtonsTraits;
    state.counters["items"] = editor.numButtonsItems;
    resetEngine();
}

void BM_OpenCharacterEditorByName(benchmark::State& state) {
    openingInOrder(state, true);
}

void BM_OpenCharacterEditorByPoints(benchmark::State& state) {
    openingInOrder(state, false);
}

BENCHMARK(BM_OpenCharacterEditorByName)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenCharacterEditorByPoints)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gorvanth
