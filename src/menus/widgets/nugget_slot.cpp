#include "menus/widgets/nugget_slot.h"

#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "hud/main_gui.h"

namespace gorvanth {
namespace {

constexpr Vec2 kNuggetSize{36, 36};
constexpr Vec2 kTextSize{140, 40};

}  // namespace

void NuggetSlot::onCreate() {
    // A counter that was laid out without its two parts gets plain ones.
    if (node()->childCount() < 2) {
        const engine::Widget slot(node());
        slot.image("NuggetIcon", Sprites::collection("Icon")->find("Nugget"), kNuggetSize)
            .at(engine::Align::Left)
            .passive();
        slot.label("NuggetText", "0")
            .size(kTextSize)
            .at(engine::Align::Left, {kNuggetSize.x + 8, 0})
            .fontSize(engine::theme::kTextSize)
            .bold()
            .noWrap()
            .outlined()
            .passive();
    }
    itemImage = node()->childAt(0)->get<Image>();
    nuggetText = node()->childAt(1)->get<Label>();
    previousNuggetCount = 99999;
}

void NuggetSlot::RealStart() {
    const Ref<MainGUI> gui = gc->mainGUI;
    invInterface = gui ? gui->invInterface : Ref<InvInterface>();
}

void NuggetSlot::UpdateNuggetText() {
    if (!gc || !gc->sessionDataBig) {
        return;
    }
    const int nuggets = gc->sessionDataBig->nuggets;
    if (nuggets == previousNuggetCount) {
        return;
    }
    if (nuggetText) {
        nuggetText->text = std::to_string(nuggets);
    }
    previousNuggetCount = nuggets;
}

void NuggetSlot::onUpdate() {
    if (gc && gc->gameEventsStarted) {
        UpdateNuggetText();
    }
}

}  // namespace gorvanth
