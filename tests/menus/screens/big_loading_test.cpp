// The notice of the very first loading screen.
#include "menus/screens/big_loading.h"

#include "engine/io/preferences.h"
#include "engine/ui/label.h"
#include "hud/main_gui.h"
#include "level/load_level.h"
#include "menus/screens/pro_tip.h"
#include "support/game_test.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

// Both tests leave a floor with NextLevel and then watch the notice on the loading screen that
// comes up. The first follows it over two departures, with a playable floor in between, during
// which the preference kShownKey comes to read 1. The second stays on a single loading screen,
// feeds headlines to the panel through setText and reads the notice's label two frames after each.
TEST_F(GameTest, TheFirstLoadingScreensNoticeOnceHiddenStaysHiddenOnEveryLaterOne) {
    startGame();
    const Ref<Node> notice = gc->mainGUI->proTip->node()->findDeep("BigLoading");
    ASSERT_TRUE(notice);
    const auto leaveFloor = [&] {
        gc->loadLevel->NextLevel();
        EXPECT_TRUE(runUntil([] { return !levelIsPlayable(); }, 10s));
        // The parent is awaited, not the notice, so that the wait also ends on the second
        // departure, when the notice itself is expected to stay hidden.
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

// On the way to the home base the headline itself reads "Loading": the notice over it does not say it a second time,
// and says it again over a floor's headline.
TEST_F(GameTest, TheFirstLoadingScreensNoticeDoesNotRepeatAHeadlineThatSaysLoading) {
    startGame();
    const Ref<Node> notice = gc->mainGUI->proTip->node()->findDeep("BigLoading");
    ASSERT_TRUE(notice);
    gc->loadLevel->NextLevel();
    ASSERT_TRUE(runUntil([] { return !levelIsPlayable(); }, 10s));
    ASSERT_TRUE(runUntil([&] { return notice->activeInHierarchy(); }, 10s));
    ProTip& panel = *gc->mainGUI->proTip;
    const Ref<Label> text = notice->get<Label>();
    const std::string loading = gc->nameDB->GetName("Loading", "Interface");
    // The headline carries a sprite tag wherever the table's word has "……". The last two rows
    // expect the notice in the table's own form, without the tag.
    const std::string withDots = replaceAll(loading, "……", "<sprite=\"ProTip\" name=\"e6\">");
    const struct {
        std::string headline;
        std::string notice;
    } rows[] = {
        {withDots, ""},
        {"<color=yellow>Co-op is on. </color>" + withDots, ""},
        {"Building Slums 1 <size=120%>25%</size> ", loading},
        {"", loading},
    };
    // The second row puts a coloured sentence before the word, so comparing the whole headline
    // with it would not blank the notice.
    for (const auto& [headline, shown] : rows) {
        SCOPED_TRACE(headline);
        panel.setText(headline);
        runFrames(2);
        EXPECT_EQ(text->text, shown);
    }
}

}  // namespace
}  // namespace gorvanth
