// The panels of first hints that stand beside the start of a run: what each key or button does, written from the
// player's own bindings. The panels stand in the world, so they stay behind as the player walks off.
#include "engine/input/input_player.h"
// The input's own names come first, before the game's.
#include "agents/agent.h"
#include "camera/camera_script.h"
#include "core/game_controller.h"
#include "core/layers.h"
#include "core/scene_lookup.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widget.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "hud/world_space_gui.h"
#include "input/player_control.h"
#include "menus/menu_gui.h"
#include "text/name_db.h"

namespace gorvanth {

namespace {

using engine::Align;
using engine::FrameStyle;
using engine::Widget;
namespace theme = engine::theme;

constexpr int kTexts = 13;
constexpr int kImages = 14;
constexpr float kRowHeight = 40;
constexpr float kRowPitch = kRowHeight + 2;
constexpr Vec2 kPanelSize{520, 2 * theme::kPadding + kTexts* kRowPitch};
constexpr Vec2 kIconSize{36, 36};
/// The panel's place stands a unit above player 1, and its middle hangs this far below it (in hundredths of a unit):
/// while the view rests on the players, that puts the panel midway between the health panels at the top of the
/// screen and the toolbar or the bottom seats' panels at its foot, with one, two or four players.
constexpr float kDrop = 135;
/// With three players the small map takes the empty seat's quarter, whose top stands well above a seat's panels, so
/// the panels hang higher, midway between the health panels and the map.
constexpr float kDropThreePlayers = 15;
/// A pad's icons stand left of the texts, which move this far right to make room, once per scene.
constexpr float kPadShift = 20;
constexpr float kPadShiftCycle = 60;
/// A text's width leaves room for the widest of those shifts.
constexpr float kTextWidth = kPanelSize.x - 2 * theme::kPadding - kIconSize.x - theme::kGap - kPadShiftCycle;

std::string interfaceText(std::string_view key) {
    return gc->nameDB->GetName(key, "Interface");
}

std::string yellow(std::string_view keyText) {
    return "<color=yellow>" + std::string(keyText) + "</color> - ";
}

Ref<Label> textOf(const Ref<Node>& panel, int number) {
    const Ref<Node> node = panel->find("InstructionText" + std::to_string(number));
    return node ? node->get<Label>() : Ref<Label>();
}

Ref<Image> imageOf(const Ref<Node>& panel, int number) {
    const Ref<Node> node = panel->find("InstructionTextImage" + std::to_string(number));
    return node ? node->get<Image>() : Ref<Image>();
}

void setActive(const Ref<Node>& node, bool active) {
    if (node) {
        node->setActive(active);
    }
}

float dropOf() {
    return gc && gc->sessionDataBig && gc->sessionDataBig->threePlayer ? kDropThreePlayers : kDrop;
}

/// The height of the row of that number, counted from 1 at the top.
float rowY(int row, float drop) {
    const float top = kPanelSize.y / 2 - drop - theme::kPadding - kRowPitch / 2;
    return top - static_cast<float>(row - 1) * kRowPitch;
}

/// Cycling has two buttons, side by side on its row; the rows after it take the icons after those.
int rowOfImage(int number) {
    return number <= 11 ? number : number - 1;
}

/// Hangs the panel at the drop for this game and closes its back round the rows that it fills.
void fitPanel(const Ref<Node>& panel, int rows) {
    const float drop = dropOf();
    if (const Ref<Node> back = panel->find("Back")) {
        const float height = 2 * theme::kPadding + static_cast<float>(rows) * kRowPitch;
        back->get<RectNode>()->setSize({kPanelSize.x, height});
        back->setLocalPosition({0, kPanelSize.y / 2 - drop - height / 2, 0});
    }
    for (int number = 1; number <= kTexts; ++number) {
        if (const Ref<Node> text = panel->find("InstructionText" + std::to_string(number))) {
            const Vec3 at = text->localPosition();
            text->setLocalPosition({at.x, rowY(number, drop), at.z});
        }
    }
    for (int number = 1; number <= kImages; ++number) {
        if (const Ref<Node> image = panel->find("InstructionTextImage" + std::to_string(number))) {
            const Vec3 at = image->localPosition();
            image->setLocalPosition({at.x, rowY(rowOfImage(number), drop), at.z});
        }
    }
}

/// The element names of a map's bindings, in the map's order; shown, as the player reads them.
List<std::string> elementsOf(const engine::ControllerMap* map, bool shown = false) {
    List<std::string> elements;
    if (map) {
        for (const engine::Binding& binding : map->bindings) {
            elements.add(shown ? binding.elementName() : binding.element);
        }
    }
    return elements;
}

/// The icons of a pad that no map describes: the usual layout, with X and Y swapped on the Switch.
void defaultPadLayout(const Ref<Node>& panel) {
    const PlayerControl& pad = *gc->playerControl;
    const bool swap = gc->switchVersion;
    const Sprite* icons[kImages] = {
        pad.buttonAnalogL,
        pad.buttonAnalogR,
        pad.buttonRT,
        pad.buttonLT,
        pad.buttonA,
        swap ? pad.buttonY : pad.buttonX,
        swap ? pad.buttonX : pad.buttonY,
        pad.buttonB,
        pad.buttonBack,
        pad.buttonDPad,
        pad.buttonLB,
        pad.buttonRB,
        pad.buttonA,
        swap ? pad.buttonX : pad.buttonY,
    };
    for (int number = 1; number <= kImages; ++number) {
        if (const Ref<Image> image = imageOf(panel, number)) {
            image->sprite = icons[number - 1];
        }
    }
}

/// The icon of the element bound to an action: its first button binding, else its first binding of any kind.
const Sprite* boundIcon(const engine::ControllerMap& map, std::string_view action) {
    const engine::Binding* any = nullptr;
    for (const engine::Binding& binding : map.bindings) {
        // A place kept for an action that has no element bound shows nothing.
        if (binding.action != action || binding.element.empty()) {
            continue;
        }
        if (binding.range == engine::AxisRange::Full && !binding.negative) {
            return gc->menuGUI->GetButtonSprite(binding.element);
        }
        if (!any) {
            any = &binding;
        }
    }
    return any ? gc->menuGUI->GetButtonSprite(any->element) : nullptr;
}

/// The panels' places beside the start and their size are chosen for a view of 16:9 or wider.
constexpr float kPlacedForAspect = 16.0F / 9.0F;

/// A panel hangs from where the level build put it as the view sees it at rest: as the view leans toward a keyboard
/// player's pointer, the panel goes with it, so that it stays between the health panels and the toolbar however far
/// the pointer is off the middle. As the player walks off, it stays behind. A narrower view shows less of the level
/// across, and the interface keeps the screen's width there: the panel shrinks by as much round its middle and draws
/// in toward the start, so that it takes the same share of the screen's width as in a wide view, whole in sight.
class HangFromRestingView : public Component {
public:
    void onLateUpdate() override {
        const Vec3 at = node()->localPosition();
        const Ref<Node> parent = node()->parent();
        if (builtScale_ == 0) {
            builtScale_ = node()->localScale().x;
        }
        if (at != shownAt_) {
            placedAt_ = at;
            besideStart_ = gc && gc->playerAgent ? at.x - parent->toLocal(gc->playerAgent->tr->position()).x : 0;
        }
        const Ref<CameraScript> view = gc ? gc->cameraScript : Ref<CameraScript>();
        const Vec2 lean = view ? view->shownPointerLean : Vec2();
        const float aspect = view && view->actualCamera ? view->actualCamera->aspect() : kPlacedForAspect;
        const float narrower = std::min(aspect / kPlacedForAspect, 1.0F);
        const Ref<Node> back = node()->find("Back");
        const float middle = back ? back->localPosition().y * builtScale_ : 0;
        const Vec3 drawIn{besideStart_ * (1 - narrower), -middle * (1 - narrower), 0};
        shownAt_ = placedAt_ + parent->toLocal(Vec3(lean, 0)) - parent->toLocal({}) - drawIn;
        node()->setLocalPosition(shownAt_);
        const float scale = builtScale_ * narrower;
        if (node()->localScale().x != scale) {
            node()->setLocalScale({scale, scale, scale});
        }
        seeThroughOverPlayers();
    }

private:
    /// How much of the panel shows while a player stands behind it.
    static constexpr float kSeenThrough = 0.25F;
    /// How far round its edges a player counts as behind it, in world units: a body stands out of its middle.
    static constexpr float kBodyReach = 0.32F;

    /// The panel stands in the level, where another player may walk behind it: it thins while one does, so that
    /// nobody is hidden by it.
    void seeThroughOverPlayers() {
        const Ref<Node> back = node()->find("Back");
        const Ref<RectNode> area = back ? back->get<RectNode>() : Ref<RectNode>();
        if (!area || !gc) {
            return;
        }
        const std::array<Vec3, 4> corners = area->worldCorners();
        Vec2 low = corners[0].xy();
        Vec2 high = low;
        for (const Vec3& corner : corners) {
            low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
            high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
        }
        const bool behind = gc->playerAgentList.any([&](const Ref<Agent>& player) {
            if (!player || !player->tr) {
                return false;
            }
            const Vec2 at = player->tr->position().xy();
            return at.x > low.x - kBodyReach && at.x < high.x + kBodyReach && at.y > low.y - kBodyReach &&
                   at.y < high.y + kBodyReach;
        });
        node()->getOrAdd<CanvasGroup>()->alpha = behind ? kSeenThrough : 1;
    }

    Vec3 placedAt_;
    Vec3 shownAt_;
    /// How far across from player 1 the level build put it.
    float besideStart_ = 0;
    float builtScale_ = 0;
};

void buildPanel(const Widget& zoom, std::string name, Vec2 at) {
    const Widget panel = zoom.group(std::move(name)).size(kPanelSize);
    panel.node()->setLocalPosition(Vec3(at, 0));
    panel.node()->add<HangFromRestingView>();
    panel.worldCanvas(0);
    const Widget back = panel.image("Back", nullptr, kPanelSize).frame(FrameStyle::Panel).passive();
    back.color(theme::kPanel.withAlpha(0.85F));
    back.node()->setLocalPosition({0, -kDrop, 0});
    const float textX = -kPanelSize.x / 2 + theme::kPadding + kIconSize.x + theme::kGap;
    for (int number = 1; number <= kTexts; ++number) {
        const float y = rowY(number, kDrop);
        const Widget text = panel.label("InstructionText" + std::to_string(number))
                                .size({kTextWidth, kRowHeight})
                                .fontSize(theme::kSmallTextSize)
                                .noWrap()
                                .outlined();
        text.rect()->setPivot({0, 0.5F});
        text.node()->setLocalPosition({textX, y, 0});
    }
    for (int number = 1; number <= kImages; ++number) {
        const float beside = number == 12 ? kIconSize.x + theme::kGap / 2 : 0;
        const float y = rowY(rowOfImage(number), kDrop);
        const Widget image = panel.image("InstructionTextImage" + std::to_string(number), nullptr, kIconSize).passive();
        image.node()->setLocalPosition({-kPanelSize.x / 2 + theme::kPadding + kIconSize.x / 2 + beside, y, 0});
    }
}

/// Both panels, in world units beside where the level build puts them, and the links of every world-space GUI.
void buildStartingInfo(Ref<Node> root) {
    root->setLayer(Layer::Interface);
    const Widget zoom = Widget(root);
    buildPanel(zoom, "StartingInfo", {});
    buildPanel(zoom, "StartingInfo2", {});
    root->setLayerRecursively(Layer::Interface);
    // Shown once they are filled with the player's keys or buttons, at the start of a run.
    for (const char* name : {"StartingInfo", "StartingInfo2"}) {
        root->find(name)->setActive(false);
    }
    for (const char* name : {"WorldSpaceGUI", "WorldSpaceGUI2", "WorldSpaceGUI3", "WorldSpaceGUI4"}) {
        if (const Ref<WorldSpaceGUI> gui = componentOf<WorldSpaceGUI>(findInScene(name))) {
            gui->startingInfo = root->find("StartingInfo");
            gui->startingInfo2 = root->find("StartingInfo2");
        }
    }
}

const Template kStartingInfo("WorldSpaceGUIZoom", buildStartingInfo);

/// The screen-space sheets that a player can open over the world.
constexpr std::string_view kSheets[] = {
    "Inventory", "CharacterSheet", "QuestSheet",    "StatsScreen",           "DialogueBox",
    "BigImage",  "BigMessage",     "ScrollingMenu", "ScrollingMenuPersonal", "CharacterSelect",
    "SetSeed",   "CreditsList",    "ArcadeGUI",     "CharacterCreation",
};

/// Whether something of the sheet is drawn over the area: a picture, or a text that is not empty. Each part counts on
/// its own, since a sheet keeps some parts far off the screen.
bool drawnOver(const Ref<Node>& sheet, const engine::Rect& area) {
    for (const Ref<engine::Graphic>& graphic : sheet->getAllInChildren<engine::Graphic>()) {
        if (!graphic->enabled() || graphic->color.a <= 0 || !Canvas::shows(graphic->node())) {
            continue;
        }
        if (const Ref<Label> label = graphic.as<Label>(); label && label->text.empty()) {
            continue;
        }
        const Ref<RectNode> rect = graphic->rectNode();
        if (rect && rect->screenRect().overlaps(area)) {
            return true;
        }
    }
    return false;
}

/// The panel's back as each camera that draws it shows it, and whether an open sheet of any local player covers it.
bool underASheet(const Ref<Node>& panel) {
    const Ref<Node> back = panel->find("Back");
    const Ref<RectNode> backRect = back ? back->get<RectNode>() : Ref<RectNode>();
    if (!backRect) {
        return false;
    }
    List<engine::Rect> seen;
    for (const Ref<Camera>& camera : Camera::all()) {
        if (!camera->draws(panel->layer())) {
            continue;
        }
        const engine::Rect view = camera->pixelRect();
        const engine::Rect shown = backRect->screenRect(camera);
        if (shown.overlaps(view)) {
            const Vec2 low{std::max(shown.x, view.x), std::max(shown.y, view.y)};
            const Vec2 high{std::min(shown.max().x, view.max().x), std::min(shown.max().y, view.max().y)};
            seen.add(engine::Rect::between(low, high));
        }
    }
    for (int seat = 1; seat <= 4; ++seat) {
        const Ref<MainGUI> gui = gc->mainGUIOf(seat);
        if (!gui || !gui->showingInterface) {
            continue;
        }
        for (const std::string_view sheet : kSheets) {
            if (!gui->IsInterfaceOpened(sheet)) {
                continue;
            }
            const Ref<Node> node = gui->GetInterfaceGO(sheet);
            for (const engine::Rect& area : seen) {
                if (node && drawnOver(node, area)) {
                    return true;
                }
            }
        }
    }
    return false;
}

}  // namespace

void WorldSpaceGUI::ShadeStartingInfoUnderSheets() {
    // The panels are the interface of the view that the players share; a split view draws only its own player's.
    // The pause menu and its settings stand over the world, and the lists beside them would be cut by their frames.
    const bool sharedView = !gc->splitScreen;
    const bool underTheMenu = gc->menuGUI && gc->menuGUI->onMenuReal;
    for (const Ref<Node>& panel : {startingInfo, startingInfo2}) {
        if (!panel || !panel->activeInHierarchy()) {
            continue;
        }
        if (const Ref<Canvas> canvas = panel->get<Canvas>()) {
            canvas->setEnabled(sharedView && !underTheMenu && !underASheet(panel));
        }
    }
}

void WorldSpaceGUI::DestroyStartingInfo() {
    destroyStartingInfo = true;
}

void WorldSpaceGUI::SetStartingInfo() {
    if (gc->levelEditing || gc->customCampaign || gc->streamingWorld) {
        destroyStartingInfo = true;
    }
    if (!gc->sessionData->gotData || gc->arcadeMode) {
        start(SetStartingInfo2(), "SetStartingInfo2");
    } else {
        SetTooltipImages();
    }
    if (gc->phoneVersion) {
        setActive(startingInfo, false);
        setActive(startingInfo2, false);
    }
}

Routine WorldSpaceGUI::SetStartingInfo2() {
    co_await until([] { return gc->loadCompleteEarly; });
    if (agent->isPlayer != 1) {
        co_await until([] { return gc->worldSpaceGUI->didSetStartingInfoRevert; });
    }
    if (gc->customCampaign) {
        destroyStartingInfo = true;
    }
    setActive(startingInfo, true);
    setActive(startingInfo2, true);
    const Ref<Node> panel = ChooseStartingInfoPanel();
    if (gc->arcadeMode || gc->phoneVersion) {
        setActive(startingInfo, false);
        setActive(startingInfo2, false);
    } else if (!gc->localCoop()) {
        setActive(startingInfo2, false);
    }
    if (panel) {
        // The keys take a row less than the buttons of a pad.
        if (agent->controllerType == "Keyboard") {
            FillKeyboardStartingInfo(panel);
            fitPanel(panel, kTexts - 1);
        } else {
            FillPadStartingInfo(panel);
            fitPanel(panel, kTexts);
        }
    }
    if (destroyStartingInfo && startingInfo) {
        setActive(startingInfo, false);
        setActive(startingInfo2, false);
    }
    didSetStartingInfo = true;
    didSetStartingInfoRevert = true;
}

Ref<Node> WorldSpaceGUI::ChooseStartingInfoPanel() {
    if (agent->isPlayer == 1) {
        return startingInfo;
    }
    const bool firstOnKeyboard = gc->sessionDataBig->player1Controller == "Keyboard";
    bool hide = false;
    if (gc->coopMode) {
        hide = !firstOnKeyboard;
    } else if (gc->fourPlayerMode) {
        hide = !firstOnKeyboard && (agent->isPlayer != 2 || startingInfo);
    } else {
        hide = true;
    }
    if (hide) {
        setActive(startingInfo2, false);
    }
    return startingInfo2;
}

void WorldSpaceGUI::FillPadStartingInfo(Ref<Node> panel) {
    static constexpr std::string_view kPadTexts[] = {
        "StartingMove",     "StartingAim",       "StartingAttack", "StartingSpecialAbility",
        "StartingInteract", "StartingInventory", "StartingQuests", "StartingCancel",
        "StartingStats",    "StartingToolbar",   "StartingCycle",  "StartingExtraInfo",
    };
    for (int number = 1; number <= 12; ++number) {
        if (const Ref<Label> text = textOf(panel, number)) {
            text->text = interfaceText(kPadTexts[number - 1]);
        }
    }
    if (const Ref<Label> text = textOf(panel, 13)) {
        text->text = interfaceText(gc->coopMode ? "StartingTeleportToOtherPlayer" : "StartingTeleportToObjective");
    }
    if (!didSetStartingInfo && !didSetStartingInfoPositions) {
        ShiftStartingTextsForPad(panel);
    }
    const bool second = agent->isPlayer != 1;
    const int joystickEntry = second ? 1 : 0;
    const List<int>& joysticks = gc->sessionDataBig->joystickAssignments;
    engine::InputPlayer& input = engine::InputMapper::player(second ? 1 : 0);
    const engine::ControllerMap* map =
        joysticks.size() > joystickEntry ? input.map(engine::ControllerType::Joystick, "Gamepad") : nullptr;
    InvInterface& screen = *mainGUI->invInterface;
    const PlayerControl& pad = *gc->playerControl;
    guarded("Failed to load buttons", node(), [&] {
        if (map) {
            const List<std::string> elements = elementsOf(map);
            if (const Ref<Image> image = imageOf(panel, 1)) {
                image->sprite = pad.buttonAnalogL;
            }
            if (const Ref<Image> image = imageOf(panel, 2)) {
                image->sprite = pad.buttonAnalogR;
            }
            if (gc->consoleVersion) {
                defaultPadLayout(panel);
            } else {
                FillPadIcons(panel, *map);
            }
            if (screen.instructionTextImage1 && elements.size() > 7) {
                screen.instructionTextImage1->sprite = gc->menuGUI->GetButtonSprite(elements[6]);
                screen.instructionTextImage2->sprite = gc->menuGUI->GetButtonSprite(elements[7]);
            }
        } else {
            defaultPadLayout(panel);
            if (screen.instructionTextImage1) {
                screen.instructionTextImage1->sprite = pad.buttonA;
            }
            if (screen.instructionTextImage2) {
                screen.instructionTextImage2->sprite = pad.buttonB;
            }
        }
        if (screen.instructionTextImage3) {
            screen.instructionTextImage3->sprite = pad.buttonDPad;
        }
        if (screen.instructionTextImage4) {
            screen.instructionTextImage4->sprite = pad.buttonRT;
        }
        SetTooltipImages();
    });
    // An icon that the pad's names do not give draws nothing rather than a blank square.
    for (int number = 1; number <= kImages; ++number) {
        if (const Ref<Image> image = imageOf(panel, number)) {
            image->setEnabled(image->sprite != nullptr);
        }
    }
    for (const Ref<Image>& icon : {screen.instructionTextImage1, screen.instructionTextImage2,
                                   screen.instructionTextImage3, screen.instructionTextImage4}) {
        if (icon) {
            icon->setEnabled(icon->sprite != nullptr);
        }
    }
}

void WorldSpaceGUI::FillPadIcons(Ref<Node> panel, const engine::ControllerMap& map) {
    struct Row {
        int image;
        std::string_view action;
    };
    static constexpr Row kRows[] = {
        {3, "AttackJ"}, {4, "SpecialAbilityJ"}, {5, "InteractJ"},    {6, "InventoryJ"}, {7, "QuestsJ"},  {8, "CancelJ"},
        {9, "StatsJ"},  {11, "SelectPrevJ"},    {12, "SelectNextJ"}, {13, "InteractJ"}, {14, "QuestsJ"},
    };
    for (const Row& row : kRows) {
        if (const Ref<Image> image = imageOf(panel, row.image)) {
            const Sprite* icon = boundIcon(map, row.action);
            // The pad attacks with the trigger's axis and leaves the attack button unbound.
            if (!icon && row.action == "AttackJ") {
                icon = boundIcon(map, "AttackTriggerJ");
            }
            if (icon) {
                image->sprite = icon;
            }
        }
    }
    if (const Ref<Image> image = imageOf(panel, 10)) {
        image->sprite = gc->playerControl->buttonDPad;
    }
}

void WorldSpaceGUI::ShiftStartingTextsForPad(Ref<Node> panel) {
    const Ref<Label> first = textOf(panel, 1);
    if (!first) {
        return;
    }
    const float x = first->node()->localPosition().x;
    for (int number = 1; number <= kTexts; ++number) {
        if (const Ref<Label> text = textOf(panel, number)) {
            const Vec3 place = text->node()->localPosition();
            text->node()->setLocalPosition({x + (number == 11 ? kPadShiftCycle : kPadShift), place.y, place.z});
        }
    }
    for (int number = 1; number <= kMaxPlayers; ++number) {
        if (const Ref<WorldSpaceGUI> gui = gc->worldSpaceGUIOf(number)) {
            gui->didSetStartingInfoPositions = true;
        }
    }
}

void WorldSpaceGUI::FillKeyboardStartingInfo(Ref<Node> panel) {
    engine::InputPlayer& input = engine::InputMapper::player(0);
    const engine::ControllerMap* keys = input.map(engine::ControllerType::Keyboard, "Keyboard");
    const List<std::string> elements = elementsOf(keys, true);
    const MenuGUI& menu = *gc->menuGUI;
    if (const Ref<Label> text = textOf(panel, 1); text && elements.size() > 3) {
        const std::string moves = menu.FixText(elements[3]) + ", " + menu.FixText(elements[2]) + ", " +
                                  menu.FixText(elements[0]) + ", " + menu.FixText(elements[1]);
        text->text = yellow(moves) + interfaceText("StartingMove");
    }
    struct Row {
        int text;
        std::string_view action;
        std::string_view fixedKey;
        std::string_view key;
    };
    const std::string_view teleport = gc->coopMode ? "StartingTeleportToOtherPlayer" : "StartingTeleportToObjective2";
    const Row rows[] = {
        {4, "InteractK", {}, "StartingInteract"},    {5, "InventoryK", {}, "StartingInventory"},
        {6, "QuestsK", {}, "StartingQuests"},        {7, "StatsK", {}, "StartingStats"},
        {8, {}, "StartingNums", "StartingToolbar"},  {9, {}, "StartingMouseWheel", "StartingCycle"},
        {10, "UseHealthK", {}, "StartingUseHealth"}, {11, "ExtraInfo", {}, "StartingExtraInfo"},
        {12, "TeleportToObjective", {}, teleport},
    };
    for (const Row& row : rows) {
        const Ref<Label> text = textOf(panel, row.text);
        if (!text) {
            continue;
        }
        if (!row.fixedKey.empty()) {
            text->text = yellow(interfaceText(row.fixedKey)) + interfaceText(row.key);
        } else if (const engine::Binding* bound = keys ? keys->firstBinding(row.action) : nullptr) {
            text->text = yellow(menu.FixText(bound->elementName())) + interfaceText(row.key);
        }
    }
    if (const Ref<Label> text = textOf(panel, 13)) {
        text->text.clear();
    }
    const List<std::string> mouse = elementsOf(input.map(engine::ControllerType::Mouse, "Keyboard"));
    if (mouse.size() > 1) {
        if (const Ref<Label> text = textOf(panel, 2)) {
            text->text = yellow(menu.FixText(menu.FixText(mouse[0]))) + interfaceText("StartingAttack");
        }
        if (const Ref<Label> text = textOf(panel, 3)) {
            text->text = yellow(menu.FixText(menu.FixText(mouse[1]))) + interfaceText("StartingSpecialAbility2");
        }
    }
    for (int number = 1; number <= kImages; ++number) {
        if (const Ref<Image> image = imageOf(panel, number)) {
            image->node()->setActive(false);
        }
    }
}

void WorldSpaceGUI::SetTooltipImages() {
    if (didSetTooltipImages || !mainGUI || !mainGUI->invInterface) {
        return;
    }
    didSetTooltipImages = true;
    InvInterface& screen = *mainGUI->invInterface;
    const PlayerControl& pad = *gc->playerControl;
    for (int row = 0; row < 2; ++row) {
        if (screen.tooltipButtonImage2[row] && !gc->phoneVersion) {
            screen.tooltipButtonImage2[row]->sprite = pad.buttonDPad;
        }
        if (screen.tooltipButtonImage3[row]) {
            screen.tooltipButtonImage3[row]->sprite = pad.buttonRT;
        }
        if (screen.tooltipButtonImage4[row]) {
            screen.tooltipButtonImage4[row]->sprite = pad.buttonLT;
        }
        if (screen.tooltipButtonImage[row]) {
            screen.tooltipButtonImage[row]->sprite = pad.buttonA;
        }
    }
}

}  // namespace gorvanth
