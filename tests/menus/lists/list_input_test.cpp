// The item list worked through the devices, as the window and the touch screen feed them: a mouse points, scrolls
// and clicks, a key closes, and on the phone a finger selects, drags and chooses.
#include "core/session_data_big.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widgets/recycling_list.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/slider.h"
#include "engine/window/screen.h"
#include "hud/main_gui.h"
#include "menus/lists/button_data.h"
#include "menus/lists/button_helper.h"
#include "menus/lists/scroller_controller.h"
#include "menus/lists/scrolling_menu.h"
#include "progression/unlock.h"
#include "support/game_test.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

// Opens the shared item list for an edition and gives the tests rows, screen positions and touches
// to work with. Events are posted to the engine's input and frames are run after them, so the
// whole way from device to list is covered, where calling the list's methods would skip the hit
// test.
class ListInputTest : public GameTest {
protected:
    static ScrollingMenu& list() { return *gc->mainGUI->scrollingMenuScript; }

    /// Opens the item list and waits until its rows may be pressed.
    void openItems(Edition edition) {
        // The agent is kept in the fixture because the list is opened for it. A failed assertion
        // in here leaves this helper but not the test that called it.
        player = startInArena("Soldier", {.edition = edition});
        // The purchase checks below expect 50 minus the price, so this amount and theirs must
        // change together.
        gc->sessionDataBig->nuggets = 50;
        gc->mainGUI->ShowScrollingMenu("Items", {}, player);
        runFor(1s);
        ASSERT_TRUE(gc->mainGUI->openedScrollingMenu);
    }

    /// The first row that can be bought now, and the middle of its cell on the screen.
    int firstBuyableRow() const {
        // Buyable means not yet owned and with its prerequisites met. The result is -1 when there
        // is no such row, which callers must check before using it as an index.
        for (int i = 0; i < list().listUnlocks.size(); i++) {
            if (!list().listUnlocks[i]->unlocked && list().listUnlocks[i]->nowAvailable) {
                return i;
            }
        }
        return -1;
    }

    // A row scrolled out of view has no cell, and the point then lies off the screen at (-1, -1),
    // so a press there hits no row.
    static Vec2 cellMiddle(int row) {
        const Ref<ListCell> cell = list().scrollerController->myScroller->cellAt(row);
        return cell ? middleOf(cell->node()) : Vec2(-1, -1);
    }

    std::string itemName(int row) const { return gc->nameDB->GetName(list().listUnlocks[row]->unlockName, "Item"); }

    void key(engine::Key which) { tapKey(which); }

    // One whole touch: down at the first point, a move to each further one, up at the last. A path
    // of a single point is a tap, and the path must hold at least one. Frames run between the
    // phases so that the game sees each of them on its own.
    void finger(List<Vec2> path) {
        // Each touch gets a new number, so the phases of one are not taken for those of an earlier
        // finger.
        ++fingers;
        engine::Input::post(
            engine::TouchEvent{.finger = fingers, .phase = engine::TouchPhase::Began, .position = path[0]});
        runFrames(2);
        for (int step = 1; step < path.size(); ++step) {
            engine::Input::post(
                engine::TouchEvent{.finger = fingers, .phase = engine::TouchPhase::Moved, .position = path[step]});
            runFrames(2);
        }
        engine::Input::post(engine::TouchEvent{
            .finger = fingers, .phase = engine::TouchPhase::Ended, .position = path[path.size() - 1]});
        runFrames(3);
    }

    Ref<Agent> player;
    long long fingers = 0;
};

TEST_F(ListInputTest, TheMouseShowsARowsDetailsScrollsTheListAndBuysWithAClickAndEscapeCloses) {
    openItems(Edition::Desktop);
    const int row = firstBuyableRow();
    ASSERT_GE(row, 0);
    engine::Input::post(engine::MouseMoveEvent{.position = cellMiddle(row)});
    runFrames(3);
    EXPECT_EQ(list().detailsTitle->text, itemName(row)) << "pointing at a row shows its details";

    const float top = list().scrollBar->value();
    engine::Input::post(engine::MouseWheelEvent{.notches = -1});
    runFrames(3);
    // The scroll bar's value covers the rows that do not fit on the screen, so two rows are 2
    // divided by that number. The value falls as the list moves down, which is why the new one is
    // subtracted from the old.
    const float twoRows = 2 / (list().numButtons - list().numButtonsOnScreen);
    EXPECT_NEAR(top - list().scrollBar->value(), twoRows, 0.001f) << "a notch of the wheel scrolls two rows down";
    // Puts the list back so that the chosen row has its cell again before the pointer is sent to
    // it.
    list().scrollBar->setValue(top);
    runFrames(3);

    // The price is read before the click, and the balance is checked against it afterwards.
    const int cost = list().listUnlocks[row]->cost;
    engine::Input::post(engine::MouseMoveEvent{.position = cellMiddle(row)});
    runFrames(2);
    mouseButton(0, true);
    runFrames(2);
    mouseButton(0, false);
    runFrames(3);
    EXPECT_TRUE(list().listUnlocks[row]->unlocked) << "a click buys the row";
    EXPECT_EQ(gc->sessionDataBig->nuggets, 50 - cost);

    key(engine::Key::Escape);
    runFor(0.5s);
    EXPECT_FALSE(gc->mainGUI->openedScrollingMenu) << "Escape closes the list";
}

TEST_F(ListInputTest, TheRowUnderTheMouseTakesItsHighlightedLook) {
    openItems(Edition::Desktop);
    const int row = firstBuyableRow();
    ASSERT_GE(row, 0);
    // Both rows look alike until the pointer is on one; the right end of a cell holds no text.
    const int other = row + 1;
    // Sums the three colour channels of one pixel, 6 units in from the cell's right edge and
    // halfway up. The screen rectangle counts from the bottom and the picture from the top, so y
    // is turned over: at a height of 720, y 100 is read from picture row 619.
    const auto brightness = [&](int at) {
        const Rect cell =
            list().scrollerController->myScroller->cellAt(at)->node()->get<engine::RectNode>()->screenRect();
        const engine::Rgba pixel = engine::Renderer::capture().pixel(
            toInt(cell.x + cell.width - 6), engine::Screen::height() - 1 - toInt(cell.y + cell.height / 2));
        return pixel.r + pixel.g + pixel.b;
    };
    // Rows that differ in availability are drawn differently to begin with, so the comparison
    // makes sense just for two of the same kind.
    ASSERT_EQ(list().listUnlocks[row]->nowAvailable, list().listUnlocks[other]->nowAvailable);
    const int before = brightness(row);
    EXPECT_EQ(before, brightness(other));
    engine::Input::post(engine::MouseMoveEvent{.position = cellMiddle(row)});
    runFrames(3);
    EXPECT_NE(brightness(row), before) << "the pointed row changes its look";
    EXPECT_EQ(brightness(other), before) << "the other stays as it was";
}

TEST_F(ListInputTest, OnThePhoneATapSelectsARowAFingerScrollsTheListAndTheSelectButtonBuys) {
    openItems(Edition::Phone);
    ASSERT_EQ(list().scrollerController->myScroller->cellAt(0)->node()->get<engine::RectNode>()->height(), 76);
    const int row = firstBuyableRow();
    ASSERT_GE(row, 0);
    // Row 4 is used below as the start of the drag, and the chosen row has to be above it so that
    // the drag carries it out of view.
    ASSERT_LT(row, 3) << "the row stands in view";
    finger({cellMiddle(row)});
    EXPECT_EQ(list().detailsTitle->text, itemName(row)) << "a tap shows the row's details";
    EXPECT_FALSE(list().listUnlocks[row]->unlocked) << "a tap does not buy";
    const std::string label = list().buttonsData[row]->buttonText;
    EXPECT_NE(label.find(ScrollingMenu::coinProNugget), std::string::npos) << "the price carries the nugget: " << label;

    // A finger that drags the list up holds it while it is down, and the list has moved when it lets go.
    const Vec2 from = cellMiddle(4);
    const Vec2 to = from + Vec2(0, -300);
    // The phases are posted here one by one, not through finger(), because the list has to be
    // asked about the touch while the finger is still down.
    ++fingers;
    engine::Input::post(engine::TouchEvent{.finger = fingers, .phase = engine::TouchPhase::Began, .position = from});
    runFrames(2);
    for (int step = 1; step <= 6; ++step) {
        // Six even steps of 50 units each, so the list sees a drag and not one jump.
        const Vec2 at = from + (to - from) * (static_cast<float>(step) / 6);
        engine::Input::post(engine::TouchEvent{.finger = fingers, .phase = engine::TouchPhase::Moved, .position = at});
        runFrames(2);
    }
    EXPECT_TRUE(list().IsTouchingScrolling()) << "the list knows that a finger holds it";
    engine::Input::post(engine::TouchEvent{.finger = fingers, .phase = engine::TouchPhase::Ended, .position = to});
    runFor(0.5s);
    EXPECT_FALSE(list().IsTouchingScrolling());
    EXPECT_FALSE(list().scrollerController->myScroller->cellAt(row)) << "the selected row was scrolled away";
    // The selection does not stay behind on a row that has no cell any more; it follows the list
    // downwards.
    EXPECT_GT(list().curSelectedButtonNum, row) << "the selection moved onto a row in view";

    // A tap on a row in view and the select button buy that row.
    int shown = -1;
    for (int i = 0; i < list().listUnlocks.size() && shown < 0; i++) {
        const bool buyable = !list().listUnlocks[i]->unlocked && list().listUnlocks[i]->nowAvailable;
        // Takes the first row that is both buyable and in view. After the drag, the row found at
        // the start is no longer usable for a tap.
        shown = buyable && list().scrollerController->myScroller->cellAt(i) ? i : -1;
    }
    ASSERT_GE(shown, 0);
    const int cost = list().listUnlocks[shown]->cost;
    finger({cellMiddle(shown)});
    EXPECT_EQ(list().curSelectedButtonNum, shown);
    const Ref<Node> select = list().node()->findDeep("SelectButton");
    ASSERT_TRUE(select);
    finger({middleOf(select)});
    EXPECT_TRUE(list().listUnlocks[shown]->unlocked);
    // The full 50 is still the base, as neither the first tap nor the drag bought anything.
    EXPECT_EQ(gc->sessionDataBig->nuggets, 50 - cost);

    const Ref<Node> close = list().node()->findDeep("CloseButton");
    ASSERT_TRUE(close);
    finger({middleOf(close)});
    runFor(0.5s);
    EXPECT_FALSE(gc->mainGUI->openedScrollingMenu) << "the close button closes the list";
}

// A flung list coasts on, slowing down; on the phone it keeps a quarter of its speed after a second, elsewhere a tenth.
TEST_F(ListInputTest, AFlungListSlowsDownFasterOnTheDesktopThanOnThePhone) {
    const struct {
        Edition edition;
        float keptAfterASecond;
    } rows[] = {{Edition::Desktop, 0.1f}, {Edition::Phone, 0.25f}};
    for (const auto& row : rows) {
        openItems(row.edition);
        const Ref<engine::ScrollView> view = list().scrollerController->myScroller->scrollView();
        ASSERT_TRUE(view);
        view->velocity = {0, 2000};
        runFor(0.25s);
        // The kept share per second is raised to the time that passed. After a quarter of a second
        // 0.1 leaves about 0.56 of the speed, some 1125 of 2000, and 0.25 leaves about 0.71, some
        // 1414. The tolerance of 0.02 keeps the two editions apart.
        EXPECT_NEAR(view->velocity.y / 2000, std::pow(row.keptAfterASecond, 0.25f), 0.02f)
            << (row.edition == Edition::Phone ? "phone" : "desktop");
    }
}

}  // namespace
}  // namespace gorvanth
