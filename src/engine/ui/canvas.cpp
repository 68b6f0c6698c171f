/*
 * Keeps the enabled canvases in one map, fits outermost ones to the pixels they fill, and paints
 * what they show. The first canvas to be enabled installs a single overlay and the last to be
 * disabled removes it; that overlay paints screen and view canvases, while world canvases reach
 * the same painting routine through `draw`. Size, scale and camera are read from the outermost
 * canvas, found by walking up the parents.
 */
#include "engine/ui/canvas.h"

#include <map>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/brush.h"
#include "engine/ui/canvas_contents.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_node.h"
#include "engine/window/screen.h"

namespace gorvanth::engine {
namespace {

constexpr int kInterfaceOverlayOrder = 0;

/// By serial.
std::map<std::uint64_t, Ref<Canvas>> enabledCanvases;
/// There is an overlay for as long as a canvas is enabled.
int overlayId = 0;

// At most one clip is pushed at a time. It is swapped only when the next graphic's clip differs,
// so neighbours under one mask share it, and the last pop leaves the painter's clips balanced.
void paintCanvas(Painter& painter, const Canvas& canvas, const Camera* viewer) {
    std::optional<Rect> clip;
    for (const auto& [graphic, area, surroundings] : shownGraphics(canvas, viewer)) {
        // Tested before the clip is touched, so that an invisible graphic causes no clip change.
        if (surroundings.alpha <= 0 || graphic->color.a <= 0) {
            continue;
        }
        if (clip != surroundings.clip) {
            if (clip) {
                painter.popClip();
            }
            clip = surroundings.clip;
            Brush::pushClip(painter, *clip);
        }
        Brush brush(painter, surroundings.toScreen, surroundings.clip, surroundings.alpha);
        graphic->paint(brush, area);
    }
    if (clip) {
        painter.popClip();
    }
}

void paintScreenCanvases(Painter& painter) {
    for (const Canvas* canvas : sortedCanvases(false)) {
        paintCanvas(painter, *canvas, nullptr);
    }
}

bool fillsView(const Canvas& canvas) {
    return canvas.space == CanvasSpace::View && canvas.camera;
}

}  // namespace

Canvas::Canvas() {
    sortingLayer = SortingLayer::Interface;
}

// The walk goes on past the first canvas it meets, and each higher one replaces it. Null when
// there is none.
Ref<Canvas> Canvas::rootOf(Ref<Node> node) {
    Ref<Canvas> root;
    for (; node; node = node->parent()) {
        if (const Ref<Canvas> canvas = node->get<Canvas>()) {
            root = canvas;
        }
    }
    return root;
}

bool Canvas::shows(Ref<Node> node) {
    if (!node || !node->activeInHierarchy()) {
        return false;
    }
    Ref<Canvas> root;
    for (; node; node = node->parent()) {
        if (const Ref<Canvas> canvas = node->get<Canvas>()) {
            if (!canvas->enabled()) {
                return false;
            }
            root = canvas;
        }
    }
    return root && (!fillsView(*root) || root->camera->isActiveAndEnabled());
}

bool Canvas::seenOnScreen(Ref<Node> node) {
    for (Ref<Node> at = node; at; at = at->parent()) {
        if (!at->activeSelf()) {
            return false;
        }
        if (const Ref<CanvasGroup> group = at->get<CanvasGroup>(); group && group->alpha <= 0) {
            return false;
        }
        if (const Ref<Canvas> canvas = at->get<Canvas>(); canvas && !canvas->enabled()) {
            return false;
        }
    }
    return true;
}

Rect Canvas::pixelRect() const {
    const Canvas& root = *rootOf(node());
    return fillsView(root) ? root.camera->pixelRect() : Rect::between({}, Screen::size());
}

float Canvas::scaleFactor() const {
    const Canvas& root = *rootOf(node());
    const Rect pixels = pixelRect();
    // A view without pixels counts as one pixel, which keeps the scale above zero for the division
    // in `fitToScreen`.
    const float byWidth = std::max(pixels.width, 1.0F) / root.referenceSize.x;
    const float byHeight = std::max(pixels.height, 1.0F) / root.referenceSize.y;
    if (!root.matchHeight) {
        return std::min(byWidth, byHeight);
    }
    // A view of 3840 by 1080 at the usual reference size gives 2 by width and 1 by height. A match
    // of 0 yields 2, a match of 1 yields 1, and 0.5 yields about 1.41; without a match the
    // smaller, 1, was returned above.
    return std::pow(byWidth, 1 - *root.matchHeight) * std::pow(byHeight, *root.matchHeight);
}

void Canvas::fitToScreen() {
    if (space == CanvasSpace::World || rootOf(node()) != this) {
        return;
    }
    const Rect pixels = pixelRect();
    float scale = scaleFactor();
    Vec2 center = pixels.center();
    // Must come before the scale is divided below: the size is in canvas units, whatever the
    // camera's zoom.
    node()->getOrAdd<RectNode>()->setSize(pixels.size() / scale);
    // A view canvas stands in the world, so its scale is in world units: at scale 1 and 100 pixels
    // per unit the node is scaled by 0.01.
    if (fillsView(*this) && camera->pixelsPerUnit() > 0) {
        scale /= camera->pixelsPerUnit();
        center = camera->node()->position().xy();
    }
    if (node()->localScale() != Vec3(scale, scale, scale)) {
        node()->setLocalScale({scale, scale, scale});
    }
    if (node()->position().xy() != center) {
        node()->setPositionXY(center);
    }
}

Affine Canvas::toScreen(const Camera* viewer) const {
    if (space != CanvasSpace::World) {
        // The node's own position and scale are not used here, so this holds even before the
        // canvas has been fitted.
        return Affine::scaled(scaleFactor(), pixelRect().center());
    }
    const Node& self = rawNode();
    const Vec2 scale = self.worldScale().xy() * (viewer ? viewer->pixelsPerUnit() : 1);
    const Vec2 position = self.position().xy();
    return {self.right() * scale.x, self.up() * scale.y, viewer ? viewer->worldToScreen(position) : position};
}

void Canvas::draw(Painter& painter, const View& view) {
    paintCanvas(painter, *this, view.camera);
}

bool Canvas::touches(Rect /*area*/) const {
    return isSortedOnItsOwn(*this, true);
}

void Canvas::onEnable() {
    Drawable::onEnable();
    // Has to be asked before the insertion below, or the first canvas would not be recognised as
    // such.
    if (enabledCanvases.empty()) {
        overlayId = Renderer::addOverlay(kInterfaceOverlayOrder, paintScreenCanvases);
    }
    enabledCanvases[serial()] = this;
    detail::canvasesChanged();
    fitToScreen();
}

void Canvas::onDisable() {
    Drawable::onDisable();
    // Erased first, so that the last canvas finds the map empty and takes the overlay with it.
    enabledCanvases.erase(serial());
    if (enabledCanvases.empty()) {
        Renderer::removeOverlay(overlayId);
    }
    detail::canvasesChanged();
}

void Canvas::onDestroy() {
    detail::canvasesChanged();
}

List<Ref<Canvas>> Canvas::allEnabled() {
    List<Ref<Canvas>> canvases;
    for (const auto& entry : enabledCanvases) {
        canvases.add(entry.second);
    }
    return canvases;
}

}  // namespace gorvanth::engine
