/*
 * Runs the player list: a page of rows for the agents, a page for the ban list, and a confirmation
 * window for kicks, bans and unbans. Each update answers the confirmation's keys first, then the
 * list's, then fades and resizes the panel; hiding sets a flag, and the finished fade switches the
 * node off. The refresh methods fill reused rows from the agents and the ban dictionary, and the
 * rows' buttons call back through the panel's instance. Removals go through the own agent's hub.
 * Outside LAN games, a delayed check can send away one of several players sharing a user id.
 */
#include "net/multiplayer_agents_gui.h"

#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data_big.h"
#include "engine/input/input.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/text/rich_text.h"
#include "engine/ui/ui_events.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_view.h"
#include "hud/widgets/chatlog.h"
#include "input/touch/mobile_controller_manager.h"
#include "menus/menu_gui.h"
#include "menus/menu_steps.h"
#include "net/mobile_lan_host_info.h"
#include "net/network_connection.h"
#include "net/network_identity.h"
#include "net/object_mult.h"
#include "platform/platform_texts.h"
#include "save/save_load.h"
#include "social/core_entry.h"
#include "social/social_events.h"
#include "social/ui_friend_add.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

constexpr float kRowHeight = 120;
constexpr float kBanRowHeight = 100;
// Caps the rows and margin together on the player page, but the rows alone on the ban page, whose
// margin comes on top.
constexpr float kTallestPage = 520;
constexpr float kClosedHeight = 160;
constexpr float kNarrowestWidth = -8;
constexpr float kWidestWidth = 720;

// The frames that the list and its confirmation last took a press in belong to one run of the clock: the next start
// must not find presses of its own frames taken.
const engine::PhaseHook kForgetPressFrames(engine::Phase::Reset, MultiplayerAgentsGUI::forgetPressFrames);
constexpr float kFadeTime = 0.1F;
constexpr float kResizeTime = 0.2F;
// Share of the remaining gap in opacity closed per second of frame time: a frame of 0.05 s closes
// 0.4 of it, so a row at 0 goes to 0.4, then to 0.64.
constexpr float kRowFadeRate = 8;
/// Below this the hidden panel switches itself off.
constexpr float kGoneFade = 0.01F;
// Height added to the rows while the host's way to the ban list is shown: three rows then fill the
// page, 160 + 360 = 520, where the plain margin leaves room for four, 40 + 480 = 520.
constexpr float kHostWithBansExtra = 160;
constexpr float kPlainExtra = 40;
constexpr float kDuplicateKickDelay = 5;

std::string interfaceText(std::string_view key) {
    return gc->nameDB->GetName(key, "Interface");
}

// Empty without an own agent, so the callers check the hub before they ask it for a kick, an unban
// or a chat line.
Ref<ObjectMult> ownHub() {
    return gc->playerAgent ? gc->playerAgent->objectMult : Ref<ObjectMult>();
}

bool lanGame() {
    return gc->sessionDataBig->multGameType == "LAN";
}

std::string idText(const Agent& agent) {
    return "<color=#bfbfbf>UID </color>" + std::to_string(agent.steamID);
}

void setCaption(const Ref<Node>& button, std::string_view key) {
    if (const Ref<Label> text = button ? componentOf<Label>(button->find("Text")) : Ref<Label>()) {
        text->text = interfaceText(key);
    }
}

void setShown(const Ref<Node>& node, bool shown) {
    if (node) {
        node->setActive(shown);
    }
}

}  // namespace

std::string MultiplayerAgentsGUI::ColouredName(const Agent& agent) {
    return "<color=" + ObjectMult::GetChatPlayerColor(agent.playerColor()) + ">" + ObjectMult::ListedName(agent) +
           "</color>";
}

// Life of the panel

void MultiplayerAgentsGUI::onCreate() {
    instance = Ref<MultiplayerAgentsGUI>(this);
    node()->setActive(false);
}

void MultiplayerAgentsGUI::onDestroy() {
    // Cleared only while it still points here: a panel created later has put itself in this place
    // and must stay reachable when the older one goes.
    if (instance == Ref<MultiplayerAgentsGUI>(this)) {
        instance = {};
    }
}

void MultiplayerAgentsGUI::onEnable() {
    // smoothDamp keeps its speed in these between frames; left over from the last showing, they
    // would make the new one start with a jerk.
    sizeHeightVelocity = 0;
    mainFadeVelocity = 0;
}

void MultiplayerAgentsGUI::onDisable() {
    // The width is set before the height because MainSizeHeight writes both to the pages. The
    // panel thus comes back at its closed size and fully transparent, and a confirmation left open
    // does not come up with it.
    mainSizeWidth = kNarrowestWidth;
    mainFade = 0;
    MainSizeHeight(kClosedHeight);
    if (canvasGroup) {
        canvasGroup->alpha = 0;
    }
    setShown(okWindow, false);
}

void MultiplayerAgentsGUI::ShowUp() {
    writeCaptions();
    node()->setActive(true);
    if (raycaster) {
        raycaster->blocksRaycasts = true;
    }
    showUp = true;
    DisplayMode(0);
}

void MultiplayerAgentsGUI::writeCaptions() {
    for (const Ref<MultiplayerAgentsGUIGird> row : agentGirdList) {
        setCaption(row->hostRoot ? row->hostRoot->find("KickButton") : Ref<Node>(), "MulHostKick");
        setCaption(row->hostRoot ? row->hostRoot->find("BanButton") : Ref<Node>(), "MulHostBan");
    }
    setCaption(quitRootMain, "ManageBanList");
    setCaption(banRect ? banRect->node()->find("QuitBanList") : Ref<Node>(), "QuitBanList");
    setCaption(okButton ? okButton->node() : Ref<Node>(), "YesButton");
    setCaption(okWindow ? okWindow->find("CancelButton") : Ref<Node>(), "NoButton");
}

void MultiplayerAgentsGUI::HideDown() {
    // Only the flag changes here: the next updates fade the panel out in moveHidden, which
    // switches the node off. Raycasts stop at once so that the fading sheet no longer takes
    // clicks.
    showUp = false;
    if (raycaster) {
        raycaster->blocksRaycasts = false;
    }
}

// Both pages get the same size, with the width that the fade has set last, so switching between
// them makes no jump.
void MultiplayerAgentsGUI::MainSizeHeight(float height) {
    mainSizeHeight = height;
    for (const Ref<RectNode>& page : {mainRect, banRect}) {
        if (page) {
            page->setSizeDelta({mainSizeWidth, height});
        }
    }
}

void MultiplayerAgentsGUI::onUpdate() {
    // The confirmation goes first: it records the frame in which it closed, and
    // confirmationHoldsInput then keeps browseByKeys from taking the same press for the list
    // behind it.
    const Vec2 step = stepAsked(confirmationPadHeld);
    answerConfirmationByKeys(step);
    if (!confirmationHoldsInput()) {
        browseByKeys(step);
    }
    const float dt = Time::unscaledDeltaTime();
    if (showUp) {
        // Players come and go while the sheet is open, and a newcomer's agent and name may reach this peer well after
        // the announcement that it joined: the rows follow whoever is in the game now.
        if (displayMode == 0 && listedPlayers() != shownPlayers) {
            RefreashAgents();
        }
        moveShown(dt);
    } else {
        moveHidden(dt);
    }
}

bool MultiplayerAgentsGUI::confirmationHoldsInput() {
    const Ref<MultiplayerAgentsGUI> panel = instance;
    const bool up = panel && panel->okWindow && panel->okWindow->activeInHierarchy();
    // True for the rest of the closing frame as well, so that code running later in that frame
    // does not act on the press that closed the window.
    return up || confirmationClosedFrame == Time::frameCount();
}

/// It comes up with its Cancel selected; the arrows, a pad's d-pad or stick step between its two answers, Return or a
/// pad's confirm presses the selected one, and Escape or a pad's back cancels. The press that opened it answers
/// nothing.
void MultiplayerAgentsGUI::answerConfirmationByKeys(Vec2 step) {
    const bool up = okWindow && okWindow->activeInHierarchy();
    const Ref<Node> selected = engine::UiEvents::selected();
    const bool ownSelection = up && selected && selected->isChildOf(okWindow);
    if (!up) {
        // The window was up at the last update and has been closed since, by a click for instance.
        // The selection is moved out of it, since it would otherwise stay on a button that is no
        // longer shown.
        if (confirmationUp) {
            confirmationClosedFrame = Time::frameCount();
            if (okWindow && selected && selected->isChildOf(okWindow)) {
                // Back to the button that asked, when the keys asked.
                engine::UiEvents::select(confirmationAskedFrom && confirmationAskedFrom->activeInHierarchy()
                                             ? confirmationAskedFrom
                                             : Ref<Node>());
            }
        }
        confirmationAskedFrom = {};
        confirmationUp = false;
        return;
    }
    const Ref<Node> cancel = okWindow->find("CancelButton");
    // First update with the window up, or the selection has strayed out of it: Cancel is selected
    // and nothing else happens this frame, so the press that opened the window cannot also confirm
    // it. The asking button is noted only the first time, so a stray selection does not replace
    // it.
    if (!confirmationUp || !ownSelection) {
        if (!confirmationUp && selected && selected->isChildOf(node()) && !selected->isChildOf(okWindow)) {
            confirmationAskedFrom = selected;
        }
        confirmationUp = true;
        if (cancel) {
            engine::UiEvents::select(cancel);
        }
        return;
    }
    if (engine::Input::buttonDown("Cancel") || anyPadWentDown(engine::PadControl::B)) {
        // Hands the selection back here rather than at the next update, and clears confirmationUp
        // so that the next update does not take this for another closing.
        const Ref<Node> back = confirmationAskedFrom;
        engine::UiEvents::select(back && back->activeInHierarchy() ? back : Ref<Node>());
        setShown(okWindow, false);
        confirmationUp = false;
        confirmationAskedFrom = {};
        confirmationClosedFrame = Time::frameCount();
        return;
    }
    if (engine::Input::buttonDown("Submit") || anyPadWentDown(engine::PadControl::A)) {
        // confirmationUp stays true: once the pressed button has hidden the window, the next
        // update finds it gone and hands the selection back.
        engine::UiEvents::submit(selected);
        confirmationClosedFrame = Time::frameCount();
        return;
    }
    if (step.x != 0 && okButton && cancel) {
        engine::UiEvents::select(selected == cancel ? okButton->node() : cancel);
    }
}

void MultiplayerAgentsGUI::forgetPressFrames() {
    confirmationClosedFrame = -1;
    listLeftFrame = -1;
}

bool MultiplayerAgentsGUI::holdsInput() {
    // A press that left the list or was handed to a button counts as taken until the frame ends,
    // even when nothing of the panel is selected any more.
    if (confirmationHoldsInput() || listLeftFrame == Time::frameCount()) {
        return true;
    }
    const Ref<MultiplayerAgentsGUI> panel = instance;
    const Ref<Node> selected = engine::UiEvents::selected();
    return panel && selected && panel->node()->activeInHierarchy() && selected->isChildOf(panel->node());
}

namespace {

/// The buttons of a page; not its scroll bars.
bool isPageButton(const Ref<Selectable>& control) {
    return control && control->node()->get<Button>();
}

/// The first button of a page, in the order of the scene: the first row's, else the way to the other page.
Ref<Selectable> firstPageButton(const Ref<Node>& page) {
    for (const Ref<Selectable> control : page ? page->getAllInChildren<Selectable>() : List<Ref<Selectable>>()) {
        if (usableControl(control) && isPageButton(control)) {
            return control;
        }
    }
    return {};
}

/// Something else has the keys: the chat's line, a menu, or a control of another window.
bool keysElsewhere(const Ref<Node>& selected) {
    const bool chatting = gc->chatLog && gc->chatLog->chatting;
    const bool onMenu = gc->menuGUI && gc->menuGUI->onMenu;
    return chatting || onMenu || selected;
}

}  // namespace

void MultiplayerAgentsGUI::selectInList(const Ref<Selectable>& control) {
    // No control means leaving the list; the frame is noted so that holdsInput still claims the
    // press that led out.
    if (!control) {
        engine::UiEvents::select({});
        listLeftFrame = Time::frameCount();
        return;
    }
    engine::UiEvents::setMouseAside();
    engine::UiEvents::select(control->node());
    // A row out of the page's view scrolls in, as far as its frame reaches.
    const Ref<ScrollView> view = displayMode == 1 ? banScroll : agentScroll;
    Ref<Node> row = control->node();
    // Climbs from the control to the node directly under the scrolled content, which is its row.
    // For a control outside the content the climb ends at the root, which has no parent, and
    // nothing scrolls.
    while (row && row->parent() && row->parent() != nodeOf(view ? view->content : Ref<RectNode>())) {
        row = row->parent();
    }
    if (view && row && row->parent()) {
        view->reveal(componentOf<RectNode>(row));
    }
}

void MultiplayerAgentsGUI::browseByKeys(Vec2 step) {
    const Ref<Node> selected = engine::UiEvents::selected();
    const bool inList = selected && selected->isChildOf(node());
    const Ref<Node> page = displayMode == 1 ? nodeOf(banRect) : nodeOf(mainRect);
    if (!showUp || !page) {
        if (inList) {
            selectInList({});
        }
        return;
    }
    if (!inList) {
        // The list stands right of the sheet: a step right goes into it.
        if (step.x > 0 && !keysElsewhere(selected)) {
            if (const Ref<Selectable> first = firstPageButton(page)) {
                selectInList(first);
            }
        }
        return;
    }
    const Ref<Selectable> from = selected->get<Selectable>();
    // A page that changed, or a button that went (a guest who left, a player unbanned), hands on to the first button.
    if (!selected->isChildOf(page) || !usableControl(from)) {
        selectInList(firstPageButton(page));
        return;
    }
    if (engine::Input::buttonDown("Cancel") || anyPadWentDown(engine::PadControl::B)) {
        // Back leaves in two stages: from the ban page to the player page, with the way to the ban
        // list selected, and from the player page out of the list.
        if (displayMode == 1) {
            DisplayMode(0);
            selectInList(quitRootMain ? quitRootMain->get<Selectable>() : Ref<Selectable>());
            // selectInList notes the frame only when it leaves the list, so this back press is
            // noted here.
            listLeftFrame = Time::frameCount();
        } else {
            selectInList({});
        }
        return;
    }
    if (engine::Input::buttonDown("Submit") || anyPadWentDown(engine::PadControl::A)) {
        engine::UiEvents::submit(selected);
        listLeftFrame = Time::frameCount();
        return;
    }
    if (step.x == 0 && step.y == 0) {
        return;
    }
    if (const Ref<Selectable> next = nearestControlToward(page, from, step, isPageButton)) {
        selectInList(next);
    } else if (step.x < 0) {
        selectInList({});
    }
}

void MultiplayerAgentsGUI::moveShown(float dt) {
    mainFade = smoothDamp(mainFade, 1, mainFadeVelocity, kFadeTime, dt);
    if (canvasGroup) {
        canvasGroup->alpha = mainFade;
    }
    mainSizeWidth = kNarrowestWidth + (kWidestWidth - kNarrowestWidth) * mainFade;
    if (displayMode == 1) {
        // One row more than there are names: with 2 banned users the target is 300 + 40 = 340,
        // with 5 or more it is 520 + 40 = 560.
        const float target = std::min(static_cast<float>(banCount + 1) * kBanRowHeight, kTallestPage) + kPlainExtra;
        MainSizeHeight(smoothDamp(mainSizeHeight, target, sizeHeightVelocity, kResizeTime, dt));
        for (const Ref<BanUnitGUI> unit : banUnits) {
            unit->UpdateFade(dt);
        }
        return;
    }
    const float target = std::min(sizeHeightFix + static_cast<float>(agentsCount) * kRowHeight, kTallestPage);
    MainSizeHeight(smoothDamp(mainSizeHeight, target, sizeHeightVelocity, kResizeTime, dt));
    if (girdCanvasGroup) {
        girdCanvasGroup->alpha = lerp(girdCanvasGroup->alpha, 1.0F, dt * kRowFadeRate);
    }
}

void MultiplayerAgentsGUI::moveHidden(float dt) {
    mainFade = smoothDamp(mainFade, 0, mainFadeVelocity, kFadeTime, dt);
    if (girdCanvasGroup) {
        girdCanvasGroup->alpha = lerp(girdCanvasGroup->alpha, 0.0F, dt * kRowFadeRate);
    }
    if (canvasGroup) {
        canvasGroup->alpha = mainFade;
    }
    mainSizeWidth = kNarrowestWidth + (kWidestWidth - kNarrowestWidth) * mainFade;
    MainSizeHeight(smoothDamp(mainSizeHeight, kClosedHeight, sizeHeightVelocity, kFadeTime, dt));
    // smoothDamp may come close to its target without reaching it, so the end is a threshold, not
    // 0. Switching the node off runs onDisable, which sets the fade and size to their closed
    // values.
    if (mainFade < kGoneFade) {
        node()->setActive(false);
        if (girdCanvasGroup) {
            girdCanvasGroup->alpha = 0;
        }
    }
}

// Pages

void MultiplayerAgentsGUI::DisplayMode(int mode) {
    if (mode == 1) {
        // Names and opacity of the last visit are cleared before the refresh, so each unit fades
        // in with its new name instead of showing an old one for a moment.
        for (const Ref<BanUnitGUI> unit : banUnits) {
            if (unit->canvasGroup) {
                unit->canvasGroup->alpha = 0;
            }
            if (unit->name) {
                unit->name->text.clear();
            }
        }
        displayMode = 1;
        if (girdCanvasGroup) {
            girdCanvasGroup->alpha = 0;
        }
        setShown(nodeOf(mainRect), false);
        setShown(nodeOf(banRect), true);
        RefreashBanList();
        if (banScroll) {
            banScroll->setVerticalPosition(0);
        }
        return;
    }
    if (girdCanvasGroup) {
        girdCanvasGroup->alpha = 0;
    }
    displayMode = 0;
    setShown(nodeOf(mainRect), true);
    setShown(nodeOf(banRect), false);
    RefreashAgents();
}

List<Ref<Agent>> MultiplayerAgentsGUI::CreateVisiblePlayerList() const {
    List<Ref<Agent>> visible;
    for (const Ref<Agent> agent : gc->playerAgentList) {
        // Outside LAN games the agent with kRoomServerUserId is left out. Row indices then count
        // in this filtered list, which is why TryToKick and TryToBan build it again before they
        // look up an index.
        if (agent && (lanGame() || agent->steamID != kRoomServerUserId)) {
            visible.add(agent);
        }
    }
    return visible;
}

List<std::string> MultiplayerAgentsGUI::listedPlayers() const {
    // One line per player of what the rows depend on, compared by onUpdate with the last drawn
    // state. The host's id is in each agent's line, so a change of host redraws the roles; in a
    // LAN game an empty slot gives an empty line, so a player who vanishes from it is noticed as
    // well.
    List<std::string> listed;
    for (const Ref<Agent> agent : lanGame() ? gc->playerAgentList : CreateVisiblePlayerList()) {
        listed.add(agent ? fmt::format("{} {} {} {} {}", agent->objectNetID, agent->playerColor(),
                                       agent->playerUniqueID(), agent->steamID, gc->hostUserID())
                         : std::string());
    }
    return listed;
}

void MultiplayerAgentsGUI::RefreashAgents() {
    // Noted before the rows are written, so the comparison in onUpdate is against what this
    // refresh is about to show and does not call it again next frame.
    shownPlayers = listedPlayers();
    const Ref<Agent> own = gc->playerAgent;
    if (lanGame()) {
        const List<Ref<Agent>>& players = gc->playerAgentList;
        agentsCount = players.size();
        for (int i = 0; i < agentGirdList.size(); ++i) {
            MultiplayerAgentsGUIGird& row = *agentGirdList[i];
            const bool used = i < agentsCount && players[i];
            row.node()->setActive(used);
            if (!used) {
                continue;
            }
            row.cachedAgent = players[i];
            row.agentIndex = i;
            row.agentName->text = ColouredName(*players[i]);
            row.agentID->text = idText(*players[i]);
            setShown(row.hostRoot, false);
            setShown(row.lanRoot, true);
            row.fitNameBeside(false);
            row.FriendInit();
        }
        sizeHeightFix = kPlainExtra;
        setShown(quitRootMain, false);
        if (gc->isHostPlayer() && !agentGirdList.empty() && agentGirdList[0]->agentName) {
            const std::string welcome =
                replaceAll(replaceAll(interfaceText("LANHostWelcome"), "[port]", lanHostPortShown()), "[ip]",
                           SaveLoad::FindIPAddress());
            agentGirdList[0]->agentName->text += "\n" + welcome;
        }
        fitRowsView();
        return;
    }
    const List<Ref<Agent>> visible = CreateVisiblePlayerList();
    agentsCount = visible.size();
    const bool host = gc->isHostPlayer();
    if (host) {
        // The way to the ban list is offered only to a host with somebody on it; the larger margin
        // makes room for that button.
        const bool anyBanned = !gc->sessionDataBig->banDictionary.empty();
        setShown(quitRootMain, anyBanned);
        sizeHeightFix = anyBanned ? kHostWithBansExtra : kPlainExtra;
    } else {
        sizeHeightFix = kPlainExtra;
        setShown(quitRootMain, false);
    }
    int guest = 0;
    for (int i = 0; i < agentGirdList.size(); ++i) {
        MultiplayerAgentsGUIGird& row = *agentGirdList[i];
        row.node()->setActive(i < agentsCount);
        if (i >= agentsCount) {
            continue;
        }
        const Ref<Agent> agent = visible[i];
        row.cachedAgent = agent;
        row.agentIndex = i;
        row.agentName->text = ColouredName(*agent);
        row.agentID->text = idText(*agent);
        const bool canRemove = host && agent != own;
        setShown(row.hostRoot, canRemove);
        setShown(row.lanRoot, !canRemove);
        row.fitNameBeside(canRemove);
        row.FriendInit();
        // Guest numbers depend on who looks. The host sees itself under the host heading and the
        // others as 1, 2 and so on. A guest sees itself as Guest_Me, which uses no number, while
        // the host's row uses one unseen: with the host first, the viewer second and another
        // third, the third is Guest_2.
        std::string role;
        if (agent == own) {
            role = host ? "HostNameHeading" : "Guest_Me";
        } else if (!host && agent->steamID == gc->hostUserID()) {
            role = "HostNameHeading";
            ++guest;
        } else {
            role = "Guest_" + std::to_string(++guest);
        }
        if (row.playerType) {
            row.playerType->text = interfaceText(role);
        }
    }
    fitRowsView();
}

void MultiplayerAgentsGUI::fitRowsView() {
    if (const Ref<RectNode> view = agentScroll ? agentScroll->viewport : Ref<RectNode>()) {
        view->setOffsetMin({view->offsetMin().x, sizeHeightFix - agentRowsTop});
    }
    if (agentContent) {
        // More agents may be listed than there are rows; the content is only as tall as the rows
        // that exist.
        const int rows = std::min(agentsCount, agentGirdList.size());
        agentContent->setSizeDelta({agentContent->sizeDelta().x, agentRowsTop + static_cast<float>(rows) * kRowHeight});
    }
}

void MultiplayerAgentsGUI::RefreashBanList() {
    const Map<std::uint64_t, std::string>& banned = gc->sessionDataBig->banDictionary;
    banCount = banned.size();
    if (banContent) {
        banContent->setSizeDelta({banContent->sizeDelta().x, static_cast<float>(banCount + 1) * kBanRowHeight});
    }
    // Units are made when the list outgrows them and kept when it shrinks, so each keeps the place
    // it got from its index: unit 2 sits at -200.
    while (banUnits.size() < banCount && banContent) {
        const Ref<Node> made = instantiate(banUnitPrefab, {.parent = banContent->node()});
        const Ref<BanUnitGUI> unit = made->get<BanUnitGUI>();
        unit->index = banUnits.size();
        made->setLocalPosition({0, -static_cast<float>(unit->index) * kBanRowHeight, 0});
        made->setLocalScale({1, 1, 1});
        banUnits.add(unit);
    }
    int k = 0;
    for (const auto [userId, name] : banned) {
        if (k >= banUnits.size()) {
            break;
        }
        BanUnitGUI& unit = *banUnits[k++];
        unit.IsUseAble(true);
        unit.userId = userId;
        if (unit.name) {
            unit.name->text = name;
        }
        setCaption(unit.button ? unit.button->node() : Ref<Node>(), "MulHostUnban");
    }
    for (; k < banUnits.size(); ++k) {
        banUnits[k]->IsUseAble(false);
    }
}

void MultiplayerAgentsGUI::DelayRefreashAgents() {
    if (node()->activeInHierarchy() && enabled()) {
        start(DelayRefreashAgents2());
    }
}

Routine MultiplayerAgentsGUI::DelayRefreashAgents2() {
    // Refreshes at the next frame and twice more, half a second apart, so data that arrives up to
    // about a second later still gets into the rows.
    for (int round = 0; round < 3; ++round) {
        co_await nextFrame();
        RefreashAgents();
        RefreashBanList();
        co_await seconds(0.5F);
    }
}

// Kicks, bans and unbans

void MultiplayerAgentsGUI::showConfirmation(const std::string& name, const char* question,
                                            void (MultiplayerAgentsGUI::*confirm)()) {
    if (okName) {
        okName->text = name;
    }
    if (okText) {
        okText->text = interfaceText(question);
    }
    if (okButton) {
        // The button serves each question in turn: without clearing, a ban would also run the
        // handler of an earlier kick.
        okButton->onClick.clear();
        const Ref<MultiplayerAgentsGUI> self(this);
        okButton->onClick.add([self, confirm] {
            if (self) {
                ((*self).*confirm)();
            }
        });
    }
    setShown(okWindow, true);
}

void MultiplayerAgentsGUI::removeAtOnce(int index, bool ban, const List<Ref<Agent>>& visible) {
    const Ref<ObjectMult> hub = ownHub();
    if (!hub) {
        return;
    }
    if (gc->serverPlayer) {
        hub->KickPlayerNum(index + 1, ban);
        return;
    }
    // A room's owner is a guest of the room's server, which alone can send a player away: the ask goes there, as a
    // confirmed one does, for the player of that row, who is never the owner itself.
    if (index >= 0 && index < visible.size() && visible[index] && visible[index] != gc->playerAgent) {
        hub->KickPlayerUID(visible[index]->steamID, ban);
    }
}

void MultiplayerAgentsGUI::TryToKick(int index) {
    const List<Ref<Agent>> visible = CreateVisiblePlayerList();
    if (!okWindow || okWindow->activeSelf()) {
        removeAtOnce(index, false, visible);
        return;
    }
    if (index < 0 || index >= visible.size() || !visible[index]) {
        return;
    }
    const Agent& agent = *visible[index];
    kickIndex = agent.playerColor();
    // The player is kept by user id, not by row: the list may change while the question is up, and
    // the row could then belong to somebody else.
    kickUserId = agent.steamID;
    showConfirmation(ColouredName(agent), "MulHostKick2", &MultiplayerAgentsGUI::DoKickPlayer);
}

void MultiplayerAgentsGUI::TryToBan(int index) {
    const List<Ref<Agent>> visible = CreateVisiblePlayerList();
    if (!okWindow || okWindow->activeSelf()) {
        removeAtOnce(index, true, visible);
        return;
    }
    if (index < 0 || index >= visible.size() || !visible[index]) {
        return;
    }
    const Agent& agent = *visible[index];
    banIndex = agent.playerColor();
    banUserId = agent.steamID;
    showConfirmation(ColouredName(agent), "MulHostBan2", &MultiplayerAgentsGUI::DoBanPlayer);
}

void MultiplayerAgentsGUI::DoKickPlayer() {
    if (const Ref<ObjectMult> hub = ownHub()) {
        hub->KickPlayerUID(kickUserId, false);
    }
    setShown(okWindow, false);
}

void MultiplayerAgentsGUI::DoBanPlayer() {
    if (const Ref<ObjectMult> hub = ownHub()) {
        hub->KickPlayerUID(banUserId, true);
    }
    setShown(okWindow, false);
}

void MultiplayerAgentsGUI::Unban(std::uint64_t userId) {
    // The unit may be out of date, the user having been removed from the dictionary since it was
    // drawn: then only the rows are drawn again.
    const std::string* name = gc->sessionDataBig->banDictionary.find(userId);
    if (!name) {
        RefreashBanList();
        return;
    }
    unbanUid = userId;
    showConfirmation(*name, "MulHostUnban2", &MultiplayerAgentsGUI::DoUnban);
}

void MultiplayerAgentsGUI::DoUnban() {
    // Taken off the local list first so that the page shows the result at once; the hub is told
    // last. unbanUid, set when the question was asked, names the same user in both steps.
    guarded("Removing a player from the ban list: ", [this] { gc->sessionDataBig->banDictionary.remove(unbanUid); });
    RefreashBanList();
    setShown(okWindow, false);
    if (const Ref<ObjectMult> hub = ownHub()) {
        hub->UnbanPlayerUID(unbanUid);
    }
}

// The same user twice

namespace {

Shared<NetworkConnection> linkOf(const Agent& player) {
    const Ref<NetworkIdentity> identity =
        player.objectMult ? player.objectMult->get<NetworkIdentity>() : Ref<NetworkIdentity>();
    return identity ? identity->connectionToClient : Shared<NetworkConnection>();
}

/// The login that the services vouched for on the server's link to this player; empty when none is known.
std::string provenLoginOf(const Agent& player) {
    const Shared<NetworkConnection> link = linkOf(player);
    // A proof counts only for the id it was given for: a player that goes by another steamID than
    // the link's provenUserId is treated as unproven.
    return link && link->provenUserId == player.steamID ? link->provenLogin : std::string();
}

/// The services are still checking a proof of this player's login.
bool proofInCheck(const Agent& player) {
    const Shared<NetworkConnection> link = linkOf(player);
    // The due time ends the check by itself: once it has passed, the proof no longer counts as
    // pending, whatever came of it.
    return link && link->loginProofDueBy > Time::realTime();
}

/// Two players whose user ids make the same number are two users when the server has proven both logins and they
/// differ; only the same login twice is a duplicate.
bool twoUsers(const Agent& one, const Agent& other) {
    const std::string first = provenLoginOf(one);
    const std::string second = provenLoginOf(other);
    // With proven logins A and B the two are different users; with A and A, or A and none, they
    // may be one.
    return !first.empty() && !second.empty() && first != second;
}

List<Ref<Agent>> bearersOf(std::uint64_t id) {
    List<Ref<Agent>> bearers;
    for (const Ref<Agent> agent : gc->playerAgentList) {
        if (agent && agent->steamID == id) {
            bearers.add(agent);
        }
    }
    return bearers;
}

/// Of the players who go by one user id, the one to send away: the first other than the server's own, as long as
/// that one's login is unproven or is proven again by another of them (the same player logged in again from a new
/// game replaces its old one). A player whose login is proven is never sent away on the word of one who merely
/// claims its id: the claimant goes instead. None when the first is proven and nobody claims its id any more.
Ref<Agent> oneToSendAway(const List<Ref<Agent>>& bearers) {
    const Ref<Agent> own = gc->playerAgent;
    for (const Ref<Agent> agent : bearers) {
        if (agent == own) {
            continue;
        }
        List<Ref<Agent>> copies;
        for (const Ref<Agent> other : bearers) {
            if (other != agent && !twoUsers(*agent, *other)) {
                copies.add(other);
            }
        }
        // Another user whose id makes the same number is no second login of the one who is still here.
        if (bearers.size() > 1 && copies.empty()) {
            continue;
        }
        const std::string login = provenLoginOf(*agent);
        // Examples, in list order: an unproven player first is sent away itself. Proven X twice:
        // the first goes, the second stays. Proven X and an unproven one: X stays and falls
        // through to the claimant below. Proven X and proven Y: both were passed over above, and
        // nobody goes.
        if (login.empty() ||
            copies.any([&](const Ref<Agent>& other) { return other == own || provenLoginOf(*other) == login; })) {
            return agent;
        }
        // Only a single bearer with a proven login gets here without copies: among several, a
        // player without copies was passed over above.
        if (copies.empty()) {
            return {};
        }
        // The copies left here are all unproven: one with the same login, or the server's own
        // player, has already returned the agent, and one with another proven login was never a
        // copy.
        const Ref<Agent> claimant = copies.first();
        logWarning(
            "{} goes by the user id of {}, whose login is proven, without proving that login, and is kicked in "
            "that player's place",
            describe(claimant->node()), describe(agent->node()));
        return claimant;
    }
    return {};
}

}  // namespace

void MultiplayerAgentsGUI::CheckDuplicate() {
    if (lanGame()) {
        return;
    }
    const List<Ref<Agent>>& players = gc->playerAgentList;
    for (const Ref<Agent> first : players) {
        // A player whose identity has not arrived yet has no user id: two who are both still joining are no one user.
        if (!first || first->steamID == 0) {
            continue;
        }
        for (const Ref<Agent> other : players) {
            if (!other || first == other || first->steamID != other->steamID || twoUsers(*first, *other)) {
                continue;
            }
            if (const Ref<ObjectMult> hub = ownHub()) {
                hub->SendChatMessage(
                    platformNotice("DuplicateLogin", "发现有重复登录的玩家！稍后将会尝试踢出其中一人！"));
            }
            // On the touch layer, which outlives this panel; a game without one waits on its controller.
            const Ref<MobileControllerManager> touch = MobileControllerManager::Instance();
            if (touch && touch->node()->activeInHierarchy()) {
                touch->start(DelayKickById(first->steamID));
            } else {
                gc->start(DelayKickById(first->steamID));
            }
            // Ends at the first pair found: going on would meet the same two again in the other
            // order and start a second notice and wait.
            return;
        }
    }
}

Routine MultiplayerAgentsGUI::DelayKickById(std::uint64_t id) {
    // Real time, so the five seconds pass even while the game's clock is stopped.
    const float until = Time::realTime() + kDuplicateKickDelay;
    while (Time::realTime() < until) {
        co_await nextFrame();
    }
    // Whose login is proven decides who goes, so a proof that the services are still checking is waited for, as long
    // as such a check may take.
    while (bearersOf(id).any([](const Ref<Agent>& agent) { return proofInCheck(*agent); })) {
        co_await nextFrame();
    }
    // The bearers are gathered again after the wait, since players may have left or joined: if the
    // single one left is proven, nobody is kicked.
    const Ref<Agent> leaving = oneToSendAway(bearersOf(id));
    const Ref<ObjectMult> hub = ownHub();
    if (leaving && hub) {
        hub->KickPlayerNum(leaving->playerColor(), false);
    }
}

void MultiplayerAgentsGUI::AddDirty(std::string playerName) {
    dirtyNames.add(std::move(playerName));
}

void MultiplayerAgentsGUI::DebugTestAddBan() {
    Map<std::uint64_t, std::string>& banned = gc->sessionDataBig->banDictionary;
    // Replaces the whole local ban list with ten made-up users, ids 1000 to 1009.
    banned.clear();
    for (int i = 0; i < 10; ++i) {
        banned.set(1000 + static_cast<std::uint64_t>(i), fmt::format("调试用黑名单_{}", i));
    }
    RefreashBanList();
}

// The rows

namespace {

EventAction<DataUpdatedEvent> friendsChanged(Ref<MultiplayerAgentsGUIGird> row) {
    // Built alike for registering and unregistering, with the same row as target and the same
    // method name. Friend requests and the friend list both matter; other updates leave the row
    // alone.
    return {.target = row.get(), .method = "FriendInit", .call = [row](DataUpdatedEvent& event) {
                if (row && (event.ContainsDataMask(DataMask::FriendRequestInfo) ||
                            event.ContainsDataMask(DataMask::FriendListInfo))) {
                    row->FriendInit();
                }
            }};
}

}  // namespace

void MultiplayerAgentsGUIGird::onEnable() {
    if (const Ref<EventComponent> events = CoreEntry::Event) {
        events->RegisterEvent(friendsChanged(Ref<MultiplayerAgentsGUIGird>(this)));
    }
    // While disabled the row heard of no changes, so it asks afresh.
    FriendInit();
}

void MultiplayerAgentsGUIGird::onDisable() {
    if (const Ref<EventComponent> events = CoreEntry::Event) {
        events->UnregisterEvent(friendsChanged(Ref<MultiplayerAgentsGUIGird>(this)));
    }
}

void MultiplayerAgentsGUIGird::fitNameBeside(bool hostButtons) {
    if (!agentName) {
        return;
    }
    const Ref<RectNode> place = agentName->rectNode();
    place->setSizeDelta({hostButtons ? nameWidthBesideHostButtons : nameWidthBesideFriendButton, place->sizeDelta().y});
}

void MultiplayerAgentsGUIGird::ClickKickPlayer() {
    if (const Ref<MultiplayerAgentsGUI> panel = MultiplayerAgentsGUI::Instance()) {
        panel->TryToKick(agentIndex);
    }
}

void MultiplayerAgentsGUIGird::ClickBanPlayer() {
    if (const Ref<MultiplayerAgentsGUI> panel = MultiplayerAgentsGUI::Instance()) {
        panel->TryToBan(agentIndex);
    }
}

void MultiplayerAgentsGUIGird::AddFriend() {
    if (cachedAgent) {
        UIFriendAddUserByInputWindow::SendAddFriend(cachedAgent->IMID);
    }
}

void MultiplayerAgentsGUIGird::FriendInit() {
    if (!AddFriendButton) {
        return;
    }
    if (!cachedAgent || cachedAgent->IMID.empty()) {
        AddFriendButton->node()->setActive(false);
        return;
    }
    const std::string id = cachedAgent->IMID;
    const Ref<Button> button = AddFriendButton;
    // The answer comes through a callback that may run after this method has returned, so it holds
    // its own copies of the id and button and checks that the button still exists.
    UIFriendAddUserByInputWindow::IsMyFriend(id, [id, button](bool friends) {
        logInfo("玩家ID{}B{}", id, friends ? "True" : "False");
        if (button) {
            button->node()->setActive(!friends);
        }
    });
}

void BanUnitGUI::IsUseAble(bool useable) {
    // The flag steers UpdateFade, so a unit put out of use fades away gradually, while its clicks
    // stop at once below.
    isUseable = useable;
    if (button) {
        button->interactable = useable;
    }
    if (canvasGroup) {
        canvasGroup->interactable = useable;
        canvasGroup->blocksRaycasts = useable;
    }
}

void BanUnitGUI::UpdateFade(float dt) {
    if (canvasGroup) {
        canvasGroup->alpha = lerp(canvasGroup->alpha, isUseable ? 1.0F : 0.0F, dt * kRowFadeRate);
    }
}

void BanUnitGUI::Unban() {
    if (const Ref<MultiplayerAgentsGUI> panel = MultiplayerAgentsGUI::Instance()) {
        panel->Unban(userId);
    }
}

}  // namespace gorvanth
