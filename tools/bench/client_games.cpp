#include "client_games.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <thread>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench_memory.h"
#include "engine/io/files.h"
#include "engine/io/programs.h"

namespace gorvanth::bench {

ClientGame startClientGame(int port, const std::string& namePrefix, int number, ClientGameOptions options) {
    ClientGame client;
    client.folder = fmt::format("{}/client{}", engine::dataFolder(), number);
    // A new guest each time: a folder that an earlier round left holds that guest's saved player, which a game that
    // joins from the command line takes up.
    engine::removeFolder(client.folder);
    engine::makeFolder(client.folder);
    if (options.logged) {
        client.logFile = client.folder + "/log.txt";
    }
    const std::string program = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "gorvanth").string();
    std::vector<std::string> arguments{program,         "--headless",
                                       "--data-dir",    client.folder,
                                       "--join-lan",    fmt::format("127.0.0.1:{}", port),
                                       "--player-name", fmt::format("{}{}", namePrefix, number),
                                       "--log-level",   options.logged ? "info" : "off"};
    client.pid = engine::startProgram(std::move(arguments), client.logFile);
    return client;
}

void endClientGame(ClientGame& client) {
    if (client.pid <= 0) {
        return;
    }
    // Its high-water mark is read while it still runs, up to the last moment before it ends, since what it holds as
    // it leaves may be its most.
    double peak = highWaterMegabytes(client.pid);
    kill(client.pid, SIGTERM);
    int status = 0;
    for (int wait = 0; waitpid(client.pid, &status, WNOHANG) != client.pid; ++wait) {
        peak = std::max(peak, highWaterMegabytes(client.pid));
        if (wait == 500) {
            kill(client.pid, SIGKILL);
            waitpid(client.pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    client.peakMegabytes = peak;
    client.pid = 0;
    engine::removeFolder(client.folder);
}

void printSentTally(std::string_view phase, const netSession::SentTally& tally, double seconds) {
    std::vector<std::pair<std::string, netSession::MessageCount>> rows;
    for (int index = 0; index < tally.byWhat.size(); ++index) {
        rows.emplace_back(tally.byWhat.keyAt(index), tally.byWhat.valueAt(index));
    }
    std::ranges::sort(rows, std::greater{}, [](const auto& row) { return row.second.bytes; });
    for (const auto& [what, count] : rows) {
        std::fprintf(stderr, "%.*s sent %-44s %8.1f messages/s %9.1f B/s\n", static_cast<int>(phase.size()),
                     phase.data(), what.c_str(), count.messages / seconds, static_cast<double>(count.bytes) / seconds);
    }
}

}  // namespace gorvanth::bench
