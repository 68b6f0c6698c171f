// The stand-in login back end: it takes the login data that the platform SDK handed the game, checks the token in
// its "ext", and opens a session of ours, whose token proves the login to the other modules. Only a digest of each
// session token is stored.
#include <random>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "engine/web/digest.h"
#include "services/library/services_context.h"
#include "services/library/services_database.h"

namespace gorvanth {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kService = "login";
constexpr std::size_t kLongestLogin = 16 * 1024;
constexpr std::size_t kLongestName = 64;
constexpr int kTokenBytes = 16;

std::string freshToken() {
    std::random_device device;
    std::uniform_int_distribution<int> nibble(0, 15);
    std::string token;
    for (int i = 0; i < kTokenBytes * 2; ++i) {
        token.push_back("0123456789abcdef"[nibble(device)]);
    }
    return token;
}

/// The "ext" comes as a JSON text, or as an object.
Json extOf(const Json& login) {
    const auto found = login.find("ext");
    if (found == login.end()) {
        return Json();
    }
    if (found->is_string()) {
        return Json::parse(found->get<std::string>(), nullptr, false);
    }
    return *found;
}

std::string textMember(const Json& object, const char* key) {
    const auto found = object.is_object() ? object.find(key) : object.end();
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

void reply(httplib::Response& response, const Json& body) {
    response.set_content(body.dump(), "application/json");
}

void logIn(ServicesContext& context, const httplib::Request& request, httplib::Response& response) {
    if (request.body.size() > kLongestLogin) {
        response.status = 413;
        reply(response, {{"code", -1}, {"msg", "登录数据过长"}});
        return;
    }
    const Json login = Json::parse(request.body, nullptr, false);
    const std::string uid = textMember(login, "uid");
    const std::string name = textMember(login, "name");
    const Json ext = extOf(login);
    if (uid.empty() || name.size() > kLongestName ||
        !ServicesContext::genuineLogin(ext.is_object() ? ext.dump() : "", uid) || textMember(ext, "name") != name) {
        reply(response, {{"code", -1}, {"msg", "登录校验失败"}});
        return;
    }
    const std::string token = freshToken();
    context.database.execute("INSERT OR REPLACE INTO users (uid, name, seen) VALUES (?, ?, datetime('now'))",
                             {uid, name});
    context.database.execute("INSERT INTO sessions (digest, uid, opened) VALUES (?, ?, datetime('now'))",
                             {md5Hex(token), uid});
    ensureImAccount(context, uid, request.get_param_value("channel"));
    reply(response, {{"code", 1}, {"msg", "ok"}, {"content", {{"uid", uid}, {"name", name}}}, {"session", token}});
}

}  // namespace

bool ServicesContext::genuineLogin(std::string_view ext, std::string_view uid) {
    const Json parsed = Json::parse(ext, nullptr, false);
    if (!parsed.is_object()) {
        return false;
    }
    const std::string extUid = textMember(parsed, "uid");
    const std::string extName = textMember(parsed, "name");
    return !extUid.empty() && extUid == uid && sameSignature(textMember(parsed, "token"), md5Hex(extUid + extName));
}

std::optional<std::string> ServicesContext::sessionUser(const httplib::Request& request) const {
    constexpr std::string_view kBearer = "Bearer ";
    const std::string header = request.get_header_value("Authorization");
    if (!std::string_view(header).starts_with(kBearer) || header.size() == kBearer.size()) {
        return std::nullopt;
    }
    const List<ServicesDatabase::Row> found =
        database.rows("SELECT uid FROM sessions WHERE digest = ?", {md5Hex(header.substr(kBearer.size()))});
    if (found.empty()) {
        return std::nullopt;
    }
    return found.first().first();
}

void installLogin(ServicesContext& context) {
    context.database.execute("CREATE TABLE IF NOT EXISTS users (uid TEXT PRIMARY KEY, name TEXT, seen TEXT)");
    context.database.execute(
        "CREATE TABLE IF NOT EXISTS sessions (digest TEXT PRIMARY KEY, uid TEXT NOT NULL, opened TEXT)");
    context.post("/login", kService, [&context](const httplib::Request& request, httplib::Response& response) {
        logIn(context, request, response);
    });
    // Whose login a session token is: a room's server asks it of a joining player's token.
    context.get("/login/session", kService, [&context](const httplib::Request& request, httplib::Response& response) {
        const std::optional<std::string> user = context.sessionUser(request);
        if (!user) {
            response.status = 401;
            reply(response, {{"code", -1}, {"msg", "no such session"}});
            return;
        }
        reply(response, {{"code", 1}, {"uid", *user}});
    });
}

}  // namespace gorvanth
