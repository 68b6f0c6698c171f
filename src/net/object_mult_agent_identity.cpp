// Who a player is. The agent that becomes this peer's own player tells the server its name, the room's password as
// typed, its user ids and its device; the server checks the password and its ban list, marks the player verified and
// answers, and spreads every player's user ids to all clients.

#include <nlohmann/json.hpp>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/scene/time.h"
#include "engine/web/http.h"
#include "hud/widgets/skill_bar.h"
#include "level/load_level.h"
#include "menus/menu_gui.h"
#include "net/mult_fail_safes.h"
#include "net/multi_play_manager.h"
#include "net/network_client.h"
#include "net/network_connection.h"
#include "net/network_identity.h"
#include "net/network_manager_b.h"
#include "net/network_server.h"
#include "net/network_session.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "net/remote_call.h"
#include "net/room_server.h"
#include "platform/device_id.h"
#include "platform/login_proof.h"
#include "platform/qelv_config.h"
#include "platform/services_link.h"
#include "platform/steam_gog.h"
#include "save/save_game.h"
#include "social/core_entry.h"
#include "social/friend_mgr.h"
#include "social/im_user_info.h"
#include "social/manager_component.h"

namespace gorvanth {

namespace {

using Self = ObjectMultAgent;

/// The longest name that a player may go by; longer ones are cut.
constexpr int kLongestPlayerName = 32;
/// The name of a peer's own player's object, which no guest goes by.
constexpr std::string_view kLocalPlayerObject = "Playerr";
constexpr float kGetOutDelay = 5;
constexpr std::size_t kLongestLoginToken = 128;
/// Seconds that the services may take to vouch for a login.
constexpr float kLoginProofLimit = 10;
constexpr float kKickDelay = 1;

const CallTable kCalls{
    callRow<&Self::OnCmdTellServerMyIdentity>("CmdTellServerMyIdentity", {.sender = SenderClass::Join}),
    callRow<&Self::OnCmdTellServerMyIMID>("CmdTellServerMyIMID", {.sender = SenderClass::Join}),
    callRow<&Self::OnCmdProveMyLogin>("CmdProveMyLogin", {.sender = SenderClass::Join}),
    callRow<&Self::OnRpcSetSteamID>("RpcSetSteamID"),
    callRow<&Self::OnRpcSetIMID>("RpcSetIMID"),
    callRow<&Self::OnTargetVerify>("TargetVerify"),
    callRow<&Self::OnTargetGetOut>("TargetGetOut"),
};

const char* word(bool value) {
    return value ? "True" : "False";
}

/// The whole user id that the services' answer names; empty when it names none.
std::string vouchedLogin(std::string_view body) {
    const nlohmann::json answer = nlohmann::json::parse(body, nullptr, false);
    return answer.is_object() && answer.contains("uid") && answer["uid"].is_string() ? answer["uid"].get<std::string>()
                                                                                     : "";
}

Shared<NetworkConnection> connectionOf(const NetworkComponent& component) {
    const Ref<NetworkIdentity> identity = component.get<NetworkIdentity>();
    return identity ? identity->connectionToClient : Shared<NetworkConnection>();
}

std::string trimmedLower(std::string_view text) {
    return toLower(trim(text));
}

/// The local user's id with the messaging service, or empty before it has logged in.
std::string localMessagingId() {
    const Ref<ManagerComponent> manager = CoreEntry::Manager;
    if (!manager || !manager->FriendMgr || !manager->FriendMgr->MyInfo) {
        return "";
    }
    return manager->FriendMgr->MyInfo->UID;
}

/// The admitted name, with a line when the name was cut to fit.
std::string admittedName(std::string_view name, std::uint32_t netId) {
    const std::string safe = QelvConfig::SafeName(name);
    std::string admitted = ObjectMultAgent::AdmittedName(name, netId);
    if (safe != kLocalPlayerObject && admitted != safe) {
        logWarning("A player name longer than {} characters is cut to \"{}\"", kLongestPlayerName, admitted);
    }
    return admitted;
}

}  // namespace

/// A name as the server lets it stand: no characters that the room names or the rich text of the player list
/// reserve, no longer than a name may be, and never the name that marks the host's own player.
std::string ObjectMultAgent::AdmittedName(std::string_view typed, std::uint32_t netId) {
    std::string safe = QelvConfig::SafeName(typed);
    // Cut after whole characters, never inside one.
    int characters = 0;
    for (std::size_t at = 0; at < safe.size(); ++at) {
        const bool starts = (static_cast<unsigned char>(safe[at]) & 0xC0U) != 0x80U;
        if (starts && ++characters > kLongestPlayerName) {
            safe.resize(at);
            break;
        }
    }
    if (safe == kLocalPlayerObject) {
        safe += std::to_string(netId);
    }
    return safe;
}

void ObjectMultAgent::onStartLocalPlayer() {
    OnStartLocalPlayer();
}

void ObjectMultAgent::OnStartLocalPlayer() {
    OnStartLocalPlayer2();
}

void ObjectMultAgent::OnStartLocalPlayer2() {
    if (!agent || agent->startedLocalPlayer) {
        return;
    }
    // The player is accepted afresh on every floor it starts on.
    accepted_ = false;
    GetNetIdentity();
    SetIdentity();
    if (!gc->serverPlayer) {
        gc->CreateMultPlayerAgent(node(), 1);
        PingServerRegularly();
    }
    agent->startedLocalPlayer = true;
    const Vec3 position = node()->position();
    logInfo("Did OnStartLocalPlayer: {} - {} - {} - {} - {} - ({}, {}, {})", describe(agent->node()),
            agent->playerUniqueID(), word(gc->serverPlayer), word(agent->localPlayer), agent->playerColor(), position.x,
            position.y, position.z);
    if (gc->clientRestoringCharacter) {
        if (!gc->loadedClientData) {
            gc->saveGame->LoadClient3();
        }
        agent->skillBar->RealStartB();
    } else {
        gc->loadedClientData = true;
    }
}

namespace {

/// A proof of the platform login, which the services vouch for once, shows who a player is; the login's session
/// stays in this game. A player without a login who ordered the room it joins proves that with the order's secret,
/// which goes to that room's server alone.
void proveLogin(ObjectMultAgent& self) {
    if (!QelvConfig::servicesSession.empty()) {
        const Ref<ObjectMultAgent> agent(&self);
        self.start(LoginProof::Ask([agent](std::string proof) {
                       if (agent) {
                           agent->CmdProveMyLogin(std::move(proof));
                       }
                   }),
                   "LoginProof");
        return;
    }
    const std::string lobby = gc->menuGUI ? gc->menuGUI->myCurrentLobbyID : std::string();
    if (const std::string proof = MultiPlayManager::Instance()->OwnerProofFor(lobby); !proof.empty()) {
        self.CmdProveMyLogin(proof);
    }
}

}  // namespace

void ObjectMultAgent::GetNetIdentity() {
    if (!NetworkClient::active) {
        logWarning("GetNetIdentity with no client running");
        return;
    }
    agent->setAgentDivceID(deviceUniqueIdentifier());
    agent->objectNetID = netId();
    agent->setPlayerUniqueID(MakeUniqueIdentity());
    agent->playerUniqueIDLocal = agent->playerUniqueID();
    agent->setPlayerUniqueNum(static_cast<int>(netId()));
    const std::string device = agent->agentDivceID();
    if (gc->sessionDataBig->usingSteam || gc->usingGDK) {
        const bool sent = guarded("Error reading the store's user id: ", [&] {
            agent->steamID = gc->steamGog->GetID();
            agent->gdkPlayer = gc->usingGDK;
            CmdTellServerMyIdentity(agent->playerUniqueID(), agent->playerUniqueNum(), gc->xID, agent->steamID,
                                    gc->usingGDK, device);
            CmdTellServerMyIMID(localMessagingId());
        });
        if (!sent) {
            CmdTellServerMyIdentity(agent->playerUniqueID(), agent->playerUniqueNum(), gc->xID, 0, gc->usingGDK,
                                    device);
            CmdTellServerMyIMID(localMessagingId());
        }
    } else {
        agent->steamID = QelvConfig::IntUserID();
        CmdTellServerMyIdentity(agent->playerUniqueID(), agent->playerUniqueNum(), gc->xID, agent->steamID, false,
                                device);
        CmdTellServerMyIMID(localMessagingId());
        if (!gc->serverPlayer) {
            proveLogin(*this);
        }
    }
    if (!gc->serverPlayer) {
        gc->multFailSafes->start(gc->multFailSafes->RetryVerifyCheck(agent));
    }
}

std::string ObjectMultAgent::MakeUniqueIdentity() const {
    const std::string& chosen = gc->sessionDataBig->multPlayerName;
    return chosen.empty() ? "Playerr" + std::to_string(netId()) : chosen;
}

void ObjectMultAgent::SetIdentity() {
    node()->name = isLocalPlayer() ? "Playerr" : agent->playerUniqueID();
}

namespace {

enum class Admission { Admit, Refuse, AwaitProof };

/// A refused player does not come back: its seat is free at once, as a player's who said it quits. Its game is told
/// why, so that a ban does not read as a wrong password there.
void refuse(const ObjectMultAgent& self, const Shared<NetworkConnection>& sender, std::uint32_t reason) {
    self.agent->clientQuitting = true;
    netSession::disconnect(sender, reason);
}

void refuseBanned(const ObjectMultAgent& self, const Shared<NetworkConnection>& sender, const std::string& nick) {
    refuse(self, sender, kDisconnectBanned);
    logInfo("Ban Disconnect Form Linux Server  |  uid:{}  |  nick:{}", self.agent->steamID, nick);
}

/// A player turned away for its password whose user id is banned is noted as banned too, unless a known login could
/// tell it from the banned user. Its connection is closed already.
void noteBanOfRefused(const ObjectMultAgent& self) {
    const SessionDataBig& session = *gc->sessionDataBig;
    const std::string* banned = session.banDictionary.find(self.agent->steamID);
    const std::string* login = session.bannedLogins.find(self.agent->steamID);
    if (banned && (!login || login->empty())) {
        logInfo("Ban Disconnect Form Linux Server  |  uid:{}  |  nick:{}", self.agent->steamID, *banned);
    }
}

/// The ban list holds user ids, which two users may share. A ban whose whole login is known refuses only that
/// login: a client that claims its id comes in once its own proven login is another's, and waits for that proof.
Admission banCheck(const ObjectMultAgent& self, const Shared<NetworkConnection>& sender) {
    const SessionDataBig& session = *gc->sessionDataBig;
    const std::string* banned = session.banDictionary.find(self.agent->steamID);
    if (!banned) {
        return Admission::Admit;
    }
    const std::string* login = session.bannedLogins.find(self.agent->steamID);
    if (!login || login->empty() || !sender) {
        refuseBanned(self, sender, *banned);
        return Admission::Refuse;
    }
    if (sender->provenUserId == self.agent->steamID && !sender->provenLogin.empty()) {
        if (sender->provenLogin == *login) {
            refuseBanned(self, sender, *banned);
            return Admission::Refuse;
        }
        return Admission::Admit;
    }
    sender->awaitsBanCheck = true;
    logInfo("{} claims the user id of a ban; it comes in once its login is proven another's",
            describe(self.agent->node()));
    return Admission::AwaitProof;
}

/// The admitted player other than `newcomer` who goes by that name and user id on a link that is still up, when
/// nothing proves who it is: none when the id is 0, when no such player is in the game or when its login is proven.
Ref<Agent> playerGoingBy(std::string_view name, std::uint64_t userId, const Ref<Agent>& newcomer) {
    if (userId == 0) {
        return {};
    }
    for (const Ref<Agent> player : gc->playerAgentList) {
        if (!player || player == newcomer || !player->verifiedAgent || player->steamID != userId ||
            player->playerUniqueID() != name) {
            continue;
        }
        const Ref<NetworkIdentity> identity = player->get<NetworkIdentity>();
        const Shared<NetworkConnection> connection =
            identity ? identity->connectionToClient : Shared<NetworkConnection>();
        // A player whose link has gone or is going is no longer in the game: the same one may come back.
        if (!connection || !NetworkServer::connections.contains(connection) || connection->letGo ||
            !connection->provenLogin.empty()) {
            continue;
        }
        return player;
    }
    return {};
}

/// The join's device line says whether the peer sent an id, so that a peer without one stands out, and never shows
/// the id itself: device ids stay out of the log.
std::string_view deviceIdForTheLog(std::string_view deviceid) {
    return deviceid.empty() ? "(none)" : "(withheld)";
}

/// The player is who it says: it is marked verified, told so, and everyone is told the room's owner.
void admitPlayer(ObjectMultAgent& self, const Shared<NetworkConnection>& sender, bool host) {
    NetworkManagerB& session = *gc->networkManagerB;
    self.agent->verifiedAgent = true;
    const int colorSlot = self.agent->playerColor() - 1;
    if (colorSlot < 0 || colorSlot >= session.verifiedList.size()) {
        logError("Error verifying player: {}", self.agent->playerColor());
    } else {
        session.verifiedList[colorSlot] = true;
        if (!host) {
            self.TargetVerify(connectionOf(self));
        }
    }
    const int slot = session.networkConnectionList.indexOf(connectionOf(self));
    if (slot >= 0) {
        session.verifiedList[slot] = true;
    }
    if (sender) {
        sender->verified = true;
        NetworkServer::ClientVerified(sender);
    }
    // A room server names the room's owner to everyone as each player comes in, so that every guest's list of the
    // room knows the owner's row, and the owner knows it owns the room.
    if (!host && gc->hostUserID() != 0 && gc->playerAgent && gc->playerAgent->objectMult) {
        gc->playerAgent->objectMult->TellEveryoneHostID(gc->hostUserID());
    }
}

}  // namespace

void ObjectMultAgent::CmdTellServerMyIdentity(std::string myName, int myNum, std::string myX, std::uint64_t other,
                                              bool usingGDK, std::string deviceid) {
    sendCall<&Self::OnCmdTellServerMyIdentity>(this, std::move(myName), myNum, std::move(myX), other, usingGDK,
                                               std::move(deviceid));
}

void ObjectMultAgent::OnCmdTellServerMyIdentity(std::string myName, int myNum, std::string myX, std::uint64_t other,
                                                bool usingGDK, std::string deviceid) {
    const Shared<NetworkConnection> sender = currentSender();
    const bool host = agent == gc->playerAgent;
    if (!host) {
        myName = admittedName(myName, netId());
    }
    // Once a player is known, a second identity must be the same one: a resend, not a change of who they are.
    if (!host && agent->verifiedAgent && (myName != agent->playerUniqueID() || other != agent->steamID)) {
        logWarning("A second identity for {} differs from the first and is refused", describe(agent->node()));
        netSession::disconnect(sender, kDisconnectNoReason);
        return;
    }
    // A player already in the game is not admitted a second time: the newcomer would go by that player's name and id
    // in the lists, and a kick or a ban of either would land on both. Two games of one installation share a user id
    // and come in under their own names. Where the one in the game proved its login, the room's own check of the two
    // proofs decides instead.
    if (!host && !agent->verifiedAgent) {
        if (const Ref<Agent> holder = playerGoingBy(myName, other, agent)) {
            logWarning("{} claims the user id of {}, who is in the game already, and is refused",
                       describe(agent->node()), describe(holder->node()));
            // A game that crashed or lost its cable keeps its seat until the host sees the link go, some seconds
            // later: the same game started again at once comes from the same device, and is told to try again soon
            // rather than to take another name, which would leave its saved player behind.
            const bool sameDevice =
                !deviceid.empty() && holder != gc->playerAgent && holder->agentDivceID() == deviceid;
            refuse(*this, sender, sameDevice ? kDisconnectStillLeaving : kDisconnectNameTaken);
            return;
        }
    }
    agent->setPlayerUniqueID(myName);
    agent->playerUniqueIDLocal = myName;
    agent->setPlayerUniqueNum(myNum);
    agent->steamID = other;
    agent->gdkPlayer = usingGDK;
    agent->setAgentDivceID(deviceid);
    // Every join writes it, so it is no error: a flood of joins would otherwise read as a flood of failures.
    logInfo("玩家设备ID为{}", deviceIdForTheLog(deviceid));

    const NetworkManagerB& session = *gc->networkManagerB;
    Admission admission = Admission::Admit;
    if (!host && sender && sender->bannedBeforeIdentity && gc->playerAgent && gc->playerAgent->objectMult) {
        // The host banned this player while it was still joining: the ban takes the id that it gives now.
        sender->bannedBeforeIdentity = false;
        gc->playerAgent->objectMult->putOnBanList(*agent);
        refuseBanned(*this, sender, agent->playerUniqueID());
        admission = Admission::Refuse;
    } else if (!host) {
        if (!session.savedMatchPassword.empty() && !gc->consoleVersion &&
            trimmedLower(session.savedMatchPassword) != trimmedLower(myX)) {
            refuse(*this, sender, kDisconnectWrongPassword);
            logInfo("Password Disconnect: {}", describe(agent->node()));
            noteBanOfRefused(*this);
            admission = Admission::Refuse;
        }
        if (admission == Admission::Admit) {
            admission = banCheck(*this, sender);
        }
    }
    if (admission == Admission::Admit) {
        admitPlayer(*this, sender, host);
    }
    for (const Ref<Agent> player : gc->playerAgentList) {
        if (player && player->steamID != 0) {
            player->oma->RpcSetSteamID(player->steamID, usingGDK);
        }
    }
    if (admission == Admission::AwaitProof) {
        start(RefuseUnlessProven(sender), "RefuseUnlessProven");
    }
}

void ObjectMultAgent::CmdTellServerMyIMID(std::string IMID) {
    sendCall<&Self::OnCmdTellServerMyIMID>(this, std::move(IMID));
}

void ObjectMultAgent::OnCmdTellServerMyIMID(std::string IMID) {
    logInfo("Tell IMID: {} - {}", describe(node()), IMID);
    agent->IMID = IMID;
    for (const Ref<Agent> player : gc->playerAgentList) {
        if (player && player->steamID != 0) {
            player->oma->RpcSetIMID(player->IMID);
        }
    }
}

void ObjectMultAgent::CmdProveMyLogin(std::string token) {
    sendCall<&Self::OnCmdProveMyLogin>(this, std::move(token));
}

void ObjectMultAgent::OnCmdProveMyLogin(std::string token) {
    const Shared<NetworkConnection> sender = currentSender();
    if (!sender || sender->isLocal() || token.empty() || token.size() > kLongestLoginToken) {
        logWarning("A login proof that cannot be one is dropped");
        return;
    }
    // A player without a platform login, as on the desktop, proves with the secret of its order that it is the
    // player who ordered this room.
    if (RoomServer::OrderedWith(token)) {
        if (agent->steamID != 0 && agent->steamID == RoomServer::request->ownerId) {
            sender->provenUserId = agent->steamID;
            sender->provenLogin = RoomServer::request->ownerLogin;
            logInfo("{} is proven the room's owner by the room's order", describe(agent->node()));
            return;
        }
        logWarning("{} holds the room's order but claims another user id; its rights stay a guest's",
                   describe(agent->node()));
        return;
    }
    start(CheckLoginProof(std::move(token), sender));
}

/// The services name the user whose login the token is; a player who claimed another id is let go.
Routine ObjectMultAgent::CheckLoginProof(std::string token, Shared<NetworkConnection> sender) {
    // Should this routine end with its player before the answer comes, the mark runs out by itself.
    sender->loginProofDueBy = Time::realTime() + 2 * kLoginProofLimit;
    const Shared<engine::HttpExchange> exchange =
        engine::Http::send({.url = ServicesLink::endpoint("login.url", "/login/proof"),
                            .headers = {{"Authorization", "Bearer " + token}},
                            .timeoutSeconds = kLoginProofLimit});
    co_await engine::Http::finished(exchange);
    sender->loginProofDueBy = 0;
    if (!exchange->response.succeeded()) {
        logWarning("The services did not vouch for a player's login: {}", exchange->response.status);
        co_return;
    }
    const std::string login = vouchedLogin(exchange->response.body);
    // The number is the one that the player's own game makes of its login and claims to the peers.
    const std::uint64_t vouched = login.empty() ? 0 : QelvConfig::IntUserIDOf(login);
    if (vouched == 0 || vouched != agent->steamID) {
        logWarning("{} claimed a user id that is not its login's, and is let go", describe(agent->node()));
        refuse(*this, sender, kDisconnectKicked);
        co_return;
    }
    sender->provenUserId = vouched;
    sender->provenLogin = login;
    logInfo("The login of {} is proven", describe(agent->node()));
    if (sender->awaitsBanCheck && !sender->letGo) {
        sender->awaitsBanCheck = false;
        if (banCheck(*this, sender) == Admission::Admit) {
            logInfo("{} is not the banned user of its id, and comes in", describe(agent->node()));
            admitPlayer(*this, sender, false);
        }
    }
}

/// A client that claims a banned user id and proves no login of its own within the time that a proof takes is
/// taken for the banned user, if the ban still stands then; a ban lifted meanwhile lets it in.
Routine ObjectMultAgent::RefuseUnlessProven(Shared<NetworkConnection> sender) {
    co_await realSeconds(2 * kLoginProofLimit);
    if (sender && sender->awaitsBanCheck && !sender->letGo) {
        sender->awaitsBanCheck = false;
        const Admission admission = banCheck(*this, sender);
        if (admission == Admission::Admit) {
            logInfo("The ban of {}'s id was lifted while it waited, and it comes in", describe(agent->node()));
            admitPlayer(*this, sender, false);
        } else if (admission == Admission::AwaitProof) {
            sender->awaitsBanCheck = false;
            const std::string* banned = gc->sessionDataBig->banDictionary.find(agent->steamID);
            refuseBanned(*this, sender, banned ? *banned : std::string());
        }
    }
}

void ObjectMultAgent::RpcSetSteamID(std::uint64_t other, bool usingGDK) {
    sendCall<&Self::OnRpcSetSteamID>(this, other, usingGDK);
}

void ObjectMultAgent::OnRpcSetSteamID(std::uint64_t other, bool usingGDK) {
    if (gc->serverPlayer || agent->localPlayer) {
        return;
    }
    logInfo("Set Multiplayer ID: {} - {}", describe(node()), other);
    agent->steamID = other;
    agent->gdkPlayer = usingGDK;
}

void ObjectMultAgent::RpcSetIMID(std::string other) {
    sendCall<&Self::OnRpcSetIMID>(this, std::move(other));
}

void ObjectMultAgent::OnRpcSetIMID(std::string other) {
    if (gc->serverPlayer || agent->localPlayer) {
        return;
    }
    logInfo("Set IMID ID: {} - {}", describe(node()), other);
    agent->IMID = std::move(other);
}

void ObjectMultAgent::TargetVerify(Shared<NetworkConnection> target) {
    sendCall<&Self::OnTargetVerify>(this, std::move(target));
}

void ObjectMultAgent::OnTargetVerify(Shared<NetworkConnection> /*target*/) {
    if (accepted_) {
        logInfo("A second acceptance of {} is ignored: the floor is asked for already", describe(agent->node()));
        return;
    }
    accepted_ = true;
    gc->networkManagerB->clientVerified = true;
    CmdRetrieveLoadLevelStuff();
    if (!gc->serverPlayer) {
        gc->multFailSafes->start(gc->multFailSafes->RetryRetrieveLoadLevelStuffCheck(agent));
    }
}

void ObjectMultAgent::TargetGetOut(Shared<NetworkConnection> target, bool doBan) {
    sendCall<&Self::OnTargetGetOut>(this, std::move(target), doBan);
}

void ObjectMultAgent::OnTargetGetOut(Shared<NetworkConnection> /*target*/, bool doBan) {
    logError("GET OUT");
    start(GetOut2(doBan));
}

Routine ObjectMultAgent::GetOut2(bool doBan) {
    co_await seconds(kGetOutDelay);
    gc->loadLevel->QuitToMainMenu(doBan ? "Kicked" : "WrongPassword");
}

Routine ObjectMultAgent::KickLate(bool doBan) {
    co_await seconds(kKickDelay);
    gc->playerAgent->objectMult->KickPlayer(agent->playerUniqueID(), doBan);
}

}  // namespace gorvanth
