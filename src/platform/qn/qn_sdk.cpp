/*
 * Carries the game's SDK requests to one of two clients and brings the answers back. QNSDK::send
 * makes the receiver object before the first request, so that an answer has somewhere to arrive,
 * and then hands the request to the invoker. The invoker works on QNSDKClient, which forwards to
 * the client picked at its construction, as long as hasNativeSide() holds. Answer texts come in
 * through OnCallbackQN and go back to the same invoker.
 */
#include "platform/qn/qn_sdk.h"

#include <nlohmann/json.hpp>

#include "core/game_controller.h"
#include "engine/scene/frame.h"
#include "platform/qn/qn_client_editor.h"
#include "platform/qn/qn_client_local.h"

namespace gorvanth {
namespace {

std::unique_ptr<QNClient> chooseClient() {
    if (QNSDKClient::platform == QNPlatform::Dev) {
        return std::make_unique<QNSDKClientEditor>();
    }
    return std::make_unique<QNSDKClientLocal>();
}

// The receiver goes with the scene as the engine resets, and the next request makes a new one.
const PhaseHook kForgetReceiver(Phase::Reset, [] { QNSDK::hasInit = false; });

}  // namespace

QNSDKClient::QNSDKClient() : chosen_(chooseClient()) {}

bool QNSDKClient::hasNativeSide() {
    return !gc || gc->phoneVersion;
}

QNSDKClient::~QNSDKClient() = default;

std::optional<std::string> QNSDKClient::invoke(std::string_view apiName, const std::string& jsonStr) {
    // The native side is asked about on every call, not once at construction: the answer is true
    // while gc is null and can turn false once a desktop game controller exists.
    return hasNativeSide() ? chosen_->invoke(apiName, jsonStr) : std::nullopt;
}

bool QNSDKClient::isSupport(std::string_view apiName) {
    return hasNativeSide() && chosen_->isSupport(apiName);
}

bool QNSDKClient::setCallbackDefault(std::string_view callbackFuncName, std::string_view callbackObjectName) {
    return hasNativeSide() && chosen_->setCallbackDefault(callbackFuncName, callbackObjectName);
}

void QNSDKClient::setInvoker(QNInvoker& invoker) {
    // Only the editor client takes an invoker, so for the local client the cast gives null and the
    // call does nothing.
    if (auto* editor = dynamic_cast<QNSDKClientEditor*>(chosen_.get())) {
        editor->setInvoker(invoker);
    }
}

void QNSDK::QNCallbackHolder::Init() {
    if (Instance) {
        return;
    }
    const Ref<Node> holder = Node::create(std::string(kObjectName));
    holder->keepAcrossScenes();
    const Ref<QNCallbackHolder> made = holder->add<QNCallbackHolder>();
    QNSDKApi::setCallbackDefault(kMethodName, kObjectName);
    Instance = made;
}

void QNSDK::QNCallbackHolder::OnCallbackQN(std::string text) {
    try {
        // Only JSON errors are caught here; an exception of another kind passes on to the caller.
        QNSDKApi::onCallbackDefault(text);
    } catch (const nlohmann::json::exception& error) {
        logError("qnsdk-gorvanth: an answer that is no JSON was dropped: " + std::string(error.what()));
    }
}

std::optional<std::string> QNSDK::send(std::string_view apiName, QNParam* param, QNBack callback) {
    if (!hasInit) {
        QNCallbackHolder::Init();
        // Set after Init() returns, so an exception from Init() leaves it false and the next
        // request tries again.
        hasInit = true;
    }
    return QNSDKApi::invoker().invoke(apiName, param, std::move(callback));
}

}  // namespace gorvanth
