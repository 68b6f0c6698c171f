// Setting up a player's inventory screen: its parts, the grids of slots, and the texts it looks up once.
#include <array>

#include <fmt/format.h>

#include "agents/agent.h"
#include "core/consts.h"
#include "core/game_controller.h"
#include "core/game_resources.h"
#include "core/session_data_big.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "hud/inventory/inv_interface.h"
#include "hud/inventory/inv_slot.h"
#include "hud/main_gui.h"
#include "hud/maingui/hud_layout.h"
#include "hud/world_space_gui.h"
#include "input/interface_target.h"
#include "items/inv_database.h"
#include "menus/characters/character_select.h"
#include "text/fixed_texts.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

constexpr int kSlotSpacing = 80;
constexpr int kGridLeft = -128;
constexpr float kSlotSize = 72;
/// A pad's cross parks its unused fifth slot this far out, where nothing shows it.
constexpr float kParkedSlotX = 1000;
/// How far in from its side a corner's health panel reaches, and the room kept beside it.
constexpr float kCornerPanelReach = 24 + 460;
constexpr float kCornerGap = 48;
constexpr float kPhonePadToolbarScale = 0.75F;
constexpr float kPhonePadToolbarX = 835;
constexpr int kFifthRowHeight = 112;
constexpr int kCharacterSelectLeft = -280;
// The character grid: the screen counts 6 "columns" of 8 "rows", laid out as 6 rows of 8 slots.
constexpr int kCharacterSelectRows = CharacterSelect::AgentColumns;
constexpr int kCharacterSelectColumns = CharacterSelect::AgentRows;
constexpr int kCreateCharacterIcon = 16;
/// The hint rows and their first icon stand this much higher than the numbers they are given, which count from a taller
/// frame than ours; it keeps the four rows inside the frame, under the description.
constexpr float kHintRise = 120;
/// Over every seat's panels, under the tooltips and cursor texts.
constexpr int kOtherSeatsBoxSortingOrder = 2;

std::string interfaceText(std::string_view key) {
    return gc->nameDB->GetName(key, "Interface");
}

template <class T>
Ref<T> componentOn(Ref<Node> node) {
    return node ? node->get<T>() : Ref<T>();
}

void setActiveIfThere(Ref<Node> node, bool active) {
    if (node) {
        node->setActive(active);
    }
}

/// What distinguishes the grids as they are built.
struct GridSpec {
    std::string slotType;
    Ref<Node> parent;
    /// The canvas of the parent, or for the views in the world of the parent's parent.
    bool canvasOfGrandparent = false;
};

}  // namespace

InvInterface::InvInterface() = default;

InvInterface::~InvInterface() = default;

bool InvInterface::keyboardPlayer() const {
    return mainGUI->agent && mainGUI->agent->controllerType == "Keyboard";
}

bool InvInterface::keyboardPlayerSpecific() const {
    return mainGUI->agent && mainGUI->agent->controllerTypeSpecific == "Keyboard";
}

bool InvInterface::fourPlayerNoToolbar() const {
    return gc->fourPlayerMode && mainGUI->fourPlayerNoToolbar;
}

float InvInterface::MobileToolTipLocation() const {
    return _mobile_tip_location;
}

void InvInterface::setMobileToolTipLocation(float value) {
    _mobile_tip_location = value;
    if (tooltipRect) {
        tooltipRect->setAnchoredPosition(lerp(_mobile_tip_location_0, _mobile_tip_location_1, value));
    }
}

namespace {

/// Takes the texts, plates and canvases of the cursor's lines.
void takeCursorTextParts(InvInterface& screen) {
    const Ref<Node> holder = screen.cursorTextHolder;
    const auto line = [&](std::string_view name, Ref<Node>& node, Ref<Label>& text, Ref<RectNode>& rect,
                          Ref<Canvas>& canvas) {
        if (!node) {
            node = holder->find(name);
        }
        text = node->get<Label>();
        rect = node->get<RectNode>();
        canvas = node->get<Canvas>();
    };
    line("CursorText", screen.cursorText, screen.cursorTextString, screen.cursorTextRect, screen.cursorTextCanvas);
    line("CursorText2", screen.cursorText2, screen.cursorTextString2, screen.cursorTextRect2, screen.cursorTextCanvas2);
    line("CursorText3", screen.cursorText3, screen.cursorTextString3, screen.cursorTextRect3, screen.cursorTextCanvas3);
    line("CursorText4", screen.cursorText4, screen.cursorTextString4, screen.cursorTextRect4, screen.cursorTextCanvas4);
    line("CursorText5", screen.cursorText5, screen.cursorTextString5, screen.cursorTextRect5, screen.cursorTextCanvas5);
    if (!screen.cursorTextBackground) {
        screen.cursorTextBackground = holder->find("CursorTextBackground");
    }
    if (!screen.cursorTextBackground2) {
        screen.cursorTextBackground2 = holder->find("CursorTextBackground2");
    }
    screen.cursorTextBackgroundRect = screen.cursorTextBackground->get<RectNode>();
    screen.cursorTextBackgroundCanvas = screen.cursorTextBackground->get<Canvas>();
    screen.cursorTextBackgroundRect2 = screen.cursorTextBackground2->get<RectNode>();
    screen.cursorTextBackgroundImage2 = screen.cursorTextBackground2->get<Image>();
    screen.cursorTextBackgroundCanvas2 = screen.cursorTextBackground2->get<Canvas>();
    screen.cursorTextHolderCanvas = holder->get<Canvas>();
}

void chooseSelectionBoxes(InvInterface& screen) {
    const Ref<Node> own = screen.mainGUI->node();
    const Ref<Node> first = gc->mainGUI->node();
    if (const Ref<Node> box = own->find("SelectionBox")) {
        screen.selectionBoxMain = box;
    } else {
        std::string name = "SelectionBox2";
        if (gc->fourPlayerMode && screen.mainGUI->agent->isPlayer == 4) {
            name = "SelectionBox4";
        } else if (gc->fourPlayerMode && screen.mainGUI->agent->isPlayer == 3) {
            name = "SelectionBox3";
        }
        screen.selectionBoxMain = first->find(name);
        // Another seat's box stands in player 1's screen, which is drawn before the other seats' panels: sorted in
        // its place there it would lie under the grid it marks.
        if (const Ref<Canvas> canvas = componentOn<Canvas>(screen.selectionBoxMain)) {
            canvas->overrideSorting = true;
            canvas->sortingOrder = kOtherSeatsBoxSortingOrder;
        }
    }
    for (const char* name : {"SelectionBox", "SelectionBox2", "SelectionBox3", "SelectionBox4"}) {
        setActiveIfThere(first->find(name), true);
    }
    if (gc->coopMode) {
        setActiveIfThere(first->find("SelectionBox3"), false);
        setActiveIfThere(first->find("SelectionBox4"), false);
    } else if (!gc->fourPlayerMode) {
        for (const char* name : {"SelectionBox2", "SelectionBox3", "SelectionBox4"}) {
            setActiveIfThere(first->find(name), false);
        }
    }
    if (screen.worldSpaceGUI) {
        screen.selectionBoxWorldSpace = screen.worldSpaceGUI->node()->find("Scaler/SelectionBox");
    }
    screen.selectionBoxCharSelect = first->find("SelectionBoxCharSelect");
    screen.selectionBoxMainTr = screen.selectionBoxMain;
    screen.selectionBoxWorldSpaceTr = screen.selectionBoxWorldSpace;
    screen.selectionBoxCharSelectTr = screen.selectionBoxCharSelect;
    screen.selectionBoxMainCanvas = componentOn<Canvas>(screen.selectionBoxMain);
    screen.selectionBoxWorldSpaceCanvas = componentOn<Canvas>(screen.selectionBoxWorldSpace);
    screen.selectionBoxCharSelectCanvas = componentOn<Canvas>(screen.selectionBoxCharSelect);
    screen.selectionBoxMainAnimator = componentOn<Animator>(screen.selectionBoxMain);
    screen.selectionBoxWorldSpaceAnimator = componentOn<Animator>(screen.selectionBoxWorldSpace);
    screen.selectionBoxCharSelectAnimator = componentOn<Animator>(screen.selectionBoxCharSelect);
    screen.interfaceTarget = componentOn<InterfaceTarget>(first->find("InterfaceTargetArea/InterfaceTarget"));
}

void takeTooltipParts(InvInterface& screen) {
    const std::array<Ref<Node>, 2> tips{screen.tooltip, screen.tooltipWorldSpace};
    for (int copy = 0; copy < 2; ++copy) {
        const Ref<Node> tip = tips[copy];
        if (!tip) {
            continue;
        }
        for (const auto& [row, field] : {std::pair{1, &screen.tooltipText0},
                                         {2, &screen.tooltipText1},
                                         {3, &screen.tooltipText2},
                                         {4, &screen.tooltipText3},
                                         {5, &screen.tooltipText4},
                                         {6, &screen.tooltipText5}}) {
            (*field)[copy] = tip->childAt(row)->get<Label>();
        }
        const auto icon = [&](std::string_view name, TooltipPair<Image>& image, TooltipPair<Canvas>& canvas,
                              TooltipPair<Node>& object) {
            object[copy] = tip->find(name);
            image[copy] = object[copy]->get<Image>();
            canvas[copy] = object[copy]->get<Canvas>();
        };
        icon("ItemActionImage", screen.tooltipButtonImage, screen.tooltipButtonImageCanvas,
             screen.tooltipButtonImageGo);
        icon("ItemActionImage2", screen.tooltipButtonImage2, screen.tooltipButtonImageCanvas2,
             screen.tooltipButtonImage2Go);
        icon("ItemActionImage3", screen.tooltipButtonImage3, screen.tooltipButtonImageCanvas3,
             screen.tooltipButtonImage3Go);
        icon("ItemActionImage4", screen.tooltipButtonImage4, screen.tooltipButtonImageCanvas4,
             screen.tooltipButtonImage4Go);
    }
}

void layOutTooltip(InvInterface& screen, bool keyboard, bool coopLayout) {
    for (int copy = 0; copy < 2; ++copy) {
        const std::array<Ref<Label>, 4> hints{screen.tooltipText2[copy], screen.tooltipText3[copy],
                                              screen.tooltipText4[copy], screen.tooltipText5[copy]};
        for (int i = 0; i < 4; ++i) {
            if (!hints[i]) {
                continue;
            }
            const Ref<RectNode> rect = hints[i]->rectNode();
            rect->setPivot({0, 1});
            hints[i]->align = engine::Align::Center;
            rect->setSize({450, 48});
            const float height = (coopLayout ? -108.0f : -128.0f) + kHintRise;
            rect->setAnchoredPosition({-115, height - 30.0f * static_cast<float>(i)});
        }
        if (coopLayout && screen.tooltipText1[copy]) {
            const Ref<RectNode> rect = screen.tooltipText1[copy]->rectNode();
            rect->setHeight(rect->height() - 20);
            rect->setAnchoredPosition(rect->anchoredPosition() + Vec2(0, 10));
        }
        // The other three icons keep to the rows below the first, one row's pitch apart.
        const std::array icons{screen.tooltipButtonImageGo[copy], screen.tooltipButtonImage2Go[copy],
                               screen.tooltipButtonImage3Go[copy], screen.tooltipButtonImage4Go[copy]};
        for (int i = 0; i < 4; ++i) {
            if (icons[i]) {
                icons[i]->get<RectNode>()->setAnchoredPosition(
                    {-115, -138 + kHintRise - 30.0f * static_cast<float>(i)});
            }
        }
    }
    (void)keyboard;
}

void alignHintRows(InvInterface& screen, bool keyboard) {
    for (int copy = 0; copy < 2; ++copy) {
        for (const Ref<Label> hint : {screen.tooltipText2[copy], screen.tooltipText3[copy], screen.tooltipText4[copy],
                                      screen.tooltipText5[copy]}) {
            if (!hint) {
                continue;
            }
            // Moved by the anchored position, which counts from the frame's middle whatever the tooltip's own
            // pivot: the keyboard's rows stand centred under the title, the pad's start just right of the icons.
            const Ref<RectNode> rect = hint->rectNode();
            if (!keyboard) {
                hint->align = engine::Align::TopLeft;
                rect->setAnchoredPosition(rect->anchoredPosition() + Vec2(30, 0));
            } else {
                rect->setPivot({0.5F, 0.5F});
                rect->setSize({600, 48});
                rect->setAnchoredPosition({0, rect->anchoredPosition().y});
            }
        }
    }
}

void placeSlot(InvInterface& screen, Ref<InvSlot> slot, const GridSpec& grid) {
    slot->slotType = grid.slotType;
    slot->slotTypePlayer = grid.slotType == "Player";
    slot->slotTypeToolbar = grid.slotType == "Toolbar";
    slot->slotTypeNPCChest = grid.slotType == "NPCChest";
    slot->slotTypeChest = grid.slotType == "Chest";
    slot->slotTypeUseOn = grid.slotType == "UseOn";
    slot->slotTypeCharacterSelect = grid.slotType == "CharacterSelect";
    // A slot made while the game's events run has set itself up already, typeless, and would read the stored list for
    // good: with its type it chooses again, so that the bag and the toolbar show the sorted list when sorting is on.
    slot->curItemListKind = InvSlot::ItemList::None;
    if (slot->realStarted) {
        slot->SetupCurItemList();
    }
    slot->node()->setParent(grid.parent, Keep::Local);
    slot->node()->setLocalPosition({static_cast<float>(screen.slotXPos), static_cast<float>(screen.slotYPos), 0});
    slot->node()->setLocalScale({1, 1, 1});
    screen.Slots.add(slot);
    screen.mainGUI->AllSlots.add(slot);
    const Ref<Node> canvasHolder = grid.canvasOfGrandparent ? grid.parent->parent() : grid.parent;
    slot->canvas = canvasHolder ? canvasHolder->get<Canvas>() : Ref<Canvas>();
}

Ref<InvSlot> makeSlot(const InvInterface& screen, std::string name) {
    const Ref<Node> node = instantiate(screen.slots, {.parent = screen.node()});
    node->name = std::move(name);
    return node->get<InvSlot>();
}

void setChildActive(Ref<InvSlot> slot, std::string_view child, bool active) {
    setActiveIfThere(slot->node()->find(child), active);
}

void setToolbarNumber(Ref<InvSlot> slot, int number) {
    if (const Ref<Node> label = slot->node()->find("ToolbarSlotNum")) {
        label->setActive(true);
        label->get<Label>()->text = std::to_string(number);
    }
}

void turnArrow(Ref<InvSlot> slot, int k) {
    const Ref<Node> arrow = slot->node()->find("ToolbarArrowImage");
    if (!arrow) {
        return;
    }
    const float angles[] = {180, 270, 90, 0};
    if (k >= 1 && k <= 4) {
        arrow->setLocalRotation(angles[k - 1]);
    }
}

/// The player grid and the use-on grid: rows of five, a fifth row above the first.
void buildRowGrid(InvInterface& screen, const GridSpec& grid, std::string_view prefix, int firstTotal, bool player) {
    const bool keyboard = screen.mainGUI->agent->controllerTypeSpecific == "Keyboard";
    const bool noToolbar = gc->fourPlayerMode && screen.mainGUI->fourPlayerNoToolbar;
    int number = 0;
    for (int row = 0; row < screen.numSlotCols; ++row) {
        for (int column = 0; column < screen.numSlotRows; ++column) {
            const Ref<InvSlot> slot = makeSlot(screen, fmt::format("{}{}.{})", prefix, row + 1, column + 1));
            slot->slotNumber = number;
            slot->totalSlotNumber = firstTotal + number;
            if (player) {
                slot->realTotalSlotNumber = number;
            }
            placeSlot(screen, slot, grid);
            setChildActive(slot, "ToolbarSlotNum", false);
            const int k = number - 19;
            if (player && k >= 1 && (keyboard || k <= (gc->phoneVersion ? 5 : 4))) {
                if (!noToolbar) {
                    setToolbarNumber(slot, k);
                    setChildActive(slot, "ToolbarSlotNum", gc->phoneVersion);
                }
                setChildActive(slot, "ToolbarArrowImage", !noToolbar && !gc->phoneVersion);
                turnArrow(slot, k);
            }
            ++number;
            screen.slotXPos += kSlotSpacing;
        }
        screen.slotXPos = kGridLeft;
        screen.slotYPos = row == 3 ? kFifthRowHeight : screen.slotYPos - kSlotSpacing;
    }
}

void buildKeyboardToolbar(InvInterface& screen, Ref<Node> toolbar, int playerSlots) {
    screen.slotXPos = kGridLeft;
    screen.slotYPos = 0;
    for (int j = 0; j < 5; ++j) {
        const Ref<InvSlot> slot = makeSlot(screen, fmt::format("ToolbarSlot ({})", j));
        slot->slotNumber = 20 + j;
        slot->totalSlotNumber = playerSlots - 5 + j;
        slot->realTotalSlotNumber = playerSlots + j;
        placeSlot(screen, slot, {"Toolbar", toolbar});
        setToolbarNumber(slot, slot->slotNumber - 19);
        screen.slotXPos += kSlotSpacing;
    }
}

void buildPadToolbar(InvInterface& screen, Ref<Node> toolbar, int playerSlots) {
    const Ref<Node> gui = screen.mainGUI->node();
    for (const char* name : {"InvButton", "QuestButton", "CharacterButton", "Outline1", "Outline2", "Outline3"}) {
        for (int i = 0; i < gui->childCount(); ++i) {
            if (gui->childAt(i)->name == name) {
                gui->childAt(i)->setActive(false);
            }
        }
    }
    if (const Ref<Image> image = toolbar->get<Image>()) {
        image->color = Color(1, 1, 1, 0);
    }
    if (toolbar->childCount() > 0) {
        if (const Ref<Image> image = toolbar->childAt(0)->get<Image>()) {
            image->color = Color(1, 1, 1, 0);
        }
    }
    const bool noToolbar = gc->fourPlayerMode && screen.mainGUI->fourPlayerNoToolbar;
    float c = gc->coopMode && screen.mainGUI->agent->isPlayer == 2 ? 476.0f : 33.0f;
    if (screen.mainGUI->agent->controllerType == "Keyboard" && !noToolbar) {
        c = 0;
    }
    const std::array<Vec2, 5> cross{Vec2(c - 90, 68), Vec2(c - 170, 28), Vec2(c - 10, 28), Vec2(c - 90, -12),
                                    Vec2(2000, 68)};
    screen.slotXPos = kGridLeft;
    screen.slotYPos = 0;
    for (int j = 0; j < 5; ++j) {
        const Ref<InvSlot> slot = makeSlot(screen, fmt::format("ToolbarSlot ({})", j));
        slot->slotNumber = 20 + j;
        slot->totalSlotNumber = playerSlots - 5 + j;
        placeSlot(screen, slot, {"Toolbar", toolbar});
        if (gc->phoneVersion) {
            setToolbarNumber(slot, slot->slotNumber - 19);
            setChildActive(slot, "ToolbarArrowImage", false);
            screen.slotXPos += kSlotSpacing;
        } else {
            setChildActive(slot, "ToolbarSlotNum", false);
            setChildActive(slot, "ToolbarArrowImage", !noToolbar);
            turnArrow(slot, j + 1);
            slot->node()->setLocalPosition({cross[j].x, cross[j].y, 0});
        }
    }
}

/// On the phone the second player's toolbar has the scale of that player's grid and stands under it, in the band
/// between player 1's grid and the touch buttons.
void placePhoneToolbar(Ref<Node> toolbar, RectNode& rect) {
    toolbar->setLocalScale({kPhonePadToolbarScale, kPhonePadToolbarScale, 1});
    rect.setAnchoredPosition({kPhonePadToolbarX, rect.anchoredPosition().y});
}

/// Player 1's toolbar stays where the template put it. Another seat's stands as far in from the screen's edge on its
/// own side, and a bottom seat's beside the health panel in its corner, so that no two toolbars meet.
void placeToolbarOnSeatSide(Ref<Node> toolbar) {
    const int seat = hudSeatOf(toolbar);
    const Ref<RectNode> rect = toolbar->get<RectNode>();
    if (seat == 1 || !rect) {
        return;
    }
    if (gc->phoneVersion) {
        placePhoneToolbar(toolbar, *rect);
        return;
    }
    float lo = std::numeric_limits<float>::max();
    float hi = std::numeric_limits<float>::lowest();
    for (int i = 0; i < toolbar->childCount(); ++i) {
        const Ref<Node> child = toolbar->childAt(i);
        const Ref<RectNode> slot = child->get<RectNode>();
        const float x = child->localPosition().x;
        if (!child->get<InvSlot>() || !slot || x >= kParkedSlotX) {
            continue;
        }
        lo = std::min(lo, x - slot->size().x / 2);
        hi = std::max(hi, x + slot->size().x / 2);
    }
    if (lo > hi) {
        return;
    }
    const Vec2 place = rect->anchoredPosition();
    float edge = place.x + static_cast<float>(kGridLeft) - kSlotSize / 2;
    if (isBottomSeat(seat)) {
        edge = std::max(edge, kCornerPanelReach + kCornerGap);
    }
    if (isRightSeat(seat)) {
        rect->setAnchors({1, 0}, {1, 0});
        rect->setAnchoredPosition({-(edge + hi), place.y});
    } else {
        rect->setAnchoredPosition({edge - lo, place.y});
    }
}

void buildContainerGrid(InvInterface& screen, const GridSpec& grid, std::string_view prefix, int count, int left,
                        int firstTotal) {
    screen.slotXPos = left;
    screen.slotYPos = 0;
    for (int j = 0; j < count; ++j) {
        const Ref<InvSlot> slot = makeSlot(screen, fmt::format("{}{})", prefix, j));
        slot->slotNumber = j;
        slot->totalSlotNumber = firstTotal + j;
        placeSlot(screen, slot, grid);
        setChildActive(slot, "ToolbarSlotNum", grid.slotType != "Chest");
        screen.slotXPos += kSlotSpacing;
    }
}

/// The plus that marks the first empty slot, where a new custom character can be made.
void addPlusMark(const Ref<InvSlot>& slot) {
    const Ref<Node> plus = slot->node()->addChild("PlusImage");
    const Ref<RectNode> rect = plus->add<RectNode>();
    rect->setSize({kSlotSize / 2, kSlotSize / 2});
    const Ref<Image> image = plus->add<Image>();
    image->sprite = Sprites::get("CharacterSelect", "Plus");
    image->raycastTarget = false;
    plus->setActive(false);
}

void buildCharacterSelectGrid(InvInterface& screen, int firstTotal) {
    // The screen waits inactive until it is first shown, where a search of the scene would pass it by.
    const Ref<CharacterSelect> select = gc->mainGUI ? gc->mainGUI->characterSelectScript : Ref<CharacterSelect>();
    if (select) {
        select->FakeStart();
    }
    const Ref<Node> boxes =
        screen.mainGUI->characterSelect ? screen.mainGUI->characterSelect->find("CharacterBoxes") : Ref<Node>();
    if (!boxes) {
        return;
    }
    screen.slotXPos = kCharacterSelectLeft;
    screen.slotYPos = 0;
    int index = 0;
    for (int row = 0; row < kCharacterSelectRows; ++row) {
        for (int column = 0; column < kCharacterSelectColumns; ++column) {
            const Ref<InvSlot> slot = makeSlot(screen, fmt::format("CharacterSelectSlot ({}.{})", row + 1, column + 1));
            slot->slotNumber = index;
            slot->totalSlotNumber = firstTotal + index;
            placeSlot(screen, slot, {"CharacterSelect", boxes, true});
            addPlusMark(slot);
            for (const char* child : {"ToolbarSlotNum", "InvItemIcon", "InvItemCount"}) {
                setChildActive(slot, child, false);
            }
            for (int number = 2; number <= gc->localPlayerSlots(); ++number) {
                const Ref<MainGUI> other = gc->mainGUIOf(number);
                if (other && other->invInterface) {
                    other->invInterface->Slots.add(slot);
                    other->AllSlots.add(slot);
                }
            }
            if (select) {
                const Ref<Node> portrait = instantiate(screen.slotAgent, {.parent = slot->node()});
                portrait->setPosition(slot->node()->position());
                if (index < select->slotAgent.size()) {
                    select->slotAgent[index] = portrait;
                }
                if (index >= select->agentCount) {
                    if (const Ref<Image> icon = componentOn<Image>(slot->node()->find("InvItemIcon"))) {
                        icon->sprite = gc->gameResources->gui[kCreateCharacterIcon];
                    }
                }
            }
            ++index;
            screen.slotXPos += kSlotSpacing;
        }
        screen.slotXPos = kCharacterSelectLeft;
        screen.slotYPos -= kSlotSpacing;
    }
}

/// Fits the grid's frame around its rows; a fifth row stands above the first.
void fitGridFrame(Ref<Node> parent, int top, int columns, int rows) {
    const Ref<RectNode> frame = componentOn<RectNode>(parent->find("PanelEdgesJ"));
    if (!frame) {
        return;
    }
    const float highest = static_cast<float>(rows > 4 ? kFifthRowHeight : top);
    const float lowest = static_cast<float>(top - kSlotSpacing * (std::min(rows, 4) - 1));
    const float left = kGridLeft;
    const float right = static_cast<float>(kGridLeft + kSlotSpacing * (columns - 1));
    constexpr float kMargin = 80;
    frame->setSize({right - left + kMargin + 20, highest - lowest + kMargin + 20});
    frame->setAnchoredPosition({(left + right) / 2, (highest + lowest) / 2});
}

}  // namespace

void InvInterface::RealAwake() {
    isRealAwake = true;
    const Ref<Agent> agent = mainGUI->agent;
    database = agent->inventory;
    worldSpaceGUI = agent->worldSpaceGUI;
    canvasGroup = node()->getOrAdd<CanvasGroup>();
    tooltipRect = tooltip->get<RectNode>();

    takeCursorTextParts(*this);
    const GameResources& resources = *gc->gameResources;
    targetSprite = resources.gamepadCursors[0];
    target2Sprite = resources.gamepadCursors[1];
    targetHighlightSprite = resources.gamepadCursors[2];
    backgroundColorRed = Color::bytes(56, 0, 0, 200);
    backgroundColorGreen = Color::bytes(0, 109, 10, 124);
    const bool keyboardSpecific = keyboardPlayerSpecific();
    if (keyboardSpecific) {
        for (const Ref<Node> line : {cursorText, cursorText2, cursorText3, cursorText4, cursorText5}) {
            line->setLocalPosition({0, line->localPosition().y, 0});
        }
    }

    chooseSelectionBoxes(*this);
    if (worldSpaceGUI) {
        const Ref<Node> scaler = worldSpaceGUI->node()->find("Scaler");
        tooltipWorldSpace = scaler ? scaler->find(gc->phoneVersion ? "TooltipMobile" : "Tooltip") : Ref<Node>();
        if (tooltipWorldSpace) {
            tooltipWorldSpace->setActive(true);
            if (const Ref<Canvas> canvas = tooltipWorldSpace->get<Canvas>()) {
                canvas->setEnabled(true);
            }
        }
    }
    draggedInvItem = {};
    thrownItem = {};
    if (agent->controllerType != "Keyboard" && tooltipCanvas) {
        tooltipCanvas->setEnabled(true);
    }
    if (mainGUI->invContent) {
        instructionText = mainGUI->invContent->find("InstructionText");
    }
    if (instructionText) {
        instructionText1 = componentOn<Label>(instructionText->find("InstructionText1"));
        instructionText2 = componentOn<Label>(instructionText->find("InstructionText2"));
        instructionText3 = componentOn<Label>(instructionText->find("InstructionText3"));
        instructionText4 = componentOn<Label>(instructionText->find("InstructionText4"));
    }

    takeTooltipParts(*this);
    const bool keyboard = agent->controllerTypeSpecific == "Keyboard";
    if (!gc->phoneVersion) {
        layOutTooltip(*this, keyboard, keyboard && (gc->localCoop() || gc->multiplayerMode));
    }
    const SessionDataBig& options = *gc->sessionDataBig;
    if (options.gameLanguage == "schinese" || options.specialCharacterSizeFitting) {
        for (const Ref<Label> description : tooltipText1) {
            if (description) {
                description->bestFit = false;
            }
        }
    }
    if (!gc->phoneVersion) {
        alignHintRows(*this, keyboard);
    }
    if (instructionText) {
        instructionTextImage1 = componentOn<Image>(instructionText->find("InstructionTextImage1"));
        instructionTextImage2 = componentOn<Image>(instructionText->find("InstructionTextImage2"));
        instructionTextImage3 = componentOn<Image>(instructionText->find("InstructionTextImage3"));
        instructionTextImage4 = componentOn<Image>(instructionText->find("InstructionTextImage4"));
    }
    if (!gc->phoneVersion && fourPlayerNoToolbar()) {
        for (int copy = 0; copy < 2; ++copy) {
            for (const Ref<Node> moved :
                 {tooltipText2[copy] ? tooltipText2[copy]->node() : Ref<Node>(), tooltipButtonImageGo[copy]}) {
                if (moved) {
                    moved->setLocalPosition(moved->localPosition() - Vec3(0, 30, 0));
                }
            }
        }
    }
    selectionBoxAnimator = selectionBoxMainAnimator;
    start(LateSetup(), "LateSetup");

    Slots.clear();
    numSlotRows = Consts::playerSlotRows;
    slotXPos = kGridLeft;
    slotYPos = 96;
    if (keyboardSpecific && !fourPlayerNoToolbar()) {
        numSlotCols = 4;
        slotYPos = 110;
    } else {
        numSlotCols = Consts::playerSlotCols;
        slotYPos = 32;
    }
    const int playerSlots = numSlotCols * numSlotRows;
    const Ref<Node> playerParent =
        node()->childCount() > 0 && node()->childAt(0)->childCount() > 0 ? node()->childAt(0)->childAt(0) : node();
    const int gridTop = slotYPos;
    buildRowGrid(*this, {"Player", playerParent}, "InvSlot (", 0, true);
    fitGridFrame(playerParent, gridTop, numSlotRows, numSlotCols);
    const Ref<Node> toolbar = mainGUI->safLeftBottom ? mainGUI->safLeftBottom->find("Toolbar") : Ref<Node>();
    if (toolbar) {
        if (keyboardSpecific && !fourPlayerNoToolbar()) {
            buildKeyboardToolbar(*this, toolbar, playerSlots);
        } else {
            buildPadToolbar(*this, toolbar, playerSlots);
        }
        setActiveIfThere(toolbar->find("ToolbarBack"), true);
        placeToolbarOnSeatSide(toolbar);
    }
    database->toolbarSlots = Consts::toolbarSlots;
    const int npcSlots = database->npcInvSlots;
    const int chestSlots = database->chestInvSlots;
    firstNPCChestSlot = Slots.size();
    if (worldSpaceGUI && worldSpaceGUI->npcChest && worldSpaceGUI->npcChest->childCount() > 0) {
        buildContainerGrid(*this, {"NPCChest", worldSpaceGUI->npcChest->childAt(0), true}, "NPCSlot (", npcSlots, -200,
                           playerSlots + 5);
    }
    firstChestSlot = Slots.size();
    if (worldSpaceGUI && worldSpaceGUI->chest && worldSpaceGUI->chest->childCount() > 0) {
        buildContainerGrid(*this, {"Chest", worldSpaceGUI->chest->childAt(0), true}, "ChestSlot (", chestSlots, -80,
                           playerSlots + 5 + npcSlots);
    }
    firstUseOnSlot = Slots.size();
    if (worldSpaceGUI && worldSpaceGUI->useOn) {
        slotXPos = kGridLeft;
        slotYPos = 32;
        buildRowGrid(*this, {"UseOn", worldSpaceGUI->useOn, true}, "UseOnSlot (",
                     playerSlots + 5 + npcSlots + chestSlots, false);
    }
    firstCharacterSelectSlot = Slots.size();
    if (agent == gc->playerAgent) {
        buildCharacterSelectGrid(*this, playerSlots + 5 + npcSlots + chestSlots + playerSlots);
    }
    for (int i = 0; i < 4; ++i) {
        ItemButtonList.add(ItemButton{});
    }
}

void InvInterface::RealAwakeB() {
    if (const Ref<MainGUI> manager = node()->getInParent<MainGUI>()) {
        if (manager->agent) {
            database = manager->agent->inventory;
        }
    }
}

Routine InvInterface::LateSetup() {
    co_await nextFrame();
    const bool keyboard = keyboardPlayerSpecific();
    const auto setText = [](Ref<Label> label, std::string text) {
        if (label) {
            label->text = std::move(text);
        }
    };
    if (keyboard) {
        setText(instructionText1, interfaceText("InvInstr1"));
        setText(instructionText2, interfaceText("InvInstr2"));
        setText(instructionText3, "");
        setText(instructionText4, "");
        for (int copy = 0; copy < 2; ++copy) {
            setText(tooltipText3[copy], "");
            setText(tooltipText4[copy], "");
            setText(tooltipText5[copy], "");
        }
        for (const Ref<Image> icon :
             {instructionTextImage1, instructionTextImage2, instructionTextImage3, instructionTextImage4}) {
            if (icon) {
                icon->setEnabled(false);
            }
        }
    } else {
        setText(instructionText1, interfaceText("InvInstr3"));
        setText(instructionText2, interfaceText("InvInstr4"));
        setText(instructionText3, interfaceText("InvInstr5"));
        setText(instructionText4, interfaceText("InvInstr6"));
        for (int copy = 0; copy < 2; ++copy) {
            setText(tooltipText3[copy], fourPlayerNoToolbar() ? "" : interfaceText("InvInstr5"));
            setText(tooltipText4[copy], interfaceText("InvInstr6"));
        }
        for (const Ref<Label> line : {instructionText1, instructionText2, instructionText3, instructionText4}) {
            if (line) {
                const Vec3 local = line->node()->localPosition();
                line->node()->setLocalPosition({0, local.y, local.z});
            }
        }
        // The pad's glyphs come with the first floor's hints; until then, and on the phone, which has none, an
        // icon without a picture would draw a blank square.
        for (const Ref<Image> icon :
             {instructionTextImage1, instructionTextImage2, instructionTextImage3, instructionTextImage4}) {
            if (icon) {
                icon->setEnabled(icon->sprite != nullptr);
            }
        }
    }
    for (const auto& [field, key] : {std::pair{&hatefulName, "Hateful"},
                                     {&annoyedName, "Annoyed"},
                                     {&friendlyName, "Friendly"},
                                     {&loyalName, "Loyal"},
                                     {&alignedName, "Aligned"},
                                     {&submissiveName, "Submissive"},
                                     {&neutralName, "Neutral"},
                                     {&guiltyName, "Guilty"},
                                     {&innocentName, "Innocent"},
                                     {&ammoName, "Ammo"},
                                     {&chargeTimeName, "ChargeTime"},
                                     {&timeName, "Time"},
                                     {&secondsName, "Seconds"},
                                     {&countName, "Count"},
                                     {&infiniteName, "Infinite"},
                                     {&durabilityName, "Durability"},
                                     {&baseDamageName, "BaseDamage"},
                                     {&addOnsName, "AddOns"},
                                     {&bonusesName, "Bonus"},
                                     {&contentsName, "Contents"}}) {
        *field = interfaceText(key);
    }
    emptyName = gc->nameDB->GetName("Empty", "Object");
    clickTo = interfaceText("ClickTo");
    leftClickTo = interfaceText("LeftClickTo");
    rightClickTo = interfaceText("RightClickTo");
    assignToToolbar = interfaceText("InvInstr5");
    dropItem = interfaceText("InvInstr6");
    dropSplitItem = (gc->phoneVersion ? "" : "   ") + interfaceText("InvInstr8");
    colonName = labelColon({.blankAfter = false});
    colonColor = gc->chineseVersion ? "：</color>" : ":</color> ";
    if (keyboard) {
        assignToToolbar = interfaceText("InvInstr2");
        dropItem = interfaceText("InvInstr1");
        dropSplitItem = interfaceText("InvInstr9");
    }
}

}  // namespace gorvanth
