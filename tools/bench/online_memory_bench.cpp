// The memory of a hosted game and of its client games, each a headless program of its own, over three whole runs in
// a row: what each holds after the first run and after the third should be about the same, and none should ever hold
// more than the game may. The host is this program, so this is best run alone (`--benchmark_filter=OnlineMemory`).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "agents/agent.h"
#include "app/start.h"
#include "bench_memory.h"
#include "bench_start.h"
#include "client_games.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/io/files.h"
#include "engine/scene/frame.h"
#include "level/load_level.h"
#include "net/network_connection.h"
#include "net/network_identity.h"
#include "net/network_server.h"
#include "net/network_session.h"
#include "net/object_mult_agent.h"

namespace gorvanth {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kClients = 3;
constexpr int kRuns = 3;
/// Real seconds that the clients may take to come into a floor after the host has built it.
constexpr int kLongestFloorJoin = 120;

/// A client game and what it held after each run.
struct MemoryClient {
    bench::ClientGame game;
    std::vector<double> afterRun;
};

/// Whether each of the clients has its player standing in the host's floor.
bool everyClientInFloor() {
    int inFloor = 0;
    for (const Ref<Agent> player : gc->playerAgentList) {
        if (player && player->networkIdentity && player->networkIdentity->connectionToClient &&
            !player->networkIdentity->connectionToClient->isLocal() && player->oma &&
            !player->oma->notReadyToEnterLevel()) {
            ++inFloor;
        }
    }
    return inFloor >= kClients;
}

/// Plays real-time frames until the floor is up with every client in it, the players kept alive meanwhile.
bool untilAllInFloor() {
    auto due = Clock::now();
    const Clock::time_point limit = due + std::chrono::seconds(kLongestFloorJoin);
    while (!(levelIsPlayable() && everyClientInFloor())) {
        if (Clock::now() > limit) {
            return false;
        }
        runFrame();
        due += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(kStandardFrame));
        std::this_thread::sleep_until(std::max(due, Clock::now() - std::chrono::milliseconds(250)));
    }
    return true;
}

/// Real-time frames until the host has left its floor.
bool untilFloorLeft() {
    for (int frame = 0; levelIsPlayable(); ++frame) {
        if (frame == bench::kLongestLoad) {
            return false;
        }
        runFrame();
        std::this_thread::sleep_for(std::chrono::duration<float>(kStandardFrame));
    }
    return true;
}

void keepPlayersAlive() {
    for (const Ref<Agent> player : gc->playerAgentList) {
        if (player && !player->dead() && player->statusEffects) {
            player->statusEffects->AddStatusEffect("Invincible", {.showText = false, .dontPrevent = true});
        }
    }
}

/// The host's elevator to the next floor, or after the last one the run started over on the first, and everyone in.
bool nextFloor(bool startOver) {
    keepPlayersAlive();
    if (startOver) {
        gc->loadLevel->RestartGame(1);
    } else {
        gc->loadLevel->NextLevel();
    }
    return untilFloorLeft() && untilAllInFloor();
}

void OnlineMemory(benchmark::State& state) {
    for ([[maybe_unused]] auto round : state) {
        bench::prepareRun("online-memory");
        launchGame({.seed = "bench", .floor = 1, .hostLan = 0, .maxPlayers = kClients + 1});
        if (!bench::runUntil([] { return levelIsPlayable() && netSession::serverPort() != 0; })) {
            state.SkipWithError("the host's floor did not finish loading");
            return;
        }
        std::vector<MemoryClient> clients;
        for (int number = 1; number <= kClients; ++number) {
            clients.push_back({.game = bench::startClientGame(netSession::serverPort(), "Memory", number)});
        }
        std::vector<double> hostAfterRun;
        bool ok = untilAllInFloor();
        for (int built = 1; ok; ++built) {
            if (built % kLastFloor == 0) {
                hostAfterRun.push_back(bench::residentMegabytes(0));
                for (MemoryClient& client : clients) {
                    client.afterRun.push_back(bench::residentMegabytes(client.game.pid));
                }
                if (built == kRuns * kLastFloor) {
                    break;
                }
            }
            ok = nextFloor(built % kLastFloor == 0);
        }
        if (!ok) {
            state.SkipWithError("a floor did not come up for everyone");
        }
        const int floors = static_cast<int>(hostAfterRun.size()) * kLastFloor;
        state.counters["floors"] = floors;
        state.counters["errors"] = guardsTripped();
        const auto growth = [](const std::vector<double>& afterRun) {
            return afterRun.size() == kRuns ? afterRun.back() / afterRun.front() - 1 : 0;
        };
        for (int run = 0; run < std::ssize(hostAfterRun); ++run) {
            state.counters[fmt::format("host_after_{}_mb", (run + 1) * kLastFloor)] = hostAfterRun[run];
        }
        state.counters["host_growth"] = growth(hostAfterRun);
        resetEngine();
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        state.counters["host_peak_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
        // The client that grew the most stands for them all.
        double clientPeak = 0;
        const MemoryClient* mostGrown = nullptr;
        for (MemoryClient& client : clients) {
            if (client.afterRun.size() == kRuns &&
                (mostGrown == nullptr || growth(client.afterRun) > growth(mostGrown->afterRun))) {
                mostGrown = &client;
            }
        }
        if (mostGrown != nullptr) {
            state.counters[fmt::format("client_after_{}_mb", kLastFloor)] = mostGrown->afterRun.front();
            state.counters[fmt::format("client_after_{}_mb", kRuns * kLastFloor)] = mostGrown->afterRun.back();
            state.counters["client_growth_most"] = growth(mostGrown->afterRun);
        }
        for (MemoryClient& client : clients) {
            bench::endClientGame(client.game);
            clientPeak = std::max(clientPeak, client.game.peakMegabytes);
        }
        state.counters["client_peak_mb"] = clientPeak;
    }
}
BENCHMARK(OnlineMemory)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace gorvanth
