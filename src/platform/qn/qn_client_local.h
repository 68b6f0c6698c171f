// Our own stand-in for the native SDK, the default client of this build. It answers every operation that the game
// names, some from the stand-in services, and delivers each answer as the native side would: as a JSON text to the
// receiver object that the game registered, through a queue that is emptied once a frame, so that no answer ever
// arrives inside `invoke`. A request whose service fails is answered with -1.
#pragma once

#include "platform/qn/qn_invoker.h"

namespace gorvanth {

class QNSDKClientLocal final : public QNClient {
public:
    /// What an operation does with its request. It answers through `answer`, now or later, and may return a text
    /// at once.
    using Operation = std::optional<std::string> (*)(QNSDKClientLocal& client, QNParam& request);

    std::optional<std::string> invoke(std::string_view apiName, const std::string& jsonStr) override;
    bool isSupport(std::string_view apiName) override;
    bool setCallbackDefault(std::string_view callbackFuncName, std::string_view callbackObjectName) override;

    /// Queues the answer to a request: its "_id_" and "_keep_" go with it.
    void answer(const QNParam& request, int code, std::optional<std::string> msg, Shared<QNParam> data = {});
    /// Hands the queued answers to the receiver. The frame loop calls it.
    static void deliverQueued();

    /// The last login-state registration, which login, switch and logout answer.
    std::optional<QNParam> loginState;

    /// Who logs in: the developer option's user, or else this installation's.
    static inline std::string platformUser;

private:
    static const Operation* find(std::string_view apiName);
};

/// The user this installation logs in as: made once and kept in the preferences.
struct QNLocalUser {
    std::string uid;
    std::string name;

    static QNLocalUser current();
    /// The token that vouches for a login of this uid and name: signed with the platform's key from the deployment
    /// settings, so that nobody who only knows a player's id and name can log in as them.
    static std::string tokenOf(std::string_view uid, std::string_view name);
    /// The login's "ext": who logged in, with the token that the login back end checks.
    Shared<QNParam> loginData() const;
};

// The operations, by topic.
std::optional<std::string> answerArchiveSave(QNSDKClientLocal& client, QNParam& request);
std::optional<std::string> answerArchiveRead(QNSDKClientLocal& client, QNParam& request);
std::optional<std::string> answerArchiveQueryAll(QNSDKClientLocal& client, QNParam& request);
std::optional<std::string> answerGameDataSave(QNSDKClientLocal& client, QNParam& request);
std::optional<std::string> answerGameDataGet(QNSDKClientLocal& client, QNParam& request);
std::optional<std::string> answerGameDataDelete(QNSDKClientLocal& client, QNParam& request);
std::optional<std::string> answerCustomEvent(QNSDKClientLocal& client, QNParam& request);

}  // namespace gorvanth
