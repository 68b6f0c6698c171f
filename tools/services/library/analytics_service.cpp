// The stand-in analytics sink: each event the game reports becomes one line of "analytics.log" in the data folder,
// its fields in the order sent.
#include <fstream>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "engine/web/digest.h"
#include "platform/deployment_settings.h"
#include "services/library/services_context.h"

namespace gorvanth {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kService = "analytics";

// Shared by the request threads through the route's closure. The mutex guards the log file, not
// the path, which installAnalytics sets before the route exists and nothing changes later.
struct Sink {
    std::mutex mutex;
    std::string file;
};

void receive(Sink& sink, ServicesContext& context, const httplib::Request& request, httplib::Response& response) {
    if (!sameSignature(request.get_header_value("X-Api-Key"), DeploymentSettings::get("analytics.appKey"))) {
        response.status = 403;
        response.set_content(R"({"code":-1,"msg":"bad key"})", "application/json");
        return;
    }
    // With exceptions off, a body that is not JSON parses to a discarded value, which fails
    // is_object() below. Only an object whose eventName is a string gets as far as asking
    // limited().
    const Json event = Json::parse(request.body, nullptr, false);
    if (!event.is_object() || !event.value("eventName", Json()).is_string() || context.limited(kService)) {
        response.status = event.is_object() ? 429 : 400;
        response.set_content(R"({"code":-1,"msg":"refused"})", "application/json");
        return;
    }
    {
        // dump() without an indent escapes line breaks inside strings, so an event fills one line;
        // the lock keeps two events from mixing within it.
        const std::lock_guard lock(sink.mutex);
        std::ofstream(sink.file, std::ios::app) << event.dump() << "\n" << std::flush;
    }
    response.set_content(R"({"code":1,"msg":"ok"})", "application/json");
}

}  // namespace

void installAnalytics(ServicesContext& context) {
    const auto sink = std::make_shared<Sink>();
    sink->file = context.dataFolder + "/analytics.log";
    context.post("/analytics/event", kService,
                 [sink, &context](const httplib::Request& request, httplib::Response& response) {
                     receive(*sink, context, request, response);
                 });
}

}  // namespace gorvanth
