// The notice of the very first loading screen.
#include "menus/screens/big_loading.h"

#include "engine/io/preferences.h"
#include "hud/main_gui.h"
#include "level/load_level.h"
#include "menus/screens/pro_tip.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

TEST_F(GameTest, TheFirstLoadingScreensNoticeOnceHiddenStaysHiddenOnEveryLaterOne) {
    startGame();
    const Ref<Node> notice = gc->mainGUI->proTip->node()->findDeep("BigLoading");
    ASSERT_TRUE(notice);
    const auto leaveFloor = [&] {
        gc->loadLevel->NextLevel();
        EXPECT_TRUE(runUntil([] { return !levelIsPlayable(); }, 10s));
        EXPECT_TRUE(runUntil([&] { return notice->parent()->activeSelf(); }, 10s)) << "the loading screen shows";
        runFrames(2);
    };
    leaveFloor();
    EXPECT_TRUE(notice->activeInHierarchy());
    ASSERT_TRUE(runUntil(levelIsPlayable, 30s));
    runFor(1s);
    EXPECT_EQ(engine::prefs::getInt(BigLoading::kShownKey), 1);
    leaveFloor();
    EXPECT_FALSE(notice->activeSelf());
}

}  // namespace
}  // namespace gorvanth
