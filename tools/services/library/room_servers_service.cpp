// The stand-in cloud function that starts a room server for a player: a signed GET whose values become the arguments
// of a headless game that serves the room, started without a shell. At most eight run at once. The room's password
// reaches the server in its environment, where no other user can read it. The servers end with the program that
// started them: its stop ends each one still running, and one whose program is gone ends by itself.
#include <cerrno>
#include <charconv>
#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/command_line.h"
#include "engine/io/files.h"
#include "engine/web/digest.h"
#include "platform/deployment_settings.h"
#include "services/library/services_context.h"

extern char** environ;

namespace gorvanth {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kService = "roomServers";
constexpr int kMostServers = 8;
constexpr long long kLongestClockSkewMs = 300'000;
constexpr std::size_t kLongestValue = 128;
constexpr int kLargestRoom = 8;
/// How long a room server is given to end by itself once it is told to, before it is made to.
constexpr auto kEndingTime = std::chrono::seconds(3);

struct Servers {
    std::mutex mutex;
    List<pid_t> running;
    /// The lobby number that each running server was ordered for, beside its pid.
    List<std::uint64_t> lobbies;
    int started = 0;
};

std::optional<std::uint64_t> parseId(std::string_view text) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

long long nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::string gameProgram(const ServicesContext& context) {
    if (!context.gameProgram.empty()) {
        return context.gameProgram;
    }
    char path[4096] = {};
    const ssize_t length = readlink("/proc/self/exe", path, sizeof(path) - 1);
    const std::string self(path, length > 0 ? static_cast<std::size_t>(length) : 0);
    return self.substr(0, self.rfind('/') + 1) + "gorvanth";
}

void answer(httplib::Response& response, int status, bool started, std::string uuid, std::string name,
            std::string message) {
    response.status = status;
    response.set_content(Json{{"suc", started}, {"uuid", uuid}, {"gameServerName", name}, {"msg", message}}.dump(),
                         "application/json");
}

/// Gives how many servers still run: each one's watcher forgets it as it ends.
int stillRunning(const Servers& servers) {
    return servers.running.size();
}

/// Waits for the server to end, so that it leaves no zombie behind, and then forgets it.
void watch(const std::shared_ptr<Servers>& servers, pid_t pid) {
    std::thread([servers, pid] {
        while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
        const std::lock_guard lock(servers->mutex);
        // The earliest entry of that pid is this server's, should a later one have been given its number again.
        const int index = servers->running.indexOf(pid);
        if (index >= 0) {
            servers->running.removeAt(index);
            servers->lobbies.removeAt(index);
        }
    }).detach();
}

/// The signing text: the head of the shared constant, the time limit, its tail and the time stamp.
bool signedRightly(const httplib::Request& request) {
    const std::string text = DeploymentSettings::get("rooms.createSignHead") + request.get_param_value("TimeLimit") +
                             DeploymentSettings::get("rooms.createSignTail") + request.get_param_value("ts");
    const std::optional<std::uint64_t> stamp = parseId(request.get_param_value("ts"));
    return sameSignature(request.get_param_value("sign"), md5Hex(text)) && stamp &&
           std::llabs(static_cast<long long>(*stamp) - nowMs()) <= kLongestClockSkewMs;
}

struct Request {
    std::string roomName;
    std::string hostPlayer;
    std::string password;
    std::string allowPvp;
    int playerCount = 0;
    std::string mapName;
    std::uint64_t lobbyCode = 0;
    std::uint64_t userId = 0;
    /// The orderer's secret, which the room's server alone is handed, by its environment.
    std::string ownerProof;
    /// The whole user id of the orderer's login, when the order came with its session.
    std::string ownerLogin;
};

std::optional<Request> readRequest(const ServicesContext& context, const httplib::Request& request) {
    Request read{.roomName = request.get_param_value("RoomName"),
                 .hostPlayer = request.get_param_value("HostPlayer"),
                 .password = request.get_param_value("RoomPassword"),
                 .allowPvp = request.get_param_value("AllowPVP"),
                 .playerCount = parseInt(request.get_param_value("PlayerCount")).value_or(0),
                 .mapName = request.get_param_value("MapName"),
                 .ownerProof = request.get_param_value("OwnerProof"),
                 .ownerLogin = context.sessionUser(request).value_or("")};
    const std::optional<std::uint64_t> lobby = parseId(request.get_param_value("LobbyCode"));
    const std::optional<std::uint64_t> user = parseId(request.get_param_value("UserID"));
    for (const std::string* value :
         {&read.roomName, &read.hostPlayer, &read.password, &read.mapName, &read.ownerProof, &read.ownerLogin}) {
        if (value->size() > kLongestValue || value->find('\0') != std::string::npos) {
            return std::nullopt;
        }
    }
    if (!lobby || !user || read.playerCount < 1 || read.playerCount > kLargestRoom ||
        (read.allowPvp != "True" && read.allowPvp != "False")) {
        return std::nullopt;
    }
    read.lobbyCode = *lobby;
    read.userId = *user;
    return read;
}

/// Starts the game that serves the room; its pid, or 0 when it could not start.
pid_t startServer(const ServicesContext& context, const Request& request, const std::string& folder) {
    makeFolder(folder);
    const std::string program = gameProgram(context);
    std::vector<std::string> arguments = {program,
                                          "--headless",
                                          "--room-server",
                                          "--services",
                                          "http://127.0.0.1:" + std::to_string(context.port),
                                          "--settings",
                                          std::filesystem::absolute(DeploymentSettings::file()).string(),
                                          "--data-dir",
                                          folder};
    const List<std::string> room = roomServerOptions({.roomName = request.roomName,
                                                      .hostPlayer = request.hostPlayer,
                                                      .mapName = request.mapName,
                                                      .playerCount = request.playerCount,
                                                      .allowPvp = request.allowPvp == "True",
                                                      .lobbyCode = request.lobbyCode,
                                                      .ownerId = request.userId,
                                                      .ownerLogin = request.ownerLogin});
    arguments.insert(arguments.end(), room.items().begin(), room.items().end());
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view variable(*entry);
        if (!variable.starts_with("GORVANTH_ROOM_PASSWORD=") && !variable.starts_with("GORVANTH_ROOM_OWNER_PROOF=")) {
            environment.emplace_back(*entry);
        }
    }
    environment.push_back("GORVANTH_ROOM_PASSWORD=" + request.password);
    environment.push_back("GORVANTH_ROOM_OWNER_PROOF=" + request.ownerProof);
    std::vector<char*> envp;
    for (std::string& entry : environment) {
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);
    const std::string output = folder + "/output.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    // Whatever the game writes beside it stays in the room's own folder.
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return failed == 0 ? pid : 0;
}

void createRoomServer(const std::shared_ptr<Servers>& shared, ServicesContext& context, const httplib::Request& request,
                      httplib::Response& response) {
    Servers& servers = *shared;
    if (request.matches[1] != DeploymentSettings::get("rooms.deploymentId")) {
        answer(response, 404, false, "", "", "no such function");
        return;
    }
    if (!signedRightly(request)) {
        answer(response, 403, false, "", "", "bad signature");
        return;
    }
    const std::optional<Request> read = readRequest(context, request);
    if (!read) {
        answer(response, 400, false, "", "", "bad request");
        return;
    }
    const std::lock_guard lock(servers.mutex);
    if (stillRunning(servers) >= kMostServers) {
        answer(response, 200, false, "", "", "all room servers are busy");
        return;
    }
    // The orderer names the lobby number; one that a live room or a server still starting holds is refused, so that
    // the searches by number never find another's room.
    if (servers.lobbies.contains(read->lobbyCode) ||
        lobbyNumberHeld(context.database, std::to_string(read->lobbyCode))) {
        answer(response, 200, false, "", "", "the lobby number is taken");
        return;
    }
    const int number = ++servers.started;
    const std::string name = fmt::format("room-{}-{}", read->lobbyCode, number);
    // The server starts in its folder, so the paths that it is given must not be relative.
    const std::string folder = std::filesystem::absolute(context.dataFolder + "/rooms/" + name).string();
    const pid_t pid = startServer(context, *read, folder);
    if (pid == 0) {
        answer(response, 200, false, "", "", "the room server could not start");
        return;
    }
    servers.running.add(pid);
    servers.lobbies.add(read->lobbyCode);
    watch(shared, pid);
    writeFile(folder + "/pid", std::to_string(pid) + "\n");
    context.log.write(fmt::format("room server {} started as pid {}", name, pid));
    answer(response, 200, true, fmt::format("{:016x}", static_cast<std::uint64_t>(pid) * 2654435761U + number), name,
           "");
}

}  // namespace

namespace {

/// Tells every running server to end and waits for their watchers to see them go; one that outlasts its time is
/// killed.
void endServers(Servers& servers) {
    const auto running = [&servers] {
        const std::lock_guard lock(servers.mutex);
        return servers.running;
    };
    for (const pid_t pid : running()) {
        ::kill(pid, SIGTERM);
    }
    const auto due = std::chrono::steady_clock::now() + kEndingTime;
    while (!running().empty() && std::chrono::steady_clock::now() < due) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    for (const pid_t pid : running()) {
        ::kill(pid, SIGKILL);
    }
    while (!running().empty()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

}  // namespace

void installRoomServers(ServicesContext& context) {
    const auto servers = std::make_shared<Servers>();
    context.atStop.add([servers] { endServers(*servers); });
    context.get(R"(/release/([^/]+)/CreateRoomServer2)", kService,
                [servers, &context](const httplib::Request& request, httplib::Response& response) {
                    createRoomServer(servers, context, request, response);
                });
}

}  // namespace gorvanth
