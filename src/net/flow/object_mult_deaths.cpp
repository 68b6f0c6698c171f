// The end of a run online: the server's watch over the deaths of all players, the death of all shown on every peer,
// a give-up, the continues of the continues challenge, and the steps by which the server takes every client with it
// to the next floor, into a continued or restarted run, or back to the title.
#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_notification.h"
#include "level/load_level.h"
#include "level/spawner_main.h"
#include "menus/menu_gui.h"
#include "menus/screens/fader.h"
#include "net/network_manager_b.h"
#include "net/object_mult.h"
#include "net/room_server.h"
#include "platform/platform_texts.h"
#include "quests/quests.h"
#include "text/name_db.h"

namespace gorvanth {

namespace {

constexpr float kWatchInterval = 0.1f;  ///< seconds between two checks of the server's watches
constexpr int kDownChecks = 10;         ///< checks in a row with every player down: one second
constexpr float kShakeTime = 0.5f;
constexpr float kShakeStrength = 40.0f;
constexpr float kFailSafeDamage = -200.0f;
constexpr float kFailSafeNoiseVolume = 3.0f;

bool finishedAtAll(const Agent& player) {
    return player.finishedLevel || player.finishedLevelImmediate;
}

/// Dead or a ghost, and not on the way back, and not out by the exit unless it gave up.
bool down(const Agent& player) {
    return (player.dead() || player.ghost) && !player.KnockedOut() && !player.resurrect && !player.teleporting &&
           !(player.fellInHole() && player.health > 0) && (player.suicided || !finishedAtAll(player));
}

void shakeAt(Ref<Agent> agent) {
    const Vec3 pos = agent->node()->position();
    gc->ScreenShake(kShakeTime, kShakeStrength, Vec2(pos.x, pos.y), agent);
}

/// A local player still alive when everyone else is dead dies here too, so that every peer agrees.
void killAsFailSafe(Ref<Agent> player) {
    logInfo("AllDead Failsafe");
    player->finishedLevel = false;
    player->finishedLevelImmediate = false;
    player->finishedLevelImmediateMult = false;
    player->fakeDead = false;
    gc->finishedLevel = false;
    player->statusEffects->RemoveStatusEffect("Invincible", {.showText = false});
    player->statusEffects->ChangeHealth(kFailSafeDamage);
    shakeAt(player);
    gc->spawnerMain->SpawnNoise(player->node()->position(), kFailSafeNoiseVolume, {}, "",
                                {.searchAgentSource = player});
}

}  // namespace

void ObjectMult::WaitForEveryoneToDie() {
    if (!gc->multiplayerMode || !gc->serverPlayer || waitingForEveryoneToDie) {
        return;
    }
    waitingForEveryoneToDie = true;
    start(WaitForEveryoneToDie2(), "WaitForEveryoneToDie2");
}

Routine ObjectMult::WaitForEveryoneToDie2() {
    int checks = 0;
    co_await seconds(kWatchInterval);
    while (true) {
        ++checks;
        // A room server's own player is never in play, so it neither holds this off nor counts as one who fell.
        bool anyoneInPlay = false;
        for (const Ref<Agent> player : gc->playerAgentList) {
            if (!player || RoomServer::IsServerPlayer(*player)) {
                continue;
            }
            anyoneInPlay = true;
            if (!down(*player)) {
                checks = 0;
            }
        }
        if (!anyoneInPlay) {
            checks = 0;
        }
        if (gc->playerAgentList.size() != gc->networkManagerB->FindNumPlayers()) {
            checks = 0;
        } else if (checks >= kDownChecks) {
            if (!gc->playerAgent->suicided) {
                RpcAllDead(false);
            }
            co_return;
        }
        co_await seconds(kWatchInterval);
    }
}

void ObjectMult::OnRpcAllDead(bool suicided) {
    start(AllDead2(suicided), "AllDead2");
}

void ObjectMult::AllDead(bool suicided) {
    start(AllDead2(suicided), "AllDead2");
}

Routine ObjectMult::AllDead2(bool suicided) {
    while (!gc->loadCompleteReally) {
        co_await nextFrame();
    }
    for (int index = 0; index < gc->playerAgentList.size(); ++index) {
        const Ref<Agent> player = gc->playerAgentList[index];
        if (!player) {
            continue;
        }
        if (player->ghost && !suicided) {
            player->statusEffects->GhostGib();
            shakeAt(player);
        } else if (player == gc->playerAgent && !player->dead()) {
            killAsFailSafe(player);
        }
        player->stopTime = true;
        player->fakeDead = false;
    }
    for (const Ref<Agent> player : gc->playerAgentList) {
        if (player) {
            player->multNextCharacter = "";
        }
    }
    if (const Ref<QuestNotification> notification = gc->questNotification) {
        notification->start(notification->Dead(), "Dead");
    }
    allDead = true;
}

bool ObjectMult::CheckIfSuicided() {
    for (const Ref<Agent> player : gc->playerAgentList) {
        if (player && player->suicided) {
            if (gc->serverPlayer) {
                RpcAllDead(true);
            }
            gc->playerAgent->suiciding = true;
            return true;
        }
    }
    return false;
}

void ObjectMult::OnRpcSuicide(bool demoOver) {
    if (gc->serverPlayer) {
        return;
    }
    gc->menuGUI->endedGame = true;
    gc->mainGUI->doingInitialCharacterSelect = false;
    if (gc->mainGUI->openedCharacterSelect) {
        gc->loadLevel->QuitToMainMenu("Disconnected");
        return;
    }
    start(ClientSuicide2(), "ClientSuicide2");
}

Routine ObjectMult::ClientSuicide2() {
    while (agent->teleporting) {
        co_await nextFrame();
    }
    ClientSuicide3();
}

void ObjectMult::ClientSuicide3() {
    agent->SuicideMult();
    start(AllDead2(true), "AllDead2");
}

// Continues

void ObjectMult::OnCmdGetContinues() {
    start(GiveContinuesWhenKnown(), "GiveContinuesWhenKnown");
}

Routine ObjectMult::GiveContinuesWhenKnown() {
    while (gc->questNotification->setContinues == QuestNotification::kContinuesUnknown) {
        co_await nextFrame();
    }
    RpcGiveContinues(gc->questNotification->setContinues);
}

void ObjectMult::OnRpcGiveContinues(int setContinues) {
    gc->questNotification->setContinues = setContinues;
}

// Moving on together. The server's loader has run the step already; each client runs it on its own loader.

void ObjectMult::NextLevel() {
    if (gc->multiplayerMode && gc->serverPlayer) {
        gc->playerAgent->multExitedLevel = true;
        RpcNextLevel();
    }
}

void ObjectMult::ContinueGame() {
    if (gc->multiplayerMode && gc->serverPlayer) {
        gc->playerAgent->multExitedLevel = true;
        RpcContinueGame();
    }
}

void ObjectMult::RestartGame(int myLevel) {
    if (gc->multiplayerMode && gc->serverPlayer) {
        gc->playerAgent->multExitedLevel = true;
        RpcRestartGame(myLevel);
    }
}

void ObjectMult::OnRpcNextLevel() {
    if (!gc->serverPlayer) {
        gc->loadLevel->NextLevel();
    }
}

void ObjectMult::OnRpcContinueGame() {
    if (!gc->serverPlayer) {
        gc->loadLevel->ContinueGame();
    }
}

void ObjectMult::OnRpcRestartGame(int myLevel) {
    if (!gc->serverPlayer) {
        gc->loadLevel->RestartGame(myLevel);
    }
}

void ObjectMult::OnRpcFloorComplete() {
    gc->quests->floorComplete = true;
}

void ObjectMult::HostDoRestartGame(int levelCode) {
    if (!gc->multiplayerMode) {
        return;
    }
    if (gc->serverPlayer) {
        RpcDoRestartGame(levelCode);
    } else {
        CmdDoRestartGame(levelCode);
    }
}

void ObjectMult::OnCmdDoRestartGame(int levelCode) {
    RpcDoRestartGame(levelCode);
}

void ObjectMult::OnRpcDoRestartGame(int levelCode) {
    if (!gc->serverPlayer || gc->loadLevel->restartingGame) {
        return;
    }
    logInfo("管理员申请加载关卡 levelCode = {}", levelCode);
    for (const Ref<Agent> player : gc->playerAgentList) {
        if (player && player->agentOriginalName.empty()) {
            SendChatMessage(gc->phoneVersion ? platformNotice("MultMsg_WaitForJoiningPlayers", "需要等待正在加入的玩家")
                                             : gc->nameDB->GetName("MultMsg_WaitForJoiningPlayers", "Interface"));
            return;
        }
    }
    gc->loadLevel->RestartGame(levelCode);
}

void ObjectMult::QuitToMainMenu() {
    if (gc->multiplayerMode && !gc->serverPlayer && gc->networkManagerB->IsClientConnected()) {
        CmdQuitToMainMenu();
    }
}

void ObjectMult::OnCmdQuitToMainMenu() {
    logInfo("CmdQuitToMainMenu: {} - {}", describe(agent), agent->playerUniqueID());
    agent->clientQuitting = true;
    NetworkManagerB& manager = *gc->networkManagerB;
    // The slot table, not the level's list of admitted players: once someone has left and another taken their
    // colour, the two orders differ, and the list's index would drop a player who stays.
    const int slot = manager.agentListSolid.indexOf(agent);
    if (slot >= 0) {
        manager.DisconnectReal(slot);
    }
}

void ObjectMult::OnCmdExitLevel() {
    logInfo("CmdExitLevel: {} - {}", describe(agent), agent->playerUniqueID());
    agent->multExitedLevel = true;
}

// Registered, and sent by nothing in the game

void ObjectMult::OnRpcFadeOut() {
    if (gc->serverPlayer) {
        return;
    }
    gc->clientLevelChange = true;
    gc->audioHandler->MusicFade();
    gc->mainGUI->faderReal->CurtainsClose();
}

void ObjectMult::OnRpcQuitToMainMenu() {
    if (!gc->serverPlayer) {
        gc->loadLevel->QuitToMainMenu();
    }
}

void ObjectMult::OnRpcQuitToMainMenuThisAgent() {
    if (agent == gc->playerAgent && !gc->serverPlayer) {
        gc->loadLevel->QuitToMainMenu("Disconnected");
        logInfo("触发1");
    }
}

}  // namespace gorvanth
