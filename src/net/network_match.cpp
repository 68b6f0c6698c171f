#include "net/network_match.h"

#include "core/game_controller.h"
#include "engine/web/http.h"
#include "menus/menu_gui.h"
#include "net/lobby_client.h"
#include "net/network_manager_uwp.h"
#include "net/relay_transport.h"
#include "platform/deployment_settings.h"
#include "platform/qelv_config.h"

namespace gorvanth {

namespace {

/// Seconds that the first connection to a room's server may stay silent.
constexpr int kFirstConnectionHeartbeat = 30;

const char* word(bool value) {
    return value ? "True" : "False";
}

/// Where a room stands in the browser: public rooms before private ones, and the emptier first.
int sortKey(const RelayRoom& room) {
    const int group = room.visibility == RoomVisibility::Private ? 1000 : 100;
    return static_cast<int>(room.playerCount) - static_cast<int>(room.maxPlayers) + group;
}

/// A name that carries the browser's fields: a '^' somewhere other than at either end.
bool hasFields(std::string_view name) {
    for (std::size_t at = 1; at + 1 < name.size(); ++at) {
        if (name[at] == '^') {
            return true;
        }
    }
    return false;
}

/// Fields of a room's name that the browser reads up to the level; it shows a shorter name with all of them empty.
constexpr int kBrowserFields = 7;
/// The field that holds the mark of a room with a password.
constexpr int kPasswordField = 4;

/// A room whose row shows the lock: the browser asks for its password before it joins.
bool asksForPassword(const RelayRoom& room) {
    const List<std::string> fields = split(room.name, '^');
    return fields.size() >= kBrowserFields && !fields[kPasswordField].empty();
}

void prepareFirstConnection() {
    if (RelayTransport::isActive()) {
        RelayTransport::firstConnectionHeartbeat = kFirstConnectionHeartbeat;
    }
}

}  // namespace

void NetworkMatch::onDestroy() {
    roomQueryCallback = {};
}

void NetworkMatch::CreateMatch(std::string matchName, unsigned matchSize, bool isPublic, std::string matchPassword,
                               std::string /*publicClientAddress*/, std::string /*privateClientAddress*/,
                               int /*eloScoreForMatch*/, int /*requestDomain*/, MatchCallback callback) {
    NetworkManagerUWP::CreateRoomPendingMark = false;
    prepareFirstConnection();
    std::string body =
        lobby::createBody(matchName, static_cast<int>(matchSize), isPublic, DeploymentSettings::get("rooms.joinCode"),
                          RelayTransport::cachedRoomProperties, QelvConfig::UserId(), matchPassword);
    start(CreateRoom(std::move(body), std::move(callback)));
}

Routine NetworkMatch::CreateRoom(std::string body, MatchCallback callback) {
    const Shared<HttpExchange> exchange = Http::send(lobby::request("POST", "/lobby/api/rooms", std::move(body)));
    co_await Http::finished(exchange);
    NetworkManagerUWP::CreateRoomPendingMark = true;
    const HttpResponse& answer = exchange->response;
    const std::string state = answer.succeeded() ? lobby::roomStatus(answer.body) : "";
    const std::optional<RelayRoom> room = answer.succeeded() ? lobby::readRoom(answer.body) : std::nullopt;
    if ((state != "Created" && state != "ServerAllocated") || !room) {
        callback(false, state.empty() ? fmt::format("RequestFailed {} {}", answer.status, answer.error) : state,
                 std::nullopt);
        co_return;
    }
    if (!RelayTransport::isActive()) {
        callback(false, "未知错误", std::nullopt);
        co_return;
    }
    RelayTransport::SetRoomData(*room);
    RelayTransport::SetJoinCode(DeploymentSettings::get("rooms.joinCode"));
    callback(true, "", MatchInfo{});
}

void NetworkMatch::JoinMatch(std::string serverID, MatchCallback callback) {
    if (gc->networkManagerUWP) {
        gc->networkManagerUWP->networkAddress = serverID;
    }
    NetworkManagerUWP::CreateRoomPendingMark = false;
    prepareFirstConnection();
    start(QueryRoom(std::move(serverID), std::move(callback)));
}

Routine NetworkMatch::QueryRoom(std::string serverID, MatchCallback callback) {
    const Shared<HttpExchange> exchange =
        Http::send(lobby::request("GET", "/lobby/api/rooms/" + Http::escape(serverID)));
    co_await Http::finished(exchange);
    const std::optional<RelayRoom> room =
        exchange->response.succeeded() ? lobby::readRoom(exchange->response.body) : std::nullopt;
    const bool success = room && RelayTransport::isActive();
    if (success) {
        RelayTransport::SetRoomData(*room);
        RelayTransport::SetJoinCode(DeploymentSettings::get("rooms.joinCode"));
    } else {
        logInfo("Query Room Fail By Lobby Service");
    }
    callback(success, "join match", MatchInfo{});
}

void NetworkMatch::ListMatches(int startIndex, int /*maxRoomCount*/, std::string nameFilter, bool ignorePasswordRoom,
                               bool availableOnly, ListCallback callback) {
    NetworkManagerUWP::CreateRoomPendingMark = false;
    logInfo("ListMatches start {} count {} filter \"{}\" ignorePassword {} availableOnly {}", startIndex, kPageSize,
            nameFilter, word(ignorePasswordRoom), word(availableOnly));
    roomQueryStartIndex = startIndex;
    roomQueryEndIndex = startIndex + kPageSize;
    roomQueryNameFilter = nameFilter;
    roomQueryIgnorePassword = ignorePasswordRoom;
    roomQueryCallback = std::move(callback);
    if (listMatchCoroutine) {
        listMatchCoroutine.stop();
    }
    if (availableOnly) {
        listMatchCoroutine = start(ListRooms(fmt::format("/lobby/api/rooms/available?count={}&visibility=Public&"
                                                         "namespace={}",
                                                         kQuickJoinRooms, RoomNameSpace),
                                             false));
        return;
    }
    listMatchCoroutine =
        start(ListRooms("/lobby/api/rooms?" + lobby::listQuery(startIndex, kPageSize, "Ready", nameFilter), true));
}

Routine NetworkMatch::ListRooms(std::string path, bool withTotal) {
    const Shared<HttpExchange> exchange = Http::send(lobby::request("GET", std::move(path)));
    co_await Http::finished(exchange);
    listMatchCoroutine = {};
    const std::optional<lobby::RoomPage> page =
        exchange->response.succeeded() ? lobby::readRooms(exchange->response.body) : std::nullopt;
    if (!page) {
        logWarning("The lobby gave no room list: {} {}", exchange->response.status, exchange->response.error);
        OnRoomUpdated(std::nullopt);
        co_return;
    }
    if (withTotal && gc->menuGUI) {
        gc->menuGUI->totalCount = page->total;
        gc->menuGUI->SetFilterText();
    }
    OnRoomUpdated(page->rooms);
}

void NetworkMatch::OnRoomUpdated(std::optional<List<RelayRoom>> rooms) {
    if (!roomQueryCallback) {
        return;
    }
    if (!rooms) {
        roomQueryNameFilter.clear();
        roomQueryCallback(std::nullopt);
        return;
    }
    // The lobby is not told of the rule of rooms without a password, so the rooms that the player asked to be spared
    // are left out here, by the lock that their rows would show.
    List<RelayRoom> kept;
    for (const RelayRoom& room : *rooms) {
        if (hasFields(room.name) && room.playerCount != 0 && !(roomQueryIgnorePassword && asksForPassword(room))) {
            kept.add(room);
        }
    }
    kept.sort([](const RelayRoom& a, const RelayRoom& b) { return sortKey(a) < sortKey(b); });
    const ListCallback callback = std::exchange(roomQueryCallback, {});
    roomQueryNameFilter.clear();
    callback(kept);
    roomQueryIgnorePassword = false;
}

}  // namespace gorvanth
