// Two helpers of scroll views: one that lays a view out again after every frame, so that its bars follow content
// that changed size, and one that passes the drags it catches on to a view below it.
#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "engine/ui/pointer.h"

namespace gorvanth {

class ScrollBarFixer : public Component {
public:
    Ref<ScrollView> scrollRect;
    Ref<RectNode> scrollRectTr;

    void onCreate() override;
    void onLateUpdate() override { FixLayout(); }
    void FixLayout();
};

class ScrollDragSender : public Component, public DragHandler, public WheelHandler {
public:
    Ref<ScrollView> scrollRect;

    Ref<ScrollView> SerollComponent() const { return scrollRect; }
    void onDragPossible(const PointerEvent& event) override;
    void onBeginDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onWheel(const PointerEvent& event) override;
};

}  // namespace gorvanth
