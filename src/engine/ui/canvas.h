// A canvas shows the images and labels below its node, parents first and then siblings in order. Disabling it hides
// them all, nested canvases too, while their scripts run on. Groups and masks act on what lies below them likewise.
#pragma once

#include "engine/render/drawable.h"
#include "engine/ui/geometry.h"

namespace gorvanth::engine {

inline constexpr Vec2 kReferenceCanvasSize{1920, 1080};

enum class CanvasSpace {
    /// Fills the screen, over everything. World positions on it are screen pixels.
    Screen,
    /// Fills one camera's view, over the world. It follows the camera, so world positions on it are the level's.
    /// Without a camera it is a screen canvas; with a disabled one it is hidden.
    View,
    /// Stands in the level, and is drawn by the cameras that draw its node's layer.
    World,
};

/// Higher `sortingOrder` draws later; on a world canvas `sortingLayer` comes first.
class Canvas final : public Drawable {
public:
    // Only the outermost canvas's count.
    CanvasSpace space = CanvasSpace::Screen;
    /// The view that it fills. On a world canvas: the only camera through which the pointer reaches it.
    Ref<Camera> camera;
    Vec2 referenceSize = kReferenceCanvasSize;
    /// 0 keeps the reference width and 1 the reference height. None keeps all of the reference size in view.
    std::optional<float> matchHeight;

    /// A nested canvas is drawn by its own sorting order instead of its place in the tree, and escapes masks.
    bool overrideSorting = false;
    /// Off: the pointer passes through everything below it.
    bool raycasts = true;

    Canvas();

    /// The outermost canvas above a node, or on it.
    static Ref<Canvas> rootOf(Ref<Node> node);
    /// Whether the node is active and below canvases that are all enabled.
    static bool shows(Ref<Node> node);
    /// Whether neither the node nor one above it is switched off, faded out by a group or below a disabled canvas.
    /// Unlike `shows`, it asks for no canvas above and no camera behind it.
    static bool seenOnScreen(Ref<Node> node);

    /// Screen pixels to one unit of a screen or view canvas.
    float scaleFactor() const;
    /// The pixels that a screen or view canvas fills.
    Rect pixelRect() const;
    /// Sizes and places an outermost screen or view canvas. It happens by itself before each frame is drawn.
    void fitToScreen();
    /// From an outermost canvas's space to screen pixels; a world canvas is seen through the viewer.
    Affine toScreen(const Camera* viewer) const;

    void draw(Painter& painter, const View& view) override;
    bool touches(Rect area) const override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    /// The enabled canvases, in the order of their making.
    static List<Ref<Canvas>> allEnabled();
};

class CanvasGroup final : public Component {
public:
    float alpha = 1;
    /// Off: the widgets below it show as disabled and do nothing.
    bool interactable = true;
    /// Off: the pointer passes through everything below it.
    bool blocksRaycasts = true;
};

/// Cuts its node's children, for the eye and for the pointer, to the node's rectangle.
class RectMask final : public Component {
public:
    Insets padding;
};

}  // namespace gorvanth::engine
