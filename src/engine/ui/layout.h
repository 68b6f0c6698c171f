// Rows, columns and grids, and nodes that take the size of their content. Whatever is shown is laid out before each
// frame is drawn; `layOut` does it at once.
#pragma once

#include "engine/ui/geometry.h"

namespace gorvanth::engine {

/// Lays out a node and all that is active below it.
void layOut(Ref<Node> node);

/// A component that takes part in layout. A class that overrides one of its switching hooks calls this one's too.
class LayoutPart : public Component {
public:
    /// Before the children are laid out.
    virtual void prepareLayout() {}
    /// Once they and the node itself have their sizes.
    virtual void finishLayout() {}

    void onEnable() override;
    void onDisable() override;
    void onParentChanged() override;
};

/// Places the active children of its node, in sibling order.
class LayoutGroup : public LayoutPart {
public:
    Insets padding;

    /// The size that holds the children and the padding.
    virtual Vec2 preferredSize() const = 0;
};

/// A row from left to right, or a column from the top down. Children keep their length unless they have a weight.
class LineLayout final : public LayoutGroup {
public:
    Axis axis = Axis::Vertical;
    float spacing = 0;
    Align align = Align::TopLeft;
    /// Makes the children as wide as the column, or as high as the row.
    bool stretch = true;

    Vec2 preferredSize() const override;
    void prepareLayout() override;
    void finishLayout() override;
};

/// Cells of one size, row by row from the top left.
class GridLayout final : public LayoutGroup {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing;
    /// 0: as many as fit.
    int columns = 0;
    Align align = Align::TopLeft;

    Vec2 preferredSize() const override;
    void prepareLayout() override;
    void finishLayout() override { prepareLayout(); }

private:
    int columnCount() const;
};

/// Sizes its node to the node's label or layout group.
class SizeFitter final : public Component {
public:
    bool fitsWidth = false;
    bool fitsHeight = false;
    /// A label that is longer wraps.
    float maxWidth = kInfinity;
    /// Fits around another node's label instead, with this much room in all: the text of a bubble.
    Ref<Label> label;
    Vec2 extra;

    void fit();

    void onEnable() override;
    void onDisable() override;
    void onParentChanged() override;
};

namespace detail {
/// Tells the layout that a canvas was switched on or off, made or destroyed, which can change what it reaches.
void canvasesChanged();
}  // namespace detail

/// Keeps its node, a child of a screen canvas, on the part of the screen that nothing covers.
class SafeArea final : public LayoutPart {
public:
    void prepareLayout() override;
};

}  // namespace gorvanth::engine
