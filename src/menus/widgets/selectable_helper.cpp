// The colours of the in-game panels' controls by the player whose pad selected them.
#include "menus/widgets/selectable_helper.h"

#include "agents/agent.h"
#include "core/game_controller.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widgets/selectable.h"
#include "hud/main_gui.h"
#include "hud/world_space_gui.h"

namespace gorvanth {
namespace {

// kSelected marks a selected control whichever player chose it; the player colours are for
// controls that are not selected while that player has a selection elsewhere.
constexpr Color kSelected = Color::bytes(100, 0, 0);
constexpr Color kPlayer1 = Color::bytes(0, 20, 53);
constexpr Color kPlayer2 = Color::bytes(0, 36, 9);
constexpr Color kPlayer3 = Color::bytes(53, 0, 29);
constexpr Color kPlayer4 = Color::bytes(53, 38, 0);

// Returns whether the player's current selection is this control, and reports through any whether
// the player has a selection at all. Each call overwrites any, and callers recolour only when it
// is true, so a player without a selection leaves the colour as it was.
bool selects(const Ref<Agent>& player, const Ref<Selectable>& selectable, bool& any) {
    any = player && player->mainGUI && player->mainGUI->curSelected;
    return any && player->mainGUI->curSelected == selectable;
}

}  // namespace

void SelectableHelper::onStart() {
    selectable = node()->get<Selectable>();
    image = node()->get<Image>();
    myRect = node()->get<RectNode>();
    mainGUI = node()->getInParent<MainGUI>();
    worldSpaceGUI = node()->getInParent<WorldSpaceGUI>();
    agent = mainGUI ? mainGUI->agent : Ref<Agent>();
    if (!findingAgent) {
        startWaiting();
    }
}

// Picks the player by the name of the node three levels up. Co-op takes every name but "Player1"
// as the second player, while four-player mode needs an exact match. Without a match no routine
// starts and findingAgent stays false, so onUpdate tries again as long as the agent is null.
void SelectableHelper::startWaiting() {
    const Ref<Node> parent = node()->parent();
    const Ref<Node> grand = parent ? parent->parent() : Ref<Node>();
    const Ref<Node> owner = grand ? grand->parent() : Ref<Node>();
    const std::string name = owner ? owner->name : std::string();
    if (name == "Player1") {
        start(WaitForPlayerAgent());
    } else if (gc->coopMode) {
        start(WaitForPlayerAgent2());
    } else if (gc->fourPlayerMode && name == "Player2") {
        start(WaitForPlayerAgent2());
    } else if (gc->fourPlayerMode && name == "Player3") {
        start(WaitForPlayerAgent3());
    } else if (gc->fourPlayerMode && name == "Player4") {
        start(WaitForPlayerAgent4());
    }
}

// Reads the controller's field anew each frame until it is filled. findingAgent is up for the
// length of the wait, which keeps onUpdate from starting another. The agent found replaces one
// taken from the interface.
Routine SelectableHelper::waitFor(Ref<Agent> GameController::* player) {
    findingAgent = true;
    while (!((*gc).*player)) {
        co_await nextFrame();
    }
    agent = (*gc).*player;
    findingAgent = false;
}

Routine SelectableHelper::WaitForPlayerAgent() {
    return waitFor(&GameController::playerAgent);
}

Routine SelectableHelper::WaitForPlayerAgent2() {
    return waitFor(&GameController::playerAgent2);
}

Routine SelectableHelper::WaitForPlayerAgent3() {
    return waitFor(&GameController::playerAgent3);
}

Routine SelectableHelper::WaitForPlayerAgent4() {
    return waitFor(&GameController::playerAgent4);
}

void SelectableHelper::onUpdate() {
    if (!agent && !findingAgent) {
        agent = mainGUI ? mainGUI->agent : Ref<Agent>();
        startWaiting();
    }
    // A player on the keyboard gets no recolouring here, so the image keeps its last colour.
    if (!agent || agent->controllerType == "Keyboard" || !image) {
        return;
    }
    // Later rules win within a frame.
    bool any = false;
    // The first player's selection colours the control whoever its agent is. In co-op, if the
    // first player selects another control and the second selects this one, it gets kPlayer1 here
    // and then kSelected below, provided its agent is the second player.
    const bool first = selects(gc->playerAgent, selectable, any);
    if (any) {
        image->color = first ? kSelected : kPlayer1;
    }
    if (gc->coopMode && agent == gc->playerAgent2) {
        const bool mine = selects(gc->playerAgent2, selectable, any);
        if (any) {
            image->color = mine ? kSelected : kPlayer2;
        }
    }
    if (gc->fourPlayerMode) {
        const Ref<Agent> others[] = {gc->playerAgent2, gc->playerAgent3, gc->playerAgent4};
        const Color colours[] = {kPlayer2, kPlayer3, kPlayer4};
        // The index pairs each player with a colour. When the agent's player has no selection, the
        // colour set above stays.
        for (int index = 0; index < 3; ++index) {
            if (agent != others[index]) {
                continue;
            }
            const bool mine = selects(others[index], selectable, any);
            if (any) {
                image->color = mine ? kSelected : colours[index];
                break;
            }
        }
    }
}

}  // namespace gorvanth
