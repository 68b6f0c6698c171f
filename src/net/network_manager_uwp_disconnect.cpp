// Lost connections on both sides, the release of a player's slot, and the server's end of a level. A dropped client
// keeps its slot for 10 seconds, and a client that loses its server waits as long before it gives up.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "engine/net/transport.h"
#include "hud/main_gui.h"
#include "hud/widgets/chatlog.h"
#include "level/level_transition.h"
#include "level/load_level.h"
#include "menus/menu_gui.h"
#include "net/network_checker.h"
#include "net/network_client.h"
#include "net/network_connection.h"
#include "net/network_manager_b.h"
#include "net/network_manager_uwp.h"
#include "net/network_server.h"
#include "net/network_session.h"
#include "net/object_mult_agent.h"
#include "platform/platform_texts.h"
#include "progression/unlocks.h"

namespace gorvanth {

namespace {

/// How long a lost connection is waited for, on either side, in seconds.
constexpr float kReconnectTime = 10;
/// When the server asks a dropped client a second time, in seconds.
constexpr float kSecondNoticeTime = 2;
/// What a paused frame counts as, in seconds.
constexpr float kPausedFrameTime = 0.01666F;
/// How long a connection may take to say who it is before the server lets it go, in seconds.
constexpr float kVerifyTime = 15;
/// How long a connection may stay silent before the server lets it go, in seconds: a game says that it is ready as
/// soon as it has connected.
constexpr float kFirstWordTime = 3;
/// How many connections of one address may wait silent at once, beyond those that connected only just now.
constexpr int kSilentPerAddress = 4;
/// A connection this young, in seconds, is not let go for the ones that come after it: it is still to say its word,
/// which a game sends as soon as it has connected.
constexpr float kSilentGrace = 0.5f;

/// One line a second at most for the silent connections let go, which a flood of them would otherwise fill the log
/// with; the next line counts those held back.
void noteSilentLetGo(const NetworkConnection& connection, std::string_view why) {
    static float loggedAt = -1;
    static int heldBack = 0;
    const float now = Time::realTime();
    if (loggedAt >= 0 && now - loggedAt < 1) {
        ++heldBack;
        return;
    }
    logInfo("Connection {} from {} said nothing {} and is let go{}", connection.connectionId,
            connection.address.empty() ? "an unknown address" : connection.address, why,
            heldBack > 0 ? fmt::format(" ({} more like it before)", heldBack) : std::string());
    loggedAt = now;
    heldBack = 0;
}

std::string connectionText(const Shared<NetworkConnection>& connection) {
    return connection ? fmt::format("connection {}", connection->connectionId) : "Null";
}

std::string agentText(const Ref<Agent>& agent) {
    return agent ? describe(agent->node()) : "Null";
}

const char* word(bool value) {
    return value ? "True" : "False";
}

Ref<ObjectMultAgent> hostHub() {
    return gc && gc->playerAgent ? gc->playerAgent->oma : Ref<ObjectMultAgent>();
}

/// Finds the agent of every slot that the connection holds and tells the clients that it may be gone.
void noticeDisconnecting(NetworkManagerB& session, const Shared<NetworkConnection>& connection, bool second,
                         Ref<Agent>& disconnecting, std::string& id) {
    for (int slot = 0; slot < session.networkConnectionList.size(); ++slot) {
        if (session.networkConnectionList[slot] != connection) {
            continue;
        }
        guarded("Error finding the disconnecting agent: ", [&] {
            for (const Ref<Agent> agent : session.agentList) {
                if (!agent || agent == gc->playerAgent || agent->playerColor() != slot + 1) {
                    continue;
                }
                disconnecting = agent;
                if (const Ref<ObjectMultAgent> hub = hostHub()) {
                    if (second) {
                        hub->RpcDisconnectNotify2(agent->playerUniqueID());
                    } else {
                        hub->RpcDisconnectNotify(agent->playerUniqueID());
                    }
                }
                id = agent->playerUniqueID();
                session.disconnectingIDs.addOnce(id);
            }
        });
    }
}

}  // namespace

Routine NetworkManagerUWP::CheckIfClientConnected() {
    bool previousConnected = false;
    float timer = 0;
    while (true) {
        if (!gc->serverPlayer) {
            const bool connected = NetworkClient::active && NetworkClient::isConnected;
            const float frameTime = Time::deltaTime() > 0 ? Time::deltaTime() : kPausedFrameTime;
            if (connected && !previousConnected) {
                logInfo("(Check) Client Connected");
                previousConnected = true;
                timer = 0;
            } else if (!connected) {
                if (timer > kReconnectTime) {
                    logInfo("(Check) Client Left");
                    MyClientDisconnect(true);
                } else if (previousConnected) {
                    logError("(Check) Client Disconnected");
                    previousConnected = false;
                    timer += frameTime;
                } else if (timer > 0) {
                    timer += frameTime;
                }
            }
        }
        co_await nextFrame();
    }
}

void NetworkManagerUWP::MyClientDisconnect(bool isTimeOut) {
    if (gc->debugMode) {
        logError("DISCONNECTED FROM SERVER");
        return;
    }
    logInfo("DISCONNECTED FROM SERVER");
    if (gc->menuGUI->titleScreen) {
        return;
    }
    gc->loadLevel->QuitToMainMenu(ClientDropReason(isTimeOut));
}

// A guest that the host has not let in yet is told that its password was wrong only when the host said so: a link
// lost before that, or ended for a ban, a full game or another version, is told as such.
std::string NetworkManagerUWP::ClientDropReason(bool isTimeOut) {
    if (std::string told = ReasonTheHostGave(); !told.empty()) {
        return told;
    }
    if (!isTimeOut) {
        return "Disconnected";
    }
    return !gc->serverPlayer && !NetworkChecker::IsNotInternet() ? "NetErrotTimeOutG" : "NetErrotTimeOutH";
}

std::string NetworkManagerUWP::ReasonTheHostGave() {
    switch (NetworkClient::disconnectReason) {
        case kDisconnectServerFull:
            return "ServerFull";
        case kDisconnectKicked:
            return "Kicked";
        case kDisconnectBanned:
            return "Banned";
        case kDisconnectWrongPassword:
            return "WrongPassword";
        case kDisconnectNameTaken:
            return "NameTaken";
        case kDisconnectStillLeaving:
            return "StillLeaving";
        // Every game of one version asks the same join code.
        case engine::kWrongJoinCode:
            return "WrongVersion";
        default:
            return "";
    }
}

void NetworkManagerUWP::ShowDisconnectedChatLogs() {
    guarded("Error showing the lost relay: ", [&] {
        if (!gc->chatLog) {
            if (!gc->mainGUI) {
                return;
            }
            logInfo("Refind");
            gc->chatLog = componentOf<Chatlog>(findBelow(findBelow(gc->mainGUI->node(), "SafeArea"), "Chatlog Mobile"));
        }
        if (gc->chatLog && gc->chatLog->isActiveAndEnabled()) {
            gc->chatLog->AddChatlogText_MulCheck(GetDisconnectedChatLogs(), true);
        }
    });
}

std::string NetworkManagerUWP::GetDisconnectedChatLogs() const {
    const std::string what =
        gc->serverPlayer ? platformNotice("RelayLostHost",
                                          "由于您当前网络不稳定，已经与服务器断开连接！房间已从服务器列表中移除！"
                                          "但由于您是房主，您还可以继续单人进行游戏。")
                         : platformNotice("RelayLostGuest",
                                          "由于您当前网络不稳定，已经与服务器断开连接！您无法继续正常游戏！请退"
                                          "出后检查网络，然后重新加入房间。");
    return "<color=#32cd32>" + platformNotice("RelayLostSpeaker", "系统：") + "</color><color=red>" + what + "</color>";
}

Routine NetworkManagerUWP::DisconnectWait(Shared<NetworkConnection> connection) {
    logInfo("DisconnectWait");
    Ref<Agent> disconnecting;
    std::string id;
    noticeDisconnecting(*nmB, connection, false, disconnecting, id);
    logInfo("Disconnecting Agent: {}", agentText(disconnecting));

    bool didSecondCheck = false;
    float waited = 0;
    co_await until([] { return gc->loadCompleteEarly; });
    logInfo("Disconnecting Agent (LoadCompleteEarly): {}", agentText(disconnecting));
    while (waited < kReconnectTime) {
        co_await fixedStep();
        if (nmB->dontDisconnectIDs.contains(id)) {
            waited = kReconnectTime;
        } else if (waited > kSecondNoticeTime && !didSecondCheck) {
            didSecondCheck = true;
            noticeDisconnecting(*nmB, connection, true, disconnecting, id);
            logInfo("Disconnecting Agent (2): {}", agentText(disconnecting));
        }
        if (disconnecting && disconnecting->clientQuitting) {
            waited = kReconnectTime;
        }
        waited += Time::fixedDeltaTime();
    }

    logInfo("Disconnecting Agent (Wait Time Over): {}", agentText(disconnecting));
    if (nmB->dontDisconnectIDs.contains(id)) {
        logInfo("Reconnect: {}", id);
        if (disconnecting) {
            if (const Ref<ObjectMultAgent> hub = hostHub()) {
                hub->RpcSuccessfulReconnect(id, 2);
            }
        }
        co_await nextFrame();
    } else {
        int slot = -1;
        for (int index = 0; index < nmB->networkConnectionList.size(); ++index) {
            if (nmB->networkConnectionList[index] == connection) {
                slot = index;
                break;
            }
        }
        bool fallback = false;
        if (slot >= 0) {
            logInfo("About to DisconnectReal: {} - {}", connectionText(connection), slot);
            DisconnectReal(slot);
        } else {
            logInfo("Connection was null");
            for (int index = 0; index < nmB->networkConnectionList.size(); ++index) {
                if (!nmB->networkConnectionList[index] && !nmB->colorsAvailable[index]) {
                    fallback = true;
                    DisconnectReal(index);
                    break;
                }
            }
        }
        logInfo("Disconnect: {} - {} - {}", id, word(slot >= 0), word(fallback));
    }
    nmB->dontDisconnectIDs.remove(id);
    nmB->disconnectingIDs.remove(id);
    SetStoreLobbyPlayerCount();
}

void NetworkManagerUWP::DisconnectReal(Shared<NetworkConnection> connection) {
    for (int slot = 0; slot < nmB->networkConnectionList.size(); ++slot) {
        if (connection && nmB->networkConnectionList[slot] == connection) {
            DisconnectReal(slot);
            return;
        }
    }
}

void NetworkManagerUWP::DisconnectReal(int slot) {
    const bool inTables = slot >= 0 && slot < nmB->agentListSolid.size() && slot < nmB->networkConnectionList.size() &&
                          slot < nmB->colorsAvailable.size();
    const Ref<Agent> agent = inTables ? nmB->agentListSolid[slot] : Ref<Agent>();
    logInfo("DisconnectReal {} - {}", agentText(agent), slot);
    // A slot beyond the tables, or one whose agent is gone already, is released step by step.
    if (!agent || !agent->oma) {
        releaseSlotStepByStep(slot);
        start(ExceedCheckLate());
        return;
    }
    if (agent == gc->playerAgent || agent->node()->name == "Playerr" || agent->isPlayer == 1 || agent->localPlayer) {
        logInfo("Host Disconnect Attempt? {} - {} - {} - {}", agentText(agent), agentText(gc->playerAgent),
                agent->isPlayer, word(agent->localPlayer));
        releaseUnusedGuestSlots();
        return;
    }
    const int color = agent->playerColor();
    if (color < 1 || color > nmB->colorsAvailable.size()) {
        releaseSlotStepByStep(slot);
    } else {
        releaseSlot(slot, agent);
    }
    start(ExceedCheckLate());
}

/// The host's own players keep their slots; only the guests' slots whose colour no player has any more are freed.
void NetworkManagerUWP::releaseUnusedGuestSlots() {
    List<int> inUse;
    for (const Ref<Agent> player : gc->playerAgentList) {
        if (player) {
            inUse.add(player->playerColor());
        }
    }
    for (int color = 2; color <= nmB->colorsAvailable.size(); ++color) {
        if (inUse.contains(color)) {
            continue;
        }
        const int slot = color - 1;
        nmB->colorsAvailable[slot] = true;
        nmB->networkConnectionList[slot] = nullptr;
        nmB->agentListSolid[slot] = {};
        nmB->verifiedList[slot] = false;
        logInfo("Player {} = null", slot);
        nmB->timeSinceLastPing[slot] = -1;
        if (const Ref<ObjectMultAgent> hub = hostHub()) {
            hub->RpcClearPlayerData(color);
        }
    }
}

void NetworkManagerUWP::releaseSlot(int slot, Ref<Agent> agent) {
    logInfo("{} - {} - Disconnected", agent->playerUniqueID(), agent->playerColor());
    nmB->networkConnectionList[slot] = nullptr;
    nmB->agentListSolid[slot] = {};
    nmB->verifiedList[slot] = false;
    logInfo("Player {} = null", slot);
    nmB->timeSinceLastPing[slot] = -1;
    nmB->agentList.remove(agent);
    if (const Ref<ObjectMultAgent> hub = hostHub()) {
        hub->RpcClearPlayerData(agent->playerColor());
    }
    nmB->colorsAvailable[agent->playerColor() - 1] = true;
    logInfo("Destroy Agent: {}", agentText(agent));
    NetworkServer::Destroy(agent->node());
}

void NetworkManagerUWP::releaseSlotStepByStep(int slot) {
    // Each step stands by itself: one that cannot be done is logged, and the next one is done all the same.
    const auto step = [slot](const auto& table, std::string_view name) {
        if (slot >= 0 && slot < table.size()) {
            return true;
        }
        logError("{} error: {}", name, slot);
        return false;
    };
    Ref<Agent> agent;
    if (step(nmB->networkConnectionList, "networkConnectionList")) {
        nmB->networkConnectionList[slot] = nullptr;
        logInfo("Player {} = null", slot);
    }
    if (step(nmB->agentListSolid, "agentListSolid")) {
        agent = nmB->agentListSolid[slot];
        nmB->agentListSolid[slot] = {};
        logInfo("Player {} = null", slot);
    }
    if (step(nmB->verifiedList, "verifiedList")) {
        nmB->verifiedList[slot] = false;
        logInfo("verifiedList {} = false", slot);
    }
    if (step(nmB->timeSinceLastPing, "timeSinceLastPing")) {
        nmB->timeSinceLastPing[slot] = -1;
    }
    if (const Ref<ObjectMultAgent> hub = hostHub()) {
        hub->RpcClearPlayerData(slot + 1);
    } else {
        logError("RpcClearPlayerData error: {}", slot);
    }
    if (step(nmB->colorsAvailable, "colorsAvailable")) {
        nmB->colorsAvailable[slot] = true;
    }
    logInfo("Remove Null");
    if (!step(nmB->agentListSolid, "agentList")) {
        logInfo("{} - Disconnected on Catch", slot + 1);
        return;
    }
    if (!agent) {
        for (int index = nmB->agentList.size() - 1; index >= 0; --index) {
            if (!nmB->agentList[index]) {
                logInfo("Remove {}", index);
                nmB->agentList.removeAt(index);
            }
        }
    } else {
        logInfo("Destroy Agent in DisconnectReal: {} - {}", agentText(agent), agent->playerColor());
        NetworkServer::Destroy(agent->node());
    }
    logInfo("{} - Disconnected on Catch", slot + 1);
}

Routine NetworkManagerUWP::ExceedCheckLate() {
    co_await nextFrame();
    const bool exceeds = gc->unlocks->CharactersExceed();
    if (exceeds != gc->sessionData->charactersExceed) {
        if (const Ref<ObjectMultAgent> hub = hostHub()) {
            hub->RpcCharactersExceed(exceeds);
        }
    }
}

Routine NetworkManagerUWP::VerifyDeadline(Shared<NetworkConnection> connection) {
    co_await realSeconds(kVerifyTime);
    if (!NetworkServer::connections.contains(connection) || connection->verified) {
        co_return;
    }
    logWarning("Connection {} did not say who it is within {} seconds and is let go", connection->connectionId,
               kVerifyTime);
    // A guest banned while it was still joining that never said who it is left no user id for the ban list, and
    // nothing keeps it out when it comes back: it is told that it was kicked, which it was, rather than banned.
    if (connection->bannedBeforeIdentity) {
        logWarning("The ban of connection {} has no user id to keep out, and goes as a kick", connection->connectionId);
    }
    netSession::disconnect(connection, connection->bannedBeforeIdentity ? kDisconnectKicked : kDisconnectNoReason);
}

Routine NetworkManagerUWP::FirstWordDeadline(Shared<NetworkConnection> connection) {
    co_await realSeconds(kFirstWordTime);
    if (!NetworkServer::connections.contains(connection) || connection->spoke || connection->letGo) {
        co_return;
    }
    noteSilentLetGo(*connection, fmt::format("within {} seconds", kFirstWordTime));
    netSession::disconnect(connection, kDisconnectNoReason);
}

void NetworkManagerUWP::LimitSilentConnections(const Shared<NetworkConnection>& newcomer) {
    if (newcomer->address.empty()) {
        return;
    }
    List<Shared<NetworkConnection>> silent;
    for (const Shared<NetworkConnection> connection : NetworkServer::connections) {
        if (connection && !connection->isLocal() && !connection->spoke && !connection->letGo &&
            connection->address == newcomer->address) {
            silent.add(connection);
        }
    }
    // The connections are in the order they came, so the first are the oldest.
    const float now = Time::realTime();
    for (int index = 0; index + kSilentPerAddress < silent.size(); ++index) {
        if (now - silent[index]->connectedAt < kSilentGrace) {
            break;
        }
        noteSilentLetGo(*silent[index], fmt::format("while {} more of its address waited", kSilentPerAddress));
        netSession::disconnect(silent[index], kDisconnectNoReason);
    }
}

void NetworkManagerUWP::WaitForClientsToExitLevel() {
    logInfo("WaitForClientsToExitLevel");
    nmB->waitingForClientsToExitLevel = true;
    start(WaitForClientsToExitLevel2());
}

Routine NetworkManagerUWP::WaitForClientsToExitLevel2() {
    float timer = 0;
    while (true) {
        bool allExited = true;
        for (const Ref<Agent> agent : gc->playerAgentList) {
            if (agent && !agent->multExitedLevel) {
                allExited = false;
            }
            timer += Time::deltaTime();
        }
        co_await nextFrame();
        if (allExited || timer >= kReconnectTime) {
            break;
        }
    }
    logInfo("Clients All Exited Level");
    nmB->waitingForClientsToExitLevel = false;
    for (const Ref<Agent> agent : List<Ref<Agent>>(gc->playerAgentList)) {
        if (!agent || !agent->oma || !agent->oma->notReadyToEnterLevel()) {
            continue;
        }
        logInfo("Last minute kick: {} - {}", agentText(agent), agent->playerColor());
        const int slot = agent->playerColor() - 1;
        if (agent->playerColor() != 0 && slot < nmB->networkConnectionList.size()) {
            netSession::disconnect(nmB->networkConnectionList[slot], kDisconnectKicked);
        }
    }
    SceneChange();
}

void NetworkManagerUWP::SceneChange() {
    logInfo("ServerChangeScene");
    gc->sessionData->stopAllRoutines();
    gc->sessionDataBig->stopAllRoutines();
    if (gc->noSceneChanges && gc->awakenedObjects && !gc->mustDoSceneChange) {
        gc->levelTransition->ChangeLevel();
    } else {
        ServerChangeScene("MainGame");
    }
}

}  // namespace gorvanth
