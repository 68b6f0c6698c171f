/*
 * Orders an online room, waits until the lobby lists it and joins it; it also looks up listed
 * rooms by lobby number for a rejoin or a friend's game. The steps are tied together by
 * _lobbyCode: it is drawn first, sent with the order and then searched for in the listed room
 * names, so it must not change until the wait is over. Room names carry their data in fields split
 * at '^', which roomFields checks before use. The network steps are routines that report through
 * callbacks, and the owner's secret is kept with the lobby number it was made for.
 */
#include "net/multi_play_manager.h"

#include <charconv>
#include <ctime>
#include <random>

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "engine/io/preferences.h"
#include "engine/ui/text/utf8.h"
#include "engine/web/digest.h"
#include "engine/web/http.h"
#include "level/load_level.h"
#include "menus/menu_gui.h"
#include "menus/widgets/yes_no_popup_one_btn.h"
#include "net/lobby_client.h"
#include "net/network_manager_uwp.h"
#include "platform/deployment_settings.h"
#include "platform/platform_texts.h"
#include "platform/qelv_config.h"
#include "platform/services_link.h"
#include "social/core_entry.h"
#include "social/ui_component.h"

namespace gorvanth {

namespace {

using Json = nlohmann::json;

/// How many lobby numbers are drawn, the last of which stays: 9 to 98.
constexpr int kFewestDraws = 9;
constexpr int kMostDraws = 98;
// Lobby numbers drawn between these bounds have seven digits.
constexpr int kLowestLobby = 1'000'000;
constexpr int kHighestLobby = 9'999'998;
/// The create wait: its first look after 8 s, then up to 30 more, each 2 s after the last ended.
constexpr int kWaitRepeats = 30;
constexpr float kFirstLook = 8;
constexpr float kNextLook = 2;
/// Rooms that one look at the list reads.
constexpr int kRoomsLooked = 50;
/// The create request has no time limit of its own; this one bounds it.
constexpr float kCreateLimit = 10;
/// The fields of a room's name.
constexpr int kNameFields = 11;
/// What field 4 of a room's name holds for a room with a password.
constexpr std::string_view kPasswordMark = "x";

// Filled by Instance(), which looks for or makes a manager again whenever this is empty.
Ref<MultiPlayManager> instance;

/// A secret of 128 bits in hexadecimal, from the system's own source of randomness, not the game's seeded one.
std::string freshSecret() {
    constexpr int kNibbles = 32;
    std::random_device device;
    std::uniform_int_distribution<int> nibble(0, 15);
    std::string secret;
    for (int i = 0; i < kNibbles; ++i) {
        secret.push_back("0123456789abcdef"[nibble(device)]);
    }
    return secret;
}

// The whole text must be one unsigned decimal number: "1234567" is read, while "", "-5", "12a" and
// a value beyond 64 bits give none.
std::optional<std::uint64_t> parseId(std::string_view text) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

/// A room's name split into its fields, when it has all eleven and numbers where numbers belong.
std::optional<List<std::string>> roomFields(const RelayRoom& room) {
    List<std::string> fields = split(room.name, '^');
    // Once this passes, callers may index fields 0 to 10 and count on fields 2 and 5 being
    // numbers. Names with more than eleven fields pass too.
    if (fields.size() < kNameFields || !parseId(fields[2]) || !parseId(fields[5])) {
        return std::nullopt;
    }
    return fields;
}

std::string networkTrouble() {
    return platformNotice("RoomServerFailed", "网络异常，请检查您的网络");
}

std::string localStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return fmt::format("{:%Y%m%d%I%M%S}", local);
}

bool blank(std::string_view text) {
    return isWhiteSpaceOnly(text);
}

/// One look at the first Ready rooms of the game's namespace.
Shared<HttpExchange> lookAtRooms(std::string_view nameFilter) {
    // The look starts at 0 and asks for 50 rooms, with no second page, so the name filter is what
    // narrows a longer list.
    return Http::send(
        lobby::request("GET", "/lobby/api/rooms?" + lobby::listQuery(0, kRoomsLooked, "Ready", nameFilter)));
}

/// What the look found; none when the lobby gave no list.
std::optional<lobby::RoomPage> roomsLookedAt(const HttpResponse& response) {
    // A failed request and a body without a room list both end as none, so callers have one case
    // to handle.
    std::optional<lobby::RoomPage> page = response.succeeded() ? lobby::readRooms(response.body) : std::nullopt;
    if (!page) {
        logWarning("list room on lobby fail!, response:{}", response.body);
    } else {
        logInfo("list room on lobby, response: {}", response.body);
    }
    return page;
}

void logFound(const RelayRoom& room, const List<std::string>& fields) {
    logInfo("已发现房间！ {}", room.name);
    logInfo("已发现房间！ {} {}", fields[0], fields[2]);
}

}  // namespace

// The node is kept across scenes so that the manager, with the lobby number and owner's secret it
// holds, outlives a level change.
Ref<MultiPlayManager> MultiPlayManager::Instance() {
    if (!instance) {
        instance = findOrMake<MultiPlayManager>("MultiPlayManager");
        instance->node()->keepAcrossScenes();
    }
    return instance;
}

std::string MultiPlayManager::urlCreateRoom() {
    return ServicesLink::endpoint("rooms.cloudUrl",
                                  "/release/" + DeploymentSettings::get("rooms.deploymentId") + "/CreateRoomServer2");
}

// Whole seconds since the Unix epoch, the fraction cut off; a caller that needs milliseconds
// multiplies by 1000.
std::int64_t MultiPlayManager::GetTimeStamp(std::chrono::system_clock::time_point when) {
    return std::chrono::duration_cast<std::chrono::seconds>(when.time_since_epoch()).count();
}

std::string MultiPlayManager::ComputeContentMd5(std::string_view bytes) {
    return md5Hex(bytes);
}

// Chains three stages through callbacks: the order is sent, waitForTheRoom runs on its reply and
// starts the polling, and joinTheRoom runs when the polling ends. The callbacks hold copies of the
// arguments, because they run long after this method has returned.
void MultiPlayManager::OnCreateServer(std::string roomName, std::string hostPlayer, std::string mapName,
                                      std::string password, int playerCount, bool allowPVP) {
    // The number of draws is taken before the reseed and so depends on the generator's earlier
    // state. Taken after it, the count too would follow from the clock, and two hosts ordering in
    // the same second would get the same lobby number. The mask keeps the low 31 bits, so the seed
    // is not negative.
    const int draws = rng::range(kFewestDraws, kMostDraws + 1);
    rng::seed(static_cast<int>(std::time(nullptr) & 0x7FFFFFFF));
    for (int draw = 0; draw < draws; ++draw) {
        _lobbyCode = static_cast<std::uint64_t>(rng::range(kLowestLobby, kHighestLobby + 1));
    }
    logInfo("尝试请求创建服务器 {} {} {} {} {} {}", roomName, hostPlayer, mapName, playerCount,
            allowPVP ? "True" : "False", _lobbyCode);
    gc->menuGUI->OpenConnecting();
    gc->menuGUI->ShowConnectingStep("ConnectingOrderingRoom");
    const Ref<MultiPlayManager> self(this);
    const auto joinTheRoom = [hostPlayer, password](bool found, std::optional<RelayRoom> room) {
        MenuGUI& menu = *gc->menuGUI;
        // Only the room is handed over, so its name is split again here. A wait that ran out and a
        // name that does not fit end in the same notice.
        const std::optional<List<std::string>> fields = room ? roomFields(*room) : std::nullopt;
        if (!found || !fields) {
            menu.CloseConnecting();
            menu.OpenNotificationText(networkTrouble());
            return;
        }
        guarded("Error hiding the host menus: ", [&] {
            setActiveIfPresent(menu.multiplayerMenu, false);
            setActiveIfPresent(menu.multiplayerHost, false);
        });
        // The password must be in the menu before the join is pressed; IE_WaitUntilCanjoin keeps
        // the same order.
        menu.myRealPassword = password;
        menu.SetClientPlayerName(hostPlayer);
        // Field 3 goes in as the version, field 2 as the lobby number and field 5 as the host's
        // id. The fallback to 0 is not reached, since roomFields has already parsed field 5.
        menu.PressedJoinMatchUnet(*room, password, (*fields)[3], "", (*fields)[2], parseId((*fields)[5]).value_or(0),
                                  false);
    };
    const auto waitForTheRoom = [self, roomName, hostPlayer, password, joinTheRoom](CreateRoomResponse reply) {
        // The manager may be gone by the time the reply arrives; the wait could then not be
        // started on it.
        if (!self) {
            return;
        }
        if (!reply.suc) {
            logInfo("创建服务器失败 msg:{}", reply.msg);
            gc->menuGUI->CloseConnecting();
            gc->menuGUI->OpenNotificationText(networkTrouble());
            return;
        }
        logInfo("请求服务器成功   uuid:{}   gameServerName:{}", reply.uuid, reply.gameServerName);
        gc->menuGUI->ShowConnectingStep("ConnectingRoomStarting");
        // The wait runs as a routine of its own, since the create routine ends once this callback
        // returns.
        self->start(self->SendRequestWaitServer(roomName, hostPlayer, password, kWaitRepeats, kFirstLook, joinTheRoom));
    };
    start(SendRequestCreateServer(roomName, hostPlayer, mapName, password, playerCount, allowPVP, waitForTheRoom));
}

// Sends the order and calls the callback once on whichever way out it takes: no answer, an HTTP
// error, a reply that is no JSON object, or the service's own result. A new way out must call it
// too, or the connecting screen stays open.
Routine MultiPlayManager::SendRequestCreateServer(std::string roomName, std::string hostPlayer, std::string mapName,
                                                  std::string password, int playerCount, bool allowPVP,
                                                  CreateCallback callback) {
    // The made-up name goes only into the order. The wait still filters by the name the player
    // gave; when that is empty the filter is left out, and the lobby number and password mark pick
    // the room.
    const std::string requestName = blank(roomName) ? "room_" + QelvConfig::UserId() + "_" + localStamp() : roomName;
    HostUserID = QelvConfig::IntUserID();
    // Seconds times 1000, so the value ends in 000: 1700000000 becomes 1700000000000. It is read
    // once because the signed text and the query must carry the same ts.
    const std::string ts = std::to_string(GetTimeStamp(std::chrono::system_clock::now()) * 1000);
    const std::string sign = ComputeContentMd5(DeploymentSettings::get("rooms.createSignHead") + "0" +
                                               DeploymentSettings::get("rooms.createSignTail") + ts);
    // The pairs are kept in separate lists so that the log line below can print those around the
    // password and leave the password itself empty.
    const List<std::pair<std::string, std::string>> before = {
        {"TimeLimit", "0"}, {"RoomName", requestName}, {"HostPlayer", hostPlayer}};
    const List<std::pair<std::string, std::string>> after = {{"AllowPVP", allowPVP ? "True" : "False"},
                                                             {"PlayerCount", std::to_string(playerCount)},
                                                             {"MapName", mapName},
                                                             {"LobbyCode", std::to_string(_lobbyCode)},
                                                             {"UserID", std::to_string(QelvConfig::IntUserID())}};
    const List<std::pair<std::string, std::string>> signing = {
        {"sign", sign}, {"ts", ts}, {"campaignKey", "none"}, {"chunkPackKey", "none"}};
    const auto query = [](const List<std::pair<std::string, std::string>>& pairs) {
        List<std::string> parts;
        for (const auto& [key, value] : pairs) {
            // Values are escaped because names typed by players may hold "&" or "="; the keys are
            // fixed words that need no escaping.
            parts.add(key + "=" + Http::escape(value));
        }
        return join(parts, "&");
    };
    // Each order makes a new secret and replaces the last one. The lobby number is stored beside
    // it so that OwnerProofFor hands the secret out for this room alone.
    ownerProof = freshSecret();
    ownerProofLobby = _lobbyCode;
    const std::string url = urlCreateRoom() + "?" + query(before) + "&RoomPassword=" + Http::escape(password) + "&" +
                            query(after) + "&" + query(signing) + "&OwnerProof=" + ownerProof;
    // Neither the password, the owner's secret nor the signature goes to the log.
    logInfo("[SendRequestCreateServer] url:{}?{}&RoomPassword=&{}&ts={}&campaignKey=none&chunkPackKey=none",
            urlCreateRoom(), query(before), query(after), ts);

    // The login of the player who orders the room goes with the order, so that the room's server knows its owner by
    // the whole login and not only by the number that the order names.
    HttpRequest order{.url = url, .timeoutSeconds = kCreateLimit};
    if (!QelvConfig::servicesSession.empty()) {
        order.headers.add({"Authorization", "Bearer " + QelvConfig::servicesSession});
    }
    const Shared<HttpExchange> exchange = Http::send(std::move(order));
    co_await Http::finished(exchange);
    const HttpResponse& answer = exchange->response;
    // No HTTP answer came at all, so there is no status to report, only the exchange's own error
    // text.
    if (answer.outcome != HttpResponse::Outcome::Answered) {
        callback({.suc = false, .msg = answer.error});
        co_return;
    }
    if (!answer.succeeded()) {
        const std::string error = fmt::format("HTTP/1.1 {}", answer.status);
        callback({.suc = false, .msg = error});
        logInfo("Request Error : {}", error);
        co_return;
    }
    logInfo("[SendRequestCreateServer] result:{}", answer.body);
    const Json reply = Json::parse(answer.body, nullptr, false);
    if (!reply.is_object()) {
        // A reply that is no JSON is a failure that the player is told of, not a wait without end.
        callback({.suc = false, .msg = "the reply is not JSON"});
        co_return;
    }
    const auto text = [&](const char* key) {
        const auto found = reply.find(key);
        return found != reply.end() && found->is_string() ? found->get<std::string>() : std::string();
    };
    // Only a JSON true counts as success; a missing "suc" or the string "true" is a failure.
    const auto found = reply.find("suc");
    callback({.suc = found != reply.end() && found->is_boolean() && found->get<bool>(),
              .uuid = text("uuid"),
              .gameServerName = text("gameServerName"),
              .msg = text("msg")});
}

// Pauses, looks at the lobby once and either reports the room or awaits itself with one repeat
// fewer. Started with 30 repeats it makes up to 31 looks, with 8 + 30 × 2 = 68 seconds of pauses
// besides the time the requests take.
Routine MultiPlayManager::SendRequestWaitServer(std::string roomName, std::string hostPlayer, std::string password,
                                                int repeat, float delay, WaitCallback callback) {
    co_await realSeconds(delay);
    gc->menuGUI->ShowConnectingStep("ConnectingLookingForRoom");
    const Shared<HttpExchange> look = lookAtRooms(roomName);
    co_await Http::finished(look);
    const std::optional<lobby::RoomPage> page = roomsLookedAt(look->response);
    // Without a password the room's field 4 must be empty, with one it must be "x". A room with
    // the right number but the other kind of entry is not taken.
    const std::string mark = password.empty() ? "" : std::string(kPasswordMark);
    // A look that failed is not the end: it counts as a room not found and uses up one repeat.
    if (page) {
        for (const RelayRoom& room : page->rooms) {
            const List<std::string> parts = split(room.name, '^');
            logInfo("lobby:{}", parts.size() > 2 ? parts[2] : "");
            const std::optional<List<std::string>> fields = roomFields(room);
            // Both sides are compared as numbers here, whereas SearchByLobby compares the field as
            // text.
            if (fields && parseId((*fields)[2]) == _lobbyCode && (*fields)[4] == mark) {
                logFound(room, *fields);
                callback(true, room);
                co_return;
            }
        }
    }
    if (repeat > 0) {
        logInfo("未发现房间，稍后将重试。");
        // The arguments can be moved on because this level does nothing more after the await; the
        // callback is called by the level that finds the room or runs out of repeats.
        co_await SendRequestWaitServer(std::move(roomName), std::move(hostPlayer), std::move(password), repeat - 1,
                                       kNextLook, std::move(callback));
        co_return;
    }
    callback(false, std::nullopt);
}

void MultiPlayManager::Try2JoinLastMatch(std::function<void(RelayRoom)> onSuccess) {
    // The stored id is erased and saved before the search starts, so each remembered match is
    // tried once, even if the search fails or the game closes meanwhile.
    const std::string lobbyID = prefs::getString("lastJoinedLobbyID");
    prefs::setString("lastJoinedLobbyID", "");
    prefs::setString("lastJoinedLobbyName", "");
    prefs::save();
    if (!lobbyID.empty()) {
        start(SearchByLobby(lobbyID, false, std::move(onSuccess)));
    }
}

void MultiPlayManager::Try2JoinFriendMatch(std::string lobbyID, std::function<void(RelayRoom)> onSuccess) {
    if (!lobbyID.empty()) {
        start(SearchByLobby(std::move(lobbyID), true, std::move(onSuccess)));
    }
}

// Takes one look and acts on the first room whose field 2 equals lobbyID. onSuccess is called at
// most once, and only for a room with space left; a failed look or an unlisted number ends the
// routine without a call.
Routine MultiPlayManager::SearchByLobby(std::string lobbyID, bool friendSearch,
                                        std::function<void(RelayRoom)> onSuccess) {
    const Shared<HttpExchange> look = lookAtRooms("");
    co_await Http::finished(look);
    const std::optional<lobby::RoomPage> page = roomsLookedAt(look->response);
    if (!page) {
        co_return;
    }
    for (const RelayRoom& room : page->rooms) {
        const List<std::string> parts = split(room.name, '^');
        logInfo("lobby:{}", parts.size() > 2 ? parts[2] : "");
        const std::optional<List<std::string>> fields = roomFields(room);
        if (!fields || (*fields)[2] != lobbyID) {
            continue;
        }
        logFound(room, *fields);
        // With 3 of 4 players the room is joined, with 4 of 4 it is full. A room whose maxPlayers
        // could not be read has 0 there and counts as full. Only a friend search tells the player
        // so.
        if (room.playerCount < room.maxPlayers) {
            if (onSuccess) {
                onSuccess(room);
            }
        } else if (friendSearch) {
            YesNoPopupOneBtn::ShowPopup(platformNotice("RoomFullOrGone", "房间已经满员，或者已经解散，因此无法加入。"));
        }
        co_return;
    }
}

void MultiPlayManager::WaitUntilCanjoin(RelayRoom room, std::string password, std::string version,
                                        std::string customContent, std::string lobbyID, std::uint64_t hostID,
                                        std::uint64_t /*memorySize*/) {
    // The handle is kept because JoiningFriendsRoom answers from it.
    friendsRoomWait = start(IE_WaitUntilCanjoin(std::move(room), std::move(password), std::move(version),
                                                std::move(customContent), std::move(lobbyID), hostID),
                            "IE_WaitUntilCanjoin");
}

// Stays true for the second after the join is pressed as well, because the routine still has the
// black screen to take down.
bool MultiPlayManager::JoiningFriendsRoom() const {
    return friendsRoomWait.running();
}

// Covers the change from a running game to the menu: it leaves the level if needed, raises the
// black screen, waits for the network manager and only then presses the join.
Routine MultiPlayManager::IE_WaitUntilCanjoin(RelayRoom room, std::string password, std::string version,
                                              std::string customContent, std::string lobbyID, std::uint64_t hostID) {
    // Joining needs both the menu and the network manager, so if either is not there the game goes
    // back to the main menu, and the routine carries on from here.
    if (!gc->menuGUI->node()->activeInHierarchy() || !gc->networkManagerUWP) {
        gc->loadLevel->QuitToMainMenu();
    }
    // Looked up anew at each use, since the UI may be absent or have changed during the waits
    // between showing and hiding; an empty reference stands for no screen.
    const auto blackScreen = [] { return CoreEntry::UI ? CoreEntry::UI->BlackScreen() : Ref<Node>(); };
    setActiveIfPresent(blackScreen(), true);
    co_await until([] { return static_cast<bool>(gc->networkManagerUWP); });
    co_await seconds(1);
    gc->menuGUI->myRealPassword = password;
    gc->menuGUI->PressedJoinMatchUnet(std::move(room), std::move(password), std::move(version),
                                      std::move(customContent), std::move(lobbyID), hostID, false);
    // The black screen stays up for one more second after the join is pressed.
    co_await seconds(1);
    setActiveIfPresent(blackScreen(), false);
}

// Compares as numbers, so a text that is not a number gets an empty string, as does any lobby
// other than the one last ordered.
std::string MultiPlayManager::OwnerProofFor(std::string_view lobbyID) const {
    const std::optional<std::uint64_t> lobby = parseId(lobbyID);
    return lobby && *lobby == ownerProofLobby ? ownerProof : std::string();
}

void MultiPlayManager::OnMultiplayerModeEnded() {
    // Undoes what SendRequestCreateServer set. The owner's secret is left in place, so
    // OwnerProofFor still answers for that lobby after the game has ended.
    HostUserID = 0;
}

}  // namespace gorvanth
