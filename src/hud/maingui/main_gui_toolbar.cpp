// The toolbar and its frames, the HUD that four players hide behind their panels, and the extra information that a
// held key shows: the labels over the people and things around, and the shared minimap.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "effects/buff_display.h"
#include "effects/status_effect_display.h"
#include "effects/status_effects.h"
#include "engine/input/input_player.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "hud/main_gui.h"
#include "hud/widgets/health_bar.h"
#include "hud/widgets/minimap.h"
#include "hud/widgets/skill_bar.h"
#include "input/player_control.h"
#include "items/inv_database.h"
#include "level/spawner_main.h"
#include "tutorial/arcade_gui.h"
#include "tutorial/tutorial.h"

namespace gorvanth {

namespace {

constexpr int kToolbarSlotCount = Consts::toolbarSlots;

// A null node is ignored, so callers can pass optional parts of the HUD unguarded. The CanvasGroup
// is added on first use, which lets a node that never had one be faded too.
void setGroupAlpha(const Ref<Node>& node, float alpha) {
    if (node) {
        node->getOrAdd<CanvasGroup>()->alpha = alpha;
    }
}

/// A bar that stands in a panel of its own hides with its panel, so that no empty frame is left on screen.
Ref<Node> panelOf(const Ref<Node>& bar, std::string_view areaName) {
    // The parent is taken only when its name matches. A bar without such a panel is returned
    // itself, so the result is null only when the bar is null.
    const Ref<Node> area = bar ? bar->parent() : Ref<Node>();
    return area && area->name == areaName ? area : bar;
}

// Turns a missing component into a null node, which setActive and setGroupAlpha both skip.
template <class T>
Ref<Node> nodeOf(const Ref<T>& component) {
    return component ? component->node() : Ref<Node>();
}

void setActive(const Ref<Node>& node, bool active) {
    if (node) {
        node->setActive(active);
    }
}

/// A co-op or four-player game that all players watch through one view.
bool sharedScreen() {
    return gc->localCoop() && !gc->splitScreen;
}

/// The interact button of a player, as the input-mapping package reports it.
bool interactHeld(int number, bool pad) {
    // Players count from 1 and the array from 0, so number must be at least 1. A player with no
    // mapped input counts as not holding the button.
    const engine::InputPlayer* input = gc->playerControl->mappedPlayer[number - 1];
    return input && input->buttonHeld(pad ? "InteractJ" : "InteractK");
}

}  // namespace

// Tells whether the map stays on screen by itself, in which case ShowMinimap and HideMinimap leave
// it alone. For example, with "AlwaysOn", two players in one shared view and the mode "Split", the
// map is pinned, but a ghost player unpins it.
bool MainGUI::MinimapPinned() {
    if (gc->sessionDataBig->minimapSetting != "AlwaysOn") {
        return false;
    }
    const bool ghosts = static_cast<bool>(gc->ghostPlayer);
    if (gc->coopMode && sharedScreen() && (gc->splitScreenMode != "Split" || ghosts)) {
        return false;
    }
    // Three players skip this test, so their map stays pinned even in a shared view.
    if (gc->fourPlayerMode && sharedScreen() && !gc->sessionDataBig->threePlayer &&
        (gc->splitScreenModeFourPlayer != "Split" || ghosts)) {
        return false;
    }
    return true;
}

float MainGUI::ToolbarAlpha() const {
    return _toolbar_alpha;
}

// The value is kept even when there is no toolbar or group to apply it to, so ToolbarAlpha returns
// the last value set here. Unlike setGroupAlpha, this adds no missing group.
void MainGUI::setToolbarAlpha(float alpha) {
    _toolbar_alpha = alpha;
    if (const Ref<CanvasGroup> group = toolbar ? toolbar->get<CanvasGroup>() : Ref<CanvasGroup>()) {
        group->alpha = alpha;
    }
}

void MainGUI::SwitchToolbarSlots(bool active) {
    // Slot nodes are looked up by exact name, counting from 0: the first is "ToolbarSlot (0)",
    // with a space before the bracket.
    for (int slot = 0; slot < kToolbarSlotCount; ++slot) {
        setActive(toolbar->find("ToolbarSlot (" + std::to_string(slot) + ")"), active);
    }
}

void MainGUI::HideToolbar() {
    SwitchToolbarSlots(false);
    // On phones only the slots are switched; the frames below are left untouched.
    if (gc->phoneVersion) {
        return;
    }
    if (agent->controllerType == "Keyboard" && gc->fourPlayerMode && fourPlayerNoToolbar) {
        setActive(toolbar->find("Mask/PanelEdges"), false);
        setActive(toolbar->find("Mask/PanelEdgesK"), false);
    }
    setActive(toolbar->find("PanelEdgesJ"), false);
    setActive(toolbar->find("Mask"), false);
}

void MainGUI::ShowToolbar() {
    SwitchToolbarSlots(true);
    if (gc->phoneVersion) {
        return;
    }
    if (agent->controllerType == "Keyboard" && gc->fourPlayerMode && fourPlayerNoToolbar) {
        setActive(toolbar->find("Mask/PanelEdges"), true);
        setActive(toolbar->find("Mask/PanelEdgesK"), true);
    }
    // The mask itself stays as it is, so a keyboard player of four keeps the masked frames hidden.
    setActive(toolbar->find("PanelEdgesJ"), true);
}

// The mode is read after the wait, so what counts is the mode on the next frame, not the one at
// the call.
Routine MainGUI::HideToolbarLate() {
    co_await nextFrame();
    if (gc->fourPlayerMode) {
        HideToolbar();
    }
}

void MainGUI::HideToolbarAndOtherInfo() {
    if (!gc->loadComplete) {
        return;
    }
    if (gc->fourPlayerMode) {
        HideToolbar();
    }
    // Alpha 0 leaves these nodes active and merely transparent, while the status effect display
    // below is switched off as a node.
    SwitchOtherInfo(0);
    if (agent->skillBar) {
        setGroupAlpha(panelOf(agent->skillBar->node(), "SkillBarArea"), 0);
        setGroupAlpha(nodeOf(agent->skillBar->skillBarLevelNum), 0);
        setGroupAlpha(nodeOf(agent->skillBar->skillText), 0);
    }
    setActive(nodeOf(agent->statusEffects->myStatusEffectDisplay), false);
}

// Restores the bars and the status effects but not the slots and frames that four players lose in
// HideToolbarAndOtherInfo; those come back through ShowToolbar.
void MainGUI::ShowToolbarAndOtherInfo() {
    if (!gc->loadComplete) {
        return;
    }
    // In arcade mode the HUD returns only in the "InGame" state. Without an arcade GUI this check
    // is passed.
    if (gc->arcadeMode && arcadeGUIScript && arcadeGUIScript->gameState != "InGame") {
        return;
    }
    SwitchOtherInfo(1);
    setActive(nodeOf(agent->statusEffects->myStatusEffectDisplay), true);
    // Only co-op brings the skill bar back; four players keep it hidden once a panel has opened.
    if (gc->coopMode && agent->skillBar) {
        setGroupAlpha(panelOf(agent->skillBar->node(), "SkillBarArea"), 1);
        setGroupAlpha(nodeOf(agent->skillBar->skillBarLevelNum), 1);
        setGroupAlpha(nodeOf(agent->skillBar->skillText), 1);
    }
}

void MainGUI::SwitchOtherInfo(float alpha) {
    if (agent->inventory && agent->inventory->buffDisplay) {
        setGroupAlpha(agent->inventory->buffDisplay->node(), alpha);
    }
    if (const Ref<HealthBar> bar = agent->healthBar) {
        setGroupAlpha(panelOf(bar->node(), "HealthBarArea"), alpha);
        setGroupAlpha(bar->face, alpha);
        setGroupAlpha(nodeOf(bar->healthText), alpha);
    }
}

void MainGUI::HeldExtraInfo() {
    if (openedCharacterCreation || openedCharacterSelect) {
        return;
    }
    // The map is opened before the label checks, so a player who is refused labels below can still
    // bring up the shared map.
    ShowMinimap();
    // Further calls during the same hold only spawn the labels again; the flag and the tutorial
    // notice belong to the first call.
    if (openedExtraInfo) {
        gc->spawnerMain->SpawnAllObjectInfo(agent);
        return;
    }
    // In a shared view one player's labels show at a time. This player's own flag is still false
    // here, so a set flag belongs to someone else: if player 2 opened labels first, player 1 gets
    // none until player 2's flag is cleared.
    if (sharedScreen()) {
        const int players = gc->fourPlayerMode ? kMaxPlayers : 2;
        for (int number = 1; number <= players; ++number) {
            const Ref<MainGUI> gui = gc->mainGUIOf(number);
            if (gui && gui->openedExtraInfo) {
                return;
            }
        }
    }
    openedExtraInfo = true;
    gc->spawnerMain->SpawnAllObjectInfo(agent);
    gc->tutorial->OpenedInterface("ObjectInfo");
}

void MainGUI::ReleasedExtraInfo() {
    // This player's openedExtraInfo is still set at this point. With true instead of false,
    // HideMinimap would find that flag and keep the map open.
    HideMinimap(false);
    if (openedExtraInfo) {
        openedExtraInfo = false;
        gc->spawnerMain->RemoveAllObjectInfo(agent);
    }
}

void MainGUI::ShowMinimap() {
    // All players share one map, so its open flag and its animations live on the first player's
    // GUI, whoever presses the key.
    const Ref<MainGUI> first = gc->mainGUI;
    if (first->openedMinimap || MinimapPinned() || gc->levelType == "HomeBase") {
        return;
    }
    first->openedMinimap = true;
    setActive(nodeOf(gc->minimap), true);
    first->start(first->ShowInterfaceAnim("Minimap"));
}

bool MainGUI::SomeoneHoldsExtraInfo() {
    const Ref<Agent> one = gc->playerAgent;
    // Only player 1 is checked for a keyboard, which has its own pressed flag. A missing player 1
    // falls back to the pad button.
    const bool oneOnKeyboard = one && one->controllerType == "Keyboard";
    if (oneOnKeyboard ? gc->playerControl->pressedExtraInfo : interactHeld(1, true)) {
        return true;
    }
    const int players = gc->fourPlayerMode ? kMaxPlayers : 2;
    for (int number = 2; number <= players; ++number) {
        if (interactHeld(number, true)) {
            return true;
        }
    }
    return false;
}

void MainGUI::HideMinimap(bool teleportClose) {
    const Ref<MainGUI> first = gc->mainGUI;
    if (!first->openedMinimap || MinimapPinned()) {
        return;
    }
    // In a shared view the map waits for the last holder: if player 1 lets go while player 2 still
    // holds the button, it stays open.
    if (sharedScreen() && SomeoneHoldsExtraInfo()) {
        return;
    }
    // This stricter close goes by the open flags of all local players instead of their buttons,
    // and applies to split screens as well.
    if (teleportClose) {
        const int players = gc->localPlayerSlots();
        for (int number = 1; number <= players; ++number) {
            const Ref<MainGUI> gui = gc->mainGUIOf(number);
            if (gui && gui->openedExtraInfo) {
                return;
            }
        }
    }
    first->openedMinimap = false;
    first->start(first->HideInterfaceAnim("Minimap"));
}

// Ends the extra information for all players at once, without asking who still holds the key.
void MainGUI::HideExtraInfoAndMinimap() {
    // One player on the device, offline or online, keeps a pinned map on screen.
    if (gc->sessionDataBig->minimapSetting == "AlwaysOn" && !gc->localCoop()) {
        return;
    }
    const Ref<MainGUI> first = gc->mainGUI;
    first->openedExtraInfo = false;
    if (gc->mainGUI2) {
        gc->mainGUI2->openedExtraInfo = false;
    }
    gc->playerControl->pressedInteractTime[0] = 0;
    gc->playerControl->pressedInteractTime[1] = 0;
    const bool ghosts = static_cast<bool>(gc->ghostPlayer);
    // In co-op without a split screen at the moment, the mode "Split" keeps the map open, unless a
    // ghost player is present, in which case it closes.
    const bool minimapStays = (gc->coopMode && (gc->splitScreen || (gc->splitScreenMode == "Split" && !ghosts))) ||
                              (gc->fourPlayerMode && (gc->sessionDataBig->threePlayer || gc->splitScreen ||
                                                      gc->splitScreenModeFourPlayer == "Split"));
    if (!minimapStays) {
        first->openedMinimap = false;
        first->start(first->HideInterfaceAnim("Minimap"));
    }
    for (const Ref<Agent>& player : {gc->playerAgent, gc->playerAgent2}) {
        if (player) {
            gc->spawnerMain->RemoveAllObjectInfo(player);
        }
    }
    // Players 3 and 4 are handled only in a four-player game, so smaller games end here.
    if (!gc->fourPlayerMode) {
        return;
    }
    for (const Ref<MainGUI>& gui : {gc->mainGUI3, gc->mainGUI4}) {
        if (gui) {
            gui->openedExtraInfo = false;
        }
    }
    gc->playerControl->pressedInteractTime[2] = 0;
    gc->playerControl->pressedInteractTime[3] = 0;
    for (const Ref<Agent>& player : {gc->playerAgent3, gc->playerAgent4}) {
        if (player) {
            gc->spawnerMain->RemoveAllObjectInfo(player);
        }
    }
}

}  // namespace gorvanth
