#include "services/library/services_context.h"

#include <chrono>
#include <fstream>
#include <thread>

#include <fmt/chrono.h>
#include <httplib.h>

#include "services/library/request_watch.h"

namespace gorvanth {
namespace {

/// What a response's status is until something sets it.
constexpr int kNoStatusYet = -1;

std::string now() {
    const auto time = std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", time);
}

/// The route's handler runs unless the service is down; a slow one first holds the request back.
ServicesContext::Handler gated(ServicesContext& context, std::string method, std::string route, std::string service,
                               ServicesContext::Handler handler) {
    return [&context, method, route, service, handler](const httplib::Request& request, httplib::Response& response) {
        context.requestRead(request);
        const ServiceControl::State state = context.control.of(service);
        if (state.mode == ServiceMode::Slow) {
            std::this_thread::sleep_for(std::chrono::duration<float>(state.delaySeconds));
        }
        if (state.mode == ServiceMode::Down) {
            response.status = 503;
            response.set_content(R"({"error":"service down"})", "application/json");
        } else {
            try {
                handler(request, response);
                // A handler that sets no status answers 200; it is set here so that the line below logs what is sent.
                if (response.status == kNoStatusYet) {
                    response.status = 200;
                }
            } catch (const std::exception& error) {
                response.status = 500;
                response.set_content(R"({"error":"internal error"})", "application/json");
                context.log.write("error in " + service + ": " + error.what());
            }
        }
        // The route, not the path: a path may carry a download's one-time token.
        context.log.write(fmt::format("{} {} service={} status={}", method, route, service, response.status));
    };
}

}  // namespace

void ServiceControl::set(std::string service, State state) {
    const std::lock_guard lock(mutex_);
    states_.set(std::move(service), state);
}

ServiceControl::State ServiceControl::of(std::string_view service) const {
    const std::lock_guard lock(mutex_);
    return states_.getOr(service);
}

ServicesLog::ServicesLog(std::string file, bool toConsole) : file_(std::move(file)), toConsole_(toConsole) {}

void ServicesLog::write(std::string_view line) {
    const std::lock_guard lock(mutex_);
    const std::string stamped = now() + " " + std::string(line) + "\n";
    std::ofstream(file_, std::ios::app) << stamped << std::flush;
    if (toConsole_) {
        fmt::print("{}", stamped);
        std::fflush(stdout);
    }
}

void ServicesContext::requestRead(const httplib::Request& request) const {
    if (watch != nullptr) {
        watch->requestRead(request.remote_addr, request.remote_port);
    }
}

void ServicesContext::post(std::string path, std::string service, Handler handler) {
    server.Post(path, gated(*this, "POST", path, std::move(service), std::move(handler)));
}

void ServicesContext::get(std::string path, std::string service, Handler handler) {
    server.Get(path, gated(*this, "GET", path, std::move(service), std::move(handler)));
}

}  // namespace gorvanth
