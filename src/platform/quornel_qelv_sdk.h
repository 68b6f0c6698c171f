#pragma once

#include <functional>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

class PlatformInfo;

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
    /// The platform's record of this build, from "getPlatformInfo"; none until the SDK has started.
    static inline Shared<gorvanth::PlatformInfo> PlatformInfo;

    // The sales channel
    static bool isqelv();
    static bool isqelv_ios();
    // The three sales channels that dress the hacker's mascot skin in their own mascot
    static bool ismorvattegame();
    static bool is7152kasto();
    static bool isskelgin();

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
    static Routine ReadArchive_IOS(int id, OnText onSuccess, OnFailed onFailed);
    /// Whether the archive was found, and its content or what went wrong, and its title.
    using OnFound = std::function<void(bool found, std::string content, std::string title)>;
    /// Finds an archive in the index that a read answered with, and fetches its content.
    static Routine FindArchiveByRoleId(std::string text, std::string targetRoleId, OnFound callback);
    static Routine FindArchiveByRoleId_IOS(std::string text, std::string targetRoleId, OnFound callback);
    /// The archive bytes of a downloaded content text, which may come wrapped or with noise around it.
    static bool TryDecodeBase64ArchiveContent(std::string content, std::string source, std::string& bytes);
    static std::string GetSafeLogPreview(std::string_view content, int maxLength);
};

}  // namespace gorvanth
