// What the hub says about a peer's link rather than its game: the start notices of a player placed on an agent that
// was already there, the client's keep-alive ping, the notices while the server waits on a dropped client, the
// server's quit, the clearing of a removed player's slot and a gameplay-button lock sent to a remote player.
#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "engine/ui/widgets/slider.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "hud/widgets/chatlog.h"
#include "hud/world_space_gui.h"
#include "input/player_control.h"
#include "level/load_level.h"
#include "net/network_connection.h"
#include "net/network_manager_b.h"
#include "net/network_server.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"

namespace gorvanth {

namespace {

constexpr float kPingInterval = 5.0f;        ///< seconds between a client's pings
constexpr int kPingTimeLimitAfterPing = 20;  ///< seconds

std::string_view trueFalse(bool value) {
    return value ? "True" : "False";
}

/// Whether the id is this peer's own player's, on a peer that is only a client.
bool aboutOwnPlayerOnClient(std::string_view id) {
    const Ref<Agent> own = gc->playerAgent;
    return own && own->playerUniqueID() == id && !gc->serverPlayer;
}

/// One frame at a time until the agent's type name has come with the synchronized fields.
Routine untilNamed(Ref<Agent> agent) {
    while (agent->agentName().empty()) {
        co_await nextFrame();
    }
}

}  // namespace

void ObjectMult::PingServerRegularly() {
    start(PingServerRegularly2(), "PingServerRegularly2");
}

Routine ObjectMult::PingServerRegularly2() {
    float timer = 0.0f;
    while (true) {
        timer += Time::deltaTime();
        if (timer >= kPingInterval) {
            gc->playerAgent->objectMult->CmdPingServer();
            timer = 0.0f;
        }
        co_await nextFrame();
    }
}

void ObjectMult::CheckTimeSinceLastPing() {
    // Left empty on purpose: the transport drops a silent link by itself.
}

Routine ObjectMult::CheckTimeSinceLastPing2() {
    NetworkManagerB& manager = *gc->networkManagerB;
    const int slot = oma->playerColor() - 1;
    while (manager.timeSinceLastPing[slot] < static_cast<float>(timeLimitForPing) &&
           manager.timeSinceLastPing[slot] >= 0.0f) {
        if (gc->loadComplete && !manager.waitingForClientsToExitLevel && !gc->loadLevel->restartingGame &&
            !gc->loadLevel->switchingLevel) {
            manager.timeSinceLastPing[slot] += Time::deltaTime();
        }
        co_await nextFrame();
    }
    if (manager.timeSinceLastPing[slot] < 0.0f) {
        manager.timeSinceLastPing[slot] = -1.0f;
        co_return;
    }
    Agent& self = *agent;
    logInfo("{} - {} - {} - {} - {} - {} - Too long since last ping, disconnecting", self.debugName(), slot,
            self.playerUniqueID(), self.isPlayer, oma->playerColor(), trueFalse(self.localPlayer));
    if (agent != gc->playerAgent && self.node()->name != "Playerr" && self.isPlayer != 1 && !self.localPlayer) {
        self.clientQuitting = true;
    }
    for (int index = 0; index < manager.agentListSolid.size(); ++index) {
        if (manager.agentListSolid[index] == agent) {
            manager.DisconnectReal(index);
        }
    }
}

Routine ObjectMult::DoOnStartHost2() {
    co_await untilNamed(agent);
    co_await nextFrame();
    if (!agent->didStartReal) {
        agent->RecycleAwake();
        agent->RecycleStart();
    }
}

Routine ObjectMult::DoOnStartClient2(Vec3 spawnPosition) {
    co_await untilNamed(agent);
    logInfo("DoOnStartClient2 {} - {} - {} - {}", agent->debugName(), agent->agentName(), trueFalse(gc->serverPlayer),
            trueFalse(agent->localPlayer));
    co_await nextFrame();
    if (agent->didStartReal) {
        co_return;
    }
    agent->node()->setPosition(spawnPosition);
    agent->RecycleAwake();
    if (agent->localPlayer) {
        oma->OnStartLocalPlayer();
    }
    agent->RecycleStart();
}

void ObjectMult::OnRpcDoOnStartHost() {
    logInfo("RpcDoOnStartHost {} - {}", trueFalse(gc->serverPlayer), trueFalse(agent->localPlayer));
    if (!gc->serverPlayer) {
        start(DoOnStartHost2(), "DoOnStartHost2");
    }
}

void ObjectMult::OnRpcDoOnStartClient(Vec3 spawnPosition) {
    if (!gc->serverPlayer) {
        start(DoOnStartClient2(spawnPosition), "DoOnStartClient2");
    }
}

void ObjectMult::OnCmdPingServer() {
    const int color = oma->playerColor();
    if (color != 0) {
        gc->networkManagerB->timeSinceLastPing[color - 1] = 0.0f;
    }
    timeLimitForPing = kPingTimeLimitAfterPing;
}

void ObjectMult::OnRpcDisconnectNotify(std::string playerUniqueID) {
    answerDisconnectNotice(std::move(playerUniqueID), false);
}

void ObjectMult::OnRpcDisconnectNotify2(std::string playerUniqueID) {
    answerDisconnectNotice(std::move(playerUniqueID), true);
}

void ObjectMult::answerDisconnectNotice(std::string id, bool second) {
    const Ref<Agent> own = gc->playerAgent;
    if (own && own->playerUniqueID() == id) {
        if (second) {
            logInfo("RpcDisconnectNotify2 Called: {}", id);
        } else {
            logInfo("RpcDisconnectNotify Called: {}", id);
        }
    }
    if (!aboutOwnPlayerOnClient(id)) {
        return;
    }
    if (second) {
        logInfo("Disconnect Notification 2: {}", id);
    } else {
        logInfo("Disconnect Notification: {}", id);
    }
    const std::string& reason = gc->sessionDataBig->quitToMainMenuReason;
    if (reason.empty() || reason == "Disconnect") {
        logInfo(second ? "Sending back Reconnect notification (2)" : "Sending back Reconnect notification");
        own->objectMult->CmdDontDisconnectMe(id);
    }
}

void ObjectMult::OnCmdDontDisconnectMe(std::string playerUniqueID) {
    logInfo("Received DontDisconnect: {}", playerUniqueID);
    // A client speaks only for its own player, whose component this is.
    if (playerUniqueID != this->playerUniqueID()) {
        logWarning("DontDisconnect for {} from the player {} is ignored.", playerUniqueID, this->playerUniqueID());
        return;
    }
    NetworkManagerB& manager = *gc->networkManagerB;
    // Two players may go by one name, as two who keep the default name do. The server waits only on a player whose
    // link it has lost: one of that name whose link is up answers for another, and would keep the gone one's place.
    const int color = oma->playerColor();
    if (color >= 1 && color <= manager.networkConnectionList.size()) {
        const Shared<NetworkConnection>& link = manager.networkConnectionList[color - 1];
        if (link && NetworkServer::connections.contains(link)) {
            logWarning("DontDisconnect for {} from the player of colour {}, whose link is up, is ignored.",
                       playerUniqueID, color);
            return;
        }
    }
    if (manager.disconnectingIDs.contains(playerUniqueID) && !manager.dontDisconnectIDs.contains(playerUniqueID)) {
        manager.dontDisconnectIDs.add(playerUniqueID);
    }
}

void ObjectMult::OnRpcSuccessfulReconnect(std::string playerUniqueID, int methodUsed) {
    const Ref<Agent> own = gc->playerAgent;
    if (own && own->playerUniqueID() == playerUniqueID) {
        logInfo("RpcSuccessfulReconnect Called: {} - {}", playerUniqueID, methodUsed);
    }
    if (!aboutOwnPlayerOnClient(playerUniqueID)) {
        return;
    }
    Chatlog& chat = *gc->chatLog;
    const bool scroll = chat.scrollBar->value() == 0.0f || !chat.scrollBarGo->activeSelf();
    const std::string line = fmt::format(
        "<color=red>Code #{}: If you see this message, does your game get 'weird' in any way?  Let Tovik know in the "
        "feedback form.</color> ",
        methodUsed);
    gc->audioHandler->PlayMust(own, "ChatMessage");
    chat.AddChatlogText_MulCheck(line, scroll);
}

void ObjectMult::OnRpcServerQuit() {
    if (!gc->serverPlayer) {
        gc->loadLevel->QuitToMainMenu("ServerQuit");
    }
}

void ObjectMult::OnRpcClearPlayerData(int playerColor) {
    gc->sessionData->ClearNormalData(playerColor);
}

void ObjectMult::OnRpcCantPressGameplayButtons(bool cantPress, std::string myType) {
    Agent& self = *agent;
    if (!self.localPlayer) {
        return;
    }
    if (cantPress) {
        self.mainGUI->HideEverything();
        self.worldSpaceGUI->HideEverything();
        self.mainGUI->invInterface->HideTarget();
    }
    gc->playerControl->SetCantPressGameplayButtons(std::move(myType), cantPress ? 1 : 0, self.isPlayer - 1);
}

void ObjectMult::OnRpcDevicelD(std::string ID) {
    // Nothing sends it, and it does nothing where it arrives.
}

}  // namespace gorvanth
