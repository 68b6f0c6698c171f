#include "services/library/services_program.h"

#include <atomic>
#include <charconv>
#include <chrono>
#include <thread>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "engine/io/files.h"
#include "platform/deployment_settings.h"
#include "services/library/request_watch.h"
#include "services/library/services_context.h"
#include "services/library/services_database.h"

namespace gorvanth {
namespace {

/// Workers that answer requests. A request in the hands of a slow client holds one only until its time is up.
constexpr int kWorkers = 96;
constexpr float kLongestDelay = 120;
/// How long a stop waits for the requests being answered.
constexpr std::chrono::seconds kLongestStop(2);
/// The largest body that any route takes, the archives' whole saved run: a longer one is refused by its stated length
/// before a byte of it is read, and one sent in pieces as soon as it grows past this.
constexpr std::size_t kLargestBody = 32 * 1024 * 1024;
/// How long a client may keep the services waiting for the next bytes of its request, and for taking the answer.
constexpr std::chrono::seconds kReadTimeout{1};
constexpr std::chrono::seconds kWriteTimeout{5};
/// How long a client has to send its whole request, headers and body, from the moment it connects.
constexpr std::chrono::milliseconds kRequestLimit{5000};
/// The header that carries the key of the control path.
constexpr const char* kControlKeyHeader = "X-Control-Key";

const Map<std::string, ServiceMode> kModes = {
    {"up", ServiceMode::Up},
    {"down", ServiceMode::Down},
    {"slow", ServiceMode::Slow},
    {"limited", ServiceMode::Limited},
};

bool knownService(std::string_view name) {
    for (const ServiceModule& module : serviceModules()) {
        if (module.name == name) {
            return true;
        }
    }
    return false;
}

/// "POST /control" with "service", "mode" (up, down, slow or limited) and, for slow, "delay" in seconds. Only this
/// program has it: it lets a test switch a service as a real one might fail. It takes only requests that carry the
/// control key of the deployment settings, which only the settings file's owner can read.
void installControl(ServicesContext& context) {
    context.server.Post("/control", [&context](const httplib::Request& request, httplib::Response& response) {
        context.requestRead(request);
        if (!ServicesContext::controlled(request, response)) {
            context.log.write("POST /control refused: no control key");
            return;
        }
        const std::string service = request.get_param_value("service");
        const ServiceMode* mode = kModes.find(request.get_param_value("mode"));
        if (!knownService(service) || mode == nullptr) {
            response.status = 400;
            response.set_content(R"({"error":"unknown service or mode"})", "application/json");
            return;
        }
        const float delay = std::clamp(parseFloat(request.get_param_value("delay")).value_or(0), 0.0F, kLongestDelay);
        context.control.set(service, {.mode = *mode, .delaySeconds = delay});
        context.log.write(fmt::format("POST /control service={} mode={}", service, request.get_param_value("mode")));
        response.set_content(nlohmann::json{{"service", service}, {"mode", request.get_param_value("mode")}}.dump(),
                             "application/json");
    });
}

}  // namespace

bool ServicesContext::controlled(const httplib::Request& request, httplib::Response& response) {
    const std::string key = DeploymentSettings::get("services.controlKey");
    if (!key.empty() && request.get_header_value(kControlKeyHeader) == key) {
        return true;
    }
    response.status = 403;
    response.set_content(R"({"error":"the control path takes only the deployment's control key"})", "application/json");
    return false;
}

struct ServicesProgram::Running {
    std::unique_ptr<RequestWatch> watch;
    ServicesDatabase database;
    ServiceControl control;
    ServicesLog log;
    httplib::Server server;
    ServicesContext context;
    std::thread thread;
    std::atomic<bool> ended = false;
    int port = 0;

    explicit Running(const Options& options)
        : database(options.dataFolder + "/services.sqlite3"),
          log(options.dataFolder + "/services.log", options.logToConsole),
          context{.server = server,
                  .database = database,
                  .control = control,
                  .log = log,
                  .dataFolder = options.dataFolder,
                  .gameProgram = options.gameProgram,
                  .noticeFile = options.noticeFile} {}
};

ServicesProgram::ServicesProgram(Options options) : options_(std::move(options)) {}

ServicesProgram::~ServicesProgram() {
    stop();
}

int ServicesProgram::start() {
    makeFolder(options_.dataFolder);
    DeploymentSettings::prepare();
    running_ = std::make_unique<Running>(options_);
    try {
        return serve();
    } catch (...) {
        // A database that cannot be written, as on a full disk, leaves nothing running for a stop to wait on.
        running_.reset();
        throw;
    }
}

int ServicesProgram::serve() {
    Running& running = *running_;
    running.database.execute("CREATE TABLE IF NOT EXISTS starts (at TEXT NOT NULL)");
    running.database.execute("INSERT INTO starts (at) VALUES (datetime('now'))");
    running.server.new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    // One request a connection: a connection kept open would hold a worker, and the program's stop, for seconds.
    running.server.set_keep_alive_max_count(1);
    running.server.set_read_timeout(kReadTimeout);
    running.server.set_write_timeout(kWriteTimeout);
    running.server.set_payload_max_length(kLargestBody);
    // Before any of a body is read: a body longer than any route takes, and one of a length that nobody says, are
    // refused as they are announced, and the connection closes on the rest.
    running.server.set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
        if (request.has_header("Transfer-Encoding")) {
            response.status = 411;
            response.set_content(R"({"error":"a body must say its length"})", "application/json");
            return httplib::Server::HandlerResponse::Handled;
        }
        const std::string length = request.get_header_value("Content-Length");
        std::uint64_t said = 0;
        const auto [end, failed] = std::from_chars(length.data(), length.data() + length.size(), said);
        if (!length.empty() && (failed != std::errc() || said > kLargestBody)) {
            response.status = 413;
            response.set_content(R"({"error":"the body is too long"})", "application/json");
            return httplib::Server::HandlerResponse::Handled;
        }
        return httplib::Server::HandlerResponse::Unhandled;
    });
    installControl(running.context);
    for (const ServiceModule& module : serviceModules()) {
        module.install(running.context);
    }
    running.port = options_.port == 0 ? running.server.bind_to_any_port("127.0.0.1")
                                      : (running.server.bind_to_port("127.0.0.1", options_.port) ? options_.port : -1);
    if (running.port <= 0) {
        fail(fmt::format("the services cannot listen on 127.0.0.1:{}", options_.port));
    }
    running.context.port = running.port;
    running.watch = std::make_unique<RequestWatch>(running.port, kRequestLimit);
    running.context.watch = running.watch.get();
    // Nothing after the thread may fail, or the start's clean-up would meet a thread still running.
    running.log.write(fmt::format("listening on 127.0.0.1:{}", running.port));
    running.thread = std::thread([&running] {
        running.server.listen_after_bind();
        running.ended = true;
    });
    return running.port;
}

void ServicesProgram::stop() {
    if (!running_) {
        return;
    }
    // A stop that comes before the server listens would be lost.
    const auto deadline = std::chrono::steady_clock::now() + kLongestStop;
    while (!running_->server.is_running() && !running_->ended && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    running_->server.stop();
    // The watch stops looking; a request still being answered may still tell it that it was read.
    running_->watch->stop();
    // The server ends once its requests are answered, and a slow service may hold one for minutes: past the
    // deadline the program stops without it, leaving it what it uses.
    while (!running_->ended && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The room servers that the program started end with it, whether or not its requests have been answered.
    for (const std::function<void()>& ending : running_->context.atStop) {
        ending();
    }
    if (!running_->thread.joinable()) {
        running_.reset();
        return;
    }
    if (!running_->ended) {
        running_->thread.detach();
        static_cast<void>(running_.release());
        return;
    }
    running_->thread.join();
    running_.reset();
}

int ServicesProgram::port() const {
    return running_ ? running_->port : 0;
}

}  // namespace gorvanth
