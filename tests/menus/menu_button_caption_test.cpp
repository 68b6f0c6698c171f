// The captions that the menu's buttons write for themselves, as each edition shows them.
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets/button.h"
#include "menus/menu_gui.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

class MenuButtonCaptionTest : public GameTest {};

TEST_F(MenuButtonCaptionTest, TheCustomContentEntryIsMarkedNewInTheGamesLanguage) {
    const struct {
        Edition edition;
        bool chinese;
        const char* caption;
    } rows[] = {
        {Edition::Desktop, false, "Custom Content (New)"},
        {Edition::Phone, false, "Custom Content (New)"},
        {Edition::Phone, true, "自定义内容(新)"},
    };
    for (const auto& row : rows) {
        startOnTitle({.edition = row.edition, .chinese = row.chinese});
        // New Run opens the list of ways to start, whose buttons write their captions as they show.
        findBelow(gc->menuGUI->node(), "StartNewGame")->get<Button>()->onClick();
        runFrames(3);
        const Ref<Node> button = findBelow(gc->menuGUI->gameStartMenuContent, "CustomContentMenuButton");
        ASSERT_TRUE(button);
        EXPECT_EQ(button->find("Text")->get<Label>()->text, row.caption);
    }
}

// The board's caption is the layout's own word, so each language shows it in its own.
TEST_F(MenuButtonCaptionTest, ThePhonesNoticeBoardButtonIsCaptionedInTheGamesLanguage) {
    for (const bool chinese : {false, true}) {
        startOnTitle({.edition = Edition::Phone, .chinese = chinese});
        const Ref<Node> board = findBelow(gc->menuGUI->node(), "QelvBoardButton");
        ASSERT_TRUE(board && board->activeInHierarchy());
        EXPECT_EQ(board->find("Text")->get<Label>()->text, chinese ? "公告" : "Notices");
    }
}

}  // namespace
}  // namespace gorvanth
