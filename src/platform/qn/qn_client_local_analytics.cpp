// The analytics operation of the stand-in SDK: each event goes to the services' analytics sink, and the caller hears
// how that went once the sink has answered.
#include "engine/web/http.h"
#include "platform/deployment_settings.h"
#include "platform/qn/qn_client_local.h"
#include "platform/services_link.h"

namespace gorvanth {

std::optional<std::string> answerCustomEvent(QNSDKClientLocal& client, QNParam& request) {
    // What the sink keeps is the event itself, without the layer's own keys.
    QNParam event = request;
    event.put(QNParam::KEY_ID, std::nullopt);
    event.put(QNParam::KEY_KEEP, std::nullopt);
    const HttpRequest post{
        .method = "POST",
        .url = ServicesLink::endpoint("analytics.url", "/analytics/event"),
        .headers = {{"Content-Type", "application/json"}, {"X-Api-Key", DeploymentSettings::get("analytics.appKey")}},
        .body = event.toJson(),
    };
    Http::send(post, [&client, request](const HttpResponse& response) {
        if (response.succeeded()) {
            client.answer(request, QNCode::kSuccess, "succ");
        } else {
            client.answer(request, QNCode::kFailure,
                          response.error.empty() ? "status " + std::to_string(response.status) : response.error);
        }
    });
    return std::nullopt;
}

}  // namespace gorvanth
