// Placing and changing a widget. The new children are made in widget_children.cpp.
#include "engine/ui/widget.h"

#include "engine/ui/ui.h"

namespace gorvanth::engine {
namespace {

// An axis passed as true loses its fitting, since `flag &= !true` is always false; one passed as
// false keeps the flag it had. A node without a fitter is left alone. The sizing methods call this
// so that a size given by hand is not replaced by one taken from the content.
void stopFitting(Ref<Node> node, bool width, bool height) {
    if (const Ref<SizeFitter> fitter = node->get<SizeFitter>()) {
        fitter->fitsWidth &= !width;
        fitter->fitsHeight &= !height;
    }
}

}  // namespace

Widget::Widget(Ref<Node> node) : node_(node) {
    node->getOrAdd<RectNode>();
}

Ref<RectNode> Widget::rect() const {
    return get<RectNode>();
}

Widget Widget::operator[](std::string_view path) const {
    const Ref<Node> found = node_->find(path);
    if (!found) {
        fail(fmt::format("{} has no child {}", node_->name, path));
    }
    return Widget(found);
}

Widget Widget::screenCanvas(int sortingOrder) const {
    return viewCanvas({}, sortingOrder);
}

// An empty camera selects the screen space, which is how `screenCanvas` uses this. `fitToScreen`
// comes last, so that it runs with the space and camera already set.
Widget Widget::viewCanvas(Ref<Camera> camera, int sortingOrder) const {
    const Ref<Canvas> added = node_->getOrAdd<Canvas>();
    added->space = camera ? CanvasSpace::View : CanvasSpace::Screen;
    added->camera = camera;
    added->sortingOrder = sortingOrder;
    added->fitToScreen();
    return *this;
}

Widget Widget::worldCanvas(int sortingOrder, float scale) const {
    // On an active node a new canvas at once takes the place and size of the screen.
    const Vec3 position = node_->localPosition();
    // Read before the canvas is added and put back once it is in world space, for the same reason
    // as the position. At scale 0.01 a node 640 units wide then spans 6.4 units of its parent.
    const Vec2 ownSize = rect()->size();
    const Ref<Canvas> added = node_->getOrAdd<Canvas>();
    added->space = CanvasSpace::World;
    added->sortingOrder = sortingOrder;
    rect()->setSize(ownSize);
    node_->setLocalPosition(position);
    node_->setLocalScale({scale, scale, scale});
    return *this;
}

// `canvas(0)` is not `canvas()`: both store the order 0, but only the first overrides sorting.
Widget Widget::canvas(std::optional<int> sortingOrder) const {
    const Ref<Canvas> added = node_->getOrAdd<Canvas>();
    added->overrideSorting = sortingOrder.has_value();
    added->sortingOrder = sortingOrder.value_or(0);
    return *this;
}

Widget Widget::at(Align place, Vec2 offset) const {
    // Moving the anchors can change the size of a node that stretched with its parent, so the size
    // is read first and set again after them. The offset comes last, measured from the new anchors
    // and pivot.
    const Vec2 ownSize = rect()->size();
    rect()->setAnchors(fractionOf(place), fractionOf(place));
    rect()->setPivot(fractionOf(place));
    rect()->setSize(ownSize);
    rect()->setAnchoredPosition(offset);
    return *this;
}

Widget Widget::size(Vec2 size) const {
    return width(size.x).height(size.y);
}

// In a row the last call wins: `width` drops a weight given before it, so that the free room
// cannot widen the node again, while a later `weight` sets it anew. A node without a parent skips
// this step.
Widget Widget::width(float width) const {
    stopFitting(node_, true, false);
    if (const Ref<LineLayout> line = node_->parent() ? node_->parent()->get<LineLayout>() : Ref<LineLayout>();
        line && line->axis == Axis::Horizontal) {
        rect()->layoutWeight = 0;
    }
    rect()->setWidth(width);
    return *this;
}

// Leaves the layout weight alone, unlike `width`.
Widget Widget::height(float height) const {
    stopFitting(node_, false, true);
    rect()->setHeight(height);
    return *this;
}

Widget Widget::fill(Insets margin) const {
    stopFitting(node_, true, true);
    rect()->setAnchors({0, 0}, {1, 1});
    // Offsets count from the lower left and upper right anchors, so the right and top margins turn
    // negative. With a margin of 8 in a parent 200 wide, the node runs from 8 to 192.
    rect()->setOffsets({margin.left, margin.bottom}, {-margin.right, -margin.top});
    return *this;
}

Widget Widget::fillWindow() const {
    return fill({theme::kPadding, theme::kHeaderHeight + theme::kPadding, theme::kPadding, theme::kPadding});
}

Widget Widget::dock(Align side, float thickness, Insets margin) const {
    const Vec2 place = fractionOf(side);
    const Axis axis = side == Align::Left || side == Align::Right ? Axis::Horizontal : Axis::Vertical;
    Vec2 anchorMin{0, 0};
    Vec2 anchorMax{1, 1};
    Vec2 offsetMin{margin.left, margin.bottom};
    Vec2 offsetMax{-margin.right, -margin.top};
    // Both anchors move onto the chosen side, so the thickness stays fixed; on the other axis they
    // stay at 0 and 1, and the strip stretches with its parent.
    along(anchorMin, axis) = along(anchorMax, axis) = along(place, axis);
    // The margin fixes the outer edge and the thickness gives the inner one. On a side at 1, with
    // thickness 20 and margin 4, the offsets are -24 and -4.
    if (along(place, axis) == 0) {
        along(offsetMax, axis) = along(offsetMin, axis) + thickness;
    } else {
        along(offsetMin, axis) = along(offsetMax, axis) - thickness;
    }
    rect()->setPivot(place);
    rect()->setAnchors(anchorMin, anchorMax);
    rect()->setOffsets(offsetMin, offsetMax);
    return *this;
}

// Ends fitting on both axes, so call `fitHeight` after this, not before, if the node needs both.
Widget Widget::weight(float weight) const {
    stopFitting(node_, true, true);
    rect()->layoutWeight = weight;
    return *this;
}

Widget Widget::floating() const {
    rect()->ignoresLayout = true;
    return *this;
}

Widget Widget::fitWidth(float maxWidth) const {
    // Setting the width it already has changes no size, but in a row it clears the weight, which
    // would otherwise compete with the fitted width.
    const Ref<SizeFitter> fitter = width(rect()->width()).node()->getOrAdd<SizeFitter>();
    fitter->fitsWidth = true;
    fitter->maxWidth = maxWidth;
    return *this;
}

Widget Widget::fitHeight() const {
    node_->getOrAdd<SizeFitter>()->fitsHeight = true;
    return *this;
}

Widget Widget::tag(std::string tag) const {
    node_->tag = std::move(tag);
    return *this;
}

Widget Widget::hidden() const {
    node_->setActive(false);
    return *this;
}

Widget Widget::alpha(float alpha) const {
    node_->getOrAdd<CanvasGroup>()->alpha = alpha;
    return *this;
}

Widget Widget::masked(Insets padding) const {
    node_->getOrAdd<RectMask>()->padding = padding;
    return *this;
}

Widget Widget::frame(FrameStyle style) const {
    node_->getOrAdd<Image>()->frame = style;
    return *this;
}

// Needs an image or label on this very node, so `frame` has to come first on a bare one.
Widget Widget::color(Color color) const {
    get<Graphic>()->color = color;
    return *this;
}

Widget Widget::passive() const {
    get<Graphic>()->raycastTarget = false;
    return *this;
}

Widget Widget::padding(Insets padding) const {
    get<LayoutGroup>()->padding = padding;
    return *this;
}

// The node's own layout is looked for first, so on a row, column or grid the labels inside are not
// touched.
Widget Widget::align(Align align) const {
    if (const Ref<LineLayout> line = node_->get<LineLayout>()) {
        line->align = align;
        line->stretch = false;
    } else if (const Ref<GridLayout> cells = node_->get<GridLayout>()) {
        cells->align = align;
    } else {
        firstLabel()->align = align;
    }
    return *this;
}

Widget Widget::accent() const {
    firstLabel()->color = theme::kInk;
    firstLabel()->shadowOffset = {};
    return frame(FrameStyle::AccentButton);
}

Widget Widget::inGroup(Ref<ToggleGroup> group) const {
    get<Toggle>()->joinGroup(group);
    return *this;
}

Widget Widget::fontSize(float size) const {
    firstLabel()->fontSize = size;
    return *this;
}

Widget Widget::bold() const {
    firstLabel()->bold = true;
    return *this;
}

Widget Widget::dim() const {
    firstLabel()->color = theme::kDimText;
    return fontSize(theme::kSmallTextSize);
}

Widget Widget::outlined() const {
    firstLabel()->outlineWidth = theme::kLine;
    return *this;
}

Widget Widget::bestFit(float minSize) const {
    firstLabel()->bestFit = true;
    firstLabel()->minFontSize = minSize;
    return *this;
}

Widget Widget::noWrap() const {
    firstLabel()->wraps = false;
    return *this;
}

// Inactive labels count too, so a hidden one can still be styled. If the search finds nothing,
// `get` returns the node's own label or throws, so callers need no null check.
Ref<Label> Widget::firstLabel() const {
    const Ref<Label> found = node_->getInChildren<Label>(Inactive::Include);
    return found ? found : get<Label>();
}

}  // namespace gorvanth::engine
