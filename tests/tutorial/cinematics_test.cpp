// Leaving a cut scene.
#include "tutorial/cinematics.h"

#include "hud/main_gui.h"
#include "input/player_control.h"
#include "menus/widgets/non_clickable_gui.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

class CinematicsTest : public GameTest {
protected:
    /// The HUD as a scene leaves it: player 1's layer, toolbar and pad edges hidden.
    static void hideHud() {
        gc->nonClickableGUI->node()->setActive(false);
        gc->mainGUI->toolbar->setActive(false);
        gc->mainGUI->toolbar->find("PanelEdgesJ")->setActive(false);
    }
};

TEST_F(CinematicsTest, EndingASceneFreesTheControlsAndReshowsTheHudOutsideTheHomeBase) {
    const struct {
        const char* levelType;
        const char* controller;
        bool hudShown;
        bool edgesShown;
    } rows[] = {
        {"", "Keyboard", true, false},
        {"", "Gamepad", true, true},
        {"HomeBase", "Gamepad", false, false},
    };
    const Ref<Agent> player = startInArena("Soldier");
    for (const auto& row : rows) {
        gc->levelType = row.levelType;
        player->controllerType = row.controller;
        gc->cinematics->StartCinematic();
        hideHud();
        gc->mainGUI->skipCutscene->setActive(true);
        gc->cinematics->EndCinematic();
        EXPECT_FALSE(gc->cinematic);
        EXPECT_FALSE(gc->mainGUI->skipCutscene->activeSelf());
        EXPECT_EQ(gc->nonClickableGUI->node()->activeSelf(), row.hudShown) << row.levelType;
        EXPECT_EQ(gc->mainGUI->toolbar->activeSelf(), row.hudShown) << row.levelType;
        EXPECT_EQ(gc->mainGUI->toolbar->find("PanelEdgesJ")->activeSelf(), row.edgesShown)
            << row.levelType << " " << row.controller;
        for (int number = 0; number < kMaxPlayers; ++number) {
            EXPECT_EQ(gc->playerControl->cantPressGameplayButtonsCinematics[number], 0);
        }
    }
}

}  // namespace
}  // namespace gorvanth
