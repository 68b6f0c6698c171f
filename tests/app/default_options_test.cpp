// The options a new player starts with, and what they do on the first floor.
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/ui/canvas.h"
#include "hud/main_gui.h"
#include "hud/widgets/minimap.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

TEST_F(GameTest, TheSmallMapIsPinnedOpenForANewPlayerUntilTheOptionIsTurnedOff) {
    startGame({.seed = "minimap"});
    EXPECT_EQ(gc->sessionDataBig->minimapSetting, "AlwaysOn");
    EXPECT_TRUE(gc->mainGUI->openedMinimap);
    EXPECT_TRUE(gc->minimap->node()->activeInHierarchy());
    EXPECT_TRUE(gc->minimap->canvas->enabled());
    // Pinned, letting go of the map key leaves it open.
    gc->mainGUI->HideMinimap(false);
    runFor(0.5s);
    EXPECT_TRUE(gc->mainGUI->openedMinimap);

    gc->sessionDataBig->minimapSetting = "Off";
    gc->mainGUI->HideMinimap(false);
    runFor(0.5s);
    EXPECT_FALSE(gc->mainGUI->openedMinimap);
}

}  // namespace
}  // namespace gorvanth
