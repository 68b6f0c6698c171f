// The platform bridge's cloud-archive calls: each hands its request to the cloud-archive bridge and waits for the
// answer, and a pending save that the unlock writer leaves is sent once the write is done.
#include <algorithm>
#include <memory>
#include <mutex>
#include <optional>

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
