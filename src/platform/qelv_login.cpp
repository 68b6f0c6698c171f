/*
 * Leads the phone from its first screen to a logged-in player. StartSequence starts the SDK, the
 * crash and the analytics service, sets the login callbacks, logs in by itself or at the button's
 * press, and waits until the SDK reports a login. If the unlock file is missing it then tries to
 * restore it from the cloud, and only after that does it set isReady and call onReady. The privacy
 * and question windows are parts of the same object, which hook up their buttons once and report
 * through a flag or a callback.
 */
#include "platform/qelv_login.h"

#include "core/debug_test_time.h"
#include "core/game_controller.h"
#include "engine/base/base64.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "engine/scene/frame.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets/button.h"
#include "engine/window/open_url.h"
#include "platform/deployment_settings.h"
#include "platform/platform_reporters.h"
#include "platform/qelv_config.h"
#include "platform/qelv_ios.h"
#include "platform/quornel_qelv_sdk.h"
#include "platform/toast_utils.h"
#include "progression/unlock_save_data.h"
#include "save/cloud_archive_manager.h"
#include "save/qelv_archives_mono.h"
#include "save/record_stream.h"
#include "text/fixed_texts.h"

namespace gorvanth {
namespace {

constexpr const char* kAnalyticsChannel = "QELV-Android";
constexpr const char* kUnlockFile = "/CloudData/GameUnlocks.dat";
constexpr const char* kUnlockBackup = "/BackupData/BackupGameUnlocks.dat";
constexpr const char* kRestoreFailed = "云端数据下载错误，解析失败！";  // the log's words

const PhaseHook kForget(Phase::Reset, [] { QelvLogin::isReady = false; });

/// The login reactions run on the main thread, whatever thread the SDK calls them on.
void onMainThread(std::function<void()> work) {
    // Until StartSequence has set the context there is no queue to post to, and the work runs at
    // once on the calling thread.
    if (QuornelQELVSDK::mainThreadContext) {
        QuornelQELVSDK::mainThreadContext->post(std::move(work));
    } else {
        work();
    }
}

void setShown(const Ref<Button>& button, bool shown) {
    if (button) {
        button->node()->setActive(shown);
    }
}

/// What the cloud's unlock archive holds becomes the unlock file, or nothing changes.
void restoreUnlocks(const std::string& rootPath, const std::string& content) {
    // Everything is decoded and checked before a file is touched, so a bad archive leaves the
    // present unlocks as they were. fail must not return, since the result is dereferenced right
    // after it; the caller catches what it throws.
    const std::optional<std::string> bytes = decodeBase64Exactly(trim(content));
    if (!bytes) {
        fail("the archive is no Base64");
    }
    const Shared<UnlockSaveData> record = readRecordStream(*bytes).as<UnlockSaveData>();
    if (!record) {
        fail("the archive holds no unlock record");
    }
    const std::string main = rootPath + kUnlockFile;
    // The present file is copied aside before it is replaced; on a first run there is none to
    // copy.
    if (fileExists(main)) {
        copyFile(main, rootPath + kUnlockBackup);
    }
    // A temporary file of its own and a rename: the unlock file is never seen empty or half written.
    writeFile(main, writeRecordStream(record));
}

}  // namespace

void QelvLogin::onStart() {
    start(StartSequence(), "StartSequence");
}

void QelvLogin::setStatus(std::string status) {
    if (text) {
        text->text = std::move(status);
    }
}

Routine QelvLogin::StartSequence() {
    isReady = false;
    qelvButtonClicked = false;
    if (qelvButton) {
        const Ref<QelvLogin> self(this);
        qelvButton->onClick.add([self] {
            if (!self) {
                return;
            }
            // Hidden at the press, so a second login can't be started while one is under way. The
            // second login callback below shows it again.
            setShown(self->qelvButton, false);
            self->qelvButtonClicked = true;
            QuornelQELVSDK::QNLogin();
        });
    }
    // The buttons stay out of reach until the callbacks are set, so a login can't begin before
    // anything listens to it.
    if (ButtonParent) {
        ButtonParent->setActive(false);
    }
    setStatus(fixedText("PhoneStarting"));
    DebugTestTime::LogQN("初始化SDK");
    co_await QuornelQELVSDK::InitSDK({}, {}, {}, {});

    CrashReporter::Init(DeploymentSettings::get("crash.appId"));
    CrashReporter::EnableExceptionHandler();
    AnalyticsService::Init(DeploymentSettings::get("analytics.appKey"), kAnalyticsChannel);
    setStatus(fixedText("PhoneLoggingIn"));
    co_await until([] { return QuornelQELVSDK::IsSDKReady(); });

    DebugTestTime::LogQN("SDK初始化成功");
    DebugTestTime::LogQN("更新检查");
    QuornelQELVSDK::CheckUpdate({});
    DebugTestTime::LogQN("设置登录回调");
    // Set before the callbacks and before the first QNLogin, so that their reactions are queued
    // and run in the host's update.
    QuornelQELVSDK::mainThreadContext = QELV_IOS::Instance()->mainThreadContext;
    const Ref<QelvLogin> self(this);
    // The first reaction marks a login as under way and hides the button; the second brings the
    // button back and clears the mark. The mark is shared state of the SDK class, so it changes
    // even when this screen is gone, while the button needs the Ref to be alive.
    QuornelQELVSDK::SetQNLoginCallBack(
        [self] {
            onMainThread([self] {
                QuornelQELVSDK::isQNLogging = true;
                if (self) {
                    setShown(self->qelvButton, false);
                }
            });
        },
        [self] {
            onMainThread([self] {
                if (self) {
                    setShown(self->qelvButton, true);
                }
                QuornelQELVSDK::isQNLogging = false;
            });
        });

    DebugTestTime::LogQN("自动登录");
    // Logs in unasked only if the agreement is ticked and an earlier login has left a value. With
    // neither stored the defaults 0 and -1 apply, and the player has to press the button.
    if (prefs::getInt("QelvAgreementToggle", 0) == 1 && prefs::getInt(kHavaLoginCatch, -1) != -1) {
        QuornelQELVSDK::QNLogin();
    }
    co_await nextFrame();
    if (ButtonParent) {
        ButtonParent->setActive(true);
    }
    co_await nextFrame();
    DebugTestTime::LogQN("当前用户ID" + QelvConfig::UserId());
    DebugTestTime::LogQN("当前用户名称" + QelvConfig::userNick());
    // The routine rests here until a login succeeds, however many attempts it takes; the cloud
    // steps below need a logged-in user.
    co_await until([] { return QuornelQELVSDK::IsLoggedIn(); });

    DebugTestTime::LogQN("登录验证完成");
    CloudArchiveManager::Initialize();
    // The root path is set before it is read, as the unlock file is looked for beneath it.
    GameController::setPhoneRootPath({});
    const std::string root = GameController::PhoneRootPath();
    // Only a missing unlock file leads to the cloud, so a player's existing unlocks are never
    // overwritten from here.
    if (!fileExists(root + kUnlockFile)) {
        setStatus(fixedText("PhoneFirstRunCloudCheck"));
        co_await TryDownloadCloudData(root);
        co_await seconds(kAfterRestore);
    }
    // Set before onReady, so that whatever it calls already finds the login ready.
    isReady = true;
    setStatus(DeploymentSettings::get("startup.registrationNotice"));
    onReady();
}

Routine QelvLogin::TryDownloadCloudData(std::string rootPath) {
    // The results live in shared pointers that the callbacks hold too, so a late answer still
    // writes to valid memory after this routine has ended.
    const auto syncSucceed = std::make_shared<bool>(false);
    const auto succeed = std::make_shared<bool>(false);
    const auto fileContent = std::make_shared<std::optional<std::string>>();
    const auto fileTitle = std::make_shared<std::optional<std::string>>();
    const QuornelQELVSDK::OnText synced = [syncSucceed](std::string) { *syncSucceed = true; };
    // Each platform has its own calls, but all three report to the same callback, so the steps
    // after this need not tell them apart.
    if (QuornelQELVSDK::isqelv()) {
        co_await QuornelQELVSDK::SyncArchiveList_QELV(synced, {});
    } else if (QuornelQELVSDK::isqelv_ios()) {
        co_await QuornelQELVSDK::SyncArchiveList_IOS(synced, {});
    } else {
        co_await QuornelQELVSDK::SyncArchiveList(synced, {});
    }
    // Looks for the unlock archive in the list that the sync was asked to bring up to date, so it
    // has to come after the sync.
    const bool listed = CloudArchiveManager::ArchiveDataList.any(
        [](const CloudArchiveData& archive) { return archive.GetArchivesId() == QelvArchivesMono::kUnlockArchive; });
    const int isNewLocal = prefs::getInt("IsNewLocal", 0);

    // Listed already, it is the archive panel's to download.
    if (!listed) {
        const QuornelQELVSDK::OnFound found = [succeed, fileContent, fileTitle](bool ok, std::string content,
                                                                                std::string title) {
            *succeed = ok;
            *fileContent = content;
            *fileTitle = title;
        };
        const QuornelQELVSDK::OnText read = [succeed, fileContent](std::string index) {
            *succeed = true;
            *fileContent = index;
        };
        const std::string id = std::to_string(QelvArchivesMono::kUnlockArchive);
        if (QuornelQELVSDK::isqelv()) {
            // Here one call brings the title and the content together; the other two platforms
            // need a read and then a search.
            co_await QuornelQELVSDK::ReadArchive_QELV(
                QelvArchivesMono::kUnlockArchive,
                [succeed, fileContent, fileTitle](std::string, std::string title, std::string content) {
                    *succeed = true;
                    *fileContent = content;
                    *fileTitle = title;
                },
                {});
        } else if (QuornelQELVSDK::isqelv_ios()) {
            co_await QuornelQELVSDK::ReadArchive_IOS(QelvArchivesMono::kUnlockArchive, read, {});
            // At this point fileContent holds only the index from the read. The search uses it to
            // find the archive, and found then replaces it with the real content and succeed with
            // the search's own result.
            if (*succeed) {
                co_await QuornelQELVSDK::FindArchiveByRoleIdCoroutine_IOS(fileContent->value_or(""), id, found);
            }
        } else {
            co_await QuornelQELVSDK::ReadArchive(QelvArchivesMono::kUnlockArchive, read, {});
            if (*succeed) {
                co_await QuornelQELVSDK::FindArchiveByRoleIdCoroutine(fileContent->value_or(""), id, found);
            }
        }
    }

    // A restore needs the sync, the read and a content all at once; a read that worked after a
    // failed sync is not used.
    if (*syncSucceed && *succeed && fileContent->has_value()) {
        try {
            // A failure is logged and shown but goes no further, so the start-up continues without
            // the restored unlocks.
            restoreUnlocks(rootPath, **fileContent);
            ToastUtils::showToast(fixedText("PhoneCloudRestored"));
        } catch (const std::exception& error) {
            logError(std::string(kRestoreFailed) + " " + error.what());
            ToastUtils::showToast(fixedText("PhoneCloudRestoreFailed"));
        }
    } else if (listed || isNewLocal == 0) {
        // With no restore, the installation is marked as known: on a first run, or when the list
        // holds the archive. A restore, even a failed one, leaves the mark as it was.
        prefs::setInt("IsNewLocal", 1);
    }
}

Routine QelvLogin::DisplayUserPrivacy() {
    // An agreement given in an earlier run is enough, and the window is not shown again.
    if (prefs::getInt("PrivacyAgree", 0) == 1) {
        co_return;
    }
    privacyWindow.Show();
    co_await until([this] { return privacyWindow.Agreed; });
}

// The privacy window.

void QelvLogin::PrivacyWindow::Show() {
    // Cleared at each showing, otherwise DisplayUserPrivacy would take an earlier agreement for
    // the new answer.
    Agreed = false;
    // The handlers are added at the first showing only; added each time, one press would run its
    // action once per showing so far.
    if (!registered) {
        registered = true;
        // The window is a part of its login, which outlives every press of its buttons.
        const auto bind = [this](const Ref<Button>& button, void (PrivacyWindow::*action)()) {
            // A window may come without some of its buttons, and those are passed over.
            if (button) {
                button->onClick.add([this, action] { (this->*action)(); });
            }
        };
        bind(reject, &PrivacyWindow::OnReject);
        bind(agree, &PrivacyWindow::OnAgree);
        bind(buttonAgreement, &PrivacyWindow::ClickUrlAgreement);
        bind(buttonPrivacy, &PrivacyWindow::ClickUrlPrivacy);
    }
    if (root) {
        root->setActive(true);
    }
}

void QelvLogin::PrivacyWindow::OnAgree() {
    if (root) {
        root->setActive(false);
    }
    // This flag ends the wait in DisplayUserPrivacy, while the stored value answers for later
    // runs.
    Agreed = true;
    prefs::setInt("PrivacyAgree", 1);
}

void QelvLogin::PrivacyWindow::OnReject() {
    // Agreed stays false, so nothing that waits for the agreement goes on while the game is
    // closing.
    requestQuit();
}

void QelvLogin::PrivacyWindow::ClickUrlPrivacy() {
    openUrl(privacyURL);
}

void QelvLogin::PrivacyWindow::ClickUrlAgreement() {
    openUrl(userAgreementURL);
}

void QelvLogin::PrivacyWindow::ClickUrlAge() {
    openUrl(ageURL);
}

// The question window.

void QelvLogin::DialogWindow::Show(std::string textShown, std::string yesText, std::string noText,
                                   std::function<void(bool)> answer) {
    // As in the privacy window, the buttons are hooked up once; they call whatever callback is set
    // at the time of the press, so each question can bring its own.
    if (!registered) {
        registered = true;
        if (yesButton) {
            yesButton->onClick.add([this] { OnYesClicked(); });
        }
        if (noButton) {
            noButton->onClick.add([this] { OnNoClicked(); });
        }
    }
    if (message) {
        message->text = std::move(textShown);
    }
    if (yes) {
        yes->text = std::move(yesText);
    }
    if (no) {
        no->text = std::move(noText);
    }
    // The new answer replaces the former one before the window is shown, so a press can't reach
    // the previous question's callback.
    callback = std::move(answer);
    if (root) {
        root->setActive(true);
    }
}

void QelvLogin::DialogWindow::OnYesClicked() {
    // The window closes before the answer is given, so the callback runs with the question already
    // off the screen. An empty callback just closes it.
    if (root) {
        root->setActive(false);
    }
    if (callback) {
        callback(true);
    }
}

void QelvLogin::DialogWindow::OnNoClicked() {
    if (root) {
        root->setActive(false);
    }
    if (callback) {
        callback(false);
    }
}

}  // namespace gorvanth
