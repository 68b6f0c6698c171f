// Whether a player's death ends the run, lets it follow a partner out of the level, or changes nothing yet.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "effects/death_steps.h"
#include "effects/status_effects.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_notification.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "menus/menu_gui.h"
#include "net/object_mult.h"

namespace gorvanth {
namespace {

// Decides what follows when a player dies. endRunForPlayers wraps the effects and their agent in a
// RunEnd and calls runEnd, which picks a branch by game mode. A solo death goes straight to the
// death notification, while coop and four-player games first ask allDown whether the whole group
// is out, then let endOrFollow finish the run or send this agent out after a partner. In a shared
// game the dead player's inventory is emptied last, whatever that decision was; a knocked-out or
// resurrecting player keeps it.
constexpr float kRunOverShakeTime = 0.5F;
constexpr float kRunOverShakeStrength = 40;

bool isPlayer(const Agent& agent) {
    return agent.isPlayer >= 1;
}

bool sharedGame() {
    return gc->coopMode || gc->fourPlayerMode || gc->multiplayerMode;
}

// Lives for one call of runEnd. agent and self name the same agent: the reference serves member
// access, the handle serves calls that take a Ref, such as describe and CantDrop.
struct RunEnd {
    StatusEffects& effects;
    Agent& agent;
    Ref<Agent> self;

    bool resurrecting() const { return agent.resurrect; }

    void startDeathNotification() {
        // Without a notification object this does nothing, and callers still go on to set their
        // stopTime flags.
        if (const Ref<QuestNotification> notification = gc->questNotification) {
            notification->start(notification->Dead(), "Dead");
        }
    }

    /// Every player of the run is down: ghosts burst and the run is over; or a partner already left, and this one
    /// follows it out.
    void endOrFollow(const List<Ref<Agent>>& players, const std::function<bool(const Agent&)>& alive) {
        // The flags are gathered over the whole list before anything is decided, because one
        // player can outweigh the rest: a single suicide ends the run even if a partner has
        // already left the level.
        bool suicide = false;
        bool someoneLeft = false;
        bool someoneKnockedOut = false;
        bool someoneAlive = false;
        for (int i = 0; i < players.size(); i++) {
            const Agent& player = *players[i];
            suicide = suicide || player.suicided;
            someoneLeft = someoneLeft || player.finishedLevelImmediate;
            someoneKnockedOut = someoneKnockedOut || player.KnockedOut();
            someoneAlive = someoneAlive || alive(player);
        }
        // Two dead players, neither gone nor knocked out, end the run here. If one of them has
        // finishedLevelImmediate set and nobody is knocked out, the branch below runs instead.
        // With someone knocked out, or someone alive and nobody gone, neither branch runs and the
        // level goes on.
        if (suicide || (!someoneLeft && !someoneKnockedOut && !someoneAlive)) {
            if (gc->coopMode) {
                logInfo("Coop Dead Check 4: {}", describe(self));
            }
            for (int i = 0; i < players.size(); i++) {
                const Ref<Agent> player = players[i];
                // A ghost that gave up is left out of the bursting and the screen shake, but it
                // still gets the flags set in the loop further down.
                if (player->ghost && !player->suicided) {
                    player->statusEffects->GhostGib();
                    gc->ScreenShake(kRunOverShakeTime, kRunOverShakeStrength, player->tr->position().xy(), player);
                }
            }
            startDeathNotification();
            for (int i = 0; i < players.size(); i++) {
                players[i]->stopTime = true;
                players[i]->fakeDead = false;
            }
        } else if (someoneLeft && !someoneKnockedOut) {
            // The finish flags and the wait go to this agent alone, while the stats screen is
            // started for each listed player that has a GUI.
            agent.finishedLevel = true;
            agent.finishedLevelImmediate = true;
            agent.stopTime = true;
            effects.start(effects.EndLevelDeadWait(), "EndLevelDeadWait");
            for (int i = 0; i < players.size(); i++) {
                if (const Ref<MainGUI> mainGUI = players[i]->mainGUI) {
                    mainGUI->start(mainGUI->ShowStatsScreenDelayed(), "ShowStatsScreenDelayed");
                }
            }
        }
    }

    // Down means dead, a ghost or, if countInactive is set, an inactive slot. A pending
    // resurrection or a teleport overrides that, so a dead player with resurrect set makes the
    // result false. An empty list gives true.
    static bool allDown(const List<Ref<Agent>>& players, bool countInactive) {
        for (int i = 0; i < players.size(); i++) {
            const Agent& player = *players[i];
            const bool down = player.dead() || player.ghost || (countInactive && player.inactivePlayer);
            if (!down || player.resurrect || player.teleporting) {
                return false;
            }
        }
        return true;
    }

    void runEnd() {
        if (gc->coopMode && isPlayer(agent)) {
            logInfo("Coop Dead Check 1: {} {} {} {}", describe(self), agent.resurrect, agent.KnockedOut(),
                    agent.fellInHole());
        }
        if (isPlayer(agent) && !resurrecting()) {
            // A knocked-out solo player gets no notification here. A game with only
            // multiplayerMode set matches none of the three branches and goes straight on to the
            // inventory step.
            if (!gc->coopMode && !gc->fourPlayerMode && !gc->multiplayerMode) {
                if (!agent.KnockedOut()) {
                    startDeathNotification();
                    agent.stopTime = true;
                }
            } else if (gc->coopMode) {
                coopRunEnd();
            } else if (gc->fourPlayerMode && !gc->arcadeMode) {
                List<Ref<Agent>> players;
                for (const Ref<Agent>& player :
                     {gc->playerAgent, gc->playerAgent2, gc->playerAgent3, gc->playerAgent4}) {
                    if (player) {
                        players.add(player);
                    }
                }
                if (allDown(players, true)) {
                    // Health alone is not enough here: inactive slots passed allDown, so one with
                    // 100 health but agentActive false must not count as alive and hold up the end
                    // of the run.
                    endOrFollow(players, [](const Agent& player) { return player.health > 0 && player.agentActive; });
                }
            }
        }
        // Tested apart from the branches above, so in coop the first player to die loses its
        // inventory while the partner plays on.
        if (sharedGame() && isPlayer(agent) && !agent.KnockedOut() && !resurrecting()) {
            emptyBags();
        }
    }

    /// A player who gave up, or who dies once the run has ended, spills nothing, and its own game empties its bags
    /// here. The copies of that player on the other peers let each record go too, by the id they all hold it under.
    void emptyBags() {
        const bool spilledNothing = agent.suicided || gc->menuGUI->endedGame;
        if (gc->multiplayerMode && agent.localPlayer && agent.objectMult && spilledNothing) {
            // The network removals have to come before ClearInventory, since this loop reads the
            // items from the list. Empty records and items the agent may not drop are not relayed.
            for (const Shared<InvItem>& item : agent.inventory->InvItemList) {
                if (!item->IsEmpty() && !item->CantDrop(self)) {
                    agent.objectMult->DestroyInvItem(item);
                }
            }
        }
        agent.inventory->ClearInventory(false);
    }

    void coopRunEnd() {
        const List<Ref<Agent>> players = {gc->playerAgent, gc->playerAgent2};
        for (int i = 0; i < players.size(); i++) {
            const Agent& player = *players[i];
            logInfo("Coop Dead Check 2: {} {} {} {} {} {}", describe(players[i]), player.fakeDead,
                    player.finishedLevelImmediate, player.health, player.KnockedOut(), player.suicided);
        }
        // With one partner still up nothing is decided; the check is made again when runEnd is
        // called for another death.
        if (!allDown(players, false)) {
            return;
        }
        logInfo("Coop Dead Check 3: {}", describe(self));
        endOrFollow(players, [](const Agent& player) { return player.health > 0; });
    }
};

}  // namespace

void endRunForPlayers(StatusEffects& effects) {
    RunEnd{effects, *effects.agent, effects.agent}.runEnd();
}

}  // namespace gorvanth
