/*
 * Holds the process-wide state of online play through the relay and keeps a served room on the
 * lobby's list. The setters fill static fields; sessionJoinCode and serverAddress turn the stored
 * text into checked numbers. KeepRoomListed runs as a coroutine beside them and posts beats for as
 * long as roomData holds the room it was started for, so replacing or forgetting the room is what
 * stops it. Lost links reach the listening managers through reportDisconnected, which needs
 * roomData still set.
 */
#include "net/relay_transport.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "core/game_controller.h"
#include "engine/scene/frame.h"
#include "engine/web/http.h"
#include "net/lobby_client.h"
#include "net/network_client.h"
#include "net/network_manager_b.h"
#include "net/network_manager_uwp.h"
#include "net/network_server.h"
#include "net/network_session.h"

namespace gorvanth {

namespace {

/// Seconds between two beats of a room's server; the lobby drops a room after 15 s without one.
constexpr float kBeatInterval = 2;
/// The acknowledgement of a loading game's heartbeat is told at most this often, in seconds.
constexpr float kAcknowledgeInterval = 1;
/// How long the lobby keeps listing a room without a beat, in seconds.
constexpr float kRoomListedWithoutBeat = 15;

const PhaseHook kForget(Phase::Reset, RelayTransport::forget);

}  // namespace

bool RelayTransport::isActive() {
    return NetworkManagerUWP::networkManagerUWP && NetworkManagerUWP::networkManagerUWP->nmB &&
           NetworkManagerUWP::networkManagerUWP->nmB->usingNATTraversal;
}

bool RelayTransport::isConnected() {
    return NetworkClient::active && NetworkClient::isConnected;
}

void RelayTransport::SetRoomData(RelayRoom room) {
    roomData = std::move(room);
}

void RelayTransport::SetJoinCode(std::string code) {
    joinCode = std::move(code);
}

void RelayTransport::SetPlayerData(std::string id, std::string name) {
    playerId = std::move(id);
    playerName = std::move(name);
}

// Without a room, or before it has a uuid, the value is only cached. A beat that carries
// properties sends the whole dictionary, so such values go along with the first change made inside
// a room.
void RelayTransport::SetRoomProperty(std::string key, std::string value) {
    cachedRoomProperties.set(std::move(key), std::move(value));
    if (roomData && !roomData->uuid.empty()) {
        roomPropertiesDirty = true;
    }
}

void RelayTransport::SetHeartbeat(int seconds, std::function<void()> acknowledged) {
    heartbeat = seconds;
    acknowledged_ = std::move(acknowledged);
    // The -1 lets the first answer after this call through at once, whatever the old listener was
    // last told.
    lastAcknowledged_ = -1;
}

// Dropping roomData also ends KeepRoomListed at its next loop check. The join code and the cached
// properties stay.
void RelayTransport::ForgetRoom() {
    roomData.reset();
    roomPropertiesDirty = false;
}

std::uint32_t RelayTransport::sessionJoinCode() {
    std::uint32_t code = 0;
    if (!roomData || joinCode.empty()) {
        return 0;
    }
    // from_chars stops at the first character that is no digit, so the end is compared too: "123a"
    // parses as 123 but is refused. "4294967296" does not fit 32 bits and gives an error, and "0"
    // is refused because 0 stands for no code.
    const auto [end, error] = std::from_chars(joinCode.data(), joinCode.data() + joinCode.size(), code);
    if (error != std::errc() || end != joinCode.data() + joinCode.size() || code == 0) {
        logError("The relay's join code is not a number; rooms cannot be reached");
        return 0;
    }
    return code;
}

std::optional<std::pair<std::string, int>> RelayTransport::serverAddress() {
    if (!roomData) {
        return std::nullopt;
    }
    // The last colon splits address from port, so colons within the address survive: "::1:7777"
    // gives "::1" and 7777.
    const std::size_t colon = roomData->data.rfind(':');
    const std::optional<int> port =
        colon == std::string::npos ? std::nullopt : parseInt(std::string_view(roomData->data).substr(colon + 1));
    // A missing colon leaves port empty and ends here, before substr could take the whole text for
    // an address. ":7777" has a port but no address and is refused as well.
    if (!port || *port <= 0 || *port > 65535 || colon == 0) {
        return std::nullopt;
    }
    return std::pair(roomData->data.substr(0, colon), *port);
}

void RelayTransport::reportDisconnected() {
    if (!roomData) {
        return;
    }
    // The loop walks a copy, so a listener may add or remove entries of disconnectListeners while
    // it is being told.
    for (const Ref<NetworkManagerUWP> listener : List<Ref<NetworkManagerUWP>>(disconnectListeners)) {
        if (listener) {
            listener->ShowDisconnectedChatLogs();
        }
    }
}

void RelayTransport::heardServer() {
    if (!acknowledged_) {
        return;
    }
    const float now = Time::realTime();
    // With answers at 10.0, 10.4 and 11.0 seconds, the listener is called for the first and the
    // third.
    if (lastAcknowledged_ < 0 || now - lastAcknowledged_ >= kAcknowledgeInterval) {
        lastAcknowledged_ = now;
        acknowledged_();
    }
}

// The id is taken by value because the coroutine outlives its caller's statement and compares it
// again after every wait.
Routine RelayTransport::KeepRoomListed(std::string roomId) {
    const auto playerCount = [] { return gc->networkManagerB ? gc->networkManagerB->FindNumPlayers() : 0; };
    bool roomDropped = false;
    while (roomData && roomData->uuid == roomId) {
        // While no server runs, players stays -1, which no player count equals, so the wait below
        // ends as soon as the server starts.
        int players = -1;
        if (NetworkServer::active) {
            players = playerCount();
            nlohmann::json body = {{"address", fmt::format("127.0.0.1:{}", netSession::serverPort())},
                                   {"playerCount", players},
                                   {"beatKey", roomData->beatKey}};
            // The flag is cleared before the wait for the lobby, not after it: a property set
            // while the request is under way raises it again and goes out with the next beat.
            const bool withProperties = std::exchange(roomPropertiesDirty, false);
            if (withProperties) {
                nlohmann::json properties = nlohmann::json::object();
                for (const auto& [key, value] : cachedRoomProperties) {
                    properties[key] = value;
                }
                body["properties"] = properties;
            }
            const Shared<HttpExchange> exchange =
                Http::send(lobby::request("POST", "/lobby/api/rooms/" + roomId + "/heartbeat", body.dump()));
            // The room may be forgotten during this wait, so nothing below reads roomData without
            // checking it first.
            co_await Http::finished(exchange);
            if (!exchange->response.succeeded()) {
                logWarning("The lobby did not take the room's beat: {} {}", exchange->response.status,
                           exchange->response.error);
                // A failed beat carried its properties nowhere, so they are due again; the "or"
                // keeps a change made meanwhile.
                roomPropertiesDirty = roomPropertiesDirty || withProperties;
                // Once the lobby has gone too long without a beat the room is off its list, and the host is told once.
                if (!roomDropped && lastBeatTaken >= 0 && Time::realTime() - lastBeatTaken > kRoomListedWithoutBeat) {
                    // A negative lastBeatTaken means that no beat was taken since the last reset,
                    // and then no drop is reported. With the last one taken at 100 s, a failure at
                    // 115 s is still within the limit and the next one after it reports.
                    roomDropped = true;
                    reportDisconnected();
                }
            } else {
                lastBeatTaken = Time::realTime();
                // A beat that is taken arms the report again, so a later gap is told anew.
                roomDropped = false;
            }
        }
        // A player who comes or goes is told at once, as a relay that sees its connections would: a player who has
        // just left the room's only seat must not find it in the list as still taken.
        const float sentAt = Time::realTime();
        // The time starts after the lobby's answer, so a request of 0.5 s puts two beats 2.5 s
        // apart. If the player count changed during the request, it already differs from players
        // and the next beat follows without the pause.
        co_await until([&] {
            return Time::realTime() - sentAt >= kBeatInterval || (NetworkServer::active && playerCount() != players);
        });
    }
}

// Each value matches its initializer in the class, so a changed default has to be changed here
// too. Clearing roomData also ends a running KeepRoomListed.
void RelayTransport::forget() {
    cachedRoomProperties = {};
    roomPropertiesDirty = false;
    roomData.reset();
    joinCode.clear();
    firstConnectionHeartbeat = 0;
    playerId.clear();
    playerName.clear();
    acknowledged_ = {};
    lastAcknowledged_ = -1;
    lastBeatTaken = -1;
    heartbeat = 0;
}

}  // namespace gorvanth
