// What the host may do to the other players: kick them, ban them and lift a ban, with the ban list mirrored to every
// peer; and what the server tells everyone of the room's owner: its platform user id, the player-versus-player mode
// and its request to end the game. A room server's owner is a client, so each of these also comes as a command.
#include "agents/agent.h"
#include "core/coroutine_runner_singleton.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "level/load_level.h"
#include "menus/menu_gui.h"
#include "net/chat/chat_lines.h"
#include "net/chat/room_owner.h"
#include "net/multi_play_manager.h"
#include "net/network_connection.h"
#include "net/network_identity.h"
#include "net/network_manager_b.h"
#include "net/network_session.h"
#include "net/object_mult.h"
#include "net/remote_call.h"
#include "net/room_server.h"
#include "platform/qelv_config.h"

namespace gorvanth {

namespace {

constexpr float kEndLevelTimerAnswerDelay = 0.25f;  ///< seconds

}  // namespace

// Kicks and bans ----------------------------------------------------------------------------------------------------

namespace {

Shared<NetworkConnection> linkOf(const Agent& player) {
    const Ref<NetworkIdentity> identity =
        player.objectMult ? player.objectMult->get<NetworkIdentity>() : Ref<NetworkIdentity>();
    return identity ? identity->connectionToClient : Shared<NetworkConnection>();
}

/// A guest still joining whose identity has not come has no user id yet, and a ban of the id 0 would keep out nobody
/// who was banned, and everyone whose id is unknown.
bool identityAwaited(const Agent& player, const Shared<NetworkConnection>& link) {
    return link && !link->isLocal() && !link->verified && !player.verifiedAgent && player.steamID == 0;
}

}  // namespace

void ObjectMult::putOnBanList(Agent& banned) {
    gc->sessionDataBig->banDictionary.set(banned.steamID, banned.objectMult->playerUniqueID());
    // The login behind the id, when the services vouched for it, is the one that the ban keeps out.
    const Shared<NetworkConnection> link = linkOf(banned);
    gc->sessionDataBig->bannedLogins.set(banned.steamID,
                                         link && link->provenUserId == banned.steamID ? link->provenLogin : "");
    RpcTellEveryoneBanList(gc->sessionDataBig->BannedPlayerList());
}

void ObjectMult::KickPlayerNum(int myNum, bool isBanned) {
    Ref<Agent> kicked;
    for (const Ref<Agent> player : gc->playerAgentList) {
        if (player && player != gc->playerAgent && player->playerColor() == myNum) {
            kicked = player;
            break;
        }
    }
    if (!kicked) {
        return;
    }
    kicked->clientQuitting = true;
    const Shared<NetworkConnection> kickedLink = linkOf(*kicked);
    const bool banAwaitsIdentity = isBanned && identityAwaited(*kicked, kickedLink);
    if (banAwaitsIdentity) {
        kickedLink->bannedBeforeIdentity = true;
        logInfo("{} is banned before it has said who it is; the ban takes its user id when it does",
                describe(kicked->node()));
    } else if (isBanned) {
        putOnBanList(*kicked);
    }
    if (isBanned) {
        kicked->clientBeingBanned = true;
    } else {
        kicked->clientBeingKicked = true;
    }
    if (!gc->networkManagerB) {
        return;
    }
    NetworkManagerB& session = *gc->networkManagerB;
    const List<Ref<Agent>>& slots = session.agentListSolid;
    for (int slot = 0; slot < slots.size(); ++slot) {
        if (slots[slot] == kicked) {
            // A player still joining hears no word of its departure, and its game would take a link that simply
            // ends, or its own player that goes, before it was let in for a refused password: only its link goes
            // now, with the reason, and the end of the link frees its seat as it does a refused player's. A ban that
            // waits for the player's identity lets it go once that has come.
            if (slot < session.verifiedList.size() && !session.verifiedList[slot] &&
                slot < session.networkConnectionList.size() && session.networkConnectionList[slot]) {
                if (!banAwaitsIdentity) {
                    netSession::disconnect(session.networkConnectionList[slot],
                                           isBanned ? kDisconnectBanned : kDisconnectKicked);
                }
                return;
            }
            session.DisconnectReal(slot);
            return;
        }
    }
}

/// The named forms ("/kick Ana") go on as the numbered ones for the named player's colour. A numbered form, which
/// the chat runs through here too, only marks the player whose name it holds: the number chose whom to remove, and a
/// player called "K" or "2" is no second choice.
void ObjectMult::KickPlayer(std::string myMessage, bool isBanned) {
    const Ref<Agent> named = playerNamedIn(myMessage);
    if (!named || named == gc->playerAgent) {
        return;
    }
    named->clientQuitting = true;
    if (!numberedKick(myMessage)) {
        KickPlayerNum(named->playerColor(), isBanned);
    }
}

void ObjectMult::KickPlayerUID(std::uint64_t userId, bool isBanned) {
    if (!gc->multiplayerMode) {
        return;
    }
    if (gc->serverPlayer) {
        RpcKickPlayerUID(userId, isBanned);
    } else {
        CmdKickPlayerUID(userId, isBanned);
    }
}

void ObjectMult::OnCmdKickPlayerUID(std::uint64_t userId, bool isBanned) {
    RpcKickPlayerUID(userId, isBanned);
}

void ObjectMult::OnRpcKickPlayerUID(std::uint64_t userId, bool isBanned) {
    if (!gc->serverPlayer) {
        return;
    }
    for (const Ref<Agent> player : List<Ref<Agent>>(gc->playerAgentList)) {
        // The id 0 of a guest whose identity has yet to come is no user's: a kick by 0 is meant for none of them.
        if (!player || player->steamID != userId || identityAwaited(*player, linkOf(*player))) {
            continue;
        }
        // The owner asks to send others away, never itself: a guest whose id makes the owner's number goes, and the
        // owner, known by its whole login, stays.
        const Shared<NetworkConnection> link = linkOf(*player);
        if (RoomServer::request && link && !link->isLocal() && provenRoomOwner(*link, player.get())) {
            continue;
        }
        KickPlayerNum(player->playerColor(), isBanned);
    }
}

void ObjectMult::UnbanPlayerUID(std::uint64_t userId) {
    if (!gc->multiplayerMode) {
        return;
    }
    if (gc->serverPlayer) {
        RpcUnbanPlayerUID(userId);
    } else {
        CmdUnbanPlayerUID(userId);
    }
}

void ObjectMult::OnCmdUnbanPlayerUID(std::uint64_t userId) {
    RpcUnbanPlayerUID(userId);
}

void ObjectMult::OnRpcUnbanPlayerUID(std::uint64_t userId) {
    if (!gc->serverPlayer) {
        return;
    }
    try {
        gc->sessionDataBig->banDictionary.remove(userId);
        gc->sessionDataBig->bannedLogins.remove(userId);
    } catch (const std::exception& error) {
        logWarning("Could not lift the ban of {}: {}", userId, error.what());
    }
    RpcTellEveryoneBanList(gc->sessionDataBig->BannedPlayerList());
}

void ObjectMult::OnCmdTellEveryoneBanList(List<BannedPlayerInfo> banList) {
    RpcTellEveryoneBanList(std::move(banList));
}

void ObjectMult::OnRpcTellEveryoneBanList(List<BannedPlayerInfo> banList) {
    logInfo("刷新黑名单 Ban List Count : {}", banList.size());
    gc->sessionDataBig->setBannedPlayerList(std::move(banList));
}

// The room's owner --------------------------------------------------------------------------------------------------

void ObjectMult::TellEveryoneHostID(std::uint64_t hostId) {
    if (!gc->multiplayerMode) {
        return;
    }
    if (!gc->serverPlayer) {
        CmdTellEveryoneHostID(hostId);
        return;
    }
    RpcTellEveryoneHostID(hostId);
    RpcTellEveryoneBanList(gc->sessionDataBig->BannedPlayerList());
    RpcTellEveryonePVPMode(gc->pvp);
}

void ObjectMult::OnCmdTellEveryoneHostID(std::uint64_t hostId) {
    // A client may name itself as the owner, by its proven login, and only of a room server's room that has none yet
    // or was made for it. A game that a player's own device serves, as on a LAN, is its host's: no guest takes over
    // the host's say there by naming itself.
    const Shared<NetworkConnection> from = currentSender();
    if (from && !from->isLocal() && !RoomServer::request) {
        logWarning(
            "Command CmdTellEveryoneHostID from connection {} is dropped: the host owns the game that it serves.",
            from->connectionId);
        return;
    }
    if (from && !from->isLocal()) {
        const Ref<Agent> player = from->identity ? from->identity->get<Agent>() : Ref<Agent>();
        const Ref<MultiPlayManager> rooms = MultiPlayManager::Instance();
        const std::uint64_t owner = rooms ? rooms->HostUserID : 0;
        const bool itself = player && player->verifiedAgent && hostId != 0 && from->provenUserId == hostId;
        // A room that has its owner already is named again only by that owner's whole login: another user whose
        // id makes the same number is not the owner.
        if (!itself || (owner != 0 && (owner != hostId || !provenRoomOwner(*from, player.get())))) {
            logWarning(
                "Command CmdTellEveryoneHostID from connection {} is dropped: a client may only name itself "
                "as the owner of a room without one.",
                from->connectionId);
            return;
        }
        // The room's first owner: from now on its whole login holds the owner's rights.
        RoomServer::request->ownerLogin = from->provenLogin;
    }
    RpcTellEveryoneHostID(hostId);
}

void ObjectMult::OnRpcTellEveryoneHostID(std::uint64_t hostId) {
    logInfo("新房主 ID : {}", hostId);
    MultiPlayManager::Instance()->HostUserID = hostId;
    if (hostId != QelvConfig::IntUserID()) {
        return;
    }
    logWarning("房主需要告知服务器退出计时器的设定");
    CoroutineRunnerSingleton::Instance()->DelayCall(kEndLevelTimerAnswerDelay, [] {
        if (gc && gc->isHostPlayer() && gc->playerAgent && gc->playerAgent->objectMult) {
            gc->playerAgent->objectMult->CmdTellServerEndLevelTimer(gc->sessionDataBig->endLevelTimer);
        }
    });
}

void ObjectMult::OnCmdTellEveryonePVPMode(bool pvpOn) {
    RpcTellEveryonePVPMode(pvpOn);
}

void ObjectMult::OnRpcTellEveryonePVPMode(bool pvpOn) {
    gc->pvp = pvpOn;
}

// Ending the game for everyone -------------------------------------------------------------------------------------

void ObjectMult::HostDoSuicide() {
    if (!gc->multiplayerMode) {
        return;
    }
    if (gc->serverPlayer) {
        RpcHostDoSuicide();
    } else {
        CmdHostDoSuicide();
    }
}

void ObjectMult::OnCmdHostDoSuicide() {
    RpcHostDoSuicide();
}

void ObjectMult::OnRpcHostDoSuicide() {
    if (!gc->serverPlayer) {
        return;
    }
    logInfo("管理员申请集体自裁");
    const Ref<Agent> own = gc->playerAgent;
    if (!own || (own->dead() && !own->finishedLevel)) {
        return;
    }
    if (gc->levelType == "HomeBase") {
        logWarning("大本营不允许自杀");
        return;
    }
    if (gc->menuGUI) {
        gc->menuGUI->endedGame = true;
    }
    own->Suicide();
}

}  // namespace gorvanth
