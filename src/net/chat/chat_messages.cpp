// Typed chat lines and emotes between the peers, moderated and shown under the speaker's name in its colour and in
// its speech bubble; the chat commands that a desktop player types, which run only where they were typed; the chat
// colours of the players; and the speech bubbles and dialogue lines that the server shows on every peer.
#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/ui/text/rich_text.h"
#include "hud/widgets/chatlog.h"
#include "menus/screens/ending.h"
#include "net/chat/bad_word_filter.h"
#include "net/chat/chat_lines.h"
#include "net/mobile_lan_host_info.h"
#include "net/network_client.h"
#include "net/network_connection.h"
#include "net/network_manager_b.h"
#include "net/network_manager_uwp.h"
#include "net/network_server.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "net/remote_call.h"
#include "net/room_server.h"
#include "platform/gdk_functions.h"
#include "platform/qelv_config.h"
#include "platform/steam_gog.h"
#include "platform/store_service.h"
#include "platform/text_checker7152.h"
#include "save/save_load.h"
#include "text/name_db.h"

namespace gorvanth {

namespace {

std::string T(std::string_view key) {
    return gc->nameDB->GetName(key, "Interface");
}

std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

/// " (real name)" when the player has one worth showing, as it stands.
std::string nameSuffix(const Agent& player) {
    const std::string& real = player.agentRealName;
    return real.empty() || real == "E_" ? std::string() : " (" + literalMarkup(real) + ")";
}

std::string nameOf(const Agent& player) {
    return ObjectMult::ListedName(player);
}

/// The list that "/kick" and "/ban" show: every other player by colour number. A room server's own hidden player is
/// no one to send away.
std::string kickList(const Ref<Agent>& self, const List<Ref<Agent>>& players, std::string_view which,
                     std::string_view nobody) {
    std::string text = T(which);
    bool listed = false;
    for (int index = 0; index < players.size(); ++index) {
        const Ref<Agent> player = players[index];
        if (!player || player == self || RoomServer::IsServerPlayer(*player)) {
            continue;
        }
        listed = true;
        text += (index == 0 ? "" : "\n");
        text += "<color=" + ObjectMult::GetChatPlayerColor(player->playerColor()) + ">" +
                std::to_string(player->playerColor()) + ". " + nameOf(*player) + "</color>" + nameSuffix(*player);
    }
    if (!listed) {
        text += "\n" + T(nobody);
    }
    return text;
}

/// The owner of a room is a guest of the room's server, and it is the host of the game to its players: its list of
/// players names it so and removes players through the server.
bool ownsTheRoom() {
    return !gc->serverPlayer && gc->hostUserID() != 0 && QelvConfig::IntUserID() == gc->hostUserID();
}

/// The players whom the room's owner may name: those of its list, and the guests still at their first character
/// select, whom its list takes in only once their character has come. The room's server, as any host, has every
/// guest in its list from the moment it has made its player, and its copies are here with their colours and ids.
List<Ref<Agent>> ownersPlayers() {
    List<Ref<Agent>> players = gc->playerAgentList;
    for (const Ref<Agent> agent : gc->agentList) {
        if (agent && agent->playerColor() != 0 && !agent->localPlayer && agent->agentName().empty() &&
            !players.contains(agent)) {
            players.add(agent);
        }
    }
    return players;
}

/// The room's owner asks the room's server to send a player away, by the player's user id, as its list of players
/// does; the server takes it only from the owner's proven login.
void askTheRoomToRemove(ObjectMult& hub, const Ref<Agent>& player, bool ban) {
    if (player && player != gc->playerAgent && !RoomServer::IsServerPlayer(*player) && player->steamID != 0) {
        hub.KickPlayerUID(player->steamID, ban);
    }
}

Ref<Agent> playerOfColour(const List<Ref<Agent>>& players, int colour) {
    for (const Ref<Agent> player : players) {
        if (player && player->playerColor() == colour) {
            return player;
        }
    }
    return {};
}

/// The player whose name the line holds, as the host's named kick finds it.
std::string whoList() {
    std::string text;
    const List<Ref<Agent>>& players = gc->playerAgentList;
    // A room server's own player, kept out of sight and under the name of the player who ordered the room, is no one
    // to list: the entry after it heads the list in its place.
    int head = 0;
    for (int index = 0; index < players.size(); ++index) {
        const Ref<Agent> player = players[index];
        if (player && RoomServer::IsServerPlayer(*player)) {
            head += index == head ? 1 : 0;
            continue;
        }
        if (!player) {
            continue;
        }
        text += (index == head ? "" : "\n");
        text += "<color=" + ObjectMult::GetChatPlayerColor(player->playerColor()) + ">" + nameOf(*player) + "</color>" +
                nameSuffix(*player);
    }
    return text;
}

std::string welcomeText() {
    std::string base;
    if (gc->consoleVersion) {
        base = gc->switchVersion ? "Chat_Welcome_Switch"
               : gc->xboxVersion ? "Chat_Welcome_Xbox"
               : gc->ps4Version  ? "Chat_Welcome_PS4"
                                 : "";
    } else {
        base = gc->usingUWP || gc->usingGDK || gc->usingUWPFake ? "Chat_Welcome_UWP" : "Chat_Welcome";
    }
    std::string text = base.empty() ? std::string() : T(base);
    if (gc->phoneVersion) {
        if (gc->serverPlayer) {
            text += "\n" + T("MulHostWelcome");
            if (gc->sessionDataBig->multGameType == "LAN") {
                std::string lan = replaceAll(T("LANHostWelcome"), "[port]", lanHostPortShown());
                text += "\n" + replaceAll(lan, "[ip]", SaveLoad::FindIPAddress());
            }
        }
        text += "\n" + T(gc->pvp ? "MultMsg_ChangedPVP_on" : "MultMsg_ChangedPVP_off");
    }
    const bool transportUp = NetworkServer::active || (NetworkClient::active && NetworkClient::isConnected);
    if (!transportUp && gc->networkManagerUWP) {
        text += "\n" + gc->networkManagerUWP->GetDisconnectedChatLogs();
    }
    return text;
}

bool storeInviteBuild() {
    return gc->usingGalaxy && !gc->usingGog && !gc->usingUWP && !gc->usingUWPFake && !gc->usingGDK;
}

StoreService& store() {
    return StoreService::current();
}

/// A friend's name as the store gives it, set into a line as plain text.
std::string invitedLine(const std::string& name) {
    return "<color=yellow>" + T("Invited") + " " + literalMarkup(name) + "</color>";
}

std::string connectText() {
    const std::uint64_t lobby = gc->networkManagerB ? gc->networkManagerB->myLobby : 0;
    return "lobby_" + std::to_string(lobby);
}

std::string friendName(std::uint64_t id) {
    for (const StoreService::Friend& known : store().friends()) {
        if (known.id == id) {
            return known.name;
        }
    }
    return {};
}

/// Bare "/invite": the store's own dialog, or the list of friends who are on.
std::string inviteList(ObjectMult& self) {
    const SessionDataBig& session = *gc->sessionDataBig;
    const bool storeGame = session.usingSteam && session.multGameType == "Internet" && !gc->usingUWP &&
                           !gc->usingUWPFake && !gc->usingGDK && gc->steamGog && gc->steamGog->Initialized();
    if (!storeGame) {
        return {};
    }
    if (!gc->usingGalaxy) {
        store().openOverlayDialog("LobbyInvite");
        return {};
    }
    if (gc->usingGog) {
        gc->steamGog->ShowOverlayInviteDialog();
        return {};
    }
    self.steamFriendList.clear();
    std::string text;
    for (const StoreService::Friend& known : store().friends()) {
        if (known.online) {
            self.steamFriendList.add(known.id);
        }
    }
    for (int index = 0; index < self.steamFriendList.size(); ++index) {
        text += std::to_string(index + 1) + ". " + literalMarkup(friendName(self.steamFriendList[index])) + " ";
    }
    return text + "\n* " + T("WhichPlayerInvite");
}

/// What follows the first word of the message, without the blanks around it: "2" of "/invite 2".
std::string_view afterFirstWord(std::string_view message) {
    const std::size_t word = message.find_first_not_of(' ');
    if (word == std::string_view::npos) {
        return {};
    }
    const std::size_t gap = message.find(' ', word);
    if (gap == std::string_view::npos) {
        return {};
    }
    const std::string_view rest = message.substr(gap);
    const std::size_t first = rest.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return rest.substr(first, rest.find_last_not_of(' ') - first + 1);
}

/// "/invite " and a name, or a number of the last list.
std::string inviteByNameOrNumber(ObjectMult& self, const std::string& message) {
    if (!storeInviteBuild()) {
        return {};
    }
    const std::string wanted = lowered(message);
    for (const StoreService::Friend& known : store().friends()) {
        if (!known.name.empty() && contains(wanted, lowered(known.name))) {
            store().inviteToGame(known.id, connectText());
            logInfo("Invite: " + known.name + " - " + connectText());
            return invitedLine(known.name);
        }
    }
    const std::optional<int> number = wholeNumber(afterFirstWord(message));
    if (!number || *number < 1 || *number > self.steamFriendList.size()) {
        return "<color=yellow>" + T("InviteNotSent") + "</color>";
    }
    const std::uint64_t id = self.steamFriendList[*number - 1];
    const std::string name = friendName(id);
    store().inviteToGame(id, connectText());
    logInfo("Invite: " + name + " - " + connectText() + " - " + std::to_string(id));
    return invitedLine(name);
}

}  // namespace

// Names -------------------------------------------------------------------------------------------------------------

/// The name that the player gave itself, shown as it stands: a tag in it restyles and hides nothing of the line. A
/// player is named by its identity, which a guest sends once its game has started its player; until it arrives the
/// host already lists that guest by its colour, and an empty name would leave the colour's number standing alone.
std::string ObjectMult::ListedName(const Agent& player) {
    const std::string name = player.objectMult ? player.objectMult->playerUniqueID() : std::string();
    return name.empty() ? T("Connecting") : literalMarkup(name);
}

// Colours -----------------------------------------------------------------------------------------------------------

std::string ObjectMult::GetChatPlayerColor(int myPlayerColor) {
    switch (myPlayerColor) {
        case 3:
            return "#32cd32";
        case 4:
            return "#ff00ff";
        case 5:
            return "#ff7f00";
        case 6:
            return "#c8c8c8";
        case 7:
            return "#00aaff";
        case 8:
            return "#f44c7b";
        default:
            return "#00ffff";
    }
}

std::string ObjectMult::GetChatPlayerColor(const std::string& playerName) {
    for (const Ref<Agent> player : gc->playerAgentList) {
        if (player && player->objectMult && player->objectMult->playerUniqueID() == playerName) {
            return GetChatPlayerColor(player->playerColor());
        }
    }
    return "white";
}

// Sending -----------------------------------------------------------------------------------------------------------

void ObjectMult::SendChatMessage(std::string myMessage) {
    if (gc->usingGDK) {
        logInfo("SendChatMessage: {} - {} - {}", myMessage, agent->node()->name, gc->serverPlayer);
    }
    if (!myMessage.empty() && myMessage.front() == '/' && !gc->phoneVersion) {
        ShowChatCommand(myMessage);
        return;
    }
    // The line travels as it was typed, angle brackets and all: every peer shows it as text, never as markup.
    ShowChatMessage_MulCheck(myMessage);
    if (!gc->multiplayerMode || !gc->playerAgent) {
        return;
    }
    ObjectMult& own = *gc->playerAgent->objectMult;
    if (gc->serverPlayer) {
        own.RpcSendChatMessage(myMessage);
    } else {
        own.CmdSendChatMessage(myMessage);
    }
}

void ObjectMult::SendChatMessageEmote(std::string myMessage) {
    if (gc->usingGDK) {
        logInfo("SendChatMessageEmote: {} - {} - {}", myMessage, agent->node()->name, gc->serverPlayer);
    }
    ShowChatMessage_MulCheck(T(myMessage));
    if (!gc->multiplayerMode || !gc->playerAgent) {
        return;
    }
    ObjectMult& own = *gc->playerAgent->objectMult;
    if (gc->serverPlayer) {
        own.RpcSendChatMessageEmote(myMessage);
    } else {
        own.CmdSendChatMessageEmote(myMessage);
    }
}

void ObjectMult::JustSendMessage(std::string myMessage) {
    if (!gc->multiplayerMode || !gc->playerAgent) {
        return;
    }
    ObjectMult& own = *gc->playerAgent->objectMult;
    if (gc->serverPlayer) {
        own.RpcSendChatMessage(myMessage);
    } else {
        own.CmdSendChatMessage(myMessage);
    }
}

// Receiving ---------------------------------------------------------------------------------------------------------

void ObjectMult::OnCmdSendChatMessage(std::string myMessage) {
    // A flood of lines would reach every peer's text check at once, whose answers come in another order on each.
    if (!senderWithinRate("CmdSendChatMessage", kChatRate)) {
        return;
    }
    if (gc->usingGDK) {
        start(GdkShowChatMessage(myMessage, false), "GdkShowChatMessage");
    } else {
        ShowChatMessage_MulCheck(myMessage);
    }
    RpcSendChatMessage(myMessage);
}

void ObjectMult::OnRpcSendChatMessage(std::string myMessage) {
    if (gc->serverPlayer || agent == gc->playerAgent) {
        return;
    }
    if (gc->usingGDK) {
        start(GdkShowChatMessage(myMessage, false), "GdkShowChatMessage");
    } else {
        ShowChatMessage_MulCheck(myMessage);
    }
}

void ObjectMult::OnCmdSendChatMessageEmote(std::string myMessage) {
    if (!senderWithinRate("CmdSendChatMessageEmote", kChatRate)) {
        return;
    }
    myMessage = withoutTags(myMessage);
    if (gc->usingGDK) {
        start(GdkShowChatMessage(myMessage, true), "GdkShowChatMessage");
    } else {
        ShowChatMessage_MulCheck(T(myMessage));
    }
    RpcSendChatMessageEmote(myMessage);
}

void ObjectMult::OnRpcSendChatMessageEmote(std::string myMessage) {
    if (gc->serverPlayer || agent == gc->playerAgent) {
        return;
    }
    if (gc->usingGDK) {
        start(GdkShowChatMessage(myMessage, true), "GdkShowChatMessage");
    } else {
        ShowChatMessage_MulCheck(T(myMessage));
    }
}

// Showing -----------------------------------------------------------------------------------------------------------

void ObjectMult::ShowChatMessage_MulCheck(std::string myMessage) {
    if (!gc->multiplayerMode) {
        AfterShowChatMessageCheck(myMessage);
        return;
    }
    const Ref<ObjectMult> self(this);
    TextChecker7152::Instance()->DoCheck(myMessage, [self](std::optional<std::string> moderated) {
        // A line whose speaker has gone by the time its check answers is never shown.
        if (self) {
            self->AfterShowChatMessageCheck(moderated.value_or(""));
        }
    });
}

void ObjectMult::AfterShowChatMessageCheck(std::string myMessage) {
    const bool scroll = chatShouldScroll();
    const std::string colour = GetChatPlayerColor(agent->playerColor());
    std::string shown = myMessage;
    if (agent != gc->playerAgent && gc->sessionDataBig->profanityFilter) {
        shown = BadWordFilter::ReplaceAll(shown, gc->bwfMask, gc->bwfSources);
    }
    // What a player typed opens no tag: "<3" and "<b>" show as they were typed, in the log and in the bubble.
    shown = literalMarkup(shown);
    const std::string separator = gc->chineseVersion ? "：" : ": ";
    // A room's server, whose own player bears the name of the player who ordered the room and is seen by nobody,
    // speaks only for the room: its lines stand without a speaker, as the game's own do, and over nobody's head.
    const bool roomSpeaks = RoomServer::IsServerPlayer(*agent);
    const std::string line = roomSpeaks ? "<color=yellow>" + shown + "</color>"
                                        : "<color=" + colour + ">" + nameOf(*agent) + "</color>" + separator + shown;
    if (gc->playerAgent) {
        gc->audioHandler->PlayMust(gc->playerAgent, "ChatMessage");
    }
    if (const Ref<Chatlog> log = gc->chatLog) {
        const bool bigView = gc->phoneVersion && log->IsBigView();
        log->AddChatlogText_MulCheck(line, scroll);
        if (gc->phoneVersion) {
            log->setIsBigView(bigView);
        }
    }
    const bool endingShows = gc->ending && gc->ending->enabled();
    if (roomSpeaks || endingShows || (oma && oma->notReadyToEnterLevel())) {
        return;
    }
    const Ref<Agent> speaker = agent;
    TextChecker7152::Instance()->DoCheck(myMessage, [speaker](std::optional<std::string> moderated) {
        if (speaker) {
            speaker->Say(literalMarkup(moderated.value_or("")), false);
        }
    });
}

void ObjectMult::ShowChatMessagePersonal(std::string myMessage) {
    if (gc->playerAgent) {
        gc->audioHandler->PlayMust(gc->playerAgent, "ChatMessage");
    }
    addChatLine(myMessage);
}

Routine ObjectMult::GdkShowChatMessage(std::string myMessage, bool emote) {
    const Ref<GDKFunctions> gdk = gc->gdkFunctions;
    const auto fields = [&] {
        return fmt::format("{} - {} - {} - {}", myMessage, agent->node()->name, gc->serverPlayer,
                           gdk && gdk->gettingCommunicationsPrivilege);
    };
    logInfo("GdkShowChatMessage: " + fields());
    co_await until([gdk] { return !gdk || gdk->gettingMuteList == 0; });
    if (agent->gdkPlayer && gdk) {
        co_await until([gdk] { return !gdk->gettingCommunicationsPrivilege; });
        gdk->CheckCommunicationsPrivilege(agent->steamID);
        logInfo("GdkShowChatMessage2: " + fields());
        co_await until([gdk] { return !gdk->gettingCommunicationsPrivilege; });
        if (!gdk->hasCommunicationsPrivilege) {
            co_return;
        }
        logInfo("hasCommunicationsPrivilege: " + fields());
    }
    const NetworkManagerB* manager = gc->networkManagerB ? &*gc->networkManagerB : nullptr;
    if (manager && manager->muteList.contains(agent->steamID)) {
        co_return;
    }
    if (gdk) {
        co_await until([gdk] { return gdk->gettingMuteList == 0; });
        gdk->GetMuteList();
        co_await until([gdk] { return gdk->gettingMuteList == 0; });
    }
    if (gc->networkManagerB && gc->networkManagerB->muteList.contains(agent->steamID)) {
        co_return;
    }
    ShowChatMessage_MulCheck(emote ? T(myMessage) : myMessage);
}

// Commands ----------------------------------------------------------------------------------------------------------

void ObjectMult::ShowChatCommand(std::string myMessage) {
    const Ref<Agent> self = agent;
    const std::string colour = GetChatPlayerColor(agent->playerColor());
    const bool host = gc->serverPlayer;
    const bool owner = ownsTheRoom();
    const List<Ref<Agent>> players = owner ? ownersPlayers() : gc->playerAgentList;
    std::string result;
    if (myMessage == "/who") {
        result = whoList();
    } else if (myMessage == "/ping") {
        result = std::to_string(agent->clientPing);
    } else if (myMessage == "/help") {
        result = T("Chat_HelpKick") + "\n" + T("Chat_HelpBan") + "\n" + T("Chat_HelpMe") + "\n" + T("Chat_HelpWho") +
                 "\n" + T("Chat_HelpInvite");
    } else if (myMessage == "/kick") {
        result = host || owner ? kickList(self, players, "WhichPlayerKick", "NoPlayersToKick") : std::string();
    } else if (myMessage == "/ban") {
        result = host || owner ? kickList(self, players, "WhichPlayerBan", "NoPlayersToBan") : std::string();
    } else if (myMessage == "/invite") {
        result = inviteList(*this);
    } else if (myMessage == "Welcome") {
        result = welcomeText();
    } else if (const std::optional<NumberedKick> numbered = numberedKick(myMessage); numbered && host) {
        KickPlayerNum(numbered->number, numbered->ban);
    } else if (numbered && owner) {
        askTheRoomToRemove(*this, playerOfColour(players, numbered->number), numbered->ban);
    }

    if (contains(myMessage, "/me ")) {
        result =
            "<color=" + colour + ">" + nameOf(*agent) + " </color><color=yellow>" + myMessage.substr(4) + "</color>";
    } else if (contains(myMessage, "/kick ") && host) {
        KickPlayer(myMessage, false);
    } else if (contains(myMessage, "/ban ") && host) {
        KickPlayer(myMessage, true);
    } else if (owner && !numberedKick(myMessage) && (contains(myMessage, "/kick ") || contains(myMessage, "/ban "))) {
        askTheRoomToRemove(*this, playerNamedIn(myMessage, players), !contains(myMessage, "/kick "));
    } else if (contains(myMessage, "/invite ")) {
        result = inviteByNameOrNumber(*this, myMessage);
    }

    if (!result.empty()) {
        gc->audioHandler->PlayMust(agent, "ChatCommand");
        addChatLine(result);
    }
}

// Speech bubbles and dialogue ---------------------------------------------------------------------------------------

void ObjectMult::OnRpcSay(std::string myDialogue, bool importantText) {
    if (gc->serverPlayer) {
        return;
    }
    agent->Say(myDialogue, importantText);
}

void ObjectMult::OnRpcSayDialogue(std::string type, bool importantText, std::uint32_t myNetID) {
    if (gc->serverPlayer) {
        return;
    }
    if (gc->playerAgent && gc->playerAgent->objectMult && gc->playerAgent->objectMult->netId() == myNetID) {
        return;
    }
    agent->SayDialogue(type, {.importantText = importantText, .myNetID = myNetID});
}

void ObjectMult::OnCmdSayDialogue(std::string type, bool importantText, std::uint32_t agentNetID) {
    const Ref<Node> found = FindServerLocalObject(agentNetID);
    const Ref<Agent> speaker = found ? found->get<Agent>() : Ref<Agent>();
    // A client speaks for the people of its world and for its own player, never in another player's voice.
    if (!speaker || !senderMayActOn("CmdSayDialogue", speaker) ||
        !senderWithinRate("CmdSayDialogue", kAnnouncementRate)) {
        return;
    }
    speaker->SayDialogue(type, {.importantText = importantText, .myNetID = netId()});
}

}  // namespace gorvanth
