#include "engine/ui/layout.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/scene/frame.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/window/screen.h"

namespace gorvanth::engine {
namespace {

enum class HiddenCanvases { Skip, Include };

void layOutTree(Node& node, HiddenCanvases hidden);

/// What the layout needs to know of a component's class. Found once for each class: every frame lays out every
/// canvas, and asking each component four times over which class it is cost more than the layout itself.
struct Kind {
    bool known = false;
    bool canvas = false;
    bool fitter = false;
    bool rect = false;
    bool part = false;
};

/// The kinds by the small number that each class of component is given, read straight from a table. A table keyed by
/// the type's address took a few probes or many, depending on where the linker had put the types. Constant-initialised
/// and never freed, like the scene's own verdicts by class, so that a thread-local one costs no check on each use.
class KindTable {
public:
    Kind of(Component& component) {
        const int index = detail::componentClass(component);
        if (index < size_ && kinds_[index].known) {
            return kinds_[index];
        }
        return learn(component, index);
    }

private:
    [[gnu::noinline]] Kind learn(Component& component, int index) {
        if (index >= size_) {
            constexpr int kFirstClasses = 64;
            const int size = std::max({index + 1, 2 * size_, kFirstClasses});
            auto* grown = new Kind[size];
            std::copy(kinds_, kinds_ + size_, grown);
            delete[] std::exchange(kinds_, grown);
            size_ = size;
        }
        kinds_[index] = {.known = true,
                         .canvas = dynamic_cast<Canvas*>(&component) != nullptr,
                         .fitter = dynamic_cast<SizeFitter*>(&component) != nullptr,
                         .rect = dynamic_cast<RectNode*>(&component) != nullptr,
                         .part = dynamic_cast<LayoutPart*>(&component) != nullptr};
        return kinds_[index];
    }

    Kind* kinds_ = nullptr;
    int size_ = 0;
};

constinit thread_local KindTable kinds;

Kind kindOf(Component& component) {
    return kinds.of(component);
}

void runParts(const Node& node, void (LayoutPart::*step)()) {
    for (std::size_t i = 0; i < node.rawComponents().size(); ++i) {
        if (Component* component = node.rawComponents()[i]; kindOf(*component).part && component->enabled()) {
            auto* part = static_cast<LayoutPart*>(component);
            guarded("Error in layout: ", part, [&] { (part->*step)(); });
        }
    }
}

void layOutChildren(const Node& node, HiddenCanvases hidden) {
    for (std::size_t i = 0; i < node.rawChildren().size(); ++i) {
        if (Node& child = *node.rawChildren()[i]; child.activeSelf()) {
            layOutTree(child, hidden);
        }
    }
}

void layOutTree(Node& node, HiddenCanvases hidden) {
    bool hasParts = false;
    SizeFitter* fitter = nullptr;
    for (Component* component : node.rawComponents()) {
        const Kind kind = kindOf(*component);
        if (kind.canvas) {
            if (!component->enabled() && hidden == HiddenCanvases::Skip) {
                return;
            }
        } else if (kind.fitter) {
            fitter = component->enabled() ? static_cast<SizeFitter*>(component) : nullptr;
        } else if (!kind.rect) {
            hasParts = hasParts || kind.part;
        }
    }
    if (hasParts) {
        runParts(node, &LayoutPart::prepareLayout);
    }
    layOutChildren(node, hidden);
    if (const Ref<RectNode> rect = fitter ? node.get<RectNode>() : Ref<RectNode>()) {
        const Vec2 before = rect->size();
        fitter->fit();
        if (rect->size() != before) {
            runParts(node, &LayoutPart::prepareLayout);
            layOutChildren(node, hidden);
        }
    }
    if (hasParts) {
        runParts(node, &LayoutPart::finishLayout);
    }
}

/// The layout parts and size fitters that are live (enabled, on an active node), in no order. They are all that a
/// walk of a canvas can run: a canvas that reaches none of them has nothing to lay out, and most canvases (the bars and
/// labels over people and things) are such.
std::vector<Component*> liveParts;
/// Counts the changes that can bring a live part into a canvas's reach or take it out: a part switched on or off or
/// moved to another parent, and a canvas switched on or off, made or destroyed.
std::uint64_t reachChanges = 0;

void setLive(Component& part, bool live) {
    if (live) {
        liveParts.push_back(&part);
    } else {
        std::erase(liveParts, &part);
    }
    ++reachChanges;
}

/// The outermost canvas whose walk would come to a part on the node: the first canvas of the topmost node that has one,
/// with no disabled canvas on the way. A live part's node and all above it are active.
const Canvas* canvasReaching(const Node& partNode) {
    const Canvas* root = nullptr;
    for (const Node* at = &partNode; at != nullptr; at = at->parent().get()) {
        const Canvas* first = nullptr;
        for (Component* component : at->rawComponents()) {
            if (kindOf(*component).canvas) {
                if (!component->enabled()) {
                    return nullptr;
                }
                first = first != nullptr ? first : static_cast<const Canvas*>(component);
            }
        }
        root = first != nullptr ? first : root;
    }
    return root;
}

/// The outermost canvases that reach a live part, found again whenever something could have changed that, also
/// while the canvases are laid out: a part's work can switch on others.
class CanvasesWithParts {
public:
    bool has(const Canvas& canvas) {
        if (foundAt_ != reachChanges) {
            find();
        }
        return std::ranges::find(roots_, &canvas) != roots_.end();
    }

private:
    void find() {
        foundAt_ = reachChanges;
        roots_.clear();
        for (const Component* part : liveParts) {
            const Canvas* root = canvasReaching(*part->node());
            if (root != nullptr && std::ranges::find(roots_, root) == roots_.end()) {
                roots_.push_back(root);
            }
        }
    }

    std::vector<const Canvas*> roots_;
    std::uint64_t foundAt_ = 0;
};

void layOutCanvases() {
    Font::trimGlyphCache();
    CanvasesWithParts withParts;
    for (const Ref<Canvas> canvas : Canvas::allEnabled()) {
        // A world canvas does not fit itself to the screen, so one that reaches no part has nothing to do at all.
        if (!canvas || (canvas->space == CanvasSpace::World && !withParts.has(*canvas))) {
            continue;
        }
        if (Canvas::rootOf(canvas->node()) == canvas) {
            canvas->fitToScreen();
            if (withParts.has(*canvas)) {
                layOutTree(*canvas->node(), HiddenCanvases::Skip);
            }
        }
    }
}

const PhaseHook kLayOut(Phase::Layout, layOutCanvases);
const PhaseHook kForgetParts(Phase::Reset, [] { liveParts.clear(); });

/// The children that a group places. Stretching anchors would fight with it, so they are drawn together.
std::vector<RectNode*> itemsOf(const Node& node) {
    std::vector<RectNode*> items;
    for (const Node* child : node.rawChildren()) {
        RectNode* item = child->activeSelf() ? child->get<RectNode>().get() : nullptr;
        if (!item || item->ignoresLayout) {
            continue;
        }
        if (item->anchorMin() != item->anchorMax()) {
            const Vec2 size = item->size();
            item->setAnchors(item->pivot(), item->pivot());
            item->setSize(size);
        }
        items.push_back(item);
    }
    return items;
}

bool fitsItself(const RectNode& item, Axis axis) {
    const Ref<SizeFitter> fitter = item.get<SizeFitter>();
    return fitter && fitter->enabled() && (axis == Axis::Horizontal ? fitter->fitsWidth : fitter->fitsHeight);
}

/// Returns whether that changed it.
bool setLength(RectNode& item, Axis axis, float length) {
    Vec2 size = item.size();
    const bool changes = std::abs(along(size, axis) - length) > kVectorTolerance;
    along(size, axis) = length;
    item.setSize(size);
    return changes;
}

float gapsBetween(std::size_t count, float spacing) {
    return count > 1 ? static_cast<float>(count - 1) * spacing : 0;
}

}  // namespace

void detail::canvasesChanged() {
    ++reachChanges;
}

void LayoutPart::onEnable() {
    setLive(*this, true);
}

void LayoutPart::onDisable() {
    setLive(*this, false);
}

void LayoutPart::onParentChanged() {
    ++reachChanges;
}

void SizeFitter::onEnable() {
    setLive(*this, true);
}

void SizeFitter::onDisable() {
    setLive(*this, false);
}

void SizeFitter::onParentChanged() {
    ++reachChanges;
}

void layOut(Ref<Node> node) {
    layOutTree(*node, HiddenCanvases::Include);
}

Vec2 LineLayout::preferredSize() const {
    const std::vector<RectNode*> items = itemsOf(rawNode());
    Vec2 size;
    along(size, axis) = gapsBetween(items.size(), spacing);
    for (const RectNode* item : items) {
        along(size, axis) += along(item->size(), axis);
        along(size, across(axis)) = std::max(along(size, across(axis)), along(item->size(), across(axis)));
    }
    return size + padding.total();
}

void LineLayout::prepareLayout() {
    if (!stretch) {
        return;
    }
    const float breadth = along(padding.inside(get<RectNode>()->rect()).size(), across(axis));
    for (RectNode* item : itemsOf(rawNode())) {
        if (!fitsItself(*item, across(axis))) {
            setLength(*item, across(axis), breadth);
        }
    }
}

void LineLayout::finishLayout() {
    const std::vector<RectNode*> items = itemsOf(rawNode());
    const Rect area = padding.inside(get<RectNode>()->rect());
    float free = along(area.size(), axis) - gapsBetween(items.size(), spacing);
    float weights = 0;
    for (const RectNode* item : items) {
        weights += std::max(item->layoutWeight, 0.0F);
        free -= item->layoutWeight > 0 ? 0 : along(item->size(), axis);
    }

    const Vec2 place = fractionOf(align);
    float passed = weights > 0 ? 0 : free * (axis == Axis::Horizontal ? place.x : 1 - place.y);
    for (RectNode* item : items) {
        if (item->layoutWeight > 0 && setLength(*item, axis, std::max(free, 0.0F) * item->layoutWeight / weights)) {
            layOut(item->node());
        }
        const Vec2 size = item->size();
        Vec2 corner = area.min() + (area.size() - size) * place;
        along(corner, axis) = axis == Axis::Horizontal ? area.x + passed : area.max().y - passed - size.y;
        item->cover({corner.x, corner.y, size.x, size.y});
        passed += along(size, axis) + spacing;
    }
}

int GridLayout::columnCount() const {
    const float width = padding.inside(get<RectNode>()->rect()).width;
    return columns > 0 ? columns : std::max(1, floorToInt((width + spacing.x + 0.01F) / (cellSize.x + spacing.x)));
}

Vec2 GridLayout::preferredSize() const {
    const int count = static_cast<int>(itemsOf(rawNode()).size());
    const int perRow = columnCount();
    const Vec2 cells(std::min(count, perRow), (count + perRow - 1) / perRow);
    return (count > 0 ? cells * (cellSize + spacing) - spacing : Vec2()) + padding.total();
}

void GridLayout::prepareLayout() {
    const Rect area = padding.inside(get<RectNode>()->rect());
    const Vec2 block = preferredSize() - padding.total();
    const Vec2 corner = area.min() + (area.size() - block) * fractionOf(align);
    const int perRow = columnCount();
    int index = 0;
    for (RectNode* item : itemsOf(rawNode())) {
        const Vec2 offset = Vec2(index % perRow, index / perRow) * (cellSize + spacing);
        item->cover({corner.x + offset.x, corner.y + block.y - offset.y - cellSize.y, cellSize.x, cellSize.y});
        ++index;
    }
}

void SizeFitter::fit() {
    const Ref<RectNode> rect = get<RectNode>();
    const Ref<LayoutGroup> group = label ? Ref<LayoutGroup>() : get<LayoutGroup>();
    const Ref<Label> text = label ? label : get<Label>();
    if (!group && !text) {
        return;
    }
    if (fitsWidth) {
        rect->setWidth(std::min((group ? group->preferredSize().x : text->preferredWidth()) + extra.x, maxWidth));
    }
    if (fitsHeight) {
        rect->setHeight((group ? group->preferredSize().y : text->preferredHeight(rect->width() - extra.x)) + extra.y);
    }
}

void SafeArea::prepareLayout() {
    const Rect safe = Screen::safeArea();
    const Vec2 perPixel{1 / Screen::size().x, 1 / Screen::size().y};
    const Ref<RectNode> rect = get<RectNode>();
    rect->setAnchors(safe.min() * perPixel, safe.max() * perPixel);
    rect->setOffsets({}, {});
}

}  // namespace gorvanth::engine
