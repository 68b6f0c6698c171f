// The keys that open the player's own screens on a floor: each opens its screen, and a second press shuts it.
#include "core/game_controller.h"
#include "engine/input/input.h"
#include "hud/main_gui.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

using engine::Key;

TEST_F(GameTest, QTabAndROpenTheInventoryTheMissionsAndTheCharacterSheet) {
    startGame({.seed = "keys", .floor = 1});
    struct Row {
        Key key;
        const char* screen;
        bool MainGUI::* opened;
    };
    const Row rows[] = {
        {Key::Q, "inventory", &MainGUI::openedInventory},
        {Key::Tab, "missions", &MainGUI::openedQuestSheet},
        {Key::R, "character sheet", &MainGUI::openedCharacterSheet},
    };
    const Ref<MainGUI> gui = gc->mainGUI;
    const auto tapKey = [this](Key which) {
        engine::Input::post(engine::KeyEvent{.key = which, .down = true});
        runFrames(3);
        engine::Input::post(engine::KeyEvent{.key = which, .down = false});
        runFor(std::chrono::milliseconds(500));
    };
    for (const Row& row : rows) {
        ASSERT_FALSE((*gui).*row.opened) << row.screen;
        tapKey(row.key);
        EXPECT_TRUE((*gui).*row.opened) << row.screen;
        tapKey(row.key);
        EXPECT_FALSE((*gui).*row.opened) << row.screen;
    }
}

}  // namespace
}  // namespace gorvanth
