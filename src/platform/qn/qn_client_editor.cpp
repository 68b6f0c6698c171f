#include "platform/qn/qn_client_editor.h"

#include "engine/web/digest.h"
#include "platform/deployment_settings.h"
#include "platform/qn/qn_client_local.h"
#include "platform/qn/qn_records.h"

namespace gorvanth {
namespace {

using Impl = QNSDKClientEditorImpl;

const Map<std::string, QNSDKClientEditor::Operation>& operations() {
    static const Map<std::string, QNSDKClientEditor::Operation> kOperations = {
        {"getPlatformInfo", &Impl::getPlatformInfo},
        {"getDeviceInfo", &Impl::getDeviceInfo},
        {"setCallbackInitState", &Impl::setCallbackInitState},
        {"setCallbackLoginState", &Impl::setCallbackLoginState},
        {"checkUpdate", &Impl::checkUpdate},
        {"login", &Impl::login},
        {"switchUser", &Impl::switchUser},
        {"logout", &Impl::logout},
        {"setOauthData", &Impl::setOauthData},
        {"showExitDialog", &Impl::showExitDialog},
        {"release", &Impl::release},
        {"logLoginFinish", &Impl::logLoginFinish},
        {"logSelectServer", &Impl::logSelectServer},
        {"logCreateRole", &Impl::logCreateRole},
        {"logRoleLevel", &Impl::logRoleLevel},
        {"logEnterGame", &Impl::logEnterGame},
    };
    return kOperations;
}

/// The request's own "code", or the default.
int codeOf(const QNParam& request, int fallback) {
    return request.get("code", fallback);
}

std::string msgOf(const QNParam& request, int code, std::string_view whenDefault, int defaultCode) {
    const std::optional<std::string> given = request.get("msg");
    if (given) {
        return *given;
    }
    return code == defaultCode && !whenDefault.empty() ? std::string(whenDefault) : Impl::getTag(code);
}

/// The member names of an object's text, which say what was sent without showing what it held.
std::string memberNames(const QNParam& data) {
    List<std::string> names;
    for (const auto& [key, value] : data.getDictionary().entries()) {
        names.add(key);
    }
    for (const auto& [key, value] : data.getDictionaryObj().entries()) {
        names.add(key);
    }
    return "{" + join(names, ",") + "}";
}

}  // namespace

QNSDKClientEditorImpl::QNSDKClientEditorImpl() {
    _platformInfo.put("qngid", DeploymentSettings::get("sdk.demoGameId"))
        .put("qnpid", "0")
        .put("qnpidraw", "0")
        .put("qnptag", "demo")
        .put("qnptagraw", "demo")
        .put("channelQN", "7152_demo")
        .put("channelSY", "270");
    _deviceInfo.put("deviceId", "PC_1234888")
        .put("deviceName", DeploymentSettings::get("sdk.deviceName"))
        .put("deviceType", "pc")
        .put("sdkVersion", "3.0.0.0")
        .put("osVersion", "1.0")
        .put("networkName", "WIFI")
        .put("operatorName", "未知")
        .put("packageName", "未知");
}

std::string QNSDKClientEditorImpl::getTag(int code) {
    switch (code) {
        case 1:
            return "succ";
        case -1:
            return "fail";
        case -2:
            return "cancel";
        default:
            return std::to_string(code);
    }
}

void QNSDKClientEditorImpl::doCallback(const QNParam& request, int code, std::optional<std::string> msg,
                                       Shared<QNParam> data) {
    QNResult result;
    result.code = code;
    result.msg = std::move(msg);
    result.data = std::move(data);
    result.put(QNParam::KEY_ID, request.get(QNParam::KEY_ID));
    result.put(QNParam::KEY_KEEP, request.get(QNParam::KEY_KEEP));
    if (_invoker != nullptr) {
        _invoker->onCallbackDefault(result.toJson());
    }
}

Shared<QNParam> QNSDKClientEditorImpl::getLoginUserData(std::string uid, std::string name) const {
    const auto ext = makeShared<QNParam>();
    // Signed as our own platform signs it, so that the login back end takes this made-up user as it takes a real one.
    ext->put("uid", uid).put("name", name).put("token", QNLocalUser::tokenOf(uid, name));
    ext->put("qnpid", _platformInfo.get("qnpid")).put("qngid", _platformInfo.get("qngid"));
    const auto user = makeShared<QNParam>();
    user->put("uid", uid).put("name", name).putObj("ext", QNObject(ext));
    return user;
}

void QNSDKClientEditorImpl::checkKey(std::string_view api, std::string_view key, const QNParam* request) {
    const std::optional<std::string> value = request != nullptr ? request->get(key) : std::nullopt;
    if (!value || value->empty()) {
        logError(fmt::format("调用错误！接口 {} 的参数 {} 为空，请传正式值！", api, key));
    }
}

std::optional<std::string> QNSDKClientEditorImpl::getPlatformInfo(QNParam&) {
    return _platformInfo.toJson();
}

std::optional<std::string> QNSDKClientEditorImpl::getDeviceInfo(QNParam&) {
    return _deviceInfo.toJson();
}

std::optional<std::string> QNSDKClientEditorImpl::setCallbackInitState(QNParam& request) {
    request.put(QNParam::KEY_KEEP, "true");
    doCallback(request, 1, "succ", {});
    return std::nullopt;
}

std::optional<std::string> QNSDKClientEditorImpl::setCallbackLoginState(QNParam& request) {
    request.put(QNParam::KEY_KEEP, "true");
    _paramLoginState = request;
    return std::nullopt;
}

std::optional<std::string> QNSDKClientEditorImpl::checkUpdate(QNParam& request) {
    const int code = codeOf(request, UpdateStateCode::NO_UPDATE);
    doCallback(request, code, msgOf(request, code, "no update", UpdateStateCode::NO_UPDATE), {});
    return std::nullopt;
}

std::optional<std::string> QNSDKClientEditorImpl::login(QNParam& request) {
    // Without a login-state registration there is nobody to tell.
    if (!_paramLoginState) {
        logWarning("the development SDK has no login-state callback to answer the login with");
        return std::nullopt;
    }
    const int code = codeOf(request, LoginStateCode::LOGIN_SUCC);
    const std::string uid = request.get("uid", std::string());
    doCallback(*_paramLoginState, code, msgOf(request, code, "", LoginStateCode::LOGIN_SUCC),
               getLoginUserData(uid.empty() ? "u_001" : uid, request.get("name", std::string())));
    return std::nullopt;
}

std::optional<std::string> QNSDKClientEditorImpl::switchUser(QNParam& request) {
    if (!_paramLoginState) {
        logWarning("the development SDK has no login-state callback to answer the switch with");
        return std::nullopt;
    }
    const std::string uid = request.get("uid", std::string());
    doCallback(*_paramLoginState, LoginStateCode::SWITCH_SUCC, "switch succ",
               getLoginUserData(uid.empty() ? "u_002" : uid, request.get("name", std::string())));
    return std::nullopt;
}

std::optional<std::string> QNSDKClientEditorImpl::logout(QNParam&) {
    if (!_paramLoginState) {
        logWarning("the development SDK has no login-state callback to answer the logout with");
        return std::nullopt;
    }
    doCallback(*_paramLoginState, LoginStateCode::LOGOUT_SUCC, "logout succ", {});
    return std::nullopt;
}

std::optional<std::string> QNSDKClientEditorImpl::setOauthData(QNParam& request) {
    const std::optional<std::string> oauthData = request.get("oauthData");
    if (!oauthData) {
        // The request's members only: the reply it should have carried holds a session token.
        logError("setOauthData参数错误，oauthData没传值 " + memberNames(request));
        return std::nullopt;
    }
    QNParam data;
    data.fromJson(*oauthData);
    if (data.get("code", -99) == -99) {
        logError(
            "setOauthData 接口 oauthData "
            "参数的值解析错误，请原样回传服务端http登录验证接口返回的字符串，不用拆散重组 " +
            memberNames(data));
    }
    return std::nullopt;
}

std::optional<std::string> QNSDKClientEditorImpl::showExitDialog(QNParam& request) {
    const int code = codeOf(request, ExitDialogCode::SHOW_CUSTOM_EXIT_DIALOG);
    doCallback(request, code,
               msgOf(request, code, "显示游戏的自定义退出对话框", ExitDialogCode::SHOW_CUSTOM_EXIT_DIALOG), {});
    return std::nullopt;
}

std::optional<std::string> QNSDKClientEditorImpl::release(QNParam& request) {
    const int code = codeOf(request, 1);
    doCallback(request, code, msgOf(request, code, "release succ", 1), {});
    return std::nullopt;
}

std::optional<std::string> QNSDKClientEditorImpl::logLoginFinish(QNParam& request) {
    checkKey("logLoginFinish", "uid", &request);
    return std::nullopt;
}

std::optional<std::string> QNSDKClientEditorImpl::logSelectServer(QNParam& request) {
    checkKey("logSelectServer", "serverId", &request);
    return std::nullopt;
}

std::optional<std::string> QNSDKClientEditorImpl::logCreateRole(QNParam& request) {
    for (const std::string_view key : {"roleId", "roleName", "serverId", "serverName"}) {
        checkKey("logCreateRole", key, &request);
    }
    return std::nullopt;
}

std::optional<std::string> QNSDKClientEditorImpl::logRoleLevel(QNParam& request) {
    for (const std::string_view key : {"roleLevel", "serverId"}) {
        checkKey("logRoleLevel", key, &request);
    }
    return std::nullopt;
}

std::optional<std::string> QNSDKClientEditorImpl::logEnterGame(QNParam& request) {
    for (const std::string_view key : {"roleId", "roleName", "roleLevel", "serverId", "serverName"}) {
        checkKey("logEnterGame", key, &request);
    }
    return std::nullopt;
}

const QNSDKClientEditor::Operation* QNSDKClientEditor::find(std::string_view apiName) {
    return operations().find(apiName);
}

std::optional<std::string> QNSDKClientEditor::invoke(std::string_view apiName, const std::string& jsonStr) {
    const Operation* operation = find(apiName);
    if (operation == nullptr) {
        logError(fmt::format("the development SDK has no operation {}: it needs a phone build", apiName));
        return std::nullopt;
    }
    QNParam request(jsonStr);
    return (_impl.**operation)(request);
}

bool QNSDKClientEditor::isSupport(std::string_view apiName) {
    return find(apiName) != nullptr;
}

bool QNSDKClientEditor::setCallbackDefault(std::string_view, std::string_view) {
    return false;
}

void QNSDKClientEditor::setInvoker(QNInvoker& invoker) {
    _impl._invoker = &invoker;
}

}  // namespace gorvanth
