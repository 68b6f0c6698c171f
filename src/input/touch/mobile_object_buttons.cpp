// An object's interaction buttons at a size that suits a finger, and a text entry that a server notice can close.
#include "input/touch/mobile_object_buttons.h"

#include "core/game_controller.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widgets/input_field.h"
#include "input/touch/disable_input_by_notice.h"

namespace gorvanth {
namespace {

constexpr Vec2 kFingerButton{210, 80};
constexpr float kFirstButtonY = -65;
constexpr float kButtonStep = 76;
constexpr float kFingerFontSize = 48;
/// What the lowest point is taken to be when no button counts.
constexpr float kNoButtons = 1000;

}  // namespace

void MobileObjectButtons::onEnable() {
    if (!gc || !gc->phoneVersion) {
        return;
    }
    for (int i = 0; i < buttons.size(); ++i) {
        const Ref<RectNode> button = buttons[i];
        if (!button) {
            continue;
        }
        // Taken before the resize: a 160 by 60 button grows by 50 by 20, and its labels' rects
        // grow by the same amount. On a later enable, a button still at the finger size gives
        // zero, so its labels do not grow twice.
        const Vec2 grown = kFingerButton - button->size();
        button->setSize(kFingerButton);
        // The slots lie at -65, -141, -217 and so on; a null entry still uses up its slot.
        button->node()->setLocalPosition({0, kFirstButtonY - kButtonStep * static_cast<float>(i), 0});
        for (const Ref<Label> label : button->node()->getAllInChildren<Label>(engine::Inactive::Include)) {
            if (label->richText) {
                label->fontSize = kFingerFontSize;
            }
            // A label keeps its margins inside the button.
            if (const Ref<RectNode> rect = label->node()->get<RectNode>(); rect && rect != button) {
                // A label on the button's own node is left out, since that rect already has its
                // new size.
                rect->setSize(rect->size() + grown);
            }
        }
    }
}

float MobileObjectButtons::GetBottomY(bool allowDisable) const {
    float lowest = kNoButtons;
    bool any = false;
    for (const Ref<RectNode> button : buttons) {
        if (!button || (!allowDisable && !button->node()->activeInHierarchy())) {
            continue;
        }
        const float y = button->node()->position().y;
        // The first counted button replaces the 1000 placeholder even when it lies higher, say at
        // 1200, where the minimum alone would keep 1000.
        lowest = any ? std::min(lowest, y) : y;
        any = true;
    }
    return lowest;
}

// A canvas group takes precedence, and the input field is looked for only without one. A notice or
// the manual flag blocks input either way, but only the group is also made invisible through its
// alpha.
void DisableInputByNotice::onEnable() {
    if (const Ref<CanvasGroup> group = get<CanvasGroup>()) {
        group->alpha = ShouldDisableByNotice ? 0.0F : 1.0F;
        group->interactable = !ShouldDisableByNotice;
        if (disableInputManually) {
            group->alpha = 0;
            group->interactable = false;
        }
    } else if (const Ref<InputField> field = get<InputField>()) {
        field->interactable = !ShouldDisableByNotice && !disableInputManually;
    }
}

}  // namespace gorvanth
