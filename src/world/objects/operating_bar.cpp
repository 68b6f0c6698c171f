/*
 * Builds the node tree of a progress bar on a world-space canvas and colors it by player. The
 * registered template's builder creates the parts, stores them in the OperatingBar component,
 * paints them in the first player's colors and leaves the canvas disabled. onStart then repaints
 * the bar if the agent is another player, so agent has to be set before it runs.
 */
#include "world/objects/operating_bar.h"

#include "agents/agent.h"
#include "core/game_controller.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widget.h"

namespace gorvanth {
namespace {

constexpr int kSortingOrder = 3;
constexpr Vec2 kBarSize{200, 36};

struct BarColors {
    Color background;
    Color fill;
    Color frame;
};

// Indexed by player number minus one, so player 2 reads row 1. The table has to keep one row for
// each of kMaxPlayers.
constexpr Array<BarColors, kMaxPlayers> kPlayerColors{{
    {Color::bytes(0, 24, 84, 128), Color::bytes(40, 150, 255, 128), Color::bytes(161, 210, 255)},
    {Color::bytes(0, 84, 77, 128), Color::bytes(50, 206, 0, 128), Color::bytes(161, 255, 170)},
    {Color::bytes(52, 0, 84, 128), Color::bytes(235, 25, 238, 128), Color::bytes(255, 161, 252)},
    {Color::bytes(84, 36, 0, 128), Color::bytes(227, 185, 50, 128), Color::bytes(255, 229, 161)},
}};

void paint(const OperatingBar& bar, const BarColors& colors) {
    bar.operatingBarStaticImage->color = colors.background;
    bar.operatingBarDynamicImage->color = colors.fill;
    bar.panelEdgesImage->color = colors.frame;
}

void buildOperatingBar(Ref<Node> root) {
    const Ref<OperatingBar> bar = root->add<OperatingBar>();
    const Widget canvas = Widget(root).size(kBarSize).worldCanvas(kSortingOrder).alpha(1);
    bar->canvas = canvas.get<Canvas>();
    bar->canvas->sortingLayer = SortingLayer::Interface;
    bar->canvas->raycasts = false;
    bar->canvas->setEnabled(false);

    const Widget panel = canvas.group("Panel");
    const Widget background = panel.image("OperatingBarStatic", nullptr, kBarSize);
    // The fill is scaled about its left end.
    const Widget fill = panel.image("OperatingBarDynamic", nullptr, kBarSize).at(Align::Left);
    bar->tr2 = panel.node();
    bar->operatingBarStatic = background.node();
    bar->operatingBarStaticImage = background.get<Image>();
    // Both fields refer to the same fill node, so scaling dTr scales operatingBarDynamic too.
    bar->operatingBarDynamic = bar->dTr = fill.node();
    bar->operatingBarDynamicImage = fill.get<Image>();
    bar->panelEdgesImage = panel.panel("PanelEdges", kBarSize, FrameStyle::Outline).get<Image>();
    const Widget text = panel.label("Text").fill({theme::kGap / 2, 0});
    bar->myText = text.align(Align::Center).fontSize(theme::kSmallTextSize).outlined().bestFit().get<Label>();
    // These colors stay unless onStart finds a reason to repaint.
    paint(*bar, kPlayerColors[0]);
}

const Template kOperatingBarTemplate("OperatingBar", buildOperatingBar);

}  // namespace

void OperatingBar::onCreate() {
    go = tr = node();
}

void OperatingBar::onStart() {
    tr2->setLocalScale({1, 1, 1});
    // Without an agent the number is 0, which passes neither test below and keeps the colors from
    // the builder.
    const int player = agent ? agent->isPlayer : 0;
    // Players 3 and 4 get their own colors only in four-player mode; otherwise they keep row 0.
    // The tests also keep the index in range: only 2, 3 and 4 get through, which read rows 1, 2
    // and 3.
    if (player == 2 || (gc->fourPlayerMode && oneOf(player, {3, 4}))) {
        paint(*this, kPlayerColors[player - 1]);
    }
    canvas->overrideSorting = true;
    canvas->sortingOrder = kSortingOrder;
    if (gc->changeFont) {
        gc->SetFont(myText);
    }
}

}  // namespace gorvanth
