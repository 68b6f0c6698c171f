// What one online room costs the machine that serves it: a room server, the game beside the benchmark, started as the
// services start one, with its floor up and nobody in it. Its memory and its share of a core over a stretch of the
// wall clock tell how many such rooms one machine of 16 cores and 32 GB holds before a single player joins. Both
// programs are processes of their own, with their own folders, ended by their pids.
#include <chrono>
#include <csignal>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench_memory.h"
#include "bench_start.h"
#include "client_games.h"
#include "engine/base/strings.h"
#include "engine/io/files.h"

namespace gorvanth {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// The machine that the count of rooms is for.
constexpr double kMachineCores = 16;
constexpr double kMachineMegabytes = 32 * 1024;
/// How long the empty room is watched once its floor is up, and how long it may take to get there.
constexpr auto kWatched = 30s;
constexpr auto kLongestStart = 60s;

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

/// Waits until the file holds the text, or the time is up.
bool waitForText(const std::string& file, std::string_view text, std::chrono::seconds limit) {
    const Clock::time_point due = Clock::now() + limit;
    while (Clock::now() < due) {
        if (engine::fileExists(file) && engine::readFile(file).find(text) != std::string::npos) {
            return true;
        }
        std::this_thread::sleep_for(100ms);
    }
    return false;
}

void RoomServerIdle(benchmark::State& state) {
    for ([[maybe_unused]] auto round : state) {
        bench::prepareRun("room-server-idle");
        const std::string folder = std::filesystem::absolute(engine::dataFolder()).string();
        const std::string servicesFolder = folder + "/services";
        const std::string roomFolder = folder + "/room";
        engine::removeFolder(servicesFolder);
        engine::removeFolder(roomFolder);
        engine::makeFolder(servicesFolder);
        engine::makeFolder(roomFolder);
        const pid_t services = bench::spawnProgram({programBeside("gorvanth-services"), "--port", "0", "--data-dir",
                                                    servicesFolder, "--port-file", servicesFolder + "/port"},
                                                   servicesFolder + "/output.txt");
        pid_t room = 0;
        const auto cleanUp = [&] {
            end(room);
            end(services);
        };
        const Clock::time_point due = Clock::now() + 10s;
        while (!(engine::fileExists(servicesFolder + "/port") && !engine::readFile(servicesFolder + "/port").empty()) &&
               Clock::now() < due) {
            std::this_thread::sleep_for(20ms);
        }
        const std::string port =
            engine::fileExists(servicesFolder + "/port") ? engine::readFile(servicesFolder + "/port") : std::string();
        if (port.empty()) {
            cleanUp();
            state.SkipWithError("the services did not report their port");
            return;
        }
        room = bench::spawnProgram({programBeside("gorvanth"),
                                    "--headless",
                                    "--room-server",
                                    "--services",
                                    "http://127.0.0.1:" + std::string(engine::trim(port)),
                                    "--settings",
                                    servicesFolder + "/Deployment.json",
                                    "--data-dir",
                                    roomFolder,
                                    "--room-name",
                                    "Den",
                                    "--room-host-player",
                                    "Ann",
                                    "--room-map",
                                    "NewGame",
                                    "--room-players",
                                    "4",
                                    "--room-pvp",
                                    "False",
                                    "--room-lobby",
                                    "1234567",
                                    "--room-owner",
                                    "7"},
                                   roomFolder + "/output.txt");
        if (!waitForText(roomFolder + "/gorvanth.log", "player 1 starts at", kLongestStart)) {
            cleanUp();
            state.SkipWithError("the room server's floor did not come up");
            return;
        }
        // The first seconds of the floor settle its people and its pools.
        std::this_thread::sleep_for(5s);
        const double before = processorSeconds(room);
        const Clock::time_point from = Clock::now();
        std::this_thread::sleep_for(kWatched);
        const double used = processorSeconds(room) - before;
        const double seconds = std::chrono::duration<double>(Clock::now() - from).count();
        const double megabytes = bench::residentMegabytes(room);
        state.counters["idle_mb"] = megabytes;
        state.counters["idle_peak_mb"] = bench::highWaterMegabytes(room);
        const double share = used / seconds;
        state.counters["idle_core_percent"] = 100 * share;
        state.counters["rooms_by_memory"] = megabytes > 0 ? kMachineMegabytes / megabytes : 0;
        state.counters["rooms_by_processor"] = share > 0 ? kMachineCores / share : 0;
        cleanUp();
    }
}
BENCHMARK(RoomServerIdle)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace gorvanth
