/*
 * Runs a Prosody messaging server as a child process on loopback and manages accounts on it. The
 * constructor picks a port, writes the configuration, spawns the server and waits until the port
 * answers; start() brings a stopped server back with the same port and configuration. pid_ ties
 * these together: 0 means no child, and stop() returns it to 0. publish() writes the address and
 * the configuration's path into a settings file, while setAccount() uses no member, only the
 * configuration path it is given.
 */
#include "services/library/im_server.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/engine.h"
#include "engine/io/files.h"
#include "platform/deployment_settings.h"

extern char** environ;

namespace gorvanth {
namespace {

// For one try. The constructor makes up to three, each followed on failure by a stop() of about
// three seconds at most, so it can block for some 3 * (8 + 3) = 33 seconds.
constexpr auto kStartLimit = std::chrono::seconds(8);

// fmt fills {0}, {1} and {2} and turns doubled braces into single ones, so every Lua table here
// needs them doubled: with port 40000 the ports line reads c2s_ports = { 40000 }. VirtualHost
// stays last because Prosody applies the options after it to that host only.
std::string configText(const std::string& folder, const std::string& domain, int port) {
    // Loopback only, no server-to-server links, no certificates: a game signs in with its password in plain, which
    // only this machine can see. Every module that friends and chat use is named.
    return fmt::format(R"(-- Written by the services for this machine's messaging server.
run_as_root = true
daemonize = false
pidfile = "{0}/prosody.pid"
data_path = "{0}/data"
certificates = "{0}"
log = {{ info = "{0}/prosody.log" }}
interfaces = {{ "127.0.0.1" }}
local_interfaces = {{ "127.0.0.1" }}
c2s_ports = {{ {2} }}
s2s_ports = {{}}
http_ports = {{}}
https_ports = {{}}
c2s_require_encryption = false
allow_unencrypted_plain_auth = true
allow_registration = false
authentication = "internal_hashed"
modules_enabled = {{ "roster", "saslauth", "disco", "presence", "message", "iq", "blocklist", "mam", "time", "pep",
    "private", "ping", "posix" }}
modules_disabled = {{ "s2s", "tls" }}
archive_expires_after = "never"
default_archive_policy = true
max_archive_query_results = 1000
VirtualHost "{1}"
)",
                       folder, domain, port);
}

bool listening(int port) {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool ok = connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    close(probe);
    return ok;
}

pid_t spawn(const std::vector<std::string>& arguments, int input, const std::string& output) {
    // argv points into these copies, as posix_spawnp wants writable char pointers; the vector must
    // not change size once they are taken.
    std::vector<std::string> copies = arguments;
    std::vector<char*> argv;
    for (std::string& argument : copies) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (input >= 0) {
        posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
    }
    // The two streams open the file separately, each with its own offset; without O_APPEND they
    // would write over one another.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    pid_t pid = 0;
    const int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return failed == 0 ? pid : 0;
}

}  // namespace

// sin_port stays 0, so bind() lets the kernel choose a port and getsockname() reads it back.
// Closing the socket gives the port up again, so a caller must be ready for it to be taken.
int freeLoopbackPort() {
    const int holder = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (bind(holder, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        getsockname(holder, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        close(holder);
        fail("no free port on loopback");
    }
    close(holder);
    return ntohs(address.sin_port);
}

// The server reads the paths of its configuration relative to the configuration's own folder, and the settings file
// hands the configuration's path to programs started elsewhere: both need the folder whole.
ImServer::ImServer(std::string folder, std::string domain)
    : folder_(std::filesystem::absolute(folder).lexically_normal().string()),
      domain_(std::move(domain)),
      configFile_(folder_ + "/prosody.cfg.lua") {
    makeFolder(folder_ + "/data");
    // The server may only listen where the port is still free; another process may take it first, so a few tries.
    for (int attempt = 0; attempt < 3 && pid_ == 0; ++attempt) {
        // Each try has a new port, so the configuration must be written again before the server
        // that reads it is spawned.
        port_ = freeLoopbackPort();
        writeFile(configFile_, configText(folder_, domain_, port_));
        chmod(configFile_.c_str(), 0600);
        pid_ = spawn({"prosody", "--config", configFile_}, -1, folder_ + "/output.txt");
        if (pid_ == 0) {
            fail("cannot start the messaging server");
        }
        const auto due = std::chrono::steady_clock::now() + kStartLimit;
        while (!listening(port_)) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_ || std::chrono::steady_clock::now() > due) {
                stop();
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    if (pid_ == 0) {
        fail("the messaging server did not listen");
    }
}

// Makes one try and reports failure as false, where the constructor calls fail(). It keeps port_,
// since publish() may already have handed that out.
bool ImServer::start() {
    if (pid_ != 0) {
        return true;
    }
    pid_ = spawn({"prosody", "--config", configFile_}, -1, folder_ + "/output.txt");
    const auto due = std::chrono::steady_clock::now() + kStartLimit;
    while (pid_ != 0 && !listening(port_)) {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_ || std::chrono::steady_clock::now() > due) {
            stop();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return pid_ != 0;
}

ImServer::~ImServer() {
    stop();
}

// Asks with SIGTERM, and after three seconds sends SIGKILL, which a process cannot catch or
// ignore. waitpid() also collects the child, which would otherwise stay as a zombie. With pid_
// back at 0 a second call, such as the destructor's, does nothing and start() may spawn again.
void ImServer::stop() {
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        const auto due = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (waitpid(pid_, nullptr, WNOHANG) != pid_) {
            if (std::chrono::steady_clock::now() > due) {
                ::kill(pid_, SIGKILL);
                waitpid(pid_, nullptr, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        pid_ = 0;
    }
}

// Other settings in the file are kept and only the four below are replaced; a file that does not
// hold a JSON object is started afresh. forget() comes last, once the new values are on disk.
void ImServer::publish(const std::string& settingsFile) const {
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    if (fileExists(settingsFile)) {
        values = nlohmann::ordered_json::parse(readFile(settingsFile), nullptr, false);
        if (!values.is_object()) {
            values = nlohmann::ordered_json::object();
        }
    }
    values["im.host"] = "127.0.0.1";
    values["im.port"] = std::to_string(port_);
    values["im.domain"] = domain_;
    values["im.serverConfig"] = configFile_;
    writeFile(settingsFile, values.dump(2));
    chmod(settingsFile.c_str(), 0600);
    DeploymentSettings::forget();
}

bool ImServer::setAccount(const std::string& configFile, const std::string& jid, const std::string& password,
                          bool exists) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        return false;
    }
    const std::string output = configFile.substr(0, configFile.rfind('/')) + "/accounts.txt";
    const pid_t pid =
        spawn({"prosodyctl", "--config", configFile, exists ? "passwd" : "adduser", jid}, pipeEnds[0], output);
    close(pipeEnds[0]);
    // The tool asks for the password twice.
    const std::string typed = password + "\n" + password + "\n";
    // For the password "abc" this is the 8 bytes of "abc" twice, each with a line break. A
    // password must hold no line break itself, or the tool would read it as two answers.
    const bool written =
        pid > 0 && write(pipeEnds[1], typed.data(), typed.size()) == static_cast<ssize_t>(typed.size());
    close(pipeEnds[1]);
    int status = 0;
    if (pid > 0) {
        waitpid(pid, &status, 0);
    }
    // status starts at 0, which reads as a normal exit with code 0, so when the spawn failed it is
    // written, then false, that makes the result false.
    return written && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace gorvanth
