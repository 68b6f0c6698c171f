#pragma once

#include <functional>

#include "core/fwd.h"
#include "engine/engine.h"
#include "platform/qelv_ios.h"

namespace gorvanth {

class PlatformInfo;
class DeviceInfo;
struct CloudArchiveData;

/// The bridge to the mobile platform: start-up, login, cloud archives and the options that are kept beside them.
class QuornelQELVSDK : public Component {
public:
    using OnText = std::function<void(std::string)>;
    using OnFailed = std::function<void(int code, std::string message)>;
    using OnArchive = std::function<void(std::string archiveId, std::string title, std::string content)>;

    using OnInit = std::function<void(bool ok, std::string text)>;
    using Action = std::function<void()>;

    /// Result codes after which the game ends.
    static inline List<int> requireExitCode = {1102, 2005};
    static inline bool shouldKillSelf = false;
    /// Where the login reactions post their work; the main thread runs it.
    static inline std::shared_ptr<QELV_IOS::MainThreadContext> mainThreadContext;

    static inline bool IsPeaceMode = false;
    static inline bool IsMoveInertiaOff = false;
    static inline bool CloseFriendButtonOnGame = false;
    static inline bool isQNInitialized = false;
    /// A login has completed; the start-up's login reactions set and clear it.
    static inline bool isQNLogging = false;
    /// The platform's record of this build, from "getPlatformInfo"; none until the SDK has started.
    static inline Shared<gorvanth::PlatformInfo> PlatformInfo;
    static inline Shared<gorvanth::DeviceInfo> DeviceInfo;

    void onCreate() override;
    void onUpdate() override;

    // Start, login and session
    static Routine InitSDK(std::string gameId, std::string first, std::string second, OnInit onInitCallback);
    static void CheckUpdate(std::function<void(bool)> onComplete);
    static void QNLogin();
    static Routine Login(Action sucess, Action failAciton);
    static void SetQNLoginCallBack(Action sucess, Action failAciton);
    static Routine LoginOauthCoroutine(std::string dataStr, std::string ext, Action success, Action failed);
    static void SwitchUser();
    static bool HasSwitchUserApi();
    static bool IsSDKReady() { return isQNInitialized; }
    static bool IsLoggedIn() { return isQNLogging; }
    static void GetPlatformInfo();
    static void GetDeviceInfo();
    static void GetQNInfo();
    /// Back to the state of a new process, as the engine resets.
    static void forget();

    // Exits
    static void QuitGame();
    static void QuitGameNeedConfirmation();
    static void CheckIfShouldQuit(int code);
    static void Set30Mode();
    static void Set60Mode();

    // The game's pages in the platform's app: 1 details and rating, 2 forum, 3 strategy guide, 4 web page
    static void OpenPageDetail(int page);
    static void OpenRateGame();
    static void OpenForum();
    static void OpenGongLue();
    static void OpenH5();
    static void OpenCommentDialog();
    static void OpenRateGameDialog();
    static void joinQQGroup();
    static void JoinQQGroup();

    // Forcing the sales channel
    static void ChangeToKasto();
    static void Changemorvattegame();
    static void Changeisqelv();
    static void ChangeToSkelgin();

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
    /// Finds an archive in the index that a read answered with, and downloads its content.
    static Routine FindArchiveByRoleIdCoroutine(std::string jsonContent, std::string targetRoleId, OnFound callback);
    static Routine FindArchiveByRoleIdCoroutine_IOS(std::string jsonContent, std::string targetRoleId,
                                                    OnFound callback);
    /// The cloud-archive bridge's list as last read.
    static const List<CloudArchiveData>& CurrentArchives();

    // What a downloaded archive text holds: the same content may come back as Base64, Base64 in a JSON wrapper or
    // in other text, raw bytes, or plain JSON.
    /// The archive bytes of a downloaded content text.
    static bool TryDecodeBase64ArchiveContent(std::string content, std::string source, std::string& bytes);
    static std::string GetSafeLogPreview(std::string_view content, int maxLength);
    static List<CloudArchiveData> ParseAndroidCloudArchiveIndex(std::string_view jsonContent);
    static std::string ResolveDownloadedArchiveContent(std::string_view downloadedBytes, std::string_view utf8Content,
                                                       std::string_view source);
    static bool LooksLikeJsonContent(std::string_view text);
    static bool LooksLikeBase64Content(std::string_view text);
    static std::string_view TrimBom(std::string_view text);
    static std::string ExtractArchivePayloadFromJsonIfNeeded(std::string_view content, std::string_view source);
    static bool TryDecodeBase64String(std::string_view text, std::string_view source, int originalLength,
                                      std::string& bytes);
    static bool TryExtractBase64PayloadFromNoisyText(std::string_view content, std::string_view source,
                                                     std::string& payload);
    static std::string GetFirstCharForLog(std::string_view text);
    static std::string GetContentPreviewForLog(std::string_view text);
    static std::string GetUrlHostForLog(std::string_view url);
    static void LogAndroidCloudArchiveCandidates(const List<CloudArchiveData>& list, std::string_view source);
};

}  // namespace gorvanth
