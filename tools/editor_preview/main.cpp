// Opens the character editor from the character select over a run and saves a picture of it, to look at its layout
// without a window:
//     gorvanth-editor-preview OUT.png [--edition phone] [--chinese] [--tab 0-6] [--row N] [--looks SEED] [--pad]
//         [--saved N] [--overlay save|clear|cancel|notice|share] [--players 2-4]
#include <cstdio>
#include <cstdlib>

#include <CLI/CLI.hpp>

#include "agents/agent.h"
#include "app/start.h"
#include "core/game_controller.h"
#include "engine/io/files.h"
#include "engine/render/renderer.h"
#include "engine/scene/frame.h"
#include "engine/ui/widgets/recycling_list.h"
#include "hud/main_gui.h"
#include "menus/characters/character_creation.h"
#include "menus/characters/character_select.h"
#include "menus/lists/button_helper.h"
#include "menus/lists/scroller_controller.h"

namespace gorvanth {
namespace {

constexpr int kLongestLoad = 3600;
constexpr int kSettleFrames = 30;
/// How long the character select stands before the editor is opened from it, as a player looks at it first.
constexpr int kSelectLookFrames = 90;

bool runUntilPlayable() {
    for (int frame = 0; !levelIsPlayable(); ++frame) {
        if (frame == kLongestLoad) {
            return false;
        }
        runFrame();
    }
    return true;
}

void runFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        runFrame();
    }
}

}  // namespace
}  // namespace gorvanth

int main(int argc, char** argv) {
    using namespace gorvanth;
    CLI::App app{"Saves a picture of the character editor"};
    std::string out;
    std::string edition = "desktop";
    int tab = 6;
    bool pad = false;
    bool chinese = false;
    int row = 0;
    int looks = 0;
    int saved = 0;
    std::string overlay;
    int players = 1;
    app.add_option("out", out, "The picture to write")->required();
    app.add_option("--edition", edition, "desktop or phone");
    app.add_option("--tab", tab, "The section in front, 0-6 as the tab bar numbers them")->check(CLI::Range(0, 6));
    app.add_flag("--pad", pad, "Player 1 uses a pad");
    app.add_flag("--chinese", chinese, "The Chinese edition");
    app.add_option("--row", row, "The row of a list whose details are shown");
    app.add_option("--looks", looks, "Draws random looks from this seed; 0 keeps a new character's");
    app.add_option("--saved", saved, "Saves this many characters and opens the load list, its last touched row --row");
    app.add_option("--overlay", overlay, "Raises a question, a notice or the share code's panel over the tab")
        ->check(CLI::IsMember({"save", "clear", "cancel", "notice", "share"}));
    app.add_option("--players", players, "Local players; the last of them, on a pad, opens the editor")
        ->check(CLI::Range(1, 4));
    CLI11_PARSE(app, argc, argv);

    char folder[] = "/tmp/gorvanth-editor-preview-XXXXXX";
    if (mkdtemp(folder) == nullptr) {
        std::fprintf(stderr, "cannot make a data folder\n");
        return EXIT_FAILURE;
    }
    setDataFolder(folder);
    setBackgroundInStep(true);
    setLogLevel(LogLevel::Error);
    launchGame({.floor = 1,
                .players = players,
                .edition = edition == "phone" ? Edition::Phone : Edition::Desktop,
                .chinese = chinese});
    bool written = false;
    if (runUntilPlayable()) {
        const Ref<Agent> player = players > 1 ? gc->player(players) : gc->playerAgent;
        player->controllerType = pad || players > 1 ? "Gamepad" : "Keyboard";
        player->controllerTypeSpecific = player->controllerType;
        // As in the game, the editor opens from the character select, a moment after it came up: the select dresses
        // the dummy agent that the editor's preview takes over, and gives its body its looks a second later.
        gc->mainGUI->ShowCharacterSelect();
        runFrames(kSelectLookFrames);
        gc->mainGUI->ShowCharacterCreation({}, player, CharacterSelect::agentCount);
        runFrames(kSettleFrames);
        CharacterCreation& editor = *gc->mainGUI->characterCreationScript;
        if (looks != 0) {
            rng::seed(looks);
            editor.RandomizeAppearance();
        }
        editor.SelectMenuSelector(tab);
        runFrames(kSettleFrames);
        // A list shows the details of a row, as the pointer on it would.
        if (const std::optional<CharacterCreation::ChoiceList> list = editor.choiceList(editor.selectedSpace)) {
            if (const Ref<ListCell> cell = list->controller->myScroller->cellAt(row)) {
                cell.as<ButtonHelper>()->EnteredSlot();
            }
        }
        if (saved > 0) {
            for (int number = 1; number <= saved; ++number) {
                editor.nameChosen = fmt::format("Hero {:02}", number);
                editor.SaveCharacter();
            }
            editor.curSelectedButtonNum = row;
            editor.PressedLoad();
        }
        if (overlay == "save") {
            editor.OpenSavePrompt();
        } else if (overlay == "clear") {
            editor.OpenClearCharacterPrompt();
        } else if (overlay == "cancel") {
            editor.OpenCancelPrompt();
        } else if (overlay == "notice") {
            editor.OpenNotification("CharacterCreationNameTaken");
        } else if (overlay == "share") {
            editor.ShareCodePannel_OnClick();
        }
        runFrames(2);
        written = Renderer::saveScreenshot(out);
    }
    resetEngine();
    removeFolder(folder);
    return written ? EXIT_SUCCESS : EXIT_FAILURE;
}
