// The look of the inventory screen: the grid's panel, the toolbar, the tooltips, the cursor texts, the carried item,
// the four item buttons and the selection frames. The code places the slots; this builds what they stand in.
#include <algorithm>
#include <array>
#include <tuple>

#include "core/layers.h"
#include "engine/animation/animator.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widget.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/selectable.h"
#include "hud/inventory/inv_interface.h"
#include "hud/inventory/inv_slot.h"
#include "hud/main_gui.h"
#include "hud/world_space_gui.h"
#include "input/interface_target.h"
#include "input/touch/mobile_input_widgets.h"
#include "menus/characters/character_figure.h"

namespace gorvanth {
namespace {

using engine::Align;
using engine::FrameStyle;
using engine::Widget;
namespace theme = engine::theme;

constexpr Vec2 kSlotSize{72, 72};
constexpr Vec2 kIconSize{56, 56};
/// A figure of a character is about a hundred units high with its hat; so it fits a slot.
constexpr float kSlotFigureScale = 0.63F;
/// The grid's frame: five slots of 80 across and up to five rows, with a margin.
constexpr Vec2 kGridPanelSize{440, 440};
constexpr Vec2 kGridPanelCentre{32, -10};
constexpr Vec2 kTooltipSize{620, 300};
constexpr Vec2 kTooltipMobileSize{560, 310};
/// From 8 below the tooltip's top edge to 50, and from 50 to 132; the first hint stands just below that.
constexpr float kTooltipTitleHeight = 42;
constexpr float kTooltipDescriptionHeight = 82;
/// The hint rows stand this far apart; a button icon or the phone's item picture is a square beside one of them.
constexpr float kHintPitch = 30;
constexpr float kTooltipIconSize = 28;
/// The phone's item picture beside the last row, larger than a button icon, so that the item can be made out.
constexpr float kTooltipPictureSize = 44;
/// From the panel's upper left corner: the phone's tooltip box stands on the grid's frame, over the hints above it,
/// and so leaves free the place right of the bag where the view puts the player.
constexpr Vec2 kPhoneTooltipPlace{52, -193};
/// Below the visible area, where the tooltip placement also puts the world-space tooltip when it is not in use.
constexpr float kWorldTooltipAway = -1044;
/// Over the container views that it stands beside.
constexpr int kWorldTooltipSortingOrder = 3;
/// An item carried on the pointer is drawn over the bag and the toolbar it is carried across, and under the fades.
constexpr int kCarriedItemSortingOrder = 5;
constexpr Vec2 kInventoryPlace{300, 440};
constexpr Vec2 kViewFrameSize{300, 120};
/// A person's five slots stand 80 apart from -200, 72 wide, with a margin of 16 on each side.
constexpr float kNPCFrameCentreX = -40;
constexpr float kNPCFrameWidth = 4 * 80 + 72 + 2 * 16;
constexpr Vec2 kToolbarPlace{300, 60};
constexpr Vec2 kItemButtonSize{220, 48};
/// A cursor text's lines stand so far apart on the plate; the longest text has four lines.
constexpr float kCursorLinePitch = 44;
constexpr Vec2 kCursorTextSize{1600, 8 * kCursorLinePitch + 40};

/// Its middle stands so far from the bottom left corner of its parent, which is where the slots are counted from.
Widget placedAtCorner(Ref<Node> node, Vec2 size, Vec2 place) {
    const Widget placed(node);
    placed.rect()->setAnchors({0, 0}, {0, 0});
    placed.rect()->setPivot({0.5F, 0.5F});
    placed.rect()->setSize(size);
    placed.rect()->setAnchoredPosition(place);
    return placed;
}

/// A canvas of its own under the GUI's, so that a part shows and hides by it.
Ref<Canvas> nestedCanvas(Ref<Node> node, bool enabled) {
    const Ref<Canvas> canvas = node->getOrAdd<Canvas>();
    canvas->setEnabled(enabled);
    return canvas;
}

/// A row of a tooltip of that width, inside its padding.
Widget textRow(const Widget& parent, std::string name, float size, Vec2 at, float tooltipWidth) {
    const Widget row = parent.label(std::move(name)).size({tooltipWidth - 2 * theme::kPadding, size * 1.6F});
    row.rect()->setAnchoredPosition(at);
    row.fontSize(size).passive();
    return row;
}

/// Child 0 is its frame; rows 0 to 5 are children 1 to 6; then the four button icons. The last icon is a square of
/// `lastIconSize`, since the phone shows the item's own picture there.
void buildTooltip(const Widget& parent, std::string name, Vec2 size, float lastIconSize = kTooltipIconSize) {
    const Widget tip = parent.group(std::move(name));
    // Of its own size wherever it is hung: stretched over its parent it would grow with the screen and carry its rows,
    // which stand round its middle, away from the pointer.
    tip.rect()->setAnchors({0.5F, 0.5F}, {0.5F, 0.5F});
    tip.size(size);
    tip.rect()->setPivot({0, 1});
    nestedCanvas(tip.node(), false);
    tip.image("TooltipFrame", nullptr, size).frame(FrameStyle::Panel).passive().get<Image>()->preserveAspect = false;
    const float left = -size.x / 2 + theme::kPadding;
    textRow(tip, "TooltipTitle", theme::kHeadingSize, {0, size.y / 2 - 29}, size.x)
        .size({size.x - 2 * theme::kPadding, kTooltipTitleHeight})
        .bold()
        .color(theme::kAccent);
    // The description and the item's stat lines below it fill the room down to the first hint, so that a few lines
    // keep the hints' size before they shrink to fit.
    textRow(tip, "TooltipDescription", theme::kSmallTextSize, {0, size.y / 2 - 91}, size.x)
        .size({size.x - 2 * theme::kPadding, kTooltipDescriptionHeight})
        .bestFit();
    const auto hintHeight = [&](int hint) { return -size.y / 2 + 28 + static_cast<float>(5 - hint) * kHintPitch; };
    // The hint rows leave room at their left for the icons; each icon stands beside the row it belongs to, the first
    // beside the second row.
    const float indent = std::max(kTooltipIconSize, lastIconSize) + 8;
    for (int hint = 2; hint <= 5; ++hint) {
        textRow(tip, "TooltipHint" + std::to_string(hint), theme::kSmallTextSize, {indent / 2, hintHeight(hint)},
                size.x - indent)
            .dim();
    }
    const std::array icons{"ItemActionImage", "ItemActionImage2", "ItemActionImage3", "ItemActionImage4"};
    for (int index = 0; index < 4; ++index) {
        const float side = index == 3 ? lastIconSize : kTooltipIconSize;
        const Widget image = tip.image(icons[index], nullptr, {side, side}).passive();
        image.rect()->setAnchoredPosition({left + side / 2, hintHeight(index + 2)});
        nestedCanvas(image.node(), false);
    }
}

/// The phone's tooltip: the pad's glyphs leave its second icon, beside "Put on toolbar", to it, and a touch player
/// puts an item on the toolbar with a finger, so it shows the tap.
void buildPhoneTooltip(const Widget& parent) {
    buildTooltip(parent, "TooltipMobile", kTooltipMobileSize, kTooltipPictureSize);
    parent.node()->find("TooltipMobile/ItemActionImage2")->get<Image>()->sprite =
        engine::Sprites::get("Touch", "PromptMTouch");
}

/// The phone's tooltip takes a finger that drags an item over it: let go there, the item stays and the bag is sorted.
/// The pad lies over the tooltip's rows, which take no finger, and comes after them, where the rows are looked up by
/// their places.
void buildTooltipPad(Ref<Node> tooltip) {
    const Widget pad = Widget(tooltip).group("TooltipPad").fill();
    pad.add<Image>()->color = Color::clear();
    tooltip->add<MobileTooltipPad>();
}

void buildCursorTexts(const Widget& gui) {
    const Widget holder = gui.group("CursorTextHolder").size({0, 0});
    holder.node()->setAsFirstSibling();
    nestedCanvas(holder.node(), true)->overrideSorting = true;
    for (const char* plate : {"CursorTextBackground", "CursorTextBackground2"}) {
        const Widget back = holder.image(plate, nullptr, {200, 54}).frame(FrameStyle::Panel).passive();
        back.rect()->setPivot({0, 1});
        back.get<Image>()->color = theme::kPanel.withAlpha(0.9F);
        nestedCanvas(back.node(), false);
    }
    // The plate is sized from the lines' widths times a half and grows by a line's pitch for each line, so the lines
    // are drawn at half their size, hang from their top, and keep that pitch whatever the font's own spacing.
    const float fontSize = 2 * theme::kTextSize;
    for (const char* line : {"CursorText", "CursorText2", "CursorText3", "CursorText4", "CursorText5"}) {
        const Widget text = holder.label(line)
                                .size({kCursorTextSize.x, kCursorTextSize.y})
                                .fontSize(fontSize)
                                .noWrap()
                                .align(Align::TopLeft)
                                .outlined()
                                .passive();
        text.get<Label>()->lineSpacing = 2 * kCursorLinePitch / (fontSize * engine::Font::kLineHeight);
        text.rect()->setPivot({0, 1});
        text.node()->setLocalScale({0.5F, 0.5F, 1});
        nestedCanvas(text.node(), false);
    }
    // What an aimed item does stands a line above the others, on the second plate, which the update puts there.
    holder.node()->find("CursorText3")->setLocalPosition({0, kCursorLinePitch, 0});
}

void buildItemButtons(const Widget& gui) {
    const Widget bubble = gui.group("ItemButtons").size({kItemButtonSize.x + 24, 4 * kItemButtonSize.y + 36});
    bubble.image("ItemButtonsBack", nullptr, bubble.rect()->size()).frame(FrameStyle::Panel).passive();
    for (int number = 1; number <= 4; ++number) {
        const Widget button = bubble.button("ItemButton" + std::to_string(number), "");
        button.size(kItemButtonSize)
            .rect()
            ->setAnchoredPosition({0, (2.5F - static_cast<float>(number)) * (kItemButtonSize.y + 6)});
        button.node()->childAt(0)->setAsFirstSibling();
    }
    bubble.node()->setActive(false);
}

void buildCarriedItem(const Widget& gui) {
    const Widget icon = gui.image("DraggedItemIcon", nullptr, kIconSize).passive();
    icon.label("DraggedItemText").size({120, 30}).fontSize(theme::kSmallTextSize).passive();
    const Ref<Canvas> canvas = nestedCanvas(icon.node(), true);
    canvas->overrideSorting = true;
    canvas->sortingOrder = kCarriedItemSortingOrder;
    icon.node()->setActive(false);
    const Widget back = gui.image("InvBackground", nullptr, {0, 0}).passive();
    back.rect()->setAnchors({0, 0}, {1, 1});
    back.get<Image>()->color = Color::clear();
    back.node()->setActive(false);
}

/// Each player's selection box pulses in that player's colour, the edges of that player's panels on character select,
/// so that boxes on one grid tell whose they are.
Clip selectionPulse(std::string name, Color color) {
    return Clip(std::move(name), 0.9F)
        .loop()
        .smooth()
        .color({color, color.withAlpha(0.55F), color})
        .scale({1, 1.06F, 1});
}

const ClipSet kSelectionBoxClips{
    selectionPulse("SelectionBoxP1", Color::bytes(0, 181, 255)),
    selectionPulse("SelectionBoxP2", Color::bytes(0, 189, 9)),
    selectionPulse("SelectionBoxP3", Color::bytes(255, 0, 111)),
    selectionPulse("SelectionBoxP4", Color::bytes(255, 195, 0)),
};

void buildSelectionBoxes(const Widget& gui) {
    for (const char* box :
         {"SelectionBox", "SelectionBox2", "SelectionBox3", "SelectionBox4", "SelectionBoxCharSelect"}) {
        const Widget frame =
            gui.image(box, nullptr, InvInterface::kSelectionBoxSize).frame(FrameStyle::Outline).passive();
        frame.get<Image>()->color = theme::kAccent;
        nestedCanvas(frame.node(), false);
        frame.node()->add<Animator>()->setClips(kSelectionBoxClips);
    }
    // The map's cursor stands in an area of its own that is kept on the middle of the big map, since a finger moves
    // it only within reach of that middle.
    gui.group("InterfaceTargetArea").size({0, 0}).group("InterfaceTarget").size({0, 0}).node()->add<InterfaceTarget>();
}

/// The inventory's grid stands in "Mask"/"InvContent", which has the canvas that opens and closes it.
void buildGridPanel(MainGUI& gui) {
    gui.inventory->setActive(true);
    const Widget panel = placedAtCorner(gui.inventory, kGridPanelSize, kInventoryPlace);
    // The mask has the panel's size of its own rather than filling it, so that it keeps that size when the phone
    // moves its anchors onto the panel's corner.
    const Widget mask = panel.group("Mask");
    mask.rect()->setAnchors({0.5F, 0.5F}, {0.5F, 0.5F});
    mask.rect()->setSize(kGridPanelSize);
    mask.node()->setAsFirstSibling();
    const Widget content = mask.group("InvContent");
    content.node()->setAsFirstSibling();
    nestedCanvas(content.node(), false);
    const Widget frame = content.image("PanelEdgesJ", nullptr, kGridPanelSize).frame(FrameStyle::Window).passive();
    frame.rect()->setAnchoredPosition(kGridPanelCentre);
    const Widget instructions = content.group("InstructionText").size({kGridPanelSize.x, 60});
    // Above the grid: below it the toolbar would cover them.
    instructions.rect()->setAnchoredPosition({kGridPanelCentre.x, kGridPanelCentre.y + kGridPanelSize.y / 2 + 40});
    for (int line = 1; line <= 4; ++line) {
        const Widget text = instructions.label("InstructionText" + std::to_string(line))
                                .size({kGridPanelSize.x, 28})
                                .fontSize(theme::kSmallTextSize)
                                .outlined()
                                .passive();
        const float y = 30 - 28 * static_cast<float>(line - 1);
        text.rect()->setAnchoredPosition({0, y});
        // Each button's glyph stands just left of its line.
        instructions.image("InstructionTextImage" + std::to_string(line), nullptr, {24, 24})
            .passive()
            .rect()
            ->setAnchoredPosition({-kGridPanelSize.x / 2 - 16, y});
    }
    // The phone's tooltip is a box of the panel above the grid, clear of the slots it describes and of the player.
    const Widget phoneTip = mask.group("MaskMobileToolTip");
    phoneTip.rect()->setAnchors({0, 1}, {0, 1});
    phoneTip.rect()->setPivot({0, 0});
    phoneTip.rect()->setSize(kTooltipMobileSize);
    phoneTip.rect()->setAnchoredPosition(kPhoneTooltipPlace);
    phoneTip.node()->setActive(false);
    gui.invContent = content.node();
}

void buildToolbar(MainGUI& gui) {
    const Widget toolbar =
        Widget(gui.safLeftBottom->addChild("Toolbar")).size({420, 100}).at(Align::BottomLeft, kToolbarPlace);
    // The slots stand from -128 to 192 of the toolbar's own origin, its bottom left corner, so the frame is centred on
    // 32 of it: counted from the anchor in the middle, that is left of the middle by the rest of half the width.
    const Ref<Node> frame = toolbar.image("ToolbarBack", nullptr, {420, 100}).frame(FrameStyle::Panel).passive().node();
    frame->setLocalPosition({32, 0, 0});
    // An empty frame stands for no one: it shows once a player's slots are laid in it, so the title has none.
    frame->setActive(false);
    toolbar.node()->add<Image>()->color = Color::clear();
    nestedCanvas(toolbar.node(), true);
    toolbar.group("Mask").group("PanelEdgesJ");
    gui.toolbar = toolbar.node();
}

void buildTooltipParents(MainGUI& gui, const Widget& root) {
    const Widget under = Widget(gui.safLeftBottom->addChild("TooltipParentUnder")).size({0, 0});
    under.rect()->setAnchoredPosition(kInventoryPlace + Vec2(240, 200));
    if (root.node()->name != "MainGUI") {
        buildTooltip(under, "Tooltip", kTooltipSize);
    }
    Widget(gui.safLeftBottom->addChild("TooltipParentUnderMask")).size({0, 0}).group("TooltipParentUnderMask2");
    root.group("TooltipParentOver").size({0, 0});
}

/// The slot: its box, the item's icon and count, and the small number or arrow of a toolbar place.
void buildSlot(Ref<Node> root) {
    const Widget slot = Widget(root).size(kSlotSize).tag("InvSlot");
    slot.node()->add<Image>()->preserveAspect = false;
    slot.node()->add<Selectable>();
    slot.image("InvItemIcon", nullptr, kIconSize).passive();
    slot.label("InvItemCount")
        .size({64, 28})
        .at(Align::BottomRight, {-4, 2})
        .fontSize(theme::kSmallTextSize)
        .bold()
        .align(Align::Right)
        .outlined()
        .passive();
    // The toolbar's number, or a ware's price, which may run to four figures and stays on one line.
    slot.label("ToolbarSlotNum")
        .size({kSlotSize.x - 8, 26})
        .at(Align::TopLeft, {4, -2})
        .fontSize(theme::kSmallTextSize)
        .noWrap()
        .outlined()
        .passive();
    const Widget arrow = slot.image("ToolbarArrowImage", nullptr, {14, 14}).at(Align::Top, {0, 10}).passive();
    arrow.get<Image>()->color = theme::kAccent;
    arrow.node()->setActive(false);
    slot.node()->add<InvSlot>();
}

/// The character that a slot of the character select screen shows, a little smaller than the slot.
void buildSlotAgent(Ref<Node> root) {
    CharacterFigure::build(root, kSlotSize, kSlotFigureScale);
}

/// The references that the panel manager's set-up takes too, so that the screen works from the first frame.
void takeBuiltParts(MainGUI& gui, InvInterface& screen, Ref<Node> root) {
    const bool first = root->name == "MainGUI";
    screen.tooltip = first ? root->find("Tooltip") : gui.safLeftBottom->find("TooltipParentUnder/Tooltip");
    screen.tooltipCanvas = screen.tooltip->get<Canvas>();
    screen.tooltipParentOver = root->find("TooltipParentOver");
    screen.tooltipParentUnder = gui.safLeftBottom->find("TooltipParentUnder");
    screen.tooltipParentUnderMask = gui.safLeftBottom->find("TooltipParentUnderMask/TooltipParentUnderMask2");
    screen.cursorTextHolder = root->find("CursorTextHolder");
    screen.cursorText = root->find("CursorTextHolder/CursorText");
    screen.itemButtons = root->find("ItemButtons");
    screen.draggedItem = root->find("DraggedItemIcon");
    screen.draggedItemImage = screen.draggedItem->get<Image>();
    screen.draggedItemCanvas = screen.draggedItem->get<Canvas>();
    screen.draggedItemText = screen.draggedItem->childAt(0)->get<Label>();
    screen.invBackground = root->find("InvBackground");
}

/// A press on "ItemButton" n, by pointer or by a pad's confirm, runs the action of record n.
void routeItemButtons(InvInterface& screen) {
    for (int number = 1; number <= 4; ++number) {
        const Ref<Node> node = screen.itemButtons->find("ItemButton" + std::to_string(number));
        if (const Ref<Button> button = node ? node->get<Button>() : Ref<Button>()) {
            button->onClick.add([interface = Ref<InvInterface>(&screen), number] {
                if (interface) {
                    interface->PressedItemButton(number);
                }
            });
        }
    }
}

const Template kSlotTemplate("InvSlot", buildSlot);
const Template kSlotAgentTemplate("InvSlotAgent", buildSlotAgent);

}  // namespace

void buildInventoryScreen(Ref<Node> mainGUIRoot) {
    MainGUI& gui = *mainGUIRoot->get<MainGUI>();
    InvInterface& screen = *gui.invInterface;
    const Widget root(mainGUIRoot);
    Widget(gui.safArea).fill();
    Widget(gui.safLeftBottom).fill();
    buildGridPanel(gui);
    buildToolbar(gui);
    buildTooltipParents(gui, root);
    buildTooltip(root, "Tooltip", kTooltipSize);
    buildPhoneTooltip(root);
    buildTooltipPad(root.node()->find("TooltipMobile"));
    buildCursorTexts(root);
    buildItemButtons(root);
    buildCarriedItem(root);
    if (mainGUIRoot->name == "MainGUI") {
        buildSelectionBoxes(root);
    }
    takeBuiltParts(gui, screen, mainGUIRoot);
    routeItemButtons(screen);
    screen.canvasGroup = gui.inventory->getOrAdd<CanvasGroup>();
}

void buildInventoryWorldParts(Ref<Node> worldSpaceGUIRoot) {
    WorldSpaceGUI& gui = *worldSpaceGUIRoot->get<WorldSpaceGUI>();
    const Ref<Node> scaler = worldSpaceGUIRoot->find("Scaler");
    const Widget world(scaler);
    buildTooltip(world, "Tooltip", kTooltipSize);
    buildPhoneTooltip(world);
    // Both stand in the world beside the container views, and wait out of sight until a view takes one up.
    for (const char* name : {"Tooltip", "TooltipMobile"}) {
        const Ref<Node> tip = scaler->find(name);
        Widget(tip).worldCanvas(kWorldTooltipSortingOrder, 1);
        tip->get<Canvas>()->sortingLayer = SortingLayer::Interface;
        tip->setLayerRecursively(Layer::Interface);
        tip->setLocalPosition({0, kWorldTooltipAway, tip->localPosition().z});
    }
    scaler->find("TooltipMobile")->setActive(false);
    // An outline only: a finger or the mouse on the slots under it reaches them. Like the tooltips it stands in the
    // world on a canvas of its own over the container views, where a canvas of the screen would frame all of it.
    const Widget box =
        world.image("SelectionBox", nullptr, kSlotSize + Vec2(12, 12)).frame(FrameStyle::Outline).passive();
    box.get<Image>()->color = theme::kAccent;
    box.worldCanvas(kWorldTooltipSortingOrder, 1);
    box.get<Canvas>()->sortingLayer = SortingLayer::Interface;
    box.node()->setLayerRecursively(Layer::Interface);
    nestedCanvas(box.node(), false);
    box.node()->add<Animator>()->setClips(kSelectionBoxClips);
    if (!gui.useOn) {
        gui.useOn = world.group("UseOn").node();
        nestedCanvas(gui.useOn, false);
    }
    // Each view's frame holds its row of slots: the chest's three from -80, a person's five from -200.
    for (const auto& [view, frameCentreX, frameWidth] : {std::tuple{gui.chest2, 0.0F, kViewFrameSize.x},
                                                         std::tuple{gui.npcChest2, kNPCFrameCentreX, kNPCFrameWidth}}) {
        if (view) {
            const Widget frame = Widget(view)
                                     .size(kViewFrameSize)
                                     .image("PanelEdges", nullptr, {frameWidth, kViewFrameSize.y})
                                     .frame(FrameStyle::Window)
                                     .passive();
            frame.rect()->setAnchoredPosition({frameCentreX, 0});
            frame.node()->setAsFirstSibling();
        }
    }
}

}  // namespace gorvanth
