// Setting a player's GUI up: which player it serves, where its panels are, how the platform and the play mode place
// them, and the shared parts that only the first GUI holds. The controller calls these steps in its own order.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data_big.h"
#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/window/screen.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_notification.h"
#include "hud/quests/quest_sheet.h"
#include "hud/widgets/chatlog.h"
#include "hud/widgets/dialogue_box.h"
#include "hud/widgets/dialogue_box_hider.h"
#include "hud/widgets/minimap.h"
#include "hud/world_space_gui.h"
#include "input/player_control.h"
#include "input/touch/mobile_concroller_scaler.h"
#include "items/inv_database.h"
#include "level/set_seed.h"
#include "menus/characters/character_creation.h"
#include "menus/characters/character_select.h"
#include "menus/lists/scrolling_menu.h"
#include "menus/menu_gui.h"
#include "menus/screens/big_image.h"
#include "menus/screens/big_message.h"
#include "menus/screens/character_sheet.h"
#include "menus/screens/credits_list.h"
#include "menus/screens/fader.h"
#include "menus/screens/pro_tip.h"
#include "menus/screens/stats_screen.h"
#include "net/multiplayer_agents_gui.h"
#include "text/name_db.h"
#include "tutorial/arcade_gui.h"

namespace gorvanth {

namespace {

constexpr Vec2 kPhoneInventoryPlace{180, 160};
constexpr float kPadInventoryDrop = 100;
constexpr float kSecondPlayerFrameShift = 443;
constexpr float kFourPlayerRightX = 889;
constexpr float kFourPlayerTopY = 220;
constexpr float kFourPlayerBottomY = -290;
constexpr float kFourPlayerRightFrameX = -57;
constexpr float kFourPlayerInventoryScale = 0.75F;
constexpr float kFourPlayerInventoryY = 300;
constexpr float kPadGridLift = 60;
/// Where the phone's grids stand across the screen, by their lower left corners: the second player's beside player
/// 1's, and with four players one for each seat, in seat order.
constexpr float kPhoneCoopGridX = 670;
constexpr Array<float, 4> kPhoneFourPlayerGridX{180, 1120, 486, 857};
/// Several players' character sheets, each with its figures beside it, share the screen: the sheets shrink so that
/// two seats' side by side fit its width, and with four views each sits in its own quarter.
constexpr float kSharedSheetScale = 0.54F;
constexpr float kFourPlayerSheetY = 254;
/// How far below its anchor the phone's slide brings the middle of the sheet, and how far right of it.
constexpr float kPhoneSheetShownDepth = 466;
constexpr float kPhoneSheetShownX = 199;

/// A seat's sheet on the phone beside other players': its scale, where the middle of its left edge stands, in units
/// from the middle of the screen (up and right positive), on a screen as wide as 16:9 or wider, and how far it stands
/// lower for each unit by which a narrower screen is taller than that.
struct PhoneSheet {
    float scale;
    Vec2 fromMiddle;
    float lowerWhenTaller = 0;
};

/// Player 1's sticks and buttons stay on the screen while the pads' sheets are open, since the game goes on: the move
/// stick at the left, the aim stick and the buttons at the right. Between them the pads' sheets, each with its figures
/// on its right, take the middle of the screen below the top seats' panels and above the bottom ones, a row above and
/// a row below, nearest their own seats; the more sheets, the smaller each, so that none lies on another. Player 1's
/// own sheet hides the move stick, so it takes the stick's place at the left.
/// With three or four players the run timer stands at the top middle: the top row parts round it, one sheet with its
/// figures left of the timer, above the move stick, and one right of it, above the buttons. On a narrower screen the
/// top row goes down with the stick, which stands on the bottom edge, and the bottom row a little less far, where
/// the bottom seats' panels grow taller.
constexpr float kTopRowLower = 0.5F;
constexpr float kBottomRowLower = 0.33F;
constexpr Array<PhoneSheet, 2> kPhoneSheetsTwo{{{0.36F, {-952, -60}}, {0.46F, {-472, -60}}}};
constexpr Array<PhoneSheet, 3> kPhoneSheetsThree{{{0.40F, {-958, -217}, kBottomRowLower},
                                                  {0.44F, {132, 195}, kTopRowLower},
                                                  {0.44F, {-477, -226}, kBottomRowLower}}};
constexpr Array<PhoneSheet, 4> kPhoneSheetsFour{{{0.40F, {-958, -217}, kBottomRowLower},
                                                 {0.37F, {132, 228}, kTopRowLower},
                                                 {0.40F, {-435, -217}, kBottomRowLower},
                                                 {0.37F, {-574, 228}, kTopRowLower}}};
/// With four split views the small map takes the middle of the screen, so the bottom row's second sheet stands
/// lower and smaller, its figures below the map and its foot above the bottom seats' money and hands.
constexpr PhoneSheet kPhoneSheetFourSplitThird{0.34F, {-435, -288}, kBottomRowLower};
/// Two split views have the run timer in the middle of the screen, between the views. Player 1's sheet takes his own
/// half, left of the timer, where his move stick hides while it is open. A pad player's sheet beside it takes his
/// half right of the timer, above the one button that still shows; open alone, while player 1 plays on by touch, it
/// stands in the band below the timer between the move stick and the buttons.
constexpr Array<PhoneSheet, 2> kPhoneSheetsTwoSplit{{{0.6F, {-930, -20}}, {0.5F, {142, 64}}}};
constexpr PhoneSheet kPhoneSheetAloneBelowSplitTimer{0.45F, {-480, -243}};

/// A sheet open while no other seat's is takes the middle band between the move stick and the right-hand controls at
/// a size whose text can still be read, its figures' top below the run timer's digits. With three or four players,
/// whose figures stand higher beside the sheet, it stands lower and a little smaller.
constexpr PhoneSheet kPhoneSheetAlone{0.62F, {-482, -70}};
constexpr PhoneSheet kPhoneSheetAloneBelowTimer{0.6F, {-482, -115}};

/// Four players, each in a view of his own: the small map stands in the middle of the screen.
bool fourSplitViews() {
    return gc->fourPlayerMode && gc->splitScreen && !gc->sessionDataBig->threePlayer;
}

PhoneSheet phoneSheet(int seat) {
    if (!gc->fourPlayerMode) {
        return (gc->splitScreen ? kPhoneSheetsTwoSplit : kPhoneSheetsTwo)[std::min(seat, 2) - 1];
    }
    // With three players the fourth seat sits out, and its sheet stays closed wherever it stands.
    if (gc->sessionDataBig->threePlayer && seat <= 3) {
        return kPhoneSheetsThree[seat - 1];
    }
    if (seat == 3 && fourSplitViews()) {
        return kPhoneSheetFourSplitThird;
    }
    return kPhoneSheetsFour[seat - 1];
}

/// Where a sheet open while no other seat's is stands. Player 1's own sheet in two split views keeps his half, and
/// with four split views, where the small map holds the middle, each sheet keeps its seat's place.
PhoneSheet phoneSheetOpenAlone(int seat) {
    if (gc->fourPlayerMode) {
        return fourSplitViews() ? phoneSheet(seat) : kPhoneSheetAloneBelowTimer;
    }
    if (gc->splitScreen) {
        return seat == 1 ? phoneSheet(seat) : kPhoneSheetAloneBelowSplitTimer;
    }
    return kPhoneSheetAlone;
}

/// The figures below the room's player list shrink no further than this, however long the list.
constexpr float kLeastStatsCopyScale = 0.5F;

constexpr float kPhoneTooltipScale = 1.5F;
/// With three or four players the touch player's grid takes the top left quarter, so its tooltip leaves the place
/// above the grid for one below it, level with its left edge, where the move stick hides while the bag is open: the
/// pads' tooltips take the middle. The tooltip placement then sets the tooltip's own x in its box to -547, where alone
/// it stands at 280, so the box stands that much further right.
constexpr float kFourPlayerTooltipShift = 280 + 547;
constexpr Vec2 kPhoneTopSeatTooltipPlace{kFourPlayerTooltipShift - 622, -538};

template <class T>
Ref<T> componentAt(const Ref<Node>& node) {
    return node ? node->get<T>() : Ref<T>();
}

void setActive(const Ref<Node>& node, bool active) {
    if (node) {
        node->setActive(active);
    }
}

void copyRect(const Ref<RectNode>& from, const Ref<RectNode>& to) {
    if (!from || !to) {
        return;
    }
    to->setAnchoredPosition(from->anchoredPosition());
    to->setAnchorMax(from->anchorMax());
    to->setAnchorMin(from->anchorMin());
    to->setPivot(from->pivot());
    to->setAnchoredPosition(from->anchoredPosition());
}

void moveLocalX(const Ref<Node>& node, float dx) {
    if (node) {
        const Vec3 place = node->localPosition();
        node->setLocalPosition({place.x + dx, place.y, place.z});
    }
}

void setLocalX(const Ref<Node>& node, float x) {
    if (node) {
        const Vec3 place = node->localPosition();
        node->setLocalPosition({x, place.y, place.z});
    }
}

void tintEdge(const Ref<Node>& edge, Color color) {
    if (const Ref<Image> image = componentAt<Image>(edge)) {
        image->color = color;
    }
}

/// The opacity of a cover, on its group when it has one and else on its own picture, as its clips set it.
void setCoverAlpha(const Ref<Node>& cover, float alpha) {
    if (!cover) {
        return;
    }
    if (const Ref<CanvasGroup> group = cover->get<CanvasGroup>()) {
        group->alpha = alpha;
    } else if (const Ref<Image> image = cover->get<Image>()) {
        image->color.a = alpha;
    }
}

void stopBlocking(const Ref<Node>& node) {
    if (const Ref<CanvasGroup> group = componentAt<CanvasGroup>(node)) {
        group->blocksRaycasts = false;
    }
}

}  // namespace

MainGUI::MainGUI() = default;

MainGUI::~MainGUI() = default;

void MainGUI::TakeAgentAndID() {
    if (gc->coopMode) {
        mainGUIID = gc->mainGUICount++;
        if (mainGUIID == 0) {
            agent = gc->playerAgent2;
        } else if (mainGUIID == 1) {
            agent = gc->playerAgent;
        }
    } else if (gc->fourPlayerMode) {
        mainGUIID = gc->mainGUICount++;
        const std::string& name = node()->name;
        if (name == "MainGUI") {
            agent = gc->playerAgent;
        } else if (name == "MainGUI2") {
            agent = gc->playerAgent2;
        } else if (name == "MainGUI3") {
            agent = gc->playerAgent3;
        } else if (name == "MainGUI4") {
            agent = gc->playerAgent4;
        }
    }
}

void MainGUI::RealAwake() {
    if (gc->coopMode) {
        TakeAgentAndID();
    }
    if (gc->phoneVersion) {
        setActive(bigMapCloseButton, true);
        if (bigMapCloseButton && bigMapCloseButton->find("Text")) {
            bigMapCloseButton->find("Text")->get<Label>()->text = gc->nameDB->GetName("Close", "Interface");
        }
        setActive(bigMapStickPosition, false);
    }
    if (!gc->coopMode) {
        TakeAgentAndID();
    }
    uiAnims = true;
    FindInventoryParts();
    PlaceForPlatform();
    PlaceForControls();
    PlaceFourPlayerToolbar();
    PlaceInventoryOnSeatSide();
    FindPanels();
    PlaceFourPlayerCharacterSheet();
    TakeDialogueBox();
    TakePanelScripts();
    if (agent == gc->playerAgent && gc->multiplayerMode && gc->chatLog) {
        gc->chatLog->node()->setActive(true);
    }
    SetUpTooltip();
    SetUpCursorTexts();
    if (node()->name == "MainGUI") {
        SetUpScreenCovers();
    }
    ColourPanelEdges();
}

void MainGUI::FindInventoryParts() {
    safArea = node()->find("SafeArea");
    safLeftBottom = safArea->find("LeftBottom");
    inventory = safLeftBottom->find("Inventory");
    invContent = inventory->find("Mask/InvContent");
    toolbar = safLeftBottom->find("Toolbar");
    if (gc->fourPlayerMode) {
        const Ref<Node> mask = inventory->find("Mask");
        if (const Ref<engine::RectMask> clip = componentAt<engine::RectMask>(mask)) {
            clip->setEnabled(false);
        }
        if (const Ref<Image> image = componentAt<Image>(mask)) {
            image->setEnabled(false);
        }
    }
}

void MainGUI::PlaceForPlatform() {
    const Ref<Node> mask = inventory->find("Mask");
    const Ref<Node> contentEdges = invContent ? invContent->find("PanelEdgesJ") : Ref<Node>();
    if (gc->phoneVersion) {
        if (mobileInventoryEdges) {
            mobileInventoryEdges->node()->setActive(true);
        }
        copyRect(componentAt<RectNode>(inventory->find("Mask Mobile")), componentAt<RectNode>(mask));
        if (mobileTransformToolbar && toolbar) {
            toolbar->setLocalPosition(mobileTransformToolbar->node()->localPosition());
            toolbar->setLocalScale(mobileTransformToolbar->node()->localScale());
            mobileTransformToolbar = toolbar->get<RectNode>();
        }
        if (mobileTransformInvContentMask && mask) {
            mask->setLocalPosition(mobileTransformInvContentMask->node()->localPosition());
            mask->setLocalScale(mobileTransformInvContentMask->node()->localScale());
            setActive(contentEdges, false);
        }
        setActive(toolbar->find("Mask"), false);
        setActive(toolbar->find("PanelEdgesJ"), false);
        return;
    }
    const Ref<Node> toolbarEdges = toolbar->find("PanelEdgesJ");
    if (foundOriginalPositions) {
        inventory->setLocalPosition(inventoryOP);
        toolbar->setLocalPosition(toolbarOP);
        if (toolbarEdges) {
            toolbarEdges->setLocalPosition(panelEdgesOP);
        }
        setActive(contentEdges, false);
        setActive(toolbar->find("Mask"), true);
        start(HideToolbarLate());
        return;
    }
    foundOriginalPositions = true;
    inventoryOP = inventory->localPosition();
    toolbarOP = toolbar->localPosition();
    panelEdgesOP = toolbarEdges ? toolbarEdges->localPosition() : Vec3();
}

void MainGUI::PlaceForControls() {
    const Ref<Node> contentEdges = invContent ? invContent->find("PanelEdgesJ") : Ref<Node>();
    const Ref<Node> toolbarEdges = toolbar->find("PanelEdgesJ");
    if (gc->phoneVersion) {
        // The phone's place is that of the panel's lower left corner, clear of the screen's edges.
        if (const Ref<RectNode> rect = inventory->get<RectNode>()) {
            rect->setPivot({0, 0});
            rect->setAnchoredPosition(kPhoneInventoryPlace);
        }
    } else if (agent->controllerTypeSpecific != "Keyboard" || gc->fourPlayerMode) {
        const Vec3 place = inventory->localPosition();
        inventory->setLocalPosition({place.x, place.y - kPadInventoryDrop, place.z});
        setActive(contentEdges, true);
        setActive(toolbar->find("Mask"), false);
        if (agent == gc->playerAgent2) {
            moveLocalX(toolbarEdges, kSecondPlayerFrameShift);
        }
    } else {
        setActive(toolbarEdges, false);
    }
}

void MainGUI::PlaceFourPlayerToolbar() {
    if (!gc->fourPlayerMode) {
        return;
    }
    const Ref<Node> toolbarEdges = toolbar->find("PanelEdgesJ");
    const float x = toolbar->localPosition().x;
    if (agent == gc->playerAgent2) {
        toolbar->setLocalPosition({kFourPlayerRightX, kFourPlayerTopY, 0});
        setLocalX(toolbarEdges, kFourPlayerRightFrameX);
    } else if (agent == gc->playerAgent) {
        toolbar->setLocalPosition({x, kFourPlayerTopY, 0});
    } else if (agent == gc->playerAgent3) {
        toolbar->setLocalPosition({x, kFourPlayerBottomY, 0});
    } else if (agent == gc->playerAgent4) {
        toolbar->setLocalPosition({kFourPlayerRightX, kFourPlayerBottomY, 0});
        setLocalX(toolbarEdges, kFourPlayerRightFrameX);
    }
}

void MainGUI::PlaceInventoryOnSeatSide() {
    const Ref<RectNode> rect = inventory ? inventory->get<RectNode>() : Ref<RectNode>();
    if (!rect) {
        return;
    }
    if (gc->phoneVersion) {
        PlacePhoneInventoryOnSeatSide(*rect);
        return;
    }
    // A pad's grid has the toolbar's row on top of the others: lowered for the pad, it is raised again by as much as
    // that row needs, so that its last row stays on the screen.
    if (agent->controllerTypeSpecific != "Keyboard" && !gc->fourPlayerMode) {
        rect->setAnchoredPosition(rect->anchoredPosition() + Vec2(0, kPadGridLift));
    }
    if (!gc->localCoop()) {
        return;
    }
    // A seat on the right has its grid in the screen's lower right corner, as far in as the left seat's is.
    const bool right = agent == gc->playerAgent2 || agent == gc->playerAgent4;
    Vec2 place = rect->anchoredPosition();
    const float side = right ? 1.0F : 0.0F;
    rect->setAnchors({side, 0}, {side, 0});
    place.x = right ? -std::abs(place.x) : std::abs(place.x);
    // With four players the grid slides up into a top seat's quarter and stays low for a bottom seat's, by fixed
    // heights that a smaller grid fits between.
    if (gc->fourPlayerMode) {
        inventory->setLocalScale({kFourPlayerInventoryScale, kFourPlayerInventoryScale, 1});
        inventoryRestScale = kFourPlayerInventoryScale;
        place.y = kFourPlayerInventoryY;
    }
    rect->setAnchoredPosition(place);
}

void MainGUI::PlacePhoneInventoryOnSeatSide(RectNode& rect) {
    if (!gc->localCoop()) {
        return;
    }
    // The phone's grid stands by its lower left corner, a top seat's from the middle of the screen's height. Player 1
    // plays by touch, so the pads' grids are smaller and keep clear of the move stick at the left side and of the aim
    // stick and buttons to the right: player 1's own grid may take its corner, since the move stick hides while it is
    // open.
    const int seat = agent->isPlayer;
    const bool top = gc->fourPlayerMode && seat <= 2;
    const float x = gc->fourPlayerMode ? kPhoneFourPlayerGridX[seat - 1]
                    : seat == 1        ? kPhoneInventoryPlace.x
                                       : kPhoneCoopGridX;
    if (gc->fourPlayerMode || seat != 1) {
        inventory->setLocalScale({kFourPlayerInventoryScale, kFourPlayerInventoryScale, 1});
        inventoryRestScale = kFourPlayerInventoryScale;
    }
    const Vec2 anchor{0, top ? 0.5F : 0.0F};
    rect.setAnchors(anchor, anchor);
    rect.setAnchoredPosition({x, rect.anchoredPosition().y});
    const Ref<Node> tip = invContent ? invContent->find("MaskMobileToolTip") : Ref<Node>();
    if (top && tip && tip->get<RectNode>()) {
        tip->get<RectNode>()->setAnchors({1, 0}, {1, 0});
        tip->get<RectNode>()->setAnchoredPosition(kPhoneTopSeatTooltipPlace);
    }
}

void MainGUI::PlaceFourPlayerCharacterSheet() {
    if (!characterSheet) {
        return;
    }
    const Ref<RectNode> rect = characterSheet->get<RectNode>();
    if (!rect) {
        return;
    }
    const bool top = agent == gc->playerAgent || agent == gc->playerAgent2;
    const float scale = gc->fourPlayerMode || gc->coopMode ? kSharedSheetScale : 1.0F;
    characterSheet->setLocalScale({scale, scale, 1});
    if (gc->phoneVersion) {
        PlacePhoneCharacterSheet(*rect, top);
        return;
    }
    const float y = !gc->fourPlayerMode ? 0.0F : top ? kFourPlayerSheetY : -kFourPlayerSheetY;
    rect->setAnchoredPosition({rect->anchoredPosition().x, y});
}

void MainGUI::PlacePhoneCharacterSheet(RectNode& rect, bool top) {
    // The phone's slide moves the sheet to fixed places counted from its anchor, the screen's top left corner for
    // one player. Several players' anchors are moved by as much as brings the shown place to the seat's own.
    if (!gc->localCoop() || !safArea) {
        return;
    }
    const Ref<RectNode> area = safArea->get<RectNode>();
    const float height = area ? area->size().y : 0;
    if (height <= 0) {
        return;
    }
    const int seat = std::clamp(agent ? agent->isPlayer : 1, 1, kMaxPlayers);
    phoneSheetSplit = gc->splitScreen;
    const PhoneSheet place = phoneSheetAlone ? phoneSheetOpenAlone(seat) : phoneSheet(seat);
    characterSheet->setLocalScale({place.scale, place.scale, 1});
    const Vec2 size = area->size();
    const float taller = std::max(0.0F, size.y - size.x * 9 / 16);
    const Vec2 at = size * 0.5F + place.fromMiddle - Vec2(0, place.lowerWhenTaller * taller);
    const Vec2 anchor{(at.x - kPhoneSheetShownX) / size.x, (at.y + kPhoneSheetShownDepth) / size.y};
    rect.setAnchors(anchor, anchor);
}

void MainGUI::KeepPhoneSheetReadable() {
    if (!gc->phoneVersion || !gc->localCoop() || !openedCharacterSheet || !characterSheet) {
        return;
    }
    bool alone = true;
    for (int seat = 1; seat <= gc->localPlayerSlots(); ++seat) {
        const Ref<MainGUI> other = gc->mainGUIOf(seat);
        if (other && other != Ref<MainGUI>(this) && other->openedCharacterSheet) {
            alone = false;
        }
    }
    // A sheet being shut keeps its place while it slides away; one that stays open follows the views as they split
    // or join.
    if (alone == phoneSheetAlone && gc->splitScreen == phoneSheetSplit) {
        return;
    }
    phoneSheetAlone = alone;
    if (const Ref<RectNode> rect = characterSheet->get<RectNode>()) {
        PlacePhoneCharacterSheet(*rect, agent == gc->playerAgent || agent == gc->playerAgent2);
    }
}

void MainGUI::KeepStatsCopyBelowPlayerList() {
    if (!gc->phoneVersion || agent != gc->playerAgent || !characterSheetScript) {
        return;
    }
    const Ref<RectNode> copy =
        characterSheetScript->myStatsScreen ? characterSheetScript->myStatsScreen->get<RectNode>() : Ref<RectNode>();
    const Ref<MultiplayerAgentsGUI> list = MultiplayerAgentsGUI::Instance();
    const bool below =
        copy && openedCharacterSheet && list && list->showUp && list->mainRect && list->node()->activeInHierarchy();
    if (!below) {
        if (statsCopyBelowList && copy) {
            copy->node()->setLocalScale({1, 1, 1});
            copy->setAnchoredPosition(statsCopyPlace);
        }
        statsCopyBelowList = false;
        return;
    }
    if (!statsCopyBelowList) {
        statsCopyPlace = copy->anchoredPosition();
        statsCopyBelowList = true;
    }
    // In screen pixels, upward: the figures' height and middle where they would stand at full size with no list,
    // from where they stand now; the figures stand by the middle of their left edge.
    const float scale = copy->node()->localScale().y;
    const Rect now = copy->screenRect();
    if (scale <= 0 || now.height <= 0 || copy->height() <= 0) {
        return;
    }
    const float pixelsPerUnit = now.height / (copy->height() * scale);
    const float height = now.height / scale;
    const float middle = now.y + now.height / 2 - (copy->anchoredPosition().y - statsCopyPlace.y) * pixelsPerUnit;
    // The list's page with a small gap under it, and the same gap above the screen's foot.
    const float gap = engine::Screen::size().y * 0.012F;
    const float top = std::min(middle + height / 2, list->mainRect->screenRect().y - gap);
    const float fits = std::clamp((top - gap) / height, kLeastStatsCopyScale, 1.0F);
    copy->node()->setLocalScale({fits, fits, 1});
    copy->setAnchoredPosition(
        {statsCopyPlace.x, statsCopyPlace.y + (top - fits * height / 2 - middle) / pixelsPerUnit});
}

void MainGUI::FindPanels() {
    characterSheet = safArea->find("CharacterSheet");
    bigImage = safArea->find("BigImage");
    if (agent == gc->playerAgent) {
        setSeed = safArea->find("SetSeed");
    }
    questSheet = findInScene("QuestSheet");
    bigMessage = findInScene("BigMessage");
    creditsList = findInScene("CreditsList");
    characterSelect = findInScene("CharacterSelectMenu");
    characterCreation = findInScene("CharacterCreation");
    scrollingMenu = findInScene("ScrollingMenu");
    arcadeGUI = node()->find("ArcadeGUI");
    scrollingMenuPersonal = node()->find("ScrollingMenuPersonal");
    panelEdgesK = toolbar->find("Mask/PanelEdgesK");
    const Ref<Node> first = findInScene("MainGUI");
    if (agent == gc->playerAgent) {
        statsScreen = safArea->find("StatsScreen");
    } else if (agent == gc->playerAgent2) {
        statsScreen = first->find("StatsScreen2");
    } else if (agent == gc->playerAgent3) {
        statsScreen = first->find("StatsScreen3");
    } else if (agent == gc->playerAgent4) {
        statsScreen = first->find("StatsScreen4");
    }
    if (!gc->localCoop()) {
        for (const char* unused : {"StatsScreen2", "StatsScreen3", "StatsScreen4"}) {
            setActive(first->find(unused), false);
        }
    } else if (gc->coopMode && agent == gc->playerAgent) {
        setActive(first->find("StatsScreen3"), false);
        setActive(first->find("StatsScreen4"), false);
    } else if (gc->fourPlayerMode && agent == gc->playerAgent && gc->sessionDataBig->threePlayer) {
        setActive(first->find("StatsScreen4"), false);
    }
}

void MainGUI::TakeDialogueBox() {
    if (node()->name != "MainGUI") {
        return;
    }
    if (gc->phoneVersion) {
        dialogueBox = dialogueBoxMobile;
        setActive(dialogueBox, true);
        setActive(node()->find("DialogueBox2"), false);
    } else {
        dialogueBox = dialogueBoxOld;
        setActive(dialogueBox, true);
        if (const Ref<Canvas> canvas = componentAt<Canvas>(findInScene("DialogueBox2"))) {
            canvas->setEnabled(false);
        }
    }
    // Each box makes way for the player's own panels, the tutorial's small lesson box too, which the tutorial's
    // scenes take in turn with the large one.
    for (const Ref<Node> box : {dialogueBox, node()->findDeep("DialogueBox2")}) {
        if (const Ref<DialogueBoxHider> hider = componentAt<DialogueBoxHider>(box)) {
            hider->_world_gui = agent ? agent->worldSpaceGUI : Ref<WorldSpaceGUI>();
        }
    }
}

void MainGUI::TakePanelScripts() {
    characterSheetScript = componentAt<CharacterSheet>(characterSheet);
    questSheetScript = componentAt<QuestSheet>(questSheet);
    characterSelectScript = componentAt<CharacterSelect>(characterSelect);
    scrollingMenuScript = componentAt<ScrollingMenu>(scrollingMenu);
    scrollingMenuPersonalScript = componentAt<ScrollingMenu>(scrollingMenuPersonal);
    characterCreationScript = componentAt<CharacterCreation>(characterCreation);
    bigImageScript = componentAt<BigImage>(bigImage);
    bigMessageScript = componentAt<BigMessage>(bigMessage);
    creditsListScript = componentAt<CreditsList>(creditsList);
    arcadeGUIScript = componentAt<ArcadeGUI>(arcadeGUI);
    statsScreenScript = componentAt<StatsScreen>(statsScreen);
    if (agent == gc->playerAgent) {
        setSeedScript = componentAt<SetSeed>(setSeed);
        if (setSeedScript) {
            setSeedScript->myMainGUI = this;
        }
    }
    if (statsScreenScript) {
        statsScreenScript->agent = agent;
    }
    if (node()->name == "MainGUI") {
        dialogueBoxScript = componentAt<gorvanth::DialogueBox>(dialogueBox);
    }
    invInterface = inventory->get<InvInterface>();
}

void MainGUI::SetUpTooltip() {
    InvInterface& screen = *invInterface;
    const Ref<Node> underParent = safLeftBottom->find("TooltipParentUnder");
    const Ref<Node> underMaskParent = safLeftBottom->find("TooltipParentUnderMask");
    if (agent == gc->playerAgent && gc->phoneVersion) {
        if (mobileTransformTipUnder && underParent) {
            underParent->setLocalPosition(mobileTransformTipUnder->node()->localPosition());
        }
        if (mobileTransformTipUnderMask && underMaskParent) {
            underMaskParent->setLocalPosition(mobileTransformTipUnderMask->node()->localPosition());
        }
        screen.tooltip = node()->find("TooltipMobile");
        setActive(node()->find("Tooltip"), false);
        setActive(screen.tooltip, true);
    } else if (agent == gc->playerAgent) {
        screen.tooltip = node()->find("Tooltip");
        setActive(screen.tooltip, false);
    } else {
        screen.tooltip = underParent ? underParent->find("Tooltip") : Ref<Node>();
    }
    screen.tooltipCanvas = componentAt<Canvas>(screen.tooltip);
    screen.tooltipParentOver = node()->find("TooltipParentOver");
    const Ref<Node> underMask = underMaskParent ? underMaskParent->find("TooltipParentUnderMask2") : Ref<Node>();
    screen.tooltipParentUnderMask = underMask;
    if (gc->phoneVersion) {
        if (underMask) {
            underMask->setLocalPosition({});
        }
        if (const Ref<Node> nest = node()->find("UIAnimNest")) {
            const float scale = kPhoneTooltipScale * MobileConcrollerScaler::uiScale;
            nest->setLocalScale({scale, scale, scale});
        }
        const Ref<Node> mobileParent = invContent ? invContent->find("MaskMobileToolTip") : Ref<Node>();
        screen.tooltipParentUnder = mobileParent;
        screen.tooltipParentUnderMask = mobileParent;
        setActive(mobileParent, true);
    } else {
        screen.tooltipParentUnder = underParent;
    }
    screen.mainGUI = this;
    screen.SetTooltipPosition("LowImmediate", "Under");
}

void MainGUI::SetUpCursorTexts() {
    InvInterface& screen = *invInterface;
    if (const Ref<Node> holder = node()->find("CursorTextHolder")) {
        screen.cursorText = holder->find("CursorText");
    }
    const std::pair<Ref<Node>, Ref<Canvas>*> texts[] = {
        {screen.cursorText, &screen.cursorTextCanvas},
        {screen.cursorText2, &screen.cursorTextCanvas2},
        {screen.cursorText3, &screen.cursorTextCanvas3},
        {screen.cursorText4, &screen.cursorTextCanvas4},
        {screen.cursorText5, &screen.cursorTextCanvas5},
        {screen.cursorTextBackground, &screen.cursorTextBackgroundCanvas},
        {screen.cursorTextBackground2, &screen.cursorTextBackgroundCanvas2},
    };
    for (const auto& [text, canvas] : texts) {
        if (!text) {
            continue;
        }
        *canvas = text->get<Canvas>();
        text->setActive(true);
        if (*canvas) {
            (*canvas)->setEnabled(false);
        }
    }
    screen.itemButtons = node()->find("ItemButtons");
    screen.draggedItem = node()->find("DraggedItemIcon");
    if (screen.draggedItem) {
        screen.draggedItemImage = screen.draggedItem->get<Image>();
        screen.draggedItemText =
            screen.draggedItem->childCount() > 0 ? screen.draggedItem->childAt(0)->get<Label>() : Ref<Label>();
        screen.draggedItemCanvas = screen.draggedItem->get<Canvas>();
        if (gc->phoneVersion) {
            const float scale = kPhoneTooltipScale * MobileConcrollerScaler::uiScale;
            screen.draggedItem->setLocalScale({scale, scale, scale});
        }
    }
    screen.invBackground = node()->find("InvBackground");
}

void MainGUI::SetUpScreenCovers() {
    fader = node()->find("Fader");
    setCoverAlpha(fader, 1);
    faderReal = fader->get<Fader>();
    fader2 = node()->find("Fader2");
    if (fader2) {
        setCoverAlpha(fader2, 0);
        if (const Ref<Animator> animator = fader2->get<Animator>()) {
            animator->play("FadedIn");
        }
    }
    if (gc->streamingWorld) {
        FindViewportFaders();
    }
    curtains = node()->find("Curtains");
    setCoverAlpha(curtains, 1);
    if (!menuGUI) {
        menuGUI = componentAt<MenuGUI>(node()->find("MainMenu"));
    }
    skipCutscene = node()->find("SkipCutscene");
    questNotification = componentAt<QuestNotification>(node()->find("QuestNotification"));
    guarded("Error moving the quest banners forward: ", node(), [&] {
        if (const Ref<Node> holder = findInScene("QuestNotificationInFrontHolder")) {
            questNotification->node()->setParent(holder);
        }
    });
    proTip = componentAt<ProTip>(node()->find("ProTip"));
    for (int number = 2; number <= kMaxPlayers; ++number) {
        if (const Ref<MainGUI> other = gc->mainGUIOf(number)) {
            other->menuGUI = menuGUI;
        }
    }
}

void MainGUI::FindViewportFaders() {
    const Ref<Node> dividers = findInScene("Dividers");
    if (!dividers) {
        return;
    }
    const std::tuple<const char*, Ref<Node>*, Ref<Fader>*, bool> faders[] = {
        {"FaderP1", &faderP1, &faderP1Real, true},
        {"FaderP1Coop", &faderP1Coop, &faderP1CoopReal, gc->coopMode},
        {"FaderP2Coop", &faderP2Coop, &faderP2CoopReal, gc->coopMode},
        {"FaderP1FourPlayer", &faderP1FourPlayer, &faderP1FourPlayerReal, gc->fourPlayerMode},
        {"FaderP2FourPlayer", &faderP2FourPlayer, &faderP2FourPlayerReal, gc->fourPlayerMode},
        {"FaderP3FourPlayer", &faderP3FourPlayer, &faderP3FourPlayerReal, gc->fourPlayerMode},
        {"FaderP4FourPlayer", &faderP4FourPlayer, &faderP4FourPlayerReal, gc->fourPlayerMode},
    };
    for (const auto& [name, object, component, used] : faders) {
        *object = findBelow(dividers, name);
        if (!*object) {
            continue;
        }
        setCoverAlpha(*object, 0);
        *component = (*object)->get<Fader>();
        if (const Ref<Animator> animator = (*object)->get<Animator>()) {
            animator->play("FadedIn");
        }
        if (used) {
            (*object)->setActive(true);
        }
    }
}

void MainGUI::ColourPanelEdges() {
    Color color;
    if (agent == gc->playerAgent) {
        color = Color::bytes(33, 73, 101, 255);
    } else if (agent == gc->playerAgent3) {
        color = Color::bytes(101, 33, 99, 255);
    } else if (agent == gc->playerAgent4) {
        color = Color::bytes(101, 88, 33, 255);
    } else {
        return;
    }
    tintEdge(invContent ? invContent->find("PanelEdgesJ") : Ref<Node>(), color);
    tintEdge(toolbar->find("PanelEdgesJ"), color);
    tintEdge(toolbar->find("Mask/PanelEdgesK"), color);
    tintEdge(toolbar->find("Mask/PanelEdges"), color);
}

void MainGUI::RealAwakeB() {
    TakeAgentAndID();
    if (statsScreenScript) {
        statsScreenScript->agent = agent;
    }
}

void MainGUI::RealStart() {
    if (!agent) {
        agent = gc->playerAgent;
    }
    touchUpFix = node()->toLocal({0, 20, 0}) - node()->toLocal({});
    CloseEverythingAtStart();
    if (gc->fourPlayerMode && fourPlayerNoToolbar) {
        HideToolbar();
    }
    if (agent == gc->playerAgent) {
        TakeKeyBindingScreens();
    }
    invInterface->HideItemButtons();
    if (invInterface->itemButtons) {
        invInterface->itemButtons->getOrAdd<CanvasGroup>()->alpha = 0;
    }
    if (invInterface->database) {
        invInterface->database->invInterface = invInterface;
    }
    if (agent->controllerTypeSpecific != "Keyboard" && !gc->phoneVersion) {
        for (const Ref<Node>& panel :
             {inventory, characterSheet, bigImage, setSeed, arcadeGUI, toolbar, invInterface->itemButtons}) {
            stopBlocking(panel);
        }
    }
    if (!startedMainGUITasks) {
        start(TimeIndependentUpdate(), "TimeIndependentUpdate");
        gc->playerControl->start(gc->playerControl->analogNEWSUpdate(agent->isPlayer - 1));
        startedMainGUITasks = true;
    }
    start(Start2());
    targetItem = {};
    SetMinimapAtStart();
}

void MainGUI::CloseEverythingAtStart() {
    HideInventory();
    HideCharacterSheet();
    HideBigImage();
    HideSetSeed(true);
    HideBigMessage();
    HideCreditsList();
    if (!gc->fourPlayerMode) {
        HideArcadeGUI();
    }
    HideStatsScreen();
    HideCharacterSelect();
    HideScrollingMenu();
    HideScrollingMenuPersonal();
    HideCharacterCreation();
    HideDialogueBox();
}

void MainGUI::TakeKeyBindingScreens() {
    controlMapper = findInScene("ControlMapper");
    if (controlMapper && gc->consoleVersion) {
        controlMapper->setActive(false);
    } else if (controlMapper) {
        controlMapperCanvas = controlMapper->find("Canvas");
        menuGUI->controlMapper = controlMapper;
        menuGUI->controlMapperCanvas = controlMapperCanvas;
    }
    controlMapper2 = findInScene("ControlMapper2");
    if (controlMapper2) {
        controlMapper2Canvas = controlMapper2->find("Canvas");
        menuGUI->controlMapper2 = controlMapper2;
        menuGUI->controlMapper2Canvas = controlMapper2Canvas;
    }
}

void MainGUI::SetMinimapAtStart() {
    const bool alwaysOn = gc->sessionDataBig->minimapSetting == "AlwaysOn";
    bool open = false;
    if (alwaysOn) {
        if (!gc->localCoop()) {
            open = true;
        } else if (gc->coopMode) {
            open = gc->splitScreen || gc->splitScreenMode != "Split";
        } else {
            open = gc->splitScreen || gc->splitScreenModeFourPlayer == "Split" || gc->sessionDataBig->threePlayer;
        }
    }
    openedMinimap = open;
    if (!open) {
        start(HideInterfaceAnim("Minimap"));
    } else if (gc->minimap) {
        // The map's canvas is built shut: a map that starts open has to be shown, or it is open and unseen.
        setActive(gc->minimap->node(), true);
        start(ShowInterfaceAnim("Minimap"));
    }
}

void MainGUI::RealStartB() {
    if (!agent) {
        agent = gc->playerAgent;
    }
    if (invInterface->database) {
        invInterface->database->invInterface = invInterface;
    }
}

Routine MainGUI::Start2() {
    co_await nextFrame();
    HideQuestSheet();
}

}  // namespace gorvanth
