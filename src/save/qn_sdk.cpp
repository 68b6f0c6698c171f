// The stand-in cloud: "CloudArchives/<user>/<id>.json" holds an archive's description and "<id>.txt" its content,
// both in the data folder, beside the users' own data roots.
#include "save/qn_sdk.h"

#include <nlohmann/json.hpp>

#include "engine/base/base64.h"
#include "engine/io/files.h"
#include "platform/qelv_config.h"

namespace gorvanth {
namespace {

using Json = nlohmann::json;

// kNotFound answers a read or delete of an archive that is not there. kRefused covers missing ids,
// unknown operations and errors thrown while an operation runs.
constexpr int kNotFound = 404;
constexpr int kRefused = 400;

/// Archive ids and user ids become file names, so only letters, digits, "-" and "_" stay.
std::string fileSafe(std::string_view id) {
    // Works byte by byte: "a.b" becomes "a_b", and a letter of several bytes becomes several
    // underscores. The change can't be undone, so the real id is kept inside the description. A
    // name that has been through here once comes out the same again, which lets listed file names
    // serve as ids.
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
    return QNSDK::folderOf(uid) + "/" + fileSafe(id) + ".json";
}

std::string contentAt(std::string_view uid, std::string_view id) {
    return QNSDK::folderOf(uid) + "/" + fileSafe(id) + ".txt";
}

// The content is written before the description. Since fetch looks for the description first, a
// new archive does not show up until its content is in place.
void store(std::string_view uid, const Archive& archive) {
    writeFile(contentAt(uid, archive.roleId), archive.content);
    const Json described = {{"role_id", archive.roleId},
                            {"save_id", archive.saveId},
                            {"name", archive.name},
                            {"custom_data", archive.customData},
                            {"state", archive.state}};
    writeFile(describedAt(uid, archive.roleId), described.dump());
}

// The description decides whether an archive exists; one without a content file comes back with
// empty content. Absent fields become empty texts, while a description that is not valid JSON
// throws, and invoke turns that into a refusal.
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
    for (const std::string file : listFiles(QNSDK::folderOf(uid), ".json")) {
        // Cuts the five characters of ".json", so "300.json" gives "300".
        ids.add(file.substr(0, file.size() - 5));
    }
    return ids;
}

using Answer = std::tuple<int, std::string, std::string>;

// The platform's own channel takes no user from its caller: the configured user's folder is used.
// The archive id serves as save id too, and custom data and state stay empty.
Answer saveArchive(const QNParam& in) {
    const std::string uid = QelvConfig::UserId();
    store(uid, {.roleId = in.get("archivesId"),
                .saveId = in.get("archivesId"),
                .name = in.get("archivesTitle"),
                .content = in.get("archivesContent")});
    return {QNCode::kSuccess, "ok", ""};
}

Answer readArchive(const QNParam& in) {
    const std::optional<Archive> archive = fetch(QelvConfig::UserId(), in.get("archivesId"));
    if (!archive) {
        return {kNotFound, "archive not found", ""};
    }
    const Json data = {
        {"archivesId", archive->roleId}, {"archivesTitle", archive->name}, {"archivesContent", archive->content}};
    return {QNCode::kSuccess, "ok", data.dump()};
}

Answer queryAllArchive(const QNParam&) {
    const std::string uid = QelvConfig::UserId();
    // Starts as an object so that a user with no archives gets "{}" and not "null". Entries are
    // keyed by archive id and carry the title without the content, as in {"300": {"archivesId":
    // "300", "archivesTitle": "57"}}.
    Json data = Json::object();
    for (const std::string id : archiveIds(uid)) {
        if (const std::optional<Archive> archive = fetch(uid, id)) {
            data[archive->roleId] = {{"archivesId", archive->roleId}, {"archivesTitle", archive->name}};
        }
    }
    return {QNCode::kSuccess, "ok", data.dump()};
}

// Unlike the platform channel, the user comes from the parameters, and the content from a file
// that is read here in full. The caller may delete its file once the answer has come.
Answer saveGameData(const QNParam& in) {
    const std::string uid = in.get("uid");
    const std::string roleId = in.get("roleId");
    if (uid.empty() || roleId.empty()) {
        return {kRefused, "uid and roleId are needed", ""};
    }
    std::string content = readFile(in.get("filePath"));
    // The file is text with a byte-order mark.
    if (content.starts_with("\xEF\xBB\xBF")) {
        content.erase(0, 3);
    }
    store(uid, {.roleId = roleId,
                .saveId = roleId,
                .name = in.get("customName"),
                .customData = in.get("customData"),
                .state = in.get("state"),
                .content = content});
    return {QNCode::kSuccess, "ok", Json{{"saveId", roleId}}.dump()};
}

Answer getGameData(const QNParam& in) {
    const std::string uid = in.get("uid");
    Json result = Json::object();
    // With a role id the answer holds at most that one archive, without it all of the user's. An
    // id that is not found is skipped, so the answer is then a success with an empty list, not
    // kNotFound.
    const List<std::string> ids = in.has("roleId") ? List<std::string>{fileSafe(in.get("roleId"))} : archiveIds(uid);
    for (const std::string id : ids) {
        if (const std::optional<Archive> archive = fetch(uid, id)) {
            // The entry gives the content's location as a file URL, not the content itself, so the
            // reader has to open it in a second step.
            result[archive->roleId] = {{"fileUrl", "file://" + contentAt(uid, id)},
                                       {"customName", archive->name},
                                       {"customData", archive->customData},
                                       {"uid", uid},
                                       {"roleId", archive->roleId},
                                       {"saveId", archive->saveId}};
        }
    }
    // The list is put in as text inside the outer object, so a reader must parse twice: first the
    // answer, then its "result".
    return {QNCode::kSuccess, "ok", Json{{"result", result.dump()}}.dump()};
}

Answer deleteGameData(const QNParam& in) {
    const std::string uid = in.get("uid");
    const std::string id = in.get("roleId");
    if (!fetch(uid, id)) {
        return {kNotFound, "archive not found", ""};
    }
    // The description goes first. If the work stops between the two removals, the content left
    // behind has no description and fetch treats the archive as gone.
    removeFile(describedAt(uid, id));
    removeFile(contentAt(uid, id));
    return {QNCode::kSuccess, "ok", ""};
}

using Operation = Answer (*)(const QNParam&);

const Map<std::string, Operation>& operations() {
    // Built on the first call, so it does not depend on the order in which other statics are set
    // up. isSupport and invoke both look here, so an operation reported as supported is one that
    // invoke can find.
    static const Map<std::string, Operation> kOperations = {
        {"Qelvanar_saveArchive", saveArchive},         {"Qelvanar_readArchive", readArchive},
        {"Qelvanar_queryAllArchive", queryAllArchive}, {"Qelvanar_saveGameData", saveGameData},
        {"Qelvanar_getGameData", getGameData},         {"Qelvanar_deleteGameData", deleteGameData},
    };
    return kOperations;
}

}  // namespace

// An absent value leaves the key out altogether, which differs from an empty text: getGameData
// asks whether "roleId" is there to choose between one archive and all.
void QNParam::put(std::string key, std::optional<std::string> value) {
    if (value) {
        values_.set(std::move(key), std::move(*value));
    }
}

std::string QNParam::get(std::string_view key) const {
    return values_.getOr(key);
}

QNParam QNParam::fromJson(std::string_view json) {
    QNParam parameters;
    // With exceptions turned off, malformed text gives a discarded value, which is no object, so
    // the result is an empty set of parameters.
    const Json parsed = Json::parse(json, nullptr, false);
    if (parsed.is_object()) {
        for (const auto& [key, value] : parsed.items()) {
            // Values that are not texts are kept in their JSON form: 300 becomes "300" and true
            // becomes "true".
            parameters.put(key, value.is_string() ? value.get<std::string>() : value.dump());
        }
    }
    return parameters;
}

bool QNSDKApi::isSupport(std::string_view operation) {
    return operations().contains(operation);
}

std::string QNSDK::folderOf(std::string_view uid) {
    // Encoding first keeps user ids apart that fileSafe alone would flatten into the same
    // underscores. The user "1" is "MQ==" in base64 and so gets the folder "MQ__"; an empty user
    // id gets "nobody".
    const std::string name = fileSafe(encodeBase64(uid));
    return engine::dataFolder() + "/CloudArchives/" + (name.empty() ? std::string("nobody") : name);
}

// Runs the operation at once and calls back before returning, so callers must be ready for the
// answer while still inside this call. Errors thrown by an operation become a kRefused answer with
// their message.
void QNSDK::invoke(std::string operation, const QNParam& parameters, Callback callback) {
    const Operation* run = operations().find(operation);
    Answer answer{kRefused, "unknown operation " + operation, ""};
    if (run) {
        try {
            answer = (*run)(parameters);
        } catch (const std::exception& error) {
            answer = {kRefused, error.what(), ""};
        }
    }
    if (callback) {
        // This stands outside the try block, so an exception from the callback reaches the caller
        // of invoke and does not cause a second answer.
        callback(std::get<0>(answer), std::get<1>(answer), std::get<2>(answer));
    }
}

}  // namespace gorvanth
