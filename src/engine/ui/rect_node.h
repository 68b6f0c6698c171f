// Makes a node a rectangle of the interface. The anchors are shares of the parent's rectangle; the node's own position
// is that of the pivot. Moving the node and setting the anchored position are two ways to the same thing.
#pragma once

#include <array>

#include "engine/ui/geometry.h"

namespace gorvanth::engine {

class RectNode final : public Component {
public:
    // For a row, column or grid that the node stands in.
    /// Above 0: takes this share of the room that the others leave.
    float layoutWeight = 0;
    bool ignoresLayout = false;

    // Changing the anchors or the pivot keeps the anchored position and the size delta.
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    void setAnchors(Vec2 min, Vec2 max);
    void setAnchorMin(Vec2 min) { setAnchors(min, anchorMax_); }
    void setAnchorMax(Vec2 max) { setAnchors(anchorMin_, max); }
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 pivot);

    /// From the anchors to the pivot.
    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 position);
    /// How much larger it is than the span of its anchors: its size, when they lie together.
    Vec2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(Vec2 delta);
    /// From the lower anchor to the bottom left corner, and from the upper anchor to the top right corner.
    Vec2 offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot_; }
    Vec2 offsetMax() const { return offsetMin() + sizeDelta_; }
    void setOffsets(Vec2 min, Vec2 max);
    void setOffsetMin(Vec2 min) { setOffsets(min, offsetMax()); }
    void setOffsetMax(Vec2 max) { setOffsets(offsetMin(), max); }

    /// In its own space, around the pivot.
    Rect rect() const;
    Vec2 size() const { return rect().size(); }
    float width() const { return size().x; }
    float height() const { return size().y; }
    /// Whatever the anchors are.
    void setSize(Vec2 size);
    void setWidth(float width) { setSize({width, height()}); }
    void setHeight(float height) { setSize({width(), height}); }
    /// Moves and sizes it to cover an area of its parent's space.
    void cover(Rect area);

    // Screen points are pixels from the bottom left corner. The camera matters on a world canvas only; without one it
    // is the first that draws the node's layer.
    Vec2 localToScreen(Vec2 point, Ref<Camera> camera = {}) const;
    Vec2 screenToLocal(Vec2 point, Ref<Camera> camera = {}) const;
    /// The position that a node needs, to stand at that screen point on this node's canvas.
    Vec3 screenToWorld(Vec2 point, Ref<Camera> camera = {}) const;
    Rect screenRect(Ref<Camera> camera = {}) const;
    bool containsScreenPoint(Vec2 point, Ref<Camera> camera = {}) const;
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> worldCorners() const;

private:
    void onReparented(Ref<Node> oldParent, Keep keep) override;

    template <class Change>
    void reshape(Change change);
    void carryChildren(Rect before);
    Rect rectIn(Rect parent) const;
    Vec2 anchorPointIn(Rect parent) const;
    Rect parentRect() const;
    Affine toScreen(Ref<Camera> camera) const;

    Vec2 anchorMin_{0.5F, 0.5F};
    Vec2 anchorMax_{0.5F, 0.5F};
    Vec2 pivot_{0.5F, 0.5F};
    Vec2 sizeDelta_{100, 100};
};

}  // namespace gorvanth::engine
