/*
 * Sends named requests with a JSON parameter text to a client and hands later answers to the
 * matching callback. The link is an id: invoke stores the callback in _backs under a fresh id and
 * writes that id into the parameters, and onCallbackDefault reads it from the answer. An entry
 * leaves _backs when an answer does not ask to keep it, or when a newer lasting registration for
 * the same operation replaces it.
 */
#include "platform/qn/qn_invoker.h"

#include <chrono>
#include <ctime>

namespace gorvanth {
namespace {

/// 100-nanosecond steps from 0001-01-01 00:00 to 1970-01-01 00:00.
constexpr std::int64_t kTicksAtUnixEpoch = 621355968000000000;

/// The local time, as 100-nanosecond steps since 0001-01-01 00:00.
std::int64_t localTicks() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto sinceEpoch = std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count();
    // tm_gmtoff is in seconds, so it is scaled to steps: at UTC+8, 28800 adds 288000000000.
    return kTicksAtUnixEpoch + sinceEpoch / 100 + static_cast<std::int64_t>(local.tm_gmtoff) * 10000000;
}

}  // namespace

bool QNInvoker::isSupport(std::string_view apiName) const {
    return !apiName.empty() && _client != nullptr && _client->isSupport(apiName);
}

std::optional<std::string> QNInvoker::invoke(std::string_view apiName, QNParam* param, QNBack callback) {
    QNParam none;
    QNParam& sent = param != nullptr ? *param : none;
    if (ObserveOnInvoke) {
        ObserveOnInvoke(apiName, sent);
    }
    if (apiName.empty()) {
        return std::nullopt;
    }
    if (callback) {
        // A lasting registration replaces the earlier ones of its operation; otherwise the old
        // callbacks would stay in _backs beside it.
        if (toLower(apiName).starts_with("setcallback") || sent.get(QNParam::KEY_KEEP, false)) {
            forgetCallbacksOf(apiName);
        }
        const std::string id = newCallbackId();
        // Stored before the client is called, so an answer that arrives during that call already
        // finds its callback.
        _backs.set(id, {.ApiName = std::string(apiName), .Callback = std::move(callback)});
        sent.put(QNParam::KEY_ID, id);
    }
    if (_client == nullptr) {
        return std::nullopt;
    }
    return _client->invoke(apiName, sent.toJson());
}

bool QNInvoker::setCallbackDefault(std::string_view funcName, std::string_view objectName) const {
    return !funcName.empty() && !objectName.empty() && _client != nullptr &&
           _client->setCallbackDefault(funcName, objectName);
}

void QNInvoker::onCallbackDefault(std::optional<std::string_view> jsonStr) {
    if (!jsonStr || jsonStr->empty()) {
        return;
    }
    QNResult result;
    result.QNParam::fromJson(jsonStr);
    const std::optional<std::string> id = result.get(QNParam::KEY_ID);
    if (!id) {
        return;
    }
    // The callback is copied out because item points into _backs and its entry may be removed
    // before the callback runs.
    const InvokeItem* item = _backs.find(*id);
    const QNBack callback = item != nullptr ? item->Callback : QNBack();
    if (toLower(result.get(QNParam::KEY_KEEP).value_or("")) != "true") {
        _backs.remove(*id);
    }
    if (!callback) {
        return;
    }
    const std::optional<std::string> data =
        result.data ? std::optional<std::string>(result.data->toJson()) : std::nullopt;
    if (ObserveOnCallback) {
        ObserveOnCallback(result.get(QNParam::KEY_API), result.code, result.msg, data);
    }
    callback(result.code, result.msg, data);
}

std::mt19937 QNInvoker::seededRandom() {
    return std::mt19937(static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

std::string QNInvoker::newCallbackId() {
    // Adding 1000000 to a draw below a million keeps the suffix at seven digits: 42 becomes
    // 1000042.
    std::uniform_int_distribution<int> below(0, 999999);
    return std::to_string(localTicks()) + "_" + std::to_string(1000000 + below(_random));
}

void QNInvoker::forgetCallbacksOf(std::string_view apiName) {
    // The ids are collected first so that _backs is not changed while it is being walked.
    List<std::string> ids;
    for (const auto [id, item] : _backs) {
        if (QNStore<int>::sameKey(item.ApiName, apiName)) {
            ids.add(id);
        }
    }
    for (const std::string id : ids) {
        _backs.remove(id);
    }
}

}  // namespace gorvanth
