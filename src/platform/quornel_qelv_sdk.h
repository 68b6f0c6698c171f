#pragma once

#include <functional>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The bridge to the mobile platform: start-up, login, cloud archives and the options that are kept beside them.
class QuornelQELVSDK : public Component {
public:
    using OnText = std::function<void(std::string)>;
    using OnFailed = std::function<void(int code, std::string message)>;
    using OnArchive = std::function<void(std::string archiveId, std::string title, std::string content)>;

    static inline bool IsPeaceMode = false;
    static inline bool IsMoveInertiaOff = false;
    static inline bool CloseFriendButtonOnGame = false;
    static inline bool isQNInitialized = false;

    // The sales channel
    static bool isqelv();
    static bool isqelv_ios();

    static void QuitGameNeedUnregister();

    // Cloud archives
    static void CacheSave(int id, std::string title, std::string content);
    static void ClearCacheSave();
    static Routine FlushCacheSave();
    static Routine SaveArchive(int id, std::string title, std::string content, OnText onSuccess = {},
                               OnFailed onFailed = {});
    static Routine ReadArchive(int id, OnText onSuccess, OnFailed onFailed);
    static Routine SyncArchiveList(OnText onSuccess, OnFailed onFailed);
    static Routine SyncArchiveList_QELV(OnText onSuccess, OnFailed onFailed);
    static Routine SyncArchiveList_IOS(OnText onSuccess, OnFailed onFailed);
    static Routine ReadArchive_QELV(int id, OnArchive onSuccess, OnFailed onFailed);
    static std::string GetSafeLogPreview(std::string_view content, int maxLength);
};

}  // namespace gorvanth
