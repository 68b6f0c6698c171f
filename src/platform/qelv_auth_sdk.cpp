#include "platform/qelv_auth_sdk.h"

#include "engine/scene/frame.h"
#include "platform/qelv_config.h"
#include "platform/qelv_ios.h"
#include "platform/qn/qn_client_local.h"
#include "platform/toast_utils.h"
#include "text/fixed_texts.h"

namespace gorvanth::QelvAuthSDK_GOV {
namespace {

constexpr float kRetrySeconds = 1;
constexpr int kStandInLoggedIn = 1;
constexpr int kStandInNotStarted = -1;
constexpr std::string_view kStandInVersion = "1.0.0";

/// Our stand-in for the native class: it logs in as the platform user of this installation, whose real name counts
/// as checked, and tells the listener in the next frame, on the main thread, as the native side posts it there.
class LocalLoginSdk final : public QelvLoginSdkClass {
public:
    void initSDK(std::string /*appKey*/, int orientation) override {
        logInfo(fmt::format("the real-name login starts, orientation {}", orientation));
        started_ = true;
    }
    void login(std::shared_ptr<listener::QelvLoginListener> listener) override {
        std::optional<bean::QelvUser> user;
        int code = kStandInNotStarted;
        std::string message = "实名登录尚未初始化";
        if (started_) {
            const QNLocalUser local = QNLocalUser::current();
            user = bean::QelvUser{.userId = local.uid, .userName = local.name, .isAuth = 1};
            code = kStandInLoggedIn;
            message = "succ";
            user_ = user;
        }
        // Posted although the result is known already, so a caller never hears the listener before
        // login() has returned. The lambda holds the listener and copies of the values, which
        // keeps them alive until the queue runs.
        QELV_IOS::Instance()->mainThreadContext->post([listener, user, code, message] {
            if (listener) {
                listener->OnLoginFinished(user, code, message);
            }
        });
    }
    std::optional<bean::QelvUser> getUser() override { return user_; }
    void logout() override { user_.reset(); }
    void setDebug(bool isDebug) override { logInfo(fmt::format("the real-name login's debug mode: {}", isDebug)); }
    std::string getVersion() override { return std::string(kStandInVersion); }
    void releaseSDK() override {
        started_ = false;
        user_.reset();
    }

private:
    bool started_ = false;
    std::optional<bean::QelvUser> user_;
};

const PhaseHook kForget(Phase::Reset, [] { QelvSDK::sdkClass.reset(); });

}  // namespace

QelvLoginSdkClass& QelvSDK::bound() {
    if (!sdkClass) {
        logInfo("the real-name login class " + std::string(kClassName) + " is answered by our stand-in");
        sdkClass = std::make_unique<LocalLoginSdk>();
    }
    return *sdkClass;
}

void QelvSDK::initSdk(std::string appKey, int orientation) {
    bound().initSDK(std::move(appKey), orientation);
}

void QelvSDK::login(std::shared_ptr<listener::QelvLoginListener> listener) {
    bound().login(std::move(listener));
}

std::optional<bean::QelvUser> QelvSDK::getUser() {
    return bound().getUser();
}

void QelvSDK::logout() {
    bound().logout();
}

void QelvSDK::setDebug(bool isDebug) {
    bound().setDebug(isDebug);
}

std::string QelvSDK::getVersion() {
    return bound().getVersion();
}

void QelvSDK::releaseSDK() {
    bound().releaseSDK();
}

Routine QelvSDK::DoLogin() {
    for (;;) {
        // A new listener for each attempt, because nothing sets finished back to false: a reused
        // one would end the wait below at once.
        const auto listener = std::make_shared<LoginListener>();
        login(listener);
        co_await until([listener] { return listener->finished; });
        if (listener->succeed) {
            co_return;
        }
        co_await seconds(kRetrySeconds);
    }
}

void QelvSDK::LoginListener::OnLoginFinished(std::optional<bean::QelvUser> user, int code, std::string message) {
    // A user decides the outcome whatever the code says; the code is looked at only when there is
    // none.
    if (user) {
        ToastUtils::showToast(fixedText("PhoneLoginSucceeded", {user->userName}));
        QelvConfig::setUserId(user->userId);
        QelvConfig::setUserNick(user->userName);
        ToastUtils::showToast(fixedText("PhoneWelcome", {user->userName}));
        succeed = true;
    } else if (code == kMustQuit) {
        // The class is released before the quit is asked for, and no message is shown to the
        // player in this case.
        releaseSDK();
        requestQuit();
    } else {
        ToastUtils::showToast(std::move(message));
        succeed = false;
    }
    // Set last, since DoLogin wakes on this flag and then reads succeed, which must hold its value
    // by then.
    finished = true;
}

}  // namespace gorvanth::QelvAuthSDK_GOV
