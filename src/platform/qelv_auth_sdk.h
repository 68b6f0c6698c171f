// The bridge to the platform's own real-name login, a second login SDK beside the client SDK: it starts, logs a user
// in, tells who is logged in, logs out and is released. Its native class is the phone's; this build binds our own
// stand-in in its place, which logs in as this installation's platform user. The start-up login does not use it.
#pragma once

#include <memory>
#include <optional>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth::QelvAuthSDK_GOV {

namespace bean {

/// Who the real-name login knows: the platform user's id and name, and whether the real name was checked.
struct QelvUser {
    std::string userId;
    std::string userName;
    int isAuth = 0;
};

}  // namespace bean

namespace listener {

/// Told once when a login ends: the user, or none with the code and message of what went wrong.
class QelvLoginListener {
public:
    static constexpr std::string_view kInterfaceName = "com.m6021.sdk.login.listener.QelvLoginListener";

    virtual ~QelvLoginListener() = default;
    virtual void OnLoginFinished(std::optional<bean::QelvUser> user, int code, std::string message) = 0;
};

}  // namespace listener

/// The native class as the bridge calls it, one method each.
class QelvLoginSdkClass {
public:
    virtual ~QelvLoginSdkClass() = default;
    virtual void initSDK(std::string appKey, int orientation) = 0;
    virtual void login(std::shared_ptr<listener::QelvLoginListener> listener) = 0;
    virtual std::optional<bean::QelvUser> getUser() = 0;
    virtual void logout() = 0;
    virtual void setDebug(bool isDebug) = 0;
    virtual std::string getVersion() = 0;
    virtual void releaseSDK() = 0;
};

class QelvSDK {
public:
    static constexpr std::string_view kClassName = "com.m6021.sdk.login.QelvLoginSdk";
    /// The code of a login that the player may not go on from: the game ends.
    static constexpr int kMustQuit = 2005;

    /// Hears one login out.
    class LoginListener : public listener::QelvLoginListener {
    public:
        bool finished = false;
        bool succeed = false;

        void OnLoginFinished(std::optional<bean::QelvUser> user, int code, std::string message) override;
    };

    /// The native class, bound when the bridge is first used; a test may bind another before.
    static inline std::unique_ptr<QelvLoginSdkClass> sdkClass;

    static void initSdk(std::string appKey, int orientation);
    static void login(std::shared_ptr<listener::QelvLoginListener> listener);
    static std::optional<bean::QelvUser> getUser();
    static void logout();
    static void setDebug(bool isDebug);
    static std::string getVersion();
    static void releaseSDK();
    /// Logs in, and tries again a second later for as long as the login fails.
    static Routine DoLogin();

private:
    static QelvLoginSdkClass& bound();
};

}  // namespace gorvanth::QelvAuthSDK_GOV
