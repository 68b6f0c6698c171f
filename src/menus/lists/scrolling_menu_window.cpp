// The parts of the list window and of its rows. The window keeps the names that its code looks its parts up by.
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widget.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/recycling_list.h"
#include "engine/ui/widgets/scroll_view.h"
#include "menus/lists/button_helper.h"
#include "menus/lists/scroller_controller.h"
#include "menus/lists/scrolling_menu.h"

namespace gorvanth {

namespace {

constexpr Vec2 kListSize{500, 600};
constexpr Vec2 kDetailsSize{340, 600};
constexpr Vec2 kRowSize{470, 46};
constexpr float kRowTextInset = 14;
constexpr Insets kRowSlice{3, 3, 3, 3};

/// A row: its background shows the row's state, its label the row's text.
void buildRow(Ref<Node> root) {
    const Widget row = Widget(root).size(kRowSize);
    const Ref<Image> background = row.add<Image>();
    background->slice = kRowSlice;
    const Ref<Button> control = row.add<Button>();
    control->transition = engine::Transition::None;
    const Widget text = row.label("Text").floating().fill({kRowTextInset, 2, kRowTextInset, 2}).bestFit();
    text.get<Label>()->wraps = false;
    text.passive();
    ButtonHelper& helper = *row.add<ButtonHelper>();
    helper.image = background;
    helper.button = control;
    helper.selectable = control;
    helper.myText = text.get<Label>();
    control->onClick.add([cell = Ref<ButtonHelper>(&helper)] {
        if (cell) {
            cell->PressedScrollingMenuButtonMouse();
        }
    });
}

const Template kScrollingMenuRow("ScrollingMenuButton", buildRow);

void buildList(const Widget& window) {
    const Widget list = window.list("ScrollViewNew", kListSize).at(Align::TopLeft, {30, -90});
    const Ref<RecyclingList> recycler = list.get<RecyclingList>();
    const Ref<Node> feeder = window.node()->addChild("ScrollerController");
    const Ref<ScrollerController> controller = feeder->add<ScrollerController>();
    controller->myScroller = recycler;
    controller->cellTemplate = &kScrollingMenuRow;
    controller->menuType = "ScrollingMenu";
}

void buildDetails(const Widget& window) {
    const Widget details = window.panel("Details", kDetailsSize, FrameStyle::Well).at(Align::TopRight, {-30, -90});
    details.image("DetailsImage", nullptr, {96, 96}).at(Align::Top, {0, -14}).hidden();
    details.heading("DetailsTitle").floating().dock(Align::Top, 40, {14, 116, 14, 0}).align(Align::Center).bestFit();
    const Widget body = details.scrollView("ScrollViewDetails", {kDetailsSize.x - 20, kDetailsSize.y - 180});
    body.at(Align::Bottom, {0, 10});
    body.content().label("DetailsText");
    body.node()->find("Scrollbar")->name = "ScrollbarDetails";
}

void buildInstructions(const Widget& window) {
    window.label("InstructionTextMain").floating().dock(Align::Bottom, 40, {30, 0, 30, 150}).dim();
    const Widget hints = window.group("InstructionText").floating().dock(Align::Bottom, 40, {30, 0, 30, 100});
    for (int i = 1; i <= 4; i++) {
        hints.image(fmt::format("InstructionTextImage{}", i), nullptr, {32, 32})
            .at(Align::Left, {static_cast<float>(200 * (i - 1)), 0})
            .hidden();
        hints.label(fmt::format("InstructionText{}", i))
            .floating()
            .width(160)
            .at(Align::Left, {static_cast<float>(200 * (i - 1) + 36), 0})
            .dim();
    }
    hints.image("InstructionTextImage5", nullptr, {32, 32}).at(Align::Right).hidden();
    const Widget counts = window.group("InstructionTextB").floating().dock(Align::Bottom, 40, {30, 0, 30, 50});
    for (int i = 1; i <= 3; i++) {
        counts.label(fmt::format("InstructionText{}", i))
            .floating()
            .width(260)
            .at(Align::Left, {static_cast<float>(280 * (i - 1)), 0});
    }
    window.group("ControlInstructions").hidden();
}

}  // namespace

void buildScrollingMenuWindow(Ref<Node> windowNode) {
    const Widget window(windowNode);
    window.heading("ScrollingMenuTitle").floating().dock(Align::Top, 60, {30, 20, 30, 0}).align(Align::Center);
    buildList(window);
    buildDetails(window);
    buildInstructions(window);
}

}  // namespace gorvanth
