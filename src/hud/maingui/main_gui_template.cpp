// One player's screen-space GUI: the inventory above the toolbar in the bottom corner, the sheets that slide in from
// the sides and from above, the overlays that pop up in the middle, and the parts of the inventory screen that float
// over everything (tooltip, cursor texts, item buttons, the dragged item). The slides and pops move these panels by
// the anchored positions and scales that the animations name, so the anchors below are chosen for those numbers.
#include "app/bare_interface.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widget.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "hud/maingui/hud_layout.h"
#include "hud/widgets/dialogue_box.h"
#include "hud/widgets/dialogue_box_hider.h"
#include "menus/screens/fader.h"
#include "menus/screens/stats_screen.h"

namespace gorvanth {

namespace {

using engine::Align;
using engine::FrameStyle;
using engine::Widget;
namespace theme = engine::theme;

constexpr Vec2 kClockSize{360, 140};
/// The clock's text is drawn at half or three quarters of this.
constexpr float kClockTextSize = 110;

// The inventory's slots stand 80 apart around the content's pivot, from (-128, 110) for four rows of five.
constexpr Vec2 kInventoryContent{420, 320};
constexpr Vec2 kInventoryPivot{178.0F / 420, 170.0F / 320};
constexpr Vec2 kToolbarSize{420, 96};
constexpr float kCornerMargin = 24;
/// The content stands 107.3 below this point when shown and 428 below it when hidden, so the mask's bottom edge,
/// just over the toolbar, hides it fully.
constexpr float kInventoryAnchorHeight = 277.6F;
constexpr Vec2 kInventoryMask{kInventoryContent.x, 330};
constexpr float kContentHiddenY = -428;

constexpr Vec2 kCharacterSheet{620, 860};
constexpr float kCharacterSheetHiddenLeft = -1590;
constexpr float kCharacterSheetHiddenRight = 1180;
constexpr Vec2 kQuestSheet{1500, 900};
constexpr float kQuestSheetHidden = 1150;
constexpr Vec2 kOverlay{900, 560};
constexpr Vec2 kStatsScreen{1100, 820};
constexpr Vec2 kDialogueBox{1400, 250};
constexpr Vec2 kPortrait{200, 200};
constexpr Vec3 kPopHidden{0.75F, 0.75F, 1};

/// The black of the second fader, which flashes over the screen for the giant bombs.
const engine::ClipSet kFader2Clips{
    engine::Clip("FadedIn").alpha({0}),
    engine::Clip("FadedOut").alpha({1}),
    engine::Clip("FadeIn", 1).alpha({1, 0}).eventAtEnd("FadedIn"),
    engine::Clip("FadeOut", 1).alpha({0, 1}).eventAtEnd("FadedOut"),
};

void place(const Widget& part, Vec2 anchor, Vec2 pivot, Vec2 size, Vec2 position) {
    part.rect()->setAnchors(anchor, anchor);
    part.rect()->setPivot(pivot);
    part.rect()->setSize(size);
    part.rect()->setAnchoredPosition(position);
}

/// A nested canvas, switched off, with the group that fades it.
Widget closedCanvas(const Widget& part) {
    part.canvas();
    return makeClosed(part);
}

void dressClock(const Widget& gui) {
    const Widget clock = Widget(gui["Clock"]).size(kClockSize).alpha(1);
    clock.label("ClockText").size(kClockSize).fontSize(kClockTextSize).bold().noWrap().align(Align::Center).outlined();
}

void dressFrameCounter(const Widget& gui) {
    Widget(gui["FPSCounter"]).size({120, 40}).at(Align::TopRight, {-theme::kGap, -theme::kGap}).add<Label>();
    Widget(gui["FPSCounter"]).fontSize(theme::kSmallTextSize).align(Align::Right).outlined();
}

/// The inventory's content slides in its mask, above the toolbar; the slots themselves are the inventory's own.
void buildInventory(const Widget& leftBottom, MainGUI& gui) {
    const Widget inventory = Widget(gui.inventory).fill();
    const Widget mask = inventory.group("Mask").masked();
    mask.node()->setAsFirstSibling();
    place(mask, {0, 0}, {0, 0}, kInventoryMask, {kCornerMargin, kCornerMargin + kToolbarSize.y});
    const Widget content = mask.group("InvContent");
    const float anchorY = kInventoryAnchorHeight / kInventoryMask.y;
    place(content, {kInventoryPivot.x, anchorY}, kInventoryPivot, kInventoryContent, {0, kContentHiddenY});
    closedCanvas(content).frame(FrameStyle::Panel);
    content.panel("PanelEdgesJ", kInventoryContent + Vec2(theme::kGap, theme::kGap), FrameStyle::Outline)
        .passive()
        .hidden();
    content.group("MaskMobileToolTip").hidden();
    nestTemplate(content, "InvContent");
    const Widget mobileMask = inventory.group("Mask Mobile");
    place(mobileMask, {0, 0}, {0, 0}, kInventoryMask, {kCornerMargin, kCornerMargin + kToolbarSize.y});
    gui.invContent = content;
    gui.inventory->setActive(true);
    leftBottom.node()->setAsLastSibling();
}

void buildToolbar(const Widget& leftBottom, MainGUI& gui) {
    const Widget toolbar = leftBottom.panel("Toolbar", kToolbarSize, FrameStyle::Panel).alpha(1);
    place(toolbar, {0, 0}, {kInventoryPivot.x, 0.5F}, kToolbarSize,
          {kCornerMargin + kInventoryPivot.x * kToolbarSize.x, kCornerMargin + kToolbarSize.y / 2});
    toolbar.panel("PanelEdgesJ", kToolbarSize + Vec2(theme::kGap, theme::kGap), FrameStyle::Outline).passive().hidden();
    // The frames over the toolbar go with the inventory as it slides.
    const Widget mask = toolbar.group("Mask").masked();
    place(mask, {0, 1}, {0, 0}, {kToolbarSize.x, kInventoryMask.y}, {0, 0});
    mask.panel("PanelEdges", {kToolbarSize.x, theme::kLine * 2}, FrameStyle::Solid).at(Align::Bottom).passive();
    const Widget edges = mask.panel("PanelEdgesK", kInventoryContent, FrameStyle::Outline).passive();
    place(edges, {kInventoryPivot.x, kInventoryAnchorHeight / kInventoryMask.y}, kInventoryPivot, kInventoryContent,
          {0, kContentHiddenY});
    gui.toolbar = toolbar;
    gui.panelEdgesK = edges;
}

/// Where the tooltip and the cursor texts of the inventory screen move between.
void buildFloatingParts(const Widget& root, const Widget& leftBottom, MainGUI& gui) {
    const Widget under = leftBottom.group("TooltipParentUnder");
    closedCanvas(under.group("Tooltip"));
    const Widget underMask = leftBottom.group("TooltipParentUnderMask").masked();
    underMask.group("TooltipParentUnderMask2");
    root.group("TooltipParentOver");
    for (const char* name : {"Tooltip", "TooltipMobile"}) {
        const Widget tooltip = closedCanvas(root.group(name));
        nestTemplate(tooltip, "Tooltip");
    }
    const Widget holder = root.group("CursorTextHolder");
    InvInterface& screen = *gui.invInterface;
    screen.cursorTextHolder = holder;
    const auto cursorLabel = [&holder](std::string name) {
        const Widget text = closedCanvas(holder.label(std::move(name)).size({600, 40}).outlined().noWrap());
        return text.node();
    };
    screen.cursorText = cursorLabel("CursorText");
    screen.cursorText2 = cursorLabel("CursorText2");
    screen.cursorText3 = cursorLabel("CursorText3");
    screen.cursorText4 = cursorLabel("CursorText4");
    screen.cursorText5 = cursorLabel("CursorText5");
    screen.cursorTextBackground = closedCanvas(holder.panel("CursorTextBackground", {600, 48}, FrameStyle::Panel));
    screen.cursorTextBackground2 = closedCanvas(holder.panel("CursorTextBackground2", {600, 48}, FrameStyle::Panel));
    const Widget buttons = root.group("ItemButtons").hidden();
    nestTemplate(buttons, "ItemButtons");
    const Widget dragged = closedCanvas(root.image("DraggedItemIcon", nullptr, {72, 72}).passive());
    dragged.label("Count").size({72, 30}).at(Align::BottomRight).fontSize(theme::kSmallTextSize).outlined();
    // It shows while an item is being dragged.
    dragged.hidden();
    root.image("InvBackground", nullptr, {}).fill().color(theme::kBackdrop).passive().hidden();
    root.group("UIAnimNest");
}

/// The sheets slide: the character sheet in from its player's side, the quest sheet down from above.
void buildSheets(const Widget& root, const Widget& safe, MainGUI& gui) {
    const int seat = hudSeatOf(root.node());
    gui.characterSheet->setParent(safe.node(), engine::Keep::Local);
    const Widget sheet = Widget(gui.characterSheet);
    const bool right = isRightSeat(seat);
    place(sheet, {0.5F, 0.5F}, {0, 0.5F}, kCharacterSheet,
          {right ? kCharacterSheetHiddenRight : kCharacterSheetHiddenLeft, 0});
    closedCanvas(sheet).frame(FrameStyle::Window);
    gui.characterSheet->setActive(true);

    const Widget quests = Widget(gui.questSheet);
    place(quests, {0.5F, 0.5F}, {0.5F, 0.5F}, kQuestSheet, {0, kQuestSheetHidden});
    closedCanvas(quests).frame(FrameStyle::Window);
    gui.questSheet->setActive(true);
}

/// The overlays pop: they grow from three quarters and fade in.
void buildPopPanel(const Ref<Node>& panel, Vec2 size, FrameStyle style = FrameStyle::Window) {
    if (!panel) {
        return;
    }
    const Widget part = Widget(panel).size(size);
    closedCanvas(part).frame(style);
    panel->setLocalScale(kPopHidden);
    panel->setActive(true);
}

void buildOverlays(const Widget& root, const Widget& safe, MainGUI& gui) {
    gui.bigImage->setParent(safe.node(), engine::Keep::Local);
    gui.setSeed->setParent(safe.node(), engine::Keep::Local);
    gui.statsScreen->setParent(safe.node(), engine::Keep::Local);
    buildPopPanel(gui.bigImage, kOverlay);
    buildPopPanel(gui.setSeed, kOverlay);
    buildPopPanel(gui.bigMessage, kOverlay);
    buildPopPanel(gui.statsScreen, kStatsScreen);
    buildPopPanel(gui.arcadeGUI, kOverlay, FrameStyle::None);
    buildPopPanel(gui.creditsList, {1200, 1000}, FrameStyle::None);
    buildPopPanel(gui.scrollingMenu, {900, 900});
    buildPopPanel(gui.scrollingMenuPersonal, {900, 900});
    closedCanvas(root.group("DialogueBox2"));
    const Widget skip =
        root.label("SkipCutscene").size({500, 50}).at(Align::BottomRight, {-kCornerMargin, kCornerMargin});
    skip.align(Align::Right).outlined().dim().hidden();
}

/// Player 1's panels hold the stats screens of the others as well.
void buildOtherStatsScreens(const Widget& root) {
    if (root.node()->name != "MainGUI") {
        return;
    }
    for (const char* name : {"StatsScreen2", "StatsScreen3", "StatsScreen4"}) {
        const Ref<Node> screen = root.node()->addChild(name);
        screen->add<StatsScreen>();
        buildPopPanel(screen, kStatsScreen);
    }
}

void buildPortrait(const Widget& slot) {
    const Widget portrait = slot.group("SlotAgent");
    const auto part = [](const Widget& parent, std::string name) {
        parent.image(std::move(name), nullptr, kPortrait).passive().get<Image>()->preserveAspect = true;
    };
    const Widget legs = portrait.group("Legs");
    part(legs, "Leg1");
    part(legs, "Leg2");
    part(portrait, "Body");
    const Widget arms = portrait.group("Arms");
    part(arms, "Arm1");
    part(arms, "Arm2");
    const Widget head = portrait.group("Head");
    for (const char* name : {"Head", "Eyes", "Hair", "FacialHair", "HeadPiece"}) {
        part(head, name);
    }
}

/// A line typed out beside the speaker, at the bottom of the screen.
void buildDialogueBox(const Ref<Node>& node, Ref<MainGUI> gui) {
    const Widget box = Widget(node);
    place(box, {0.5F, 0}, {0.5F, 0}, kDialogueBox, {0, kCornerMargin});
    closedCanvas(box).frame(FrameStyle::Window);
    const Widget slot =
        box.panel("BigSlot", {kPortrait.x + theme::kPadding, kDialogueBox.y - 2 * theme::kGap}, FrameStyle::Well);
    slot.at(Align::Left, {theme::kGap, 0});
    buildPortrait(slot);
    slot.label("Text").dock(Align::Bottom, 36).align(Align::Center).fontSize(theme::kSmallTextSize).bold();
    const float textLeft = kPortrait.x + theme::kPadding + 2 * theme::kGap;
    box.label("Text").fill({textLeft, theme::kPadding, theme::kPadding, theme::kPadding + 30});
    box.label("TextFull").fill({theme::kPadding, theme::kPadding, theme::kPadding, theme::kPadding + 30});
    const Widget hint = box.group("InstructionText");
    hint.label("InstructionText1").size({600, 30}).at(Align::BottomRight, {-theme::kPadding, theme::kGap}).dim();
    hint.image("InstructionTextImage1", nullptr, {30, 30}).at(Align::BottomRight, {-theme::kGap, theme::kGap});
    const Ref<DialogueBoxHider> hider = node->add<DialogueBoxHider>();
    hider->_main_gui = gui;
    hider->_dialogue_box = node->get<gorvanth::DialogueBox>();
    hider->_pos_normal = {0, kCornerMargin};
    hider->_pos_hide = {0, -kDialogueBox.y - kCornerMargin};
    hider->_pos_Tutorial = {0, kCornerMargin};
    node->setLocalScale(kPopHidden);
    node->setActive(true);
}

/// The second fader, the curtains over which a floor is left, and the place of the quest banners.
void buildScreenCovers(const Widget& root) {
    const Widget fader2 = root.group("Fader2").alpha(0);
    fader2.canvas(hud_order::kFader);
    fader2.frame(FrameStyle::None).color(Color(0, 0, 0, 1)).passive();
    fader2.node()->add<Fader>();
    const Ref<Animator> animator = fader2.node()->add<Animator>();
    animator->setClips(kFader2Clips);
    animator->unscaledTime = true;
    root.group("Curtains").alpha(1);
}

void buildMainGUI(Ref<Node> root) {
    buildBareMainGUI(root);
    MainGUI& gui = *root->get<MainGUI>();
    const Widget screen = Widget(root).screenCanvas(hud_order::kPanels);
    const Widget safe = Widget(gui.safArea).fill();
    const Widget leftBottom = Widget(gui.safLeftBottom).fill();
    buildInventory(leftBottom, gui);
    buildToolbar(leftBottom, gui);
    buildSheets(screen, safe, gui);
    buildOverlays(screen, safe, gui);
    buildOtherStatsScreens(screen);
    buildDialogueBox(gui.dialogueBoxOld, root->get<MainGUI>());
    buildDialogueBox(gui.dialogueBoxMobile, root->get<MainGUI>());
    buildScreenCovers(screen);
    buildFloatingParts(screen, leftBottom, gui);
    dressClock(screen);
    dressFrameCounter(screen);
}

const Template kMainGUI("MainGUI", buildMainGUI);

}  // namespace

}  // namespace gorvanth
