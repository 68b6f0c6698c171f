// Holding both shoulder buttons ends a run that cannot go on.
#include "hud/widgets/hold_to_suicide.h"

#include "agents/agent.h"
#include "core/game_controller.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widget.h"
#include "input/touch/mobile_controller_manager.h"

namespace gorvanth {
namespace {

using engine::Align;
using engine::FrameStyle;
using engine::Widget;
namespace theme = engine::theme;

constexpr float kPressed = 0.5f;

// Each button is looked for on every pad, so the two shoulders may be held on different pads.
bool heldOnAnyPad(int button) {
    const auto control = static_cast<engine::PadControl>(button);
    for (const std::shared_ptr<engine::Pad>& pad : engine::Input::pads()) {
        if (pad && pad->value(control) > kPressed) {
            return true;
        }
    }
    return false;
}

bool atHomeBase() {
    const Ref<MobileControllerManager> touch = MobileControllerManager::Instance();
    return touch && touch->IsHomeBase();
}

}  // namespace

void buildHoldToSuicide(Ref<Node> mainGUIRoot) {
    // Read only for its default sizes: 702 + 24 gives a 726 wide panel, with 12 units spare on
    // each side of the bar.
    HoldToSuicide defaults;
    const Widget widget =
        Widget(mainGUIRoot).group("HoldToSuicide").size({defaults.fullWidth + 24, 60}).at(Align::Bottom, {0, 160});
    widget.canvas();
    widget.image("Back", nullptr, {defaults.fullWidth + 24, 60}).frame(FrameStyle::Panel).passive();
    const Widget bar = widget.image("Bar", nullptr, {defaults.fullWidth, -defaults.fullHeight})
                           .at(Align::Left, {12, 0})
                           .color(theme::kBad)
                           .passive();
    HoldToSuicide& hold = *widget.node()->add<HoldToSuicide>();
    hold.canvasGroup = widget.node()->getOrAdd<CanvasGroup>();
    hold.barRect = bar.rect();
    hold.canvasGroup->alpha = 0;
}

// The ratio comes from the unclamped value, since a stored timer never passes holdingTime: with 1
// stored, a 0.02 step gives 1.02 and fires, and the last line then cuts it back to 1.
void HoldToSuicide::setHoldingTimer(float value) {
    holdingTimer = value;
    const float r = value / holdingTime;
    if (barRect) {
        barRect->setSizeDelta({fullWidth * clamp01(r), fullHeight});
    }
    if (canvasGroup) {
        canvasGroup->alpha = clamp01(r / fadeLine);
    }
    // Acts only when the limit is crossed, so a continued hold calls Suicide once; falling back to
    // 1 or below rearms it.
    if ((r > 1) != kill) {
        kill = r > 1;
        if (kill && gc->playerAgent) {
            gc->playerAgent->Suicide();
        }
    }
    holdingTimer = clamp(holdingTimer, 0.0f, holdingTime);
}

void HoldToSuicide::onEnable() {
    setHoldingTimer(0);
    if (gc->levelType == "Tutorial" || !gc->serverPlayer) {
        node()->setActive(false);
    }
}

void HoldToSuicide::onUpdate() {
    // Zeroing every frame here keeps the bar empty and hidden whatever is held.
    if (atHomeBase()) {
        setHoldingTimer(0);
        return;
    }
    // An empty keyList would count as held.
    const bool allHeld = !keyList.any([](int button) { return !heldOnAnyPad(button); });
    // Unscaled time keeps the hold's length the same when the game is slowed or paused.
    const float step = Time::unscaledDeltaTime();
    // At 1.67 times the speed, a full one-second bar drains in about 0.6 seconds.
    setHoldingTimer(allHeld ? holdingTimer + step : holdingTimer - step * fadeScale);
}

}  // namespace gorvanth
