// A floor ends for all players together online. A player at the exit is marked finished on every peer; the server
// watches until everyone is out with at least one finished, then every peer ends the floor, stragglers vanish at
// the exit and the stats screen opens. Countdowns with chat lines hurry the rest, and the server moves on at last.
#include <utility>

#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "engine/ui/text/rich_text.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "hud/widgets/chatlog.h"
#include "hud/widgets/minimap.h"
#include "items/inv_database.h"
#include "level/exit_point.h"
#include "level/load_level.h"
#include "level/spawner_main.h"
#include "menus/menu_gui.h"
#include "menus/screens/ending.h"
#include "menus/screens/stats_screen.h"
#include "net/chat/chat_lines.h"
#include "net/multiplayer_agents_gui.h"
#include "net/network_connection.h"
#include "net/network_manager_b.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "net/remote_call.h"
#include "net/room_server.h"
#include "text/name_db.h"

namespace gorvanth {

namespace {

constexpr float kWatchInterval = 0.1f;   ///< seconds between two checks of the server's watch
constexpr float kCountdownStep = 15.0f;  ///< seconds between two chat lines of a countdown
/// Real seconds that the host waits for a guest's player to reach the exit that its guest says it left by.
constexpr float kExitStepsLag = 3.0f;
constexpr float kDisconnectedGrace = 5.0f;  ///< seconds after a first disconnection before the next floor
constexpr float kLastChance = 1.0f;
constexpr float kChoiceAnnouncedGrace = 5.0f;  ///< seconds after a player announced its choice
constexpr std::uint64_t kHiddenPlatformUser = 100000000000001ULL;

/// Whether the running command came from a guest's connection, and not from the host's own client.
bool fromAGuestsConnection() {
    const Shared<NetworkConnection> sender = currentSender();
    return sender && !sender->isLocal();
}

bool endingRuns() {
    return gc->ending && gc->ending->endingState != 0;
}

void showPersonal(ObjectMult& self, std::string_view key) {
    self.ShowChatMessagePersonal(gc->nameDB->GetName(key, "Interface"));
}

/// Still taking part: alive (or coming back) and neither a ghost nor finished, or somewhere on the way.
bool stillInPlay(Agent& player) {
    if (RoomServer::IsServerPlayer(player)) {
        return false;
    }
    return ((!player.dead() || player.resurrect) && !player.ghost && !player.finishedLevel) || player.teleporting ||
           (player.fellInHole() && player.health > 0) || player.KnockedOut();
}

/// Whether the server's side has reached the exit, which starts the end-of-floor timer. A room server's own player
/// hides out of play and never finishes, so there the first player in play to finish starts it: the room's owner
/// sets the timer for that room.
bool serverSideFinished() {
    const Ref<Agent> own = gc->playerAgent;
    if (!RoomServer::IsServerPlayer(*own)) {
        return own->finishedLevel;
    }
    return gc->playerAgentList.any([](const Ref<Agent>& player) {
        return player && player->finishedLevel && !RoomServer::IsServerPlayer(*player);
    });
}

/// Only a choosing player who is still there holds the countdown: one who left must not hold the floor open for ever.
bool paused() {
    // A client with no player yet has nobody's choice to wait for.
    if (!gc->playerAgent) {
        return false;
    }
    for (const Ref<Agent> choosing : gc->playerAgent->objectMult->pauseEndLevelCountdowns) {
        if (choosing) {
            return true;
        }
    }
    return false;
}

Routine whilePaused() {
    while (paused()) {
        co_await nextFrame();
    }
}

/// The connection slots of the players still choosing a character are closed; false when one failed.
bool disconnectNotReady(std::string_view failure, bool skipColourless) {
    bool someone = false;
    for (const Ref<Agent> player : gc->playerAgentList) {
        if (!player || !player->oma->notReadyToEnterLevel()) {
            continue;
        }
        someone = true;
        const int colour = player->playerColor();
        if (skipColourless && colour == 0) {
            continue;
        }
        if (!guarded(failure, player, [&] { gc->networkManagerB->DisconnectReal(colour - 1); })) {
            logError("{}{}", failure, describe(player));
        }
    }
    return someone;
}

/// A player left behind vanishes at the exit with the rest.
void vanishAtExit(Ref<Agent> player) {
    if (!player->disappeared()) {
        gc->spawnerMain->SpawnParticleEffect("Spawn", player->node()->position(), 0);
        gc->audioHandler->Play(player, "Spawn");
    }
    gc->spawnerMain->SpawnStateIndicator(player, "NoAnim");
    const bool local = player == gc->playerAgent;
    if (local && gc->exitPoint) {
        const Vec3 from = player->node()->position();
        const Vec3 exit = gc->exitPoint->node()->position();
        player->node()->setPosition({exit.x, exit.y, from.z});
    }
    player->agentCollider->setEnabled(false);
    player->statusEffects->Disappear();
    player->stopTime = true;
    if (local) {
        StatusEffects& effects = *player->statusEffects;
        if (player->possessing) {
            if (gc->serverPlayer) {
                effects.DepossessStart(player->inventory->FindItem("Depossessor"), false);
                player->objectMult->SpecialAbility("Depossess", {});
            } else {
                player->objectMult->SpecialAbility("DepossessStart", {});
            }
        }
        if (player->agentName() == "MechFilled") {
            if (gc->serverPlayer) {
                effects.MechTransformBackStart(false);
                player->objectMult->SpecialAbility("MechTransformBack", {});
            } else {
                player->objectMult->SpecialAbility("MechTransformBackStartExit", {});
            }
        } else if (player->agentName() == "MechPilot") {
            player->objectMult->MechDisappear();
        }
        guarded("FinishLevelAll2 Error", player, [] {
            const Ref<InvInterface> inventory = gc->mainGUI->invInterface;
            inventory->HideTarget();
            inventory->PutDraggedItemBack();
        });
    }
    if (!player->ghost && !player->KnockedOut()) {
        gc->mainGUI->HideEverything();
        if (player->underBox) {
            player->statusEffects->ExitBox(false);
        }
        player->statusEffects->RechargeSpecialAbilityImmediate();
        player->statusEffects->RemoveAllStatusEffectsNotBetweenLevels();
        player->fakeDead = true;
    }
}

}  // namespace

void ObjectMult::FinishLevel() {
    if (!gc->multiplayerMode) {
        return;
    }
    if (gc->serverPlayer) {
        agent->finishedLevel = true;
        agent->finishedLevelImmediate = true;
        RpcFinishLevel();
    } else {
        agent->finishedLevelImmediateMult = true;
        CmdFinishLevel();
    }
}

void ObjectMult::OnCmdFinishLevel() {
    // A player finishes by walking into the open exit, and the host sees it there too.
    if (!senderMayLeaveByExit("CmdFinishLevel")) {
        return;
    }
    if (!fromAGuestsConnection() || nearExit(agent)) {
        FinishLevelOfGuest();
    } else if (!std::exchange(leaveByExitHeld, true)) {
        start(LeaveByExitOnceThere(false), "LeaveByExitOnceThere");
    }
}

Routine ObjectMult::LeaveByExitOnceThere(bool runOver) {
    const float until = Time::realTime() + kExitStepsLag;
    while (!nearExit(agent) && Time::realTime() < until) {
        co_await nextFrame();
    }
    leaveByExitHeld = false;
    if (!nearExit(agent)) {
        const float away =
            gc->exitPoint ? distance(agent->tr->position().xy(), gc->exitPoint->tr->position().xy()) : 0.0f;
        logWarning("Command {} from {} leaves by the exit {} units from its player, and is dropped.",
                   runOver ? "CmdRunOver" : "CmdFinishLevel", agent->debugName(), away);
        co_return;
    }
    if (runOver) {
        EndRunOfGuest();
    } else {
        FinishLevelOfGuest();
    }
}

void ObjectMult::FinishLevelOfGuest() {
    agent->finishedLevel = true;
    agent->finishedLevelImmediate = true;
    agent->fakeDead = true;
    if (gc->exitPoint) {
        gc->exitPoint->EmployeesExit(agent);
    }
    RpcFinishLevel();
}

void ObjectMult::OnRpcFinishLevel() {
    const int colour = agent->playerColor();
    gc->minimap->SetPlayerMarkerInactive(colour);
    gc->minimapBig->SetPlayerMarkerInactive(colour);
    if (gc->serverPlayer) {
        oma->setFinishedLevel(true);
        SendChatAnnouncement("FinishedLevel", "", "", 0);
        return;
    }
    agent->finishedLevel = true;
    agent->finishedLevelImmediate = true;
    agent->finishedLevelImmediateMult = true;
    agent->fakeDead = true;
}

/// The server's watch, started with the online set-up of the server's own player.
Routine ObjectMult::WaitForEveryoneToFinishLevel() {
    while (true) {
        bool everyoneFinished = true;
        bool atLeastOneFinished = false;
        for (const Ref<Agent> player : gc->playerAgentList) {
            if (!player) {
                continue;
            }
            atLeastOneFinished = atLeastOneFinished || player->finishedLevel;
            if (stillInPlay(*player)) {
                everyoneFinished = false;
            }
        }
        if (serverSideFinished() && !startedWaitForEveryoneToFinishLevelTimeout && !endingRuns() &&
            gc->sessionDataBig->endLevelTimer) {
            WaitForEveryoneToFinishLevelTimeout(true);
        }
        co_await seconds(kWatchInterval);
        if (everyoneFinished && atLeastOneFinished) {
            if (CheckIfSuicided()) {
                co_return;
            }
            if (!finishedLevelAll) {
                RpcFinishLevelAll();
            }
            co_return;
        }
    }
}

void ObjectMult::WaitForEveryoneToFinishLevelTimeout(bool fullTime) {
    if (!startedWaitForEveryoneToFinishLevelTimeout) {
        startedWaitForEveryoneToFinishLevelTimeout = true;
        if (gc->serverPlayer) {
            RpcWaitForEveryoneToFinishLevelTimeout();
        }
    }
    start(WaitForEveryoneToFinishLevelTimeout2(fullTime), "WaitForEveryoneToFinishLevelTimeout2");
}

void ObjectMult::OnRpcWaitForEveryoneToFinishLevelTimeout() {
    if (!gc->serverPlayer) {
        WaitForEveryoneToFinishLevelTimeout(true);
    }
}

Routine ObjectMult::WaitForEveryoneToFinishLevelTimeout2(bool fullTime) {
    if (fullTime) {
        showPersonal(*this, endingRuns() ? "MultMsg_LevelEndTimeout2" : "MultMsg_WaitForFinishTimeout2");
    }
    co_await seconds(kCountdownStep);
    if (!CheckIfSuicided() && (!finishedLevelAll || endingRuns())) {
        showPersonal(*this, endingRuns() ? "MultMsg_LevelEndTimeout3" : "MultMsg_WaitForFinishTimeout3");
    }
    co_await seconds(kCountdownStep);
    if (!gc->serverPlayer) {
        co_return;
    }
    const auto someoneHeld = [] {
        for (const Ref<Agent> player : gc->playerAgentList) {
            if (player && (player->KnockedOut() || (player->dead() && player->possessing))) {
                return true;
            }
        }
        return false;
    };
    while (someoneHeld()) {
        co_await nextFrame();
    }
    if (!CheckIfSuicided() && !finishedLevelAll) {
        RpcFinishLevelAll();
    }
}

void ObjectMult::OnRpcFinishLevelAll() {
    // A client that is still joining has no player until the server has made it: one that is not ready to enter the
    // floor. It only counts down; the floor's state that it is sent once its player is there tells it the rest.
    const Ref<Agent> local = gc->playerAgent;
    if (local && !gc->mainGUI->doingInitialCharacterSelect && !local->oma->notReadyToEnterLevel()) {
        start(FinishLevelAll2(), "FinishLevelAll2");
        return;
    }
    start(LevelEndTimeout2(true), "LevelEndTimeout2");
    if (local) {
        local->objectMult->waitingForClientCharacterSelection = true;
    }
}

Routine ObjectMult::FinishLevelAll2() {
    while (gc->ending && (gc->ending->endingState == 1 || gc->ending->endingState == 2)) {
        co_await nextFrame();
    }
    for (const Ref<Agent> other : gc->agentList) {
        if (!other || !other->oma->bodyGuarded()) {
            continue;
        }
        if (gc->serverPlayer && other->dead() && !other->fakeDead && !other->teleporting) {
            other->statusEffects->Resurrect(false);
        }
        other->ExitLevelNPC();
    }
    for (const Ref<Agent> player : gc->playerAgentList) {
        if (player &&
            (player->ghost || player->KnockedOut() || (!player->finishedLevel && !player->finishedLevelImmediate)) &&
            !endingRuns()) {
            vanishAtExit(player);
        }
    }
    for (const Ref<Agent> player : gc->playerAgentList) {
        if (player) {
            player->finishedLevel = true;
            player->finishedLevelImmediate = true;
            player->finishedLevelImmediateMult = true;
        }
    }
    gc->mainGUI->start(gc->mainGUI->ShowStatsScreenDelayed(), "ShowStatsScreenDelayed");
    finishedLevelAll = true;
    LevelEndTimeout(true);
}

void ObjectMult::LevelEndTimeout(bool fullTime) {
    start(LevelEndTimeout2(fullTime), "LevelEndTimeout2");
}

Routine ObjectMult::LevelEndTimeout2(bool fullTime) {
    if (fullTime) {
        showPersonal(*this, "MultMsg_LevelEndTimeout");
        co_await seconds(kCountdownStep);
        co_await whilePaused();
        showPersonal(*this, "MultMsg_LevelEndTimeout2");
        co_await seconds(kCountdownStep);
    }
    co_await whilePaused();
    showPersonal(*this, "MultMsg_LevelEndTimeout3");
    co_await seconds(kCountdownStep);
    co_await whilePaused();
    if (!gc->serverPlayer) {
        co_return;
    }
    bool notEverybodyChose = false;
    bool disconnected = false;
    if (fullTime) {
        for (const Ref<Agent> player : gc->playerAgentList) {
            if (player && player->oma->notReadyToEnterLevel()) {
                SendChatAnnouncement("WaitingForCharacterSelections", "", "", 0);
                notEverybodyChose = true;
            }
        }
    } else {
        disconnected = disconnectNotReady("Error disconnecting someone at end of level 1: ", true);
    }
    if (disconnected) {
        co_await seconds(kDisconnectedGrace);
        co_await whilePaused();
        disconnectNotReady("Error disconnecting someone at end of level 2: ", false);
    } else if (notEverybodyChose) {
        LevelEndTimeout(false);
        co_return;
    } else {
        co_await seconds(kLastChance);
        disconnectNotReady("Error disconnecting someone at end of level 3: ", false);
    }
    LoadLevel& level = *gc->loadLevel;
    if (gc->loadComplete && !level.restartingGame && !level.switchingLevel) {
        level.NextLevel();
    }
}

Routine ObjectMult::DoPauseLevelEndCountdowns() {
    co_await seconds(kChoiceAnnouncedGrace);
    gc->playerAgent->objectMult->pauseEndLevelCountdowns.remove(agent);
}

void ObjectMult::OnCmdFinishLevelRealMult() {
    agent->finishedLevelRealMult = true;
}

void ObjectMult::ResetLevelStatsRealMult(std::string floorName) {
    const Ref<Agent> local = gc->playerAgent;
    const bool finished = local->finishedLevel;
    const bool immediate = local->finishedLevelImmediate;
    if (gc->serverPlayer) {
        RpcResetLevelStatsRealMult(floorName, finished, immediate);
    } else {
        CmdResetLevelStatsRealMult(floorName, finished, immediate);
        DoResetLevelStatsRealMult(floorName, finished, immediate);
    }
}

// The floor's name goes into every peer's chat log, so a guest's text comes without markup, as its chat does.
void ObjectMult::OnCmdResetLevelStatsRealMult(std::string floorName, bool finishedLevel, bool finishedLevelImmediate) {
    floorName = withoutTags(std::move(floorName));
    DoResetLevelStatsRealMult(floorName, finishedLevel, finishedLevelImmediate);
    RpcResetLevelStatsRealMult2(floorName, finishedLevel, finishedLevelImmediate, netId());
}

void ObjectMult::OnRpcResetLevelStatsRealMult(std::string floorName, bool finishedLevel, bool finishedLevelImmediate) {
    DoResetLevelStatsRealMult(std::move(floorName), finishedLevel, finishedLevelImmediate);
}

void ObjectMult::OnRpcResetLevelStatsRealMult2(std::string floorName, bool finishedLevel, bool finishedLevelImmediate,
                                               std::uint32_t myAgentID) {
    if (gc->serverPlayer) {
        return;
    }
    const Ref<Node> found = FindClientLocalObject(myAgentID);
    const Ref<Agent> reporter = found ? found->get<Agent>() : Ref<Agent>();
    if (reporter && reporter != gc->playerAgent) {
        DoResetLevelStatsRealMult(std::move(floorName), finishedLevel, finishedLevelImmediate);
    }
}

void ObjectMult::DoResetLevelStatsRealMult(std::string floorName, bool finishedLevel, bool finishedLevelImmediate) {
    agent->finishedLevelRealMult = finishedLevel;
    agent->finishedLevelImmediateMult = finishedLevelImmediate;
    if (gc->chineseVersion && (gc->sessionDataBig->multGameType == "LAN" || agent->steamID != kHiddenPlatformUser)) {
        // The desktop edition says it in words of its own.
        const std::string loaded = gc->phoneVersion
                                       ? "</color><color=yellow>已完成关卡</color><color=white>《" + floorName +
                                             "》</color><color=yellow>的加载！</color>"
                                       : "</color><color=yellow> " +
                                             gc->nameDB->GetName("MultMsg_FinishedLoadingFloor", "Interface") +
                                             " </color><color=white>" + floorName + "</color>";
        gc->chatLog->AddChatlogText_MulCheck("<color=" + GetChatPlayerColor(agent->playerColor()) + ">" +
                                                 literalMarkup(agent->playerUniqueID()) + loaded,
                                             true);
    }
    if (gc->phoneVersion && MultiplayerAgentsGUI::instance) {
        MultiplayerAgentsGUI::instance->DelayRefreashAgents();
    }
}

void ObjectMult::OnCmdTellServerEndLevelTimer(bool isOn) {
    RpcTellServerEndLevelTimer(isOn);
}

void ObjectMult::OnRpcTellServerEndLevelTimer(bool isOn) {
    if (gc->serverPlayer) {
        logInfo("计时器开关 : {}", isOn ? "True" : "False");
        gc->sessionDataBig->endLevelTimer = isOn;
    }
}

// A client reached the arcade mode's last exit: unless the run has ended already, the server ends it for everyone.
// The sender's unlocks and the run-won unlocks are granted here, and the server's own player dies, which brings the
// end screen to every peer.
void ObjectMult::OnCmdRunOver() {
    if (gc->menuGUI->endedGame) {
        return;
    }
    // Only the arcade mode's run ends so, at its last floor's exit, where the sender's player stands.
    if (!gc->arcadeMode || gc->sessionDataBig->curLevel != ExitPoint::kArcadeLastFloor) {
        logWarning("Command CmdRunOver from {} is dropped: no arcade run ends on this floor.", agent->debugName());
        return;
    }
    if (!senderMayLeaveByExit("CmdRunOver")) {
        return;
    }
    if (!fromAGuestsConnection() || nearExit(agent)) {
        EndRunOfGuest();
    } else if (!std::exchange(leaveByExitHeld, true)) {
        start(LeaveByExitOnceThere(true), "LeaveByExitOnceThere");
    }
}

void ObjectMult::EndRunOfGuest() {
    if (gc->menuGUI->endedGame) {
        return;
    }
    gc->menuGUI->endedGame = true;
    gc->menuGUI->runOver = true;
    if (gc->mainGUI && gc->mainGUI->statsScreenScript) {
        gc->mainGUI->statsScreenScript->DoStatsScreenUnlocks(agent->isPlayer);
    }
    if (gc->exitPoint) {
        gc->exitPoint->DoExitUnlocks();
    }
    if (gc->playerAgent) {
        gc->playerAgent->Suicide();
    }
}

}  // namespace gorvanth
