// The look of a player's world-space GUI: the canvases by which the bubble, the name over it and the two views show
// and hide, the name's plate, the points where the phone puts the views' panels, and the split-screen copies of the
// views on each player's own screen. The bubble's buttons and the views' slots are built beside their code.
#include "core/layers.h"
#include "engine/render/drawable.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widget.h"
#include "hud/widgets/screen_helpers.h"
#include "hud/world_space_gui.h"

namespace gorvanth {
namespace {

using engine::Align;
using engine::FrameStyle;
using engine::Widget;
namespace theme = engine::theme;

/// Over the agents and the objects, under the operating bar.
constexpr int kSortingOrder = 2;
constexpr Vec2 kNamePlate{300, 54};
/// Half the height of a button of the bubble, whose first stands in the middle of its list.
constexpr float kBubbleTop = 20;
constexpr Vec2 kBubbleSize{360, 600};
constexpr Vec2 kViewSize{300, 120};
constexpr Vec2 kPhoneViewPlace{0, -146};
/// A person's row of slots stands left of its panel's middle; the phone's larger panel is moved by as much.
constexpr Vec2 kPhoneNPCViewShift{75, 0};

/// A canvas of its own in the world, closed until its panel opens. The scaler above it turns canvas units into the
/// world's, so the canvas itself keeps a scale of 1.
void closedWorldCanvas(Ref<Node> panel, Vec2 size) {
    const Widget part = Widget(panel).size(size).worldCanvas(kSortingOrder, 1);
    const Ref<Canvas> canvas = panel->get<Canvas>();
    canvas->sortingLayer = SortingLayer::Interface;
    canvas->setEnabled(false);
    canvas->raycasts = false;
    panel->getOrAdd<CanvasGroup>();
    panel->setLayerRecursively(Layer::Interface);
    (void)part;
}

void buildNameDisplay(WorldSpaceGUI& gui) {
    const Widget display(gui.objectNameDisplay);
    const Widget plate = display.group("Plate").size(kNamePlate);
    const Widget back = plate.image("Background", nullptr, kNamePlate).frame(FrameStyle::Panel).passive();
    const Widget edges =
        plate.image("PanelEdges", nullptr, kNamePlate).frame(FrameStyle::Outline).passive().color(theme::kAccent);
    // The plate is sized from the text's rectangle times a half, so the text is drawn at half its size. The plate
    // keeps its height, and the placement keeps the text's rectangle inside its frame: a second line, such as an
    // elevator's warning, draws both lines smaller to fit.
    const Widget name = plate.label("Text").size({560, 2 * kNamePlate.y});
    name.fontSize(2 * theme::kTextSize).bold().noWrap().align(Align::Center);
    name.node()->setLocalScale({0.5F, 0.5F, 1});
    name.get<Label>()->bestFit = true;
    name.get<Label>()->minFontSize = theme::kTextSize;
    plate.node()->setAsFirstSibling();
    // The anchor hangs under the lower of the player and what he deals with, and everything hangs from it: the name
    // on top, level with where the bubble begins, and the buttons below the name. Nothing rises over the people.
    plate.rect()->setAnchoredPosition({0, kBubbleTop - kNamePlate.y / 2});
    // The phone puts the views' panels at these points of the name display, which then stands at the middle of the
    // screen: under the player, right of the open bag and above the attack and interact buttons.
    display.group("c2").size({0, 0}).rect()->setAnchoredPosition(kPhoneViewPlace);
    display.group("nc2").size({0, 0}).rect()->setAnchoredPosition(kPhoneViewPlace + kPhoneNPCViewShift);
    closedWorldCanvas(gui.objectNameDisplay, kNamePlate);
    // The phone's larger name, for its larger buttons. The plate keeps its place at the top of the bubble: raised, it
    // would stand over the speech bubble of the one spoken to, so the layout is given no inner display to move.
    const Ref<MobileObjectNameDisplay> phone = display.add<MobileObjectNameDisplay>();
    phone->back = back.rect();
    phone->edges = edges.rect();
    phone->nameText = name.get<Label>();
}

/// The place under a view's panel that holds a pad player's tooltip.
void addTooltipPlace(Ref<Node> panel, std::string_view name) {
    if (const Ref<Node> place = panel ? panel->find(name) : Ref<Node>()) {
        if (!place->find(std::string(name) + "2")) {
            place->addChild(std::string(name) + "2");
        }
    }
}

}  // namespace

void buildWorldSpaceGUIParts(WorldSpaceGUI& gui) {
    closedWorldCanvas(gui.chest, kViewSize);
    closedWorldCanvas(gui.npcChest, kViewSize);
    closedWorldCanvas(gui.objectButtons, kBubbleSize);
    addTooltipPlace(gui.chest2, "TooltipParentChest");
    addTooltipPlace(gui.npcChest2, "TooltipParentNPCChest");
    buildNameDisplay(gui);
    if (!gui.node()->find("StateIndicatorNest")) {
        gui.stateIndicatorNest = gui.node()->addChild("StateIndicatorNest");
    }
}

void buildSplitScreenViews(Ref<Node> mainGUIRoot) {
    const Widget split = Widget(mainGUIRoot).group("2Player");
    for (const char* view : {"Chest", "NPCChest"}) {
        const Widget root = split.group(view).size(kViewSize);
        const Widget panel = root.group(std::string(view) + "2").size(kViewSize);
        panel.image("PanelEdges", nullptr, kViewSize).frame(FrameStyle::Window).passive();
        const std::string tooltip = std::string("TooltipParent") + view;
        panel.group(tooltip).group(tooltip + "2");
        root.canvas();
        root.node()->get<Canvas>()->setEnabled(false);
        root.node()->getOrAdd<CanvasGroup>();
    }
    split.group("UseOn").canvas();
    split.group("ObjectButtons").canvas();
    for (const char* closed : {"UseOn", "ObjectButtons"}) {
        split.node()->find(closed)->get<Canvas>()->setEnabled(false);
        split.node()->find(closed)->setActive(false);
    }
}

}  // namespace gorvanth
