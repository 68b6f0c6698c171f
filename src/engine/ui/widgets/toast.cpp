/*
 * Shows queued notices one at a time on a canvas that is built at the first call of show().
 * onUpdate ages the first notice, fades it and removes it when its time is up.
 */
#include "engine/ui/widgets/toast.h"

#include "engine/ui/ui.h"

namespace gorvanth::engine {
namespace {

constexpr int kSortingOrder = 30000;
constexpr float kFadeSeconds = 0.2F;
constexpr float kHeightAboveBottom = 120;
constexpr float kMaxWidth = 1200;

Ref<Toast> toast;

void buildToast(Ref<Node> root) {
    const Widget canvas = Widget(root).screenCanvas(kSortingOrder).alpha(0);
    canvas.get<Canvas>()->raycasts = false;
    const Insets margin{theme::kPadding * 1.5F, theme::kGap * 1.5F};
    const Widget panel = canvas.panel("Panel", {}).at(Align::Bottom, {0, kHeightAboveBottom});
    const Ref<Label> label = panel.label("Text").fill(margin).align(Align::Center);
    label->richText = false;
    const Ref<SizeFitter> fitter = panel.fitWidth(kMaxWidth).fitHeight();
    fitter->label = label;
    fitter->extra = margin.total();
    toast = root->add<Toast>();
}

}  // namespace

void Toast::show(std::string text, float seconds) {
    if (!toast) {
        buildNode("Toast", buildToast)->keepAcrossScenes();
    }
    // A repeated text is dropped whole, so its seconds do not lengthen the notice already queued.
    if (!pending().contains(text)) {
        toast->notices_.add({std::move(text), seconds});
    }
}

List<std::string> Toast::pending() {
    List<std::string> texts;
    if (toast) {
        for (const Notice& notice : toast->notices_) {
            texts.add(notice.text);
        }
    }
    return texts;
}

void Toast::onUpdate() {
    // The age belongs to the first notice, and starts again from 0 for the next.
    if (!notices_.empty() && age_ >= notices_.first().seconds) {
        notices_.removeAt(0);
        age_ = 0;
    }
    get<Canvas>()->setEnabled(!notices_.empty());
    if (!notices_.empty()) {
        const Notice& notice = notices_.first();
        age_ += Time::unscaledDeltaTime();
        node()->getInChildren<Label>()->text = notice.text;
        // The nearer end of the notice sets the alpha: with 2 seconds, both age 0.1 and age 1.9
        // give 0.1 / 0.2 = 0.5. In the last frame the age can pass the end, and the clamp turns
        // the negative result into 0.
        get<CanvasGroup>()->alpha = clamp01(std::min(age_, notice.seconds - age_) / kFadeSeconds);
    }
}

}  // namespace gorvanth::engine
