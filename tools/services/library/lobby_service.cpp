// The stand-in lobby of online rooms. A game that serves a room creates it here, then beats its heart every few
// seconds with the address that its relay listens on, its player count and, when they changed, its properties; the
// first beat makes the room ready to join. A room whose server has been silent for 15 s is dropped. Every request
// carries the lobby's key. A room's password is kept only as a digest, against which a joining player's entry is
// checked; a room's name shows only that it has one. The creation's answer alone carries the room's beat key, which
// every beat must show, so that no other game can take a room's place in the list or send its joiners elsewhere; it
// too is kept only as a digest.
#include <chrono>
#include <random>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "engine/web/digest.h"
#include "platform/deployment_settings.h"
#include "services/library/services_context.h"
#include "services/library/services_database.h"

namespace gorvanth {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kService = "lobby";
constexpr double kSilentLimit = 15;
constexpr std::size_t kLongestName = 512;
constexpr std::size_t kLongestText = 256;
constexpr std::size_t kLongestBody = 64 * 1024;
constexpr int kMostProperties = 64;
constexpr int kLargestRoom = 16;
constexpr int kLongestPage = 100;
constexpr int kMostAvailable = 90;

constexpr const char* kColumns =
    "id, namespace, name, max_players, visibility, status, player_count, properties, data, created";

double now() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::string freshId() {
    std::random_device device;
    std::uniform_int_distribution<int> nibble(0, 15);
    std::string id;
    for (int i = 0; i < 32; ++i) {
        if (i == 8 || i == 12 || i == 16 || i == 20) {
            id.push_back('-');
        }
        id.push_back("0123456789abcdef"[nibble(device)]);
    }
    return id;
}

void reply(httplib::Response& response, int status, const Json& body) {
    response.status = status;
    response.set_content(body.dump(), "application/json");
}

bool keyed(const httplib::Request& request, httplib::Response& response) {
    if (sameSignature(request.get_header_value("X-Lobby-Key"), DeploymentSettings::get("rooms.lobbyKey"))) {
        return true;
    }
    reply(response, 403, {{"suc", false}, {"msg", "bad key"}});
    return false;
}

void dropSilentRooms(ServicesDatabase& database) {
    database.execute("DELETE FROM rooms WHERE last_beat < ?", {fmt::format("{:.3f}", now() - kSilentLimit)});
    database.execute("DELETE FROM room_beat_keys WHERE id NOT IN (SELECT id FROM rooms)");
}

Json roomJson(const ServicesDatabase::Row& row) {
    Json properties = Json::parse(row[7], nullptr, false);
    if (!properties.is_object()) {
        properties = Json::object();
    }
    return {{"id", row[0]},
            {"namespace", row[1]},
            {"name", row[2]},
            {"maxPlayers", parseInt(row[3]).value_or(0)},
            {"visibility", row[4]},
            {"status", row[5]},
            {"playerCount", parseInt(row[6]).value_or(0)},
            {"properties", properties},
            {"data", row[8]}};
}

std::string textOf(const Json& body, const char* key) {
    const auto found = body.find(key);
    return found != body.end() && found->is_string() ? found->get<std::string>() : std::string();
}

/// A property dictionary as it may be stored: text keys with text values, bounded in count and length.
std::optional<Json> boundedProperties(const Json& given) {
    if (given.is_null()) {
        return Json::object();
    }
    if (!given.is_object() || given.size() > kMostProperties) {
        return std::nullopt;
    }
    for (const auto& [key, value] : given.items()) {
        if (!value.is_string() || key.size() > kLongestText || value.get<std::string>().size() > kLongestText) {
            return std::nullopt;
        }
    }
    return given;
}

/// The lobby number that a room's name carries: its third field, empty when it has none.
std::string lobbyNumberOf(std::string_view name) {
    const List<std::string> fields = split(std::string(name), '^');
    return fields.size() > 2 ? fields[2] : std::string();
}

std::string passwordDigest(const std::string& id, const std::string& password) {
    return password.empty() ? std::string() : md5Hex(id + ":" + password);
}

void createRoom(ServicesContext& context, const httplib::Request& request, httplib::Response& response) {
    const Json body = request.body.size() <= kLongestBody ? Json::parse(request.body, nullptr, false) : Json();
    const std::string name = body.is_object() ? textOf(body, "name") : "";
    const std::string space = body.is_object() ? textOf(body, "namespace") : "";
    const std::string visibility = body.is_object() ? textOf(body, "visibility") : "";
    const int maxPlayers = body.is_object() ? body.value("maxPlayers", 0) : 0;
    const std::optional<Json> properties =
        body.is_object() ? boundedProperties(body.value("properties", Json())) : std::nullopt;
    if (name.empty() || name.size() > kLongestName || space.empty() || space.size() > kLongestText ||
        (visibility != "Public" && visibility != "Private") || maxPlayers < 1 || maxPlayers > kLargestRoom ||
        !properties) {
        reply(response, 400, {{"suc", false}, {"msg", "bad room"}});
        return;
    }
    // The rejoin and the invitations find a room by its lobby number, so no two live rooms may share one.
    if (const std::string number = lobbyNumberOf(name);
        !number.empty() && lobbyNumberHeld(context.database, number, space)) {
        reply(response, 409, {{"suc", false}, {"msg", "lobby number taken"}});
        return;
    }
    const std::string id = freshId();
    const std::string beatKey = freshId();
    const std::string stamp = fmt::format("{:.3f}", now());
    context.database.execute(
        "INSERT INTO rooms (id, namespace, name, max_players, visibility, status, player_count, properties, data, "
        "owner, created, last_beat, password_digest) VALUES (?, ?, ?, ?, ?, 'Created', 0, ?, '', ?, ?, ?, ?)",
        {id, space, name, std::to_string(maxPlayers), visibility, properties->dump(), textOf(body, "playerId"), stamp,
         stamp, passwordDigest(id, textOf(body, "password"))});
    context.database.execute("INSERT OR REPLACE INTO room_beat_keys (id, digest) VALUES (?, ?)", {id, md5Hex(beatKey)});
    const List<ServicesDatabase::Row> rows =
        context.database.rows(fmt::format("SELECT {} FROM rooms WHERE id = ?", kColumns), {id});
    Json created = roomJson(rows.first());
    created["beatKey"] = beatKey;
    reply(response, 200, created);
}

void queryRoom(ServicesContext& context, const httplib::Request& request, httplib::Response& response) {
    dropSilentRooms(context.database);
    const List<ServicesDatabase::Row> rows =
        context.database.rows(fmt::format("SELECT {} FROM rooms WHERE id = ?", kColumns), {request.matches[1]});
    if (rows.empty()) {
        reply(response, 404, {{"suc", false}, {"msg", "no such room"}});
        return;
    }
    reply(response, 200, roomJson(rows.first()));
}

int boundedParam(const httplib::Request& request, const char* key, int fallback, int lowest, int highest) {
    return std::clamp(parseInt(request.get_param_value(key)).value_or(fallback), lowest, highest);
}

/// "status=Ready,Created", "visibility" (Public, Private, or none for both), "namespace", "name" as a part of the
/// name, "start" and "count"; the answer also gives the number of rooms that match.
void listRooms(ServicesContext& context, const httplib::Request& request, httplib::Response& response) {
    dropSilentRooms(context.database);
    std::string where = "namespace = ? AND instr(name, ?) > 0";
    List<std::string> values = {request.get_param_value("namespace"), request.get_param_value("name")};
    const std::string visibility = request.get_param_value("visibility");
    if (visibility == "Public" || visibility == "Private") {
        where += " AND visibility = ?";
        values.add(visibility);
    }
    if (const std::string states = request.get_param_value("status"); !states.empty()) {
        where += " AND (0";
        for (const std::string& state : split(states, ',')) {
            where += " OR status = ?";
            values.add(state);
        }
        where += ")";
    }
    const int start = boundedParam(request, "start", 0, 0, 1'000'000);
    const int count = boundedParam(request, "count", kLongestPage, 0, kLongestPage);
    const List<ServicesDatabase::Row> total =
        context.database.rows(fmt::format("SELECT COUNT(*) FROM rooms WHERE {}", where), values);
    values.add(std::to_string(count));
    values.add(std::to_string(start));
    Json rooms = Json::array();
    for (const ServicesDatabase::Row& row : context.database.rows(
             fmt::format("SELECT {} FROM rooms WHERE {} ORDER BY created, id LIMIT ? OFFSET ?", kColumns, where),
             values)) {
        rooms.push_back(roomJson(row));
    }
    reply(response, 200, {{"total", parseInt(total.first().first()).value_or(0)}, {"rooms", rooms}});
}

/// Ready public rooms of the namespace that have a free place, up to "count" (at most 90).
void listAvailable(ServicesContext& context, const httplib::Request& request, httplib::Response& response) {
    dropSilentRooms(context.database);
    const int count = boundedParam(request, "count", kMostAvailable, 0, kMostAvailable);
    Json rooms = Json::array();
    for (const ServicesDatabase::Row& row : context.database.rows(
             fmt::format("SELECT {} FROM rooms WHERE namespace = ? AND visibility = 'Public' AND status = 'Ready' "
                         "AND player_count < max_players ORDER BY created, id LIMIT ?",
                         kColumns),
             {request.get_param_value("namespace"), std::to_string(count)})) {
        rooms.push_back(roomJson(row));
    }
    reply(response, 200, {{"total", static_cast<int>(rooms.size())}, {"rooms", rooms}});
}

/// The server's beat: "address" where its relay listens, "playerCount", and "properties" when they changed.
void beat(ServicesContext& context, const httplib::Request& request, httplib::Response& response) {
    const Json body = request.body.size() <= kLongestBody ? Json::parse(request.body, nullptr, false) : Json();
    const std::string address = body.is_object() ? textOf(body, "address") : "";
    const int players = body.is_object() ? body.value("playerCount", -1) : -1;
    const std::optional<Json> properties =
        body.is_object() ? boundedProperties(body.value("properties", Json())) : std::nullopt;
    if (address.empty() || address.size() > kLongestText || players < 0 || players > kLargestRoom || !properties) {
        reply(response, 400, {{"suc", false}, {"msg", "bad beat"}});
        return;
    }
    dropSilentRooms(context.database);
    const std::string id = request.matches[1];
    if (context.database.rows("SELECT id FROM rooms WHERE id = ?", {id}).empty()) {
        reply(response, 404, {{"suc", false}, {"msg", "no such room"}});
        return;
    }
    // Only the game that created the room beats for it.
    const List<ServicesDatabase::Row> keys =
        context.database.rows("SELECT digest FROM room_beat_keys WHERE id = ?", {id});
    if (keys.empty() || !sameSignature(md5Hex(textOf(body, "beatKey")), keys.first().first())) {
        reply(response, 403, {{"suc", false}, {"msg", "not this room's server"}});
        return;
    }
    context.database.execute(
        "UPDATE rooms SET status = 'Ready', data = ?, player_count = ?, last_beat = ? WHERE id = ?",
        {address, std::to_string(players), fmt::format("{:.3f}", now()), id});
    if (!properties->empty()) {
        context.database.execute("UPDATE rooms SET properties = ? WHERE id = ?", {properties->dump(), id});
    }
    reply(response, 200, {{"suc", true}});
}

/// Whether "password" is the room's: always for a room without one.
void checkPassword(ServicesContext& context, const httplib::Request& request, httplib::Response& response) {
    const Json body = request.body.size() <= kLongestBody ? Json::parse(request.body, nullptr, false) : Json();
    const std::string id = request.matches[1];
    const List<ServicesDatabase::Row> rows =
        context.database.rows("SELECT password_digest FROM rooms WHERE id = ?", {id});
    if (rows.empty() || !body.is_object()) {
        reply(response, rows.empty() ? 404 : 400, {{"suc", false}, {"msg", "no such room"}});
        return;
    }
    const std::string& digest = rows.first().first();
    const bool match = digest.empty() || sameSignature(passwordDigest(id, textOf(body, "password")), digest);
    reply(response, 200, {{"suc", true}, {"match", match}});
}

ServicesContext::Handler keyedHandler(ServicesContext& context,
                                      void (*handle)(ServicesContext&, const httplib::Request&, httplib::Response&)) {
    return [&context, handle](const httplib::Request& request, httplib::Response& response) {
        if (keyed(request, response)) {
            handle(context, request, response);
        }
    };
}

}  // namespace

bool lobbyNumberHeld(ServicesDatabase& database, std::string_view number, std::string_view space) {
    dropSilentRooms(database);
    const List<ServicesDatabase::Row> rows =
        space.empty() ? database.rows("SELECT name FROM rooms", {})
                      : database.rows("SELECT name FROM rooms WHERE namespace = ?", {std::string(space)});
    return rows.any([&](const ServicesDatabase::Row& row) { return lobbyNumberOf(row.first()) == number; });
}

void installLobby(ServicesContext& context) {
    context.database.execute(
        "CREATE TABLE IF NOT EXISTS rooms (id TEXT PRIMARY KEY, namespace TEXT, name TEXT, max_players INTEGER, "
        "visibility TEXT, status TEXT, player_count INTEGER, properties TEXT, data TEXT, owner TEXT, created REAL, "
        "last_beat REAL, password_digest TEXT)");
    context.database.execute("CREATE TABLE IF NOT EXISTS room_beat_keys (id TEXT PRIMARY KEY, digest TEXT NOT NULL)");
    context.post("/lobby/api/rooms", kService, keyedHandler(context, createRoom));
    context.get("/lobby/api/rooms", kService, keyedHandler(context, listRooms));
    context.get("/lobby/api/rooms/available", kService, keyedHandler(context, listAvailable));
    context.get(R"(/lobby/api/rooms/([0-9a-f\-]+))", kService, keyedHandler(context, queryRoom));
    context.post(R"(/lobby/api/rooms/([0-9a-f\-]+)/heartbeat)", kService, keyedHandler(context, beat));
    context.post(R"(/lobby/api/rooms/([0-9a-f\-]+)/password)", kService, keyedHandler(context, checkPassword));
}

}  // namespace gorvanth
