#include "menus/menu_steps.h"

#include "engine/ui/rect_node.h"
#include "engine/ui/widgets/selectable.h"

namespace gorvanth {
namespace {

Vec2 middleOf(const Ref<Selectable>& control) {
    const Ref<RectNode> rect = control->node()->get<RectNode>();
    return rect ? rect->screenRect().center() : Vec2{};
}

}  // namespace

bool usableControl(const Ref<Selectable>& control) {
    return control && control->isActiveAndEnabled() && control->isInteractable();
}

Ref<Selectable> firstUsableControl(const Ref<Node>& scope) {
    for (const Ref<Selectable> candidate : scope->getAllInChildren<Selectable>()) {
        if (usableControl(candidate)) {
            return candidate;
        }
    }
    return {};
}

Ref<Selectable> nearestControlToward(const Ref<Node>& scope, const Ref<Selectable>& from, Vec2 direction,
                                     const std::function<bool(const Ref<Selectable>&)>& counts) {
    const Vec2 origin = middleOf(from);
    Ref<Selectable> best;
    float bestScore = 0;
    for (const Ref<Selectable> candidate : scope->getAllInChildren<Selectable>()) {
        if (candidate == from || !usableControl(candidate) || (counts && !counts(candidate))) {
            continue;
        }
        const Vec2 offset = middleOf(candidate) - origin;
        const float ahead = offset.x * direction.x + offset.y * direction.y;
        if (ahead <= 0) {
            continue;
        }
        // Closer in line and closer straight ahead wins; the score falls with distance.
        const float score = ahead / (offset.x * offset.x + offset.y * offset.y);
        if (score > bestScore) {
            bestScore = score;
            best = candidate;
        }
    }
    return best;
}

}  // namespace gorvanth
