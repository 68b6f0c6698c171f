// The stand-in login back end: it takes the login data that the platform SDK handed the game, checks the token in
// its "ext", and opens a session of ours, whose token proves the login to the other modules. A game that joins
// another player's game shows that game a proof of its login instead, which vouches once, for a minute, and opens
// nothing else. Only a digest of each session token and proof is stored.
#include <random>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "engine/web/digest.h"
#include "platform/qn/qn_client_local.h"
#include "services/library/services_context.h"
#include "services/library/services_database.h"

namespace gorvanth {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kService = "login";
constexpr std::size_t kLongestLogin = 16 * 1024;
constexpr std::size_t kLongestName = 64;
constexpr int kTokenBytes = 16;
/// How long a login proof for another game lasts, in seconds.
constexpr int kProofSeconds = 60;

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
    return !extUid.empty() && extUid == uid &&
           sameSignature(textMember(parsed, "token"), QNLocalUser::tokenOf(extUid, extName));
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
    context.database.execute(
        "CREATE TABLE IF NOT EXISTS login_proofs (digest TEXT PRIMARY KEY, uid TEXT NOT NULL, "
        "expires INTEGER NOT NULL)");
    context.post("/login", kService, [&context](const httplib::Request& request, httplib::Response& response) {
        logIn(context, request, response);
    });
    // A proof of the session's login, for a game that the player joins.
    context.post("/login/proof", kService, [&context](const httplib::Request& request, httplib::Response& response) {
        const std::optional<std::string> user = context.sessionUser(request);
        if (!user) {
            response.status = 401;
            reply(response, {{"code", -1}, {"msg", "no such session"}});
            return;
        }
        const std::string proof = freshToken();
        context.database.execute(
            "INSERT INTO login_proofs (digest, uid, expires) VALUES (?, ?, strftime('%s','now') + ?)",
            {md5Hex(proof), *user, std::to_string(kProofSeconds)});
        reply(response, {{"code", 1}, {"proof", proof}});
    });
    // Whose login a proof is: the game that a player joins asks it once, and the proof is spent.
    context.get("/login/proof", kService, [&context](const httplib::Request& request, httplib::Response& response) {
        constexpr std::string_view kBearer = "Bearer ";
        const std::string header = request.get_header_value("Authorization");
        const std::string digest =
            md5Hex(std::string_view(header).starts_with(kBearer) ? header.substr(kBearer.size()) : std::string());
        // Taken and spent in one statement, so that two games asking at once cannot both be vouched to.
        const List<ServicesDatabase::Row> found = context.database.rows(
            "DELETE FROM login_proofs WHERE digest = ? AND expires >= strftime('%s','now') RETURNING uid", {digest});
        context.database.execute("DELETE FROM login_proofs WHERE expires < strftime('%s','now')");
        if (found.empty()) {
            response.status = 401;
            reply(response, {{"code", -1}, {"msg", "no such proof"}});
            return;
        }
        reply(response, {{"code", 1}, {"uid", found.first().first()}});
    });
}

}  // namespace gorvanth
