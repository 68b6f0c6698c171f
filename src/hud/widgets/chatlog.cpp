// The chat log: appending lines, showing and hiding the big view, scrolling it to the newest line, and sending what
// the player typed.
#include "hud/widgets/chatlog.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/text/utf8.h"
#include "engine/ui/ui_events.h"
#include "engine/ui/widget.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/slider.h"
#include "engine/window/screen.h"
#include "hud/main_gui.h"
#include "hud/world_space_gui.h"
#include "input/player_control.h"
#include "input/touch/disable_input_by_notice.h"
#include "net/object_mult.h"
#include "platform/text_checker7152.h"
#include "weapons/gun.h"

namespace gorvanth {
namespace {

using engine::Align;
using engine::Widget;
namespace theme = engine::theme;

constexpr int kMaxLines = 50;
constexpr int kSortingOrder = 3;
constexpr float kSmoothTime = 0.1f;
constexpr float kScrolledToEnd = 0.0001f;
constexpr int kScrollFrames = 10;
constexpr int kSmoothScrollDelay = 5;
constexpr Vec2 kLogSize{640, 300};
constexpr float kInputHeight = 44;
/// During play the lines that come in show one at a time in a strip at the top of the log's place, so that players
/// read who reached the elevator, who is ready and what was said without opening the chat.
constexpr float kNewestLineHeight = 44;
/// The strip's text stands this much inside it: across, and above and below together.
constexpr float kNewestTextWidth = kLogSize.x - 24;
constexpr float kNewestLineMargin = 8;
/// On a computer's screen the log stands at the right edge under the small map: the lower left holds the toolbar, and
/// at the start of a floor the list of the controls stands left of the players, where every join and choice of a
/// network game's first moments would open the log over it.
constexpr Vec2 kDesktopOffset{-24, -300};
/// In a network game's character-select lobby the log stands in the lower right corner, under the big quest, where
/// the lobby's panels leave it room and it covers none of a character's traits.
constexpr Vec2 kLobbyLogSize{560, 172};
constexpr Vec2 kLobbyOffset{-24, 16};
/// On the phone the sticks fill the lower corners and the friends button stands below the panels at the top left, so
/// the log stands at the top, right of the panels and left of the missions, and a little lower than elsewhere.
constexpr Vec2 kPhoneLogSize{640, 240};
constexpr Vec2 kPhoneOffset{500, -150};
/// The log's height on a console's screen.
constexpr float kConsoleY = 30;
constexpr float kOtherConsoleY = -40;

/// The size of the big view outside the lobby.
Vec2 normalLogSize() {
    return gc->phoneVersion ? kPhoneLogSize : kLogSize;
}

bool blank(std::string_view text) {
    return isWhiteSpaceOnly(text);
}

void setActive(Ref<Node> node, bool active) {
    if (node) {
        node->setActive(active);
    }
}

/// The narrowest the strip gets beside a panel; where the room is narrower it keeps its whole width.
constexpr float kNarrowestNewestLine = 240;

/// At a floor's end the first player's statistics panel stands in the middle of the screen, and the lines that come
/// in then (who is ready, who rose a level) would cover it. Where the room between the panel and the log's right edge
/// is wide enough, the strip takes it, keeping that edge, and its lines wrap to the narrower width. Where it is not, as
/// on the phone, whose log stands over the middle of the screen, the strip keeps its width and stands above the panel,
/// or below it when the screen's top has no room, so that the panel's caption and figures are read whole. The panel is
/// measured at its full size, so that its pop neither widens nor moves the strip while it grows.
struct NewestLinePlace {
    float width = kLogSize.x;
    /// How far the strip stands above its place at the top of the log, in the log's units (negative is below).
    float lift = 0;
};

/// The height of the strip that holds the newest line at the given width.
float newestLineHeight(const Chatlog& log, float width) {
    const float textWidth = width - (kLogSize.x - kNewestTextWidth);
    const float rows = log.chatlogTextOnce ? log.chatlogTextOnce->preferredHeight(textWidth) : 0;
    return std::max(kNewestLineHeight, rows + kNewestLineMargin);
}

/// The first player's statistics panel and the log's place on the screen, while the panel is open. The panel is
/// measured at its full size, so that its pop neither widens nor moves what stands beside it while it grows.
struct PanelBesideLog {
    Rect panel;
    Rect place;
    float pixelsPerUnit = 1;

    /// The width in the log's units between the panel's right edge and the right edge of the log's place.
    float roomRight() const { return (place.max().x - panel.max().x) / pixelsPerUnit - kNewestLineMargin; }
};

std::optional<PanelBesideLog> statsPanelBeside(const Chatlog& log) {
    const MainGUI* first = gc->mainGUI ? &*gc->mainGUI : nullptr;
    const Ref<Node> panelNode =
        first && first->openedStatsScreen && first->statsScreen ? first->statsScreen->find("Image") : Ref<Node>();
    const Ref<RectNode> panel = panelNode ? panelNode->get<RectNode>() : Ref<RectNode>();
    const Ref<RectNode> place = log.node()->get<RectNode>();
    if (!panel || !place || place->screenRect().width <= 0) {
        return {};
    }
    const Rect placeOnScreen = place->screenRect();
    const float pixelsPerUnit = placeOnScreen.width / place->width();
    const Vec2 size = panel->size() * pixelsPerUnit;
    const Vec2 middle = panel->screenRect().center();
    return PanelBesideLog{.panel = {middle.x - size.x / 2, middle.y - size.y / 2, size.x, size.y},
                          .place = placeOnScreen,
                          .pixelsPerUnit = pixelsPerUnit};
}

NewestLinePlace newestLinePlace(const Chatlog& log) {
    // The lobby's corner is narrower than the log's place during play: a strip of the whole width would run off the
    // screen's edge there.
    if (log.standsInLobbyPlace()) {
        return {.width = kLobbyLogSize.x};
    }
    const std::optional<PanelBesideLog> beside = statsPanelBeside(log);
    if (!beside) {
        return {};
    }
    const Rect placeOnScreen = beside->place;
    const float pixelsPerUnit = beside->pixelsPerUnit;
    const float panelLeft = beside->panel.x;
    const float panelRight = beside->panel.max().x;
    const float room = beside->roomRight();
    if (room < kLogSize.x && room >= kNarrowestNewestLine) {
        return {.width = room};
    }
    // The strip at its whole width, standing at the top of the log's place (screen y grows upwards).
    const float stripLeft = placeOnScreen.center().x - kLogSize.x / 2 * pixelsPerUnit;
    const float stripRight = stripLeft + kLogSize.x * pixelsPerUnit;
    const float stripTop = placeOnScreen.max().y;
    const float height = newestLineHeight(log, kLogSize.x) * pixelsPerUnit;
    const float panelTop = beside->panel.max().y;
    const float panelBottom = beside->panel.y;
    const bool clearAcross = stripRight <= panelLeft || stripLeft >= panelRight;
    if (clearAcross || stripTop - height >= panelTop || stripTop <= panelBottom) {
        return {};
    }
    const float margin = kNewestLineMargin * pixelsPerUnit;
    const float aboveTop = panelTop + margin + height;
    const float newTop = aboveTop <= static_cast<float>(engine::Screen::height()) ? aboveTop : panelBottom - margin;
    return {.lift = (newTop - stripTop) / pixelsPerUnit};
}

/// A line longer than the strip is wide wraps, and the strip grows downwards to hold every row of it, so that a long
/// notice is read whole; a short line keeps the strip at its one row.
void fitNewestLine(Chatlog& log, const NewestLinePlace& where) {
    const Ref<Node> strip = log.newestLineGo;
    if (!strip || !log.chatlogTextOnce) {
        return;
    }
    const float width = where.width;
    const float textWidth = width - (kLogSize.x - kNewestTextWidth);
    const float height = newestLineHeight(log, width);
    // A narrower strip keeps the right edge of the log's place.
    const float logWidth = log.standsInLobbyPlace() ? kLobbyLogSize.x : kLogSize.x;
    Widget(strip).size({width, height}).at(Align::Top, {(logWidth - width) / 2, where.lift});
    if (const Ref<Node> back = strip->find("Back")) {
        Widget(back).size({width, height});
    }
    if (const Ref<Node> content = strip->find("ChatlogNewestContent")) {
        Widget(content).size({textWidth, height - kNewestLineMargin});
    }
}

}  // namespace

/// Sizes the big view, its text, scroll bar and input line to a log of the given size. A narrower width keeps the right
/// edge of the log's place, where the scroll bar stands.
void sizeLog(Chatlog& log, Vec2 logSize, float width) {
    const Vec2 view{width, logSize.y};
    const Vec2 shift{(logSize.x - width) / 2, 0};
    if (log.scrollView) {
        Widget(log.scrollView).size(view).at(Align::Top, shift);
        if (const Ref<Node> back = log.scrollView->find("Back")) {
            Widget(back).size(view);
        }
        if (const Ref<Node> content = log.scrollView->find("ChatlogContent")) {
            Widget(content).size(view - Vec2(40, 16));
        }
    }
    if (log.scrollBarGo) {
        Widget(log.scrollBarGo).size({16, logSize.y});
    }
    if (log.inputFieldGo) {
        Widget(log.inputFieldGo).size({width, kInputHeight}).at(Align::Bottom, shift);
    }
}

namespace {

/// The narrowest the opened log gets beside the statistics panel; where the room is narrower it gives way to the panel.
constexpr float kNarrowestBesidePanel = 320;

/// A floor's figures at its end and the final tally after a death stand in the first player's statistics panel, over
/// the middle of the screen, and in a network game the players talk over them. The opened log then takes the room right
/// of the panel, keeping its place's right edge, and its lines wrap to the narrower width. Where that room is too
/// narrow to read in, as on the phone, whose log stands over the middle, it gives way to the panel: 0.
float bigViewWidth(const Chatlog& log) {
    const float whole = log.standsInLobbyPlace() ? kLobbyLogSize.x : normalLogSize().x;
    const std::optional<PanelBesideLog> beside = statsPanelBeside(log);
    if (log.standsInLobbyPlace() || !beside || !beside->panel.overlaps(beside->place)) {
        return whole;
    }
    const float room = beside->roomRight();
    return room >= kNarrowestBesidePanel ? std::min(room, whole) : 0;
}

/// A part of the big view that stands aside is neither seen nor in the pointer's way, and stays open all the while.
void standAside(const Ref<Node>& part, bool aside) {
    if (!part) {
        return;
    }
    const Ref<CanvasGroup> group = part->getOrAdd<CanvasGroup>();
    group->alpha = aside ? 0 : 1;
    group->blocksRaycasts = !aside;
}

/// Narrows the opened log beside the statistics panel, or gives it its whole width again; one that gives way to the
/// panel keeps its whole width for when the player types into it.
void fitBigView(Chatlog& log, float width) {
    const Vec2 logSize = log.standsInLobbyPlace() ? kLobbyLogSize : normalLogSize();
    const float wanted = width > 0 ? width : logSize.x;
    const Ref<RectNode> view = log.scrollView ? log.scrollView->get<RectNode>() : Ref<RectNode>();
    if (view && view->width() != wanted) {
        sizeLog(log, logSize, wanted);
    }
}

}  // namespace

void buildChatlog(Ref<Node> root) {
    Chatlog& log = *root->get<Chatlog>();
    const Widget widget =
        Widget(root).size({kLogSize.x, kLogSize.y + kInputHeight}).at(Align::TopRight, kDesktopOffset);
    widget.canvas(kSortingOrder);
    const Widget view = widget.group("ChatlogScrollView").size(kLogSize).at(Align::Top);
    view.image("Back", nullptr, kLogSize).frame(engine::FrameStyle::Panel).passive().alpha(0.85f);
    const Widget content = view.group("ChatlogContent").size(kLogSize - Vec2(40, 16)).masked();
    const Widget text = content.label("ChatlogText").fill().align(Align::BottomLeft).fontSize(theme::kSmallTextSize);
    text.passive();
    const Widget bar = widget.scrollBar("ChatlogScrollbar").size({16, kLogSize.y}).at(Align::TopRight);
    const Widget input = widget.inputField("ChatlogInput").size({kLogSize.x, kInputHeight}).at(Align::Bottom);
    // A server notice that forbids chat locks the entry each time it opens.
    input.add<DisableInputByNotice>();
    const Widget newest = widget.group("ChatlogNewestLine").size({kLogSize.x, kNewestLineHeight}).at(Align::Top);
    newest.image("Back", nullptr, {kLogSize.x, kNewestLineHeight})
        .frame(engine::FrameStyle::Panel)
        .passive()
        .alpha(0.85f);
    const Widget once =
        newest.group("ChatlogNewestContent").size({kNewestTextWidth, kNewestLineHeight - kNewestLineMargin}).masked();
    const Widget onceText =
        once.label("ChatlogTextOnce").fill().align(Align::Left).fontSize(theme::kSmallTextSize).passive();
    log.go = root;
    log.canvas = root->get<Canvas>();
    log.scrollView = view.node();
    log.chatlogText = text.get<Label>();
    log.scrollBarGo = bar.node();
    log.scrollBar = bar.get<ScrollBar>();
    log.inputFieldGo = input.node();
    log.inputField = input.get<InputField>();
    // The phone sends the line when its keyboard's return is pressed; the desktop's input code sends on Return.
    const Ref<Chatlog> self(&log);
    log.inputField->onSubmitted.add([self](const std::string& /*typed*/) {
        if (self && gc && gc->phoneVersion) {
            self->AfterInputChat();
        }
    });
    log.chatlogTextOnce = onceText.get<Label>();
    log.newestLineGo = newest.node();
    log.setIsBigView(false);
    newest.node()->setActive(false);
}

void Chatlog::onStart() {
    if (gc->phoneVersion && !inLobbyPlace) {
        Widget(node()).size({kPhoneLogSize.x, kPhoneLogSize.y + kInputHeight}).at(Align::TopLeft, kPhoneOffset);
        sizeLog(*this, kPhoneLogSize, kPhoneLogSize.x);
    }
    if (!gc->consoleVersion) {
        return;
    }
    // A console's screen keeps the log off its edge, and its log is read by scrolling with the pad, not dragged.
    const Vec3 place = node()->localPosition();
    node()->setLocalPosition({place.x, gc->ps4Version ? kConsoleY : kOtherConsoleY, place.z});
    if (scrollBarGo) {
        for (const char* part : {"PanelEdges", "Sliding Area"}) {
            setActive(scrollBarGo->find(part), false);
        }
    }
}

bool Chatlog::IsBigView() const {
    return scrollView && scrollView->activeSelf();
}

void Chatlog::setIsBigView(bool value) {
    setActive(scrollView, value);
    setActive(scrollBarGo, value);
    setActive(inputFieldGo, value);
}

void Chatlog::AddChatlogText_MulCheck(std::string newText, bool scrollToBottom) {
    AfterCheckCharlogText(std::move(newText), scrollToBottom);
}

void Chatlog::AfterCheckCharlogText(std::string newText, bool scrollToBottom) {
    if (chatlogTextOnce) {
        chatlogTextOnce->text = newText;
        newestLineTimeLeft = standardTimeUntilHide;
        fitNewestLine(*this, newestLinePlace(*this));
    }
    if (!chatlogText) {
        return;
    }
    chatlogText->text += "\n" + newText;
    numLines = chatlogText->lineCount();
    if (numLines > kMaxLines) {
        const std::size_t first = chatlogText->text.find('\n');
        chatlogText->text.erase(0, first == std::string::npos ? chatlogText->text.size() : first + 1);
    }
    start(RefreshChatlog(scrollToBottom), "RefreshChatlog");
}

Routine Chatlog::RefreshChatlog(bool scrollToBottom) {
    refreshStep(scrollToBottom);
    co_await seconds(1);
    refreshStep(scrollToBottom);
}

void Chatlog::refreshStep(bool scrollToBottom) {
    if (!gc->mainGUI || !gc->mainGUI->openedCharacterSelect) {
        return;
    }
    setActive(scrollView, true);
    setActive(scrollBarGo, true);
    if (scrollToBottom || gc->phoneVersion) {
        scrollToNewest();
    }
    timeUntilHide = standardTimeUntilHide;
    if (textCopier && scrollBarCopier) {
        textCopier->text = chatlogText ? chatlogText->text : "";
        copierScrolling.stop();
        copierScrolling = {};
        if (!holdingScrollCopier) {
            copierScrolling = start(SmoothScroll(scrollBarCopier, true));
        }
    }
    const MainGUI& first = *gc->mainGUI;
    const bool buttonsOpen = gc->worldSpaceGUI && gc->worldSpaceGUI->openedObjectButtons;
    if (gc->phoneVersion && (first.openedScrollingMenu || first.openedScrollingMenuPersonal || buttonsOpen)) {
        timeUntilHide = 0.01f;
        setIsBigView(false);
    }
}

/// On the phone the view glides to the newest line unless a finger holds it; elsewhere it jumps there.
void Chatlog::scrollToNewest() {
    if (gc->phoneVersion) {
        barScrolling.stop();
        barScrolling = {};
        if (!holdingScroll && scrollBar) {
            barScrolling = start(SmoothScroll(scrollBar, false));
        }
        return;
    }
    start(HardScroll());
}

Routine Chatlog::SmoothScroll(Ref<ScrollBar> bar, bool copier) {
    for (int frame = 0; frame < kSmoothScrollDelay; ++frame) {
        co_await nextFrame();
    }
    float tracked = std::numeric_limits<float>::infinity();
    float velocity = 0;
    while (bar) {
        const bool held = copier ? holdingScrollCopier : holdingScroll;
        if (held) {
            break;
        }
        if (tracked <= kScrolledToEnd) {
            bar->setValue(0);
            break;
        }
        tracked = smoothDamp(bar->value(), 0.0f, velocity, kSmoothTime, Time::unscaledDeltaTime());
        bar->setValue(tracked);
        co_await nextFrame();
    }
    (copier ? copierScrolling : barScrolling) = {};
}

Routine Chatlog::HardScroll() {
    for (int frame = 0; frame <= kScrollFrames; ++frame) {
        if (scrollBar) {
            scrollBar->setValue(0);
        }
        co_await nextFrame();
    }
}

Routine Chatlog::RetainCurrentVal() {
    const float kept = scrollBar ? scrollBar->value() : 0;
    for (int frame = 0; frame < kScrollFrames; ++frame) {
        co_await nextFrame();
        if (scrollBar) {
            scrollBar->setValue(kept);
        }
    }
}

void Chatlog::SelectInput() {
    if (inputField) {
        inputField->focus();
        engine::UiEvents::select(inputField->node());
    }
    setActive(scrollView, true);
    setActive(scrollBarGo, true);
    setActive(inputFieldGo, true);
    scrollToNewest();
    if (gc->playerAgent && gc->playerAgent->gun) {
        gc->playerAgent->gun->dontAttackOneFrame = true;
    }
}

void Chatlog::OpenedChatNoInput() {
    setActive(scrollView, true);
    setActive(scrollBarGo, true);
    scrollToNewest();
    timeUntilHide = standardTimeUntilHide;
}

void Chatlog::PlayerEntersInput() {
    if (gc->phoneVersion || !inputField) {
        return;
    }
    if (!inputField->text().empty() && gc->playerAgent && gc->playerAgent->objectMult) {
        gc->playerAgent->objectMult->SendChatMessage(inputField->text());
        inputField->setText("");
    }
    engine::UiEvents::select({});
}

void Chatlog::AfterInputChat() {
    if (!inputField) {
        return;
    }
    const std::string typed = inputField->text();
    if (!typed.empty() && !blank(typed)) {
        const Ref<Chatlog> self = this;
        TextChecker7152::Instance()->DoCheck(typed, [self](std::optional<std::string> checked) {
            if (self) {
                self->CheckWordsAfterInputChat(std::move(checked));
            }
        });
    }
    inputField->setText("");
    engine::UiEvents::select({});
}

void Chatlog::CheckWordsAfterInputChat(std::optional<std::string> message) {
    if (message && !blank(*message) && gc->playerAgent && gc->playerAgent->objectMult) {
        gc->playerAgent->objectMult->SendChatMessage(*message);
    }
}

void Chatlog::ResetChatlog() {
    if (chatlogText) {
        chatlogText->text.clear();
    }
    if (chatlogTextOnce) {
        chatlogTextOnce->text.clear();
    }
    newestLineTimeLeft = 0;
    chatting = false;
    numLines = 0;
    timeUntilHide = 0;
    setIsBigView(false);
    if (textCopier) {
        textCopier->text.clear();
    }
}

void Chatlog::RefreashHideTime() {
    timeUntilHide = standardTimeUntilHide;
}

void Chatlog::RefreashHideTimeByScroll(Vec2 /*value*/) {
    RefreashHideTime();
}

void Chatlog::TextChanged() {
    // Only the Linux build mends typed text, and this is not it.
}

void Chatlog::SetAsCenter() {
    const Ref<RectNode> rect = node()->get<RectNode>();
    rect->setAnchoredPosition({0, 0});
    rect->setSizeDelta({-1290, 720});
}

void Chatlog::SetAsLeft() {
    const Ref<RectNode> rect = node()->get<RectNode>();
    const Ref<RectNode> parent = node()->parent() ? node()->parent()->get<RectNode>() : Ref<RectNode>();
    const float width = 450 - (parent ? parent->width() : 0);
    rect->setSizeDelta({width, 720});
    rect->setAnchoredPosition({width / 2, rect->anchoredPosition().y});
}

void Chatlog::placeForLobby(bool lobby) {
    if (lobby == inLobbyPlace || !node()->get<RectNode>()) {
        return;
    }
    inLobbyPlace = lobby;
    const Ref<RectNode> rect = node()->get<RectNode>();
    if (lobby) {
        normalPlace = {rect->anchorMin(), rect->anchorMax(), rect->pivot(), rect->anchoredPosition(),
                       rect->sizeDelta()};
        Widget(node()).size({kLobbyLogSize.x, kLobbyLogSize.y + kInputHeight}).at(Align::BottomRight, kLobbyOffset);
        sizeLog(*this, kLobbyLogSize, kLobbyLogSize.x);
        return;
    }
    rect->setAnchors(normalPlace.anchorMin, normalPlace.anchorMax);
    rect->setPivot(normalPlace.pivot);
    rect->setSizeDelta(normalPlace.sizeDelta);
    rect->setAnchoredPosition(normalPlace.anchoredPosition);
    sizeLog(*this, normalLogSize(), normalLogSize().x);
}

namespace {

/// Whether one of the first player's panels that stand where the log does is open: the inventory, the missions
/// sheet, the character sheet or a list menu.
bool playerPanelOpen() {
    const MainGUI* first = gc->mainGUI ? &*gc->mainGUI : nullptr;
    return first && (first->openedInventory || first->openedQuestSheet || first->openedCharacterSheet ||
                     first->openedScrollingMenu || first->openedScrollingMenuPersonal);
}

}  // namespace

void Chatlog::onUpdate() {
    if (canvas && canvas->sortingOrder != kSortingOrder) {
        canvas->sortingOrder = kSortingOrder;
    }
    {
        const MainGUI* first = gc->mainGUI ? &*gc->mainGUI : nullptr;
        placeForLobby(gc->multiplayerMode && first && first->openedCharacterSelect);
    }
    const float width = bigViewWidth(*this);
    fitBigView(*this, width);
    chatting = inputFieldGo && engine::UiEvents::selected() == inputFieldGo;
    const bool typing = inputField && inputField->isFocused();
    bigViewGivesWay = IsBigView() && width == 0 && !typing && !chatting;
    updateNewestLine();
    // The opened log that nobody types into gives way to the panel the player opened (the lines carried from the
    // lobby stand open into the floor's first seconds), and comes back with its time still running when it closes.
    // Before a statistics panel with no room beside it only the big view stands aside: the newest line, which finds a
    // place clear of that panel, shows what comes in meanwhile.
    if (canvas) {
        canvas->setEnabled(typing || chatting || !playerPanelOpen());
    }
    for (const Ref<Node>& part : {scrollView, scrollBarGo, inputFieldGo}) {
        standAside(part, bigViewGivesWay);
    }
    if (typing) {
        if (!inputFieldWasFocused) {
            SelectInput();
        }
        inputFieldWasFocused = true;
        gc->playerControl->SetCantPressGameplayButtons("Chatlog", 1, 0);
        timeUntilHide = standardTimeUntilHide;
        return;
    }
    if (inputFieldWasFocused) {
        inputFieldWasFocused = false;
        if (!gc->cinematic) {
            gc->playerControl->SetCantPressGameplayButtons("Chatlog", 0, 0);
        }
    }
    if (!gc->phoneVersion && scrollBarGo && scrollBarGo->activeSelf() && scrollBar && scrollBar->value() > 0) {
        timeUntilHide = standardTimeUntilHide;
    }
    if (inputField && !inputField->text().empty()) {
        timeUntilHide = standardTimeUntilHide;
    }
    if (timeUntilHide > 0) {
        const MainGUI* first = gc->mainGUI ? &*gc->mainGUI : nullptr;
        const bool lobby = first && first->openedCharacterSelect && !first->openedCharacterCreation;
        if (!lobby) {
            timeUntilHide -= Time::deltaTime();
        }
        if (timeUntilHide <= 0) {
            setIsBigView(false);
        }
    }
}

bool Chatlog::NewestLineShown() const {
    if (newestLineTimeLeft <= 0 || !chatlogTextOnce || chatlogTextOnce->text.empty() ||
        (IsBigView() && !bigViewGivesWay)) {
        return false;
    }
    return !playerPanelOpen();
}

/// The newest line runs down on game time, as the big view does, whether or not something stands over it.
void Chatlog::updateNewestLine() {
    if (!newestLineGo) {
        return;
    }
    if (newestLineTimeLeft > 0) {
        newestLineTimeLeft -= Time::deltaTime();
    }
    newestLineGo->setActive(NewestLineShown());
    const Ref<RectNode> strip = newestLineGo->get<RectNode>();
    if (!newestLineGo->activeSelf() || !strip) {
        return;
    }
    if (const NewestLinePlace where = newestLinePlace(*this);
        strip->width() != where.width || strip->anchoredPosition().y != where.lift) {
        fitNewestLine(*this, where);
    }
}

}  // namespace gorvanth
