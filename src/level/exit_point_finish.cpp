// A finished player: the stats screen at once, or a wait for the others, by how the game is played.
#include "agents/agent.h"
#include "agents/ai/danger.h"
#include "audio/audio_handler.h"
#include "camera/camera_script.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "engine/physics/collider.h"
#include "hud/main_gui.h"
#include "level/exit_point.h"
#include "level/load_level.h"
#include "level/spawner_main.h"
#include "menus/screens/ending.h"
#include "menus/screens/stats_screen.h"
#include "net/object_mult.h"
#include "net/room_server.h"
#include "progression/unlocks.h"
#include "tutorial/arcade_gui.h"

namespace gorvanth {

namespace {

// In seconds. It separates finishedLevelImmediate from finishedLevel in the camera routines, and
// also holds back the restart after the tutorial.
constexpr float kCameraHandOverDelay = 1.0f;
constexpr float kFinishPollInterval = 0.1f;

bool noEnding() {
    return gc->ending->endingState == 0;
}

// A player on the way somewhere counts as present even when the death or ghost flags say
// otherwise, so the checks below test this separately.
bool inTransit(Ref<Agent> agent) {
    return agent->teleporting || agent->fellInHole();
}

/// Not out of the floor yet: alive, or only on the way somewhere.
bool stillPlaying(Ref<Agent> agent) {
    return (!agent->dead() && !agent->ghost) || inTransit(agent) || agent->KnockedOut();
}

// Sets both flags at once, for the paths that go straight on; the camera routines set them a delay
// apart.
void markFinished(Ref<Agent> agent) {
    agent->finishedLevel = true;
    agent->finishedLevelImmediate = true;
    gc->finishedLevelPlayer = agent;
}

// Started on the GUI rather than on the exit point, whose RevertAllVars stops the exit's own
// routines.
void showStatsScreen(Ref<MainGUI> gui) {
    gui->start(gui->ShowStatsScreenDelayed(), "ShowStatsScreenDelayed");
}

/// A player who is out of play but still on the floor vanishes at the exit with the others.
void vanishAtExit(Ref<Agent> agent, Vec3 exit, bool moveHere, bool showIndicator) {
    // Read before the move below, so that the effect appears where the player was; its z is also
    // kept, and only x and y come from the exit.
    const Vec3 from = agent->node()->position();
    gc->spawnerMain->SpawnParticleEffect("Spawn", from);
    gc->audioHandler->Play(agent, "Spawn");
    if (showIndicator) {
        gc->spawnerMain->SpawnStateIndicator(agent, "NoAnim");
    }
    if (moveHere) {
        agent->node()->setPosition({exit.x, exit.y, from.z});
    }
    agent->agentCollider->setEnabled(false);
    agent->statusEffects->Disappear();
    // Either the indicator or this call is used, never both: co-op passes false and comes here,
    // the four-player wait passes true.
    if (!showIndicator) {
        agent->objectMult->Disappear();
    }
    if (gc->serverPlayer && agent->danger) {
        agent->danger->DestroyLate();
    }
    agent->stopTime = true;
}

// The first of the two to leave gets the camera routine, because the partner is still playing.
// When the second leaves, the partner's finishedLevel is set, so both stats screens open. A
// partner who is a ghost doesn't hold the first one up and is made to vanish instead.
void finishCoop(ExitPoint& exit, Ref<Agent> agent) {
    Ref<Agent> partner;
    if (agent->isPlayer == 1) {
        partner = gc->playerAgent2;
    } else if (agent->isPlayer == 2) {
        partner = gc->playerAgent;
    } else {
        // Without a partner the tests below would dereference an empty reference.
        return;
    }
    if ((stillPlaying(partner) && noEnding() && !partner->finishedLevel) || partner->suicided) {
        exit.start(exit.SwitchCamera(agent), "SwitchCamera");
        return;
    }
    markFinished(agent);
    if (partner->ghost && noEnding()) {
        vanishAtExit(partner, exit.node()->position(), true, false);
    }
    showStatsScreen(agent->mainGUI);
    showStatsScreen(partner->mainGUI);
}

}  // namespace

// Called last by TryToExit, when the player is already hidden and its collider is off. The mode
// tests run in order: co-op and four-player come before the single-player test and so take
// precedence over it.
void ExitPoint::FinishLevel(Ref<Agent> myAgent) {
    if (gc->coopMode) {
        finishCoop(*this, myAgent);
    } else if (gc->fourPlayerMode) {
        start(SwitchCameraFourPlayer(myAgent), "SwitchCameraFourPlayer");
        // The routine raises this flag itself while it polls, so later leavers start only their
        // own camera change and share the one poll.
        if (!waitingForEveryoneFourPlayer) {
            start(FourPlayerWaitForEveryoneToFinishLevel(), "FourPlayerWaitForEveryoneToFinishLevel");
        }
    } else if (!gc->multiplayerMode) {
        markFinished(myAgent);
        if (gc->levelType == "Tutorial") {
            start(ExitTutorialDelayed(), "ExitTutorialDelayed");
        } else {
            showStatsScreen(myAgent->mainGUI);
        }
    } else {
        myAgent->objectMult->FinishLevel();
        if (!checkAllAgentsHaveLeft(myAgent)) {
            start(SwitchCamera(myAgent), "SwitchCamera");
        }
    }
}

// Skips the asking player, whose own finishedLevel may not be set yet, and so returns true when
// nobody else is in the list.
bool ExitPoint::checkAllAgentsHaveLeft(Ref<Agent> myAgent) {
    for (const Ref<Agent> other : gc->playerAgentList) {
        if (other == myAgent) {
            continue;
        }
        // A room server's own player hides out of play: it never leaves, and nobody waits for it or watches it.
        const bool gone = (other->dead() && !other->resurrect) || other->ghost || other->finishedLevel ||
                          RoomServer::IsServerPlayer(*other);
        // Transit outweighs the rest: a dead player who is still falling into a hole makes the
        // answer false.
        if (!gone || inTransit(other)) {
            return false;
        }
    }
    return true;
}

// Others who test finishedLevel see this player as unfinished until the delay is over;
// finishedLevelImmediate tells at once.
Routine ExitPoint::SwitchCamera(Ref<Agent> myAgent) {
    myAgent->finishedLevelImmediate = true;
    co_await seconds(kCameraHandOverDelay);
    myAgent->finishedLevel = true;
    gc->finishedLevelPlayer = myAgent;
    if (gc->multiplayerMode) {
        SwitchCameraMult(myAgent);
        co_return;
    }
    for (const Ref<Agent> other : gc->playerAgentList) {
        if (other != myAgent) {
            gc->cameraScript->playerAgent = other;
            break;
        }
    }
}

void ExitPoint::SwitchCameraMult(Ref<Agent> myAgent) {
    // Asked again because others may have left during the delay since FinishLevel asked.
    if (checkAllAgentsHaveLeft(myAgent)) {
        gc->cameraScript->playerAgent = gc->playerAgent;
    } else {
        Ref<Agent> followed;
        for (const Ref<Agent> other : gc->playerAgentList) {
            if (!other->finishedLevel && !(other->dead() && !other->resurrect) && !other->ghost &&
                !RoomServer::IsServerPlayer(*other)) {
                followed = other;
                break;
            }
        }
        // This can be empty although not everyone has left: a ghost in transit fails the check
        // above, yet is passed over by the search. The camera then returns to the local game's
        // playerAgent.
        if (followed) {
            gc->cameraScript->playerAgent = followed;
            myAgent->objectMult->SwitchCameraAtExit();
        } else {
            gc->cameraScript->playerAgent = gc->playerAgent;
        }
    }
    // Has to follow the choice above, since it sends the colour of the player whom the camera now
    // follows.
    if (!gc->serverPlayer) {
        myAgent->objectMult->CmdSwitchCameraForNetworkVisibility(gc->cameraScript->playerAgent->playerColor());
    }
}

Routine ExitPoint::SwitchCameraFourPlayer(Ref<Agent> myAgent) {
    myAgent->finishedLevelImmediate = true;
    co_await seconds(kCameraHandOverDelay);
    myAgent->finishedLevel = true;
    // An empty answer leaves the camera where it is.
    if (const Ref<Agent> next = myAgent->mainGUI->arcadeGUIScript->CanGiveCamera()) {
        gc->cameraScript->playerAgent = next;
    }
}

Routine ExitPoint::FourPlayerWaitForEveryoneToFinishLevel() {
    // With an ending under way nobody is waited for, and everyone is marked finished straight
    // away.
    if (noEnding()) {
        waitingForEveryoneFourPlayer = true;
        while (true) {
            bool everyoneFinished = true;
            bool atLeastOneFinished = false;
            for (const Ref<Agent> player : gc->playerAgentList) {
                if (player->finishedLevel) {
                    atLeastOneFinished = true;
                }
                // In arcade mode a dead player still counts as in play unless inactive, so the
                // floor waits for them; otherwise death without a pending resurrection, or being a
                // ghost, takes a player out.
                const bool inPlay = gc->arcadeMode ? !player->inactivePlayer
                                                   : (!player->dead() || player->resurrect) && !player->ghost &&
                                                         !player->inactivePlayer;
                if (inPlay || inTransit(player) || player->KnockedOut()) {
                    if (!player->finishedLevel || player->suicided) {
                        everyoneFinished = false;
                    }
                } else if (player->suicided) {
                    everyoneFinished = false;
                }
            }
            co_await seconds(kFinishPollInterval);
            // The second condition matters when nobody is in play: with four ghosts
            // everyoneFinished stays true, but no one has reached the exit, so the poll goes on.
            // The result was gathered before the pause, so even a finished floor waits one
            // interval.
            if (everyoneFinished && atLeastOneFinished) {
                break;
            }
        }
    }
    const Vec3 exit = node()->position();
    for (const Ref<Agent> player : gc->playerAgentList) {
        // Covers those who never reached the exit as well, dead and inactive players included.
        player->finishedLevel = true;
        player->finishedLevelImmediate = true;
        if ((player->ghost || player->KnockedOut()) && noEnding()) {
            // Only a local player is moved to the exit; the others vanish where they are.
            vanishAtExit(player, exit, player->localPlayer, true);
        }
    }
    if (gc->arcadeMode) {
        gc->mainGUI->statsScreenScript->NextStep();
        co_return;
    }
    // Player numbers start at 1, so a three-player game opens the screens of 1, 2 and 3.
    const int players = gc->sessionDataBig->threePlayer ? 3 : kMaxPlayers;
    for (int number = 1; number <= players; ++number) {
        showStatsScreen(gc->mainGUIOf(number));
    }
}

Routine ExitPoint::ExitTutorialDelayed() {
    co_await seconds(kCameraHandOverDelay);
    SessionDataBig& session = *gc->sessionDataBig;
    session.justFinishedTutorial = true;
    // Unlock data is saved only the first time the tutorial is finished, while
    // justFinishedTutorial is set on every completion. Both are set before the restart.
    if (!session.finishedTutorial) {
        session.finishedTutorial = true;
        gc->unlocks->SaveUnlockData(true);
    }
    gc->loadLevel->RestartGame(0);
}

}  // namespace gorvanth
