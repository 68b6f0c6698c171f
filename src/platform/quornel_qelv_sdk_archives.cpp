// The platform bridge's cloud-archive calls: each hands its request to the cloud-archive bridge and waits for the
// answer, a lookup finds one archive in an index and downloads it, and a pending save that the unlock writer leaves
// is sent once the write is done.
#include <memory>
#include <mutex>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/web/http.h"
#include "platform/qelv_config.h"
#include "platform/quornel_qelv_sdk.h"
#include "save/cloud_archive_manager.h"

namespace gorvanth {
namespace {

// One save waiting to be sent. CacheSave replaces the struct as a whole, so the id, title and
// content come from the same save.
struct PendingSave {
    int id = 0;
    std::string title;
    std::string content;
};

// Returns a reference to a single slot, created on the first call and empty until CacheSave fills
// it. Hold pendingLock() for as long as the reference is used, because the reference itself gives
// no protection.
std::optional<PendingSave>& pendingSave() {
    static std::optional<PendingSave> pending;
    return pending;
}

// Guards the slot behind pendingSave(). It is held just long enough to fill, clear or empty the
// slot, and not while a save is being sent.
std::mutex& pendingLock() {
    static std::mutex lock;
    return lock;
}

/// What one call heard back; both callbacks mark it answered and pass the answer on at once.
struct CallRecord {
    // The one flag that completed() waits on. A callback that leaves it false would keep its
    // coroutine waiting, whatever else it stored.
    bool isCompleted = false;
    bool isSuccess = false;
    std::string result;
    int errorCode = 0;
    std::string errorMessage;
};

// Ties one bridge request to the coroutine that waits for it. The callbacks copy the shared
// pointer, so the record stays valid even if an answer arrives after the Call itself is gone. A
// const Call still works because only the pointer is const, not the record it points to.
struct Call {
    std::shared_ptr<CallRecord> record = std::make_shared<CallRecord>();

    // Builds the callback handed to the bridge. The caller's own callback runs inside it, so the
    // caller has the text before the waiting coroutine logs the outcome. An empty callback is
    // allowed and is skipped.
    CloudArchiveManager::OnText success(QuornelQELVSDK::OnText then) const {
        return [record = record, then](std::string value) {
            record->isCompleted = true;
            record->isSuccess = true;
            record->result = value;
            if (then) {
                then(value);
            }
        };
    }
    // The counterpart of success() for errors: it keeps the code and message for the later log
    // line and leaves the result empty.
    CloudArchiveManager::OnFailed failure(QuornelQELVSDK::OnFailed then) const {
        return [record = record, then](int code, std::string message) {
            record->isCompleted = true;
            record->isSuccess = false;
            record->errorCode = code;
            record->errorMessage = message;
            if (then) {
                then(code, message);
            }
        };
    }
    // Captures the record rather than this, so the wait condition does not depend on where the
    // Call lives.
    Wait completed() const {
        return until([record = record] { return record->isCompleted; });
    }
    /// The outcome's log lines. A result may hold download addresses, so only its length is written.
    void logOutcome(std::string_view successLead) const {
        // Success writes two lines and the lead appears only in the first: for "SyncArchiveList: "
        // and a 12-byte result they are "SyncArchiveList: length=12" and "Read archive succeeded:
        // length=12". The list calls share the "Read archive" wording too, so in the log only the
        // lead tells them apart.
        if (record->isSuccess) {
            logInfo(fmt::format("{}length={}", successLead, record->result.size()));
            logInfo(fmt::format("Read archive succeeded: length={}", record->result.size()));
        } else {
            logError(fmt::format("Read archive failed: {0} - {1}", record->errorCode, record->errorMessage));
        }
    }
};

// Puts ids into one form before they are compared, so " AbC1 " and "abc1" count as equal.
std::string trimmedLower(std::string_view text) {
    return toLower(trim(text));
}

constexpr std::string_view kAndroid = "[ArchiveManager][Android] ";
constexpr std::string_view kIos = "[ArchiveManager] ";

}  // namespace

// Hands out the manager's own list by reference, not a copy, so a caller that needs a stable
// snapshot has to copy it.
const List<CloudArchiveData>& QuornelQELVSDK::CurrentArchives() {
    return CloudArchiveManager::ArchiveDataList;
}

// There is room for one save only, and the latest wins: caching id 1 and then id 2 before a flush
// sends just id 2.
void QuornelQELVSDK::CacheSave(int id, std::string title, std::string content) {
    const std::lock_guard<std::mutex> held(pendingLock());
    pendingSave() = PendingSave{.id = id, .title = std::move(title), .content = std::move(content)};
}

// Drops a waiting save unsent. A save that FlushCacheSave has already taken out is not affected.
void QuornelQELVSDK::ClearCacheSave() {
    const std::lock_guard<std::mutex> held(pendingLock());
    pendingSave().reset();
}

// Takes the waiting save out of the slot and then uploads it; with an empty slot it does nothing.
Routine QuornelQELVSDK::FlushCacheSave() {
    std::optional<PendingSave> pending;
    {
        // The inner block releases the lock before the co_await below. Held across the suspension,
        // it would block CacheSave for the whole upload, and a std::mutex must be unlocked by the
        // thread that locked it.
        const std::lock_guard<std::mutex> held(pendingLock());
        // Reading and emptying happen under one lock, so two flushes cannot send the same save.
        // The slot is free again for a new save while this one is uploading, and a failed upload
        // is not put back.
        pending = std::exchange(pendingSave(), std::nullopt);
    }
    if (pending) {
        // No callbacks are passed, so the outcome of a flushed save shows up only in SaveArchive's
        // log lines.
        co_await SaveArchive(pending->id, pending->title, pending->content);
    }
}

// The strings are taken by value so that the coroutine keeps its own copies across the wait;
// references could dangle once the caller moves on.
Routine QuornelQELVSDK::SaveArchive(int id, std::string title, std::string content, OnText onSuccess,
                                    OnFailed onFailed) {
    const Call call;
    logInfo(fmt::format("Try save = id = {0}, title = {1}, contentLength = {2}", id, title, content.size()));
    // The numeric id travels as decimal text, and the title serves as both the custom name and the
    // local file name.
    CloudArchiveManager::SaveArchive(QelvConfig::UserId(), content, std::to_string(id), call.success(onSuccess),
                                     call.failure(onFailed), {.customName = title, .fileLocalName = title});
    co_await call.completed();
    if (call.record->isSuccess) {
        logInfo("Save archive succeeded: " + call.record->result);
    } else {
        logError(fmt::format("Save archive failed: {0} - {1}", call.record->errorCode, call.record->errorMessage));
    }
}

// Reads one archive of the configured user. The text reaches the caller through onSuccess only;
// the coroutine itself just logs the outcome.
Routine QuornelQELVSDK::ReadArchive(int id, OnText onSuccess, OnFailed onFailed) {
    const Call call;
    CloudArchiveManager::ReadArchive(QelvConfig::UserId(), std::to_string(id), call.success(onSuccess),
                                     call.failure(onFailed));
    co_await call.completed();
    call.logOutcome("Read archive Normal: ");
}

// Reads by archive id alone, without a user id, and gives the caller the id, title and content
// separately.
Routine QuornelQELVSDK::ReadArchive_QELV(int id, OnArchive onSuccess, OnFailed onFailed) {
    const Call call;
    logInfo("调取qelv的存档");
    CloudArchiveManager::ReadArchive(
        std::to_string(id),
        [record = call.record, onSuccess](std::string archiveId, std::string title, std::string content) {
            // This answer has three parts, so call.success() does not fit and the record is filled
            // by hand, including the flag that ends the wait. Id "7", title "Camp" and 2048 bytes
            // of content are stored as "7Camplength=2048".
            record->isCompleted = true;
            record->isSuccess = true;
            // The content itself stays out of the log.
            record->result = fmt::format("{}{}length={}", archiveId, title, content.size());
            if (onSuccess) {
                onSuccess(archiveId, title, content);
            }
        },
        call.failure(onFailed));
    co_await call.completed();
    // The stored result is already a summary, so it is logged as it stands; logOutcome would print
    // the length of the summary instead of that of the archive.
    if (call.record->isSuccess) {
        logInfo("Read archive Normal: " + call.record->result);
        logInfo("Read archive succeeded: " + call.record->result);
    } else {
        logError(fmt::format("Read archive failed: {0} - {1}", call.record->errorCode, call.record->errorMessage));
    }
}

Routine QuornelQELVSDK::ReadArchive_IOS(int id, OnText onSuccess, OnFailed onFailed) {
    const Call call;
    CloudArchiveManager::ReadArchive_IOS(std::to_string(id), call.success(onSuccess), call.failure(onFailed));
    co_await call.completed();
    call.logOutcome("Read archive Normal: ");
}

Routine QuornelQELVSDK::SyncArchiveList(OnText onSuccess, OnFailed onFailed) {
    const Call call;
    CloudArchiveManager::QueryAll(QelvConfig::UserId(), call.success(onSuccess), call.failure(onFailed));
    co_await call.completed();
    call.logOutcome("SyncArchiveList: ");
}

Routine QuornelQELVSDK::SyncArchiveList_QELV(OnText onSuccess, OnFailed onFailed) {
    const Call call;
    // The count is logged through a wrapper, at the moment the answer arrives and before the
    // caller's callback runs. The wrapper itself is never empty, so it has to test onSuccess on
    // its own.
    CloudArchiveManager::QueryAll(call.success([onSuccess](std::string text) {
        logInfo(fmt::format("当前存档 数量为{}", CurrentArchives().size()));
        if (onSuccess) {
            onSuccess(std::move(text));
        }
    }),
                                  call.failure(onFailed));
    co_await call.completed();
    call.logOutcome("SyncArchiveList: ");
}

Routine QuornelQELVSDK::SyncArchiveList_IOS(OnText onSuccess, OnFailed onFailed) {
    const Call call;
    CloudArchiveManager::QueryAll_IOS(QelvConfig::UserId(), call.success(onSuccess), call.failure(onFailed));
    co_await call.completed();
    call.logOutcome("SyncArchiveList: ");
}

// Looks the target up in the index text, downloads the matching archive and reports through the
// callback: true with the content and archive name, or false with a reason and an empty title.
Routine QuornelQELVSDK::FindArchiveByRoleIdCoroutine(std::string jsonContent, std::string targetRoleId,
                                                     OnFound callback) {
    const auto answer = [callback](bool found, std::string text, std::string title) {
        if (callback) {
            callback(found, std::move(text), std::move(title));
        }
    };
    const std::string prefix(kAndroid);
    logInfo(prefix + "开始查找存档，目标role_id: " + targetRoleId);
    // Text of nothing but whitespace counts as empty and is reported as such, not as a parse
    // error.
    if (trim(jsonContent).empty()) {
        logWarning(prefix + "JSON内容为空");
        answer(false, "JSON内容为空", {});
        co_return;
    }
    // Declared outside the try block because the download needs it later. It holds a copy of the
    // entry, so it outlives the parsed list.
    std::optional<CloudArchiveData> match;
    std::string matchedBy;
    try {
        logInfo(prefix + "开始解析云存索引 targetRoleId=" + targetRoleId);
        const List<CloudArchiveData> entries = ParseAndroidCloudArchiveIndex(jsonContent);
        if (entries.empty()) {
            logWarning(prefix + "没有解析到有效的存档数据");
            answer(false, "没有解析到有效的存档数据", {});
            co_return;
        }
        logInfo(fmt::format("{}成功解析到 {} 个存档", prefix, entries.size()));
        logInfo(prefix + "开始查找匹配的role_id/save_id: " + targetRoleId);
        const std::string wanted = trimmedLower(targetRoleId);
        // Entries are tried in index order, and within an entry role_id comes before save_id. The
        // first hit of either kind wins: for target "42", an entry with role 7 and save 42 is
        // chosen over a later one with role 42.
        for (const CloudArchiveData entry : entries) {
            const std::string roleId = entry.role_id.value_or("");
            const std::string saveId = entry.save_id.value_or("");
            if (!roleId.empty() && trimmedLower(roleId) == wanted) {
                match = entry;
                matchedBy = "role_id";
            } else if (trimmedLower(saveId) == wanted) {
                match = entry;
                matchedBy = "save_id";
            }
            if (match) {
                logInfo(fmt::format("{}命中存档 matchBy={} saveId={} roleId={} fileUrlExists={}", prefix, matchedBy,
                                    saveId, roleId, entry.file_url.value_or("").empty() ? "False" : "True"));
                break;
            }
        }
        if (!match) {
            logWarning(prefix + "未找到role_id/save_id=" + targetRoleId + "的存档");
            LogAndroidCloudArchiveCandidates(entries, "MatchFailed");
            answer(false, "未找到role_id=" + targetRoleId + "的存档", {});
            co_return;
        }
    } catch (const std::exception& error) {
        // Covers parsing and matching only. The download runs after the try block, so its errors
        // are not reported as JSON failures.
        logError(prefix + "处理失败: " + error.what());
        logError(prefix + "堆栈跟踪: (none)");
        answer(false, std::string("JSON解析失败: ") + error.what(), {});
        co_return;
    }
    // A missing address and an empty one are treated alike, and the lookup stops before any
    // request is made.
    const std::string url = match->file_url.value_or("");
    if (url.empty()) {
        logWarning(prefix + "命中存档但file_url为空 saveId=" + match->save_id.value_or("") +
                   " roleId=" + match->role_id.value_or(""));
        answer(false, "存档file_url为空: role_id=" + targetRoleId, {});
        co_return;
    }
    // The address itself carries a one-time token: only its host and length are logged.
    logInfo(fmt::format("{}开始下载存档文件 saveId={} roleId={} fileUrlHost={} urlLength={}", prefix,
                        match->save_id.value_or(""), match->role_id.value_or(""), GetUrlHostForLog(url), url.size()));
    const Shared<HttpExchange> download = Http::send({.url = url});
    co_await Http::finished(download);
    // A reference into the exchange, which the local shared pointer keeps alive until the
    // coroutine ends.
    const HttpResponse& response = download->response;
    if (response.succeeded()) {
        // The caller receives the resolved text, not the raw body, and the two lengths are logged
        // separately because they can differ.
        const std::string resolved =
            ResolveDownloadedArchiveContent(response.body, response.body, "FindArchiveByRoleIdCoroutine");
        logInfo(fmt::format("{}下载文件成功 byteLength={} stringLength={} resolvedLength={} responseHeaders={}", prefix,
                            response.body.size(), response.body.size(), resolved.size(), 0));
        answer(true, resolved, match->name.value_or(""));
    } else {
        // When the server answered, the status is the reason, so a 404 reaches the caller as
        // "下载失败: HTTP 404". Without an answer there is no status to show, and the transport's
        // error text is used.
        const std::string error = response.outcome == HttpResponse::Outcome::Answered
                                      ? fmt::format("HTTP {}", response.status)
                                      : response.error;
        logError(fmt::format("{}下载失败 error={} responseHeaders={}", prefix, error, 0));
        logError(fmt::format("{}失败URL host={} urlLength={}", prefix, GetUrlHostForLog(url), url.size()));
        answer(false, "下载失败: " + error, {});
    }
    logInfo(prefix + "下载请求已释放");
}

// Differs from the Android lookup in three ways: it parses the index here as a plain JSON array,
// compares role_id only, and passes on the downloaded body unchanged.
Routine QuornelQELVSDK::FindArchiveByRoleIdCoroutine_IOS(std::string jsonContent, std::string targetRoleId,
                                                         OnFound callback) {
    const auto answer = [callback](bool found, std::string text, std::string title) {
        if (callback) {
            callback(found, std::move(text), std::move(title));
        }
    };
    const std::string prefix(kIos);
    logInfo(prefix + "开始查找存档，目标role_id: " + targetRoleId);
    if (trim(jsonContent).empty()) {
        logWarning(prefix + "JSON内容为空");
        answer(false, "JSON内容为空", {});
        co_return;
    }
    std::optional<CloudArchiveData> match;
    try {
        logInfo(prefix + "开始解析云存索引 targetRoleId=" + targetRoleId);
        const nlohmann::json root = nlohmann::json::parse(jsonContent);
        // Checked before the loop because nlohmann::json also iterates over the values of an
        // object, which would then be taken for archive entries.
        if (!root.is_array()) {
            fail("the index is no array");
        }
        List<CloudArchiveData> entries;
        for (const nlohmann::json& item : root) {
            // A null has to be caught here, since dump() would turn it into the text "null" and
            // pass that on to FromJson.
            if (item.is_null()) {
                fail("an entry of the index is missing");
            }
            // FromJson takes text, so each parsed element is serialized again before it is
            // converted.
            entries.add(CloudArchiveData::FromJson(item.dump()));
        }
        if (entries.empty()) {
            logWarning(prefix + "没有解析到有效的存档数据");
            answer(false, "没有解析到有效的存档数据", {});
            co_return;
        }
        logInfo(fmt::format("{}成功解析到 {} 个存档", prefix, entries.size()));
        logInfo(prefix + "开始查找匹配的role_id/save_id: " + targetRoleId);
        const std::string wanted = trimmedLower(targetRoleId);
        for (const CloudArchiveData entry : entries) {
            // The first entry with an equal role_id wins, and later duplicates are not looked at.
            // A missing role_id is compared as empty text.
            if (trimmedLower(entry.role_id.value_or("")) == wanted) {
                match = entry;
                break;
            }
        }
    } catch (const std::exception& error) {
        logError(prefix + "处理失败: " + error.what());
        logError(prefix + "堆栈跟踪: (none)");
        answer(false, std::string("JSON解析失败: ") + error.what(), {});
        co_return;
    }
    if (!match) {
        logWarning(prefix + "未找到role_id/save_id=" + targetRoleId + "的存档");
        answer(false, "未找到role_id=" + targetRoleId + "的存档", {});
        co_return;
    }
    const std::string url = match->file_url.value_or("");
    logInfo(fmt::format("{}开始下载存档文件 saveId={} roleId={} fileUrlHost={} urlLength={}", prefix,
                        match->save_id.value_or(""), match->role_id.value_or(""), GetUrlHostForLog(url), url.size()));
    const Shared<HttpExchange> download = Http::send({.url = url});
    co_await Http::finished(download);
    const HttpResponse& response = download->response;
    if (response.succeeded()) {
        logInfo(fmt::format("{}下载成功，字节数组长度: {}", prefix, response.body.size()));
        logInfo(prefix + "下载成功1，文件内容预览: " + GetContentPreviewForLog(response.body));
        logInfo(fmt::format("{}下载成功1，str长度+ {}", prefix, response.body.size()));
        answer(true, response.body, match->name.value_or(""));
    } else {
        // Same choice as in the Android lookup: the HTTP status if the server answered, otherwise
        // the transport's own error text.
        const std::string error = response.outcome == HttpResponse::Outcome::Answered
                                      ? fmt::format("HTTP {}", response.status)
                                      : response.error;
        logError(prefix + "下载失败: " + error);
        logError(fmt::format("{}失败URL host={} urlLength={}", prefix, GetUrlHostForLog(url), url.size()));
        answer(false, "下载失败: " + error, {});
    }
    logInfo(prefix + "下载请求已释放");
}

}  // namespace gorvanth
