// The slides and pops by which panels come and go. A task follows its panel's opened flag: it leaves its loop as soon
// as the flag no longer points its way, so a hide started during a show ends the show, and the other way round.
#include <algorithm>
#include <numbers>

#include "agents/agent.h"
#include "agents/interactions/interaction_helper.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widgets/scroll_view.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_sheet.h"
#include "hud/widgets/chatlog.h"
#include "hud/world_space_gui.h"
#include "input/player_control.h"
#include "menus/characters/character_select.h"
#include "menus/lists/scrolling_menu.h"
#include "menus/menu_gui.h"

namespace gorvanth {

namespace {

// Multiplies nothing: it is written straight into mainTimeScale, in place of selectedTimeScale.
constexpr float kSlowMotion = 0.2F;
/// The player control counts this down to 0 before a paused panel's press can act in the game.
constexpr int kPausedPanelPressHold = 1;
// The height at which the sheet is out of view; shown, it stands at 0. Both slides divide by this
// to scale their time.
constexpr float kQuestSheetHidden = 1150;
constexpr float kQuestSheetSlide = 0.2F;
constexpr float kInventorySlide = 0.17F;
// The way between the keyboard player's two heights, -107.3 and -428. Other layouts travel
// slightly different distances but are timed against this one.
constexpr float kInventoryTravel = 320.7F;
constexpr float kSheetSlide = 0.17F;
// The way from shown to hidden with fewer than three players: -750 to -1590 on the left, 340 to
// 1180 on the right.
constexpr float kSheetTravel = 840;
/// With three or four players every sheet has its figures on its right, and the top middle of the screen holds the
/// run timer. The left column stands this much further out than with fewer players, its figures clear of the
/// timer's digits, and the right column this much further in, its figures inside the screen.
constexpr float kFourPlayerLeftSheetShift = 44;
constexpr float kFourPlayerRightSheetShift = 72;
constexpr float kPopTime = 0.1F;
constexpr float kMobileTooltipSlide = 0.367F;
constexpr Vec3 kPopShown{1, 1, 1};
constexpr Vec3 kPopHidden{0.75F, 0.75F, 1};
constexpr Vec3 kPopHiddenPersonal{0.5F, 0.5F, 1};

// A sine that starts fast and settles gently: halfway through the time, sin(π/4) has covered about
// 0.71 of the way. The cap at 1 makes a frame that overshoots the duration land on the target
// instead of swinging back.
float ease(float elapsed, float duration) {
    const float progress = std::min(elapsed / duration, 1.0F);
    return std::sin(progress * std::numbers::pi_v<float> / 2);
}

/// Where a seat's character sheet stands when shown on the desktop: its left edge, from the screen's middle.
float sheetShownX(bool leftSide, bool fourArcade) {
    // The shift applies to three or four players outside the arcade layout: the left edge goes
    // from -750 to -794, the right one from 340 to 268.
    const bool besideTimer = gc->fourPlayerMode && !fourArcade;
    if (leftSide) {
        return -750.0F - (besideTimer ? kFourPlayerLeftSheetShift : 0.0F);
    }
    return fourArcade ? 702.0F : 340.0F - (besideTimer ? kFourPlayerRightSheetShift : 0.0F);
}

/// Real seconds that stand still while the game is stopped.
float pausedAwareStep() {
    // A loop that counts with this makes no progress at time scale 0, yet keeps yielding frames
    // until time runs again or its panel's flag turns.
    return Time::timeScale() != 0 ? Time::unscaledDeltaTime() : 0.0F;
}

/// A player's own list goes to that player's side or corner of the screen, where our window, larger than the place
/// was laid out for, would reach past the screen's edge. At the scale it is shown at, it is held inside its parent,
/// the whole screen, by the least move: it keeps its side, and covers a neighbour's corner rather than lose a row.
void holdInsideParent(const Ref<Node>& panel, Vec3 shownScale) {
    const Ref<RectNode> rect = panel->get<RectNode>();
    const Ref<Node> parent = panel->parent();
    const Ref<RectNode> room = parent ? parent->get<RectNode>() : Ref<RectNode>();
    if (!rect || !room) {
        return;
    }
    const Rect own = rect->rect();
    const Rect area = room->rect();
    const auto hold = [](float at, float ownMin, float ownMax, float areaMin, float areaMax) {
        // A panel larger than the room has no place that fits, and std::clamp requires its lower
        // bound not to exceed its upper one, so the position stays as it was.
        if (ownMax - ownMin > areaMax - areaMin) {
            return at;
        }
        // The bounds are the positions at which an edge of the panel meets an edge of the room. A
        // panel from -300 to 300 shown at 0.75 reaches from -225 to 225; in a room from -960 to
        // 960 it may stand between -735 and 735, so 800 becomes 735.
        return std::clamp(at, areaMin - ownMin, areaMax - ownMax);
    };
    const Vec3 at = panel->localPosition();
    const float x = hold(at.x, own.min().x * shownScale.x, own.max().x * shownScale.x, area.min().x, area.max().x);
    const float y = hold(at.y, own.min().y * shownScale.y, own.max().y * shownScale.y, area.min().y, area.max().y);
    panel->setLocalPosition({x, y, at.z});
}

bool isKeyboard(const Ref<Agent>& agent) {
    return agent && agent->controllerType == "Keyboard";
}

/// Which of the four rows of the inventory table a player's panel follows.
struct InventoryHeights {
    float shown;
    float hidden;
};

InventoryHeights inventoryHeights(const Ref<Agent>& agent) {
    if (gc->phoneVersion) {
        return {-112, -432};
    }
    if (gc->fourPlayerMode) {
        // Players 1 and 2 have the top half, so their hidden height lies above the shown one and
        // the panel leaves upwards; players 3 and 4 leave downwards. This branch reads the agent
        // without a test, so four-player mode needs one.
        return agent->isPlayer <= 2 ? InventoryHeights{725, 1145} : InventoryHeights{-7.3F, -448};
    }
    return isKeyboard(agent) ? InventoryHeights{-107.3F, -428} : InventoryHeights{-112, -432};
}

void setY(const Ref<RectNode>& rect, float y) {
    rect->setAnchoredPosition({rect->anchoredPosition().x, y});
}

void setX(const Ref<RectNode>& rect, float x) {
    rect->setAnchoredPosition({x, rect->anchoredPosition().y});
}

void setAlpha(const Ref<CanvasGroup>& group, float alpha) {
    // Panels without a canvas group are allowed; they then move or scale without fading.
    if (group) {
        group->alpha = alpha;
    }
}

/// Whether another local player keeps the game in slow motion with a panel of their own.
bool anotherPlayerKeepsSlowMotion(const Ref<Agent>& self) {
    for (const Ref<Agent> other : gc->playerAgentList) {
        // Empty places in the list, the asking player and agents without a GUI have no say.
        if (!other || other == self || !other->mainGUI) {
            continue;
        }
        const MainGUI& gui = *other->mainGUI;
        if (gui.openedInventory || gui.openedCharacterSheet || gui.openedBigImage || gui.openedBigMessage ||
            gui.openedSetSeed || gui.openedStatsScreen) {
            return true;
        }
        if (other->worldSpaceGUI && (other->worldSpaceGUI->openedUseOn || other->worldSpaceGUI->openedObjectButtons)) {
            return true;
        }
        // An item dragged as a throw also counts, though no panel need be open, unless that player
        // is already choosing a target.
        if (gui.invInterface && gui.invInterface->draggedInvItem && gui.invInterface->thrownItem &&
            !gui.showingTarget) {
            return true;
        }
    }
    return false;
}

/// Stops the game for the players who did not open the paused panel, and holds their controls.
void holdLocalPlayers() {
    gc->mainGUI->noGameplayControl = true;
    const int players = gc->localPlayerSlots();
    // Player 1 was held just above, so the count starts at 2. Testing localCoop in the loop's
    // condition means that outside local co-op nobody else is touched.
    for (int number = 2; gc->localCoop() && number <= players; ++number) {
        if (const Ref<MainGUI> gui = gc->mainGUIOf(number)) {
            gui->noGameplayControl = true;
        }
    }
}

}  // namespace

// Tasks already running still subtract when they end. Their tests for a count above 0 keep the
// counter from going negative after this reset.
void MainGUI::ClearInterfaceAnimsPlaying() {
    interfaceAnimsPlaying = 0;
}

// Runs the opening from start to end: counts itself in, awaits the movement that suits the key,
// then hands over to FinishShowInterfaceAnim. A panel that is missing, has no rect, or is the
// credits list skips the movement and finishes at once. The opened flag must be set before this
// starts, or the loops end immediately.
Routine MainGUI::ShowInterfaceAnim(std::string interfaceType) {
    interfaceAnimsPlaying++;
    const Ref<Node> panel = GetInterfaceGO(interfaceType);
    const Ref<CanvasGroup> group = panel ? panel->get<CanvasGroup>() : Ref<CanvasGroup>();
    const Ref<RectNode> rect = panel ? panel->get<RectNode>() : Ref<RectNode>();
    if (interfaceType != "ItemButtons") {
        interfaceAnimPlaying = true;
    }
    // PopIn resets the scale only while the game loads, so this bar is made small and clear here
    // to grow from the start at each opening.
    if (interfaceType == "OperatingBar" && panel) {
        panel->setLocalScale(kPopHidden);
        setAlpha(group, 0);
    }
    if (panel && rect) {
        if (interfaceType == "QuestSheet") {
            co_await ShowQuestSheetSlide(rect);
        } else if (interfaceType == "Inventory") {
            co_await SlideInventory(rect, true);
        } else if (interfaceType == "CharacterSheet") {
            co_await SlideCharacterSheet(rect, group, true);
        } else if (interfaceType != "CreditsList") {
            co_await PopIn(interfaceType, panel, group);
        }
    }
    FinishShowInterfaceAnim(interfaceType);
}

void MainGUI::FinishShowInterfaceAnim(std::string_view interfaceType) {
    // The flag is read again because the panel may have closed while the movement was awaited;
    // switching it on regardless would bring back a closed panel.
    if (IsInterfaceOpened(interfaceType)) {
        SetInterfaceActive(std::string(interfaceType), true);
    }
    if (interfaceType != "Minimap") {
        interfaceAnimPlaying = false;
    }
    if (interfaceType == "CharacterSelect") {
        characterSelectScript->SelectInitialAgent();
        if (gc->multiplayerMode && gc->chatLog) {
            gc->chatLog->OpenedChatNoInput();
        }
    }
    if (interfaceType == "QuestSheet" && openedQuestSheet) {
        PauseForQuestSheet();
    }
    // The rewards list stops the game much as the quest sheet does, but only once it has popped
    // in: at time scale 0 the pop's clock would stand still. In multiplayer mode time runs on and
    // only the local controls are held.
    if (interfaceType == "ScrollingMenu" && openedScrollingMenu && scrollingMenuScript->menuType == "Rewards") {
        gc->mainGUI->noGameplayControl = true;
        gc->playerControl->SetCantPressGameplayButtons("All", 1, 0);
        holdLocalPlayers();
        if (!gc->multiplayerMode) {
            gc->SetTimeScaleZero();
        }
        gc->playerControl->cantPressGameplayButtons = kPausedPanelPressHold;
        if (gc->mainGUI->invInterface->tooltipCanvas) {
            gc->mainGUI->invInterface->tooltipCanvas->setEnabled(false);
        }
    }
    // Stays null for a player without an agent or a world GUI, which the two world panels below
    // test before reading their flags.
    const WorldSpaceGUI* world = agent && agent->worldSpaceGUI ? &*agent->worldSpaceGUI : nullptr;
    // Each key is paired with its own flag, so a panel closed during its opening doesn't slow the
    // game. The slow personal list stands outside the pairs and counts whichever panel has just
    // finished.
    const bool slowPanel =
        (interfaceType == "Inventory" && openedInventory) ||
        (interfaceType == "CharacterSheet" && openedCharacterSheet) ||
        (interfaceType == "BigImage" && openedBigImage) || (interfaceType == "SetSeed" && openedSetSeed) ||
        (interfaceType == "UseOn" && world && world->openedUseOn) ||
        (interfaceType == "ObjectButtons" && world && world->openedObjectButtons) || openedScrollingMenuPersonalSlow;
    if (slowPanel && !gc->pauseOnMenus) {
        const InteractionHelper* helper = agent && agent->interactionHelper ? &*agent->interactionHelper : nullptr;
        // Interacting from afar doesn't slow the game, except through a counter, which is treated
        // like standing next to the object.
        const bool far = helper && helper->interactingFar && !helper->interactingCounter;
        // Alone, with slow-motion menus on and the object near, the scale becomes 0.2. Local
        // co-op, multiplayer, the setting turned off or a far interaction each give
        // selectedTimeScale instead.
        const bool fullSpeed = gc->localCoop() || gc->multiplayerMode || !gc->sessionDataBig->slowMotionMenus || far;
        gc->mainTimeScale = fullSpeed ? gc->selectedTimeScale : kSlowMotion;
    }
    if (interfaceAnimsPlaying > 0) {
        interfaceAnimsPlaying--;
    }
    showInterfaceAnimTask = {};
}

// Called after the sheet has arrived, never before: the slide counts with pausedAwareStep, which
// yields 0 once the time scale is zero, so an earlier pause would leave the sheet hanging halfway.
void MainGUI::PauseForQuestSheet() {
    if (!gc->multiplayerMode) {
        gc->audioHandler->PauseAllSounds();
        holdLocalPlayers();
        gc->SetTimeScaleZero();
        gc->playerControl->cantPressGameplayButtons = kPausedPanelPressHold;
    }
    // The tooltip canvas is player 1's, whichever player's GUI runs this.
    const Ref<InvInterface> first = gc->mainGUI->invInterface;
    if (first->tooltipCanvas) {
        first->tooltipCanvas->setEnabled(false);
    }
    const Ref<Agent> opener = questSheetScript->openedByPlayer;
    if (opener && opener == gc->playerAgent) {
        invInterface->SetTooltipPosition("LowImmediate", "Over");
    } else if (opener && opener->isPlayer >= 2) {
        first->SetTooltipPosition("LowImmediate", "Over");
    }
}

// The counterpart of ShowInterfaceAnim: the opened flag has to be cleared first, since the loops
// run only while the panel counts as closed. The panel is switched off after the movement, so it
// stays visible on its way out.
Routine MainGUI::HideInterfaceAnim(std::string interfaceType) {
    // A hide joins the count only when something is already counted: from 1 it goes to 2 and back
    // to 1 at the end, while from 0 it stays at 0.
    if (interfaceAnimsPlaying >= 1) {
        interfaceAnimsPlaying++;
    }
    const Ref<Node> panel = GetInterfaceGO(interfaceType);
    const Ref<CanvasGroup> group = panel ? panel->get<CanvasGroup>() : Ref<CanvasGroup>();
    const Ref<RectNode> rect = panel ? panel->get<RectNode>() : Ref<RectNode>();
    // Comes before the movement, so the game picks up speed while the panel is still leaving.
    RestoreTimeScaleAfter(interfaceType);
    if (interfaceType != "ItemButtons") {
        interfaceAnimPlaying = true;
    }
    if (panel && rect) {
        if (interfaceType == "QuestSheet") {
            co_await HideQuestSheetSlide(rect);
        } else if (interfaceType == "Inventory") {
            co_await SlideInventory(rect, false);
        } else if (interfaceType == "CharacterSheet") {
            co_await SlideCharacterSheet(rect, group, false);
        } else {
            co_await PopOut(interfaceType, panel, group);
        }
    }
    if (interfaceType == "ObjectButtons" && agent && agent->worldSpaceGUI) {
        agent->worldSpaceGUI->openedObjectButtons2 = false;
    }
    // If the panel was opened again during the wait, the new show owns it, and switching it off
    // here would hide an open panel.
    if (!IsInterfaceOpened(interfaceType)) {
        SetInterfaceActive(interfaceType, false);
    }
    if (interfaceType == "OperatingBar") {
        setAlpha(group, 0);
    }
    invInterface->HideTooltip();
    // Holds interfaceAnimPlaying up for one more frame after the panel has gone.
    co_await nextFrame();
    interfaceAnimPlaying = false;
    if (interfaceAnimsPlaying >= 1) {
        interfaceAnimsPlaying--;
    }
}

void MainGUI::RestoreTimeScaleAfter(std::string_view interfaceType) {
    // A panel that takes part in the timing must really be closed by now; one reopened in the
    // meantime keeps the speed it set.
    const bool timedPanel = oneOf(interfaceType, {"Inventory", "CharacterSheet", "StatsScreen", "BigImage", "SetSeed",
                                                  "UseOn", "ObjectButtons"}) &&
                            !IsInterfaceOpened(interfaceType);
    if (!timedPanel && !openedScrollingMenuPersonalSlow) {
        return;
    }
    // An item still being dragged, thrown or aimed keeps the present speed after its panel has
    // closed, and with pauseOnMenus the scale isn't managed here at all.
    if (gc->pauseOnMenus || invInterface->draggedInvItem || invInterface->thrownItem || showingTarget) {
        return;
    }
    // In local co-op the last player to close a slowing panel restores the speed for everybody.
    if (gc->localCoop() && anotherPlayerKeepsSlowMotion(agent)) {
        return;
    }
    // The free items list is still open behind the inventory, so closing the inventory alone
    // changes nothing.
    if (interfaceType == "Inventory" && openedScrollingMenu && scrollingMenuScript->menuType == "FreeItems") {
        return;
    }
    gc->mainTimeScale = gc->selectedTimeScale;
}

Routine MainGUI::ShowQuestSheetSlide(Ref<RectNode> rect) {
    // While the game still loads, the sheet starts from its hidden height wherever it was left.
    if (!gc->loadComplete) {
        setY(rect, kQuestSheetHidden);
    }
    const Vec2 start = rect->anchoredPosition();
    const Vec2 target{start.x, 0};
    // The time shrinks with the way that is left, so a reversed slide keeps its pace. From 1150 it
    // takes 0.2 seconds, from 575 half that, and a sheet already at 0 gets a duration of 0 and
    // skips the loop.
    const float duration = kQuestSheetSlide * (start.y - kQuestSheetHidden + kQuestSheetHidden) / kQuestSheetHidden;
    float elapsed = 0;
    while (elapsed < duration && IsInterfaceOpened("QuestSheet")) {
        const bool ok = guarded("QUEST SHEET ISSUE", node(), [&] {
            elapsed += pausedAwareStep();
            rect->setAnchoredPosition(lerp(start, target, ease(elapsed, duration)));
        });
        // When the step fails, the clock is set to its end and the sheet is put in place, so the
        // loop stops after this frame and the sheet is still usable.
        if (!ok) {
            elapsed = duration;
            setY(rect, 0);
        }
        co_await nextFrame();
    }
    if (openedQuestSheet && gc->loadComplete) {
        setY(rect, 0);
    }
}

Routine MainGUI::HideQuestSheetSlide(Ref<RectNode> rect) {
    if (!gc->loadComplete) {
        setY(rect, kQuestSheetHidden);
    }
    const Vec2 start = rect->anchoredPosition();
    const Vec2 target{start.x, kQuestSheetHidden};
    // Measures the way still to go upwards: 0.2 seconds from 0, 0.1 from 575. During loading the
    // sheet was just put at 1150, which gives 0 and no slide.
    const float duration = kQuestSheetSlide * (kQuestSheetHidden - start.y) / kQuestSheetHidden;
    float elapsed = 0;
    while (elapsed < duration && !IsInterfaceOpened("QuestSheet")) {
        elapsed += pausedAwareStep();
        rect->setAnchoredPosition(lerp(start, target, ease(elapsed, duration)));
        co_await nextFrame();
    }
    // Skipped when the sheet was reopened during the slide, because its height then belongs to the
    // show task.
    if (!openedQuestSheet && gc->loadComplete) {
        setY(rect, kQuestSheetHidden);
    }
}

// Serves both directions. The panel's start is read from where it stands now, so a slide that
// interrupts another one takes over from that point without a jump.
Routine MainGUI::SlideInventory(Ref<RectNode> rect, bool show) {
    // True while the flag agrees with this task's direction; the opposite call turns it and so
    // ends the loops below.
    const auto stillGoing = [this, show] { return IsInterfaceOpened("Inventory") == show; };
    const Vec2 start = rect->anchoredPosition();
    float duration = kInventorySlide;
    // The phone's frame, toolbar and tooltip come along.
    const Vec2 edgesStart = mobileInventoryEdges ? mobileInventoryEdges->sizeDelta() : Vec2();
    const Vec2 edgesTarget = show ? Vec2{408, 408} : Vec2{408, 88};
    const Vec2 toolbarStart =
        mobileTransformToolbar ? mobileTransformToolbar->anchoredPosition() : (show ? Vec2{272, 80} : Vec2{272, 560});
    const Vec2 toolbarTarget = show ? Vec2{272, 560} : Vec2{272, 80};
    const InventoryHeights heights = inventoryHeights(agent);
    const float targetY = show ? heights.shown : heights.hidden;
    if (!gc->phoneVersion) {
        if (show) {
            // Both forms give the share of the standard way that is left. A keyboard panel at -428
            // gives -320.7 / -320.7 = 1, so 0.17 seconds; at -267.65 it gives half. The top row,
            // from 1145 to 725, gives about 1.31 and takes about 0.22 seconds.
            duration *= targetY == 725 ? (start.y - 725) / kInventoryTravel : (start.y + 107.3F) / -kInventoryTravel;
        } else if (gc->loadComplete) {
            // Starts from the full time and takes off what is already travelled: at -107.3 the
            // share is 1, at -428 it is 0. In the top row, 725 gives 1 and heights above it give
            // less.
            duration *= targetY == 1145 ? (725 - start.y + kInventoryTravel) / kInventoryTravel
                                        : (start.y + 107.3F + kInventoryTravel) / kInventoryTravel;
        }
    }
    // During loading the panel goes straight to its hidden height, and a duration of 0 skips the
    // loop.
    if (!show && !gc->loadComplete) {
        setY(rect, targetY);
        duration = 0;
    }
    const Vec2 target{start.x, targetY};
    const Ref<RectNode> edgesFrame = panelEdgesK ? panelEdgesK->get<RectNode>() : Ref<RectNode>();
    const Vec2 edgesFrameStart = edgesFrame ? edgesFrame->anchoredPosition() : Vec2();
    const Vec2 edgesFrameTarget = show ? Vec2{203.76F, -319} : Vec2{203.76F, -639};
    const float tooltipStart = invInterface->MobileToolTipLocation();
    const float tooltipTarget = show ? 1.0F : 0.0F;
    float elapsed = 0;
    float tooltipElapsed = 0;
    const Ref<CanvasGroup> group = rect->node()->get<CanvasGroup>();
    while (elapsed < duration && stillGoing()) {
        // Plain unscaled time, unlike the other desktop panels: the inventory keeps sliding even
        // while the time scale is 0.
        elapsed += Time::unscaledDeltaTime();
        const float e = ease(elapsed, duration);
        const Vec2 before = rect->anchoredPosition();
        rect->setAnchoredPosition(lerp(start, target, e));
        if (mobileInventoryEdges) {
            mobileInventoryEdges->setSizeDelta(lerp(edgesStart, edgesTarget, e));
        }
        if (mobileTransformToolbar) {
            mobileTransformToolbar->setAnchoredPosition(lerp(toolbarStart, toolbarTarget, e));
        }
        if (gc->phoneVersion) {
            // The tooltip has its own, slower clock of 0.367 seconds. When the panel arrives after
            // 0.17, the tooltip has covered about two thirds of its way, and the second loop below
            // takes it to the end.
            tooltipElapsed += Time::unscaledDeltaTime();
            const float m = std::sin(tooltipElapsed / kMobileTooltipSlide * std::numbers::pi_v<float> / 2);
            invInterface->setMobileToolTipLocation(lerp(tooltipStart, tooltipTarget, m));
            if (edgesFrame) {
                edgesFrame->setAnchoredPosition(lerp(edgesFrameStart, edgesFrameTarget, e));
            }
        } else if (edgesFrame) {
            // On the desktop the frame is moved by the same step as the panel, not towards a
            // target, so the distance between the two is kept in each layout.
            const Vec2 moved = rect->anchoredPosition() - before;
            edgesFrame->node()->setLocalPosition(edgesFrame->node()->localPosition() + Vec3(moved, 0));
        }
        setAlpha(group, 1);
        co_await nextFrame();
    }
    // The exact end values are set only if the direction still holds; after a reversal they would
    // pull the parts away from the slide that has taken over.
    if (gc->phoneVersion && stillGoing()) {
        if (mobileInventoryEdges) {
            mobileInventoryEdges->setSizeDelta(edgesTarget);
        }
        if (mobileTransformToolbar) {
            mobileTransformToolbar->setAnchoredPosition(toolbarTarget);
        }
        if (edgesFrame) {
            edgesFrame->setAnchoredPosition(edgesFrameTarget);
        }
        while (tooltipElapsed < kMobileTooltipSlide && stillGoing()) {
            tooltipElapsed += Time::unscaledDeltaTime();
            const float m =
                std::sin(std::min(tooltipElapsed / kMobileTooltipSlide, 1.0F) * std::numbers::pi_v<float> / 2);
            invInterface->setMobileToolTipLocation(lerp(tooltipStart, tooltipTarget, m));
            co_await nextFrame();
        }
        if (stillGoing()) {
            invInterface->setMobileToolTipLocation(tooltipTarget);
        }
    }
    if (show) {
        // Sets the exact height even when the duration came out as 0 or less and the loop never
        // ran.
        if (openedInventory && gc->loadComplete) {
            setY(rect, gc->fourPlayerMode ? heights.shown : (isKeyboard(agent) ? -107.3F : -112.0F));
        }
    } else if (gc->fourPlayerMode) {
        setY(rect, heights.hidden);
    } else if (!openedInventory) {
        setY(rect, isKeyboard(agent) ? -428.0F : -432.0F);
    }
}

Routine MainGUI::SlideCharacterSheet(Ref<RectNode> rect, Ref<CanvasGroup> group, bool show) {
    const Vec2 start = rect->anchoredPosition();
    if (gc->phoneVersion) {
        const Vec2 target = show ? Vec2{199, -466} : Vec2{-720, -466};
        float progress = 0;
        float velocity = 0;
        // smoothDamp comes ever closer to 1 without a fixed end, so the loop stops at 0.999 and
        // the exact target is set afterwards. The velocity has to live outside the loop, as it
        // carries over from frame to frame.
        while (progress < 0.999F) {
            progress = smoothDamp(progress, 1.0F, velocity, 0.1F, Time::unscaledDeltaTime());
            rect->setAnchoredPosition(lerp(start, target, progress));
            co_await nextFrame();
        }
        rect->setAnchoredPosition(target);
        co_return;
    }
    // Players 1 and 3 have the left column and slide out to the left; the others use the right
    // one.
    const bool leftSide = agent == gc->playerAgent || agent == gc->playerAgent3;
    const bool fourArcade = gc->fourPlayerMode && gc->arcadeMode;
    const float shownX = sheetShownX(leftSide, fourArcade);
    const float hiddenX = leftSide ? (fourArcade ? -1180.0F : -1590.0F) : 1180.0F;
    float duration = kSheetSlide;
    if (show) {
        // The sign follows the side, so the share comes out positive while the sheet is outside
        // its place. From -1590 to -750 it is 1, or 0.17 seconds; beside the timer the left sheet
        // stops at -794 and needs about 0.16.
        duration *= leftSide ? (start.x - shownX) / -kSheetTravel : (start.x - shownX) / kSheetTravel;
    } else if (gc->loadComplete) {
        // The share runs from 1 at the shown place down to 0 once the sheet is 840 units out, so a
        // sheet caught halfway needs half the time.
        duration *= leftSide ? (start.x - shownX + kSheetTravel) / kSheetTravel
                             : (shownX - start.x + kSheetTravel) / kSheetTravel;
    } else {
        setX(rect, hiddenX);
        duration = 0;
    }
    const Vec2 target{show ? shownX : hiddenX, start.y};
    float elapsed = 0;
    while (elapsed < duration && IsInterfaceOpened("CharacterSheet") == show) {
        elapsed += pausedAwareStep();
        rect->setAnchoredPosition(lerp(start, target, ease(elapsed, duration)));
        setAlpha(group, 1);
        co_await nextFrame();
    }
    // Both final placements test the flag again, so a task overtaken by its opposite leaves the
    // sheet's position alone.
    if (show && openedCharacterSheet && gc->loadComplete) {
        setX(rect, shownX);
    }
    if (!show && !openedCharacterSheet && gc->loadComplete) {
        setX(rect, hiddenX);
    }
}

Routine MainGUI::PopIn(std::string interfaceType, Ref<Node> panel, Ref<CanvasGroup> group) {
    const bool personal = interfaceType == "ScrollingMenuPersonal";
    // Once loading is far enough along, the pop starts from the present scale, so reopening a
    // panel that is still shrinking doesn't make it jump.
    if (!gc->loadCompleteEarly) {
        panel->setLocalScale(personal ? kPopHiddenPersonal : kPopHidden);
    }
    const float duration = kPopTime;
    const Vec3 start = panel->localScale();
    Vec3 target = kPopShown;
    const bool fourSplit = gc->fourPlayerMode && gc->splitScreen;
    if (fourSplit && oneOf(interfaceType, {"OperatingBar", "ObjectNameDisplay", "ObjectButtons"})) {
        target = {0.8F, 0.8F, 1};
    }
    if (fourSplit && interfaceType == "Minimap" && gc->sessionDataBig->threePlayer) {
        target = {2, 2, 1};
    }
    if (personal) {
        target = gc->phoneVersion ? kPopShown : Vec3{0.75F, 0.75F, 1};
        // Uses the final scale, not the present small one: a panel that fits at half size could
        // reach past the edge once grown.
        holdInsideParent(panel, target);
    }
    // SetInterfaceActive follows only after the pop, so without this the minimap's growth would
    // play on a canvas that may be off.
    if (interfaceType == "Minimap") {
        if (const Ref<Canvas> canvas = panel->get<Canvas>()) {
            canvas->setEnabled(true);
        }
    }
    float elapsed = 0;
    while (elapsed < duration && IsInterfaceOpened(interfaceType)) {
        elapsed += pausedAwareStep();
        // The scale is eased but the fade is linear: after 0.05 of 0.1 seconds the alpha is 0.5,
        // while a scale going from 0.75 to 1 has reached about 0.93.
        panel->setLocalScale(lerp(start, target, ease(elapsed, duration)));
        setAlpha(group, elapsed / duration);
        co_await nextFrame();
    }
    // Removes the overshoot of the last frame, whose elapsed / duration can exceed 1.
    if (IsInterfaceOpened(interfaceType) && gc->loadCompleteEarly) {
        panel->setLocalScale(target);
        setAlpha(group, 1);
    }
}

Routine MainGUI::PopOut(std::string interfaceType, Ref<Node> panel, Ref<CanvasGroup> group) {
    const bool personal = interfaceType == "ScrollingMenuPersonal";
    float duration = kPopTime;
    // The flag works once: it is cleared here, so this close is immediate and the next one fades
    // again.
    if (interfaceType == "CharacterSelect" && justClosedCharacterSelectMultiplayer) {
        justClosedCharacterSelectMultiplayer = false;
        duration = 0;
    }
    // After a game ended from the menu there is no fade; a duration of 0 leads straight to the
    // closing steps below.
    if (gc->menuGUI && gc->menuGUI->onMenu && gc->menuGUI->endedGame) {
        duration = 0;
    }
    const Vec3 start = panel->localScale();
    const Vec3 target = personal ? kPopHiddenPersonal : kPopHidden;
    if (!gc->loadComplete) {
        panel->setLocalScale(target);
    }
    float elapsed = 0;
    while (elapsed < duration && !IsInterfaceOpened(interfaceType)) {
        elapsed += pausedAwareStep();
        panel->setLocalScale(lerp(start, target, ease(elapsed, duration)));
        setAlpha(group, 1 - elapsed / duration);
        co_await nextFrame();
    }
    // Reopened during the fade: the scale, alpha and scroll views now belong to the new pop-in,
    // and resetting them would blank an open panel.
    if (IsInterfaceOpened(interfaceType)) {
        co_return;
    }
    // The phone keeps closed panels at full size, with the alpha at 0. A later pop-in towards full
    // size then starts at its target scale and only fades.
    if (gc->phoneVersion) {
        panel->setLocalScale(kPopShown);
    } else {
        panel->setLocalScale(personal ? kPopHiddenPersonal : kPopHidden);
    }
    // The list inside is switched off separately from its panel, so whatever opens the list has to
    // switch it on again.
    if (interfaceType == "ScrollingMenu" && scrollingMenuScript->scrollViewNew) {
        scrollingMenuScript->scrollViewNew->node()->setActive(false);
    }
    if (personal && scrollingMenuPersonalScript->scrollViewNew) {
        scrollingMenuPersonalScript->scrollViewNew->node()->setActive(false);
    }
    setAlpha(group, 0);
    // Acts on the character select that player 1's GUI holds, whichever player's GUI ran the fade.
    if (interfaceType == "CharacterSelect" && gc->mainGUI->characterSelect) {
        gc->mainGUI->characterSelect->setActive(false);
    }
    if (interfaceType == "ObjectNameDisplay" && agent && agent->worldSpaceGUI) {
        ClearObjectNameDisplay();
    }
}

// Needs an agent with a world GUI, which PopOut tests before calling.
void MainGUI::ClearObjectNameDisplay() {
    WorldSpaceGUI& world = *agent->worldSpaceGUI;
    if (world.objectNameDisplayText) {
        world.objectNameDisplayText->text.clear();
    }
    // Text, background and edges all shrink to width 0, so the next name doesn't begin with the
    // width of the last; missing parts are passed over.
    for (const Ref<RectNode>& part : {world.objectNameDisplayTextRect, world.objectNameDisplayBackgroundRect,
                                      world.objectNameDisplayPanelEdgesRect}) {
        if (part) {
            part->setWidth(0);
        }
    }
    // With the name gone, the memory of how the player was last interacting goes too.
    agent->wasInteractingCounter = false;
    agent->wasInteractingFar = false;
}

}  // namespace gorvanth
