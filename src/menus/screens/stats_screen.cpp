// The statistics panel: its rows and layouts, and the refresh that writes the floor's and the run's figures into them.
#include "menus/screens/stats_screen.h"

#include <cmath>

#include <fmt/format.h>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widget.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/slider.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_notification.h"
#include "input/player_control.h"
#include "level/content/campaign_data.h"
#include "level/load_level.h"
#include "menus/screens/big_message.h"
#include "menus/screens/end_stats.h"
#include "menus/screens/ending.h"
#include "progression/stats.h"
#include "text/fixed_texts.h"
#include "text/name_db.h"

namespace gorvanth {

namespace {

using engine::Align;
using engine::Widget;
namespace theme = engine::theme;

/// The rows, in the order in which they stand. Counters have a floor value and a run total; the others only a value.
struct Row {
    const char* child;
    const char* key;
    Ref<Label> StatsScreen::* label;
    Ref<Label> StatsScreen::* value;
    Ref<Label> StatsScreen::* total;
};

const Row kRows[] = {
    {"StatKilled", "StatsKilled", &StatsScreen::killed, &StatsScreen::killed2, &StatsScreen::killed3},
    {"StatKnockedOut", "StatsKnockedOut", &StatsScreen::knockedOut, &StatsScreen::knockedOut2,
     &StatsScreen::knockedOut3},
    {"StatAngered", "StatsAngered", &StatsScreen::angered, &StatsScreen::angered2, &StatsScreen::angered3},
    {"StatInnocentsKilled", "StatsInnocentsKilled", &StatsScreen::innocentsKilled, &StatsScreen::innocentsKilled2,
     &StatsScreen::innocentsKilled3},
    {"StatDamageTaken", "StatsDamageTaken", &StatsScreen::damageTaken, &StatsScreen::damageTaken2,
     &StatsScreen::damageTaken3},
    {"StatTimeTaken", "StatsTimeTaken", &StatsScreen::timeTaken, &StatsScreen::timeTaken2, &StatsScreen::timeTaken3},
    {"StatDestruction", "StatsDestruction", &StatsScreen::destruction, &StatsScreen::destruction2,
     &StatsScreen::destruction3},
    {"StatStoleItems", "StatsStoleItems", &StatsScreen::stoleItems, &StatsScreen::stoleItems2,
     &StatsScreen::stoleItems3},
    {"StatFloorNum", "StatsFloor", &StatsScreen::floorNum, &StatsScreen::floorNum2, nullptr},
    {"StatTotalDeaths", "StatsTotalDeaths", &StatsScreen::totalDeaths, &StatsScreen::totalDeaths2, nullptr},
    {"StatDeathMethod", "StatsDeathMethod", &StatsScreen::deathMethod, &StatsScreen::deathMethod2, nullptr},
    {"StatDeathKiller", "StatsDeathKiller", &StatsScreen::deathKiller, &StatsScreen::deathKiller2, nullptr},
    {"StatElectionScoreFloor", "StatsElectionFloor", &StatsScreen::electionScoreFloor,
     &StatsScreen::electionScoreFloor2, nullptr},
    {"StatElectionScoreMain", "StatsElectionMain", &StatsScreen::electionScoreMain, &StatsScreen::electionScoreMain2,
     nullptr},
};

/// The normal layout, in units of the panel.
struct RowLayout {
    Vec2 panel;
    float labelLeft;
    float labelWidth;
    float valueOffset;
    float valueWidth;
    float totalOffset;
    float headingSize;
    float textSize;
};

constexpr RowLayout kPanelLayout{{900, 820}, 60, 380, 390, 200, 590, 34, 26};
/// Beside the character sheet the rows take the sheet's own text size: with two players both shrink together, and a
/// smaller type could no longer be read.
constexpr RowLayout kSheetLayout{{560, 760}, 30, 260, 270, 120, 390, 28, theme::kTextSize};
constexpr float kRowStep = 40;
constexpr float kMinRowText = 16;
constexpr float kRowHeight = 36;
constexpr float kHeadingTop = 40;
constexpr float kRowsTop = 110;
constexpr float kPromptBottom = 40;
/// On the phone the buttons Home and Character stand at the foot of the screen's middle under the final tally, so a
/// panel of its own is this much shorter there, its top edge kept: the rows hang from that edge as before, and the
/// prompt keeps to the foot, under the last row, its middle this far above the frame's lower edge.
constexpr float kPhonePanelShortening = 100;
constexpr float kPhonePromptRise = 30;

/// In co-op each player's panel stands in the middle of that player's half of the screen.
constexpr float kCoopHalfX = 480;
/// At a floor's end the panel stands this far below the middle of the screen, so that its top edge clears the players'
/// own panels in the top corners: the floor's awards are earned as it opens, and their captions rise beside the skill
/// bars there.
constexpr float kFloorsEndBelowTheMiddle = 110;

// The four-player layout
constexpr Vec2 kFourPlayerFrame{376, 432};
constexpr Vec2 kFourPlayerFramePosition{10, 186};
constexpr float kFourPlayerPromptY = -80;
constexpr float kFourPlayerHintHeight = 50;
/// The rows' view inside the small frame leaves a strip of this height free at the frame's foot.
constexpr float kFourPlayerViewInset = 80;
/// Where the middle of a pad's scroll hint stands. Beside the character sheet it stands right under the small frame;
/// on the floor's own panel the prompt to go on stands there, so the hint keeps to the free strip at the frame's foot,
/// under the rows it scrolls.
constexpr float kFourPlayerHintUnderFrameY =
    kFourPlayerFramePosition.y - kFourPlayerFrame.y / 2 - kFourPlayerHintHeight / 2;
constexpr float kFourPlayerHintInFootY = kFourPlayerFramePosition.y - kFourPlayerFrame.y / 2 + kFourPlayerViewInset / 4;
constexpr float kFourPlayerScrollSpeed = 100;

/// Where the value columns stand in a row: offsets from the row's left, and their width.
struct Columns {
    float value;
    float total;
    float width;
    float textSize;
};

constexpr Columns kFourPlayerColumns{166, 228, 70, 20};
constexpr float kTopPlayersY = 120;
constexpr float kBottomPlayersY = -404;
constexpr float kBottomPlayersInSheetY = 60;
constexpr float kLeftPlayersX = -720;
constexpr float kRightPlayersX = 694;

/// Minutes and seconds each have at least this many digits.
constexpr int kTimeFieldWidth = 2;

std::string interfaceText(std::string_view key) {
    return gc->nameDB->GetName(key, "Interface");
}

void write(const Ref<Label>& label, std::string text) {
    if (label) {
        label->text = std::move(text);
    }
}

Ref<RectNode> rectOf(const Ref<Node>& node) {
    return node ? node->get<RectNode>() : Ref<RectNode>();
}

Vec2 positionOf(const Ref<Node>& node) {
    const Ref<RectNode> rect = rectOf(node);
    return rect ? rect->anchoredPosition() : Vec2{};
}

Vec2 sizeOf(const Ref<Node>& node) {
    const Ref<RectNode> rect = rectOf(node);
    return rect ? rect->size() : Vec2{};
}

void placeNode(const Ref<Node>& node, Vec2 position) {
    if (const Ref<RectNode> rect = rectOf(node)) {
        rect->setAnchoredPosition(position);
    }
}

void resize(const Ref<Node>& node, Vec2 size) {
    if (const Ref<RectNode> rect = rectOf(node)) {
        rect->setSize(size);
    }
}

void setActive(const Ref<Node>& node, bool active) {
    if (node) {
        node->setActive(active);
    }
}

template <class T>
Ref<T> componentAt(const Ref<Node>& node) {
    return node ? node->get<T>() : Ref<T>();
}

/// Minutes and seconds, each of at least two digits.
std::string clockText(float seconds) {
    const int whole = static_cast<int>(std::floor(seconds / 60));
    const int rest = static_cast<int>(std::floor(std::fmod(seconds, 60.0F)));
    return fmt::format("{:0{}}:{:0{}}", whole, kTimeFieldWidth, rest, kTimeFieldWidth);
}

std::string coloured(int value) {
    if (value > 0) {
        return "<color=#00ff00>+" + std::to_string(value) + "</color>";
    }
    if (value == 0) {
        return "<color=white>+0</color>";
    }
    return "<color=#ffa500>" + std::to_string(value) + "</color>";
}

/// One row's counter: this floor's, and the finished floors' before it.
struct Counter {
    int floor = 0;
    int before = 0;
};

/// The panel's figures for its player, read once per refresh.
struct Figures {
    Counter killed;
    Counter knockedOut;
    Counter angered;
    Counter innocentsKilled;
    Counter damageTaken;
    Counter destruction;
    Counter stoleItems;
    float floorTime = 0;
    float runTime = 0;

    Figures(const Stats& stats, const EndStats* run, int n) {
        const auto pick = [&](const Array<int, kPlayerNumbers>& level, int EndStats::* total) {
            return Counter{level[n], run ? run->*total : 0};
        };
        killed = pick(stats.killed, &EndStats::killed);
        knockedOut = pick(stats.knockedOut, &EndStats::knockedOut);
        angered = pick(stats.angered, &EndStats::angered);
        innocentsKilled = pick(stats.innocentsKilled, &EndStats::innocentsKilled);
        damageTaken = pick(stats.damageTaken, &EndStats::damageTaken);
        destruction = pick(stats.destruction, &EndStats::destruction);
        stoleItems = pick(stats.stoleItems, &EndStats::stoleItems);
        floorTime = stats.timeTaken[n];
        runTime = floorTime + (run ? run->timeTaken : 0);
    }
};

bool fourPlayerSheetParent(const StatsScreen& screen) {
    const Ref<Node> parent = screen.node()->parent();
    return parent && parent->name == "MainGUI";
}

}  // namespace

void buildStatsScreen(Ref<Node> panel, StatsLayout layout) {
    const RowLayout& size = layout == StatsLayout::Panel ? kPanelLayout : kSheetLayout;
    const Widget root = Widget(panel).size(size.panel);
    // The panel's own frame gives way to the background, which the four-player layout shrinks.
    if (const Ref<Image> frame = panel->get<Image>()) {
        frame->setEnabled(false);
    }
    const Widget background = root.group("Image").frame(engine::FrameStyle::Window);
    // Standing on its own, the panel takes the pointer, as the other panels do: the names of the things behind it
    // give way, and a click on it does not reach the floor. Beside the character sheet, the sheet takes it.
    if (layout != StatsLayout::Panel) {
        background.passive();
    }
    background.rect()->setAnchors({0.5F, 0.5F}, {0.5F, 0.5F});
    background.rect()->setSize(size.panel);
    const Widget edges = root.group("PanelEdges");
    edges.rect()->setAnchors({0.5F, 0.5F}, {0.5F, 0.5F});
    edges.rect()->setSize(size.panel);

    // The rows hang from the top of the background, whatever the size of the node that holds them.
    const float top = size.panel.y / 2;
    const float left = -size.panel.x / 2;
    const auto place = [](const Widget& part, Vec2 at) {
        part.rect()->setAnchors({0.5F, 0.5F}, {0.5F, 0.5F});
        part.rect()->setPivot({0, 1});
        part.rect()->setAnchoredPosition(at);
    };
    const Widget heading = root.label("StatTop").size({size.panel.x - 2 * size.labelLeft, 50});
    heading.fontSize(size.headingSize).bold().noWrap();
    place(heading, {left + size.labelLeft, top - kHeadingTop});
    float y = top - kRowsTop;
    for (const Row& row : kRows) {
        // A long label or value gives up some size rather than run into the next column.
        const auto cell = [&](const Widget& holder, const char* child, float width) {
            return holder.label(child).size({width, kRowHeight}).fontSize(size.textSize).noWrap().bestFit(kMinRowText);
        };
        const Widget label = cell(root, row.child, size.labelWidth);
        place(label, {left + size.labelLeft, y});
        const Widget value = cell(label, "Point", size.valueWidth);
        value.at(Align::Left, {size.valueOffset, 0});
        const Widget total = cell(label, "Point2", size.valueWidth);
        total.at(Align::Left, {size.totalOffset, 0});
        y -= kRowStep;
    }
    const Widget prompt = root.label("InstructionText").size({size.panel.x - 80, 40}).align(Align::Center).noWrap();
    prompt.rect()->setAnchoredPosition({0, -top + kPromptBottom + 20});

    // The compact layout of four players scrolls the same rows in a small frame.
    const Widget scroll =
        root.scrollView("ScrollViewStatsScreen", {kFourPlayerFrame.x - 40, kFourPlayerFrame.y - kFourPlayerViewInset});
    scroll.rect()->setAnchoredPosition({kFourPlayerFramePosition.x, kFourPlayerFramePosition.y});
    const Widget content = scroll.content();
    // The heading holds both column names on one line, in the size of the rows' values.
    content.label("StatTop").fontSize(kFourPlayerColumns.textSize).bold().noWrap();
    for (const Row& row : kRows) {
        content.label(row.child).fontSize(kFourPlayerColumns.textSize).noWrap();
    }
    scroll.hidden();
    // The view's own bar gives way to the panel's, as tall as the view, which stands where it stood: inside the
    // small frame, on the view's right edge.
    if (const Ref<Node> own = scroll.node()->find("Scrollbar")) {
        own->setActive(false);
    }
    const Vec2 viewSize{kFourPlayerFrame.x - 40, kFourPlayerFrame.y - kFourPlayerViewInset};
    const Widget bar = root.scrollBar("ScrollbarStatsScreen").size({theme::kScrollBarWidth, viewSize.y});
    bar.rect()->setAnchoredPosition(
        {kFourPlayerFramePosition.x + (viewSize.x - theme::kScrollBarWidth) / 2, kFourPlayerFramePosition.y});
    bar.hidden();
    // The pad's hint stands right under the small frame; the floor's own panel moves it into the frame's foot.
    const Widget hint = root.group("InstructionTextFourPlayer");
    hint.rect()->setSize({kFourPlayerFrame.x, kFourPlayerHintHeight});
    hint.rect()->setAnchoredPosition({kFourPlayerFramePosition.x, kFourPlayerHintUnderFrameY});
    hint.label("InstructionText1").size({300, 30}).fontSize(theme::kSmallTextSize).dim().at(Align::Bottom, {20, 10});
    hint.image("InstructionTextImage1", nullptr, {28, 28}).at(Align::Bottom, {-150, 10}).passive();
    hint.hidden();

    panel->get<StatsScreen>()->TakeParts();
}

/// The copy beside the character sheet; it draws on the sheet's canvas.
const Template kSheetStats(kSheetStatsTemplate, [](Ref<Node> root) {
    root->add<StatsScreen>();
    buildStatsScreen(root, StatsLayout::BesideSheet);
});

void StatsScreen::onCreate() {
    TakeParts();
}

void StatsScreen::TakeParts() {
    canvas = get<Canvas>();
    const Ref<Node> self = node();
    const auto labelAt = [](const Ref<Node>& at) { return componentAt<Label>(at); };
    top = labelAt(self->find("StatTop"));
    for (const Row& row : kRows) {
        const Ref<Node> label = self->find(row.child);
        this->*row.label = labelAt(label);
        this->*row.value = labelAt(label ? label->find("Point") : Ref<Node>());
        if (row.total) {
            this->*row.total = labelAt(label ? label->find("Point2") : Ref<Node>());
        }
    }
    instructionText = labelAt(self->find("InstructionText"));
    instructionTextPro = labelAt(self->find("InstructionTextPro"));
    backgroundImage = self->find("Image");
    panelEdges = self->find("PanelEdges");
    myScrollbar = componentAt<ScrollBar>(self->find("ScrollbarStatsScreen"));
    scrollRect = componentAt<ScrollView>(self->find("ScrollViewStatsScreen"));
    if (scrollRect && myScrollbar) {
        scrollRect->attach(myScrollbar);
    }
    instructionTextFourPlayer = self->find("InstructionTextFourPlayer");
    if (instructionTextFourPlayer) {
        instructionText1FourPlayer = labelAt(instructionTextFourPlayer->find("InstructionText1"));
        instructionTextImage1FourPlayer = componentAt<Image>(instructionTextFourPlayer->find("InstructionTextImage1"));
    }
    firstTimeNormal = true;
    firstTimeDeath = true;
    instructionTextOP = positionOf(instructionText ? instructionText->node() : Ref<Node>());
    backgroundImageOS = sizeOf(backgroundImage);
    backgroundImageOP = positionOf(backgroundImage);
    panelEdgesOS = sizeOf(panelEdges);
    panelEdgesOP = positionOf(panelEdges);
}

void StatsScreen::onStart() {
    // A panel of its own takes the phone's touches on its background, which a finger presses to go on.
    if (gc->phoneVersion && get<Canvas>()) {
        if (const Ref<engine::Graphic> face = componentAt<engine::Graphic>(backgroundImage)) {
            face->raycastTarget = true;
        }
        const auto shorten = [](const Ref<Node>& part, Vec2& size, Vec2& position) {
            size.y -= kPhonePanelShortening;
            position.y += kPhonePanelShortening / 2;
            resize(part, size);
            placeNode(part, position);
        };
        shorten(backgroundImage, backgroundImageOS, backgroundImageOP);
        shorten(panelEdges, panelEdgesOS, panelEdgesOP);
        instructionTextOP.y = backgroundImageOP.y - backgroundImageOS.y / 2 + kPhonePromptRise;
        placeNode(instructionText ? instructionText->node() : Ref<Node>(), instructionTextOP);
    }
    SetFourPlayerVals();
    if (gc->changeFont) {
        for (const Ref<Label> label : node()->getAllInChildren<Label>(engine::Inactive::Include)) {
            gc->SetFont(label);
        }
    }
}

namespace {

/// The compact layout scrolls its rows, so each row's values move into the row that now shows its label.
void moveColumns(StatsScreen& screen, const Row& row, const Ref<Label>& label, const Columns& columns) {
    if (!label) {
        return;
    }
    const auto move = [&](const Ref<Label>& column, float offset) {
        if (!column) {
            return;
        }
        const Ref<RectNode> was = column->node()->get<RectNode>();
        screen.normalColumns.add({.column = column,
                                  .row = column->node()->parent(),
                                  .anchorMin = was->anchorMin(),
                                  .anchorMax = was->anchorMax(),
                                  .pivot = was->pivot(),
                                  .sizeDelta = was->sizeDelta(),
                                  .anchoredPosition = was->anchoredPosition(),
                                  .fontSize = column->fontSize,
                                  .bestFit = column->bestFit});
        column->node()->setParent(label->node(), engine::Keep::Local);
        column->fontSize = columns.textSize;
        column->bestFit = false;
        const Ref<RectNode> rect = column->node()->get<RectNode>();
        rect->setAnchors({0, 0.5F}, {0, 0.5F});
        rect->setPivot({0, 0.5F});
        rect->setSize({columns.width, rect->height()});
        rect->setAnchoredPosition({offset, 0});
    };
    move(screen.*row.value, columns.value);
    if (row.total) {
        move(screen.*row.total, columns.total);
    }
}

/// The normal layout takes each value back to the row that it was built in.
void returnColumns(StatsScreen& screen) {
    for (const StatsScreen::ColumnPlace& place : screen.normalColumns) {
        if (!place.column || !place.row) {
            continue;
        }
        place.column->node()->setParent(place.row, engine::Keep::Local);
        place.column->fontSize = place.fontSize;
        place.column->bestFit = place.bestFit;
        const Ref<RectNode> rect = place.column->node()->get<RectNode>();
        rect->setAnchors(place.anchorMin, place.anchorMax);
        rect->setPivot(place.pivot);
        rect->setSizeDelta(place.sizeDelta);
        rect->setAnchoredPosition(place.anchoredPosition);
    }
    screen.normalColumns.clear();
}

}  // namespace

void StatsScreen::SetFourPlayerVals() {
    if (!gc->fourPlayerMode || didSetFourPlayerVals) {
        return;
    }
    didSetNormalVals = false;
    didSetFourPlayerVals = true;
    setActive(myScrollbar ? myScrollbar->node() : Ref<Node>(), true);
    setActive(scrollRect ? scrollRect->node() : Ref<Node>(), true);
    if (scrollRect) {
        ContentRef = scrollRect->content;
    }
    TransRef = myScrollbar ? myScrollbar->node()->get<RectNode>() : Ref<RectNode>();
    ScrollSpeed = kFourPlayerScrollSpeed;
    write(top, "");
    for (const Row& row : kRows) {
        write(this->*row.label, "");
    }
    // The labels move into the scroll view; the values stay with the rows they were built in.
    if (ContentRef) {
        const Ref<Node> content = ContentRef->node();
        top = componentAt<Label>(content->find("StatTop"));
        for (const Row& row : kRows) {
            this->*row.label = componentAt<Label>(content->find(row.child));
            moveColumns(*this, row, this->*row.label, kFourPlayerColumns);
        }
    }
    resize(backgroundImage, kFourPlayerFrame);
    placeNode(backgroundImage, kFourPlayerFramePosition);
    resize(panelEdges, kFourPlayerFrame);
    placeNode(panelEdges, kFourPlayerFramePosition);
    if (instructionText) {
        placeNode(instructionText->node(), {instructionTextOP.x, kFourPlayerPromptY});
    }
}

void StatsScreen::SetNormalVals() {
    if (gc->fourPlayerMode || didSetNormalVals) {
        return;
    }
    didSetNormalVals = true;
    didSetFourPlayerVals = false;
    write(top, "");
    for (const Row& row : kRows) {
        write(this->*row.label, "");
    }
    if (myScrollbar) {
        myScrollbar->node()->setActive(false);
        myScrollbar->setEnabled(false);
    }
    setActive(scrollRect ? scrollRect->node() : Ref<Node>(), false);
    returnColumns(*this);
    top = componentAt<Label>(node()->find("StatTop"));
    for (const Row& row : kRows) {
        this->*row.label = componentAt<Label>(node()->find(row.child));
    }
    canvas = get<Canvas>();
    if (gc->coopMode && agent && (agent->isPlayer == 1 || agent->isPlayer == 2)) {
        placeNode(node(), {agent->isPlayer == 1 ? -kCoopHalfX : kCoopHalfX, 0});
    }
    resize(backgroundImage, backgroundImageOS);
    placeNode(backgroundImage, backgroundImageOP);
    resize(panelEdges, panelEdgesOS);
    placeNode(panelEdges, panelEdgesOP);
    if (instructionText) {
        placeNode(instructionText->node(), instructionTextOP);
    }
}

void StatsScreen::onUpdate() {
    if (!gc->loadComplete) {
        canvas = get<Canvas>();
        if (!canvas && node()->parent()) {
            canvas = node()->parent()->get<Canvas>();
        }
    }
    if (canvas && !canvas->enabled()) {
        return;
    }
    if (!canvas) {
        logError("Canvas not found");
    }
    if (!dontChangeStats && gc->gameEventsStarted && gc->loadComplete && agent) {
        ShowStats();
        wasShowingStats = true;
    } else {
        wasShowingStats = false;
    }
    timeToNextStep += Time::deltaTime();
}

namespace {

/// The refresh, step by step, on one panel.
struct Refresh {
    StatsScreen& screen;
    Agent& agent;
    int n;
    Figures figures;

    std::string label(const char* key) const {
        const std::string separator = labelColon({.blankAfter = false});
        return "<color=#00ffff>" + interfaceText(key) + separator + " </color>";
    }

    void placeFourPlayer() const {
        if (!gc->fourPlayerMode) {
            setActive(screen.myScrollbar ? screen.myScrollbar->node() : Ref<Node>(), false);
            setActive(screen.scrollRect ? screen.scrollRect->node() : Ref<Node>(), false);
            setActive(screen.instructionTextFourPlayer, false);
            return;
        }
        const Ref<RectNode> rect = screen.node()->get<RectNode>();
        const bool inGUI = fourPlayerSheetParent(screen);
        Vec2 at = rect ? rect->anchoredPosition() : Vec2{};
        if (n == 1 || n == 2) {
            at.y = kTopPlayersY;
        } else {
            at.y = inGUI ? kBottomPlayersY : kBottomPlayersInSheetY;
        }
        if (gc->finishedLevel) {
            at.x = n == 1 || n == 3 ? kLeftPlayersX : kRightPlayersX;
        }
        if (rect) {
            rect->setAnchoredPosition(at);
        }
        if (!screen.wasShowingStats) {
            if (screen.myScrollbar) {
                screen.myScrollbar->setValue(1);
            }
            if (agent.controllerTypeSpecific != "Keyboard" && screen.instructionTextFourPlayer) {
                screen.instructionTextFourPlayer->setActive(true);
                placeNode(screen.instructionTextFourPlayer,
                          {kFourPlayerFramePosition.x, inGUI ? kFourPlayerHintInFootY : kFourPlayerHintUnderFrameY});
                write(screen.instructionText1FourPlayer, interfaceText("CharacterSheetInstr"));
                if (screen.instructionTextImage1FourPlayer) {
                    screen.instructionTextImage1FourPlayer->sprite =
                        inGUI ? gc->playerControl->buttonAnalogL : gc->playerControl->buttonDPad;
                    screen.instructionTextImage1FourPlayer->setEnabled(screen.instructionTextImage1FourPlayer->sprite !=
                                                                       nullptr);
                }
            }
        }
    }

    /// A player's own panel stands lower at a floor's end. Opened during play, and as the final tally, which on the
    /// phone ends above the buttons that come after a death, it keeps the height of the middle.
    void placeNormal(bool gameOver) const {
        const Ref<RectNode> rect = screen.node()->get<RectNode>();
        const bool ownPanel = agent.mainGUI && agent.mainGUI->statsScreenScript.get() == &screen;
        if (gc->fourPlayerMode || !ownPanel || !rect) {
            return;
        }
        const float y = gc->finishedLevel && !gameOver ? -kFloorsEndBelowTheMiddle : 0;
        rect->setAnchoredPosition({rect->anchoredPosition().x, y});
    }

    /// A counter's row: the floor and the run in two columns, or only the run at the run's end.
    void counterRow(const Row& row, const Counter& counter, int previous, bool runsEnd, bool force) const {
        if (counter.floor == previous && !force) {
            return;
        }
        write(screen.*row.label, label(row.key));
        if (runsEnd) {
            write(screen.*row.value, std::to_string(counter.floor + counter.before));
            write(screen.*row.total, "");
        } else {
            write(screen.*row.value, std::to_string(counter.floor));
            write(screen.*row.total, "| " + std::to_string(counter.floor + counter.before));
        }
    }

    void counterRows(bool runsEnd, bool force) const {
        const Counter* counters[] = {&figures.killed, &figures.knockedOut, &figures.angered, &figures.innocentsKilled,
                                     &figures.damageTaken};
        const int previous[] = {screen.previousKilled, screen.previousKnockedOut, screen.previousAngered,
                                screen.previousInnocentsKilled, screen.previousDamageTaken};
        for (int i = 0; i < 5; ++i) {
            counterRow(kRows[i], *counters[i], previous[i], runsEnd, force);
        }
        if (figures.floorTime != screen.previousTimeTaken || force) {
            write(screen.timeTaken, label("StatsTimeTaken"));
            if (runsEnd) {
                write(screen.timeTaken2, clockText(figures.runTime));
                write(screen.timeTaken3, "");
            } else {
                write(screen.timeTaken2, clockText(figures.floorTime));
                write(screen.timeTaken3, "| " + clockText(figures.runTime));
            }
        }
        counterRow(kRows[6], figures.destruction, screen.previousDestruction, runsEnd, force);
        counterRow(kRows[7], figures.stoleItems, screen.previousStoleItems, runsEnd, force);
    }

    void floorAndDeathRows(bool force) const {
        write(screen.floorNum, label("StatsFloor"));
        write(screen.floorNum2, gc->floorName);
        const int deaths = gc->sessionDataBig->totalDeaths;
        if (deaths != screen.previousTotalDeaths || force) {
            write(screen.totalDeaths, label("StatsTotalDeaths"));
            write(screen.totalDeaths2, std::to_string(deaths));
        }
    }

    void electionRows() const {
        write(screen.electionScoreFloor, label("StatsElectionFloor"));
        write(screen.electionScoreMain, label("StatsElectionMain"));
        const bool tutorial = gc->levelType == "Tutorial";
        write(screen.electionScoreFloor2,
              gc->loadLevel->LevelContainsMayor() || tutorial ? "-" : coloured(screen.currentLevelElectionScore));
        const auto& scores = gc->sessionData->electionScore;
        write(screen.electionScoreMain2, tutorial || n < 0 || n >= scores.size() ? "-" : coloured(scores[n]));
    }

    std::string deathMethodText() const {
        const NameDB& names = *gc->nameDB;
        std::string text = names.GetName("DeathMethod_" + agent.deathMethod, "Interface");
        if (text.find("E_") != std::string::npos) {
            text = names.GetName(agent.deathMethodItem, "Item");
        }
        if (text.find("E_") != std::string::npos) {
            text = names.GetName(agent.deathMethodObject, "Object");
        }
        if (text.find("E_") != std::string::npos) {
            text = names.GetName(agent.deathMethod, "StatusEffect");
        }
        return text;
    }

    void deathRows() const {
        // A cause that no name table knows would show the tables' missing-key mark; the row stays empty instead.
        const std::string method = deathMethodText();
        const bool unknown = method.find("E_") != std::string::npos;
        write(screen.deathMethod, unknown ? "" : label("StatsDeathMethod"));
        write(screen.deathMethod2, unknown ? "" : method);
        const std::string& killer = agent.deathKiller;
        const bool nobody = killer.find("Playerr") != std::string::npos || oneOf(killer, {"Nature", "Self", ""}) ||
                            killer.find("ObjectAgent") != std::string::npos;
        if (nobody) {
            write(screen.deathKiller, "");
            write(screen.deathKiller2, "");
        } else {
            write(screen.deathKiller, label("StatsDeathKiller"));
            const std::string name = gc->nameDB->GetName(killer, "Agent");
            write(screen.deathKiller2, name.find("E_") != std::string::npos ? killer : name);
        }
    }

    void gameOver() const {
        write(screen.top, "<color=yellow>- " + interfaceText("StatsTop2") + " - </color>");
        alignHeading({});
        counterRows(true, screen.firstTimeDeath);
        floorAndDeathRows(screen.firstTimeDeath);
        screen.GetElectionScore(n, false);
        electionRows();
        deathRows();
        write(screen.instructionText, "");
        write(screen.instructionTextPro, "");
        if (!screen.gaveHighScore) {
            logInfo("Player {} - deathMethod: {} - deathKiller: {}", n, agent.deathMethod, agent.deathKiller);
            screen.gaveHighScore = true;
        }
        screen.firstTimeDeath = false;
    }

    /// The heading is one text, the floor's word, blanks and the run's word. It is moved so that the run's word
    /// stands over the run's column, which puts the floor's over the floor's column; it never goes left of the row
    /// names. With no first part it goes back over the row names.
    void alignHeading(const std::string& firstPart) const {
        const Ref<Label> heading = screen.top;
        if (gc->fourPlayerMode || !heading || !screen.killed || !screen.killed3) {
            return;
        }
        const Ref<RectNode> rect = heading->node()->get<RectNode>();
        const Ref<RectNode> rows = screen.killed->node()->get<RectNode>();
        const Ref<RectNode> runColumn = screen.killed3->node()->get<RectNode>();
        const float scale = std::abs(heading->node()->worldScale().x);
        if (!rect || !rows || !runColumn || scale <= 0) {
            return;
        }
        float wanted = rows->worldCorners()[0].x;
        if (!firstPart.empty()) {
            const std::string text = heading->text;
            heading->text = firstPart;
            // The width of a text leaves out the blanks that end it; the run's word starts behind them.
            const float firstWidth =
                (heading->caretRect(heading->characterCount()).x - heading->caretRect(0).x) * scale;
            heading->text = text;
            wanted = std::max(wanted, runColumn->worldCorners()[0].x - firstWidth);
        }
        const float shift = (wanted - rect->worldCorners()[0].x) / scale;
        rect->setAnchoredPosition(rect->anchoredPosition() + Vec2(shift, 0));
    }

    void floorEnd() const {
        const std::string firstPart = "<color=yellow>" + interfaceText("StatsTop") + std::string(16, ' ') + "</color>";
        write(screen.top, "<color=yellow>" + interfaceText("StatsTop") + std::string(16, ' ') +
                              interfaceText("StatsTopB") + "</color>");
        alignHeading(firstPart);
        counterRows(false, screen.firstTimeNormal);
        floorAndDeathRows(screen.firstTimeNormal);
        if (!gc->finishedLevel) {
            screen.GetElectionScore(n, false);
        }
        electionRows();
        for (const Ref<Label> death :
             {screen.deathMethod, screen.deathMethod2, screen.deathKiller, screen.deathKiller2}) {
            write(death, "");
        }
        if (gc->finishedLevel) {
            writePrompt();
            firstShowingAfterFinish();
        }
    }

    void writePrompt() const {
        if (gc->phoneVersion) {
            if (screen.instructionTextPro) {
                write(screen.instructionTextPro, interfaceText("PressA2Continue"));
                write(screen.instructionText, "");
            } else {
                write(screen.instructionText, interfaceText("PressA2Continue"));
            }
            return;
        }
        const char* key = agent.controllerType == "Keyboard" ? " E " : (gc->ps4Version ? " X " : " A ");
        write(screen.instructionText,
              "<color=yellow>" + interfaceText("StatsInstr1") + key + interfaceText("StatsInstr2") + "</color>");
    }

    void firstShowingAfterFinish() const {
        if (screen.gavePoints) {
            return;
        }
        const Shared<CampaignData>& campaign = gc->loadLevel->customCampaign;
        const bool endingRuns = gc->ending->endingState != 0;
        if (gc->customCampaign && campaign && campaign->levelList.size() == gc->sessionDataBig->curLevelEndless &&
            !endingRuns) {
            gc->mainGUI->ShowBigMessage(interfaceText("CompletedCustomCampaign"), "", "", {});
            if (gc->multiplayerMode && gc->mainGUI->bigMessageScript) {
                const Ref<Label> prompt = gc->mainGUI->bigMessageScript->instructionText1;
                write(prompt, interfaceText("PressEscMainMenu"));
            }
            gc->finishedCustomCampaign = true;
        }
        screen.gavePoints = true;
        screen.timeToNextStep = 0;
        const bool fromEditor = gc->wasLevelEditingChunk || gc->wasLevelEditingLevel;
        if (!screen.dontGiveBonuses && !gc->arcadeMode && gc->ending->endingState == 0 && !gc->finishedCustomCampaign &&
            !fromEditor) {
            screen.DoStatsScreenUnlocks(n);
        }
        screen.firstTimeNormal = false;
    }

    void remember() const {
        screen.previousKilled = figures.killed.floor;
        screen.previousKnockedOut = figures.knockedOut.floor;
        screen.previousInnocentsKilled = figures.innocentsKilled.floor;
        screen.previousAngered = figures.angered.floor;
        screen.previousDamageTaken = figures.damageTaken.floor;
        screen.previousTimeTaken = figures.floorTime;
        screen.previousDestruction = figures.destruction.floor;
        screen.previousStoleItems = figures.stoleItems.floor;
        screen.previousTotalDeaths = gc->sessionDataBig->totalDeaths;
    }
};

const EndStats* runRecord(int n) {
    const auto& records = gc->sessionData->endStats;
    if (n < 0 || n >= records.size() || !records[n]) {
        return nullptr;
    }
    return &*records[n];
}

}  // namespace

void StatsScreen::ShowStats() {
    const int n = agent->isPlayer;
    const Refresh refresh{*this, *agent, n, Figures(*gc->stats, runRecord(n), n)};
    const Ref<QuestNotification> notification = gc->mainGUI ? gc->mainGUI->questNotification : gc->questNotification;
    const bool gameOver = notification && notification->deathSequenceBegan;
    refresh.placeFourPlayer();
    refresh.placeNormal(gameOver);
    if (gameOver) {
        refresh.gameOver();
    } else {
        refresh.floorEnd();
    }
    refresh.remember();
}

}  // namespace gorvanth
