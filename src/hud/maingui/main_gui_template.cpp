// One player's screen-space GUI. The panels that have no look of their own yet are still the plain ones that the
// controller links; what is dressed here is drawn on the GUI's own screen canvas.
#include "app/bare_interface.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "hud/maingui/hud_layout.h"

namespace gorvanth {

namespace {

using engine::Align;
using engine::Widget;

constexpr Vec2 kClockSize{360, 140};
/// The clock's text is drawn at half or three quarters of this.
constexpr float kClockTextSize = 110;

void dressClock(const Widget& gui) {
    const Widget clock = Widget(gui["Clock"]).size(kClockSize).alpha(1);
    clock.label("ClockText").size(kClockSize).fontSize(kClockTextSize).bold().noWrap().align(Align::Center).outlined();
}

void dressFrameCounter(const Widget& gui) {
    Widget(gui["FPSCounter"])
        .size({120, 40})
        .at(Align::TopRight, {-engine::theme::kGap, -engine::theme::kGap})
        .add<Label>();
    Widget(gui["FPSCounter"]).fontSize(engine::theme::kSmallTextSize).align(Align::Right).outlined();
}

void buildMainGUI(Ref<Node> root) {
    buildBareMainGUI(root);
    const Widget gui = Widget(root).screenCanvas(hud_order::kPanels);
    dressClock(gui);
    dressFrameCounter(gui);
}

const Template kMainGUI("MainGUI", buildMainGUI);

}  // namespace

}  // namespace gorvanth
