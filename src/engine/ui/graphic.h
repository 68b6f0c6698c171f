// The base of what a canvas draws: it fills its node's RectNode, and is what the pointer can hit.
#pragma once

#include "engine/ui/geometry.h"

namespace gorvanth::engine {

class Brush;

class Graphic : public Component {
public:
    Color color;
    /// Off: the pointer passes through. Transparency makes no difference to the pointer.
    bool raycastTarget = true;
    /// The widget whose hover, press and disabled looks it shows.
    Ref<Selectable> widget;

    /// Empty when the node has none.
    Ref<RectNode> rectNode() const;
    void setAlpha(float alpha) { color.a = alpha; }

    /// The area is its rectangle, in the brush's space.
    virtual void paint(Brush& brush, Rect area) const = 0;
};

}  // namespace gorvanth::engine
