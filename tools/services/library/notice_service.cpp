// The stand-in notice service: the signed GET "/notice" answers whether online play and chat are allowed, the text to
// show and the server's time in milliseconds; a notice file, when the program was given one, answers in its place.
// "/ping" answers at once, for the game's timing of its network.
#include <chrono>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "engine/io/files.h"
#include "engine/web/digest.h"
#include "platform/deployment_settings.h"
#include "services/library/services_context.h"

namespace gorvanth {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kService = "notice";

std::string nowMs() {
    return std::to_string(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count() *
        1000);
}

/// The signing text: its four fixed pieces around the time stamp, the player's id and the device's.
bool signedRightly(const httplib::Request& request) {
    const std::string text = DeploymentSettings::get("notice.signLabel1") + request.get_param_value("timestamp") +
                             DeploymentSettings::get("notice.signLabel2") + request.get_param_value("qelvId") +
                             DeploymentSettings::get("notice.signLabel3") + request.get_param_value("qelvToken") +
                             DeploymentSettings::get("notice.signTail");
    return sameSignature(request.get_param_value("sign"), md5Hex(text));
}

/// What the notice panel shows while the servers are open; "msg" is the service's status, not meant for the player.
constexpr const char* kOpenNotice = "联机服务已开放，欢迎与好友一起游戏！";

Json usualNotice() {
    return {{"code", 200},
            {"allow_play", true},
            {"allow_chat", true},
            {"allow_liwu", false},
            {"ip", ""},
            {"ip_list", Json::array()},
            {"version", 0},
            {"notice", kOpenNotice},
            {"timestamp", nowMs()},
            {"sign", ""},
            {"msg", "ok"}};
}

void notice(const ServicesContext& context, const httplib::Request& request, httplib::Response& response) {
    if (!signedRightly(request)) {
        response.status = 403;
        response.set_content(R"({"suc":false,"msg":"bad signature"})", "application/json");
        return;
    }
    if (context.noticeFile.empty()) {
        response.set_content(usualNotice().dump(), "application/json");
        return;
    }
    // A file that is no JSON object is sent as it stands: the game must cope with a broken answer too.
    const std::string text = fileExists(context.noticeFile) ? readFile(context.noticeFile) : "";
    Json given = Json::parse(text, nullptr, false);
    if (!given.is_object()) {
        response.set_content(text, "application/json");
        return;
    }
    if (!given.contains("timestamp")) {
        given["timestamp"] = nowMs();
    }
    response.set_content(given.dump(), "application/json");
}

}  // namespace

void installNotice(ServicesContext& context) {
    context.get("/notice", kService, [&context](const httplib::Request& request, httplib::Response& response) {
        notice(context, request, response);
    });
    context.get("/ping", kService,
                [](const httplib::Request&, httplib::Response& response) { response.set_content("ok", "text/plain"); });
}

}  // namespace gorvanth
