// The platform bridge's session side: the SDK's start, the update check, the login and its oauth exchange with the
// login back end, the role reports, the exits and the sales channel.
#include <nlohmann/json.hpp>

#include "core/debug_test_time.h"
#include "engine/io/preferences.h"
#include "engine/scene/frame.h"
#include "engine/web/http.h"
#include "engine/window/screen.h"
#include "platform/account_screens.h"
#include "platform/deployment_settings.h"
#include "platform/qelv_config.h"
#include "platform/qn/qn_records.h"
#include "platform/qn/qn_sdk.h"
#include "platform/quornel_qelv_sdk.h"
#include "platform/services_link.h"
#include "platform/toast_utils.h"
#include "social/core_entry.h"
#include "social/im_component.h"
#include "text/fixed_texts.h"

namespace gorvanth {
namespace {

using Action = QuornelQELVSDK::Action;

// Seconds that LoginOauthCoroutine waits after asking the SDK for the nickname. The answer comes
// through a callback, and reportRole reads userNick right after the wait.
constexpr float kNicknameGrace = 0.2F;

/// Set once the game is on its way out, so that a logout that the SDK reports back does not start another.
bool quitting = false;

// A text that is absent and one that is empty read the same after this, so log lines and
// comparisons need no null test.
std::string textOr(const std::optional<std::string>& text) {
    return text.value_or("");
}

// An empty std::function throws std::bad_function_call when called, so callers may pass no action
// at all.
void runAction(const Action& action) {
    if (action) {
        action();
    }
}

// False while PlatformInfo is null or holds no id, because an empty optional equals no text. Until
// GetPlatformInfo has succeeded or an id has been forced, every channel test therefore answers
// false.
bool platformIs(std::string_view id) {
    return QuornelQELVSDK::PlatformInfo && QuornelQELVSDK::PlatformInfo->qnpid == id;
}

// Overwrites only the id and keeps the other fields of a record already there. A later
// GetPlatformInfo puts a new record in its place, and the forced id is gone with it.
void forcePlatform(std::string id) {
    if (!QuornelQELVSDK::PlatformInfo) {
        QuornelQELVSDK::PlatformInfo = makeShared<PlatformInfo>();
    }
    QuornelQELVSDK::PlatformInfo->qnpid = std::move(id);
}

// Each setting has its default here: with nothing stored, peace mode is on, the frame rate is 30,
// and the other two are off. Any FrameUpdate other than 0 means 30 frames.
void loadPlayPreferences() {
    QuornelQELVSDK::IsPeaceMode = prefs::getInt("peace", 1) == 1;
    if (prefs::getInt("FrameUpdate", 1) != 0) {
        QuornelQELVSDK::Set30Mode();
    } else {
        QuornelQELVSDK::Set60Mode();
    }
    QuornelQELVSDK::IsMoveInertiaOff = prefs::getInt("MoveInertia", 0) == 1;
    QuornelQELVSDK::CloseFriendButtonOnGame = prefs::getInt("FriendButton", 0) == 1;
}

// Success passes through to the platform and device queries and the messaging start; failure shows
// a toast, tells the callback and ends the game.
void onInitState(const QuornelQELVSDK::OnInit& onInitCallback, int code, const std::optional<std::string>& msg) {
    logInfo("初始化代码" + std::to_string(code) + "初始化信息消息" + textOr(msg));
    if (QNCode::isSucc(code)) {
        logInfo("初始化成功");
        if (onInitCallback) {
            onInitCallback(true, "ok");
        }
        // Must be true before the two queries below, which return without asking the SDK while it
        // is false.
        QuornelQELVSDK::isQNInitialized = true;
        QuornelQELVSDK::GetPlatformInfo();
        QuornelQELVSDK::GetDeviceInfo();
        if (CoreEntry::IM) {
            CoreEntry::IM->Init();
        }
        return;
    }
    ToastUtils::showToast(fixedText("PhoneInitFailedQuit"));
    logError("错误代码" + std::to_string(code) + "错误消息" + textOr(msg));
    if (onInitCallback) {
        onInitCallback(false, "error");
    }
    QuornelQELVSDK::isQNInitialized = false;
    QuornelQELVSDK::QuitGame();
}

/// The messaging id of the platform's user: three channels put their own mark before it.
std::string imUserId(const std::string& uid) {
    // The tests compare one and the same id with different values, so at most one matches and
    // their order does not matter. With no match the uid goes out unmarked.
    if (QuornelQELVSDK::isqelv()) {
        return DeploymentSettings::get("im.prefixPlatform") + uid;
    }
    if (QuornelQELVSDK::ismorvattegame()) {
        return DeploymentSettings::get("im.prefixVideoSite") + uid;
    }
    if (QuornelQELVSDK::is7152kasto()) {
        return DeploymentSettings::get("im.prefixGameBox") + uid;
    }
    return uid;
}

// Needs PlatformInfo, since both the log line and the channel mark depend on it.
void logInToMessaging(const std::string& uid) {
    if (QuornelQELVSDK::isskelgin()) {
        // The escaped form is for the log alone; the login below takes the uid as it came, with
        // its mark.
        const std::string escaped = Http::escape(uid);
        if (escaped != uid) {
            DebugTestTime::LogIM("当前玩家 Oauth ID为" + uid + " (转义后 " + escaped + ")");
        } else {
            DebugTestTime::LogIM("当前玩家 Oauth ID为" + uid);
        }
    }
    const std::string id = imUserId(uid);
    DebugTestTime::LogIM("当前玩家ID为" + id);
    if (CoreEntry::IM) {
        CoreEntry::IM->Login(id);
    }
}

// Reads the shared role and nickname, so LoginOauthCoroutine fills both before it calls this. The
// server choice is reported ahead of the entry into the game.
void reportRole() {
    QNRole& role = *QelvConfig::role_QN();
    QNParam select;
    select.put("userName", QelvConfig::userNick())
        .put("roleId", role.roleId)
        .put("roleLevel", role.roleLevel)
        .put("serverId", role.serverId);
    QNSDKApi::invoke("logSelectServer", select);
    QNSDKApi::invoke("logEnterGame", role);
}

// The mark in the preferences belongs to the device and not to the user: a second account on the
// same device reports neither its role's creation nor its level here.
void reportRoleOncePerDevice() {
    if (prefs::getInt("SDK_INIT", -1) != -1) {
        return;
    }
    const QNRole& role = *QelvConfig::role_QN();
    QNParam created;
    created.put("roleId", role.roleId)
        .put("roleName", role.roleName)
        .put("serverId", role.serverId)
        .put("serverName", role.serverName);
    QNSDKApi::invoke("logCreateRole", created);
    prefs::setInt("SDK_INIT", 1);
    QNParam level;
    level.put("roleLevel", role.roleLevel).put("serverId", role.serverId);
    QNSDKApi::invoke("logRoleLevel", level);
}

// Returns at once; the nickname is set when the SDK answers. The action is captured by value
// because the answer can come after the caller's own copy is gone.
void askNickname(Action failed) {
    QNSDKApi::invoke(
        "Qelvanar_getNickName", [failed](int code, std::optional<std::string> msg, std::optional<std::string> data) {
            logInfo("[QELVNICKNAME] 服务端返回数据: " + std::to_string(code) + "  " + textOr(msg) + " " + textOr(data));
            if (QNCode::isSucc(code)) {
                QelvConfig::setUserNick(QNParam(data).get("nickName", std::string()));
                return;
            }
            logError("QELV拿到昵称的失败");
            // The uid stands in as the nickname. This reads user_QN, so that record must be set
            // before the question is asked.
            QelvConfig::setUserNick(textOr(QelvConfig::user_QN()->uid));
            ToastUtils::showToast(fixedText("PhoneUserNameFailed"));
            runAction(failed);
        });
}

/// The reply without our services' session, which is nobody else's business.
std::string replyForTheSdk(const std::string& reply) {
    // The last argument turns exceptions off: broken text gives a discarded value, which is no
    // object, and the reply is then returned as it came. The ordered type keeps the remaining keys
    // in the order of the reply.
    nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(reply, nullptr, false);
    if (!parsed.is_object()) {
        return reply;
    }
    parsed.erase("session");
    return parsed.dump();
}

// Empty when the reply is broken, is no object, or has a session that is absent or not a text. The
// type test matters, because get would throw on a number or null.
std::string sessionOf(const std::string& reply) {
    const nlohmann::json parsed = nlohmann::json::parse(reply, nullptr, false);
    if (parsed.is_object() && parsed.contains("session") && parsed["session"].is_string()) {
        return parsed["session"].get<std::string>();
    }
    return {};
}

// The one ending for replies that arrived but do not let the player in; a request that failed on
// the network has its own message in LoginOauthCoroutine.
void refuse(const OauthInfo& oauth, const Action& failed) {
    ToastUtils::showToast(fixedText("PhoneLoginFailed"));
    logError(fmt::format("[LoginOauth] 验证失败 code:{0}  msg:{1}", oauth.code, textOr(oauth.msg)));
    runAction(failed);
}

// One callback serves login, account switch and logout, told apart by the code. A successful login
// or switch is not final here: it starts the check with the login back end, which then picks the
// action to run.
void onLoginState(const Action& sucess, const Action& failAciton, int code, const std::optional<std::string>& data) {
    logInfo("触发登录回调");
    const QNParam login(data);
    const std::string uid = login.get("uid", std::string());
    const std::string name = login.get("name", std::string());
    const std::string ext = login.get("ext", std::string());
    switch (code) {
        case LoginStateCode::LOGIN_SUCC:
            // The "ext" carries the login's token and stays out of the log.
            logInfo("原始回调数据 - uid: " + uid + ", name: " + name);
            QELV_IOS::Instance()->start(QuornelQELVSDK::LoginOauthCoroutine(data.value_or(""), ext, sucess, failAciton),
                                        "LoginOauthCoroutine");
            break;
        case LoginStateCode::SWITCH_SUCC: {
            // Wrapped so that the relogin screen opens only once the back end has accepted the new
            // account, and after the caller's own action.
            const Action switched = [sucess] {
                runAction(sucess);
                ReloginScreen::Instance()->Open();
            };
            QELV_IOS::Instance()->start(
                QuornelQELVSDK::LoginOauthCoroutine(data.value_or(""), ext, switched, failAciton),
                "LoginOauthCoroutine");
            break;
        }
        case LoginStateCode::LOGOUT_SUCC:
            // QuitGameNeedUnregister logs out by itself, and the SDK reports that back to this
            // case. Without this test the report would start the same exit over again.
            if (quitting) {
                break;
            }
            ToastUtils::showToast(fixedText("PhoneLoggedOutRestart"));
            // Sets quitting before its own logout call, so a second report stops at the test
            // above.
            QuornelQELVSDK::QuitGameNeedUnregister();
            runAction(failAciton);
            break;
        case LoginStateCode::LOGOUT_FAIL:
        case LoginStateCode::LOGIN_FAIL:
        case LoginStateCode::LOGIN_CANCEL:
            runAction(failAciton);
            break;
        default:
            break;
    }
}

// Ties forget to the Reset phase, so the static state below does not carry over.
const PhaseHook kForget(Phase::Reset, QuornelQELVSDK::forget);

}  // namespace

void QuornelQELVSDK::onCreate() {
    mainThreadContext = QELV_IOS::Instance()->mainThreadContext;
}

// The flag comes from CheckIfShouldQuit and stays up until forget, so each update repeats the
// request. This exit goes straight to requestQuit and does not wait for the SDK's release.
void QuornelQELVSDK::onUpdate() {
    if (shouldKillSelf) {
        requestQuit();
    }
}

// Ends as soon as the callback is registered, so a finished routine does not mean a started SDK:
// isQNInitialized and the callback tell that. The preferences are loaded first and do not depend
// on the SDK.
Routine QuornelQELVSDK::InitSDK(std::string gameId, std::string first, std::string second, OnInit onInitCallback) {
    loadPlayPreferences();
    logInfo("在下方调用初始化代码");
    QNSDK::invoke("setCallbackInitState", QNParam(),
                  [onInitCallback](int code, std::optional<std::string> msg, std::optional<std::string>) {
                      onInitState(onInitCallback, code, msg);
                  });
    co_return;
}

void QuornelQELVSDK::CheckUpdate(std::function<void(bool)> onComplete) {
    QNSDK::invoke("checkUpdate", QNParam(), [](int code, std::optional<std::string>, std::optional<std::string>) {
        // A forced update that the player turned down leaves nothing to play.
        if (code == UpdateStateCode::CANCEL_FORCE_UPDATE) {
            QuitGame();
        }
    });
}

// Before a successful start the request is dropped after its log line. The outcome does not come
// back here but through the callback that SetQNLoginCallBack registers.
void QuornelQELVSDK::QNLogin() {
    logInfo("QNLogin");
    if (isQNInitialized) {
        QNSDK::invoke("login");
    }
}

Routine QuornelQELVSDK::Login(Action sucess, Action failAciton) {
    logInfo("调用登录方法");
    QNLogin();
    co_return;
}

// Register this before QNLogin, as the login's result is handled in this callback. Both actions
// are copied into it and may run more than once, since later switches and logouts arrive the same
// way.
void QuornelQELVSDK::SetQNLoginCallBack(Action sucess, Action failAciton) {
    QNSDK::invoke("setCallbackLoginState", QNParam(),
                  [sucess, failAciton](int code, std::optional<std::string>, std::optional<std::string> data) {
                      onLoginState(sucess, failAciton, code, data);
                  });
}

// Sends the SDK's login data to the back end, passes the reply to the SDK, then stores the user
// and reports the role. The texts and actions are taken by value because the routine outlives its
// caller's expressions across each co_await; references would dangle.
Routine QuornelQELVSDK::LoginOauthCoroutine(std::string dataStr, std::string ext, Action success, Action failed) {
    logInfo("发送登录验证");
    const std::string pid = PlatformInfo ? textOr(PlatformInfo->qnpid) : std::string();
    // The base comes from the login.url setting, or from the services' own address when that is
    // empty. With platform id 1314 the path ends in /login?channel=1314; without platform info the
    // channel is empty.
    HttpRequest request{.method = "POST",
                        .url = ServicesLink::endpoint("login.url", "/login") + "?channel=" + Http::escape(pid),
                        .headers = {{"Content-Type", "application/json"}},
                        .body = dataStr};
    const Shared<HttpExchange> exchange = Http::send(std::move(request));
    co_await Http::finished(exchange);
    const HttpResponse& response = exchange->response;
    // Leaves before any parsing, with the network message, so that a lost connection is not shown
    // as a refused login.
    if (!response.succeeded()) {
        ToastUtils::showToast(fixedText("PhoneLoginFailedNetwork"));
        logError(fmt::format("[LoginOauth] 请求失败 code: {0} err: {1}", response.status, response.error));
        runAction(failed);
        co_return;
    }
    OauthInfo oauth;
    try {
        oauth.fromJson(response.body);
    } catch (const std::exception&) {
        // An empty or broken reply is a refusal like any other.
        oauth = OauthInfo();
        oauth.msg = "not JSON";
    }
    logInfo(fmt::format("[LoginOauth] 服务端返回数据: code={0} msg={1}", oauth.code, textOr(oauth.msg)));
    // The first of two gates. A reply with another code never reaches the SDK.
    if (oauth.code != 1) {
        refuse(oauth, failed);
        co_return;
    }
    logInfo("[LoginOauth] 服务端返回数据: " + (oauth.content ? oauth.content->toJson() : std::string("null")));
    // The SDK gets the reply between the two gates, so it also sees one with code 1 that
    // isOauthSucc then turns down.
    QNParam handedOver;
    handedOver.put("oauthData", replyForTheSdk(response.body));
    QNSDKApi::invoke("setOauthData", handedOver);
    if (!oauth.isOauthSucc()) {
        refuse(oauth, failed);
        co_return;
    }

    logInfo("[LoginOauth] 登录验证成功");
    // Runs before the user, nickname and session below are stored, so the action must not read
    // them as those of the new login.
    runAction(success);
    const std::string uid = textOr(oauth.content->uid);
    const std::string name = textOr(oauth.content->name);
    // Set ahead of the nickname question, whose failure path falls back on this record's uid.
    QelvConfig::user_QN() = oauth.content;
    QelvConfig::setUserId(uid);
    QelvConfig::setUserNick(name);
    QelvConfig::QN_ext = ext;
    QelvConfig::servicesSession = sessionOf(response.body);

    // On this channel the nickname comes from the SDK and replaces the name stored above. A
    // failure runs the failed action but does not stop the routine: the role is still filled and
    // reported.
    if (isqelv()) {
        if (QNSDKApi::isSupport("Qelvanar_getNickName")) {
            askNickname(failed);
        } else {
            QelvConfig::setUserNick(uid);
            logError("不支持QELV拿到昵称的方法");
            ToastUtils::showToast(fixedText("PhoneUserNameFailed"));
            runAction(failed);
        }
        // Nothing checks whether the answer came: one that takes longer than 0.2 seconds misses
        // reportRole, which then sends the nickname stored before.
        co_await seconds(kNicknameGrace);
    }

    // The SDK wants a role and a server; the account stands for the role, and level and server are
    // always "1". Everything from here on reads this shared record, so it is filled first.
    QNRole& role = *QelvConfig::role_QN();
    role.roleId = uid;
    role.roleName = name;
    role.roleLevel = "1";
    role.serverId = "1";
    role.serverName = "1";
    // Marks that a login went through; QuitGameNeedUnregister sets it back to -1.
    prefs::setInt("HavaLoginCatch", 1);
    FLog::logLoginFinish(uid);
    reportRole();
    logInToMessaging(uid);
    reportRoleOncePerDevice();
    logInfo("[LoginOauth] 登录验证成功走到成功调用");
}

void QuornelQELVSDK::SwitchUser() {
    if (HasSwitchUserApi()) {
        QNSDK::invoke("switchUser");
    }
}

bool QuornelQELVSDK::HasSwitchUserApi() {
    return QNSDKApi::isSupport("switchUser") || QNSDKApi::isSupport("logout");
}

void QuornelQELVSDK::GetPlatformInfo() {
    if (!isQNInitialized) {
        DebugTestTime::LogQN("SDK尚未初始化完成，暂不能获取平台信息");
        return;
    }
    const std::optional<std::string> text = QNSDK::invoke("getPlatformInfo");
    // The namespace is spelled out because inside the class the plain name means the static
    // member, not the type. A failed query clears the old record, and the channel tests then
    // answer false.
    PlatformInfo = text ? makeShared<gorvanth::PlatformInfo>(*text) : Shared<gorvanth::PlatformInfo>();
    if (!PlatformInfo) {
        DebugTestTime::LogQN("获取平台信息失败");
        return;
    }
    DebugTestTime::LogQN(fmt::format("游戏ID: {} 平台ID: {} 平台标识: {} SDK渠道: {}", textOr(PlatformInfo->qngid),
                                     textOr(PlatformInfo->qnpid), textOr(PlatformInfo->qnptag),
                                     textOr(PlatformInfo->channelQN)));
}

void QuornelQELVSDK::GetDeviceInfo() {
    if (!isQNInitialized) {
        DebugTestTime::LogQN("SDK尚未初始化完成，暂不能获取设备信息");
        return;
    }
    const std::optional<std::string> text = QNSDK::invoke("getDeviceInfo");
    // Replaces the old record even on failure, as GetPlatformInfo does.
    DeviceInfo = text ? makeShared<gorvanth::DeviceInfo>(*text) : Shared<gorvanth::DeviceInfo>();
    if (!DeviceInfo) {
        DebugTestTime::LogQN("获取设备信息失败");
        return;
    }
    // The device id names the player's device, and stays out of the log.
    DebugTestTime::LogQN(
        fmt::format("设备名称: {} 系统版本: {}", textOr(DeviceInfo->deviceName), textOr(DeviceInfo->osVersion)));
}

void QuornelQELVSDK::GetQNInfo() {
    if (!isQNInitialized) {
        DebugTestTime::LogQN("SDK尚未初始化完成");
    }
}

// With a native side the game ends only in the reply to the release, so the SDK can finish first.
// Quitting is set in both cases, and a logout reported meanwhile is ignored.
void QuornelQELVSDK::QuitGame() {
    quitting = true;
    // Without the SDK's native side no release answers: the game ends at once.
    if (!QNSDKClient::hasNativeSide()) {
        requestQuit();
        return;
    }
    QNSDK::invoke("release", [](int, std::optional<std::string>, std::optional<std::string>) { requestQuit(); });
}

void QuornelQELVSDK::QuitGameNeedConfirmation() {
    QNSDK::invoke("showExitDialog", [](int code, std::optional<std::string>, std::optional<std::string>) {
        // Both codes end the game; any other leaves it running.
        if (code == ExitDialogCode::EXIT_APP || code == ExitDialogCode::SHOW_CUSTOM_EXIT_DIALOG) {
            QuitGame();
        }
    });
}

void QuornelQELVSDK::QuitGameNeedUnregister() {
    if (QNSDKApi::isSupport("logout")) {
        // Told first: the SDK reports the logout back, and that report must find the game already leaving.
        quitting = true;
        QNSDK::invoke("logout");
    }
    // Cleared whether or not the SDK supports a logout, and before QuitGame, which may end the
    // game at once.
    prefs::setInt("HavaLoginCatch", -1);
    QuitGame();
}

// Only raises the flag; the next onUpdate acts on it. Codes outside requireExitCode change
// nothing.
void QuornelQELVSDK::CheckIfShouldQuit(int code) {
    if (requireExitCode.contains(code)) {
        shouldKillSelf = true;
    }
}

void QuornelQELVSDK::Set30Mode() {
    Screen::vSync = false;
    Screen::targetFrameRate = 30;
}

void QuornelQELVSDK::Set60Mode() {
    Screen::vSync = false;
    Screen::targetFrameRate = 60;
}

// These tests read the id that PlatformInfo holds at the moment, so an answer may change after
// GetPlatformInfo or one of the forcing methods below.
bool QuornelQELVSDK::is7152kasto() {
    return platformIs("1");
}

bool QuornelQELVSDK::ismorvattegame() {
    return platformIs("538");
}

bool QuornelQELVSDK::isqelv() {
    return platformIs("1314");
}

bool QuornelQELVSDK::isskelgin() {
    return platformIs("1372");
}

bool QuornelQELVSDK::isqelv_ios() {
    return platformIs("1490");
}

// From here on this channel's test is true and the other four are false, with or without an SDK
// behind them.
void QuornelQELVSDK::ChangeToKasto() {
    forcePlatform("1");
}

void QuornelQELVSDK::Changemorvattegame() {
    forcePlatform("538");
}

void QuornelQELVSDK::Changeisqelv() {
    forcePlatform("1314");
}

void QuornelQELVSDK::ChangeToSkelgin() {
    forcePlatform("1372");
}

// Puts the static state back without touching the stored preferences; InitSDK reads those again.
// The context comes back with onCreate.
void QuornelQELVSDK::forget() {
    shouldKillSelf = false;
    quitting = false;
    isQNInitialized = false;
    isQNLogging = false;
    IsPeaceMode = false;
    IsMoveInertiaOff = false;
    CloseFriendButtonOnGame = false;
    PlatformInfo = {};
    DeviceInfo = {};
    mainThreadContext.reset();
}

}  // namespace gorvanth
