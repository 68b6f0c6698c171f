// Who may leave a floor, and what leaving does to a player and those who follow it.
#include "agents/agent.h"
#include "agents/ai/danger.h"
#include "agents/interactions/agent_interactions.h"
#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "engine/physics/collider.h"
#include "hud/main_gui.h"
#include "hud/widgets/minimap.h"
#include "items/inv_database.h"
#include "level/elevator.h"
#include "level/exit_point.h"
#include "level/spawner_main.h"
#include "menus/menu_gui.h"
#include "menus/screens/ending.h"
#include "menus/screens/stats_screen.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "progression/unlocks.h"
#include "quests/quests.h"
#include "world/tiles/event_trigger_floor.h"

namespace gorvanth {

namespace {

/// How far a bodyguarded client may stand from the player who leaves, in world units.
constexpr float kBodyguardReach = 5.0f;

bool isBodyguardedClientOf(Ref<Agent> candidate, Ref<Agent> employer) {
    return candidate->employer == employer && candidate->oma->bodyGuarded();
}

/// A run is won: the bodyguards, the mayor and the election decide a few of the unlocks.
bool wonWithoutViolence() {
    const bool electionStillOpen = gc->objectRealList.any([](Ref<ObjectReal> object) {
        const Ref<EventTriggerFloor> trigger = object.as<EventTriggerFloor>();
        return trigger && trigger->triggerType() == "MayorElectionResultsPosition" && !trigger->triggerBool();
    });
    const bool mayorStands = gc->agentList.any(
        [](Ref<Agent> agent) { return agent && agent->isMayor && !agent->dead() && !agent->zombified; });
    return electionStillOpen && mayorStands && !gc->ending->badEnding;
}

/// The arcade mode's run ends at the exit of its last floor.
void endArcadeRun() {
    gc->menuGUI->endedGame = true;
    gc->menuGUI->runOver = true;
    for (const Ref<Agent> player : gc->playerAgentList) {
        if (player->localPlayer) {
            player->mainGUI->statsScreenScript->DoStatsScreenUnlocks(player->isPlayer);
        }
    }
    gc->exitPoint->DoExitUnlocks();
    gc->playerAgent->Suicide();
}

/// Ends what a player brings about on this floor only: a possession, a mech, minds under control, a box.
void dropLevelBoundState(Ref<Agent> agent) {
    if (agent->possessing) {
        if (gc->serverPlayer) {
            agent->statusEffects->DepossessStart(agent->inventory->FindItem("Depossessor"), false);
            agent->objectMult->SpecialAbility("Depossess", {});
        } else {
            agent->objectMult->SpecialAbility("DepossessStart", {});
        }
    }
    if (agent->agentName() == "MechFilled") {
        if (gc->serverPlayer) {
            agent->statusEffects->MechTransformBackStart(false);
            agent->objectMult->SpecialAbility("MechTransformBack", {});
        } else {
            agent->objectMult->SpecialAbility("MechTransformBackStartExit", {});
        }
    } else if (agent->agentName() == "MechPilot") {
        agent->objectMult->MechDisappear();
    }
    agent->relationships->StopAgentsUnderMindControl();
    agent->mainGUI->HideEverything();
    agent->statusEffects->RechargeSpecialAbilityImmediate();
    agent->statusEffects->RemoveAllStatusEffectsNotBetweenLevels();
    agent->statusEffects->ExitBox(false);
}

}  // namespace

/// Only a custom level without missions is open from the start. The home base has no missions either, and its start
/// elevator holds an exit point, which Sandbox and cheat mode open as they open every floor's.
bool ExitPoint::DetermineIfCanExit() {
    return gc->quests->floorComplete || gc->debugMode || gc->debugControls || gc->challenges->contains("Sandbox") ||
           gc->oneTimeVersion || (gc->customLevel && gc->quests->numQuests == 0);
}

bool ExitPoint::DetermineIfCanBodyguardExit(Ref<Agent> myAgent) {
    if (!myAgent->statusEffects->hasTrait("Bodyguard")) {
        return true;
    }
    for (const Ref<Agent> client : gc->agentList) {
        if (client && isBodyguardedClientOf(client, myAgent)) {
            const float distance = (client->curPosition - myAgent->curPosition).length();
            if (distance > kBodyguardReach || client->dead()) {
                return false;
            }
        }
    }
    return true;
}

void ExitPoint::TryToExit(Ref<Agent> myAgent) {
    if (myAgent->isPlayer < 1 || myAgent->dead()) {
        return;
    }
    if (!DetermineIfCanBodyguardExit(myAgent)) {
        myAgent->SayDialogue("ElevatorWontGoUpBodyguard");
        return;
    }
    if (!DetermineIfCanExit()) {
        myAgent->SayDialogue("ElevatorWontGoUp");
        return;
    }
    // The home base is no floor to end, sum up and reward: a run begins at the character select, which hands out the
    // characters' gear, so walking into its open elevator leads there as the elevator's button does.
    if (gc->levelType == "HomeBase") {
        node()->parent()->get<Elevator>()->TakeToCharacterSelect(myAgent);
        return;
    }
    if (gc->arcadeMode && gc->sessionDataBig->curLevel == kArcadeLastFloor && !gc->menuGUI->endedGame) {
        if (gc->multiplayerMode && !gc->serverPlayer) {
            myAgent->objectMult->CmdRunOver();
        } else {
            endArcadeRun();
        }
        return;
    }
    if (gc->menuGUI->endedGame) {
        return;
    }
    myAgent->finishedLevelImmediate = true;
    dropLevelBoundState(myAgent);

    const Vec3 from = myAgent->node()->position();
    gc->spawnerMain->SpawnParticleEffect("Spawn", from);
    gc->audioHandler->Play(myAgent, "SpawnOnClients");
    if (!gc->multiplayerMode) {
        gc->minimap->SetPlayerMarkerInactiveLocal(myAgent->isPlayer);
        gc->minimapBig->SetPlayerMarkerInactiveLocal(myAgent->isPlayer);
    }
    const Vec3 exit = node()->position();
    myAgent->node()->setPosition({exit.x, exit.y, from.z});
    myAgent->agentCollider->setEnabled(false);
    myAgent->statusEffects->Disappear();
    myAgent->objectMult->DisappearEndOfLevel();
    if (gc->serverPlayer && myAgent->danger) {
        myAgent->danger->DestroyLate();
    }
    myAgent->inventory->RechargeItemsFully();
    myAgent->fakeDead = true;
    myAgent->stopTime = true;
    if (gc->serverPlayer) {
        EmployeesExit(myAgent);
    }
    FinishLevel(myAgent);
}

void ExitPoint::EmployeesExit(Ref<Agent> myAgent) {
    for (const Ref<Agent> follower : gc->agentList) {
        if (!follower || follower == myAgent || follower->employer != myAgent) {
            continue;
        }
        if (myAgent->isPlayer == 0) {
            follower->agentInteractions->LetGo(follower, myAgent);
        } else if (follower->canGoBetweenLevels || myAgent->statusEffects->hasTrait("AgentsFollowToNextLevel")) {
            follower->wantsToExit = true;
        } else {
            follower->SayDialogue("CantCome");
            follower->agentInteractions->LetGo(follower, myAgent);
        }
    }
}

void ExitPoint::DoExitUnlocks() {
    const Ref<Unlocks> unlocks = gc->unlocks;
    unlocks->DoUnlock("CompleteLevel6", "Extra");
    unlocks->DoUnlock("Endless", "Challenge");
    if (gc->challenges->contains("TimeLimit")) {
        unlocks->DoUnlock("TimeLimit2", "Challenge");
    }
    if (gc->challenges->contains("NoMelee")) {
        unlocks->DoUnlock("RocketLaunchers", "Challenge");
    }
    if (gc->playerAgentList.any([](Ref<Agent> player) { return player && player->agentName() == "Gorilla"; })) {
        unlocks->DoUnlock("GorillaTown", "Challenge");
    }
    if (wonWithoutViolence()) {
        unlocks->DoUnlock("NonViolentWin", "Extra");
    }
    SessionDataBig& session = *gc->sessionDataBig;
    session.totalWins++;
    unlocks->SetPlayerStat("Wins", session.totalWins);
    session.totalGamesPlayed++;
    unlocks->SetPlayerStat("GamesPlayed", session.totalGamesPlayed);
}

}  // namespace gorvanth
