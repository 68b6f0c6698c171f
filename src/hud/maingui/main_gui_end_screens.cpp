// The panels at the end of a floor or a run: the stats screen, the rolling credits and the arcade overlay.
#include "agents/agent.h"
#include "camera/camera_script.h"
#include "core/game_controller.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widgets/scroll_view.h"
#include "hud/main_gui.h"
#include "hud/world_space_gui.h"
#include "input/player_control.h"
#include "input/touch/mobile_controller_manager.h"
#include "menus/screens/credits_list.h"
#include "menus/screens/stats_screen.h"
#include "net/room_server.h"

namespace gorvanth {

namespace {

/// Seconds of game time between finishing the floor and its statistics.
constexpr float kStatsScreenDelay = 1;

/// Seconds after the credits close before the touch controls show again.
constexpr float kTouchControlsBack = 1;

void switchPanel(const Ref<Node>& panel, bool on) {
    const Ref<Canvas> canvas = panel ? panel->get<Canvas>() : Ref<Canvas>();
    if (!canvas) {
        return;
    }
    canvas->setEnabled(on);
    const bool pointer = (gc->playerAgent && gc->playerAgent->controllerType == "Keyboard") || gc->phoneVersion;
    if (!on || pointer) {
        canvas->raycasts = on;
    }
}

}  // namespace

Routine MainGUI::ShowStatsScreenDelayed() {
    if (gc->multiplayerMode) {
        // A room server's own player hides out of play and never finishes.
        bool everyoneFinished = true;
        for (const Ref<Agent> player : gc->playerAgentList) {
            everyoneFinished = everyoneFinished && (player->finishedLevel || RoomServer::IsServerPlayer(*player));
        }
        if (everyoneFinished) {
            gc->cameraScript->playerAgent = gc->playerAgent;
        }
    }
    HideEverything();
    gc->playerControl->SetCantPressGameplayButtons("All", 1, 0);
    co_await seconds(kStatsScreenDelay);
    if (agent && agent->finishedLevel) {
        gc->finishedLevel = true;
    }
    gc->playerControl->SetCantPressGameplayButtons("All", 1, 0);
    ShowStatsScreen();
}

void MainGUI::ShowStatsScreen() {
    switchPanel(statsScreen, true);
    // The panel keeps the texts of its last showing, which may be a run's final tally; as it opens it shows this
    // floor's figures already, not from its next frame on.
    if (const Ref<StatsScreen> panel = statsScreenScript;
        panel && panel->agent && !panel->dontChangeStats && gc->gameEventsStarted && gc->loadComplete) {
        panel->ShowStats();
    }
    if (statsScreenScript && statsScreenScript->scrollRect) {
        statsScreenScript->scrollRect->setEnabled(true);
    }
    if (statsScreen) {
        statsScreen->setActive(true);
    }
    openedStatsScreen = true;
    if (gc->fourPlayerMode) {
        HideToolbarAndOtherInfo();
    }
    start(ShowInterfaceAnim("StatsScreen"));
}

void MainGUI::HideStatsScreen() {
    openedStatsScreen = false;
    if (gc->fourPlayerMode) {
        ShowToolbarAndOtherInfo();
    }
    start(HideInterfaceAnim("StatsScreen"));
}

void MainGUI::ShowCreditsList() {
    const Ref<MobileControllerManager> touch = MobileControllerManager::Instance();
    if (touch) {
        touch->SetTotalDisplay(true);
    }
    if (creditsListScript && creditsListScript->creditsCanvas) {
        creditsListScript->creditsCanvas->setEnabled(true);
    } else if (const Ref<Canvas> canvas = creditsList ? creditsList->get<Canvas>() : Ref<Canvas>()) {
        canvas->setEnabled(true);
    }
    openedCreditsList = true;
    if (creditsListScript) {
        creditsListScript->RollCredits();
    }
    start(ShowInterfaceAnim("CreditsList"));
}

void MainGUI::HideCreditsList() {
    if (const Ref<MobileControllerManager> touch = MobileControllerManager::Instance()) {
        touch->OnLevelTypeChanged(true);
        touch->DelaySetTotalDisplay(true, kTouchControlsBack);
    }
    if (!creditsListScript) {
        return;
    }
    // The credits fade out by themselves once they stop rolling, and then close. The handle of the roll stays, so
    // that a panel still shown as it fades is not taken for one that was never rolled, and rolled again.
    if (creditsListScript->rollCreditsRoutine) {
        creditsListScript->stopRoutine(creditsListScript->rollCreditsRoutine);
    }
    creditsListScript->rollingCredits = false;
}

void MainGUI::ShowArcadeGUI(std::string /*textName*/, std::string /*imageName*/, std::string /*special*/,
                            Ref<PlayfieldObject> /*otherObject*/) {
    HideEverything();
    agent->worldSpaceGUI->HideEverything();
    switchPanel(arcadeGUI, true);
    openedArcadeGUI = true;
}

void MainGUI::HideArcadeGUI() {
    if (const Ref<Canvas> canvas = arcadeGUI ? arcadeGUI->get<Canvas>() : Ref<Canvas>()) {
        canvas->setEnabled(false);
        canvas->raycasts = false;
    }
    openedArcadeGUI = false;
    if (!justClosedArcadeGUI) {
        justClosedArcadeGUI = true;
    }
}

}  // namespace gorvanth
