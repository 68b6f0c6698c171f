// A long menu column that follows the pad's selection for a moment after each pad move, and Tab that walks a column.
#include "core/game_controller.h"
#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/ui/ui_events.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/selectable.h"
#include "engine/ui/widgets/slider.h"
#include "menus/menu_gui.h"
#include "menus/widgets/focus_helpers.h"
#include "menus/widgets/menu_scrolling_helper.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

class MenuScrollingTest : public GameTest {
protected:
    Ref<MenuScrollingHelper> helper;
    Ref<ScrollBar> bar;
    Ref<Node> content;

    /// A column whose middle stands at the origin, with one row that far below it, selected by the menu of the title.
    Ref<Node> columnWithRowBelow(float below) {
        // The moment of the last pad move is the program's; an earlier test's must not count here.
        MenuScrollingHelper::_auto_rolling_able_time = 0;
        const Ref<Node> column = Node::create("Column");
        const Ref<Node> centre = column->addChild("Center");
        content = column->addChild("Content");
        const Ref<Node> row = content->addChild("Row");
        row->setPosition({0, -below, 0});
        bar = column->addChild("Bar")->add<ScrollBar>();
        bar->setValue(0.5F);
        helper = column->add<MenuScrollingHelper>();
        helper->mainMenu = gc->menuGUI;
        helper->centerTR = centre;
        helper->contentTR = content;
        helper->scrollbar = bar;
        gc->menuGUI->curSelected = row->add<Selectable>();
        return row;
    }
};

TEST_F(MenuScrollingTest, TheColumnFollowsASelectionFarFromItsMiddleOnlyForAMomentAfterAPadMove) {
    struct Case {
        float below;
        bool follows;
    };
    startOnTitle();
    for (const Case& row : {Case{60, false}, Case{100, true}}) {
        SCOPED_TRACE(row.below);
        columnWithRowBelow(row.below);
        runFrames(2);
        EXPECT_EQ(bar->value(), 0.5F) << "no pad move yet";
        MenuScrollingHelper::RefreashRollingAbleTime();
        runFor(0.3s);
        if (row.follows) {
            EXPECT_LT(bar->value(), 0.45F) << "a row below the middle scrolls the column down";
        } else {
            EXPECT_EQ(bar->value(), 0.5F) << "within the limit the column stays";
        }
        // Once the moment is over the column stands, wherever the selection is.
        runFor(0.5s);
        const float settled = bar->value();
        helper->node()->find("Content")->find("Row")->setPosition({0, -300, 0});
        runFor(0.3s);
        EXPECT_EQ(bar->value(), settled);
    }
}

TEST_F(MenuScrollingTest, HoldingTheMouseButtonStopsTheColumnAtOnceAndARowOfAnotherColumnMovesNothing) {
    startOnTitle();
    const Ref<Node> row = columnWithRowBelow(200);
    MenuScrollingHelper::RefreashRollingAbleTime();
    engine::Input::post(engine::MouseButtonEvent{.button = 0, .down = true});
    runFor(0.3s);
    EXPECT_EQ(bar->value(), 0.5F);
    EXPECT_EQ(helper->smoothVelocity, 0);
    engine::Input::post(engine::MouseButtonEvent{.button = 0, .down = false});
    row->setParent(helper->node());
    MenuScrollingHelper::RefreashRollingAbleTime();
    runFor(0.3s);
    EXPECT_EQ(bar->value(), 0.5F) << "the selection is no row of this column's content";
}

TEST_F(EngineTest, TabWalksDownAColumnAndStaysOnItsLastButton) {
    const Ref<Node> column = Node::create("Column");
    column->add<TabSelect>();
    List<Ref<Button>> buttons;
    for (const char* name : {"First", "Second"}) {
        buttons.add(column->addChild(name)->add<Button>());
    }
    buttons[0]->navigation = Navigation::Explicit;
    buttons[0]->selectOnDown = buttons[1];
    buttons[1]->navigation = Navigation::Explicit;
    const auto tab = [this] {
        engine::Input::post(engine::KeyEvent{.key = engine::Key::Tab, .down = true});
        runFrames(1);
        engine::Input::post(engine::KeyEvent{.key = engine::Key::Tab, .down = false});
        runFrames(1);
    };
    UiEvents::select(buttons[0]->node());
    tab();
    EXPECT_EQ(UiEvents::selected(), buttons[1]->node());
    tab();
    EXPECT_EQ(UiEvents::selected(), buttons[1]->node()) << "nothing below the last";
}

}  // namespace
}  // namespace gorvanth
