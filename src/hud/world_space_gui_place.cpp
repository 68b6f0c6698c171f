// After each frame: the open views, the bubble, the name over it and the operating bar follow what the player deals
// with, the scalers follow the camera's zoom, and with several players on one screen everything stays in view.
#include "agents/agent.h"
#include "agents/interactions/interaction_helper.h"
#include "camera/camera_script.h"
#include "core/game_controller.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "hud/widgets/player_indicator.h"
#include "hud/world_space_gui.h"
#include "input/touch/mobile_controller_manager.h"
#include "input/touch/mobile_object_buttons.h"
#include "input/touch/touch_controls.h"
#include "menus/lists/button_helper.h"
#include "world/objects/operating_bar.h"
#include "world/objects/playfield_object.h"

namespace gorvanth {
namespace {

// Offsets in world units from the anchor point.
constexpr Vec2 kChestViewOffset{0.32F, -1.48F};
constexpr Vec2 kNPCChestViewOffset{1.6F, -1.48F};
constexpr float kBubbleDrop = 0.72F;
constexpr float kOperatingBarDrop = 0.68F;
/// How far inside the view's edges things stay, and the step down when one is pushed in from the side.
constexpr float kViewMargin = 2.5F;
constexpr float kEdgeDrop = 0.48F;
constexpr float kTopAllowance = 1.92F;
/// A lift that finds no button takes the lowest point as far away.
constexpr float kNoButtonBottom = 1000;
/// Between the bubble's lowest button and the attack button under it, in screen pixels.
constexpr float kAttackGapPixels = 6;
/// Between the phone's item tooltip and the name plate right of it, in screen pixels.
constexpr float kTooltipGapPixels = 6;
/// The room a player's figure takes around its position, in world units: half a tile to each side, half a tile below
/// and a tile above (the head), and the gap the phone's name plate keeps from it.
constexpr float kFigureHalfWidth = 0.32F;
constexpr float kFigureBelow = 0.32F;
constexpr float kFigureAbove = 0.64F;
constexpr float kFigureGap = 0.08F;

struct ViewBounds {
    float right = 0;
    float left = 0;
    float top = 1.44F;
    float bottom = -0.48F;
};

bool sharedScreen() {
    return gc->localCoop() && !gc->splitScreen;
}

bool nodeActive(Ref<Node> node) {
    return node && node->activeInHierarchy();
}

/// The point that the widgets hang from: the thing dealt with, or the player when reaching from afar.
Vec2 anchorPoint(WorldSpaceGUI& gui) {
    const Ref<Node> object = gui.intObject;
    if (!object) {
        if (gui.openedObjectButtons) {
            gui.HideObjectButtons();
        }
        if (gui.openedObjectNameDisplay) {
            gui.HideObjectNameDisplay();
        }
        return {0, 0};
    }
    const Agent& agent = *gui.agent;
    const Vec3 at = object->position();
    const Vec3 self = agent.node()->position();
    const float lower = std::min(self.y, at.y);
    if (gc->phoneVersion) {
        if (gui.openedChest || gui.openedNPCChest) {
            const Ref<Camera> camera = Camera::main();
            const Vec3 centre = camera ? camera->node()->position() : at;
            return {centre.x, centre.y};
        }
        return {at.x, at.y};
    }
    const InteractionHelper& helper = *agent.interactionHelper;
    if (helper.interactingFar || agent.wasInteractingFar) {
        if (helper.interactingCounter || agent.wasInteractingCounter) {
            return {self.x, lower};
        }
        return {at.x, at.y};
    }
    return {at.x, lower};
}

ViewBounds viewBounds(const WorldSpaceGUI& gui) {
    const Agent& agent = *gui.agent;
    const bool someoneShown = nodeActive(gui.objectButtons) || nodeActive(gui.objectNameDisplay) ||
                              (agent.operatingBar && nodeActive(agent.operatingBar->node())) ||
                              static_cast<bool>(agent.playerIndicator);
    if (!gc->phoneVersion && !(sharedScreen() && someoneShown)) {
        return {};
    }
    const Ref<Agent> owner = gui.mainGUI ? gui.mainGUI->agent : gui.agent;
    const Ref<Camera> camera = owner && owner->agentCamera ? owner->agentCamera->originalCamera : Ref<Camera>();
    if (!camera) {
        return {};
    }
    const float h = camera->orthographicSize;
    const float w = h * camera->aspect();
    const Vec3 centre = camera->node()->position();
    return {.right = centre.x + w - kViewMargin,
            .left = centre.x - w + kViewMargin,
            .top = centre.y + h - kViewMargin - kEdgeDrop + kTopAllowance,
            .bottom = centre.y - h + kViewMargin - kEdgeDrop};
}

void scale(Ref<Node> scaler, float amount) {
    if (scaler) {
        scaler->setLocalScale({amount, amount, 1});
    }
}

void followZoom(WorldSpaceGUI& gui) {
    const Ref<CameraScript> script = gui.agent->agentCamera;
    if (!script || !script->actualCamera) {
        return;
    }
    const float z = script->actualCamera->zoom();
    if (z == gui.previousZoomFactor) {
        return;
    }
    const float k = script->zoomScaleCam * 0.01F;
    scale(gui.worldSpaceGUIScalerTR, k / z);
    if (gc->arcadeMode) {
        scale(gui.worldSpaceGUIMainScalerTR, k / z);
        scale(gui.worldSpaceGUIAltScalerTR, k / z);
    }
    const Ref<Node> own[] = {gui.worldSpaceGUIP1ScalerTR, gui.worldSpaceGUIP2ScalerTR, gui.worldSpaceGUIP3ScalerTR,
                             gui.worldSpaceGUIP4ScalerTR};
    const int player = gui.agent->isPlayer;
    if (player >= 1 && player <= 4) {
        scale(own[player - 1], k / z);
    }
    if (player == 1) {
        // The shared views of a split screen show the world smaller than one player's camera does.
        float t = z;
        if (gc->splitScreen && gc->coopMode) {
            t = 0.8F;
        } else if (gc->splitScreen && gc->fourPlayerMode) {
            t = 0.6F;
        }
        scale(gui.worldSpaceGUIMainScalerTR, k / t);
        scale(gui.worldSpaceGUIAltScalerTR, k / t);
    }
    gui.previousZoomFactor = z;
}

/// With several players on one screen, a widget pushed past a side comes in a little lower, and never leaves the
/// top or the bottom.
void keepInView(Ref<Node> widget, const ViewBounds& bounds) {
    if (!sharedScreen()) {
        return;
    }
    Vec3 at = widget->position();
    if (at.x > bounds.right) {
        at = {bounds.right, at.y - kEdgeDrop, at.z};
    } else if (at.x < bounds.left) {
        at = {bounds.left, at.y - kEdgeDrop, at.z};
    }
    if (at.y > bounds.top) {
        at.y = bounds.top;
    } else if (at.y < bounds.bottom) {
        at.y = bounds.bottom;
    }
    widget->setPosition(at);
}

/// The touch player's attack button where it is seen: the one round button that reaches in toward the middle of the
/// screen, under the bubble.
Ref<RectNode> seenAttackButton() {
    const Ref<MobileControllerManager> touch = MobileControllerManager::Instance();
    const Ref<Node> attack = touch && touch->_attack_button ? touch->_attack_button->node() : Ref<Node>();
    return attack && Canvas::seenOnScreen(attack) ? attack->get<RectNode>() : Ref<RectNode>();
}

/// On the phone the bubble rises so that its lowest button stays above the bottom of the screen, and above the attack
/// button where the two would meet, since a finger on that part of the button would fire instead.
float phoneLift(const WorldSpaceGUI& gui) {
    const Ref<MobileObjectButtons> touch = gui.objectButtons->get<MobileObjectButtons>();
    if (!touch || !gui.objectButtonBottomTR) {
        return 0;
    }
    const Ref<Camera> camera = Camera::main();
    if (!camera) {
        return 0;
    }
    // On the screen canvas a position is a point of the screen.
    const Vec3 point = gui.objectButtonBottomTR->position();
    float floor = camera->screenToWorld({point.x, point.y}).y;
    float lowest = kNoButtonBottom;
    float left = kNoButtonBottom;
    float right = -kNoButtonBottom;
    for (const Ref<RectNode> button : touch->buttons) {
        if (button && button->node()->activeInHierarchy()) {
            const std::array<Vec3, 4> corners = button->worldCorners();
            lowest = std::min(lowest, corners[0].y);
            left = std::min(left, corners[0].x);
            right = std::max(right, corners[2].x);
        }
    }
    if (const Ref<RectNode> attack = seenAttackButton()) {
        const Rect place = attack->screenRect();
        const Vec2 low = camera->screenToWorld(place.min());
        const Vec2 high = camera->screenToWorld(place.max());
        if (low.x < right && high.x > left) {
            floor = std::max(floor, high.y + kAttackGapPixels / camera->pixelsPerUnit());
        }
    }
    return std::max(0.0F, floor - lowest);
}

void placeViews(WorldSpaceGUI& gui, Vec2 anchor) {
    if (gc->localCoop()) {
        return;
    }
    if (gui.openedChest && nodeActive(gui.chest)) {
        gui.chest->setPosition({anchor + kChestViewOffset, 0});
        if (gc->phoneVersion && gui.chest2 && gui.chest2t) {
            gui.chest2->setPosition(gui.chest2t->position());
        }
    }
    if (gui.openedNPCChest && nodeActive(gui.npcChest)) {
        gui.npcChest->setPosition({anchor + kNPCChestViewOffset, 0});
        if (gc->phoneVersion && gui.npcChest2 && gui.npcChest2t) {
            gui.npcChest2->setPosition(gui.npcChest2t->position());
        }
    }
}

/// The name keeps this far inside the top and bottom of its plate, clear of the frame.
constexpr float kNameBorder = 3;

/// The name's rectangle takes the plate's height, less the frame, and the width of the text as it is drawn: that of
/// the text at its full size, or less where a best fit has made the lines smaller to fit that height.
void fitNameInPlate(const WorldSpaceGUI& gui, const Label& text) {
    RectNode& rect = *gui.objectNameDisplayTextRect;
    const float scale = text.node()->localScale().y;
    if (gui.objectNameDisplayBackgroundRect && scale > 0) {
        rect.setHeight((gui.objectNameDisplayBackgroundRect->height() - 2 * kNameBorder) / scale);
    }
    rect.setWidth(text.preferredWidth());
    rect.setWidth(text.shownSize().x);
}

/// The tooltip of the player's own bag where it is seen: on the phone it stays open beside the bag while a machine
/// lists the bag, and reaches in toward the name over the machine.
Ref<RectNode> seenItemTooltip(const WorldSpaceGUI& gui) {
    const Ref<InvInterface> bag = gui.mainGUI ? gui.mainGUI->invInterface : Ref<InvInterface>();
    if (!bag || !bag->tooltipRect || !bag->tooltipCanvas || !bag->tooltipCanvas->enabled()) {
        return {};
    }
    return Canvas::seenOnScreen(bag->tooltipRect->node()) ? bag->tooltipRect : Ref<RectNode>();
}

/// On the phone the plate stands at the middle of the screen, right of the open bag, and a longer name reaches under
/// the item tooltip that stands over the bag: the plate then moves right until its left edge clears the tooltip, and
/// comes back to the middle once the tooltip is gone.
void keepPlateClearOfTooltip(const WorldSpaceGUI& gui) {
    const Ref<RectNode> back = gui.objectNameDisplayBackgroundRect;
    const Ref<Node> plateNode = back ? back->node()->parent() : Ref<Node>();
    const Ref<RectNode> plate = plateNode ? plateNode->get<RectNode>() : Ref<RectNode>();
    if (!plate || !gc->phoneVersion) {
        return;
    }
    Vec2 at = plate->anchoredPosition();
    at.x = 0;
    plate->setAnchoredPosition(at);
    const Ref<RectNode> tooltip = seenItemTooltip(gui);
    if (!tooltip || back->width() <= 0) {
        return;
    }
    const Rect shown = back->screenRect();
    const Rect tip = tooltip->screenRect();
    const bool level = shown.y < tip.max().y && tip.y < shown.max().y;
    const float overlap = tip.max().x + kTooltipGapPixels - shown.x;
    if (!level || overlap <= 0 || shown.x < tip.x) {
        return;
    }
    // The plate's units to screen pixels, from the plate as it is drawn.
    const float pixelsPerUnit = shown.width / back->width();
    if (pixelsPerUnit > 0) {
        at.x = overlap / pixelsPerUnit;
        plate->setAnchoredPosition(at);
    }
}

/// Whether a rectangle of the screen meets one of the round touch buttons on the right of the phone's screen, which
/// are drawn over the world and would hide what lies under them.
bool meetsRightHandButton(const Rect& area) {
    const Ref<MobileControllerManager> touch = MobileControllerManager::Instance();
    const Ref<Node> right = touch ? touch->rightArea() : Ref<Node>();
    if (!right || !right->activeInHierarchy()) {
        return false;
    }
    for (const Ref<RectNode> button : right->getAllInChildren<RectNode>()) {
        if (button && button->node()->name.starts_with("Button") && Canvas::seenOnScreen(button->node()) &&
            button->screenRect().overlaps(area)) {
            return true;
        }
    }
    return false;
}

/// The plate's rectangle on the screen once its middle has moved by `shift` of its own units.
Rect plateMovedBy(const RectNode& back, float shift) {
    Rect shown = back.screenRect();
    if (back.width() > 0) {
        shown.x += shift * shown.width / back.width();
    }
    return shown;
}

/// On the phone the plate hangs from the thing dealt with, so a player who stands just below it, as at the podium,
/// would be hidden under the name while the buttons are offered: the plate then moves right until its left edge clears
/// the player's figure, or left until its right edge does where the right would take it under the touch buttons.
/// Once work starts the plate goes back over the bar that stands under it.
void keepPlateClearOfPlayer(const WorldSpaceGUI& gui) {
    const Ref<RectNode> back = gui.objectNameDisplayBackgroundRect;
    const Ref<Node> plateNode = back ? back->node()->parent() : Ref<Node>();
    const Ref<RectNode> plate = plateNode ? plateNode->get<RectNode>() : Ref<RectNode>();
    if (!plate || !gc->phoneVersion || !gui.openedObjectButtons || !gui.agent || back->width() <= 0) {
        return;
    }
    const std::array<Vec3, 4> corners = back->worldCorners();
    float left = corners[0].x;
    float right = corners[0].x;
    float low = corners[0].y;
    float high = corners[0].y;
    for (const Vec3& corner : corners) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        low = std::min(low, corner.y);
        high = std::max(high, corner.y);
    }
    const Vec3 self = gui.agent->node()->position();
    const bool level = low < self.y + kFigureAbove && self.y - kFigureBelow < high;
    const bool across = left < self.x + kFigureHalfWidth && self.x - kFigureHalfWidth < right;
    if (!level || !across || right <= left) {
        return;
    }
    const float unitsPerWorld = back->width() / (right - left);
    Vec2 at = plate->anchoredPosition();
    float shift = (self.x + kFigureHalfWidth + kFigureGap - left) * unitsPerWorld;
    if (meetsRightHandButton(plateMovedBy(*back, shift))) {
        shift = (self.x - kFigureHalfWidth - kFigureGap - right) * unitsPerWorld;
    }
    at.x += shift;
    plate->setAnchoredPosition(at);
}

void placeNameDisplay(WorldSpaceGUI& gui, Vec2 anchor, float lift, const ViewBounds& bounds) {
    if (!nodeActive(gui.objectNameDisplay)) {
        return;
    }
    gui.objectNameDisplay->setPosition({anchor.x, anchor.y - kBubbleDrop + lift, 0});
    keepInView(gui.objectNameDisplay, bounds);
    if (!gui.objectNameDisplayTextRect) {
        return;
    }
    // The name's rectangle fits its text, and the plate fits the rectangle.
    if (const Ref<Label> text = gui.objectNameDisplayText) {
        fitNameInPlate(gui, *text);
    }
    const float width = gui.objectNameDisplayTextRect->width();
    ButtonHelper::titleNameWidth = width;
    for (const Ref<RectNode> plate : {gui.objectNameDisplayBackgroundRect, gui.objectNameDisplayPanelEdgesRect}) {
        if (plate) {
            plate->setSize({width * 0.5F + 50, plate->height()});
        }
    }
    keepPlateClearOfTooltip(gui);
    keepPlateClearOfPlayer(gui);
}

/// The lowest and highest world heights of a panel as it is drawn.
std::pair<float, float> heightsOf(const RectNode& rect) {
    const std::array<Vec3, 4> corners = rect.worldCorners();
    float low = corners[0].y;
    float high = corners[0].y;
    for (const Vec3& corner : corners) {
        low = std::min(low, corner.y);
        high = std::max(high, corner.y);
    }
    return {low, high};
}

/// The name of what is worked on stays up while the bar runs, and both hang from one point: the bar goes down under
/// the name's plate, where the buttons stood, a tenth of the plate's height below it, so that it covers no letter.
void keepBarUnderName(WorldSpaceGUI& gui, OperatingBar& bar) {
    const Ref<RectNode> plate = gui.objectNameDisplayBackgroundRect;
    const Ref<RectNode> panel = bar.operatingBarStatic ? bar.operatingBarStatic->get<RectNode>() : Ref<RectNode>();
    if (!nodeActive(gui.objectNameDisplay) || !plate || !panel) {
        return;
    }
    const auto [plateLow, plateHigh] = heightsOf(*plate);
    const float top = plateLow - (plateHigh - plateLow) * 0.1F;
    const float over = heightsOf(*panel).second - top;
    if (over > 0) {
        bar.node()->setPosition(bar.node()->position() - Vec3(0, over, 0));
    }
}

}  // namespace

void WorldSpaceGUI::WorldSpaceGUILateUpdate() {
    if (!gc->loadComplete || !agent) {
        return;
    }
    const Vec2 anchor = anchorPoint(*this);
    const ViewBounds bounds = viewBounds(*this);
    followZoom(*this);
    placeViews(*this, anchor);
    float lift = 0;
    if (nodeActive(objectButtons)) {
        objectButtons->setPosition({anchor.x, anchor.y - kBubbleDrop, 0});
        keepInView(objectButtons, bounds);
        if (gc->phoneVersion) {
            lift = phoneLift(*this);
            if (lift > 0) {
                objectButtons->setPosition(objectButtons->position() + Vec3(0, lift, 0));
            }
        }
    }
    placeNameDisplay(*this, anchor, lift, bounds);
    if (agent->operatingBar && nodeActive(agent->operatingBar->node())) {
        const Ref<Node> bar = agent->operatingBar->node();
        bar->setPosition({anchor.x, anchor.y - kOperatingBarDrop, 0});
        keepBarUnderName(*this, *agent->operatingBar);
        keepInView(bar, bounds);
    }
    if (gc->worldSpaceGUI == Ref<WorldSpaceGUI>(this)) {
        ShadeStartingInfoUnderSheets();
    }
    justClosedChest = false;
    justClosedNPCChest = false;
    justClosedUseOn = false;
    justClosedObjectButtons = false;
}

}  // namespace gorvanth
