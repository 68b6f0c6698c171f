// The parts of the list window and of its rows. The window keeps the names that its code looks its parts up by.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widget.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/recycling_list.h"
#include "engine/ui/widgets/scroll_view.h"
#include "hud/inventory/money_slot.h"
#include "hud/main_gui.h"
#include "menus/lists/button_helper.h"
#include "menus/lists/scroller_controller.h"
#include "menus/lists/scrolling_menu.h"
#include "menus/widgets/nugget_slot.h"
#include "text/name_db.h"
#include "text/text_localization_helper.h"

namespace gorvanth {

namespace {

constexpr Vec2 kListSize{500, 600};
constexpr Vec2 kDetailsSize{340, 600};
constexpr Vec2 kRowSize{470, 46};
/// The phone's list shows six rows of a finger's height, with its two buttons under them.
constexpr Vec2 kPhoneListSize{500, 456};
constexpr Vec2 kPhoneRowSize{470, 76};
constexpr float kPhoneRowTextSize = 34;
constexpr Vec2 kPhoneButtonSize{230, 76};
constexpr Vec2 kSlotSize{200, 40};
// A pad's hints under a list: a picture of the button, then its word. The second picture starts where a level-up's
// list moves it, 180 left of the strip's middle.
constexpr float kFirstHint = 40;
constexpr float kHintStep = 200;
constexpr float kHintImage = 32;
constexpr float kHintGap = 4;
constexpr float kHintWordWidth = 160;
constexpr Vec2 kConfigSize{840, 44};
constexpr float kConfigBottom = 36;
constexpr float kFieldWidth = 300;
constexpr float kConfigButtonWidth = 160;

void buildRow(Ref<Node> root) {
    buildListRow(root, kRowSize, &ButtonHelper::PressedScrollingMenuButtonMouse);
}

/// The phone's row is a finger high, and its label is larger and carries the nugget and money icons of the prices.
void buildPhoneRow(Ref<Node> root) {
    buildListRow(root, kPhoneRowSize, &ButtonHelper::PressedScrollingMenuButtonMouse);
    const Ref<ButtonHelper> helper = root->get<ButtonHelper>();
    helper->myTextPro = helper->myText;
    helper->myTextPro->fontSize = kPhoneRowTextSize;
}

}  // namespace

const Template kScrollingMenuRow("ScrollingMenuButton", buildRow);
const Template kScrollingMenuRowPhone("ScrollingMenuButtonM", buildPhoneRow);

namespace {

void buildList(const Widget& window) {
    const Widget list =
        window.list("ScrollViewNew", gc->phoneVersion ? kPhoneListSize : kListSize).at(Align::TopLeft, {30, -90});
    const Ref<RecyclingList> recycler = list.get<RecyclingList>();
    const Ref<Node> feeder = window.node()->addChild("ScrollerController");
    const Ref<ScrollerController> controller = feeder->add<ScrollerController>();
    controller->myScroller = recycler;
    controller->cellTemplate = &kScrollingMenuRow;
    controller->phoneCellTemplate = &kScrollingMenuRowPhone;
    controller->menuType = "ScrollingMenu";
    // The list's own routine turns each notch of the wheel into two rows, wherever the pointer is; the view adds none.
    list.get<ScrollView>()->wheelStep = 0;
    // A finger on the list holds it where the finger has it, and the follow-scrolling waits for it to let go.
    list.get<ScrollView>()->onDragging.add([window = window.node()](bool dragging) {
        if (const Ref<ScrollingMenu> menu = window ? window->get<ScrollingMenu>() : Ref<ScrollingMenu>()) {
            menu->setIsTouchingScrolling(dragging);
        }
    });
}

void buildDetails(const Widget& window) {
    const Widget details = window.panel("Details", kDetailsSize, FrameStyle::Well).at(Align::TopRight, {-30, -90});
    details.image("DetailsImage", nullptr, {96, 96}).at(Align::Top, {0, -14}).hidden();
    details.heading("DetailsTitle").floating().dock(Align::Top, 40, {14, 116, 14, 0}).align(Align::Center).bestFit();
    const Widget body = details.scrollView("ScrollViewDetails", {kDetailsSize.x - 20, kDetailsSize.y - 180});
    body.at(Align::Bottom, {0, 10});
    const Widget text = body.content().label("DetailsText");
    body.node()->find("Scrollbar")->name = "ScrollbarDetails";
    if (gc->phoneVersion) {
        window.node()->get<ScrollingMenu>()->detailsTextPro = text.get<Label>();
    }
}

void buildInstructions(const Widget& window) {
    window.label("InstructionTextMain").floating().dock(Align::Bottom, 40, {30, 0, 30, 150}).dim();
    const Widget hints = window.group("InstructionText").floating().dock(Align::Bottom, 40, {30, 0, 30, 100});
    // The hints are moved from the middle of their strip.
    const Ref<RectNode> strip = hints.node()->get<RectNode>();
    const Vec2 low = strip->offsetMin();
    const Vec2 high = strip->offsetMax();
    strip->setPivot({0.5F, 0.5F});
    strip->setOffsets(low, high);
    // Each hint is its button's picture and then its word: select, the two triggers that page, and in a personal
    // window the d-pad that picks at random.
    const auto picture = [&](int n, float x) {
        hints.image(fmt::format("InstructionTextImage{}", n), nullptr, {kHintImage, kHintImage})
            .at(Align::Left, {x, 0})
            .hidden();
    };
    const auto slot = [](int i) { return kFirstHint + kHintStep * static_cast<float>(i - 1); };
    picture(1, slot(1));
    picture(2, slot(2));
    picture(4, slot(3));
    picture(3, slot(3) + kHintImage + kHintGap);
    picture(5, slot(4));
    for (int i = 1; i <= 4; i++) {
        const float word = slot(i) + (i == 3 ? 2 : 1) * (kHintImage + kHintGap);
        // The first three words are moved sideways as a whole when the list opens, by the same amount in every
        // hint; each stands in a place of its own beside its picture, so that a move keeps it clear of the picture.
        if (i < 4) {
            const Widget place =
                hints.group(fmt::format("InstructionTextPlace{}", i)).size({0, 0}).at(Align::Left, {word, 0});
            place.label(fmt::format("InstructionText{}", i)).floating().width(kHintWordWidth).at(Align::Left).dim();
        } else {
            hints.label(fmt::format("InstructionText{}", i))
                .floating()
                .width(kHintWordWidth)
                .at(Align::Left, {word, 0})
                .dim();
        }
    }
    // The first line tells the keyboard what a click does and stands where a pad's hints stand; the counts are under
    // it.
    const Widget counts = window.group("InstructionTextB").floating().dock(Align::Bottom, 40, {30, 0, 30, 50});
    counts.label("InstructionText1").floating().width(kListSize.x + kDetailsSize.x).at(Align::Left, {0, 50});
    // The count is short; the line after it, which says when an entry may come out of the pool, takes the rest.
    constexpr float kCountWidth = 260;
    constexpr float kRuleAt = 280;
    counts.label("InstructionText2").floating().width(kCountWidth).at(Align::Left);
    counts.label("InstructionText3")
        .floating()
        .width(kListSize.x + kDetailsSize.x - kRuleAt)
        .at(Align::Left, {kRuleAt, 0});
    window.group("ControlInstructions").hidden();
}

/// The money and nugget counters in the title's corner; the opening shows the one that the list needs.
void buildSlots(const Widget& window) {
    const Widget money = window.group("MoneySlot").size(kSlotSize).at(Align::TopRight, {-30, -24}).hidden();
    money.node()->add<MoneySlot>();
    const Widget nuggets = window.group("NuggetSlot").size(kSlotSize).at(Align::TopRight, {-30, -24}).hidden();
    nuggets.node()->add<NuggetSlot>();
}

/// Calls an operation of the window's list when the control is used.
template <class... Args>
auto onMenu(Ref<Node> window, void (ScrollingMenu::*operation)(Args...)) {
    return [window, operation](Args... args) {
        if (const Ref<ScrollingMenu> menu = window ? window->get<ScrollingMenu>() : Ref<ScrollingMenu>()) {
            ((*menu).*operation)(args...);
        }
    };
}

/// The phone's choose button presses the row that a tap selected, as a pad's submit does.
void pressSelectedRow(Ref<Node> window) {
    const Ref<ScrollingMenu> menu = window ? window->get<ScrollingMenu>() : Ref<ScrollingMenu>();
    if (!menu || !menu->agent || !menu->agent->mainGUI || !menu->agent->mainGUI->curSelected) {
        return;
    }
    const Ref<ButtonHelper> cell = menu->agent->mainGUI->curSelected->node()->get<ButtonHelper>();
    if (cell && cell->scrollingMenu == menu && cell->button && cell->button->interactable) {
        cell->PressedScrollingMenuButton();
    }
}

/// On the phone the hints give way to two buttons under the list: choose the selected row, and close.
void buildPhoneInstructions(const Widget& window) {
    const Ref<Node> root = window.node();
    const Widget buttons = window.row("InstructionMobile")
                               .floating()
                               .size({kPhoneListSize.x, kPhoneButtonSize.y})
                               .at(Align::TopLeft, {30, -90 - kPhoneListSize.y - 16});
    buttons
        .button("SelectButton", gc->nameDB->GetName("ScrollingInstr4", "Interface"), [root] { pressSelectedRow(root); })
        .size(kPhoneButtonSize);
    buttons
        .button("CloseButton", gc->nameDB->GetName("Close", "Interface"),
                [root] { onMenu(root, &ScrollingMenu::TryToCloseMenu)(); })
        .size(kPhoneButtonSize);
    buttons.hidden();
    root->get<ScrollingMenu>()->instructionMobile = buttons.node();
}

/// The name field and the buttons of the lists of saved configurations, in the window's lowest strip, where the
/// pool counts of the unlock lists stand: the instruction line and a pad's hints above them stay readable.
void buildConfigButtons(const Widget& window, std::string_view name) {
    const Ref<Node> root = window.node();
    const Widget buttons =
        window.row(std::string(name)).floating().size(kConfigSize).at(Align::BottomLeft, {30, kConfigBottom});
    const Widget field = buttons.inputField("ConfigEntryField").width(kFieldWidth);
    const Ref<InputField> entry = field.get<InputField>();
    entry->onValueChanged.add(
        [window = root](const std::string&) { onMenu(window, &ScrollingMenu::ConfigTextChanged)(); });
    entry->onSubmitted.add(
        [window = root](const std::string& text) { onMenu(window, &ScrollingMenu::AfterInputSaveName)(text); });
    entry->onEndEdit.add(
        [window = root](const std::string&) { onMenu(window, &ScrollingMenu::ConfigFinishedEntry)(); });
    const struct {
        const char* name;
        const char* text;
        std::function<void()> press;
    } kinds[] = {
        {"LoadConfigButton", "Load", onMenu(root, &ScrollingMenu::PressedLoadConfigButton)},
        {"SaveConfigButton", "Save", [root] { onMenu(root, &ScrollingMenu::PressedSaveConfigButton)(false); }},
        {"ReallySaveConfigButton", "Save!", [root] { onMenu(root, &ScrollingMenu::PressedSaveConfigButton)(true); }},
        {"DeleteConfigButton", "Delete", onMenu(root, &ScrollingMenu::PressedDeleteConfigButton)},
        {"ReallyDeleteConfigButton", "Delete!", onMenu(root, &ScrollingMenu::PressedReallyDeleteConfigButton)},
    };
    for (const auto& kind : kinds) {
        const Widget button = buttons.button(kind.name, kind.text, kind.press).width(kConfigButtonWidth);
        button.image("ButtonImage", nullptr, {24, 24}).at(Align::Left, {4, 0}).hidden().passive();
        // Each button is worded by the "Interface" row of its own name whenever it is shown.
        button["Text"].add<TextLocalizationHelper>()->textName = kind.name;
    }
    buttons["ReallySaveConfigButton"].hidden();
    buttons["ReallyDeleteConfigButton"].hidden();
    buttons.hidden();
}

}  // namespace

void buildScrollingMenuWindow(Ref<Node> windowNode) {
    const Widget window(windowNode);
    window.heading("ScrollingMenuTitle").floating().dock(Align::Top, 60, {30, 20, 30, 0}).align(Align::Center);
    buildList(window);
    buildDetails(window);
    buildInstructions(window);
    if (gc->phoneVersion) {
        buildPhoneInstructions(window);
    }
    buildSlots(window);
    if (windowNode->name.find("Personal") == std::string::npos) {
        buildConfigButtons(window, gc->phoneVersion ? "ConfigButtonsM" : "ConfigButtons");
    }
}

}  // namespace gorvanth
