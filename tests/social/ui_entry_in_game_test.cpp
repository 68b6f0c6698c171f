// The friends button in a phone game: it comes once the messaging session has loaded, reports its press and opens
// the friend list.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "engine/input/input.h"
#include "engine/io/files.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/ui.h"
#include "engine/ui/widgets/button.h"
#include "engine/window/screen.h"
#include "hud/main_gui.h"
#include "hud/widgets/minimap.h"
#include "menus/menu_gui.h"
#include "platform/services_link.h"
#include "social/core_entry.h"
#include "social/im_component.h"
#include "social/ui_component.h"
#include "social/ui_entry_window.h"
#include "social/ui_my_info.h"
#include "support/game_test.h"
#include "support/services_process.h"
#include "tutorial/cinematics.h"

namespace gorvanth {
namespace {

// Drives phone games and checks when the friends button shows, what a tap or the back key does,
// and that the button keeps clear of the HUD panels. Each test starts a game, calls
// CoreEntry::ensureRoot and then sets CoreEntry::IM->isFinishLoad by hand, which is what lets the
// entry window come. The window follows within some frames, so its coming and going are mostly
// polled with runFramesUntil. Tests that tap the button also wait for the fade-in, since the
// button is under black before that.
class UIEntryInGameTest : public GameTest {};

TEST_F(UIEntryInGameTest, TheFriendsButtonComesOnceLoadedReportsItsPressAndOpensTheFriendList) {
    startGame({.edition = Edition::Phone});
    CoreEntry::ensureRoot();
    // Gives the window frames in which it could wrongly appear. Checked at once, its absence would
    // prove nothing.
    runFrames(5);
    EXPECT_FALSE(CoreEntry::UI->GetWindowVisible(UIWindowId::UIEntryWindow)) << "not before the session has loaded";
    CoreEntry::IM->isFinishLoad = true;
    // An ASSERT, because the lines below go through the window and its button.
    ASSERT_TRUE(runFramesUntil([] { return CoreEntry::UI->GetWindowVisible(UIWindowId::UIEntryWindow); }));
    const Ref<UIEntryWindow> entry = CoreEntry::UI->GetWindow(UIWindowId::UIEntryWindow).as<UIEntryWindow>();
    waitForFadeIn();  // the button stands under the opening's black until then
    // A finger on the button, as the player presses it, reaches it through whatever else the floor shows.
    tap(middleOf(entry->BtnFriendList->node()));
    runFrames(1);
    EXPECT_TRUE(CoreEntry::UI->GetWindowVisible(UIWindowId::UIFriendListWindow));
    // The report lands in a log file at its own pace, so the file is polled. Its existence is
    // tested first, which keeps readFile from a log that has not been created yet.
    const std::string file = ServicesLink::embeddedFolder() + "/analytics.log";
    EXPECT_TRUE(
        runFramesUntil([&] { return fileExists(file) && readFile(file).find("click_friend") != std::string::npos; }));
}

// The parameter is the language: true runs the game in Chinese, false in English.
class FriendListLanguageTest : public GameTest, public testing::WithParamInterface<bool> {};

// The windows are built once for the run, in the edition's language.
TEST_P(FriendListLanguageTest, TheFriendListSpeaksTheLanguageOfTheEdition) {
    const bool chinese = GetParam();
    startGame({.edition = Edition::Phone, .chinese = chinese});
    CoreEntry::ensureRoot();
    CoreEntry::IM->isFinishLoad = true;
    ASSERT_TRUE(runFramesUntil([] { return CoreEntry::UI->GetWindowVisible(UIWindowId::UIEntryWindow); }));
    const Ref<UIEntryWindow> entry = CoreEntry::UI->GetWindow(UIWindowId::UIEntryWindow).as<UIEntryWindow>();
    waitForFadeIn();  // the button stands under the opening's black until then
    tap(middleOf(entry->BtnFriendList->node()));
    runFrames(2);
    ASSERT_TRUE(CoreEntry::UI->GetWindowVisible(UIWindowId::UIFriendListWindow));
    const Ref<Node> window = CoreEntry::UI->GetWindow(UIWindowId::UIFriendListWindow)->node();
    const std::string title = chinese ? "好友列表" : "Friends";
    // Searching backwards from position 0 can only match at the very start, so a label has to
    // begin with the title and its bracket, as in "Friends(". The counts that follow are left
    // open.
    const bool found = window->getAllInChildren<Label>().any(
        [&](const Ref<Label>& label) { return label->text.rfind(title + "(", 0) == 0; });
    EXPECT_TRUE(found) << "no \"" << title << "(…)\" title";
}

// The last argument names the runs Chinese and English in the report.
INSTANTIATE_TEST_SUITE_P(Editions, FriendListLanguageTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Chinese" : "English"; });

TEST_F(UIEntryInGameTest, OnAFloorTheFriendsButtonShowsWholeClearOfTheHealthAndExperiencePanels) {
    startGame({.edition = Edition::Phone});
    CoreEntry::ensureRoot();
    CoreEntry::IM->isFinishLoad = true;
    ASSERT_TRUE(runFramesUntil([] { return CoreEntry::UI->GetWindowVisible(UIWindowId::UIEntryWindow); }));
    const Ref<UIEntryWindow> entry = CoreEntry::UI->GetWindow(UIWindowId::UIEntryWindow).as<UIEntryWindow>();
    const Rect button = entry->BtnFriendList->node()->get<RectNode>()->screenRect();
    const Rect screen{0, 0, Screen::size().x, Screen::size().y};
    EXPECT_TRUE(button.x >= screen.x && button.max().y <= screen.max().y) << "the whole button shows";
    const Ref<Node> hud = findInScene("NonClickableGUI");
    for (const char* panel : {"HealthBarArea", "SkillBarArea"}) {
        // The result of find is used unchecked, so both panels have to exist under NonClickableGUI
        // by these names.
        const Rect area = hud->find(panel)->get<RectNode>()->screenRect();
        EXPECT_FALSE(button.overlaps(area)) << panel;
    }
}

TEST_F(UIEntryInGameTest, OnAFloorACutSceneTakesTheFriendsButtonAwayUntilItEnds) {
    startGame({.edition = Edition::Phone});
    CoreEntry::ensureRoot();
    CoreEntry::IM->isFinishLoad = true;
    ASSERT_TRUE(runFramesUntil([] { return CoreEntry::UI->GetWindowVisible(UIWindowId::UIEntryWindow); }));
    // As in the tutorial's story on a black screen, which hides the rest of the touch layer too.
    Cinematics& scene = *gc->cinematics;
    // The running game's player serves as the scene's player and as its camera focus, both set
    // before the scene starts.
    scene.cinematicPlayer = gc->playerAgent;
    scene.cameraFocus = gc->playerAgent->node();
    scene.StartCinematic();
    EXPECT_TRUE(runFramesUntil([] { return !CoreEntry::UI->GetWindowVisible(UIWindowId::UIEntryWindow); }));
    scene.EndCinematic();
    // The button has to return by itself: isFinishLoad is not set a second time.
    EXPECT_TRUE(runFramesUntil([] { return CoreEntry::UI->GetWindowVisible(UIWindowId::UIEntryWindow); }));
}

TEST_F(UIEntryInGameTest, OnAFloorThePauseMenuTakesTheFriendsButtonAwayUntilItCloses) {
    startGame({.edition = Edition::Phone});
    CoreEntry::ensureRoot();
    CoreEntry::IM->isFinishLoad = true;
    ASSERT_TRUE(runFramesUntil([] { return CoreEntry::UI->GetWindowVisible(UIWindowId::UIEntryWindow); }));
    gc->menuGUI->OpenMainMenu();
    // Makes sure the menu is really open, so that the button's going can be put down to it.
    ASSERT_TRUE(gc->menuGUI->onMenu);
    EXPECT_TRUE(runFramesUntil([] { return !CoreEntry::UI->GetWindowVisible(UIWindowId::UIEntryWindow); }))
        << "the button would stand over the pause menu";
    gc->menuGUI->CloseMainMenu();
    EXPECT_TRUE(runFramesUntil([] { return CoreEntry::UI->GetWindowVisible(UIWindowId::UIEntryWindow); }));
}

// The phone's back key closes the window in front, one press at a time, and opens the pause menu only once none is
// left: a menu behind the windows would stand out of sight.
TEST_F(UIEntryInGameTest, BackClosesTheWindowInFrontBeforeItOpensThePauseMenu) {
    startGame({.edition = Edition::Phone});
    CoreEntry::ensureRoot();
    CoreEntry::IM->isFinishLoad = true;
    ASSERT_TRUE(runFramesUntil([] { return CoreEntry::UI->GetWindowVisible(UIWindowId::UIEntryWindow); }));
    waitForFadeIn();
    const Ref<UIComponent> ui = CoreEntry::UI;
    // The order of opening matters: the rename window comes second and so lies in front, which
    // makes it the one the first Escape has to close.
    ui->OpenWindow(UIWindowId::UIFriendListWindow);
    runFrames(1);
    const auto rename = makeShared<UIRenameWindowData>();
    rename->PlayerName = "Old";
    ui->OpenWindow(UIWindowId::UIRenameWindow, rename);
    runFrames(1);
    ASSERT_TRUE(ui->GetWindowVisible(UIWindowId::UIFriendListWindow) &&
                ui->GetWindowVisible(UIWindowId::UIRenameWindow));

    tapKey(engine::Key::Escape);
    EXPECT_FALSE(ui->GetWindowVisible(UIWindowId::UIRenameWindow));
    EXPECT_TRUE(ui->GetWindowVisible(UIWindowId::UIFriendListWindow)) << "only the window in front closes";
    EXPECT_FALSE(gc->menuGUI->onMenu);
    tapKey(engine::Key::Escape);
    EXPECT_FALSE(ui->GetWindowVisible(UIWindowId::UIFriendListWindow));
    // The press that closes the last window is used up by it. The pause menu needs a further
    // press.
    EXPECT_FALSE(gc->menuGUI->onMenu);
    EXPECT_TRUE(ui->GetWindowVisible(UIWindowId::UIEntryWindow)) << "the friends button is no window to close";
    tapKey(engine::Key::Escape);
    EXPECT_TRUE(gc->menuGUI->onMenu) << "with no window left, back pauses";
}

TEST_F(UIEntryInGameTest, AtTheHomeBaseTheFriendsButtonComesOnceLoadedAndGoesUnderTheCharacterSelect) {
    startGame({.floor = kHomeBaseFloor, .edition = Edition::Phone});
    // Stops here if the floor is not the home base, since the checks below would then say nothing
    // about it.
    ASSERT_EQ(gc->levelType, "HomeBase");
    CoreEntry::ensureRoot();
    CoreEntry::IM->isFinishLoad = true;
    runFrames(5);
    EXPECT_FALSE(gc->minimap->node()->activeInHierarchy()) << "the home base hides the HUD's map";
    // The button shows although the minimap is hidden, so its visibility cannot simply follow the
    // map's. The character select below is what has to hide it.
    EXPECT_TRUE(CoreEntry::UI->GetWindowVisible(UIWindowId::UIEntryWindow));
    // The character select covers the screen, map and all.
    gc->mainGUI->ShowCharacterSelect();
    EXPECT_TRUE(runFramesUntil([] { return !CoreEntry::UI->GetWindowVisible(UIWindowId::UIEntryWindow); }));
}

}  // namespace
}  // namespace gorvanth
