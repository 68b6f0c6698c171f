// The screen's build, once a scene: it takes its panels, labels and controls by name, lays the panels out for one,
// two, or three and four local players and colours each player's group, writes the fixed labels, creates the look
// grids (or adopts those that the last run kept) and fills the lists that the look rows step through.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/selectable.h"
#include "engine/ui/widgets/slider.h"
#include "hud/inventory/inv_slot.h"
#include "hud/main_gui.h"
#include "menus/characters/character_select.h"
#include "menus/characters/character_select_scroll_view.h"
#include "text/name_db.h"

namespace gorvanth {

namespace {

/// How far the hints stand clear of the stats beside them, in the screen's units.
constexpr float kGapBesideStats = 12;
/// How far the phone's buttons stand clear of a second player's hints.
constexpr float kGapBesideHints = 12;
/// How far a lone player's tall panels stand clear of the top and bottom edges of a screen of the canvas's height.
constexpr float kGapFromScreenEdges = 18;

std::string interfaceText(std::string_view key) {
    return gc->nameDB->GetName(key, "Interface");
}

/// A panel of a group; player 1's large preview may have moved into the skin picker.
Ref<Node> panelOf(const Ref<Node>& group, std::string_view name) {
    if (const Ref<Node> direct = group->find(name)) {
        return direct;
    }
    return group->findDeep(name);
}

Ref<Label> firstLabel(const Ref<Node>& node) {
    return node ? node->getInChildren<Label>(engine::Inactive::Include) : Ref<Label>();
}

template <class T>
Ref<T> componentAt(const Ref<Node>& node, std::string_view path) {
    const Ref<Node> found = node ? node->find(path) : Ref<Node>();
    return found ? found->get<T>() : Ref<T>();
}

void moveX(const Ref<Node>& node, float x) {
    if (node) {
        const Vec3 at = node->localPosition();
        node->setLocalPosition({x, at.y, at.z});
    }
}

void moveXY(const Ref<Node>& node, Vec2 to) {
    if (node) {
        node->setLocalPosition({to.x, to.y, node->localPosition().z});
    }
}

/// As a pair: the depth becomes 0.
void placeAt(const Ref<Node>& node, Vec2 to) {
    if (node) {
        node->setLocalPosition({to.x, to.y, 0});
    }
}

void setSize(const Ref<Node>& node, Vec2 size) {
    if (const Ref<RectNode> rect = node ? node->get<RectNode>() : Ref<RectNode>()) {
        rect->setSize(size);
    }
}

/// The left and right edges of a panel in its group: from its place, the point it hangs from and its width.
std::pair<float, float> edgesOf(const Ref<Node>& panel, const Ref<RectNode>& rect) {
    const float x = panel->localPosition().x;
    const float width = rect->size().x * panel->localScale().x;
    return {x - rect->pivot().x * width, x + (1 - rect->pivot().x) * width};
}

/// Moves the right-hand panel, with all it holds, right until it stands that far clear of the left-hand one.
void standClearRightOf(const Ref<Node>& left, const Ref<Node>& right, float gap) {
    const Ref<RectNode> leftRect = left ? left->get<RectNode>() : Ref<RectNode>();
    const Ref<RectNode> rightRect = right ? right->get<RectNode>() : Ref<RectNode>();
    if (!leftRect || !rightRect) {
        return;
    }
    const float overlap = edgesOf(left, leftRect).second + gap - edgesOf(right, rightRect).first;
    if (overlap > 0) {
        const Vec3 at = right->localPosition();
        right->setLocalPosition({at.x + overlap, at.y, at.z});
    }
}

/// The bottom and top edges of panels in their group, all of them together.
std::pair<float, float> heightOf(std::initializer_list<Ref<Node>> panels) {
    float bottom = kInfinity;
    float top = -kInfinity;
    for (const Ref<Node>& panel : panels) {
        const Ref<RectNode> rect = panel ? panel->get<RectNode>() : Ref<RectNode>();
        if (!rect) {
            continue;
        }
        const float height = rect->size().y * panel->localScale().y;
        const float low = panel->localPosition().y - rect->pivot().y * height;
        bottom = std::min(bottom, low);
        top = std::max(top, low + height);
    }
    return {bottom, top};
}

/// Moves panels up or down together, with all they hold, until they stand that far clear of the edges of a screen of
/// the canvas's height around the group's origin; a column taller than that room is centred in it.
void standClearOfScreenEdges(std::initializer_list<Ref<Node>> panels, float gap) {
    const auto [bottom, top] = heightOf(panels);
    if (bottom > top) {
        return;
    }
    const float room = engine::kReferenceCanvasSize.y / 2 - gap;
    float shift = 0;
    if (top - bottom > 2 * room) {
        shift = -(top + bottom) / 2;
    } else if (top > room) {
        shift = room - top;
    } else if (bottom < -room) {
        shift = -room - bottom;
    }
    for (const Ref<Node>& panel : panels) {
        if (panel) {
            const Vec3 at = panel->localPosition();
            panel->setLocalPosition({at.x, at.y + shift, at.z});
        }
    }
}

/// Where a panel stands in the space of another node, its frame upright there.
Rect boundsIn(const Ref<Node>& space, const Ref<Node>& panel) {
    float left = kInfinity;
    float right = -kInfinity;
    float bottom = kInfinity;
    float top = -kInfinity;
    for (const Vec3& corner : panel->get<RectNode>()->worldCorners()) {
        const Vec3 at = space->toLocal(corner);
        left = std::min(left, at.x);
        right = std::max(right, at.x);
        bottom = std::min(bottom, at.y);
        top = std::max(top, at.y);
    }
    return Rect::between({left, bottom}, {right, top});
}

void tint(const Ref<Node>& node, Color color) {
    if (const Ref<Image> image = node ? node->get<Image>() : Ref<Image>()) {
        image->color = color;
    }
}

void setActive(const Ref<Node>& node, bool active) {
    if (node) {
        node->setActive(active);
    }
}

Color colorOf(const Ref<Node>& node) {
    const Ref<Image> image = node ? node->get<Image>() : Ref<Image>();
    return image ? image->color : Color::white();
}

/// Player 2's panels mirror player 1's: each by its own constant, x -> c - x.
struct Mirror {
    std::string_view panel;
    float constant;
};

constexpr Mirror kTwoPlayerMirrors[] = {
    {.panel = "CharacterSelectStats", .constant = 747},
    {.panel = "CharacterSelectDescription", .constant = 748},
    {.panel = "CharacterSelectBigSlot", .constant = 0},
    {.panel = "CharacterSelectQuestBig", .constant = 748},
    {.panel = "CharacterSelectUnlockInfo", .constant = 792},
    {.panel = "CharacterSelectSelectables", .constant = 0},
    {.panel = "AcceptButton", .constant = 0},
    {.panel = "InstructionText", .constant = -38},
};

/// The colours of each player's group with three or four players: fill, then edges.
struct GroupColours {
    Color fill;
    Color edges;
};

constexpr GroupColours kGroupColours[] = {
    {.fill = Color::bytes(0, 20, 53, 192), .edges = Color::bytes(0, 181, 255, 255)},
    {.fill = Color::bytes(0, 36, 9, 192), .edges = Color::bytes(0, 189, 9, 255)},
    {.fill = Color::bytes(53, 0, 29, 192), .edges = Color::bytes(255, 0, 111, 255)},
    {.fill = Color::bytes(53, 38, 0, 192), .edges = Color::bytes(255, 195, 0, 255)},
};

/// Turns the point that a panel's text hangs from so that, where the layout has put it, the text's middle stands on
/// its panel's: the one-player layouts give the texts of the offline and the online panels nearly the same place but
/// different widths.
void centreTextInPanel(const Ref<Node>& panel) {
    const Ref<RectNode> frame = panel ? panel->get<RectNode>() : Ref<RectNode>();
    const Ref<Node> text = panel ? panel->find("Text") : Ref<Node>();
    const Ref<RectNode> rect = text ? text->get<RectNode>() : Ref<RectNode>();
    if (!frame || !rect || rect->size().x <= 0) {
        return;
    }
    const float panelMiddle = (0.5F - frame->pivot().x) * frame->size().x;
    const float width = rect->size().x * text->localScale().x;
    rect->setPivot({0.5F - (panelMiddle - text->localPosition().x) / width, rect->pivot().y});
}
/// The pointer's way to step player 1's looks: the arrow beside each look, ">" to the next entry of its list and "<"
/// back, as the keys and a pad step them. Whatever else a click on an arrow does stays.
void wireLookArrows(const Ref<Node>& rows, const Ref<CharacterSelect>& select) {
    using Step = void (CharacterSelect::*)(std::string);
    constexpr Step kSteps[] = {&CharacterSelect::ChangeHairType, &CharacterSelect::ChangeHairColor,
                               &CharacterSelect::ChangeFacialHairType, &CharacterSelect::ChangeSkinColor};
    static_assert(std::size(kSteps) == std::size(CharacterSelect::kLookRows), "a step for each row");
    const auto wire = [&](std::string_view name, Step step, std::string dir) {
        const Ref<Node> arrow = rows ? rows->findDeep(name) : Ref<Node>();
        if (const Ref<Button> button = arrow ? arrow->get<Button>() : Ref<Button>()) {
            button->onClick.add([select, step, dir] {
                if (select) {
                    (select.operator->()->*step)(dir);
                }
            });
        }
    };
    for (int row = 0; row < std::ssize(kSteps); ++row) {
        wire(CharacterSelect::kLookRows[row].down, kSteps[row], "Down");
        wire(CharacterSelect::kLookRows[row].up, kSteps[row], "Up");
    }
}

}  // namespace

void CharacterSelect::FakeStart() {
    agent = gc->playerAgent;
    invInterface = agent && agent->mainGUI ? agent->mainGUI->invInterface : Ref<InvInterface>();
    takePanels();
    const SessionDataBig& session = *gc->sessionDataBig;
    if (session.gameLanguage == "schinese" || session.specialCharacterSizeFitting) {
        for (int p = 0; p < kPlayers; ++p) {
            for (const Ref<Label>& label :
                 {characterSelectStatsText[p], characterSelectDescriptionText[p], characterSelectQuestBigText[p]}) {
                if (label) {
                    label->bestFit = false;
                }
            }
        }
    }
    recordOrRestoreLayout();
    if (gc->fourPlayerMode) {
        layOutFourPlayers();
    } else if (gc->coopMode) {
        layOutTwoPlayers();
    } else {
        layOutOnePlayer();
    }
    for (int number = 1; number <= kPlayers; ++number) {
        acceptBox[number - 1] = node()->find("AcceptBox" + std::to_string(number));
    }
    SetCaptions();
    createLookGrids();
    fillOptionLists();
    if (gc->phoneVersion) {
        takePhoneParts();
    }
    start(SetInstructionTextWhenPossible(), "SetInstructionTextWhenPossible");
}

void CharacterSelect::SetCaptions() {
    if (const Ref<Label> title = componentAt<Label>(node(), "TitleText")) {
        title->text = interfaceText("CharacterSelectTitle");
    }
    for (int p = 0; p < kPlayers; ++p) {
        for (const LookRow& row : kLookRows) {
            const Ref<Node> holder = panelOf(playerTr[p], "CharacterSelectSelectables")->find(row.selectable);
            if (const Ref<Label> caption = componentAt<Label>(holder, "Text")) {
                caption->text = interfaceText(row.caption);
            }
        }
    }
    if (const Ref<Label> label = firstLabel(acceptButton)) {
        label->text = interfaceText("Accept") + (gc->phoneVersion ? "" : " <color=yellow>(E)</color>");
    }
}

void CharacterSelect::takePanels() {
    for (int p = 0; p < kPlayers; ++p) {
        playerTr[p] = node()->find("Player" + std::to_string(p + 1));
    }
    const Ref<Node> first = playerTr[0];
    characterSelectSelectables1 = panelOf(first, "CharacterSelectSelectables");
    acceptButton = panelOf(first, "AcceptButton");
    for (int p = 1; p < kPlayers; ++p) {
        setActive(panelOf(playerTr[p], "AcceptButton"), false);
    }
    if (const Ref<Button> button = acceptButton ? acceptButton->get<Button>() : Ref<Button>()) {
        button->onClick.clear();
        button->onClick.add([select = Ref<CharacterSelect>(this)] {
            if (select && !select->justAcceptedChoice[0]) {
                select->AcceptChoice();
            }
        });
    }
    wireLookArrows(characterSelectSelectables1, Ref<CharacterSelect>(this));
    descriptionTextPro = componentAt<Label>(panelOf(first, "CharacterSelectDescription"), "TextPro");
    const Ref<Node> fake = node()->find("FakeSlot");
    fakeSlot = fake ? fake->get<InvSlot>() : Ref<InvSlot>();
    blocker2 = node()->find("Blocker2");
    for (int p = 0; p < kPlayers; ++p) {
        const Ref<Node>& group = playerTr[p];
        characterSelectStatsText[p] = firstLabel(panelOf(group, "CharacterSelectStats"));
        characterSelectDescriptionText[p] = firstLabel(panelOf(group, "CharacterSelectDescription"));
        characterSelectQuestBigText[p] = firstLabel(panelOf(group, "CharacterSelectQuestBig"));
        characterSelectUnlockInfoText[p] = firstLabel(panelOf(group, "CharacterSelectUnlockInfo"));
        const Ref<Node> rows = panelOf(group, "CharacterSelectSelectables");
        const auto rowSelectable = [&](std::string_view row) {
            const Ref<Node> holder = rows ? rows->find(row) : Ref<Node>();
            return holder && holder->childCount() > 0 ? holder->childAt(0)->get<Selectable>() : Ref<Selectable>();
        };
        selectableHairType[p] = rowSelectable("SelectableHairType");
        selectableHairColor[p] = rowSelectable("SelectableHairColor");
        selectableFacialHairType[p] = rowSelectable("SelectableFacialHairType");
        selectableSkinColor[p] = rowSelectable("SelectableSkinColor");
        instructionText[p] = panelOf(group, "InstructionText");
        instructionText1[p] = componentAt<Label>(instructionText[p], "InstructionText1");
        instructionText2[p] = componentAt<Label>(instructionText[p], "InstructionText2");
        instructionText3[p] = componentAt<Label>(instructionText[p], "InstructionText3");
        instructionText4[p] = componentAt<Label>(instructionText[p], "InstructionText4");
        instructionTextImage1[p] = componentAt<Image>(instructionText[p], "InstructionTextImage1");
        instructionTextImage2[p] = componentAt<Image>(instructionText[p], "InstructionTextImage2");
        instructionTextImage3[p] = componentAt<Image>(instructionText[p], "InstructionTextImage3");
        instructionTextImage4[p] = componentAt<Image>(instructionText[p], "InstructionTextImage4");
        bigSlot[p] = panelOf(group, "CharacterSelectBigSlot");
        bigSlotText[p] = componentAt<Label>(bigSlot[p], "Text");
    }
}

void CharacterSelect::recordOrRestoreLayout() {
    const Ref<Node> boxes = node()->find("CharacterBoxes");
    const auto statsPart = [this](int p, std::string_view part) {
        return panelOf(playerTr[p], "CharacterSelectStats")->find(part);
    };
    if (!setOriginalPositions) {
        setOriginalPositions = true;
        for (int p = 0; p < kPlayers; ++p) {
            for (int panel = 0; panel < 8; ++panel) {
                originalPositions[p][panel] = panelOf(playerTr[p], kPanels[panel])->localPosition();
            }
        }
        content = playerTr[0]->find("Scroll View/Viewport/Content");
        characterBoxesOP = boxes->localPosition();
        characterSelectStatsImageOP = colorOf(statsPart(0, "Image"));
        characterSelectStatsPanelEdgesOP = colorOf(statsPart(0, "PanelEdges"));
        characterSelectStatsImage2OP = colorOf(statsPart(1, "Image"));
        characterSelectStatsPanelEdges2OP = colorOf(statsPart(1, "PanelEdges"));
        return;
    }
    for (int p = 0; p < kPlayers; ++p) {
        for (int panel = 0; panel < 8; ++panel) {
            panelOf(playerTr[p], kPanels[panel])->setLocalPosition(originalPositions[p][panel]);
        }
    }
    boxes->setLocalPosition(characterBoxesOP);
    setActive(node()->find("TitleText"), true);
    for (int p = 0; p < 2; ++p) {
        for (const std::string_view panel : {"CharacterSelectDescription", "CharacterSelectQuestBig",
                                             "CharacterSelectUnlockInfo", "InstructionText"}) {
            setActive(panelOf(playerTr[p], panel), true);
        }
    }
    tint(statsPart(0, "Image"), characterSelectStatsImageOP);
    tint(statsPart(0, "PanelEdges"), characterSelectStatsPanelEdgesOP);
    tint(statsPart(1, "Image"), characterSelectStatsImage2OP);
    tint(statsPart(1, "PanelEdges"), characterSelectStatsPanelEdges2OP);
}

void CharacterSelect::layOutTwoPlayers() {
    for (const Mirror& mirror : kTwoPlayerMirrors) {
        const Ref<Node> panel = panelOf(playerTr[1], mirror.panel);
        moveX(panel, mirror.constant - panel->localPosition().x);
    }
    moveX(panelOf(playerTr[0], "InstructionText"), -315);
    const GroupColours& green = kGroupColours[1];
    for (const std::string_view panel : {"InstructionText", "CharacterSelectBigSlot"}) {
        tint(panelOf(playerTr[1], panel)->find("Image"), green.fill);
        tint(panelOf(playerTr[1], panel)->find("PanelEdges"), green.edges);
    }
    colourLookRows(1, green.edges);
}

void CharacterSelect::colourLookRows(int p, Color edges) {
    for (const Ref<Selectable>& row :
         {selectableHairType[p], selectableHairColor[p], selectableFacialHairType[p], selectableSkinColor[p]}) {
        if (row) {
            tint(row->node(), edges);
            tint(row->node()->parent()->find("ButtonEdges"), edges);
        }
    }
}

void CharacterSelect::layOutFourPlayers() {
    setActive(node()->find("TitleText"), false);
    const Ref<Node> boxes = node()->find("CharacterBoxes");
    moveXY(boxes, {boxes->localPosition().x, 104});
    const int players = gc->sessionDataBig->threePlayer ? 3 : 4;
    for (int p = 0; p < players; ++p) {
        const Ref<Node>& group = playerTr[p];
        const auto x = [&](std::string_view panel) { return panelOf(group, panel)->localPosition().x; };
        const float statsX[] = {x("CharacterSelectStats"), 747 - x("CharacterSelectStats"),
                                x("CharacterSelectStats") - 263, 1010 - x("CharacterSelectStats")};
        const bool left = p % 2 == 0;
        const bool top = p < 2;
        moveXY(panelOf(group, "CharacterSelectStats"), {statsX[p], 24});
        const float bigX = x("CharacterSelectBigSlot");
        const float rowsX = x("CharacterSelectSelectables");
        moveXY(panelOf(group, "CharacterSelectBigSlot"), {left ? bigX : -bigX, top ? 350.0F : -436.0F});
        moveXY(panelOf(group, "CharacterSelectSelectables"), {left ? rowsX : -rowsX, top ? 386.0F : -400.0F});
        const Ref<Node> accept = panelOf(group, "AcceptButton");
        if (p == 0) {
            moveXY(accept, {accept->localPosition().x, 173});
        } else {
            moveX(accept, -accept->localPosition().x);
        }
        for (const std::string_view hidden : {"CharacterSelectDescription", "CharacterSelectQuestBig",
                                              "CharacterSelectUnlockInfo", "InstructionText"}) {
            setActive(panelOf(group, hidden), false);
        }
        colourGroup(p, kGroupColours[p].fill, kGroupColours[p].edges, p == 0);
    }
}

/// Player 1 colours only the stats panel, the others their large preview, stats and look rows too.
void CharacterSelect::colourGroup(int p, Color fill, Color edges, bool statsEdgesOnly) {
    const Ref<Node> stats = panelOf(playerTr[p], "CharacterSelectStats");
    tint(stats->find("Image"), fill);
    tint(stats->find("PanelEdges"), edges);
    if (statsEdgesOnly) {
        return;
    }
    const Ref<Node> preview = panelOf(playerTr[p], "CharacterSelectBigSlot");
    tint(preview->find("Image"), fill);
    tint(preview->find("PanelEdges"), edges);
    colourLookRows(p, edges);
}

void CharacterSelect::layOutOnePlayer() {
    const Ref<Node> group = playerTr[0];
    const Ref<Node> stats = panelOf(group, "CharacterSelectStats");
    const Ref<Node> description = panelOf(group, "CharacterSelectDescription");
    const Ref<Node> quest = panelOf(group, "CharacterSelectQuestBig");
    // The panel first: its frame and fill stretch with it, so sized before it they would grow by as much again.
    setSize(stats, {375, 954.88F});
    setSize(stats->find("PanelEdges"), {375, 954.88F});
    setSize(stats->find("Image"), {375, 954.43F});
    setSize(stats->find("Text"), {680, 1845.7F});
    for (const Ref<Node>& panel : {stats, description, quest}) {
        if (const Ref<Label> text = componentAt<Label>(panel, "Text")) {
            // Best fit shrinks from this size.
            text->fontSize = 60;
        }
    }
    const auto sizes = [](const Ref<Node>& panel, Vec2 frame, Vec2 fill, Vec2 text) {
        setSize(panel, frame);
        setSize(panel->find("PanelEdges"), frame);
        setSize(panel->find("Image"), fill);
        setSize(panel->find("Text"), text);
    };
    const auto y = [](const Ref<Node>& node) { return node->localPosition().y; };
    if (gc->multiplayerMode) {
        sizes(description, {500, 420}, {500, 420}, {920, 764});
        sizes(quest, {500, 228}, {500, 228}, {920, 378});
        placeAt(stats, {-187.5F, y(stats)});
        placeAt(description, {1000, 128});
        placeAt(quest, {1000, 280});
        placeAt(description->find("Text"), {-374, 16});
        placeAt(quest->find("Text"), {-374, -467});
    } else {
        sizes(description, {375, 637}, {375, 636.5F}, {660, 1220});
        sizes(quest, {375, 306}, {375, 306}, {660, 535.9F});
        placeAt(stats, {-250, y(stats)});
        placeAt(description, {1000, y(description) + 20});
        placeAt(quest, {1000, y(quest) + 20});
        placeAt(description->find("Text"), {-372, y(description->find("Text"))});
        placeAt(quest->find("Text"), {-372, y(quest->find("Text"))});
    }
    centreTextInPanel(description);
    centreTextInPanel(quest);
    for (const auto& [panel, x] : {std::pair{"InstructionText", -112.0F},
                                   {"CharacterSelectBigSlot", 0.0F},
                                   {"CharacterSelectSelectables", -190.0F},
                                   {"AcceptButton", -110.6F}}) {
        const Ref<Node> moved = panelOf(group, panel);
        placeAt(moved, {x, y(moved)});
    }
    // Online the stats stand nearer the middle, where the box of the hints, which reaches further left than its
    // lines to hold a pad's pictures, would lie over their frame: the hints move right, clear of it.
    standClearRightOf(stats, panelOf(group, "InstructionText"), kGapBesideStats);
    // Grown to a lone player's size from the places that the other layouts share, the stats and, offline, the
    // description with the big quest under it would reach the screen's edges: they move in, each column as one.
    standClearOfScreenEdges({stats}, kGapFromScreenEdges);
    if (!gc->multiplayerMode) {
        standClearOfScreenEdges({description, quest}, kGapFromScreenEdges);
    }
}

void CharacterSelect::createLookGrids() {
    slotAgent = {};
    unlocked = {};
    setSlotAgent = {};
    armorBehindHair = {};
    cantShowHair = {};
    hairType = hairColor = facialHairColor = facialHairType = skinColor = Grid<std::string>(kPlayers, kSlots);
    hairColor32 = facialHairColor32 = skinColor32 = Grid<Color>(kPlayers, kSlots, Color::clear());
    for (int p = 0; p < kPlayers; ++p) {
        const Ref<Node> preview = bigSlot[p] ? bigSlot[p]->find("SlotAgent") : Ref<Node>();
        slotAgentAnimator[p] = preview ? preview->get<Animator>() : Ref<Animator>();
        // Each player's first character is shown once the screen has popped in, but a finger can pick one before
        // that: the large preview is known from the start, as the first character will find it again.
        slotAgent[AgentDisplayCount + p] = preview;
    }
    const SessionDataBig& session = *gc->sessionDataBig;
    if (!session.CShairType.contains(0, 0) || session.CShairType(0, 0).empty()) {
        return;
    }
    adoptKeptLooks(session);
}

void CharacterSelect::adoptKeptLooks(const SessionDataBig& session) {
    const auto adopt = [](auto& mine, const auto& kept) {
        for (int p = 0; p < std::min(mine.width(), kept.width()); ++p) {
            for (int slot = 0; slot < std::min(mine.height(), kept.height()); ++slot) {
                mine(p, slot) = kept(p, slot);
            }
        }
    };
    adopt(hairType, session.CShairType);
    adopt(hairColor, session.CShairColor);
    adopt(facialHairColor, session.CSfacialHairColor);
    adopt(facialHairType, session.CSfacialHairType);
    adopt(skinColor, session.CSskinColor);
    adopt(hairColor32, session.CShairColor32);
    adopt(facialHairColor32, session.CSfacialHairColor32);
    adopt(skinColor32, session.CSskinColor32);
    for (int slot = 0; slot < session.CSarmorBehindHair.size(); ++slot) {
        armorBehindHair[slot] = session.CSarmorBehindHair[slot];
        cantShowHair[slot] = session.CScantShowHair[slot];
    }
}

void CharacterSelect::fillOptionLists() {
    static constexpr std::string_view kSkinColors[] = {"SuperPaleSkin", "PaleSkin",  "WhiteSkin",      "PinkSkin",
                                                       "GoldSkin",      "MixedSkin", "LightBlackSkin", "BlackSkin"};
    static constexpr std::string_view kZombieSkinColors[] = {"ZombieSkin1", "ZombieSkin2"};
    static constexpr std::string_view kHairTypes[] = {
        "Afro",     "Bald",      "Balding",    "BangsLong",  "BangsMedium", "Curtains",   "Cutoff",     "FlatLong",
        "Leia",     "HoboBeard", "MessyLong",  "Military",   "Mohawk",      "Normal",     "NormalHigh", "Pompadour",
        "Ponytail", "PuffyLong", "PuffyShort", "Sidewinder", "Spiky",       "SpikyShort", "Suave",      "Wave"};
    static constexpr std::string_view kFacialHairTypes[] = {"None", "Mustache", "MustacheCircus", "MustacheRedneck",
                                                            "Beard"};
    static constexpr std::string_view kHairColors[] = {"Brown", "Black", "Blonde", "Orange", "Grey",
                                                       "Red",   "Green", "Purple", "Pink",   "Blue"};
    const auto fill = [](List<std::string>& list, const auto& names) {
        for (const std::string_view name : names) {
            list.add(std::string(name));
        }
    };
    fill(skinColors, kSkinColors);
    fill(skinColorsZombie, kZombieSkinColors);
    fill(hairTypes, kHairTypes);
    fill(facialHairTypes, kFacialHairTypes);
    fill(hairColors, kHairColors);
}

void CharacterSelect::takePhoneParts() {
    const Ref<Node> first = playerTr[0];
    setActive(panelOf(first, "AcceptButton"), false);
    setActive(panelOf(first, "InstructionText"), false);
    setActive(first->find("TouchButtonRandom"), true);
    setActive(first->find("TouchButtonExit"), true);
    mobileCreationButton = first->find("TouchButtonCreation");
    mobileRandomButton = first->find("TouchButtonRandomStyle");
    if (const Ref<Node> picker = first->find("Scroll View")) {
        mobileScrollView = picker->get<CharacterSelectScrollView>();
    }
    static constexpr std::pair<std::string_view, std::string_view> kButtonTexts[] = {
        {"TouchButtonAccept", "Accept"},
        {"TouchButtonUnaccept", "UnAccept"},
        {"TouchButtonRandom", "CharacterSelectInstr10"},
        {"TouchButtonRandomStyle", "CharacterSelectInstr12"},
        {"TouchButtonCreation", "EditCharacter"},
        {"TouchButtonExit", "MainMenuInstr4"}};
    for (const auto& [button, key] : kButtonTexts) {
        if (const Ref<Label> label = firstLabel(first->find(button))) {
            label->text = interfaceText(key);
        }
    }
    RefreashMobileAcceptButton();
    const Ref<Node> stats = panelOf(first, "CharacterSelectStats");
    if (const Ref<Node> scrolling = stats->find("Scrolling")) {
        for (const std::string_view part : {"Image", "Text", "PanelEdges"}) {
            setActive(stats->find(part), false);
        }
        // The box stands in the panel's place in the colours that the layout gave the panel.
        for (const std::string_view part : {"Image", "PanelEdges"}) {
            tint(scrolling->find(part), colorOf(stats->find(part)));
        }
        scrolling->setActive(true);
        const Ref<Label> plain = characterSelectStatsText[0];
        characterSelectStatsText[0] = componentAt<Label>(scrolling, "Mask/Text");
        // In its place, the box's text shrinks to fit as the plain one would, or keeps its size where a language
        // turned that off.
        if (plain && characterSelectStatsText[0]) {
            characterSelectStatsText[0]->bestFit = plain->bestFit;
        }
    }
    if (gc->coopMode && !gc->fourPlayerMode) {
        keepTouchButtonsClearOfHints();
    }
    const Ref<Node> questBig = panelOf(first, "CharacterSelectQuestBig");
    if (const Ref<Node> scrolling = questBig ? questBig->find("Scrolling") : Ref<Node>()) {
        for (const std::string_view part : {"Image", "PanelEdges"}) {
            setActive(questBig->find(part), false);
        }
        scrolling->setActive(true);
        questBigPro = componentAt<Label>(scrolling, "Mask/TextPro");
    }
}

/// Two players' layout puts player 2's hints under the grid, where the phone's buttons of player 1 stand: these move
/// left as one, into the place of player 1's own hints, which the phone hides, until they stand clear of them.
void CharacterSelect::keepTouchButtonsClearOfHints() {
    const Ref<Node> first = playerTr[0];
    const Ref<Node> hints = panelOf(playerTr[1], "InstructionText");
    if (!hints || !hints->get<RectNode>()) {
        return;
    }
    const Rect clear = boundsIn(first, hints);
    List<Ref<Node>> buttons;
    float overlap = 0;
    for (const std::string_view name : {"TouchButtonAccept", "TouchButtonUnaccept", "TouchButtonRandom",
                                        "TouchButtonRandomStyle", "TouchButtonCreation"}) {
        const Ref<Node> button = first->find(name);
        if (!button || !button->get<RectNode>()) {
            continue;
        }
        buttons.add(button);
        const Rect at = boundsIn(first, button);
        if (at.min().y < clear.max().y && clear.min().y < at.max().y) {
            overlap = std::max(overlap, at.max().x + kGapBesideHints - clear.min().x);
        }
    }
    for (const Ref<Node>& button : buttons) {
        const Vec3 at = button->localPosition();
        button->setLocalPosition({at.x - overlap, at.y, at.z});
    }
}

}  // namespace gorvanth
