// The stand-in cloud of the platform SDK: "CloudArchives/<user>/<id>.json" holds an archive's description and
// "<id>.txt" its content, both in the data folder, beside the users' own data roots.
#include <nlohmann/json.hpp>

#include "engine/base/base64.h"
#include "engine/io/files.h"
#include "platform/qelv_config.h"
#include "platform/qn/qn_client_local.h"

namespace gorvanth {
namespace {

using Json = nlohmann::json;

constexpr int kNotFound = 404;
constexpr int kRefused = 400;

/// Archive ids and user ids become file names, so only letters, digits, "-" and "_" stay.
std::string fileSafe(std::string_view id) {
    std::string name;
    for (const char c : id) {
        const bool plain = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
        name.push_back(plain ? c : '_');
    }
    return name;
}

struct Archive {
    std::string roleId;
    std::string saveId;
    std::string name;
    std::string customData;
    std::string state;
    std::string content;
};

std::string describedAt(std::string_view uid, std::string_view id) {
    return QNSDKClientLocal::folderOf(uid) + "/" + fileSafe(id) + ".json";
}

std::string contentAt(std::string_view uid, std::string_view id) {
    return QNSDKClientLocal::folderOf(uid) + "/" + fileSafe(id) + ".txt";
}

void store(std::string_view uid, const Archive& archive) {
    writeFile(contentAt(uid, archive.roleId), archive.content);
    const Json described = {{"role_id", archive.roleId},
                            {"save_id", archive.saveId},
                            {"name", archive.name},
                            {"custom_data", archive.customData},
                            {"state", archive.state}};
    writeFile(describedAt(uid, archive.roleId), described.dump());
}

std::optional<Archive> fetch(std::string_view uid, std::string_view id) {
    if (id.empty() || !fileExists(describedAt(uid, id))) {
        return std::nullopt;
    }
    const Json described = Json::parse(readFile(describedAt(uid, id)));
    Archive archive{
        .roleId = described.value("role_id", std::string()),
        .saveId = described.value("save_id", std::string()),
        .name = described.value("name", std::string()),
        .customData = described.value("custom_data", std::string()),
        .state = described.value("state", std::string()),
    };
    if (fileExists(contentAt(uid, id))) {
        archive.content = readFile(contentAt(uid, id));
    }
    return archive;
}

List<std::string> archiveIds(std::string_view uid) {
    List<std::string> ids;
    for (const std::string file : listFiles(QNSDKClientLocal::folderOf(uid), ".json")) {
        ids.add(file.substr(0, file.size() - 5));
    }
    return ids;
}

/// Code, message and the data object's JSON text.
using Answer = std::tuple<int, std::string, std::string>;

Answer saveArchive(const QNParam& in) {
    const std::string uid = QelvConfig::UserId();
    store(uid, {.roleId = in.get("archivesId", std::string()),
                .saveId = in.get("archivesId", std::string()),
                .name = in.get("archivesTitle", std::string()),
                .content = in.get("archivesContent", std::string())});
    return {QNCode::kSuccess, "ok", ""};
}

Answer readArchive(const QNParam& in) {
    const std::optional<Archive> archive = fetch(QelvConfig::UserId(), in.get("archivesId", std::string()));
    if (!archive) {
        return {kNotFound, "archive not found", ""};
    }
    const Json data = {
        {"archivesId", archive->roleId}, {"archivesTitle", archive->name}, {"archivesContent", archive->content}};
    return {QNCode::kSuccess, "ok", data.dump()};
}

Answer queryAllArchive(const QNParam&) {
    const std::string uid = QelvConfig::UserId();
    Json data = Json::object();
    for (const std::string id : archiveIds(uid)) {
        if (const std::optional<Archive> archive = fetch(uid, id)) {
            data[archive->roleId] = {{"archivesId", archive->roleId}, {"archivesTitle", archive->name}};
        }
    }
    return {QNCode::kSuccess, "ok", data.dump()};
}

Answer saveGameData(const QNParam& in) {
    const std::string uid = in.get("uid", std::string());
    const std::string roleId = in.get("roleId", std::string());
    if (uid.empty() || roleId.empty()) {
        return {kRefused, "uid and roleId are needed", ""};
    }
    std::string content = readFile(in.get("filePath", std::string()));
    // The file is text with a byte-order mark.
    if (content.starts_with("\xEF\xBB\xBF")) {
        content.erase(0, 3);
    }
    store(uid, {.roleId = roleId,
                .saveId = roleId,
                .name = in.get("customName", std::string()),
                .customData = in.get("customData", std::string()),
                .state = in.get("state", std::string()),
                .content = content});
    return {QNCode::kSuccess, "ok", Json{{"saveId", roleId}}.dump()};
}

Answer getGameData(const QNParam& in) {
    const std::string uid = in.get("uid", std::string());
    Json result = Json::object();
    const List<std::string> ids =
        in.get("roleId").has_value() ? List<std::string>{fileSafe(in.get("roleId", std::string()))} : archiveIds(uid);
    for (const std::string id : ids) {
        if (const std::optional<Archive> archive = fetch(uid, id)) {
            result[archive->roleId] = {{"fileUrl", "file://" + contentAt(uid, id)},
                                       {"customName", archive->name},
                                       {"customData", archive->customData},
                                       {"uid", uid},
                                       {"roleId", archive->roleId},
                                       {"saveId", archive->saveId}};
        }
    }
    return {QNCode::kSuccess, "ok", Json{{"result", result.dump()}}.dump()};
}

Answer deleteGameData(const QNParam& in) {
    const std::string uid = in.get("uid", std::string());
    const std::string id = in.get("roleId", std::string());
    if (!fetch(uid, id)) {
        return {kNotFound, "archive not found", ""};
    }
    removeFile(describedAt(uid, id));
    removeFile(contentAt(uid, id));
    return {QNCode::kSuccess, "ok", ""};
}

/// Runs one archive operation and queues its answer; a failure of the files answers -1.
std::optional<std::string> answerWith(QNSDKClientLocal& client, const QNParam& request,
                                      Answer (*operation)(const QNParam&)) {
    Answer answer{QNCode::kFailure, "", ""};
    try {
        answer = operation(request);
    } catch (const std::exception& error) {
        answer = {QNCode::kFailure, error.what(), ""};
    }
    const auto& [code, msg, data] = answer;
    client.answer(request, code, msg, data.empty() ? Shared<QNParam>() : makeShared<QNParam>(data));
    return std::nullopt;
}

}  // namespace

std::string QNSDKClientLocal::folderOf(std::string_view uid) {
    const std::string name = fileSafe(encodeBase64(uid));
    return dataFolder() + "/CloudArchives/" + (name.empty() ? std::string("nobody") : name);
}

std::optional<std::string> answerArchiveSave(QNSDKClientLocal& client, QNParam& request) {
    return answerWith(client, request, saveArchive);
}

std::optional<std::string> answerArchiveRead(QNSDKClientLocal& client, QNParam& request) {
    return answerWith(client, request, readArchive);
}

std::optional<std::string> answerArchiveQueryAll(QNSDKClientLocal& client, QNParam& request) {
    return answerWith(client, request, queryAllArchive);
}

std::optional<std::string> answerGameDataSave(QNSDKClientLocal& client, QNParam& request) {
    return answerWith(client, request, saveGameData);
}

std::optional<std::string> answerGameDataGet(QNSDKClientLocal& client, QNParam& request) {
    return answerWith(client, request, getGameData);
}

std::optional<std::string> answerGameDataDelete(QNSDKClientLocal& client, QNParam& request) {
    return answerWith(client, request, deleteGameData);
}

}  // namespace gorvanth
