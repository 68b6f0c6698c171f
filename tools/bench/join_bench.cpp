// A join's full state, step by step: three clients, each a game in a process of its own, join a host of floor 1 on
// loopback, several rounds over. For each join the host's own steps (the connection, the guest's player made, its
// first interest pass, the client's readiness, the rebuild and the last batch) are stamped as the host's frames see
// them, and the client's three (its connection, the state of the floor in hand, and the line its level loader writes
// once the whole floor has arrived) are read from the client's log, on the same clock. Reports the median, least and
// most of the whole join and the median of each step, with the machine's load at the start.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include "agents/agent.h"
#include "app/start.h"
#include "bench_start.h"
#include "client_games.h"
#include "core/game_controller.h"
#include "engine/base/log.h"
#include "engine/scene/frame.h"
#include "engine/scene/time.h"
#include "net/network_connection.h"
#include "net/network_identity.h"
#include "net/network_server.h"
#include "net/network_session.h"
#include "net/object_mult_agent.h"

namespace gorvanth {
namespace {

using Clock = std::chrono::system_clock;

constexpr const char* kSeed = "bench";
constexpr int kClients = 3;
constexpr int kRounds = 3;
/// Frames that the host plays before the clients start. A host that players join has been up a while: in its first
/// second of game time no interest pass is due yet, and a join then would wait for the pass's first second as well.
constexpr int kHostFrames = 120;
/// Real seconds that a round's clients may take to have the whole floor.
constexpr int kLongestRound = 60;
constexpr double kMillisecondsADay = 24.0 * 3600 * 1000;

/// Milliseconds since the local midnight, the clock of the game's log lines.
double dayMilliseconds(Clock::time_point when) {
    const std::time_t seconds = Clock::to_time_t(when);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto sinceSecond = when - Clock::from_time_t(seconds);
    return ((local.tm_hour * 60.0 + local.tm_min) * 60.0 + local.tm_sec) * 1000.0 +
           std::chrono::duration<double, std::milli>(sinceSecond).count();
}

double nowMilliseconds() {
    return dayMilliseconds(Clock::now());
}

/// The time of a log line, "HH:MM:SS.mmm [level] text", in milliseconds since midnight.
std::optional<double> lineMilliseconds(std::string_view line) {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int milliseconds = 0;
    if (line.size() < 12 || std::sscanf(std::string(line.substr(0, 12)).c_str(), "%d:%d:%d.%d", &hours, &minutes,
                                        &seconds, &milliseconds) != 4) {
        return std::nullopt;
    }
    return ((hours * 60.0 + minutes) * 60.0 + seconds) * 1000.0 + milliseconds;
}

/// The client's steps of one join, read from the lines of its log, in milliseconds since midnight: its connection, the
/// moment it has applied the last of what the host sends a newcomer (every object, which the host sends when the
/// client is ready, ahead of the three answers about the floor on the same ordered channel, then those answers), and
/// the line that its level loader writes once the host has also said that the rebuild of what the client sees is
/// complete.
struct ClientSteps {
    bench::ClientGame game;
    std::optional<double> connected;
    std::optional<double> stateInHand;
    std::optional<double> fullState;

    void readLog() {
        std::ifstream log(game.folder + "/gorvanth.log");
        std::string line;
        while (std::getline(log, line)) {
            if (!connected && line.find("Connected to the server") != std::string::npos) {
                connected = lineMilliseconds(line);
            }
            if (connected && !stateInHand && line.find("Ready to WaitToSetupMore2") != std::string::npos) {
                stateInHand = lineMilliseconds(line);
            }
            if (connected && !fullState && line.find("SETUPMORE4_12") != std::string::npos) {
                fullState = lineMilliseconds(line);
            }
        }
    }
};

/// The host's steps of one join, as the end of each frame finds them; empty where not seen yet.
struct HostSteps {
    Shared<NetworkConnection> connection;
    std::optional<double> connected;
    std::optional<double> playerMade;
    std::optional<float> seenPassTime;
    std::optional<double> firstPass;
    std::optional<double> ready;
    std::optional<double> rebuilt;
    std::optional<double> lastBatch;

    void look() {
        const double now = nowMilliseconds();
        connected = connected.value_or(now);
        Ref<Agent> player;
        for (const Ref<Agent> agent : gc->playerAgentList) {
            if (agent && agent->networkIdentity && agent->networkIdentity->connectionToClient == connection) {
                player = agent;
            }
        }
        if (!player) {
            return;
        }
        playerMade = playerMade.value_or(now);
        const ObjectMultAgent& record = *player->oma;
        if (!firstPass) {
            // The agent may come from a pool with the time of a pass in an earlier life: a pass counts when its time
            // falls in this frame, or once it differs from what the first look found.
            const float frameStart = (Time::time() - Time::deltaTime()) * 1000;
            if (!seenPassTime) {
                seenPassTime = record.visUpdateTime;
                if (record.visUpdateTime > frameStart) {
                    firstPass = now;
                }
            } else if (record.visUpdateTime != *seenPassTime) {
                firstPass = now;
            }
        }
        if (!ready && player->readyForObjects) {
            ready = now;
        }
        if (!rebuilt && !record.currentObjects.empty()) {
            rebuilt = now;
        }
        if (rebuilt && !lastBatch && record.changedObjects.empty()) {
            lastBatch = now;
        }
    }
};

/// One join, its client's steps beside the host's.
struct Join {
    ClientSteps client;
    HostSteps host;
};

double since(std::optional<double> from, std::optional<double> to) {
    if (!from || !to) {
        return -1;
    }
    double difference = *to - *from;
    if (difference < -kMillisecondsADay / 2) {
        difference += kMillisecondsADay;
    }
    return difference;
}

double median(std::vector<double> values) {
    if (values.empty()) {
        return -1;
    }
    std::ranges::sort(values);
    return values[values.size() / 2];
}

double loadAverage() {
    double load = 0;
    return getloadavg(&load, 1) == 1 ? load : -1;
}

/// One frame at the game's own pace, since the clients keep the wall clock's time.
void pacedFrame(std::chrono::steady_clock::time_point& due) {
    runFrame();
    due +=
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<float>(kStandardFrame));
    std::this_thread::sleep_until(due);
}

/// The host tells its connections apart and the clients theirs, but neither knows the other's: each client is given
/// the connection that came in nearest its own, over the pairing with the least difference in all.
std::vector<Join> pair(std::vector<ClientSteps> clients, std::vector<HostSteps> hosts) {
    std::vector<int> order(hosts.size());
    for (int index = 0; index < static_cast<int>(order.size()); ++index) {
        order[index] = index;
    }
    std::vector<int> best = order;
    double bestDifference = -1;
    do {
        double difference = 0;
        for (int index = 0; index < static_cast<int>(clients.size()) && index < static_cast<int>(order.size());
             ++index) {
            const std::optional<double> host = hosts[order[index]].connected;
            const std::optional<double> client = clients[index].connected;
            constexpr double kUnseen = 1e9;
            difference += host && client ? std::abs(*client - *host) : kUnseen;
        }
        if (bestDifference < 0 || difference < bestDifference) {
            bestDifference = difference;
            best = order;
        }
    } while (std::ranges::next_permutation(order).found);
    std::vector<Join> joins;
    for (int index = 0; index < static_cast<int>(clients.size()); ++index) {
        joins.push_back({.client = clients[index],
                         .host = index < static_cast<int>(best.size()) ? hosts[best[index]] : HostSteps{}});
    }
    return joins;
}

/// Hosts floor 1 and lets three clients join it at once; gives each join, or nothing if the host did not come up.
std::optional<std::vector<Join>> joinRound() {
    bench::prepareRun("join");
    launchGame({.seed = kSeed, .floor = 1, .hostLan = 0, .maxPlayers = kClients + 1});
    if (!bench::runUntil([] { return levelIsPlayable() && netSession::serverPort() != 0; })) {
        return std::nullopt;
    }
    auto due = std::chrono::steady_clock::now();
    for (int frame = 0; frame < kHostFrames; ++frame) {
        pacedFrame(due);
    }
    std::vector<ClientSteps> clients(kClients);
    for (int number = 0; number < kClients; ++number) {
        clients[number].game = bench::startClientGame(netSession::serverPort(), "Join", number + 1, {.logged = true});
    }
    std::vector<HostSteps> hosts;
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(kLongestRound);
    while (std::chrono::steady_clock::now() < limit &&
           !std::ranges::all_of(clients, [](const ClientSteps& client) { return client.fullState.has_value(); })) {
        pacedFrame(due);
        for (const Shared<NetworkConnection> connection : NetworkServer::connections) {
            if (connection && !connection->isLocal() &&
                std::ranges::none_of(hosts, [&](const HostSteps& host) { return host.connection == connection; })) {
                hosts.push_back({.connection = connection});
            }
        }
        for (HostSteps& host : hosts) {
            host.look();
        }
        for (ClientSteps& client : clients) {
            client.readLog();
        }
    }
    resetEngine();
    for (ClientSteps& client : clients) {
        bench::endClientGame(client.game);
    }
    return pair(std::move(clients), std::move(hosts));
}

void JoinFullState(benchmark::State& state) {
    const double load = loadAverage();
    std::vector<double> totals;
    std::vector<double> inHand;
    std::vector<double> toPlayer;
    std::vector<double> toFirstPass;
    std::vector<double> toReady;
    std::vector<double> toRebuild;
    std::vector<double> toLastBatch;
    std::vector<double> toFullState;
    int missed = 0;
    for ([[maybe_unused]] auto round : state) {
        for (int number = 0; number < kRounds; ++number) {
            const std::optional<std::vector<Join>> joins = joinRound();
            if (!joins) {
                state.SkipWithError("the host's floor did not finish loading");
                return;
            }
            for (const Join& join : *joins) {
                const ClientSteps& client = join.client;
                const HostSteps& host = join.host;
                if (!client.fullState || !host.firstPass || !host.lastBatch) {
                    ++missed;
                    continue;
                }
                const double total = since(client.connected, client.fullState);
                totals.push_back(total);
                inHand.push_back(since(client.connected, client.stateInHand));
                toPlayer.push_back(since(client.connected, host.playerMade));
                toFirstPass.push_back(since(host.playerMade, host.firstPass));
                toReady.push_back(since(host.firstPass, host.ready));
                toRebuild.push_back(since(host.firstPass, host.rebuilt));
                toLastBatch.push_back(since(host.rebuilt, host.lastBatch));
                toFullState.push_back(since(host.lastBatch, client.fullState));
                std::fprintf(stderr,
                             "join %.0f ms: to its player %.0f, first pass %.0f, then ready %.0f, rebuild %.0f, last "
                             "batch %.0f, whole floor %.0f; the state in hand after %.0f\n",
                             total, toPlayer.back(), toFirstPass.back(), toReady.back(), toRebuild.back(),
                             toLastBatch.back(), toFullState.back(), inHand.back());
            }
        }
    }
    if (totals.empty()) {
        state.SkipWithError("no join reached the whole floor");
        return;
    }
    state.counters["load"] = load;
    state.counters["joins"] = static_cast<double>(totals.size());
    state.counters["missed"] = missed;
    state.counters["total_ms"] = median(totals);
    state.counters["total_ms_least"] = std::ranges::min(totals);
    state.counters["total_ms_most"] = std::ranges::max(totals);
    state.counters["state_in_hand_ms"] = median(inHand);
    state.counters["connect_to_player_ms"] = median(toPlayer);
    state.counters["player_to_first_pass_ms"] = median(toFirstPass);
    state.counters["first_pass_to_ready_ms"] = median(toReady);
    state.counters["first_pass_to_rebuild_ms"] = median(toRebuild);
    state.counters["rebuild_to_last_batch_ms"] = median(toLastBatch);
    state.counters["last_batch_to_full_state_ms"] = median(toFullState);
    state.counters["errors"] = guardsTripped();
}
BENCHMARK(JoinFullState)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace gorvanth
