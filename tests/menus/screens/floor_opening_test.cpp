// How a floor comes into sight: out of the black of its loading screen when the run starts from the menus, and from
// behind the curtains when the last floor closed them.
#include "app/start.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/ui/canvas.h"
#include "hud/main_gui.h"
#include "level/load_level.h"
#include "menus/menu_gui.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

/// How far the wider of the two curtain halves covers its side of the screen, 0 while the curtains are not drawn.
float curtainCover() {
    const Ref<Node> curtains = gc->mainGUI->curtains;
    if (!curtains->get<Canvas>()->enabled() || !curtains->activeInHierarchy()) {
        return 0;
    }
    float cover = 0;
    for (const char* half : {"CurtainLeft", "CurtainRight"}) {
        cover = std::max(cover, curtains->find(half)->localScale().x);
    }
    return cover;
}

// Quick Start, pressed with the keyboard, and the character accepted: the floor comes out of the loading screen's
// black without a frame of red curtains in front of it. A floor left for the next one still closes and parts them.
TEST_F(GameTest, AFloorStartedFromTheMenusComesOutOfTheBlackWithoutCurtains) {
    startOnTitle();
    ASSERT_TRUE(runUntil(
        [&] {
            if (gc->mainGUI && gc->mainGUI->openedCharacterSelect) {
                return true;
            }
            tapKey(engine::Key::Return, 2, 30);
            return false;
        },
        20s))
        << "Return through the title's menus reaches the character select";
    acceptCharacterSelect();
    const Ref<Canvas> black = gc->mainGUI->fader->get<Canvas>();
    float mostCover = 0;
    bool sawBlack = false;
    ASSERT_TRUE(runUntil(
        [&] {
            mostCover = std::max(mostCover, curtainCover());
            sawBlack = sawBlack || black->enabled();
            return gc->sessionDataBig->curLevel == 1 && levelIsPlayable() && !black->enabled();
        },
        30s));
    EXPECT_TRUE(sawBlack) << "the floor fades in out of black";
    EXPECT_EQ(mostCover, 0) << "no curtain stood in front of the opening floor";

    gc->loadLevel->NextLevel();
    ASSERT_TRUE(runUntil([] { return !levelIsPlayable(); }, 5s));
    ASSERT_TRUE(runUntil(
        [&] {
            mostCover = std::max(mostCover, curtainCover());
            return levelIsPlayable() && !black->enabled();
        },
        30s));
    EXPECT_GT(mostCover, 0.99F) << "between floors the curtains close and part again";
}

}  // namespace
}  // namespace gorvanth
