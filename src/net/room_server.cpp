#include "net/room_server.h"

#include <unistd.h>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "engine/scene/frame.h"
#include "engine/web/digest.h"
#include "menus/menu_gui.h"
#include "net/multi_play_manager.h"
#include "net/network_connection.h"
#include "net/network_manager_uwp.h"
#include "net/network_server.h"
#include "net/relay_transport.h"
#include "platform/qelv_config.h"

namespace gorvanth {

namespace {

/// A room whose lobby has not taken its server's beat for this long is gone from the list, in seconds.
constexpr float kLobbyLost = 30;
/// The colour of the hosting game's own player.
constexpr int kHostColor = 1;

/// Set once the room has been hosted, for `Alone`.
bool roomOpen = false;

int guestCount() {
    return NetworkServer::connections.count(
        [](const Shared<NetworkConnection>& connection) { return connection && !connection->isLocal(); });
}

}  // namespace

bool RoomServer::IsServerPlayer(const Agent& agent) {
    return agent.steamID == kServerUserId && agent.playerColor() == kHostColor;
}

List<Ref<Agent>> RoomServer::PlayersInPlay() {
    List<Ref<Agent>> playing;
    for (const Ref<Agent>& player : gc->playerAgentList) {
        if (player && !IsServerPlayer(*player)) {
            playing.add(player);
        }
    }
    return playing.empty() ? gc->playerAgentList : playing;
}

bool RoomServer::Alone() {
    return request && roomOpen && !quitRequested() && gc && gc->loadCompleteReally && guestCount() == 0;
}

std::string RoomServer::OwnerLogin() {
    return request ? request->ownerLogin : QelvConfig::UserId();
}

bool RoomServer::OrderedWith(std::string_view proof) {
    return request && !request->ownerProof.empty() && engine::sameSignature(proof, request->ownerProof);
}

void RoomServer::KeepOutOfSight(Agent& agent) {
    const bool drawn = agent.agentSpriteContainer && agent.agentSpriteContainer->activeSelf();
    if (!agent.didStartReal || !agent.statusEffects || (agent.invisible && agent.disappeared() && !drawn)) {
        return;
    }
    agent.SetInvisible(true);
    agent.statusEffects->Disappear({.noDead = true});
}

Routine RoomServer::Serve() {
    co_await until([] { return gc->RealStartDone() && gc->menuGUI && gc->networkManagerUWP; });
    const RoomServerRequest wanted = *request;
    QelvConfig::setUserId(std::to_string(kServerUserId));
    // The owner's rights go to the connection that proves this user id, never to one that merely claims it.
    MultiPlayManager::Instance()->HostUserID = wanted.ownerId;
    MenuGUI& menu = *gc->menuGUI;
    menu.levelSettingHost = wanted.mapName;
    // The server's own player takes a place too.
    menu.playerLimitSetting = wanted.playerCount + 1;
    gc->sessionDataBig->pvp = wanted.allowPvp;
    gc->networkManagerUWP->networkPort = 0;
    logInfo("Serving room {} of lobby {} for {} players", wanted.roomName, wanted.lobbyCode, wanted.playerCount);
    co_await menu.PressedStartHostMatch2(wanted.hostPlayer, wanted.roomName, wanted.password);
    roomOpen = true;

    // The services that started the server are its parent: once they are gone, nobody can find the room any more.
    const pid_t services = getppid();
    const float started = Time::realTime();
    float quietSince = started;
    bool hadGuests = false;
    while (true) {
        const float now = Time::realTime();
        if (guestCount() > 0) {
            hadGuests = true;
            quietSince = now;
        } else if (now - quietSince > (hadGuests ? kWaitAfterLast : kWaitForFirst)) {
            logInfo(hadGuests ? "The room's last player left; the room server ends"
                              : "No player came to the room; the room server ends");
            requestQuit();
            co_return;
        }
        if (getppid() != services) {
            logWarning("The services that started the room server are gone; the room server ends");
            requestQuit();
            co_return;
        }
        if (now - std::max(RelayTransport::lastBeatTaken, started) > kLobbyLost) {
            logWarning("The lobby has not taken the room's beat for {} s; the room server ends", kLobbyLost);
            requestQuit();
            co_return;
        }
        co_await realSeconds(1);
    }
}

}  // namespace gorvanth
