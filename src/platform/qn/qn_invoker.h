// The SDK's invoke-by-name layer: every request is an operation's name and a parameter map, sent through a client;
// answers come back later, any number of times, as JSON texts that carry the request's callback id.
#pragma once

#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "platform/qn/qn_entity.h"

namespace gorvanth {

class QNInvoker;

/// What reaches the native SDK. A client may also have `setInvoker(QNInvoker&)`, which the invoker calls at start.
class QNClient {
public:
    virtual ~QNClient() = default;
    /// The native side's answer at once, if it has one.
    virtual std::optional<std::string> invoke(std::string_view apiName, const std::string& jsonStr) = 0;
    virtual bool isSupport(std::string_view apiName) = 0;
    virtual bool setCallbackDefault(std::string_view callbackFuncName, std::string_view callbackObjectName) = 0;
};

class QNInvoker {
public:
    struct InvokeItem {
        std::string ApiName;
        QNBack Callback;
    };

    /// Optional observers of every request and every answer; nothing installs them.
    static inline std::function<void(std::string_view apiName, const QNParam& param)> ObserveOnInvoke;
    static inline std::function<void(std::optional<std::string> apiName, int code, std::optional<std::string> msg,
                                     std::optional<std::string> data)>
        ObserveOnCallback;

    template <class Client>
    explicit QNInvoker(Client& client) : _client(&client) {
        if constexpr (requires { client.setInvoker(*this); }) {
            client.setInvoker(*this);
        }
    }
    QNInvoker(const QNInvoker&) = delete;
    QNInvoker& operator=(const QNInvoker&) = delete;

    bool isSupport(std::string_view apiName) const;
    /// Puts the callback's id into `param`, which may be absent, and sends it with its declared fields.
    std::optional<std::string> invoke(std::string_view apiName, QNParam* param, QNBack callback);
    bool setCallbackDefault(std::string_view funcName, std::string_view objectName) const;
    /// One answer text from the native side.
    void onCallbackDefault(std::optional<std::string_view> jsonStr);

    /// The callbacks waiting for answers, by id.
    const Map<std::string, InvokeItem>& backs() const { return _backs; }

private:
    std::string newCallbackId();
    void forgetCallbacksOf(std::string_view apiName);

    QNClient* _client = nullptr;
    Map<std::string, InvokeItem> _backs;
    std::mt19937 _random = seededRandom();

    static std::mt19937 seededRandom();
};

}  // namespace gorvanth
