// A player's HUD region: the parts over the playfield that clicks do not pass through. The health bar stands in its
// top corner on the player's side of the screen, with the portrait beside it.
#include "app/bare_interface.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "hud/maingui/hud_layout.h"

namespace gorvanth {

namespace {

using engine::Align;
using engine::Widget;
namespace theme = engine::theme;

constexpr Vec2 kHealthPanel{460, 112};
constexpr Vec2 kFace{84, 84};
constexpr Vec2 kBars{318, 30};
constexpr float kMargin = 24;

/// The portrait's parts, back to front.
constexpr std::string_view kFaceParts[] = {"Head", "Eyes", "FacialHair", "Hair"};

void buildFace(const Widget& area) {
    const Widget face = area.image("HealthBarFace", nullptr, kFace).at(Align::Left, {theme::kGap, 0}).passive();
    face.get<Image>()->frame = engine::FrameStyle::Well;
    for (const std::string_view part : kFaceParts) {
        const Widget image = face.image(std::string(part), nullptr, kFace).passive();
        image.get<Image>()->preserveAspect = false;
    }
    face.node()->add<Canvas>();
}

void buildHealthBar(Ref<Node> barNode) {
    const Widget bar = Widget(barNode).size(kBars + Vec2(0, 40)).at(Align::Right, {-theme::kPadding, 0});
    bar.label("HealthBarText")
        .at(Align::Top, {0, 0})
        .size({kBars.x, 36})
        .fontSize(theme::kTextSize)
        .noWrap()
        .align(Align::Left)
        .outlined();
    const Widget bars = bar.group("Bars").size(kBars).at(Align::Bottom, {0, 0});
    bars.image("Well", nullptr, kBars + Vec2(2 * theme::kLine, 2 * theme::kLine))
        .frame(engine::FrameStyle::Well)
        .passive();
    // Back to front: what was lost, what is being lost, what is left, and the flash of a change.
    for (const char* name : {"HealthBarStatic", "HealthBarDynamic2", "HealthBarDynamic"}) {
        const Widget image = bars.image(name, nullptr, kBars).at(Align::Left).passive();
        image.get<Image>()->preserveAspect = false;
    }
    bars.image("HealthBarFlash", nullptr, kBars).color(Color::white()).alpha(0).passive();
    bar.label("PingText").hidden();
}

void buildHealthArea(const Widget& region, Ref<Node> barNode) {
    const int seat = hudSeatOf(region.node());
    const Align corner = isBottomSeat(seat) ? (isRightSeat(seat) ? Align::BottomRight : Align::BottomLeft)
                                            : (isRightSeat(seat) ? Align::TopRight : Align::TopLeft);
    const Vec2 offset{(isRightSeat(seat) ? -1.0F : 1.0F) * (kMargin + kHealthPanel.x / 2),
                      (isBottomSeat(seat) ? 1.0F : -1.0F) * (kMargin + kHealthPanel.y / 2)};
    const Widget area =
        addPlaced(region, "HealthBarArea", kHealthPanel, corner, offset).frame(engine::FrameStyle::Panel);
    barNode->setParent(area.node(), Keep::Local);
    buildFace(area);
    buildHealthBar(barNode);
}

void buildHudRegion(Ref<Node> root) {
    buildBareNonClickableGUI(root);
    const Widget region = Widget(root).screenCanvas(hud_order::kHud);
    buildHealthArea(region, root->find("HealthBar"));
}

const Template kHudRegion("NonClickableGUI", buildHudRegion);

}  // namespace

}  // namespace gorvanth
