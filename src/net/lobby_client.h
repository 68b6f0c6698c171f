// The requests of the online rooms' lobby, and its answers as the game reads them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/fwd.h"
#include "engine/engine.h"
#include "engine/web/http.h"
#include "net/relay_room.h"

namespace gorvanth::lobby {

/// The lobby's namespace of this game's rooms.
inline constexpr std::string_view kRoomNameSpace = "gorvanthv33";
/// How long a request of the lobby may take, in seconds; the room list's own limit is the same.
inline constexpr float kRequestLimit = 10;

/// A request of the lobby at that path, its key applied.
HttpRequest request(std::string method, std::string path, std::string body = "");
/// "start", "count", the room states joined by ",", "visibility" left open, the namespace and the name filter.
std::string listQuery(int start, int count, std::string_view states, std::string_view nameFilter);

struct RoomPage {
    List<RelayRoom> rooms;
    int total = 0;
};

/// A room of an answer; none for a body that is not one.
std::optional<RelayRoom> readRoom(std::string_view body);
std::optional<RoomPage> readRooms(std::string_view body);
/// The body of a create request. The password stays with the lobby, which checks joining players' entries.
std::string createBody(const std::string& name, int maxPlayers, bool isPublic, const std::string& joinCode,
                       const Map<std::string, std::string>& properties, const std::string& playerId,
                       const std::string& password);
/// The state of a created room, as the lobby names it ("Created", "ServerAllocated", "Ready").
std::string roomStatus(std::string_view body);

}  // namespace gorvanth::lobby
