// What one online room costs the machine that serves it: a room server, the game beside the benchmark, started as the
// services start one, with its floor up and nobody in it, or with four scripted guests playing on it. Its memory and
// its share of a core over a stretch of the wall clock tell how many such rooms one machine of 16 cores and 32 GB
// holds. Every program is a process of its own, with its own folder, ended by its pid.
#include <chrono>
#include <csignal>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/command_line.h"
#include "bench_memory.h"
#include "bench_start.h"
#include "engine/base/strings.h"
#include "engine/io/files.h"
#include "engine/io/programs.h"

namespace gorvanth {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// The machine that the count of rooms is for.
constexpr double kMachineCores = 16;
constexpr double kMachineMegabytes = 32 * 1024;
/// How long the room is watched once it has settled; how long the services, the room's floor and its guests may
/// take to come up.
constexpr auto kWatched = 30s;
constexpr auto kLongestServicesStart = 10s;
constexpr auto kLongestStart = 60s;
/// The room as its order names it, and the most players that it holds, the server's own aside.
constexpr std::string_view kRoomName = "Den";
/// Every run serves the same city, so that runs compare: the floors of a random one differ by some megabytes.
constexpr std::string_view kSeed = "Den";
constexpr int kMostGuests = 4;

std::string programBeside(const std::string& name) {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / name).string();
}

void end(pid_t pid) {
    if (pid <= 0) {
        return;
    }
    kill(pid, SIGTERM);
    for (int wait = 0; waitpid(pid, nullptr, WNOHANG) != pid; ++wait) {
        if (wait == 500) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            return;
        }
        std::this_thread::sleep_for(20ms);
    }
}

/// The processor time that the process has used so far, in seconds, from the kernel's count of its ticks.
double processorSeconds(pid_t pid) {
    const std::string stat = engine::readFile("/proc/" + std::to_string(pid) + "/stat");
    // The name in parentheses may hold spaces; the fields after it are counted from its closing one.
    const std::size_t close = stat.rfind(')');
    if (close == std::string::npos) {
        return 0;
    }
    std::istringstream fields(stat.substr(close + 2));
    std::string field;
    double ticks = 0;
    for (int index = 3; index <= 15 && fields >> field; ++index) {
        if (index == 14 || index == 15) {
            ticks += std::stod(field);
        }
    }
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// Waits until the file holds the text, or anything at all for an empty text, or the time is up.
bool waitForText(const std::string& file, std::string_view text, std::chrono::seconds limit) {
    const Clock::time_point due = Clock::now() + limit;
    while (Clock::now() < due) {
        const std::string held = engine::fileExists(file) ? engine::readFile(file) : std::string();
        if (!held.empty() && held.find(text) != std::string::npos) {
            return true;
        }
        std::this_thread::sleep_for(100ms);
    }
    return false;
}

/// The stand-in services and a room server that they might have started, as processes, each in a folder of its own
/// under this benchmark's, ended by their pids when it goes.
class ServedRoom {
public:
    ServedRoom() {
        const std::string folder = std::filesystem::absolute(engine::dataFolder()).string();
        servicesFolder_ = folder + "/services";
        roomFolder_ = folder + "/room";
        guestsFolder_ = folder + "/guests";
        for (const std::string& made : {servicesFolder_, roomFolder_, guestsFolder_}) {
            engine::removeFolder(made);
            engine::makeFolder(made);
        }
    }
    ServedRoom(const ServedRoom&) = delete;

    ~ServedRoom() {
        for (const pid_t guest : guests_) {
            end(guest);
        }
        end(room_);
        end(services_);
    }

    /// The services, then the room server once they listen; false when either did not come up in time.
    bool open() {
        services_ = engine::startProgram({programBeside("gorvanth-services"), "--port", "0", "--data-dir",
                                          servicesFolder_, "--port-file", servicesFolder_ + "/port"},
                                         servicesFolder_ + "/output.txt");
        if (!waitForText(servicesFolder_ + "/port", "", kLongestServicesStart)) {
            return false;
        }
        address_ = "http://127.0.0.1:" + std::string(engine::trim(engine::readFile(servicesFolder_ + "/port")));
        std::vector<std::string> arguments = {programBeside("gorvanth"),
                                              "--headless",
                                              "--room-server",
                                              "--services",
                                              address_,
                                              "--settings",
                                              settingsFile(),
                                              "--data-dir",
                                              roomFolder_,
                                              "--seed",
                                              std::string(kSeed)};
        const List<std::string> room = roomServerOptions({.roomName = std::string(kRoomName),
                                                          .hostPlayer = "Ann",
                                                          .mapName = "NewGame",
                                                          .playerCount = kMostGuests,
                                                          .lobbyCode = 1234567,
                                                          .ownerId = 7});
        arguments.insert(arguments.end(), room.items().begin(), room.items().end());
        room_ = engine::startProgram(std::move(arguments), roomFolder_ + "/output.txt");
        return waitForText(roomLog(), "player 1 starts at", kLongestStart);
    }

    /// Scripted guests, each a headless game that finds the room in the room list, joins it as a player would, takes
    /// its character and plays: walks, fights, talks and uses things. False unless every one of them chose its
    /// character in time.
    bool join(int count) {
        for (int number = 1; number <= count; ++number) {
            const std::string folder = fmt::format("{}/guest{}", guestsFolder_, number);
            engine::makeFolder(folder);
            guests_.push_back(engine::startProgram({programBeside("gorvanth-guest"),
                                                    "--headless",
                                                    "--data-dir",
                                                    folder,
                                                    "--join-room",
                                                    std::string(kRoomName),
                                                    "--services",
                                                    address_,
                                                    "--settings",
                                                    settingsFile(),
                                                    "--character",
                                                    "Soldier",
                                                    "--player-name",
                                                    fmt::format("Guest{}", number),
                                                    "--play",
                                                    std::to_string(number),
                                                    "--frames",
                                                    "1000000",
                                                    "--log-level",
                                                    "off"},
                                                   folder + "/output.txt"));
        }
        const Clock::time_point due = Clock::now() + kLongestStart;
        while (Clock::now() < due) {
            if (timesIn(engine::readFile(roomLog()), "SelectedCharacter") >= count) {
                return true;
            }
            std::this_thread::sleep_for(100ms);
        }
        return false;
    }

    pid_t room() const { return room_; }

private:
    std::string settingsFile() const { return servicesFolder_ + "/Deployment.json"; }
    std::string roomLog() const { return roomFolder_ + "/gorvanth.log"; }

    static int timesIn(std::string_view text, std::string_view part) {
        int count = 0;
        for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size())) {
            ++count;
        }
        return count;
    }

    std::string servicesFolder_;
    std::string roomFolder_;
    std::string guestsFolder_;
    std::string address_;
    pid_t services_ = 0;
    pid_t room_ = 0;
    std::vector<pid_t> guests_;
};

/// A room served for the argument's number of guests on its first floor: none, as every room is until its first
/// player comes, or four, which play. Once the room has settled, its server's memory and its share of a core over a
/// stretch of the wall clock; and from them how many such rooms one machine holds, by each and by the scarcer.
void measureRoom(benchmark::State& state, int guests, const std::string& prefix) {
    for ([[maybe_unused]] auto round : state) {
        bench::prepareRun("room-server-" + prefix);
        ServedRoom served;
        if (!served.open()) {
            state.SkipWithError("the room server's floor did not come up");
            return;
        }
        if (guests > 0 && !served.join(guests)) {
            state.SkipWithError("the guests did not all come into the room");
            return;
        }
        // The first seconds of the floor settle its people and its pools.
        std::this_thread::sleep_for(5s);
        const pid_t room = served.room();
        const double before = processorSeconds(room);
        const Clock::time_point from = Clock::now();
        std::this_thread::sleep_for(kWatched);
        const double used = processorSeconds(room) - before;
        const double seconds = std::chrono::duration<double>(Clock::now() - from).count();
        const double megabytes = bench::residentMegabytes(room);
        const double share = used / seconds;
        const double byMemory = megabytes > 0 ? kMachineMegabytes / megabytes : 0;
        const double byProcessor = share > 0 ? kMachineCores / share : 0;
        state.counters[prefix + "_mb"] = megabytes;
        state.counters[prefix + "_peak_mb"] = bench::highWaterMegabytes(room);
        // The rooms below are counted by the whole of what each server holds, as if none shared its program's pages.
        state.counters[prefix + "_private_mb"] = bench::privateMegabytes(room);
        state.counters[prefix + "_core_percent"] = 100 * share;
        state.counters["rooms_by_memory"] = byMemory;
        state.counters["rooms_by_processor"] = byProcessor;
        state.counters["rooms"] = std::min(byMemory, byProcessor);
    }
}

void RoomServerIdle(benchmark::State& state) {
    measureRoom(state, 0, "idle");
}
BENCHMARK(RoomServerIdle)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void RoomServerBusy(benchmark::State& state) {
    measureRoom(state, kMostGuests, "busy");
}
BENCHMARK(RoomServerBusy)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace gorvanth
