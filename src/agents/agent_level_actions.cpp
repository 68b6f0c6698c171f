// Agent actions that act on the whole level: a player's suicide, setting off the nearest alarm, and the mayor's
// election counts.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "effects/status_effects.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_notification.h"
#include "level/level_feelings.h"
#include "level/spawner_main.h"
#include "menus/menu_gui.h"
#include "net/object_mult_agent.h"
#include "world/objects/machines/alarm_button.h"

namespace gorvanth {
namespace {

// Suicide is the entry point: it checks whether the first player may die now, and either clears
// the level-end flags and kills, or leaves a routine waiting to call it again. The suicided flag,
// set by clearLevelEnd, keeps a player from dying twice, so the check has to come before the
// clearing. In multiplayer only the host decides, telling the other players by message and
// handling its own through SuicideMult. The lockdown and election methods stand apart from this
// path.
constexpr float kShakeTime = 0.5F;
constexpr float kShakeStrength = 40;
constexpr float kSuicideNoise = 3;

// Also false while the GUI is absent, so callers that use the notification check its pointers
// again.
bool gameIsOver() {
    return gc->mainGUI && gc->mainGUI->questNotification && gc->mainGUI->questNotification->gameIsOver;
}

bool maySuicide(const Agent& player) {
    // Finishing the level overrides being dead or teleporting, but nothing overrides an earlier
    // suicide.
    return ((!player.dead() && !player.teleporting) || player.finishedLevelImmediate) && !player.suicided;
}

void clearLevelEnd(Agent& player) {
    player.finishedLevel = false;
    player.finishedLevelImmediate = false;
    player.fakeDead = false;
    gc->finishedLevel = false;
    player.suicided = true;
}

/// Steps 3 to 5 of a suicide: the death itself, the shake, and the noise where it was asked for.
void dieBySuicide(Agent& player, Agent& asking) {
    // A ghost keeps the cause of death it already has.
    if (!player.ghost) {
        const bool bombs = gc->levelFeelingsScript && gc->levelFeelingsScript->giantBombsExploded;
        player.deathMethod = bombs ? "GiantBomb" : "Suicide";
        player.deathKiller = "Self";
    }
    // Ends at -1 whatever the health was: 40 gives a change of -41.
    player.statusEffects->ChangeHealth(-1 - player.health);
    gc->ScreenShake(kShakeTime, kShakeStrength, player.tr->position().xy(), Ref<Agent>(&player));
    gc->spawnerMain->SpawnNoise(asking.tr->position(), kSuicideNoise, {}, "",
                                {.searchAgentSource = Ref<Agent>(&asking)});
}

// Called before dieBySuicide, so the effect is gone when the fatal health change arrives.
void removeInvincibility(Agent& player) {
    player.statusEffects->RemoveStatusEffect("Invincible", {.showText = false});
}

void suicideLater(Agent& player) {
    // The routine sets suiciding itself, which keeps repeated requests from starting a second one.
    if (!player.suiciding) {
        player.start(player.SuicideWhenPossible(), "SuicideWhenPossible");
    }
}

}  // namespace

void Agent::Suicide() {
    const Ref<Agent> first = gc->playerAgent;
    if (!first) {
        return;
    }
    if (!gc->multiplayerMode) {
        if (maySuicide(*first)) {
            clearLevelEnd(*first);
            removeInvincibility(*first);
            dieBySuicide(*first, *this);
        } else {
            suicideLater(*first);
        }
        if (!gc->localCoop()) {
            return;
        }
        for (const Ref<Agent>& player : gc->playerAgentList) {
            logInfo("Suicide Coop: {} - {} - {} - {} - {}", player->debugName(), player->dead(),
                    player->finishedLevelImmediate, player->suicided, player->isPlayer);
            // The exact opposite of maySuicide. The first player was dealt with above, which is
            // why player 1 is neither delayed nor killed again in this loop.
            if (((player->dead() || player->teleporting) && !player->finishedLevelImmediate) || player->suicided) {
                if (player->isPlayer != 1) {
                    suicideLater(*player);
                }
                continue;
            }
            clearLevelEnd(*player);
            if (player->isPlayer != 1) {
                removeInvincibility(*player);
                dieBySuicide(*player, *player);
            }
        }
        return;
    }
    if (!gc->serverPlayer) {
        return;
    }
    if (maySuicide(*first)) {
        first->objectMult->SendChatAnnouncement("Suicided", "", "", 0);
        // The host's copies get the same flags as a local suicide, but the death itself is left to
        // each player's own machine through the message.
        for (const Ref<Agent>& player : gc->playerAgentList) {
            if (player == first) {
                continue;
            }
            player->objectMult->RpcSuicide(gc->menuGUI && gc->menuGUI->demoOver);
            player->finishedLevel = false;
            player->finishedLevelImmediate = false;
            player->finishedLevelImmediateMult = false;
            player->fakeDead = false;
            player->suicided = true;
        }
        SuicideMult();
    } else if (first->teleporting) {
        suicideLater(*first);
    }
}

void Agent::SuicideMult() {
    const Ref<Agent> first = gc->playerAgent;
    if (first->suicided) {
        suicideLater(*first);
        return;
    }
    clearLevelEnd(*first);
    first->finishedLevelImmediateMult = false;
    removeInvincibility(*first);
    // Cleared before the death, so no pending resurrection is on record when the health drops.
    first->resurrect = false;
    dieBySuicide(*first, *this);
    if (gc->serverPlayer) {
        first->objectMult->AllDead(true);
    }
    start(QuestNotificationFailSafe(), "QuestNotificationFailSafe");
}

Routine Agent::SuicideWhenPossible() {
    suiciding = true;
    // Waits until the player is alive and no ghost, then goes through the full check in Suicide
    // again, unless the game ended meanwhile.
    while (dead() || ghost) {
        co_await nextFrame();
    }
    if (!gameIsOver()) {
        Suicide();
    }
}

Routine Agent::QuestNotificationFailSafe() {
    // Gives the normal ending three seconds to show; only if the game is still not over is the
    // death notice started by hand.
    co_await seconds(3);
    if (!gameIsOver() && gc->mainGUI && gc->mainGUI->questNotification) {
        gc->mainGUI->questNotification->start(gc->mainGUI->questNotification->Dead(), "Dead");
    }
}

// Picks the closest button that allows a lockdown; at equal distance the earlier one in the list
// wins. With none found nothing happens.
void Agent::CauseLockdown() {
    Ref<AlarmButton> nearest;
    float best = 99999;
    for (const Ref<ObjectReal>& object : gc->objectRealListWithDestroyed) {
        const Ref<AlarmButton> button = object->get<AlarmButton>();
        if (!button || object->objectName() != "AlarmButton" || button->noLockdown) {
            continue;
        }
        const float away = distance(object->tr->position().xy(), tr->position().xy());
        if (away < best) {
            best = away;
            nearest = button;
        }
    }
    if (nearest) {
        nearest->DoLockdown(false);
    }
}

// Marks on this agent that the given player changed its election points. Multiplayer uses one
// flag, as each machine has one player, while a shared machine needs a separate flag for each of
// players 1 to 4.
void Agent::SetChangeElectionPoints(Ref<Agent> myPlayer) {
    if (gc->serverPlayer && !myPlayer->localPlayer) {
        myPlayer->objectMult->RpcChangeElectionPoints(objectNetID);
    }
    if (gc->multiplayerMode) {
        changeElectionPoints = true;
        return;
    }
    switch (myPlayer->isPlayer) {
        case 1:
            changeElectionPoints = true;
            break;
        case 2:
            changeElectionPoints2 = true;
            break;
        case 3:
            changeElectionPoints3 = true;
            break;
        case 4:
            changeElectionPoints4 = true;
            break;
        default:
            break;
    }
}

void Agent::ChangeMainElectionScore(int numPoints) {
    // The host tells the owning machine and still adds the points to its own copy below, so both
    // totals move together.
    if (gc->serverPlayer && !localPlayer) {
        objectMult->RpcChangeMainElectionScore(numPoints);
    }
    // The score is indexed by player number, so player 2 with 5 points adds 5 to entry 2.
    gc->sessionData->electionScore[isPlayer] += numPoints;
}

}  // namespace gorvanth
