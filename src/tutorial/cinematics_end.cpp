// Leaving a cut scene: the flag drops, the HUD comes back outside the home base, and the controls are the players'
// again.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "hud/main_gui.h"
#include "input/player_control.h"
#include "menus/widgets/non_clickable_gui.h"
#include "tutorial/cinematics.h"

namespace gorvanth {

namespace {

void setShown(Ref<Node> node, bool shown) {
    if (node) {
        node->setActive(shown);
    }
}

/// Shows a player's non-clickable layer and toolbar, and the toolbar's pad edges.
void showPlayerHud(int number) {
    setShown(gc->nonClickableGUIOf(number)->node(), true);
    const Ref<Node> toolbar = gc->mainGUIOf(number)->toolbar;
    setShown(toolbar, true);
    setShown(toolbar ? toolbar->find("PanelEdgesJ") : Ref<Node>(), true);
}

}  // namespace

void Cinematics::EndCinematic() {
    gc->cinematic = false;
    setShown(gc->mainGUI->skipCutscene, false);
    // The home base runs without a HUD, so it stays hidden there after a scene.
    if (gc->levelType != "HomeBase") {
        setShown(gc->nonClickableGUI->node(), true);
        const Ref<Node> toolbar = gc->mainGUI->toolbar;
        setShown(toolbar, true);
        const Ref<Node> edges = toolbar ? toolbar->find("PanelEdgesJ") : Ref<Node>();
        if (gc->phoneVersion) {
            setShown(edges, false);
        } else if (gc->playerAgent && gc->playerAgent->controllerType == "Gamepad") {
            setShown(edges, true);
        }
        if (gc->localCoop()) {
            showPlayerHud(2);
        }
        if (gc->fourPlayerMode) {
            showPlayerHud(3);
            if (!gc->sessionDataBig->threePlayer) {
                showPlayerHud(4);
            }
        }
    }
    for (int player = 0; player < kMaxPlayers; ++player) {
        gc->playerControl->SetCantPressGameplayButtons("Cinematics", 0, player);
    }
}

}  // namespace gorvanth
