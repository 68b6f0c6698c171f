// The stand-in SDK's cloud archives, which the stand-in services keep. Each operation is one request to the
// services' archive module, with the session of the current login; the answer reaches the game when the request
// has ended, as the native side's answer would. A request that fails answers -1.
#include <nlohmann/json.hpp>

#include "engine/io/files.h"
#include "engine/web/http.h"
#include "platform/qelv_config.h"
#include "platform/qn/qn_client_local.h"
#include "platform/services_link.h"

namespace gorvanth {
namespace {

using Json = nlohmann::ordered_json;
using Answer = std::optional<std::string>;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// What the services' answer becomes: a code, a message and the data object, if any.
using Translate = std::function<void(QNSDKClientLocal& client, const QNParam& request, const Json& answer)>;

std::string messageOf(const Json& answer, std::string_view fallback) {
    return answer.is_object() && answer.value("msg", Json()).is_string() ? answer["msg"].get<std::string>()
                                                                         : std::string(fallback);
}

/// Sends one request to the archive module and answers the SDK request once it has ended.
void ask(QNSDKClientLocal& client, const QNParam& request, std::string method, std::string path, std::string body,
         Translate translate) {
    HttpRequest sent{.method = std::move(method), .url = ServicesLink::url(path), .body = std::move(body)};
    if (!QelvConfig::servicesSession.empty()) {
        sent.headers.add({"Authorization", "Bearer " + QelvConfig::servicesSession});
    }
    if (sent.method == "POST") {
        sent.headers.add({"Content-Type", "application/json"});
    }
    Http::send(std::move(sent), [&client, request, translate](const HttpResponse& response) {
        const Json answer = Json::parse(response.body, nullptr, false);
        if (!response.succeeded()) {
            const int code =
                response.outcome == HttpResponse::Outcome::Answered && response.status == 404 ? 404 : QNCode::kFailure;
            const std::string why = response.outcome == HttpResponse::Outcome::Answered
                                        ? messageOf(answer, "the archive service refused")
                                        : "the archive service cannot be reached: " + response.error;
            client.answer(request, code, why);
            return;
        }
        if (!answer.is_object()) {
            client.answer(request, QNCode::kFailure, "the archive service's answer is no JSON");
            return;
        }
        translate(client, request, answer);
    });
}

void answerOk(QNSDKClientLocal& client, const QNParam& request, const Json& data = Json()) {
    client.answer(request, QNCode::kSuccess, "ok",
                  data.is_null() ? Shared<QNParam>() : makeShared<QNParam>(data.dump()));
}

const Json& archivesOf(const Json& answer) {
    static const Json kNone = Json::array();
    const auto found = answer.find("archives");
    return found != answer.end() && found->is_array() ? *found : kNone;
}

std::string textOf(const Json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

std::optional<std::string> answerArchiveSave(QNSDKClientLocal& client, QNParam& request) {
    const std::string id = request.get("archivesId", std::string());
    const Json body = {{"roleId", id},
                       {"saveId", id},
                       {"name", request.get("archivesTitle", std::string())},
                       {"content", request.get("archivesContent", std::string())}};
    ask(client, request, "POST", "/archives/save", body.dump(),
        [](QNSDKClientLocal& answering, const QNParam& asked, const Json&) { answerOk(answering, asked); });
    return std::nullopt;
}

std::optional<std::string> answerArchiveRead(QNSDKClientLocal& client, QNParam& request) {
    ask(client, request, "GET", "/archives/read?roleId=" + Http::escape(request.get("archivesId", std::string())), {},
        [](QNSDKClientLocal& answering, const QNParam& asked, const Json& answer) {
            const Json archive = answer.value("archive", Json::object());
            answerOk(answering, asked,
                     {{"archivesId", textOf(archive, "role_id")},
                      {"archivesTitle", textOf(archive, "name")},
                      {"archivesContent", textOf(archive, "content")}});
        });
    return std::nullopt;
}

std::optional<std::string> answerArchiveQueryAll(QNSDKClientLocal& client, QNParam& request) {
    ask(client, request, "GET", "/archives/list", {},
        [](QNSDKClientLocal& answering, const QNParam& asked, const Json& answer) {
            Json data = Json::object();
            for (const Json& archive : archivesOf(answer)) {
                data[textOf(archive, "role_id")] = {{"archivesId", textOf(archive, "role_id")},
                                                    {"archivesTitle", textOf(archive, "name")}};
            }
            answerOk(answering, asked, data);
        });
    return std::nullopt;
}

std::optional<std::string> answerGameDataSave(QNSDKClientLocal& client, QNParam& request) {
    std::string content;
    try {
        content = readFile(request.get("filePath", std::string()));
    } catch (const std::exception& error) {
        client.answer(request, QNCode::kFailure, std::string("the archive's file cannot be read: ") + error.what());
        return std::nullopt;
    }
    if (content.starts_with(kByteOrderMark)) {
        content.erase(0, kByteOrderMark.size());
    }
    const std::string roleId = request.get("roleId", std::string());
    const Json body = {{"roleId", roleId},
                       {"saveId", roleId},
                       {"name", request.get("customName", std::string())},
                       {"customData", request.get("customData", std::string())},
                       {"namespace", request.get("namespace", std::string())},
                       {"state", request.get("state", std::string())},
                       {"content", content}};
    ask(client, request, "POST", "/archives/save", body.dump(),
        [](QNSDKClientLocal& answering, const QNParam& asked, const Json& answer) {
            answerOk(answering, asked, {{"saveId", textOf(answer, "saveId")}});
        });
    return std::nullopt;
}

std::optional<std::string> answerGameDataGet(QNSDKClientLocal& client, QNParam& request) {
    const std::optional<std::string> roleId = request.get("roleId");
    const std::string path = roleId ? "/archives/list?roleId=" + Http::escape(*roleId) : "/archives/list";
    ask(client, request, "GET", path, {}, [](QNSDKClientLocal& answering, const QNParam& asked, const Json& answer) {
        Json result = Json::object();
        for (const Json& archive : archivesOf(answer)) {
            result[textOf(archive, "role_id")] = {
                {"fileUrl", textOf(archive, "file_url")},       {"customName", textOf(archive, "name")},
                {"customData", textOf(archive, "custom_data")}, {"uid", textOf(archive, "uid")},
                {"roleId", textOf(archive, "role_id")},         {"saveId", textOf(archive, "save_id")}};
        }
        answerOk(answering, asked, {{"result", result.dump()}});
    });
    return std::nullopt;
}

std::optional<std::string> answerGameDataDelete(QNSDKClientLocal& client, QNParam& request) {
    const Json body = {{"roleId", request.get("roleId", std::string())}};
    ask(client, request, "POST", "/archives/delete", body.dump(),
        [](QNSDKClientLocal& answering, const QNParam& asked, const Json&) { answerOk(answering, asked); });
    return std::nullopt;
}

}  // namespace gorvanth
