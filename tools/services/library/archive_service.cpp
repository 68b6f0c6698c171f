// The stand-in cloud archives: each logged-in user's archives, by archive id, with a title, a few texts of their
// own and a content. A list hands out a download address per archive that works once. Whose archives a request
// reaches is its session's user, never a user that the request names.
#include <random>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "engine/web/digest.h"
#include "services/library/services_context.h"
#include "services/library/services_database.h"

namespace gorvanth {
namespace {

using Json = nlohmann::ordered_json;
using Row = ServicesDatabase::Row;

constexpr const char* kService = "archives";
// 32 MiB, or 33554432 bytes, measured on the whole request body, so the JSON around the content
// counts too.
constexpr std::size_t kLongestContent = 32 * 1024 * 1024;
// In bytes, not characters: at three UTF-8 bytes each, 341 Chinese characters (1023 bytes) still
// fit and 342 do not.
constexpr std::size_t kLongestText = 1024;
/// How long a download address lasts, in seconds.
constexpr int kTicketSeconds = 600;
constexpr int kTicketBytes = 16;

// describe() reads these by position, from row[0] for role_id to row[7] for created, so a column
// added or moved here must be changed there too.
constexpr const char* kColumns = "role_id, save_id, name, custom_data, namespace, length(content), updated, created";

// Brace lists such as {{"code", 1}, {"msg", "ok"}} become a JSON object, because each element is a
// pair that starts with a string; the ordered type sends the members in the order written.
void reply(httplib::Response& response, int status, const Json& body) {
    response.status = status;
    response.set_content(body.dump(), "application/json");
}

// Each of the 16 * 2 = 32 digits carries four random bits, 128 in all. The digits are lower case
// because the download route's pattern takes only 0-9 and a-f.
std::string freshTicket() {
    std::random_device device;
    std::uniform_int_distribution<int> nibble(0, 15);
    std::string ticket;
    for (int i = 0; i < kTicketBytes * 2; ++i) {
        ticket.push_back("0123456789abcdef"[nibble(device)]);
    }
    return ticket;
}

// A member that is missing or not a string, such as a number, reads as empty, so callers need to
// test only for empty and get<std::string>() meets no other type.
std::string textMember(const Json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

/// The user of the request's session; a request without one is answered here.
std::optional<std::string> userOf(const ServicesContext& context, const httplib::Request& request,
                                  httplib::Response& response) {
    // When this comes back empty the 401 is already written, so a handler has only to return.
    std::optional<std::string> user = context.sessionUser(request);
    if (!user) {
        reply(response, 401, {{"code", -1}, {"msg", "未登录"}});
    }
    return user;
}

// Every call stores a new ticket: listing three archives adds three rows, and addresses from
// earlier lists keep working until used or expired. The table gets only the ticket's digest; the
// ticket itself goes out in file_url, and download() hashes it again to find the row. The address
// names the port that the request came in on.
Json describe(ServicesContext& context, const httplib::Request& request, const std::string& uid, const Row& row) {
    const std::string ticket = freshTicket();
    context.database.execute(
        "INSERT INTO archive_tickets (digest, uid, role_id, expires) VALUES (?, ?, ?, strftime('%s','now') + ?)",
        {md5Hex(ticket), uid, row[0], std::to_string(kTicketSeconds)});
    return {{"uid", uid},
            {"role_id", row[0]},
            {"save_id", row[1]},
            {"name", row[2]},
            {"custom_data", row[3]},
            {"namespace", row[4]},
            {"file_url", fmt::format("http://127.0.0.1:{}/archives/file/{}", request.local_port, ticket)},
            {"file_size", row[5]},
            {"update_time", row[6]},
            {"create_time", row[7]}};
}

void save(ServicesContext& context, const httplib::Request& request, httplib::Response& response) {
    const std::optional<std::string> uid = userOf(context, request, response);
    if (!uid) {
        return;
    }
    const Json in = Json::parse(request.body, nullptr, false);
    if (!in.is_object() || request.body.size() > kLongestContent) {
        reply(response, 400, {{"code", -1}, {"msg", "请求无法解析"}});
        return;
    }
    const std::string roleId = textMember(in, "roleId");
    // The insert below takes these by index: role, save, name, custom data, namespace. Without a
    // saveId the archive goes by its roleId, which is then also the saveId sent back.
    const List<std::string> texts = {roleId, textMember(in, "saveId").empty() ? roleId : textMember(in, "saveId"),
                                     textMember(in, "name"), textMember(in, "customData"), textMember(in, "namespace")};
    const bool tooLong = texts.any([](const std::string& text) { return text.size() > kLongestText; });
    if (roleId.empty() || tooLong) {
        reply(response, 400, {{"code", -1}, {"msg", "存档参数不合法"}});
        return;
    }
    // The state is the login's "ext": it must be this user's. It is checked, and kept nowhere.
    const std::string state = textMember(in, "state");
    if (!state.empty() && !ServicesContext::genuineLogin(state, *uid)) {
        reply(response, 403, {{"code", -1}, {"msg", "登录状态校验失败"}});
        return;
    }
    // One archive per user and role: a second save with the same roleId overwrites the first.
    // created is left out of the update, so it keeps the time of the first save and list() keeps
    // its order.
    context.database.execute(
        "INSERT INTO archives (uid, role_id, save_id, name, custom_data, namespace, content, updated, created) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, datetime('now'), datetime('now')) "
        "ON CONFLICT (uid, role_id) DO UPDATE SET save_id = excluded.save_id, name = excluded.name, "
        "custom_data = excluded.custom_data, namespace = excluded.namespace, content = excluded.content, "
        "updated = excluded.updated",
        {*uid, texts[0], texts[1], texts[2], texts[3], texts[4], textMember(in, "content")});
    reply(response, 200, {{"code", 1}, {"msg", "ok"}, {"saveId", texts[1]}});
}

void list(ServicesContext& context, const httplib::Request& request, httplib::Response& response) {
    const std::optional<std::string> uid = userOf(context, request, response);
    if (!uid) {
        return;
    }
    const std::string roleId = request.get_param_value("roleId");
    // datetime('now') counts whole seconds, so archives made in the same second are ordered by
    // role_id. With a roleId given there is at most one row, and finding none is still a 200 with
    // an empty array.
    const List<Row> rows =
        roleId.empty()
            ? context.database.rows(
                  fmt::format("SELECT {} FROM archives WHERE uid = ? ORDER BY created, role_id", kColumns), {*uid})
            : context.database.rows(fmt::format("SELECT {} FROM archives WHERE uid = ? AND role_id = ?", kColumns),
                                    {*uid, roleId});
    Json archives = Json::array();
    for (const Row row : rows) {
        archives.push_back(describe(context, request, *uid, row));
    }
    reply(response, 200, {{"code", 1}, {"msg", "ok"}, {"archives", archives}});
}

void read(ServicesContext& context, const httplib::Request& request, httplib::Response& response) {
    const std::optional<std::string> uid = userOf(context, request, response);
    if (!uid) {
        return;
    }
    const List<Row> rows =
        context.database.rows("SELECT role_id, name, content FROM archives WHERE uid = ? AND role_id = ?",
                              {*uid, request.get_param_value("roleId")});
    if (rows.empty()) {
        reply(response, 404, {{"code", -1}, {"msg", "存档不存在"}});
        return;
    }
    const Row& row = rows.first();
    reply(response, 200,
          {{"code", 1}, {"msg", "ok"}, {"archive", {{"role_id", row[0]}, {"name", row[1]}, {"content", row[2]}}}});
}

void remove(ServicesContext& context, const httplib::Request& request, httplib::Response& response) {
    const std::optional<std::string> uid = userOf(context, request, response);
    if (!uid) {
        return;
    }
    const Json in = Json::parse(request.body, nullptr, false);
    // A body that is no object gives an empty roleId, which save() refuses to store, so it ends in
    // the 404 as well.
    const std::string roleId = in.is_object() ? textMember(in, "roleId") : std::string();
    if (context.database.rows("SELECT 1 FROM archives WHERE uid = ? AND role_id = ?", {*uid, roleId}).empty()) {
        reply(response, 404, {{"code", -1}, {"msg", "存档不存在"}});
        return;
    }
    context.database.execute("DELETE FROM archives WHERE uid = ? AND role_id = ?", {*uid, roleId});
    reply(response, 200, {{"code", 1}, {"msg", "ok"}});
}

/// A download address works once, and only for a while.
void download(ServicesContext& context, const httplib::Request& request, httplib::Response& response) {
    const std::string digest = md5Hex(request.matches.size() > 1 ? request.matches[1].str() : std::string());
    const List<Row> tickets = context.database.rows(
        "SELECT uid, role_id FROM archive_tickets WHERE digest = ? AND expires >= strftime('%s','now')", {digest});
    // Comes after the lookup, which needs the row, and before any answer, so the ticket is spent
    // even when its archive turns out to be gone. Expired tickets of all users go in the same
    // statement.
    context.database.execute("DELETE FROM archive_tickets WHERE digest = ? OR expires < strftime('%s','now')",
                             {digest});
    if (tickets.empty()) {
        response.status = 404;
        response.set_content("no such download", "text/plain");
        return;
    }
    // The content is looked up now, not when the address was made: a save in between is what gets
    // downloaded, and a delete in between leads to the 404.
    const List<Row> rows = context.database.rows("SELECT content FROM archives WHERE uid = ? AND role_id = ?",
                                                 {tickets.first()[0], tickets.first()[1]});
    if (rows.empty()) {
        response.status = 404;
        response.set_content("no such archive", "text/plain");
        return;
    }
    response.set_content(rows.first().first(), "application/octet-stream");
}

}  // namespace

void installArchives(ServicesContext& context) {
    // The primary key is the pair that ON CONFLICT in save() names; SQLite refuses that clause
    // without a matching unique constraint.
    context.database.execute(
        "CREATE TABLE IF NOT EXISTS archives (uid TEXT NOT NULL, role_id TEXT NOT NULL, save_id TEXT, name TEXT, "
        "custom_data TEXT, namespace TEXT, content BLOB, updated TEXT, created TEXT, PRIMARY KEY (uid, role_id))");
    // expires is declared INTEGER so that its comparison with the text from strftime('%s') in
    // download() is made on numbers.
    context.database.execute(
        "CREATE TABLE IF NOT EXISTS archive_tickets (digest TEXT PRIMARY KEY, uid TEXT NOT NULL, "
        "role_id TEXT NOT NULL, expires INTEGER NOT NULL)");
    // Gives the handlers, which share one signature, their context. It is held by reference, so it
    // must outlive the routes.
    const auto route = [&context](void (*handler)(ServicesContext&, const httplib::Request&, httplib::Response&)) {
        return [&context, handler](const httplib::Request& request, httplib::Response& response) {
            handler(context, request, response);
        };
    };
    context.post("/archives/save", kService, route(save));
    context.get("/archives/list", kService, route(list));
    context.get("/archives/read", kService, route(read));
    context.post("/archives/delete", kService, route(remove));
    context.get(R"(/archives/file/([0-9a-f]+))", kService, route(download));
}

}  // namespace gorvanth
