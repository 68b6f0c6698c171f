// The arcade panel from frame to frame: its prompts and their pulsing colours, joining, the continue countdown and the
// idle time-out, and the way back to the attract level once everybody has left a demo game.
#include <cmath>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/input/input_player.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "hud/main_gui.h"
#include "input/player_control.h"
#include "level/load_level.h"
#include "menus/menu_gui.h"
#include "text/name_db.h"
#include "tutorial/arcade_gui.h"

namespace gorvanth {
namespace {

/// The level number whose next level is the attract level.
constexpr int kBackToAttract = 201;
constexpr float kAttractHue = 0.12f;
constexpr float kPulseSpeed = 5;

// Hues run from 0 to 1 around the colour circle: 0.525 is a cyan, 0.305 a green, 0.825 a magenta
// and 0.12 an orange yellow. Any other number, such as the 0 used without an agent, gives red.
float hueOf(int player) {
    switch (player) {
        case 1:
            return 0.525f;
        case 2:
            return 0.305f;
        case 3:
            return 0.825f;
        case 4:
            return 0.12f;
        default:
            return 0;
    }
}

/// Hue, saturation and brightness, each from 0 to 1, as an opaque colour.
Color fromHsv(float hue, float saturation, float value) {
    // The circle is cut into six sectors, and f is the position within one. Hue 0.525 with full
    // saturation and value gives 3.15, so sector 3 and f = 0.15, then p = 0 and q = 0.85, and the
    // colour is (0, 0.85, 1). The remainder by 6 brings hue 1 back to sector 0.
    const float sector = hue * 6;
    const int index = static_cast<int>(std::floor(sector)) % 6;
    const float f = sector - std::floor(sector);
    const float p = value * (1 - saturation);
    const float q = value * (1 - f * saturation);
    const float t = value * (1 - (1 - f) * saturation);
    switch (index) {
        case 0:
            return {value, t, p, 1};
        case 1:
            return {q, value, p, 1};
        case 2:
            return {p, value, t, 1};
        case 3:
            return {p, q, value, 1};
        case 4:
            return {t, p, value, 1};
        default:
            return {value, p, q, 1};
    }
}

// Null when the holder, the node or its label is absent. setText and SetTextColor pass over such
// labels.
Ref<Label> labelBelow(Ref<Node> holder, std::string_view name) {
    const Ref<Node> node = holder ? holder->find(name) : Ref<Node>();
    return node ? node->get<Label>() : Ref<Label>();
}

void setText(Ref<Label> label, const std::string& text) {
    if (label) {
        label->text = text;
    }
}

/// Real seconds of this frame, which stand still while the game is stopped.
float realStep() {
    const float scale = Time::timeScale();
    // Dividing by the scale undoes slow motion: a step of 0.01 at half speed counts as 0.02
    // seconds. The test for 0 also prevents a division by zero.
    return scale == 0 ? 0 : Time::deltaTime() / scale;
}

}  // namespace

void ArcadeGUI::onCreate() {
    canvas = get<Canvas>();
    pressStartHolder = node()->find("PressStart");
    continueHolder = node()->find("Continue");
    characterSelectHolder = node()->find("CharacterSelect");
    pressStartText = labelBelow(pressStartHolder, "PressStartText");
    continueText = labelBelow(continueHolder, "ContinueText");
    continueCountText = labelBelow(continueHolder, "ContinueCountText");
    gameTimeOutStandard = 60;
}

void ArcadeGUI::TakeTexts() {
    const auto text = [](std::string_view key) { return gc->nameDB->GetName(key, "Interface"); };
    pressStartMessage = text("PressStart") + " - " + text("ArcadeFreePlay");
    waitMessage = text("ArcadeWait");
    continueMessage = text("ArcadeContinue");
    setText(pressStartText, pressStartMessage);
    setText(continueText, continueMessage);
    if (gc->mainGUI) {
        bigPressStartText = labelBelow(gc->mainGUI->node(), "PressStart");
    }
    // The large prompt says what the small ones say.
    if (bigPressStartText && bigPressStartText->text.empty()) {
        bigPressStartText->text = pressStartMessage;
    }
}

// Runs the panel's states by gameState. Colours are refreshed before the four-player test, so the
// prompts pulse outside that mode too. Everything below the test reads the pad of this panel's own
// player.
void ArcadeGUI::onUpdate() {
    if (!agent || !canvas || !canvas->enabled()) {
        return;
    }
    SetTextColor();
    if (!gc->fourPlayerMode) {
        return;
    }
    const int number = agent->isPlayer;
    // Only player 1's panel looks for an empty demo game, so the restart is asked for once and not
    // by each panel. restartingDemo stops it from being asked again in the following frames.
    if (number == 1 && gc->demoMode && gc->loadComplete && !gc->loadLevel->recentlyStartedLevel &&
        !gc->loadLevel->restartingGame && !gc->levelTransitioning && gc->playerAgentList.empty() &&
        gc->levelType != "Attract" && !restartingDemo) {
        restartingDemo = true;
        gc->loadLevel->RestartGame(kBackToAttract);
    }
    // Pads and the button name lists count from 0, players from 1.
    const engine::InputPlayer& pad = engine::InputMapper::player(number - 1);
    const bool menuPressed = pad.buttonDown(gc->playerControl->menuJStr[number - 1]);
    if (gameState == "PressStart") {
        if (!CanJoinGame()) {
            setText(pressStartText, waitMessage);
            return;
        }
        setText(pressStartText, pressStartMessage);
        if (!menuPressed) {
            return;
        }
        // On the attract level there is no game to join yet. The player's number is left in
        // fourPlayerStarted, and after the load WaitForLoadComplete opens the character choice for
        // that player.
        if (gc->levelType == "Attract") {
            gc->sessionDataBig->fourPlayerStarted = number;
            gc->sessionDataBig->nextLevelType.clear();
            gc->menuGUI->PressedStartGame(1);
        } else {
            ClosePressStart();
            OpenCharacterSelect();
        }
    } else if (gameState == "Continue") {
        if (!CanJoinGame()) {
            setText(pressStartText, waitMessage);
            return;
        }
        if (countdownTime <= 0) {
            return;
        }
        // Reached only while joining is possible, so time spent waiting is not taken from the
        // offer.
        countdownTime -= realStep();
        countdownTimeSeconds = std::to_string(static_cast<int>(std::floor(std::fmod(countdownTime, 60.0f))));
        setText(continueCountText, countdownTimeSeconds);
        // Expiry is tested before the buttons, so a press in the very last frame comes too late.
        // RemovePlayer then drops the saved traits.
        if (countdownTime <= 0) {
            CloseContinue();
            OpenPressStart();
            RemovePlayer();
        } else if (menuPressed || pad.buttonDown(gc->playerControl->interactStr[number - 1])) {
            CloseContinue();
            OpenCharacterSelect();
        }
    } else if (gameState == "InGame" && gc->demoMode && !agent->finishedLevel) {
        gameTimeOut -= realStep();
        if (gameTimeOut <= 0) {
            TimedOut();
        }
    }
}

// Besides answering, this puts the wait message on the prompt when it refuses within arcade mode.
// Callers set the normal text again once it returns true.
bool ArcadeGUI::CanJoinGame() {
    if (!gc->arcadeMode) {
        return false;
    }
    // Starts as false for an empty list, since otherwise "everyone has finished" would hold with
    // nobody playing and the first player could never join.
    bool everyoneFinished = !gc->playerAgentList.empty();
    bool someoneSuicided = false;
    for (const Ref<Agent> player : gc->playerAgentList) {
        everyoneFinished = everyoneFinished && player->finishedLevel;
        someoneSuicided = someoneSuicided || player->suicided;
    }
    const bool sheetOpen = gc->mainGUI && gc->mainGUI->openedQuestSheet;
    if (everyoneFinished || !gc->loadComplete || sheetOpen || someoneSuicided || gc->menuGUI->onMenu) {
        setText(pressStartText, waitMessage);
        return false;
    }
    return true;
}

void ArcadeGUI::SetTextColor() {
    const int number = agent ? agent->isPlayer : 0;
    float hue = hueOf(number);
    // The sine is shifted from -1..1 to 0..1, so the text swings between white and the full hue
    // about every 1.26 seconds (2π / 5).
    const float saturation = (std::sin(kPulseSpeed * Time::realTime()) + 1) * 0.5f;
    // Here player 1's small prompts take the attract hue, so that they match the large one.
    if (gc->levelType == "Attract" && number == 1) {
        hue = kAttractHue;
        if (bigPressStartText) {
            bigPressStartText->color = fromHsv(kAttractHue, saturation, 1);
        }
    }
    const Color colour = fromHsv(hue, saturation, 1);
    if (pressStartText) {
        pressStartText->color = colour;
    }
    for (const Ref<Label> copy : {continueText, continueCountText}) {
        if (copy) {
            copy->color = colour;
        }
    }
}

}  // namespace gorvanth
