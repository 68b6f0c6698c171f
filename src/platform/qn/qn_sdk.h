// The entry points of the SDK layer. `QNSDKApi` sends requests through the one invoker of its client type;
// `QNSDK.invoke` also makes, on its first use, the object that receives the native side's answer texts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "platform/qn/qn_invoker.h"

namespace gorvanth {

/// Which client stands for the native SDK: ours, which answers through the services, or the development fake.
enum class QNPlatform { Local, Dev };

/// The client the game uses. It hands every operation to the client that the start options chose.
class QNSDKClient final : public QNClient {
public:
    /// Read when the client is made, on the first request.
    static inline QNPlatform platform = QNPlatform::Local;

    QNSDKClient();
    ~QNSDKClient() override;

    /// The platform's SDK has its native side in the phone edition alone. The desktop edition runs without it, as a
    /// build whose native class is missing does: no operation is offered, nothing is sent and no answer comes, so
    /// the play events of the analytics go nowhere. Before the game controller is there (the phone's start scene)
    /// and without one (the layer on its own), the native side is there.
    static bool hasNativeSide();

    std::optional<std::string> invoke(std::string_view apiName, const std::string& jsonStr) override;
    bool isSupport(std::string_view apiName) override;
    bool setCallbackDefault(std::string_view callbackFuncName, std::string_view callbackObjectName) override;
    void setInvoker(QNInvoker& invoker);

    QNClient& chosen() { return *chosen_; }

private:
    std::unique_ptr<QNClient> chosen_;
};

/// One invoker and one client per client type, made on first use and kept for the run.
template <class Client>
class QNSDKApiOf {
public:
    static QNInvoker& invoker() { return made().invoker; }
    static Client& client() { return made().client; }

    static bool isSupport(std::string_view apiName) { return invoker().isSupport(apiName); }
    /// The parameters get the callback's id; a record goes with its declared fields.
    static std::optional<std::string> invoke(std::string_view apiName, QNParam& param, QNBack callback = {}) {
        return invoker().invoke(apiName, &param, std::move(callback));
    }
    static std::optional<std::string> invoke(std::string_view apiName, QNParam&& param, QNBack callback = {}) {
        return invoker().invoke(apiName, &param, std::move(callback));
    }
    static std::optional<std::string> invoke(std::string_view apiName, QNBack callback = {}) {
        return invoker().invoke(apiName, nullptr, std::move(callback));
    }
    static bool setCallbackDefault(std::string_view callbackFunc, std::string_view callbackObjectName) {
        return invoker().setCallbackDefault(callbackFunc, callbackObjectName);
    }
    static void onCallbackDefault(std::optional<std::string_view> jsonStr) { invoker().onCallbackDefault(jsonStr); }

private:
    struct Made {
        Client client;
        QNInvoker invoker{client};
    };

    static Made& made() {
        static Made layer;
        return layer;
    }
};

using QNSDKApi = QNSDKApiOf<QNSDKClient>;

class QNSDK : public QNSDKApi {
public:
    /// The receiver of answer texts: the object "QNBackObj:QNSDK.QNSDKClient", method "OnCallbackQN".
    class QNCallbackHolder final : public Component {
    public:
        static constexpr std::string_view kObjectName = "QNBackObj:QNSDK.QNSDKClient";
        static constexpr std::string_view kMethodName = "OnCallbackQN";

        static inline Ref<QNCallbackHolder> Instance;

        static void Init();
        /// A text that is no JSON is logged and dropped.
        void OnCallbackQN(std::string text);
    };

    static inline bool hasInit = false;

    /// Makes the receiver first, once a run.
    static std::optional<std::string> invoke(std::string_view apiName, QNParam& param, QNBack callback = {}) {
        return send(apiName, &param, std::move(callback));
    }
    static std::optional<std::string> invoke(std::string_view apiName, QNParam&& param, QNBack callback = {}) {
        return send(apiName, &param, std::move(callback));
    }
    static std::optional<std::string> invoke(std::string_view apiName, QNBack callback = {}) {
        return send(apiName, nullptr, std::move(callback));
    }

private:
    static std::optional<std::string> send(std::string_view apiName, QNParam* param, QNBack callback);
};

}  // namespace gorvanth
