// The containers and controls that a widget can be given, each in the theme's look.
#include "engine/ui/ui.h"

namespace gorvanth::engine {
namespace {

using namespace theme;

constexpr Vec2 kTextShadow{0, -2};
constexpr float kCheckboxSize = 36;
constexpr float kSliderHandleWidth = 24;
constexpr float kSliderTrackHeight = 18;
// The handle is taller than the track and stands out by (42 - 18) / 2 = 12 units above and below
// it.
constexpr float kSliderHandleHeight = 42;

/// The axis of the row or column that the node is, if it is one.
std::optional<Axis> lineAxisOf(Ref<Node> node) {
    const Ref<LineLayout> line = node->get<LineLayout>();
    return line ? std::optional(line->axis) : std::nullopt;
}

/// Gives a new container the room that suits its parent.
Widget settle(const Widget& container, bool growsDown) {
    // What matters is the layout of the parent, not the one the container has just been given, so
    // the container must already be in the tree.
    const Ref<Node> parent = container.node()->parent();
    const std::optional<Axis> axis = lineAxisOf(parent);
    // Containers in a row share its free width by weight. `weight` also ends fitting, so
    // `growsDown` has no say here.
    if (axis == Axis::Horizontal) {
        return container.weight();
    }
    // In a column a container that grows down takes its height from its children; a row keeps the
    // control height that `child` gave it.
    if (axis == Axis::Vertical) {
        return growsDown ? container.fitHeight() : container;
    }
    // A grid sets the size of its cells itself. Under a plain parent nothing else would size the
    // container, so it fills it.
    return parent->get<GridLayout>() ? container : container.fill();
}

Widget lineUp(const Widget& container, Axis axis, float spacing) {
    const Ref<LineLayout> line = container.add<LineLayout>();
    line->axis = axis;
    line->spacing = spacing;
    return container;
}

/// The widget's graphic shows the states of the control.
Widget showing(const Widget& widget, Ref<Selectable> control) {
    // The widget must already have an image or a label, or `get` throws. Several graphics may show
    // the same control.
    widget.get<Graphic>()->widget = control;
    return widget;
}

/// Lets the pointer hit all of a control that draws nothing there itself.
void catchPointer(const Widget& widget) {
    // The image is fully transparent but can still be hit, so the gaps between a control's visible
    // parts respond as well.
    widget.add<Image>()->color = Color::clear();
}

}  // namespace

// Wrapping the node gives it its RectNode, so size and position can be set at once. Other methods
// here rely on this for the starting size, and often replace it afterwards.
Widget Widget::child(std::string name, Vec2 size) const {
    const Widget added(node_->addChild(std::move(name)));
    added.rect()->setSize(size);
    added.rect()->setAnchoredPosition({});
    return added;
}

Widget Widget::group(std::string name) const {
    const Widget added = child(std::move(name), kControlSize);
    // Inside a row, column or grid it keeps the control size for the layout to place. Unlike the
    // containers that go through `settle`, it takes no weight in a row.
    return node_->get<LayoutGroup>() ? added : added.fill();
}

Widget Widget::safeArea(std::string name) const {
    const Widget added = group(std::move(name));
    added.add<SafeArea>()->prepareLayout();
    return added;
}

Widget Widget::backdrop(std::string name) const {
    // `floating` keeps a row or column from placing it, so that `fill` holds. The empty size is
    // only a start. It is not made passive, because it has to stop the pointer.
    return image(std::move(name), nullptr, {}).floating().fill().color(kBackdrop);
}

Widget Widget::panel(std::string name, Vec2 size, FrameStyle style) const {
    return child(std::move(name), size).frame(style);
}

Widget Widget::window(std::string name, std::string title, Vec2 size) const {
    constexpr float kRim = kLine * 2;
    constexpr float kTapeWidth = 108;
    const Widget added = panel(std::move(name), size, FrameStyle::Window);
    // Starting `kRim` below the top with a height of `kHeaderHeight - kRim`, the strip ends
    // exactly at `kHeaderHeight`, from where `fillWindow` measures its top padding. Change them
    // together.
    added.panel("Header", {}, FrameStyle::Header).passive().dock(Align::Top, kHeaderHeight - kRim, kRim);
    // The title ends one `kLine` above the header's lower edge and leaves the last 108 units on
    // the right free. A long title stays on one line and shrinks instead.
    added.heading("Title", std::move(title))
        .dock(Align::Top, kHeaderHeight - kRim - kLine, {kPadding, kRim, kTapeWidth, 0})
        .noWrap()
        .bestFit();
    return added;
}

Widget Widget::column(std::string name, float spacing) const {
    return settle(lineUp(child(std::move(name), kControlSize), Axis::Vertical, spacing), true);
}

Widget Widget::row(std::string name, float spacing) const {
    return settle(lineUp(child(std::move(name), kControlSize), Axis::Horizontal, spacing), false);
}

Widget Widget::grid(std::string name, Vec2 cellSize, int columns, float spacing) const {
    const Widget added = child(std::move(name), kControlSize);
    const Ref<GridLayout> cells = added.add<GridLayout>();
    cells->cellSize = cellSize;
    cells->columns = columns;
    cells->spacing = {spacing, spacing};
    return settle(added, true);
}

Widget Widget::spacer() const {
    // Has no size of its own, only a weight of 1, so two spacers in one row get equal shares.
    return child("Spacer", {}).weight();
}

Widget Widget::scrollFrame(std::string name, Vec2 size) const {
    constexpr float kRim = kLine * 2;
    const Widget added = panel(std::move(name), size, FrameStyle::Well);
    // The right margin makes room for the scroll bar: the bar ends `kLine + kScrollBarWidth` from
    // the edge and the viewport starts one `kLine` further in. `content()` finds the nodes by the
    // names "Viewport" and "Content", so keep them.
    const Widget viewport = added.group("Viewport").fill({kRim, kRim, kScrollBarWidth + kRim, kRim}).masked();
    const Ref<ScrollView> view = added.add<ScrollView>();
    view->viewport = viewport;
    // Docked at the top with no height: it is as wide as the viewport, and since `dock` puts the
    // pivot on that side, it grows downwards from a fixed top edge.
    view->content = viewport.group("Content").dock(Align::Top, 0);
    view->attach(added.scrollBar("Scrollbar").dock(Align::Right, kScrollBarWidth, kLine));
    return added;
}

Widget Widget::scrollView(std::string name, Vec2 size) const {
    const Widget added = scrollFrame(std::move(name), size);
    // Only the height is fitted; the width still follows the viewport.
    lineUp(added.content(), Axis::Vertical, kGap / 2).padding(kGap / 2).fitHeight();
    return added;
}

Widget Widget::list(std::string name, Vec2 size) const {
    const Widget added = scrollFrame(std::move(name), size);
    // The content gets no column and no fitting here, unlike in `scrollView`.
    added.add<RecyclingList>();
    return added;
}

Widget Widget::label(std::string name, std::string text) const {
    const Widget added = child(std::move(name), kControlSize);
    added.add<Label>()->text = std::move(text);
    // The fitting lasts until `height`, `fill` or `weight` is called on the label, as each of them
    // turns it off.
    return lineAxisOf(node_) == Axis::Vertical ? added.fitHeight() : added;
}

Widget Widget::heading(std::string name, std::string text) const {
    const Widget added = label(std::move(name), std::move(text)).bold().fontSize(kHeadingSize).color(kAccent);
    added.get<Label>()->shadowOffset = {0, -kLine};
    return added;
}

Widget Widget::image(std::string name, const Sprite* sprite, Vec2 size) const {
    const Widget added = child(std::move(name), size);
    const Ref<Image> picture = added.add<Image>();
    picture->sprite = sprite;
    picture->preserveAspect = true;
    return added;
}

Widget Widget::divider(std::string name) const {
    // Upright between the children of a row, flat everywhere else.
    const Vec2 line = lineAxisOf(node_) == Axis::Horizontal ? Vec2(kLine, kControlSize.y) : Vec2(kControlSize.x, kLine);
    return image(std::move(name), nullptr, line).color(kRaised).passive();
}

Widget Widget::bar(std::string name, Vec2 size, Color color) const {
    // Frame and fill are both passive, so a bar never keeps the pointer from what lies behind it.
    const Widget added = panel(std::move(name), size, FrameStyle::Well).passive();
    added.panel("Fill", {}, FrameStyle::Solid).fill(kLine).color(color).passive();
    return added;
}

Widget Widget::button(std::string name, std::string text, std::function<void()> onClick) const {
    const Widget added = child(std::move(name), kControlSize).asButton(std::move(text));
    added.get<Button>()->onClick.add(std::move(onClick));
    return added;
}

Widget Widget::arrowButton(std::string name, std::string sign, std::function<void()> onClick) const {
    const Widget added = button(std::move(name), std::move(sign), std::move(onClick));
    // Replaces the margins that `asButton` gave the caption with one `kLine` on every edge. "Text"
    // has to match the name used there.
    added["Text"].fill(kLine);
    return added;
}

Widget Widget::asButton(std::string text, FrameStyle style) const {
    const Ref<Button> control = add<Button>();
    // `floating` and `fill` keep the caption over the whole button even when the node lays out its
    // other children in a row or column.
    const Widget caption = label("Text", std::move(text)).floating().fill({kGap * 1.5F, kLine}).bestFit();
    // Captions in the Row style keep the label's own alignment, weight and shadow.
    if (style != FrameStyle::Row) {
        caption.align(Align::Center).bold().get<Label>()->shadowOffset = kTextShadow;
    }
    showing(caption, control);
    // `frame` runs first because it provides the image that `showing` looks for. Caption and frame
    // then both follow the button's state.
    return showing(frame(style), control).tag("Button");
}

Widget Widget::toggle(std::string name, std::string text, std::function<void(bool)> onChange) const {
    const Widget added = child(std::move(name), {kControlSize.x, kCheckboxSize + kGap / 2});
    catchPointer(added);
    const Ref<Toggle> control = added.add<Toggle>();
    const Widget box = added.panel("Background", {kCheckboxSize, kCheckboxSize}, FrameStyle::Button).at(Align::Left);
    showing(box, control);
    control->checkmark = showing(box.panel("Checkmark", {}, FrameStyle::Solid).fill(kLine * 3).color(kAccent), control);
    // The text starts 36 units plus one gap from the left, just clear of the box.
    showing(added.label("Label", std::move(text)).fill({kCheckboxSize + kGap, 0, 0, 0}).bestFit(), control);
    // Comes after the checkmark is assigned, so there is something to switch off, and before
    // `onChange` is added, so building the toggle does not call it.
    control->setOn(false);
    control->onValueChanged.add(std::move(onChange));
    return added;
}

Widget Widget::slider(std::string name, float min, float max, std::function<void(float)> onChange) const {
    const Widget added = child(std::move(name), kControlSize);
    catchPointer(added);
    const Ref<Slider> control = added.add<Slider>();
    // The parts keep their heights in the middle of a slider of any height.
    const auto strip = [&](std::string stripName, float height, float margin) {
        const Widget part = added.group(std::move(stripName));
        // Both anchors sit at half the height and the offsets reach equally far up and down: a
        // height of 18 gives -9 and 9.
        part.rect()->setAnchors({0, 0.5F}, {1, 0.5F});
        part.rect()->setOffsets({margin, -height / 2}, {-margin, height / 2});
        return part;
    };
    strip("Background", kSliderTrackHeight, 0).frame(FrameStyle::Well);
    const Widget fillArea = strip("Fill Area", kSliderTrackHeight - kLine * 2, kLine);
    control->fill = showing(fillArea.panel("Fill", {}, FrameStyle::Solid).color(kAccent), control);
    // The margin is half a handle, 12 units, so a handle centred on either end of this area is
    // flush with the end of the slider.
    const Widget slideArea = strip("Handle Slide Area", kSliderHandleHeight, kSliderHandleWidth / 2);
    control->handle = showing(slideArea.panel("Handle", {kSliderHandleWidth, 0}, FrameStyle::AccentButton), control);
    control->minValue = min;
    control->maxValue = max;
    // The range has to be set before the value, and `onChange` is added after it so that the
    // starting value is not reported as a change.
    control->setValue(min);
    control->onValueChanged.add(std::move(onChange));
    return added;
}

Widget Widget::scrollBar(std::string name, Axis axis) const {
    Vec2 extent{kScrollBarWidth, kScrollBarWidth};
    // Replaces the length along the bar: a vertical one is `kScrollBarWidth` wide and
    // `kControlSize.x` high, until it is docked or sized.
    along(extent, axis) = kControlSize.x;
    const Widget added = image(std::move(name), nullptr, extent).color(kInk);
    const Ref<ScrollBar> control = added.add<ScrollBar>();
    control->axis = axis;
    // Keeps the bar out of the steps the selection takes from control to control.
    control->navigation = Navigation::None;
    control->handle = showing(added.group("Sliding Area").panel("Handle", {}, FrameStyle::Button), control);
    // A size of 1 is the full length, as when there is nothing to scroll. The handle must be
    // assigned before this.
    control->setSize(1);
    return added;
}

Widget Widget::inputField(std::string name, std::string placeholder) const {
    const Insets margin{kGap * 1.5F, kLine * 2};
    // The mask cuts off text that outgrows the field. Its padding is smaller than the text's
    // margin, by half a gap and one `kLine`.
    const Widget added = panel(std::move(name), kControlSize, FrameStyle::Well).tag("InputField").masked({kGap, kLine});
    const Ref<InputField> control = added.add<InputField>();
    showing(added, control);
    // Not passed to `showing`, so the control's states do not recolour it and it keeps the faded
    // colour set below.
    control->placeholder = added.label("Placeholder", std::move(placeholder)).fill(margin).noWrap();
    control->placeholder->color = kDimText.withAlpha(0.6F);
    control->label = showing(added.label("Text").fill(margin), control);
    // Comes after both labels are assigned, so that the empty field starts with each of them in
    // the right state.
    control->setText({});
    return added;
}

}  // namespace gorvanth::engine
