// The HUD around a cut scene, and the skip: the inventory input fades the screen to black, and the fader's clip comes
// back here to cut the scene short once the screen is covered.
#include "agents/agent.h"
#include "agents/movement.h"
#include "camera/camera_script.h"
#include "core/game_controller.h"
#include "engine/animation/animator.h"
#include "engine/input/input_player.h"
#include "engine/ui/canvas.h"
#include "hud/main_gui.h"
#include "hud/widgets/minimap.h"
#include "hud/widgets/talk_text.h"
#include "hud/world_space_gui.h"
#include "menus/menu_gui.h"
#include "menus/widgets/non_clickable_gui.h"
#include "tutorial/cinematics.h"

namespace gorvanth {

namespace {

/// Where the test scene's doctor ends up, on whichever map it is played.
constexpr Vec2 kTestDoctorMark{15.85F, 5.03F};
constexpr float kSkipFadeSpeed = 2;

void setShown(const Ref<Node>& node, bool shown) {
    if (node) {
        node->setActive(shown);
    }
}

/// A player's non-clickable layer and toolbar.
void showPlayerLayers(int number, bool shown) {
    if (const Ref<NonClickableGUI> layer = gc->nonClickableGUIOf(number)) {
        setShown(layer->node(), shown);
    }
    if (const Ref<MainGUI> gui = gc->mainGUIOf(number)) {
        setShown(gui->toolbar, shown);
    }
}

void hidePlayerHud(int number) {
    showPlayerLayers(number, false);
    if (const Ref<WorldSpaceGUI> bubble = gc->worldSpaceGUIOf(number)) {
        bubble->HideObjectButtons();
    }
}

bool splitFourWays() {
    return gc->fourPlayerMode && gc->splitScreenModeFourPlayer == "Split";
}

void showMinimap(bool shown) {
    if (gc->minimap) {
        setShown(gc->minimap->node(), shown);
    }
}

/// The last agent of that name, as the scenes pick their cast.
Ref<Agent> lastNamed(std::string_view name) {
    Ref<Agent> found;
    for (const Ref<Agent> agent : gc->agentList) {
        if (agent && agent->agentName() == name) {
            found = agent;
        }
    }
    return found;
}

/// The test scene's end state: nobody walks or speaks, and the doctor stands at its mark facing the player.
void settleTestScene() {
    for (int i = 0; i < gc->agentList.size(); ++i) {
        const Ref<Agent> agent = gc->agentList[i];
        if (!agent) {
            continue;
        }
        agent->movement->PathStop();
        if (agent->talkText) {
            agent->talkText->DestroyMe();
        }
    }
    const Ref<Agent> doctor = lastNamed("Doctor");
    if (!doctor) {
        logError("TestCinematic: no agent named Doctor");
        return;
    }
    doctor->tr->setPositionXY(kTestDoctorMark);
    if (gc->playerAgent) {
        doctor->movement->RotateToObject(gc->playerAgent->tr);
    }
    doctor->setTripped(false);
}

}  // namespace

void Cinematics::HideInterface() {
    hidePlayerHud(1);
    if (!gc->localCoop()) {
        return;
    }
    hidePlayerHud(2);
    if (!gc->fourPlayerMode) {
        return;
    }
    hidePlayerHud(3);
    hidePlayerHud(4);
    if (splitFourWays()) {
        showMinimap(false);
    }
}

void Cinematics::ShowInterface() {
    showPlayerLayers(1, true);
    if (!gc->localCoop()) {
        return;
    }
    showPlayerLayers(2, true);
    if (!gc->fourPlayerMode) {
        return;
    }
    showPlayerLayers(3, true);
    showPlayerLayers(4, true);
    if (splitFourWays()) {
        showMinimap(true);
    }
}

void Cinematics::CinematicsUpdate() {
    if (!gc->cinematic || (gc->menuGUI && gc->menuGUI->onMenu) || !canSkip || !cinematicPlayer) {
        return;
    }
    if (cinematicPlayer == gc->playerAgent) {
        const engine::InputPlayer& input = engine::InputMapper::player(0);
        if (input.buttonDown("InventoryK") || input.buttonDown("InventoryJ")) {
            CinematicFade();
        }
        return;
    }
    for (int number = 2; number <= kMaxPlayers; ++number) {
        if (cinematicPlayer == gc->player(number)) {
            if (engine::InputMapper::player(number - 1).buttonDown("InventoryJ")) {
                CinematicFade();
            }
            return;
        }
    }
}

void Cinematics::CinematicFade() {
    const Ref<Node> fader = gc->mainGUI->fader;
    const Ref<Animator> clips = fader ? fader->get<Animator>() : Ref<Animator>();
    if (!clips) {
        return;
    }
    // The black has to show over the scene, so the overlay is switched on as for any fade.
    clips->setEnabled(true);
    if (const Ref<Canvas> canvas = fader->get<Canvas>()) {
        canvas->setEnabled(true);
    }
    clips->speed = kSkipFadeSpeed;
    clips->play("FadeCutscene", 0);
}

void Cinematics::SkipCinematic() {
    // The tutorial's and the ending's scenes run on their own components and go on.
    stopAllRoutines();
    if (currentCinematic == "TestCinematic") {
        settleTestScene();
    }
    gc->mainGUI->HideDialogueBox();
    if (gc->playerAgent && gc->cameraScript && gc->cameraScript->containerTr) {
        const Ref<Node> container = gc->cameraScript->containerTr;
        container->setPosition({gc->playerAgent->tr->position().xy(), container->position().z});
    }
    EndCinematic();
}

}  // namespace gorvanth
