#include "platform/qn/qn_client_local.h"

#include <algorithm>
#include <random>

#include <nlohmann/json.hpp>

#include "core/game_controller.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "engine/scene/frame.h"
#include "engine/web/digest.h"
#include "platform/deployment_settings.h"
#include "platform/qn/qn_records.h"
#include "platform/qn/qn_sdk.h"
#include "platform/toast_utils.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

using Local = QNSDKClientLocal;
using Answer = std::optional<std::string>;

constexpr const char* kInstallationUserKey = "InstallationUserId";
constexpr const char* kUserKey = "QNLocalUid";
constexpr int kUidDigits = 15;
/// How many of the id's last characters a stand-in user's name shows.
constexpr std::size_t kNameIdLength = 4;

struct Delivery {
    std::string objectName;
    std::string methodName;
    std::string text;
};

/// What the native side's object-message channel would carry to the main thread.
struct Channel {
    std::string objectName;
    std::string methodName;
    List<Delivery> queued;
};

Channel& channel() {
    static Channel instance;
    return instance;
}

// Start, update and exits.

Answer setCallbackInitState(Local& client, QNParam& request) {
    request.put(QNParam::KEY_KEEP, "true");
    client.answer(request, 1, "succ");
    return std::nullopt;
}

Answer checkUpdate(Local& client, QNParam& request) {
    client.answer(request, UpdateStateCode::NO_UPDATE, "no update");
    return std::nullopt;
}

Answer release(Local& client, QNParam& request) {
    client.answer(request, 1, "release succ");
    return std::nullopt;
}

Answer showExitDialog(Local& client, QNParam& request) {
    // The game shows its own confirmation.
    client.answer(request, ExitDialogCode::SHOW_CUSTOM_EXIT_DIALOG, "显示游戏的自定义退出对话框");
    return std::nullopt;
}

Answer getPlatformInfo(Local&, QNParam&) {
    // "0" is the common back end; the settings may make it the platform's own channel.
    const std::string platformId = DeploymentSettings::get("sdk.platformId");
    QNParam info;
    info.put("qngid", DeploymentSettings::get("sdk.demoGameId"))
        .put("qnpid", platformId)
        .put("qnpidraw", platformId)
        .put("qnptag", "gorvanth")
        .put("qnptagraw", "gorvanth")
        .put("channelQN", "gorvanth_local")
        .put("channelSY", platformId);
    return info.toJson();
}

Answer getDeviceInfo(Local&, QNParam&) {
    QNParam info;
    info.put("deviceId", "LOCAL_" + md5Hex(dataFolder()).substr(0, 12))
        .put("deviceName", DeploymentSettings::get("sdk.deviceName"))
        .put("deviceType", "pc")
        .put("appVersion", "1.0")
        .put("sdkVersion", "3.0.0.0")
        .put("osVersion", "linux")
        .put("networkName", "LOCAL")
        .put("operatorName", "none")
        .put("packageName", "gorvanth");
    return info.toJson();
}

// Login.

Answer setCallbackLoginState(Local& client, QNParam& request) {
    request.put(QNParam::KEY_KEEP, "true");
    client.loginState = request;
    return std::nullopt;
}

/// Login, switch and logout are answered to the login-state registration, as the native side does.
void answerLoginState(Local& client, int code, std::string msg, Shared<QNParam> data) {
    if (!client.loginState) {
        logWarning("the platform SDK has no login-state callback to tell of a login");
        return;
    }
    client.answer(*client.loginState, code, std::move(msg), std::move(data));
}

Answer login(Local& client, QNParam&) {
    answerLoginState(client, LoginStateCode::LOGIN_SUCC, "succ", QNLocalUser::current().loginData());
    return std::nullopt;
}

Answer switchUser(Local& client, QNParam&) {
    answerLoginState(client, LoginStateCode::SWITCH_SUCC, "switch succ", QNLocalUser::current().loginData());
    return std::nullopt;
}

Answer logout(Local& client, QNParam&) {
    answerLoginState(client, LoginStateCode::LOGOUT_SUCC, "logout succ", {});
    return std::nullopt;
}

Answer getNickName(Local& client, QNParam& request) {
    const auto data = makeShared<QNParam>();
    data->put("nickName", QNLocalUser::current().name);
    client.answer(request, 1, "succ", data);
    return std::nullopt;
}

/// Reports and hand-overs that the native side takes without an answer.
Answer takeQuietly(Local&, QNParam&) {
    return std::nullopt;
}

// Pages and the announcement board: nothing to open on this machine, so each says so and succeeds.

Answer openPage(Local& client, QNParam& request) {
    logInfo("the platform page " + request.get("biz", std::string()) + " would open here");
    client.answer(request, 1, "succ");
    return std::nullopt;
}

Answer succeed(Local& client, QNParam& request) {
    client.answer(request, 1, "succ");
    return std::nullopt;
}

/// The platform's board of notices, as this stand-in keeps it: it holds none, and says so when it is opened.
Answer openBillboard(Local& client, QNParam& request) {
    ToastUtils::showToast(gc && gc->nameDB ? gc->nameDB->GetName("QelvBoardEmpty", "Interface")
                                           : std::string("No notices for now."));
    client.answer(request, 1, "succ");
    return std::nullopt;
}

Answer billboardMessages(Local& client, QNParam& request) {
    const auto data = makeShared<QNParam>();
    data->put("unread", "false");
    client.answer(request, 1, "succ", data);
    return std::nullopt;
}

// The SDK's helpers.

Answer toast(Local& client, QNParam& request) {
    ToastUtils::showToast(request.get("content", std::string()));
    client.answer(request, 1, "succ");
    return std::nullopt;
}

Answer tlog(Local& client, QNParam& request) {
    logInfo("tlog " + request.get("code", std::string()));
    client.answer(request, 1, "succ");
    return std::nullopt;
}

const Map<std::string, Local::Operation>& operations() {
    static const Map<std::string, Local::Operation> kOperations = {
        {"setCallbackInitState", setCallbackInitState},
        {"checkUpdate", checkUpdate},
        {"setCallbackLoginState", setCallbackLoginState},
        {"login", login},
        {"switchUser", switchUser},
        {"logout", logout},
        {"release", release},
        {"showExitDialog", showExitDialog},
        {"getPlatformInfo", getPlatformInfo},
        {"getDeviceInfo", getDeviceInfo},
        {"setOauthData", takeQuietly},
        {"Qelvanar_getNickName", getNickName},
        {"logSelectServer", takeQuietly},
        {"logEnterGame", takeQuietly},
        {"logCreateRole", takeQuietly},
        {"logRoleLevel", takeQuietly},
        {"logLoginFinish", takeQuietly},
        {"Qelvanar_openPageDetail", openPage},
        {"Qelvanar_openCommentDialog", succeed},
        {"Qelvanar_joinQQGroup", succeed},
        {"Qelvanar_gtsGetBillboardMsg", billboardMessages},
        {"Qelvanar_gtsOpenBillboard", openBillboard},
        {"toast", toast},
        {"tlog", tlog},
        {"tlogSetDebug", succeed},
        {"Qelvanar_logCustomEvent", answerCustomEvent},
        {"Qelvanar_saveArchive", answerArchiveSave},
        {"Qelvanar_readArchive", answerArchiveRead},
        {"Qelvanar_queryAllArchive", answerArchiveQueryAll},
        {"Qelvanar_saveGameData", answerGameDataSave},
        {"Qelvanar_getGameData", answerGameDataGet},
        {"Qelvanar_deleteGameData", answerGameDataDelete},
    };
    return kOperations;
}

std::string freshUid() {
    std::random_device device;
    std::uniform_int_distribution<int> digit(0, 9);
    std::string uid = "8";
    while (static_cast<int>(uid.size()) < kUidDigits) {
        uid.push_back(static_cast<char>('0' + digit(device)));
    }
    return uid;
}

const PhaseHook kDeliver(Phase::UiEvents, QNSDKClientLocal::deliverQueued);
const PhaseHook kForget(Phase::Reset, [] { channel().queued.clear(); });

}  // namespace

const QNSDKClientLocal::Operation* QNSDKClientLocal::find(std::string_view apiName) {
    return operations().find(apiName);
}

std::optional<std::string> QNSDKClientLocal::invoke(std::string_view apiName, const std::string& jsonStr) {
    QNParam request(jsonStr);
    const Operation* operation = find(apiName);
    if (operation == nullptr) {
        logWarning(fmt::format("the platform SDK has no operation {}", apiName));
        answer(request, QNCode::kFailure, "unsupported");
        return std::nullopt;
    }
    const bool answersItself = *operation != takeQuietly;
    const std::optional<std::string> result = (*operation)(*this, request);
    // Whoever waits hears back, even from an operation that has nothing to say.
    if (!answersItself) {
        answer(request, QNCode::kSuccess, "succ");
    }
    return result;
}

bool QNSDKClientLocal::isSupport(std::string_view apiName) {
    return find(apiName) != nullptr;
}

bool QNSDKClientLocal::setCallbackDefault(std::string_view callbackFuncName, std::string_view callbackObjectName) {
    channel().objectName = std::string(callbackObjectName);
    channel().methodName = std::string(callbackFuncName);
    return true;
}

void QNSDKClientLocal::answer(const QNParam& request, int code, std::optional<std::string> msg, Shared<QNParam> data) {
    if (!request.get(QNParam::KEY_ID)) {
        return;
    }
    QNResult result;
    result.code = code;
    result.msg = std::move(msg);
    result.data = std::move(data);
    result.put(QNParam::KEY_ID, request.get(QNParam::KEY_ID));
    result.put(QNParam::KEY_KEEP, request.get(QNParam::KEY_KEEP));
    channel().queued.add(
        {.objectName = channel().objectName, .methodName = channel().methodName, .text = result.toJson()});
}

void QNSDKClientLocal::deliverQueued() {
    Channel& carried = channel();
    while (!carried.queued.empty()) {
        const Delivery delivery = carried.queued.first();
        carried.queued.removeAt(0);
        const Ref<Node> receiver = delivery.objectName.empty() ? Ref<Node>() : findNode(delivery.objectName);
        const Ref<QNSDK::QNCallbackHolder> holder =
            receiver ? receiver->get<QNSDK::QNCallbackHolder>() : Ref<QNSDK::QNCallbackHolder>();
        if (!holder || delivery.methodName != QNSDK::QNCallbackHolder::kMethodName) {
            logWarning("an answer of the platform SDK found no receiver");
            continue;
        }
        guarded("Error in a platform SDK answer: ", holder, [&] { holder->OnCallbackQN(delivery.text); });
    }
}

QNLocalUser QNLocalUser::current() {
    std::string uid = !QNSDKClientLocal::platformUser.empty() ? QNSDKClientLocal::platformUser
                                                              : prefs::getString(kInstallationUserKey);
    if (uid.empty()) {
        uid = prefs::getString(kUserKey);
    }
    if (uid.empty()) {
        uid = freshUid();
        prefs::setString(kUserKey, uid);
    }
    // The name ends in the id's last four characters, or all of a shorter id's, which --platform-user may give.
    return {.uid = uid, .name = "玩家" + uid.substr(uid.size() - std::min(uid.size(), kNameIdLength))};
}

std::string QNLocalUser::tokenOf(std::string_view uid, std::string_view name) {
    return hmacMd5Hex(DeploymentSettings::get("sdk.loginKey"), std::string(uid) + std::string(name));
}

Shared<QNParam> QNLocalUser::loginData() const {
    const auto ext = makeShared<QNParam>();
    ext->put("uid", uid).put("name", name);
    ext->put("token", tokenOf(uid, name));
    ext->put("qnpid", DeploymentSettings::get("sdk.platformId"))
        .put("qngid", DeploymentSettings::get("sdk.demoGameId"));
    const auto data = makeShared<QNParam>();
    data->put("uid", uid).put("name", name).put("ext", ext->toJson());
    return data;
}

}  // namespace gorvanth
