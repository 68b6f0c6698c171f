// The loading screen is where a level change happens: the level is torn down in place, or the scene is loaded anew.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "hud/main_gui.h"
#include "level/level_transition.h"
#include "menus/screens/pro_tip.h"
#include "net/network_manager_b.h"
#include "net/object_mult.h"

namespace gorvanth {

Routine ProTip::SetProTipLevelEnd() {
    logInfo("SetProTipLevelEnd");
    SetActualText();
    // Every picture and sound stays loaded for the whole run, so there is nothing to release here.
    co_await nextFrame();
    if (gc->multiplayerMode) {
        logInfo("Multiplayer Scene Change");
        gc->sessionDataBig->multiplayerMode = true;
        if (gc->serverPlayer) {
            gc->networkManagerB->WaitForClientsToExitLevel();
        } else {
            gc->playerAgent->objectMult->CmdExitLevel();
        }
        co_return;
    }
    if (gc->noSceneChanges && gc->awakenedObjects && !gc->mustDoSceneChange) {
        gc->levelTransition->ChangeLevel();
        co_return;
    }
    if (gc->mustDoSceneChange) {
        gc->mainGUI->HideDialogueBox();
        for (const char* child : {"IntroText", "AnimatedLogo"}) {
            if (const Ref<Node> part = gc->mainGUI->node()->find(child)) {
                part->setActive(false);
            }
        }
    }
    loadScene("MainGame");
}

}  // namespace gorvanth
