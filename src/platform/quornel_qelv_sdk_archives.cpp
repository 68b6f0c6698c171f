// The platform bridge's cloud-archive calls: each hands its request to the cloud-archive bridge and waits for the
// answer, and a pending save that the unlock writer leaves is sent once the write is done.
#include <algorithm>
#include <memory>
#include <mutex>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/base/base64.h"
#include "engine/io/files.h"
#include "platform/qelv_config.h"
#include "platform/quornel_qelv_sdk.h"
#include "save/cloud_archive_manager.h"

namespace gorvanth {
namespace {

struct PendingSave {
    int id = 0;
    std::string title;
    std::string content;
};

std::optional<PendingSave>& pendingSave() {
    static std::optional<PendingSave> pending;
    return pending;
}

std::mutex& pendingLock() {
    static std::mutex lock;
    return lock;
}

/// Both callbacks of one request mark it answered, then pass the answer on.
struct Answered {
    std::shared_ptr<bool> flag = std::make_shared<bool>(false);

    CloudArchiveManager::OnText text(QuornelQELVSDK::OnText then) const {
        return [flag = flag, then](std::string value) {
            *flag = true;
            if (then) {
                then(value);
            }
        };
    }
    CloudArchiveManager::OnFailed failure(QuornelQELVSDK::OnFailed then) const {
        return [flag = flag, then](int code, std::string message) {
            *flag = true;
            if (then) {
                then(code, message);
            }
        };
    }
    Wait wait() const {
        return until([flag = flag] { return *flag; });
    }
};

std::string trimmedText(std::string_view text) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    constexpr std::string_view kBlanks = " \t\r\n";
    for (bool again = true; again;) {
        again = false;
        if (text.starts_with(kMark)) {
            text.remove_prefix(kMark.size());
            again = true;
        }
        while (!text.empty() && kBlanks.find(text.front()) != std::string_view::npos) {
            text.remove_prefix(1);
            again = true;
        }
        while (!text.empty() && kBlanks.find(text.back()) != std::string_view::npos) {
            text.remove_suffix(1);
        }
    }
    return std::string(text);
}

std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool isBase64Letter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '/' || c == '=';
}

/// The longest run of Base64 letters in a text, cut to whole groups.
std::string longestBase64Run(std::string_view text) {
    std::string_view best;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = at;
        while (end < text.size() && isBase64Letter(text[end])) {
            ++end;
        }
        if (end - at > best.size()) {
            best = text.substr(at, end - at);
        }
        at = end + 1;
    }
    return std::string(best.substr(0, best.size() - best.size() % 4));
}

/// Only local files can be fetched here: the stand-in cloud hands out their addresses.
std::string download(const std::string& url) {
    constexpr std::string_view kFile = "file://";
    if (!url.starts_with(kFile)) {
        fail("no way to fetch " + url);
    }
    return readFile(url.substr(kFile.size()));
}

}  // namespace

void QuornelQELVSDK::CacheSave(int id, std::string title, std::string content) {
    const std::lock_guard<std::mutex> held(pendingLock());
    pendingSave() = PendingSave{.id = id, .title = std::move(title), .content = std::move(content)};
}

void QuornelQELVSDK::ClearCacheSave() {
    const std::lock_guard<std::mutex> held(pendingLock());
    pendingSave().reset();
}

Routine QuornelQELVSDK::FlushCacheSave() {
    std::optional<PendingSave> pending;
    {
        const std::lock_guard<std::mutex> held(pendingLock());
        pending = std::exchange(pendingSave(), std::nullopt);
    }
    if (pending) {
        co_await SaveArchive(pending->id, pending->title, pending->content);
    }
}

Routine QuornelQELVSDK::SaveArchive(int id, std::string title, std::string content, OnText onSuccess,
                                    OnFailed onFailed) {
    const Answered answered;
    CloudArchiveManager::SaveArchive(QelvConfig::UserId(), content, std::to_string(id),
                                     answered.text([onSuccess](std::string result) {
                                         logInfo("Save archive succeeded: " + result);
                                         if (onSuccess) {
                                             onSuccess(result);
                                         }
                                     }),
                                     answered.failure([onFailed](int code, std::string message) {
                                         logWarning(fmt::format("Save archive failed: {0} - {1}", code, message));
                                         if (onFailed) {
                                             onFailed(code, message);
                                         }
                                     }),
                                     {.customName = title, .fileLocalName = title});
    co_await answered.wait();
}

Routine QuornelQELVSDK::ReadArchive(int id, OnText onSuccess, OnFailed onFailed) {
    const Answered answered;
    CloudArchiveManager::ReadArchive(QelvConfig::UserId(), std::to_string(id), answered.text(onSuccess),
                                     answered.failure(onFailed));
    co_await answered.wait();
}

Routine QuornelQELVSDK::ReadArchive_QELV(int id, OnArchive onSuccess, OnFailed onFailed) {
    const Answered answered;
    CloudArchiveManager::ReadArchive(
        std::to_string(id),
        [flag = answered.flag, onSuccess](std::string archiveId, std::string title, std::string content) {
            *flag = true;
            if (onSuccess) {
                onSuccess(archiveId, title, content);
            }
        },
        answered.failure(onFailed));
    co_await answered.wait();
}

Routine QuornelQELVSDK::SyncArchiveList(OnText onSuccess, OnFailed onFailed) {
    const Answered answered;
    CloudArchiveManager::QueryAll(QelvConfig::UserId(), answered.text(onSuccess), answered.failure(onFailed));
    co_await answered.wait();
}

Routine QuornelQELVSDK::SyncArchiveList_QELV(OnText onSuccess, OnFailed onFailed) {
    const Answered answered;
    CloudArchiveManager::QueryAll(answered.text(onSuccess), answered.failure(onFailed));
    co_await answered.wait();
}

/// The iOS bridge asks and never hears back in this edition.
Routine QuornelQELVSDK::SyncArchiveList_IOS(OnText onSuccess, OnFailed onFailed) {
    CloudArchiveManager::QueryAll_IOS(QelvConfig::UserId(), std::move(onSuccess), std::move(onFailed));
    co_await until([] { return false; });
}

std::string QuornelQELVSDK::GetSafeLogPreview(std::string_view content, int maxLength) {
    if (content.empty()) {
        return "empty";
    }
    std::string preview(content);
    std::replace(preview.begin(), preview.end(), '\n', ' ');
    std::replace(preview.begin(), preview.end(), '\r', ' ');
    const auto length = static_cast<std::size_t>(std::max(0, maxLength));
    if (preview.size() > length) {
        preview = preview.substr(0, length) + "...";
    }
    return preview;
}

}  // namespace gorvanth

namespace gorvanth {

Routine QuornelQELVSDK::ReadArchive_IOS(int id, OnText onSuccess, OnFailed onFailed) {
    CloudArchiveManager::ReadArchive_IOS(std::to_string(id), std::move(onSuccess), std::move(onFailed));
    co_await until([] { return false; });
}

Routine QuornelQELVSDK::FindArchiveByRoleId(std::string text, std::string targetRoleId, OnFound callback) {
    const auto answer = [&callback](bool found, std::string content, std::string title) {
        if (callback) {
            callback(found, std::move(content), std::move(title));
        }
    };
    if (trimmedText(text).empty()) {
        answer(false, "JSON内容为空", {});
        co_return;
    }
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded()) {
        answer(false, "JSON解析失败: the index is no JSON", {});
        co_return;
    }
    const List<CloudArchiveData> archives = CloudArchiveManager::ParseQNSDKCommonGameDataResult(text);
    if (archives.empty()) {
        answer(false, "没有解析到有效的存档数据", {});
        co_return;
    }
    const std::string wanted = lowered(trimmedText(targetRoleId));
    for (const CloudArchiveData archive : archives) {
        if (lowered(trimmedText(archive.role_id.value_or(""))) != wanted &&
            lowered(trimmedText(archive.save_id.value_or(""))) != wanted) {
            continue;
        }
        const std::string url = archive.file_url.value_or("");
        if (url.empty()) {
            answer(false, "存档file_url为空: role_id=" + targetRoleId, {});
            co_return;
        }
        try {
            answer(true, download(url), archive.name.value_or(""));
        } catch (const std::exception& error) {
            answer(false, std::string("下载失败: ") + error.what(), {});
        }
        co_return;
    }
    answer(false, "未找到role_id=" + targetRoleId + "的存档", {});
}

Routine QuornelQELVSDK::FindArchiveByRoleId_IOS(std::string text, std::string targetRoleId, OnFound callback) {
    for (const CloudArchiveData archive : CloudArchiveManager::ParseToList_IOS(text)) {
        if (archive.role_id.value_or("") == targetRoleId) {
            try {
                callback(true, download(archive.file_url.value_or("")), archive.name.value_or(""));
            } catch (const std::exception& error) {
                callback(false, std::string("下载失败: ") + error.what(), {});
            }
            co_return;
        }
    }
    callback(false, "未找到role_id=" + targetRoleId + "的存档", {});
}

bool QuornelQELVSDK::TryDecodeBase64ArchiveContent(std::string content, std::string source, std::string& bytes) {
    std::string text = trimmedText(content);
    if (text.empty()) {
        logError("[" + source + "] the archive's content is empty");
        return false;
    }
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (!parsed.is_discarded() && parsed.is_object()) {
        for (const char* key : {"archivesContent", "content", "data", "file"}) {
            const auto found = parsed.find(key);
            if (found != parsed.end() && found->is_string()) {
                text = trimmedText(found->get<std::string>());
                break;
            }
        }
    } else if (!parsed.is_discarded() && parsed.is_string()) {
        text = trimmedText(parsed.get<std::string>());
    }
    if (const std::optional<std::string> plain = decodeBase64Exactly(text)) {
        bytes = *plain;
        return true;
    }
    if (const std::optional<std::string> pulled = decodeBase64Exactly(longestBase64Run(text));
        pulled && !pulled->empty()) {
        bytes = *pulled;
        return true;
    }
    if (text.starts_with("{") || text.starts_with("[")) {
        bytes = text;
        return true;
    }
    logError("[" + source + "] the archive's content cannot be decoded");
    return false;
}

}  // namespace gorvanth
