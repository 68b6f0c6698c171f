// A host with three clients on floor 1, the clients each a game of its own in a process beside this one: the host's
// frame against the same floor offline, measured in this one run before and again after the online phases, first with
// the guests standing in the floor and then while people set on them fight them, what a client sends and takes each
// second in that fight, what a join is sent and how long it takes, and the memory it all holds. A second benchmark
// plays the offline and the hosted floor by turns, for a ratio that holds still on a busy machine.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include "agents/agent.h"
#include "agents/relationships/relationships.h"
#include "app/start.h"
#include "bench_memory.h"
#include "bench_start.h"
#include "client_games.h"
#include "core/game_controller.h"
#include "engine/io/files.h"
#include "engine/scene/frame.h"
#include "level/spawner_main.h"
#include "net/network_connection.h"
#include "net/network_identity.h"
#include "net/network_server.h"
#include "net/network_session.h"
#include "net/object_mult_agent.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kSeed = "bench";
constexpr int kClients = 3;
/// Frames after the fade-in, or after the last client came in, before the frames are counted.
constexpr int kSettleFrames = 180;
constexpr int kMeasuredFrames = 1800;
/// Real seconds that the clients may take to come in.
constexpr int kLongestJoin = 60;
/// Who comes for each guest's player, how many, and how far from it they appear, in world units.
constexpr const char* kFighterType = "Worker";
constexpr int kFightersPerGuest = 2;
constexpr float kFighterNear = 1.28F;
constexpr float kFighterFar = 2.56F;
constexpr int kFighterStartFrames = 20;
constexpr int kHate = 10;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

struct Frames {
    double mean = 0;
    double p50 = 0;
    double p99 = 0;
    /// The processor time of this thread per frame: on a busy machine the wall clock also counts the time that the
    /// thread waited for a core.
    double processorMean = 0;
};

double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

/// Writes on the standard error when a measured phase begins or ends, in seconds of the steady clock (the system's
/// monotonic clock), so that a profile recorded on that clock can be cut to each phase.
void markPhase(std::string_view phase, std::string_view edge) {
    const double now = std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
    fmt::print(stderr, "phase {} {} {:.6f}\n", phase, edge, now);
}

/// Times each of the frames, run at the game's own pace, since the other games keep the wall clock's time.
Frames timeFrames(int count) {
    std::vector<double> frames;
    frames.reserve(static_cast<std::size_t>(count));
    double processor = 0;
    auto due = Clock::now();
    for (int frame = 0; frame < count; ++frame) {
        const Clock::time_point start = Clock::now();
        const double startProcessor = threadSeconds();
        runFrame();
        processor += threadSeconds() - startProcessor;
        frames.push_back(secondsSince(start));
        due += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(kStandardFrame));
        std::this_thread::sleep_until(due);
    }
    Frames result;
    result.processorMean = processor / count;
    for (const double frame : frames) {
        result.mean += frame / static_cast<double>(frames.size());
    }
    std::ranges::sort(frames);
    result.p50 = frames[frames.size() / 2];
    result.p99 = frames[frames.size() * 99 / 100];
    return result;
}

/// Builds floor 1 offline afresh and plays it until it has settled; false when it did not finish loading.
bool settleOnOfflineFloor() {
    bench::prepareRun("online");
    launchGame({.seed = kSeed, .floor = 1});
    if (!bench::runUntil(levelIsPlayable)) {
        return false;
    }
    timeFrames(kSettleFrames);
    return true;
}

/// Whether a client's player stands in the floor, as the host sees it.
bool inFloor(const Shared<NetworkConnection>& connection) {
    for (const Ref<Agent> player : gc->playerAgentList) {
        if (player && player->networkIdentity && player->networkIdentity->connectionToClient == connection &&
            player->oma && !player->oma->notReadyToEnterLevel()) {
            return true;
        }
    }
    return false;
}

/// People come for each guest's player and hate it, so that the clients are in a fight: blows, damage and chases.
/// Few people stand near the floor's start by themselves, and those few seldom fight. Gives how many people were set
/// on the guests.
int startFight() {
    List<std::pair<Ref<Agent>, Ref<Agent>>> fights;
    for (const Ref<Agent> player : gc->playerAgentList) {
        if (!player || player->localPlayer) {
            continue;
        }
        for (int number = 0; number < kFightersPerGuest; ++number) {
            Vec2 spot = gc->tileInfo->FindLocationNearLocation(player->curPosition, {}, kFighterNear, kFighterFar);
            if (spot == Vec2()) {
                spot = player->curPosition + Vec2(kFighterFar, 0);
            }
            fights.add({gc->spawnerMain->SpawnAgent({spot, 0}, {}, kFighterType), player});
        }
    }
    // A new person knows the others only once it has started.
    timeFrames(kFighterStartFrames);
    for (const auto& [fighter, player] : fights) {
        fighter->relationships->SetRelHate(player, kHate);
    }
    return fights.size();
}

/// Follows a client's log for the two steps of its join that only the client sees: its connection, and the whole
/// floor's state having arrived (the line that the level loader writes once the server says the rebuild is complete).
struct JoinSteps {
    std::string file;
    std::streamoff read = 0;
    std::string pending;
    std::optional<Clock::time_point> connected;
    std::optional<Clock::time_point> fullState;

    void poll() {
        std::ifstream log(file, std::ios::binary);
        if (!log) {
            return;
        }
        log.seekg(read);
        const std::string more{std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>()};
        read += static_cast<std::streamoff>(more.size());
        pending += more;
        const Clock::time_point now = Clock::now();
        if (!connected && contains(pending, "Connected to the server")) {
            connected = now;
        }
        if (connected && !fullState && contains(pending, "SETUPMORE4_12")) {
            fullState = now;
        }
        // A line's start may still be unread; keep the last part, which may hold it.
        constexpr std::size_t kKept = 64;
        if (pending.size() > kKept) {
            pending.erase(0, pending.size() - kKept);
        }
    }

    double seconds() const { return std::chrono::duration<double>(*fullState - *connected).count(); }
};

/// The machine's load drifts over the minutes of a run, and the offline frame alone can change by a third between two
/// of its windows. The same floor offline is therefore timed once more after the online phases, and the online
/// phases are also held against the mean of the two offline windows (`ratio_*_bracketed`), which cancels a steady
/// drift.
void bracketWithOfflineAgain(benchmark::State& state, const Frames& before, const Frames& quiet, const Frames& fight) {
    if (!settleOnOfflineFloor()) {
        state.SkipWithError("the offline floor did not finish loading again");
        return;
    }
    markPhase("offline_again", "start");
    const Frames again = timeFrames(kMeasuredFrames);
    markPhase("offline_again", "end");
    resetEngine();
    const double mean = (before.mean + again.mean) / 2;
    const double processor = (before.processorMean + again.processorMean) / 2;
    state.counters["offline_again_mean_ms"] = again.mean * 1000;
    state.counters["offline_again_cpu_ms"] = again.processorMean * 1000;
    state.counters["ratio_quiet_mean_bracketed"] = quiet.mean / mean;
    state.counters["ratio_quiet_cpu_bracketed"] = quiet.processorMean / processor;
    state.counters["ratio_fight_mean_bracketed"] = fight.mean / mean;
    state.counters["ratio_fight_cpu_bracketed"] = fight.processorMean / processor;
}

void OnlineFloorFrame(benchmark::State& state) {
    for ([[maybe_unused]] auto round : state) {
        // The first floor that a process builds plays faster than those after it, and the host's floor is never the
        // first: a floor is played once, untimed, so that the offline floor timed next is not the first either.
        if (!settleOnOfflineFloor()) {
            state.SkipWithError("the first floor did not finish loading");
            return;
        }
        // The same floor offline, in this run.
        if (!settleOnOfflineFloor()) {
            state.SkipWithError("the offline floor did not finish loading");
            return;
        }
        markPhase("offline", "start");
        const Frames offline = timeFrames(kMeasuredFrames);
        markPhase("offline", "end");

        bench::prepareRun("online");
        launchGame({.seed = kSeed, .floor = 1, .hostLan = 0, .maxPlayers = kClients + 1});
        if (!bench::runUntil([] { return levelIsPlayable() && netSession::serverPort() != 0; })) {
            state.SkipWithError("the host's floor did not finish loading");
            return;
        }
        // What the host queues for the joining clients, by message, to weigh the parts of a join.
        netSession::sentTally() = {.keep = true};
        std::vector<bench::ClientGame> clients;
        std::vector<JoinSteps> steps;
        for (int number = 1; number <= kClients; ++number) {
            clients.push_back(bench::startClientGame(netSession::serverPort(), "Bench", number, {.logged = true}));
            steps.push_back({.file = clients.back().logFile});
        }
        // Each join from the connection's arrival to its player standing in the floor.
        std::vector<std::pair<Shared<NetworkConnection>, Clock::time_point>> knocked;
        double longestJoin = 0;
        int joined = 0;
        int stateBytes = 0;
        const Clock::time_point limit = Clock::now() + std::chrono::seconds(kLongestJoin);
        while (joined < kClients && Clock::now() < limit) {
            timeFrames(1);
            for (JoinSteps& client : steps) {
                client.poll();
            }
            for (const Shared<NetworkConnection> connection : NetworkServer::connections) {
                if (connection && !connection->isLocal() &&
                    std::ranges::find(knocked, connection, &decltype(knocked)::value_type::first) == knocked.end()) {
                    knocked.emplace_back(connection, Clock::now());
                    stateBytes = std::max(stateBytes, NetworkServer::spawnBurstBytes());
                }
            }
            joined = 0;
            for (const auto& [connection, since] : knocked) {
                if (inFloor(connection)) {
                    ++joined;
                    longestJoin = std::max(longestJoin, secondsSince(since));
                }
            }
        }
        const netSession::SentTally joinTally = std::exchange(netSession::sentTally(), {});
        std::int64_t joinBytes = 0;
        for (int index = 0; index < joinTally.byWhat.size(); ++index) {
            joinBytes += joinTally.byWhat.valueAt(index).bytes;
        }
        const auto* joinEffects = joinTally.byWhat.find("TargetRetrieveStatusEffects");
        state.counters["join_sent_kB"] = static_cast<double>(joinBytes) / 1000.0 / kClients;
        state.counters["join_effects_B"] =
            joinEffects != nullptr ? static_cast<double>(joinEffects->bytes) / kClients : 0.0;
        state.counters["join_effects_calls"] =
            joinEffects != nullptr ? static_cast<double>(joinEffects->messages) / kClients : 0.0;
        std::optional<Frames> quietFrames;
        std::optional<Frames> fightFrames;
        if (joined < kClients) {
            state.SkipWithError("the clients did not all come in");
        } else {
            timeFrames(kSettleFrames);
            const netSession::Traffic quietBefore = netSession::traffic();
            netSession::sentTally() = {.keep = true};
            const Clock::time_point quietStart = Clock::now();
            markPhase("quiet", "start");
            const Frames quiet = timeFrames(kMeasuredFrames);
            markPhase("quiet", "end");
            quietFrames = quiet;
            const double quietSeconds = secondsSince(quietStart);
            state.counters["quiet_mean_ms"] = quiet.mean * 1000;
            state.counters["quiet_p50_ms"] = quiet.p50 * 1000;
            state.counters["ratio_quiet_mean"] = quiet.mean / offline.mean;
            state.counters["ratio_quiet_p50"] = quiet.p50 / offline.p50;
            state.counters["ratio_quiet_cpu"] = quiet.processorMean / offline.processorMean;
            state.counters["client_in_quiet_kBps"] =
                static_cast<double>(netSession::traffic().sent - quietBefore.sent) / 1000.0 / quietSeconds / kClients;
            bench::printSentTally("quiet", netSession::sentTally(), quietSeconds);
            netSession::sentTally() = {};
            state.counters["fighters"] = startFight();
            timeFrames(kSettleFrames);
            const netSession::Traffic before = netSession::traffic();
            netSession::sentTally() = {.keep = true};
            const Clock::time_point start = Clock::now();
            markPhase("fight", "start");
            const Frames online = timeFrames(kMeasuredFrames);
            markPhase("fight", "end");
            fightFrames = online;
            const double seconds = secondsSince(start);
            const netSession::Traffic after = netSession::traffic();
            bench::printSentTally("fight", netSession::sentTally(), seconds);
            netSession::sentTally() = {};
            state.counters["offline_mean_ms"] = offline.mean * 1000;
            state.counters["offline_p50_ms"] = offline.p50 * 1000;
            state.counters["fight_mean_ms"] = online.mean * 1000;
            state.counters["fight_p50_ms"] = online.p50 * 1000;
            state.counters["fight_p99_ms"] = online.p99 * 1000;
            state.counters["ratio_fight_mean"] = online.mean / offline.mean;
            state.counters["ratio_fight_p50"] = online.p50 / offline.p50;
            state.counters["offline_cpu_ms"] = offline.processorMean * 1000;
            state.counters["ratio_fight_cpu"] = online.processorMean / offline.processorMean;
            // What the host sent, each client took, and the other way round; shared evenly among the clients.
            state.counters["client_in_kBps"] =
                static_cast<double>(after.sent - before.sent) / 1000.0 / seconds / kClients;
            state.counters["client_out_kBps"] =
                static_cast<double>(after.received - before.received) / 1000.0 / seconds / kClients;
            state.counters["join_state_kB"] = stateBytes / 1000.0;
            state.counters["join_s_longest"] = longestJoin;
            double longestFullState = 0;
            for (const JoinSteps& client : steps) {
                longestFullState = std::max(longestFullState, client.fullState ? client.seconds() : kLongestJoin);
            }
            state.counters["join_full_state_s_longest"] = longestFullState;
        }
        state.counters["errors"] = guardsTripped();
        resetEngine();
        double clientPeak = 0;
        for (bench::ClientGame& client : clients) {
            bench::endClientGame(client);
            clientPeak = std::max(clientPeak, client.peakMegabytes);
        }
        state.counters["host_peak_mb"] = bench::peakMegabytes();
        state.counters["client_peak_mb"] = clientPeak;
        if (quietFrames && fightFrames) {
            bracketWithOfflineAgain(state, offline, *quietFrames, *fightFrames);
        }
    }
}
BENCHMARK(OnlineFloorFrame)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

/// Frames of each turn of `HostFrameByTurns`, and how many online turns it plays.
constexpr int kTurnFrames = 600;
constexpr int kOnlineTurns = 4;

/// Plays floor 1 offline and times `kTurnFrames` of it; empty if the floor did not come up.
std::optional<Frames> timeOfflineTurn() {
    if (!settleOnOfflineFloor()) {
        return std::nullopt;
    }
    markPhase("offline", "start");
    const Frames frames = timeFrames(kTurnFrames);
    markPhase("offline", "end");
    resetEngine();
    return frames;
}

/// Hosts floor 1, lets the three client games come in and stand, and times `kTurnFrames` of the host's frame; empty
/// if the floor or a client did not come in.
std::optional<Frames> timeOnlineTurn() {
    bench::prepareRun("online");
    launchGame({.seed = kSeed, .floor = 1, .hostLan = 0, .maxPlayers = kClients + 1});
    if (!bench::runUntil([] { return levelIsPlayable() && netSession::serverPort() != 0; })) {
        return std::nullopt;
    }
    std::vector<bench::ClientGame> clients;
    for (int number = 1; number <= kClients; ++number) {
        clients.push_back(bench::startClientGame(netSession::serverPort(), "Bench", number));
    }
    const auto allIn = [] {
        int in = 0;
        for (const Shared<NetworkConnection> connection : NetworkServer::connections) {
            if (connection && !connection->isLocal() && inFloor(connection)) {
                ++in;
            }
        }
        return in == kClients;
    };
    const Clock::time_point limit = Clock::now() + std::chrono::seconds(kLongestJoin);
    while (!allIn() && Clock::now() < limit) {
        timeFrames(1);
    }
    std::optional<Frames> frames;
    if (allIn()) {
        timeFrames(kSettleFrames);
        markPhase("quiet", "start");
        frames = timeFrames(kTurnFrames);
        markPhase("quiet", "end");
    }
    resetEngine();
    for (bench::ClientGame& client : clients) {
        bench::endClientGame(client);
    }
    return frames;
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

/// The host's frame with three guests standing in floor 1 against the same floor offline, the two played by turns in
/// this one run (offline, online, offline, ..., offline) and counted in this thread's processor time. Each online turn
/// is held against the mean of the offline turns on either side of it, so that the machine's load, which drifts over
/// the minutes of a run, weighs on both alike; `ratio_cpu` is the median of those ratios.
void HostFrameByTurns(benchmark::State& state) {
    for ([[maybe_unused]] auto round : state) {
        // As in OnlineFloorFrame, the first floor of a process is played untimed.
        if (!settleOnOfflineFloor()) {
            state.SkipWithError("the first floor did not finish loading");
            return;
        }
        resetEngine();
        std::vector<Frames> offline;
        std::vector<Frames> online;
        for (int turn = 0; turn <= kOnlineTurns; ++turn) {
            const std::optional<Frames> alone = timeOfflineTurn();
            if (!alone) {
                state.SkipWithError("the offline floor did not finish loading");
                return;
            }
            offline.push_back(*alone);
            if (turn == kOnlineTurns) {
                break;
            }
            const std::optional<Frames> hosted = timeOnlineTurn();
            if (!hosted) {
                state.SkipWithError("the host's floor or its clients did not come in");
                return;
            }
            online.push_back(*hosted);
        }
        std::vector<double> cpuRatios;
        std::vector<double> wallRatios;
        double onlineCpu = 0;
        double offlineCpu = 0;
        for (std::size_t turn = 0; turn < online.size(); ++turn) {
            const double aloneCpu = (offline[turn].processorMean + offline[turn + 1].processorMean) / 2;
            const double aloneWall = (offline[turn].mean + offline[turn + 1].mean) / 2;
            cpuRatios.push_back(online[turn].processorMean / aloneCpu);
            wallRatios.push_back(online[turn].mean / aloneWall);
            onlineCpu += online[turn].processorMean / static_cast<double>(online.size());
            offlineCpu += aloneCpu / static_cast<double>(online.size());
            state.counters[fmt::format("ratio_cpu_{}", turn + 1)] = cpuRatios.back();
        }
        state.counters["ratio_cpu"] = median(cpuRatios);
        state.counters["ratio_cpu_lowest"] = std::ranges::min(cpuRatios);
        state.counters["ratio_cpu_highest"] = std::ranges::max(cpuRatios);
        state.counters["ratio_mean"] = median(wallRatios);
        state.counters["offline_cpu_ms"] = offlineCpu * 1000;
        state.counters["online_cpu_ms"] = onlineCpu * 1000;
        state.counters["errors"] = guardsTripped();
    }
}
BENCHMARK(HostFrameByTurns)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace gorvanth
