// Showing and hiding a part of the HUD that clicks do not pass through, and telling its player's interface when the
// pointer is over it.
#include "menus/widgets/non_clickable_gui.h"

#include "agents/agent.h"
#include "core/game_controller.h"
#include "hud/main_gui.h"

namespace gorvanth {

void NonClickableGUI::onCreate() {
    go = node();
    if (!gc) {
        return;
    }
    nonClickableGUIID = gc->nonClickableGUICount++;
    if (gc->coopMode) {
        // The areas of a two-player game are made second player first; the controller sets them again later.
        const Ref<Agent> byOrder[] = {gc->playerAgent2, gc->playerAgent, gc->playerAgent3, gc->playerAgent4};
        if (nonClickableGUIID >= 0 && nonClickableGUIID < 4) {
            agent = byOrder[nonClickableGUIID];
        }
    }
}

void NonClickableGUI::onStart() {
    if (!agent && gc) {
        agent = gc->playerAgent;
    }
}

// A later level keeps the area's player, so a second start has nothing to bind again.
void NonClickableGUI::RealStartB() {}

void NonClickableGUI::ShowGUI() {
    node()->setActive(true);
}

void NonClickableGUI::HideGUI() {
    node()->setActive(false);
}

void NonClickableGUI::onPointerEnter(const PointerEvent& /*event*/) {
    if (agent && agent->mainGUI) {
        agent->mainGUI->overNonClickableGUI = true;
    }
}

void NonClickableGUI::onPointerExit(const PointerEvent& /*event*/) {
    if (agent && agent->mainGUI) {
        agent->mainGUI->overNonClickableGUI = false;
    }
}

}  // namespace gorvanth
