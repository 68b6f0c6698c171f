// The small loading widgets: a cover that fades in with a text typing itself out, and a turning icon.
#include "menus/screens/loading_mask.h"

#include "engine/ui/canvas.h"
#include "engine/ui/rect_node.h"
#include "menus/widgets/increasing_text_pro.h"

namespace gorvanth {

void LoadingMask::onEnable() {
    if (canvasGroup) {
        canvasGroup->alpha = 0;
    }
    start(FadeIn(), "FadeIn");
}

Routine LoadingMask::FadeIn() {
    const float from = Time::realTime();
    for (float t = 0; t < 1;) {
        t = fadeTime > 0 ? clamp01((Time::realTime() - from) / fadeTime) : 1.0f;
        if (canvasGroup) {
            canvasGroup->alpha = t;
        }
        if (t < 1) {
            co_await nextFrame();
        }
    }
}

void LoadingMask::onUpdate() {
    if (!text || animRate <= 0) {
        return;
    }
    // Only a change of this number matters, as the cue for one more character. With the defaults,
    // 12.35 seconds gives 123 % 7 = 4, and the text moves on again at 5.
    const int count = static_cast<int>(Time::realTime() / animRate) % (animCount + 1);
    if (count == lastCount) {
        return;
    }
    lastCount = count;
    if (text->DisplayFully()) {
        text->DisplayCountZero();
    } else {
        text->DisplayCountAddOne();
    }
}

void LoadingSpinner::onCreate() {
    rectTransform = get<RectNode>();
}

void LoadingSpinner::onEnable() {
    isActive = true;
}

void LoadingSpinner::onDisable() {
    isActive = false;
}

void LoadingSpinner::onUpdate() {
    const float step = rotationSpeed * Time::deltaTime();
    node()->setLocalRotation(node()->localRotation() + (clockwise ? -step : step));
}

void LoadingSpinner::Show() {
    node()->setActive(true);
}

void LoadingSpinner::Hide() {
    node()->setActive(false);
}

}  // namespace gorvanth
