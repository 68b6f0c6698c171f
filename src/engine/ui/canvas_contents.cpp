/*
 * Flattens the tree below a canvas into a list of graphics in painting order, each with its
 * transform, clip, alpha and pointer setting. A collector first gathers what the canvas inherits
 * from its ancestors, then descends depth first, handing each child its own copy of the
 * surroundings. Canvases that are sorted on their own are left out of their parents' lists and get
 * a list of their own.
 */
#include "engine/ui/canvas_contents.h"

#include <tuple>

#include "engine/render/camera.h"
#include "engine/ui/rect_node.h"

namespace gorvanth::engine {
namespace {

// Rectangles that do not meet give an empty one, never a negative size: with x from 0 to 10 and
// from 20 to 30, both edges become 20.
Rect intersection(Rect a, Rect b) {
    const Vec2 min{std::max(a.x, b.x), std::max(a.y, b.y)};
    return Rect::between(min, {clamp(a.max().x, min.x, std::max(min.x, b.max().x)),
                               clamp(a.max().y, min.y, std::max(min.y, b.max().y))});
}

/// The components of one node that matter here.
struct Parts {
    explicit Parts(const Node& node) {
        for (const Component* component : node.rawComponents()) {
            // The node's canvas hides by being disabled; the others then do nothing.
            if (take(rect, component) || take(canvas, component) || !component->enabled()) {
                continue;
            }
            take(group, component) || take(mask, component) || take(graphic, component);
        }
    }

    /// By the type's verdict that the scene keeps, since a failed cast costs a walk through the type's bases.
    template <class T>
    static bool take(const T*& slot, const Component* component) {
        // A filled slot takes no second component, so the first of each type counts.
        const bool is = !slot && detail::isComponent<T>(const_cast<Component*>(component));
        const T* match = is ? static_cast<const T*>(component) : nullptr;
        slot = match ? match : slot;
        return match != nullptr;
    }

    // Alphas multiply, so a group at 0.5 inside another at 0.5 shows at 0.25. Once the pointer is
    // shut out, nothing deeper lets it in again.
    void passOn(Surroundings& surroundings) const {
        surroundings.alpha *= group ? clamp01(group->alpha) : 1;
        surroundings.raycasts &= (!group || group->blocksRaycasts) && (!canvas || canvas->raycasts);
    }

    const RectNode* rect = nullptr;
    const Canvas* canvas = nullptr;
    const CanvasGroup* group = nullptr;
    const RectMask* mask = nullptr;
    const Graphic* graphic = nullptr;
};

class Collector {
public:
    explicit Collector(const Camera* viewer) : viewer_(viewer) {}

    std::vector<ShownGraphic> run(const Canvas& canvas) {
        const Ref<Canvas> root = Canvas::rootOf(canvas.node());
        Surroundings surroundings{.clip = viewer_ ? viewer_->pixelRect() : root->pixelRect()};
        // Only transforms, alpha and the pointer setting are gathered on the way up. Masks are
        // passed over and the clip stays the whole view, which is how a canvas with its own
        // sorting escapes them.
        for (Ref<Node> node = canvas.node(); node != root->node(); node = node->parent()) {
            surroundings.toScreen = Affine::ofNode(*node) * surroundings.toScreen;
            // Starts with the parent, since `visit` applies the canvas's own parts; applying them
            // here too would count its alpha twice.
            Parts(*node->parent()).passOn(surroundings);
        }
        surroundings.toScreen = root->toScreen(viewer_) * surroundings.toScreen;
        visit(*canvas.node(), Parts(*canvas.node()), surroundings);
        // Empties the collector, so each one serves a single run.
        return std::move(shown_);
    }

private:
    void visit(const Node& node, const Parts& parts, Surroundings surroundings) {
        // Whatever lies below a flat transform is flat too, so the whole branch can go. The
        // camera's layers are checked at canvas nodes only; the nodes between follow their canvas.
        if (surroundings.toScreen.isFlat() || (parts.canvas && viewer_ && !viewer_->draws(node.layer()))) {
            return;
        }
        // Before the graphic is stored, so a group also fades the graphic on its own node. The
        // mask comes after it and therefore cuts only the children.
        parts.passOn(surroundings);
        if (parts.rect && parts.graphic) {
            shown_.push_back({parts.graphic, parts.rect->rect(), surroundings});
        }
        if (parts.rect && parts.mask) {
            const Rect inside = parts.mask->padding.inside(parts.rect->rect());
            // The clip is upright, so a rotated mask cuts to the bounding box of its rectangle.
            surroundings.clip = intersection(surroundings.clip, surroundings.toScreen.boundsOf(inside));
        }
        for (const Node* child : node.rawChildren()) {
            if (!child->activeSelf()) {
                continue;
            }
            const Parts childParts(*child);
            if (!childParts.canvas || (childParts.canvas->enabled() && !childParts.canvas->overrideSorting)) {
                Surroundings inner = surroundings;
                inner.toScreen = surroundings.toScreen * Affine::ofNode(*child);
                visit(*child, childParts, inner);
            }
        }
    }

    const Camera* viewer_;
    std::vector<ShownGraphic> shown_;
};

}  // namespace

bool isSortedOnItsOwn(const Canvas& canvas, bool inWorld) {
    const Ref<Canvas> root = Canvas::rootOf(canvas.node());
    return (root->space == CanvasSpace::World) == inWorld && (root == &canvas || canvas.overrideSorting) &&
           Canvas::shows(canvas.node());
}

std::vector<const Canvas*> sortedCanvases(bool inWorld) {
    std::vector<const Canvas*> canvases;
    for (const Ref<Canvas> canvas : Canvas::allEnabled()) {
        if (isSortedOnItsOwn(*canvas, inWorld)) {
            canvases.push_back(canvas.get());
        }
    }
    // At the same order the nearer canvas comes in front, on the screen as in the world, as the renderer sorts its
    // drawables; canvases at the same depth keep the order in which they were made.
    std::ranges::stable_sort(canvases, {}, [&](const Canvas* canvas) {
        const SortingLayer layer = inWorld ? canvas->sortingLayer : SortingLayer::Interface;
        // Depth is negated to sort the farther canvas first: z of 5 and 2 become -5 and -2, and
        // the one at 2 is drawn last.
        return std::tuple(layer, canvas->sortingOrder, -canvas->node()->position().z);
    });
    return canvases;
}

std::vector<ShownGraphic> shownGraphics(const Canvas& canvas, const Camera* viewer) {
    return Collector(viewer).run(canvas);
}

}  // namespace gorvanth::engine
