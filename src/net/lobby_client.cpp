/*
 * Builds the requests of the room lobby and turns its JSON answers into the game's own room
 * records. Parsing runs without exceptions, so a body that is not JSON becomes a value that is no
 * object and ends as none or as an empty string. Single rooms and room lists both pass through
 * roomOf, the one place where a room is accepted or dropped. No state is kept between calls.
 */
#include "net/lobby_client.h"

#include <nlohmann/json.hpp>

#include "platform/deployment_settings.h"
#include "platform/services_link.h"

namespace gorvanth::lobby {

namespace {

using Json = nlohmann::json;

/// Rooms that the game reads: counts beyond any room's size and names longer than a room's are not believed.
constexpr int kLargestCount = 64;
constexpr std::size_t kLongestName = 512;
constexpr int kMostRooms = 200;

// Missing or non-integer counts read as 0 and the rest are clamped to 0 through 64: -3 gives 0,
// 500 gives 64.
unsigned boundedCount(const Json& room, const char* key) {
    const auto found = room.find(key);
    if (found == room.end() || !found->is_number_integer()) {
        return 0;
    }
    return static_cast<unsigned>(std::clamp(found->get<long long>(), 0LL, static_cast<long long>(kLargestCount)));
}

// A missing field and one of another type both read as empty, so a caller cannot tell them apart.
std::string text(const Json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// A room needs a non-empty id and a name of at most 512 bytes. Odd values in the other fields fall
// back to defaults and do not cost the room its place.
std::optional<RelayRoom> roomOf(const Json& room) {
    if (!room.is_object() || text(room, "id").empty() || text(room, "name").size() > kLongestName) {
        return std::nullopt;
    }
    RelayRoom read{.uuid = text(room, "id"),
                   .name = text(room, "name"),
                   .playerCount = boundedCount(room, "playerCount"),
                   .maxPlayers = boundedCount(room, "maxPlayers")};
    const std::string visibility = text(room, "visibility");
    read.visibility = visibility == "Public"    ? RoomVisibility::Public
                      : visibility == "Private" ? RoomVisibility::Private
                                                : RoomVisibility::Unspecified;
    if (const auto properties = room.find("properties"); properties != room.end() && properties->is_object()) {
        for (const auto& [key, value] : properties->items()) {
            // Values that are not strings are passed over one by one; the room itself stays.
            if (value.is_string()) {
                read.properties.set(key, value.get<std::string>());
            }
        }
    }
    read.data = text(room, "data");
    read.beatKey = text(room, "beatKey");
    return read;
}

}  // namespace

HttpRequest request(std::string method, std::string path, std::string body) {
    return {
        .method = std::move(method),
        .url = ServicesLink::endpoint("rooms.lobbyUrl", path),
        .headers = {{"X-Lobby-Key", DeploymentSettings::get("rooms.lobbyKey")}, {"Content-Type", "application/json"}},
        .body = std::move(body),
        .timeoutSeconds = kRequestLimit};
}

// With 0, 50, "Ready" and no filter this gives
// "start=0&count=50&status=Ready&namespace=gorvanthv33".
std::string listQuery(int start, int count, std::string_view states, std::string_view nameFilter) {
    std::string query =
        fmt::format("start={}&count={}&status={}&namespace={}", start, count, Http::escape(states), kRoomNameSpace);
    if (!nameFilter.empty()) {
        query += "&name=" + Http::escape(nameFilter);
    }
    return query;
}

std::optional<RelayRoom> readRoom(std::string_view body) {
    return roomOf(Json::parse(body, nullptr, false));
}

std::optional<RoomPage> readRooms(std::string_view body) {
    const Json page = Json::parse(body, nullptr, false);
    // The contains check must come first: operator[] on a const object may not be asked for a
    // missing key.
    if (!page.is_object() || !page.contains("rooms") || !page["rooms"].is_array()) {
        return std::nullopt;
    }
    RoomPage read;
    for (const Json& room : page["rooms"]) {
        // Dropped entries do not count towards the limit of 200. The total read below is the
        // lobby's own figure and can exceed the rooms kept.
        if (read.rooms.size() >= kMostRooms) {
            break;
        }
        if (const std::optional<RelayRoom> one = roomOf(room)) {
            read.rooms.add(*one);
        }
    }
    const auto total = page.find("total");
    read.total = total != page.end() && total->is_number_integer() ? std::max(0, total->get<int>()) : 0;
    return read;
}

std::string createBody(const std::string& name, int maxPlayers, bool isPublic, const std::string& joinCode,
                       const Map<std::string, std::string>& properties, const std::string& playerId,
                       const std::string& password) {
    // Starting from an object makes an empty map go out as {} instead of null.
    Json kept = Json::object();
    for (const auto& [key, value] : properties) {
        kept[key] = value;
    }
    return Json{{"namespace", kRoomNameSpace}, {"name", name},
                {"maxPlayers", maxPlayers},    {"visibility", isPublic ? "Public" : "Private"},
                {"joinCode", joinCode},        {"properties", kept},
                {"playerId", playerId},        {"password", password}}
        .dump();
}

std::string roomStatus(std::string_view body) {
    const Json room = Json::parse(body, nullptr, false);
    return room.is_object() ? text(room, "status") : std::string();
}

}  // namespace gorvanth::lobby
