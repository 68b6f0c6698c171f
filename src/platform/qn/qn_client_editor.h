// The SDK client for a development desktop: a fake of the native SDK's core operations, with fixed platform and
// device records, a made-up login user and answers given at once. A request steers its answer with "code" and
// "msg" of its own. Chosen with --platform dev.
#pragma once

#include "platform/qn/qn_invoker.h"

namespace gorvanth {

class QNSDKClientEditorImpl {
public:
    QNSDKClientEditorImpl();

    std::optional<std::string> getPlatformInfo(QNParam& request);
    std::optional<std::string> getDeviceInfo(QNParam& request);
    std::optional<std::string> setCallbackInitState(QNParam& request);
    std::optional<std::string> setCallbackLoginState(QNParam& request);
    std::optional<std::string> checkUpdate(QNParam& request);
    std::optional<std::string> login(QNParam& request);
    std::optional<std::string> switchUser(QNParam& request);
    std::optional<std::string> logout(QNParam& request);
    std::optional<std::string> setOauthData(QNParam& request);
    std::optional<std::string> showExitDialog(QNParam& request);
    std::optional<std::string> release(QNParam& request);
    std::optional<std::string> logLoginFinish(QNParam& request);
    std::optional<std::string> logSelectServer(QNParam& request);
    std::optional<std::string> logCreateRole(QNParam& request);
    std::optional<std::string> logRoleLevel(QNParam& request);
    std::optional<std::string> logEnterGame(QNParam& request);

    static std::string getTag(int code);

    QNInvoker* _invoker = nullptr;

private:
    void doCallback(const QNParam& request, int code, std::optional<std::string> msg, Shared<QNParam> data);
    Shared<QNParam> getLoginUserData(std::string uid, std::string name) const;
    static void checkKey(std::string_view api, std::string_view key, const QNParam* request);

    QNParam _platformInfo;
    QNParam _deviceInfo;
    std::optional<QNParam> _paramLoginState;
};

class QNSDKClientEditor final : public QNClient {
public:
    using Operation = std::optional<std::string> (QNSDKClientEditorImpl::*)(QNParam&);

    std::optional<std::string> invoke(std::string_view apiName, const std::string& jsonStr) override;
    bool isSupport(std::string_view apiName) override;
    /// Answers go straight to the invoker, so there is no receiver to register.
    bool setCallbackDefault(std::string_view callbackFuncName, std::string_view callbackObjectName) override;
    void setInvoker(QNInvoker& invoker);

private:
    static const Operation* find(std::string_view apiName);

    QNSDKClientEditorImpl _impl;
};

}  // namespace gorvanth
