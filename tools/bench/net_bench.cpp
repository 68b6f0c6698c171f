// Online play on floor 1: what a client that joins is sent of the floor, how long a joining game takes to build its
// copies of the floor's objects, the change sets that each client is sent per second while the floor plays, and the
// traffic that one client is sent while twenty people fight.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include "agents/agent.h"
#include "agents/relationships/relationships.h"
#include "app/start.h"
#include "bench_start.h"
#include "client_games.h"
#include "core/game_controller.h"
#include "engine/io/files.h"
#include "engine/scene/frame.h"
#include "level/spawner_main.h"
#include "net/network_client.h"
#include "net/network_connection.h"
#include "net/network_server.h"
#include "net/network_session.h"

namespace gorvanth {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPlayedFrames = 600;
constexpr float kFrameSeconds = 1.0f / 60;
constexpr const char* kSeed = "bench";
/// How long the other game may take to come up, connect or settle before a benchmark gives up on it.
constexpr auto kOtherGameLimit = std::chrono::seconds(60);
/// Frames without a new copy after which a joining game counts its copies as complete.
constexpr int kQuietFrames = 120;
constexpr int kFighters = 20;
/// Tiles between two fighters in a row, and between the two rows.
constexpr float kFighterSpacing = 0.64f;

/// A data folder of its own and quiet logs, then the host of a LAN game on floor 1 up to its first playable frames.
bool hostFloorOne(const std::string& name) {
    bench::prepareRun(name);
    launchGame({.seed = kSeed, .floor = 1, .hostLan = 0});
    return bench::runUntil([] { return levelIsPlayable() && !NetworkServer::spawnedObjects().empty(); });
}

/// Online games keep time by the wall clock, as the program does, so that sends fall where they do in play.
class PacedFrames {
public:
    /// Runs one frame and waits out the rest of its sixtieth of a second. Gives the frame's own time, in seconds.
    double run() {
        const Clock::time_point start = Clock::now();
        runFrame();
        const double spent = std::chrono::duration<double>(Clock::now() - start).count();
        due_ += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(kFrameSeconds));
        std::this_thread::sleep_until(due_);
        return spent;
    }

private:
    Clock::time_point due_ = Clock::now();
};

/// Another headless game of the same build, with a data folder of its own, ended by its pid when it is no longer
/// wanted.
class OtherGame {
public:
    explicit OtherGame(std::vector<std::string> options) {
        folder_ = dataFolder() + "/other";
        makeFolder(folder_);
        options.insert(options.end(), {"--headless", "--log-level", "off", "--data-dir", folder_});
        const std::string program = programFolder() + "/gorvanth";
        pid_ = fork();
        if (pid_ == 0) {
            freopen("/dev/null", "w", stdout);
            std::vector<char*> argv{const_cast<char*>(program.c_str())};
            for (std::string& option : options) {
                argv.push_back(option.data());
            }
            argv.push_back(nullptr);
            execv(program.c_str(), argv.data());
            _exit(127);
        }
    }
    ~OtherGame() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    OtherGame(const OtherGame&) = delete;
    OtherGame& operator=(const OtherGame&) = delete;

    const std::string& folder() const { return folder_; }

private:
    static std::string programFolder() {
        std::string self(4096, '\0');
        const ssize_t length = readlink("/proc/self/exe", self.data(), self.size());
        self.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
        return self.substr(0, self.rfind('/'));
    }

    std::string folder_;
    pid_t pid_ = 0;
};

/// Seconds of processor time that this thread has used, which the machine's other work does not stretch.
double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// The port that a host wrote into its file; 0 when none came in time.
int portWrittenTo(const std::string& file) {
    const Clock::time_point start = Clock::now();
    while (Clock::now() - start < kOtherGameLimit) {
        std::ifstream in(file);
        int port = 0;
        if (in >> port && port > 0) {
            return port;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return 0;
}

/// The floor's every spawned object with its full state, as a joining client gets them, and the time to write them.
void SpawnBurst(benchmark::State& state) {
    if (!hostFloorOne("net")) {
        state.SkipWithError("the floor did not finish loading");
        return;
    }
    int bytes = 0;
    for (auto _ : state) {
        bytes = NetworkServer::spawnBurstBytes();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = bytes;
    state.counters["objects"] = static_cast<double>(NetworkServer::spawnedObjects().size());
    resetEngine();
}
BENCHMARK(SpawnBurst)->Iterations(10)->Unit(benchmark::kMillisecond);

/// A game that joins a host of floor 1 in another process: the time it takes to build its copies of the floor's
/// objects from their full states as they arrive, and what it received for them.
void ClientBuild(benchmark::State& state) {
    bench::prepareRun("net-join");
    const std::string portFile = dataFolder() + "/port";
    const OtherGame host({"--host-lan", "0", "--port-file", portFile, "--seed", kSeed, "--floor", "1"});
    const int port = portWrittenTo(portFile);
    if (port == 0) {
        state.SkipWithError("the host did not start");
        return;
    }
    double building = 0;
    double buildingCpu = 0;
    int framesBuilding = 0;
    int copies = 0;
    std::uint64_t received = 0;
    for (auto _ : state) {
        launchGame({.joinLan = "127.0.0.1:" + std::to_string(port)});
        PacedFrames frames;
        int quiet = 0;
        const Clock::time_point start = Clock::now();
        while (!(levelIsPlayable() && copies > 0 && quiet >= kQuietFrames) && Clock::now() - start < kOtherGameLimit) {
            // What has arrived is taken here rather than in the frame, so that only the building is timed.
            const int before = netSession::clientObjects().size();
            const Clock::time_point taking = Clock::now();
            const double takingCpu = threadSeconds();
            netSession::pump();
            const double spentCpu = threadSeconds() - takingCpu;
            const double spent = std::chrono::duration<double>(Clock::now() - taking).count();
            const int after = netSession::clientObjects().size();
            if (after > before) {
                building += spent;
                buildingCpu += spentCpu;
                ++framesBuilding;
                quiet = 0;
            } else {
                ++quiet;
            }
            copies = after;
            frames.run();
        }
        received = netSession::traffic().received;
    }
    if (copies == 0) {
        state.SkipWithError("no copy came from the host");
    }
    state.counters["build_ms"] = building * 1000;
    state.counters["build_cpu_ms"] = buildingCpu * 1000;
    state.counters["pumps_building"] = framesBuilding;
    state.counters["copies"] = copies;
    state.counters["received_bytes"] = static_cast<double>(received);
    resetEngine();
}
BENCHMARK(ClientBuild)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

/// Ten seconds of play on the host, and the change sets of them that each client would be sent.
void ChangeTraffic(benchmark::State& state) {
    if (!hostFloorOne("net")) {
        state.SkipWithError("the floor did not finish loading");
        return;
    }
    const std::int64_t before = NetworkServer::changeSetBytes();
    for (auto _ : state) {
        for (int frame = 0; frame < kPlayedFrames; ++frame) {
            runFrame();
        }
    }
    const double seconds = static_cast<double>(state.iterations()) * kPlayedFrames * kFrameSeconds;
    state.counters["bytes_per_second"] = static_cast<double>(NetworkServer::changeSetBytes() - before) / seconds;
    resetEngine();
}
BENCHMARK(ChangeTraffic)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The remote game that has joined, once the host has made it ready; empty until then.
Shared<NetworkConnection> readyGuest() {
    for (const Shared<NetworkConnection> connection : NetworkServer::connections) {
        if (connection && !connection->isLocal() && connection->isReady) {
            return connection;
        }
    }
    return nullptr;
}

/// Two rows of ten, who hate the other row, a few steps from the host's player.
List<Ref<Agent>> lineUpAFight() {
    const Vec2 middle = gc->playerAgent->node()->position().xy() + Vec2{0, 3 * kFighterSpacing};
    List<Ref<Agent>> fighters;
    for (int index = 0; index < kFighters; ++index) {
        const int row = index % 2;
        const Vec2 place = middle + Vec2{(static_cast<float>(index / 2) - 2) * kFighterSpacing,
                                         static_cast<float>(row) * 2 * kFighterSpacing};
        fighters.add(
            gc->spawnerMain->SpawnAgent(Vec3{place, 0}, Ref<PlayfieldObject>(), row == 0 ? "Cop" : "Gangbanger"));
    }
    for (int a = 0; a < fighters.size(); ++a) {
        for (int b = 0; b < fighters.size(); ++b) {
            if (a % 2 != b % 2 && fighters[a] && fighters[b]) {
                fighters[a]->relationships->SetRelHate(fighters[b], 10);
            }
        }
    }
    return fighters;
}

/// Twenty people fighting on the host of floor 1 while one game in another process plays along: per second of the
/// fight, the change sets that each client is sent and everything the host sent that client.
void FightTraffic(benchmark::State& state) {
    if (!hostFloorOne("net-fight")) {
        state.SkipWithError("the floor did not finish loading");
        return;
    }
    const OtherGame guest({"--join-lan", "127.0.0.1:" + std::to_string(netSession::serverPort())});
    PacedFrames frames;
    const Clock::time_point start = Clock::now();
    while (!readyGuest() && Clock::now() - start < kOtherGameLimit) {
        frames.run();
    }
    if (!readyGuest()) {
        state.SkipWithError("the guest did not join");
        resetEngine();
        return;
    }
    // The guest's copies and its own player come before the fight.
    for (int frame = 0; frame < kQuietFrames; ++frame) {
        frames.run();
    }
    const List<Ref<Agent>> fighters = lineUpAFight();
    netSession::sentTally() = {.keep = true};
    const std::int64_t changesBefore = NetworkServer::changeSetBytes();
    const std::uint64_t sentBefore = netSession::traffic().sent;
    const Clock::time_point fightStart = Clock::now();
    for (auto _ : state) {
        for (int frame = 0; frame < kPlayedFrames; ++frame) {
            frames.run();
        }
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - fightStart).count();
    int standing = 0;
    for (const Ref<Agent> fighter : fighters) {
        standing += fighter && !fighter->dead() ? 1 : 0;
    }
    state.counters["state_bytes_per_second"] =
        static_cast<double>(NetworkServer::changeSetBytes() - changesBefore) / seconds;
    state.counters["sent_bytes_per_second"] = static_cast<double>(netSession::traffic().sent - sentBefore) / seconds;
    state.counters["fighters_standing"] = standing;
    bench::printSentTally("fight", netSession::sentTally(), seconds);
    netSession::sentTally() = {};
    resetEngine();
}
BENCHMARK(FightTraffic)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace gorvanth
