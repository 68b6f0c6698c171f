/*
 * Trades the stored session for a proof: it posts the session as a bearer token, waits for the
 * exchange to finish and hands the answer's "proof" string to the callback.
 */
#include "platform/login_proof.h"

#include <nlohmann/json.hpp>

#include "engine/web/http.h"
#include "platform/qelv_config.h"
#include "platform/services_link.h"

namespace gorvanth {

Routine LoginProof::Ask(OnProof then) {
    if (QelvConfig::servicesSession.empty()) {
        co_return;
    }
    const Shared<HttpExchange> exchange =
        Http::send({.method = "POST",
                    .url = ServicesLink::endpoint("login.url", "/login/proof"),
                    .headers = {{"Authorization", "Bearer " + QelvConfig::servicesSession}}});
    co_await Http::finished(exchange);
    const HttpResponse& response = exchange->response;
    // With exceptions turned off, a body that is not JSON gives a discarded value, which fails
    // is_object() below and ends in the warning instead of a throw.
    const nlohmann::json answer = nlohmann::json::parse(response.body, nullptr, false);
    if (!response.succeeded() || !answer.is_object() || !answer.contains("proof") || !answer["proof"].is_string()) {
        logWarning(fmt::format("The services gave no proof of the login to show the game: {}", response.status));
        co_return;
    }
    if (then) {
        then(answer["proof"].get<std::string>());
    }
}

}  // namespace gorvanth
