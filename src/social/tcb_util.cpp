/*
 * Asks the back end for a user's signature in one coroutine and hands the outcome to the caller's
 * callback: an empty first argument with the signature on success, an error text without one
 * otherwise.
 */
#include "social/tcb_util.h"

#include "engine/web/http.h"
#include "platform/qelv_config.h"
#include "platform/services_link.h"

namespace gorvanth {

std::string TCBConfig::BaseAddress() {
    return ServicesLink::endpoint("tcb.url", "");
}

std::string TCBConfig::GetUserSignURL(std::string_view userID) {
    return BaseAddress() + "/ImAuth?UserId=" + std::string(userID);
}

Routine TCBUtil::SendRequestGetUserSign(std::string userID, OnGetUserSign callback) {
    Shared<HttpExchange> exchange;
    try {
        HttpRequest request{.method = "GET", .url = TCBConfig::GetUserSignURL(userID)};
        if (!QelvConfig::servicesSession.empty()) {
            request.headers.add({"Authorization", "Bearer " + QelvConfig::servicesSession});
        }
        exchange = Http::send(std::move(request));
    } catch (const std::exception& error) {
        logError(std::string("请求签名错误：") + error.what());
        if (callback) {
            callback("网络异常", "", "");
        }
        co_return;
    }
    co_await Http::finished(exchange);
    const HttpResponse& response = exchange->response;
    if (response.succeeded()) {
        std::string sign = response.body;
        // The signature is passed on bare: a body of "abc" in quotes becomes abc.
        std::erase(sign, '"');
        if (callback) {
            callback("", userID, sign);
        }
        co_return;
    }
    // The error must not be empty, since empty means success; with no error text, a status of 404
    // gives "HTTP 404".
    const std::string error = !response.error.empty() ? response.error : "HTTP " + std::to_string(response.status);
    if (callback) {
        callback(error, userID, "");
    }
}

}  // namespace gorvanth
