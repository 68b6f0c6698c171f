#include "engine/ui/layout.h"

#include <bit>
#include <cstdint>
#include <typeinfo>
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

/// What the layout needs to know of a component's class. Found once for each dynamic type: every frame lays out every
/// canvas, and asking each component four times over which class it is cost more than the layout itself.
struct Kind {
    bool canvas = false;
    bool fitter = false;
    bool rect = false;
    bool part = false;
};

class KindTable {
public:
    Kind of(Component& component) {
        const std::type_info& type = detail::typeOf(component);
        if (!slots_.empty()) {
            for (std::size_t at = slotOf(type);; at = (at + 1) & (slots_.size() - 1)) {
                if (slots_[at].type == &type) {
                    return slots_[at].kind;
                }
                if (slots_[at].type == nullptr) {
                    break;
                }
            }
        }
        return add(type, {.canvas = dynamic_cast<Canvas*>(&component) != nullptr,
                          .fitter = dynamic_cast<SizeFitter*>(&component) != nullptr,
                          .rect = dynamic_cast<RectNode*>(&component) != nullptr,
                          .part = dynamic_cast<LayoutPart*>(&component) != nullptr});
    }

private:
    struct Slot {
        const std::type_info* type = nullptr;
        Kind kind;
    };

    std::size_t slotOf(const std::type_info& type) const {
        constexpr int kRecordBits = 4;
        return (std::bit_cast<std::uintptr_t>(&type) >> kRecordBits) & (slots_.size() - 1);
    }

    Kind add(const std::type_info& type, Kind kind) {
        constexpr std::size_t kFirstSlots = 64;
        // Kept at most half full, so that a search soon meets an empty slot.
        if (2 * (used_ + 1) > slots_.size()) {
            std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(std::max(kFirstSlots, 2 * slots_.size())));
            used_ = 0;
            for (const Slot& slot : old) {
                if (slot.type != nullptr) {
                    add(*slot.type, slot.kind);
                }
            }
        }
        std::size_t at = slotOf(type);
        while (slots_[at].type != nullptr) {
            at = (at + 1) & (slots_.size() - 1);
        }
        slots_[at] = {&type, kind};
        ++used_;
        return slots_[at].kind;
    }

    std::vector<Slot> slots_;
    std::size_t used_ = 0;
};

Kind kindOf(Component& component) {
    thread_local KindTable kinds;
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

void layOutCanvases() {
    Font::trimGlyphCache();
    for (const Ref<Canvas> canvas : Canvas::allEnabled()) {
        if (canvas && Canvas::rootOf(canvas->node()) == canvas) {
            canvas->fitToScreen();
            layOutTree(*canvas->node(), HiddenCanvases::Skip);
        }
    }
}

const PhaseHook kLayOut(Phase::Layout, layOutCanvases);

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
