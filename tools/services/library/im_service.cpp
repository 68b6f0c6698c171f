// The messaging module: each user's account on the messaging server and the signature that signs them in to it.
// The signature is the account's password. It is handed out only to the login session of the same user, and lives
// a day; only when it was issued is stored, since the signature follows from that and the key of the settings.
#include <chrono>

#include <httplib.h>

#include "engine/web/digest.h"
#include "platform/deployment_settings.h"
#include "services/library/im_server.h"
#include "services/library/services_context.h"
#include "services/library/services_database.h"
#include "social/im_client.h"

namespace gorvanth {
namespace {

constexpr const char* kService = "im";
constexpr std::int64_t kSignatureSeconds = 24 * 60 * 60;

std::int64_t now() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

/// The messaging id of a platform user: three sales channels put their mark before it, as the game does.
std::string imIdOf(const std::string& uid, const std::string& channel) {
    if (channel == "1314") {
        return DeploymentSettings::get("im.prefixPlatform") + uid;
    }
    if (channel == "538") {
        return DeploymentSettings::get("im.prefixVideoSite") + uid;
    }
    if (channel == "1") {
        return DeploymentSettings::get("im.prefixGameBox") + uid;
    }
    return uid;
}

std::string signatureOf(const std::string& imId, std::int64_t issued) {
    return hmacMd5Hex(DeploymentSettings::get("im.signatureKey"), imId + "|" + std::to_string(issued));
}

/// A new signature for the account, made its password on the server when there is one. False when the server's
/// tool refused.
bool issue(ServicesContext& context, const std::string& imId, const std::string& uid, bool known) {
    const std::int64_t issued = now();
    const std::string config = DeploymentSettings::get("im.serverConfig");
    if (!config.empty()) {
        const std::string jid = imJidNode(imId) + "@" + DeploymentSettings::get("im.domain");
        const std::string password = signatureOf(imId, issued);
        if (!ImServer::setAccount(config, jid, password, known) &&
            !ImServer::setAccount(config, jid, password, !known)) {
            context.log.write("im account failed");
            return false;
        }
    }
    context.database.execute("INSERT OR REPLACE INTO im_accounts (im_id, uid, issued) VALUES (?, ?, ?)",
                             {imId, uid, std::to_string(issued)});
    return true;
}

std::optional<std::int64_t> issuedFor(ServicesContext& context, const std::string& imId, const std::string& uid) {
    const List<ServicesDatabase::Row> rows =
        context.database.rows("SELECT issued FROM im_accounts WHERE im_id = ? AND uid = ?", {imId, uid});
    if (rows.empty()) {
        return std::nullopt;
    }
    return std::atoll(rows.first().first().c_str());
}

void handOutSignature(ServicesContext& context, const httplib::Request& request, httplib::Response& response) {
    const std::optional<std::string> user = context.sessionUser(request);
    if (!user) {
        response.status = 401;
        response.set_content("未登录", "text/plain; charset=utf-8");
        return;
    }
    const std::string imId = request.get_param_value("UserId");
    std::optional<std::int64_t> issued = issuedFor(context, imId, *user);
    if (!issued) {
        response.status = 403;
        response.set_content("无权获取该用户的签名", "text/plain; charset=utf-8");
        return;
    }
    if (now() - *issued >= kSignatureSeconds) {
        if (!issue(context, imId, *user, true)) {
            response.status = 503;
            response.set_content("消息服务器不可用", "text/plain; charset=utf-8");
            return;
        }
        issued = issuedFor(context, imId, *user);
    }
    response.set_content(signatureOf(imId, *issued), "text/plain");
}

}  // namespace

void ensureImAccount(ServicesContext& context, const std::string& uid, const std::string& channel) {
    const std::string imId = imIdOf(uid, channel);
    const List<ServicesDatabase::Row> rows =
        context.database.rows("SELECT uid, issued FROM im_accounts WHERE im_id = ?", {imId});
    if (!rows.empty() && rows.first()[0] != uid) {
        // Another user's account is never taken over.
        context.log.write("im account of another user");
        return;
    }
    if (!rows.empty() && now() - std::atoll(rows.first()[1].c_str()) < kSignatureSeconds) {
        return;
    }
    issue(context, imId, uid, !rows.empty());
}

void installIm(ServicesContext& context) {
    context.database.execute(
        "CREATE TABLE IF NOT EXISTS im_accounts (im_id TEXT PRIMARY KEY, uid TEXT NOT NULL, issued INTEGER NOT NULL)");
    context.get("/ImAuth", kService, [&context](const httplib::Request& request, httplib::Response& response) {
        handOutSignature(context, request, response);
    });
}

}  // namespace gorvanth
