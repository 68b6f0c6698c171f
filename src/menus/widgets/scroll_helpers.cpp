/*
 * One component sets a scroll view's position again at each late update; the other hands its drag
 * and wheel events to a view, and drops them when it has none.
 */
#include "menus/widgets/scroll_helpers.h"

#include "engine/ui/rect_node.h"
#include "engine/ui/widgets/scroll_view.h"

namespace gorvanth {

void ScrollBarFixer::onCreate() {
    if (!scrollRect) {
        scrollRect = node()->get<ScrollView>();
    }
    // The rectangle comes from the view's own node, which need not be this one when the view was
    // set beforehand.
    if (!scrollRectTr && scrollRect) {
        scrollRectTr = scrollRect->node()->get<RectNode>();
    }
}

void ScrollBarFixer::FixLayout() {
    // Our views lay out as they draw; what is left is to put the bars where the content now is.
    if (scrollRect) {
        // Sets the position to the value it already has: the call is made for the setter's effect,
        // not to scroll.
        scrollRect->setVerticalPosition(scrollRect->verticalPosition());
    }
}

void ScrollDragSender::onDragPossible(const PointerEvent& event) {
    if (scrollRect) {
        scrollRect->onDragPossible(event);
    }
}

void ScrollDragSender::onBeginDrag(const PointerEvent& event) {
    if (scrollRect) {
        scrollRect->onBeginDrag(event);
    }
}

void ScrollDragSender::onEndDrag(const PointerEvent& event) {
    if (scrollRect) {
        scrollRect->onEndDrag(event);
    }
}

void ScrollDragSender::onDrag(const PointerEvent& event) {
    if (scrollRect) {
        scrollRect->onDrag(event);
    }
}

void ScrollDragSender::onWheel(const PointerEvent& event) {
    if (scrollRect) {
        scrollRect->onWheel(event);
    }
}

}  // namespace gorvanth
