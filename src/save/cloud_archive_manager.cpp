// The cloud-archive bridge: builds each call's parameters, reads the answers, keeps the last list of archives and
// reports through the callbacks it is given. Nothing here raises past its caller.
#include "save/cloud_archive_manager.h"

#include <nlohmann/json.hpp>

#include "engine/io/files.h"
#include "platform/deployment_settings.h"
#include "platform/qelv_config.h"
#include "platform/qn/qn_records.h"
#include "platform/qn/qn_sdk.h"
#include "platform/quornel_qelv_sdk.h"

namespace gorvanth {
namespace {

using Json = nlohmann::json;

/// The runtime's name, which opens the texts of failures found on the device.
constexpr const char* kRuntime = "Native";
constexpr const char* kNamespace = "GorvanthTarselArchive";
constexpr const char* kTempFolder = "TempCloudArchive";

/// What the log may say of an answer's data: its length and member names. Answers carry contents and download
/// addresses, which stay out of the log.
std::string dataForLog(std::string_view dataStr) {
    // Parsing here runs without exceptions: malformed text yields a discarded value, which is no
    // object, so the log shows "fields=none". For {"result":"x"} the line reads "length=14
    // fields=result"; the value "x" itself is left out. An empty object also gives "none".
    const Json parsed = Json::parse(dataStr, nullptr, false);
    std::string fields;
    if (parsed.is_object()) {
        for (const auto& [key, value] : parsed.items()) {
            fields += (fields.empty() ? "" : ",") + key;
        }
    }
    return fmt::format("length={} fields={}", dataStr.size(), fields.empty() ? "none" : fields);
}

// Puts the runtime's name before a message from a caught exception, so "disk full" becomes "Native
// exception: disk full". The save and list calls pass the result to the caller's failure callback.
std::string deviceFailure(std::string_view message) {
    return std::string(kRuntime) + " exception: " + std::string(message);
}

// A caller may leave its failure callback unset; then the failure is dropped here, and calling
// sites need no test of their own. The success helper below follows the same rule.
void failed(const CloudArchiveManager::OnFailed& onFailed, int code, std::string message) {
    if (onFailed) {
        onFailed(code, std::move(message));
    }
}

/// The answers read here take an absent message or data as an empty text.
QNBack textBack(std::function<void(int code, std::string msg, std::string dataStr)> back) {
    // The wrapped function is captured by value, because the answer may come after the method that
    // made the call has returned. Code behind this adapter can no longer tell an absent message
    // from an empty one.
    return [back](int code, std::optional<std::string> msg, std::optional<std::string> dataStr) {
        back(code, msg.value_or(""), dataStr.value_or(""));
    };
}

void succeeded(const CloudArchiveManager::OnText& onSuccess, std::string text) {
    if (onSuccess) {
        onSuccess(std::move(text));
    }
}

// Reads a member as text and folds absent, null and empty into one empty result. A value that is
// not a string comes back as its JSON form, so the number 42 reads as "42" and a nested object as
// its serialized text. On a value that is no object the lookup finds nothing, so the result is
// empty as well.
std::string text(const Json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) {
        return {};
    }
    return found->is_string() ? found->get<std::string>() : found->dump();
}

// Differs from the helper above only in keeping absence visible: a missing or null member gives
// nullopt, while an empty string stays an empty string. The archive record relies on this to write
// back null for what it never had.
std::optional<std::string> member(const Json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) {
        return std::nullopt;
    }
    return found->is_string() ? found->get<std::string>() : found->dump();
}

/// A file name of the archive id: what a file name cannot hold becomes "_".
std::string tempName(std::string_view saveId, std::string_view format) {
    // With the id "a/b:1" and the format "json" the result is "a_b_1.json". Replacing both slashes
    // keeps the id from adding folders to the path the caller builds.
    std::string name;
    for (const char c : saveId) {
        name.push_back(std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos || c < ' ' ? '_' : c);
    }
    // An empty id would leave a name that is only an extension, and "." or ".." are folder names,
    // so these three become "_". The test comes before the extension is added, since afterwards it
    // could no longer match.
    if (name.empty() || name == "." || name == "..") {
        name = "_";
    }
    return name + "." + std::string(format);
}

// An empty view counts as blank too, because the search then finds no position either.
bool blank(std::string_view value) {
    return value.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

std::string trimmed(std::string_view value) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    // Whitespace and byte order marks can hide one another, so passes repeat until one removes
    // nothing. For a mark, a space and "[1]", the first pass takes off the mark, the second the
    // space, and the third ends the loop.
    for (bool again = true; again;) {
        again = false;
        while (!value.empty() && std::string_view(" \t\r\n").find(value.front()) != std::string_view::npos) {
            value.remove_prefix(1);
            again = true;
        }
        while (!value.empty() && std::string_view(" \t\r\n").find(value.back()) != std::string_view::npos) {
            value.remove_suffix(1);
            again = true;
        }
        if (value.starts_with(kMark)) {
            value.remove_prefix(kMark.size());
            again = true;
        }
        if (value.ends_with(kMark)) {
            value.remove_suffix(kMark.size());
            again = true;
        }
    }
    return std::string(value);
}

// Maps the snake_case member names of an archive object to the record. ToJson writes the same
// thirteen names, so a field added here has to be added there as well, or it is lost on the way
// out.
CloudArchiveData fromJsonObject(const Json& object) {
    CloudArchiveData data;
    data.uid = member(object, "uid");
    data.role_id = member(object, "role_id");
    data.save_id = member(object, "save_id");
    data.custom_data = member(object, "custom_data");
    data.description = member(object, "description");
    data.name = member(object, "name");
    data.namespace_ = member(object, "namespace");
    data.file_url = member(object, "file_url");
    data.file_size = member(object, "file_size");
    data.cover_url = member(object, "cover_url");
    data.update_time = member(object, "update_time");
    data.create_time = member(object, "create_time");
    data.state = member(object, "state");
    return data;
}

// Every entry yields a record, in the order of the array. An entry that is not an object gives a
// record with all fields absent; ParseToList_IOS, in contrast, skips such an entry.
List<CloudArchiveData> arrayOf(const Json& array) {
    List<CloudArchiveData> list;
    for (const Json& entry : array) {
        list.add(fromJsonObject(entry));
    }
    return list;
}

/// Hands a reply to the caller's callback, if there is one, and logs what the callback throws instead of letting it
/// out.
template <class Callback, class... Args>
void forwardReply(const Callback& callback, std::string_view what, const Args&... args) {
    // The text in "what" only names the reply in the log, as in "Error in save failed callback".
    // An unset callback is passed over without a log line.
    try {
        if (callback) {
            callback(args...);
        }
    } catch (const std::exception& error) {
        logError(fmt::format("[CloudArchive] Error in {0} callback: {1}", what, error.what()));
    }
}

}  // namespace

// The archive record

CloudArchiveData CloudArchiveData::FromJson(std::string_view json) {
    // Malformed text raises a parse exception to the caller, for this parse is the throwing form.
    // Text that is valid JSON but no object gives a record with all fields absent.
    return fromJsonObject(Json::parse(json));
}

std::string CloudArchiveData::ToJson() const {
    Json object = Json::object();
    const auto put = [&](const char* key, const std::optional<std::string>& value) {
        // Absent fields are written as null instead of being left out, so the output has the same
        // members for any record. FromJson reads null as absent, which makes the round trip keep
        // the difference between absent and empty.
        object[key] = value ? Json(*value) : Json(nullptr);
    };
    put("uid", uid);
    put("role_id", role_id);
    put("save_id", save_id);
    put("custom_data", custom_data);
    put("description", description);
    put("name", name);
    put("namespace", namespace_);
    put("file_url", file_url);
    put("file_size", file_size);
    put("cover_url", cover_url);
    put("update_time", update_time);
    put("create_time", create_time);
    put("state", state);
    return object.dump();
}

// The label saveId shows role_id here, not save_id, and fileLocalName shows name. Absent fields
// print as nothing, so this text cannot tell absent from empty.
std::string CloudArchiveData::ToString() const {
    return "CloudArchiveData [uid=" + uid.value_or("") + ", saveId=" + role_id.value_or("") +
           ", fileLocalName=" + name.value_or("") + ", fileUrl=" + file_url.value_or("") + "]";
}

// The number is taken from role_id. -1 stands for a missing id, an id that is no number and one
// outside the range of int; since "-1" itself also parses to -1, the log is what tells these cases
// apart.
int CloudArchiveData::GetArchivesId() const {
    const std::string id = role_id.value_or("");
    if (id.empty()) {
        logWarning("SaveId is null or empty, returning default value -1");
        return -1;
    }
    try {
        std::size_t used = 0;
        const int value = std::stoi(id, &used);
        // std::stoi stops at the first character that does not fit and reports how far it came.
        // For "12abc" it returns 12 with used at 2, which is not the full length of 5, so the id
        // is refused instead of being cut to 12.
        if (used == id.size()) {
            return value;
        }
    } catch (const std::exception&) {
    }
    logError("Failed to parse saveId: " + id + " to integer");
    return -1;
}

// Set-up

void CloudArchiveManager::onStart() {
    // The set-up runs as a routine because it has to wait for frames, which this hook cannot do
    // itself.
    start(StartLate(), "StartLate");
}

Routine CloudArchiveManager::StartLate() {
    co_await nextFrame();
    logInfo("[CloudArchive] Awake called");
    if (!_instance) {
        logInfo("[CloudArchive] Initializing new instance");
        // The instance is claimed before the next wait. Another manager whose routine resumes
        // during that wait finds it taken and goes to the branch that destroys its own node, so
        // Initialize runs from here for the claiming one only.
        _instance = Ref<CloudArchiveManager>(this);
        node()->keepAcrossScenes();
        co_await nextFrame();
        Initialize();
    } else {
        logInfo("[CloudArchive] Destroying duplicate instance");
        destroy(node());
    }
}

void CloudArchiveManager::Initialize() {
    logInfo("[CloudArchive] Starting SDK initialization");
    const char* ready = QuornelQELVSDK::isQNInitialized ? "True" : "False";
    // Returning here leaves _cloudArchiveManager unset, so a later call can still do the set-up
    // once the SDK is ready. Testing this first also keeps the settings from being read too early.
    if (!QuornelQELVSDK::isQNInitialized) {
        logWarning(
            "[CloudArchive][Android][CloudModuleInit] 延后云存档appId/appKey初始化 "
            "source=CloudArchiveManager.Initialize reason=QNSDKNotInitialized");
        return;
    }
    // A value here means that an earlier call got through the set-up, so repeated calls change
    // nothing and only leave a log line.
    if (_cloudArchiveManager) {
        logInfo(fmt::format("[CloudArchive][Android][CloudModuleInit] 已跳过重复初始化 qnsdkInitialized={0}", ready));
        return;
    }
    try {
        appId = DeploymentSettings::get("cloudArchive.appId");
        appKey = DeploymentSettings::get("cloudArchive.appKey");
        // Both settings are needed. If either is empty the set-up goes to the handler below, and
        // the log gets the reason while nothing reaches the caller.
        if (appId.empty() || appKey.empty()) {
            fail("no application id or key");
        }
        // The plug-in's own object lives on the Java side, which this build has not; its calls are never used, so
        // only the set-up is marked as done.
        logInfo("[CloudArchive] the plug-in's Java side is not part of this build; its set-up is skipped");
        // Only the presence of a value matters to the test at the top of this method; the text is
        // not read there. It is set after the id and key have been checked, so a failed set-up is
        // not taken for a finished one.
        _cloudArchiveManager = "set up";
        logInfo(fmt::format(
            "[CloudArchive][Android][CloudModuleInit] 已初始化云存档appId/appKey source=CloudArchiveManager.Initialize "
            "qnsdkInitialized={0} runtimeApi=QNSDKCommon legacyBusinessApi=disabled",
            ready));
    } catch (const std::exception& error) {
        // Clearing the mark keeps the next call from being skipped as a repeat, so the set-up can
        // be tried again.
        _cloudArchiveManager.reset();
        logError(
            fmt::format("[CloudArchive][Android][CloudModuleInit] 初始化云存档appId/appKey失败 "
                        "source=CloudArchiveManager.Initialize qnsdkInitialized={0} error={1}",
                        ready, error.what()));
    }
}

std::string CloudArchiveManager::GetPlatformDebugInfo() {
    // The pointer is copied once, so the null test and the reads below it concern the same object
    // even if the SDK's own pointer is replaced meanwhile.
    const Shared<PlatformInfo> platform = QuornelQELVSDK::PlatformInfo;
    if (!platform) {
        return "PlatformInfo=null";
    }
    return "qnpid=" + platform->qnpid.value_or("") + ", qnptag=" + platform->qnptag.value_or("") +
           ", channelQN=" + platform->channelQN.value_or("");
}

// Saving

void CloudArchiveManager::SaveArchive(std::string uid, std::string archiveFile, std::string saveId, OnText onSuccess,
                                      OnFailed onFailed, SaveArchiveOptions options) {
    // This one answer picks the whole route. The special route hands over the archive's text as a
    // parameter; the common route writes it to a temporary file and hands over the path. The
    // options state, customData and fileFormat are used by the common route alone.
    const bool own = QuornelQELVSDK::isqelv();
    logInfo("[CloudArchive][Android][Route] SaveArchive platform=" + GetPlatformDebugInfo() + " saveId=" + saveId +
            " roleId=" + saveId + " backend=" + (own ? "QELVSpecial" : "QNSDKCommon"));
    if (!own) {
        // saveId is passed twice, the second time as the role id, so an archive saved through this
        // method carries the same value for both. ReadArchive with a role id can therefore be
        // given the saveId used here.
        SaveArchiveByQNSDKCommon(uid, archiveFile, saveId, onSuccess, onFailed, saveId, options.customData,
                                 options.customName, options.state, options.fileFormat);
        return;
    }
    if (!QNSDKApi::isSupport("Qelvanar_saveArchive")) {
        logError("[CloudArchive][Android][QELVSpecial] SDK不支持云存保存 api=Qelvanar_saveArchive saveId=" + saveId);
        failed(onFailed, kDeviceFailure, "SDK不支持云存保存接口 Qelvanar_saveArchive");
        return;
    }
    QNParam parameters;
    parameters.put("archivesId", saveId);
    parameters.put("archivesTitle", options.customName);
    parameters.put("archivesType", "string");
    parameters.put("archivesContent", archiveFile);
    // The lambda copies the callbacks, as they may be needed after this method has returned. On
    // this route the success text is the SDK's message, whereas the common route reports a save
    // id.
    QNSDK::invoke(
        "Qelvanar_saveArchive", parameters, textBack([=](int code, std::string msg, std::string dataStr) {
            logInfo(fmt::format("【回调接收】code:{0} | msg:{1} | dataStr:{2}", code, msg, dataForLog(dataStr)));
            if (code == QNCode::kSuccess) {
                logInfo("存档成功");
                succeeded(onSuccess, msg);
            } else {
                logInfo("存档失败");
                failed(onFailed, code, msg);
            }
        }));
}

void CloudArchiveManager::SaveArchiveByQNSDKCommon(std::string uid, std::string archiveFile, std::string saveId,
                                                   OnText onSuccess, OnFailed onFailed, std::string roleId,
                                                   std::string customData, std::string customName, std::string state,
                                                   std::string fileFormat) {
    constexpr const char* kApi = "Qelvanar_saveGameData";
    if (!QNSDKApi::isSupport(kApi)) {
        logError("[CloudArchive][Android][QNSDKCommon] SDK不支持云存保存 api=Qelvanar_saveGameData saveId=" + saveId +
                 " roleId=" + roleId);
        failed(onFailed, kDeviceFailure, "SDK不支持云存保存接口 Qelvanar_saveGameData");
        return;
    }
    // Declared outside the try block so that the handler can remove the file. It stays empty until
    // a name has been built, and TryDeleteTempArchiveFile ignores an empty path, so an earlier
    // failure deletes nothing.
    std::string tempPath;
    try {
        // Empty arguments fall back to defaults. For saveId "7" with all else empty, the role id,
        // title and custom data become "7", the format "json", the state QN_ext, which the query
        // and delete calls also send, and the file is named "7.json".
        roleId = roleId.empty() ? saveId : roleId;
        state = state.empty() ? QelvConfig::QN_ext : state;
        fileFormat = fileFormat.empty() ? "json" : fileFormat;
        customName = customName.empty() ? saveId : customName;
        customData = customData.empty() ? saveId : customData;
        const std::string folder = engine::dataFolder() + "/" + kTempFolder;
        // The folder has to be there before the file is written into it. An exception from either
        // step ends in the handler below, which reports it through onFailed.
        makeFolder(folder);
        tempPath = folder + "/" + tempName(saveId, fileFormat);
        // The file starts with the three bytes of a UTF-8 byte order mark, so it is three bytes
        // longer than the contentLength in the log. Whoever reads the content back has to allow
        // for the mark, as trimmed does for list texts.
        writeFile(tempPath, "\xEF\xBB\xBF" + archiveFile);
        QNParam parameters;
        parameters.put("uid", uid);
        parameters.put("roleId", roleId);
        parameters.put("namespace", kNamespace);
        parameters.put("filePath", tempPath);
        parameters.put("fileFormat", fileFormat);
        parameters.put("customName", customName);
        parameters.put("customData", customData);
        parameters.put("state", state);
        logInfo(fmt::format(
            "[CloudArchive][Android][QNSDKCommon] 调用云存保存 api={0} uid={1} saveId={2} roleId={3} title={4} "
            "contentLength={5} filePath={6}",
            kApi, uid, saveId, roleId, customName, archiveFile.size(), tempPath));
        // The SDK is given a path and not the content, so the file must outlast this method and is
        // removed only when the answer comes. Removal stands before the test of the code, so that
        // success and failure both clean up.
        QNSDK::invoke(kApi, parameters, textBack([=](int code, std::string msg, std::string dataStr) {
                          TryDeleteTempArchiveFile(tempPath);
                          logInfo(fmt::format(
                              "[CloudArchive][Android][QNSDKCommon] 云存保存回调 api={0} code={1} msg={2} data={3}",
                              kApi, code, msg, dataForLog(dataStr)));
                          if (!QNCode::isSucc(code)) {
                              failed(onFailed, code, msg);
                              return;
                          }
                          // The answer may name the id under which the archive was stored. If the
                          // data is unreadable, is no object or has no saveId, the caller gets the
                          // id it passed in, so an unexpected answer does not turn a finished save
                          // into a failure.
                          const Json data = Json::parse(dataStr, nullptr, false);
                          const std::string saved = data.is_object() ? text(data, "saveId") : std::string();
                          succeeded(onSuccess, saved.empty() ? saveId : saved);
                      }));
    } catch (const std::exception& error) {
        // When the exception stops the call, the callback that would have removed the file may not
        // come, so it is removed here. The removal logs its own errors, and the report to onFailed
        // below still goes out.
        TryDeleteTempArchiveFile(tempPath);
        logError("[CloudArchive][Android][QNSDKCommon] 云存保存异常 api=Qelvanar_saveGameData saveId=" + saveId +
                 " error=" + error.what());
        failed(onFailed, kDeviceFailure, deviceFailure(error.what()));
    }
}

void CloudArchiveManager::TryDeleteTempArchiveFile(std::string tempPath) {
    if (tempPath.empty()) {
        return;
    }
    // A file that cannot be removed costs only a warning. Letting the exception out would keep the
    // save callback from reaching its report to the caller.
    try {
        removeFile(tempPath);
    } catch (const std::exception& error) {
        logWarning("[CloudArchive][Android][QNSDKCommon] 删除临时云存文件失败 path=" + tempPath +
                   " error=" + error.what());
    }
}

// Reading and listing

void CloudArchiveManager::ReadArchive(std::string archiveId, OnArchive onSuccess, OnFailed onFailed) {
    // Callers that count answers, such as QueryAll, depend on this early exit calling onFailed: an
    // unsupported call still has to count as one answer.
    if (!QNSDKApi::isSupport("Qelvanar_readArchive")) {
        logError("[CloudArchive][Android][QELVSpecial] SDK不支持云存读取 api=Qelvanar_readArchive archiveId=" +
                 archiveId);
        failed(onFailed, kDeviceFailure, "SDK不支持云存读取接口 Qelvanar_readArchive");
        return;
    }
    QNParam parameters;
    parameters.put("archivesId", archiveId);
    QNSDK::invoke(
        "Qelvanar_readArchive", parameters, textBack([=](int code, std::string msg, std::string dataStr) {
            logInfo(fmt::format("【回调接收】code:{0} | msg:{1} | dataStr:{2}", code, msg, dataForLog(dataStr)));
            if (code != QNCode::kSuccess) {
                // The caller sees kDeviceFailure as the code, and the SDK's own code survives only
                // in the text. Code 5 with the message "timeout" becomes "Native exception: 5 |
                // msg:timeout".
                failed(onFailed, kDeviceFailure, fmt::format("{0} exception: {1} | msg:{2}", kRuntime, code, msg));
                return;
            }
            const Json data = Json::parse(dataStr, nullptr, false);
            // Data that is no object is replaced by an empty one, so the lookups below find
            // nothing. The log then shows "null" for id and title and a length of 0, and onSuccess
            // receives three empty texts.
            const Json object = data.is_object() ? data : Json::object();
            const std::optional<std::string> id = member(object, "archivesId");
            const std::optional<std::string> title = member(object, "archivesTitle");
            const std::optional<std::string> content = member(object, "archivesContent");
            logInfo("【存档详情】\nID: " + id.value_or("null") + "\n标题: " + title.value_or("null") + "\n" +
                    fmt::format("内容长度: {0}字符", content ? content->size() : 0));
            if (onSuccess) {
                onSuccess(id.value_or(""), title.value_or(""), content.value_or(""));
            }
        }));
}

// Despite sharing a name with the overload above, this one runs the list query narrowed to one
// role. It replaces ArchiveDataList, and onSuccess gets the raw result text. An empty roleId means
// no narrowing at all.
void CloudArchiveManager::ReadArchive(std::string uid, std::string roleId, OnText onSuccess, OnFailed onFailed) {
    QueryAllByQNSDKCommon(std::move(uid), std::move(roleId), std::move(onSuccess), std::move(onFailed));
}

void CloudArchiveManager::QueryAll(std::string uid, OnText onSuccess, OnFailed onFailed) {
    QueryAllByQNSDKCommon(std::move(uid), std::nullopt, std::move(onSuccess), std::move(onFailed));
}

void CloudArchiveManager::QueryAllByQNSDKCommon(std::string uid, std::optional<std::string> roleId, OnText onSuccess,
                                                OnFailed onFailed) {
    constexpr const char* kApi = "Qelvanar_getGameData";
    const std::string shownRole = roleId.value_or("");
    if (!QNSDKApi::isSupport(kApi)) {
        logError("[CloudArchive][Android][QNSDKCommon] SDK不支持云存读取 api=Qelvanar_getGameData uid=" + uid +
                 " roleId=" + shownRole);
        failed(onFailed, kDeviceFailure, "SDK不支持云存读取接口 Qelvanar_getGameData");
        return;
    }
    try {
        QNParam parameters;
        parameters.put("uid", uid);
        // The parameter is left out when there is no role, so nullopt and an empty text lead to
        // the same unfiltered query.
        if (roleId && !roleId->empty()) {
            parameters.put("roleId", roleId);
        }
        parameters.put("state", QelvConfig::QN_ext);
        logInfo("[CloudArchive][Android][QNSDKCommon] 调用云存读取 api=Qelvanar_getGameData uid=" + uid +
                " roleId=" + shownRole);
        QNSDK::invoke(kApi, parameters, textBack([=](int code, std::string msg, std::string dataStr) {
                          logInfo(fmt::format(
                              "[CloudArchive][Android][QNSDKCommon] 云存读取回调 api={0} code={1} msg={2} data={3}",
                              kApi, code, msg, dataForLog(dataStr)));
                          if (!QNCode::isSucc(code)) {
                              failed(onFailed, code, msg);
                              return;
                          }
                          const Json data = Json::parse(dataStr, nullptr, false);
                          // The result may be a JSON object or a string that holds JSON. The
                          // helper returns a string as it stands and serializes an object, so the
                          // parser below gets parseable text in both cases.
                          const std::string result = data.is_object() ? text(data, "result") : std::string();
                          {
                              // The list is swapped under the lock, and the lock is released
                              // before onSuccess runs. ClearAllByQNSDKCommon needs this order, as
                              // it reads ArchiveDataList inside its success callback and expects
                              // the list just fetched.
                              const std::lock_guard<std::recursive_mutex> held(_syncLock);
                              ArchiveDataList = ParseQNSDKCommonGameDataResult(result);
                          }
                          succeeded(onSuccess, result);
                      }));
    } catch (const std::exception& error) {
        logError("[CloudArchive][Android][QNSDKCommon] 云存读取异常 api=Qelvanar_getGameData uid=" + uid +
                 " roleId=" + shownRole + " error=" + error.what());
        failed(onFailed, kDeviceFailure, deviceFailure(error.what()));
    }
}

// Expects an object whose member names are ids, not an array. {"7":{"customName":"A"},"8":null}
// gives one record, with save_id and role_id "7" and the name "A". Blank or unreadable text gives
// an empty list, and the query then stores that in place of the former one.
List<CloudArchiveData> CloudArchiveManager::ParseQNSDKCommonGameDataResult(std::string_view jsonString) {
    List<CloudArchiveData> list;
    if (blank(jsonString)) {
        return list;
    }
    try {
        const Json parsed = Json::parse(jsonString);
        if (!parsed.is_object()) {
            fail("the list is no object");
        }
        for (const auto& [key, value] : parsed.items()) {
            if (value.is_null()) {
                continue;
            }
            // These members are in camelCase, unlike the names fromJsonObject reads, so the two
            // readers cannot stand in for each other. The initializers must stay in the order in
            // which the struct declares its fields, or this does not compile.
            const CloudArchiveGameDataInfo info{
                .fileUrl = text(value, "fileUrl"),
                .customName = text(value, "customName"),
                .customData = text(value, "customData"),
                .uid = text(value, "uid"),
                .roleId = text(value, "roleId"),
                .saveId = text(value, "saveId"),
            };
            CloudArchiveData data;
            // The member name is the fallback id, so a record from this reader always has both ids
            // set, which the delete call needs for its parameters.
            data.save_id = info.saveId.empty() ? key : info.saveId;
            data.role_id = info.roleId.empty() ? key : info.roleId;
            data.name = info.customName;
            data.custom_data = info.customData;
            data.uid = info.uid;
            data.file_url = info.fileUrl;
            list.add(std::move(data));
        }
        logInfo(fmt::format("[CloudArchive][Android][QNSDKCommon] 解析云存列表 count={0}", list.size()));
    } catch (const std::exception& error) {
        logError("[CloudArchive][Android][QNSDKCommon] 解析云存列表失败 error=" + std::string(error.what()) +
                 fmt::format(" json={}", dataForLog(jsonString)));
    }
    return list;
}

// Works in two stages: one call lists the ids and titles, then one read per archive fetches its
// content. The caller hears once, after the last read has answered. The overload with a uid needs
// a single call on the common route instead.
void CloudArchiveManager::QueryAll(OnText onSuccess, OnFailed onFailed) {
    if (!QNSDKApi::isSupport("Qelvanar_queryAllArchive")) {
        failed(onFailed, kDeviceFailure, "功能不支持");
        return;
    }
    QNSDK::invoke("Qelvanar_queryAllArchive", {}, textBack([=](int code, std::string msg, std::string dataStr) {
                      logInfo(fmt::format("【查询所有存档回调】code:{0} | msg:{1} | dataStr:{2}", code, msg,
                                          dataForLog(dataStr)));
                      if (code != QNCode::kSuccess) {
                          failed(onFailed, code, msg);
                          return;
                      }
                      try {
                          List<ArchiveInfo> archives;
                          {
                              // The old entries go before the new answer is parsed, so a list that
                              // cannot be read leaves ArchiveDataList empty and not filled with
                              // earlier archives.
                              const std::lock_guard<std::recursive_mutex> held(_syncLock);
                              ArchiveDataList.clear();
                          }
                          const Json data = Json::parse(dataStr);
                          if (!data.is_object()) {
                              fail("the list is no object");
                          }
                          for (const auto& [key, value] : data.items()) {
                              if (value.is_object()) {
                                  archives.add({.archivesId = text(value, "archivesId"),
                                                .archivesTitle = text(value, "archivesTitle")});
                              }
                          }
                          if (archives.empty()) {
                              succeeded(onSuccess, "处理完成(无存档)");
                              return;
                          }
                          // The counters are shared pointers because each read holds its own copy
                          // of the lambdas and all copies must count together. The total is fixed
                          // before the first read, so reads that answer at once cannot trigger the
                          // final report early.
                          const auto answers = std::make_shared<int>(0);
                          const auto anyFailed = std::make_shared<bool>(false);
                          const int total = archives.size();
                          // Must be called with _syncLock held, since the counters are plain
                          // values. With three archives the third answer makes the count equal the
                          // total, so the report goes out exactly once, whichever read comes last.
                          // The caller's callback runs under the lock, and because the lock is
                          // recursive it may call back into this class on the same thread.
                          const auto counted = [=] {
                              if (++*answers == total) {
                                  if (*anyFailed) {
                                      failed(onFailed, kDeviceFailure, "处理完成(有部分失败)");
                                  } else {
                                      succeeded(onSuccess, "处理完成");
                                  }
                              }
                          };
                          for (const ArchiveInfo archive : archives) {
                              ReadArchive(
                                  archive.archivesId,
                                  [=](std::string id, std::string title, std::string content) {
                                      // Entries are added as their answers arrive, so the list
                                      // need not follow the order of the first answer. In these
                                      // records file_url holds the archive's content, not an
                                      // address, and save_id stays absent.
                                      const std::lock_guard<std::recursive_mutex> held(_syncLock);
                                      CloudArchiveData entry;
                                      entry.role_id = id;
                                      entry.name = title;
                                      entry.file_url = content;
                                      ArchiveDataList.add(std::move(entry));
                                      counted();
                                  },
                                  [=](int, std::string) {
                                      // The code and text of a single read are not passed on; they
                                      // only turn the final report into a failure. Archives that
                                      // were read before or after it stay in ArchiveDataList.
                                      const std::lock_guard<std::recursive_mutex> held(_syncLock);
                                      *anyFailed = true;
                                      counted();
                                  });
                          }
                      } catch (const std::exception& error) {
                          logError(fmt::format("处理异常: {0}", error.what()));
                          failed(onFailed, kListFailure, std::string("系统异常: ") + error.what());
                      }
                  }));
}

// Clearing

void CloudArchiveManager::ClearAll(std::string uid, OnText onSuccess, OnFailed onFailed) {
    ClearAllByQNSDKCommon(std::move(uid), std::move(onSuccess), std::move(onFailed));
}

void CloudArchiveManager::ClearAllByQNSDKCommon(std::string uid, OnText onSuccess, OnFailed onFailed) {
    // A fresh query comes first, as the deletes take their ids from its records. If the query
    // fails, its error goes straight to onFailed and nothing is deleted.
    QueryAllByQNSDKCommon(
        uid, std::nullopt,
        [=](std::string) {
            List<CloudArchiveData> archives;
            {
                // The loop works on a copy, so the lock need not be held while the SDK is called,
                // and a query that replaces ArchiveDataList meanwhile does not disturb the loop.
                const std::lock_guard<std::recursive_mutex> held(_syncLock);
                archives = ArchiveDataList;
            }
            if (archives.empty()) {
                succeeded(onSuccess, "处理完成(无存档)");
                return;
            }
            const auto answers = std::make_shared<int>(0);
            const auto anyFailed = std::make_shared<bool>(false);
            const int total = archives.size();
            for (const CloudArchiveData archive : archives) {
                // One failed delete does not stop the others. With five archives and one failure
                // all five are asked for, and the fifth answer reports the partial failure. The
                // lock guards the two counters just as in QueryAll.
                DeleteGameDataByQNSDKCommon(uid, archive, [=](int code, std::string) {
                    const std::lock_guard<std::recursive_mutex> held(_syncLock);
                    if (code != QNCode::kSuccess) {
                        *anyFailed = true;
                    }
                    if (++*answers == total) {
                        if (*anyFailed) {
                            failed(onFailed, kDeviceFailure, "处理完成(有部分删除失败)");
                        } else {
                            succeeded(onSuccess, "处理完成");
                        }
                    }
                });
            }
        },
        onFailed);
}

void CloudArchiveManager::DeleteGameDataByQNSDKCommon(std::string uid, CloudArchiveData archiveData,
                                                      OnComplete onComplete) {
    constexpr const char* kApi = "Qelvanar_deleteGameData";
    const std::string saveId = archiveData.save_id.value_or("");
    const std::string roleId = archiveData.role_id.value_or("");
    // Gives every outcome one way out, with or without a callback. The unsupported case uses it
    // too, so ClearAllByQNSDKCommon gets an answer for each archive and its count can reach the
    // total.
    const auto complete = [onComplete](int code, std::string message) {
        if (onComplete) {
            onComplete(code, std::move(message));
        }
    };
    if (!QNSDKApi::isSupport(kApi)) {
        logError("[CloudArchive][Android][QNSDKCommon] SDK不支持云存删除 api=Qelvanar_deleteGameData uid=" + uid +
                 " saveId=" + saveId + " roleId=" + roleId);
        complete(kDeviceFailure, "SDK不支持云存删除接口 Qelvanar_deleteGameData");
        return;
    }
    logInfo("[CloudArchive][Android][QNSDKCommon] 调用云存删除 api=Qelvanar_deleteGameData uid=" + uid +
            " saveId=" + saveId + " roleId=" + roleId);
    QNParam parameters;
    // A record without an id sends an empty text for it. Records parsed by the common query fall
    // back to the member name, so there this does not arise unless that name is empty too.
    parameters.put("uid", uid);
    parameters.put("roleId", roleId);
    parameters.put("saveId", saveId);
    parameters.put("state", QelvConfig::QN_ext);
    QNSDK::invoke(
        kApi, parameters, textBack([complete](int code, std::string msg, std::string dataStr) {
            logInfo(fmt::format("[CloudArchive][Android][QNSDKCommon] 云存删除回调 api={0} code={1} msg={2} data={3}",
                                "Qelvanar_deleteGameData", code, msg, dataForLog(dataStr)));
            complete(code, msg);
        }));
}

// Parsing list texts

List<CloudArchiveData> CloudArchiveManager::ParseToList(std::string_view jsonString) {
    logInfo("[CloudArchive] Starting JSON parsing");
    logInfo(fmt::format("[CloudArchive] Raw JSON: length={}", jsonString.size()));
    // Only the exact text "[]" takes this exit; "[ ]" is parsed below and ends as an empty list as
    // well. Text made of nothing but a byte order mark also gets past this and fails in the parse,
    // again with an empty list.
    if (blank(jsonString) || jsonString == "[]") {
        logWarning("[CloudArchive] Received empty JSON string");
        return {};
    }
    try {
        // The test for "[" below looks at the first character, so leading whitespace or a mark has
        // to go first; otherwise an array would be tried as a wrapped object.
        const std::string cleaned = trimmed(jsonString);
        const Json parsed = Json::parse(cleaned);
        if (cleaned.starts_with("[")) {
            logInfo("[CloudArchive] Parsing as direct array");
            List<CloudArchiveData> list = arrayOf(parsed);
            logInfo(fmt::format("[CloudArchive] Parsed {0} items as array", list.size()));
            return list;
        }
        logInfo("[CloudArchive] Parsing as wrapped object");
        // The first of these names that holds an array wins. {"data":{},"items":[{"name":"A"}]}
        // passes over data, which is an object, and returns the one record from items.
        for (const char* field : {"data", "items", "archives"}) {
            const auto found = parsed.find(field);
            if (found != parsed.end() && found->is_array()) {
                List<CloudArchiveData> list = arrayOf(*found);
                logInfo(fmt::format("[CloudArchive] Found {0} items in '{1}' field", list.size(), field));
                return list;
            }
        }
        logInfo("[CloudArchive] Trying to parse as single object");
        // Reached when no wrapper was found, so any other object counts as one archive, even with
        // none of the known members. A bare number or string falls through to the warning and an
        // empty list.
        if (parsed.is_object()) {
            List<CloudArchiveData> list{fromJsonObject(parsed)};
            logInfo("[CloudArchive] Parsed single item successfully");
            return list;
        }
        logWarning("[CloudArchive] JSON format not recognized");
    } catch (const std::exception& error) {
        logError(std::string("[CloudArchive] JSON parsing failed: ") + error.what());
    }
    return {};
}

List<CloudArchiveData> CloudArchiveManager::ParseToList_IOS(std::string_view jsonString) {
    List<CloudArchiveData> list;
    try {
        const Json parsed = Json::parse(jsonString);
        if (!parsed.is_array()) {
            fail("not an array");
        }
        for (const Json& entry : parsed) {
            // The inner handler keeps one bad entry from costing the whole list: [{"name":"A"},5]
            // gives one record. Only text that cannot be parsed or is no array reaches the outer
            // handler and returns an empty list.
            try {
                if (!entry.is_object()) {
                    fail("an entry that is no archive");
                }
                CloudArchiveData data;
                // The helper used here turns a missing member into an empty text, so these fields
                // are always set, while ParseToList leaves them absent. Fields not filled here,
                // such as description and state, remain absent.
                data.file_url = text(entry, "file_url");
                data.role_id = text(entry, "role_id");
                data.name = text(entry, "name");
                data.save_id = text(entry, "save_id");
                data.uid = text(entry, "uid");
                data.create_time = text(entry, "create_time");
                data.update_time = text(entry, "update_time");
                data.file_size = text(entry, "file_size");
                data.custom_data = text(entry, "custom_data");
                list.add(std::move(data));
            } catch (const std::exception&) {
            }
        }
    } catch (const std::exception& error) {
        logError(std::string("[CloudArchive] JSON解析异常: ") + error.what());
        logError("JSON内容片段: " + dataForLog(jsonString));
        return {};
    }
    return list;
}

void CloudArchiveManager::QueryAll_IOS(std::string uid, OnText, OnFailed) {
    logInfo("[CloudArchive] QueryAll called with uid:" + uid);
    logInfo("[CloudArchive] Setting up callback wrapper");
}

void CloudArchiveManager::ReadArchive_IOS(std::string, OnText, OnFailed) {}

// Listeners

SaveCloudArchivesListener::SaveCloudArchivesListener(CloudArchiveManager::OnText onSuccess,
                                                     CloudArchiveManager::OnFailed onFailed)
    : success_(std::move(onSuccess)), failed_(std::move(onFailed)) {
    logInfo("[CloudArchive] SaveCloudArchivesListener created");
}

void SaveCloudArchivesListener::onSuccess(std::string saveId) {
    logInfo("[CloudArchive] Save success callback received, saveId: " + saveId);
    // The reply goes through the forwarding helper, so an exception from the caller's callback
    // ends in the log and does not travel back to whoever called the listener.
    forwardReply(success_, "save success", saveId);
}

void SaveCloudArchivesListener::onFailed(int code, std::string message) {
    logInfo(fmt::format("[CloudArchive] Save failed callback received, code: {0}, message: {1}", code, message));
    forwardReply(failed_, "save failed", code, message);
}

ReadCloudArchivesListener::ReadCloudArchivesListener(CloudArchiveManager::OnText onSuccess,
                                                     CloudArchiveManager::OnFailed onFailed)
    : success_(std::move(onSuccess)), failed_(std::move(onFailed)) {
    logInfo("[CloudArchive] ReadCloudArchivesListener created");
}

void ReadCloudArchivesListener::onSuccess(std::string readData) {
    // Only the length is logged, since the data is the archive's content; the callback receives it
    // whole.
    logInfo(fmt::format("[CloudArchive] Read success callback received, data length: {0}", readData.size()));
    forwardReply(success_, "read success", readData);
}

void ReadCloudArchivesListener::onFailed(int code, std::string message) {
    logInfo(fmt::format("[CloudArchive] Read failed callback received, code: {0}, message: {1}", code, message));
    forwardReply(failed_, "read failed", code, message);
}

// This listener only logs: neither outcome is handed on, so code that needs to know whether a
// removal worked cannot learn it from here.
void RemoveCloudArchivesListener::onSuccess() {
    logInfo("【RemoveCloudArchivesListener】- success");
}

void RemoveCloudArchivesListener::onFailed(int code, std::string message) {
    logInfo("【RemoveCloudArchivesListener】- failed：" + std::to_string(code) + " " + message);
}

}  // namespace gorvanth
