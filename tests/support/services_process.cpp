/*
 * Runs the services program as a child process and reaches the room servers it started through the
 * pid files under its data folder. The constructor spawns the program and then polls the port
 * file, so a finished object has a port to talk to. `kill` and `stop` both wait for the child and
 * clear `pid_`, which turns later calls, the destructor's included, into nothing. Room servers are
 * only signalled, once their command line has been checked. The free functions run frames while
 * waiting and read what the services wrote.
 */
#include "support/services_process.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/io/files.h"
#include "engine/scene/frame.h"
#include "platform/deployment_settings.h"

extern char** environ;

namespace gorvanth {

namespace {

/// The arguments that the process of that pid was started with, each whole.
List<std::string> argumentsOf(int pid) {
    // The system's files of a process tell no size beforehand: they are read to their end.
    std::ifstream file("/proc/" + std::to_string(pid) + "/cmdline", std::ios::binary);
    const std::string line((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    List<std::string> arguments;
    for (std::size_t at = 0; at < line.size();) {
        // The last argument may lack its closing zero, so a failed find is clamped to the size.
        // From "a\0b\0" the loop takes "a" at 0 and "b" at 2, then ends at 4.
        const std::size_t end = std::min(line.find('\0', at), line.size());
        arguments.add(line.substr(at, end - at));
        at = end + 1;
    }
    return arguments;
}

}  // namespace

// The process is held by a handle before it is looked at, so the signal reaches the one that was looked at or, if that
// has ended since, nothing.
void signalRoomServer(int pid, const std::string& roomFolder, int signal) {
    const int handle = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    if (handle < 0) {
        return;
    }
    const List<std::string> arguments = argumentsOf(pid);
    std::error_code unreadable;
    const int dataDir = arguments.indexOf("--data-dir");
    // The flag needs a value after it. `equivalent` compares the folders themselves rather than
    // their spelling, and with an error code passed it returns false for a missing path instead of
    // throwing.
    const bool serves = arguments.contains("--room-server") && dataDir >= 0 && dataDir + 1 < arguments.size() &&
                        std::filesystem::equivalent(arguments[dataDir + 1], roomFolder, unreadable);
    if (serves) {
        syscall(SYS_pidfd_send_signal, handle, signal, nullptr, 0);
    }
    close(handle);
}

std::string programBeside(std::string_view name) {
    char path[4096] = {};
    const ssize_t length = readlink("/proc/self/exe", path, sizeof(path) - 1);
    const std::string self(path, length > 0 ? static_cast<std::size_t>(length) : 0);
    // "/b/tests" keeps "/b/". When the link cannot be read there is no slash, and npos + 1 wraps
    // to 0, which leaves the bare name.
    return self.substr(0, self.rfind('/') + 1) + std::string(name);
}

ServicesProcess::ServicesProcess(std::string folder, List<std::string> options) : folder_(std::move(folder)) {
    makeFolder(folder_);
    const std::string program = programBeside("gorvanth-services");
    const std::string portFile = folder_ + "/port";
    const std::string output = folder_ + "/output.txt";
    // A port file left by an earlier run would be taken for this one's.
    removeFile(portFile);
    std::vector<std::string> arguments = {program, "--port", "0", "--data-dir", folder_, "--port-file", portFile};
    for (std::string& option : options.items()) {
        arguments.push_back(std::move(option));
    }
    // These pointers lead into the strings of `arguments`, which must stay unchanged until the
    // spawn; the null marks the end of the list.
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int failed = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) {
        // The pid is unspecified after a failed spawn, and `kill` would signal any positive one.
        pid_ = 0;
        fail("cannot start " + program);
    }
    const auto due = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The file can exist before its number is in it, so the wait goes on until the text parses.
    while (!fileExists(portFile) || !parseInt(readFile(portFile))) {
        if (std::chrono::steady_clock::now() > due) {
            // An object whose constructor throws gets no destructor call, so the child has to be
            // ended before the failure is raised.
            kill();
            fail("the services program did not report its port");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    port_ = *parseInt(readFile(portFile));
}

ServicesProcess::~ServicesProcess() {
    kill();
}

std::string ServicesProcess::address() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

void ServicesProcess::kill() {
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        // The wait collects the ended child, so no zombie stays behind and the program is gone
        // when this returns.
        waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }
}

void ServicesProcess::stop() {
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        // This wait has no time limit: it lasts as long as the program takes to shut down.
        waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }
}

List<int> ServicesProcess::roomServers() const {
    List<int> pids;
    const std::string rooms = folder_ + "/rooms";
    for (const std::string& room : folderExists(rooms) ? listFolders(rooms) : List<std::string>()) {
        // A room whose pid file holds no number is skipped. The pids are as written, so some may
        // belong to servers that have ended.
        if (const std::optional<int> pid = parseInt(readFile(rooms + "/" + room + "/pid"))) {
            pids.add(*pid);
        }
    }
    return pids;
}

void ServicesProcess::killRoomServers() const {
    const std::string rooms = folder_ + "/rooms";
    for (const std::string& room : folderExists(rooms) ? listFolders(rooms) : List<std::string>()) {
        if (const std::optional<int> pid = parseInt(readFile(rooms + "/" + room + "/pid"))) {
            signalRoomServer(*pid, rooms + "/" + room, SIGKILL);
        }
    }
}

bool runFramesUntil(const std::function<bool()>& condition, std::chrono::duration<float> realLimit) {
    const auto due = std::chrono::steady_clock::now() + realLimit;
    // The condition is tested before the clock, so one that already holds runs no frame, and one
    // met by the last frame still counts after the limit.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > due) {
            return false;
        }
        runFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

List<std::string> writtenLines(const std::string& file) {
    List<std::string> lines;
    if (!fileExists(file)) {
        return lines;
    }
    const std::string text = readFile(file);
    std::size_t start = 0;
    // Only text before a line break is taken: "a\nb\nc" gives "a" and "b", and "c" waits for its
    // end. Empty lines are kept.
    for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        lines.add(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

List<std::pair<std::string, std::string>> controlHeaders(const std::string& settingsFile) {
    constexpr std::string_view kKey = "services.controlKey";
    std::string key;
    if (settingsFile.empty()) {
        key = DeploymentSettings::get(kKey);
    } else {
        // With exceptions turned off, malformed text parses to a discarded value that is no
        // object; the key then stays empty and the header is still returned.
        const nlohmann::json settings = nlohmann::json::parse(readFile(settingsFile), nullptr, false);
        if (settings.is_object() && settings.contains(kKey) && settings[kKey].is_string()) {
            key = settings[kKey].get<std::string>();
        }
    }
    return {{"X-Control-Key", key}};
}

}  // namespace gorvanth
