/*
 * Drives widgets through posted mouse, wheel, key and text events and then reads their state back,
 * so the way from input device to widget is tested as a whole. The fixture runs one frame after
 * each posted event, so the steps fall in separate frames and a result can be read at once. Points
 * on a widget are given as offsets from its middle in its own units and turned into screen points
 * just before use. The list test takes its rows from a small data source whose count it changes
 * while the list is up.
 */
#include "ui_fixture.h"

namespace gorvanth {
namespace {

using UiWidgetTest = UiTest;

const Template kTestRow("UiTestRow", [](Ref<Node> root) { Widget(root).asButton("", FrameStyle::Row); });

struct Numbers final : Component, ListSource {
    int GetNumberOfCells(Ref<RecyclingList>) override { return count; }
    float GetCellViewSize(Ref<RecyclingList>, int) override { return 50; }
    Ref<ListCell> GetCellView(Ref<RecyclingList> list, int row, int) override {
        // A cell taken from the list may have shown another row before, so its text is written on
        // every call. The row number as text lets a raycast tell which row lies at a point.
        const Ref<ListCell> cell = list->takeCell(kTestRow);
        cell->node()->getInChildren<Label>()->text = std::to_string(row);
        return cell;
    }

    int count = 1000;
};

TEST_F(UiWidgetTest, AToggleGroupAlwaysKeepsOneOn) {
    const Widget column = page.column("Column");
    const Ref<ToggleGroup> group = column.add<ToggleGroup>();
    std::string heard;
    const Widget a = column.toggle("A", "A", [&](bool isOn) { heard += isOn ? "A" : "a"; }).inGroup(group);
    const Widget b = column.toggle("B", "B", [&](bool isOn) { heard += isOn ? "B" : "b"; }).inGroup(group);
    runFrames(1);
    click(on(a));
    click(on(b));
    click(on(b));
    // The first click gives A, the second turns A off before it turns B on, and the third hits the
    // toggle that is already on, so nothing changes and nothing is announced.
    EXPECT_EQ(heard, "AaB");
    EXPECT_EQ(group->current(), b.get<Toggle>());
    EXPECT_FALSE(a.get<Toggle>()->checkmark->enabled());
    EXPECT_EQ(a.get<Toggle>()->neighbour(Toward::Down), b.get<Toggle>());
    EXPECT_FALSE(a.get<Toggle>()->neighbour(Toward::Up));
}

TEST_F(UiWidgetTest, ASliderFollowsThePointerInWholeSteps) {
    const Widget widget = page.slider("Slider", 0, 10).width(424);
    const Ref<Slider> slider = widget;
    slider->wholeNumbers = true;
    // Value 3 puts the handle at -80 and value 5 is the middle, so a step is 40 units and the
    // handle travels 400 of the 424. A click at -75 is 125 along that way, which is 3.125 and
    // rounds to 3.
    click(on(widget, {-75, 0}));
    EXPECT_EQ(slider->value(), 3);
    EXPECT_TRUE(near(on(slider->handle), on(widget, {-80, 0})));
    drag(on(slider->handle), on(widget, {600, 300}));
    EXPECT_EQ(slider->value(), 10);
}

TEST_F(UiWidgetTest, AScrollViewAnswersWheelBarAndDragAndADragIsNoClick) {
    int clicks = 0;
    const Widget widget = page.scrollView("View", {400, 300});
    for (int row = 0; row < 50; ++row) {
        widget.content().button("Row", "Row", [&] { ++clicks; });
    }
    const Ref<ScrollView> view = widget;
    const Ref<ScrollBar> bar = view->verticalBar();
    Time::setTimeScale(0);
    moveMouse(on(widget));
    // Value 1 is the top of the bar, so wheeling up from there has nowhere to go.
    post(MouseWheelEvent{3});
    EXPECT_EQ(bar->value(), 1);
    post(MouseWheelEvent{-2});
    EXPECT_NEAR(view->offset().y, view->wheelStep * 2, 0.1F);
    EXPECT_LT(bar->value(), 1);

    drag(on(bar->handle), on(widget, {0, -400}));
    EXPECT_NEAR(view->offset().y, view->range().y, 0.1F);
    // The fifty buttons share one name; an offset under 10 shows that the lookup gave one at the
    // top.
    view->reveal(widget.content()["Row"]);
    EXPECT_LT(view->offset().y, 10);
    bar->setValue(1);

    // The pointer itself moves only 200 units, so the offset above 400 below needs a long coast
    // after the release.
    drag(on(widget, {0, -90}), on(widget, {0, 110}));
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(view->velocity.y, 0);
    ASSERT_TRUE(runUntil([&] { return view->velocity == Vec2(); }));
    EXPECT_GT(view->offset().y, 400) << "it coasts, also while the game is paused";

    bar->setValue(1);
    view->elastic = true;
    drag(on(widget, {0, 110}), on(widget, {0, -90}));
    EXPECT_LT(view->offset().y, -20);
    runFor(2s);
    EXPECT_NEAR(view->offset().y, 0, 0.1F);
}

TEST_F(UiWidgetTest, ARecyclingListHasCellsOnlyForTheRowsInView) {
    const Widget widget = page.list("List", {400, 212});
    const Ref<RecyclingList> list = widget;
    const Ref<Numbers> numbers = widget.add<Numbers>();
    const auto textAt = [&](Vec2 offset) {
        return UiEvents::raycast(on(widget, offset)).first().node->getInChildren<Label>()->text;
    };
    list->setSource(numbers);
    list->reload();
    EXPECT_EQ(list->lastVisibleRow(), 3);

    // Centred on row 500, the view reaches two rows to either side, 498 to 502. The cell nearest
    // to row 0 is therefore that of 498, and asking for row 900 sets moved because that row is out
    // of view.
    list->scrollToRow(500, 0.5F);
    EXPECT_EQ(textAt({}), "500");
    EXPECT_EQ(list->cellAt(500)->dataIndex, 500);
    EXPECT_FALSE(list->cellAt(3));
    EXPECT_FALSE(list->nearestVisibleCell(501).moved);
    EXPECT_EQ(list->nearestVisibleCell(0).row, 498);
    EXPECT_TRUE(list->nearestVisibleCell(900).moved);
    const Ref<ListCell> cell = list->cellAt(501);
    list->reloadKeepingPosition();
    EXPECT_EQ(list->cellAt(501), cell);

    list->scrollToRow(497);
    EXPECT_EQ(textAt({0, 75}), "497");
    list->scrollView()->verticalBar()->setValue(0);
    EXPECT_EQ(textAt({0, -75}), "999");
    // Five cells were needed for rows 498 to 502, and after the jumps to row 497 and to the end
    // there are still five: cells are reused, not added.
    EXPECT_EQ(widget.content().node()->childCount(), 5);

    numbers->count = 0;
    list->reloadKeepingPosition();
    runFrames(1);
    EXPECT_FALSE(list->nearestVisibleCell(0).cell);
}

TEST_F(UiWidgetTest, AnInputFieldEditsWholeCharactersAndAnnouncesItsEnd) {
    const Widget widget = page.inputField("Field", "Name");
    const Ref<InputField> field = widget;
    std::string heard;
    field->onSubmitted.add([&](const std::string& text) { heard += "submit:" + text; });
    field->onEndEdit.add([&](const std::string&) { heard += " end"; });
    post(TextEvent{"lost"});
    click(on(widget));
    // The arrow puts the caret before the last b and Backspace takes the whole of 文, three bytes
    // in UTF-8. The typed tag then counts as plain text, which leaves the six characters a, 中, <,
    // b, > and b.
    post(TextEvent{"a中文b"});
    EXPECT_FALSE(field->placeholder->enabled());
    tap(Key::LeftArrow);
    tap(Key::Backspace);
    post(TextEvent{"<b>"});
    EXPECT_EQ(field->label->characterCount(), 6);
    tap(Key::Return);
    EXPECT_EQ(heard, "submit:a中<b>b end");
    EXPECT_FALSE(Input::textEntry());

    click(on(widget));
    post(TextEvent{std::string(80, 'w')});
    EXPECT_EQ(field->text(), std::string(80, 'w')) << "typing replaces the selection";
    EXPECT_NEAR(field->label->caretRect(80).x, field->label->rectNode()->rect().max().x, 0.1F);
    post(TextEvent{"  "});
    EXPECT_NEAR(field->label->caretRect(82).x, field->label->rectNode()->rect().max().x, 0.1F);
    EXPECT_LT(field->label->caretRect(80).x, field->label->caretRect(82).x - 1) << "the caret follows typed blanks";
    click({1, 1});
    EXPECT_FALSE(field->isFocused());
}

TEST_F(UiWidgetTest, PastedTextObeysTheContentTypeAndTheLimit) {
    const Ref<InputField> field = page.inputField("Field");
    field->characterLimit = 6;
    field->focus();
    Input::setClipboard("-1.a\n中-2.3456");
    // This press is not followed by a release, so Control stays held for each tap below: A selects
    // all, and V then replaces the text of the case before.
    post(KeyEvent{Key::LeftControl});
    const std::pair<ContentType, const char*> cases[] = {{ContentType::Any, "-1.a中-"},
                                                         {ContentType::Integer, "-12345"},
                                                         {ContentType::Decimal, "-1.234"},
                                                         {ContentType::Alphanumeric, "1a2345"},
                                                         {ContentType::Password, "-1.a中-"}};
    for (const auto& [type, expected] : cases) {
        field->contentType = type;
        tap(Key::A);
        tap(Key::V);
        EXPECT_EQ(field->text(), expected);
    }
    EXPECT_EQ(field->label->text, "******");
    // The field is still a password here, so copying must leave the clipboard as this line sets
    // it.
    Input::setClipboard("");
    tap(Key::A);
    tap(Key::C);
    EXPECT_EQ(Input::clipboard(), "");
}

TEST_F(UiWidgetTest, ToastsTakeTurnsAndLetThePointerThrough) {
    Toast::show("First");
    Toast::show("Second");
    runFor(1s);
    const Ref<Label> label = findNode("Toast")->getInChildren<Label>();
    EXPECT_EQ(label->text, "First");
    EXPECT_TRUE(UiEvents::raycast(on(label->rectNode())).empty());
    runFor(2s);
    EXPECT_EQ(label->text, "Second");
    runFor(2s);
    EXPECT_FALSE(Canvas::shows(label->node()));
}

}  // namespace
}  // namespace gorvanth
