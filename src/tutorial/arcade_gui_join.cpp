// The arcade panel's part in the start of a level and in players leaving: where each panel sits, who is in play once
// the level has loaded, and how a player is taken out of the game or offered a continue.
#include "agents/agent.h"
#include "agents/ai/danger.h"
#include "audio/audio_handler.h"
#include "camera/camera_script.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "effects/trait.h"
#include "engine/ui/label.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_notification.h"
#include "level/spawner_main.h"
#include "progression/skill_points.h"
#include "tutorial/arcade_gui.h"

namespace gorvanth {
namespace {

constexpr float kQuickGlide = 1;
// The count is shown rounded down, so starting just below 11 keeps "10" on screen for almost a
// full second.
constexpr float kContinueSeconds = 10.999f;

struct PanelPlace {
    Vec2 panel;
    Vec2 pressStartText;
};

/// Each player's corner of the screen, in canvas units.
constexpr std::array<PanelPlace, 4> kPanelPlaces{{
    {{-480, -115}, {-174, 140}},
    {{480, -115}, {156, 140}},
    {{-480, -655}, {-174, -310}},
    {{480, -655}, {156, -310}},
}};

void show(Ref<Node> holder, bool shown) {
    if (holder) {
        holder->setActive(shown);
    }
}

// Tells whether the camera may stay with a player. A player who is still choosing a character
// fails this test, because disappearedArcade stays set until StartGame.
bool isLive(const Agent& agent) {
    return !agent.dead() && !agent.ghost && !agent.disappearedArcade && !agent.finishedLevel;
}

// Without `quickly`, fastLerpTime keeps whatever value it had.
void follow(Ref<Agent> target, bool quickly) {
    gc->cameraScript->playerAgent = target;
    if (quickly) {
        gc->cameraScript->fastLerpTime = kQuickGlide;
    }
}

}  // namespace

// Places the panel and puts it in its first state. Without a MainGUI above it, or without an agent
// there, it stops early, and onUpdate then does nothing either.
void ArcadeGUI::RealStart() {
    TakeTexts();
    const Ref<MainGUI> hud = node()->getInParent<MainGUI>();
    agent = hud ? hud->agent : Ref<Agent>();
    if (!agent) {
        return;
    }
    // isPlayer counts from 1 and must be 1 to 4 here, as it picks the entry in a table of four.
    const PanelPlace& place = kPanelPlaces[agent->isPlayer - 1];
    node()->setLocalPosition({place.panel, node()->localPosition().z});
    if (pressStartHolder) {
        if (const Ref<Node> text = pressStartHolder->find("PressStartText")) {
            text->setLocalPosition({place.pressStartText, text->localPosition().z});
        }
    }
    CloseCharacterSelect();
    CloseContinue();
    OpenPressStart();
    // On the attract level nobody is in play, so the seat is emptied at once. Elsewhere the
    // decision needs session data and has to wait for the level.
    if (gc->levelType == "Attract") {
        RemovePlayer();
    } else {
        start(WaitForLoadComplete(), "WaitForLoadComplete");
    }
}

// Decides the seat from two records. fourPlayerStarted is the number of the player who pressed
// start on the attract level, or 0, and fourPlayerActive tells who was in play. If player 3
// pressed start with nobody active, panel 3 opens the character choice, while panel 1 fails both
// of its first tests and is taken out.
Routine ArcadeGUI::WaitForLoadComplete() {
    while (!gc->loadComplete) {
        co_await nextFrame();
    }
    const int number = agent->isPlayer;
    SessionData& session = *gc->sessionData;
    SessionDataBig& big = *gc->sessionDataBig;
    if (!gc->arcadeMode) {
        // A four-player game started for three: the fourth seat leaves before anyone sees it.
        if (big.threePlayer && number == 4) {
            RemovePlayer();
            agent->mainGUI->HideToolbarAndOtherInfo();
        }
        co_return;
    }
    if (number == 1) {
        const bool nobodyActive = std::ranges::none_of(session.fourPlayerActive, [](bool active) { return active; });
        // With nobody active and no start recorded, player 1 is the one who gets to choose.
        if ((nobodyActive && big.fourPlayerStarted == 0) || big.fourPlayerStarted == 1) {
            // RemovePlayer has to come first: it takes the agent off playerAgentList, and
            // OpenCharacterSelect puts it back through AddPlayer. In the opposite order the
            // choosing player would be missing from the list.
            RemovePlayer();
            ClosePressStart();
            OpenCharacterSelect();
        } else if (session.fourPlayerActive[0]) {
            ClosePressStart();
            StartGame();
        } else {
            RemovePlayer();
            agent->mainGUI->HideToolbarAndOtherInfo();
        }
    } else if (big.fourPlayerStarted == number) {
        RemovePlayer();
        ClosePressStart();
        OpenCharacterSelect();
        agent->mainGUI->HideToolbarAndOtherInfo();
    } else if (session.fourPlayerActive[number - 1]) {
        ClosePressStart();
        StartGame();
    } else {
        RemovePlayer();
        agent->mainGUI->HideToolbarAndOtherInfo();
    }
    if (const Ref<Agent> other = CanGiveCamera(true)) {
        follow(other, false);
    }
    // The number is cleared a frame later, so that other panels resuming in the same frame can
    // still compare themselves with it.
    co_await nextFrame();
    big.fourPlayerStarted = 0;
}

// The state is set even outside arcade mode, where the prompt stays hidden. CanJoinGame refuses
// there, so nothing follows from it.
void ArcadeGUI::OpenPressStart() {
    logInfo("OPEN PRESS START");
    show(pressStartHolder, gc->arcadeMode);
    gameState = "PressStart";
}

void ArcadeGUI::ClosePressStart() {
    show(pressStartHolder, false);
}

void ArcadeGUI::OpenContinue() {
    logInfo("OPEN CONTINUE");
    show(continueHolder, true);
    countdownTime = kContinueSeconds;
    countdownTimeSeconds = "10";
    // Shown at once, as the count stands still while nobody can join.
    if (continueCountText) {
        continueCountText->text = countdownTimeSeconds;
    }
    gameState = "Continue";
}

void ArcadeGUI::CloseContinue() {
    show(continueHolder, false);
}

// From here the player counts as present in playerAgentList, which keeps a demo game from
// returning to the attract level during the choice.
void ArcadeGUI::OpenCharacterSelect() {
    show(characterSelectHolder, true);
    countdownTime = 0;
    gameState = "CharacterSelect";
    AddPlayer();
    agent->mainGUI->ShowScrollingMenuPersonal("CharacterSelect", {});
}

void ArcadeGUI::AddPlayer() {
    agent->inactivePlayer = false;
    // OpenContinue leaves the agent on the list, so a player who continues may already be there
    // and must not be added twice.
    if (!gc->playerAgentList.contains(agent)) {
        gc->playerAgentList.add(agent);
    }
}

// Empties the seat for good: session data, levels and saved traits go, so a later join starts
// afresh. gameState is left alone, and callers set it themselves.
void ArcadeGUI::RemovePlayer() {
    const int number = agent->isPlayer;
    SessionData& session = *gc->sessionData;
    session.ClearDataIndividual(number);
    agent->skillPoints->levelsGained = 0;
    session.levelsGained[number] = 0;
    savedTraits.clear();
    agent->inactivePlayer = true;
    agent->disappearedArcade = true;
    session.fourPlayerActive[number - 1] = false;
    agent->SetInvisible(true);
    agent->statusEffects->Disappear({.noDead = true});
    // Nobody need keep clear of a seat that is out of the game.
    if (gc->serverPlayer && agent->danger) {
        agent->danger->DestroyLate();
    }
    agent->setDead(true);
    gc->playerAgentList.remove(agent);
    // disappearedArcade is already set, so if the camera was following this agent, it no longer
    // counts as in play and another player can take over.
    if (const Ref<Agent> other = CanGiveCamera(true)) {
        follow(other, true);
    }
    logInfo("REMOVE PLAYER");
}

void ArcadeGUI::TimedOut() {
    gc->spawnerMain->SpawnParticleEffect("Spawn", agent->node()->position());
    gc->audioHandler->Play(agent, "Spawn");
    agent->mainGUI->HideEverything();
    CloseCharacterSelect();
    agent->mainGUI->HideToolbarAndOtherInfo();
    CloseContinue();
    OpenPressStart();
    // The panel is already back at "PressStart" and stays there, since RemovePlayer does not touch
    // the state.
    RemovePlayer();
}

void ArcadeGUI::EndGame() {
    logInfo("END GAME");
    if (agent->suicided) {
        // The run is being given up: everyone sees the end, and nobody is offered a continue.
        for (const Ref<Agent> player : List(gc->playerAgentList)) {
            const Ref<QuestNotification> notification = gc->mainGUI->questNotification;
            notification->start(notification->Dead(), "Dead");
            player->stopTime = true;
            player->fakeDead = false;
        }
        agent->disappearedArcade = true;
    } else {
        // Only traits marked addedInGame are kept; those that came with the character go with it.
        // They must be collected now, because a continue strips the body of all its traits.
        for (const Shared<Trait>& trait : agent->statusEffects->TraitList) {
            if (trait->addedInGame) {
                savedTraits.add(trait);
            }
        }
        agent->disappearedArcade = true;
        // If a new level loads before the player continues, WaitForLoadComplete finds the seat
        // inactive and takes the player out.
        gc->sessionData->fourPlayerActive[agent->isPlayer - 1] = false;
        agent->mainGUI->HideToolbarAndOtherInfo();
        OpenContinue();
    }
    // The agent's own disappearedArcade is set by now, so it is passed over. The camera goes to
    // the first player in list order who is still in play.
    for (const Ref<Agent> player : gc->playerAgentList) {
        if (player && isLive(*player)) {
            follow(player, false);
            break;
        }
    }
    if (const Ref<Agent> other = CanGiveCamera(true)) {
        follow(other, true);
    }
}

}  // namespace gorvanth
