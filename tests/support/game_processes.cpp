/*
 * Runs real game programs as child processes and deals with them through signals and through files
 * in a folder for each game under one temporary root. A game's name picks both its entry in games_
 * and its folder. Each launch adds an entry with the child's pid; wait and killNow reap the child
 * and set that pid to 0, after which no signal is sent to it. Ports, log texts and reports are
 * found by reading the game's files again and again until they appear or a time limit passes.
 */
#include "support/game_processes.h"

#include <filesystem>
#include <fstream>
#include <thread>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/error.h"
#include "engine/base/strings.h"
#include "engine/io/programs.h"
#include "support/services_process.h"

namespace gorvanth {

namespace {

// A file that is not there reads as "", which lets the callers ask for one again and again until
// the game has written it.
std::string readWhole(const std::string& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace

GameProcesses::GameProcesses() {
    std::string pattern = (std::filesystem::temp_directory_path() / "gorvanth-online-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        fail("cannot make a temporary folder");
    }
    root_ = pattern;
}

GameProcesses::~GameProcesses() {
    for (const Game& game : games_.items()) {
        // A pid of 0 marks a game already reaped; kill with 0 would reach this process's whole
        // group. SIGKILL ends a held game too, and waitpid clears away what is left of the child.
        if (game.pid > 0 && kill(game.pid, SIGKILL) == 0) {
            waitpid(game.pid, nullptr, 0);
        }
    }
    // A test that failed keeps its games' logs, reports and data folders to be read afterwards.
    if (::testing::Test::HasFailure()) {
        fmt::print(stderr, "The games' folders are kept in {}\n", root_);
        return;
    }
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

std::string GameProcesses::folder(const std::string& name) const {
    return root_ + "/" + name;
}

void GameProcesses::start(const std::string& name, const List<std::string>& options) {
    launch(programBeside("gorvanth"), name, options);
}

void GameProcesses::startGuest(const std::string& name, const List<std::string>& options) {
    launch(programBeside("gorvanth-guest"), name, options);
}

void GameProcesses::launch(const std::string& program, const std::string& name, const List<std::string>& options) {
    // The folder has to be there before the game starts, since its log and its report go into it.
    std::filesystem::create_directories(folder(name));
    std::vector<std::string> arguments{program, "--headless", "--report", folder(name) + "/report.json"};
    // A game given a data folder keeps it: another game's, as a player's game started again takes up its saves.
    if (!options.contains("--data-dir")) {
        arguments.insert(arguments.end(), {"--data-dir", folder(name) + "/data"});
    }
    arguments.insert(arguments.end(), options.items().begin(), options.items().end());
    games_.add({.name = name, .pid = engine::startProgram(std::move(arguments), folder(name) + "/log.txt")});
}

int GameProcesses::startHost(const std::string& name, const List<std::string>& options) {
    List<std::string> hosting = options;
    // Port 0 lets the system choose a free port, so that hosts running side by side do not clash;
    // the game writes the one it got to the port file.
    hosting.addAll({"--host-lan", "0", "--port-file", folder(name) + "/port"});
    start(name, hosting);
    return waitForPort(name);
}

int GameProcesses::startGuestHost(const std::string& name, const List<std::string>& options) {
    List<std::string> hosting = options;
    hosting.addAll({"--host-lan", "0", "--port-file", folder(name) + "/port"});
    startGuest(name, hosting);
    return waitForPort(name);
}

int GameProcesses::startScriptedLan(const std::string& host, const List<std::string>& hostOptions,
                                    const std::string& guest, const List<std::string>& guestOptions) {
    const int port = startGuestHost(host, hostOptions);
    if (port > 0) {
        List<std::string> joining{"--join-lan", "127.0.0.1:" + std::to_string(port)};
        joining.addAll(guestOptions);
        startGuest(guest, joining);
    }
    return port;
}

int GameProcesses::waitForPort(const std::string& name) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < limit) {
        if (const std::optional<int> port = parseInt(readWhole(folder(name) + "/port"))) {
            return *port;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return 0;
}

bool GameProcesses::wait(const std::string& name, std::chrono::seconds limit) {
    for (Game& game : games_.items()) {
        // An earlier run of the same name that has ended has pid 0 and is passed over, so the wait
        // is for the live one.
        if (game.name != name || game.pid <= 0) {
            continue;
        }
        const auto until = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < until) {
            int status = 0;
            // With WNOHANG this does not block: it gives the pid once the child has ended and 0
            // while it still runs.
            if (waitpid(game.pid, &status, WNOHANG) == game.pid) {
                game.pid = 0;
                // A game that ends with exit(3) gives 3; one ended by a signal has no code of its
                // own and gives -1.
                game.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        kill(game.pid, SIGKILL);
        waitpid(game.pid, nullptr, 0);
        game.pid = 0;
    }
    return false;
}

int GameProcesses::exitCode(const std::string& name) const {
    for (const Game& game : games_.items()) {
        if (game.name == name) {
            return game.exitCode;
        }
    }
    return -1;
}

// The signal only asks; wait then gives the game its time and ends it by force after that. A game
// already reaped is sent nothing, and the answer is false.
bool GameProcesses::stop(const std::string& name, std::chrono::seconds limit) {
    for (const Game& game : games_.items()) {
        if (game.name == name && game.pid > 0) {
            kill(game.pid, SIGTERM);
        }
    }
    return wait(name, limit);
}

void GameProcesses::holdStill(const std::string& name, std::chrono::milliseconds duration) {
    hold(name);
    std::this_thread::sleep_for(duration);
    letGo(name);
}

// SIGSTOP cannot be caught or put off, so the game has no chance to tell its peers. A SIGTERM sent
// to a held game waits until it goes on, so call letGo before stop.
void GameProcesses::hold(const std::string& name) {
    for (const Game& game : games_.items()) {
        if (game.name == name && game.pid > 0) {
            kill(game.pid, SIGSTOP);
        }
    }
}

void GameProcesses::letGo(const std::string& name) {
    for (const Game& game : games_.items()) {
        if (game.name == name && game.pid > 0) {
            kill(game.pid, SIGCONT);
        }
    }
}

void GameProcesses::killNow(const std::string& name) {
    for (Game& game : games_.items()) {
        if (game.name == name && game.pid > 0) {
            kill(game.pid, SIGKILL);
            waitpid(game.pid, nullptr, 0);
            game.pid = 0;
        }
    }
}

std::string GameProcesses::log(const std::string& name) const {
    return readWhole(folder(name) + "/log.txt");
}

int timesIn(std::string_view text, std::string_view part) {
    int found = 0;
    // The search goes on after the whole part, so "aa" stands twice in "aaaa", not three times.
    for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size())) {
        ++found;
    }
    return found;
}

std::string callsToNobody(std::string_view log) {
    List<std::string> found;
    for (const std::string& line : split(log, '\n')) {
        for (const char* kind : {"was not sent", "no network identity", "is not spawned", "is dropped"}) {
            if (line.find(kind) != std::string::npos) {
                found.add(line);
                break;
            }
        }
    }
    return join(found, "\n");
}

bool GameProcesses::logShows(const std::string& name, std::string_view text, std::chrono::seconds limit,
                             int times) const {
    const auto until = std::chrono::steady_clock::now() + limit;
    // The whole log is counted from its start each time, so what it held before the call counts as
    // well. The log is looked at before the clock, so a limit of 0 still gets one look.
    while (timesIn(log(name), text) < times) {
        if (std::chrono::steady_clock::now() >= until) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

nlohmann::json GameProcesses::report(const std::string& name) const {
    const std::string text = readWhole(folder(name) + "/report.json");
    return text.empty() ? nlohmann::json() : nlohmann::json::parse(text);
}

nlohmann::json GameProcesses::reportNow(const std::string& name) const {
    std::ofstream(folder(name) + "/report-now") << "now\n";
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // A report already in the folder ends this at once; askForReport puts the old one away first.
    while (std::chrono::steady_clock::now() < until && report(name).is_null()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return report(name);
}

bool GameProcesses::quitOnCue(const std::string& name) {
    std::ofstream(folder(name) + "/done") << "done\n";
    return wait(name, std::chrono::seconds(60));
}

void GameProcesses::askForReport(const std::string& name) const {
    std::error_code ignored;
    // The old report goes before the cue is written; the other way round, the removal could take
    // the new report of a quick game.
    std::filesystem::remove(folder(name) + "/report.json", ignored);
    std::ofstream(folder(name) + "/report-now") << "now\n";
}

nlohmann::json guestReportPlayer(const nlohmann::json& report, int color) {
    for (const nlohmann::json& agent : report["guest"]["agents"]) {
        if (agent["color"] == color && agent["isPlayer"] != 0) {
            return agent;
        }
    }
    // Becomes a json null, which the caller can tell with is_null().
    return nullptr;
}

nlohmann::json reportedPlayer(const nlohmann::json& report, int color) {
    for (const nlohmann::json& player : report["playerAgents"]) {
        if (player["color"] == color) {
            return player;
        }
    }
    return nullptr;
}

}  // namespace gorvanth
