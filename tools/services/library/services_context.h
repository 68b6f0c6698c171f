// What every module of the stand-in services program works with: the web server's routes, the database, the switches
// of the control path and the request log. Each module installs its own routes at start.
#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/engine.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace gorvanth {

class ServicesDatabase;
class RequestWatch;

/// What a test has switched a service to, through the control path.
enum class ServiceMode { Up, Down, Slow, Limited };

class ServiceControl {
public:
    struct State {
        ServiceMode mode = ServiceMode::Up;
        /// How long a slow service holds each request back.
        float delaySeconds = 0;
    };

    void set(std::string service, State state);
    State of(std::string_view service) const;

private:
    mutable std::mutex mutex_;
    Map<std::string, State> states_;
};

/// One line per request, in the data folder's "services.log": when, what, which service and how it ended. Queries
/// and bodies are never written, since they carry signatures and what players typed.
class ServicesLog {
public:
    ServicesLog(std::string file, bool toConsole);
    void write(std::string_view line);

private:
    std::mutex mutex_;
    std::string file_;
    bool toConsole_ = false;
};

struct ServicesContext {
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    httplib::Server& server;
    ServicesDatabase& database;
    ServiceControl& control;
    ServicesLog& log;
    std::string dataFolder;
    /// Where the program listens, once it does: what the room servers that it starts are told to reach.
    int port = 0;
    /// The game program that serves a room; empty for "gorvanth" beside this program.
    std::string gameProgram;
    /// A file whose text is the notice's answer, for tests; empty for the usual answer.
    std::string noticeFile;
    /// What the modules do as the program stops, once it takes no more requests: end what they started.
    List<std::function<void()>> atStop;
    /// Times each connection until its request has come whole; none before the program listens.
    RequestWatch* watch = nullptr;

    /// The request has come whole, headers and body: its handler may take as long as it needs.
    void requestRead(const httplib::Request& request) const;

    /// A route of the service: logged, and held back or refused as the control path says.
    void post(std::string path, std::string service, Handler handler);
    void get(std::string path, std::string service, Handler handler);
    bool limited(std::string_view service) const { return control.of(service).mode == ServiceMode::Limited; }
    /// Whether a request of a test's control path carries the deployment's control key; answers 403 when not.
    static bool controlled(const httplib::Request& request, httplib::Response& response);

    // Sessions, which the login module opens.
    /// The user whose live session the request carries as "Authorization: Bearer TOKEN"; none without one.
    std::optional<std::string> sessionUser(const httplib::Request& request) const;
    /// Whether a login's "ext" is one that the platform made for that user: its token is the MD5 of uid and name.
    static bool genuineLogin(std::string_view ext, std::string_view uid);
};

struct ServiceModule {
    std::string_view name;
    void (*install)(ServicesContext& context);
};

/// Every module, in the order they install.
const List<ServiceModule>& serviceModules();

// The modules.
void installChat(ServicesContext& context);
void installForms(ServicesContext& context);
void installModeration(ServicesContext& context);
void installAnalytics(ServicesContext& context);
void installLogin(ServicesContext& context);
void installArchives(ServicesContext& context);
void installIm(ServicesContext& context);

/// At a login: the user's messaging account, made at the first and given a fresh signature as its password once the
/// last has lived a day.
void ensureImAccount(ServicesContext& context, const std::string& uid, const std::string& channel);
void installLobby(ServicesContext& context);
/// Whether a live room of the lobby holds the lobby number, the third field of a room's name; in any namespace when
/// none is given.
bool lobbyNumberHeld(ServicesDatabase& database, std::string_view number, std::string_view space = {});
void installRoomServers(ServicesContext& context);
void installNotice(ServicesContext& context);

}  // namespace gorvanth
