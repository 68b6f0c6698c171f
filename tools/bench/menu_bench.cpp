// The title menu: building its object and setting it up, and what one frame of the open menu costs it.
#include <cstdlib>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "app/start.h"
#include "bench_start.h"
#include "core/game_controller.h"
#include "engine/io/files.h"
#include "engine/scene/frame.h"
#include "menus/menu_gui.h"
#include "menus/widgets/menu_button_helper.h"

namespace gorvanth {
namespace {

/// Frames, at 60 a second, that the title is given to come up.

/// A data folder of its own and quiet logs, then the title as a plain start opens it.
bool openTitleForBench() {
    bench::prepareRun("menu");
    openTitle({});
    return bench::runUntil(titleIsShowing);
}

/// The template's whole object with every panel, and the set-up that finds them and lays them out (under 30 ms).
void MainMenuBuild(benchmark::State& state) {
    if (!openTitleForBench()) {
        state.SkipWithError("the title did not come up");
        return;
    }
    const Template& menuTemplate = Template::named("MainMenu");
    const Ref<Node> parent = gc->menuGUI->node()->parent();
    for ([[maybe_unused]] auto round : state) {
        const Ref<Node> copy =
            buildNode("MainMenuCopy", [&](Ref<Node> root) { menuTemplate.buildInto(root); }, {.parent = parent});
        copy->get<MenuGUI>()->RealAwake();
        state.PauseTiming();
        destroyNow(copy);
        // Freed before the next copy, as a floor's change frees the last floor: a fast build takes so many rounds
        // that the copies left for reclaiming would outnumber the scene's room for objects.
        reclaim();
        reclaim();
        state.ResumeTiming();
    }
}
BENCHMARK(MainMenuBuild)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The menu's own work in a frame while it is open on the title: its step and its buttons' looks (under 0.05 ms).
void OpenMenuFrame(benchmark::State& state) {
    if (!openTitleForBench()) {
        state.SkipWithError("the title did not come up");
        return;
    }
    MenuGUI& menu = *gc->menuGUI;
    const List<Ref<MenuButtonHelper>> buttons = menu.node()->getAllInChildren<MenuButtonHelper>();
    for ([[maybe_unused]] auto round : state) {
        menu.onUpdate();
        for (const Ref<MenuButtonHelper> button : buttons) {
            button->onLateUpdate();
        }
    }
    state.counters["buttons"] = buttons.size();
}
BENCHMARK(OpenMenuFrame)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace gorvanth
