// A player's HUD region: the parts over the playfield that clicks do not pass through. The health bar stands in its
// top corner on the player's side of the screen, with the portrait beside it.
#include "agents/agent.h"
#include "app/bare_interface.h"
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widget.h"
#include "engine/ui/widgets/button.h"
#include "hud/main_gui.h"
#include "hud/maingui/hud_layout.h"
#include "hud/widgets/minimap.h"
#include "hud/widgets/skill_bar.h"
#include "input/touch/mobile_controller_manager.h"
#include "menus/widgets/nugget_slot.h"

namespace gorvanth {

namespace {

using engine::Align;
using engine::Widget;
namespace theme = engine::theme;

constexpr Vec2 kHealthPanel{460, 112};
constexpr Vec2 kFace{84, 84};
/// The portrait's parts are drawn at a hundred canvas units to the world unit, as its hair and head piece are sized:
/// a head's picture of 16 pixels is 64 units a side.
constexpr Vec2 kFacePart{64, 64};
constexpr Vec2 kBars{318, 30};
constexpr float kMargin = 24;
constexpr Vec2 kSkillPanel{460, 76};
constexpr Vec2 kSkillBars{318, 14};
constexpr Vec2 kLevelBadge{84, 56};
constexpr Vec2 kSkillCaption{420, 60};
constexpr Vec2 kNuggetSlot{200, 60};
constexpr Vec2 kNuggetSlotFromCorner{-30, -24};

/// The caption of points just earned rises from the bar and fades; its end hands the queue on.
const engine::ClipSet kCaptionClips{
    engine::Clip("SkillPoints", 1.6F)
        .on("Text")
        .y({{0, 0}, {0.25F, 18}, {1.6F, 34}})
        .alpha({{0, 1}, {1.2F, 1}, {1.6F, 0}})
        .eventAtEnd("EndText"),
    engine::Clip("SkillPoints2", 1.6F)
        .on("Text")
        .y({{0, 0}, {0.25F, 18}, {1.6F, 34}})
        .alpha({{0, 1}, {1.2F, 1}, {1.6F, 0}})
        .eventAtEnd("EndText"),
};

/// The portrait's parts, back to front.
constexpr std::string_view kFaceParts[] = {"Head", "Eyes", "FacialHair", "Hair", "HeadPiece"};

/// The empty picture that the bars and the portrait's parts hold until their player's own pictures come. With no sprite
/// at all an image fills its place with its plain colour, and the panels are seen before those pictures: the menus that
/// close for a game joined or hosted from the title show the HUD of a player who is not there yet, and a floor draws
/// the portrait from its player's looks only once it has loaded, while its fade-in already shows the HUD.
const Sprite* noPictureYet() {
    return Sprites::get("Gui", "Clear");
}

void buildFace(const Widget& area) {
    const Widget face = area.image("HealthBarFace", nullptr, kFace).at(Align::Left, {theme::kGap, 0}).passive();
    face.get<Image>()->frame = engine::FrameStyle::Well;
    for (const std::string_view part : kFaceParts) {
        const Widget image = face.image(std::string(part), noPictureYet(), kFacePart).passive();
        image.get<Image>()->preserveAspect = false;
        // Its parts, of different sizes, share one grid of the art's pixels, which snapping each would break.
        image.get<Image>()->snapToPixels = false;
    }
    face.node()->add<Canvas>();
}

/// The bar rests at this scale: the camera's layouts give it back whenever the view changes, so it is built at it, with
/// its parts that much larger, and stands as wide as the experience bar below it in every layout.
constexpr float kHealthBarRestScale = 0.9F;

void buildHealthBar(Ref<Node> barNode) {
    const float inner = 1 / kHealthBarRestScale;
    const Vec2 bars = kBars * inner;
    barNode->setLocalScale({kHealthBarRestScale, kHealthBarRestScale, 1});
    const Widget bar = Widget(barNode).size({bars.x, bars.y + 40 * inner}).at(Align::Right, {-theme::kPadding, 0});
    bar.label("HealthBarText")
        .at(Align::Top, {0, 0})
        .size({bars.x, 36 * inner})
        .fontSize(theme::kTextSize * inner)
        .noWrap()
        .align(Align::Left)
        .outlined();
    const Widget group = bar.group("Bars").size(bars).at(Align::Bottom, {0, 0});
    group.image("Well", nullptr, bars + Vec2(2 * theme::kLine, 2 * theme::kLine) * inner)
        .frame(engine::FrameStyle::Well)
        .passive();
    // Back to front: what was lost, what is being lost, what is left, and the flash of a change.
    for (const char* name : {"HealthBarStatic", "HealthBarDynamic2", "HealthBarDynamic"}) {
        const Widget image = group.image(name, noPictureYet(), bars).at(Align::Left).passive();
        image.get<Image>()->preserveAspect = false;
    }
    group.image("HealthBarFlash", nullptr, bars).color(Color::white()).alpha(0).passive();
    bar.label("PingText").hidden();
}

/// The corner of the seat's side, and a panel's centre so far down from it (up, for the bottom seats).
Widget addCornerPanel(const Widget& region, std::string name, Vec2 size, float below) {
    const int seat = hudSeatOf(region.node());
    const Align corner = isBottomSeat(seat) ? (isRightSeat(seat) ? Align::BottomRight : Align::BottomLeft)
                                            : (isRightSeat(seat) ? Align::TopRight : Align::TopLeft);
    const Vec2 offset{(isRightSeat(seat) ? -1.0F : 1.0F) * (kMargin + size.x / 2),
                      (isBottomSeat(seat) ? 1.0F : -1.0F) * (kMargin + below + size.y / 2)};
    return addPlaced(region, std::move(name), size, corner, offset).frame(engine::FrameStyle::Panel);
}

void buildSkillArea(const Widget& region, Ref<Node> barNode) {
    const Widget area = addCornerPanel(region, "SkillBarArea", kSkillPanel, kHealthPanel.y + theme::kGap);
    barNode->setParent(area.node(), Keep::Local);
    area.label("SkillBarLevelNum")
        .frame(engine::FrameStyle::Well)
        .size(kLevelBadge)
        .at(Align::Left, {theme::kGap, 0})
        .fontSize(theme::kHeadingSize)
        .bold()
        .align(Align::Center)
        .color(theme::kAccent);
    const Widget bar = Widget(barNode).size(kSkillBars + Vec2(0, 40)).at(Align::Right, {-theme::kPadding, 0});
    bar.label("SkillBarText")
        .at(Align::Top)
        .size({kSkillBars.x, 30})
        .fontSize(theme::kSmallTextSize)
        .noWrap()
        .align(Align::Left)
        .outlined();
    const Widget bars = bar.group("Bars").size(kSkillBars).at(Align::Bottom, {0, 4});
    for (const char* name : {"SkillBarStatic", "SkillBarDynamic"}) {
        bars.image(name, noPictureYet(), kSkillBars).at(Align::Left).passive().get<Image>()->preserveAspect = false;
    }
    // The caption stands beside the panel, a gap away from it, toward the middle of the screen: right of a left
    // seat's panel and left of a right seat's, whose caption the bar aligns to the right.
    const bool right = isRightSeat(hudSeatOf(region.node()));
    const float besidePanel = kSkillCaption.x + theme::kGap;
    const float barInset = kSkillPanel.x - theme::kPadding - kSkillBars.x;
    const Widget holder = bar.group("SkillBarDynamicTextHolder").size(kSkillCaption);
    // The floor's awards are earned as its statistics panel opens, and that panel stands over this place: the caption
    // is drawn in front of the panels, and lets the pointer through to them.
    holder.canvas(hud_order::kOverPanels).node()->get<Canvas>()->raycasts = false;
    if (right) {
        holder.at(Align::Left, {-(barInset + besidePanel), 0});
    } else {
        holder.at(Align::Right, {theme::kPadding + besidePanel, 0});
    }
    const Widget caption = holder.group("SkillBarDynamicText");
    caption.label("Text").fill().fontSize(theme::kTextSize).bold().noWrap().align(Align::TopLeft).outlined();
    caption.node()->add<Animator>()->setClips(kCaptionClips);
    caption.node()->add<SkillBarDynamicText>();
}

/// The phone has no key for the character sheet, and a network game's player list comes with the sheet: a finger on
/// the player's own health panel, portrait and all, opens it and closes it again. A player who is out of a network
/// game's floor (dead or a ghost) gets it from the touch controls' button for that, since the sheet's own toggle
/// refuses such a player.
void toggleCharacterSheetFromPanel() {
    if (!gc || !gc->mainGUI) {
        return;
    }
    const Ref<Agent> player = gc->playerAgent;
    const Ref<MobileControllerManager> touch = MobileControllerManager::Instance();
    if (gc->multiplayerMode && touch && player && (player->dead() || player->ghost)) {
        touch->ServerCharacterSheet();
        return;
    }
    gc->mainGUI->ToggleFromButton("CharacterSheet");
}

void buildHealthArea(const Widget& region, Ref<Node> barNode) {
    const Widget area = addCornerPanel(region, "HealthBarArea", kHealthPanel, 0);
    barNode->setParent(area.node(), Keep::Local);
    buildFace(area);
    buildHealthBar(barNode);
    // The touch player is player 1; the others on a phone play with pads and have their keys for it.
    if (buildingForPhone() && hudSeatOf(region.node()) == 1) {
        area.add<engine::PointerSignals>()->onClick.add(toggleCharacterSheetFromPanel);
    }
}

/// The lists of effects and traits hang from the seat's top corner, below the skill panel; their lines are 600 wide
/// and placed by their middles, so the holder of a left seat's lines stands half a line to the right. Effects run
/// down from under the panel. Traits stack upward from their first line, so a top seat's trait list hangs lower, with
/// that line just over the toolbar, and not in the middle of the screen's side.
void placeEffectLists(const Widget& region) {
    const int seat = hudSeatOf(region.node());
    const bool right = isRightSeat(seat);
    const float screenWidth = engine::kReferenceCanvasSize.x;
    const float screenHeight = engine::kReferenceCanvasSize.y;
    // A right seat's lines end this far right of the list's own place: the holder's shift, a line's rest x and half
    // its width.
    constexpr float kRightReach = 60 + 30 + 300;
    constexpr float kListX = 107;
    // How much lower than the effects a top seat's traits hang.
    constexpr float kTraitsLower = 233;
    const float anchorX = right ? (screenWidth - kMargin - kRightReach - kListX) / screenWidth : 0.0F;
    if (const Ref<Node> safeArea = region.node()->find("SafeArea")) {
        Widget(safeArea).fill();
    }
    for (const char* name : {"StatusEffectDisplay", "TraitDisplay"}) {
        const Ref<Node> display = findBelow(region.node(), name);
        if (!display) {
            continue;
        }
        const bool traits = std::string_view(name) == "TraitDisplay";
        const float topAnchorY = traits ? 1.0F - kTraitsLower / screenHeight : 1.0F;
        const float anchorY = isBottomSeat(seat) ? 0.5F : topAnchorY;
        const Widget list = Widget(display).size({600, 40});
        list.rect()->setAnchors({anchorX, anchorY}, {anchorX, anchorY});
        if (!display->find("Mask")) {
            display->addChild("Mask", {right ? 0.0F : 300.0F, 0, 0});
        }
    }
}

/// The small map stands in the top corner away from the player's panels, shut until it is asked for.
void placeMinimap(const Widget& region) {
    const Ref<Node> node = region.node()->find("Minimap");
    if (!node) {
        return;
    }
    const int seat = hudSeatOf(region.node());
    const Align corner = isRightSeat(seat) ? Align::TopLeft : Align::TopRight;
    const Vec2 side = node->find("MinimapImage")->get<RectNode>()->size();
    const Vec2 size = side + Vec2(2 * theme::kGap, 2 * theme::kGap);
    const Widget map = Widget(node).size(size);
    map.at(corner, {(isRightSeat(seat) ? 1.0F : -1.0F) * kMargin, -kMargin});
    // The map's other places (a quarter's middle, the mirror of this one) are of its middle, so it turns on that.
    const Vec2 inward{(isRightSeat(seat) ? 1.0F : -1.0F) * size.x / 2, -size.y / 2};
    map.rect()->setPivot({0.5F, 0.5F});
    map.rect()->setAnchoredPosition(map.rect()->anchoredPosition() + inward);
    map.canvas();
    makeClosed(map).frame(engine::FrameStyle::Well);
    if (const Ref<Minimap> minimap = node->get<Minimap>()) {
        minimap->canvas = node->get<Canvas>();
    }
    // On the phone the missions sheet is the big map, and a finger on the small map opens it, as the tutorial's
    // lesson on it says; the mission lines open it too, but that lesson's line stands over them.
    if (buildingForPhone() && seat == 1) {
        map.add<engine::PointerSignals>()->onClick.add([] {
            if (gc && gc->mainGUI) {
                gc->mainGUI->ToggleFromButton("QuestSheet");
            }
        });
    }
}

/// Each player's money counter and weapon slot stand beside that player's own health panel, toward the middle, so
/// that none floats over the street and no two share a place. The display puts the strip at (870, 588) of a 1280 by
/// 720 screen when the floor starts, and in four-player mode 48 toward the seat's own edge, so their places are given
/// from there.
void placeBuffStrip(const Widget& region) {
    const Ref<Node> strip = region.node()->find("BuffDisplay");
    const int seat = hudSeatOf(region.node());
    if (!strip) {
        return;
    }
    const Vec2 screen = engine::kReferenceCanvasSize;
    const Vec2 stripPlace{(870.0F / 1280 - 0.5F) * screen.x, (0.5F - 588.0F / 720) * screen.y};
    constexpr float kFourPlayerShift = 48;
    // The counter's coin hangs to the left of its place; a right seat leaves room for five digits.
    constexpr float kCoinReach = 36 + theme::kGap;
    constexpr float kDigitsWidth = 90;
    constexpr float kWeaponSlotWidth = 72;
    // The top seats' counters keep within their panel's height with or without the four-player shift.
    constexpr float kTopRowDrop = 24;
    const float panelInside = screen.x / 2 - kMargin - kHealthPanel.x - kMargin;
    const float x = isRightSeat(seat) ? panelInside - kDigitsWidth : -panelInside + kCoinReach;
    const float rowFromEdge = screen.y / 2 - kMargin - kHealthPanel.y / 2;
    const float y = isBottomSeat(seat) ? -rowFromEdge + kFourPlayerShift : rowFromEdge - kTopRowDrop;
    const Vec2 counter = Vec2(x, y) - stripPlace;
    if (const Ref<Node> money = strip->find("MoneySlot")) {
        money->setLocalPosition({counter.x, counter.y, 0});
    }
    if (const Ref<Node> weapon = strip->find("WeaponSlot")) {
        const float beside =
            isRightSeat(seat) ? -kCoinReach - kWeaponSlotWidth / 2 : kDigitsWidth + kWeaponSlotWidth / 2;
        weapon->setLocalPosition({counter.x + beside, counter.y, 0});
    }
}

/// Player 1's HUD holds the spot that the small map moves under with several local players. It covers the whole
/// region, so the map keeps its place on the move and the map's own places still count from the screen's middle.
void buildCoopMinimapSpot(const Widget& region) {
    if (hudSeatOf(region.node()) == 1) {
        Widget(region.node()->addChild("CoopMinimapSpot")).fill();
    }
}

void buildHudRegion(Ref<Node> root) {
    buildBareNonClickableGUI(root);
    const Widget region = Widget(root).screenCanvas(hud_order::kHud);
    buildHealthArea(region, root->find("HealthBar"));
    buildSkillArea(region, root->find("SkillBar"));
    placeEffectLists(region);
    placeMinimap(region);
    placeBuffStrip(region);
    buildCoopMinimapSpot(region);
}

const Template kHudRegion("NonClickableGUI", buildHudRegion);

/// The home base keeps the HUD's regions out of sight and shows in their place the player's nuggets, which its
/// rewards and mutators cost, at the top right of the screen where the pause menu shows them too. A root of its own,
/// it shows while the regions do not.
void buildNuggetDisplay(Ref<Node> root) {
    buildBareNuggetDisplay(root);
    const Widget display = Widget(root).screenCanvas(hud_order::kHud);
    root->add<CanvasGroup>();
    display.safeArea()
        .group("NuggetSlot")
        .size(kNuggetSlot)
        .at(Align::TopRight, kNuggetSlotFromCorner)
        .add<NuggetSlot>();
}

const Template kNuggetDisplay("NuggetDisplay", buildNuggetDisplay);

}  // namespace

}  // namespace gorvanth
