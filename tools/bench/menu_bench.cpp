// The title menu: building its object and setting it up, and what one frame of the open menu costs it.
#include <cstdlib>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "app/start.h"
#include "core/game_controller.h"
#include "engine/io/files.h"
#include "engine/scene/frame.h"
#include "menus/menu_gui.h"
#include "menus/widgets/menu_button_helper.h"

namespace gorvanth {
namespace {

/// Frames, at 60 a second, that the title is given to come up.
constexpr int kLongestLoad = 3600;

/// A data folder of its own and quiet logs, then the title as a plain start opens it.
bool openTitleForBench() {
    static const std::string folder = [] {
        std::string path = "/tmp/gorvanth-menu-bench-XXXXXX";
        if (mkdtemp(path.data()) == nullptr) {
            fail("cannot make a data folder for the benchmark");
        }
        std::atexit([] { removeFolder(folder); });
        return path;
    }();
    resetEngine();
    setDataFolder(folder);
    setBackgroundInStep(true);
    setLogLevel(LogLevel::Off);
    resetGuards();
    openTitle({});
    for (int frame = 0; !titleIsShowing(); ++frame) {
        if (frame == kLongestLoad) {
            return false;
        }
        runFrame();
    }
    return true;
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
